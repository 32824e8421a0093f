// Depreciation changes by hand and the deletion of a card, driven without the
// window: the accounting plan's monthly amount from a period on, the
// interruption of the year's tax depreciation, and what a deletion keeps.
#include "assets/zmenyodpisu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

QString uZ(const char* t) { return QString::fromUtf8(t); }

struct ZmenyOdpisu : firmatest::FirmaTest {
    QStringList radkyZ(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    template <typename F> void vTransakciZ(F&& f)
    {
        db::Transaction t(dm.pFIBDBData);
        t.start();
        try {
            f(t);
            t.commit();
        } catch (...) {
            t.rollback();
            throw;
        }
    }
    zmenyodpisu::StavUOdpisu stav(int od, int doObd, const char* odpisy)
    {
        zmenyodpisu::StavUOdpisu s;
        s.invCis = 1;
        s.obdobi1 = od;
        s.obdobi2 = doObd;
        s.dobaC = 48;
        s.odpisy = *Currency::parse(QLatin1String(odpisy));
        s.zustCena = Currency::fromInt(1000);
        return s;
    }
};

} // namespace

// What the dialog proposes for the remaining value over the remaining months.
TEST(NavrhOdpisuIM, RoundedUpToWholeCrowns)
{
    const struct { int zust, mesicu; std::optional<int> odpis; } pripady[] = {
        {1000, 3, 334}, {1000, 4, 250}, {1000, 1, 1000}, {1001, 2, 501}, {1000, 0, {}}, {1000, -2, {}}};
    for (const auto& p : pripady) {
        const auto o = zmenyodpisu::NavrhOdpisu(Currency::fromInt(p.zust), p.mesicu);
        ASSERT_EQ(o.has_value(), p.odpis.has_value()) << p.mesicu;
        if (o) EXPECT_EQ(*o, Currency::fromInt(*p.odpis)) << p.zust << "/" << p.mesicu;
    }
}

// A change of the monthly amount from May with the remaining value 1 000: the
// months take the amount until the value is spent, the last one the rest;
// months before the register's period count as claimed; the amount is
// rounded to whole crowns and a zero one is refused.
TEST_F(ZmenyOdpisu, TheAccountingPlanFromAPeriodOn)
{
    proved("insert into I020 (INVCIS, NAZEV, PORIZCENA, DOBAUODP) values (1, 'Lis', 1000, 60)");
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, 202405, 17, 0, 0, 0)");
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, 202406, 17, 0, 0, 0)");
    struct Pripad {
        int od, doObd, obdobiReg;
        const char* odpisy;
        QStringList plan;
    };
    const Pripad pripady[] = {
        {202405, 0, 202405, "300", {"202405|300|0|0", "202406|300|0|0", "202407|300|0|0", "202408|100|0|0"}},
        {202405, 202406, 202405, "300", {"202405|300|0|0", "202406|300|0|0"}},
        {202411, 0, 202405, "300.60", {"202411|301|0|0", "202412|301|0|0", "202501|301|0|0", "202502|97|0|0"}},
        {202403, 0, 202405, "500", {"202403|500|500|202403", "202404|500|500|202404"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odpisy);
        proved("delete from I023");
        vTransakciZ([&](db::Transaction& t) { zmenyodpisu::ZapisZmenuUOdpisu(t, stav(p.od, p.doObd, p.odpisy), p.obdobiReg, KalendarniObdobi); });
        EXPECT_EQ(radkyZ("select OBDOBI, cast(ODPISY as integer), cast(UPLATNENO as integer), OBDOBIUC from I023 order by OBDOBI"), p.plan);
        EXPECT_EQ(radkyZ("select DOBAUODP from I020"), QStringList{"48"});
    }
    proved("delete from I023");
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, 202405, 17, 0, 0, 0)");
    for (const char* nula : {"0.40", "0"}) {
        try {
            vTransakciZ([&](db::Transaction& t) { zmenyodpisu::ZapisZmenuUOdpisu(t, stav(202405, 0, nula), 202405, KalendarniObdobi); });
            ADD_FAILURE() << nula;
        } catch (const TChybaKnihy& e) {
            EXPECT_EQ(e.zprava, uZ("Zadané odpisy jsou nulové - změnu nelze provést !"));
        }
        EXPECT_EQ(radkyZ("select OBDOBI, cast(ODPISY as integer) from I023"), QStringList{"202405|17"}) << nula;
    }

    // a total period no card keeps is refused with nothing changed
    for (const int doba : {1201, -1}) {
        zmenyodpisu::StavUOdpisu s = stav(202405, 0, "300");
        s.dobaC = doba;
        try {
            vTransakciZ([&](db::Transaction& t) { zmenyodpisu::ZapisZmenuUOdpisu(t, s, 202405, KalendarniObdobi); });
            ADD_FAILURE() << doba;
        } catch (const TChybaKnihy& e) {
            EXPECT_EQ(e.zprava, uZ("Doba odpisování musí být 0 až 1 200 měsíců !"));
        }
        EXPECT_EQ(radkyZ("select OBDOBI, cast(ODPISY as integer) from I023"), QStringList{"202405|17"}) << doba;
        EXPECT_EQ(radkyZ("select DOBAUODP from I020"), QStringList{"48"}) << doba;
    }

    // the dialog's starting values
    proved("update I023 set OBDOBI = 202401, UPLATNENO = 17");
    proved("insert into I023 (INVCIS, OBDOBI, ODPISY, UPLATNENO, OBDOBIUC, DOKLADUC) values (1, 202405, 18, 0, 0, 0)");
    vTransakciZ([&](db::Transaction& t) {
        const auto s = zmenyodpisu::NactiStav(t, 1, 202405);
        EXPECT_EQ(s.nazev, QStringLiteral("Lis"));
        EXPECT_EQ(s.dobaC, 48);
        EXPECT_EQ(s.dobaU, 1);
        EXPECT_EQ(s.dobaZ(), 47);
        EXPECT_EQ(s.odpisy, Currency::fromInt(18));
        EXPECT_EQ(s.zustCena, Currency::fromInt(983));
    });
}

