#pragma once
// A cash movement at the sales desk that is not a sale: opening cash, other
// income or expense, takings handed over, or an issued invoice paid in cash
// or by card. One cash-journal row, the confirmed coin count, and for an
// invoice its payment and history, all in one piece of work.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;

namespace stock {

// The kinds in the order the dialog lists them; the first two letters are the code.
const QStringList& DruhyVkladuVyberu();
// The kind the dialog opens with: "OV - ostatní výdaje".
inline constexpr int VychoziDruhVkladu = 4;

// What a kind writes: the journal's type, the amount column, whether it is an
// invoice payment and whether it takes cash out of the till.
struct DruhVkladu {
    QString kod;       // PH, OP, FV, FK, OV, OT
    QString typ;       // the journal's type: FV is written as OP, FK as OK
    QString sloupec;   // POCSTAV, OSTPRIJMY, OSTKARTOU, OSTVYDAJE, ODVODTRZEB
    bool faktura = false;
    bool vyber = false;
};
DruhVkladu PopisDruhuVkladu(int druh);

// The question before the write: "Opravdu zapsat vklad hotovosti ?" or "... výběr ...".
QString OtazkaVkladu(int druh);

// An amount as the cashier typed it; false for letters or an empty text.
bool CastkaVkladu(const QString& text, Currency& kc);

// The numbers the dialog shows: the open statement and the next voucher, neither reserved.
struct CislaVkladu {
    int64_t vypis = 0, faktura = 0;
};
CislaVkladu NactiCislaVkladu();

// An unpaid issued invoice, for the payment of which the dialog fills its note and amount.
struct NeuhrazenaFaktura {
    int64_t faktura = 0;
    QString nazev;
    Currency nezaplaceno;
};
// The list the invoice number is checked against and picked from: the issued
// invoices not paid in full, of the customer named by the note when one is
// given (bound as :NAZEV in `parametry`), with their unpaid rest as KCNEZAPL.
QString DotazNeuhrazenychFaktur(const QString& odberatel, QVariantMap& parametry);
// The invoice of the current row of that list.
NeuhrazenaFaktura NeuhrazenaZeSeznamu(const MemTable& seznam);
// What the note hands the address book's check: a "+" and a company id as
// typed, else two letters as the start of a name and more as a part of it.
QString HledanaFirmaVkladu(const QString& poznamka);
// The note of the payment: "Úhrada FV <number> <customer>", at most 50 characters.
QString PoznamkaUhradyFV(const NeuhrazenaFaktura& f);

struct VkladVyber {
    int druh = VychoziDruhVkladu;
    int64_t doklad = 0;       // the invoice paid (FV, FK)
    QDateTime datum;
    Currency kc;
    QString poznamka;
    const MemTable* mincovka = nullptr;   // the count table; written when its ZAPIS is 1
};

// What stops the write before anything is written; empty when nothing does.
QString ChybaVkladu(const VkladVyber& v);

// Writes the movement. `faktura` gets the reserved voucher number, `vypis`
// the statement. An invoice payment is refused when the invoice is no longer
// an issued one with something left to pay. Refused or failed with the
// message in the outcome and nothing written. Shows nothing itself.
TVysledekUkonu ZapisVkladVyber(const VkladVyber& v, int64_t& faktura, int64_t& vypis);

// The EET registration of an invoice paid at the desk, when the firm registers
// payments from the payment's date; afterwards its voucher is printed. The
// message of a failed registration is in the outcome.
TVysledekUkonu PoZapisuVkladu(const VkladVyber& v, int64_t faktura);

} // namespace stock
