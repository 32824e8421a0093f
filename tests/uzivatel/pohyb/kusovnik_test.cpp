// The production date typed into the head of an empty consumption issue in
// "Sklady → Pohyb zásob", from a fresh start: the day's production plan
// (written by the daily production) is exploded by the products' bills of
// materials into the material lines, one line per warehouse and item summed
// over the products; material the stock lacks is listed and left at 0; the
// write takes the plan over, and a plan another workstation issued meanwhile
// refuses the write.
#include <gtest/gtest.h>
#include <QTableView>
#include <QTest>
#include "platform/db/database.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdi.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/materialkusovnik.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_kusovnik_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

// A table (DESKA, 4 screws) and a chair (a seat, 2 screws); the seat is
// itself made of fabric.
void kusovniky()
{
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('STUL', 'Stůl', 'Dub', 'ks', '1', '30', '2', '2', 900, 1500, 1815)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('ZIDLE', 'Židle', 'Buk', 'ks', '1', '30', '2', '2', 300, 500, 605)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('SEDAK', 'Sedák', '', 'ks', '1', '30', '2', '2', 50, 80, 96.8)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('SROUB', 'Šroub', 'M6', 'ks', '1', '30', '1', '2', 2, 3, 3.63)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('DESKA', 'Deska', 'Dub', 'ks', '1', '30', '1', '2', 400, 500, 605)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('LATKA', 'Látka', '', 'm', '1', '30', '1', '2', 100, 150, 181.5)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SROUB', 'Šroub', 'ks', 100, 200, 2, 3, 3.63)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'DESKA', 'Deska', 'ks', 1, 400, 400, 500, 605)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SEDAK', 'Sedák', 'ks', 10, 500, 50, 80, 96.8)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'LATKA', 'Látka', 'm', 10, 1000, 100, 150, 181.5)",
             "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI) values ('STUL', '1', 'DESKA', 'ks', 1, 0, 1, '', 0)",
             "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI) values ('STUL', '1', 'SROUB', 'ks', 4, 0, 1, '', 0)",
             "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI) values ('ZIDLE', '1', 'SEDAK', 'ks', 1, 0, 1, '', 0)",
             "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI) values ('ZIDLE', '1', 'SROUB', 'ks', 2, 0, 1, '', 0)",
             "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP, PORADI) values ('SEDAK', '1', 'LATKA', 'm', 0.5, 0, 1, '', 0)"})
        proved(u(sql));
}

void plan(const char* den, const char* cislo, const char* mnoz, const char* zakazka = "null")
{
    proved(QStringLiteral("insert into V038 (DATUM, CISLO, MNOZ, MNOZPREV, ZPUSOBSM, ZAKAZKA) values ('%1', '%2', %3, 0, 1, %4)")
               .arg(QLatin1String(den), QLatin1String(cislo), QLatin1String(mnoz), QLatin1String(zakazka)));
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList b;
        for (const char* pole : {"SKLAD", "CISLO", "MNOZ", "CENA", "VARSYMOBJ"}) b << r.TextPole(QLatin1String(pole)).trimmed();
        v << b.join(QLatin1Char('|'));
    }
    return v;
}

QStringList mrizka(QTableView* g)
{
    QStringList s;
    QAbstractItemModel* m = g->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList b;
        for (int c = 0; c < m->columnCount(); ++c) b << m->index(r, c).data().toString().trimmed();
        s << b.join(QLatin1Char('|'));
    }
    return s;
}

