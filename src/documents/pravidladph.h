#pragma once
// The arithmetic of a trade document, each rule once: the base of a line, the
// VAT of a base, the unit price from a base, the split of an amount that
// includes VAT, the VAT bands of all lines, the rounding of the total, the
// CZK total of a foreign-currency document, the derived totals and the
// rounding line. Plain functions on typed values; no widgets, no globals.
//
// Every product or quotient of amounts is taken exactly (128-bit integers of
// ten-thousandths) and rounded once, to the step the rule names.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace doklad {

// Amounts beyond a hundred trillion are refused before any sum or product of
// them could leave an amount's range.
inline constexpr int64_t MezCastky = int64_t(1000000000000000000LL);   // in ten-thousandths

// Adds a line's value to a running sum; false (the sum unchanged) when there
// is no value or the sum would reach that limit.
inline bool PrictiKSouctu(Currency& suma, const std::optional<Currency>& hodnota)
{
    const auto abs = [](Currency c) { return c.raw() < 0 ? -c.raw() : c.raw(); };
    if (!hodnota || abs(suma) >= MezCastky - abs(*hodnota)) return false;
    suma = suma + *hodnota;
    return true;
}

// ---- one line
// The base of a line: quantity × unit price, per hundred for the unit "%",
// rounded once to hellers (halves away from zero); nothing when the product
// reaches a hundred trillion.
std::optional<Currency> ZakladRadku(Currency mnoz, Currency cena, const QString& mj);

// The value of a quantity at a unit price kept to four decimals, rounded once
// (halves away from zero): a running sum of such values is rounded only where
// it is shown. Nothing when the product reaches a hundred trillion.
std::optional<Currency> HodnotaMnozstvi(Currency mnoz, Currency cena);

// The VAT of a base at a rate, rounded once to hellers (halves away from
// zero): the VAT of a line and one term of a band's VAT.
Currency DPHZakladu(Currency zaklad, Currency sazba);

// The unit price from a line base and its quantity (the base itself for no
// quantity), rounded once to `desetinna` decimals.
Currency CenaZeZakladu(Currency zaklad, Currency mnoz, int desetinna);

// An amount that includes VAT split into its base and VAT:
// VAT = amount × rate / (100 + rate), rounded once to hellers; base = amount − VAT.
struct CastkaSDani {
    Currency zaklad, dph;
};
CastkaSDani RozdelCastkuSDani(Currency castka, Currency sazba);
// The same split by the coefficient of the VAT in an amount including VAT, as
// the law computed it until 31 March 2019: coefficient = rate / (100 + rate)
// rounded to four decimals, VAT = amount × coefficient rounded to hellers,
// base = amount − VAT (21 % of 121: coefficient 0.1736, VAT 21.01, base 99.99).
CastkaSDani RozdelCastkuKoeficientem(Currency castka, Currency sazba);

// "Přepočet DPH" of a line: quantity × price taken as an amount including
// VAT. The new base, unit price (d × base / quantity to hellers, d = 100 for
// the unit "%") and VAT; nothing for no quantity or a product too large.
struct RozdelenyRadek {
    Currency kcbd, pcena, kcdph;
};
std::optional<RozdelenyRadek> RozdelDPHRadku(Currency mnoz, Currency cena, const QString& mj, Currency sazba);

// ---- prices
// How a price rule rounds its one result: to `desetinna` decimals (0 to 4),
// halves away from zero; or, with the firm's price steps, to whole units above
// t0, tenths above t1, hundredths above t2 and thousandths below (the step
// chosen by the price to four decimals, as the firm's price rounding does).
struct StupneCen {
    Currency t0, t1, t2;
};
struct ZaokrouhleniCeny {
    int desetinna = 2;
    std::optional<StupneCen> stupne;
};
inline ZaokrouhleniCeny NaDesetinna(int desetinna) { return {desetinna, std::nullopt}; }
inline ZaokrouhleniCeny PoStupnichCen(const StupneCen& s) { return {2, s}; }

