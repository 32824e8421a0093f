// The price lists as a user works them from a fresh first start: "Sklady →
// Ceníky dodavatelů", a supplier typed into the address book first; a
// price-list document typed and written; a supplier data definition written,
// written again and deleted; a write the database refuses; and a supplier's
// CSV price list read through the item book's "Import ceníku" with its
// columns mapped, the mapping coming back per user.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTest>
#include <xlsxwriter.h>
#include <QFileInfo>
#include "platform/codepage.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "stock/ceniky/forms35.h"
#include "stock/ceniky/formse3.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace okno_test {

using namespace cesta;

TFormS35* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    return p.okno<TFormS35>();
}


// A new document: the supplier from the address book, the purpose chosen,
// two lines of one item and one of another; written, it shows its number and
// lines, and the supplier has one price per item, the later line's.
TEST(CenikyOkno, APriceListDocumentTypedAndWritten)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    const QString dodavatel = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_EQ(o->PageControl1->currentIndex(), int(TFormS35::StrankaCenik));
    EXPECT_EQ(o->DBEditMena->text(), u("CZK"));
    EXPECT_EQ(o->DBEditUzivatel->text(), TH002.Uzivatel.str().trimmed());
    const QString navrh = o->DBEditEvidCis->text();
    EXPECT_FALSE(navrh.isEmpty());

    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevDO, u("Delta s.r.o."), Qt::Key_Tab));
    o->ComboBoxTyp->setFocus();
    QTest::keyClick(o->ComboBoxTyp, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxTyp->currentText(), u("Nabídka"));
    o->DBGridS122->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 0, "CISLO", u("MONT")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 0, "CENA", u("120")));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 1, "CISLO", u("LANO")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 1, "CENA", u("8")));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 2, "CISLO", u("MONT")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 2, "CENA", u("150")));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // The screen: the document as written, browsing.
    EXPECT_FALSE(o->bF2);
    EXPECT_EQ(o->DBEditEvidCis->text(), navrh);
    EXPECT_EQ(o->DBEditNazevDO->text(), u("Delta s.r.o."));
    EXPECT_EQ(o->ComboBoxTyp->currentText(), u("Nabídka"));
    ASSERT_EQ(o->DBGridS122->model()->rowCount(), 3);
    EXPECT_EQ(textBunky(o->DBGridS122, 2, "CISLO"), u("MONT"));
    // The rows.
    EXPECT_EQ(radky(u("select EVIDCIS, NAZEVDO, CISDOD, TYP, ZDROJ, MENA from S121")),
              QStringList{navrh + u("|Delta s.r.o.|") + dodavatel + u("|1|0|CZK")});
    EXPECT_EQ(radky(u("select RADEK, CISLO, cast(CENA as integer) from S122 order by RADEK")),
              (QStringList{u("1|MONT|120"), u("2|LANO|8"), u("3|MONT|150")}));
    EXPECT_EQ(radky(u("select CISDOD, CISLO, cast(CENA as integer), EVIDCIS from S123 order by CISLO")),
              (QStringList{dodavatel + u("|LANO|8|") + navrh, dodavatel + u("|MONT|150|") + navrh}));
    // Deleting on the document page deletes nothing and asks nothing.
    klikni(o->btnZrusit);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("1")});
    // "Aktuální stav" lists them with the supplier's name.
    o->PageControl1->setCurrentIndex(TFormS35::StrankaStav);
    zpracuj();
    ASSERT_EQ(o->DBGridS123->model()->rowCount(), 2);
    EXPECT_EQ(textBunky(o->DBGridS123, 1, "NAZEVDO"), u("Delta s.r.o."));

    // The list printed: "Přehled ceníků" in the preview, saved as PDF.
    if (!testsupport::maProgram(u("pdftotext"))) return;
    o->PageControl1->setCurrentIndex(TFormS35::StrankaSeznam);
    zpracuj();
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->ListBox1->count(), 2);
            EXPECT_EQ(d->ListBox1->item(0)->text().trimmed(), u("Přehled ceníků"));
            EXPECT_EQ(d->ListBox1->item(1)->text().trimmed(), u("Protokol zpracování ceníku"));
            d->ListBox1->setCurrentRow(0);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), u("ceniky")));
        klikni(o->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("ceniky.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    EXPECT_TRUE(text.contains(u("Ceníky dodavatelů"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("Delta s.r.o."))) << text.toStdString();
    EXPECT_TRUE(text.contains(navrh)) << text.toStdString();
}

// A document corrected (F9): it keeps its number, purpose and lines, takes a
// new line, and its lines are numbered from 1 again.
TEST(CenikyOkno, ACorrectedDocumentKeepsItsNumber)
{
    UzivatelskyProgram p;
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    o->ComboBoxZdroj->setFocus();
    QTest::keyClick(o->ComboBoxZdroj, Qt::Key_Down);
    o->DBGridS122->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 0, "CISLO", u("MONT")));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString cislo = o->DBEditEvidCis->text();

    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(o->bF9);
    EXPECT_EQ(o->DBEditEvidCis->text(), cislo);
    EXPECT_EQ(o->ComboBoxZdroj->currentText(), u("FTP"));
    ASSERT_EQ(o->DBGridS122->model()->rowCount(), 1);
    o->DBGridS122->setFocus();
    o->DBGridS122->setCurrentIndex(o->DBGridS122->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 1, "CISLO", u("LANO")));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevS, u("opraveny.csv"), Qt::Key_Tab));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(o->bF9);
    EXPECT_EQ(radky(u("select EVIDCIS, ZDROJ, NAZEVS from S121")), QStringList{cislo + u("|1|opraveny.csv")});
    EXPECT_EQ(radky(u("select RADEK, CISLO from S122 order by RADEK")), (QStringList{u("1|MONT"), u("2|LANO")}));
}

