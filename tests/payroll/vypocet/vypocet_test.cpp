// The month of an employee computed against the law: gross pay, health and
// social insurance, the tax advance or withholding with credits and the child
// benefit, net pay and payout, in a real firm database with the template's
// statutory values and payroll parameters.
#include <QDate>
#include "books/provadecukonu.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/zalohy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "shared/firmatest.h"

namespace {

Currency Kc(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
Currency Kc(int64_t kc) { return Currency::fromInt(kc); }

struct Vypocet : firmatest::FirmaTest {
    TM001Rec parametry;
    TDotazyBezObsluhy dotazy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        TFormM01 f;
        ASSERT_TRUE(f.NactiParametry());
        parametry = TM001;   // the firm's rates as a new firm has them
        parametry.ProcOdb = 1;
        zamestnanec(1, "101");
    }
    db::Database& data() { return dm.pFIBDBData; }

    void zamestnanec(int cislo, const char* druh, const QString& dalsi = {}, const QString& hodnoty = {})
    {
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM%1) values (%2, 'Nováková', '%3'%4)")
                   .arg(dalsi.isEmpty() ? QString() : QLatin1Char(',') + dalsi)
                   .arg(cislo)
                   .arg(QLatin1String(druh))
                   .arg(hodnoty.isEmpty() ? QString() : QLatin1Char(',') + hodnoty));
    }

    // A full month worked: every day of the month accounted for.
    static void celyMesic(VypocetMzdy& v, int obdobi)
    {
        const QDate prvni(obdobi / 100, obdobi % 100, 1);
        int vikend = 0;
        for (QDate d = prvni; d.month() == prvni.month(); d = d.addDays(1))
            if (d.dayOfWeek() > 5) ++vikend;
        const int dnu = prvni.daysInMonth();
        v.kontext.dnuCelkem = dnu;
        v.kontext.pocetDnuMM = dnu - vikend;
        v.kontext.MesFondDni = Kc(dnu);
        v.zaznam.OdpracDny = Kc(dnu - vikend);
        v.zaznam.VolneDny = Kc(vikend);
        v.zaznam.Odprac_Hod = Kc(8 * (dnu - vikend));
    }

    // A record of the employee with the gross pay as wage for time worked,
    // ready for a pass.
    std::unique_ptr<VypocetMzdy> mzda(db::Transaction& tr, int cislo, int obdobi, Currency hruba, int druh = 101)
    {
        auto v = std::make_unique<VypocetMzdy>(tr, parametry, dotazy);
        v->zaznam.CPracov = cislo;
        v->zaznam.Obdobi = obdobi;
        v->zaznam.DrPracPom = druh;
        v->zaznam.OdpracKc = hruba;
        v->upravuje = true;
        v->kontext.uvazek = Kc(8);
        v->kontext.DrPracPom = druh;
        v->kontext.DPP = druh >= 708 && druh <= 710;
        celyMesic(*v, obdobi);
        return v;
    }
    // The ordinary employee with a signed declaration claiming the taxpayer's credit.
    std::unique_ptr<VypocetMzdy> prohlaseni(db::Transaction& tr, int obdobi, Currency hruba)
    {
        auto v = mzda(tr, 1, obdobi, hruba);
        v->kontext.DanProh = QStringLiteral("A");
        v->zaznam.ZSD1 = Kc(2570);
        return v;
    }
    void uloz(const ZaznamMzdy& z)
    {
        db::Transaction t(data());
        ZapisZaznamMzdy(t, z);
        t.commit();
    }
};

} // namespace

// The published rates and limits of 2023 and 2026 (social 6.5 % and from 2024
// 7.1 %, employer 24.8 %, health 4.5 % + 9 % with the minimum base, the advance
// of 15 % and of 23 % above four average wages, the taxpayer's credit 2 570).
TEST_F(Vypocet, AFullMonthOfAnOrdinaryEmployeeFollowsTheLaw)
{
    struct Pripad {
        int obdobi;
        const char* hruba;
        int socZam; const char* socFirma;    // socZam < 0: not checked
        int zdrCelkem, zdrZam, zdrFirma;
        int zaloha;
        int uprZaklad;                       // 0: not checked
    };
    const Pripad pripady[] = {
        {202301, "30000", 1950, "7440", 4050, 1350, 2700, 1930, 30000},
        // 6.5 % of 30 077 is 1 955.005: the premium is rounded up from any fraction
        {202301, "30077", 1956, "7459.096", 4061, 1354, 2707, 1945, 30100},
        // below the minimum base of 17 300 the employer pays 13.5 % of the difference
        {202301, "10000", 650, "2480", 2336, 450, 1886, 0, 0},
        {202301, "161200", -1, "", 0, 0, 0, 21610, 0},
        // 23 % of what exceeds 161 296
        {202301, "200000", -1, "", 0, 0, 0, 30527, 0},
        {202601, "30000", 2130, "7440", 4050, 1350, 2700, 1930, 0},
        {202601, "30831", 2190, "7646.088", 4163, 1388, 2775, 2065, 30900},
        {202601, "15000", 1065, "3720", 3024, 675, 2349, 0, 0},
        {202601, "150000", -1, "", 0, 0, 0, 20178, 0},
    };
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.obdobi).arg(QLatin1String(p.hruba)).toStdString());
        auto v = prohlaseni(tr, p.obdobi, Kc(p.hruba));
        ASSERT_TRUE(v->PrepocetMzdy({})) << dotazy.texty.join('\n').toStdString();
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.HrMzda, Kc(p.hruba));
        EXPECT_EQ(z.KcCelkem, z.HrMzda);
        if (p.socZam >= 0) {
            EXPECT_EQ(z.PojSoc, Kc(p.socZam));
            EXPECT_EQ(z.PojSocFirma, Kc(p.socFirma));
            EXPECT_EQ(z.PojZdrPrac + z.PojZdrFirma, Kc(p.zdrCelkem));
            EXPECT_EQ(z.PojZdrPrac, Kc(p.zdrZam));
            EXPECT_EQ(z.PojZdrFirma, Kc(p.zdrFirma));
        }
        EXPECT_EQ(z.ZalohaDan, Kc(p.zaloha));
        EXPECT_EQ(z.DanCelkem, Kc(p.zaloha));
        if (p.uprZaklad) EXPECT_EQ(z.UprZaklDane, Kc(p.uprZaklad));
        EXPECT_EQ(z.CiMzda, z.HrMzda - z.PojSoc - z.PojZdrPrac - z.DanCelkem);
    }
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join('\n').toStdString();
}

