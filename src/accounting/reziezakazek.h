#pragma once
// The month's overheads charged to the job orders as a share of their wage
// costs: each order's wage costs of the month (the wage-cost accounts, or the
// firm's own list of them) times the firm's overhead coefficient, one row per
// order, in one journal document of source "R1" numbered by the period. The
// rows are written through the one journal writer (numbered 1 … n, a GUID
// each, the history row with the total); a second run of a month replaces
// the first. No widgets, no commits.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/currency.h"

struct TU001Rec;
namespace db { class Transaction; }

namespace reziezakazek {

struct Parametry {
    QString ucetN1, ucetN2;          // the wage-cost accounts
    QStringList seznamUctu;          // replaces the range when not empty
    QString ucetRM, ucetRD;          // debit and credit of the overhead rows
    int64_t zakV1 = 0, zakV2 = 0;    // the ordinary job orders; off unless v1 > 0 and v2 > v1
    Currency koeficient;             // the overhead coefficient
};
// The parameters as the firm keeps them (the list and the coefficient read
// from the parameter table in `t`).
Parametry ParametryZ(db::Transaction& t, const TU001Rec& u);

// Whether the firm computes the overheads in the journal.
bool Zapnuto(const TU001Rec& u);

// The period of month `text` of year `rok`; none for what is no month 1–12.
std::optional<int32_t> Obdobi(int rok, const QString& text);

// One order's wage costs of the month and the largest centre, analytics and
// output among its cost rows.
struct Naklad {
    int64_t zakazka = 0;
    QString stred, anal, vykon;
    Currency kc;
};
std::vector<Naklad> Naklady(db::Transaction& t, const Parametry& p, int32_t obdobi);

// The overhead rows of the costs: the cost times the coefficient, rounded to
// hellers half away from zero.
std::vector<RadekDeniku> Radky(const Parametry& p, const std::vector<Naklad>& naklady);

// The document of `obdobi` written into `t`, the earlier one of the month
// removed; a month without wage costs leaves no document. The rows written.
int Vypocti(db::Transaction& t, const Parametry& p, int32_t obdobi, int16_t cu);

// The piece of work; a closed period (before `otevrene`) is refused.
TUkonKnihy Ukon(int32_t obdobi, int32_t otevrene, int16_t cu, int& radku);

QString TextHotovo();
QString TextChyby();

} // namespace reziezakazek