// "Historie": the runs of the definitions newest first with their derived
// texts and protocol lines, filtered by the definition's name.
TEST(CenikyOkno, TheHistoryOfRuns)
{
    UzivatelskyProgram p;
    // The runs as the feed readers write them.
    proved(u("insert into S127 (CISPROT, DATZAPIS, CISDEF, NAZEVCENIKU, TYP, ZDROJ, ZPUS, POCETCEL, POCETZPR) "
             "values (1, '2026-03-01 10:00', 1, 'Alfa', 1, 1, 2, 10, 7)"));
    proved(u("insert into S127 (CISPROT, DATZAPIS, CISDEF, NAZEVCENIKU, TYP, ZDROJ, ZPUS, POCETCEL, POCETZPR) "
             "values (2, '2026-03-02 10:00', 2, 'Beta', 5, 4, 1, 3, 3)"));
    proved(u("insert into S128 (CISPROT, RADEK, EAN, CISLO, ZPUSOB) values (1, 2, '859', 'A1', 'EAN')"));
    proved(u("insert into S128 (CISPROT, RADEK, EAN, ZPUSOB) values (1, 3, '860', '')"));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaHistorie);
    zpracuj();
    QStringList polozky;
    for (int i = 0; i < o->ComboBoxHistorie->count(); ++i) polozky << o->ComboBoxHistorie->itemText(i);
    EXPECT_EQ(polozky, (QStringList{u("--- všechny ---"), u("Alfa"), u("Beta")}));
    auto radekHistorie = [&](int r) {
        QStringList t;
        for (const char* f : {"CISPROT", "NAZEVTYP", "NAZEVZDROJ", "NAZEVZPUS", "POCETNEZ"}) t << textBunky(o->DBGridS127, r, f);
        return t.join(u("|"));
    };
    ASSERT_EQ(o->DBGridS127->model()->rowCount(), 2);
    EXPECT_EQ(radekHistorie(0), u("2|Ceník|Email|automat|0"));
    EXPECT_EQ(radekHistorie(1), u("1|Nabídka|FTP|ručně|3"));
    o->ComboBoxHistorie->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(o->DBGridS127->model()->rowCount(), 1);
    ASSERT_EQ(o->DBGridS128->model()->rowCount(), 2);
    EXPECT_EQ(textBunky(o->DBGridS128, 0, "CISLO"), u("A1"));
    o->ComboBoxHistorie->setCurrentIndex(0);
    zpracuj();
    EXPECT_EQ(o->DBGridS127->model()->rowCount(), 2);
}

