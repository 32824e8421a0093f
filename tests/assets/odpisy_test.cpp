// Tax and accounting depreciation plans of asset cards, with the rates of the
// firm template's depreciation groups. Expected figures are worked out by hand
// from the income-tax act's tables (rates in percent of the price, coefficients
// of the accelerated method, each year's amount rounded up to whole crowns).
#include <algorithm>
#include <numeric>
#include <set>
#include "assets/odpisy.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "assets/pravidla.h"
#include "books/pravidlaciselniku.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"

namespace {

struct Odpisy : firmatest::FirmaTest {
    ZdrojSazeb sazby;
    void SetUp() override
    {
        FirmaTest::SetUp();
        db::Transaction t(dm.pFIBDBData);
        sazby = ZdrojZMapy(NactiSazby(t));
    }
};

Currency kc(int64_t k) { return Currency::fromInt(k); }

std::vector<int64_t> castky(const DanovyPlan& p)
{
    std::vector<int64_t> out;
    for (const auto& r : p.roky) {
        EXPECT_EQ(r.odpisy.raw() % Currency::Scale, 0) << r.rok;
        out.push_back(r.odpisy.raw() / Currency::Scale);
    }
    return out;
}

std::vector<int64_t> opakuj(int64_t prvni, int kolik, int64_t dalsi)
{
    std::vector<int64_t> v{prvni};
    v.insert(v.end(), kolik, dalsi);
    return v;
}

VstupOdpisu karta(int64_t cena, char skupina, char zpus, QDate zarazeno = QDate(2020, 6, 15))
{
    VstupOdpisu v;
    v.invCis = 1;
    v.datZaraz = zarazeno;
    v.porizCena = v.porizCenaD = v.vstupCenaD = v.vstupCenaU = kc(cena);
    v.odpSkup = QLatin1Char(skupina);
    v.zpusDOdp = QLatin1Char(zpus);
    return v;
}

ObdobiRegistru registr(int rok, int mes = 1) { return {.rok = rok, .mes = mes}; }

} // namespace

// Each group's straight-line and accelerated plan of a price of 100 000 and of
// 123 457; every plan sums to the price.
TEST_F(Odpisy, TheTaxPlanOfEachGroupFollowsTheActsTables)
{
    struct Pripad {
        int64_t cena;
        char skupina, zpus;
        std::vector<int64_t> roky;
    };
    const std::vector<Pripad> pripady = {
        {100000, '1', 'R', {20000, 40000, 40000}},
        {100000, '2', 'R', opakuj(11000, 4, 22250)},
        {100000, '3', 'R', opakuj(5500, 9, 10500)},
        {100000, '4', 'R', opakuj(2150, 19, 5150)},
        {100000, '5', 'R', opakuj(1400, 29, 3400)},
        {100000, '6', 'R', opakuj(1020, 49, 2020)},
        {100000, '1', 'Z', {33334, 44444, 22222}},
        {100000, '2', 'Z', {20000, 32000, 24000, 16000, 8000}},
        {100000, '3', 'Z', {10000, 18000, 16000, 14000, 12000, 10000, 8000, 6000, 4000, 2000}},
        {123457, '2', 'R', {13581, 27470, 27470, 27470, 27466}},
        {123457, '2', 'Z', {24692, 39506, 29630, 19753, 9876}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(1, p.skupina) + p.zpus + " " + std::to_string(p.cena));
        const DanovyPlan plan = PlanDanovychOdpisu(karta(p.cena, p.skupina, p.zpus), 2020, registr(2022), sazby);
        EXPECT_EQ(castky(plan), p.roky);
        const auto s = castky(plan);
        EXPECT_EQ(std::accumulate(s.begin(), s.end(), int64_t(0)), p.cena);
        ASSERT_FALSE(plan.roky.empty());
        EXPECT_EQ(plan.roky.front().rok, 2020);
        // Years up to the register's are claimed; the register year's amount is the card's.
        EXPECT_EQ(plan.rocDOdpis, plan.roky[2].odpisy);
        EXPECT_EQ(plan.opravkyDPS, plan.roky[0].odpisy + plan.roky[1].odpisy);
        for (const auto& r : plan.roky) EXPECT_EQ(r.uplatneno, r.rok <= 2022 ? r.odpisy : Currency()) << r.rok;
    }
}

