// The bill-of-materials book's data work over the firm database of a fresh
// installation: the write of a parent's lines with its change texts, the
// archive year, copy and paste by group, the substitution of a component and
// the deletion of whole items.
#include "production/sluzbakusovniku.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

Currency mnK(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

RadekKus radekKus(const char* polNiz, const char* mnoz, const char* skup = "", int poradi = 0, int64_t id = 0)
{
    RadekKus r;
    r.id = id;
    r.polNiz = QString::fromUtf8(polNiz);
    r.mj = QStringLiteral("ks");
    r.mnoz = mnK(mnoz);
    r.skup = QString::fromUtf8(skup);
    r.poradi = poradi;
    return r;
}

struct KusovnikyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        for (const char* c : {"VYR1", "VYR2", "VYR3", "M1", "M2", "M3", "NOVY"})
            proved(QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ) values ('%1', 'N%1', 'Popis %1', 'ks')")
                       .arg(QLatin1String(c)));
    }
    TVysledekUkonu zapis(const QString& polVys, std::vector<RadekKus> radky, QStringList texty, bool dalsiRok = false)
    {
        auto z = std::make_shared<kusovniky::ZapisKusovniku>();
        z->polVys = polVys;
        z->radky = std::move(radky);
        z->texty = std::move(texty);
        z->cu = 7;
        z->dalsiRok = dalsiRok;
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok, dalsiRok ? &dm.TransDalsiRok : nullptr);
        return p.Proved(kusovniky::UkonZapisu(z), QStringLiteral("V010"), polVys);
    }
    QString radky(db::Database& d, const char* sql) { return testsupport::radky(d, QString::fromUtf8(sql)).join(QLatin1Char('/')); }
    QString radky(const char* sql) { return radky(dm.pFIBDBData, sql); }
    static const char* bom() { return "select POLVYS, POLNIZ, MNOZ, SKUP, PORADI from V023 order by POLVYS, POLNIZ"; }
};

} // namespace

TEST(Kusovniky, AQuantityTypedIsReadOrRefused)
{
    const struct { const char* text; const char* ocek; } pripady[] = {
        {"2", "2.0000"},        {"1,5", "1.5000"},  {"1 234,5", "1234.5000"}, {" 0,0025 ", "0.0025"},
        {"", "0.0000"},         {"-3", "-3.0000"},  {"abc", nullptr},         {"1,2,3", nullptr},
        {"1e5", nullptr},       {"0,00001", nullptr}, {"10000000000000", nullptr}, {"1000000001", nullptr},
        {"1000000000", "1000000000.0000"}};
    for (const auto& p : pripady) {
        const std::optional<Currency> c = kusovniky::MnozstviZTextu(QString::fromUtf8(p.text));
        if (!p.ocek) EXPECT_FALSE(c) << p.text;
        else {
            ASSERT_TRUE(c) << p.text;
            EXPECT_EQ(c->toString(), QLatin1String(p.ocek)) << p.text;
        }
    }
    EXPECT_EQ(kusovniky::TextMnozstvi(mnK("2")), "2");
    EXPECT_EQ(kusovniky::TextMnozstvi(mnK("1.5")), "1,5");
    EXPECT_EQ(kusovniky::TextMnozstvi(mnK("0.0025")), "0,0025");
}

// Each change of an edited line gives its own text; a line that did not change gives none.
TEST(Kusovniky, TheChangeTextsOfALine)
{
    const RadekKus a = radekKus("M1", "1", "A", 10);
    RadekKus b = a;
    EXPECT_TRUE(kusovniky::TextyZmeny(a, b).isEmpty());
    b.mnoz = mnK("2");
    EXPECT_EQ(kusovniky::TextyZmeny(a, b), QStringList{"změna množství položky M1: 1 -> 2"});
    b.polNiz = QStringLiteral("M2");
    b.poradi = 20;
    b.skup = QStringLiteral("B");
    EXPECT_EQ(kusovniky::TextyZmeny(a, b),
              (QStringList{"změna položky: M1 -> M2", "změna množství položky M2: 1 -> 2", "změna pořadí položky M2: 10 -> 20",
                           "změna skupiny položky M2: A -> B"}));
    EXPECT_EQ(kusovniky::TextNove(a), "nová položka: M1 množství: 1 ks");
    EXPECT_EQ(kusovniky::TextZruseni(b), "Zrušena položka: M2 množství: 2 ks");
}

// A line that cannot stand: a group "J", a component that is its own parent, an absurd quantity.
TEST(Kusovniky, ALineThatCannotStandIsSaid)
{
    EXPECT_TRUE(kusovniky::KontrolaRadku("VYR1", radekKus("M1", "2", "K")).isEmpty());
    EXPECT_EQ(kusovniky::KontrolaRadku("VYR1", radekKus("M1", "2", "J")), "Skupina „J“ u položky M1 není povolena (1, 3, 9, A–I, K) !");
    EXPECT_EQ(kusovniky::KontrolaRadku("VYR1", radekKus("vyr1", "2")), "Položka vyr1 nemůže být součástí vlastního kusovníku !");
    RadekKus r = radekKus("M1", "1");
    r.mnoz = Currency::fromInt(10000000000000LL);
    EXPECT_EQ(kusovniky::KontrolaRadku("VYR1", r), "Zadané množství u položky M1 je příliš velké !");
}

