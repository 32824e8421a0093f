// The stock card dialog as a document window opens it on a fresh
// installation: the card of an item with a receipt and sales, its header and
// movements, F8 and the movement filters typed and clicked into it, the tabs,
// Esc, the size kept for the workstation; a card that does not exist; the
// item opened from the card; and ordering from the supplier panel of the tyre
// trade, which leaves the order rows for the caller.
#include <QTest>
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/karty/forms04.h"
#include "stock/karty/formsd8.h"
#include "stock/karty/framesf2.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/formsdl.h"
#include "platform/memtable/memtablemodel.h"
#include <QApplication>
#include "stock/tisk/ramec.h"
#include "accounting/formu01.h"
#include "shared/dialogs/formtd1.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

// Item A1 with a card in two warehouses and four documents. Each test gets its own instance, but
// statics and global options outlive it, so a test that changes those has to put them back.
struct KartaS04 : ::testing::Test {
    UzivatelskyProgram program;
    void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
    // Returns the rows of a query as one string, joined by semicolons, so a whole table can be
    // compared at once. The columns within a row come separated by a vertical bar.
    std::string r(const QString& sql)
    {
        return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql).join(QLatin1Char(';')).toStdString();
    }

    void SetUp() override
    {
        // The last tab is a static member and would leak from one test to the next; the first test
        // leaves it on the archive. The tests expect to start on the movements, where the focus
        // is.
        TFrameSF2::posledniZalozka = 0;
        for (const char* s :
             {"insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CENA, PCENA, PCENAD)"
              " values ('A1', 'Hřebík', 'Hřebík 80 mm', 'ks', '1', 8, 12.5, 15.13)",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ, PCENA) values (1, 'A1', 'Hřebík', 'ks', 12.5)",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (2, 'A1', 'Hřebík', 'ks')"})
            proved(QString::fromUtf8(s));
        // a receipt of 10 into warehouse 1 and 5 into warehouse 2, two sales from warehouse 1
        doklad(201, "01", "NA", 1, "Dodavatel s.r.o.", 1, "10");
        doklad(202, "02", "NA", 1, "Dodavatel s.r.o.", 2, "5");
        // The two sales leave 10 - 3 - 2 = 5 in warehouse 1, which the header of the card has to
        // show both as the balance and as the issued quantity.
        doklad(203, "51", "PR", 2, "Pekárna U Nováků", 1, "3");
        // The apostrophe in the name checks that the helper below doubles it for the SQL literal.
        doklad(204, "51", "PR", 2, "O'Brien Ltd.", 1, "2");
        // The tests compare the complete list of messages, so anything reported during the setup
        // must not remain in it.
        program.odpovedi().clear();
    }
    // Writes a document with a single line. The quantity comes as text because it is put into the
    // SQL both as a value and as a factor of the amount: "3" gives 3 * 8 = 24.
    void doklad(int cislo, const char* dp, const char* typDp, int druhDp, const char* firma, int sklad, const char* mnoz)
    {
        // The date grows with the number: 201 is one day after Datum0101 and 204 four days after.
        // Sorting by the newest date therefore gives the documents in descending order of number.
        const QString datum = TS001.Datum0101.addDays(cislo - 200).toString(Qt::ISODate);
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (%1, '%2', '%3', '%4', '%5')")
                   .arg(cislo)
                   .arg(QLatin1String(dp), QLatin1String(typDp), datum,
                        QString::fromUtf8(firma).replace(QLatin1String("'"), QLatin1String("''"))));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH,"
                              " MNOZ, CENA, KC) values (%1, 1, '%2', '%3', '%4', %5, 'A', 'N', %6, 'A1', '1', %7, 8, %7 * 8)")
                   .arg(cislo)
                   .arg(datum, QLatin1String(dp), QLatin1String(typDp))
                   .arg(druhDp)
                   .arg(sklad)
                   .arg(QLatin1String(mnoz)));
    }
    // Reads the document numbers in the order in which the grid's model offers them, so it shows
    // filtering and sorting at once. The column is found by its title regardless of case, because
    // its position is not fixed here.
    static QStringList doklady(QTableView* g)
    {
        QStringList s;
        const auto* m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal).toString().toUpper() == QLatin1String("DOKLAD")) c = i;
        for (int i = 0; i < m->rowCount(); ++i) s << m->index(i, c).data().toString().trimmed();
        return s;
    }
    // The screen has the last word: with a minimum of 750 and a screen 700 high the result is 700,
    // even though that is below the minimum.
    static int mez(int v, int minimum, int obrazovka) { return std::min(std::max(v, minimum), obrazovka); }
};

