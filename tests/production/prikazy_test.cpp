// The production order book's data work over the firm database of a fresh
// installation: the issue state, the checks of the header, the write with its
// line numbers, log and product prices, the refusal to write over issues made
// meanwhile, the deletion rules and the clipboard's insertion by copy mode.
#include "production/sluzbaprikazu.h"
#include "production/kusovnik.h"
#include "shared/firmatest.h"

namespace {

Currency mnP(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

RadekPrikazu radekP(const char* skup, const char* cislo, const char* mnoz, const char* vyd = "0")
{
    RadekPrikazu r;
    r.skup = QString::fromLatin1(skup);
    r.cislo = QString::fromLatin1(cislo);
    r.nazev = r.cislo;
    r.mj = QStringLiteral("ks");
    r.mnoz = mnP(mnoz);
    r.mnozVyd = mnP(vyd);
    return r;
}

struct PrikazyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into S010 (CISLO, NAZEV, MJ, PCENA) values ('P', 'Výrobek', 'ks', 10)");
        proved("insert into S010 (CISLO, NAZEV, MJ) values ('M', 'Materiál', 'kg')");
        proved("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (1001, 1, '0', 'Zákazník', 'Zakázka 1001')");
    }
    static Prikaz prikaz()
    {
        Prikaz p;
        p.cisloVP = "P";
        p.nazev = "Výrobek";
        p.mj = "ks";
        p.zakazka = 1001;
        p.mnozstvi = mnP("3");
        p.cena = mnP("100");
        p.mena = "EUR";
        p.kurz = mnP("25");
        p.radky = {radekP("B", "M2", "1"), radekP("A", "M", "2")};
        return p;
    }
    TVysledekUkonu zapis(const Prikaz& p, std::vector<RadekPrikazu> puvodni = {}, QStringList texty = {})
    {
        auto z = std::make_shared<prikazy::ZapisPrikazu>();
        z->prikaz = p;
        z->puvodni = std::move(puvodni);
        z->texty = std::move(texty);
        z->cu = 5;
        z->dph2 = 21;
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu pr(rok);
        return pr.Proved(prikazy::UkonZapisu(z), QStringLiteral("V046"), p.cisloVP);
    }
    QString radky(const char* sql) { return testsupport::radky(dm.pFIBDBData, QString::fromUtf8(sql)).join(QLatin1Char('/')); }
};

} // namespace

TEST(Prikazy, TheIssueStateOfTheLines)
{
    const struct { std::vector<RadekPrikazu> radky; const char* stav; } pripady[] = {
        {{}, "V"},
        {{radekP("3", "X", "5")}, "V"},
        {{radekP("9", "MZDA", "5")}, "V"},
        {{radekP("1", "M", "2", "2"), radekP("a", "N", "1", "1")}, "V"},
        {{radekP("1", "M", "2", "1"), radekP("A", "N", "1")}, "A"},
        {{radekP("1", "M", "2"), radekP("A", "N", "1", "1")}, ""},
        {{radekP("", "M", "2")}, "V"},
    };
    int i = 0;
    for (const auto& p : pripady) EXPECT_EQ(prikazy::StavVydeje(p.radky), QLatin1String(p.stav)) << i++;
}