// An interruption in 2024: the year stays unclaimed, 2025 gets its copy, the
// later years move on by one; a disposed card, a card without a plan amount
// in the year and one without the year's row stay as they are.
TEST_F(ZmenyOdpisu, TheTaxDepreciationOfTheYearIsInterrupted)
{
    for (int inv : {1, 2, 3, 4}) {
        proved(QStringLiteral("insert into I020 (INVCIS, NAZEV, ROCDODPIS, RDODPIS, DATVYR) values (%1, 'Lis', 11000, 11000, %2)")
                   .arg(inv)
                   .arg(inv == 2 ? QStringLiteral("'2024-02-01'") : QStringLiteral("null")));
        proved(QStringLiteral("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO, KCTZ, KCCV, OPRAVKYDKOR) values (%1, %2, 1, %3, 11000, 5, 6, 7)")
                   .arg(inv)
                   .arg(inv == 4 ? 2023 : 2024)
                   .arg(inv == 3 ? 0 : 11000));
        proved(QStringLiteral("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO) values (%1, 2025, 2, 22250, 0)").arg(inv));
        proved(QStringLiteral("insert into I021 (INVCIS, ROK, ODPROK, ODPISY, UPLATNENO) values (%1, 2026, 3, 22250, 0)").arg(inv));
    }
    const QString plan = QStringLiteral("select ROK, ODPROK, cast(ODPISY as integer), cast(UPLATNENO as integer), "
                                        "cast(KCTZ as integer), cast(KCCV as integer) from I021 where INVCIS = %1 order by ROK");
    const QStringList puvodni2 = radkyZ(plan.arg(2)), puvodni3 = radkyZ(plan.arg(3)), puvodni4 = radkyZ(plan.arg(4));
    int n = -1;
    vTransakciZ([&](db::Transaction& t) { n = zmenyodpisu::PrerusDOdpisy(t, {1, 2, 3, 4, 99}, 2024); });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(radkyZ(plan.arg(1)), (QStringList{"2024|1|11000|0|5|6", "2025|1|11000|0|0|0", "2026|2|22250|0||", "2027|3|22250|0||"}));
    EXPECT_EQ(radkyZ("select INVCIS, cast(ROCDODPIS as integer), cast(RDODPIS as integer) from I020 order by INVCIS"),
              (QStringList{"1|0|0", "2|11000|11000", "3|11000|11000", "4|11000|11000"}));
    EXPECT_EQ(radkyZ(plan.arg(2)), puvodni2);
    EXPECT_EQ(radkyZ(plan.arg(3)), puvodni3);
    EXPECT_EQ(radkyZ(plan.arg(4)), puvodni4);
    vTransakciZ([&](db::Transaction& t) { n = zmenyodpisu::PrerusDOdpisy(t, {2, 3}, 2024); });
    EXPECT_EQ(n, 0);
}

