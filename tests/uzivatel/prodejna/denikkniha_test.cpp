// "Sklady → Pokladní deník" as the cashier and the administrator work it: a
// deposit with F2 from a fresh start and the journal printed; a statement's
// balance; a manual row corrected with F9 and deleted, refused on a closed
// statement.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/formseu.h"
#include "stock/pokladna/forms23.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"

namespace prodejna_denikkniha_test {

using testsupport::UzivatelskyProgram;
using testsupport::prepis;
using testsupport::zalozka;
using namespace cesta;

// Expected amounts go through this one pattern, grouped thousands and two decimals, so a check
// compares the whole text of an edit and not just its value.
QString kc(int64_t c) { return format::formatCurrency(QStringLiteral("#,##0.00"), Currency::fromInt(c)); }

// Goes in by the menu as a user does. Gives nullptr when the menu command cannot be run, so each
// test asserts the result before touching the window.
TFormS23* denik(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pokladní deník")})) return nullptr;
    return p.okno<TFormS23>();
}

// F6, the report chosen by its template name, its preview saved as a PDF: the PDF's text.
QString tisk(TFormS23* k, const QString& sablona)
{
    // The folder is removed when the function returns, so the PDF's text has to be read before
    // that and only the text is handed out.
    QTemporaryDir vystup;
    {
        // The answers are queued before F6 is clicked and are used in order: first the choice of
        // the report, then the preview. One more window than these two fails the test through
        // jinak.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sablona));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("denik")));
        s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("denik.pdf"));
    // With no PDF written the result is an empty string, so the callers' contains checks fail
    // there instead of reading a file that does not exist.
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

// Selects a row with a real click, as F9 and the deletion work on the grid's current row. A failed
// ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
// well.
void klikniRadek(QTableWidget* g, int r)
{
    ASSERT_LT(r, g->rowCount());
    // visualItemRect answers in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the table itself.
    const QRect obdelnik = g->visualItemRect(g->item(r, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, obdelnik.center());
    zpracuj();
    ASSERT_EQ(g->currentRow(), r);
}

// Finds the first row whose first column is the given type, or -1 when there is none. With two
// rows of a type, as OP has after the correction below, the upper one is taken.
int radekTypu(TFormS23* k, const char* typ)
{
    for (int r = 0; r < k->DBGrid3->rowCount(); ++r)
        if (k->DBGrid3->item(r, 0)->text() == QLatin1String(typ)) return r;
    return -1;
}

// Starts from an empty journal: one F2 is cancelled, one writes 500, and the same amount is then
// followed through the table, the list, the detail and the printed PDF.
TEST(UzivatelPokladniDenikKniha, AFreshDeskDepositsFiveHundredWithF2AndTheJournalPrintsIt)
{
    UzivatelskyProgram p;
    auto* k = denik(p);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 0);

    // F2 cancelled writes nothing
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = dynamic_cast<TFormSEU*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->reject();
        });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select count(*) from S017")), QStringList{u("0")});

    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSEU*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // from the expense up to the other receipts
            while (d->ComboBox1->currentIndex() > 1) UzivatelskyProgram::klavesa(Qt::Key_Up);
            // The loop stops at index 1, or does nothing if the box already stands there or higher
            // up, so the text is checked to prove which type was reached.
            EXPECT_EQ(d->ComboBox1->currentText(), u("OP - ostatní příjmy"));
            // No field is named here: the keys go wherever the dialog has the focus. The select of
            // POZNAMKA below proves they reached the note.
            UzivatelskyProgram::pis(u("Vklad do pokladny"));
            napis(d->Kc, u("500"));
            // The question comes up during the click on the next line, so its answer must be
            // waiting beforehand.
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapsat);
        });
        // Writing the deposit opens a preview after the dialog; it is closed here, otherwise it
        // would fall to the jinak branch and fail.
        s.pak(zavriNahled());
        s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zapsat vklad hotovosti ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TYP, OSTPRIJMY, POCSTAV, OSTVYDAJE, POZNAMKA from S017")),
              QStringList{u("OP|500|0|0|Vklad do pokladny")});
    // The program numbers the statement itself, so the number is read back and not assumed.
    const QString vypis = radky(u("select VYPIS from S017")).value(0);
    // The list holds the statement, current
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(QString::number(k->vypisSeznamu()), vypis);

    zalozka(k->PageControl1, u("Detail"));
    EXPECT_EQ(k->EditVypis->text(), vypis);
    EXPECT_EQ(k->EditOstPrijmy->text(), kc(500));
    // Nothing was in the desk before, so the balance equals the deposit: 0 + 500.
    EXPECT_EQ(k->EditZustatek->text(), kc(500));
    ASSERT_EQ(k->DBGrid3->rowCount(), 1);
    EXPECT_EQ(k->DBGrid3->item(0, 0)->text(), u("OP"));
    EXPECT_EQ(k->ComboBox1->currentText(), u("OP - ostatní příjmy"));
    EXPECT_EQ(k->DBEdit23->text(), kc(500));

    const QString pdf = tisk(k, QStringLiteral("TSKPOKD1"));
    EXPECT_TRUE(pdf.contains(kc(500))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(vypis)) << pdf.toStdString();
}

