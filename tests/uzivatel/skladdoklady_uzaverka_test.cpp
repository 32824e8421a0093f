// "Uzávěrka nák." of the book of stock documents as its user runs it: a
// receipt typed and written in "Pohyb zásob" waits for the closing; the
// button asks, the cards of the receipt's group meet their average in one
// price-difference document and the receipt is taken.
#include <gtest/gtest.h>
#include <QPushButton>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_uzaverka_test {

using namespace cesta;

QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

TEST(UzivatelSkladDokladyUzaverka, AWrittenReceiptIsClosedIntoTheAverageOfItsGroup)
{
    UzivatelskyProgram p;
    // The firm's stock parameters: receipts wait for the closing, the items
    // grouped by their statistical group 1, the differences of type 10.
    TS001.CenRozDp2 = QStringLiteral("10");
    TS001.CenRozNaz = QStringLiteral("STAT1");
    TS001.CenRozMin = Currency();
    struct Vrat {
        ~Vrat()
        {
            TS001.CenRozDp2 = QString();
            TS001.CenRozNaz = QString();
        }
    } vrat;
    for (const char* c : {"SROUB1", "SROUB2"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, STAT1) values ('%1', '%1', 'ks', '1', '30', '2', 100, 150, 'SRB')")
                   .arg(QLatin1String(c)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB1', 'SROUB1', 'ks', 10, 1000, 100)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB2', 'SROUB2', 'ks', 9, 1080, 120)"));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    zpracuj();
    radkypohybu::vezmiPolozku(o, u("sroub2"), QStringLiteral("1"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList prijemka = radky(u("select DOKLAD, BF from S021"));
    ASSERT_EQ(prijemka.size(), 1) << zpravy(p).toStdString();
    ASSERT_TRUE(prijemka.first().endsWith(u("|9"))) << prijemka.first().toStdString();
    const QString cisloPrijemky = prijemka.first().section(QLatin1Char('|'), 0, 0);
    // Ten of each item now, at different values.
    const QStringList pred = radky(u("select ZUST, KZUST from S011 order by CISLO"));
    ASSERT_EQ(pred.size(), 2);
    ASSERT_NE(pred[0], pred[1]);
    const QString celkem = radky(u("select sum(KZUST) from S011")).value(0);

    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUzavNak->isVisible());
    ASSERT_TRUE(k->btnUzavNak->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu provést přepočet průměrných cen ?"
    klikni(k->btnUzavNak);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést přepočet průměrných cen ?"),
                                                 u("Byla provedena uzávěrka nákupu !\nAktualizovány průměrné ceny položek (2)")}));
    EXPECT_EQ(radky(u("select BF, BH from S021 where DOKLAD = ") + cisloPrijemky), QStringList{u("0|A")});
    // Both at the group's average, together worth what they were.
    const QStringList po = radky(u("select ZUST, KZUST from S011 order by CISLO"));
    ASSERT_EQ(po.size(), 2);
    EXPECT_EQ(po[0], po[1]);
    EXPECT_EQ(radky(u("select sum(KZUST) from S011")).value(0), celkem);
    EXPECT_EQ(radky(u("select count(*), sum(R.KC) from S022 R join S021 H on H.DOKLAD = R.DOKLAD"
                      " where H.NAZEVDO = 'zaúčtování cenových rozdílů'")),
              QStringList{u("2|0")});

    // Nothing new: the closing says so and writes nothing.
    p.odpovedi().clear();
    klikni(k->btnUzavNak);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyl nalezen žádný doklad pro přepočet průměrných cen !")});
}

} // namespace skladdoklady_uzaverka_test