// Copy mode "A, B" removes the group "A" lines only and logs every added line; "*" replaces all
// lines and logs nothing; a lower-case letter or "0" removes nothing.
TEST(Prikazy, TheClipboardIsInsertedByTheCopyMode)
{
    const std::vector<RadekPrikazu> radky = {radekP("A", "M1", "1", "1"), radekP("B", "M2", "2"), radekP("A", "M3", "3")};
    const std::vector<RadekPrikazu> zasobnik = {radekP("A", "N1", "4", "4"), radekP("B", "N2", "5")};
    auto popis = [](const std::vector<RadekPrikazu>& r) {
        QStringList s;
        for (const RadekPrikazu& x : r) s << x.skup + x.cislo + QLatin1Char(':') + x.mnozVyd.toString(0);
        return s.join(QLatin1Char(' '));
    };
    EXPECT_EQ(prikazy::PridejSkupinu(prikazy::PridejSkupinu({}, "A"), "B"), "A, B");
    std::vector<RadekPrikazu> r = radky;
    QStringList texty;
    prikazy::VlozZeZasobniku(r, zasobnik, "A, B", texty);
    EXPECT_EQ(popis(r), "AN1:0 BM2:0 BN2:0");
    EXPECT_EQ(texty.size(), 4);
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Vymazána položka: M1 M1 "))) << texty[0].toStdString();
    EXPECT_EQ(texty[2], QStringLiteral("Doplněna položka: N1 N1   Množství:       4,00 Skup: A"));
    r = radky;
    texty.clear();
    prikazy::VlozZeZasobniku(r, zasobnik, "*", texty);
    EXPECT_EQ(popis(r), "AN1:0 BN2:0");
    EXPECT_TRUE(texty.isEmpty());
    for (const char* z : {"a", "0", ""}) {
        r = radky;
        texty.clear();
        prikazy::VlozZeZasobniku(r, zasobnik, QString::fromLatin1(z), texty);
        EXPECT_EQ(r.size(), 5u) << z;
        EXPECT_EQ(texty.size(), 2) << z;
    }
}

// The header's checks: a job that is not in the book, a rate of 0 or 1 in a foreign currency.
TEST_F(PrikazyTest, TheChecksOfTheHeader)
{
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    TDotazyBezObsluhy ne;
    QString zprava;
    Prikaz p = prikaz();
    EXPECT_TRUE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    p.zakazka = 999;
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_EQ(zprava, "Zadaná zakázka není v číselníku !");
    p = prikaz();
    p.kurz = mnP("1");
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_EQ(zprava, "Není zadán kurz !");
    p.mena = "CZK";
    EXPECT_TRUE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    p.kurz = Currency();
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_EQ(zprava, "Není zadán kurz !");
    // no price: the question, answered No, stops the write without a message
    p = prikaz();
    p.cena = Currency();
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_TRUE(zprava.isEmpty());
    EXPECT_EQ(ne.texty, QStringList{"Není zadána cena - opravdu zapsat ?"});
    p = prikaz();
    p.cisloVP = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_EQ(zprava, "Číslo výrobního příkazu „ABCDEFGHIJKLMNOPQRST“ je delší než 15 znaků !");
    p = prikaz();
    p.radky.front().skup = "J";
    EXPECT_FALSE(prikazy::KontrolaPrikazu(tr, p, ne, zprava));
    EXPECT_EQ(zprava, "Skupina „J“ u položky M2 není povolena (1, 3, 9, A–I, K) !");
}

