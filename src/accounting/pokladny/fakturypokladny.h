#pragma once
// The invoices a cash document pays, without widgets: the list of issued or
// received invoices found by number, variable symbol, partner name or open
// amount (every searched value bound, numbers checked before the query), a
// partner found by its contract or symbols, and a line filled from a chosen
// invoice.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "documents/pokladni.h"
#include "platform/currency.h"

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
};

// What the search gives: the invoices sorted by number (mode 1) or by
// variable symbol, or the reason a text cannot be searched for.
struct SeznamFaktur {
    std::vector<FakturaKUhrade> faktury;
    QString chyba;
};
SeznamFaktur NactiFaktury(db::Transaction& tr, bool vydane, const HledaniFaktur& h);

// A variable symbol "+…": the partner (NAZEV of H031) whose contract is the
// rest, or whose variable or specific symbol is the rest when it is a
// number; empty when none.
QString FirmaPodleSmlouvy(db::Transaction& tr, const QString& zbytek);

// The line `r` of a document of sign `znak` paying invoice `f` (`vydane`:
// an issued invoice): kind, symbol, number, text, account, VAT type "009";
// with `castky` the open amount, negative for a refund (a receipt paying a
// received invoice, an expenditure paying an issued one); in a new document
// (`novy`) of a foreign-currency invoice also the open currency amount.
// `jenNazev`: the text is the partner's name only.
void VyplnRadekFakturou(doklad::RadekPokladny& r, const FakturaKUhrade& f, bool vydane, QChar znak, bool castky,
                        bool novy, bool jenNazev);

} // namespace pokl