// The extraordinary schedule: 12 months of a twelfth for group 1, else 60 % and
// 40 % over two times 12 months, from the month after the inclusion.
TEST_F(Odpisy, TheExtraordinaryPlanRunsMonthByMonthFromTheMonthAfterInclusion)
{
    const DanovyPlan prvni = PlanDanovychOdpisu(karta(120000, '1', 'M', QDate(2021, 3, 15)), 2021, registr(2021), sazby);
    EXPECT_EQ(castky(prvni), (std::vector<int64_t>{90000, 30000, 0}));
    // 12 months of 3 334 would make 40 008: the last year is capped at the price.
    const DanovyPlan druha = PlanDanovychOdpisu(karta(100000, '2', 'M', QDate(2020, 12, 10)), 2020, registr(2020), sazby);
    EXPECT_EQ(castky(druha), (std::vector<int64_t>{0, 60000, 40000, 0, 0}));
}

// Group "A" ended with the law of 2008; its cards go on in group "2".
TEST_F(Odpisy, GroupAOfTheOldLawMovesToGroupTwoIn2008)
{
    const DanovyPlan plan = PlanDanovychOdpisu(karta(100000, 'A', 'R', QDate(2006, 5, 1)), 2006, registr(2010), sazby);
    EXPECT_EQ(plan.odpSkup, QLatin1Char('2'));
    EXPECT_EQ(plan.dobaDOdp, 5);
    // 14.2 % and 28.6 % of group A, then 22.25 % of group 2 until the price is reached.
    EXPECT_EQ(castky(plan), (std::vector<int64_t>{14200, 28600, 22250, 22250, 12700}));
    // A card whose first year is 2008 keeps its group (and finds no group "A" rates).
    const DanovyPlan nova = PlanDanovychOdpisu(karta(100000, 'A', 'R', QDate(2008, 5, 1)), 2008, registr(2010), sazby);
    EXPECT_EQ(nova.odpSkup, QLatin1Char('A'));
    EXPECT_TRUE(nova.roky.empty());
}

TEST_F(Odpisy, RateYearsOfTheLaw)
{
    for (auto [rok, sazeb] : std::vector<std::pair<int, int>>{
             {2030, 2008}, {2008, 2008}, {2007, 2005}, {2005, 2005}, {2004, 2004}, {2003, 1999}, {1999, 1999}, {1998, 1995}})
        EXPECT_EQ(RokSazeb(rok), sazeb) << rok;
}