TEST_F(KartaS04, UserLooksAtTheCardSwitchesWarehousesFiltersAndLeavesWithEsc)
{
    int vysledek = -1;
    {
        ModalniSkript s;
        // The step is queued before the card is opened, because UkazSklKar does not return until
        // the dialog is closed. An ASSERT in a step leaves only the step, not the test.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Skladová karta"));
            TFrameSF2* f = d->FrameSF2;
            EXPECT_EQ(f->pole("CISLO")->text(), QStringLiteral("A1"));
            EXPECT_EQ(f->pole("NAZEV")->text(), QStringLiteral("Hřebík"));
            // Only warehouse 1 counts: the receipt of 5 into warehouse 2 would make the balance
            // 10.
            EXPECT_EQ(f->pole("ZUST")->text(), QStringLiteral("5,00"));
            EXPECT_EQ(f->pole("VYDEJ")->text(), QStringLiteral("5,00"));
            EXPECT_EQ(f->PageControlSF21->tabText(TFrameSF2::ZalDodCeny), QStringLiteral("Dodavatelské ceny (F9)"));
            // the movements of this warehouse, the newest first, with the focus in their grid
            EXPECT_EQ(UzivatelskyProgram::fokus(), f->DBGridPohyby);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"204", "203", "201"}));
            // F8 is a toggle: the first press adds document 202 from warehouse 2, the second takes
            // it away again.
            UzivatelskyProgram::klavesa(Qt::Key_F8);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"204", "203", "202", "201"}));
            UzivatelskyProgram::klavesa(Qt::Key_F8);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"204", "203", "201"}));
            // the filters
            EXPECT_TRUE(d->btnFirma->isEnabled());
            // The filter stays within the warehouse, so the other receipt, 202, does not appear.
            QTest::mouseClick(d->btnNakup, Qt::LeftButton);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"201"}));
            // The partner is the one handed to UkazSklKar. The filters replace each other: 203 is
            // a sale and would not be found if the purchase filter were still on.
            QTest::mouseClick(d->btnFirma, Qt::LeftButton);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"203"}));
            // Document 204 belongs to another partner, so its return shows that the partner filter
            // has ended.
            QTest::mouseClick(d->btnProdej, Qt::LeftButton);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"204", "203"}));
            QTest::mouseClick(d->btnVsechno, Qt::LeftButton);
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"204", "203", "201"}));
            // a click on the title "Doklad" sorts by the document
            QHeaderView* titulky = f->DBGridPohyby->horizontalHeader();
            int sloupec = -1;
            for (int i = 0; i < f->DBGridPohyby->model()->columnCount(); ++i)
                if (f->DBGridPohyby->model()->headerData(i, Qt::Horizontal).toString() == QStringLiteral("Doklad")) sloupec = i;
            ASSERT_GE(sloupec, 0);
            // The click lands 5 pixels inside the section, clear of its edge, where a drag would
            // resize the column. The first click sorts in ascending order, which reverses the
            // rows.
            QTest::mouseClick(titulky->viewport(), Qt::LeftButton, {},
                              QPoint(titulky->sectionViewportPosition(sloupec) + 5, titulky->height() / 2));
            EXPECT_EQ(doklady(f->DBGridPohyby), QStringList({"201", "203", "204"}));
            // the supplier prices: the filters are off there
            QTabBar* taby = f->PageControlSF21->tabBar();
            QTest::mouseClick(taby, Qt::LeftButton, {}, taby->tabRect(TFrameSF2::ZalDodCeny).center());
            EXPECT_EQ(f->PageControlSF21->currentIndex(), int(TFrameSF2::ZalDodCeny));
            EXPECT_FALSE(d->btnNakup->isEnabled());
            EXPECT_FALSE(d->btnFirma->isEnabled());
            QTest::mouseClick(taby, Qt::LeftButton, {}, taby->tabRect(TFrameSF2::ZalArchiv).center());
            EXPECT_TRUE(d->btnNakup->isEnabled());
            EXPECT_EQ(f->DBGridArchiv->model()->rowCount(), 0);
            // Esc is sent from a grid and not from the dialog itself, so the test also covers that
            // the grid lets the key through.
            f->DBGridArchiv->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Escape);
            // The dialog is already hidden when the key call returns; the step needs no waiting.
            EXPECT_FALSE(d->isVisible());
        });
        vysledek = FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1),
                                       QStringLiteral("Pekárna U Nováků"), 0);
    }
    // The result says how the card was left: 2 after Esc or the closing button, 1 when an order
    // was made, 91 when the card could not be opened.
    EXPECT_EQ(vysledek, 2);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    // the last tab comes back the next time; the dialog's size was kept for this workstation
    EXPECT_EQ(TFrameSF2::posledniZalozka, int(TFrameSF2::ZalArchiv));
    EXPECT_FALSE(VratParam(TH002.LanCisloPC, QStringLiteral("S04HEIGHT")).isEmpty());
    EXPECT_FALSE(VratParam(TH002.LanCisloPC, QStringLiteral("S04WIDTH")).isEmpty());
    {
        // A new script for the second opening. The first dialog is gone by now, so the tab can
        // only come from the static member.
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF2->PageControlSF21->currentIndex(), int(TFrameSF2::ZalArchiv));
            // without a partner the "Firma" filter is off
            EXPECT_FALSE(d->btnFirma->isEnabled());
            // The button has to give the same result as Esc.
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        EXPECT_EQ(FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0), 2);
    }
}

