// The wage assessments in a real firm database made from the template: the
// split of a rate, the write that sets the employee's wage only for the
// payroll month, the history of each write and delete, and what is refused.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/vymery.h"
#include "platform/memtable/memtable.h"
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

using namespace Vymery;

namespace {

// Expected texts with Czech letters are decoded as UTF-8; read as Latin-1, each accented letter
// would turn into two wrong characters and no comparison would match.
QString tv(const char* t) { return QString::fromUtf8(t); }

// Each test starts with one hourly and one monthly employee. Novák has class 1 and an hourly rate
// of 90, Malá class 2 and a monthly wage of 25000. Neither has a personal part, so a later value
// in Osobni1 comes from the write under test.
struct VymeryFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, TridaISP, Uvazek, HodSazba, MesMzda, Osobni1)"
                              " values (1, 'Novák', 'Jan', '1', 8, 90, 0, 0)"));
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, TridaISP, Uvazek, HodSazba, MesMzda, Osobni1)"
                              " values (2, 'Malá', 'Eva', '2', 8, 0, 25000, 0)"));
    }
    // The draft is made for payroll month 202405 and dated 3 May 2024. Its read-only transaction
    // ends on return, before a test goes on to write the draft.
    Vymer novy(int c)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        return NovyVymer(t, c, 202405, QDate(2024, 5, 3));
    }
    // Rows come sorted by their text, not by time, so expected lists must follow the alphabet:
    // Oprava, Výmaz, Zápis.
    QStringList historie() { return testsupport::radky(dm.pFIBDBData, QStringLiteral("select CPracov, Obdobi, Text, CU from M071 order by Text")); }
};

}   // namespace

TEST(Vymery, TheSplitOfARate)
{
    // One amount, zadano, is entered in the field pole, and c1, c2 and c are the basic part,
    // personal part and total expected after the split. Amounts are whole: 155 at 70 % is 108.5,
    // so the basic part is 109 and the personal part the remaining 46. From a basic part of 100
    // the total is 100 / 0.7 = 142.86, so 143, which leaves 43.
    const struct { const char* nazev; int p1, p2; Pole pole; int zadano; int c1, c2, c; } pripady[] = {
        {"total 155 at 70/30", 70, 30, Pole::HodTarif, 155, 109, 46, 155},
        {"basic 100 at 70/30", 70, 30, Pole::HodTarif1, 100, 100, 43, 143},
        {"monthly total at 80/20", 80, 20, Pole::MesTarif, 30001, 24001, 6000, 30001},
        {"monthly basic at 80/20", 80, 20, Pole::MesTarif1, 24001, 24001, 6000, 30001},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Vymer v;
        v.procTar1 = Currency::fromInt(p.p1);
        v.procTar2 = Currency::fromInt(p.p2);
        const bool hod = p.pole == Pole::HodTarif || p.pole == Pole::HodTarif1;
        // The references point into v at either the hourly or the monthly amounts, so the same
        // checks read what Rozdel wrote for both kinds.
        Currency& c1 = hod ? v.hodTarif1 : v.mesTarif1;
        Currency& c2 = hod ? v.hodTarif2 : v.mesTarif2;
        Currency& c = hod ? v.hodTarif : v.mesTarif;
        (p.pole == Pole::HodTarif || p.pole == Pole::MesTarif ? c : c1) = Currency::fromInt(p.zadano);
        EXPECT_TRUE(Rozdel(v, p.pole).isEmpty());
        EXPECT_EQ(c1, Currency::fromInt(p.c1));
        EXPECT_EQ(c2, Currency::fromInt(p.c2));
        EXPECT_EQ(c, Currency::fromInt(p.c));
    }
    // a split of 120/30 or with no basic part divides nothing
    for (const auto& [p1, p2] : {std::pair{120, 30}, std::pair{0, 100}, std::pair{70, 20}, std::pair{110, -10}}) {
        // A sum of 100 is not enough: 0/100 and 110/-10 reach it and are still refused, while
        // 120/30 and 70/20 miss it.
        Vymer v;
        v.procTar1 = Currency::fromInt(p1);
        v.procTar2 = Currency::fromInt(p2);
        v.hodTarif1 = Currency::fromInt(100);
        EXPECT_FALSE(Rozdel(v, Pole::HodTarif1).isEmpty()) << p1 << "/" << p2;
        // A refused split leaves the personal part and the total at zero instead of half computed.
        EXPECT_EQ(v.hodTarif2, Currency());
        EXPECT_EQ(v.hodTarif, Currency());
    }
}

