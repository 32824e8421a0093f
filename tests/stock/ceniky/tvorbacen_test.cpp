// The price levels of items and cards as the run computes and writes them:
// the rounding by the limits, VAT added or taken off by the item's kind, a
// level left out or refused, a price beyond any price refused with nothing
// written, and the settings file read back.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/tvorbacen.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace ceniky_tvorbacen_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
namespace cen = stock::ceniky;

// The text must parse as a price, since the result is dereferenced unchecked; amounts are written
// with a decimal point, such as "12.66".
Currency c(const char* t) { return *Currency::parse(QString::fromUtf8(t)); }

// Starts from the new settings and switches on just the levels listed, each given as code, base,
// coefficient. Base and coefficient stay raw text, so a test can pass an empty or malformed one on
// to ZadaniTvorby.
cen::TNastaveniTvorby nastaveni(std::initializer_list<std::tuple<const char*, const char*, const char*>> urovne, bool karty = false)
{
    cen::TNastaveniTvorby n = cen::NoveNastaveniTvorby(karty);
    for (const auto& [kod, zaklad, koef] : urovne) {
        cen::TUrovenTvorby* x = n.uroven(u(kod));
        EXPECT_TRUE(x) << kod;
        // An unknown code is reported and skipped; a fatal ASSERT cannot be used here, because the
        // function returns a value.
        if (!x) continue;
        x->pocitat = true;
        x->zaklad = u(zaklad);
        x->koeficient = u(koef);
    }
    return n;
}

TEST(CenikyTvorbaCen, EachLevelIsRoundedByTheLimitsOfItsSize)
{
    QString chyba;
    const std::optional<cen::TZadaniTvorby> z = cen::ZadaniTvorby(nastaveni({{"C1", "C0", "1"}}), false, chyba);
    ASSERT_TRUE(z) << chyba.toStdString();
    // A reference into the optional z, which has to outlive it. The base code C0 has become the
    // column PCENA, and the level C1 is written to PCENA1.
    const cen::TUrovenVypoctu& c1 = z->urovne.front();
    EXPECT_EQ(c1.sloupec, u("PCENA1"));
    EXPECT_EQ(c1.zaklad, u("PCENA"));
    struct Pripad {
        const char *zaklad, *vysledek;
    };
    // The size of the price picks the step: whole units above 500, tenths above 50, hundredths
    // above 5, thousandths below. So 500.5 gives 501 while 499.94 gives 499.9, and a half goes up:
    // 12.345 gives 12.35. The values 500, 50 and 5 and those just under them hold the borders, for
    // instance 4.9995 reaching 5.
    for (const Pripad& p : {Pripad{"1234.56", "1235"}, Pripad{"123.456", "123.5"}, Pripad{"12.345", "12.35"},
                            Pripad{"3.3333", "3.333"}, Pripad{"500", "500"}, Pripad{"499.94", "499.9"},
                            Pripad{"500.5", "501"}, Pripad{"50", "50"}, Pripad{"49.995", "50"}, Pripad{"5", "5"},
                            Pripad{"4.9995", "5"}})
        EXPECT_EQ(cen::CenaUrovne(c1, c(p.zaklad), Currency(), z->meze), c(p.vysledek)) << p.zaklad;
}

TEST(CenikyTvorbaCen, VatIsAddedOrTakenOffByTheBaseAndTheLevel)
{
    struct Pripad {
        const char *kod, *zaklad, *koef, *cena, *sazba, *vysledek;
    };
    // The coefficient may have a decimal comma or point. Net to gross multiplies by 1.21 at a rate
    // of 21, gross to net divides by it (121 / 1.21 = 100), and between two prices of the same
    // kind the rate is ignored: 121 * 1.1 = 133.1.
    for (const Pripad& p : {Pripad{"C1", "C0", "1,25", "100", "21", "125"},      // net from net: no VAT
                            Pripad{"C8", "C0", "1", "100", "21", "121"},         // gross from net
                            Pripad{"C8", "C0", "1", "100", "0", "100"},          // an item of no VAT kind
                            Pripad{"C0", "C8", "1", "121", "21", "100"},         // net from gross
                            Pripad{"C8", "C8", "1.1", "121", "21", "133.1"},     // gross from gross: no VAT
                            Pripad{"C2", "XY", "1.2", "10.55", "21", "12.66"}}) {  // an unknown base: the purchase price
        QString chyba;
        const auto z = cen::ZadaniTvorby(nastaveni({{p.kod, p.zaklad, p.koef}}), false, chyba);
        ASSERT_TRUE(z) << chyba.toStdString();
        EXPECT_EQ(cen::CenaUrovne(z->urovne.front(), c(p.cena), c(p.sazba), z->meze), c(p.vysledek)) << p.kod << p.zaklad;
    }
    QString chyba;
    // On cards CA is the net level and C9 the gross one. Each is based on the other here, which is
    // accepted; CenaUrovne takes the base price from its caller, so both directions can be checked
    // apart.
    const auto k = cen::ZadaniTvorby(nastaveni({{"CA", "C9", "1"}, {"C9", "CA", "1"}}, true), true, chyba);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->urovne[0].zaklad, u("S011PCENAD"));
    EXPECT_EQ(cen::CenaUrovne(k->urovne[0], c("121"), c("21"), k->meze), c("100"));
    EXPECT_EQ(cen::CenaUrovne(k->urovne[1], c("100"), c("21"), k->meze), c("121"));
}