// Below the minimum base the warning stays while the employer pays the difference.
TEST_F(Vypocet, TheMinimumHealthBaseWarnsAndTheEmployerPaysTheDifference)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = prohlaseni(tr, 202301, Kc(10000));
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_EQ(v->zaznam.ZPZ, Kc(17300));
    EXPECT_EQ(v->zaznam.ChybiZP, Kc(7300));
    EXPECT_EQ(v->popisky.zdravotniVarovani, QStringLiteral("Pozor, min.mzda pro ZP! Chybí 7300 Kč"));
    EXPECT_EQ(v->varovaniZP, v->popisky.zdravotniVarovani);
    // the employee who tops the base up himself pays the 9 % of the top-up too
    auto s = prohlaseni(tr, 202301, Kc(10000));
    s->kontext.VymZZP = 5;
    ASSERT_TRUE(s->PrepocetMzdy({}));
    EXPECT_EQ(s->zaznam.ZPZ, Kc(17300));
    EXPECT_EQ(s->zaznam.PojZdrPrac, Kc(1436));   // 4.5 % of 17 300 + 9 % of the 7 300 topped up
    EXPECT_EQ(s->zaznam.PojZdrPrac + s->zaznam.PojZdrFirma, Kc(2336));
    EXPECT_TRUE(s->popisky.zdravotniVarovani.isEmpty());
}

// The yearly cap of the social base: 200 000 a month in 2023 reaches 1 935 552
// in October; November pays nothing.
TEST_F(Vypocet, TheSocialCapStopsTheBaseInTheMiddleOfTheYear)
{
    for (int mes = 1; mes <= 11; ++mes) {
        SCOPED_TRACE(mes);
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        auto v = prohlaseni(tr, 202300 + mes, Kc(200000));
        ASSERT_TRUE(v->PrepocetMzdy({}));
        const Currency cekam = mes <= 9 ? Kc(200000) : mes == 10 ? Kc(135552) : Currency();
        EXPECT_EQ(v->zaznam.ZPS, cekam);
        EXPECT_EQ(v->zaznam.PojSoc, mzdy::NahoruProcento(cekam, Kc("6.5")));
        if (mes >= 10) EXPECT_EQ(v->popisky.socialniVarovani, QStringLiteral("Strop sociálního pojištění !"));
        ZaznamMzdy z = v->zaznam;
        tr.rollback();
        uloz(z);
    }
}

// Before 2013 health insurance had a yearly cap too; bases of the earlier
// months above it leave nothing, never a negative base.
TEST_F(Vypocet, TheHealthCapNeverGivesANegativeBase)
{
    ZaznamMzdy drive;
    drive.CPracov = 1;
    drive.Obdobi = 201201;
    drive.ZPZ = Kc(1900000);
    uloz(drive);
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = prohlaseni(tr, 201202, Kc(30000));
    ASSERT_TRUE(v->PrepocetMzdy({})) << dotazy.texty.join('\n').toStdString();
    EXPECT_EQ(v->zaznam.ZPZ, Currency());
    EXPECT_EQ(v->zaznam.PojZdrPrac, Currency());
    EXPECT_EQ(v->zaznam.PojZdrFirma, Currency());
}

// An agreement to perform a job without a declaration is taxed by withholding:
// 15 %, the fraction of a crown dropped; below the limit it pays no insurance.
TEST_F(Vypocet, AnAgreementWithoutDeclarationIsTaxedByWithholding)
{
    zamestnanec(2, "708");
    const struct { const char* hruba; int srazka; } pripady[] = {{"3000", 450}, {"3333", 499}};
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.hruba);
        auto v = mzda(tr, 2, 202301, Kc(p.hruba), 708);
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.SrazDan, Kc(p.srazka));
        EXPECT_EQ(v->zaznam.ZalohaDan, Currency());
        EXPECT_EQ(v->zaznam.ZPS, Currency());
        EXPECT_EQ(v->zaznam.ZPZ, Currency());
        EXPECT_TRUE(v->popisky.fondSkryty);
    }
}

// The income limit of an agreement: at 9 000 no insurance, above 10 000 the
// full bases and the notice, once for the record.
TEST_F(Vypocet, AnAgreementAboveTheLimitIsInsuredAndToldOnce)
{
    zamestnanec(2, "708");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = mzda(tr, 2, 202301, Kc(9000), 708);
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_EQ(v->zaznam.ZPZ, Currency());
    EXPECT_EQ(v->zaznam.ZaklPoj, Currency());
    EXPECT_EQ(v->zaznam.ZPS, Currency());
    EXPECT_EQ(v->zaznam.PojSoc + v->zaznam.PojZdrPrac + v->zaznam.PojZdrFirma, Currency());
    EXPECT_TRUE(dotazy.texty.isEmpty());
    v->zaznam.OdpracKc = Kc(10001);
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("ODPRACKC")));
    ASSERT_TRUE(v->PrepocetMzdy({}));
    ASSERT_EQ(dotazy.texty.size(), 1);
    EXPECT_TRUE(dotazy.texty[0].startsWith(QStringLiteral("DOHODA O PROVEDENÍ PRÁCE přesáhla limitní hranici 10000 Kč")));
    EXPECT_EQ(v->zaznam.ZPZ, Kc(10001));
    EXPECT_EQ(v->zaznam.ZaklPoj, Kc(10001));
    EXPECT_EQ(v->zaznam.ZPS, Kc(10001));
    EXPECT_EQ(v->zaznam.PojSocFirma, Kc("2480.248"));
    // back under the limit the notice may come again
    v->zaznam.OdpracKc = Kc(9000);
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_EQ(v->Oznameni, 0);
}

