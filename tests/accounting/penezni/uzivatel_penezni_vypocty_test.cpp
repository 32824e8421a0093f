// The cash journal's evaluation tabs as a bookkeeper works them from a fresh
// first start: a single-entry firm, its bank account, one bank document typed
// and written (income of row 1 of the statement, a material purchase of row 6),
// then "Peněžní deník", "Rozbor hospodaření" and "Výkazy" computed; a row of
// the statement typed changes its check number at once; bad ranges are told.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include "accounting/fakturyp/formu12.h"
#include "accounting/formuc1.h"
#include "accounting/penezni/formu21.h"
#include "platform/memtable/patickamrizky.h"
#include "shared/startup/skripty.h"
#include "support/fixtures.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "accounting/formud2.h"
#include "accounting/penezni/formudc.h"
#include <QCheckBox>
#include "books/seznamknihy.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/formtd1.h"
#include <QListWidget>
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace penezni_vypocty_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Strips ordinary and no-break spaces, since either may stand between thousands: "10 000,00"
// becomes "10000,00" with both. The argument is taken by value, so the caller's string stays as it
// was.
QString bezMezer(QString t)
{
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    return t;
}

// Starts the program for each test, which gets a fixture object of its own, and leaves the cash
// journal open in k. The helpers below work through real focus changes and key presses, so the
// edits' and grids' own handlers run as they do for a user.
class VypoctyOkna : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    // Null until SetUp has found the window; nothing in the fixture deletes it.
    TFormU21* k = nullptr;

    void SetUp() override
    {
        // The order matters: the firm's identity and bank account 1 must exist before the journal
        // is opened, because the documents typed in the tests name that account. Each call is
        // wrapped because a fatal assertion returns only from the function it stands in, and SetUp
        // would otherwise carry on.
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
        ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                     {"SMER", QStringLiteral("0800")},
                                                     {"MENA", QStringLiteral("CZK")},
                                                     {"VYPIS", QStringLiteral("1")}}));
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
        k = p.okno<TFormU21>();
        ASSERT_TRUE(k);
        zpracuj();
    }

    // One bank document of account 1: its lines as (sign, kind, amount).
    void doklad(const std::vector<std::tuple<const char*, const char*, const char*>>& radkyDokladu)
    {
        // Entry starts from the list page with F2, which has to set bF2; everything typed
        // afterwards relies on that mode.
        k->PageControl1->setCurrentIndex(0);
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(k->bF2);
        ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
        // Return on the still empty line grid opens the first line, so the loop below adds lines
        // only from the second one on.
        k->DBGrid41->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        int r = 0;
        for (const auto& [znak, dp, castka] : radkyDokladu) {
            if (r > 0) {
                // A further line is made by Return on the last column of the line before it. For r
                // = 1 that is row 0, and the row count must then be 2 before any cell of row 1 is
                // typed.
                k->DBGrid41->setCurrentIndex(k->ModelU042->index(r - 1, k->ModelU042->columnCount() - 1));
                UzivatelskyProgram::klavesa(Qt::Key_Return);
                zpracuj();
            }
            ASSERT_EQ(k->ModelU042->rowCount(), r + 1);
            ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, r, "ZNAK", u(znak)));
            ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, r, "DP", u(dp)));
            ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, r, "CASTKA", u(castka)));
            ++r;
        }
        p.odpovedi().clear();
        // The answer is queued before the click, because the question comes up while the click is
        // still being handled.
        p.odpovedi().answer(ui::Yes);   // the control balance left at 0
        klikni(k->btnZapsat);
        // Writing alone is not taken as the end of the entry: btnZrusit leaves it, and bF2 must be
        // false afterwards. If it is not, the program's messages are put into the failure text.
        klikni(k->btnZrusit);
        zpracuj();
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
        // Drops the question just answered, so that a test which later expects no messages counts
        // only its own.
        p.odpovedi().clear();
    }

    // F6, report `nazev` (the dialog preselecting the place `predvybrano`) saved as a PDF; its text.
    QString tisk(const QString& nazev, int predvybrano)
    {
        // The folder goes when the function returns, so the PDF's text has to be read out before
        // that.
        QTemporaryDir vystup;
        k->activateWindow();
        zpracuj();
        // The steps are laid down before F6 is sent, because a modal dialog holds up the key press
        // until it is closed. They run in the order given: first the choice of the report, then
        // the saving of its preview.
        testsupport::ModalniSkript s;
        s.pak([=](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The preselected row is read before nahledSestavy picks the report by name, since
            // that choice may move the row.
            EXPECT_EQ(d->ListBox1->currentRow(), predvybrano) << nazev.toStdString();
            testsupport::nahledSestavy(nazev)(w);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("tisk")));
        // F6 goes to whatever has the focus, so the current page decides the preselected report.
        // The window itself takes the key when nothing is focused, because a key cannot be sent to
        // a null widget.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(k), Qt::Key_F6);
        zpracuj();
        const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("tisk.pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << nazev.toStdString() << " " << zpravy(p).toStdString();
        // Without a file the result is an empty string, so the caller's searches fail too instead
        // of reading a missing PDF. The check above is an EXPECT because a fatal assertion cannot
        // be used in a function that returns a value.
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
    }

    // Replaces the whole text as a user would: selecting everything makes the first key overwrite
    // the old value, and Tab leaves the edit, so that whatever is hooked to leaving it takes
    // place. A plain setText would skip that.
    static void prepis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        zpracuj();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
};

