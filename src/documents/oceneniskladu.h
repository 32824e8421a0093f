#pragma once
// The one valuation of stock movements, without the database: from a card's
// running state and one movement, the line's unit price, value (KC),
// acquisition costs (PORIZNAK), whether it is valued (BZ) and the card's
// next state. Stock is kept at the weighted average acquisition price: an
// issue takes the card's value and acquisition costs in the share of the
// quantity it takes, K × m / Q rounded once to hellers, and the issue of the
// whole rest takes exactly what is left; a receipt comes in at its own
// price, or at a value the movement it follows gives (a transfer's issue
// leg, the material issued for a production, the cost a returned sale took
// out), or at the card's average (an inventory surplus, a return whose sale
// is not known). An issue the card does not cover waits unvalued while the
// stock may go below zero; it is valued later at the average once receipts
// cover it, or at the card's fallback price. The stock-line writer reads the
// card and hands its state in; the replay of a card, the inventory and the
// valuation of pending issues compute through the same functions.
#include <optional>
#include "platform/currency.h"

namespace doklad {

// What a card holds: the valued quantity with its value at acquisition
// prices and its acquisition costs (S011 ZUST, KZUST, PNZUST), and the
// quantity of its issues waiting for a valuation (NVYDEJ).
struct StavKarty {
    Currency mnoz, hodnota, naklady, cekajiciVydej;
    bool operator==(const StavKarty&) const = default;
};

// The prices a card falls back on where its stock gives no average: its own
// last purchase price, the item's, its last average price and, for the
// valuation of pending issues, the selling price less the stock's markup.
struct NahradniCeny {
    Currency cenaKarty, cenaPolozky, poslPrumC;
    Currency pcena, procPrir;
    bool sPrirazkou = false;   // the selling price less the markup is the last of them
};

// The average acquisition price K / Q rounded by `r`; none while the card
// holds no quantity.
std::optional<Currency> PrumernaCena(const StavKarty& s, Rounding r = rounding::Hellers);
// The first of the fallback prices that is not 0: the card's price, the
// item's, the last average and, with `sPrirazkou`, PCENA × 100 / (100 +
// markup) to hundredths (the selling price itself for a markup of -100 % or
// less); 0 when all are 0.
Currency NahradniCena(const NahradniCeny& c);
// The price a card's pending issues are valued at: the average to hundredths
// where the card holds a quantity and the average is not 0, else the fallback.
Currency CenaKarty(const StavKarty& s, const NahradniCeny& c);
// The share m / celek of a value, rounded once to hellers (celek 0: none).
Currency PodilHodnoty(Currency hodnota, Currency m, Currency celek);

// How a movement is valued.
enum class ZpusobOceneni {
    Prumerem,        // an issue at the card's average (a negative quantity gives back at it)
    VlastniCenou,    // a receipt at its own price: mnoz × cena rounded to hellers, or the value given
    ZaPrumer,        // a receipt at the card's average, else at the fallback price
    Hodnotou,        // a value the caller gives (kc, porizNak): a receipt leg, a production, a return
};

struct PohybSkladu {
    bool prijem = false;             // a receipt (DRUHDP 1); else an issue (DRUHDP 2, 3)
    ZpusobOceneni zpusob = ZpusobOceneni::Prumerem;
    Currency mnoz;
    Currency cena;                   // VlastniCenou: the unit price
    std::optional<Currency> kc;      // VlastniCenou, Hodnotou: the value (else mnoz × cena)
    Currency porizNak;               // VlastniCenou, Hodnotou: the acquisition costs
    bool muzeCekat = true;           // an issue the card does not cover may wait; else it is refused
};

// The line a movement makes and what the card becomes.
struct OcenenyPohyb {
    enum class Stav { Oceneno, Ceka, Odmitnuto };
    Stav stav = Stav::Oceneno;
    Currency cena;       // the unit price: the value per unit to thousandths (a receipt at its own price keeps it)
    Currency kc, porizNak;
    StavKarty po;
    bool oceneno() const { return stav == Stav::Oceneno; }
};

// Whether an issue of `mnoz` takes more than the card holds.
bool VydejNekryty(const StavKarty& s, Currency mnoz);

// One movement on a card holding `s`: the issue the card covers (or any
// issue of a negative quantity) at the average, the issue it does not cover
// waiting (or refused where it may not wait), a receipt as `p.zpusob` says.
OcenenyPohyb OcenPohyb(const StavKarty& s, const NahradniCeny& c, const PohybSkladu& p);

// An issue of `mnoz` valued at the average whether the card covers it or
// not (the replay of a card, the valuation of a pending issue the card now
// covers): K × m / Q and PN × m / Q to hellers; the whole rest exactly K and
// PN; from a card without quantity m × `nahradni`, without acquisition costs.
OcenenyPohyb VydejZaPrumer(const StavKarty& s, Currency mnoz, Currency nahradni);
// A pending issue of `mnoz` valued at the card's price `cena` (CenaKarty):
// mnoz × cena to hellers, without acquisition costs; the card's pending
// quantity falls by it.
OcenenyPohyb OcenCekajiciVydej(const StavKarty& s, Currency mnoz, Currency cena);
// A pending issue of `mnoz` covered now by the card's stock: valued at the
// average as VydejZaPrumer, the card's pending quantity falling by it;
// refused (nothing changes) while the card does not cover it.
OcenenyPohyb KryjCekajiciVydej(const StavKarty& s, Currency mnoz);
// The difference `rozdil` an inventory found (the count less the stock): a
// surplus comes in at the average (else at `nahradni`), a shortage goes out
// at the average, the whole stock exactly at its value. The value is signed
// as the difference: a shortage's is negative.
OcenenyPohyb RozdilInventury(const StavKarty& s, Currency rozdil, Currency nahradni);
// The return of `vraceno` of a sale that took `prodano` out for `kc` and
// `porizNak`, of which `drive` came back before: the share of the cost the
// sale took out, the last return of it taking exactly the rest.
struct NakladVratky {
    Currency kc, porizNak;
};
NakladVratky NakladVraceni(Currency prodano, Currency kc, Currency porizNak, Currency drive, Currency vraceno);
// A written movement cancelled: the card gets back exactly what the line
// moved (a receipt's value leaves, an issue's value returns).
StavKarty ZrusPohyb(const StavKarty& s, bool prijem, Currency mnoz, Currency kc, Currency porizNak);

} // namespace doklad