// Agreements around the limits of the law, without a tax declaration: an
// agreement to perform work (708) is insured and taxed by the advance from the
// decisive income on (10 000 up to 2024 and insured only above it, 11 500 in
// 2025, 12 000 in 2026), below it withheld 15 % with no insurance; an
// agreement to complete a job (601) below the small-extent limit (4 000 up to
// 2024, 4 500 from 2025) has no insurance, is withheld and has no shortfall
// to the minimum health base; from the limit on it is insured, taxed by the
// advance and short of the minimum wage. A kind that is never insured (950)
// has no shortfall either.
TEST_F(Vypocet, AgreementsAroundTheLimitsOfTheLaw)
{
    zamestnanec(2, "708");
    zamestnanec(3, "601");
    zamestnanec(4, "950");
    struct Pripad {
        int druh;
        int obdobi;
        int hruba;
        bool pojisten;      // the social and the health base are the gross pay
        int srazka;         // withholding tax
        int zaloha;         // tax advance
        int chybiZP;        // shortfall to the minimum health base
    };
    const Pripad pripady[] = {
        {708, 202412, 10000, false, 1500, 0, 0},
        {708, 202412, 10001, true, 0, 1515, 0},
        {708, 202501, 11499, false, 1724, 0, 0},
        {708, 202501, 11500, true, 0, 1725, 0},
        {708, 202512, 11501, true, 0, 1740, 0},
        {708, 202601, 11999, false, 1799, 0, 0},
        {708, 202601, 12000, true, 0, 1800, 0},
        {708, 202612, 12001, true, 0, 1815, 0},
        {601, 202412, 3999, false, 599, 0, 0},
        {601, 202501, 4499, false, 674, 0, 0},
        {601, 202501, 4500, true, 0, 675, 16300},
        {601, 202501, 4501, true, 0, 690, 16299},
        {601, 202601, 4499, false, 674, 0, 0},
        {601, 202601, 4500, true, 0, 675, 17900},
        {601, 202601, 4501, true, 0, 690, 17899},
        {601, 202601, 1000, false, 150, 0, 0},
        {950, 202601, 15000, false, 0, 2250, 0},
    };
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(p.druh).arg(p.obdobi).arg(p.hruba).toStdString());
        dotazy.texty.clear();
        const int cislo = p.druh == 708 ? 2 : p.druh == 601 ? 3 : 4;
        auto v = mzda(tr, cislo, p.obdobi, Kc(p.hruba), p.druh);
        ASSERT_TRUE(v->PrepocetMzdy({})) << dotazy.texty.join('\n').toStdString();
        const ZaznamMzdy& z = v->zaznam;
        const Currency zaklad = p.pojisten ? Kc(p.hruba) : Currency();
        EXPECT_EQ(z.ZPS, zaklad);
        EXPECT_EQ(z.ZPZ, zaklad);
        EXPECT_EQ(z.PojSoc, mzdy::NahoruProcento(zaklad, Kc("7.1")));
        EXPECT_EQ(z.PojZdrPrac + z.PojZdrFirma, mzdy::NahoruProcento(zaklad, Kc("13.5")));
        EXPECT_EQ(z.SrazDan, Kc(p.srazka));
        EXPECT_EQ(z.ZalohaDan, Kc(p.zaloha));
        EXPECT_EQ(z.ChybiZP, Kc(p.chybiZP));
        if (p.chybiZP)
            EXPECT_EQ(v->popisky.zdravotniVarovani, QStringLiteral("Pozor, min.mzda pro ZP! Chybí %1 Kč").arg(p.chybiZP));
        else
            EXPECT_TRUE(v->popisky.zdravotniVarovani.isEmpty()) << v->popisky.zdravotniVarovani.toStdString();
        // the notice of an agreement to perform work comes when it becomes insured
        EXPECT_EQ(dotazy.texty.size(), p.druh == 708 && p.pojisten ? 1 : 0) << dotazy.texty.join('\n').toStdString();
    }
}

// The tax base rounds up to crowns, the advance's base to hundreds; a child
// benefit above the tax gives a bonus only from 50 Kč.
TEST_F(Vypocet, TaxBaseRoundingAndTheChildBonus)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const struct { const char* hruba; int zaklad; int upr; } zaklady[] = {{"30150.2", 30151, 30200}, {"80", 80, 80}};
    for (const auto& p : zaklady) {
        SCOPED_TRACE(p.hruba);
        auto v = prohlaseni(tr, 202601, Kc(p.hruba));
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.ZakladDane, Kc(p.zaklad));
        EXPECT_EQ(v->zaznam.UprZaklDane, Kc(p.upr));
    }
    // 30 000 in 2026: advance 1 930 after the credit
    const struct { int deti; int bonus; int sleva; } bonusy[] = {{1970, 0, 1930}, {1980, 50, 1980}, {2430, 500, 2430}};
    for (const auto& b : bonusy) {
        SCOPED_TRACE(b.deti);
        auto v = prohlaseni(tr, 202601, Kc(30000));
        v->kontext.DetiSl = Kc(b.deti);
        ASSERT_TRUE(v->PrepocetMzdy({}));
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.Bonus, Kc(b.bonus));
        EXPECT_EQ(z.SlevaDan, Kc(b.sleva));
        EXPECT_EQ(z.CiMzda, z.HrMzda - z.PojSoc - z.PojZdrPrac - (b.bonus ? Currency() : Kc(1930) - Kc(b.sleva)));
        EXPECT_EQ(z.Doplatek, z.CiMzda + Kc(b.bonus));
    }
}

