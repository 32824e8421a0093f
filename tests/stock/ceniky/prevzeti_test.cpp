// A supplier's price list as a user takes it over from a fresh first start:
// "Sklady → Ceníky dodavatelů", a definition mapped on "Nastavení", a
// five-line CSV read by "Načti ceník", the run's protocol printed from
// "Historie"; then the same file read through the document page's "Import
// ceníku": the lines prepared against the items, one of them struck out by
// the user, "Převzít", the document written and the supplier's prices of the
// items with it. And what the window says before a run that could read
// nothing, and which run belongs to which purpose.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/formtd1.h"
#include "stock/ceniky/forms35.h"
#include "stock/ceniky/formse3.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

using testsupport::UzivatelskyProgram;

namespace prevzeti_test {

using namespace cesta;

QString souborCeniku(QTemporaryDir& dir)
{
    const QString cesta = dir.filePath(u("cenik.csv"));
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(codepage::encode(u("Kód;Název;Cena;DPH;EAN\n"
                               "A100;Šroub M6;12,50;21;8590000000017\n"
                               "A101;Matice M6;0,80;21;8590000000024\n"
                               "B200;Lano 10 m;1234;12;8590000000031\n"
                               "B201;Kotva;7.5;21;8590000000048\n"
                               "C300;Kniha;350;0;\n"),
                             "windows-1250"));
    return cesta;
}

TFormS35* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    return p.okno<TFormS35>();
}

// F2 on "Nastavení": the supplier, the name and the file kind typed; the
// map's columns and the lines only when `mapovat`.
void novaDefinice(TFormS35* o, const QString& nazev, bool mapovat)
{
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, nazev, Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, u("csv"), Qt::Key_Tab));
    if (mapovat) {
        ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVHead, u("1"), Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVData, u("2"), Qt::Key_Tab));
        o->PageControlDef->setCurrentWidget(o->DBGridS126);
        ASSERT_EQ(textBunky(o->DBGridS126, 0, "UDAJC"), u("EAN"));
        ASSERT_EQ(textBunky(o->DBGridS126, 1, "UDAJC"), u("JK"));
        ASSERT_EQ(textBunky(o->DBGridS126, 3, "UDAJC"), u("TextPol"));
        ASSERT_EQ(textBunky(o->DBGridS126, 5, "UDAJC"), u("Cena"));
        ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 0, "UDAJD", u("5")));
        ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 1, "UDAJD", u("1")));
        ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 3, "UDAJD", u("2")));
        ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 5, "UDAJD", u("3")));
        // Every line of a run into its protocol.
        o->ComboBoxProtZpus->setFocus();
        QTest::keyClick(o->ComboBoxProtZpus, Qt::Key_Down);
        QTest::keyClick(o->ComboBoxProtZpus, Qt::Key_Down);
        EXPECT_EQ(o->ComboBoxProtZpus->currentText(), u("Všechny pol."));
    }
    klikni(o->btnZapsat);
    ASSERT_FALSE(o->bF2);
}

