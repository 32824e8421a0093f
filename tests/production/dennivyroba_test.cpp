// The write of a production day in an archive year with the next year's
// database connected: the day goes into both years or into neither; the
// rows a kit sale wrote for the day stay; a material issue goes into both.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/dennivyroba.h"
#include "production/vydejmaterialu.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace dennivyroba_test {

// Connects a second database as the next year beside the archive year, with the same kit sale row
// in both. The item number ODMITNOUT makes the commit of the next year fail.
class DenDalsiRok : public firmatest::FirmaTest {
protected:
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    db::Database& d2() { return dm.DBDalsiRok; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        // The trigger refuses at the commit and not at the insert, when the statements have
        // already run. This is the point at which one year could keep the day and the other lose
        // it. The archive year has no such trigger.
        testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM V038 WHERE CISLO = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
        for (db::Database* d : {&dm.pFIBDBData, &d2()})
            testsupport::proved(*d, "insert into V038 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, MNOZPREV) values (90, 1, '2025-06-02', 1, 'SADA', 2, 0)");
    }
    void TearDown() override
    {
        // The connection is closed before the database is dropped, and the base class is taken
        // down in between; the unique_ptr lets the fixture set this order itself.
        d2().disconnect();
        FirmaTest::TearDown();
        dalsi.reset();
    }
    TVysledekUkonu zapis(std::initializer_list<std::pair<const char*, int>> radky)
    {
        auto z = std::make_shared<dennivyroba::ZapisDne>();
        z->den.datum = QDate(2025, 6, 2);
        z->dalsiRok = true;
        for (const auto& [cislo, mnoz] : radky) {
            dennivyroba::RadekDne r;
            r.cislo = QString::fromLatin1(cislo);
            r.mnoz = Currency::fromInt(mnoz);
            z->den.radky.push_back(r);
        }
        // This transaction belongs to the archive year, and the one for the next year comes from
        // the shared data module; the executor gets both so that they can succeed or fail
        // together.
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
        TUkonKnihy u = dennivyroba::UkonZapisuDne(z);
        u.zmena = QStringLiteral("TFormV14.ZapisData");
        return provadec.Proved(u, QStringLiteral("V038"), QStringLiteral("2025-06-02"));
    }
    // Rows without a document read as 0 and come first. A line such as "0|1|P|10" gives the
    // document, the row, the item and the quantity.
    static QStringList den(db::Database& d)
    {
        return testsupport::radky(d, "select coalesce(DOKLAD, 0), RADEK, CISLO, MNOZ from V038 order by coalesce(DOKLAD, 0), RADEK");
    }
};

TEST_F(DenDalsiRok, TheDayGoesIntoBothYearsOrIntoNeither)
{
    const TVysledekUkonu v = zapis({{"P", 10}, {"Q", 3}});
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    const QStringList oba{"0|1|P|10", "0|2|Q|3", "90|1|SADA|2"};
    EXPECT_EQ(den(dm.pFIBDBData), oba) << "the kit sale's row of the day stays";
    EXPECT_EQ(den(d2()), oba);
    // Q alone would pass; the second item trips the trigger in the next year. The lists below must
    // still show Q with 3 and not 4, and P with 10, so the archive year has been rolled back too.
    const TVysledekUkonu chyba = zapis({{"Q", 4}, {"ODMITNOUT", 1}});
    EXPECT_FALSE(chyba.hotovo());
    EXPECT_EQ(chyba.zprava, QString::fromUtf8("Při zápisu denního hlášení výroby došlo k chybě"));
    EXPECT_EQ(den(dm.pFIBDBData), oba);
    EXPECT_EQ(den(d2()), oba);
}