// Net pay without insurance or tax (a kind that pays none): the union's 1 %
// and the payout round up from one hundredth.
TEST_F(Vypocet, UnionFeeAndPayoutRoundUpFromAHundredth)
{
    zamestnanec(3, "950");
    const struct { const char* hruba; int odbory; const char* doplatek; int typ; } pripady[] = {
        {"20001", 201, "19800", 1}, {"20000.40", 200, "19801", 1}, {"15230.01", 0, "15231", 0}, {"15230.001", 0, "15230", 0}};
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.hruba);
        auto v = mzda(tr, 3, 202601, Kc(p.hruba), 950);
        v->kontext.OdboryTyp = p.typ;
        v->kontext.DanProh = QStringLiteral("A");
        v->zaznam.ZSD1 = Kc(9000);   // credits above the advance: no tax
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.CiMzda, Kc(p.hruba));
        EXPECT_EQ(v->zaznam.Odbory, Kc(p.odbory));
        EXPECT_EQ(v->zaznam.Doplatek, Kc(p.doplatek));
    }
}

// The 2020 waiver of the employer's contribution: at most 52 253 of the base.
TEST_F(Vypocet, TheWaiverOf2020LimitsTheEmployersBase)
{
    parametry.AntivirusC = QStringLiteral("A");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = prohlaseni(tr, 202007, Kc(60000));
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_EQ(v->zaznam.SlevaSpAc, Kc(52253));
    EXPECT_EQ(v->zaznam.PojSocFirma, mzdy::Procento(Kc(7747), Kc("24.8")));
}

// The annual settlement is taken over in its month; other months keep what was typed.
TEST_F(Vypocet, TheAnnualSettlementComesInItsMonth)
{
    parametry.MesRV = 2;
    proved("insert into M051 (CPRACOV, ZDANOBD, DOPLZUCT, DOPLBONUSU, PREPNADANI, PREPLATEK) values (1, 2025, 1200, 0, 1200, 0)");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (int obdobi : {202602, 202603}) {
        SCOPED_TRACE(obdobi);
        auto v = prohlaseni(tr, obdobi, Kc(30000));
        v->zaznam.VyrDan = Kc(-300);
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.VyrDan, obdobi == 202602 ? Kc(-1200) : Kc(-300));
        EXPECT_EQ(v->zaznam.DanCelkem, Kc(1930) + v->zaznam.VyrDan);
    }
}

// A browsed record is not changed; a pass refused for bad input leaves the
// record as it was and says why.
TEST_F(Vypocet, BrowsedAndRefusedRecordsStayAsTheyWere)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = prohlaseni(tr, 202601, Kc(30000));
    v->upravuje = false;
    const ZaznamMzdy pred = v->zaznam;
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_TRUE(v->zaznam.stejneSloupce(pred));
    EXPECT_EQ(v->zaznam.HrMzda, Currency());

    struct Spatne {
        const char* nazev;
        std::function<void(VypocetMzdy&)> uprav;
        const char* zprava;
    };
    const Spatne spatne[] = {
        {"negative hours", [](VypocetMzdy& x) { x.zaznam.Presc_Hod = Kc(-2); }, "Záporné hodiny v poli „Přesčas hodiny“"},
        {"a trillion crowns", [](VypocetMzdy& x) { x.zaznam.OdmenyKc = Kc(1000000000000LL); }, "mimo rozsah mezd"},
        {"a period without values", [](VypocetMzdy& x) { x.zaznam.Obdobi = 202701; }, "nejsou v tabulce zákonných hodnot"},
    };
    for (const Spatne& s : spatne) {
        SCOPED_TRACE(s.nazev);
        dotazy.texty.clear();
        auto w = prohlaseni(tr, 202601, Kc(30000));
        ASSERT_TRUE(w->PrepocetMzdy({}));
        s.uprav(*w);
        const ZaznamMzdy z0 = w->zaznam;
        EXPECT_FALSE(w->PrepocetMzdy(QStringLiteral("ODMENYKC")));
        EXPECT_TRUE(w->zaznam.stejneSloupce(z0));
        EXPECT_EQ(w->zaznam.UprZaklDane, z0.UprZaklDane);
        ASSERT_EQ(dotazy.texty.size(), 1);
        EXPECT_TRUE(dotazy.texty[0].contains(QString::fromUtf8(s.zprava))) << dotazy.texty[0].toStdString();
    }
}

// No daily hours: the worked share is 0 and nothing divides by zero.
TEST_F(Vypocet, NoDailyHoursGiveNoWorkedShare)
{
    proved("update M020 set OSOBNI = 5000, VEDENI = 2000 where CPRACOV = 1");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = prohlaseni(tr, 202601, Kc(30000));
    v->kontext.TypOrg = QStringLiteral("2");
    v->kontext.mesMzda = Kc(30000);
    v->kontext.uvazek = Currency();
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("ODPRAC_HOD")));
    EXPECT_EQ(v->zaznam.PriplOsobni, Currency());
    EXPECT_EQ(v->zaznam.PriplVedeni, Currency());
    EXPECT_EQ(v->zaznam.OdpracKc, Currency());
    // with the hours the supplements follow the share of the month worked
    auto w = prohlaseni(tr, 202601, Kc(30000));
    w->kontext.TypOrg = QStringLiteral("2");
    w->zaznam.Odprac_Hod = Kc(8 * 11);    // half of the 22 working days
    ASSERT_TRUE(w->PrepocetMzdy(QStringLiteral("ODPRAC_HOD")));
    EXPECT_EQ(w->zaznam.PriplOsobni, Kc(2500));
    EXPECT_EQ(w->zaznam.PriplVedeni, Kc(1000));
}

// The standing advances of a period are written once.
TEST_F(Vypocet, StandingAdvancesAreComputedOnce)
{
    proved("update M020 set STZAL = 3000 where CPRACOV = 1");
    zamestnanec(4, "101", "STZAL, DATUKON", "2000, '2025-12-31'");
    zamestnanec(5, "101", "STZAL", "0");
    {
        db::Transaction rok(data());
        const TVysledekUkonu v = VypZaloh(rok, 202601, dotazy);
        ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    }
    EXPECT_EQ(testsupport::radky(data(), "select OBDOBI, CPRACOV, cast(STZAL as integer) from M052"), QStringList{"202601|1|3000"});
    ASSERT_EQ(dotazy.texty.size(), 2);
    EXPECT_EQ(dotazy.texty[1], QStringLiteral("Byly vypočteny stálé zálohy (1) !"));
    dotazy.texty.clear();
    {
        db::Transaction rok(data());
        VypZaloh(rok, 202601, dotazy);
    }
    EXPECT_EQ(dotazy.texty, QStringList{QStringLiteral("Stálé zálohy již byly vypočteny !")});
    EXPECT_EQ(cislo("select count(*) from M052"), 1);
}

