// The wage pass with no database at all: what it reads (the master row, the
// earlier months, the statutory values, the tax brackets) is built in memory
// and the month comes out as the law has it.
#include <stdexcept>
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include <gtest/gtest.h>

namespace {

Currency Castka(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
Currency Castka(int64_t kc) { return Currency::fromInt(kc); }

// The firm's rates as a new firm has them.
TM001Rec parametryNoveFirmy()
{
    TM001Rec p;
    p.ZP1 = Castka("4.5");
    p.ZP2 = Castka(9);
    p.SZD1 = Castka("6.5");
    p.SZD2 = Castka("21.5");
    p.SZZ1 = Currency();
    p.SZZ2 = Castka("1.2");
    p.ProcOdb = 1;
    p.VypVyk = QStringLiteral("N");
    p.AntivirusC = QStringLiteral("N");
    return p;
}

// The statutory values of the year as the law publishes them.
PodkladyMzdy podkladyRoku(int rok)
{
    PodkladyMzdy d;
    TM001Rec& h = d.hodnoty;
    h = parametryNoveFirmy();
    const bool r2023 = rok == 2023;
    h.MinMzda = Castka(r2023 ? 17300 : 22400);
    h.MaxSoc = Castka(r2023 ? 1935552 : 2350416);
    h.MaxZdr = Castka(999999999);
    h.VZStatPoj = Castka(14074);
    h.LimitNemPoj = Castka(r2023 ? 4000 : 4500);
    h.LimitDPP = Castka(r2023 ? 10000 : 12000);
    h.MaxHodDPP = Castka(300);
    h.LimitSrazDane = Castka(r2023 ? 10000 : 12000);
    h.SazbaSrazDane = Castka(15);
    h.HraniceSolDan = Castka(r2023 ? 161296 : 146901);
    h.MaxBonus = Castka(99999999);
    h.SazbaRizPrace = Castka(r2023 ? 2 : 5);
    h.SZN1 = r2023 ? Currency() : Castka("0.6");
    h.SZN2 = Castka("2.1");
    // an ordinary employment: health and pension insured
    d.kmenNalezen = true;
    d.ZdrPod = d.DuchPod = 1;
    d.nazevPomeru = QStringLiteral("Pracovní poměr");
    d.pasmaDane = PasmaDaneOd2021(h);
    return d;
}

// The ordinary employee's full month with a signed declaration claiming the
// taxpayer's credit, the gross pay as wage for time worked.
void mesicZamestnance(VypocetMzdy& v, int obdobi, Currency hruba)
{
    v.zaznam.CPracov = 1;
    v.zaznam.Obdobi = obdobi;
    v.zaznam.DrPracPom = 101;
    v.zaznam.OdpracKc = hruba;
    v.zaznam.ZSD1 = Castka(2570);
    v.upravuje = true;
    KontextMzdy& k = v.kontext;
    k.uvazek = Castka(8);
    k.DrPracPom = 101;
    k.DanProh = QStringLiteral("A");
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    int vikend = 0;
    for (QDate d = prvni; d.month() == prvni.month(); d = d.addDays(1))
        if (d.dayOfWeek() > 5) ++vikend;
    const int dnu = prvni.daysInMonth();
    k.dnuCelkem = dnu;
    k.pocetDnuMM = dnu - vikend;
    k.MesFondDni = Castka(dnu);
    v.zaznam.OdpracDny = Castka(dnu - vikend);
    v.zaznam.VolneDny = Castka(vikend);
    v.zaznam.Odprac_Hod = Castka(8 * (dnu - vikend));
}

} // namespace

// The published rates and limits of 2023 and 2026, as the test of the month
// in a firm database has them, with no database.
TEST(MzdaBezDatabaze, AMonthOfTheLawTableComesOutOfTheContextAlone)
{
    struct Pripad {
        int obdobi;
        const char* hruba;
        int socZam; const char* socFirma;    // socZam < 0: not checked
        int zdrZam, zdrFirma;
        int zaloha;
    };
    const Pripad pripady[] = {
        {202301, "30000", 1950, "7440", 1350, 2700, 1930},
        {202301, "30077", 1956, "7459.096", 1354, 2707, 1945},
        {202301, "10000", 650, "2480", 450, 1886, 0},
        {202301, "200000", -1, "", 0, 0, 30527},
        {202601, "30000", 2130, "7440", 1350, 2700, 1930},
        {202601, "30831", 2190, "7646.088", 1388, 2775, 2065},
        {202601, "15000", 1065, "3720", 675, 2349, 0},
        {202601, "150000", -1, "", 0, 0, 20178},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.obdobi).arg(QLatin1String(p.hruba)).toStdString());
        TDotazyBezObsluhy dotazy;
        VypocetMzdy v(parametryNoveFirmy(), dotazy);
        mesicZamestnance(v, p.obdobi, Castka(p.hruba));
        ASSERT_TRUE(v.Spocti(podkladyRoku(p.obdobi / 100), {})) << dotazy.texty.join('\n').toStdString();
        const ZaznamMzdy& z = v.zaznam;
        EXPECT_EQ(z.HrMzda, Castka(p.hruba));
        if (p.socZam >= 0) {
            EXPECT_EQ(z.PojSoc, Castka(p.socZam));
            EXPECT_EQ(z.PojSocFirma, Castka(p.socFirma));
            EXPECT_EQ(z.PojZdrPrac, Castka(p.zdrZam));
            EXPECT_EQ(z.PojZdrFirma, Castka(p.zdrFirma));
        }
        EXPECT_EQ(z.ZalohaDan, Castka(p.zaloha));
        EXPECT_EQ(z.CiMzda, z.HrMzda - z.PojSoc - z.PojZdrPrac - z.DanCelkem);
        EXPECT_EQ(v.popisky.druhPomeru, QStringLiteral("Pracovní poměr"));
        EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join('\n').toStdString();
    }
}