// Each price rule takes the product and quotient exactly and rounds once; it
// gives nothing when the result would reach a hundred trillion or the divisor
// is zero (a rate of −100).

// A price with VAT from a price without: price × (100 + rate) / 100.
std::optional<Currency> CenaSDani(Currency cena, Currency sazba, const ZaokrouhleniCeny& z = NaDesetinna(2));
// A price without VAT from a price with: price × 100 / (100 + rate).
std::optional<Currency> CenaBezDane(Currency cenaSDani, Currency sazba, const ZaokrouhleniCeny& z = NaDesetinna(2));
// A price with VAT moved from one rate to another: price × (100 + new) / (100 + old).
std::optional<Currency> CenaPriZmeneSazby(Currency cenaSDani, Currency stara, Currency nova,
                                          const ZaokrouhleniCeny& z = NaDesetinna(2));
// A price with a markup of `procento` per cent: price × (100 + markup) / 100.
std::optional<Currency> CenaSPrirazkou(Currency cena, Currency procento, const ZaokrouhleniCeny& z = NaDesetinna(2));
// A price after a discount of `sleva` per cent: price × (100 − discount) / 100.
std::optional<Currency> CenaPoSleve(Currency cena, Currency sleva, const ZaokrouhleniCeny& z = NaDesetinna(2));
// The price before a discount of `sleva` per cent: price × 100 / (100 − discount).
std::optional<Currency> CenaPredSlevou(Currency cena, Currency sleva, const ZaokrouhleniCeny& z = NaDesetinna(2));
// The discount of a price from its price before the discount, in per cent:
// (before − price) × 100 / before; nothing for a price before of 0.
std::optional<Currency> ProcentoSlevy(Currency cena, Currency puvodni, const ZaokrouhleniCeny& z = NaDesetinna(2));
// The gain of a sale in per cent, rounded to hundredths: on the selling
// price (`zProdejni`: (1 − cost / sale) × 100) or on the cost ((sale / cost
// − 1) × 100); 0 where the divisor is 0 or the result leaves an amount's range.
Currency ProcentoZisku(Currency prodej, Currency naklad, bool zProdejni);

// A foreign-currency amount in CZK: amount × rate / units, rounded once to
// `desetinna` decimals (0 to 4; hellers unless told), halves away from zero; a
// rate or unit count of 0 counts as 1. Nothing when it leaves an amount's range.
std::optional<Currency> CastkaVKc(Currency castka, Currency kurz, Currency jednotky, int desetinna = 2);
// The VAT of a foreign-currency base in CZK: base × rate / 100 × rate of
// exchange / units, rounded once to hellers (a rate or unit count of 0 counts
// as 1). Nothing when it leaves an amount's range.
std::optional<Currency> DPHZakladuVKc(Currency zaklad, Currency sazba, Currency kurz, Currency jednotky);

// Whether a VAT date with these reduced rates has a second reduced rate of
// its own: none before 2015, and from 2024 one reduced rate only, which the
// second no longer repeats.
inline bool MaDruhouSnizenouSazbu(Currency snizena, Currency druhaSnizena)
{
    return druhaSnizena > Currency() && druhaSnizena != snizena;
}

// ---- the bands
// The head columns a line's base can go into.
enum class Sloupec { KCND, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3 };
inline constexpr int PocetSloupcu = 9;
const char* JmenoSloupce(Sloupec s);

// Where the band table puts a VAT type's base and which regime code
// (VYVOZ_TYP) the type sets (nullptr: none).
struct Pasmo {
    Sloupec zaklad;
    const char* vyvoz;
};
Pasmo PasmoTypu(int typ);
// A line's VAT type as a number: 9 when it is not one (or out of range).
int TypJakoCislo(const QString& typDPH);

