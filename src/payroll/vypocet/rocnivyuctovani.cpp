/*
 * Computes the yearly settlement in one downward pass over the row: sums, reduced base, tax,
 * credits, then the child benefit and its payout. PrepocetVyuctovani writes its results into the
 * row it reads, so the steps rely on the ones above them. The tax comes from DanRocniZakona where
 * the year's threshold is known, else from the caller's function. ZakladniSlevaRocni stands apart:
 * the row's slevaPopl is taken as given.
 */
#include "payroll/vypocet/rocnivyuctovani.h"
#include "payroll/vypocet/zaokrouhleni.h"

namespace mzdy {

namespace {

Currency K(int64_t kc) { return Currency::fromInt(kc); }

// Where the higher rate starts: 48 average wages of the year from 2021, 36 from 2024.
std::optional<Currency> hraniceSazby(int rok)
{
    switch (rok) {
    case 2021: return K(1701168);
    case 2022: return K(1867728);
    case 2023: return K(1935552);
    case 2024: return K(1582812);
    case 2025: return K(1676052);
    case 2026: return K(1762812);
    default: return std::nullopt;
    }
}

Currency nejmene0(Currency c) { return c < Currency() ? Currency() : c; }

}   // namespace

Currency ZakladniSlevaRocni(int rok)
{
    if (rok < 2011) return {};
    if (rok == 2011) return K(23640);
    if (rok <= 2020) return K(24840);
    if (rok == 2021) return K(27840);
    return K(30840);
}

Currency HraniceBonusu(int rok)
{
    // six minimum monthly wages of the year from 2024
    switch (rok) {
    case 2024: return K(6 * 18900);
    case 2025: return K(6 * 20800);
    case 2026: return K(6 * 22400);
    default: return K(48000);
    }
}

Currency LimitBonusuRocni(int rok)
{
    if (rok >= 2021) return K(99999999);
    if (rok >= 2012) return K(12 * 5025);
    if (rok >= 2009) return K(12 * 4350);
    return K(12 * 2500);
}

std::optional<Currency> DanRocniZakona(Currency snizenyZaklad, int rok)
{
    const std::optional<Currency> hranice = hraniceSazby(rok);
    // An unknown year returns none before the base is looked at, so even a base of 0 goes to the
    // caller's brackets.
    if (!hranice) return std::nullopt;
    if (snizenyZaklad <= Currency()) return Currency();
    const Currency nizsi = std::min(snizenyZaklad, *hranice);
    const Currency vyssi = nejmene0(snizenyZaklad - *hranice);
    // Rounded once, on the sum: in 2024 a base of 1 600 000 gives 237 421.80 + 3 953.24 = 241
    // 375.04, so 241 376.
    return NahoruNaKoruny(Procento(nizsi, K(15)) + Procento(vyssi, K(23)));
}

void PrepocetVyuctovani(RocniVyuctovani& r, const std::function<Currency(Currency, int)>& danZPasem)
{
    const bool novyZakon = r.zdanObd >= 2024;
    // This clears the row's own inputs, and must come before nezdCelk and slevaCelk add them up.
    if (novyZakon) {
        // credits and deductions the law no longer knows from 2024
        r.slevaStud = r.slevaSkol = r.odbory = r.zkousky = Currency();
    }
    r.zaklad = r.zaklad1 + r.zaklad2 + r.zaklad3;
    r.pojistne = r.pojistne1 + r.pojistne2;
    r.zaloha = r.zaloha1 + r.zaloha2;
    r.dzd = r.zaklad + r.pojistne;
    r.nezdCelk = r.dary + r.uroky + r.penzijni + r.zivotni + r.odbory + r.zkousky;
    r.slevaCelk = r.slevaPopl + r.slevaManz + r.slevaInvC + r.slevaInvP + r.slevaZTPP + r.slevaStud + r.slevaSkol + r.slevaExek;
    const Currency x = r.dzd - r.nezdCelk;
    // Integer division cuts the base down to whole hundreds: 387 654.50 becomes 387 600.
    r.snizZakl = x > Currency() ? Currency::fromRaw(x.raw() / (100 * Currency::Scale) * (100 * Currency::Scale)) : Currency();
    const std::optional<Currency> zakona = DanRocniZakona(r.snizZakl, r.zdanObd);
    r.dan = zakona ? *zakona : Zaokrouhli(danZPasem ? danZPasem(r.snizZakl, r.zdanObd) : Currency(), 0);
    r.danPoSl = nejmene0(r.dan - r.slevaCelk);
    const Currency d = r.zaloha - r.danPoSl;
    const bool narok = !r.dzNarok.isZero();
    r.preplatek = narok ? Currency() : d;
    r.preplZ = narok || d.isZero() ? QStringLiteral(" ") : d > Currency() ? QStringLiteral("+") : QStringLiteral("-");
    r.dzSleva = narok ? std::min(r.dzNarok, r.danPoSl) : Currency();
    const Currency b = r.dzNarok - r.dzSleva;
    const bool prijemNaBonus = r.zaklad >= HraniceBonusu(r.zdanObd);
    // A claim of 30 000 against a tax of 12 000 leaves 18 000 for the bonus; a rest under 100 is
    // dropped.
    r.dzBonus = !narok || !prijemNaBonus || b < K(100) ? Currency() : std::min(b, LimitBonusuRocni(r.zdanObd));
    r.zuctDanPo = narok ? r.danPoSl - r.dzSleva : Currency();
    r.zuctRozdil = narok ? r.zaloha - r.zuctDanPo : Currency();
    // Below the income threshold the difference is 0, so a bonus already paid out is not taken
    // back.
    r.rozdBonus = prijemNaBonus ? r.dzBonus - r.vyplBonus : Currency();
    r.doplZuct = r.zuctRozdil + r.rozdBonus;
    r.r27Zn = QStringLiteral("+");
    // The two parts add up to a positive doplZuct: a tax difference of 5 000 with a bonus
    // difference of -1 000 gives 4 000 here and 0 in doplBonusu.
    r.prepNaDani = r.doplZuct <= Currency() ? Currency() : r.rozdBonus > Currency() ? r.zuctRozdil : r.zuctRozdil + r.rozdBonus;
    r.doplBonusu = r.doplZuct <= Currency() || r.rozdBonus < Currency() ? Currency() : r.rozdBonus;
}

}   // namespace mzdy
