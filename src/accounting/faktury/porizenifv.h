#pragma once
// The data work of starting an issued invoice and opening one for correction,
// without widgets: the partner's terms from the address book, the own bank
// account of a payment form, whether an invoice is posted, the stored head
// copied over the loaded one, the due days, the closed stock period, and the
// head of a copy or a tax document turned into a new invoice. Every read runs
// in a read-only transaction of its own, which ends with the read (a
// transaction left active is rolled back as it goes).
#include <QDate>
#include <QString>
#include <cstdint>

class MemTable;
namespace db { class Database; }

namespace fv {

// ---- reads
// The partner's own terms in the address book (H031 by its short name).
struct PodminkyPartnera {
    bool nalezen = false;
    int kodOZ = 0;
    QString dealer;
    QString dp;
    QString formaUhr;
    int splatnost = 0;
};
PodminkyPartnera NactiPodminkyPartnera(db::Database& d, const QString& nazev);

// The own bank account of code `kod` (HC03); empty when there is none.
struct UcetBanky {
    bool nalezen = false;
    QString cisloUctu;
    QString smer;
};
UcetBanky NactiUcetBanky(db::Database& d, int kod);

// Whether invoice `faktura` has rows in the journal (source "FV").
bool FakturaZauctovana(db::Database& d, int64_t faktura);

// The stored head of invoice `faktura` over the current row of `u223`: every
// same-named column that is not null; false when the invoice is not there.
bool KopirujHlavickuFaktury(db::Database& d, int64_t faktura, MemTable& u223);

// ---- rules
// Due days of a new invoice: the payment form's, unless they are more than 3
// and the partner has own due days (more than 0): then the partner's.
int DnuSplatnosti(int dnuFormy, int firSplat);

// An invoice made by a stock movement can no longer be corrected when it was
// issued in a period (yyyymm) before the current stock period but not before
// the first day of the stock year.
bool ObdobiZasobUzavreno(const QDate& datVyst, int32_t obdobiZasob, const QDate& datum0101);

// A code-list value as a whole number, `jinak` when it is none.
int CeleCislo(const QString& text, int jinak);

// ---- a copy or a tax document becomes a new invoice
struct NovaZFaktury {
    int kniha = 1;
    QDate dnes;
    bool platceDPH = true;
    // A tax document to a received payment: its VAT date is the payment date of the advance.
    bool danDokladPP = false;
    double dph1 = 0, dph2 = 0, dph3 = 0;   // the frame's rates
    int dnuSplatnosti = 0;
};
// The current row of `u223` (in edit) made a new unpaid, unposted invoice of
// the default book issued today: number-bound columns, payments, posting,
// reminders and the stock origin cleared (PUVOD 'S' becomes 'F').
void PrevedNaNovouFakturu(MemTable& u223, const NovaZFaktury& n);

} // namespace fv