// The record keeps every column through the table: an untouched amount is 0.
TEST_F(Vypocet, TheRecordIsWrittenWithEveryColumn)
{
    ZaznamMzdy z;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        auto v = prohlaseni(tr, 202601, Kc(30831));
        v->zaznam.Prijmeni = QStringLiteral("Nováková");
        v->zaznam.Uz3_text = QStringLiteral("Příplatek");
        ASSERT_TRUE(v->PrepocetMzdy({}));
        z = v->zaznam;
    }
    uloz(z);
    EXPECT_EQ(cislo("select count(*) from M030 where CPRACOV = 1 and OBDOBI = 202601 and OCRKC = 0 and KORDP = 0"), 1);
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    ZaznamMzdy zpet;
    ASSERT_TRUE(NactiZaznamMzdy(tr, 1, 202601, zpet));
    EXPECT_TRUE(zpet.stejneSloupce(z));
    EXPECT_EQ(zpet.UprZaklDane, Currency());   // working fields are not stored
    EXPECT_FALSE(NactiZaznamMzdy(tr, 1, 202602, zpet));
}

// The firm upgrade makes the wage tables as the template has them and gives
// the kinds of employment their insurance rule codes; it may run again.
TEST_F(Vypocet, TheUpgradeBringsTheWageTables)
{
    const auto popis = [](db::Database& d) {
        QStringList r = firmatest::popisTabulek(d, "in ('M030','M051','M052')");
        r << testsupport::radky(d, "select RDB$TRIGGER_NAME from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'M051_BI'");
        r << testsupport::radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = 'M051_ID'");
        r << testsupport::radky(d, "select * from MC06 order by 1");
        return r;
    };
    const QStringList ocekavane = popis(data());
    ASSERT_TRUE(ocekavane.contains("M051_BI"));
    ASSERT_TRUE(ocekavane.contains("708|Dohoda o provedení práce|3|DPP|A|7|7|0|0"));
    overUpgradZ533({{"none of the tables",
                     {"DROP TRIGGER M051_BI", "DROP TABLE M051", "DROP TABLE M052", "DROP TABLE M030",
                      "DROP GENERATOR M051_ID",
                      // the kinds of employment as the earlier template had them
                      "UPDATE MC06 SET ZDRPOD = 'A', DUCHPOD = 'A', ZDRUP = 'N', DUCHUP = 'N' WHERE PPVDR <> '950'",
                      "UPDATE MC06 SET ZDRPOD = 'N', DUCHPOD = 'N', ZDRUP = 'N', DUCHUP = 'N' WHERE PPVDR = '950'"}},
                    {"some", {"DROP TABLE M052", "DROP TRIGGER M051_BI"}},
                    {"all", {}}},
                   popis, ocekavane);
}

// The premiums and the tax round up from any fraction; typed wage items and the
// payout keep the tolerance under one hundredth.
TEST(ZaokrouhleniMezd, PremiumsRoundUpFromAnyFractionItemsFromAHundredth)
{
    EXPECT_EQ(mzdy::NahoruProcento(Kc(30077), Kc("6.5")), Kc(1956));        // 1 955.005
    EXPECT_EQ(mzdy::NahoruProcento(Kc(30831), Kc("7.1")), Kc(2190));        // 2 189.001
    EXPECT_EQ(mzdy::NahoruProcento(Kc(30000), Kc("6.5")), Kc(1950));
    EXPECT_EQ(mzdy::NahoruNaKoruny(Kc("30150.2")), Kc(30151));
    EXPECT_EQ(mzdy::NahoruNaKoruny(Kc("-3.5")), Kc(-3));
    EXPECT_EQ(mzdy::NahoruOdSetiny(Kc("15230.01")), Kc(15231));
    EXPECT_EQ(mzdy::NahoruOdSetiny(Kc("15230.001")), Kc(15230));
    EXPECT_EQ(mzdy::NahoruOdSetiny(Kc("1000.001")), Kc(1000));
    EXPECT_EQ(mzdy::NahoruOdSetiny(Kc("1000.01")), Kc(1001));
    EXPECT_EQ(mzdy::Procento(Kc(10001), Kc("24.8")), Kc("2480.248"));
    EXPECT_EQ(mzdy::CelaCast(Kc("499.95")), Kc(499));
    EXPECT_EQ(mzdy::Zaokrouhli(Kc("12345.678"), 2), Kc("12345.68"));
    EXPECT_EQ(mzdy::Zaokrouhli(Kc("12345.678"), 0), Kc(12346));
    EXPECT_EQ(mzdy::Zaokrouhli(Kc("-2.5"), 0), Kc(-3));
}