// A definition on "Nastavení": a new one gets number 1 and the default map;
// written again it keeps its number; the password is typed masked and stored
// sealed; deleting asks and reports, and takes the plan with it.
TEST(CenikyOkno, ASupplierDataDefinitionWrittenTwiceAndDeleted)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_EQ(o->PageControl1->currentIndex(), int(TFormS35::StrankaNastaveni));
    EXPECT_EQ(o->DBGridS126->model()->rowCount(), 9);
    EXPECT_EQ(o->DBEditMenaDef->text(), u("CZK"));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, u("Ceník Delta"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditZpus, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->EditFTPPass, u("Tajné-heslo9"), Qt::Key_Tab));
    EXPECT_EQ(o->EditFTPPass->echoMode(), QLineEdit::Password);
    o->ComboBoxZdrojDef->setFocus();
    EXPECT_EQ(o->ComboBoxZdrojDef->currentIndex(), 0);
    QTest::keyClick(o->ComboBoxZdrojDef, Qt::Key_Down);
    EXPECT_EQ(o->ComboBoxZdrojDef->currentText(), u("FTP"));
    o->PageControlDef->setCurrentWidget(o->DBGridS129);
    o->DBGridS129->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS129, 0, "AKCE", u("stáhnout")));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(o->bF2);
    EXPECT_EQ(radky(u("select CISDEF, NAZEVDO, NAZEVCENIKU, ZPUS, ZDROJ, MENA from S125")).join(u(" / ")).toStdString(),
              "1|Delta s.r.o.|Ceník Delta|1|1|CZK");
    EXPECT_EQ(radky(u("select count(*), min(RADEK), max(RADEK) from S126 where CISDEF = 1")), QStringList{u("9|1|9")});
    EXPECT_TRUE(radky(u("select FTP_PASS from S125")).value(0).startsWith(u("encd:")));
    EXPECT_EQ(o->EditFTPPass->text(), QString());
    ASSERT_EQ(o->DBGridS125->model()->rowCount(), 1);

    // Written again: the same number, the map and plan numbered from 1.
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(o->bF9);
    EXPECT_EQ(o->DBEditNazevCeniku->text(), u("Ceník Delta"));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISDEF from S125")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select RADEK, AKCE from S129")).join(u(" / ")).toStdString(), "1|stáhnout");
    EXPECT_TRUE(radky(u("select FTP_PASS from S125")).value(0).startsWith(u("encd:")));

    // "Vymaž nabídku": the offered prices of this supplier only go, after the question.
    const QString dodavatel = radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0);
    proved(u("insert into S123 (CISDOD, CISLO, CENA, CENANAB) values (%1, 'MONT', 10, 9)").arg(dodavatel));
    proved(u("insert into S123 (CISDOD, CISLO, CENA, CENANAB) values (%1, 'MONT', 12, 11)").arg(dodavatel.toInt() + 1));
    p.odpovedi().answer(ui::Yes);
    ASSERT_TRUE(o->btnVymazNab->isEnabled());
    klikni(o->btnVymazNab);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu vymazat nabídku dodavatele\rDelta s.r.o."), u("Nabídka byla vymazána !")}));
    EXPECT_EQ(radky(u("select cast(CENA as integer), cast(CENANAB as integer) from S123 order by CISDOD")),
              (QStringList{u("10|"), u("12|11")}));
    p.odpovedi().clear();

    // Deleted: asked with its name, reported, the plan gone too.
    p.odpovedi().answer(ui::Yes);
    klikni(o->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Ceník Delta\rProvést výmaz nastavení ?"), u("Nastavení ceníku bylo vymazáno !")}));
    for (const char* t : {"S125", "S126", "S129"})
        EXPECT_EQ(radky(u("select count(*) from %1").arg(QLatin1String(t))), QStringList{u("0")}) << t;
    EXPECT_EQ(o->DBGridS125->model()->rowCount(), 0);
    EXPECT_EQ(radky(u("select count(*) from H005 where SEZNAMZMEN containing 'Tajné' or POPISZMENY containing 'Tajné'")),
              QStringList{u("0")});
}