// Follows one document through all three tabs: 10 000 of income and 4 000 of expense must come out
// as 6 000 each time. The prints at the end use the state the earlier steps leave behind, so the
// order of the sections matters.
TEST_F(VypoctyOkna, TheJournalAnalysisAndStatementAreComputedFromTheWrittenDocuments)
{
    ASSERT_NO_FATAL_FAILURE(doklad({{"p", "11", "10000"}, {"v", "51", "4000"}}));
    // The signs are typed in lower case and must be stored in upper case.
    ASSERT_EQ(radky(u("select ZNAK, DP, CASTKA from H042 order by RADEK")), (QStringList{u("P|11|10000"), u("V|51|4000")}));
    const int rok = TU001.Rok;

    // ---- "Peněžní deník"
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    EXPECT_EQ(k->PageControl1->tabText(2), u("Peněžní deník"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), k->rozsahPD.obdobi2) << "nothing computed yet";
    // A period is the year times 100 plus the month: February of 2026 is 2026 * 100 + 2 = 202602.
    prepis(k->rozsahPD.obdobi2, QString::number(rok * 100 + 2));
    // The last day of February is worked out here, not taken from the program: 2026 % 4 is 2,
    // which gives 28.02.2026, while 2028 gives 29.02.2028.
    EXPECT_EQ(k->rozsahPD.datum2->text(), QDate(rok, 2, rok % 4 == 0 ? 29 : 28).toString(u("dd.MM.yyyy")))
        << "leaving the end period ends the dates with its month";
    // The range is widened to December so that the document falls into it whatever month it was
    // written in.
    prepis(k->rozsahPD.obdobi2, QString::number(rok * 100 + 12));
    klikni(k->btnVypocetPD);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // One opening line and the two lines of the document.
    ASSERT_EQ(k->DatA31.RecordCount(), 3);
    k->DatA31.First();
    EXPECT_EQ(k->DatA31.TextPole(u("POZNAMKA")), u("** Počáteční stavy **"));
    k->DatA31.Last();
    // The last row is the expense of kind 51. Its 4 000 must stand both in the expense column and
    // in analytic column 8.
    EXPECT_EQ(k->DatA31.CastkaPole(u("VYDAJEB")), Currency::fromInt(4000));
    EXPECT_EQ(k->DatA31.CastkaPole(u("CASTKA08")), Currency::fromInt(4000));
    // 10 000 - 4 000 = 6 000 with nothing carried in from the opening line, so both balances are
    // the same.
    EXPECT_EQ(bezMezer(k->vysledky.at(u("ZustB"))->text()), u("6000,00"));
    EXPECT_EQ(bezMezer(k->vysledky.at(u("ZustC"))->text()), u("6000,00"));
    EXPECT_EQ(k->DBGridA31->model()->rowCount(), 3);
    // "Zápočty": none of the lines is a set-off; the opening line stays.
    k->RadioGroupA31->setItemIndex(2);
    // The handler is called outright, so the check does not depend on setItemIndex raising a click
    // by itself.
    k->RadioGroupA31Click();
    EXPECT_EQ(k->DBGridA31->model()->rowCount(), 1);
    // The filter is put back because the same journal is printed at the end of the test and must
    // then show its amounts.
    k->RadioGroupA31->setItemIndex(0);
    k->RadioGroupA31Click();

    // ---- "Rozbor hospodaření"
    k->PageControl1->setCurrentWidget(k->TabSheet4);
    zpracuj();
    // This tab has a range of its own; the one typed on the journal tab is not relied on here.
    prepis(k->rozsahRH.obdobi2, QString::number(rok * 100 + 12));
    klikni(k->btnVypocetRH);
    // One row for each posting kind used, 11 and 51.
    EXPECT_EQ(k->DatA41.RecordCount(), 2);
    EXPECT_EQ(bezMezer(k->vysledky.at(u("VyslPRok"))->text()), u("10000,00"));
    EXPECT_EQ(bezMezer(k->vysledky.at(u("VyslVRok"))->text()), u("4000,00"));
    EXPECT_EQ(bezMezer(k->vysledky.at(u("VyslRok"))->text()), u("6000,00"));
    EXPECT_EQ(k->DatA42.RecordCount(), 5) << "three headings and two kinds";

    // ---- "Výkazy"
    k->PageControl1->setCurrentWidget(k->TabSheet5);
    zpracuj();
    klikni(k->btnVypocetV1);
    // Reads a row of the statement by its number with the spaces taken out, so the expected values
    // can be written plainly.
    const auto r = [&](int n) { return bezMezer(k->EditR.at(n)->text()); };
    EXPECT_EQ(r(11), u("10000,00"));
    EXPECT_EQ(r(16), u("10000,00"));
    EXPECT_EQ(r(21), u("4000,00"));
    EXPECT_EQ(r(31), u("4000,00"));
    // Row 32 is the difference of the two totals: row 16 less row 31, 10 000 - 4 000 = 6 000.
    EXPECT_EQ(r(32), u("6000,00"));
    EXPECT_EQ(r(39), u("10000,00"));
    // The check number is computed, so the user must not be able to type over it.
    EXPECT_TRUE(k->EditR.at(39)->isReadOnly());
    // 1 000 of depreciation typed: the check number at once, the totals stay.
    prepis(k->EditR.at(27), u("1000"));
    // The 1 000 typed into row 27 raises the check number by the same amount, 10 000 + 1 000 = 11
    // 000, with no new click on the compute button.
    EXPECT_EQ(r(39), u("11000,00"));
    EXPECT_EQ(r(31), u("4000,00"));
    EXPECT_EQ(r(32), u("6000,00"));
    // Letters are no amount: the row keeps its value.
    prepis(k->EditR.at(28), u("abc"));
    // The letters are dropped quietly: the row shows zero, the check number does not move, and the
    // last check before the prints finds no message.
    EXPECT_EQ(r(28), u("0,00"));
    EXPECT_EQ(r(39), u("11000,00"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // The skip stands after the computations, so they are still checked on a machine that cannot
    // read PDFs. A failure recorded before it still counts.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";

    // ---- F6: the statement as it stands on the screen, the user's row with it
    const QString vykazPdf = tisk(u("TPDVYK"), 9);
    for (const QString& co : {u("Výkaz příjmů a výdajů"), u("Příjmy celkem"), u("10 000,00"), u("6 000,00"), u("11 000,00"),
                              u("1 000,00")})
        EXPECT_TRUE(vykazPdf.contains(co)) << co.toStdString() << " in\n" << vykazPdf.toStdString();
    // The grouped overview is preselected from its page.
    k->PageControl1->setCurrentWidget(k->TabSheet4);
    // The inner page decides what F6 offers: page 1 preselects place 8 and page 0 preselects place
    // 7.
    k->PageControlA4->setCurrentIndex(1);
    zpracuj();
    const QString prehledPdf = tisk(u("TPDROZ1"), 8);
    for (const QString& co : {u("Komplexní přehled"), u("Zdanitelné příjmy a výdaje"), u("Nákup materiálu"), u("4 000,00")})
        EXPECT_TRUE(prehledPdf.contains(co)) << co.toStdString() << " in\n" << prehledPdf.toStdString();
    k->PageControlA4->setCurrentIndex(0);
    const QString rozborPdf = tisk(u("TPDROZ"), 7);
    EXPECT_TRUE(rozborPdf.contains(u("10 000,00"))) << rozborPdf.toStdString();
    // The journal with the headings of its analytic columns.
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    // Place 0 is expected from the journal tab. Nothing is computed again here; the rows are those
    // of the first section, with the filter back at 0.
    const QString denikPdf = tisk(u("TPDDEN"), 0);
    for (const QString& co : {u("Peněžní deník"), u("** Počáteční stavy **"), u("Prodej"), u("zboží"), u("10 000,00"), u("4 000,00"),
                              u("B01")})
        EXPECT_TRUE(denikPdf.contains(co)) << co.toStdString() << " in\n" << denikPdf.toStdString();
}

// The vouchers of the marked documents, one each, or of the document under
// the cursor; the listing of one posting kind chosen in its dialog.
TEST_F(VypoctyOkna, VouchersOfTheMarkedDocumentsAndTheListingOfAPostingKind)
{
    // Skipped before anything is typed, because nearly all the later checks read the text of a
    // PDF.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    ASSERT_NO_FATAL_FAILURE(doklad({{"p", "11", "10000"}, {"v", "51", "4000"}}));
    ASSERT_NO_FATAL_FAILURE(doklad({{"p", "13", "500"}}));
    // Two documents with three lines in all; the marking below depends on this split.
    ASSERT_EQ(radky(u("select DOKLAD, RADEK from H042 order by DOKLAD, RADEK")), (QStringList{u("1|1"), u("1|2"), u("2|1")}));
    k->PageControl1->setCurrentIndex(0);
    // The list is opened again so that the count below takes in the lines just written.
    k->OpenDS1();
    zpracuj();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    // Both documents marked from the list: their first rows, by the space bar.
    QStringList oznacene;
    for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r) {
        k->pFIBDataSet1->setCurrent(r);
        // Only the first line of each document is marked. The rows are 1|1, 1|2 and 2|1, so the
        // space bar is pressed on the first and third, and two keys must be collected.
        if (k->pFIBDataSet1->FieldValue(u("RADEK")).toInt() != 1) continue;
        k->DBGrid1->setFocus();
        zpracuj();
        // The key goes to the focused widget, which is why the grid takes the focus again before
        // each press.
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2) << k->f5key.join(u(" ")).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->DBGrid1->setFocus();
    QString text = tisk(u("TPDDOK11"), 0);
    EXPECT_TRUE(p.odpovedi().saw(u("Tisknout označené (2) doklady ?"))) << zpravy(p).toStdString();
    // The title appears once on a voucher, so counting it counts the vouchers.
    EXPECT_EQ(text.count(u("Účetní doklad daňové evidence")), 2) << text.toStdString();
    for (const QString& co : {u("10 000,00"), u("4 000,00"), u("500,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // No: the document under the cursor alone.
    k->pFIBDataSet1->setCurrent(0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    text = tisk(u("TPDDOK11"), 0);
    EXPECT_EQ(text.count(u("Účetní doklad daňové evidence")), 1) << text.toStdString();

    // ---- the listing of the material purchases
    p.odpovedi().clear();
    QTemporaryDir vystup;
    {
        // The block ends this script before prijmyVydaje below sets up another one.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TPDDOK01")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormUD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->CheckBoxOznacene->isVisible());
            // The box is cleared so that the listing goes by the range and kind typed below and
            // not by the documents marked earlier.
            d->CheckBoxOznacene->setChecked(false);
            d->DBEditObdobi2->setFocus();
            d->DBEditObdobi2->selectAll();
            QTest::keyClicks(d->DBEditObdobi2, QString::number(TU001.Rok * 100 + 12));
            QTest::keyClick(d->DBEditObdobi2, Qt::Key_Tab);
            QApplication::processEvents();
            // The end date is typed after the period, so it stands whatever leaving the period
            // edit has done to the dates.
            d->DBEditDatum2->setFocus();
            d->DBEditDatum2->selectAll();
            QTest::keyClicks(d->DBEditDatum2, QDate(TU001.Rok, 12, 31).toString(u("dd.MM.yyyy")));
            QTest::keyClick(d->DBEditDatum2, Qt::Key_Tab);
            QApplication::processEvents();
            // Kind 51 is the only kind entered. The 4 000 must then be listed and the 10 000 of
            // kind 11 left out.
            d->DBEditUcet1->setFocus();
            QTest::keyClicks(d->DBEditUcet1, u("51"));
            QTest::keyClick(d->DBEditUcet1, Qt::Key_Tab);
            QApplication::processEvents();
            klikni(d->btnOK);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vypis")));
        // The grid is focused first and gets the key directly, so F6 is pressed from the list
        // page.
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_F6);
        zpracuj();
    }
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("vypis.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    text = testsupport::textPdf(pdf);
    EXPECT_TRUE(text.contains(u("Výpis dokladů podle druhů pohybu"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("4 000,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("10 000,00"))) << "only kind 51: " << text.toStdString();

    // ---- the income and expenses of the expense sign, by date
    const auto prijmyVydaje = [&](const QString& obdobi2, const QString& znak, const QString& jmeno) {
        QTemporaryDir slozka;
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TPDDOK21")));
        // The arguments are captured by value, so the step holds its own copies when it runs later
        // inside the dialog.
        s.pak([=](QWidget* w) {
            auto* d = qobject_cast<TFormUDC*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->DBEditObdobi1->text(), QString::number(TU001.Rok * 100 + 1));
            d->DBEditObdobi2->setFocus();
            d->DBEditObdobi2->selectAll();
            QTest::keyClicks(d->DBEditObdobi2, obdobi2);
            d->DBEdit2->setFocus();
            d->DBEdit2->selectAll();
            QTest::keyClicks(d->DBEdit2, QDate(TU001.Rok, 12, 31).toString(u("dd.MM.yyyy")));
            d->EditZnak->setFocus();
            QTest::keyClicks(d->EditZnak, znak);
            QApplication::processEvents();
            // The sign is typed in lower case and must already show in upper case before the print
            // button is clicked.
            EXPECT_EQ(d->EditZnak->text(), znak.toUpper());
            klikni(d->btnTisk);
        });
        // The saving step is added only when a preview will open; a refused period never gets that
        // far.
        if (!jmeno.isEmpty()) s.pak(ulozNahled(slozka.path(), jmeno));
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_F6);
        zpracuj();
        const QString soubor = QDir(slozka.path()).filePath(jmeno + u(".pdf"));
        return QFileInfo::exists(soubor) ? testsupport::textPdf(soubor) : QString();
    };
    p.odpovedi().clear();
    text = prijmyVydaje(QString::number(TU001.Rok * 100 + 12), u("v"), u("pv"));
    EXPECT_TRUE(text.contains(u("Výpis příjmů a výdajů"))) << zpravy(p).toStdString() << text.toStdString();
    EXPECT_TRUE(text.contains(u("4 000,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("10 000,00"))) << "only expenses: " << text.toStdString();
    // A period that is no period: told, nothing printed.
    p.odpovedi().clear();
    text = prijmyVydaje(u("abc"), u("p"), QString());
    // The whole list is compared, so a second message would fail the check as well as a missing
    // one.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané období (RRRRMM) !")});
}

// The control against the received invoices from F6: an invoice of 12 100
// paid by a line of 12 000 is listed, its amounts side by side.
TEST_F(VypoctyOkna, TheControlPrintsTheInvoicePaidOtherwise)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The invoice is dated by the program's entry date when one is set, otherwise by the program's
    // own today.
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    // The invoice is put straight into the table, since only its payment is under test. It has to
    // be there before the line below names its number 260002.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCDPH1, KCZAPL, MENA, KURZ, DATVYST) "
                        "values (260002, 1, 'Beta s.r.o.', 7788, 12100, 12100, 2100, 0, 'CZK', 1, :P1)",
                        {dnes});
    // The document is typed by hand here because doklad does not fill FAKTURA, and naming an
    // invoice takes the focus to another grid.
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260002")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    // Return in DBGrid42 confirms the invoice offered there; only then are the remaining cells of
    // the line typed.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("51")));
    // The amount comes last, so that 12 000 stands whatever choosing the invoice has filled in. It
    // is 100 less than the invoice's 12 100, which is the case the control has to list.
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("12000")));
    p.odpovedi().clear();
    // A fallback is used in place of one queued answer, so the number of questions asked while
    // writing does not matter. It is set to No again once the entry is closed.
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    klikni(k->btnZrusit);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    ASSERT_EQ(radky(u("select FAKTURA, CASTKA from H042")), QStringList{u("260002|12000")}) << zpravy(p).toStdString();
    p.odpovedi().clear();
    k->DBGrid1->setFocus();
    const QString text = tisk(u("TPDKONFFP"), 0);
    // Both amounts must be in the print, the 12 000 paid and the 12 100 invoiced, and with them
    // the supplier and the year.
    for (const QString& co : {u("Kontrola peněžní deník - faktury přijaté"), u("Název dodavatele"), u("260002"), u("Beta s.r.o."),
                              u("12 000,00"), u("12 100,00"), TH002.Rok.str()})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// The journal prints every column it computes: the transit items and all
// twenty analytic columns under the headings of their code list. The grids of
// the tabs take their stored layouts and sum their money columns in their
// footers over the lines shown; "Faktura (F7)" on the journal and on the list
// opens the invoice a line pays.
TEST_F(VypoctyOkna, TheJournalPrintsEveryColumnAndTheGridsSumWhatTheyShow)
{
    const QDate dnes = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCDPH1, KCZAPL, MENA, KURZ, DATVYST) "
                        "values (260003, 1, 'Gama s.r.o.', 7789, 500, 500, 0, 0, 'CZK', 1, :P1)",
                        {dnes});
    // Paid VAT (column 15), a transfer out (transit, column 16), an income of services (column 17).
    ASSERT_NO_FATAL_FAILURE(doklad({{"v", "63", "777"}, {"v", "71", "333"}, {"p", "15", "1234"}}));
    // A payment of the received invoice typed in a document of its own.
    k->PageControl1->setCurrentIndex(0);
    // The payment is a second document on the same account, so the journal later holds four
    // written lines.
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260003")));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("51")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("500")));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    klikni(k->btnZrusit);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    // Checked before the journal is computed: without this line, the totals and the row searched
    // for by invoice number would fail for a less obvious reason.
    ASSERT_EQ(radky(u("select count(*) from H042 where FAKTURA = 260003")), QStringList{u("1")}) << zpravy(p).toStdString();
    p.odpovedi().clear();

    // ---- the journal's grid by its stored layout, its footer summing the money columns
    const int rok = TU001.Rok;
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    prepis(k->rozsahPD.obdobi2, QString::number(rok * 100 + 12));
    klikni(k->btnVypocetPD);
    // The opening line, the three lines of the first document and the payment: 1 + 3 + 1 = 5.
    ASSERT_EQ(k->DatA31.RecordCount(), 5) << zpravy(p).toStdString();
    ASSERT_TRUE(k->ProgressBarA31);
    EXPECT_FALSE(k->ProgressBarA31->isVisible()) << "hidden when done";
    // The opening line takes no step, so five rows give a maximum of 4.
    EXPECT_EQ(k->ProgressBarA31->maximum(), 4);
    EXPECT_EQ(k->ProgressBarA31->value(), 4) << "a step per row of the journal";
    auto* model = qobject_cast<MemTableModel*>(k->DBGridA31->model());
    ASSERT_TRUE(model);
    const int text = model->columnOf(u("POZNAMKA"));
    // A column that is not found would give a negative index, and the width checks below would
    // then say nothing.
    ASSERT_GE(text, 0);
    EXPECT_EQ(k->DBGridA31->columnWidth(text), 180) << "the width of the stored layout";
    EXPECT_EQ(model->headerData(model->columnOf(u("PRIJMYP")), Qt::Horizontal).toString(), u("Průběžné příjmy"));
    // The twentieth analytic column closes the grid, so no column may follow it in the layout.
    EXPECT_EQ(model->columnOf(u("CASTKA20")), model->columnCount() - 1);
    ASSERT_TRUE(k->PatickaA31);
    // All three expenses are in the sum, the transfer out included: 777 + 333 + 500 = 1 610. The
    // same 333 stands alone in PRIJMYP and in column 16.
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("VYDAJEB"))), u("1610,00"));
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("PRIJMYP"))), u("333,00"));
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("CASTKA15"))), u("777,00"));
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("CASTKA16"))), u("333,00"));
    EXPECT_TRUE(k->PatickaA31->soucet(u("POZNAMKA")).isEmpty()) << "a text is no sum";
    EXPECT_EQ(k->PatickaA31->columnWidth(text), 180) << "the footer stands under its columns";
    // The lines hidden are out of the sums: no line is a set-off.
    k->RadioGroupA31->setItemIndex(2);
    k->RadioGroupA31Click();
    zpracuj();
    // The opening line is still shown under this filter, but it adds nothing to the expenses.
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("VYDAJEB"))), u("0,00"));
    // The full view has to be back before the print and before the payment's row is searched for.
    k->RadioGroupA31->setItemIndex(0);
    k->RadioGroupA31Click();
    zpracuj();
    EXPECT_EQ(bezMezer(k->PatickaA31->soucet(u("VYDAJEB"))), u("1610,00"));

    // ---- the journal printed: every column, the headings of its analytic columns
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        const QString pdf = tisk(u("TPDDEN"), 0);
        for (const QString& co : {u("Průb. příjem"), u("Průb. výdej"), u("Zaplacená"), u("Převod"), u("výdej"), u("služeb"),
                                  u("Splátka úvěru"), u("777,00"), u("333,00"), u("1 610,00")})
            EXPECT_TRUE(pdf.contains(co)) << co.toStdString() << " in\n" << pdf.toStdString();
    }

    // F7 on the journal's line of the payment: the received invoice in its book.
    ASSERT_TRUE(k->DatA31.Locate(u("FAKTURA"), QVariant(qlonglong(260003))));
    // The print may have left another window active; the key reaches the journal only when its
    // grid has the focus.
    k->activateWindow();
    k->DBGridA31->setFocus();
    zpracuj();
    ASSERT_TRUE(k->btnUkazFa && k->btnUkazFa->isVisible());
    UzivatelskyProgram::klavesa(Qt::Key_F7);
    zpracuj();
    {
        auto* fp = p.okno<TFormU12>();
        ASSERT_TRUE(fp) << zpravy(p).toStdString();
        EXPECT_EQ(fp->pFIBDataSet1->FieldText(u("FAKTURA")).trimmed(), u("260003"));
        // The invoice window is closed here so that the search for it near the end of the test can
        // find only the one opened from the list.
        fp->close();
        zpracuj();
    }
    k->activateWindow();
    k->DBGridA31->setFocus();
    zpracuj();

    // ---- the analysis by its layout, its footer summing the results
    k->PageControl1->setCurrentWidget(k->TabSheet4);
    zpracuj();
    prepis(k->rozsahRH.obdobi2, QString::number(rok * 100 + 12));
    klikni(k->btnVypocetRH);
    auto* m41 = qobject_cast<MemTableModel*>(k->DBGridA41->model());
    ASSERT_TRUE(m41);
    QStringList pole41;
    // The names are put in upper case, so the comparison checks the fields and their order but not
    // their letter case.
    for (int c = 0; c < m41->columnCount(); ++c) pole41 << m41->fieldName(c).toUpper();
    EXPECT_EQ(pole41, (QStringList{u("DP"), u("NAZEVDP"), u("ZNAK"), u("DAN"), u("OBRATCELKMES"), u("OBRATBEZDMES"), u("OBRATVYSLMES"),
                                   u("OBRATCELKROK"), u("OBRATBEZDROK"), u("OBRATVYSLROK")}));
    ASSERT_TRUE(k->PatickaA41);
    // The footer is compared with the year's result on the tab and not with a fixed number, so the
    // two must agree however the transfer and the tax line are counted.
    EXPECT_EQ(bezMezer(k->PatickaA41->soucet(u("OBRATVYSLROK"))), bezMezer(k->vysledky.at(u("VyslRok"))->text()));
    EXPECT_TRUE(k->PatickaA41->soucet(u("OBRATCELKROK")).isEmpty()) << "only the results are summed";
    auto* m42 = qobject_cast<MemTableModel*>(k->CRDBGridA42->model());
    ASSERT_TRUE(m42);
    EXPECT_EQ(k->CRDBGridA42->columnWidth(m42->columnOf(u("NAZEVDP"))), 240);

    // ---- F7 on the list: the invoice of the list's row
    k->PageControl1->setCurrentIndex(0);
    // The list is read again so that the payment's row can be found in it.
    k->OpenDS1();
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("FAKTURA"), {u("260003")}));
    k->DBGrid1->setFocus();
    zpracuj();
    // The button is clicked here, where the journal above used the key, so both ways to the
    // invoice are tried.
    QTest::mouseClick(k->btnUkazFa, Qt::LeftButton);
    zpracuj();
    auto* fp = p.okno<TFormU12>();
    ASSERT_TRUE(fp) << zpravy(p).toStdString();
    EXPECT_EQ(fp->pFIBDataSet1->FieldText(u("FAKTURA")).trimmed(), u("260003"));
}