TEST(CenikyTvorbaCen, LevelsLeftOutAndInputRefused)
{
    struct Pripad {
        const char *kod, *zaklad, *koef, *chyba;
    };
    // The base CN or an empty coefficient leaves a level out, and with no level remaining the
    // whole input is refused by a general message. A coefficient that is no number, zero or
    // negative is refused by a message naming it and its level.
    for (const Pripad& p : {Pripad{"C1", "CN", "1", "Špatné zadání pro změnu cen !"},
                            Pripad{"C1", "C0", "", "Špatné zadání pro změnu cen !"},
                            Pripad{"C1", "C0", "ab", "Chybně zadaný koeficient \"ab\" u ceny C1 !"},
                            Pripad{"C1", "C0", "0", "Chybně zadaný koeficient \"0\" u ceny C1 !"},
                            Pripad{"C1", "C0", "-1", "Chybně zadaný koeficient \"-1\" u ceny C1 !"}}) {
        QString chyba;
        EXPECT_FALSE(cen::ZadaniTvorby(nastaveni({{p.kod, p.zaklad, p.koef}}), false, chyba)) << p.koef;
        EXPECT_EQ(chyba, u(p.chyba));
    }
    // A level left out beside one computed: only the one computed.
    QString chyba;
    const auto z = cen::ZadaniTvorby(nastaveni({{"C1", "CN", "1"}, {"C2", "C0", "2"}}), false, chyba);
    ASSERT_TRUE(z);
    // Fatal, as front() on an empty list would be undefined.
    ASSERT_EQ(z->urovne.size(), 1u);
    EXPECT_EQ(z->urovne.front().kod, u("C2"));
    cen::TNastaveniTvorby n = nastaveni({{"C1", "C0", "1"}});
    // The level itself is valid, so the refusal can come from the limit alone.
    n.za1 = u("ab");
    EXPECT_FALSE(cen::ZadaniTvorby(n, false, chyba));
    EXPECT_EQ(chyba, u("Chybně zadané meze pro zaokrouhlení ceny !"));
}

TEST(CenikyTvorbaCen, TheRunWritesTheMarkedItemsAndRefusesAPriceBeyondAnyPrice)
{
    UzivatelskyProgram p;
    // TYPD picks the rate: '2' takes dph2 and '1' takes dph1. C has no purchase price at all.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH) values ('A', 'A', 'ks', '2', 10.55, 1, 1, '30', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH) values ('B', 'B', 'ks', '1', 20, 2, 2, '30', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, SK, DRUH) values ('C', 'C', 'ks', '2', null, '30', '1')"));
    QString chyba;
    // An empty base means the purchase price CENA, for both the net C0 (PCENA) and the gross C8
    // (PCENAD).
    std::optional<cen::TZadaniTvorby> z = cen::ZadaniTvorby(nastaveni({{"C0", "", "1,2"}, {"C8", "", "1.2"}}), false, chyba);
    ASSERT_TRUE(z);
    z->dph1 = c("12");
    z->dph2 = c("21");
    z->oznacene = QStringList{u("A"), u("C")};
    // Captures z by reference, so changes made to it between calls take effect; each call runs in
    // a transaction of its own.
    const auto spust = [&] {
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        return prov.Proved(cen::UkonTvorbyCen(*z, std::make_shared<int>(0)), u("S010"));
    };
    ASSERT_TRUE(spust().hotovo());
    // An empty base counts as 0; B is not marked.
    EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD from S010 order by CISLO")),
              (QStringList{u("A|12.66|15.32"), u("B|2|2"), u("C|0|0")}));
    // Overrides the marks: B is still not in oznacene, yet gets 20 * 1.2 = 24 and, at 12 %, 26.88.
    z->vsechny = true;
    ASSERT_TRUE(spust().hotovo());
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'B'")), QStringList{u("24|26.88")});

    // A purchase price of 10^13 gives no price: the whole run is refused, no row changes.
    proved(u("update S010 set CENA = 10000000000000 where CISLO = 'C'"));
    // Had A been written, it would show 36 and 43.56; its old 12.66 and 15.32 below prove that
    // valid items are held back too.
    proved(u("update S010 set CENA = 30 where CISLO = 'A'"));
    const TVysledekUkonu v = spust();
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, u("Cena C0 položky C vychází mimo rozsah cen !\nCeny nebyly změněny."));
    EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD from S010 order by CISLO")),
              (QStringList{u("A|12.66|15.32"), u("B|24|26.88"), u("C|0|0")}));
}