// The rates of the older laws as the act had them: six groups from 1999, five
// before (rate year, group, period in years, straight-line first / further /
// increased in percent, accelerated coefficients the same three cases).
TEST_F(Odpisy, TheOlderRateYearsCarryTheActsTables)
{
    struct Radek {
        int rok;
        char skupina;
        int doba;
        const char *rp, *rd, *rz, *zp, *zd, *zz;
    };
    const Radek zakon[] = {
        {1995, '1', 4, "14.2", "28.6", "25", "4", "5", "4"},     {1995, '2', 8, "6.3", "13.4", "12.5", "8", "9", "8"},
        {1995, '3', 15, "3.4", "6.9", "6.7", "15", "16", "15"},  {1995, '4', 30, "1.4", "3.4", "3.4", "30", "31", "30"},
        {1995, '5', 45, "1", "2.2", "2.2", "45", "46", "45"},    {1999, '1', 4, "14.2", "28.6", "25", "4", "5", "4"},
        {1999, '2', 6, "8.5", "18.3", "16.7", "6", "7", "6"},    {1999, '3', 12, "4.3", "8.7", "8.3", "12", "13", "12"},
        {1999, '4', 20, "2.15", "5.15", "5", "20", "21", "20"},  {1999, '5', 30, "1.4", "3.4", "3.4", "30", "31", "30"},
        {1999, '6', 50, "1.02", "2.02", "2", "50", "51", "50"},
    };
    for (const Radek& r : zakon) {
        SCOPED_TRACE(std::to_string(r.rok) + r.skupina);
        const auto s = sazby(r.rok, QLatin1Char(r.skupina));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->dobaOdp, r.doba);
        EXPECT_EQ((QStringList{s->sazbaRP, s->sazbaRD, s->sazbaRZ, s->sazbaZP, s->sazbaZD, s->sazbaZZ}),
                  (QStringList{r.rp, r.rd, r.rz, r.zp, r.zd, r.zz}));
    }
    EXPECT_FALSE(sazby(1995, QLatin1Char('6'))) << "the law before 1999 had five groups";
    EXPECT_EQ(cislo("select count(*) from IC04 where ROK in (1995, 1999)"), 11);

    // Plans of 100 000 under those laws, each summing to the price.
    struct Pripad {
        int zarazeno, registr;
        char skupina, zpus;
        std::vector<int64_t> roky;
    };
    const std::vector<Pripad> pripady = {
        {2001, 2003, '1', 'R', opakuj(14200, 3, 28600)},
        {2001, 2003, '2', 'R', opakuj(8500, 5, 18300)},
        {2001, 2003, '3', 'R', opakuj(4300, 11, 8700)},
        // 100 000 / 6, then twice the remaining value by 7 less the years depreciated
        {2001, 2003, '2', 'Z', {16667, 27778, 22222, 16667, 11111, 5555}},
        {1997, 1998, '1', 'R', opakuj(14200, 3, 28600)},
        // 6.3 % and seven times 13.4 % would be 100.1 %: the last year takes the rest
        {1997, 1998, '2', 'R', {6300, 13400, 13400, 13400, 13400, 13400, 13400, 13300}},
        {1997, 1998, '4', 'R', opakuj(1400, 29, 3400)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.zarazeno) + p.skupina + p.zpus);
        const DanovyPlan plan =
            PlanDanovychOdpisu(karta(100000, p.skupina, p.zpus, QDate(p.zarazeno, 6, 15)), p.zarazeno, registr(p.registr), sazby);
        EXPECT_EQ(castky(plan), p.roky);
        const auto c = castky(plan);
        EXPECT_EQ(std::accumulate(c.begin(), c.end(), int64_t(0)), 100000);
    }
}

// A technical improvement of 50 000 in the third year of a group 2 card: the
// increased rate (20 %) of the increased price, the accelerated method from
// twice the remaining value by the increased coefficient (5).
TEST_F(Odpisy, AnImprovementRecalculatesThePlanFromItsYear)
{
    for (char zpus : {'R', 'Z'}) {
        SCOPED_TRACE(std::string(1, zpus));
        VstupOdpisu v = karta(100000, '2', zpus);
        const ObdobiRegistru r = registr(2022, 5);
        DanovyPlan plan = PlanDanovychOdpisu(v, 2020, r, sazby);
        v.zmenaCeny = kc(50000);
        PrepocetDOdpisuOdRoku(plan, v, 2022, 32, r, sazby, [](int) { return ZmenyRoku{}; });
        const std::vector<int64_t> ocekavane = zpus == 'R' ? std::vector<int64_t>{11000, 22250, 30000, 30000, 30000, 26750}
                                                           : std::vector<int64_t>{20000, 32000, 39200, 29400, 19600, 9800};
        EXPECT_EQ(castky(plan), ocekavane);
        EXPECT_EQ(plan.roky[2].kcTZ, kc(50000));
        EXPECT_EQ(plan.roky.back().rok, 2025);
        EXPECT_EQ(plan.roky.back().zustCena, Currency());
        EXPECT_EQ(plan.rocDOdpis, plan.roky[2].odpisy);
    }
}

// Half of the year's amount in the year of a disposal, rounded up.
TEST(OdpisyVyrazeni, HalfOfTheYearRoundedUp)
{
    EXPECT_EQ(OdpisPriVyrazeni(Currency::fromInt(1001)), Currency::fromInt(501));
    EXPECT_EQ(OdpisPriVyrazeni(Currency::fromInt(1000)), Currency::fromInt(500));
    EXPECT_EQ(ZaokrouhliOdpisNahoru(Currency::fromRaw(100000100)), Currency::fromInt(10001));
}

