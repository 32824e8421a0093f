// The issue lists and material summaries of the production orders over the
// firm database of a fresh installation: the orders with open lines of a
// group and their text, the lines per order or summed, the record of a
// printed list found again, the summary's groups.
#include "production/vydejnilisty.h"
#include "platform/programtime.h"
#include "shared/firmatest.h"

namespace {

Currency mnL(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct VydejniListyTest : firmatest::FirmaTest {
    void radek(const QString& vp, const char* skup, const char* cislo, const char* mnoz, const char* vyd = "0")
    {
        proved("update or insert into V046 (CISLOVP, NAZEV, ZAKAZKA, MNOZSTVI) values (:V, :V, 1001, 1) matching (CISLOVP)",
               [&](db::Query& q) { q.ParamByName("V").setString(vp); });
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values (:V, :S, :C, :C, 'ks', :M, :D)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(vp);
                   q.ParamByName("S").setString(QString::fromLatin1(skup));
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(mnL(mnoz));
                   q.ParamByName("D").setCurrency(mnL(vyd));
               });
    }
    static QStringList text(const std::vector<vydejnilisty::RadekListu>& v)
    {
        QStringList t;
        for (const auto& r : v)
            t << QStringList{r.cisloVP, r.skup, r.cislo, r.mnoz.toString(0), r.mnozVyd.toString(0), r.zbyva.toString(0)}.join('|');
        return t;
    }
};

} // namespace

TEST(VydejniListy, TheOrdersTextBreaksAfterEveryEighthAndTheGroupsHaveNoJ)
{
    QStringList c;
    for (int i = 1; i <= 17; ++i) c << QString::number(i);
    EXPECT_EQ(vydejnilisty::TextPrikazu({}), "");
    EXPECT_EQ(vydejnilisty::TextPrikazu({"7"}), "7");
    EXPECT_EQ(vydejnilisty::TextPrikazu(c.mid(0, 8)), "1, 2, 3, 4, 5, 6, 7, 8");
    EXPECT_EQ(vydejnilisty::TextPrikazu(c.mid(0, 9)), "1, 2, 3, 4, 5, 6, 7, 8, \r\n9");
    EXPECT_EQ(vydejnilisty::TextPrikazu(c), "1, 2, 3, 4, 5, 6, 7, 8, \r\n9, 10, 11, 12, 13, 14, 15, 16, \r\n17");
    QString pismena;
    for (int i = 0; i < 10; ++i) pismena += vydejnilisty::PismenoSkupiny(i);
    EXPECT_EQ(pismena, "ABCDEFGHIK");
    EXPECT_EQ(vydejnilisty::SkupinySouhrnu("TVPRIK21"), "13ABCDEFGHIK");
    EXPECT_EQ(vydejnilisty::SkupinySouhrnu("TVPRIK22"), "1ABCDEFGHIK");
    EXPECT_EQ(vydejnilisty::SkupinySouhrnu("TVPRIK29"), "1ABCDEFGHIK");
}

// Ten orders, nine of them with open lines of group B (the tenth issued whole): nine numbers, a break after the eighth.
TEST_F(VydejniListyTest, OnlyTheOrdersWithOpenLinesOfTheGroupAreNamed)
{
    QStringList vse;
    for (int i = 1; i <= 10; ++i) {
        const QString vp = QStringLiteral("VP%1").arg(i, 2, 10, QLatin1Char('0'));
        vse << vp;
        radek(vp, "B", "M", "2", i == 10 ? "2" : "0");
        radek(vp, "A", "N", "1");
    }
    radek("VP11", "B", "M", "0");   // a line of nothing
    vse << "VP11";
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const QStringList otevrene = vydejnilisty::PrikazySOtevrenymi(tr, vse, 'B');
    ASSERT_EQ(otevrene.size(), 9);
    EXPECT_EQ(vydejnilisty::TextPrikazu(otevrene), "VP01, VP02, VP03, VP04, VP05, VP06, VP07, VP08, \r\nVP09");
}

// Three orders: per order and item, or one row per item summed with CISLOVP "SOUHRN"; the summary of all
// groups with or without group 3, issued lines too, empty items left out.
TEST_F(VydejniListyTest, TheLinesPerOrderOrSummed)
{
    for (const char* vp : {"P1", "P2", "P3"}) {
        radek(vp, "A", "M", "2", "1");
        radek(vp, "A", "N", "1");
        radek(vp, "3", "X", "4", "4");
        radek(vp, "B", "Z", "0");
    }
    radek("P2", "A", "M", "1");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const QStringList p{"P1", "P2", "P3"};
    EXPECT_EQ(text(vydejnilisty::RadkyListu(tr, p, 'A', true)), (QStringList{"SOUHRN||M|7|3|4", "SOUHRN||N|3|0|3"}));
    EXPECT_EQ(text(vydejnilisty::RadkyListu(tr, {"P2"}, 'A', false)), (QStringList{"P2||M|3|1|2", "P2||N|1|0|1"}));
    EXPECT_EQ(text(vydejnilisty::SouhrnMaterialu(tr, p, vydejnilisty::SkupinySouhrnu("TVPRIK21"))),
              (QStringList{"|3|X|12|12|0", "|A|M|7|3|4", "|A|N|3|0|3"}));
    EXPECT_EQ(text(vydejnilisty::SouhrnMaterialu(tr, p, vydejnilisty::SkupinySouhrnu("TVPRIK22"))),
              (QStringList{"|A|M|7|3|4", "|A|N|3|0|3"}));
}

// The record of a printed list is found again with its user and the program's time; another group's is not.
TEST_F(VydejniListyTest, APrintedListIsRecordedPerOrder)
{
    radek("P1", "B", "M", "1");
    radek("P2", "B", "M", "1");
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu pr(rok);
        ASSERT_TRUE(pr.Proved(vydejnilisty::UkonZaznamuTisku({"P1", "P2"}, 'B', 7), "V046", "P1").hotovo());
    }
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto t = vydejnilisty::NajdiTisk(tr, "P2", 'B');
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cu, 7);
    // the program's time of the print (its clock runs on from the test's start)
    EXPECT_EQ(t->kdy.date(), programtime::today());
    EXPECT_LE(qAbs(t->kdy.secsTo(programtime::now())), 60);
    EXPECT_FALSE(vydejnilisty::NajdiTisk(tr, "P2", 'A'));
    EXPECT_FALSE(vydejnilisty::NajdiTisk(tr, "P3", 'B'));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select CISLOVP, TEXT, CU from V049 order by CISLOVP"),
              (QStringList{"P1|Tisk rozpisu B|7", "P2|Tisk rozpisu B|7"}));
}
