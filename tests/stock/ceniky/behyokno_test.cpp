// A supplier's stock file read as a user does it from a fresh first start:
// "Sklady → Ceníky dodavatelů", a definition of the supplier's stock levels
// typed on "Nastavení", "Načti stavy" clicked, the file picked; then the
// supplier's levels, the run and its protocol on the screen and in the rows.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "stock/ceniky/forms35.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

using testsupport::UzivatelskyProgram;

namespace behyokno_test {

using namespace cesta;


TEST(CenikyOkno, AStockFileReadFromTheWindow)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    const QString dodavatel = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    proved(u("insert into S010 (CISLO, NAZEV, POPIS) values ('MONT', 'Montáž', 'Montážní sada')"));
    proved(u("insert into S112 (CISLO, CARKOD) values ('MONT', '8590000000017')"));
    // An earlier level of an item the new file does not list.
    proved(u("insert into S010 (CISLO, NAZEV) values ('STARA', 'Stará')"));
    proved(u("insert into S123 (CISDOD, CISLO, EAN, STAV) values (%1, 'STARA', '', 4)").arg(dodavatel));
    QTemporaryDir dir;
    const QString cesta = dir.filePath(u("stav.csv"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Saved with its byte-order mark, so read as UTF-8.
        f.write("\xef\xbb\xbf");
        f.write(u("EAN;Stav;Text\n8590000000017;>20;Montáž\n8599999999999;3;Neznámé\n").toUtf8());
    }

    EXPECT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    TFormS35* o = p.okno<TFormS35>();
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    EXPECT_FALSE(o->btnNactiStavy->isEnabled());   // no definition yet
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, u("Stavy Delta"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, u("csv"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVHead, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVData, u("2"), Qt::Key_Tab));
    o->ComboBoxTypDef->setFocus();
    QTest::keyClick(o->ComboBoxTypDef, Qt::Key_Down);
    QTest::keyClick(o->ComboBoxTypDef, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxTypDef->currentText(), u("Stav skladu"));
    o->ComboBoxProtZpus->setFocus();
    QTest::keyClick(o->ComboBoxProtZpus, Qt::Key_Down);
    QTest::keyClick(o->ComboBoxProtZpus, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxProtZpus->currentText(), u("Všechny pol."));
    // The map: the default rows, the file's titles typed against EAN, TextPol and Stav.
    o->PageControlDef->setCurrentWidget(o->DBGridS126);
    ASSERT_EQ(textBunky(o->DBGridS126, 0, "UDAJC"), u("EAN"));
    ASSERT_EQ(textBunky(o->DBGridS126, 3, "UDAJC"), u("TextPol"));
    ASSERT_EQ(textBunky(o->DBGridS126, 4, "UDAJC"), u("Stav"));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 0, "UDAJD", u("ean")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 3, "UDAJD", u("text")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 4, "UDAJD", u("stav")));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(o->bF2);
    ASSERT_EQ(radky(u("select TYP, PRIP, CSV_HEAD, CSV_DATA, PROTZPUS from S125")), QStringList{u("2|csv|1|2|2")});

    // "Načti stavy": asked, the file picked, reported.
    ASSERT_TRUE(o->btnNactiStavy->isEnabled());
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(cesta);
    klikni(o->btnNactiStavy);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst Stavy Delta ?"), u("Načtení souboru stavu skladu dodavatele"), u("Byl načten stav skladu (1) !")}));
    EXPECT_EQ(radky(u("select CISLO, EAN, cast(STAV as integer), iif(DATSTAV is null, 'N', 'A') from S123 order by CISLO")),
              (QStringList{u("MONT|8590000000017|20|A"), u("STARA||0|N")}));
    EXPECT_EQ(radky(u("select CISDEF, NAZEVCENIKU, TYP, ZDROJ, ZPUS, POCETCEL, POCETZPR from S127")),
              QStringList{u("1|Stavy Delta|2|0|2|3|1")});
    EXPECT_EQ(radky(u("select RADEK, EAN, TEXTPOL, STAV, CISLO, ZPUSOB from S128 order by RADEK")),
              (QStringList{u("1|||||"), u("2|8590000000017|Montáž|20|MONT|EAN"), u("3|8599999999999|Neznámé|3||")}));
    EXPECT_EQ(radky(u("select count(*) from S125 where DATZAPIS is not null and ZPRACDATUM is not null")), QStringList{u("1")});

    // The screen: the supplier's levels and the run in the history.
    o->PageControl1->setCurrentIndex(TFormS35::StrankaStav);
    zpracuj();
    bool videt = false;
    for (int r = 0; r < o->DBGridS123->model()->rowCount(); ++r)
        if (textBunky(o->DBGridS123, r, "CISLO") == u("MONT")) videt = textBunky(o->DBGridS123, r, "STAV").startsWith(u("20"));
    EXPECT_TRUE(videt);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaHistorie);
    zpracuj();
    ASSERT_EQ(o->DBGridS127->model()->rowCount(), 1);
    EXPECT_EQ(textBunky(o->DBGridS127, 0, "NAZEVCENIKU"), u("Stavy Delta"));
    EXPECT_EQ(o->DBGridS128->model()->rowCount(), 3);

    // The same run with the picked file gone: refused naming it, the levels as they were.
    p.odpovedi().clear();
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    QFile::remove(cesta);
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(cesta);
    klikni(o->btnNactiStavy);
    EXPECT_EQ(p.odpovedi().texts().value(2), u("Soubor ") + cesta + u(" nebyl nalezen !")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select cast(STAV as integer) from S123 where CISLO = 'MONT'")), QStringList{u("20")});
}

} // namespace behyokno_test
