#pragma once
// The issued-invoice book's data work without widgets: the list condition of
// its two filters, the totals of marked invoices, the invoice at which the
// list opens, loading an invoice into the edit buffers (with the two lines of
// a tax document to a received payment), and the send log's statement.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Database; class Transaction; }

namespace fv {

// ---- the list filters
// "Podle úhrady": 0 "Všechny", 1 "Neuhrazené", 2 "Po splatnosti".
// "Podle měny": 0 "Všechny", 1 "Kč (CZK)", 2 "Cizí měna".
// The list condition of the two choices (empty for none); only our constants
// enter it.
QString PodminkaSeznamu(int podleUhrady, int podleMeny);

// ---- totals of marked invoices
// What one list row adds when it is marked.
struct CastkyFaktury {
    Currency kc;       // KCCELC
    Currency prikKc;   // KCCELC - KCZAPL
    Currency cm;       // FAKTCELK of a foreign-currency invoice (KURZ <> 1), else 0
    Currency prikCm;   // FAKTCELK - CMZAPL likewise
};
CastkyFaktury CastkyRadku(Currency kcCelc, Currency kcZapl, Currency kurz, Currency faktCelk, Currency cmZapl);

struct SoucetOznacenych {
    Currency celkKC, prikKC, celkCM, prikCM;
    // Adds (marking) or subtracts (unmarking) one row.
    void Pridej(const CastkyFaktury& c, bool oznaceni);
    void Vynuluj() { *this = {}; }
};

// An amount as the marked totals and the payment state show it ("%12.2n", "%14.2n").
QString Castka(Currency c, int sirka = 12);

// ---- the invoice at which the list opens
// The highest invoice of book `kniha` (1 when 0) up to the series' next
// number (asked without reserving it); 0 for an empty book.
int64_t PosledniCisloFaktury(db::Database& d, int kniha);
// The same for any invoice book: its series type ("FV", "FP") and its head
// table (a name of our own code, "H023", "H021").
int64_t PosledniCisloKnihy(db::Database& d, const QString& typ, const QString& tabulka, int kniha);

// The number series "FV" of book `kniha` proposes its next number (not
// reserved): that number when an invoice has it already, else 0.
int64_t PouziteDalsiCislo(db::Database& d, int kniha);

// ---- the postal address
// The head columns of the postal address, in the order the buttons fill them.
extern const char* const kPostovniAdresa[6];
// The partner's postal address from the address book (read, never written);
// nullopt when the address book has no partner of that name.
std::optional<QStringList> PostovniAdresaFirmy(db::Database& d, const QString& nazev);

// ---- loading an invoice into the buffers
// How the invoice is loaded: as it is, as a corrective tax document (lines
// negated) or as a tax document to a received payment of an advance invoice.
enum class Nacteni { Faktura, OpravnyDD, DanDokladPP };

// The rate and VAT type of the tax document to a received payment: those of the
// advance invoice's band that carries its VAT (the larger VAT when several
// do); without VAT on the advance the basic band with the head's basic rate
// (the basic rate in force on the payment date when the head has none).
struct SazbaPP {
    Currency sazba;
    QString typDPH;
};
SazbaPP SazbaDanDokladuPP(const MemTable& u223);

// The two lines of the tax document to a received payment of the advance
// invoice in `u223`, appended to the open `u224`.
void RadkyDanDokladuPP(const MemTable& u223, MemTable& u224, const SazbaPP& s);

// Loads invoice `faktura` into the defined buffers: the head with its look-up
// names (one row; a missing invoice leaves it empty), then the lines without
// the rounding line, or the two lines of a tax document to a received payment.
// Lines of a corrective document have quantity and base negated; a line of
// kind 'A' becomes 'B'. `prenesenaDan` tells whether a line is under reverse
// charge (420, 425, 790). Throws on a database failure; the buffers keep what
// was loaded so far.
struct VysledekNacteni {
    bool nalezena = false;
    bool prenesenaDan = false;
    SazbaPP sazbaPP;
};
VysledekNacteni NactiFakturu(db::Transaction& t, int64_t faktura, Nacteni jak, MemTable& u223, MemTable& u224);
// The same in a read-only transaction of its own.
VysledekNacteni NactiFakturu(db::Database& d, int64_t faktura, Nacteni jak, MemTable& u223, MemTable& u224);

// The stored head and lines of invoice `faktura` (H023, H024) as a correction
// starts from them, read in `t` (the transaction of NactiFakturu, so that they
// are what was loaded): for the model's `stavNacteni`, which the correction's
// write compares. Throws db::DbError.
std::vector<TStavRadku> StavFaktury(db::Transaction& t, int64_t faktura);

// The payment state of the loaded head: still to pay in CZK (KCCELC + KRCM -
// KCZAPL) and in the currency (FAKTCELK - CMZAPL when KURZ <> 1, else 0).
Currency ZbyvaKc(const MemTable& u223);
Currency ZbyvaCm(const MemTable& u223);

// ---- the send log
// The statement of the send-log tab; parameter DatZapis.
QString DotazOdesilani();
// The send log's rows from day `od` on, into `cil` (defined from the statement).
void NactiOdesilani(db::Database& d, const QDate& od, MemTable& cil);
// The first day the tab shows for "Za období" index 0..3 ("Dnes", "Týden", "Měsíc", "Rok").
QDate OdDneOdesilani(int zaObdobi, const QDate& dnes);

} // namespace fv
