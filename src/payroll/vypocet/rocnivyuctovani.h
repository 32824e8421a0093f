#pragma once
// The employee's annual tax settlement computed from its row: the base, the
// deductions and credits, the year's tax, the overpayment or the arrear, the
// child benefit as credit and bonus, and what the wage pass pays out. The
// credits, the bonus's limits and the rates follow the tax year of the row;
// from 2024 the income-tax act as amended then (no student or kindergarten
// credit, no union or exam deductions, the bonus only with six minimum wages
// of income, 23 % above 36 average wages). No widgets, no database.
#include <QString>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace mzdy {

struct RocniVyuctovani {
    int zdanObd = 0;
    // what the ledger and the user give
    Currency zaklad1, zaklad2, zaklad3, pojistne1, pojistne2, zaloha1, zaloha2;
    Currency dary, uroky, penzijni, zivotni, odbory, zkousky;
    Currency slevaPopl, slevaManz, slevaInvC, slevaInvP, slevaZTPP, slevaStud, slevaSkol, slevaExek;
    Currency dzNarok, vyplBonus;
    // what the settlement computes
    Currency zaklad, pojistne, zaloha, dzd, nezdCelk, slevaCelk, snizZakl, dan, danPoSl, preplatek;
    QString preplZ = QStringLiteral(" ");
    Currency dzSleva, dzBonus, zuctDanPo, zuctRozdil, rozdBonus, doplZuct, prepNaDani, doplBonusu;
    QString r27Zn = QStringLiteral("+");
};

// The yearly basic taxpayer credit of the tax year (0 before 2011).
Currency ZakladniSlevaRocni(int rok);
// The least income that gives a claim to the tax bonus in the tax year.
Currency HraniceBonusu(int rok);
// The bonus's yearly limit of the tax year; none (a very large amount) from 2021.
Currency LimitBonusuRocni(int rok);
// The year's tax of the settlement from 2021: 15 % and 23 % above 48 average
// wages (36 from 2024), rounded up to whole crowns; nothing for a base not
// above 0. Years the table does not know give none (the caller takes the
// brackets of MS01, which a fresh installation does not hold).
std::optional<Currency> DanRocniZakona(Currency snizenyZaklad, int rok);

// Recomputes the settlement's results. `danZPasem` gives the year's tax of a
// reduced base by the brackets of the year (for years the law table above
// does not cover); it is rounded to whole crowns, halves away from zero.
void PrepocetVyuctovani(RocniVyuctovani& r, const std::function<Currency(Currency, int)>& danZPasem);

}   // namespace mzdy
