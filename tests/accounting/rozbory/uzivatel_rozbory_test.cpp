// The journal's analysis pages as a user works them from a fresh first start:
// opening balances typed after F9, the month turnovers computed and printed,
// open items that follow the typed documents, compared, marked, cleared into
// a new entry and rebuilt, and their summary and ageing printed into PDFs.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_rozbory.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Stands for the user at the journal window: it opens the window, switches pages, types documents
// and prints. Everything goes through key presses and clicks, so the tests depend on focus and on
// the order of columns. okno is null until otevri() has succeeded, and the helpers other than
// najdi() use it without a check.
struct Denik {
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;

    // Finds a widget by object name and type. A miss records a failure but does not stop the test,
    // and null is returned, so a caller that uses the result at once relies on the name being
    // right.
    template <class W = QWidget> W* najdi(const char* jmeno) const
    {
        W* w = okno ? okno->findChild<W*>(QLatin1String(jmeno)) : nullptr;
        if (!w) ADD_FAILURE() << "no widget " << jmeno;
        return w;
    }
    QPushButton* tlacitko(const QString& text) const
    {
        // Buttons are matched by their caption without the accelerator mark. Only visible ones
        // count, because another page or panel may hold a button with the same caption.
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    bool otevri()
    {
        // Returns false when the menu path cannot be followed; otherwise the result depends on the
        // window being found under the main window.
        if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return false;
        okno = qobject_cast<TFormU11*>(program.h01().findChild<QWidget*>(QStringLiteral("FormU11")));
        // Messages shown while the window opened are dropped, so that later checks with saw()
        // concern the test's own steps.
        program.odpovedi().clear();
        return okno != nullptr;
    }
    void stranka(const QString& titulek) { testsupport::zalozka(okno->PageControl1, titulek); }
    // A general document: the header's credit account and amount, one debit line per (account, amount, symbol).
    void doklad(const QString& ucetD, const QString& kc, const QString& symbolD,
                const std::vector<std::tuple<QString, QString, QString>>& radky)
    {
        // A document is started from the list page, whichever page the test was on before.
        stranka(QStringLiteral("Seznam"));
        {
            // The step is queued before F2 is pressed: the key opens a modal dialog, and control
            // does not come back until something answers it. The step picks the kind of document
            // by clicking btnU1.
            testsupport::ModalniSkript s;
            s.pak([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton); });
            QTest::keyClick(okno, Qt::Key_F2);
            UzivatelskyProgram::zpracujUdalosti();
        }
        UzivatelskyProgram::klikni(najdi("DBEdit1_UCETD"));
        UzivatelskyProgram::pis(ucetD);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(kc);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        // An empty symbol leaves the field as the program has set it; nothing is typed over it.
        if (!symbolD.isEmpty()) testsupport::prepis(najdi("DBEdit1_FAKTURAD"), symbolD);
        auto* mrizka = najdi<QTableView>("DBGridU052_1");
        // Mouse events of a Qt item view are handled by its viewport, so the click goes there. The
        // Down key then opens the first line for typing.
        UzivatelskyProgram::klikni(mrizka->viewport(), QPoint(5, 5));
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        // The first line is already open from the Down pressed above. The loop presses it just
        // between lines, so two lines need two presses in all.
        bool prvni = true;
        for (const auto& [ucet, castka, symbol] : radky) {
            if (!prvni) UzivatelskyProgram::klavesa(Qt::Key_Down);
            prvni = false;
            UzivatelskyProgram::pis(ucet);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            // The same text goes into each line; the test of the stored layouts reads it back from
            // the grid.
            UzivatelskyProgram::pis(QStringLiteral("Řádek"));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(castka);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(symbol);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zapsat")));
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zrušit zápis")));
    }
    // F6 on the page shown, report `sestava` previewed and saved as a PDF in
    // `slozka`; its text, or nothing when no PDF came.
    QString tiskni(const QString& sestava, const QString& slozka, const std::function<void(QWidget*)>& dialog = {})
    {
        {
            // The steps answer the dialogs in the order they are queued: the list of reports, the
            // report's own dialog if it has one, the preview, and the dialog for saving. The whole
            // chain has to stand ready before F6 opens the first of them.
            testsupport::ModalniSkript s;
            s.pak([sestava](QWidget* dlg) {
                auto* seznam = dlg->findChild<QListWidget*>();
                ASSERT_TRUE(seznam);
                const auto polozky = seznam->findItems(sestava, Qt::MatchExactly);
                // An ASSERT inside a step leaves just that step, not the test, so the test goes on
                // with the failure recorded.
                ASSERT_FALSE(polozky.isEmpty()) << sestava.toStdString();
                seznam->setCurrentItem(polozky.first());
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
            });
            if (dialog) s.pak(dialog);
            // An empty folder means that no preview is expected: the steps for it are not queued,
            // and the caller checks the message instead.
            if (!slozka.isEmpty()) {
                // Two passes over the actions fix the order: the PDF is saved first, and its
                // dialog is answered by the next step, then the preview is closed.
                s.pak([](QWidget* nahled) {
                    for (QAction* a : nahled->findChildren<QAction*>())
                        if (a->text() == QStringLiteral("Uložit do PDF")) a->trigger();
                    for (QAction* a : nahled->findChildren<QAction*>())
                        if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
                });
                // The dialog's fields are taken by position, the file's name first and the folder
                // second. A field added before them would break this step.
                s.pak([slozka](QWidget* dlg) {
                    const auto pole = dlg->findChildren<QLineEdit*>();
                    ASSERT_GE(pole.size(), 2);
                    pole[0]->setText(QStringLiteral("rozbor"));
                    pole[1]->setText(slozka);
                    for (QPushButton* b : dlg->findChildren<QPushButton*>())
                        if (b->text() == QStringLiteral("Uložit do PDF")) QTest::mouseClick(b, Qt::LeftButton);
                });
            }
            QTest::keyClick(okno, Qt::Key_F6);
            UzivatelskyProgram::zpracujUdalosti();
        }
        if (slozka.isEmpty()) return {};
        // Exactly one file is accepted, so a leftover from an earlier print would make the result
        // empty.
        const QStringList pdf = QDir(slozka).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdf.size() != 1) return {};
        // Amounts use a non-breaking space between thousands. It is replaced by an ordinary one,
        // so that tests can look for "1 000,00".
        const QString text = testsupport::textPdf(QDir(slozka).filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
        // The file is removed once it is read, so the same folder can serve several prints in one
        // test.
        for (const QString& f : pdf) QFile::remove(QDir(slozka).filePath(f));
        return text;
    }
};

// Gives a null text for a cell without an item, and turns non-breaking spaces into ordinary ones
// for the comparison of amounts.
QString bunka(QTableWidget* g, int r, int s) { return g->item(r, s) ? g->item(r, s)->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString(); }

// The picker of the chart of accounts answered with the account it offers; that account.
struct VyberUctu {
    // Stays empty when the picker was not opened, which is how the tests tell that it was.
    QString nabidnuto;
    testsupport::ModalniSkript::Krok krok()
    {
        // The step keeps a pointer to this object, so the object has to live until the scripted
        // dialog has been answered; the tests declare it outside the script's block.
        return [this](QWidget* w) {
            auto* c = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c, nullptr);
            // The account is read before accept(), while the picker still stands on the row it
            // offers.
            nabidnuto = c->pFIBDataSetC.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
            c->accept();
        };
    }
};

}  // namespace