void zapis(UzivatelskyProgram& p, TFormS21* o, bool nulove = false)
{
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    if (nulove) p.odpovedi().answer(ui::Yes);   // "… s nulovým množstvím ! Opravdu chcete zapsat …"
    p.odpovedi().answer(ui::No);    // no print
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelPohybKusovnik, TheDaysPlanBecomesItsMaterialSummedOverTheProductsAndTheWriteTakesThePlanOver)
{
    UzivatelskyProgram p;
    kusovniky();
    plan("2026-04-07", "STUL", "2");
    plan("2026-04-07", "ZIDLE", "3");
    plan("2026-04-08", "ZIDLE", "5");   // another day
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("61"));
    p.odpovedi().clear();
    QString titulek;
    QStringList seznam;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            seznam = mrizka(d->DBGrid1);
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        napisDoPole(o, "DBEdit3A", u("07.04.2026"));
    }
    // The screws of both products in one line; one level only: the seat
    // itself, not its fabric; the one board in stock of the two needed is
    // listed and the line left at 0.
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("1|DESKA|0|400|STUL"), u("1|SEDAK|3|50|ZIDLE"), u("1|SROUB|14|2|STUL")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(titulek, u("Seznam položek, které nejsou skladem"));
    ASSERT_EQ(seznam.size(), 1) << seznam.join(u("\n")).toStdString();
    EXPECT_TRUE(seznam[0].startsWith(u("1|DESKA|"))) << seznam[0].toStdString();

    zapis(p, o, true);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by CISLO")),
              (QStringList{u("DESKA|0"), u("SEDAK|3"), u("SROUB|14")}));
    EXPECT_EQ(radky(u("select CISLO, DOKLADMAT from V038 order by DATUM, CISLO")),
              (QStringList{u("STUL|") + doklad, u("ZIDLE|") + doklad, u("ZIDLE|")}));
}

TEST(UzivatelPohybKusovnik, APlanAnotherWorkstationIssuedMeanwhileRefusesTheWholeWriteAndAnEmptyDaySaysSo)
{
    UzivatelskyProgram p;
    kusovniky();
    plan("2026-04-07", "ZIDLE", "1");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("61"));
    p.odpovedi().clear();
    napisDoPole(o, "DBEdit3A", u("07.04.2026"));
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    proved(u("update V038 set DOKLADMAT = 999"));
    zapis(p, o);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_TRUE(zpravy(p).contains(u("Materiál výroby ZIDLE ze dne 07.04.2026 už vydal jiný doklad !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DOKLADMAT from V038")), QStringList{u("999")});

    // A day with nothing left to issue says so and fills nothing.
    o->pamet.S092.EmptyTable();
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(o->pole.value(QStringLiteral("DATSPLAT")));
    napisDoPole(o, "DBEdit3A", u("09.04.2026"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("K zadanému dni nebyl nalezen žádný nevydaný materiál !")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

// The explosion's depth by the production setting, and ten levels reaching
// the seat's fabric.
TEST(UzivatelPohybKusovnik, TenLevelsOnlyWhenMaterialIsWrittenOffByTheWholeBill)
{
    for (const auto& [odpis, hloubka] : std::initializer_list<std::pair<const char*, int>>{
             {"1", 10}, {"0", 1}, {"3", 1}, {"", 1}, {"x", 1}})
        EXPECT_EQ(stock::pohyb::HloubkaRozpisu(QString::fromLatin1(odpis)), hloubka) << odpis;
    UzivatelskyProgram p;
    kusovniky();
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    t.start();
    stock::pohyb::VyrobekKusovniku zidle;
    zidle.cislo = u("ZIDLE");
    zidle.mnoz = kc("3");
    stock::pohyb::PodminkyRozpisu podminky;
    podminky.hloubka = 10;
    podminky.skladHlavy = 1;
    QString chyba;
    QStringList s;
    for (const auto& m : stock::pohyb::RozpisMaterialu(t, {zidle}, podminky, chyba))
        s << m.cislo + u("=") + m.mnoz.toString();
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(s.contains(u("LATKA=1.5000"))) << s.join(u(",")).toStdString();
    EXPECT_TRUE(s.contains(u("SROUB=6.0000"))) << s.join(u(",")).toStdString();
}

} // namespace pohyb_kusovnik_test
