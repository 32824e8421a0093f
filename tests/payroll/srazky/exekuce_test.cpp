// The distraint deduction and the meal vouchers of a wage record, computed
// with the statutory amounts the firm template holds for each period.
#include "payroll/vypocet/exekuce.h"
#include "payroll/vypocet/stravenky.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "shared/firmatest.h"
#include "payroll/srazky/srazkytest.h"

using srazkytest::Kc;
using srazkytest::T;

namespace {


using mzdy::DruhPohledavky;

struct Exekuce : firmatest::FirmaTest {
    // Opens a read-only transaction of its own for each call, so rows written just before, such as
    // employee 7 below, can be read, and two calls share no state but the database.
    mzdy::PodkladyExekuce podklady(int cPracov, int obdobi)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        return mzdy::NactiPodkladyExekuce(tr, cPracov, obdobi);
    }
};

} // namespace

// Basic amount 13 638, per dependant 3 409.50 and the limit 30 686 from 2023
// on: the unseizable amount rounded up to crowns, the thirds rounded up too.
TEST_F(Exekuce, TheSeizablePartFollowsThePeriodsAmounts)
{
    // One row is one calculation: the fields up to druh are the input, the last five the expected
    // result in whole crowns. ciMzda is text so that a wage with hellers, 20000.50, takes the same
    // path as the others.
    struct Pripad {
        const char* nazev;
        int obdobi;
        const char* ciMzda;
        int osob;
        bool manzel, bezZakladni, bezBydleni;
        DruhPohledavky druh;
        int nezab, predn, nepredn, bezOmezeni, celkem;
    };
    // The first row traced: 13 638 + 3 409.50 = 17 047.50, raised to 17 048; of the remaining 2
    // 952 a third is 984. A priority claim takes two thirds, 1 968, and the employee keeps 17 048
    // + 984 = 18 032. From the same wage a non-priority claim takes one third, and with both kinds
    // each claim gets one.
    const Pripad pripady[] = {
        {"one dependant, priority", 202301, "20000", 1, false, false, false, DruhPohledavky::Prednostni,
         18032, 1968, 0, 0, 1968},
        {"one dependant, non-priority", 202301, "20000", 1, false, false, false, DruhPohledavky::Neprednostni,
         19016, 0, 984, 0, 984},
        {"one dependant, both kinds", 202301, "20000", 1, false, false, false, DruhPohledavky::Obe,
         18032, 984, 984, 0, 1968},
        // nothing is seized; the unseizable amount stays what the law gives
        {"a wage below the unseizable amount", 202601, "15000", 1, false, false, false, DruhPohledavky::Prednostni,
         17048, 0, 0, 0, 0},
        // 60 000 − 17 048 − 30 686 = 12 266, less the rounding of the third 10 228.67
        {"above the limit the rest goes without restriction", 202601, "60000", 1, false, false, false,
         DruhPohledavky::Prednostni, 27277, 20458, 0, 12265, 32723},
        {"two dependants and the spouse", 202406, "30000", 2, true, false, false, DruhPohledavky::Neprednostni,
         27957, 0, 2045, 0, 2045},
        {"basic amount counted elsewhere", 202512, "25000", 0, false, true, false, DruhPohledavky::Prednostni,
         8334, 16668, 0, 0, 16668},
        // 13 638 − 840, 3 409.50 − 280 and 30 686 − 2 240
        {"without the housing-cost increase", 202301, "20000", 1, false, false, true, DruhPohledavky::Prednostni,
         17286, 2716, 0, 0, 2716},
        {"hellers of the net wage", 202601, "20000.50", 1, false, false, false, DruhPohledavky::Prednostni,
         18033, 1970, 0, 0, 1970},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const mzdy::PodkladyExekuce pod = podklady(1, p.obdobi);
        // An empty list means no amount was reported missing. Without this stop a gap in the table
        // would show up further down as a row of wrong deductions.
        ASSERT_TRUE(pod.chybiHodnoty.isEmpty()) << pod.chybiHodnoty.toStdString();
        // The amounts loaded are the full ones in each row, also in the one without the
        // housing-cost increase: that choice enters through z.bezBydleni, and SrazkaExekuce takes
        // the reduction off.
        EXPECT_EQ(pod.hodnoty.zakladni, Kc("13638"));
        EXPECT_EQ(pod.hodnoty.naOsobu, Kc("3409.5"));
        EXPECT_EQ(pod.hodnoty.hranice, Kc("30686"));
        EXPECT_TRUE(pod.hodnoty.lzeBezBydleni());
        mzdy::ZadaniExekuce z;
        z.ciMzda = Kc(p.ciMzda);
        z.pocetOsob = p.osob;
        z.manzel = p.manzel;
        z.bezZakladni = p.bezZakladni;
        z.bezBydleni = p.bezBydleni;
        z.druh = p.druh;
        const mzdy::VysledekExekuce v = mzdy::SrazkaExekuce(z, pod.hodnoty);
        // The spouse counts as one more dependant: 13 638 + 3 × 3 409.50 gives 23 867, and a third
        // of the remaining 6 133 is raised to 2 045. The thirds left to the employee are raised
        // too, so 27 957 kept and 2 045 seized add up to 30 002, not to the wage of 30 000.
        EXPECT_EQ(v.NezabCastka, Kc(p.nezab));
        EXPECT_EQ(v.PrednPohl, Kc(p.predn));
        EXPECT_EQ(v.NeprednPohl, Kc(p.nepredn));
        EXPECT_EQ(v.BezOmezeni, Kc(p.bezOmezeni));
        // The total is the sum of the three parts above, for the wage of 60 000 it is 20 458 + 0 +
        // 12 265 = 32 723.
        EXPECT_EQ(v.Celkem, Kc(p.celkem));
    }
}

