/*
 * Prepares a firm in which the parcel tests can play the dispatch book's steps. A test writes
 * sales with prodej and radek, sestav spreads them over work parcels in S294, and radky reads the
 * tables back. Work on parcels passes through ukon, which hands back the runner's result. The
 * sales have to be written before sestav is called, since it works from what the tables hold at
 * that moment.
 */
#pragma once
// The firm of the parcel tests: two warehouses, the parcels' series of the
// carriers, sales waiting for a carrier with their lines, and one piece of
// work through the runner as the dispatch book runs it.
#include <QString>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/rozvoz/sluzbabaliku.h"
#include "support/prostredi.h"

namespace baliky_test {

namespace bl = stock::baliky;

struct Baliky : firmatest::FirmaTest {
    void SetUp() override
    {
        // GoogleTest calls only the override, so the base's preparation has to be called here,
        // ahead of the first statement.
        FirmaTest::SetUp();
        TH002.Uzel = 1;
        // The same 3 that sestav passes on: its work rows carry UZEL = 3 and IDs from 3000010.
        TH002.LanCisloPC = 3;
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Pobočka', 1) matching (SKLAD)");
        // The series a fresh firm gets: the routes' from the system's book
        // types, the parcels' for the carriers of its template.
        proved("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('RB', 1, 'Rozvoz', 20240001, 20249999, 20240001) matching (TYPKNIHY, KOD)");
        // Committed here, because the later transactions of a test would not see uncommitted
        // series.
        db::Transaction t(dm.pFIBDBData);
        t.start();
        DoplnRadyDopravcu(t);
        t.commit();
    }

    // A sale waiting for `dopravce` on invoice `faktura` (total `celkem`),
    // paid by `forma` ('F' transfer, 'D' cash on delivery).
    void prodej(int64_t doklad, int64_t faktura, const QString& forma, const QString& celkem,
                const QString& dopravce = QStringLiteral("PPL CZ"), const QString& ico = {})
    {
        // BF '3' and BH 'N' mark the sale as waiting; writing the parcels turns them into '0' and
        // 'A'. The recipient is fixed, so a test needing another address updates the row
        // afterwards.
        proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, NAZEV1, ULICE, MISTO, PSC, TEL1, FORMAUHR, FAKTURA,"
               " FAKTCELK, ZPUSDOPR, BF, BH, ZEME)"
               " values (:D, '51', 'PR', current_date, 'NOVAK', 'Pneu Novák', 'Hlavní 1', 'Brno', '60200', '777123456',"
               " :F, :FA, :C, :Z, '3', 'N', 'Česko')",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("F").setString(forma);
                   q.ParamByName("FA").setInt64(faktura);
                   // The parsed value is used without a check, so celkem must be a valid number,
                   // such as "1234.5".
                   q.ParamByName("C").setCurrency(*Currency::parse(celkem));
                   q.ParamByName("Z").setString(dopravce);
               });
        // The invoice carries the same total as the sale. A filled ICO makes the customer a
        // business one, whose parcels take another series: 61 instead of 11 for PPL CZ.
        proved("insert into H023 (FAKTURA, DOKLAD, NAZEV, ICO, KCCELC, EMAIL) values (:FA, :D, 'NOVAK', :ICO, :C, 'novak@example.cz')",
               [&](db::Query& q) {
                   q.ParamByName("FA").setInt64(faktura);
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("ICO").setString(ico);
                   q.ParamByName("C").setCurrency(*Currency::parse(celkem));
               });
    }
    void radek(int64_t doklad, int r, const QString& nazev, const QString& mnoz, const QString& vaha,
               const QString& cena = QStringLiteral("100"), int sklad = 1)
    {
        proved("insert into S022 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, MNOZ, CENA, PCENAD, VAHA, BS, DRUH)"
               " values (:D, :R, current_date, :S, :C, :N, :M, :P, :P, :V, 'N', '1')",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("R").setInteger(r);
                   q.ParamByName("S").setInteger(sklad);
                   q.ParamByName("C").setString(QStringLiteral("P%1").arg(r));
                   q.ParamByName("N").setString(nazev);
                   q.ParamByName("M").setCurrency(*Currency::parse(mnoz));
                   // The statement names :P twice, so this one value fills both CENA and PCENAD.
                   q.ParamByName("P").setCurrency(*Currency::parse(cena));
                   q.ParamByName("V").setCurrency(*Currency::parse(vaha));
               });
    }

    // A refusal comes back in the result's stav and zprava, so a test can check the message as
    // well as the success.
    TVysledekUkonu ukon(const std::function<void(db::Transaction&)>& prace)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
        u.zmena = QStringLiteral("Balíky");
        return p.Proved(u, QStringLiteral("S254"));
    }
    // A failed ASSERT_TRUE leaves only this method; the test itself runs on. Calling it again
    // builds the workstation's work parcels anew from the sales still waiting.
    void sestav(const QString& dopravce = QStringLiteral("PPL CZ"))
    {
        ASSERT_TRUE(ukon([&](db::Transaction& t) { bl::NoveStitky(t, dopravce, 3, 1, programtime::now()); }));
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

} // namespace baliky_test
