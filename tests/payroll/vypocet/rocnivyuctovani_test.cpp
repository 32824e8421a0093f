// The employee's annual settlement: the year's tax, the credits and the child
// benefit by the tax year of the row, the law from 2024 (the higher rate above
// 36 average wages, the bonus only with six minimum wages of income, no
// student credit and no union deduction), and a base rounded down to hundreds.
#include "payroll/vypocet/rocnivyuctovani.h"

namespace rocnivyuctovanitest {

Currency K(int64_t kc) { return Currency::fromInt(kc); }

// The brackets before 2024 as the firm's table would give them: 15 % from 0.
Currency patnactProcent(Currency zaklad, int) { return Currency::fromRaw(zaklad.raw() * 15 / 100); }

mzdy::RocniVyuctovani radek(int rok, int64_t r59, int64_t r27)
{
    mzdy::RocniVyuctovani r;
    r.zdanObd = rok;
    r.zaklad1 = K(r59);
    r.zaloha1 = K(r27);
    r.slevaPopl = mzdy::ZakladniSlevaRocni(rok);
    return r;
}

TEST(RocniVyuctovaniDane, TaxCreditsAndOverpaymentByTheTaxYear)
{
    struct Pripad { int rok; int64_t r59, r27, dan, danPoSl, preplatek; const char* znamenko; };
    for (const Pripad& p : {Pripad{2023, 300000, 40000, 45000, 14160, 25840, "+"},
                            Pripad{2024, 300000, 40000, 45000, 14160, 25840, "+"},
                            Pripad{2026, 2000000, 300000, 318976, 288136, 11864, "+"},
                            Pripad{2025, 1676052, 0, 251400, 220560, -220560, "-"},
                            Pripad{2024, 205600, 0, 30840, 0, 0, " "},
                            // 2021 to 2023: the higher rate above 48 average wages, with no brackets of the firm
                            Pripad{2023, 2000000, 0, 305156, 274316, -274316, "-"}}) {
        mzdy::RocniVyuctovani r = radek(p.rok, p.r59, p.r27);
        mzdy::PrepocetVyuctovani(r, patnactProcent);
        EXPECT_EQ(r.slevaPopl, K(30840)) << p.rok;
        EXPECT_EQ(r.dan, K(p.dan)) << p.rok << " " << p.r59;
        EXPECT_EQ(r.danPoSl, K(p.danPoSl)) << p.rok << " " << p.r59;
        EXPECT_EQ(r.preplatek, K(p.preplatek)) << p.rok << " " << p.r59;
        EXPECT_EQ(r.preplZ, QString::fromLatin1(p.znamenko)) << p.rok << " " << p.r59;
    }
    mzdy::RocniVyuctovani r = radek(2026, 0, 0);
    r.zaklad1 = Currency::fromRaw(123456 * Currency::Scale + 7800);   // 123 456.78
    mzdy::PrepocetVyuctovani(r, patnactProcent);
    EXPECT_EQ(r.snizZakl, K(123400));
    EXPECT_EQ(mzdy::ZakladniSlevaRocni(2011), K(23640));
    EXPECT_EQ(mzdy::ZakladniSlevaRocni(2020), K(24840));
    EXPECT_EQ(mzdy::ZakladniSlevaRocni(2021), K(27840));
}

// The child benefit: a claim equal to the tax after credits is all credit;
// the bonus needs the year's least income (48 000 Kč up to 2023, six minimum
// wages from 2024) and at least 100 Kč left; what the months paid is settled.
TEST(RocniVyuctovaniDane, ChildBenefitAsCreditAndBonusByTheYearsLeastIncome)
{
    mzdy::RocniVyuctovani rovno = radek(2023, 300000, 40000);
    rovno.dzNarok = K(14160);
    mzdy::PrepocetVyuctovani(rovno, patnactProcent);
    EXPECT_EQ(rovno.dzSleva, K(14160));
    EXPECT_EQ(rovno.dzBonus, K(0));
    EXPECT_EQ(rovno.zuctDanPo, K(0));
    EXPECT_EQ(rovno.zuctRozdil, K(40000));
    EXPECT_EQ(rovno.preplatek, K(0));
    EXPECT_EQ(rovno.preplZ, QStringLiteral(" "));

    struct Pripad { int rok; int64_t r59, narok, vyplaceno, bonus, rozdil, doplatek; };
    for (const Pripad& p : {Pripad{2023, 50000, 15204, 15000, 15204, 204, 204},
                            Pripad{2024, 50000, 15204, 15000, 0, 0, 0},          // below 113 400
                            Pripad{2024, 113400, 15204, 15000, 15204, 204, 204},
                            Pripad{2026, 134300, 15204, 0, 0, 0, 0},            // below 134 400
                            Pripad{2026, 134400, 15204, 16000, 15204, -796, 0},
                            Pripad{2023, 40000, 15204, 0, 0, 0, 0}}) {
        mzdy::RocniVyuctovani r = radek(p.rok, p.r59, 0);
        r.dzNarok = K(p.narok);
        r.vyplBonus = K(p.vyplaceno);
        mzdy::PrepocetVyuctovani(r, patnactProcent);
        EXPECT_EQ(r.dzBonus, K(p.bonus)) << p.rok << " " << p.r59;
        EXPECT_EQ(r.rozdBonus, K(p.rozdil)) << p.rok << " " << p.r59;
        EXPECT_EQ(r.doplBonusu, K(p.doplatek)) << p.rok << " " << p.r59;
    }
    // a claim leaving less than 100 Kč after the credit gives no bonus
    mzdy::RocniVyuctovani malo = radek(2023, 300000, 0);
    malo.dzNarok = K(14160 + 99);
    mzdy::PrepocetVyuctovani(malo, patnactProcent);
    EXPECT_EQ(malo.dzBonus, K(0));
}

// What the law dropped from 2024 stays out of the sums even when typed.
TEST(RocniVyuctovaniDane, CreditsAndDeductionsTheLawDroppedFrom2024AreNotCounted)
{
    for (int rok : {2023, 2024}) {
        mzdy::RocniVyuctovani r = radek(rok, 300000, 0);
        r.slevaStud = K(4020);
        r.slevaSkol = K(17300);
        r.odbory = K(3000);
        r.zkousky = K(2000);
        r.dary = K(1000);
        mzdy::PrepocetVyuctovani(r, patnactProcent);
        EXPECT_EQ(r.nezdCelk, rok == 2023 ? K(6000) : K(1000)) << rok;
        EXPECT_EQ(r.slevaCelk, rok == 2023 ? K(30840 + 4020 + 17300) : K(30840)) << rok;
        EXPECT_EQ(r.snizZakl, rok == 2023 ? K(294000) : K(299000)) << rok;
    }
}

}   // namespace rocnivyuctovanitest
