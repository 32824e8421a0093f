// The month's absences summed into the wage record from real rows of a firm
// database: what each kind adds, the free days and holidays they cover, and
// that an absence begun in the month before is left to that month.
#include <QDate>
#include <functional>
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/souctyabsenci.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "shared/firmatest.h"

namespace {

Currency KcSA(int64_t kc) { return Currency::fromInt(kc); }

struct SouctyAbsenci : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, UVAZEK) values (1, 'A', 8)"));
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, UVAZEK) values (2, 'B', 8)"));
        // the holiday of 5 July, a Friday in 2019, in the firm's list of holidays
        proved(QString::fromUtf8("insert into MC02 (DATUM, NAZEV) values ('2019-07-05', 'Den slovanských věrozvěstů')"));
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        m01 = std::make_unique<TFormM01>();
        ASSERT_TRUE(m01->NactiParametry());
        m01->NactiCiselniky(true);
    }
    std::unique_ptr<TFormM01> m01;
    // kind, first and last day, rate, calendar days, weekdays, free days, hours, amount
    void absence(int cpracov, const char* druh, const char* od, const char* doDne, int sazba, int kal, int prac,
                 int hod, int kc)
    {
        proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, SAZBA, DNUKAL, DNUNEMOC, DNUVOL,"
                              " HOD, KCNAHRDPN) values (%1, 201907, '%2', '%3', '%4', %5, %6, %7, %8, %9, %10)")
                   .arg(cpracov)
                   .arg(QLatin1String(druh), QLatin1String(od), QLatin1String(doDne))
                   .arg(sazba)
                   .arg(kal)
                   .arg(prac)
                   .arg(kal - prac)
                   .arg(hod)
                   .arg(kc));
    }
};

TEST_F(SouctyAbsenci, EachKindAddsToItsFields)
{
    struct Soucty {
        int nahrDny0, nahrDny1, nahrHod0, nahrHod1, nahrNemKc, izol, nemPojSocDny, oprNahr, volne, svatky;
    };
    struct Pripad {
        const char* nazev;
        std::function<void()> radky;
        Soucty s;
    };
    const Pripad pripady[] = {
        {"no absences", [] {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // 2.7.-10.7.2019: two weekend days, the holiday of 5 July on a Friday
        {"sickness at 60 per cent", [this] { absence(1, "E", "2019-07-02", "2019-07-10", 60, 9, 7, 56, 1200); },
         {2, 7, 0, 56, 1200, 0, 0, 0, 2, 1}},
        {"the first days at 0 per cent", [this] { absence(1, "E", "2019-07-15", "2019-07-17", 0, 3, 3, 24, 0); },
         {0, 3, 24, 0, 0, 0, 0, 0, 0, 0}},
        {"quarantine: compensation and its allowance, no free days",
         [this] { absence(1, "L", "2019-07-12", "2019-07-15", 60, 4, 2, 16, 500); }, {0, 0, 0, 0, 500, 500, 0, 0, 0, 0}},
        {"sickness benefit days", [this] { absence(1, "A", "2019-07-22", "2019-07-28", 0, 7, 5, 0, 0); },
         {0, 0, 0, 0, 0, 0, 7, 0, 2, 0}},
        {"unpaid leave", [this] { absence(1, "X", "2019-07-29", "2019-07-30", 0, 2, 2, 0, 300); },
         {0, 0, 0, 0, 0, 0, 0, 300, 0, 0}},
        {"begun last month, another employee", [this] {
             absence(1, "E", "2019-06-28", "2019-07-03", 60, 6, 4, 32, 800);
             absence(2, "E", "2019-07-02", "2019-07-03", 60, 2, 2, 16, 400);
         }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        proved(QStringLiteral("delete from M061"));
        p.radky();
        ZaznamMzdy z;
        z.CPracov = 1;
        z.Obdobi = 201907;
        // what an earlier run left is replaced
        z.NahrDny0 = z.NahrNemKc = z.Izol = z.OprNahr = KcSA(99);
        KontextMzdy k;
        k.volneDnyDPN = KcSA(99);
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        SectiAbsence(tr, z, k);
        EXPECT_EQ(z.NahrDny0, KcSA(p.s.nahrDny0)) << p.nazev;
        EXPECT_EQ(z.NahrDny1, KcSA(p.s.nahrDny1)) << p.nazev;
        EXPECT_EQ(z.NahrHod0, KcSA(p.s.nahrHod0)) << p.nazev;
        EXPECT_EQ(z.NahrHod1, KcSA(p.s.nahrHod1)) << p.nazev;
        EXPECT_EQ(z.NahrNemKc, KcSA(p.s.nahrNemKc)) << p.nazev;
        EXPECT_EQ(z.Izol, KcSA(p.s.izol)) << p.nazev;
        EXPECT_EQ(z.NemPojSocDny, KcSA(p.s.nemPojSocDny)) << p.nazev;
        EXPECT_EQ(z.OprNahr, KcSA(p.s.oprNahr)) << p.nazev;
        EXPECT_EQ(k.volneDnyDPN, KcSA(p.s.volne)) << p.nazev;
        EXPECT_EQ(k.svatkyDnyDPN, KcSA(p.s.svatky)) << p.nazev;
    }
}

}   // namespace
