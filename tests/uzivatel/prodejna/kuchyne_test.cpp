// A restaurant's desk sends what the guests ordered to the kitchen: F12 (or
// Shift+F7) prints the lines not yet ordered on the kitchen's receipt
// printer, and only a ticket the printer took counts as ordered.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_kuchyne_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the restaurant entered before: two meals on its menu.
void jidla()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SVICKOVA', 'Svíčková', 'na smetaně', 'ks', '1', '30', '2', 80, 150, 181.5)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('PALACINKY', 'Palačinky', 's džemem', 'ks', '1', '30', '2', 20, 60, 72.6)"));
    for (const char* c : {"SVICKOVA", "PALACINKY"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '") +
               QLatin1String(c) + u("'"));
}

QStringList listky(const QString& slozka)
{
    QStringList out;
    for (const QString& j : QDir(slozka).entryList(QDir::Files, QDir::Name)) {
        QFile f(QDir(slozka).filePath(j));
        if (f.open(QIODevice::ReadOnly)) out << codepage::decode(f.readAll(), codepage::CP1250);
    }
    return out;
}

// The lines' kitchen marks, "" where the line was not ordered.
QStringList objednano(TFormS22* o)
{
    QStringList out;
    MemTable& t = o->pamet.S092;
    for (t.First(); !t.Eof(); t.Next())
        out << (t.FieldByName(QStringLiteral("DATZARDOV")).isNull() ? QString() : u("A"));
    return out;
}

TEST(UzivatelProdejnaKuchyne, F12SendsTheNewLinesToTheKitchenOnceThePrinterTookThem)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    jidla();
    // The desk prints kitchen orders on a printer that picks its tickets up from a folder.
    TS001.ObjPVnitro = 8;
    TS002.TypProdPP = 95;
    const QString slozka = dir.filePath(u("kuchyne"));
    TS002.ParagonName = slozka;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("svickova"), QStringLiteral("2"));

    // The kitchen's folder is not there yet: said, and the line stays to be ordered.
    p.odpovedi().clear();
    o->activateWindow();
    zpracuj();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F12);
    zpracuj();
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Složka "))) << zpravy(p).toStdString();
    EXPECT_EQ(objednano(o), QStringList{QString()});

    ASSERT_TRUE(QDir().mkpath(slozka));
    p.odpovedi().clear();
    o->activateWindow();
    zpracuj();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F12);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    QStringList l = listky(slozka);
    ASSERT_EQ(l.size(), 1);
    for (const QString& cast : {u("Objednávka do kuchyně"), u("Svíčková"), TH002.Uzivatel.str().trimmed()})
        EXPECT_TRUE(l[0].contains(cast)) << cast.toStdString() << " in\n" << l[0].toStdString();
    EXPECT_EQ(objednano(o), QStringList{u("A")});

    // Nothing new: said, nothing printed.
    p.odpovedi().clear();
    o->activateWindow();
    zpracuj();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Žádné nové položky - není co objednat !")});
    EXPECT_EQ(listky(slozka).size(), 1);

    // The dessert ordered later goes alone on the next ticket.
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, u("palacinky"), QStringLiteral("1"));
    p.odpovedi().clear();
    o->activateWindow();
    zpracuj();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    l = listky(slozka);
    ASSERT_EQ(l.size(), 2);
    const int novy = l[0].contains(u("Palačinky")) ? 0 : 1;
    EXPECT_TRUE(l[novy].contains(u("Palačinky"))) << l[novy].toStdString();
    EXPECT_FALSE(l[novy].contains(u("Svíčková"))) << l[novy].toStdString();
    EXPECT_EQ(objednano(o), (QStringList{u("A"), u("A")}));

    // The ticket's template came from the program's folder into the report catalogue.
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select count(*) from HS07 where NAZEVSESTAVY = 'TSKOBJK1'"
                                          " and PREDLOHA containing 'Objednávka do kuchyně'")),
              QStringList{u("1")});
}

} // namespace prodejna_kuchyne_test