// What the band recomputation reads of one line. `castkaSDani`: the amount
// including VAT of a line whose base was split off that amount (nothing for a
// line priced without VAT); its band takes that amount whole.
struct RadekPasma {
    QString typDPH;
    Currency kcbd;
    QString cislo, poznamka2;   // an invoiced delivery note: CISLO "DL…", POZNAMKA2 "##…"
    std::optional<Currency> castkaSDani;
};

// The rates of the document's head.
struct Sazby {
    Currency dph1, dph2, dph3;   // reduced, basic, second reduced
};

// The bands of a document computed from all its lines.
struct Pasma {
    Currency zaklady[PocetSloupcu];          // by Sloupec
    Currency kcdph1, kcdph2, kcdph3;
    QString vyvozTyp;                        // the last line's regime code that sets one
    bool fakturaceDL = false;
    Currency soucet;                         // all bases and band VATs
    Currency zaklad(Sloupec s) const { return zaklady[int(s)]; }
};
// Bases summed by column. Each band's VAT: the VAT of the base sums of its
// types (each term rounded to hellers on its own), plus for the lines whose
// amounts include VAT those amounts less their bases, so the customer pays
// the amounts with VAT the lines show and the bases stay the lines' sums.
// Nothing when the sums could leave an amount's range.
std::optional<Pasma> SpoctiPasma(const std::vector<RadekPasma>& radky, const Sazby& sazby);

// ---- the totals
// The total rounded by a rounding mode: 9 adds 0.49 then rounds to whole
// units, 0 whole units, 1 and 5 tenths, others hundredths. A foreign-currency
// total is always kept to hundredths (and gets no 0.49).
Currency ZaokrouhliCelek(Currency soucet, int rezim, bool cizi);

// The CZK total: the document total converted as any amount (CastkaVKc).
std::optional<Currency> CelkemKc(Currency faktCelk, Currency kurz, Currency koefKurzu);

// The head's band values and the totals derived from them.
struct SouctyHlavy {
    Currency kcbd1, kcbd2, kcbd3, kcbd10, kcbd11, kcbd12, kcbd13, kcbd14, kcnd;
    Currency kcdph1, kcdph2, kcdph3;
    Currency faktCelk;
    // derived
    Currency kccel1, kccel2, kccel3, kcbd, kcdph, kcdcel, kcosvob, kcbdcel, kccel, kczaok;
    bool operator==(const SouctyHlavy&) const = default;
};
// The derived totals from the bands and the total.
void SectiHlavicku(SouctyHlavy& h);

// ---- the rounding line
// The band the rounding line of a head goes into: the basic VAT band when it
// has VAT, else the reduced, else the second reduced, else outside VAT.
struct PasmoZaokrouhleni {
    QString typDPH;
    Currency sazba;
};
PasmoZaokrouhleni PasmoZaokrouhleniHlavy(const SouctyHlavy& h, const Sazby& sazbyFirmy);

// What rounding is left goes into the first band with VAT (basic, reduced,
// second reduced), else outside VAT; the derived totals follow.
void RozpustZbytekZaokrouhleni(SouctyHlavy& h);

} // namespace doklad