// A write the database refuses: the message, the change-log row naming the
// window's write, and the document still being typed with its lines.
TEST(CenikyOkno, AFailedWriteKeepsTheDocumentOnScreen)
{
    UzivatelskyProgram p;
    proved(u("create exception E_TEST 'odmítnuto'"));
    proved(u("create trigger S122_TEST for S122 before insert as begin exception E_TEST; end"));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevS, u("cenik.csv"), Qt::Key_Tab));
    o->DBGridS122->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS122, 0, "CISLO", u("MONT")));
    klikni(o->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Při zápisu ceníku došlo k chybě !")});
    EXPECT_TRUE(o->bF2);
    EXPECT_EQ(o->DBEditNazevS->text(), u("cenik.csv"));
    ASSERT_EQ(o->DBGridS122->model()->rowCount(), 1);
    EXPECT_EQ(textBunky(o->DBGridS122, 0, "CISLO"), u("MONT"));
    EXPECT_EQ(radky(u("select TABULKA, ZMENA from H005 where ZMENA = 'TFormS35.ZapisData'")), QStringList{u("S121|TFormS35.ZapisData")});
    EXPECT_EQ(radky(u("select count(*) from S121")), QStringList{u("0")});
    // The window's import of a price list is offered while the document is
    // typed, in take-over mode; given up, it changes nothing.
    ASSERT_TRUE(o->btnImpCenik->isEnabled());
    p.odpovedi().clear();
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE3*>(w);
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->ceniky1);
            EXPECT_EQ(d->btnZapisCen->text(), u("Převzít"));
            EXPECT_FALSE(d->btnZapisCen->isEnabled());
            EXPECT_FALSE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheet4)));
            videno = true;
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(o->btnImpCenik);
    }
    EXPECT_TRUE(videno);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(o->DBGridS122->model()->rowCount(), 1);
}

