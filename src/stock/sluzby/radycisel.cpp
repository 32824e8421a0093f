/*
 * Reads one column of document numbers in ascending order, cuts it into unbroken runs and writes a
 * row for each run into the caller's memory table. The numbers are gathered into a vector first,
 * so the splitting itself needs no database. Table and column names are joined into the statement
 * as text, since SQL parameters carry values only, while the two dates are bound.
 */
#include "stock/sluzby/radycisel.h"
#include <QRegularExpression>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock {

std::vector<std::pair<int64_t, int64_t>> UsekyCisel(const std::vector<int64_t>& cisla)
{
    std::vector<std::pair<int64_t, int64_t>> r;
    if (cisla.empty()) return {{0, 0}};
    // The number before the first is set one lower, so the first number never closes a run. For 5,
    // 6, 9 the 9 differs from 6 + 1, which stores 5-6 and starts again at 9; the store after the
    // loop adds 9-9.
    int64_t zacatek = cisla.front(), predchozi = cisla.front() - 1;
    for (int64_t n : cisla) {
        if (n != predchozi + 1) {
            r.emplace_back(zacatek, predchozi);
            zacatek = n;
        }
        predchozi = n;
    }
    r.emplace_back(zacatek, predchozi);
    return r;
}

void KontrolaCisRad(db::Transaction& tr, const QString& tabulka, const QString& sloupec, const QDate& od, const QDate& do_,
                    MemTable& t)
{
    // the names become statement text: plain names only
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    if (!jmeno.match(tabulka).hasMatch() || !jmeno.match(sloupec).hasMatch())
        throw std::invalid_argument("KontrolaCisRad: not a table or column name");
    const QString tab = tabulka.toUpper();
    QString sql = QStringLiteral("select ") + sloupec + QStringLiteral(" from ") + tab;
    if (tab == QLatin1String("H021") || tab == QLatin1String("H023"))
        sql += QStringLiteral(" where ((DatVyst >= :Datum1) and (DatVyst <= :Datum2) or"
                              "        (DatDPH >= :Datum1) and (DatDPH <= :Datum2))");
    else
        sql += QStringLiteral(" where (Datum >= :Datum1) and (Datum <= :Datum2)");
    // UsekyCisel compares neighbours only, so unsorted numbers would fall apart into false gaps.
    sql += QStringLiteral(" order by ") + sloupec;
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    std::vector<int64_t> cisla;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (!q.field(0).isNull()) cisla.push_back(q.field(0).AsInt64());
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("C1"), MemFieldType::String, 10);
    t.addField(QStringLiteral("C2"), MemFieldType::String, 10);
    t.Open();
    for (const auto& [a, b] : UsekyCisel(cisla)) {
        t.Append();
        t.FieldByName(QStringLiteral("C1")).setAsString(QString::number(a).left(10));
        t.FieldByName(QStringLiteral("C2")).setAsString(QString::number(b).left(10));
        t.Post();
    }
    t.First();
}

} // namespace stock