TEST(CenikyTvorbaCen, TheCardRunWritesTheCardsAndTheItemOfTheLastCard)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, SK, DRUH) values ('A', 'A', 'ks', '2', 1, '30', '1')"));
    // The cards' purchase prices differ from each other and from the item's 1, so the result tells
    // which one was used.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, PCENA) values (1, 'A', 'A', 'ks', 10, 0)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, CENA, PCENA) values (2, 'A', 'A', 'ks', 20, 0)"));
    QString chyba;
    std::optional<cen::TZadaniTvorby> z = cen::ZadaniTvorby(nastaveni({{"CA", "", "1.5"}, {"C9", "", "1.5"}}, true), true, chyba);
    ASSERT_TRUE(z);
    // Only this rate is set: the item has TYPD '2', and the card rows are inserted without one.
    z->dph2 = c("21");
    z->vsechny = true;
    z->doPolozek = true;
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu prov(tr);
    ASSERT_TRUE(prov.Proved(cen::UkonTvorbyCen(*z, std::make_shared<int>(0)), u("S011")).hotovo());
    EXPECT_EQ(radky(u("select SKLAD, PCENA, PCENAD from S011 order by SKLAD")), (QStringList{u("1|15|18.15"), u("2|30|36.3")}));
    // Card 2 gives 20 * 1.5 = 30; the item's own purchase price would have given 1.5.
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010")), QStringList{u("30|36.3")});
}

TEST(CenikyTvorbaCen, TheSettingsComeBackFromTheirFileAndADamagedFileGivesTheNewOnes)
{
    QTemporaryDir d;
    const QString soubor = cen::SouborTvorbyCen(d.path(), false);
    EXPECT_TRUE(soubor.endsWith(u("datcen1.vtd")));
    cen::TNastaveniTvorby n = nastaveni({{"C3", "C8", "1,0500"}});
    n.za0 = u("1000,00");
    {
        // The inner block closes the file, so its text is on disk before it is read back.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cen::TextNastaveniTvorby(n));
    }
    const cen::TNastaveniTvorby m = cen::NactiNastaveniTvorby(soubor, false);
    ASSERT_EQ(m.urovne.size(), 9u);
    EXPECT_EQ(m.urovne[3].zaklad, u("C8"));
    EXPECT_EQ(m.urovne[3].koeficient, u("1,0500"));
    // The helper switched C3 on, but that mark does not come back from the file; base, coefficient
    // and limits do.
    EXPECT_FALSE(m.urovne[3].pocitat);
    EXPECT_EQ(m.za0, u("1000,00"));
    EXPECT_EQ(m.za1, u("50,00"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the text starts with a zero byte, at which a plain C string
        // would end.
        f.write(QByteArray("\x00\xff garbage ==\nC3K\n", 17));
    }
    const cen::TNastaveniTvorby g = cen::NactiNastaveniTvorby(soubor, false);
    // Base and limit are the defaults again, with nothing left of the C8 and 1000,00 saved before.
    EXPECT_EQ(g.urovne[3].zaklad, u("C0"));
    EXPECT_EQ(g.za0, u("500,00"));
    // A missing file gives the new settings as well, for cards with their two levels.
    EXPECT_EQ(cen::NactiNastaveniTvorby(d.filePath(u("chybi.vtd")), true).urovne.size(), 2u);
}

} // namespace ceniky_tvorbacen_test