// "Import ceníku" of the item book: a supplier's CSV file in the Windows code
// page with Czech names read into the work table, its columns offered by the
// pickers; with nothing stored the coefficient is 1 and the dates today; the
// lines may be prepared, the update of the items waits for them.
TEST(CenikyOkno, ThePriceListImportOfTheItemBookReadsAFile)
{
    UzivatelskyProgram p;
    QTemporaryDir d;
    const QString soubor = d.filePath(u("dodavatel.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Název;Cena\r\nMONT;Montáž \"rychlá\";120,50\r\n;;\r\nLANO;\"Lano; ocelové\";8\r\n"), "windows-1250"));
    }
    const QString xlsx = d.filePath(u("dodavatel.xlsx"));
    {
        lxw_workbook* wb = workbook_new(xlsx.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "MONT", nullptr);
        worksheet_write_number(ws, 0, 1, 120.5, nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    auto* akce = polozky->findChild<QAction*>(u("mnuImpCenik"));
    ASSERT_TRUE(akce);
    ASSERT_TRUE(akce->isEnabled());
    bool videno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* dlg = qobject_cast<TFormSE3*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(dlg->PageControl1->isTabVisible(dlg->PageControl1->indexOf(dlg->TabSheet4)));
        p.odpovedi().answerFile(soubor);
        QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
        EXPECT_EQ(dlg->EditSoubor->text(), soubor);
        auto* g = dlg->DBGridCen1;
        ASSERT_EQ(g->model()->rowCount(), 3);
        EXPECT_EQ(textBunky(g, 0, "A2"), u("Název"));
        EXPECT_EQ(textBunky(g, 1, "A2"), u("Montáž \"rychlá\""));
        EXPECT_EQ(textBunky(g, 2, "RADEK"), u("3"));
        EXPECT_EQ(textBunky(g, 2, "A2"), u("Lano"));
        EXPECT_EQ(textBunky(g, 2, "A3"), u("ocelové"));
        QStringList kody;
        for (int i = 0; i < dlg->cbKod->count(); ++i) kody << dlg->cbKod->itemText(i);
        EXPECT_EQ(kody, (QStringList{u("A1"), u("A2"), u("A3"), u("A4")}));
        EXPECT_EQ(dlg->cbZak1->itemText(1), u("automat"));
        EXPECT_EQ(dlg->cbKod->currentIndex(), 0);
        EXPECT_EQ(dlg->EditKoef->text(), u("1"));
        EXPECT_EQ(dlg->EditDatum1->text(), programtime::today().toString(u("dd.MM.yyyy")));
        EXPECT_EQ(dlg->EditDatum2->text(), programtime::today().toString(u("dd.MM.yyyy")));
        // The lines can be prepared and compared, the new items prepared;
        // the update and the item write wait for their lines.
        EXPECT_TRUE(dlg->btnPriprav->isEnabled());
        EXPECT_TRUE(dlg->btnPorovnani->isEnabled());
        EXPECT_TRUE(dlg->btnPripravPol->isEnabled());
        EXPECT_FALSE(dlg->btnImportPol->isEnabled());
        EXPECT_FALSE(dlg->btnZapisCen->isEnabled());
        EXPECT_FALSE(dlg->btnZapisCen->toolTip().isEmpty());
        // A supplier's Excel workbook is no delimited price list: refused with
        // a message, the file read before stays.
        p.odpovedi().answerFile(xlsx);
        QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
        EXPECT_TRUE(p.odpovedi().saw(u("Soubor není textový ceník !"))) << zpravy(p).toStdString();
        EXPECT_EQ(dlg->EditSoubor->text(), soubor);
        EXPECT_EQ(g->model()->rowCount(), 3);
        EXPECT_TRUE(dlg->btnImport->isEnabled());
        videno = true;
        QTest::mouseClick(dlg->btnKonec, Qt::LeftButton);
    });
    akce->trigger();
    zpracuj();
    EXPECT_TRUE(videno);
    // The file dialog twice and the refusal of the workbook, nothing else.
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Import ceníku"), u("Import ceníku"), u("Soubor není textový ceník !")}));
    EXPECT_EQ(VratParam(0, u("IMPORTCEN1")), d.path());
}

// The mapping a user stored comes back when the next file is read: their own
// pickers and boxes, another user's not; a stored index beyond the file's
// columns gives the first; an empty file says so and keeps the earlier one.
TEST(CenikyOkno, TheStoredMappingComesBackPerUser)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("c.csv")), prazdny = d.filePath(u("prazdny.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a;b;c\n1;2;3\n");
        QFile e(prazdny);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    TFormSE3 dlg;
    dlg.NastavPolozky();
    dlg.NactiSouborCeniku(soubor);
    dlg.cbKod->setCurrentIndex(2);
    dlg.cbCena->setCurrentIndex(3);
    dlg.cbAktualizovat->setCurrentIndex(9);
    dlg.EditKoef->setText(u("1,21"));
    dlg.CheckBoxZaokr->setChecked(true);
    dlg.EditDatum1->setText(u("01.02.2026"));
    dlg.cbZak1->setCurrentIndex(1);
    dlg.UlozMapovaniAktualizace(true);
    dlg.UlozMapovaniPolozek();
    ZapisParam(TH002.CU + 1, u("IMPCENPAR1"), u("1"));
    ZapisParam(TH002.CU, u("IMPCENAKT7"), u("40"));

    // The supplier stored is picked again from the address book.
    ZapisParam(TH002.CU, u("IMPCENPAR5"), u("Delta s.r.o."));
    TFormSE3 znovu;
    znovu.NastavPolozky();
    EXPECT_EQ(znovu.maxCislo, 15);
    EXPECT_EQ(znovu.maxNazev, 15);
    EXPECT_EQ(znovu.maxPopis, 40);
    znovu.NactiSouborCeniku(soubor);
    EXPECT_EQ(znovu.EditDodavatel->text(), u("Delta s.r.o."));
    EXPECT_EQ(znovu.Par1.FieldByName(u("CISDOD")).AsString(), radky(u("select CISLO from H031 where NAZEV = 'Delta s.r.o.'")).value(0));
    EXPECT_EQ(znovu.cbKod->currentIndex(), 2);
    EXPECT_EQ(znovu.cbCena->currentIndex(), 3);
    EXPECT_EQ(znovu.cbAktualizovat->currentIndex(), 9);
    EXPECT_EQ(znovu.EditKoef->text(), u("1,21"));
    EXPECT_TRUE(znovu.CheckBoxZaokr->isChecked());
    EXPECT_EQ(znovu.EditDatum1->text(), u("01.02.2026"));
    EXPECT_EQ(znovu.cbZak1->currentIndex(), 1);
    EXPECT_EQ(znovu.cbMnoz->currentIndex(), 0);   // index 40 is beyond the four columns
    znovu.NactiSouborCeniku(prazdny);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Soubor ceníku je prázdný !")});
    EXPECT_EQ(znovu.Cen1.RecordCount(), 2);
    EXPECT_EQ(znovu.cbKod->currentIndex(), 2);
}