// The employee's state and children come from the personnel record; a period
// the table has no amounts for is named, never computed with zeros; before
// 2022 the court's choice does not exist.
TEST_F(Exekuce, TheEmployeeAndThePeriodGiveWhatTheDialogStartsFrom)
{
    // The only employee this test writes. STAV '2' is what comes back as manzel, DETIDAN as
    // detiDan.
    proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, STAV, DETIDAN) values (7, :P, '2', 3)"),
           [](db::Query& q) { q.ParamByName(QStringLiteral("P")).setString(T("Nováková")); });
    mzdy::PodkladyExekuce p = podklady(7, 202601);
    EXPECT_TRUE(p.nalezen);
    EXPECT_TRUE(p.manzel);
    EXPECT_EQ(p.detiDan, 3);

    // No employee 8 was written. The call still returns, with no spouse and no children, so only
    // nalezen tells this from a single, childless employee.
    p = podklady(8, 202601);
    EXPECT_FALSE(p.nalezen);
    EXPECT_FALSE(p.manzel);
    EXPECT_EQ(p.detiDan, 0);

    p = podklady(7, 201401);
    EXPECT_TRUE(p.chybiHodnoty.contains(QStringLiteral("NezabCastkaZakl"))) << p.chybiHodnoty.toStdString();
    EXPECT_TRUE(p.chybiHodnoty.contains(QStringLiteral("HraniceSrazek"))) << p.chybiHodnoty.toStdString();

    // A period can have its amounts and still not allow bezBydleni, so an empty chybiHodnoty does
    // not answer that question; lzeBezBydleni has to be asked as well.
    p = podklady(7, 202112);
    EXPECT_TRUE(p.chybiHodnoty.isEmpty());
    EXPECT_FALSE(p.hodnoty.lzeBezBydleni());
}

// Slots are numbered from 1 but the names sit in an array from 0, so slot 4 has its name in
// SrNazev[3]. SlotExekuce passes over kind 11 in slot 1 and gives slot 4 with kind 21 ahead of
// slot 6 with kind 22.
TEST(SlotyExekuce, TheTotalGoesIntoTheDistraintSlotOrTheOneTyped)
{
    ZaznamMzdy z;
    z.DruhSraz1 = QStringLiteral("11");
    z.Srazka1 = Kc(500);
    z.DruhSraz4 = QStringLiteral("21");
    z.SrNazev[3] = T("Exekuce Novák");
    z.DruhSraz6 = QStringLiteral("22");
    EXPECT_EQ(mzdy::SlotExekuce(z), 4);

    // a slot of its own keeps its kind and name
    ASSERT_TRUE(mzdy::VlozExekuci(z, 4, Kc(1968)));
    EXPECT_EQ(z.DruhSraz4, QStringLiteral("21"));
    EXPECT_EQ(z.SrNazev[3], T("Exekuce Novák"));
    EXPECT_EQ(z.Srazka4, Kc(1968));

    // an empty slot becomes a distraint
    ASSERT_TRUE(mzdy::VlozExekuci(z, 10, Kc(984)));
    EXPECT_EQ(z.DruhSraz10, QStringLiteral("20"));
    EXPECT_EQ(z.SrNazev[9], QStringLiteral("Exekuce"));
    EXPECT_EQ(z.Srazka10, Kc(984));

    // Slots 0 and 11 lie just outside the range, and a refusal must leave the record as the copy
    // has it. Zero is also what SlotExekuce returns when it finds nothing, so handing that result
    // straight on writes nothing.
    const ZaznamMzdy pred = z;
    EXPECT_FALSE(mzdy::VlozExekuci(z, 0, Kc(1)));
    EXPECT_FALSE(mzdy::VlozExekuci(z, 11, Kc(1)));
    EXPECT_TRUE(z.stejneSloupce(pred));

    // Kind 12 is no distraint, and the empty slots around it are not offered in its place: the
    // result is 0 and the slot has to be chosen by the caller.
    ZaznamMzdy bez;
    bez.DruhSraz2 = QStringLiteral("12");
    EXPECT_EQ(mzdy::SlotExekuce(bez), 0);
}

