#pragma once
// The invoices a cash document pays, without widgets: the list of issued or
// received invoices found by number, variable symbol, partner name or open
// amount (every searched value bound, numbers checked before the query), a
// partner found by its contract or symbols, and a line filled from a chosen
// invoice.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "documents/pokladni.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace pokl {

// One invoice of the list (issued H023 or received H021).
struct FakturaKUhrade {
    int64_t faktura = 0;
    int64_t varSym = 0;              // issued invoices: the number when the symbol is empty
    QString nazev, nazev1;
    QDate datVyst, datSplat, datDPH;
    QString formaUhr, puvod;
    Currency faktCelk, kcCelC, krcm, kcCelk, kurz, koefKurzu, kcZapl, cmZapl, kcNezapl, kcDPH;
    QDate datZapl;
    QString mena, ucetUc;
};

// How the list is searched: 1 invoice number, 2 variable symbol, 3 partner
// name, 4 open amount, 0 without a condition.
struct HledaniFaktur {
    int rezim = 0;
    QString text;                    // as typed
    bool presne = false;             // name search: the exact name (Shift held)
    QString smlouva;                 // issued invoices: only the partner of this contract
    // A value typed into a line's invoice or symbol cell: the invoices still
    // open, and with `nebo` also the one of that number (mode 1) or symbol.
    bool jenOtevrene = false;
    std::optional<int64_t> nebo;
    QString nazevObsahuje;           // and only partners whose name contains this
};

// What the search gives: the invoices sorted by number (mode 1) or by
// variable symbol, or the reason a text cannot be searched for.
struct SeznamFaktur {
    std::vector<FakturaKUhrade> faktury;
    QString chyba;
};
SeznamFaktur NactiFaktury(db::Transaction& tr, bool vydane, const HledaniFaktur& h);

// The row the list stands on after a search of mode `rezim`: the first whose
// number (mode 1) or symbol is not below `hodnota` (the line's value read as
// a number, 1 when it is none), else the last; -1 for an empty list.
int PoziceFaktury(const std::vector<FakturaKUhrade>& faktury, int rezim, int64_t hodnota);

// A variable symbol as typed into a line: digits only and at most ten of
// them, or "+" and a contract; empty when it can be taken, else why not.
QString ChybaVarSymRadku(const QString& text);

// The list as the grid shows it: a column for each value of an invoice, the
// rows in the order given. The chosen row read back.
void FakturyDoTabulky(const std::vector<FakturaKUhrade>& faktury, MemTable& datF);
FakturaKUhrade FakturaZTabulky(const MemTable& datF);
// The columns of the list that can be sorted by a click on their title.
bool LzeRaditPodle(const QString& sloupec);

// A variable symbol "+…": the partner (NAZEV of H031) whose contract is the
// rest, or whose variable or specific symbol is the rest when it is a
// number; empty when none.
QString FirmaPodleSmlouvy(db::Transaction& tr, const QString& zbytek);

// The line `r` of a document of sign `znak` paying invoice `f` (`vydane`:
// an issued invoice): kind, symbol, number, text, account, VAT type "009";
// with `castky` the open amount, negative for a refund (a receipt paying a
// received invoice, an expenditure paying an issued one); in a new document
// (`novy`) of a foreign-currency invoice also the open currency amount.
// `jenNazev`: the text is the partner's name only. In a single-entry firm
// (`jednoduche`) the amounts taken also set the VAT counted in the tax
// records (none once the invoice has a payment) and, for an issued invoice
// of accounting ('U') or stock ('S') origin, the posting kind `dpU` or `dpS`
// when that setting is not empty; the line then counts as filled, so that a
// second choice asks before its amounts are replaced.
struct UhradaNastaveni {
    bool jenNazev = false;
    bool jednoduche = false;
    QString dpU, dpS;
};
void VyplnRadekFakturou(doklad::RadekPokladny& r, const FakturaKUhrade& f, bool vydane, QChar znak, bool castky,
                        bool novy, const UhradaNastaveni& n);

} // namespace pokl