// The list of definitions: ordered by supplier, narrowed at once by the two
// boxes, sorted by a click on a title (Ctrl descending); the boxes are the
// user's and come back with the window.
TEST(CenikyOkno, TheListOfDefinitionsFiltersAndSorts)
{
    UzivatelskyProgram p;
    proved(u("insert into S125 (CISDEF, NAZEVDO, NAZEVCENIKU, ZPUS, ZDROJ) values (1, 'Beta', 'B mail', 1, 0)"));
    proved(u("insert into S125 (CISDEF, NAZEVDO, NAZEVCENIKU, ZPUS, ZDROJ) values (2, 'Alfa', 'A ftp', 1, 1)"));
    proved(u("insert into S125 (CISDEF, NAZEVDO, NAZEVCENIKU, ZPUS, ZDROJ) values (3, 'Cyril', 'C neaktivní', 0, 0)"));
    TFormS35* o = otevri(p);
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    auto seznam = [&] {
        QStringList r;
        for (int i = 0; i < o->DBGridS125->model()->rowCount(); ++i) r << textBunky(o->DBGridS125, i, "CISDEF");
        return r.join(u(","));
    };
    EXPECT_EQ(seznam(), u("2,1,3"));
    EXPECT_EQ(o->DBEditNazevCeniku->text(), u("A ftp"));
    klikni(o->CheckBoxAktivni);
    EXPECT_EQ(seznam(), u("2,1"));
    klikni(o->CheckBoxEmail);
    EXPECT_EQ(seznam(), u("1"));
    klikni(o->CheckBoxAktivni);
    EXPECT_EQ(seznam(), u("1,3"));
    klikni(o->CheckBoxEmail);
    auto* m = qobject_cast<MemTableModel*>(o->DBGridS125->model());
    const int sloupec = m->columnOf(u("NAZEVCENIKU"));
    ASSERT_GE(sloupec, 0);
    QHeaderView* h = o->DBGridS125->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(h->sectionViewportPosition(sloupec) + 5, 5));
    zpracuj();
    EXPECT_EQ(seznam(), u("3,1,2"));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(h->sectionViewportPosition(sloupec) + 5, 5));
    zpracuj();
    EXPECT_EQ(seznam(), u("2,1,3"));
    klikni(o->CheckBoxEmail);
    o->close();
    zpracuj();
    delete o;
    EXPECT_EQ(VratParam(TH002.CU, u("S125CBA422")), u("A"));
    EXPECT_EQ(VratParam(TH002.CU, u("S125CBA421")), u("N"));
    o = otevri(p);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->CheckBoxEmail->isChecked());
    EXPECT_FALSE(o->CheckBoxAktivni->isChecked());
}

} // namespace okno_test