// An intangible asset: the price spread over its months from the month after inclusion.
TEST_F(Odpisy, TheIntangiblePlanSpreadsThePriceOverItsMonths)
{
    VstupOdpisu v = karta(100000, ' ', 'N', QDate(2021, 9, 20));
    v.dobaDOdp = 36;
    const DanovyPlan plan = PlanNehmotny(v, registr(2022));
    // 100 000 / 36 = 2 777.78, rounded up 2 778: October to December, two full years, the rest.
    EXPECT_EQ(castky(plan), (std::vector<int64_t>{8334, 33336, 33336, 24994}));
    EXPECT_EQ(plan.opravkyDPS, kc(8334));
    EXPECT_EQ(plan.rocDOdpis, kc(33336));
}

// The monthly accounting plan: an own plan over a number of months, and the
// tax plan spread over the months of each year.
TEST_F(Odpisy, TheAccountingPlanByItsRule)
{
    VstupOdpisu v = karta(1000, '2', 'R', QDate(2026, 3, 10));
    v.zpusUOdp = QStringLiteral("1");
    v.dobaUOdp = 12;
    const UcetniPlan vlastni = PrepocetUOdpisu(v, DanovyPlan{}, registr(2026, 6));
    ASSERT_EQ(vlastni.mesice.size(), 12u);
    EXPECT_EQ(vlastni.mesice.front().obdobi, 202604);
    EXPECT_EQ(vlastni.mesice.back().obdobi, 202703);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(vlastni.mesice[i].odpisy, kc(84)) << i;
    EXPECT_EQ(vlastni.mesice.back().odpisy, kc(76));
    // April and May lie before the register's June: claimed.
    EXPECT_EQ(vlastni.mesice[0].obdobiUc, 202604);
    EXPECT_EQ(vlastni.mesice[1].uplatneno, kc(84));
    EXPECT_EQ(vlastni.mesice[2].obdobiUc, 0);
    EXPECT_EQ(vlastni.rUOdpis, kc(168));
    EXPECT_EQ(vlastni.rocUOdpis, kc(9 * 84));

    // A price of 10 over 12 months: ten months of 1 and no rows for the rest.
    v.porizCena = kc(10);
    EXPECT_EQ(PrepocetUOdpisu(v, DanovyPlan{}, registr(2026, 6)).mesice.size(), 10u);

    VstupOdpisu d = karta(5000, '2', 'R', QDate(2024, 9, 5));
    d.zpusUOdp = QStringLiteral("2");
    DanovyPlan danovy;
    danovy.roky.push_back({.rok = 2024, .odpRok = 1, .odpisy = kc(5000)});
    const UcetniPlan podleDanovych = PrepocetUOdpisu(d, danovy, registr(2024, 1));
    ASSERT_EQ(podleDanovych.mesice.size(), 4u);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(podleDanovych.mesice[m].obdobi, 202409 + m);
        EXPECT_EQ(podleDanovych.mesice[m].odpisy, kc(1250));
    }
}

namespace {

// The asset tables as the catalogue describes them, with the template's rows
// of the code lists.
QStringList popisMajetku(db::Database& d)
{
    QStringList p = firmatest::popisTabulek(
        d, QStringLiteral("in ('IC01', 'IC02', 'IC03', 'IC04', 'IC05', 'I020', 'I021', 'I023', 'I024', 'I042')"));
    for (const char* s : {"select * from IC01 order by DRUH", "select * from IC02 order by DP", "select * from IC03 order by DP, DRUH",
                          "select * from IC04 order by ROK, ODPSKUP", "select ROK, ODPSKUP, PORCISLO, SKP, NAZEV from IC05 order by 1, 2, 3"})
        p << testsupport::radky(d, QString::fromLatin1(s));
    return p;
}

} // namespace