TEST(CenikyPrevzeti, APriceListReadPrintedAndTakenOver)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    const QString dodavatel = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    // The firm's items of the supplier's goods: their numbers are the supplier's codes, their EAN the file's.
    for (const auto& [c, ean] : {std::pair{"A100", "8590000000017"}, {"A101", "8590000000024"}, {"B200", "8590000000031"}})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, CARKOD, CENA) values ('%1', 'Položka %1', 'ks', '%2', 1)")
                   .arg(QLatin1String(c), QLatin1String(ean))),
            proved(u("insert into S112 (CISLO, CARKOD) values ('%1', '%2')").arg(QLatin1String(c), QLatin1String(ean)));
    QTemporaryDir dir;
    const QString cesta = souborCeniku(dir);
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);

    // ---- the definition mapped and run
    ASSERT_NO_FATAL_FAILURE(novaDefinice(o, u("Ceník Delta"), true));
    // A price list's definition runs "Načti ceník" only.
    EXPECT_TRUE(o->btnNactiCenik->isEnabled());
    EXPECT_FALSE(o->btnNactiNabidku->isEnabled());
    EXPECT_FALSE(o->btnNactiStavy->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(cesta);
    klikni(o->btnNactiCenik);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst Ceník Delta ?"), u("Import ceníku"), u("Byl načten ceník (5) !")}));
    // The supplier's purchase prices of the three items the file's EAN found, its stock rows, the run.
    EXPECT_EQ(radky(u("select CISLO, CENA3 from S013 where CISDOD = %1 order by CISLO").arg(dodavatel)),
              (QStringList{u("A100|12.5"), u("A101|0.8"), u("B200|1234")}));
    EXPECT_EQ(radky(u("select CISLO, CENA from S123 where CISDOD = %1 order by CISLO").arg(dodavatel)),
              (QStringList{u("A100|12.5"), u("A101|0.8"), u("B200|1234")}));
    EXPECT_EQ(radky(u("select NAZEVCENIKU, POCETCEL, POCETZPR from S127")), QStringList{u("Ceník Delta|6|3")});

    // ---- the run's protocol printed from the history
    o->PageControl1->setCurrentIndex(TFormS35::StrankaHistorie);
    zpracuj();
    ASSERT_EQ(o->DBGridS127->model()->rowCount(), 1);
    if (testsupport::maProgram(u("pdftotext"))) {
        QTemporaryDir vystup;
        p.odpovedi().clear();
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormTD1*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                int i = 0;
                for (; i < d->ListBox1->count(); ++i)
                    if (d->ListBox1->item(i)->text().trimmed() == u("Protokol zpracování ceníku")) break;
                ASSERT_LT(i, d->ListBox1->count());
                d->ListBox1->setCurrentRow(i);
                QTest::mouseClick(d->btnPreview, Qt::LeftButton);
            });
            s.pak(ulozNahled(vystup.path(), u("protokol")));
            klikni(o->btnF6);
            zpracuj();
        }
        const QString pdf = vystup.filePath(u("protokol.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const char* co : {"Protokol zpracování ceníku", "Ceník Delta", "Šroub M6", "Lano 10 m", "Kniha", "B200",
                               "8590000000031", "Řádků celkem: 6, zpracováno: 3, nezpracováno: 3"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    }

    // ---- the same file through the document page's import, taken over
    o->PageControl1->setCurrentIndex(TFormS35::StrankaSeznam);
    o->activateWindow();
    zpracuj();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_EQ(o->PageControl1->currentIndex(), int(TFormS35::StrankaCenik));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevDO, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_TRUE(o->btnImpCenik->isEnabled());
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE3*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->btnZapisCen->isEnabled());
            // Prepared before a file is read: said, nothing else.
            QTest::mouseClick(d->btnPriprav, Qt::LeftButton);
            EXPECT_TRUE(p.odpovedi().saw(u("Ceník nebyl načten !"))) << zpravy(p).toStdString();
            EXPECT_FALSE(d->btnZapisCen->isEnabled());
            p.odpovedi().answerFile(cesta);
            QTest::mouseClick(d->btnImport, Qt::LeftButton);
            ASSERT_EQ(d->DBGridCen1->model()->rowCount(), 6);
            d->PageControl1->setCurrentWidget(d->TabSheet2);
            d->cbKod->setCurrentIndex(0);     // A1: the code
            d->cbCena->setCurrentIndex(2);    // A3: the price
            d->cbText1->setCurrentIndex(1);   // A2: the name
            ASSERT_NO_FATAL_FAILURE(napis(d->EditKoef, u("1.2"), Qt::Key_Tab));
            QTest::mouseClick(d->btnPriprav, Qt::LeftButton);
            // Every line with an item or a price: matched ones to be taken, the others not.
            auto* g = d->DBGridCen2;
            ASSERT_EQ(g->model()->rowCount(), 5);
            auto* m = qobject_cast<MemTableModel*>(g->model());
            ASSERT_TRUE(m);
            for (int c = 0; c < m->columnCount(); ++c)
                EXPECT_NE(m->headerData(c, Qt::Horizontal).toString(), m->fieldName(c));
            QStringList r;
            for (int i = 0; i < 5; ++i)
                r << textBunky(g, i, "KOD") + u("|") + textBunky(g, i, "CISLO") + u("|") + textBunky(g, i, "CENA1") + u("|") +
                         textBunky(g, i, "CENA2") + u("|") + textBunky(g, i, "ZAPIS") + u("|") + textBunky(g, i, "TEXT1");
            // Thousands are grouped by a space that does not break.
            r.replaceInStrings(QString(QChar(0xA0)), u(" "));
            EXPECT_EQ(r, (QStringList{u("A100|A100|12,50|15,00|A|Šroub M6"), u("A101|A101|0,80|0,96|A|Matice M6"),
                                      u("B200|B200|1 234,00|1 480,80|A|Lano 10 m"), u("B201|-|7,50|9,00|N|Kotva"),
                                      u("C300|-|350,00|420,00|N|Kniha")}));
            // The user leaves the rope out.
            ASSERT_NO_FATAL_FAILURE(bunka(g, 2, "ZAPIS", u("n")));
            ASSERT_TRUE(d->btnZapisCen->isEnabled());
            EXPECT_EQ(d->btnZapisCen->text(), u("Převzít"));
            videno = true;
            QTest::mouseClick(d->btnZapisCen, Qt::LeftButton);
        });
        klikni(o->btnImpCenik);
        zpracuj();
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Ceník nebyl načten !"), u("Import ceníku")}));
    EXPECT_EQ(o->DBEditNazevS->text(), u("cenik.csv"));
    ASSERT_EQ(o->DBGridS122->model()->rowCount(), 2);
    klikni(o->btnZapsat);
    EXPECT_FALSE(o->bF2) << zpravy(p).toStdString();
    const QString cislo = radky(u("select max(EVIDCIS) from S121")).value(0);
    EXPECT_EQ(radky(u("select RADEK, KOD, CISLO, CENA1, CENA from S122 where EVIDCIS = %1 order by RADEK").arg(cislo)),
              (QStringList{u("1|A100|A100|12.5|15"), u("2|A101|A101|0.8|0.96")}));
    // The supplier's prices of the two items, from the document written.
    EXPECT_EQ(radky(u("select CISLO, CENA, EVIDCIS from S123 where CISDOD = %1 and EVIDCIS = %2 order by CISLO").arg(dodavatel, cislo)),
              (QStringList{u("A100|15|") + cislo, u("A101|0.96|") + cislo}));
    // The mapping of the preparation is kept for the next file.
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("2")});
}

