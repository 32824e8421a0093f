#pragma once
// The tax advance of a monthly base, the yearly tax of a yearly base, the
// derived values of one absence row (days, reduced hourly base, compensation)
// and the take-over of the annual tax settlement into the wage record.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct TM001Rec;
struct ZaznamMzdy;

// One bracket of the income tax: the advance of a monthly base inside it is
// dan + (base − kcOd) × procento / 100.
struct PasmoDane {
    Currency kcOd, kcDo, dan, procento;
};

// The brackets of a tax year from MS01, by ascending KcOd. Throws db::DbError.
std::vector<PasmoDane> NactiPasmaDane(db::Transaction& tr, int rok);
// The brackets of a payroll period: from 2021 the law has two rates, 15 % up
// to the monthly threshold of the dated table (HraniceSolDan of `hodnoty`,
// filled for the period) and 23 % above it, so a threshold that changes
// between years or within one needs no bracket table; earlier years read the
// year's MS01.
std::vector<PasmoDane> PasmaDaneObdobi(db::Transaction& tr, int obdobi, const TM001Rec& hodnoty);
// The two brackets from 2021 with the threshold of `hodnoty`.
std::vector<PasmoDane> PasmaDaneOd2021(const TM001Rec& hodnoty);

// The monthly advance of base `zaklD` to hundredths; 0 for a base not above 0
// or no brackets. The first bracket whose KcDo reaches the base, else the last.
Currency VypZalDan(const std::vector<PasmoDane>& pasma, Currency zaklD);
// The same advance as the law takes it: rounded up to whole crowns from the
// exact amount.
Currency ZalohaDaneKc(const std::vector<PasmoDane>& pasma, Currency zaklD);
// The yearly tax of a yearly base with the brackets of `zdanObd` (twelve times
// the monthly amounts, the rates as they are), to hundredths; 0 for a base not
// above 0 or a year without brackets. Throws db::DbError.
Currency VypZalDanR(db::Transaction& tr, Currency zaklD, int zdanObd);

// The columns of one absence row the derived values are computed from and
// written to.
struct AbsenceM061 {
    QDate NemocOd, NemocDo;     // NemocDo empty: one day
    QString Druh;               // "X" no amount, "L" quarantine
    Currency VymZakl;           // average hourly earnings
    Currency Sazba;             // compensation rate, per cent
    Currency Koef;
    Currency Hod;               // hours compensated
    Currency Uvazek;            // hours per day of the row
    // written
    Currency DnuKal, DnuNemoc, DnuVol, RedZakl, HodSazba, KcNahrDPN;
};
// Fills the derived values of `a` for the processing period `obdobi` with the
// reduction limits of `hodnoty`; `uvazek` −1 takes the row's own hours a day.
void VypUdajeM061(AbsenceM061& a, Currency uvazek, int obdobi, const TM001Rec& hodnoty);

// The employee's annual tax settlement of a year (one row of M051): what the
// record of the month that takes it over needs of it.
struct RocniZuctovani {
    Currency DoplZuct, Preplatek, DoplBonusu, PrepNaDani;
};
// The settlement of `cPracov` for tax year `rok`, if there is one. Throws
// db::DbError.
std::optional<RocniZuctovani> NactiRocniZuctovani(db::Transaction& tr, int cPracov, int rok);
// The settlement of the previous year into the record of the month that takes
// it over: a refund as a negative VyrDan with its bonus and overpaid tax, else
// an overpayment. No settlement leaves the record as it is.
void PrevezmiRocniZuctovani(const RocniZuctovani& r, ZaznamMzdy& z);