// F7 prints the stock document of the movement under the cursor: the print
// dialog of the documents' reports, then the document as a PDF.
TEST_F(KartaS04, F7PrintsTheDocumentOfTheMovement)
{
    // The text of the PDF is read by an outside program. Skipping comes first, before the report
    // is registered and the print handler replaced.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The print dialog offers the reports registered for the table of documents; without this row
    // there would be nothing to select.
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S021', 1, 'TSKLDOK1', 'Doklad')"));
    stock::RamecTisku& ramec = FormS01->Ramec();
    // The handler is kept so it can be put back at the end. The replacement refers to a local list
    // of this test and must not be called after the test ends.
    const auto predej = ramec.Predej;
    QStringList predano;
    // The replacement notes the report and the way of printing, then passes the job on itself;
    // without that call no PDF would be made.
    ramec.Predej = [&predano](TiskovaUloha& u, int zpus) {
        predano << u.parametry.value(0) + QLatin1Char('/') + QString::number(zpus);
        FormU01->TiskSestavy(u, 44);
    };
    ModalniSkript s;
    // Two dialogs come one after the other, so two steps are queued in that order: the card, then
    // the print dialog brought up by F7.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        // down to the first sale (the newest movement is first)
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        UzivatelskyProgram::klavesa(Qt::Key_F7);
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    s.pak([](QWidget* w) {
        auto* td = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(td);
        EXPECT_EQ(td->windowTitle(), QStringLiteral("Tisk dokladu"));
        td->ListBox1->setCurrentRow(0);
        QTest::mouseClick(td->btnPreview, Qt::LeftButton);
    });
    FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0);
    ramec.Predej = predej;
    // One entry means that F7 handed over exactly one job, and with the report chosen in the
    // dialog.
    EXPECT_EQ(predano, QStringList({"TSKLDOK1/21"}));
    // Stops here if there is no file, because the text could not be read; the messages of the
    // program are printed to show why.
    ASSERT_TRUE(QFileInfo::exists(FormU01->posledniPdf)) << program.odpovedi().texts().join('|').toStdString();
    const QString text = testsupport::textPdf(FormU01->posledniPdf);
    // The number, the partner and the quantity all belong to document 203, so a print of 204,
    // where the cursor stood at first, would fail.
    for (const char* t : {"VÝDEJKA", "203", "Pekárna U Nováků", "3,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << " in " << text.toStdString();
}

TEST_F(KartaS04, StoredSizeIsRaisedToTheMinimumAndCutToTheScreen)
{
    // The expected sizes are derived from the screen the test runs on, so it holds on a small
    // screen too.
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    // Text that is not a number and an empty value act like a size that is too small. On a screen
    // with 1080 usable pixels "x" and "100" both give a height of 750 and "99999" gives 1080.
    const struct {
        const char* vyska;
        const char* sirka;
        int ocekVyska, ocekSirka;
    } pripady[] = {{"x", "", mez(750, 750, plocha.height()), mez(1024, 1024, plocha.width())},
                   {"100", "200", mez(750, 750, plocha.height()), mez(1024, 1024, plocha.width())},
                   {"99999", "99999", plocha.height(), plocha.width()}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.vyska);
        ZapisParam(TH002.LanCisloPC, QStringLiteral("S04HEIGHT"), QLatin1String(c.vyska));
        ZapisParam(TH002.LanCisloPC, QStringLiteral("S04WIDTH"), QLatin1String(c.sirka));
        // The dialog is only constructed and never shown: the stored size is applied in the
        // constructor, so the parameters have to be written before it.
        TFormS04 d(1, QStringLiteral("A1"), QString(), 0);
        EXPECT_EQ(d.height(), c.ocekVyska);
        EXPECT_EQ(d.width(), c.ocekSirka);
    }
}