// The write replaces the parent's lines by the memory lines and stores the texts under the user;
// another parent's lines stay; a line that cannot stand writes nothing; no lines delete all.
TEST_F(KusovnikyTest, TheWriteReplacesTheLinesAndLogsTheTexts)
{
    proved("insert into V023 (ID, POLVYS, TYP_PN, POLNIZ, MNOZ) values (1, 'VYR2', '1', 'M3', 4)");
    ASSERT_TRUE(zapis("VYR1", {radekKus("M1", "1", "A", 0, 10001), radekKus("M2", "3", "B", 0, 10002)}, {"nová položka: M1 množství: 1 ks"}));
    EXPECT_EQ(radky(bom()), "VYR1|M1|1|A|0/VYR1|M2|3|B|0/VYR2|M3|4||0");
    EXPECT_EQ(radky("select CISLO, TEXT, CU from V073"), "VYR1|nová položka: M1 množství: 1 ks|7");

    const TVysledekUkonu v = zapis("VYR1", {radekKus("M1", "2", "J")}, {"x"});
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, "Skupina „J“ u položky M1 není povolena (1, 3, 9, A–I, K) !");
    EXPECT_EQ(radky(bom()), "VYR1|M1|1|A|0/VYR1|M2|3|B|0/VYR2|M3|4||0");
    EXPECT_EQ(cislo("select count(*) from V073"), 1);

    ASSERT_TRUE(zapis("VYR1", {}, {}));
    EXPECT_EQ(radky(bom()), "VYR2|M3|4||0");
    // a line without its component is never stored
    ASSERT_TRUE(zapis("VYR1", {radekKus("", "1"), radekKus("M1", "1")}, {}));
    EXPECT_EQ(radky(bom()), "VYR1|M1|1||0/VYR2|M3|4||0");
}

// In an archive year the lines go into the next year's database as well, the texts stay in this year.
TEST_F(KusovnikyTest, AnArchiveYearWritesTheLinesIntoBothYears)
{
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi.fdb");
    dm.DBDalsiRok.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    proved(dm.DBDalsiRok, "insert into V023 (ID, POLVYS, TYP_PN, POLNIZ, MNOZ) values (1, 'VYR1', '1', 'M3', 4)");
    ASSERT_TRUE(zapis("VYR1", {radekKus("M1", "2", "A", 0, 10001), radekKus("M2", "3", "", 5, 10002)}, {"nová položka: M2 množství: 3 ks"},
                      true));
    const char* plne = "select ID, POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, ZTRATY, PORADI, SKUP from V023 order by ID";
    EXPECT_EQ(radky(plne), "10001|VYR1|1|M1|ks|2|1|0|0|A/10002|VYR1|1|M2|ks|3|1|0|5|");
    EXPECT_EQ(radky(dm.DBDalsiRok, plne), radky(plne));
    EXPECT_EQ(cislo("select count(*) from V073"), 1);
    EXPECT_EQ(cislo(dm.DBDalsiRok, "select count(*) from V073"), 0);
    EXPECT_FALSE(dm.TransDalsiRok.active());
    dm.DBDalsiRok.disconnect();
}

// Copying group "B" takes only its lines; pasting them with overwrite deletes only the target's
// "B" lines, with a text for each line gone and each line new; without overwrite it appends.
TEST(Kusovniky, CopyAndPasteByGroup)
{
    const std::vector<RadekKus> zdroj = {radekKus("M1", "1", "A", 0, 1), radekKus("M2", "2", "b", 0, 2), radekKus("M3", "3", "B", 0, 3)};
    const std::vector<RadekKus> kopie = kusovniky::Kopie(zdroj, {}, "b");
    ASSERT_EQ(kopie.size(), 2u);
    EXPECT_EQ(kopie[0].polNiz, "M2");
    EXPECT_EQ(kopie[1].polNiz, "M3");
    EXPECT_EQ(kusovniky::Kopie(zdroj, {}, "*").size(), 3u);
    EXPECT_EQ(kusovniky::Kopie(zdroj, {3}, "A").front().polNiz, "M3");   // marks win over the group

    std::vector<RadekKus> cil = {radekKus("X1", "1", "A", 0, 1), radekKus("X2", "1", "B", 0, 2), radekKus("X3", "1", "", 0, 3)};
    int64_t id = 10000;
    QStringList texty;
    kusovniky::Vloz(cil, kopie, "B", true, id, texty);
    QStringList cisla;
    for (const RadekKus& r : cil) cisla << r.polNiz + QLatin1Char(':') + QString::number(r.id);
    EXPECT_EQ(cisla, (QStringList{"X1:1", "X3:3", "M2:10001", "M3:10002"}));
    EXPECT_EQ(texty, (QStringList{"Zrušena položka: X2 množství: 1 ks", "nová položka: M2 množství: 2 ks",
                                  "nová položka: M3 množství: 3 ks"}));
    texty.clear();
    kusovniky::Vloz(cil, kopie, "B", false, id, texty);
    EXPECT_EQ(cil.size(), 6u);
    EXPECT_EQ(texty.size(), 2);
}