// A system database from before the evaluation grids' layouts gets them from
// the upgrade; run again it adds nothing, and a workstation's own layout stays.
TEST_F(VypoctyOkna, TheUpgradeGivesAnOlderSystemDatabaseTheEvaluationLayouts)
{
    db::Database& sys = DataModule1->pFIBDBSys;
    // Taking the rows out imitates a database from before these layouts. They go for every
    // CISLOPC, so the counts below start from a known state.
    testsupport::proved(sys, "delete from HCD2 where (TABULKA = 'H042' and TABULKA2 = 'H042') or TABULKA = 'UC01'");
    // One row under CISLOPC 1 plays the workstation's own layout for the same grid the upgrade
    // fills under CISLOPC 0.
    testsupport::proved(sys, "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                             " values (1, 'H042', 'H042', 'DA31', 10, 'POZNAMKA', 'Popis', 300)");
    // Gives one text line for each group, ending in its row count. Sorting by that text puts the
    // groups of CISLOPC 0 before the one of CISLOPC 1.
    const QString pocty = u("select CISLOPC || '|' || TABULKA || '|' || VARIANTA || '|' || count(*) from HCD2"
                            " where (TABULKA = 'H042' and TABULKA2 = 'H042') or TABULKA = 'UC01'"
                            " group by CISLOPC, TABULKA, VARIANTA order by 1");
    // Both passes expect the same counts. Were the second to insert again, DA31 would show 74 rows
    // in place of 37.
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        ASSERT_TRUE(ProvedSkriptIsql(testsupport::templatePath(u("updatedb/s624.isq")), false));
        EXPECT_EQ(testsupport::radky(sys, pocty), (QStringList{u("0|H042|DA31|37"), u("0|H042|DA41|10"), u("0|H042|DA42|7"), u("0|UC01|A|3"), u("1|H042|DA31|1")}));
    }
    // The names are read by PORADI, so the order of the columns is checked here as well as their
    // number.
    EXPECT_EQ(testsupport::radky(sys, "select FIELDNAME from HCD2 where TABULKA = 'H042' and VARIANTA = 'DA42' and CISLOPC = 0"
                                      " order by PORADI"),
              (QStringList{u("DP"), u("NAZEVDP"), u("ZNAK"), u("OBRATCELKROK"), u("OBRATBEZDROK"), u("PRIJMYBEZD"), u("VYDAJEBEZD")}));
}