// ============================================================ stock documents
// The rules a stock document's prices, bands and totals are computed by, each
// product or quotient taken exactly and rounded once.
namespace doklad {

// ---- the unit prices of a sale (three decimals)
// The unit price without VAT of a sale priced with VAT: price × 100 / (100 +
// rate) to thousandths; the price itself where no such price exists (a rate
// of −100) or it would leave an amount's range.
Currency CenaProdejeBezDane(Currency cenaSDani, Currency sazba);
// The unit price with VAT of a sale priced without VAT: price × (100 + rate) /
// 100 to thousandths; nothing when it would leave an amount's range.
std::optional<Currency> CenaProdejeSDani(Currency cena, Currency sazba);

// ---- a line's amounts by the price kind of its movement
// Quantity × a unit price with VAT taken without it: quantity × price × 100 /
// (100 + rate), per hundred for the unit "%", to hellers; nothing for a
// rate of −100 or a result too large.
std::optional<Currency> CastkaRadkuBezDane(Currency mnoz, Currency cenaSDani, Currency sazba, const QString& mj);
// Quantity × a unit price without VAT taken with it: quantity × price × (100 +
// rate) / 100, per hundred for the unit "%", to hellers; nothing when too large.
std::optional<Currency> CastkaRadkuSDani(Currency mnoz, Currency cena, Currency sazba, const QString& mj);

// ---- the firm's VAT rounding
// How a band's VAT is rounded, by the firm's code: "2" to hellers; "1" to
// tenths; "0" to tenths after moving the exact VAT 0.04 away from zero.
struct ZaokrouhleniDPH {
    int desetinna = 2;
    Currency posun;   // added away from zero before the one rounding
};
ZaokrouhleniDPH ZaokrouhleniDPHFirmy(const QString& kodZaokDPH);
// The VAT of a band's base: base × rate / 100 (moved as `z` says) rounded once.
Currency DPHPasma(Currency zaklad, Currency sazba, const ZaokrouhleniDPH& z);
// A band's gross sum split into base and VAT, the VAT first as every amount
// with VAT splits: VAT = amount × rate / (100 + rate), moved and rounded once
// by the firm's VAT rounding (to hellers: RozdelCastkuSDani), as a band priced
// without VAT rounds its VAT; base = amount − VAT. A rate of −100 leaves the
// whole amount as the base.
CastkaSDani RozdelHrubouCastkuPasma(Currency castka, Currency sazba, const ZaokrouhleniDPH& z);

// ---- the head's rounding of the total
// A total rounded to `desetinna` decimals (a negative count to tens, hundreds
// …) after adding `prirazka`; with `naPul` to whole units or halves instead
// (0.25 and more of a unit to the half, 0.75 and more to the next unit,
// halves away from zero).
struct ZaokrouhleniCelku {
    int desetinna = 2;
    Currency prirazka;
    bool naPul = false;
};
Currency ZaokrouhliCelekDokladu(Currency soucet, const ZaokrouhleniCelku& z);

// The settings of a stock document's total: the rounding mode of an invoice in
// CZK (ZaFaCelKC), in a foreign currency (ZaFaCelCM) and of a cash sale
// (ZaProdH); a card sale has none, it is charged to the heller. A mode n
// rounds to n decimals; 9 adds 0.49 and rounds to whole units; 5 rounds a
// sale to halves.
struct RezimyCelku {
    int zaFaCelKC = 0, zaFaCelCM = 2, zaProdH = 0;
};
// A sale paid by card: the desk's card sale (seller code 901) or the payment
// form "K" of the payment forms' code list.
bool ZaplacenoKartou(int kodOZ, const QString& formaUhr);
// How the head of a stock document rounds its total: a card payment
// (`karta`) to the heller, whatever the card mode says, since only a payment
// in cash is rounded to whole crowns (Act 254/2004 Coll., section 4); a
// foreign currency by its mode; a cash receipt (`pokladni`) by the cash mode; an invoice
// by its CZK mode, the nearest whole unit when paid in cash or on delivery
// (payment "H", "D": neither upwards nor to halves); mode 9 upwards to whole
// units; mode 5 of a sale (`prodej`) to halves.
ZaokrouhleniCelku ZaokrouhleniCelkuHlavy(const RezimyCelku& r, bool cizi, bool pokladni, bool karta,
                                         const QString& formaUhr, bool prodej);
// The total shown while a sale is typed: a card payment to the heller, a cash
// receipt by its cash mode, a foreign currency by its mode, an invoice by its CZK mode (the
// nearest whole unit for "H", "D", as the head stores it); then 0 and 9 whole
// units (9 upwards), 1 tenths, 5 halves, any other mode hundredths.
ZaokrouhleniCelku ZaokrouhleniZobrazenehoCelku(const RezimyCelku& r, bool cizi, bool pokladni, bool karta,
                                               const QString& formaUhr);

} // namespace doklad
