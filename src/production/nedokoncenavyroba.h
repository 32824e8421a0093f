#pragma once
// The valuation of the production still in progress on a day, without
// widgets: for each production order under way the material consumed and, on
// request, the wages of the work done so far and the wages and overheads the
// accounting journal's period gives by coefficient (the standard valuation),
// or the material of a fixed eight-day schedule ending on the deadline (the
// adjusted valuation). Everything is read; the issue values go through a
// temporary table of the connection, never committed.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace nedokoncena {

// A row of the valuation, one per order.
struct RadekOceneni {
    QString cisloVP, nazev;
    int64_t zakazka = 0;
    QDate datZarDov, termin, datumUkon, datum1;
    Currency kc;
    std::optional<Currency> kcMzdy, kcMzd1, kcRez1;
};

// The journal's accounts and cost centres the coefficients read (settings of the production).
struct UctyOceneni {
    QStringList material, mzdy, rezie, strediska;
};
// The lists a new firm starts with.
UctyOceneni VychoziUcty();
// A list of the settings (codes separated by commas or blanks).
QStringList SeznamKodu(const QString& text);

struct Oceneni {
    std::vector<RadekOceneni> radky;   // by order number
    Currency koefMzdy, koefRezie;
    QString sablona;                   // the report: "TVPRIK61" with "M" for wages and "MR" for the coefficients
};

// The days from Monday to Friday from `start` to `den`, both counted; 1 when
// the start is after the day or 100 or more days before it.
int DnyMezd(const QDate& start, const QDate& den);
// The day of an eight-day schedule (Monday to Thursday) ending on the deadline that `den` reaches: 8 after the deadline.
int DenRozvrhu(const QDate& termin, const QDate& den);
// The start of that schedule: back from `den` until the days before it were passed.
QDate ZacatekRozvrhu(const QDate& den, int dosazeno);

Oceneni Standardni(db::Transaction& tr, const QDate& den, bool mzdy, bool koeficienty, const UctyOceneni& ucty);
Oceneni Upravene(db::Transaction& tr, const QDate& den, bool mzdy);

} // namespace nedokoncena