// The write numbers the lines in the order group, item; the product's prices are the order's price
// at its rate, with VAT at the second rate; the log goes into V049; the state follows the lines.
TEST_F(PrikazyTest, TheWriteNumbersTheLinesAndPricesTheProduct)
{
    ASSERT_TRUE(zapis(prikaz(), {}, {"Zápis položek (2) podle kusovníku"}));
    EXPECT_EQ(radky("select CISLOVP, ZAKAZKA, MNOZSTVI, CENA, MENA, KURZ, STAV, CU from V046"), "P|1001|3|100|EUR|25||5");
    EXPECT_EQ(radky("select RADEK, SKUP, CISLO, MNOZ from V047 order by RADEK"), "1|A|M|2/2|B|M2|1");
    EXPECT_EQ(radky("select PCENA, PCENAD from S010 where CISLO = 'P'"), "2500|3025");
    EXPECT_EQ(radky("select CISLOVP, TEXT, CU from V049"), "P|Zápis položek (2) podle kusovníku|5");
    EXPECT_EQ(cislo("select count(*) from V049 where DATUM is null"), 0);
    const QString id2 = radky("select ID2 from V047 order by RADEK");

    // a rewrite keeps the lines' second numbers
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    Prikaz p = *prikazy::NactiPrikaz(tr, "P");
    tr.commit();
    EXPECT_EQ(p.nazevZak, "Zakázka 1001");
    const std::vector<RadekPrikazu> puvodni = p.radky;
    p.radky[0].mnoz = mnP("4");
    ASSERT_TRUE(zapis(p, puvodni));
    EXPECT_EQ(radky("select ID2 from V047 order by RADEK"), id2);
    EXPECT_EQ(radky("select RADEK, CISLO, MNOZ from V047 order by RADEK"), "1|M|4/2|M2|1");

    // material issued meanwhile: the rewrite is refused, nothing changes
    proved("update V047 set MNOZVYD = 1 where CISLO = 'M'");
    p.radky[0].mnoz = mnP("9");
    const TVysledekUkonu v = zapis(p, puvodni);
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Na výrobní příkaz P byl mezitím vydán nebo objednán materiál !"))) << v.zprava.toStdString();
    EXPECT_EQ(radky("select CISLO, MNOZ, MNOZVYD from V047 order by RADEK"), "M|4|1/M2|1|0");
}

// A completed order or one with material issued is not deleted; another goes with its lines and
// wage records, and the log keeps a text of it.
TEST_F(PrikazyTest, AnOrderIsDeletedOnlyBeforeIssueAndCompletion)
{
    Prikaz p = prikaz();
    p.stav = "A";
    EXPECT_EQ(prikazy::DuvodBezVymazu(p), "Na položku P již byl vydán materiál !\rNelze provést výmaz položky !");
    p.datumUkon = QDate(2025, 5, 1);
    EXPECT_EQ(prikazy::DuvodBezVymazu(p), "Výroba položky P je již ukončena !\rNelze provést výmaz položky !");
    p = prikaz();
    p.radky = {radekP("1", "M", "2", "2")};
    ASSERT_TRUE(zapis(p));
    ASSERT_EQ(radky("select STAV from V046"), "V");
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu pr(rok);
    // the screen's copy says nothing was issued, the database does
    Prikaz naObrazovce = prikaz();
    EXPECT_EQ(prikazy::ZrusPrikaz(pr, naObrazovce, 5, false).zprava,
              "Na položku P již byl vydán materiál !\rNelze provést výmaz položky !");
    proved("update V046 set STAV = null");
    proved("insert into V048 (CISLOVP, SESTAVA, DRUH) values ('P', 1, 'T')");
    ASSERT_TRUE(prikazy::ZrusPrikaz(pr, naObrazovce, 5, false));
    EXPECT_EQ(cislo("select count(*) from V046") + cislo("select count(*) from V047") + cislo("select count(*) from V048"), 0);
    EXPECT_EQ(radky("select TEXT from V049"), "Kompletní výmaz výrobku z knihy");
}

// Lines from the bill: the components exploded through every level (a semi-product into its own
// components); a product without a bill none, unless it is to stand for itself.
TEST_F(PrikazyTest, TheLinesComeFromTheBill)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, TYP1) values ('POL', 'Polotovar', 'ks', '2')");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY, SKUP) values ('P', '1', 'POL', 2, 1, 0, 'A')");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, KOEF, ZTRATY, SKUP) values ('POL', '1', 'M', 3, 1, 0, 'B')");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    TDataVyroby data(tr);
    const std::vector<RadekPrikazu> r = prikazy::RadkyZKusovniku(data, "P", mnP("1"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].cislo, "M");
    EXPECT_EQ(r[0].mnoz, mnP("6"));
    EXPECT_TRUE(prikazy::RadkyZKusovniku(data, "M", mnP("1")).empty());
    EXPECT_EQ(prikazy::RadkyZKusovniku(data, "M", mnP("2"), nullptr, true).size(), 1u);
}
