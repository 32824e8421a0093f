#pragma once
// The keyboard and barcode entry of a stock document's lines, without
// widgets: what a scanned code stands for (a scale label, an alternative code
// of the item), an item found by its alternative code or its marking, the
// quantity typed in another unit or as a weight, the one issue rule of a
// quantity (shortage, whole packages, reservations) that Enter in the
// quantity and the picker's quick add both follow, the price information of
// a line against its card, the markup check of a sale price and the price
// pairs with and without VAT. The window feeds the keys and moves the focus;
// the rules are functions of plain values, the reads take the database.
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/currency.h"

namespace db { class Database; }

namespace stock::pohyb {

// The longest code a line (and the item) holds.
inline constexpr int DelkaKoduRadku = 15;
// A code that cannot be a line's code: the message, else empty.
QString ChybaKoduRadku(const QString& kod);

// ---- scale labels
// The user's layout of the scale's labels: the prefix, start (from 1) and
// length of the item number and of the weight in grams.
struct RozvrhVahy {
    QString prefix;
    int pol1 = 0, polX = 0, mnoz1 = 0, mnozX = 0;
    bool zapnut() const { return polX >= 1 && !prefix.trimmed().isEmpty(); }
};
struct KodVahy {
    QString cislo;     // leading zeros removed
    Currency vaha;     // the number the label carries (grams of a kilogram item)
};
// The item and weight of a scale label; nothing when the code is no label of
// the layout, or (with `chyba`) when it is one but shorter than the layout or
// its weight is no number.
std::optional<KodVahy> RozeberKodVahy(const QString& kod, const RozvrhVahy& r, QString& chyba);
// The line's quantity from a label's weight: grams to kilograms for an item
// kept in "KG", the number itself for any other unit.
Currency MnozZKoduVahy(const QString& mj, Currency vaha);

// ---- codes and markings of an item
struct AltKodPolozky {
    QString carKod;   // the item's own barcode the code stands for
    QString cislo;
    QString mj;       // the package unit the code counts in (upper case), or empty
    Currency pocet;
};
// An alternative code of S015.
std::optional<AltKodPolozky> NajdiAltKod(db::Database& data, const QString& kod);
// The item number of a number typed with "+" (an alternative code: the
// item's JK, then a variant's JK in S112) or "/" (the item's marking);
// empty when no item has it or the text has neither prefix.
QString CisloPodlePredpony(db::Database& data, const QString& text);

// ---- quantities in other units
struct JednotkyPolozky {
    QString altMJ, balMJ;
    Currency koefAltMJ, koefMJ, koefMJ2;
};
JednotkyPolozky NactiJednotky(db::Database& data, const QString& cislo);
// The quantity in the item's unit of `zmnoz` typed in unit `zmj`: the
// alternative unit divided by its coefficient, the package unit and the
// pallet multiplied; nothing (with `zprava`) for a coefficient of 0 where
// it would divide or wipe out the quantity, or a result out of range;
// `zmnoz` itself where the unit is none of them.
std::optional<Currency> MnozZJineJednotky(const QString& zmj, Currency zmnoz, const JednotkyPolozky& j, QString& zprava);
// Shift with "/" or "*" in the quantity: a line of weight `vaha` kept in
// "KG" takes `cislo` pieces (weight × pieces), any other a weight in
// kilograms (weight / item weight), both to three decimals; nothing when out of range.
std::optional<Currency> MnozZVahy(const QString& mj, Currency vaha, Currency cislo);

// ---- the issue rule of a quantity
struct VydejRadku {
    QString typ;             // movement class of the document
    QString druh;            // the item's kind ("1", "2" stock goods)
    QString mj;
    Currency mnoz;           // the quantity typed
    Currency jinde;          // on the document's other lines of the card
    Currency puvodne;        // what the document held at its loading for correction
    Currency zustatek;       // the card's balance
    Currency rezervace;      // reserved by other orders (asked only where checked)
    QString vydejNul;        // the user's S002 VYDEJNUL: "A" warns, "X" no shortage check
    int rozbal = 0;          // the item's packages may not be broken (1)
    Currency koefMJ;         // units in the item's package
    int kontrolaRez = 0;     // S001 ObjPKontRez: 1 warn, 2 refuse
};
struct PosudekVydeje {
    bool prijat = true;
    QStringList zpravy;      // messages in their order (warnings and the refusal)
};
// Whether the rule applies to the line at all (stock goods issued).
bool JeVydejZbozi(const QString& typ, const QString& druh);
PosudekVydeje PosudVydej(const VydejRadku& v);
// The item's package coefficient and the unbreakable-package switch.
struct BaleniPolozky {
    Currency koefMJ;
    int rozbal = 0;
};
BaleniPolozky NactiBaleni(db::Database& data, const QString& cislo);

// ---- the price information of a line against its card
struct UdajeInfoPol {
    Currency mZust, mKZust, mPNZust, mCena, mPCena, mPCenaD;   // the card before the document
    Currency mnoz, cena, kc, porizNak;                         // this line
    Currency proc, pcena, s010PCena1, sazba;
    bool marze = false;          // S001 ZpusPrir not 0: margin on price, else markup on cost
    bool pcena1SDph = false;     // S001 TypPCena1 1
};
struct InfoPol {
    Currency mZust, m, mPCena, mPCenaD, mProc;     // "Původní stav"
    Currency vMnoz, v, vp, vpd, vProc;             // "Příjemka"
    Currency aMnoz, a, ap, apd, aProc;             // "Aritmetický průměr"
    Currency proc2, procPC1;
    QString zmenaCP;                               // "+ 12,50%"
};
InfoPol SpoctiInfoPol(const UdajeInfoPol& u);

// ---- the markup check of a sale price
struct UdajePrirazky {
    QString typ;
    Currency mPrumCena, mPNZust, mZust, mCena, mPoslPrumC, mKZust;
    Currency kc, porizNak, mnoz, cena, pcena, kurz, sazba;
    bool cenySDph = false;   // the document's price type includes VAT
    bool marze = false;
    Currency minProc;        // S001 MinProcPri
    bool skryta = false;     // the line is a hidden item (TiskParam position 5 not "0")
    int kontrProdC = 0;      // S001 KontrProdC
    QString typ1;            // the line's TYP1
};
struct Prirazka {
    Currency m;              // the markup (or margin) of the price
    QString varovani;        // the warning below the minimum, else empty
    bool nizkaCena = false;  // below a purchase price of the card: the line gets the code "NC"
    Currency pn, c1, c2, c3, s;
};
Prirazka KontrolaPrirazky(const UdajePrirazky& u);

// ---- the price pairs with and without VAT
struct CenaSDph {
    Currency bez, s;
};
// A customer price typed in the document's price kind: the pair to hellers.
CenaSDph PrevodDCeny(Currency dcena, Currency sazba, bool cenySDph);
// The other price of the pair after one was edited on the sale-price page,
// by the firm's price steps.
Currency DopocitejSDph(Currency pcena, Currency sazba);
Currency DopocitejBezDph(Currency pcenad, Currency sazba);

// ---- the whole-package price
// Whether a quantity sold takes the package price: under the firm's package
// price level (`urovenCeny` 1 to 5) and an item packed by `koefMJ`, by `zpus`
// 1 a whole multiple of the package, by 2 at least one package, else never.
bool PlatiCenaBaleni(Currency mnoz, Currency koefMJ, int urovenCeny, int zpus);
// The package price `cenaBal` of the level in the document's prices: turned
// into or out of VAT at `sazba` where the level and the document differ,
// rounded by the firm's price steps. Nothing when it leaves an amount's range.
std::optional<Currency> CenaBaleniDokladu(Currency cenaBal, Currency sazba, bool cenySDph, bool urovenSDph);

} // namespace stock::pohyb
