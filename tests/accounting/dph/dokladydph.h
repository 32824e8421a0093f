/*
 * Turns plain structs into committed database rows, so that a test sets only the values it cares
 * about and takes defaults for the rest. The document writers bind their values through zapis,
 * which runs one insert in its own transaction; vlozRadek builds its insert from a column list
 * instead. A document with lines therefore takes several transactions, head first, and a failure
 * midway leaves the earlier rows in place. Periods are whole numbers of year and month, 202405
 * being May 2024, and amounts are stored as given, without applying the rate.
 */
#pragma once
// Tax documents written straight into a firm database for the VAT return:
// a received invoice with its VAT lines, an issued invoice head, a cash
// document with its lines and a general VAT document line; and a row of any
// table by its columns.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace dphtest {

// One VAT line, used alike for received invoices, cash documents and general documents. It has no
// line number: the first two are numbered by their writers, the last by the caller.
struct RadekDPH {
    QString typ;
    Currency kcbd, kcdph;
};

// A row of any table, its columns by name with their values bound.
inline void vlozRadek(db::Database& d, const char* tabulka, const QList<std::pair<const char*, QVariant>>& sloupce)
{
    // Columns A and B give "insert into T (A,B) values (:A,:B)". Only the values are bound; table
    // and column names become part of the SQL text, so they must be valid identifiers, and the
    // list needs at least one column.
    QStringList jmena, parametry;
    for (const auto& [n, v] : sloupce) {
        jmena << QString::fromLatin1(n);
        parametry << QLatin1Char(':') + QString::fromLatin1(n);
    }
    db::Transaction tr(d);
    tr.start();
    db::Query q(tr, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(tabulka), jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    for (const auto& [n, v] : sloupce) q.ParamByName(QString::fromLatin1(n)).setValue(v);
    q.ExecQuery();
    tr.commit();
}

// Calls vazby exactly once, after the query is built and before it is executed. The callers'
// lambdas can therefore capture locals by reference, and those that count lines advance by one per
// row. The callback must set every parameter named in the SQL.
inline void zapis(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& vazby)
{
    db::Transaction tr(d);
    tr.start();
    db::Query q(tr, sql);
    vazby(q);
    q.ExecQuery();
    q.Close();
    tr.commit();
}

// The amounts live in radky; without lines only the head is written.
struct Prijata {
    int64_t faktura = 1;
    int obdobi = 202405;
    Currency kurz = Currency::fromInt(1), koef = Currency::fromInt(1);
    std::vector<RadekDPH> radky;
};

inline void zapisPrijatou(db::Database& d, const Prijata& f)
{
    zapis(d, QStringLiteral("INSERT INTO H021 (FAKTURA, DATVYST, OBDOBIDPH, KURZ, KOEFKURZU) "
                            "VALUES (:F, :D, :O, :K, :KK)"),
          [&](db::Query& q) {
              q.ParamByName(QStringLiteral("F")).setInt64(f.faktura);
              // The date takes just the year from the period: 202405 / 100 is 2024, giving 10
              // January 2024 whatever the month. A test that depends on the month has to work with
              // OBDOBIDPH.
              q.ParamByName(QStringLiteral("D")).setDate(QDate(f.obdobi / 100, 1, 10));
              q.ParamByName(QStringLiteral("O")).setInteger(f.obdobi);
              q.ParamByName(QStringLiteral("K")).setCurrency(f.kurz);
              q.ParamByName(QStringLiteral("KK")).setCurrency(f.koef);
          });
    // Raised before it is bound, so the lines are numbered from 1 in the order of the vector.
    int radek = 0;
    for (const RadekDPH& r : f.radky)
        zapis(d, QStringLiteral("INSERT INTO H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) VALUES (:F, :R, :T, :B, :D)"),
              [&](db::Query& q) {
                  q.ParamByName(QStringLiteral("F")).setInt64(f.faktura);
                  q.ParamByName(QStringLiteral("R")).setInteger(++radek);
                  q.ParamByName(QStringLiteral("T")).setString(r.typ);
                  q.ParamByName(QStringLiteral("B")).setCurrency(r.kcbd);
                  q.ParamByName(QStringLiteral("D")).setCurrency(r.kcdph);
              });
}

// Has no lines: the amounts of an issued invoice are columns of its head, and those a test leaves
// alone are written as zero, not as NULL.
struct Vystavena {
    int64_t faktura = 1;
    int obdobi = 202405;
    QString vyvozTyp;
    Currency kurz = Currency::fromInt(1), koef = Currency::fromInt(1);
    Currency kcbd1, kcbd2, kcbd3, kcdph1, kcdph2, kcdph3, kcbd10, kcbd11, kcbd12, kcbd13, kcbd14;
};

inline void zapisVystavenou(db::Database& d, const Vystavena& f)
{
    zapis(d, QStringLiteral("INSERT INTO H023 (FAKTURA, DATVYST, OBDOBIDPH, VYVOZ_TYP, KURZ, KOEFKURZU, KCBD1, KCBD2, "
                            "KCBD3, KCDPH1, KCDPH2, KCDPH3, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14) VALUES (:F, :D, "
                            ":O, :V, :K, :KK, :B1, :B2, :B3, :D1, :D2, :D3, :B10, :B11, :B12, :B13, :B14)"),
          [&](db::Query& q) {
              q.ParamByName(QStringLiteral("F")).setInt64(f.faktura);
              q.ParamByName(QStringLiteral("D")).setDate(QDate(f.obdobi / 100, 1, 10));
              q.ParamByName(QStringLiteral("O")).setInteger(f.obdobi);
              // A default QString is null and is stored as NULL; an empty but non-null string goes
              // to the other branch and is bound as text.
              if (f.vyvozTyp.isNull()) q.ParamByName(QStringLiteral("V")).setNull();
              else q.ParamByName(QStringLiteral("V")).setString(f.vyvozTyp);
              q.ParamByName(QStringLiteral("K")).setCurrency(f.kurz);
              q.ParamByName(QStringLiteral("KK")).setCurrency(f.koef);
              // Pairs each amount with its parameter. A new amount needs its column, its parameter
              // in the SQL above and its pair here, all under matching names.
              const std::pair<const char*, Currency> c[] = {{"B1", f.kcbd1},   {"B2", f.kcbd2},   {"B3", f.kcbd3},
                                                            {"D1", f.kcdph1},  {"D2", f.kcdph2},  {"D3", f.kcdph3},
                                                            {"B10", f.kcbd10}, {"B11", f.kcbd11}, {"B12", f.kcbd12},
                                                            {"B13", f.kcbd13}, {"B14", f.kcbd14}};
              for (const auto& [n, v] : c) q.ParamByName(QString::fromLatin1(n)).setCurrency(v);
          });
}

// Book, sign and number together identify the document, so a test with several cash documents must
// vary at least one of them.
struct Pokladni {
    int kniha = 1;
    QString znak = QStringLiteral("V");
    int64_t doklad = 1;
    int obdobi = 202405;
    Currency kurz = Currency::fromInt(1), koef = Currency::fromInt(1);
    std::vector<RadekDPH> radky;
};

inline void zapisPokladni(db::Database& d, const Pokladni& p)
{
    zapis(d, QStringLiteral("INSERT INTO H025 (KNIHA, ZNAK, DOKLAD, OBDOBIDPH, KURZ, KOEFKURZU) "
                            "VALUES (:KN, :Z, :D, :O, :K, :KK)"),
          [&](db::Query& q) {
              q.ParamByName(QStringLiteral("KN")).setInteger(p.kniha);
              q.ParamByName(QStringLiteral("Z")).setString(p.znak);
              q.ParamByName(QStringLiteral("D")).setInt64(p.doklad);
              q.ParamByName(QStringLiteral("O")).setInteger(p.obdobi);
              q.ParamByName(QStringLiteral("K")).setCurrency(p.kurz);
              q.ParamByName(QStringLiteral("KK")).setCurrency(p.koef);
          });
    int radek = 0;
    for (const RadekDPH& r : p.radky)
        zapis(d, QStringLiteral("INSERT INTO H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) "
                                "VALUES (:KN, :Z, :D, :R, :T, :B, :DP)"),
              [&](db::Query& q) {
                  // The three identifying values are repeated in each line, which ties it to the
                  // head written above.
                  q.ParamByName(QStringLiteral("KN")).setInteger(p.kniha);
                  q.ParamByName(QStringLiteral("Z")).setString(p.znak);
                  q.ParamByName(QStringLiteral("D")).setInt64(p.doklad);
                  q.ParamByName(QStringLiteral("R")).setInteger(++radek);
                  q.ParamByName(QStringLiteral("T")).setString(r.typ);
                  q.ParamByName(QStringLiteral("B")).setCurrency(r.kcbd);
                  // The tax is bound to :DP because :D already holds the document number here; in
                  // the lines of a received invoice :D is the tax.
                  q.ParamByName(QStringLiteral("DP")).setCurrency(r.kcdph);
              });
}

// Writes a single row without a head, so the period is stored in the line itself. The caller
// chooses the line number and must raise it for further lines of the same document.
inline void zapisObecny(db::Database& d, int64_t doklad, int radek, int obdobi, const RadekDPH& r)
{
    zapis(d, QStringLiteral("INSERT INTO H027 (DOKLAD, RADEK, TYPDPH, OBDOBIDPH, KCBD, KCDPH) "
                            "VALUES (:D, :R, :T, :O, :B, :DP)"),
          [&](db::Query& q) {
              q.ParamByName(QStringLiteral("D")).setInt64(doklad);
              q.ParamByName(QStringLiteral("R")).setInteger(radek);
              q.ParamByName(QStringLiteral("T")).setString(r.typ);
              q.ParamByName(QStringLiteral("O")).setInteger(obdobi);
              q.ParamByName(QStringLiteral("B")).setCurrency(r.kcbd);
              q.ParamByName(QStringLiteral("DP")).setCurrency(r.kcdph);
          });
}

} // namespace dphtest