// What is typed into a range is checked as Enter leaves its edit: a period
// with a letter or a date that is none is refused there and keeps the focus;
// a good one moves on.
TEST_F(VypoctyOkna, ARangeEditRefusesWhatIsNoValueAsItIsLeft)
{
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    // Three kinds of bad input: a letter in a period, a day and month that do not exist, and a
    // number too long for a 32-bit integer. The last one is typed on the other tab, so both ranges
    // are covered.
    for (const auto& [e, text] : {std::pair{k->rozsahPD.obdobi2, u("20a6")}, std::pair{k->rozsahPD.datum1, u("32.13.2026")},
                                  std::pair{k->rozsahRH.obdobi1, u("99999999999999")}}) {
        // The page must be showing before its edit is used, because a hidden widget cannot take
        // the keyboard focus.
        k->PageControl1->setCurrentWidget(e == k->rozsahRH.obdobi1 ? k->TabSheet4 : k->TabSheet3);
        zpracuj();
        e->setFocus();
        zpracuj();
        e->selectAll();
        QTest::keyClicks(e, text);
        // Cleared just before Return, so only what leaving the edit brings up is counted.
        p.odpovedi().clear();
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
        // Exactly one message: giving the focus back to the edit must not set off the check a
        // second time.
        EXPECT_EQ(p.odpovedi().texts().size(), 1) << text.toStdString();
        EXPECT_EQ(UzivatelskyProgram::fokus(), e) << text.toStdString();
        EXPECT_EQ(e->text(), text) << "what was typed stays to be mended";
    }
    const QString rok = QString::number(TU001.Rok);
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    k->rozsahPD.obdobi2->setFocus();
    zpracuj();
    k->rozsahPD.obdobi2->selectAll();
    // The year and "02" are joined as text, for example "2026" and "02" to 202602.
    QTest::keyClicks(k->rozsahPD.obdobi2, rok + u("02"));
    p.odpovedi().clear();
    QTest::keyClick(k->rozsahPD.obdobi2, Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_NE(UzivatelskyProgram::fokus(), k->rozsahPD.obdobi2);
}

// The headings of the journal's analytic columns are a code list of the
// accounting's code lists: a heading typed there for column 18 is printed
// over that column.
TEST_F(VypoctyOkna, AColumnHeadingTypedInTheCodeListIsPrintedOverItsColumn)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Účetnictví")}));
    auto* c = p.okno<TFormUC1>();
    ASSERT_TRUE(c && c->btn23);
    EXPECT_EQ(c->btn23->text(), u("Sloupce PD"));
    p.klikni(c->btn23);
    ASSERT_EQ(c->Tabulka, u("UC01"));
    // Column 18 is not among the 17 headings there at the start, so the row typed below is a new
    // one.
    EXPECT_EQ(c->CRDBGrid1->model()->rowCount(), 17);
    EXPECT_EQ(c->CRDBGrid1->model()->headerData(0, Qt::Horizontal).toString(), u("Sloupec"));
    p.klikni(c->CRDBGrid1);
    // F9 opens the new row, and Return moves from cell to cell: the column number, then the two
    // lines of its heading.
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::pis(u("18"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("Cestovné"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("náhrady"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    p.klikni(c->btnUloz);
    zpracuj();
    // The stored row is checked before the print, so a failure to save is not mistaken for a
    // failure to print.
    ASSERT_EQ(radky(u("select NAZEV1, NAZEV2 from UC01 where SL = 18")), QStringList{u("Cestovné|náhrady")}) << zpravy(p).toStdString();
    c->close();
    zpracuj();
    k->activateWindow();
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    k->DBGridA31->setFocus();
    zpracuj();
    // btnVypocetPD is not clicked anywhere in this test, yet the opening line is expected on
    // paper: printing has to work without a computation asked for beforehand.
    const QString pdf = tisk(u("TPDDEN"), 0);
    for (const QString& co : {u("Cestovné"), u("náhrady"), u("** Počáteční stavy **")})
        EXPECT_TRUE(pdf.contains(co)) << co.toStdString() << " in\n" << pdf.toStdString();
}

// The bad values are put in with setText, so no edit is left and its own check does not run. The
// compute button has to refuse them by itself.
TEST_F(VypoctyOkna, ARangeThatIsNoRangeIsToldAndNothingIsComputed)
{
    k->PageControl1->setCurrentWidget(k->TabSheet3);
    zpracuj();
    // Each row holds an edit, a bad value and the message it must bring. 202613 is all digits but
    // its month is 13, and 99999999999999 does not fit a 32-bit integer.
    for (const auto& [e, text, zprava] :
         {std::tuple{k->rozsahPD.obdobi1, u("abc"), u("Chybně zadané období (RRRRMM) !")},
          std::tuple{k->rozsahPD.obdobi1, u("202613"), u("Chybně zadané období (RRRRMM) !")},
          std::tuple{k->rozsahPD.obdobi1, u("99999999999999"), u("Chybně zadané období (RRRRMM) !")},
          std::tuple{k->rozsahPD.datum1, u("32.13.2026"), u("Chybné zadání datumu !")}}) {
        const QString puvodni = e->text();
        e->setText(text);
        p.odpovedi().clear();
        klikni(k->btnVypocetPD);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava}) << text.toStdString();
        // The table may be closed or open and empty; both count as nothing computed.
        EXPECT_FALSE(k->DatA31.isActive() && k->DatA31.RecordCount() > 0) << text.toStdString();
        // The good value is put back so that each round has a single fault. A bad period left in
        // place could bring its own message when the date's turn comes.
        e->setText(puvodni);
    }
}

} // namespace penezni_vypocty_test