TEST_F(KartaS04, CardThatCannotBeOpenedIsReportedAndLogged)
{
    ModalniSkript s;   // no dialog may show
    // a warehouse without the card, and a number that tries to be SQL
    const std::pair<int, const char*> pripady[] = {{7, "A1"}, {1, "A1' or '1'='1"}};
    for (const auto& [sklad, cislo] : pripady) {
        SCOPED_TRACE(cislo);
        // Cleared for each case, so the comparison below proves exactly one message per attempt.
        program.odpovedi().clear();
        const int v = FormS01->UkazSklKar(sklad, QString::fromUtf8(cislo), QStringLiteral("CZK"), Currency::fromInt(1),
                                          QString(), 0);
        EXPECT_EQ(v, 91);
        EXPECT_EQ(program.odpovedi().texts(), QStringList({"Nelze otevřít skladovou kartu !"}));
    }
    // Each failed attempt leaves one row with the warehouse and the number as its key. The
    // descending order puts the key starting with 7 before the one starting with 1, the same order
    // as the attempts.
    EXPECT_EQ(r("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormS04.FormCreate' order by KLICE desc"),
              "S011|7;A1|TFormS04.FormCreate|Nelze otevřít skladovou kartu !;"
              "S011|1;A1' or '1'='1|TFormS04.FormCreate|Nelze otevřít skladovou kartu !");
}

TEST_F(KartaS04, ShiftF9ShowsTheItemAndStubsSayTheyAreNotAvailable)
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        // The inner dialogs open while the outer step is still running, so they have a script of
        // their own. Its steps are used up in the order of the keys pressed below: first the item,
        // then the transcript.
        ModalniSkript vnitrni;
        vnitrni.pak([](QWidget* p) {
            auto* s02 = qobject_cast<TFormS02*>(p);
            ASSERT_TRUE(s02);
            EXPECT_EQ(s02->windowTitle(), QStringLiteral("Zápis položky"));
            // The card hands the item over through these members of FormS01, so they have to be
            // set by the time the dialog shows.
            EXPECT_EQ(FormS01->SklPolZpusob, 3);
            EXPECT_EQ(FormS01->SklPolCislo, QStringLiteral("A1"));
            UzivatelskyProgram::klavesa(Qt::Key_Escape);
        });
        // F6: the options of the card's transcript, left without printing
        vnitrni.pak([](QWidget* p) {
            auto* sd8 = qobject_cast<TFormSD8*>(p);
            ASSERT_TRUE(sd8);
            EXPECT_EQ(sd8->windowTitle(), QStringLiteral("Opis skladové karty 1 A1"));
            QTest::mouseClick(sd8->btnKonec, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::ShiftModifier);
        // F6 takes the second inner step. F12 and Ctrl+F5 open no dialog in this setting; they
        // leave the two messages compared at the end.
        for (auto k : {Qt::Key_F6, Qt::Key_F12}) UzivatelskyProgram::klavesa(k);
        UzivatelskyProgram::klavesa(Qt::Key_F5, Qt::ControlModifier);
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    EXPECT_EQ(FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0), 2);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({"Dostupnost u dodavatelů zatím není k dispozici.",
                           "Kalkulačka zatím není k dispozici."}));
}