// A firm database of an earlier version gets the asset tables, the template's
// code-list rows from the upgrade, as the template has
// them; a second run and a database that has some of them end the same.
TEST_F(Odpisy, TheUpgradeBringsTheAssetTablesAsTheTemplateHasThem)
{
    const QStringList ocekavane = popisMajetku(dm.pFIBDBData);
    QStringList vsechny = {QStringLiteral("DELETE FROM IC01")};
    for (const char* t : {"IC02", "IC03", "IC04", "IC05", "I020", "I021", "I023", "I024", "I042"})
        vsechny << QStringLiteral("DROP TABLE ") + QLatin1String(t);
    overUpgradZ533({{"none of the tables", vsechny},
                    {"some of them", {"DROP TABLE I042", "DROP TABLE IC04", "DELETE FROM IC02 WHERE DP = '32'"}},
                    {"all of them", {}}},
                   popisMajetku, ocekavane);
}

// A firm of the previous version had rules for four movements only: the
// upgrade gives every other movement its rule, keeps the rules the firm has
// (its own accounts too), and a second run changes nothing.
TEST_F(Odpisy, TheUpgradeGivesEveryMovementItsRuleAndKeepsTheFirmsOwn)
{
    const QString pravidla = QStringLiteral("select DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2 from IC03 order by DP, DRUH");
    QStringList ocekavane = testsupport::radky(dm.pFIBDBData, pravidla);
    ASSERT_EQ(ocekavane.size(), 163);
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    // the scripts from that version up to the program's
    for (int v = 581; v < VerzeDatDB; ++v) {
        const QString skript = QStringLiteral("d%1.isq").arg(v);
        QFile::remove(updatedb + skript);
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + skript), updatedb + skript)) << v;
    }
    proved("delete from IC03 where DP not in ('10','32','50','70') and not (DP = '31' and DRUH = '22')");
    // the firm's own accounts of a rule it had, and of the one rule it added itself
    proved("update IC03 set MD1 = '022100' where DP in ('10','31') and DRUH = '22'");
    for (QString& r : ocekavane)
        if (r.startsWith(QStringLiteral("10|22|")) || r.startsWith(QStringLiteral("31|22|")))
            r.replace(QStringLiteral("|022000|"), QStringLiteral("|022100|"));
    for (int beh = 1; beh <= 2; ++beh) {
        proved("update HVER set VERZE = 581");
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB) << beh;
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, pravidla), ocekavane) << beh;
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// Every movement of the template has its rule for every accounting kind, but
// the depreciation of a kind that is never depreciated.
TEST_F(Odpisy, TheTemplateHasARuleForEveryMovementAndKind)
{
    EXPECT_TRUE(testsupport::radky(dm.pFIBDBData,
                                   QStringLiteral("select B.DP, A.DRUH from IC01 A cross join IC02 B where not exists "
                                                  "(select 1 from IC03 C where C.DP = B.DP and C.DRUH = A.DRUH)"
                                                  " and not (B.DP = '70' and coalesce(A.ODP, '') = '') order by 1, 2"))
                    .isEmpty());
    // and each rule posts an amount
    EXPECT_TRUE(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DP, DRUH from IC03 where TYPKC1 not between '1' and '8'")).isEmpty());
}

// A rate of a depreciation group typed as text is refused when the row is
// posted in the code list; a decimal comma or point is a number.
TEST_F(Odpisy, ATextInARateOfTheGroupsIsRefused)
{
    RegistrujPravidlaMajetku();
    const TPravidlaCiselniku& p = PravidlaCiselniku(QStringLiteral("IC04"));
    ASSERT_TRUE(p.kontrolaRadku);
    MemTable t{QStringLiteral("IC04")};
    {
        db::Transaction tr(dm.pFIBDBData);
        DefinujPodleTabulky(tr, t, QStringLiteral("IC04"));
    }
    if (!t.isActive()) t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("ROK")).setAsInteger(2008);
    t.FieldByName(QStringLiteral("ODPSKUP")).setAsString(QStringLiteral("2"));
    for (const char* s : {"SAZBARP", "SAZBARZ", "SAZBAZP", "SAZBAZD", "SAZBAZZ"})
        t.FieldByName(QLatin1String(s)).setAsString(QStringLiteral("5"));
    t.FieldByName(QStringLiteral("SAZBARD")).setAsString(QStringLiteral("22,25"));
    EXPECT_EQ(p.kontrolaRadku(t), QString());
    t.FieldByName(QStringLiteral("SAZBARD")).setAsString(QStringLiteral("22.25"));
    EXPECT_EQ(p.kontrolaRadku(t), QString());
    t.FieldByName(QStringLiteral("SAZBARD")).setAsString(QStringLiteral("dvacet"));
    EXPECT_EQ(p.kontrolaRadku(t), QStringLiteral("Sazba SAZBARD musí být číslo !"));
}

