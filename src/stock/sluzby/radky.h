#pragma once
// Services of the stock service form for the lines of a trade or stock
// document as they are typed: the duplicate-item check, display formats and
// column styles of quantities and prices, and quantity entry in packages or in
// another unit (through the dialogs of the document editor, reached by hooks).
#include <QColor>
#include <QString>
#include <functional>
#include <vector>
#include "platform/currency.h"

class MemTable;
class QAbstractItemView;
class TDotazyUkonu;

namespace stock {

// Looks for another line of `ds` with the item of the current line. Found, it
// asks `dotazy` whether to show that line (a warning whose default is No): Yes
// moves there, No returns to the line being entered. For the received-order
// lines (S242) under the installation option of deleting duplicates, Yes also
// deletes the new line; nothing is deleted before the user answered.
void DuplicitaPol(MemTable& ds, TDotazyUkonu& dotazy);

// Display formats of the quantity and price fields of `ds` (four decimals of
// quantities when `mnoz4`, else the parameters' formats).
void NastavPocDM(MemTable& ds, bool mnoz4);

// A grid column's look as the card grids set it.
struct SloupecMrizky {
    QString pole;             // the field shown
    QColor barvaPisma;        // invalid = the grid's own
    bool tucne = false;
    bool viditelny = true;
};
// Colours, fonts and visibility of the movement grids' quantity and price columns.
void NastavPCenaPohyby(std::vector<SloupecMrizky>& sloupce);

// ---- quantity entry in another unit ("Zadání množství v jiné MJ")
struct ZadaniJineMJ {
    // shown
    QString titulek, popisek;
    Currency zust, vaha, objem, koefAltMJ, koefMJ, koefMJ2;
    QString mj, altMJ, balMJ;
    // entered
    Currency mnoz, cena, mnozAlt, mnozBal, mnozPalet, mnozVaha, mnozObjem, cenaAlt;
};
// The ways a quantity is entered in another unit; the dialog remembers the
// last one used to turn its price per entered unit into the item's.
enum class CestaJineMJ { Zadna, AltMJ, Baleni, Palety, Vaha, Objem };
// The quantity in the item's unit for `zadano` entered by `cesta`. A
// coefficient that is not above 0 counts as 1; an item kept in kilograms
// takes a weight times its weight per unit.
Currency MnozZJineMJ(const ZadaniJineMJ& z, CestaJineMJ cesta, Currency zadano);
// The price per the item's unit for `cenaAlt` per the unit entered by
// `cesta`; without a way the price `z.cena` stays.
Currency CenaZJineMJ(const ZadaniJineMJ& z, CestaJineMJ cesta, Currency cenaAlt);
// The dialog "Zadání množství v jiné MJ", registered by the stock module at
// start-up (RegistrujDialogyMnozstvi): true on OK.
std::function<bool(ZadaniJineMJ&)>& DialogJineMJ();
// Quantity entry in another unit for the current line of `ds2` (fields CISLO,
// MNOZ, MJ, ZMJ, ZMNOZ, optionally SKLAD and CENA); `typDP` is the document
// type ("NA" takes the price too). On OK the grid gets the Enter key;
// cancelled (or with no dialog registered) the line stays. A message for the
// caller to show comes back; empty when there is none.
[[nodiscard]] QString ZadejAltMJ(const QString& typDP, MemTable& ds2, QAbstractItemView* dbg2);

// ---- quantity entry in packages ("Zadání množství položky")
struct ZadaniBaleni {
    // shown
    QString titulek, popisek;
    Currency zust, koefMJ;
    QString mj;
    QString rozbal;                 // "ZAKÁZÁNO !" or "POVOLENO !"
    bool volneJednotky = true;      // the loose-units edit is enabled
    // entered: packages and loose units, how they were filled (2 typed
    // packages, 1 split from the line's quantity), the total
    Currency mnozBal, mnozMJ;
    int zadani = 0;
    Currency mnoz;
};
// The total of packages and loose units, as the dialog computes it on leaving
// the packages edit (packages of KOEFMJ units each plus the loose units).
Currency CelkemBaleni(const ZadaniBaleni& z);
// The dialog "Zadání množství položky", registered by the stock module at
// start-up (RegistrujDialogyMnozstvi): true on OK.
std::function<bool(ZadaniBaleni&)>& DialogBaleni();
// Quantity entry in packages for the current line of `ds2`; `mnozTxt` a number
// of packages already typed (empty: split the line's quantity). On OK the grid
// gets the Enter key; cancelled (or with no dialog registered) the line
// stays. A message for the caller to show comes back; empty when there is none.
[[nodiscard]] QString ZadejBaleni(const QString& mnozTxt, MemTable& ds2, QAbstractItemView* dbg2);

} // namespace stock