// F9 of the card: the item's supplier data in their dialog, a supplier
// typed by the beginning of its name, written back; the card's supplier
// prices show the new row.
TEST_F(KartaS04, F9EditsTheSupplierDataOfTheItem)
{
    // The supplier the typed beginning has to find; its number 61 is what should end up in the
    // item's data.
    proved(QString::fromUtf8("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (61, 'Železářství Novák', 'Železářství Novák', 'Tábor')"));
    // Filled inside the steps and compared after the card is closed, so a step that never ran
    // shows up as an empty text.
    QString titulek, zalozka;
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        zalozka = d->FrameSF2->PageControlSF21->tabText(TFrameSF2::ZalDodCeny);
        ModalniSkript vnitrni;
        vnitrni.pak([&](QWidget* p) {
            auto* sdl = qobject_cast<TFormSDL*>(p);
            ASSERT_TRUE(sdl) << p->metaObject()->className();
            titulek = sdl->windowTitle();
            // Insert adds the row to be edited. The events are processed after it so that the grid
            // knows the row before a cell is selected.
            QTest::keyClick(sdl, Qt::Key_Insert);
            UzivatelskyProgram::zpracujUdalosti();
            const int c = sdl->Model->columnOf(QStringLiteral("NAZEVDO"));
            ASSERT_GE(c, 0);
            sdl->DBGrid1->setFocus();
            // The current row may be reported as a negative number when there is none; the first
            // row is taken then.
            sdl->DBGrid1->setCurrentIndex(sdl->Model->index(std::max(0, sdl->Tabulka.shownCurrentRow()), c));
            QTest::keyClick(sdl->DBGrid1, Qt::Key_F2);
            UzivatelskyProgram::zpracujUdalosti();
            // F2 has to open an editor in the cell. The keys that follow go to whatever has the
            // focus, so the test stops if that is not an edit field.
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(e) << "no cell editor";
            // Lower case on purpose: "želez" has to match "Železářství Novák" regardless of case.
            // Return confirms the cell, and the supplier's number is filled in along with the
            // name.
            UzivatelskyProgram::pis(QString::fromUtf8("želez"));
            QTest::keyClick(e, Qt::Key_Return);
            UzivatelskyProgram::zpracujUdalosti();
            EXPECT_EQ(sdl->Tabulka.FieldByName(QStringLiteral("CISDOD")).AsInteger(), 61);
            // Only this button writes the row to S013, which is read at the end of the test.
            QTest::mouseClick(sdl->btnZapsat, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    EXPECT_EQ(FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0), 2);
    EXPECT_EQ(zalozka, QStringLiteral("Dodavatelské ceny (F9)"));
    // The title is put together from the number, name and description of the item, which is why
    // "Hřebík" appears twice.
    EXPECT_EQ(titulek, QString::fromUtf8("Opravy dodavatelských údajů - položka: A1 Hřebík Hřebík 80 mm"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(" | ").toStdString();
    // Exactly one row is stored. KOEF was not typed in the dialog and still comes out as 1.
    EXPECT_EQ(r("select CISLO, CISDOD, KOEF from S013"), "A1|61|1");
}

TEST_F(KartaS04, OrderingFromTheSupplierPanelLeavesTheRowsForTheCaller)
{
    // A global option, switched off again below together with the replaced service. Both are reset
    // before the first ASSERT in the test body, so a failed check cannot leave them on for other
    // tests.
    Volby.ObchodPneu = true;
    // Stands in for the service that fills the supplier prices, so the offers are known in
    // advance.
    sluzbyKartySF2().naplnDodCeny = [](const QString& cislo, MemTable& t) {
        // The prices are not in order on purpose. Field 2 has to mean the second offer as filled,
        // at 1450; sorted by price, the second would be the one at 1500.
        const struct {
            const char* nazev;
            const char* cena;
            const char* ean;
        } nabidky[] = {{"Pneu Velkoobchod", "1500", "8590000000011"}, {"Gumárna Zlín", "1450", "8590000000028"},
                       {"Třetí dodavatel", "1600", "8590000000035"}};
        for (const auto& n : nabidky) {
            t.Append();
            t.FieldByName("NAZEV").setAsString(QString::fromUtf8(n.nazev));
            t.FieldByName("NAZEVZ").setAsString(QString::fromUtf8(n.nazev));
            t.FieldByName("CENA").setAsCurrency(*Currency::parse(QLatin1String(n.cena)));
            t.FieldByName("CENAKC").setAsCurrency(*Currency::parse(QLatin1String(n.cena)));
            t.FieldByName("EAN").setAsString(QLatin1String(n.ean));
            t.FieldByName("CARKOD").setAsString(QLatin1String(n.ean));
            t.FieldByName("STAV").setAsInteger(4);
            t.FieldByName("JK").setAsString(cislo);
            t.Post();
        }
    };
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        TFrameSF2* f = d->FrameSF2;
        EXPECT_TRUE(d->btnDostupnost->isVisible());
        ASSERT_TRUE(f->poleMnoz(2)->isVisible());
        // Return in a quantity field makes the order and closes the card in one go.
        UzivatelskyProgram::klikni(f->poleMnoz(2));
        UzivatelskyProgram::pis(QStringLiteral("6"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    // The partner handed in differs from the supplier ordered from: the row has to follow the
    // offer with the quantity, not this name.
    const int v = FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1),
                                      QStringLiteral("Pneu Velkoobchod"), 1);
    sluzbyKartySF2().naplnDodCeny = {};
    Volby.ObchodPneu = false;
    EXPECT_EQ(v, 1);
    MemTable& obj = DatObjKarty();
    // The table outlives the dialog. The two offers without a quantity must not leave rows in it.
    ASSERT_EQ(obj.RecordCount(), 1);
    obj.First();
    EXPECT_EQ(obj.FieldByName("CISLO").AsString(), QStringLiteral("A1"));
    EXPECT_EQ(obj.FieldByName("NAZEV").AsString(), QStringLiteral("Hřebík"));
    EXPECT_EQ(obj.FieldByName("NAZEVDO").AsString(), QStringLiteral("Gumárna Zlín"));
    // The quantity comes from the field, the price and the barcode from the second offer.
    EXPECT_EQ(obj.FieldByName("MNOZ").AsCurrency(), Currency::fromInt(6));
    EXPECT_EQ(obj.FieldByName("CENAKC").AsCurrency(), Currency::fromInt(1450));
    EXPECT_EQ(obj.FieldByName("EAN").AsString(), QStringLiteral("8590000000028"));
}

// Ten offers with a quantity each become ten order rows: the ninth and tenth
// offer are examined as the first eight are.
TEST_F(KartaS04, EveryOfferWithAQuantityBecomesAnOrderRow)
{
    Volby.ObchodPneu = true;
    // The number of the offer is part of its name and price, so an order row tells which offer it
    // came from: offer 10 costs 1010.
    sluzbyKartySF2().naplnDodCeny = [](const QString& cislo, MemTable& t) {
        for (int i = 1; i <= 10; ++i) {
            t.Append();
            t.FieldByName("NAZEV").setAsString(QStringLiteral("Dodavatel %1").arg(i));
            t.FieldByName("NAZEVZ").setAsString(QStringLiteral("Dodavatel %1").arg(i));
            t.FieldByName("CENA").setAsCurrency(Currency::fromInt(1000 + i));
            t.FieldByName("CENAKC").setAsCurrency(Currency::fromInt(1000 + i));
            t.FieldByName("STAV").setAsInteger(4);
            t.FieldByName("JK").setAsString(cislo);
            t.Post();
        }
    };
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        TFrameSF2* f = d->FrameSF2;
        for (int i = 1; i <= 10; ++i) {
            // The pointer is tested before the visibility, so a panel with fewer than ten fields
            // fails with the number of the field and does not crash.
            ASSERT_TRUE(f->poleMnoz(i) && f->poleMnoz(i)->isVisible()) << i;
            // The text is set directly, without Return, because Return in the first field would
            // already close the card.
            f->poleMnoz(i)->setText(QString::number(i));
        }
        UzivatelskyProgram::klikni(f->poleMnoz(10));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    });
    const int v = FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 1);
    sluzbyKartySF2().naplnDodCeny = {};
    Volby.ObchodPneu = false;
    EXPECT_EQ(v, 1);
    MemTable& obj = DatObjKarty();
    ASSERT_EQ(obj.RecordCount(), 10);
    // The rows keep the order of the offers, so the last one has to carry the name, quantity and
    // price of offer 10.
    obj.Last();
    EXPECT_EQ(obj.FieldByName("NAZEVDO").AsString(), QStringLiteral("Dodavatel 10"));
    EXPECT_EQ(obj.FieldByName("MNOZ").AsCurrency(), Currency::fromInt(10));
    EXPECT_EQ(obj.FieldByName("CENAKC").AsCurrency(), Currency::fromInt(1010));
}

// In the tyre trade "Dostupnost" (and Alt+F7) asks the suppliers for every
// barcode variant of the item, a quantity of 50 each, with the card's data.
TEST_F(KartaS04, AvailabilityIsAskedForEveryBarcodeVariant)
{
    Volby.ObchodPneu = true;
    // Two variants of one item, each with its own code and barcode; the question to the suppliers
    // has to contain a row for both.
    proved(QStringLiteral("insert into S112 (CISLO, POR, JK, CARKOD) values ('A1', 1, 'JK-1', '8590000000011')"));
    proved(QStringLiteral("insert into S112 (CISLO, POR, JK, CARKOD) values ('A1', 2, 'JK-2', '8590000000028')"));
    QStringList dotazy;
    // The replaced service only writes down what it is asked. It refers to a local list, so it is
    // removed before the test ends.
    sluzbyKartyS04().dostupnost = [&dotazy](MemTable& t) {
        for (t.First(); !t.Eof(); t.Next())
            dotazy << QStringList{t.FieldByName("CISLO").AsString(), t.FieldByName("NAZEV").AsString(),
                                  t.FieldByName("EAN").AsString(), t.FieldByName("JK").AsString(),
                                  t.FieldByName("MNOZOBJ").AsCurrency().toString(0)}
                          .join(QLatin1Char('|'));
    };
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS04*>(w);
        ASSERT_TRUE(d);
        // The button and the key have to ask the same question, so the service is called twice on
        // one opened card.
        QTest::mouseClick(d->btnDostupnost, Qt::LeftButton);
        UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::AltModifier);
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    FormS01->UkazSklKar(1, QStringLiteral("A1"), QStringLiteral("CZK"), Currency::fromInt(1), QString(), 0);
    sluzbyKartyS04().dostupnost = {};
    Volby.ObchodPneu = false;
    // The number and name come from the card, the barcode and code from the variant. The quantity
    // of 50 is set by the card; nobody typed it.
    const QString a = QStringLiteral("A1|Hřebík|8590000000011|JK-1|50"), b = QStringLiteral("A1|Hřebík|8590000000028|JK-2|50");
    // Each call gives both variants in the order of POR. The second call starts from a fresh
    // table: rows left over from the first would make the list longer than four.
    EXPECT_EQ(dotazy, QStringList({a, b, a, b}));
}

}   // namespace
