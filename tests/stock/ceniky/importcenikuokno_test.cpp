// A supplier's price list read as a user reads it from a fresh first start:
// "Sklady → Ceníky dodavatelů", a price-list definition typed on "Nastavení"
// with its columns mapped in the grid, "Načti ceník" clicked and the file
// picked; the file's lines become a price-list document. And what a user may
// get wrong: no file kind in the definition, a damaged line, a file gone.
#include <gtest/gtest.h>
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/ceniky/forms35.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

using testsupport::UzivatelskyProgram;

namespace importcenikuokno_test {

using namespace cesta;


// A supplier's file as written on Windows: windows-1250, one line of titles.
QString souborCeniku(QTemporaryDir& dir, const char* jmeno, const QString& obsah)
{
    const QString cesta = dir.filePath(QLatin1String(jmeno));
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(codepage::encode(obsah, "windows-1250"));
    return cesta;
}

const char* kHlavicka = "Kód;Název;Cena;DPH;EAN\n";

TFormS35* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    TFormS35* o = p.okno<TFormS35>();
    if (o) {
        o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
        zpracuj();
    }
    return o;
}

// A new price-list definition of "Delta s.r.o.": its file kind `prip`, the
// titles on line 1 and data from line 2, and the columns of code, name,
// price and EAN typed against the default map rows JK, TextPol, Cena and EAN;
// the VAT rate on a row of its own added under them.
void novaDefinice(TFormS35* o, const QString& prip)
{
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    EXPECT_EQ(o->DBEditMenaDef->text(), u("CZK"));
    EXPECT_EQ(o->ComboBoxTypDef->currentText(), u("Ceník"));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, u("Ceník Delta"), Qt::Key_Tab));
    if (!prip.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, prip, Qt::Key_Tab));
    }
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVHead, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVData, u("2"), Qt::Key_Tab));
    o->PageControlDef->setCurrentWidget(o->DBGridS126);
    // The map's titles are words of the user, never the table's column names.
    auto* m = qobject_cast<MemTableModel*>(o->DBGridS126->model());
    ASSERT_TRUE(m);
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString titulek = m->headerData(c, Qt::Horizontal).toString();
        EXPECT_NE(titulek, m->fieldName(c)) << titulek.toStdString();
    }
    for (const char* pole : {"UDAJC", "UDAJD", "KLIC"}) EXPECT_GE(m->columnOf(QLatin1String(pole)), 0) << pole;
    for (const char* pole : {"ID", "CISDEF"}) EXPECT_LT(m->columnOf(QLatin1String(pole)), 0) << pole;
    ASSERT_EQ(m->rowCount(), 9);
    ASSERT_EQ(textBunky(o->DBGridS126, 0, "UDAJC"), u("EAN"));
    ASSERT_EQ(textBunky(o->DBGridS126, 1, "UDAJC"), u("JK"));
    ASSERT_EQ(textBunky(o->DBGridS126, 3, "UDAJC"), u("TextPol"));
    ASSERT_EQ(textBunky(o->DBGridS126, 5, "UDAJC"), u("Cena"));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 0, "UDAJD", u("5")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 1, "UDAJD", u("1")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 3, "UDAJD", u("2")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 5, "UDAJD", u("3")));
    // Down on the last row adds one.
    o->DBGridS126->setFocus();
    o->DBGridS126->setCurrentIndex(m->index(8, m->columnOf(QStringLiteral("UDAJC"))));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(m->rowCount(), 10);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 9, "UDAJC", u("SazbaDPH")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 9, "UDAJD", u("4")));
    klikni(o->btnZapsat);
    ASSERT_FALSE(o->bF2);
    ASSERT_EQ(radky(u("select TYP, ZDROJ, coalesce(PRIP, ''), CSV_HEAD, CSV_DATA, MENA from S125")),
              QStringList{u("0|0|") + prip + u("|1|2|CZK")});
    ASSERT_EQ(radky(u("select count(*) from S126 where UDAJC = 'SazbaDPH' and UDAJD = '4'")), QStringList{u("1")});
}