TEST_F(VymeryFirmy, ANewAssessmentTakesTheEmployeeAndItsSplitByTheClassification)
{
    const Vymer h = novy(1);
    EXPECT_EQ(h.jmenPrac(), QStringLiteral("Novák Jan"));
    EXPECT_EQ(h.obdobi, 202405);
    // The percentages follow TridaISP: class 1 gives 70/30, and class 2 below gives 80/20.
    EXPECT_EQ(h.procTar1, Currency::fromInt(70));
    EXPECT_EQ(h.procTar2, Currency::fromInt(30));
    const Vymer m = novy(2);
    EXPECT_TRUE(m.mesicni());
    EXPECT_EQ(m.procTar1, Currency::fromInt(80));
    EXPECT_EQ(m.procTar2, Currency::fromInt(20));
    // Employee 9 is not in M020, which is reported by an exception and not by an empty assessment.
    EXPECT_THROW(novy(9), TOdmitnutiUkonu);
}

TEST_F(VymeryFirmy, TheCurrentAssessmentSetsTheWageAndEveryWriteAndDeleteIsInTheHistory)
{
    Vymer v = novy(1);
    v.hodTarif = Currency::fromInt(155);
    ASSERT_TRUE(Rozdel(v, Pole::HodTarif).isEmpty());
    // The assessment's period equals the payroll month 202405, so the basic part 109 goes to
    // HodSazba, replacing 90, and the personal part 46 to Osobni1. The last argument, 3, returns
    // as CU in the history.
    ASSERT_TRUE(Zapis(dm.pFIBDBData, v, false, 202405, 3).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select HodSazba, Osobni1 from M020 where CPracov = 1")),
              QStringList{QStringLiteral("109|46")});
    // a later period is kept without changing the wage
    v.obdobi = 202407;
    v.hodTarif1 = Currency::fromInt(120);
    ASSERT_TRUE(Rozdel(v, Pole::HodTarif1).isEmpty());
    // With true the history says Oprava instead of Zápis. The row for 202405 stays and 202407 is
    // added beside it, as the two rows read below show.
    ASSERT_TRUE(Zapis(dm.pFIBDBData, v, true, 202405, 3).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select HodSazba, Osobni1 from M020 where CPracov = 1")),
              QStringList{QStringLiteral("109|46")});
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        const std::vector<Vymer> r = Nacti(t, 1);
        ASSERT_EQ(r.size(), 2u);
        // Rows come in period order, so r[1] is 202407: 120 / 0.7 = 171.43, rounded to 171.
        EXPECT_EQ(r[1].hodTarif, Currency::fromInt(171));
        EXPECT_EQ(r[0].datVyst, QDate(2024, 5, 3));
    }
    ASSERT_TRUE(Smaz(dm.pFIBDBData, 1, 202407, 202405, 3).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select Obdobi from M161")), QStringList{QStringLiteral("202405")});
    // The row is already gone, so the same delete is refused, and it adds no line to the history
    // checked next.
    EXPECT_EQ(Smaz(dm.pFIBDBData, 1, 202407, 202405, 3).stav, TVysledekUkonu::Stav::Odmitnuto);
    // The second column is the payroll month of the action, 202405 in all three rows; the
    // assessment's own period stands in the text. Only the write for the payroll month mentions
    // the update of the wage.
    EXPECT_EQ(historie(), (QStringList{tv("1|202405|Oprava výměru na období 202407 - základ: 120, osobní: 51|3"),
                                       tv("1|202405|Výmaz výměru na období 202407|3"),
                                       tv("1|202405|Zápis výměru na období 202405 - základ: 109, osobní: 46, aktualizace mzdy pracovníka|3")}));
}

TEST_F(VymeryFirmy, AMonthlyWageAssessmentSetsTheMonthlyWage)
{
    Vymer v = novy(2);
    // 80 % of 31000 is 24800 and the rest 6200. The basic part goes to MesMzda, the personal part
    // to the same Osobni1 that hourly employees use, and HodSazba stays 0.
    v.mesTarif = Currency::fromInt(31000);
    ASSERT_TRUE(Rozdel(v, Pole::MesTarif).isEmpty());
    ASSERT_TRUE(Zapis(dm.pFIBDBData, v, false, 202405, 3).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select MesMzda, Osobni1, HodSazba from M020 where CPracov = 2")),
              QStringList{QStringLiteral("24800|6200|0")});
}