// A price increase after months were claimed: the unclaimed months share the
// rest, months after the last planned one are appended, never a second row of
// a planned month; with rule "2" the months before the current one stay.
TEST_F(Odpisy, TheAccountingPlanFollowsAPriceChangeFromTheCurrentPeriod)
{
    VstupOdpisu v = karta(1200, '2', 'R', QDate(2025, 12, 10));
    v.zpusUOdp = QStringLiteral("1");
    v.dobaUOdp = 12;
    const ObdobiRegistru r = registr(2026, 4);
    UcetniPlan plan = PrepocetUOdpisu(v, DanovyPlan{}, r);
    ASSERT_EQ(plan.mesice.size(), 12u);   // 100 a month, January to March claimed
    v.porizCena = kc(2100);
    const Currency rocni = PrepocetUOdpisuOdObdobi(plan, v, DanovyPlan{}, r);
    // 2 100 - 300 claimed over the 9 months left: 200 each
    ASSERT_EQ(plan.mesice.size(), 12u);
    EXPECT_EQ(plan.mesice[2].odpisy, kc(100));
    EXPECT_EQ(plan.mesice[3].odpisy, kc(200));
    EXPECT_EQ(plan.mesice.back().odpisy, kc(200));
    EXPECT_EQ(rocni, kc(2100));
    // a further increase finds no unclaimed month left to share it: months follow the last one
    for (auto& m : plan.mesice) { m.obdobiUc = m.obdobi; }
    v.porizCena = kc(2500);
    PrepocetUOdpisuOdObdobi(plan, v, DanovyPlan{}, r);
    std::set<int32_t> obdobi;
    for (const auto& m : plan.mesice) EXPECT_TRUE(obdobi.insert(m.obdobi).second) << m.obdobi;
    // the 400 over the 12 months of the own plan: 34 a month from January 2027, the last one 26
    ASSERT_EQ(plan.mesice.size(), 24u);
    EXPECT_EQ(plan.mesice[12].obdobi, 202701);
    EXPECT_EQ(plan.mesice[12].odpisy, kc(34));
    EXPECT_EQ(plan.mesice.back().obdobi, 202712);
    EXPECT_EQ(plan.mesice.back().odpisy, kc(26));
    Currency soucet;
    for (const auto& m : plan.mesice) soucet += m.odpisy;
    EXPECT_EQ(soucet, kc(2500));

    // rule "2": the months before April stay, the year's rest spread over April to December
    VstupOdpisu d = karta(12000, '2', 'R', QDate(2025, 6, 1));
    d.zpusUOdp = QStringLiteral("2");
    d.rUOdpis = kc(3000);
    DanovyPlan danovy;
    danovy.roky.push_back({.rok = 2025, .odpRok = 1, .odpisy = kc(1200)});
    danovy.roky.push_back({.rok = 2026, .odpRok = 2, .odpisy = kc(12000)});
    UcetniPlan p2 = PrepocetUOdpisu(d, danovy, r);
    const size_t pred = std::count_if(p2.mesice.begin(), p2.mesice.end(), [](const auto& m) { return m.obdobi < 202604; });
    PrepocetUOdpisuOdObdobi(p2, d, danovy, r);
    EXPECT_EQ(size_t(std::count_if(p2.mesice.begin(), p2.mesice.end(), [](const auto& m) { return m.obdobi < 202604; })), pred);
    Currency od4;
    for (const auto& m : p2.mesice)
        if (m.obdobi >= 202604) od4 += m.odpisy;
    EXPECT_EQ(od4, kc(9000));
}
