#pragma once
// The reads of the card frame and the card windows: the card with its item,
// the rows of the frame's tabs (movements of this or all warehouses, the
// archive, supplier prices, open orders of customers and to suppliers), the
// item's alternative-unit price and EU label, the tyre trade's stock summary,
// and the item's barcode variants for the availability query. No widgets:
// the caller gives the transaction and the memory table to fill.
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The card `cislo` in warehouse `sklad` joined with its item, as the card frame shows it.
void NactiKartu(db::Transaction& tr, int sklad, const QString& cislo, MemTable& cil);

// The frame's tabs, in the frame's order.
enum class ZalozkaKarty { Pohyby, Archiv, DodCeny, ObjP, ObjV };

struct VolbyZalozky {
    bool jenSklad = false;   // movements of this warehouse only (the archive always is)
    bool sCenou = true;      // the purchase price is read with the movements
    QString dp2;             // the book of price-difference documents left out of the movements, empty for none
};

// The tab's rows of the item (and warehouse); false, with nothing read, when
// the firm's database has not the tables the tab reads.
bool NactiZalozkuKarty(db::Transaction& tr, ZalozkaKarty z, int sklad, const QString& cislo, const VolbyZalozky& v,
                       MemTable& cil);

// The item's alternative unit and its coefficient, selling price and EU label (Info8).
struct AltJednotka {
    bool nalezena = false;
    Currency koef, pcena;
    QString altMJ, info8;
};
AltJednotka NactiAltJednotku(db::Transaction& tr, const QString& cislo);

// The tyre trade's summary of an item over every warehouse: actual stock,
// reservations (none below zero), open orders to suppliers, sales in the last
// 30 and 365 days up to `dnes`.
struct SouhrnPolozky {
    Currency zust, rez, objV, prodej30, prodej365;
};
SouhrnPolozky NactiSouhrnPolozky(db::Transaction& tr, const QString& cislo, const QDate& dnes);

// ---- what the card frame's header derives from them

// The selling price of the alternative unit: the price times the unit's
// coefficient, to hundredths; null when the coefficient is not above zero.
std::optional<Currency> CenaAltJednotky(Currency pcena, Currency koef);
// The EU tyre label as shown: the three classes and the noise, one space apart, at most 10 characters.
QString StitekEU(const QString& info8);
// The summary as one text: each figure rounded to whole units, five characters wide.
QString TextSouhrnu(const SouhrnPolozky& s);
// The recycling fee of a tyre of the statistical group by its weight, to
// hundredths; zero for a group that is no tyre.
Currency RecyklacniPoplatek(const QString& stat1, Currency vaha, Currency sazbaZaKg);

// The item's barcode variants: barcode and code, in the order stored.
std::vector<std::pair<QString, QString>> NactiKodyVariant(db::Transaction& tr, const QString& cislo);

}   // namespace stock
