#pragma once
// The accounting result of the year, the income tax of a legal person and the
// five steps of the year-end closing, computed from the trial balance and the
// chart of accounts alone: no database, no widget. The closings window and
// its service (uzaverkyuctu.h) read the rows here and show, print and post them.
//
// MD is the debit side, DAL the credit side; a result in a DAL column is a
// profit, in an MD column a loss. BC is ordinary activity, MC extraordinary
// activity (gone from 2016: every account is then ordinary and operating).
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace uzaverky {

// A row of the trial balance of the year up to a period (U053 → U271).
struct RadekPredvahy {
    QString ucet, nazev, trida;
    int typ = 0;   // the chart's account type read as a number (0 when none)
    Currency psMD, psDAL, obratMD, obratDAL;
};

// What the computation reads of an account of the chart (HC01).
struct UcetOsnovy {
    QString nazev;
    int ztyp = 0;      // the result type, 0 when empty or not a number
    bool dan = false;  // DAN "A": the account counts for the income tax
};
using Osnova = QHash<QString, UcetOsnovy>;

// A result type as the year reads it: from 2016 financial and extraordinary
// expenses are operating expenses (1) and their revenues operating revenues (2).
int TypVysledku(int ztyp, int rok);

// An expense or revenue account with its turnover by activity and its result
// (U272; the same fields make U281 and U282).
struct RadekVysledku {
    QString ucetR, ucet, nazev;
    bool dan = false;
    Currency obratProvMD, obratProvDAL, obratFinMD, obratFinDAL, obratMimMD, obratMimDAL, obratDPMD, obratMD, obratDAL;
    Currency vyslProvMD, vyslProvDAL, vyslFinMD, vyslFinDAL, vyslMimMD, vyslMimDAL, vyslDPMD, vyslMD, vyslDAL;
};

// The row's result columns from its turnovers: each pair nets to one side,
// the tax stays a debit, and the row's result is the side that is larger.
void VypoctiVysledekRadku(RadekVysledku& r);

// The accounting and the tax-effective result of an account (U274); the four
// tax-effective amounts are the user's to change.
struct RadekDane {
    QString ucet, nazev;
    Currency uctBCMD, uctBCDAL, danBCMD, danBCDAL, uctMCMD, uctMCDAL, danMCMD, danMCDAL;
};

// The record of the income-tax computation (U003).
struct VypocetDane {
    Currency vypZDBC, vypZDMC;
    QString upravaN[5];
    Currency upravaKBC[5], upravaKMC[5];
    QString uprava6N;   // the name of the credit
    Currency upravaDanBC, upravaDanMC;
    Currency uprZDCelkBC, uprZDCelkMC, uprZDBC, uprZDMC;
    Currency sazbaDP;
    Currency danZPrijmuBC, danZPrijmuMC, danZaPrijmuBC, danZaPrijmuMC, danZaPrijmu;
    QString ucetMDBC = QStringLiteral("591000"), ucetDALBC = QStringLiteral("341000");
    QString ucetMDMC = QStringLiteral("593000"), ucetDALMC = QStringLiteral("341988");
    Currency vyslCelk;   // result of the year: profit positive, loss negative
};

// The rate the tax page offers: the firm's when it has one, else the rate of
// the income-tax act for the year (21 % from 2024, 19 % before).
Currency VychoziSazbaDane(Currency sazbaFirmy, int rok);

// The largest amount a base adjustment or a credit may have (either sign).
inline constexpr int64_t kMaxUpravy = 999999999999;   // crowns
// The rate typed on the tax page, 0 to 100 per cent; none for anything else.
std::optional<Currency> CtiSazbu(const QString& text);
// An amount typed on the tax page in the Czech format ("1 234,56", "-50");
// none for a text that is no amount or lies beyond kMaxUpravy.
std::optional<Currency> CtiCastku(const QString& text);

struct ParametryVysledku {
    int rok = 0;
    QString tridaN = QStringLiteral("5"), tridaV = QStringLiteral("6"), ucetZZ = QStringLiteral("710000");
};

// The classes and the profit-and-loss account with their defaults where the
// parameters read as the number 0.
ParametryVysledku ParametryPodle(int rok, const QString& tridaN, const QString& tridaV, const QString& ucetZZ);

struct Vysledek {
    std::vector<RadekPredvahy> u271;   // the accounts taken into the closing
    std::vector<RadekVysledku> u272;   // the expense and revenue accounts
    RadekVysledku u273;                // their totals
    std::vector<RadekDane> u274;       // by account, in the order of U272
    Currency vyslCelk;
};

// The result of the year from the trial balance `u053` (rows of a type above 5
// are off the books and left out).
Vysledek VypocetVysledku(const std::vector<RadekPredvahy>& u053, const Osnova& osnova, const ParametryVysledku& p);

// The computed base of both activities from the tax-effective results.
void SectiZakladDane(const std::vector<RadekDane>& u274, VypocetDane& d);
// The rest of the record: the adjusted base, the base cut to whole thousands,
// the tax (none for a base not above zero), the tax after the credit and the
// total. Extraordinary activity counts only before 2016.
void VypoctiDan(VypocetDane& d, int rok);

// ---- the year-end closing

struct ParametryZaverky {
    ParametryVysledku vysledek;
    QString ucetKR = QStringLiteral("702000"), ucetPR = QStringLiteral("701000"), ucetHVVR = QStringLiteral("431000");
};

// A closing (U283: md, dal the closing balance) or opening balance (U284, U285:
// md, dal the opening balance) of an account; `ucetR` the account it is
// closed or opened against (empty in U285).
struct RadekZustatku {
    QString ucetR, ucet, nazev;
    Currency md, dal;
};

// A line of a closing voucher in the layout of the journal.
struct RadekUzaverky {
    int64_t doklad = 0;
    int radek = 0;
    int obdobi = 0;
    QString ucetM, ucetD, poznamka;
    Currency kc;
};

// The vouchers of the closings: the tax 9000 in period 90, the steps 9001 to
// 9003 in periods 91 to 93.
inline int64_t DokladUzaverky(int rok, int krok) { return int64_t(rok) * 10000 + 9000 + krok; }
inline int ObdobiUzaverky(int rok, int krok) { return rok * 100 + 90 + krok; }

struct Zaverka {
    Vysledek vysledek;                  // step 1 (U281 = vysledek.u272)
    std::vector<RadekVysledku> u282;    // step 2: the result carried to the closing account
    std::vector<RadekZustatku> u283;    // step 3: the books closed
    std::vector<RadekZustatku> u284;    // step 4: the books opened
    std::vector<RadekZustatku> u285;    // step 5: the opening balances of the next year
    std::vector<RadekUzaverky> u061;    // the lines of vouchers 9001, 9002, 9003
    RadekVysledku souhrn;               // the turnover totals of step 2
};

// The five steps from the trial balance up to period 90 (the posted tax in it).
Zaverka VypocetZaverky(const std::vector<RadekPredvahy>& u053, const Osnova& osnova, const ParametryZaverky& p);

} // namespace uzaverky