TEST_F(VymeryFirmy, WhatIsRefusedWritesNothing)
{
    const Vymer dobry = novy(1);
    // Each case spoils one field in a fresh copy of the draft, so a refusal can't come from an
    // earlier case. Setting only the first percentage to 120 leaves 30 in the second, a sum of
    // 150.
    const struct { const char* nazev; std::function<void(Vymer&)> zmena; } pripady[] = {
        {"split 120/30", [](Vymer& v) { v.procTar1 = Currency::fromInt(120); }},
        {"no month", [](Vymer& v) { v.obdobi = 202413; }},
        {"no period", [](Vymer& v) { v.obdobi = 0; }},
        {"no date", [](Vymer& v) { v.datVyst = QDate(); }},
        {"negative", [](Vymer& v) { v.hodTarif2 = Currency::fromInt(-5); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Vymer v = dobry;
        p.zmena(v);
        EXPECT_FALSE(Kontrola(v).isEmpty());
        // The write refuses by itself, whether or not the caller asked Kontrola first.
        EXPECT_EQ(Zapis(dm.pFIBDBData, v, false, 202405, 3).stav, TVysledekUkonu::Stav::Odmitnuto);
    }
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M161")), 0);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M071")), 0);
}

// The overview's rows: the periods, the employee and centre ranges, the order;
// entries that are no periods or numbers refused.
TEST_F(VymeryFirmy, TheOverviewTakesItsPeriodsEmployeesAndCentres)
{
    // Three assessments fall in 2024 and one in 2025; employee 1 belongs to centre 10 and employee
    // 2 to centre 20.
    for (const auto& [c, obdobi, stred] : {std::tuple{1, 202401, "10"}, std::tuple{1, 202405, "10"}, std::tuple{2, 202405, "20"},
                                           std::tuple{2, 202501, "20"}}) {
        Vymer v = novy(c);
        v.obdobi = obdobi;
        v.stred = QLatin1String(stred);
        v.hodTarif = Currency::fromInt(100);
        ASSERT_TRUE(Zapis(dm.pFIBDBData, v, false, 202405, 3).hotovo());
    }
    // Checks the request first, then reads the overview into a memory table and returns each row
    // as period, number and name, in the order delivered.
    const auto prehled = [&](ZadaniPrehledu z) {
        EXPECT_EQ(KontrolaPrehledu(z), QString());
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        MemTable r(QStringLiteral("R"));
        NactiPrehled(t, z, r);
        QStringList s;
        for (r.First(); !r.Eof(); r.Next())
            s << QStringLiteral("%1 %2 %3").arg(r.FieldByName(QStringLiteral("OBDOBI")).AsInteger())
                     .arg(r.FieldByName(QStringLiteral("CPRACOV")).AsInteger()).arg(r.FieldByName(QStringLiteral("JMENPRAC")).AsString());
        return s;
    };
    ZadaniPrehledu z;
    z.obdobi1 = QStringLiteral("202401");
    z.obdobi2 = QStringLiteral("202412");
    EXPECT_EQ(prehled(z), (QStringList{QStringLiteral("202401 1 Novák Jan"), QStringLiteral("202405 1 Novák Jan"),
                                       QString::fromUtf8("202405 2 Malá Eva")}));
    // The period still sorts first and the name only within it: in 202405 Malá now precedes Novák,
    // while row 0 remains 202401.
    z.podleJmena = true;
    EXPECT_EQ(prehled(z)[1], QString::fromUtf8("202405 2 Malá Eva"));
    z.cPracov1 = QStringLiteral("2");
    EXPECT_EQ(prehled(z).size(), 1);
    z.cPracov1.clear();
    // With no upper centre the lower one stands alone: 10 gives its two rows of 2024, not the row
    // of centre 20.
    z.stred1 = QStringLiteral("10");
    EXPECT_EQ(prehled(z).size(), 2);
    z.stred2 = QStringLiteral("20");
    z.obdobi2 = QStringLiteral("202501");
    EXPECT_EQ(prehled(z).size(), 4);
    EXPECT_EQ(SestavaPrehledu(z), QStringLiteral("TMZMVYM1"));
    // The value of druh selects the report: the default gives TMZMVYM1 and 2 gives TMZMVYM3.
    z.druh = 2;
    EXPECT_EQ(SestavaPrehledu(z), QStringLiteral("TMZMVYM3"));

    // In turn: month 13, a range running backwards, a period without its month, no periods, and an
    // employee number that is no number. The first pair is in ascending order, so only the month
    // can be the reason.
    const struct { const char* o1; const char* o2; const char* c1; } zle[] = {
        {"202413", "202501", ""}, {"202405", "202401", ""}, {"2024", "202412", ""}, {"", "", ""}, {"202401", "202412", "ab"},
    };
    for (const auto& p : zle) {
        ZadaniPrehledu spatne;
        spatne.obdobi1 = QLatin1String(p.o1);
        spatne.obdobi2 = QLatin1String(p.o2);
        spatne.cPracov1 = QLatin1String(p.c1);
        EXPECT_FALSE(KontrolaPrehledu(spatne).isEmpty()) << p.o1 << " " << p.o2 << " " << p.c1;
    }
}
