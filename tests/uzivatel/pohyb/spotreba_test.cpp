// A sale of kits written in "Sklady → Pohyb zásob", from a fresh start: the
// offer "Zapsat výdejku materiálu ?" fills the consumption issue of the
// sale's kits, the kit that is no stock of its own as a line and each kit's
// parts after it; writing it takes the sale's material over, and a sale whose
// material another issue took meanwhile refuses the write.
#include <gtest/gtest.h>
#include <QApplication>
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/spotrebamaterialu.h"
#include "support/castky.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_spotreba_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

// A shelf kit (a service item, kind 9) made of 4 screws per kit and a bag
// of washers for every two kits.
void sestava()
{
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('SADA', 'Sada police', 'Montáž', 'ks', '9', '30', '2', 0, 400, 484)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('SROUB', 'Šroub', 'M6', 'ks', '1', '30', '2', 2, 3, 3.63)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('PODLOZKY', 'Podložky', 'Sáček', 'ks', '1', '30', '2', 5, 8, 9.68)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SROUB', 'Šroub', 'ks', 100, 200, 2, 3, 3.63)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'PODLOZKY', 'Podložky', 'ks', 10, 50, 5, 8, 9.68)",
             "insert into S012 (CISLO, POLOZKA, TYP, KOEF, ZPUSZAOK) values ('SADA', 'SROUB', '6', 4, 0)",
             "insert into S012 (CISLO, POLOZKA, TYP, KOEF, ZPUSZAOK) values ('SADA', 'PODLOZKY', '7', 2, 2)"})
        proved(u(sql));
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList b;
        for (const char* pole : {"SKLAD", "CISLO", "MNOZ"}) b << r.TextPole(QLatin1String(pole)).trimmed();
        v << b.join(QLatin1Char('|'));
    }
    return v;
}

// The sale of 3 kits for cash, written; the offer of the issue answered.
TFormS21* prodejSad(UzivatelskyProgram& p, bool vydat)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), u("56"));
    radkypohybu::vezmiPolozku(o, u("SADA"), u("3"));
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    p.odpovedi().answer(vydat ? ui::Yes : ui::No);   // "Zapsat výdejku materiálu ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    return o;
}

void zapis(UzivatelskyProgram& p, TFormS21* o)
{
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    // back in the window the sale was written in
    QApplication::setActiveWindow(o->window());
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelPohybSpotreba, TheOfferAfterASaleOfKitsFillsTheirConsumptionAndItsWriteTakesTheSalesMaterial)
{
    UzivatelskyProgram p;
    sestava();
    TFormS21* o = prodejSad(p, true);
    ASSERT_TRUE(o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    const QString prodej = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat výdejku materiálu ?"))) << zpravy(p).toStdString();
    // The kit, 4 screws a kit, a bag for every two kits rounded up.
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("1|SADA|3"), u("1|SROUB|12"), u("1|PODLOZKY|2")})) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), u("61"));
    EXPECT_TRUE(o->pamet.S091.TextPole(QStringLiteral("POZNAMKA")).startsWith(u("Spotřeba materiálu k výdejce: ") + prodej + u(", Dp: 56")))
        << o->pamet.S091.TextPole(QStringLiteral("POZNAMKA")).toStdString();

    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")}) << zpravy(p).toStdString();
    const QString spotreba = radky(u("select DOKLAD from S021 where DP = '61'")).value(0);
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 where DOKLAD = ") + spotreba + u(" order by CISLO")),
              (QStringList{u("PODLOZKY|2"), u("SADA|3"), u("SROUB|12")}));
    EXPECT_EQ(radky(u("select CISLO, DOKLADMAT from V038 where DOKLAD = ") + prodej), (QStringList{u("SADA|") + spotreba}));
}

TEST(UzivatelPohybSpotreba, ASalesMaterialAnotherIssueTookMeanwhileRefusesTheWholeWrite)
{
    UzivatelskyProgram p;
    sestava();
    TFormS21* o = prodejSad(p, true);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->pamet.S092.RecordCount(), 3) << zpravy(p).toStdString();
    proved(u("update V038 set DOKLADMAT = 999"));
    zapis(p, o);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")});
    EXPECT_TRUE(zpravy(p).contains(u("už vydal jiný doklad !"))) << zpravy(p).toStdString();
}

TEST(UzivatelPohybSpotreba, APartsQuantityByItsKindRoundingAndMultiple)
{
    struct Pripad {
        const char *typ, *mnoz, *koef;
        int zaok, nasobek;
        const char* vysledek;
    };
    for (const Pripad& c : {Pripad{"6", "3", "4", 0, 0, "12"}, Pripad{"7", "3", "2", 0, 0, "1.5"}, Pripad{"7", "3", "2", 2, 0, "2"},
                            Pripad{"7", "3", "2", 1, 0, "1"}, Pripad{"6", "3", "0", 0, 0, "3"}, Pripad{"6", "2", "1", 0, 5, "10"},
                            Pripad{"7", "4", "2", 2, 0, "2"}})
        EXPECT_EQ(stock::pohyb::MnozstviSoucasti(QString::fromLatin1(c.typ), kc(c.mnoz), kc(c.koef), c.zaok, c.nasobek),
                  kc(c.vysledek))
            << c.typ << " " << c.mnoz << " " << c.koef << " " << c.zaok;
}

} // namespace pohyb_spotreba_test
