#pragma once
// The month's absences summed into the wage record: one summary row per
// absence (its compensation days, hours and amount by kind, its free days and
// holidays), then the rows added into the record's fields. The rows live in
// memory only; the record's summed fields are replaced on every run.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct ZaznamMzdy;
struct KontextMzdy;

// One absence as the wage record counts it.
struct RadekM080 {
    int CPracov = 0;
    QString NemPojSocTypA;   // the kind letter
    Currency NahrDny0, NahrDny1, NahrDnyX, NahrHod0, NahrHod1, NahrKc, Kc1, NemPojSocDny, OprNahr, VolneDny, SvatkyDny;
};

// The summary's columns in their order, for a view of it.
const QStringList& DefinujM080();

// One summary row per absence of the employee (every employee when
// `cPracov` is 0) lying within `datum1` to `datum2`, in the order of the
// employee and the first day. An absence begun before `datum1` is not counted.
// Throws db::DbError.
std::vector<RadekM080> PrevedAbsenceM080(db::Transaction& tr, int cPracov, const QDate& datum2, const QDate& datum1);

// The employee's absences of the record's period into its compensation
// fields and the free days and holidays they cover into `k`. Throws db::DbError.
void SectiAbsence(db::Transaction& tr, ZaznamMzdy& z, KontextMzdy& k);