// What the context says of the earlier months and of the statutory table
// decides: the year's social cap reached in November, a period the table
// lacks values for refused, the other employment taxed together.
TEST(MzdaBezDatabaze, TheContextsEarlierMonthsValuesAndOtherEmploymentsDecide)
{
    TDotazyBezObsluhy dotazy;
    {
        VypocetMzdy v(parametryNoveFirmy(), dotazy);
        mesicZamestnance(v, 202611, Castka(30000));
        PodkladyMzdy d = podkladyRoku(2026);
        d.drive.ZPS = d.hodnoty.MaxSoc - Castka(10000);
        ASSERT_TRUE(v.Spocti(d, {}));
        EXPECT_EQ(v.zaznam.ZPS, Castka(10000));
        EXPECT_EQ(v.zaznam.PojSoc, Castka(710));
        EXPECT_EQ(v.popisky.socialniVarovani, QStringLiteral("Strop sociálního pojištění !"));
    }
    {
        VypocetMzdy v(parametryNoveFirmy(), dotazy);
        mesicZamestnance(v, 202601, Castka(30000));
        const ZaznamMzdy pred = v.zaznam;
        PodkladyMzdy d = podkladyRoku(2026);
        d.chybiHodnoty = {QStringLiteral("MinMzda")};
        EXPECT_FALSE(v.Spocti(d, {}));
        ASSERT_EQ(dotazy.texty.size(), 1);
        EXPECT_TRUE(dotazy.texty[0].contains(QStringLiteral("MinMzda"))) << dotazy.texty[0].toStdString();
        EXPECT_EQ(v.zaznam.HrMzda, pred.HrMzda);
        dotazy.texty.clear();
    }
    {
        // the second employment's 10 000 adds to the base of the advance
        VypocetMzdy v(parametryNoveFirmy(), dotazy);
        mesicZamestnance(v, 202601, Castka(30000));
        v.zaznam.CPracovX = 7;
        v.zaznam.DanX = QStringLiteral("A");
        PodkladyMzdy d = podkladyRoku(2026);
        d.jinePomery[7] = {Castka(10000), 101};
        ASSERT_TRUE(v.Spocti(d, {}));
        EXPECT_EQ(v.zaznam.ZakladDane, Castka(40000));
        // 15 % of 40 000 less the taxpayer's credit
        EXPECT_EQ(v.zaznam.ZalohaDan, Castka(6000 - 2570));
    }
    // with nothing given the pass cannot read anything
    VypocetMzdy bez(parametryNoveFirmy(), dotazy);
    mesicZamestnance(bez, 202601, Castka(30000));
    EXPECT_THROW(bez.PrepocetMzdy({}), std::logic_error);
}

// The leave left of the year by the card, in hours from 2021: a card that
// holds its hours, and one that holds days only (written before its hours
// were kept), whose days count as hours of the daily hours; and what the
// compensations are paid at when it is not the average.
TEST(MzdaBezDatabaze, TheLeaveLeftAndTheRateOfTheCompensations)
{
    struct Pripad {
        const char* nazev;
        int narok, narokHod, kracHod;
        bool pravdepodobny;
        const char* prumer;
        const char* zbyva;
        const char* popisek;
        bool cerveny;
    };
    const Pripad pripady[] = {
        {"hours on the card", 0, 160, 8, false, "180", "136,00", "", false},
        {"days only on the card", 20, 0, 0, false, "180", "144,00", "", false},
        {"no average yet", 20, 160, 0, true, "170.45", "144,00",
         "Náhrady z pravděpodobného výdělku 170,45 Kč/hod (pracovník zatím nemá průměrný výdělek)", false},
        {"neither an average nor a probable rate", 20, 160, 0, false, "0", "144,00",
         "Pracovník nemá průměrný ani pravděpodobný výdělek: náhrady mzdy jsou nulové !", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TDotazyBezObsluhy dotazy;
        VypocetMzdy v(parametryNoveFirmy(), dotazy);
        mesicZamestnance(v, 202601, Castka(27000));
        v.kontext.PrumHodSazba = Castka(p.prumer);
        v.kontext.pravdepodobnyVydelek = p.pravdepodobny;
        v.zaznam.DovolDny = Castka(2);
        v.zaznam.DovolHod = Castka(16);
        PodkladyMzdy d = podkladyRoku(2026);
        d.DovNarok = Castka(p.narok);
        d.DovNarokHod = Castka(p.narokHod);
        d.DovKrac_Hod = Castka(p.kracHod);
        ASSERT_TRUE(v.Spocti(d, {})) << dotazy.texty.join('\n').toStdString();
        EXPECT_EQ(v.popisky.dovolenaHodnota, QString::fromUtf8(p.zbyva));
        EXPECT_EQ(v.popisky.prumer, QString::fromUtf8(p.popisek));
        EXPECT_EQ(v.popisky.prumerCerveny, p.cerveny);
    }
    // the probable rate: the standing wage over the month's hours, or the hourly rate
    EXPECT_EQ(PravdepodobnyVydelek(Castka(30000), Currency(), Currency(), Castka(176)), Castka("170.45"));
    EXPECT_EQ(PravdepodobnyVydelek(Castka(30000), Castka(2000), Currency(), Castka(160)), Castka(200));
    EXPECT_EQ(PravdepodobnyVydelek(Currency(), Currency(), Castka("185.5"), Castka(176)), Castka("185.5"));
    EXPECT_EQ(PravdepodobnyVydelek(Castka(30000), Currency(), Currency(), Currency()), Currency());
}