// A deletion takes the card, its plans and price changes and keeps its
// movements; a card whose movements are posted is refused and keeps everything.
TEST_F(ZmenyOdpisu, ADeletedCardKeepsItsMovementsAndAPostedOneIsRefused)
{
    for (int inv : {1, 2}) {
        proved(QStringLiteral("insert into I020 (INVCIS, NAZEV) values (%1, 'Lis')").arg(inv));
        proved(QStringLiteral("insert into I021 (INVCIS, ROK, ODPISY) values (%1, 2024, 100)").arg(inv));
        proved(QStringLiteral("insert into I023 (INVCIS, OBDOBI, ODPISY) values (%1, 202405, 10)").arg(inv));
        proved(QStringLiteral("insert into I024 (INVCIS, ROK, ZVYSENIVC) values (%1, 2024, 5)").arg(inv));
        proved(QStringLiteral("insert into I042 (DOKLAD, RADEK, DP, INVCIS) values (%1, 1, '10', %1)").arg(inv));
    }
    proved("insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, FAKTURAM, FAKTURAD, KC, GUID) "
           "values ('IM', 2, 1, 202405, '022000', '042000', 2, 2, 100, 'g-2')");
    vTransakciZ([](db::Transaction& t) { zmenyodpisu::VymazKartu(t, 1); });
    try {
        vTransakciZ([](db::Transaction& t) { zmenyodpisu::VymazKartu(t, 2); });
        ADD_FAILURE() << "a posted card was deleted";
    } catch (const TChybaKnihy& e) {
        EXPECT_EQ(e.zprava, uZ("Karta IM 2 má zaúčtované doklady v účetním deníku, nelze ji vymazat !"));
    }
    for (const char* t : {"I020", "I021", "I023", "I024"})
        EXPECT_EQ(radkyZ(QStringLiteral("select INVCIS from %1 order by INVCIS").arg(QLatin1String(t))), QStringList{"2"}) << t;
    EXPECT_EQ(radkyZ("select INVCIS from I042 order by INVCIS"), (QStringList{"1", "2"}));
}

// A tax plan corrected by hand in 2025: the rows with a claim are numbered
// anew, the residual values follow the claims, improvements and partial
// disposals, and the card takes the years before and the year's amounts.
TEST(StavDOdpisuIM, TheCorrectedPlanRecountsTheCard)
{
    DanovyPlan p;
    const struct { int rok; int odpisy, uplatneno, tz, cv; } radky[] = {
        {2023, 11000, 11000, 0, 0}, {2024, 22250, 0, 0, 0}, {2025, 22250, 20000, 5000, 0}, {2026, 22250, 0, 0, 1000}};
    for (const auto& r : radky) {
        RadekDPlanu x;
        x.rok = r.rok;
        x.odpRok = 9;
        x.odpisy = Currency::fromInt(r.odpisy);
        x.uplatneno = Currency::fromInt(r.uplatneno);
        x.kcTZ = Currency::fromInt(r.tz);
        x.kcCV = Currency::fromInt(r.cv);
        p.roky.push_back(x);
    }
    Currency ops, roc, rd;
    zmenyodpisu::PrepoctiStavDOdpisu(p, Currency::fromInt(100000), 2025, ops, roc, rd);
    std::vector<int> odpRoky, zustatky;
    for (const RadekDPlanu& r : p.roky) {
        odpRoky.push_back(r.odpRok);
        zustatky.push_back(int(r.zustCena.raw() / Currency::Scale));
    }
    EXPECT_EQ(odpRoky, (std::vector<int>{1, 9, 2, 9}));
    EXPECT_EQ(zustatky, (std::vector<int>{89000, 89000, 74000, 73000}));
    EXPECT_EQ(ops, Currency::fromInt(11000));
    EXPECT_EQ(roc, Currency::fromInt(22250));
    EXPECT_EQ(rd, Currency::fromInt(20000));
}

// The plan of a card being corrected, interrupted in 2025 with the register in
// 2025: 2025 stays with its improvement and nothing claimed, the former 2025
// and later years move on, and what moved past the register's year loses its claim.
TEST(StavDOdpisuIM, AYearInterruptedInThePlan)
{
    DanovyPlan p;
    const struct { int rok, odpRok, odpisy, uplatneno, tz, zust; } radky[] = {
        {2024, 1, 11000, 11000, 0, 89000}, {2025, 2, 22250, 22250, 500, 67250}, {2026, 3, 22250, 0, 0, 45000}};
    for (const auto& r : radky) {
        RadekDPlanu x;
        x.rok = r.rok;
        x.odpRok = r.odpRok;
        x.odpisy = Currency::fromInt(r.odpisy);
        x.uplatneno = Currency::fromInt(r.uplatneno);
        x.kcTZ = Currency::fromInt(r.tz);
        x.zustCena = Currency::fromInt(r.zust);
        p.roky.push_back(x);
    }
    EXPECT_FALSE(zmenyodpisu::PrerusOdpisyRoku(p, 2030, 2025));
    ASSERT_TRUE(zmenyodpisu::PrerusOdpisyRoku(p, 2025, 2025));
    QStringList out;
    for (const RadekDPlanu& r : p.roky)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(r.rok).arg(r.odpRok).arg(r.odpisy.raw() / Currency::Scale)
                   .arg(r.uplatneno.raw() / Currency::Scale).arg(r.kcTZ.raw() / Currency::Scale).arg(r.zustCena.raw() / Currency::Scale);
    EXPECT_EQ(out, (QStringList{"2024|1|11000|11000|0|89000", "2025|2|22250|0|500|89500", "2026|2|22250|0|0|67250",
                                "2027|3|22250|0|0|45000"}));
}