// The reduced hourly base of sick pay, the days of an absence and the
// quarantine allowance of 2021/03 to 2022/12.
TEST_F(Vypocet, AbsenceDaysReducedBaseAndQuarantine)
{
    TM001Rec h = parametry;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        NaplnZakonneHodnoty(tr, 202301, h);
    }
    ASSERT_EQ(h.RedHranice1, Kc("235.38"));
    const struct { const char* vz; const char* red; } zaklady[] = {{"100", "90.00"}, {"100.001", "90.01"}};
    for (const auto& z : zaklady) {
        SCOPED_TRACE(z.vz);
        AbsenceM061 a;
        a.NemocOd = QDate(2023, 1, 9);
        a.VymZakl = Kc(z.vz);
        a.Sazba = Kc(60);
        a.Koef = Kc(1);
        a.Hod = Kc(8);
        VypUdajeM061(a, Kc(8), 202301, h);
        EXPECT_EQ(a.DnuKal, Kc(1));                 // no last day: one day
        EXPECT_EQ(a.RedZakl, Kc(z.red));
        EXPECT_EQ(a.HodSazba, mzdy::Zaokrouhli(mzdy::Procento(a.RedZakl, Kc(60)), 2));
    }
    // a weekend: no weekday, two days off; above the third limit nothing more counts
    AbsenceM061 vikend;
    vikend.NemocOd = QDate(2023, 1, 7);
    vikend.NemocDo = QDate(2023, 1, 8);
    vikend.VymZakl = h.RedHranice3 + Kc(100);
    VypUdajeM061(vikend, Kc(8), 202301, h);
    EXPECT_EQ(vikend.DnuNemoc, Currency());
    EXPECT_EQ(vikend.DnuVol, Kc(2));
    AbsenceM061 strop = vikend;
    strop.VymZakl = h.RedHranice3;
    VypUdajeM061(strop, Kc(8), 202301, h);
    EXPECT_EQ(vikend.RedZakl, strop.RedZakl);
    // "X" keeps its amount
    AbsenceM061 x = vikend;
    x.Druh = QStringLiteral("X");
    x.KcNahrDPN = Kc(777);
    x.Sazba = Kc(60);
    x.Koef = Kc(1);
    x.Hod = Kc(16);
    VypUdajeM061(x, Kc(8), 202301, h);
    EXPECT_EQ(x.KcNahrDPN, Kc(777));

    // a quarantine of a working week: 370 Kč a calendar day from 2021/03
    for (int obdobi : {202102, 202103}) {
        SCOPED_TRACE(obdobi);
        TM001Rec h21 = parametry;
        {
            db::Transaction tr(data(), db::Transaction::ReadOnly);
            NaplnZakonneHodnoty(tr, obdobi, h21);
        }
        AbsenceM061 l;
        l.Druh = QStringLiteral("L");
        l.NemocOd = QDate(2021, 3, 1);
        l.NemocDo = QDate(2021, 3, 5);
        l.VymZakl = Kc(300);
        l.Sazba = Kc(60);
        l.Koef = Kc(1);
        l.Hod = Kc(40);
        l.Uvazek = Kc(8);
        VypUdajeM061(l, Kc(-1), obdobi, h21);
        EXPECT_EQ(l.DnuKal, Kc(5));
        EXPECT_EQ(l.DnuNemoc, Kc(5));
        if (obdobi == 202103) EXPECT_EQ(l.KcNahrDPN, Kc(1850));
        else EXPECT_EQ(l.KcNahrDPN, mzdy::NahoruOdSetiny(mzdy::Procento(l.RedZakl, Kc(60)) * Kc(40)));
    }
}

// The monthly advance from the brackets and the yearly tax from the year's brackets.
TEST_F(Vypocet, TaxAdvanceAndYearlyTaxFromTheBrackets)
{
    proved("insert into MS01 (ROK, KCOD, KCDO, DAN, PROCENTO) values (2019, 0, 1000, 0, 15)");
    proved("insert into MS01 (ROK, KCOD, KCDO, DAN, PROCENTO) values (2019, 1000, 999999999, 150, 20)");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const std::vector<PasmoDane> pasma = NactiPasmaDane(tr, 2019);
    ASSERT_EQ(pasma.size(), 2u);
    EXPECT_EQ(VypZalDan(pasma, Kc(1000)), Kc(150));             // equal to KcDo: that bracket
    EXPECT_EQ(VypZalDan(pasma, Kc(1100)), Kc(170));
    EXPECT_EQ(VypZalDan(pasma, Kc("1000.03")), Kc("150.01"));   // to hundredths
    EXPECT_EQ(ZalohaDaneKc(pasma, Kc("1000.03")), Kc(151));     // the advance: up from any fraction
    EXPECT_EQ(VypZalDan(pasma, Kc(-5)), Currency());
    EXPECT_EQ(VypZalDan({}, Kc(20000)), Currency());
    EXPECT_EQ(VypZalDanR(tr, Kc(1100 * 12), 2019), VypZalDan(pasma, Kc(1100)) * 12);
    EXPECT_EQ(VypZalDanR(tr, Kc(500 * 12), 2019), Kc(900));
    EXPECT_EQ(VypZalDanR(tr, Kc(12000), 2018), Currency());     // no brackets
    // from 2021 the threshold of 23 % is the dated table's for the period
    TM001Rec h = parametry;
    NaplnZakonneHodnoty(tr, 202401, h);
    const std::vector<PasmoDane> p2024 = PasmaDaneObdobi(tr, 202401, h);
    EXPECT_EQ(ZalohaDaneKc(p2024, Kc(150000)), Kc(23948));       // 131 901 × 15 % + 18 099 × 23 %
}

// 2024 on the employee pays the sickness rate of 0.6 % besides 6.5 %.
TEST_F(Vypocet, TheSicknessRateOfTheEmployeeFollowsThePeriod)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const struct { int obdobi; int soc; } pripady[] = {{202312, 1950}, {202401, 2130}, {202601, 2130}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obdobi);
        auto v = prohlaseni(tr, p.obdobi, Kc(30000));
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.PojSoc, Kc(p.soc));
        EXPECT_EQ(v->zaznam.PojSocFirma, Kc(7440));
    }
    // a pension-saving participant pays three points less and 5 % to the saving
    auto v = prohlaseni(tr, 202312, Kc(30001));
    v->zaznam.DuchSpor = 1;
    ASSERT_TRUE(v->PrepocetMzdy({}));
    EXPECT_EQ(v->zaznam.PojSoc, Kc(1051));       // 3.5 % of 30 001 = 1 050.035
    EXPECT_EQ(v->zaznam.SrDuchSpor, Kc(1501));   // 5 % = 1 500.05
    EXPECT_EQ(v->popisky.socialniVarovani, QStringLiteral("Účastník 2.pilíře"));
}