// "Načti ceník": asked, the file picked.
void nactiCenik(UzivatelskyProgram& p, TFormS35* o, const QString& soubor)
{
    p.odpovedi().clear();
    ASSERT_TRUE(o->btnNactiCenik->isEnabled());
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(soubor);
    klikni(o->btnNactiCenik);
}

TEST(CenikyOkno, APriceListFileBecomesAPriceListDocument)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    const QString dodavatel = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    QTemporaryDir dir;
    const QString cesta = souborCeniku(dir, "cenik.csv",
                                       u(kHlavicka) + u("A100;Šroub M6;12,50;21;8590000000017\n"
                                                        "A101;Matice M6;0,80;21;8590000000024\n"
                                                        "B200;Lano 10 m;1.234,00;12;8590000000031\n"
                                                        "B201;Kotva;7.5;21;8590000000048\n"
                                                        "C300;Kniha;350;0;\n"));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(novaDefinice(o, u("csv")));

    ASSERT_NO_FATAL_FAILURE(nactiCenik(p, o, cesta));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst Ceník Delta ?"), u("Import ceníku"), u("Byl načten ceník (5) !")}));
    EXPECT_EQ(radky(u("select NAZEVDO, CISDOD, TYP, ZDROJ, MENA, NAZEVS, iif(DATUM = current_date, 'dnes', DATUM) from S121")),
              QStringList{u("Delta s.r.o.|") + dodavatel + u("|0|0|CZK|cenik.csv|dnes")});
    EXPECT_EQ(radky(u("select RADEK, KOD, TEXT1, CENA, SAZBADPH, coalesce(CARKOD, '') from S122 order by RADEK")),
              (QStringList{u("1|A100|Šroub M6|12.5|21|8590000000017"), u("2|A101|Matice M6|0.8|21|8590000000024"),
                           u("3|B200|Lano 10 m|1234|12|8590000000031"), u("4|B201|Kotva|7.5|21|8590000000048"),
                           u("5|C300|Kniha|350|0|")}));
    EXPECT_EQ(radky(u("select count(*) from S122 A join S121 B on B.EVIDCIS = A.EVIDCIS")), QStringList{u("5")});
    EXPECT_EQ(radky(u("select NAZEVCENIKU, TYP, POCETCEL from S127")), QStringList{u("Ceník Delta|0|6")});

    // The document on its page, its lines in the grid.
    o->PageControl1->setCurrentIndex(TFormS35::StrankaCenik);
    zpracuj();
    EXPECT_EQ(o->DBEditNazevDO->text(), u("Delta s.r.o."));
    EXPECT_EQ(o->DBEditMena->text(), u("CZK"));
    ASSERT_EQ(o->DBGridS122->model()->rowCount(), 5);
    EXPECT_EQ(textBunky(o->DBGridS122, 2, "TEXT1"), u("Lano 10 m"));
}