// One statement, number 7, is taken through all the steps, and each relies on what the previous
// ones left. Its rows go from 6 to 5 with the deletion and to 4 when the PH row is removed by SQL.
TEST(UzivatelPokladniDenikKniha, AStatementsBalanceItsCorrectionAndDeletionAndTheClosedStatementsGuard)
{
    UzivatelskyProgram p;
    // Each entry becomes one row of S017 with its amount in the named column. The type PR comes
    // twice, once for TRZBY and once for TRZBYK.
    const struct {
        const char* typ;
        const char* sloupec;
        int kc;
    } radkyVypisu[] = {{"PH", "POCSTAV", 1000}, {"PR", "TRZBY", 500},      {"PR", "TRZBYK", 300},
                       {"OP", "OSTPRIJMY", 50}, {"OV", "OSTVYDAJE", 20}, {"OT", "ODVODTRZEB", 400}};
    // Counts up before use, so the rows get distinct times from 08:01 to 08:06.
    int minuta = 0;
    for (const auto& r : radkyVypisu)
        proved(u("insert into S017 (VYPIS, TYP, DATUM, %1, KNIHA, UZEL, CU, POZNAMKA) values (7, '%2', "
                 "'2026-05-20 08:%3:00', %4, 1, %5, %6, 'radek %2')")
                   .arg(QLatin1String(r.sloupec), QLatin1String(r.typ))
                   .arg(++minuta, 2, 10, QLatin1Char('0'))
                   .arg(r.kc)
                   .arg(TH002.Uzel)
                   .arg(TH002.CU));
    auto* k = denik(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {u("7")}));
    zalozka(k->PageControl1, u("Detail"));
    // 1000 + 500 + 50 - 20 - 400 = 1130. The 300 of TRZBYK is not part of the balance and is shown
    // in its own edit.
    EXPECT_EQ(k->EditZustatek->text(), kc(1130));
    EXPECT_EQ(k->EditTrzbyK->text(), kc(300));
    // the sales are not rows to correct
    EXPECT_EQ(k->DBGrid3->rowCount(), 4);

    // F9 on the expense: to the other receipts with the arrow and Enter, written
    const int ov = radekTypu(k, "OV");
    ASSERT_GE(ov, 0);
    ASSERT_NO_FATAL_FAILURE(klikniRadek(k->DBGrid3, ov));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), k->ComboBox1) << zpravy(p).toStdString();
    EXPECT_EQ(k->DBEdit23->text(), kc(20));
    UzivatelskyProgram::klavesa(Qt::Key_Up);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // Changing the type also rewrites the note to the type's own words, and Enter moves on to the
    // amount.
    EXPECT_EQ(k->DBEdit24->text(), u("ostatní příjmy"));
    EXPECT_EQ(QApplication::focusWidget(), k->DBEdit23);
    // letters are no amount: told, nothing written, the edit stays
    prepis(k->DBEdit23, u("dvacet"));
    klikni(k->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná částka !")});
    EXPECT_EQ(radky(u("select sum(OSTPRIJMY), sum(OSTVYDAJE) from S017 where VYPIS = 7")), QStringList{u("50|20")});
    prepis(k->DBEdit23, u("20"));
    klikni(k->btnZapsat);
    zpracuj();
    // The 20 moved from one column to the other: 50 + 20 = 70 receipts and no expense. The row was
    // changed in place, not added beside the old one.
    EXPECT_EQ(radky(u("select sum(OSTPRIJMY), sum(OSTVYDAJE) from S017 where VYPIS = 7")), QStringList{u("70|0")});
    EXPECT_EQ(radky(u("select count(*) from S017 where VYPIS = 7 and TYP = 'OV'")), QStringList{u("0")});
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(k->EditOstPrijmy->text(), kc(70));
    EXPECT_EQ(k->EditOstVydaje->text(), kc(0));

    // closed: a cashier may not correct it, nobody deletes from it
    proved(u("update S017 set DATUMUZ = '2026-05-20 20:00:00' where VYPIS = 7 and TYP = 'OT'"));
    // The closing date was written by SQL behind the window's back, so the window must reload to
    // see it. It stands on the OT row alone, yet the whole statement counts as closed.
    klikni(k->btnObnovit);
    zpracuj();
    // The user's code is global, so it is changed only around the key press and put back before
    // the checks; the deletion below runs under the original one again.
    const int16_t kod = TH002.Kod;
    TH002.Kod = 3;
    p.odpovedi().clear();
    k->DBGrid3->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    TH002.Kod = kod;
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výpis je již uzavřen, opravy povoleny pouze pro správce !")});
    EXPECT_FALSE(k->bF9);

    const int op = radekTypu(k, "OP");
    ASSERT_GE(op, 0);
    ASSERT_NO_FATAL_FAILURE(klikniRadek(k->DBGrid3, op));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    // Text 0 is the question answered with Yes, the refusal is text 1. value() gives an empty
    // string if it never came, so the check fails without a crash.
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Výpis č.7 je již uzavřen, položku nelze zrušit !")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S017 where VYPIS = 7")), QStringList{u("6")});

    // open again: the row goes
    proved(u("update S017 set DATUMUZ = null where VYPIS = 7"));
    klikni(k->btnObnovit);
    zpracuj();
    // Looked up anew, since a row number from before the reload need not hold any more.
    const int op2 = radekTypu(k, "OP");
    ASSERT_GE(op2, 0);
    ASSERT_NO_FATAL_FAILURE(klikniRadek(k->DBGrid3, op2));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Položka pokladního deníku byla vymazána !")) << zpravy(p).toStdString();
    // There were two OP rows, the original 50 and the corrected 20, so one is left.
    EXPECT_EQ(radky(u("select count(*) from S017 where VYPIS = 7 and TYP = 'OP'")), QStringList{u("1")});

    // posted to the accounting: not posted twice, nothing deleted from it
    proved(u("insert into H026 (ID, KNIHA, ZNAK, DOKLAD, RADEK, TYPFAKT, VARSYM) values (1, 1, 'P', 1, 1, 'PD', 7)"));
    // Another global setting, switched just for this command and restored before the checks. The
    // H026 row above, with 7 as its VARSYM, is what makes the statement count as posted.
    const int16_t zpusob = TS001.UzavPoklUcto;
    TS001.UzavPoklUcto = 1;
    p.odpovedi().clear();
    k->mnuF8A3->trigger();
    zpracuj();
    TS001.UzavPoklUcto = zpusob;
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Výpis č.7 již byl zapsán do účetnictví !")});
    ASSERT_NO_FATAL_FAILURE(klikniRadek(k->DBGrid3, radekTypu(k, "OP")));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Výpis č.7 již byl zapsán do účetnictví !")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S017 where VYPIS = 7")), QStringList{u("5")});
    // a correction whose row went meanwhile: told, the edit stays with what was typed
    proved(u("delete from H026"));
    ASSERT_NO_FATAL_FAILURE(klikniRadek(k->DBGrid3, radekTypu(k, "PH")));
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    prepis(k->DBEdit23, u("1200"));
    // The row goes after F9 has loaded it and before the write, as if another user had deleted it
    // in between.
    proved(u("delete from S017 where VYPIS = 7 and TYP = 'PH'"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka pokladního deníku již neexistuje !")});
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(k->DBEdit23->text(), u("1200"));
    // During an edit this button cancels it, while outside one it deletes the row as above. No
    // answer is queued because none is needed.
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_FALSE(k->bF9);
    // an installation without a dispensary is not offered its import
    EXPECT_FALSE(k->mnuF8CSV1->isVisible());
}

// The transfer works on marked statements, not on the current row: first nothing is marked, then
// one good key is marked together with one that is no number.
TEST(UzivatelPokladniDenikKniha, TheTransferOfNoMarkedStatementsIsRefusedAndAKeyThatIsNoNumberIsNeverSplicedIn)
{
    UzivatelskyProgram p;
    for (int v : {7, 8})
        proved(u("insert into S017 (VYPIS, TYP, DATUM, POCSTAV, KNIHA, UZEL, CU) values (%1, 'PH', current_timestamp, 100, 1, %2, 5)")
                   .arg(v)
                   .arg(TH002.Uzel));
    auto* k = denik(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    k->mnuF8A2->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou označeny žádné výpisy !")});
    // a key that is no number is not spliced into the statement
    k->OznacKlice({u("8"), u("8) or (1=1")});
    p.odpovedi().clear();
    k->mnuF8A2->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Označené vyýpisy (2) byly přeneseny (označeny pro přenos).")})
        << zpravy(p).toStdString();
    // Pasted into a condition, the second key would have made it true for statement 7 too. Both
    // rows are expected with the CU of 5 they were inserted with.
    EXPECT_EQ(radky(u("select VYPIS, CU from S017 order by VYPIS")), (QStringList{u("7|5"), u("8|5")}));
}

} // namespace prodejna_denikkniha_test
