#pragma once
// Customer prices and discounts of trade-document lines: the dealer price of
// an item for the document's partner, the tyre wholesale and retail prices,
// the quantity discount of a document amount, and the launchers of the
// discount calculator, the quick offer and the price information of an item.
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"
#include "documents/ts003.h"

class TDotazyUkonu;

class MemTable;

namespace stock {

// ---- the dealer price

// The price of item `cis1` for the partner of `S003`: the partner's own price or
// discount of the customer-price list SC07, else the price of the partner's price
// level from the item (S010) or its card in warehouse `skl1` (S011), converted
// between with and without VAT (rate `sazbaDPH` %) to suit the document's price
// type. 0 when nothing was found, `cen1` after a SC07 row with a discount only,
// -1 for a level price of 0 under TS001.NaplnDPCena = 1. `sleva` takes the
// discount of the SC07 row found and keeps the caller's value otherwise; the
// warnings about a zero level price go to `ukaz` (none when null). Reads the firm database of
// DataModule1 in a short read transaction of its own; a number, category or
// partner name longer than its column matches nothing.
Currency DealerCena(Currency cen1, int skl1, const QString& cis1, const QString& kat1, const QString& stat1,
                    const TS003Rec& S003, Currency& sleva, Currency sazbaDPH, TDotazyUkonu* ukaz);

// Whether prices of the one-character level `typ` include VAT (TypyCenSDPH); a
// blank or longer text never does.
bool CenaSDPH(const QString& typ);

// ---- the tyre prices

// The item row the tyre prices are computed from. Without `cisKV` (the row has
// no such field) the costing formula and the average purchase price are read
// from the item list.
struct PolozkaXCena {
    QString CISLO, STAT1, KATSLEV;
    Currency PCENA, PCENAD;
    std::optional<int> CisKV;
    Currency PrumCena1;
};

// Every price xCena computes, with the discounts of the wholesale (V) and
// retail (M) levels and the four bases of the purchase-price branch.
struct XCeny {
    Currency PCenaVO, PCenaMO, PCenaVO2, PCenaMO4;
    Currency PCenaVOBD, PCenaMOBD, ECenaVOBD, ECenaMOBD;
    Currency SlevaV, SlevaM;
    Currency bV1, bM1, bV2, bM2;
};

// The wholesale price (`dealer` "V") or the retail price (anything else) of a
// tyre item, with VAT when `sDPH`; `sleva` takes the level's discount (with
// the seasonal discounts under the installation's option). `ceny`, when given,
// receives every computed price. An extra percentage of 100 % or more
// (EprocVO, EprocMO) would leave nothing to divide a purchase price by: the
// bases are then taken without it.
Currency xCena(bool sDPH, const QString& dealer, Currency& sleva, const PolozkaXCena& polozka, XCeny* ceny = nullptr);

// The same for an item row of a memory table (fields CISLO, STAT1, PCENA,
// PCENAD, KATSLEV and, when present, CisKV and PrumCena1); an open
// `DataSetCeny` gets the fields PCenaVO, PCenaMO, PCenaVO2, PCenaMO4,
// PCenaVOBD, PCenaMOBD, SlevaV, SlevaM and ECenaVOBD, ECenaMOBD where it has them.
Currency xCena(bool sDPH, const QString& dealer, Currency& sleva, const MemTable& DataSet,
               MemTable* DataSetCeny = nullptr);

// ---- the quantity discount

// The discount % of the quantity-discount list (rows MENA, CASTKA, SLEVA in
// the order MENA, CASTKA) for the amount `kc` in currency `mena`: the row of the
// highest threshold of that currency not above `kc`; 0 when none. An empty
// currency is the home currency CZK. The list's own filter and current row
// are as they were after the call.
Currency MnozSleva(MemTable& sc06, const QString& mena, Currency kc);
// The same over the stock service form's cache of the list.
Currency MnozSleva(const QString& mena, Currency kc);

// ---- the dialogs of the item's prices

// The currency shown with item prices and its exchange rate; callers set them
// before the quick offer opens.
struct MenaPolozek {
    QString SklPolMena;
    Currency SklPolKurz;
};
MenaPolozek& menaPolozek();

// What the discount calculator of an item is given.
struct VstupRabatu {
    int Sklad = 0;
    QString Cislo;
    Currency ZakPCena, ZakPCenaD, ZakSleva;   // the customer's price, with VAT, discount
    Currency minProcPri;                      // the lowest mark-up %
};
// What the quick offer price list is given, and what it gives back.
struct VstupNabidky {
    int vyberSkl = 0, vyberCen = 0, sklad = 0;
    QString cislo, nazev;
    bool vypoc = true;
    QString mena;   // shown in the offer's currency field
    QString kurz;   // its rate, "%9.4n"
};
struct VysledekNabidky {
    int modalResult = 0;
    QString cisloP;    // the chosen item
    Currency mnozP;    // and its quantity
};

// What the low-price warning of a line's sale price shows: the average
// acquisition costs per unit, the last purchase price and the last average
// price with them, the average stock price, and the sale price without VAT.
struct VstupNizkeCeny {
    Currency pn, c1, c2, c3, pc;
};

// The dialogs of the price services, filled by the subsystems that build
// them; a slot left empty makes its service tell the caller's answerer that
// the dialog is not available yet and go on as if the user had cancelled it.
struct DialogyCen {
    // "Výpočet rabatů položky": computes its table for the item and shows it modally.
    std::function<void(const VstupRabatu&)> vypocetRabatu;
    // "Cenová nabídka": shown modally; gives its modal result and choice.
    std::function<VysledekNabidky(const VstupNabidky&)> cenovaNabidka;
    // "Informace o cenách položky": computes the item's prices and shows them modally.
    std::function<void(const QString& cislo)> infoCeny;
    // "Upozornění - nízká prodejní cena !": shown modally; true when the user confirms the price.
    std::function<bool(const VstupNizkeCeny&)> nizkaCena;
};
DialogyCen& dialogyCen();

// The discount calculator of an item for the customer's price and discount.
void VypocetRabatu(int sklad, const QString& cislo, Currency zpcena, Currency zpcenad, Currency zsleva,
                   TDotazyUkonu& dotazy);
// The quick offer price list: `eb` its modal result; on 21 `cisloP` and
// `mnozP` take the chosen item and quantity, otherwise they are empty.
void CenikSF1(int& eb, int vybSkl, int vybCen, int sklad, const QString& cislo, const QString& nazev, QString& cisloP,
              Currency& mnozP, TDotazyUkonu& dotazy);
// The price information of an item.
void UkazInfoCeny(const QString& cislo, TDotazyUkonu& dotazy);
// The low-price warning; true when the user confirms the price below cost.
// Without the dialog the caller's answerer is asked.
bool PotvrdNizkouCenu(const VstupNizkeCeny& v, TDotazyUkonu& dotazy);

} // namespace stock
