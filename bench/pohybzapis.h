#pragma once
// What the stock-write benchmarks share: one timed round of documents typed
// and written by the stock writer through the runner.
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/zapispokusy.h"

namespace bench {

// `pocet` documents, each typed by `zadej` and written in its first attempt:
// the seconds they took, or nothing with `chyba` saying why one was not.
inline std::optional<double> KoloZapisuPohybu(stock::pohyb::PametOkna& p, stock::pohyb::StavPohybu& s,
                                              TDotazyBezObsluhy& dotazy, int pocet,
                                              const std::function<void()>& zadej, std::string& chyba)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pocet; ++i) {
        zadej();
        stock::pohyb::ZapisPokusy z(p, s, dotazy);
        const auto v = z.Zapis();
        if (v.stav != stock::pohyb::VysledekPokusu::Stav::Zapsano || v.pokus != 1) {
            chyba = ("not written: " + v.chyba + v.zprava + dotazy.texty.join(QStringLiteral(" / "))).toStdString();
            return std::nullopt;
        }
    }
    return clock.nsecsElapsed() / 1e9;
}

// A row the service wrote, as the raw side writes it again: its columns with
// a value (computed ones and ID left out) and their values as text. `cislo`
// gives for each value the raw side's number that takes its place (an index
// into the numbers `vloz` is given), -1 for the value as written.
struct RadekRaw {
    std::string sql;
    std::vector<std::string> hodnoty;
    std::vector<bool> blob;
    std::vector<int> cislo;
    std::string polozka;   // a line's item, read before it is written
};

// The rows of `tabulka` whose `klic` is `doklad` (`navic` goes after the
// condition: more of it, an order); the columns named in `cisla` take the
// raw side's numbers in that order. A sequence column ID of S071 is given
// by its generator, as the service gives it.
inline std::vector<RadekRaw> radkySluzby(db::Database& d, const QString& tabulka, const QString& klic, int64_t doklad,
                                         const char* navic, const QStringList& cisla)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    QSet<QString> vypocitane;
    {
        db::Query c(t, QStringLiteral("select trim(r.RDB$FIELD_NAME) from RDB$RELATION_FIELDS r join RDB$FIELDS f"
                                      " on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :T"
                                      " and f.RDB$COMPUTED_BLR is not null"));
        c.ParamByName(QStringLiteral("T")).setString(tabulka);
        for (c.ExecQuery(); !c.Eof(); c.Next()) vypocitane.insert(c.field(0).AsString());
    }
    std::vector<RadekRaw> radky;
    db::Query q(t, QStringLiteral("select * from %1 where %2 = :D%3").arg(tabulka, klic, QLatin1String(navic)));
    q.ParamByName(QStringLiteral("D")).setString(QString::number(doklad));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekRaw r;
        QStringList sloupce, otazniky;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString jmeno = q.fieldName(i).toUpper();
            if (q.field(i).isNull() || vypocitane.contains(jmeno) || jmeno == QLatin1String("ID")) continue;
            using T = db::Query::Type;
            const T typ = q.fieldType(i);
            // What the raw statements bind: numbers, texts, dates, times of the write, text blobs.
            if (typ != T::SmallInt && typ != T::Integer && typ != T::BigInt && typ != T::Numeric && typ != T::Char
                && typ != T::VarChar && typ != T::Date && typ != T::Timestamp && typ != T::TextBlob)
                continue;
            if (jmeno == QLatin1String("CISLO")) r.polozka = q.field(i).AsString().toStdString();
            QString h;
            if (typ == T::Date) h = q.field(i).AsDate().toString(Qt::ISODate);
            else if (typ == T::Timestamp) h = QStringLiteral("now");
            else if (typ == T::Numeric) h = q.field(i).AsCurrency().toString(4);
            else h = q.field(i).AsString();
            r.hodnoty.push_back(h.toStdString());
            r.blob.push_back(typ == T::TextBlob);
            r.cislo.push_back(int(cisla.indexOf(jmeno)));
            sloupce << jmeno;
            otazniky << QStringLiteral("?");
        }
        if (tabulka == QLatin1String("S071")) {
            sloupce << QStringLiteral("ID");
            otazniky << QStringLiteral("GEN_ID(S071_ID,1)");
        }
        r.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabulka, sloupce.join(u','), otazniky.join(u',')).toStdString();
        radky.push_back(std::move(r));
    }
    return radky;
}

} // namespace bench