// The rules of the field just left: days to hours and money, typed amounts to
// the parameter's decimals, compensations from the average earnings; with the
// wage summed from the wage entry only the compensations follow.
TEST_F(Vypocet, TheRulesOfTheFieldLeft)
{
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto novy = [&](int obdobi) {
        auto v = mzda(tr, 1, obdobi, Currency());
        v->kontext.mesMzda = Kc(33000);
        v->kontext.HodSazba = Kc(150);
        v->kontext.HodSazbPres = Kc("187.5");
        v->kontext.PrumHodSazba = Kc("200.5");
        v->kontext.pocetOdpracDnu = v->zaznam.OdpracDny;
        v->kontext.pocetOdpracHod = v->zaznam.Odprac_Hod;
        return v;
    };
    // 2026/01 has 22 working days; half of them is half the monthly wage
    auto v = novy(202601);
    v->zaznam.OdpracDny = Kc(11);
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("ODPRACDNY")));
    EXPECT_EQ(v->zaznam.Odprac_Hod, Kc(88));
    EXPECT_EQ(v->zaznam.OdpracKc, Kc(16500));
    EXPECT_TRUE(v->popisky.panel4Cerveny);
    // leaving the field again with the same days recomputes nothing
    v->zaznam.OdpracKc = Kc(16000);
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("ODPRACDNY")));
    EXPECT_EQ(v->zaznam.OdpracKc, Kc(16000));
    // overtime: hours kept when filled, money at the overtime rate
    v->zaznam.Presc_Hod = Kc(3);
    v->zaznam.PrescDny = Kc(1);
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("PRESCDNY")));
    EXPECT_EQ(v->zaznam.Presc_Hod, Kc(3));
    EXPECT_EQ(v->zaznam.PrescKc, Kc(563));   // 562.5
    // typed amounts to the decimals of the parameter
    const struct { int zaok; const char* kc; } zaok[] = {{2, "12345.68"}, {0, "12346"}, {1, "12345.7"}};
    for (const auto& z : zaok) {
        SCOPED_TRACE(z.zaok);
        parametry.Zaok = z.zaok;
        auto w = novy(202601);
        w->zaznam.OdmenyMim = Kc("12345.678");
        ASSERT_TRUE(w->PrepocetMzdy(QStringLiteral("ODMENYMIM")));
        EXPECT_EQ(w->zaznam.OdmenyMim, Kc(z.kc));
    }
    parametry.Zaok = 0;
    // holidays by hours from 2021, public holidays by days; supplements of the gross pay
    auto s = novy(202601);
    s->zaznam.DovolDny = Kc(2);
    ASSERT_TRUE(s->PrepocetMzdy(QStringLiteral("DOVOLDNY")));
    EXPECT_EQ(s->zaznam.DovolHod, Kc(16));
    EXPECT_EQ(s->zaznam.DovolKc, Kc(3208));
    // a holiday of an hourly paid employee is paid from his average earnings
    s->kontext.mesMzda = Currency();
    s->zaznam.SvatkyDny = Kc(1);
    s->zaznam.Pripl9Kc = Kc("1000.001");
    ASSERT_TRUE(s->PrepocetMzdy(QStringLiteral("SVATKYDNY")));
    EXPECT_EQ(s->zaznam.SvatkyKc, Kc(1604));
    EXPECT_EQ(s->zaznam.PriplCKc, Kc(1000));
    s->zaznam.Pripl9Kc = Kc("1000.01");
    ASSERT_TRUE(s->PrepocetMzdy({}));
    EXPECT_EQ(s->zaznam.PriplCKc, Kc(1001));
    EXPECT_EQ(s->zaznam.HrMzda, s->zaznam.OdpracKc + Kc(3208 + 1604 + 1001));
    // the days of the month: the 2 days of leave are no longer worked, so the
    // 20 worked, the 2 of leave and 9 off make the fund; a holiday day more misses it
    EXPECT_EQ(s->zaznam.OdpracDny, Kc(20));
    EXPECT_EQ(s->zaznam.DnyCelkem, Kc(31 + 1));
    EXPECT_EQ(s->zaznam.Rozdil, Kc(1));
    EXPECT_EQ(s->popisky.rozdil, QStringLiteral("Rozdíl:"));
    // the monthly wage is not cut for a holiday: it pays the holiday's hours
    // with those worked, and no compensation is due
    auto m = novy(202601);
    m->zaznam.OdpracDny = Kc(10);
    ASSERT_TRUE(m->PrepocetMzdy(QStringLiteral("ODPRACDNY")));
    EXPECT_EQ(m->zaznam.OdpracKc, Kc(15000));   // 80 h of the 176 h of 33 000
    m->zaznam.SvatkyDny = Kc(1);
    ASSERT_TRUE(m->PrepocetMzdy(QStringLiteral("SVATKYDNY")));
    EXPECT_TRUE(m->zaznam.SvatkyKc.isZero());
    EXPECT_EQ(m->zaznam.OdpracKc, Kc(16500));   // 80 h and the holiday's 8 h
    EXPECT_EQ(m->zaznam.HrMzda, Kc(16500));
    // summed from the wage entry: the worked fields stay, the holidays still follow
    parametry.VypVyk = QStringLiteral("A");
    auto e = novy(202601);
    e->zaznam.OdpracDny = Kc(11);
    e->zaznam.OdmenyMim = Kc("12345.678");
    e->zaznam.SvatkyDny = Kc(1);
    ASSERT_TRUE(e->PrepocetMzdy(QStringLiteral("ODPRACDNY")));
    ASSERT_TRUE(e->PrepocetMzdy(QStringLiteral("ODMENYMIM")));
    ASSERT_TRUE(e->PrepocetMzdy(QStringLiteral("SVATKYDNY")));
    EXPECT_EQ(e->zaznam.Odprac_Hod, Kc(8 * 22));
    EXPECT_EQ(e->zaznam.OdmenyMim, Kc("12345.678"));
    EXPECT_EQ(e->zaznam.SvatkyKc, Kc(1604));
    EXPECT_TRUE(e->popisky.jenProCteni.contains("ODPRACKC"));
}

