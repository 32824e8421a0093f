// The wage entry's items: the rate from the wage type or the employee, the
// amount by the way of computation, and the write of an entry document in a
// real firm database (its items replaced, the history row, nothing else).
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/porizenisluzba.h"
#include "shared/firmatest.h"

namespace {

Currency KcP(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

THlavickaPorizeni mesicP(int pracDnu, int svatku, const char* uvazek)
{
    THlavickaPorizeni h;
    h.CPracov = 1;
    h.Prijmeni = QString::fromUtf8("Nováková");
    h.Jmeno = QStringLiteral("Jana");
    h.Uvazek = KcP(uvazek);
    h.MesMzda = KcP("30000");
    h.PracDnu = pracDnu;
    h.Svatku = svatku;
    h.Dnu = 31;
    h.Volnych = 31 - pracDnu - svatku;
    h.Obdobi = 201907;
    h.Datum = QDate(2019, 7, 31);
    return h;
}

TEST(PorizeniPolozka, RateAndAmountOfAnItem)
{
    struct Pripad {
        const char* nazev;
        const char *zpusVyp, *prizPrebSaz, *sazbaDruhu, *koef, *uvazek;
        int pracDnu, svatku;
        const char *dny, *hod, *sazba, *castka;
    };
    const Pripad pripady[] = {
        {"monthly rate spread over the working days", "4", "1", "0", "100", "8", 21, 1, "10", "0", "30000", "13636.36"},
        {"hourly rate from the monthly wage", "1", "10", "0", "100", "8", 20, 1, "0", "10", "178.5714", "1785.71"},
        {"no hours a day: a fund of 160 hours", "1", "10", "0", "100", "0", 20, 1, "0", "10", "187.5", "1875"},
        {"the wage type's own rate wins", "3", "10", "250", "100", "8", 20, 1, "2", "0", "250", "500"},
        {"a coefficient on the employee's rate", "3", "1", "0", "150", "8", 20, 1, "2", "0", "45000", "90000"},
    };
    for (const Pripad& p : pripady) {
        TPolozkaMzdy i;
        i.ZpusVyp = QLatin1String(p.zpusVyp);
        i.PrizPrebSaz = QLatin1String(p.prizPrebSaz);
        i.Sazba = KcP(p.sazbaDruhu);
        i.Koef = KcP(p.koef);
        i.DnyVP = KcP(p.dny);
        i.HodVP = KcP(p.hod);
        const THlavickaPorizeni h = mesicP(p.pracDnu, p.svatku, p.uvazek);
        PorizeniSluzba::NastavSazbu(i, h);
        EXPECT_TRUE(PorizeniSluzba::Castka(i, h).isEmpty()) << p.nazev;
        EXPECT_EQ(i.SazbaMzd, KcP(p.sazba)) << p.nazev;
        EXPECT_EQ(i.KcMzdy, KcP(p.castka)) << p.nazev;
    }
    // a month whose calendar has no working days gets a message, not a division by zero
    TPolozkaMzdy i;
    i.ZpusVyp = QStringLiteral("4");
    i.SazbaMzd = KcP("30000");
    i.DnyVP = KcP("10");
    i.KcMzdy = KcP("5");
    THlavickaPorizeni prazdny = mesicP(0, 0, "8");
    prazdny.Volnych = prazdny.Dnu;
    EXPECT_FALSE(PorizeniSluzba::Castka(i, prazdny).isEmpty());
    EXPECT_EQ(i.KcMzdy, KcP("5"));

    EXPECT_EQ(PorizeniSluzba::KontrolaOpravy(201906, 201907),
              QString::fromUtf8("Je povoleno opravovat doklady pouze z aktuálního období !"));
    EXPECT_TRUE(PorizeniSluzba::KontrolaOpravy(201907, 201907).isEmpty());
}

struct PorizeniZapis : firmatest::FirmaTest {
    qint64 zapis(const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& p, bool novy)
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        const qint64 d = PorizeniSluzba::Zapis(t, h, p, novy, 7);
        tr.commit();
        return d;
    }
};

TEST_F(PorizeniZapis, ACorrectionReplacesTheDocumentsItems)
{
    proved(QStringLiteral("insert into M140 (DOKLAD, OBDOBI, CPRACOV, DRUHMZD, KCMZDY) values (50, 201907, 2, '100', 1000)"));
    THlavickaPorizeni h = mesicP(21, 1, "8");
    TPolozkaMzdy a, b;
    a.DruhMzd = QStringLiteral("100");
    a.KcMzdy = KcP("13636.36");
    b.DruhMzd = QStringLiteral("300");
    b.KcMzdy = KcP("2000");
    h.Doklad = zapis(h, {a, b}, true);
    EXPECT_EQ(h.Doklad, 51);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M140 where DOKLAD = 51 and ZUCT = 'N' and CPRACOV = 1")), 2);

    b.KcMzdy = KcP("2500");
    zapis(h, {b}, false);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DOKLAD, DRUHMZD, KCMZDY from M140 order by DOKLAD")),
              (QStringList{QStringLiteral("50|100|1000"), QStringLiteral("51|300|2500")}));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select TEXT from M071 order by DATUM")),
              (QStringList{QString::fromUtf8("Zápis pořízení mzdy pracovníka Nováková Jana za období 7/2019"),
                           QString::fromUtf8("Oprava pořízení mzdy pracovníka Nováková Jana za období 7/2019")}));

    // an item without its wage type is refused and the stored items stay
    TPolozkaMzdy bezDruhu;
    EXPECT_THROW(zapis(h, {b, bezDruhu}, false), TOdmitnutiUkonu);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M140")), 2);
}

}   // namespace