// A definition the user has not mapped yet: the run says what to fill before
// any file is asked for, and reads nothing. An offer's definition runs only
// "Načti nabídku"; off the settings page no run is offered, and says why.
TEST(CenikyPrevzeti, ARunSaysWhatTheDefinitionLacks)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(novaDefinice(o, u("Nový ceník"), false));
    ASSERT_EQ(radky(u("select coalesce(CSV_HEAD, 0), coalesce(CSV_DATA, 0) from S125")), QStringList{u("0|0")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_TRUE(o->btnNactiCenik->isEnabled());
    klikni(o->btnNactiCenik);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Načíst Nový ceník ?"),
                           u("Před načtením ceníku vyplňte v nastavení ceníku:\rv mapování údajů sloupec souboru alespoň u "
                             "jednoho údaje,\r1. řádek dat (řádek souboru, kde začínají data) !")}));
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S127")), QStringList{u("0")});

    // The definition made an offer's: its own run only.
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(o->bF9);
    o->ComboBoxTypDef->setFocus();
    QTest::keyClick(o->ComboBoxTypDef, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxTypDef->currentText(), u("Nabídka"));
    klikni(o->btnZapsat);
    ASSERT_FALSE(o->bF9);
    EXPECT_FALSE(o->btnNactiCenik->isEnabled());
    EXPECT_TRUE(o->btnNactiNabidku->isEnabled());
    EXPECT_FALSE(o->btnNactiStavy->isEnabled());

    o->PageControl1->setCurrentIndex(TFormS35::StrankaSeznam);
    zpracuj();
    for (QPushButton* b : {o->btnNactiCenik, o->btnNactiNabidku, o->btnNactiStavy}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    }
}

} // namespace prevzeti_test