// Replacing over three parents of which one lacks the old line: two deleted, three inserted, five
// texts; a line of the old component at another order number stays; "Vymazat" alone inserts nothing.
TEST_F(KusovnikyTest, TheSubstitutionOverThreeParents)
{
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, PORADI) values ('VYR1', '1', 'M1', 2, 10)");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, PORADI) values ('VYR2', '1', 'M1', 2, 10)");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, PORADI) values ('VYR2', '1', 'M1', 5, 20)");
    proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ, PORADI) values ('VYR3', '1', 'M2', 1, 10)");
    kusovniky::Zamena z;
    z.cislo1 = "M1";
    z.nazev1 = "NM1";
    z.popis1 = "Popis M1";
    z.mj1 = "ks";
    z.mnoz1 = mnK("2");
    z.poradi1 = 10;
    z.cislo2 = "NOVY";
    z.nazev2 = "NNOVY";
    z.popis2 = "Popis NOVY";
    z.mj2 = "ks";
    z.mnoz2 = mnK("3");
    z.poradi2 = 10;
    z.skup2 = "A";
    kusovniky::SouhrnZameny s;
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok);
        ASSERT_TRUE(kusovniky::ProvedZamenu(p, {"VYR1", "VYR2", "VYR3"}, z, kusovniky::DruhZameny::Zamena, 7, &s));
    }
    EXPECT_EQ(s.smazano, 2);
    EXPECT_EQ(s.vlozeno, 3);
    EXPECT_EQ(s.textu, 5);
    EXPECT_EQ(radky(bom()), "VYR1|NOVY|3|A|10/VYR2|M1|5||20/VYR2|NOVY|3|A|10/VYR3|M2|1||10/VYR3|NOVY|3|A|10");
    EXPECT_EQ(cislo("select count(*) from V073"), 5);
    EXPECT_EQ(radky("select TEXT from V073 where CISLO = 'VYR1'"), "výmaz položky M1 NM1 Popis M1 - 2 ks/zápis položky NOVY NNOVY Popis NOVY - 3 ks");
    EXPECT_EQ(radky("select TEXT from V073 where CISLO = 'VYR3'"), "zápis položky NOVY NNOVY Popis NOVY - 3 ks");
    EXPECT_EQ(cislo("select count(*) from V023 where DATZAR is null and POLNIZ = 'NOVY'"), 0);

    // a new component that is one of the parents: refused, nothing written
    z.cislo2 = "VYR2";
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu p(rok);
    const TVysledekUkonu v = kusovniky::ProvedZamenu(p, {"VYR1", "VYR2"}, z, kusovniky::DruhZameny::Zapis, 7);
    EXPECT_EQ(v.zprava, "Položka VYR2 nemůže být součástí vlastního kusovníku !");
    EXPECT_EQ(cislo("select count(*) from V023"), 5);
}

// An item goes with its bill and its cards only when nothing names it: a card with any counter,
// a stock document line, an invoice line, a production order or line, or another bill keeps it.
TEST_F(KusovnikyTest, AnItemIsDeletedOnlyWhenNothingNamesIt)
{
    for (const char* c : {"VYR1", "VYR2", "VYR3"})
        proved(QStringLiteral("insert into V023 (POLVYS, TYP_PN, POLNIZ, MNOZ) values ('%1', '1', 'M1', 1)").arg(QLatin1String(c)));
    proved("insert into S011 (SKLAD, CISLO) values (1, 'VYR1')");
    proved("insert into S011 (SKLAD, CISLO, VYDEJ) values (1, 'VYR2', 1)");
    proved("insert into V047 (CISLOVP, CISLO, MNOZ) values ('X', 'VYR3', 1)");
    kusovniky::SouhrnMazani s;
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok);
        ASSERT_TRUE(kusovniky::ZrusPolozky(p, {"VYR1", "VYR2", "VYR3", "M1"}, false, s));
    }
    EXPECT_EQ(s.smazane, QStringList{"VYR1"});
    EXPECT_EQ(s.ponechane, (QStringList{"VYR2", "VYR3", "M1"}));
    EXPECT_EQ(radky("select CISLO from S010 where CISLO starting 'VYR' order by 1"), "VYR2/VYR3");
    EXPECT_EQ(radky("select POLVYS from V023 order by 1"), "VYR2/VYR3");
    EXPECT_EQ(radky("select CISLO from S011 order by 1"), "VYR2");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_EQ(kusovniky::DuvodPonechani(tr, "M1"), "je v kusovníku jiné položky");
    EXPECT_EQ(kusovniky::DuvodPonechani(tr, "VYR2"), "má pohyby na skladové kartě");
    EXPECT_EQ(kusovniky::RodiceSoucasti(tr, "M1"), (QStringList{"VYR2", "VYR3"}));
}