// Other kinds and bases: small extent below the sickness limit pays only the
// employer's premium of the corrected base; two employments of one person are
// taxed together; a wage below half the minimum wage gets no child bonus.
TEST_F(Vypocet, SmallExtentJointTaxationAndTheBonusLimit)
{
    zamestnanec(6, "120");
    zamestnanec(7, "101");
    ZaznamMzdy druhy;
    druhy.CPracov = 7;
    druhy.Obdobi = 202601;
    druhy.DrPracPom = 101;
    druhy.HrMzda = Kc(5000);
    uloz(druhy);
    db::Transaction tr(data(), db::Transaction::ReadOnly);

    auto m = mzda(tr, 6, 202301, Kc(3000), 120);
    m->zaznam.KorZP = Kc(3000);
    ASSERT_TRUE(m->PrepocetMzdy({}));
    EXPECT_EQ(m->zaznam.ZPZ, Kc(3000));
    EXPECT_EQ(m->zaznam.PojZdrPrac, Currency());
    EXPECT_EQ(m->zaznam.PojZdrFirma, Kc(405));
    EXPECT_EQ(m->zaznam.ZPS, Currency());

    auto j = prohlaseni(tr, 202601, Kc(30000));
    j->zaznam.CPracovX = 7;
    j->zaznam.DanX = QStringLiteral("A");
    ASSERT_TRUE(j->PrepocetMzdy({}));
    EXPECT_EQ(j->zaznam.ZakladDane, Kc(35000));
    EXPECT_EQ(j->zaznam.ZalohaDan, Kc(5250 - 2570));
    // the other row of the person carries no base of its own
    auto n = prohlaseni(tr, 202601, Kc(30000));
    n->zaznam.CPracovX = 7;
    n->zaznam.DanX = QStringLiteral("N");
    ASSERT_TRUE(n->PrepocetMzdy({}));
    EXPECT_EQ(n->zaznam.ZakladDane, Currency());
    EXPECT_EQ(n->zaznam.DanCelkem, Currency());

    auto b = prohlaseni(tr, 202601, Kc(11000));   // below 22 400 / 2
    b->kontext.DetiSl = Kc(2000);
    ASSERT_TRUE(b->PrepocetMzdy({}));
    EXPECT_EQ(b->zaznam.Bonus, Currency());
    EXPECT_EQ(b->zaznam.SlevaDan, b->zaznam.ZalohaDan);
    EXPECT_EQ(b->popisky.deti, QStringLiteral("(Mzda < 1/2 min.mzdy !)"));
}

// A failed write of the standing advances writes none and says so.
TEST_F(Vypocet, AFailedWriteOfTheStandingAdvancesWritesNone)
{
    proved("update M020 set STZAL = 3000 where CPRACOV = 1");
    zamestnanec(4, "101", "STZAL", "500");
    proved("alter table M052 add constraint M052_TEST check (STZAL < 1000)");
    {
        db::Transaction rok(data());
        const TVysledekUkonu v = VypZaloh(rok, 202601, dotazy);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    }
    EXPECT_EQ(cislo("select count(*) from M052"), 0);
    EXPECT_EQ(dotazy.texty.last(), QStringLiteral("Zápis stálých záloh se nepovedl !"));
    // no table at all: the same message, nothing thrown at the window
    proved("drop table M052");
    dotazy.texty.clear();
    db::Transaction rok(data());
    EXPECT_FALSE(VypZaloh(rok, 202601, dotazy).hotovo());
    EXPECT_EQ(dotazy.texty, QStringList{QStringLiteral("Zápis stálých záloh se nepovedl !")});
}

// A kind insured by the state gives a health base only above the state's base;
// a rescuer's employer pays the additional rate.
TEST_F(Vypocet, StateInsuredKindAndRescuerSurcharge)
{
    proved("insert into MC06 (PPVDR, PPVDRT, ZDRPOD, DUCHPOD, ZDRUP, DUCHUP) values ('999', 'Pojištěnec státu', '9', '1', '0', '0')");
    zamestnanec(8, "999");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const struct { int hruba; int zpz; } pripady[] = {{10000, 0}, {20000, 20000 - 14074}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.hruba);
        auto v = mzda(tr, 8, 202301, Kc(p.hruba), 999);
        v->kontext.DanProh = QStringLiteral("A");
        ASSERT_TRUE(v->PrepocetMzdy({}));
        EXPECT_EQ(v->zaznam.ZPZ, Kc(p.zpz));
        EXPECT_EQ(v->popisky.druhPomeru, QString::fromUtf8("Pojištěnec státu"));
    }
    auto z = prohlaseni(tr, 202301, Kc(30000));
    z->kontext.Zachranar = QStringLiteral("A");
    ASSERT_TRUE(z->PrepocetMzdy({}));
    EXPECT_EQ(z->zaznam.HZS, QStringLiteral("A"));
    EXPECT_EQ(z->zaznam.PojSocFirma, Kc(7440 + 600));   // 2023: two points more
}

// Under the second rate set the personal evaluation of class "2" follows the days worked.
TEST_F(Vypocet, ThePersonalEvaluationFollowsTheDaysUnderTheSecondRateSet)
{
    proved("update M020 set TRIDAISP = '2', OSOBNI1 = 4400 where CPRACOV = 1");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = mzda(tr, 1, 202601, Currency());
    v->kontext.mesMzda = Kc(33000);
    v->kontext.druhaSazba = true;
    v->zaznam.OdpracDny = Kc(11);
    ASSERT_TRUE(v->PrepocetMzdy(QStringLiteral("ODPRACDNY")));
    EXPECT_EQ(v->zaznam.Osobni, Kc(2200));
    v->zaznam.OdpracDny = Kc(5);
    v->PrepocetOsobniho(22);
    EXPECT_EQ(v->zaznam.Osobni, Kc(1000));
    v->upravuje = false;
    v->zaznam.OdpracDny = Kc(22);
    v->PrepocetOsobniho(22);
    EXPECT_EQ(v->zaznam.Osobni, Kc(1000));
}
