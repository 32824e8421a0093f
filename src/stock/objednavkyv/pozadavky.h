#pragma once
// The order proposal from customer demand and stock limits, without widgets:
// what customers still wait for on open received orders and what fell below
// the stock minimum, set against the free stock and what is already on order
// from suppliers, becomes one line per item and warehouse appended to the
// lines of the supplier order being entered.
//
// Nothing is written to the firm database: the proposed quantities pass
// through the per-connection scratch table S240 inside one transaction that
// is always rolled back, so no other connection ever sees them.
#include <QString>
#include <functional>
#include "platform/currency.h"

class MemTable;

namespace stock::objednavkyv {

// What the dialog "Tvorba objednávky" collected (texts upper-cased).
struct ZadaniPozadavku {
    int sklad1 = 0, sklad2 = 0;        // warehouse or range (sklad1 0: all)
    QString cislo1, cislo2;            // item number prefix (cislo1 alone) or range
    QString nazev, popis;              // name prefix, text in the description
    QString stat[3];                   // statistical groups: one value or a comma list
    QString statV[3];                  // groups left out (their text holds the item's group)
    int sklad3 = 0;                    // all demand gathered into this warehouse (0: each its own)
    bool sumaZaPolozku = false;        // "Sčítat limity a stavy za položku"
    bool podleDodavatele = false;      // "Vybrat položky podle dodavatele"
    bool doMaxima = false;             // "Doplnit položky na maximální stav"
    int vyber = 0;                     // 0 customer demand, 1 below-limit stock, 2 both
    int trideni = 0;                   // 0 item numbers, 1 name and description
    QString dodavatel;                 // the order's supplier (for podleDodavatele)
};

// One item of the evaluation.
struct VstupPozadavku {
    Currency poptavka;     // D: customer demand
    Currency podLimit;     // L: shortfall below the minimum
    Currency zustatek;     // Z: stock
    Currency objednano;    // O: open on supplier orders
    Currency minimum, maximum;
    bool doMaxima = false;
};
// The quantity to order; a line only when above 0.
Currency MnozstviPozadavku(const VstupPozadavku& v);
// The line's text: D, Z, O, MIN and MAX one after another, 40 characters at most.
QString TextPozadavku(const VstupPozadavku& v);

// A group of the item is left out: not empty and contained in the text.
bool SkupinaVynechana(const QString& skupina, const QString& vynechat);

// The steps told to the caller: a status text and the progress (0..100 wrapping).
using PrubehPozadavku = std::function<void(const QString& text, int pozice)>;

// Appends the proposed lines to `radky` (the lines already there stay) and
// gives the number of lines appended. Database errors go to the caller.
int NaplnZPozadavku(const ZadaniPozadavku& z, MemTable& radky, const PrubehPozadavku& prubeh = {});

// The closing message after a fill: the number of lines the order has now.
QString ZpravaPozadavku(int pocetRadkuObjednavky);

} // namespace stock::objednavkyv