// Follows one opening balance from typing to print. 1000 debit and 300 credit must give 700 at the
// end of the first month and open the second.
TEST(UzivatelRozbory, OpeningBalancesTypedAfterF9OpenTheMonthTurnoversAndTheirPrint)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    QTemporaryDir cil;

    // Nothing computed yet: the turnovers print refuses.
    d.stranka(QStringLiteral("Obraty účtů"));
    // No folder is given, because the program is expected to answer with a message instead of a
    // preview.
    d.tiskni(QStringLiteral("Obraty účtů"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Obraty dosud nebyly vypočteny !"))) << d.program.odpovedi().texts().join(" | ").toStdString();

    d.stranka(QStringLiteral("Počáteční stav"));
    auto* ps = d.najdi<QTableWidget>("CRDBGridH053");
    UzivatelskyProgram::klikni(ps->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::pis(QStringLiteral("311000"));
    // Five tabs lead from the account over centre, analytics, output and order to the debit
    // opening balance. The count depends on the columns' order in the grid.
    for (int i = 0; i < 5; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("1000"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("300"));
    // The last Tab leaves the cell, so the value typed is taken over before the button is pressed.
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatPS"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select UCET || '/' || cast(PSMD as integer) || '/' || cast(PSDAL as integer) from H053")),
              QStringLiteral("311000/1000/300"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    // The line under the grid shows the debit total 1 000,00 and the balance 1000 - 300 = 700,00.
    const QString soucty = d.najdi<QLabel>("StatusBarPS")->text().replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(soucty.contains(QStringLiteral("1 000,00")) && soucty.contains(QStringLiteral("700,00"))) << soucty.toStdString();

    d.stranka(QStringLiteral("Obraty účtů"));
    // Only the lower bound is typed; leaving the field lets the upper one follow, so the range is
    // this one account.
    testsupport::prepis(d.najdi("DBEditA71"), QStringLiteral("311000"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypObraty"));
    auto* mesice = d.najdi<QTableWidget>("CRDBGridA71");
    // Twelve rows, although nothing has been posted: the months come from the year and the opening
    // balance is carried through them.
    ASSERT_EQ(mesice->rowCount(), 12);
    EXPECT_EQ(bunka(mesice, 0, 0), QString::number(TU001.Rok * 100 + 1));
    EXPECT_EQ(bunka(mesice, 0, 5), QStringLiteral("700,00"));
    EXPECT_EQ(bunka(mesice, 0, 6), QStringLiteral("0,00"));
    // Columns 1 and 2 hold the opening balance and 5 and 6 the closing one, so February opens with
    // what January closed with.
    EXPECT_EQ(bunka(mesice, 1, 1), QStringLiteral("700,00"));
    EXPECT_EQ(bunka(mesice, 1, 2), QStringLiteral("0,00"));
    // The range is this user's next time.
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("OBRATUCET1")), QStringLiteral("311000"));

    // Without the converter the print is left out. The checks above have run by now, and a failure
    // among them still counts.
    if (!pdf) GTEST_SKIP() << "no pdftotext";
    const QString text = d.tiskni(QStringLiteral("Obraty účtů"), cil.path());
    for (const QString& co : {QStringLiteral("Obraty účtů"), QStringLiteral("311000"), QString::number(TU001.Rok * 100 + 2),
                              QStringLiteral("1 000,00"), QStringLiteral("700,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// One long session on a single set of documents. Later steps depend on earlier ones: symbol 77 is
// paid and 78 open throughout, and the journal keeps its three rows until the end.
TEST(UzivatelRozbory, OpenItemsFollowTheTypedDocumentsAndAreClearedRebuiltAndPrinted)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    // Two invoices on symbols 77 and 78, then 77 paid.
    d.doklad(QStringLiteral("602000"), QStringLiteral("1500"), {},
             {{QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77")},
              {QStringLiteral("311000"), QStringLiteral("500"), QStringLiteral("78")}});
    // The payment puts 311000 with symbol 77 into the header as the credit account, and the bank
    // account on the line.
    d.doklad(QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77"),
             {{QStringLiteral("221000"), QStringLiteral("1000"), QString()}});
    db::Database& f = DataModule1->pFIBDBData;
    // Two invoice lines and one payment line. The header does not add a row of its own; its
    // account becomes the other side of each line.
    ASSERT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 3) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The open items came with the documents, no rebuild asked.
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H054 where FAKTURA = 77")), 2);
    // Kept for the end of the test, where the rebuild has to arrive at the same number of rows.
    const int h054 = testsupport::pocet(f, QStringLiteral("select count(*) from H054"));

    // The marked journal lines: by lines only, and only marked ones.
    d.stranka(QStringLiteral("Seznam"));
    // The list shows whole documents at first, and in that view single lines cannot be printed.
    d.tiskni(QStringLiteral("Označené položky deníku"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Zvolte režim zobrazení položek !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    UzivatelskyProgram::klikni(d.okno->rbPolozky);
    // The messages are cleared so that the next check cannot be met by one already recorded.
    d.program.odpovedi().clear();
    d.tiskni(QStringLiteral("Označené položky deníku"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Není označený žádný řádek !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    auto* seznamDeniku = d.najdi<QTableView>("DBGrid1");
    UzivatelskyProgram::klikni(seznamDeniku->viewport(), seznamDeniku->visualRect(seznamDeniku->model()->index(0, 0)).center());
    // Space marks the current row, which the click just before has chosen.
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    if (pdf) {
        QTemporaryDir cil;
        const QString text = d.tiskni(QStringLiteral("Označené položky deníku"), cil.path());
        for (const QString& co : {QStringLiteral("Označené položky účetního deníku"), QStringLiteral("311000")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        // Each of the three journal rows has 311000 on one side, so a single occurrence shows that
        // just the marked line was printed.
        EXPECT_EQ(text.count(QStringLiteral("311000")), 1) << text.toStdString();
    }
    // The list shows the marked lines now; back to all documents.
    EXPECT_TRUE(d.okno->rbOznacene->isChecked());
    // The choice of all rows is restored before the view goes back to documents, so the rest of
    // the test does not run over the marked lines alone.
    UzivatelskyProgram::klikni(d.okno->rbVsechny);
    UzivatelskyProgram::klikni(d.okno->rbDoklady);

    d.stranka(QStringLiteral("Saldokonto"));
    testsupport::prepis(d.najdi("DBEditA81"), QStringLiteral("311000"));
    // The period is the last month of the open year, so documents dated in any of its months are
    // included.
    testsupport::prepis(d.najdi("DBEditA83"), QString::number(TU001.Rok * 100 + 12));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypocet"));
    auto* seznam = d.najdi<QTableWidget>("CRDBGridA81");
    ASSERT_EQ(seznam->rowCount(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();   // the open 78 only
    EXPECT_EQ(bunka(seznam, 0, 1), QStringLiteral("78"));
    // The filter works on the rows already computed; btnVypocet is not pressed again.
    UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbSparovane);
    ASSERT_EQ(seznam->rowCount(), 1);
    EXPECT_EQ(bunka(seznam, 0, 1), QStringLiteral("77"));
    // The symbol's rows under it: the invoice and the payment; a double-click finds the row in the journal.
    auto* polozky = d.najdi<QTableWidget>("CRDBGridA82");
    // The first and so far only row is current after the filter, and its items are listed below
    // without a click.
    ASSERT_EQ(polozky->rowCount(), 2);
    // Source and document are noted before the double-click, because the journal's record is
    // compared with them afterwards.
    const QString zdroj = bunka(polozky, 1, 0), doklad = bunka(polozky, 1, 1);
    const QPoint kde = polozky->visualItemRect(polozky->item(1, 0)).center();
    // A single click comes first, as it would from a user, so the row is current when the
    // double-click arrives.
    UzivatelskyProgram::klikni(polozky->viewport(), kde);
    QTest::mouseDClick(polozky->viewport(), Qt::LeftButton, {}, kde);
    UzivatelskyProgram::zpracujUdalosti();
    // The double-click has to switch to the first page, the journal's list, and set its data set
    // on the very row.
    EXPECT_EQ(d.okno->PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.okno->pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), zdroj);
    EXPECT_EQ(d.okno->pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(), doklad);
    d.stranka(QStringLiteral("Saldokonto"));

    if (pdf) {
        QTemporaryDir cil;
        // The print follows the filter of the page, so paired and unpaired symbols are both shown
        // before this report is asked for.
        UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbVsechny);
        const QString text = d.tiskni(QStringLiteral("Saldokonto - přehled s položkami"), cil.path());
        for (const QString& co : {QStringLiteral("Saldokonto - přehled s položkami"), QStringLiteral("77"), QStringLiteral("78"),
                                  QStringLiteral("1 000,00"), QStringLiteral("500,00")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        // The inventory asks for its conditions first. This step accepts them as offered, and
        // tiskni() queues it between the list of reports and the preview.
        const auto ok = [](QWidget* dlg) {
            auto* b = dlg->findChild<QPushButton*>(QStringLiteral("btnOK"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        const QString inventura = d.tiskni(QStringLiteral("Inventura účtů"), cil.path(), ok);
        for (const QString& co : {QStringLiteral("Inventura účtů - podle faktur"), QStringLiteral("78"), QStringLiteral("500,00")})
            EXPECT_TRUE(inventura.contains(co)) << co.toStdString() << " in\n" << inventura.toStdString();
        // The word boundaries keep the check from being caught by 77 inside a longer number, such
        // as an amount or a document number.
        EXPECT_FALSE(inventura.contains(QRegularExpression(QStringLiteral("\\b77\\b")))) << inventura.toStdString();   // paired
        const QString rozbor = d.tiskni(QStringLiteral("Rozbor salda podle splatnosti"), cil.path());
        for (const QString& co : {QStringLiteral("Rozbor salda podle splatnosti"), QStringLiteral("Saldokonto - rozbor pohledávek"),
                                  QStringLiteral("78"), QStringLiteral("500,00")})
            EXPECT_TRUE(rozbor.contains(co)) << co.toStdString() << " in\n" << rozbor.toStdString();
    }

    // Marked with Space and posted: a new entry with the clearing lines, nothing written yet.
    UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbNesparovane);
    // Symbol 78 is the one unpaired row, so a click near the top left corner of the grid hits it.
    UzivatelskyProgram::klikni(seznam->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZauctSaldo"));
    // The clearing lines exist so far only in the entry being edited. The journal must still hold
    // its three rows.
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 3);
    // One line clears symbol 78 and one balances it, so the entry adds up to zero.
    ASSERT_EQ(d.okno->U052.RecordCount(), 2) << d.program.odpovedi().texts().join(" | ").toStdString();
    d.okno->U052.First();
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("UCETM")).AsString(), QStringLiteral("311000"));
    // Symbol 78 stands with 500 on the debit side, so it is cleared by 500 on the credit side of
    // the same account.
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("KCDAL")).AsCurrency(), Currency::fromInt(500));
    d.okno->U052.Next();
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("KCMD")).AsCurrency(), Currency::fromInt(500));
    // The answer is prepared before the click, because leaving an unwritten entry raises a
    // question at once.
    d.program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));

    // The rebuild from the grid's menu: asked, done, the same rows again.
    d.stranka(QStringLiteral("Saldokonto"));
    d.program.odpovedi().clear();
    // The rebuild asks before it starts, so its answer has to be waiting when the menu item is
    // triggered.
    d.program.odpovedi().answer(ui::Yes);
    d.okno->StrankaSalda->mnuA81_11->trigger();
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Saldokonto za aktuální rok bylo obnoveno !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The rows made by the trigger and those made by the rebuild have to agree in number; the
    // cancelled clearing entry has left nothing behind.
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H054")), h054);

    // A 20-digit symbol: told, nothing computed.
    d.program.odpovedi().clear();
    // Twenty digits would not fit into a 64-bit number. The program's limit of 18 digits lies
    // within it, so any symbol accepted can be converted.
    testsupport::prepis(d.najdi("DBEditA84"), QStringLiteral("12345678901234567890"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypocet"));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Párovací symbol má nejvýše 18 číslic !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
}

// Takes a budget from its head through a refused coefficient and one typed line to the printed
// drawdown. Each part uses the budget made at the start.
TEST(UzivatelRozbory, ABudgetIsNumberedByItsYearRefusesACoefficientOfLettersAndPrintsItsDrawdown)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.stranka(QStringLiteral("Rozpočet"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnNovyRozpocet"));
    testsupport::prepis(d.najdi("EditNazevRozpoctu"), QStringLiteral("Rezie"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    auto* hlavicky = d.najdi<QTableWidget>("CRDBGridU171");
    ASSERT_EQ(hlavicky->rowCount(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The number is the year times 1000 plus the order in the year, so the first budget ends in
    // 001.
    EXPECT_EQ(bunka(hlavicky, 0, 0), QString::number(TU001.Rok * 1000 + 1));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select NAZEV from U171")), QStringLiteral("Rezie"));

    // A coefficient of letters: told, nothing written.
    d.program.odpovedi().clear();
    // The other conditions for making the lines stay as offered, so the coefficient is the one
    // thing wrong.
    testsupport::prepis(d.najdi("DBEditU1703"), QStringLiteral("abc"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnTvorbaRozpoctu"));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Chybně zadaný koeficient - zadejte číslo !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The check comes before any writing, so the budget must still be without lines.
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from U172")), 0);

    // F9: a line typed and written.
    UzivatelskyProgram::klikni(hlavicky->viewport(), hlavicky->visualItemRect(hlavicky->item(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    // Typing makes sense only when the page is in editing. Without this check the keys would go
    // elsewhere and the later failure would be harder to read.
    ASSERT_TRUE(d.okno->StrankaRozpoctu->opravuje());
    UzivatelskyProgram::pis(QStringLiteral("501000"));
    // From the account to the first budget amount there are five columns, as on the page of
    // opening balances.
    for (int i = 0; i < 5; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("2500"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    // The same button writes a new head and, as here, the lines of an existing budget.
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select list(UCET || '=' || cast(ROZPOCETS as integer)) from U172")),
              QStringLiteral("501000=2500"))
        << d.program.odpovedi().texts().join(" | ").toStdString();

    // No bank statement yet: the payments overview says so and prints nothing.
    d.program.odpovedi().clear();
    // The report asks for its conditions and the step accepts them. No folder is given, because a
    // message and not a preview is expected.
    d.tiskni(QStringLiteral("Přehled plateb z účtu"), {}, [](QWidget* dlg) {
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Podle zadání nebyly vybrány žádné platby !"))) << d.program.odpovedi().texts().join(" | ").toStdString();

    // The data checks above are done by now; just the print depends on the converter.
    if (!pdf) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir cil;
    // Nothing has been posted, so the report has to list the budget line even without any
    // drawdown.
    const QString text = d.tiskni(QStringLiteral("Čerpání rozpočtu"), cil.path(), [](QWidget* dlg) {
        auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("btnOK"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    for (const QString& co : {QStringLiteral("Čerpání rozpočtu za podnik"), QString::number(TU001.Rok * 1000 + 1), QStringLiteral("Rezie"),
                              QStringLiteral("501000"), QStringLiteral("2 500,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// An account typed into a range of the turnovers or the open items is the
// chart's: one it holds is completed and copied into the last bound, one it
// does not hold is chosen in the chart's picker.
TEST(UzivatelRozbory, AnAccountTypedIntoARangeIsOneOfTheChart)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    // Both pages share the behaviour, so the test runs over pairs of fields: the page's title, its
    // lower bound and its upper bound.
    const std::tuple<const char*, const char*, const char*> stranky[] = {{"Obraty účtů", "DBEditA71", "DBEditA72"},
                                                                        {"Saldokonto", "DBEditA81", "DBEditA82"}};
    for (const auto& [stranka, prvni, posledni] : stranky) {
        d.stranka(QString::fromUtf8(stranka));
        auto* od = d.najdi<QLineEdit>(prvni);
        auto* po = d.najdi<QLineEdit>(posledni);
        ASSERT_TRUE(od && po);
        // "311" is a beginning of an account the chart holds, so leaving the field completes it to
        // 311000 and copies it into the upper bound.
        testsupport::prepis(od, QStringLiteral("311"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        EXPECT_EQ(od->text(), QStringLiteral("311000")) << stranka;
        EXPECT_EQ(po->text(), QStringLiteral("311000")) << stranka;
        // Made anew for each page, so an account chosen on the first page cannot pass for one on
        // the second.
        VyberUctu v;
        {
            testsupport::ModalniSkript s;
            // The step has to be waiting before Tab is pressed, because the picker opens while the
            // field is being left.
            s.pak(v.krok());
            testsupport::prepis(od, QStringLiteral("3119"));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        // A non-empty text proves that the picker opened and was answered.
        EXPECT_FALSE(v.nabidnuto.isEmpty()) << stranka;
        // 311900 is what simple padding of "3119" with zeros would give. The account must come
        // from the chart's list instead.
        EXPECT_NE(v.nabidnuto, QStringLiteral("311900")) << stranka;
        EXPECT_EQ(od->text(), v.nabidnuto) << stranka;
        // The choice replaces the bound left over from the first half, where both fields held
        // 311000.
        EXPECT_EQ(po->text(), v.nabidnuto) << stranka;
    }
}

// A code of the opening balances is checked as its column is left: an
// account the chart does not hold is chosen in its picker before anything is written.
TEST(UzivatelRozbory, AnOpeningBalancesAccountIsCheckedAsItsColumnIsLeft)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.stranka(QStringLiteral("Počáteční stav"));
    auto* ps = d.najdi<QTableWidget>("CRDBGridH053");
    UzivatelskyProgram::klikni(ps->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    VyberUctu v;
    {
        testsupport::ModalniSkript s;
        // Queued before the typing, since the Tab that leaves the column is what opens the picker.
        s.pak(v.krok());
        UzivatelskyProgram::pis(QStringLiteral("3119"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
    }
    ASSERT_FALSE(v.nabidnuto.isEmpty());
    // The chosen account replaces the typed "3119" in the cell.
    EXPECT_EQ(bunka(ps, 0, 0), v.nabidnuto);
    // Choosing in the picker completes the cell and nothing more; the table is still empty until
    // the button is pressed.
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H053")), 0);
    // Four tabs instead of five: the Tab that opened the picker has already moved on to the second
    // column.
    for (int i = 0; i < 4; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("500"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatPS"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select UCET || '/' || cast(PSMD as integer) from H053")),
              v.nabidnuto + QStringLiteral("/500"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
}

// F2 of the window on the budgets starts a new budget: its head typed in the
// panel (the open year and the cost accounts offered), a line whose account
// the chart does not hold chosen as its column is left, all written together
// under the year's first number. F9 corrects the head of the budget shown; a
// year of letters is told and nothing changes.
TEST(UzivatelRozbory, ABudgetIsStartedByF2AndItsHeadCorrectedByF9)
{
    // Follows one budget through a new entry, a correction and a refused correction. The table is
    // read after each, so that the screen and the stored rows are compared separately.
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.stranka(QStringLiteral("Rozpočet"));
    auto* hlavicky = d.najdi<QTableWidget>("CRDBGridU171");
    // The click gives the page's grid the focus, so that F2 is taken as a new budget and not as a
    // new journal document.
    UzivatelskyProgram::klikni(hlavicky->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    auto* rok = d.najdi<QLineEdit>("DBEditRokRozpoctu");
    ASSERT_TRUE(rok);
    // The year is offered but may be changed: the field has the focus and is not read-only.
    EXPECT_EQ(rok->text(), QString::number(TU001.Rok));
    EXPECT_TRUE(rok->hasFocus());
    EXPECT_FALSE(rok->isReadOnly());
    EXPECT_EQ(d.najdi<QLineEdit>("DBEditUcet1Rozpoctu")->text(), QStringLiteral("500000"));
    EXPECT_EQ(d.najdi<QLineEdit>("DBEditUcet2Rozpoctu")->text(), QStringLiteral("598999"));
    testsupport::prepis(d.najdi("EditNazevRozpoctu"), QStringLiteral("Provoz"));
    auto* radky = d.najdi<QTableWidget>("CRDBGridU172");
    // One empty line stands ready, so the first account can be typed without adding a row.
    ASSERT_EQ(radky->rowCount(), 1);
    UzivatelskyProgram::klikni(radky->viewport(), radky->visualRect(radky->model()->index(0, 0)).center());
    VyberUctu v;
    {
        testsupport::ModalniSkript s;
        s.pak(v.krok());
        // The chart has no account beginning with 5019, so leaving the column must lead to the
        // picker.
        UzivatelskyProgram::pis(QStringLiteral("5019"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
    }
    ASSERT_FALSE(v.nabidnuto.isEmpty());
    EXPECT_EQ(bunka(radky, 0, 0), v.nabidnuto);
    // The Tab after the account has reached the second column, and four more lead to the first
    // amount.
    for (int i = 0; i < 4; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("1000"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from U171")), 0) << "nothing before the write";
    // One press stores head and line together; the two queries below read them from their separate
    // tables.
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    const QString cisR = QString::number(TU001.Rok * 1000 + 1);
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select CISR || '/' || ROK || '/' || NAZEV || '/' || UCET1 || '/' || UCET2 from U171")),
              cisR + QLatin1Char('/') + QString::number(TU001.Rok) + QStringLiteral("/Provoz/500000/598999"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    // The line carries the number the head has just been given, which ties the two tables
    // together.
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select list(CISR || '=' || UCET || '=' || cast(ROZPOCETS as integer)) from U172")),
              cisR + QLatin1Char('=') + v.nabidnuto + QStringLiteral("=1000"));
    ASSERT_EQ(hlavicky->rowCount(), 1);
    EXPECT_EQ(d.najdi<QLineEdit>("EditNazevRozpoctu")->text(), QStringLiteral("Provoz"));
    // After the write the panel goes back to showing the budget, so the name cannot be changed
    // without F9.
    EXPECT_TRUE(d.najdi<QLineEdit>("EditNazevRozpoctu")->isReadOnly());

    // F9: the head corrected, the lines kept.
    UzivatelskyProgram::klikni(hlavicky->viewport(), hlavicky->visualItemRect(hlavicky->item(0, 0)).center());
    // F9 on the grid of heads opens the fields again for the budget chosen by the click.
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    testsupport::prepis(d.najdi("EditNazevRozpoctu"), QStringLiteral("Provoz 2"));
    testsupport::prepis(d.najdi("DBEditZakazka1Rozpoctu"), QStringLiteral("100"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    // Just the two fields typed over are changed; the order is stored as plain digits.
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select NAZEV || '/' || ZAKAZKA1 from U171")),
              QStringLiteral("Provoz 2/100"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    // The head is corrected without touching its line: neither lost nor written a second time.
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from U172")), 1);

    // A year of letters: told, nothing written.
    d.program.odpovedi().clear();
    UzivatelskyProgram::klikni(hlavicky->viewport(), hlavicky->visualItemRect(hlavicky->item(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    testsupport::prepis(d.najdi("DBEditRokRozpoctu"), QStringLiteral("20x4"));
    // The name is changed along with the bad year, so a head written in part would show up in the
    // query.
    testsupport::prepis(d.najdi("EditNazevRozpoctu"), QStringLiteral("Jiny"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Chybně zadaný účetní rok rozpočtu !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select NAZEV || '/' || ROK from U171")),
              QStringLiteral("Provoz 2/") + QString::number(TU001.Rok));
    // Cancelling drops what was typed, and the field shows the stored name again.
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZrusitU172"));
    EXPECT_EQ(d.najdi<QLineEdit>("EditNazevRozpoctu")->text(), QStringLiteral("Provoz 2"));
}

// The journal opened from the menu paints its list before its analysis pages
// make their grids; they are made right behind the first screen.
TEST(UzivatelRozbory, TheJournalsFirstScreenComesBeforeTheAnalysisPages)
{
    // Watches the events of the whole application and notes, at the first paint of the journal
    // window, whether any analysis grid exists yet.
    struct PrvniObrazovka : QObject {
        // strankyPred starts as true, so the test cannot pass on a value that was not set by a
        // real paint event.
        bool namalovano = false, strankyPred = true;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // Only the first paint of the journal counts. Later ones are ignored, because by then
            // the grids are expected to exist.
            if (!namalovano && e->type() == QEvent::Paint) {
                if (auto* j = qobject_cast<TFormU11*>(o)) {
                    namalovano = true;
                    strankyPred = j->StrankaObratu->CRDBGridA71 || j->StrankaSalda->CRDBGridA81 || j->StrankaPS->CRDBGridH053
                                  || j->StrankaRozpoctu->CRDBGridU171;
                }
            }
            // False lets the event go on to its receiver; true would swallow it and the window
            // would not be painted.
            return false;
        }
    } hlidac;
    // Installed before the window is opened, since its first paint happens within otevri().
    qApp->installEventFilter(&hlidac);
    Denik d;
    // The result is kept and asserted later, so the filter is taken off before an assertion can
    // end the test.
    const bool otevreno = d.otevri();
    // Gives the work put off behind the first screen a chance to run, so the grids can be checked
    // below.
    UzivatelskyProgram::zpracujUdalosti();
    qApp->removeEventFilter(&hlidac);
    ASSERT_TRUE(otevreno);
    ASSERT_TRUE(hlidac.namalovano);
    EXPECT_FALSE(hlidac.strankyPred) << "the analysis grids were made before the journal's first screen";
    EXPECT_TRUE(d.okno->StrankaObratu->CRDBGridA71 && d.okno->StrankaSalda->CRDBGridA81 && d.okno->StrankaPS->CRDBGridH053
                && d.okno->StrankaRozpoctu->CRDBGridU171)
        << "the pages are made behind the first screen";
    // The tabs stand in their order, each page under its own title.
    QStringList tituly;
    for (int i = 0; i < d.okno->PageControl1->count(); ++i) tituly << d.okno->PageControl1->tabText(i);
    // The first two tabs are skipped; the five analysis pages follow them in this order.
    EXPECT_EQ(tituly.mid(2), (QStringList{QStringLiteral("Obraty účtů"), QStringLiteral("Saldokonto"), QStringLiteral("Účetní výkazy"),
                                          QStringLiteral("Počáteční stav"), QStringLiteral("Rozpočet")}));
}

// The month's turnovers of typed documents: 311000 debited 1 500,00 by two
// invoices and credited 1 000,00 by a payment. The account typed into the
// first field alone and the range left empty (every account) both show the
// month's rows; the turnovers are the ledger's, and the status bar says which
// month row of how many is current.
TEST(UzivatelRozbory, TheMonthTurnoversAreTheJournalsForOneAccountAndForAnEmptyRange)
{
    // The same documents are computed twice on one window, first for 311000 and then for all
    // accounts. The second round therefore also tests that the first range can be taken back.
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.doklad(QStringLiteral("602000"), QStringLiteral("1500"), {},
             {{QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77")},
              {QStringLiteral("311000"), QStringLiteral("500"), QStringLiteral("78")}});
    d.doklad(QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77"),
             {{QStringLiteral("221000"), QStringLiteral("1000"), QString()}});
    db::Database& f = DataModule1->pFIBDBData;
    ASSERT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 3) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The period is read from the journal instead of the clock, so the test does not have to know
    // how the program dates a document.
    const int obdobi = testsupport::hodnota(f, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    const int mesic = obdobi % 100;

    d.stranka(QStringLiteral("Obraty účtů"));
    auto* mesice = d.najdi<QTableWidget>("CRDBGridA71");
    auto* radky = d.najdi<QTableWidget>("CRDBGridA72");
    // For 311000 the debit is 1000 + 500 and the credit 1000. With no range each of the three rows
    // counts on both its sides, so both turnovers are 1000 + 500 + 1000 = 2500.
    const struct {
        const char* od;
        const char* obratMD;
        const char* obratDAL;
        int radku;
    } pripady[] = {{"311000", "1 500,00", "1 000,00", 3}, {"", "2 500,00", "2 500,00", 3}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.od);
        d.program.odpovedi().clear();
        {
            // typed as a user types: the first field over, Tab (the last follows it), Tab
            testsupport::ModalniSkript s;
            // Catches a dialog nobody planned for. An existing account or an empty field must not
            // open the picker, and this turns such a case into a failure that names the window.
            s.jinak([](QWidget* w) { ADD_FAILURE() << "a picker opened: " << w->metaObject()->className(); });
            auto* od = d.najdi<QLineEdit>("DBEditA71");
            UzivatelskyProgram::klikni(od);
            // The field is selected and deleted by keys, because in the second round nothing is
            // typed and the account of the first would stay.
            QTest::keyClick(od, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(od, Qt::Key_Delete);
            UzivatelskyProgram::pis(QString::fromUtf8(p.od));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        // The upper bound follows the lower one even when that is empty; otherwise the second
        // round would still be limited by 311000.
        EXPECT_EQ(d.najdi<QLineEdit>("DBEditA72")->text().toStdString(), p.od);
        UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypObraty"));
        EXPECT_TRUE(d.program.odpovedi().texts().isEmpty()) << d.program.odpovedi().texts().join(" | ").toStdString();
        ASSERT_GE(mesice->rowCount(), mesic);
        // Rows are the months from January, so month 3 stands in row 2.
        EXPECT_EQ(bunka(mesice, mesic - 1, 0), QString::number(obdobi));
        EXPECT_EQ(bunka(mesice, mesic - 1, 3), QString::fromUtf8(p.obratMD));
        EXPECT_EQ(bunka(mesice, mesic - 1, 4), QString::fromUtf8(p.obratDAL));
        // the month's rows under it
        mesice->setCurrentCell(mesic - 1, 0);
        UzivatelskyProgram::zpracujUdalosti();
        // Three rows in both rounds, because each posting has 311000 on one of its sides.
        EXPECT_EQ(radky->rowCount(), p.radku);
        // The panel reads current row, all rows, and the count in brackets: in March with twelve
        // rows "3/12 (12)". The second panel does the same for the rows below, with the first one
        // current.
        EXPECT_EQ(TextPanelu(0), QStringLiteral("%1/%2 (%2)").arg(mesic).arg(mesice->rowCount()));
        EXPECT_EQ(TextPanelu(1), QStringLiteral("1/%1").arg(p.radku));
    }
}

// An opening balance in a foreign currency: the amounts in the currency and
// the currency typed after the crowns' columns are written, shown again and
// kept by a later correction of the crowns; a currency the list lacks refuses
// the write with a message naming it, and the rows stay as they were.
TEST(UzivatelRozbory, AnOpeningBalanceKeepsItsCurrencyThroughACorrection)
{
    // Three writes of one row: complete with a currency, with the crowns alone corrected, and with
    // a currency that does not exist.
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.stranka(QStringLiteral("Počáteční stav"));
    auto* ps = d.najdi<QTableWidget>("CRDBGridH053");
    db::Database& f = DataModule1->pFIBDBData;
    // the firm's currency besides the crown, as its list of currencies holds it
    testsupport::proved(f, "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1)");
    // The row is read as one text. The coalesce is needed because a null currency would make the
    // whole concatenation null and hide the amounts.
    const auto h053 = [&] {
        return testsupport::hodnota(f, QStringLiteral("select UCET || '/' || cast(PSMD as integer) || '/' || cast(PSDAL as integer) || '/' || "
                                                      "cast(CMPSMD as integer) || '/' || cast(CMPSDAL as integer) || '/' || coalesce(CMPSMENA, '') from H053"));
    };
    // account, five columns on, the crowns, then the currency's amounts and the currency
    const auto radek = [&](const QStringList& bunky) {
        UzivatelskyProgram::klikni(ps->viewport(), ps->visualRect(ps->model()->index(0, 0)).center());
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        // Typing starts in the first column whichever cell F9 has left current, so the index in
        // the list is the column's number.
        ps->setCurrentCell(0, 0);
        for (int s = 0; s < bunky.size(); ++s) {
            // A null text, written as {} in the calls, means that the column is passed by Tab and
            // keeps what it has. Entries before the one being changed are therefore needed to
            // reach its column.
            if (!bunky[s].isNull()) UzivatelskyProgram::pis(bunky[s]);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        // Cleared right before the write, so the messages checked afterwards belong to it and not
        // to the typing.
        d.program.odpovedi().clear();
        UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatPS"));
    };
    radek({QStringLiteral("311000"), {}, {}, {}, {}, QStringLiteral("1000"), QStringLiteral("300"), QStringLiteral("40"),
           QStringLiteral("0"), QStringLiteral("eur")});
    // The currency is typed as "eur" and stored as "EUR", the way the list of currencies holds it.
    EXPECT_EQ(h053(), QStringLiteral("311000/1000/300/40/0/EUR")) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(bunka(ps, 0, 7), QStringLiteral("40,00")) << "shown again as written";
    EXPECT_EQ(bunka(ps, 0, 9), QStringLiteral("EUR"));

    // the crowns corrected: the currency stays
    radek({{}, {}, {}, {}, {}, QStringLiteral("1100")});
    // Only the debit amount in crowns has changed. The columns not reached by Tab must come back
    // from the stored row.
    EXPECT_EQ(h053(), QStringLiteral("311000/1100/300/40/0/EUR")) << d.program.odpovedi().texts().join(" | ").toStdString();

    // a currency the list lacks
    radek({{}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("XYZ")});
    // The message names the account as well as the currency, so the user can find the row in a
    // longer table.
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Účet 311000: měna XYZ není v číselníku měn !")))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(h053(), QStringLiteral("311000/1100/300/40/0/EUR"));
}

// The titles of the columns a grid shows, in their order.
QString titulky(QTableWidget* g)
{
    // Joined with the same separator as the stored titles, so the two texts can be compared
    // directly. Each column must have a header item.
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c) t << g->horizontalHeaderItem(c)->text();
    return t.join(QLatin1Char('|'));
}

// The grids of the turnovers and of the opening balances show the columns the
// installation stores, under their titles: layouts changed before the window
// opens (columns dropped, added, moved, renamed) are what it shows; a journal
// row is found from the turnovers though its key is not among the columns; and
// the opening balances typed in a layout without the currency's columns keep
// the currency the row had.
TEST(UzivatelRozbory, TheGridsShowTheColumnsOfTheStoredLayouts)
{
    // The program is started here, but the journal is opened only after the layouts have been
    // changed, since its grids take their columns from them.
    Denik d;
    db::Database& s = DataModule1->pFIBDBSys;
    db::Database& f = DataModule1->pFIBDBData;
    // Reads the stored titles of one layout in their order. Three are used: H053 with A for the
    // opening balances, H053 with B for the months, and H052 with B for the journal rows below
    // them.
    const auto ulozeny = [&](const char* tabulka2, const char* varianta) {
        return testsupport::orezaneRadky(s, QStringLiteral("select TITLECAPTION from HCD2 where TABULKA = 'H053' and TABULKA2 = '%1'"
                                                           " and VARIANTA = '%2' and CISLOPC = 0 order by PORADI")
                                                .arg(QLatin1String(tabulka2), QLatin1String(varianta)))
            .join(QLatin1Char('|'));
    };
    // The layouts are checked before they are changed, so a later difference can be put down to
    // the statements below.
    EXPECT_EQ(ulozeny("H053", "A"), QStringLiteral("Účet|Středisko|Analytika|Výkon|Zakázka|Poč. stav MD|Poč. stav DAL|"
                                                   "Poč. stav MD v měně|Poč. stav DAL v měně|Měna"));
    EXPECT_EQ(ulozeny("H052", "B"), QStringLiteral("Zdroj|Doklad|Řádek|Datum|Účet MD|Účet DAL|Částka Kč|Text"));
    testsupport::proved(f, "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1)");
    // The row has amounts in a currency whose columns are about to be dropped; the end of the test
    // checks that they outlive a correction.
    testsupport::proved(f, "insert into H053 (UCET, PSMD, PSDAL, CMPSMD, CMPSDAL, CMPSMENA) values ('311000', 1000, 0, 40, 0, 'EUR')");
    // The statements change each layout in another way: the opening balances lose the currency's
    // columns, the months lose the opening balance and get one new title, and the journal rows
    // lose their key, have their text moved to the front and gain two columns.
    for (const char* sql :
         {"delete from HCD2 where TABULKA = 'H053' and TABULKA2 = 'H053' and VARIANTA = 'A' and FIELDNAME starting with 'CMPS'",
          "delete from HCD2 where TABULKA = 'H053' and TABULKA2 = 'H053' and VARIANTA = 'B' and FIELDNAME in ('PSMD', 'PSDAL')",
          "update HCD2 set TITLECAPTION = 'Obrat má dáti' where TABULKA = 'H053' and TABULKA2 = 'H053' and VARIANTA = 'B'"
          " and FIELDNAME = 'OBRATMD'",
          "delete from HCD2 where TABULKA = 'H053' and TABULKA2 = 'H052' and FIELDNAME in ('ZDROJ', 'DOKLAD', 'RADEK')",
          "update HCD2 set PORADI = 1, TITLECAPTION = 'Popis' where TABULKA = 'H053' and TABULKA2 = 'H052' and FIELDNAME = 'POZNAMKA'",
          "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
          " values (0, 'H053', 'H052', 'B', 90, 'FAKTURAM', 'Symbol MD', 80)",
          "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
          " values (0, 'H053', 'H052', 'B', 95, 'KURZ', 'Kurz', 60)"})
        testsupport::proved(s, sql);
    ASSERT_TRUE(d.otevri());
    d.doklad(QStringLiteral("602000"), QStringLiteral("1500"), {}, {{QStringLiteral("311000"), QStringLiteral("1500"), QStringLiteral("77")}});
    ASSERT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    const int obdobi = testsupport::hodnota(f, QStringLiteral("select OBDOBI from H052")).toInt();

    d.stranka(QStringLiteral("Obraty účtů"));
    auto* mesice = d.najdi<QTableWidget>("CRDBGridA71");
    auto* radky = d.najdi<QTableWidget>("CRDBGridA72");
    // Five of the seven columns are left, so in the checks below the debit turnover is column 1
    // and the debit balance column 3.
    EXPECT_EQ(titulky(mesice), QStringLiteral("Období|Obrat má dáti|Obrat DAL|Zůstatek MD|Zůstatek DAL"));
    // The text has moved to the front through PORADI 1, and the two added columns close the row
    // through 90 and 95.
    EXPECT_EQ(titulky(radky), QStringLiteral("Popis|Datum|Účet MD|Účet DAL|Částka Kč|Symbol MD|Kurz"));
    testsupport::prepis(d.najdi("DBEditA71"), QStringLiteral("311000"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypObraty"));
    // The month's row counted from zero: period 202403 would give 2.
    const int m = obdobi % 100 - 1;
    ASSERT_GT(mesice->rowCount(), m);
    EXPECT_EQ(bunka(mesice, m, 0), QString::number(obdobi));
    EXPECT_EQ(bunka(mesice, m, 1), QStringLiteral("1 500,00"));
    // 1000 from the opening balance and 1500 from the document. Dropping the opening columns from
    // view must not drop their amounts from the sum.
    EXPECT_EQ(bunka(mesice, m, 3), QStringLiteral("2 500,00")) << "the opening 1 000,00 and the month";
    UzivatelskyProgram::klikni(mesice->viewport(), mesice->visualItemRect(mesice->item(m, 0)).center());
    ASSERT_EQ(radky->rowCount(), 1);
    // The text doklad() types into each line, now found in the first column.
    EXPECT_EQ(bunka(radky, 0, 0), QStringLiteral("Řádek"));
    EXPECT_EQ(bunka(radky, 0, 2), QStringLiteral("311000"));
    EXPECT_EQ(bunka(radky, 0, 4), QStringLiteral("1 500,00"));
    EXPECT_EQ(bunka(radky, 0, 5), QStringLiteral("77"));
    EXPECT_EQ(bunka(radky, 0, 6), QStringLiteral("1,000")) << "a rate with the places of a rate";
    const QPoint kde = radky->visualItemRect(radky->item(0, 0)).center();
    UzivatelskyProgram::klikni(radky->viewport(), kde);
    // Source, document and line are no longer shown, so the journal's row has to be found by a key
    // the grid keeps apart from its cells.
    QTest::mouseDClick(radky->viewport(), Qt::LeftButton, {}, kde);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(d.okno->PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.okno->pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(),
              testsupport::hodnota(f, QStringLiteral("select DOKLAD from H052")));

    d.stranka(QStringLiteral("Počáteční stav"));
    auto* ps = d.najdi<QTableWidget>("CRDBGridH053");
    // The comparison is made twice: with the stored layout, to show that it is followed, and with
    // the literal list, to show that the change really took place.
    EXPECT_EQ(titulky(ps), ulozeny("H053", "A"));
    EXPECT_EQ(titulky(ps), QStringLiteral("Účet|Středisko|Analytika|Výkon|Zakázka|Poč. stav MD|Poč. stav DAL"));
    UzivatelskyProgram::klikni(ps->viewport(), ps->visualRect(ps->model()->index(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    // Column 5 is still the debit balance, because the columns were dropped from the end of the
    // layout.
    ps->setCurrentCell(0, 5);
    UzivatelskyProgram::pis(QStringLiteral("1100"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    d.program.odpovedi().clear();
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatPS"));
    // There is no coalesce here on purpose of the check: had the currency been lost, the whole
    // text would be null and could not match.
    EXPECT_EQ(testsupport::hodnota(f, QStringLiteral("select UCET || '/' || cast(PSMD as integer) || '/' || cast(PSDAL as integer) || '/' || "
                                                     "cast(CMPSMD as integer) || '/' || cast(CMPSDAL as integer) || '/' || CMPSMENA from H053")),
              QStringLiteral("311000/1100/0/40/0/EUR"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    // The grid is read again after the write and shows the corrected amount.
    EXPECT_EQ(bunka(ps, 0, 5), QStringLiteral("1 100,00"));
}