// One voucher for each day begun from a hundredth; the allowance rounded up to crowns.
TEST(Stravenky, VouchersOfTheDaysWorked)
{
    struct Pripad {
        const char* dny;
        int poc;
        const char* celk;
        const char* pausal;
    };
    // 20.25 days begin a 21st voucher, 21 × 55 = 1 155, while 20.005 is over by less than a
    // hundredth and stays at 20. The allowance too is counted from whole vouchers; 20.25 × 107.50
    // would give just 2 176.88.
    const Pripad pripady[] = {
        {"20.25", 21, "1155", "2258"},   // 21 × 107.50 = 2 257.50
        {"20", 20, "1100", "2150"},
        {"20.005", 20, "1100", "2150"},
        {"0", 0, "0", "0"},
    };
    // Filled by position: voucher rate, allowance rate, deduction kind. The two rates have the
    // same type, so the compiler would not notice them swapped.
    mzdy::NastaveniStravenek n{Kc(55), Kc("107.5"), QStringLiteral("31")};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.dny);
        ZaznamMzdy z;
        z.OdpracDny = Kc(p.dny);
        const mzdy::Stravenky s = mzdy::NavrhStravenek(n, z);
        EXPECT_EQ(s.OdpracDny, Kc(p.dny));
        EXPECT_EQ(s.PocStrav, p.poc);
        EXPECT_EQ(s.CelkStrav, Kc(p.celk));
        EXPECT_EQ(s.CelkStravPausal, Kc(p.pausal));
    }
}

TEST(Stravenky, RefusalsAndTheQuestionOfAnAgreement)
{
    const QString nenastaveno = T("Není nastavena sazba za stravenku nebo kód srážky !\rDoplňte nastavení parametrů srážek !");
    struct Pripad {
        const char* nazev;
        int sazba;
        int pausal;
        const char* kod;
        const char* druhSlotu5;
        QString zprava;
    };
    // The voucher rate needs a deduction kind because vouchers are deducted in a slot; the
    // allowance needs none. A kind without a rate is not enough. In the last row slot 5 already
    // holds the kind 31 of the settings, so a second deduction is refused.
    const Pripad pripady[] = {
        {"nothing set", 0, 0, "31", "", nenastaveno},
        {"a rate without a deduction kind", 55, 0, "", "", nenastaveno},
        {"the allowance alone is enough", 0, 100, "", "", {}},
        {"the rate with its kind", 55, 0, "31", "", {}},
        {"the vouchers are deducted already", 55, 0, "31", "31", T("Srážka na stravenky je již zadána !")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ZaznamMzdy z;
        z.DruhSraz5 = QString::fromLatin1(p.druhSlotu5);
        // An empty text means the calculation may go on; the {} in the table compares equal to it.
        EXPECT_EQ(mzdy::OdmitnutiStravenek({Kc(p.sazba), Kc(p.pausal), QString::fromLatin1(p.kod)}, z), p.zprava);
    }
    // An agreement is no reason to refuse: it comes as a question from a function of its own, with
    // the record's kind in the text, and 101 raises none.
    ZaznamMzdy z;
    z.DrPracPom = 101;
    EXPECT_TRUE(mzdy::OtazkaStravenek(z).isEmpty());
    z.DrPracPom = 708;
    EXPECT_EQ(mzdy::OtazkaStravenek(z), T("Pracovník má dohodu (708) !\rPokračovat ve výpočtu ?"));
}

TEST(Stravenky, TheDeductionTakesTheFirstFreeSlotAndTheAllowanceItsFields)
{
    mzdy::Stravenky s;
    s.PocStrav = 21;
    s.CelkStrav = Kc(1155);
    s.CelkStravPausal = Kc(2258);

    ZaznamMzdy z;
    z.DruhSraz1 = QStringLiteral("11");
    z.Srazka2 = Kc(100);   // an amount without a kind holds its slot
    ASSERT_TRUE(mzdy::VlozStravenky(z, QStringLiteral("31"), s));
    EXPECT_EQ(z.DruhSraz3, QStringLiteral("31"));
    EXPECT_EQ(z.SrNazev[2], QStringLiteral("Stravenky (21 ks)"));
    EXPECT_EQ(z.Srazka3, Kc(1155));
    EXPECT_EQ(z.Srazka2, Kc(100));
    EXPECT_EQ(z.DruhSraz2, QString());

    // The allowance takes no deduction slot. Its days are the number of vouchers, 21, and not the
    // days worked, which this record does not even have.
    mzdy::VlozPausal(z, s);
    EXPECT_EQ(z.StrPausal, Kc(2258));
    EXPECT_EQ(z.StrPausalDny, Kc(21));

    ZaznamMzdy plny;
    // DruhSrazky gives a reference into the record, so slots can be filled by number. The
    // remainder keeps the kinds at two characters from slot 10 on, and none is 31, so the refusal
    // below comes from the lack of room.
    for (int n = 1; n <= mzdy::PocetSrazek; ++n) mzdy::DruhSrazky(plny, n) = QStringLiteral("1%1").arg(n % 10);
    const ZaznamMzdy pred = plny;
    EXPECT_EQ(mzdy::VolnaSrazka(plny), 0);
    EXPECT_FALSE(mzdy::VlozStravenky(plny, QStringLiteral("31"), s));
    EXPECT_TRUE(plny.stejneSloupce(pred));
}
