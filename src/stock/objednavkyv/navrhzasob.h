#pragma once
// The replenishment proposal: document lines worked out from stock balances,
// reservations, limits, open supplier orders and past sales, appended to the
// lines table of a document another window is entering. Two computations:
// the supplier order (how much to order of each item) and the branch
// transfer (how much to move from the source warehouse to branch warehouse 4).
//
// Nothing is written to the database. The demand built from the sales is kept
// in memory for the one computation; the firm database is only read.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include "platform/currency.h"

class MemTable;

namespace stock::objednavkyv {

// ---------------------------------------------------------------- the rules

// The categories the user leaves out, in the order the text lists them.
enum class Kategorie { OL, OU, OZ, CL, CU, CZ, L4, U4, Z4, S4, MOTO, Pocet };

// The text the exclusion test looks in: "OL ,", "OU ,", ... "M  ," for each
// category left out.
QString TextVyjimek(const QList<Kategorie>& vynechane);
// The item's category is left out: not empty and found in the text.
bool JeVyjimka(const QString& stat1, const QString& vyjimky);
// The category is a tyre category ("Jen pneu" keeps only those).
bool JePneu(const QString& stat1);

// A text read as an amount; 0 when it is not a number.
Currency CastkaTextu(const QString& text);
// The part of the sales the demand covers: the percent text / 100, 1 when the
// text is not a number.
double KoeficientPotreby(const QString& procento);
// The demand of one sales sum: sum × coefficient + 0.49 to whole units, halves
// away from zero (so a fraction of a hundredth and more rounds up).
Currency PotrebaProdeje(Currency soucet, double koeficient);

// One item of the supplier-order proposal.
struct VstupNavrhu {
    Currency zust;          // Z: stock over the warehouse range
    Currency rezerv;        // R: reserved (a negative sum counts as 0)
    Currency objednano;     // O: open on supplier orders
    Currency maximum;       // M: the warehouse-1 maximum (0 counts as 4)
    Currency potreba;       // D: the demand read for the item
    Currency zust4;         // stock of branch warehouse 4 (for the note)
    bool old = false;       // POZNAMKA1 is "OLD"
    bool end = false;       // POZNAMKA1 holds "END"
    bool vyjimka = false;   // its category is left out
    bool doplnSklad1 = false;      // "Doplnit sklad 1 na 4ks"
    bool upravaNabidky = false;    // "Upravit nabídku": the items already on the order
};
struct VysledekNavrhu {
    Currency mnoz;          // may be 0 or negative: no line then
    QString poznamka;       // the line's note: stock, reserved, ordered, demand
};
VysledekNavrhu VypocetNavrhu(const VstupNavrhu& v);

// One item of the branch transfer.
struct VstupPrevodu {
    Currency zust1, rezerv1;              // source warehouse
    Currency zust4, rezerv4, nvydej4;     // branch: stock, reserved, pending issues
    Currency potreba1, potreba4;          // demand of warehouse 1 and of the branch
    Currency objednano;                   // open on supplier orders, any warehouse
    QString stat1;                        // the item's category
    bool vyjimka = false;                 // its category is left out
};
struct VysledekPrevodu {
    Currency mnoz;          // the quantity moved; a line only when above 0
    bool radek = false;     // the line is written
    QString poznamka;       // source free, branch free, R/-, ordered
};
VysledekPrevodu VypocetPrevodu(const VstupPrevodu& v);

// A supplier's row for the price comparison.
struct NabidkaDodavatele {
    QString nazev;          // the supplier's name
    QString kodyPol;        // item-number prefixes bought from it under contract
    Currency stav;          // its stock of the item (offers only)
    Currency cena, cenaNab; // offered price, special offer (0: none)
    QString mena;           // currency of the offer
    Currency cena3;         // the supplier's purchase price of the item
    QString menaCeniku;     // the supplier's price-list currency
};
struct KurzyNavrhu {
    double eur = 1, pln = 1;
    QMap<QString, double> jine;   // the other currencies of the list by code
    // The rate of currency `mena` (1 for one the list does not hold).
    double kurz(const QString& mena) const;
};
struct PorovnaniNabidek {
    Currency smluvni;       // C: the contract supplier's price
    Currency nejlepsi;      // B: the cheapest offer of a supplier with stock
    QString dodavatel;      // who offers B
    bool jeStav = false;    // some supplier has the item in stock
    bool vyhovuje = false;  // C and B above 0 and C − B at least the minimum
};
// `nabidky`: the offers of the suppliers' exchanges; `ceny`: the suppliers'
// purchase prices of the item, used when no contract offer gave a price;
// `cenaRadku`: the price the order line had (0 but in "Upravit nabídku").
PorovnaniNabidek PorovnejNabidky(const QString& cislo, const QList<NabidkaDodavatele>& nabidky,
                                 const QList<NabidkaDodavatele>& ceny, const KurzyNavrhu& kurzy, Currency cenaRadku,
                                 double minRozdil);

// ---------------------------------------------------------------- the fill

// What the dialog collected.
struct ZadaniNavrhu {
    int rezim = 1;                     // 1 supplier order, 2 branch transfer
    QString cislo1, cislo2 = QStringLiteral("ZZZZZZZZZZZZZZZ");
    QString obdobi1, obdobi2;          // yyyymm
    QDate datum1, datum2;
    int sklad1 = 0, sklad2 = 999;
    QString nazev;                     // exact card name; empty: any
    QString dp1 = QStringLiteral("51"), dp2 = QStringLiteral("57");
    QString procento;                  // the percent text
    QString cenRoz;                    // the minimum price difference text
    QString vyjimky;                   // TextVyjimek
    bool vynechatDot = false, jenPneu = true, skryte = false, doplnSklad1 = false, bezPohybu = false;
    int stavSkladu = 0;                // 0 all, 1 stock not zero, 2 only zero stock
    bool upravaNabidky = false;        // "Upravit nabídku"
    QString dodavatel;                 // supplier order: its supplier
    int skladRadku = 1;                // supplier order: the lines' warehouse
    int zdrojSklad = 1;                // transfer: the source warehouse
    bool sDph = false;                 // transfer: priced with VAT
    double dph1 = 0, dph2 = 0;         // transfer: the VAT rates of band 1 and 2
    KurzyNavrhu kurzy;                 // set by NaplnNavrh from the currency list
};

// A price the order line had, kept by the dialog for "Upravit nabídku".
struct CenaRadku {
    QString cislo;
    Currency cena, cenaCM;
};

// Told before each item of the selection: its place (from 1) and the count.
using PrubehNavrhu = std::function<void(int hotovo, int celkem)>;

// Runs the computation of the mode and appends its lines to `radky`; with
// "Upravit nabídku" the items of `radky` are recomputed (their prices go to
// `ceny`) and the table is emptied first, as it is in the transfer. Returns
// the count of lines appended. Database errors go to the caller.
int NaplnNavrh(ZadaniNavrhu z, QList<CenaRadku>& ceny, MemTable& radky, const PrubehNavrhu& prubeh = {});

} // namespace stock::objednavkyv
