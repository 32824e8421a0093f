// "Přehled mezd" over the firm database of a fresh installation: the wage
// lines of the orders under a wage-item set, each line rounded before the sum,
// the first 30 items shown and all of them summed; the record of the outputs.
#include "platform/db/query.h"
#include "production/prehledmezd.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

struct PrehledMezdTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into V046 (CISLOVP, NAZEV, ZAKAZKA, MNOZSTVI) values ('VP1', 'VP1', 1001, 1)");
        proved("insert into V046 (CISLOVP, NAZEV, ZAKAZKA, MNOZSTVI) values ('VP2', 'VP2', 1002, 1)");
    }
    void polozka(const QString& cislo, const char* cena)
    {
        proved(QStringLiteral("insert into VC05 (CISLO, NAZEV, POPIS, MJ, CENA) values (:C, :C, :P, 'hod', %1)").arg(QLatin1String(cena)),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setString(cislo);
                   q.ParamByName(QStringLiteral("P")).setString(QStringLiteral("Práce ") + cislo);
               });
    }
    void radek(const char* vp, const QString& cislo, const char* mnoz)
    {
        proved(QStringLiteral("insert into V047 (CISLOVP, SKUP, CISLO, MNOZ) values ('%1', '9', :C, %2)")
                   .arg(QLatin1String(vp), QLatin1String(mnoz)),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("C")).setString(cislo); });
    }
    std::optional<prehledmezd::Prehled> prehled(const QStringList& vp, int sestava)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return prehledmezd::PrehledPoPrikazech(tr, vp, sestava);
    }
};

} // namespace

// Two lines of 0,005 h at 1,00 are 0,01 each, 0,02 together; an item outside the set and a line
// of an item no code list has count nothing.
TEST_F(PrehledMezdTest, EachLineIsRoundedBeforeTheSum)
{
    polozka("W1", "1");
    polozka("W2", "100");
    proved("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (1, 'Dílna', 'W1, NIKDE')");
    radek("VP1", "W1", "0.005");
    radek("VP1", "W1", "0.005");
    radek("VP1", "W2", "3");
    radek("VP1", "NIKDE", "5");
    const auto p = prehled({"VP1"}, 1);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->radky.size(), 1u);
    EXPECT_EQ(p->radky[0].kcelk, *Currency::parse(QStringLiteral("0.02")));
    EXPECT_EQ(p->radky[0].zakazka, 1001);
    EXPECT_EQ(p->radky[0].mnoz[0], *Currency::parse(QStringLiteral("0.02")));
    EXPECT_EQ(p->radky[0].kc[1], Currency());
    EXPECT_EQ(p->popisy, (QStringList{QStringLiteral("Práce W1"), QString()}));
}

// A set of 35 items shows 30 item columns, while the total counts the lines of all 35; a set
// that lists nothing, or is not there, gives no overview.
TEST_F(PrehledMezdTest, ASetOfMoreThanThirtyItemsShowsThirtyAndSumsAll)
{
    QStringList seznam;
    for (int i = 1; i <= 35; ++i) {
        const QString c = QStringLiteral("M%1").arg(i);
        polozka(c, "10");
        radek("VP2", c, "1");
        seznam << c;
    }
    proved(QStringLiteral("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (2, 'Montáž', '%1')").arg(seznam.join(QLatin1Char(' '))));
    proved("insert into VC09 (SESTAVA, POPIS, SEZNAM) values (3, 'Nic', '')");
    const auto p = prehled({"VP2"}, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->popisy.size(), 30);
    ASSERT_EQ(p->radky.size(), 1u);
    EXPECT_EQ(p->radky[0].mnoz.size(), 30u);
    EXPECT_EQ(p->radky[0].kcelk, Currency::fromInt(350));
    EXPECT_FALSE(prehled({"VP2"}, 3));
    EXPECT_FALSE(prehled({"VP2"}, 9));
}

// The outputs recorded per order, found again by set and kind only.
TEST_F(PrehledMezdTest, TheOutputsAreRecordedPerOrderSetAndKind)
{
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok);
        ASSERT_TRUE(prehledmezd::ZapisV048(provadec, {"VP1", "VP2"}, 1, QStringLiteral("E"), 0).hotovo());
    }
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_EQ(prehledmezd::DrivejsiVystupy(tr, {"VP1"}, 1, QStringLiteral("E")).size(), 1);
    EXPECT_TRUE(prehledmezd::DrivejsiVystupy(tr, {"VP1"}, 1, QStringLiteral("T")).isEmpty());
    EXPECT_TRUE(prehledmezd::DrivejsiVystupy(tr, {"VP1"}, 2, QStringLiteral("E")).isEmpty());
    EXPECT_EQ(prehledmezd::JmenoSouboru(QStringLiteral("../Mzdy: dílna/1")), QStringLiteral("Mzdy dílna1"));
}