// Each file refused names its fault; nothing of it is written: no document,
// no run in the history, the definition's processed file as it was.
TEST(CenikyOkno, APriceListFileThatCannotBeReadIsRefused)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    QTemporaryDir dir;
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    // Without the file kind the run cannot choose its reader: said before any file is picked.
    ASSERT_NO_FATAL_FAILURE(novaDefinice(o, QString()));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(o->btnNactiCenik);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Načíst Ceník Delta ?"),
                           u("V nastavení ceníku není vyplněn typ souboru (Typ) !\rCeník se načítá ze souboru CSV nebo TXT.")}));
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("0")});

    // The kind typed in as a correction of the definition.
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(o->bF9);
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, u("csv"), Qt::Key_Tab));
    klikni(o->btnZapsat);
    ASSERT_FALSE(o->bF9);
    ASSERT_EQ(radky(u("select PRIP from S125")), QStringList{u("csv")});

    struct Pripad {
        const char* obsah;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"A100;Šroub;12,50;21;1\nA101;Matice;0,8O;21;2\n",
         "Řádek 3 souboru je poškozený: cena „0,8O“ není číslo.\rCeník nebyl načten !"},
        {"A100;Šroub;12,50;21;1\nA101;Mat\n",
         "Řádek 3 souboru je neúplný: chybí sloupec 3 (cena).\rCeník nebyl načten !"},
        {"A100;Šroub;12,50;2l;1\n",
         "Řádek 2 souboru je poškozený: sazba DPH „2l“ není číslo.\rCeník nebyl načten !"},
        {"A100;Šroub;12,50;21;1\nA1\x01\x02;Šroub;12,50;21;1\n",
         "Řádek 3 souboru je poškozený: obsahuje binární data.\rCeník nebyl načten !"},
        {"A100;Šroub;12,50;121;1\n",
         "Řádek 2 souboru je poškozený: sazba DPH „121“ není mezi 0 a 100.\rCeník nebyl načten !"},
        // cut inside the price of its last line: "125,50" left as "1", no line end
        {"A100;Šroub;12,50;21;1\nA101;Matice;1",
         "Řádek 3 souboru je neúplný: chybí konec řádku.\rCeník nebyl načten !"},
        {"A100;Šroub;12,50;21;1\nA101;Matice;0,80;21\n",
         "Řádek 3 souboru je neúplný: chybí sloupec 5 (EAN).\rCeník nebyl načten !"},
    };
    int i = 0;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.obsah);
        const QString soubor = souborCeniku(dir, qPrintable(u("chybny%1.csv").arg(++i)), u(kHlavicka) + u(c.obsah));
        ASSERT_NO_FATAL_FAILURE(nactiCenik(p, o, soubor));
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst Ceník Delta ?"), u("Import ceníku"), u(c.zprava)}));
        EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from S122")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select coalesce(ZPRACSOUBOR, '-') from S125")), QStringList{u("-")});
    }

    // A file gone before it is read.
    const QString pryc = dir.filePath(u("pryc.csv"));
    ASSERT_NO_FATAL_FAILURE(nactiCenik(p, o, pryc));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst Ceník Delta ?"), u("Import ceníku"),
                                                  u("Soubor ") + pryc + u(" nebyl nalezen !")}));
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")});
}

// A long file is read under a progress dialog that counts its lines as the
// run reads them, and is gone when the run has written them.
TEST(CenikyOkno, ALongPriceListIsReadUnderAProgressDialog)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    QTemporaryDir dir;
    QString obsah = u(kHlavicka);
    const int n = 3000;
    for (int i = 1; i <= n; ++i) obsah += u("X%1;Položka %1;%1,50;21;\n").arg(i);
    const QString cesta = souborCeniku(dir, "dlouhy.csv", obsah);
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(novaDefinice(o, u("csv")));
    // what the dialog shows while the run goes, looked at as the screen is redrawn
    int maximum = -1, posledni = -1, pohledu = 0;
    QString popis;
    QTimer pozor;
    pozor.setInterval(0);
    QObject::connect(&pozor, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible() && d->objectName() == u("ProgresCeniku")) {
                ++pohledu;
                maximum = d->maximum();
                posledni = std::max(posledni, d->value());
                popis = d->labelText();
            }
    });
    pozor.start();
    ASSERT_NO_FATAL_FAILURE(nactiCenik(p, o, cesta));
    pozor.stop();
    EXPECT_EQ(p.odpovedi().texts().value(2), u("Byl načten ceník (%1) !").arg(n)) << zpravy(p).toStdString();
    EXPECT_GT(pohledu, 1);
    EXPECT_EQ(maximum, n + 1) << "the file's lines with its titles";
    EXPECT_GT(posledni, 0);
    EXPECT_TRUE(popis.startsWith(u("Načteno řádků: "))) << popis.toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) EXPECT_FALSE(d->isVisible()) << "the dialog is gone after the run";
    EXPECT_EQ(radky(u("select count(*) from S122")), QStringList{QString::number(n)});
}

} // namespace importcenikuokno_test