// The material issue of an order in an archive year: the document and the issued lines in both years.
TEST_F(DenDalsiRok, TheMaterialIssueGoesIntoBothYears)
{
    // The order is for 4 pieces of P and its bill takes 2 of M for each, so the issue has to be 4
    // × 2 = 8 of M.
    for (db::Database* d : {&dm.pFIBDBData, &d2()}) {
        testsupport::proved(*d, "insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA) values ('M', 'M', 'ks', '2', 50)");
        testsupport::proved(*d, "insert into V046 (CISLOVP, MNOZSTVI) values ('P', 4)");
        testsupport::proved(*d, "insert into V047 (CISLOVP, RADEK, CISLO, SKUP, MNOZ, MNOZVYD) values ('P', 1, 'M', 'A', 2, 0)");
    }
    // the firm's book of stock documents
    proved("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
           " values ('SD', 1, 'Sklad', 250001, 259999, 250000) matching (TYPKNIHY, KOD)");
    auto v = std::make_shared<vydej::VydejMaterialu>();
    v->volba = QLatin1Char('V');
    v->prikazy = {QStringLiteral("P")};
    v->datum = QDate(2025, 6, 2);
    v->dp = QStringLiteral("61");
    v->dalsiRok = true;
    // Shared with the operation, which puts the number of the new stock document here; -1 lies
    // outside the series 250001 to 259999.
    auto doklad = std::make_shared<int64_t>(-1);
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok, &dm.TransDalsiRok);
    TUkonKnihy u = vydej::UkonVydeje(v, doklad);
    u.zmena = QStringLiteral("TFormV13.VydejMat");
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), QStringLiteral("P"));
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    for (db::Database* d : {&dm.pFIBDBData, &d2()}) {
        // MNOZVYD rises from 0 to 2, the quantity of the bill line for one piece, while the stock
        // line checked below holds the full 8.
        EXPECT_EQ(testsupport::radky(*d, "select CISLO, MNOZVYD, VYDEJKA from V047"), QStringList{QStringLiteral("M|2|%1").arg(*doklad)});
        EXPECT_EQ(testsupport::radky(*d, "select STAV from V046"), QStringList{"V"});
        EXPECT_EQ(testsupport::radky(*d, "select TEXT from V049"),
                  QStringList{QStringLiteral("Výdej materiálu (V) - výdejka %1 ze dne 02.06.2025").arg(*doklad)});
    }
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select DOKLAD, DP from S021"), QStringList{QStringLiteral("%1|61").arg(*doklad)});
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select CISLO, MNOZ from S022"), QStringList{"M|8"});
}


// The material check of a day filled from orders counts the wage and operation rows of a bill
// like its material: a wage item no store holds cuts the product away and is listed; in a store
// whose cost unit is marked 9999 nothing is checked.
class KontrolaMaterialuDne : public firmatest::FirmaTest {
protected:
    std::vector<dennivyroba::Redukce> napln(dennivyroba::Den& den)
    {
        dennivyroba::PlneniDne p;
        p.klice = QStringList{QStringLiteral("2001")};
        // Read-only, so filling the day from orders may look into the stores but can write
        // nothing; the outcome is in `den` and in the returned list of reductions.
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return dennivyroba::NaplnZObjednavek(tr, p, den);
    }
};

TEST_F(KontrolaMaterialuDne, WagesAndOperationsOfTheBillAreCheckedLikeItsMaterial)
{
    auto& d = dm.pFIBDBData;
    testsupport::proved(d, "insert into S010 (CISLO, NAZEV, MJ, TYP1) values ('VYR', 'Výrobek', 'ks', '2')");
    testsupport::proved(d, "insert into S010 (CISLO, NAZEV, MJ) values ('MAT', 'Plech', 'kg')");
    testsupport::proved(d, "insert into VC05 (CISLO, NAZEV, MJ, CENA) values ('MZDA', 'Svařování', 'hod', 200)");
    // One piece of VYR takes 1 of MAT and 0.5 of MZDA. For the 4 pieces ordered that is 4 of MAT,
    // covered by the 10 in store 1, and 2 of MZDA, which no store has.
    testsupport::proved(d, "insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '1', 'MAT', 1, 1, 0)");
    testsupport::proved(d, "insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY) values ('VYR', '3', 'MZDA', 0.5, 1, 0)");
    testsupport::proved(d, "insert into S011 (SKLAD, CISLO, PRIJEM) values (1, 'MAT', 10)");
    testsupport::proved(d, "insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (2001, 1, current_date, 'Novák')");
    testsupport::proved(d, "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (2001, 1, 1, 'VYR', 'Výrobek', 'ks', 4, 0)");
    dennivyroba::Den den;
    den.datum = QDate(2025, 6, 2);
    std::vector<dennivyroba::Redukce> r = napln(den);
    EXPECT_TRUE(den.radky.empty()) << "the wage no store holds allows none";
    QStringList seznam;
    for (const dennivyroba::Redukce& x : r)
        seznam << QStringLiteral("%1|%2|%3|%4|%5").arg(x.poradi).arg(x.radek).arg(x.cislo, x.mnoz.toString(1), x.zustSkut.toString(1));
    // The first entry is the product with its 4 pieces cut away, the second the wage that caused
    // it, with the 2 that were needed.
    EXPECT_EQ(seznam, (QStringList{QStringLiteral("1|1|VYR|4.0|0.0"), QStringLiteral("1|2|MZDA|2.0|0.0")}));

    // the store's cost unit 9999: its rows are not checked
    testsupport::proved(d, "update SC04 set VYKON = '9999' where SKLAD = 1");
    // A fresh day, so the result owes nothing to the first filling. The wage is still missing from
    // the stores, yet all 4 pieces now stay.
    dennivyroba::Den den2;
    den2.datum = QDate(2025, 6, 2);
    EXPECT_TRUE(napln(den2).empty());
    ASSERT_EQ(den2.radky.size(), 1u);
    EXPECT_EQ(den2.radky[0].mnoz, Currency::fromInt(4));
}

} // namespace dennivyroba_test
