#pragma once
// The depreciation plans of an asset card: the yearly tax plan (I021) by the
// income-tax act (straight-line, accelerated, extraordinary, intangible) and the
// monthly accounting plan (I023). Pure computations over the card's values and
// the rate table; no widgets, no messages, no database (the rates come through
// `ZdrojSazeb`, which `NactiSazby` fills from IC04).
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

// The year under which IC04 and IC05 keep the rates of a calendar year.
int RokSazeb(int rok);

// A depreciation amount rounded up to whole crowns: the amount plus 0.49,
// rounded with halves away from zero.
Currency ZaokrouhliOdpisNahoru(Currency castka);

// Half of the year's tax depreciation claimed in the year of a disposal.
Currency OdpisPriVyrazeni(Currency rocniOdpis);

// One row of IC04 as typed: the period in years and the six rates as text.
struct SazbyOdpisu {
    int dobaOdp = 0;
    QString sazbaRP, sazbaRD, sazbaRZ;  // straight-line: first, further, after an increase (percent)
    QString sazbaZP, sazbaZD, sazbaZZ;  // accelerated coefficients, the same three cases
};
// The rates of (rate year, group); none when the table has no such row.
using ZdrojSazeb = std::function<std::optional<SazbyOdpisu>(int rokSazeb, QChar skupina)>;
// Every row of IC04, read in the given transaction.
std::map<std::pair<int, QChar>, SazbyOdpisu> NactiSazby(db::Transaction& tr);
ZdrojSazeb ZdrojZMapy(std::map<std::pair<int, QChar>, SazbyOdpisu> mapa);

// The accounting period of a date (year * 100 + period); a calendar year by default.
using ObdobiData = std::function<int32_t(const QDate&)>;
int32_t KalendarniObdobi(const QDate& d);

// The values of the card the plans are computed from.
struct VstupOdpisu {
    qint64 invCis = 0;
    QDate datZaraz;
    Currency porizCena;   // accounting price after all changes
    Currency porizCenaD;  // tax price after changes
    Currency vstupCenaD;  // initial tax price
    Currency vstupCenaU;  // initial accounting price
    QChar odpSkup;        // depreciation group
    QChar zpusDOdp;       // R, Z, M, N or none
    QString zpusUOdp;     // "1" own plan, "2" by the tax plan
    int dobaDOdp = 0;     // years (tangible) or months (intangible)
    int dobaUOdp = 0;     // months
    Currency zmenaCeny;   // amount of the price change being entered
    Currency opravkyDKor;
    Currency opravkyUKor;
    Currency rUOdpis;     // accounting depreciation claimed this year before the current month
};

// The register's working period and the calendar of its accounting year.
struct ObdobiRegistru {
    int rok = 0;          // register year
    int mes = 1;          // current month
    int posledniMes = 12; // last period of the accounting year
    ObdobiData obdobiUc = KalendarniObdobi;
    int32_t obdobi() const { return rok * 100 + mes; }
};

// One year of the tax plan with its three variants.
struct RadekDPlanu {
    int rok = 0;
    int odpRok = 0;
    Currency odpisy, uplatneno, kcTZ, kcCV, opravkyDKor;
    Currency zustCena;
    Currency rSazba, rOdpis, rZustCena;
    Currency zKoef, zSazba, zOdpis, zZustCena;
    Currency mOdpis, mZustCena;
};

struct DanovyPlan {
    std::vector<RadekDPlanu> roky;
    QChar odpSkup;          // the group after a change of the law ("A" → "2")
    int dobaDOdp = 0;
    Currency opravkyDPS;    // accumulated before the register year
    Currency rocDOdpis;     // planned for the register year
};

// The plan of a tangible asset: every variant per year, the card's method in `odpisy`.
DanovyPlan PlanDanovychOdpisu(const VstupOdpisu& v, int prvniRok, const ObdobiRegistru& r, const ZdrojSazeb& sazby);
// The plan of an intangible asset: the price spread over `dobaDOdp` months.
DanovyPlan PlanNehmotny(const VstupOdpisu& v, const ObdobiRegistru& r);
// Takes the variant of the method into `odpisy` and recomputes the totals.
void PouzijZpusDOdp(DanovyPlan& p, QChar zpusDOdp, const ObdobiRegistru& r);

// Price movements of one year read from the movements (31 increases, 30 decreases).
struct ZmenyRoku { Currency zvyseni, snizeni; };
using ZdrojZmen = std::function<ZmenyRoku(int rok)>;
// Recalculation of the plan from year `odRoku` after a price change of movement
// `dp` (1 on request, 30, 32, 33): straight-line and accelerated rows only.
void PrepocetDOdpisuOdRoku(DanovyPlan& p, const VstupOdpisu& v, int odRoku, int dp, const ObdobiRegistru& r,
                           const ZdrojSazeb& sazby, const ZdrojZmen& zmeny);

// One month of the accounting plan.
struct RadekUPlanu {
    int32_t obdobi = 0;
    Currency odpisy, uplatneno;
    int32_t obdobiUc = 0;
    qint64 dokladUc = 0;
    Currency opravkyUKor;
    Currency zustCena;
};

struct UcetniPlan {
    std::vector<RadekUPlanu> mesice;
    Currency opravkyUPS;  // accumulated before the register year
    Currency rocUOdpis;   // planned for the register year
    Currency rUOdpis;     // claimed in the register year before its current month
};

// The whole monthly plan by the card's rule: "1" own plan, "2" by the tax plan
// (the extraordinary schedule for method "M"); other rules give no rows.
UcetniPlan PrepocetUOdpisu(const VstupOdpisu& v, const DanovyPlan& danovy, const ObdobiRegistru& r);

// Recalculation from the current period after the accounting price changed:
// `ulozeny` is the stored plan (rule "2": only the periods before the current one).
// Returns the amount planned for the register year.
Currency PrepocetUOdpisuOdObdobi(UcetniPlan& p, const VstupOdpisu& v, const DanovyPlan& danovy, const ObdobiRegistru& r);

// A change of the accounting price in a period: + an increase (31, 32),
// − a decrease (30, 33).
struct ZmenaCenyObdobi {
    int32_t obdobi = 0;
    Currency zmena;
};
// The remaining accounting value after each month of the plan: the initial
// entry price with every price change up to the month, less the depreciation
// and its corrections up to it.
void ZustatkyUPlanu(UcetniPlan& p, Currency vstupCenaU, const std::vector<ZmenaCenyObdobi>& zmeny);
