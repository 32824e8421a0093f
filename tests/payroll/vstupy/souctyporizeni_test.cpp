// The wage entry of a month summed into the wage record from real rows of a
// firm database: each content code to its fields, the rounding of money by
// the firm's setting, the free days taken from the calendar when no item
// gives them, and items of other months and employees left out.
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "shared/firmatest.h"

namespace {

Currency KcSP(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

struct SouctyPorizeni : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral("delete from MC04"));   // the firm's wage types are these alone
        for (const char* d : {"100|1", "200|2", "300|4", "500|5", "510|10", "600|11", "700|47", "800|xx"}) {
            const QStringList p = QString::fromLatin1(d).split(QLatin1Char('|'));
            proved(QStringLiteral("insert into MC04 (DRUHMZD, NAZDRMZ, NAP) values ('%1', 'Druh %1', '%2')").arg(p[0], p[1]));
        }
    }
    void polozka(int cpracov, int obdobi, const char* druh, const char* dny, const char* hod, const char* kc,
                 const char* mn = "0", const char* saz = "0")
    {
        proved(QStringLiteral("insert into M140 (DOKLAD, OBDOBI, CPRACOV, DRUHMZD, DNYVP, HODVP, KCMZDY, MNOZPR, SAZBAMZD)"
                              " values (1, %1, %2, '%3', %4, %5, %6, %7, %8)")
                   .arg(obdobi)
                   .arg(cpracov)
                   .arg(QLatin1String(druh), QLatin1String(dny), QLatin1String(hod), QLatin1String(kc),
                        QLatin1String(mn), QLatin1String(saz)));
    }
    ZaznamMzdy secti(int zaok)
    {
        ZaznamMzdy z;
        z.OdpracKc = z.DovolKc = z.VolneDny = KcSP("99");   // what an earlier run left
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        VypocetMzdyM140(tr, 1, 201907, zaok, 8, z);
        return z;
    }
};

TEST_F(SouctyPorizeni, NoItemsLeaveZerosAndTheWeekendDays)
{
    const ZaznamMzdy z = secti(2);
    EXPECT_EQ(z.OdpracKc, Currency());
    EXPECT_EQ(z.DovolKc, Currency());
    EXPECT_EQ(z.VolneDny, KcSP("8"));
    EXPECT_EQ(z.Duch, QStringLiteral("A"));
}

TEST_F(SouctyPorizeni, EachCodeToItsFieldsRoundedByTheSetting)
{
    polozka(1, 201907, "100", "10", "80", "1234.5678");
    polozka(1, 201907, "100", "2", "16", "100");
    polozka(1, 201907, "200", "0", "5", "750.25");
    polozka(1, 201907, "300", "0", "0", "1000");
    polozka(1, 201907, "500", "2", "16", "2000.4");
    polozka(1, 201907, "510", "1", "8", "1000.3");   // holiday of the previous year: the same amount field
    polozka(1, 201907, "700", "0", "0", "150", "3", "50");
    polozka(1, 201907, "800", "5", "5", "5");        // a code that is no number adds nothing
    polozka(1, 201906, "100", "20", "160", "30000");   // another month
    polozka(2, 201907, "100", "20", "160", "30000");   // another employee

    struct Pripad {
        int zaok;
        const char *odpracKc, *dovolKc, *prescKc;
    };
    for (const Pripad& p : {Pripad{2, "1334.57", "3000.70", "750.25"}, Pripad{1, "1334.6", "3000.7", "750.3"},
                            Pripad{0, "1335", "3001", "750"}}) {
        const ZaznamMzdy z = secti(p.zaok);
        EXPECT_EQ(z.OdpracKc, KcSP(p.odpracKc)) << p.zaok;
        EXPECT_EQ(z.DovolKc, KcSP(p.dovolKc)) << p.zaok;
        EXPECT_EQ(z.PrescKc, KcSP(p.prescKc)) << p.zaok;
        EXPECT_EQ(z.OdpracDny, KcSP("12")) << p.zaok;
        EXPECT_EQ(z.Odprac_Hod, KcSP("96")) << p.zaok;
        EXPECT_EQ(z.Presc_Hod, KcSP("5")) << p.zaok;
        EXPECT_EQ(z.OdmenyKc, KcSP("1000")) << p.zaok;
        EXPECT_EQ(z.DovolDny, KcSP("2")) << p.zaok;
        EXPECT_EQ(z.DovolDnyP, KcSP("1")) << p.zaok;
        EXPECT_EQ(z.Pripl7Kc, KcSP("150")) << p.zaok;
        EXPECT_EQ(z.Pripl7Mn, KcSP("3")) << p.zaok;
        EXPECT_EQ(z.Pripl7Saz, KcSP("50")) << p.zaok;
        EXPECT_EQ(z.VolneDny, KcSP("8")) << p.zaok;
    }
    // an item of free days gives them instead of the calendar
    polozka(1, 201907, "600", "6", "0", "0");
    EXPECT_EQ(secti(2).VolneDny, KcSP("6"));
}

}   // namespace
