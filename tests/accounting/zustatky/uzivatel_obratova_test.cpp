// The general ledger by turnovers as a user prints it: from a fresh first
// start the journal opens from the menu, a document is typed and written,
// and F6 prints the ledger through its selection dialog into a PDF.
#include <gtest/gtest.h>
#include "platform/sesitcteni.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include "accounting/formstavfin.h"
#include "accounting/formu01.h"
#include "accounting/formud2.h"
#include "books/formc01.h"
#include "accounting/formudu.h"
#include "shared/dialogs/formhd0.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Drives the running program through clicks and keys and judges the prints by what reaches the
// user: message texts, PDF text, workbook cells and remembered entries. Denik holds the program
// and its journal window: otevri has to succeed first, zapisDoklad then writes a document, and
// tiskni or tiskniSestavu prints from F6. Dialogs are answered by steps queued in a ModalniSkript
// before the key that opens them. Tests that save a workbook queue their own steps, because a file
// dialog comes in between. Messages gather in program.odpovedi(), which tests clear before a case
// whose texts they compare.
struct Denik {
    UzivatelskyProgram program;
    // Null until otevri finds the journal window; the other helpers work on this pointer.
    QWidget* okno = nullptr;

    // A missing widget, or a window not yet opened, is recorded as a failure and gives null.
    // ADD_FAILURE doesn't end the test, so the caller still gets control back.
    QWidget* najdi(const char* jmeno) const
    {
        QWidget* w = okno ? okno->findChild<QWidget*>(QLatin1String(jmeno)) : nullptr;
        if (!w) ADD_FAILURE() << "no widget " << jmeno;
        return w;
    }
    // The ampersand marking a button's shortcut letter is dropped before comparing, so "&Zapsat"
    // would match "Zapsat". Hidden buttons are passed over, and of several visible ones with the
    // same text the first wins. Needs okno to be set.
    QPushButton* tlacitko(const QString& text) const
    {
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    bool otevri()
    {
        if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return false;
        okno = program.h01().findChild<QWidget*>(QStringLiteral("FormU11"));
        // Texts gathered while the program started and the window opened are dropped, so that
        // later comparisons of the whole list see only what the test itself caused.
        program.odpovedi().clear();
        return okno != nullptr;
    }
    // A general document: 501000 600 and 511000 400 against 602000 1 000.
    void zapisDoklad()
    {
        {
            testsupport::ModalniSkript s;
            // The step is queued before F2 is sent: a modal dialog runs its own event loop, so the
            // key call would not come back in time to press btnU1 afterwards.
            s.pak([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton); });
            QTest::keyClick(okno, Qt::Key_F2);
            UzivatelskyProgram::zpracujUdalosti();
        }
        // The credit side is typed once, in the document's head: account 602000, Tab, amount 1000.
        // The grid below then takes only the debit accounts.
        UzivatelskyProgram::klikni(najdi("DBEdit1_UCETD"));
        UzivatelskyProgram::pis(QStringLiteral("602000"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(QStringLiteral("1000"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        auto* mrizka = qobject_cast<QTableView*>(najdi("DBGridU052_1"));
        // A table view receives mouse events through its viewport, so the click goes there and not
        // to the view itself.
        UzivatelskyProgram::klikni(mrizka->viewport(), QPoint(5, 5));
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        for (const char* ucet : {"501000", "511000"}) {
            UzivatelskyProgram::pis(QLatin1String(ucet));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(QStringLiteral("Řádek"));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            // Only the first line gets an amount, and Down then moves on to the second. For 511000
            // nothing is typed: the 400 that the tests later find is the rest of 1000 after 600,
            // filled in by the program.
            if (QLatin1String(ucet) == QLatin1String("501000")) {
                UzivatelskyProgram::pis(QStringLiteral("600"));
                UzivatelskyProgram::klavesa(Qt::Key_Down);
            }
        }
        // The order matters: the document has to be written before the entry is cancelled, or no
        // rows would be left in H052 to print.
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zapsat")));
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zrušit zápis")));
    }
    // F6, the ledger chosen in the print list and previewed; `vyber` fills the selection dialog.
    void tiskni(const std::function<void(TFormUDU*)>& vyber, const QString& pdfSlozka)
    {
        // A thin layer over tiskniSestavu: it casts the dialog, lets vyber fill it and presses OK
        // itself, so vyber must not close the dialog. An assertion that fails in here leaves only
        // this lambda, not the test.
        tiskniSestavu(QStringLiteral("Hlavní kniha obratová"), [vyber](QWidget* dlg) {
            auto* d = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(d);
            vyber(d);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        }, pdfSlozka);
    }
    // Queues the dialogs in the order they appear: print list, the report's own dialog, preview,
    // PDF saving. With an empty pdfSlozka the last two steps are left out, which suits cases where
    // nothing gets printed or where the caller deals with the preview. The dialog step must close
    // its dialog itself, by OK or otherwise.
    void tiskniSestavu(const QString& sestava, const std::function<void(QWidget*)>& dialog, const QString& pdfSlozka)
    {
        testsupport::ModalniSkript s;
        s.pak([sestava](QWidget* dlg) {
            auto* seznam = dlg->findChild<QListWidget*>();
            ASSERT_TRUE(seznam);
            // An exact match is needed because several reports begin alike, for instance "Hlavní
            // kniha obratová" and "Hlavní kniha položková".
            const auto polozky = seznam->findItems(sestava, Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            seznam->setCurrentItem(polozky.first());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
        });
        s.pak(dialog);
        if (!pdfSlozka.isEmpty()) {
            s.pak([](QWidget* nahled) {
                // Saving comes before closing: it brings up the dialog that the next step fills
                // in, and a closed preview could no longer offer it.
                for (QAction* a : nahled->findChildren<QAction*>())
                    if (a->text() == QStringLiteral("Uložit do PDF")) a->trigger();
                for (QAction* a : nahled->findChildren<QAction*>())
                    if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
            });
            s.pak([pdfSlozka](QWidget* dlg) {
                const auto pole = dlg->findChildren<QLineEdit*>();
                // The two fields are told apart by position alone, file name first and folder
                // second, so their number is checked before they are indexed.
                ASSERT_GE(pole.size(), 2);
                pole[0]->setText(QStringLiteral("hlavnikniha"));
                pole[1]->setText(pdfSlozka);
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Uložit do PDF")) QTest::mouseClick(b, Qt::LeftButton);
            });
        }
        // Sent last, once the whole script is queued, because everything from the print list to
        // the closed preview follows from this one key.
        QTest::keyClick(okno, Qt::Key_F6);
        UzivatelskyProgram::zpracujUdalosti();
    }
};

} // namespace

// One written document serves three prints: a normal one checked in the PDF, one for an account
// range without rows, and one by orders that must stop with a message. The order counts, since the
// update before the last print changes a row for good.
TEST(UzivatelHKnihaObratova, TheLedgerOfAWrittenDocumentPrintsFromTheJournalsPrintList)
{
    // Checked before the program is started, since without the tool the PDF's text can't be read
    // and the test has nothing to judge.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    // Two rows, not three: each row carries a debit and a credit account, so 602000 stands as the
    // credit in both, once against 501000 and once against 511000.
    ASSERT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052")), 2)
        << d.program.odpovedi().texts().join(" | ").toStdString();
    // Read back from the written rows rather than fixed, so the test doesn't depend on the month
    // the document fell into.
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();

    QTemporaryDir cil;
    QString obdobi2;
    d.tiskni(
        [&](TFormUDU* u) {
            // The document's period typed as the last one.
            u->DBEditObdobi2->setFocus();
            // The field already holds a period; without selecting it first, the typed digits would
            // be added to it instead of replacing it.
            u->DBEditObdobi2->selectAll();
            QTest::keyClicks(u->DBEditObdobi2, QString::number(obdobi));
            // Kept for a check after the print, showing that the field holds exactly the digits
            // typed and that nothing in the input altered them.
            obdobi2 = u->DBEditObdobi2->text();
        },
        cil.path());
    EXPECT_EQ(obdobi2, QString::number(obdobi));
    const QStringList pdf = QDir(cil.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    // Numbers may be grouped with non-breaking spaces; they become plain ones so that the patterns
    // below, written with a plain space, can match "1 000".
    const QString text = testsupport::textPdf(cil.filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
    // The entries are regular expressions: an amount passes with or without its decimals, and the
    // thousands with or without the space, so "1 000,00" and "1000" both count.
    for (const QString& co : {QStringLiteral("Hlavní kniha obratová"), QStringLiteral("501000"), QStringLiteral("511000"),
                              QStringLiteral("602000"), QStringLiteral("600(,00)?\\b"), QStringLiteral("1 ?000(,00)?\\b")})
        EXPECT_TRUE(text.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << text.toStdString();
    // The page holds every column up to the closing balances: 602000 credited
    // 1 000 in the turnover and in the closing balance.
    EXPECT_TRUE(text.contains(QStringLiteral("Zůstatek MD")) && text.contains(QStringLiteral("Zůstatek DAL"))) << text.toStdString();
    // Looks at single lines because the amount must stand in the row of 602000 itself. Exactly two
    // are wanted: 600 + 400 as the turnover and the same sum as the closing balance, so a cut-off
    // last column would leave one.
    for (const QString& r : text.split(QLatin1Char('\n')))
        if (r.contains(QStringLiteral("602000")))
            EXPECT_EQ(r.count(QRegularExpression(QStringLiteral("1 ?000,00"))), 2) << r.toStdString();
    // The last period chosen is offered to this user next time.
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("HK") + QString::number(TU001.Rok) + QStringLiteral("OBD2")), QString::number(obdobi));

    // Accounts without rows: said, nothing printed.
    d.program.odpovedi().clear();
    // The empty folder leaves the preview steps out of the script, as no preview is expected here.
    d.tiskni([](TFormUDU* u) { u->DBEditUcet1->setText(QStringLiteral("900000")); }, {});
    EXPECT_EQ(d.program.odpovedi().texts(), QStringList{QStringLiteral("Podle zadaných parametrů nebyly nalezeny žádné údaje !")});

    // By orders, an order number longer than the balance table holds: the
    // row is named and nothing is printed rather than the row left out.
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update H052 set ZAKAZKAM = 12345678901 where UCETM = '501000'"));
    d.program.odpovedi().clear();
    // The update touched only the row debited to 501000; the other row still has an ordinary
    // order. The print must stop all the same, as a ledger with one row left out would show wrong
    // sums.
    d.tiskni(
        [&](TFormUDU* u) {
            u->DBEditObdobi2->setText(QString::number(obdobi));
            // The third choice groups by orders; the first two prints never change the grouping,
            // so the long order number matters only here.
            u->RadioGroup1->setItemIndex(2);
        },
        {});
    const QStringList texty = d.program.odpovedi().texts();
    // One message for the whole print, and it has to name the account of the row at fault so that
    // the user can find it.
    ASSERT_EQ(texty.size(), 1);
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Tyto řádky nelze uložit do tabulky zůstatků, sestava se netiskne:")));
    EXPECT_TRUE(texty[0].contains(QStringLiteral("501000"))) << texty[0].toStdString();
}

// The ledger's entries kept between prints as the print-input dialogs keep
// theirs: a new dialog starts from the defaults, "Načti zadání" brings back
// the account range, the centre, the grouping and the comparison accepted last.
TEST(UzivatelHKnihaObratova, TheEntriesAcceptedLastComeBackWithNactiZadani)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    testsupport::proved(DataModule1->pFIBDBData, "insert into HC51 (STRED, NAZEV) values ('01', 'Správa')");
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    // Enters a value as a user would. The closing Tab matters: some fields check or complete their
    // text only when left, as the account bounds do.
    const auto zadej = [](QLineEdit* e, const QString& text) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    };
    // The preview is left to an outer script, because tiskniSestavu called with an empty folder
    // queues steps for the print list and the report's dialog only.
    const auto zaNahledem = [](testsupport::ModalniSkript& s) {
        s.jinak([](QWidget* nahled) {
            for (QAction* a : nahled->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
        });
    };
    {
        testsupport::ModalniSkript s;
        zaNahledem(s);
        // OK is what keeps the entries for later, so this first round has to accept the dialog,
        // not just fill it in.
        d.tiskniSestavu(QStringLiteral("Hlavní kniha obratová"), [&](QWidget* dlg) {
            auto* u = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(u);
            zadej(u->DBEditObdobi2, QString::number(obdobi));
            zadej(u->DBEditUcet1, QStringLiteral("501000"));
            zadej(u->DBEditUcet2, QStringLiteral("511999"));
            zadej(u->DBEditStred1, QStringLiteral("01"));
            zadej(u->DBEditStred2, QStringLiteral("01"));
            u->RadioGroup1->setItemIndex(1);
            // The click goes near the left edge, where the box is drawn. A check box reacts only
            // over its box and label, so the middle of a wide one could miss.
            QTest::mouseClick(u->CheckBox7, Qt::LeftButton, {}, QPoint(4, u->CheckBox7->height() / 2));
            ASSERT_TRUE(u->CheckBox7->isChecked());
            // Set after CheckBox7 is ticked: the states compared below show the spin box disabled
            // while the check box is off and enabled once it is on.
            u->SpinEdit1->setValue(2);
            QTest::mouseClick(u->btnOK, Qt::LeftButton);
        }, {});
    }
    QStringList pred, po;
    // Takes down the nine compared entries as text: the last period, both account bounds, both
    // centres, the grouping, the tick, the number and whether the number can be edited. A and N
    // stand for the two states of a flag.
    const auto stav = [](const TFormUDU* u) {
        return QStringList{u->DBEditObdobi2->text(), u->DBEditUcet1->text(), u->DBEditUcet2->text(), u->DBEditStred1->text(),
                           u->DBEditStred2->text(), QString::number(u->RadioGroup1->itemIndex()),
                           u->CheckBox7->isChecked() ? QStringLiteral("A") : QStringLiteral("N"),
                           QString::number(u->SpinEdit1->value()), u->SpinEdit1->isEnabled() ? QStringLiteral("A") : QStringLiteral("N")};
    };
    // Both states come from one new dialog, before and after btnNacti, so the difference is the
    // button's doing alone. The dialog is left by btnKonec, hence no print follows.
    d.tiskniSestavu(QStringLiteral("Hlavní kniha obratová"), [&](QWidget* dlg) {
        auto* u = qobject_cast<TFormUDU*>(dlg);
        ASSERT_TRUE(u);
        pred = stav(u);
        QTest::mouseClick(u->btnNacti, Qt::LeftButton);
        po = stav(u);
        QTest::mouseClick(u->btnKonec, Qt::LeftButton);
    }, {});
    const QString o = QString::number(obdobi);
    // The last period is there even before loading, since it is remembered for the user separately
    // from the kept entries; the rest are defaults.
    EXPECT_EQ(pred, (QStringList{o, {}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("N")}));
    // The last "A" shows that loading the tick also enabled the number beside it, not merely that
    // the value 2 was put back.
    EXPECT_EQ(po, (QStringList{o, QStringLiteral("501000"), QStringLiteral("511999"), QStringLiteral("01"), QStringLiteral("01"),
                               QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("A")}))
        << d.program.odpovedi().texts().join(" | ").toStdString();
}

// A kept entries file that is damaged or another dialog's is said and loads
// nothing: the entries stay as typed.
TEST(UzivatelHKnihaObratova, ADamagedEntriesFileIsSaidAndLoadsNothing)
{
    // The dialog below is created directly, not from the menu, yet it still needs the started
    // program around it: its database and the collected messages.
    Denik d;
    ASSERT_TRUE(d.otevri());
    // nazev names the case in a failure, obsah is written to the file byte for byte, and proc is
    // the reason the message must end with.
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        const char* proc;
    };
    const Pripad pripady[] = {
        {"garbage", QByteArray("ne zadani\n\x01\x02"), "Soubor je poškozený."},
        {"empty", QByteArray(), "Soubor je poškozený."},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TFormUDU u;
        // Set before the dialog is shown, since the same class also serves the profit analyses
        // under another title.
        u.typZadani = TFormUDU::ZadaniObratova;
        // The path is derived from the dialog's own object name, so the damaged file lies exactly
        // where btnNacti will look.
        QFile f(SouborZadani(u.objectName()));
        // Truncating matters for the second case: its content is empty, and without it the bytes
        // of the first would remain.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
        f.write(c.obsah);
        // Closed before the dialog reads it, so that buffered bytes are really in the file.
        f.close();
        u.show();
        UzivatelskyProgram::zpracujUdalosti();
        // A value other than the default, so that a load which reset the fields would be noticed
        // as well as one that filled them.
        u.DBEditUcet1->setText(QStringLiteral("501000"));
        d.program.odpovedi().clear();
        QTest::mouseClick(u.btnNacti, Qt::LeftButton);
        const QStringList texty = d.program.odpovedi().texts();
        ASSERT_EQ(texty.size(), 1);
        // Only the start and the end are compared; what stands between them is left open.
        EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Uložené zadání "))) << texty[0].toStdString();
        EXPECT_TRUE(texty[0].endsWith(QString::fromUtf8(c.proc))) << texty[0].toStdString();
        EXPECT_EQ(u.DBEditUcet1->text(), QStringLiteral("501000"));
        u.close();
    }
}

// The general ledger by items from the same print list: every line of the
// written document under its account, on its side, with the account's totals.
TEST(UzivatelHKnihaObratova, TheLedgerByItemsListsEachLineUnderItsAccounts)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    ASSERT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052")), 2)
        << d.program.odpovedi().texts().join(" | ").toStdString();
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    // The number is assigned by the program, so it is looked up and then searched for in the PDF.
    const QString doklad = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(DOKLAD) from H052"));

    // The first line as one in euros: its currency amount prints on a line of its own under each side.
    testsupport::proved(DataModule1->pFIBDBData, "update H052 set MENA = 'EUR', CM = 24 where RADEK = 1");
    QTemporaryDir cil;
    d.tiskniSestavu(QStringLiteral("Hlavní kniha položková"), [&](QWidget* dlg) {
        auto* u = qobject_cast<TFormUD2*>(dlg);
        ASSERT_TRUE(u);
        u->DBEditObdobi2->setFocus();
        u->DBEditObdobi2->selectAll();
        QTest::keyClicks(u->DBEditObdobi2, QString::number(obdobi));
        QTest::mouseClick(u->btnOK, Qt::LeftButton);
    }, cil.path());
    const QStringList pdf = QDir(cil.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    const QString text = testsupport::textPdf(cil.filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
    // Each account heads its lines; the credit account lists both lines, each debit account its own.
    for (const QString& co : {QStringLiteral("Hlavní kniha položková"), QStringLiteral("501000"), QStringLiteral("511000"),
                              QStringLiteral("602000"), doklad, QStringLiteral("Řádek"), QStringLiteral("Obraty účtu"),
                              QStringLiteral("Konečný stav"), QStringLiteral("600(,00)?\\b"), QStringLiteral("400(,00)?\\b"),
                              QStringLiteral("1 ?000(,00)?\\b")})
        EXPECT_TRUE(text.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << text.toStdString();
    // Two lines, each listed under its debit and its credit account: once under 501000, once under
    // 511000 and twice under 602000, which makes four. More is allowed, as the number could also
    // be printed elsewhere.
    EXPECT_GE(text.count(doklad), 4) << text.toStdString();
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("24,00 EUR"))), 2) << text.toStdString();
    // The ledger's last period is remembered for this user.
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("HK") + QString::number(TU001.Rok) + QStringLiteral("OBD2")), QString::number(obdobi));

    // A source typed as a list with a quote: said, nothing printed.
    d.program.odpovedi().clear();
    d.tiskniSestavu(QStringLiteral("Hlavní kniha položková"), [&](QWidget* dlg) {
        auto* u = qobject_cast<TFormUD2*>(dlg);
        ASSERT_TRUE(u);
        u->DBEditUcet1->setFocus();
        // The second item of the list contains the letter O instead of a zero, so it is no account
        // number and the whole list must be refused.
        QTest::keyClicks(u->DBEditUcet1, QStringLiteral("501000,5O1"));
        QTest::mouseClick(u->btnOK, Qt::LeftButton);
    }, {});
    const QStringList texty = d.program.odpovedi().texts();
    ASSERT_FALSE(texty.isEmpty());
    // The last message is the one compared, and only its beginning, so what follows the opening
    // words may vary.
    EXPECT_TRUE(texty.last().startsWith(QStringLiteral("Chybně zadaný účet v seznamu"))) << texty.join(" | ").toStdString();
}

// The journal's caption shows the accounting period: when the firm's
// accounting record is read again with another month, the open window follows.
TEST(UzivatelHKnihaObratova, TheJournalsCaptionFollowsTheAccountingPeriod)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    UzivatelskyProgram::zpracujUdalosti();
    const QString rok = QString::number(TU001.Rok);
    EXPECT_EQ(d.okno->windowTitle(), QStringLiteral("Účetní deník - ") + QString::number(TU001.Mes) + QLatin1Char('/') + rok);
    // Always a month other than the current one: 7 becomes 8 and anything else becomes 7. With the
    // same month the caption would match even if nothing had been refreshed.
    const int jiny = TU001.Mes == 7 ? 8 : 7;
    // Written straight to the table, behind the program's back; the window can learn of it only
    // through the reading that follows.
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update U001 set MES = %1").arg(jiny));
    ASSERT_TRUE(FormU01->NactiU001(true));
    // Lets anything queued by the reading reach the journal window before its caption is compared.
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(d.okno->windowTitle(), QStringLiteral("Účetní deník - %1/").arg(jiny) + rok);
}

// The ledger's account bounds: completed to six digits, a first bound ending
// in 000 and a last one ending in 999 taken as typed, any other bound the
// chart does not hold chosen in the picker.
TEST(UzivatelHKnihaObratova, AccountBoundsNotInTheChartArePickedFromIt)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    TFormUDU u;
    u.typZadani = TFormUDU::ZadaniObratova;
    u.show();
    UzivatelskyProgram::zpracujUdalosti();
    // Returns the text as it stands after the field is left, because completion, clearing and the
    // picker all happen on leaving. The events are processed after setFocus so that the field
    // really has the focus to lose.
    const auto zadej = [&](QLineEdit* e, const QString& text) {
        e->setFocus();
        UzivatelskyProgram::zpracujUdalosti();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
        return e->text();
    };
    // "5" is filled up with zeros to 500000. Ending in 000, it is accepted as a first bound
    // without asking, so no picker step is queued.
    EXPECT_EQ(zadej(u.DBEditUcet1, QStringLiteral("5")), QStringLiteral("500000"));
    EXPECT_EQ(zadej(u.DBEditUcet2, QStringLiteral("599999")), QStringLiteral("599999"));
    // Three zeros alone don't become 000000: the bound ends up empty.
    EXPECT_EQ(zadej(u.DBEditUcet1, QStringLiteral("000")), QString());
    QString nabidnuto;
    {
        testsupport::ModalniSkript s;
        // Takes whatever row the picker stands on, notes its account and accepts. The test thereby
        // doesn't depend on which accounts the chart holds.
        s.pak([&](QWidget* w) {
            auto* c = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c, nullptr);
            nabidnuto = c->pFIBDataSetC.FieldByName("UCET").AsString().trimmed();
            c->accept();
        });
        // "5999" completes to 599900, which doesn't end in 999 and so isn't taken as typed for a
        // last bound; leaving the field opens the picker, and the account accepted there replaces
        // the text.
        EXPECT_EQ(zadej(u.DBEditUcet2, QStringLiteral("5999")), nabidnuto);
    }
    EXPECT_FALSE(nabidnuto.isEmpty());
    EXPECT_NE(nabidnuto, QStringLiteral("599900"));
    // Proves the choice came from the chart itself, where it stands once.
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from HC01 where UCET = '%1'").arg(nabidnuto)), 1);
    u.close();
}

// The state of the firm's money from the same print list: a bank account
// typed into the code list, the statement of a chosen date, the PDF naming it.
TEST(UzivatelHKnihaObratova, TheStateOfMoneyPrintsAsOfADate)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Denik d;
    ASSERT_TRUE(d.otevri());
    testsupport::proved(DataModule1->pFIBDBData, "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, POCSTAV) values (3, 'Provozní účet', '221000', 'CZK', 1000)");
    // The statement debits 221000, so the account opened with 1000 ends at 1250, the amount looked
    // for in the PDF.
    testsupport::proved(DataModule1->pFIBDBData, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, DATPLATBY, UCETM, UCETD, KC) "
                                                 "values ('BV', 30001, 1, '2024-02-01', '2024-02-01', '221000', '311000', 250)");
    QTemporaryDir cil;
    d.tiskniSestavu(QStringLiteral("Stav finančních prostředků"), [](QWidget* dlg) {
        auto* f = qobject_cast<TFormStavFin*>(dlg);
        ASSERT_TRUE(f);
        f->RadioGroup1->setItemIndex(2);
        f->DBEditDatum1->setFocus();
        f->DBEditDatum1->selectAll();
        QTest::keyClicks(f->DBEditDatum1, QStringLiteral("31.12.2024"));
        // Typed into the account code field, which narrows the print to the bank account inserted
        // above with code 3.
        QTest::keyClicks(f->DBEditSklad1, QStringLiteral("3"));
        QTest::mouseClick(f->btnOK, Qt::LeftButton);
    }, cil.path());
    const QStringList pdf = QDir(cil.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    const QString text = testsupport::textPdf(cil.filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString& co : {QStringLiteral("Stav finančních prostředků"), QStringLiteral("Provozní účet"), QStringLiteral("30001"),
                              QStringLiteral("31.12.2024"), QStringLiteral("1 ?250(,00)?\\b")})
        EXPECT_TRUE(text.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << text.toStdString();
    // A code that is no number: said, nothing printed.
    d.program.odpovedi().clear();
    // The digit at the start isn't enough: "3 or" must be refused as a whole, not cut down to 3.
    // No folder is given, as no preview should appear.
    d.tiskniSestavu(QStringLiteral("Stav finančních prostředků"), [](QWidget* dlg) {
        auto* f = qobject_cast<TFormStavFin*>(dlg);
        ASSERT_TRUE(f);
        QTest::keyClicks(f->DBEditSklad1, QStringLiteral("3 or"));
        QTest::mouseClick(f->btnOK, Qt::LeftButton);
    }, {});
    EXPECT_EQ(d.program.odpovedi().texts(), QStringList{QStringLiteral("Kód účtu musí být celé číslo !")});
}

// The cost and revenue analyses from the same print list: month by month
// (the cost negative, the revenue positive, in the document's month and in
// the total; in thousands with whole crowns), and by account from the
// balance computation.
TEST(UzivatelHKnihaObratova, TheProfitAnalysesPrintByMonthsAndByAccount)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    ASSERT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H052")), 2)
        << d.program.odpovedi().texts().join(" | ").toStdString();
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    // One print with the two options as parameters. It returns the PDF's text, or an empty string
    // unless exactly one PDF was made, so callers can check for that. The text is read before the
    // temporary folder goes with the end of the lambda; ucty receives the account bounds the
    // dialog opened with.
    const auto tisk = [&](bool mesicne, bool tisice, QStringList& ucty) {
        QTemporaryDir cil;
        d.tiskniSestavu(QStringLiteral("Hlavní kniha - rozbory"), [&](QWidget* dlg) {
            auto* u = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(u);
            EXPECT_EQ(u->windowTitle(), QStringLiteral("Rozbory hospodaření"));
            // Noted before anything is typed, so these are the bounds the analysis offers by
            // itself, 500000 to 699999.
            ucty = {u->DBEditUcet1->text(), u->DBEditUcet2->text()};
            EXPECT_TRUE(u->CheckBox1->isEnabled());
            EXPECT_FALSE(u->CheckBox6->isEnabled()) << "the comprehensive workbook comes with the workbook only";
            u->DBEditObdobi2->setFocus();
            u->DBEditObdobi2->selectAll();
            QTest::keyClicks(u->DBEditObdobi2, QString::number(obdobi));
            if (mesicne) QTest::mouseClick(u->CheckBox2, Qt::LeftButton, {}, QPoint(4, u->CheckBox2->height() / 2));
            // Thousands are ticked only together with the monthly form in this test; the print by
            // account runs with both options off.
            if (tisice) QTest::mouseClick(u->CheckBox3, Qt::LeftButton, {}, QPoint(4, u->CheckBox3->height() / 2));
            QTest::mouseClick(u->btnOK, Qt::LeftButton);
        }, cil.path());
        const QStringList pdf = QDir(cil.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdf.size() != 1) return QString();
        return testsupport::textPdf(cil.filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
    };
    QStringList ucty;
    const QString mesice = tisk(true, false, ucty);
    EXPECT_EQ(ucty, (QStringList{QStringLiteral("500000"), QStringLiteral("699999")}));
    // The doubled patterns that follow exclude line breaks between the two amounts, so "-600,00"
    // has to occur twice in one row: once in the month and once in the total.
    ASSERT_FALSE(mesice.isEmpty()) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The month's and the total column both hold each account's result.
    for (const QString& co : {QStringLiteral("Rozbor hospodaření po měsících"), QStringLiteral("501000"), QStringLiteral("511000"),
                              QStringLiteral("602000"), QStringLiteral("-600,00[^\\n]*-600,00"), QStringLiteral("-400,00[^\\n]*-400,00"),
                              QStringLiteral("1 000,00[^\\n]*1 000,00")})
        EXPECT_TRUE(mesice.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << mesice.toStdString();

    const QString tisice = tisk(true, true, ucty);
    // Divided by a thousand and kept to three decimals, 600 becomes 0,600 and 1000 becomes 1,000,
    // so no crown is lost.
    for (const QString& co : {QStringLiteral("Rozbor hospodaření po měsících v tisících Kč"), QStringLiteral("-0,600"),
                              QStringLiteral("1,000")})
        EXPECT_TRUE(tisice.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << tisice.toStdString();

    const QString ucetne = tisk(false, false, ucty);
    for (const QString& co : {QStringLiteral("Rozbor hospodaření"), QStringLiteral("501000"), QStringLiteral("602000"),
                              QStringLiteral("600,00"), QStringLiteral("1 000,00")})
        EXPECT_TRUE(ucetne.contains(QRegularExpression(co))) << co.toStdString() << " in\n" << ucetne.toStdString();
    // Needed because "Rozbor hospodaření" is also the beginning of the monthly heading: finding it
    // alone would not tell the two prints apart.
    EXPECT_FALSE(ucetne.contains(QStringLiteral("po měsících"))) << ucetne.toStdString();

    // A first period after the last: said, nothing printed.
    d.program.odpovedi().clear();
    d.tiskniSestavu(QStringLiteral("Hlavní kniha - rozbory"), [](QWidget* dlg) {
        auto* u = qobject_cast<TFormUDU*>(dlg);
        ASSERT_TRUE(u);
        u->DBEditObdobi1->setFocus();
        u->DBEditObdobi1->selectAll();
        // For 2024 this gives 202490, a period beyond the twelve months and so later than the last
        // period in the dialog.
        QTest::keyClicks(u->DBEditObdobi1, QString::number(TU001.Rok * 100 + 90));
        QTest::mouseClick(u->CheckBox2, Qt::LeftButton, {}, QPoint(4, u->CheckBox2->height() / 2));
        QTest::mouseClick(u->btnOK, Qt::LeftButton);
    }, {});
    EXPECT_EQ(d.program.odpovedi().texts(), QStringList{QStringLiteral("Chybně zadané období !")});
}

// The ledger by turnovers saved to Excel as well: the save dialog offers
// "HK_Obrat" + the year, the next time in the folder saved to before; the
// keys of centres, analytics, outputs and orders are walked by Tab only once
// their code lists have rows.
TEST(UzivatelHKnihaObratova, TheWorkbookIsOfferedUnderItsNameAndUnusedKeysAreNotTabbedThrough)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    // For 2024 the name offered is HK_Obrat2024.xlsx.
    const QString navrh = QStringLiteral("HK_Obrat") + QString::number(TU001.Rok) + QStringLiteral(".xlsx");
    QTemporaryDir cil;
    // Four dialogs in a row: print list, selection, file saving, preview. The script is written
    // out here because tiskniSestavu has no step for the file dialog. The focus policies and the
    // folder offered go back through the reference parameters, to be compared after the print.
    const auto tisk = [&](const QString& ulozit, std::vector<Qt::FocusPolicy>& klavesnice, QString& slozkaDialogu) {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* seznam = dlg->findChild<QListWidget*>();
            ASSERT_TRUE(seznam);
            const auto polozky = seznam->findItems(QStringLiteral("Hlavní kniha obratová"), Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            seznam->setCurrentItem(polozky.first());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
        });
        s.pak([&](QWidget* dlg) {
            auto* u = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(u);
            // Emptied first, since the same vector serves both prints and would otherwise hold ten
            // entries after the second.
            klavesnice.clear();
            // One field for each kind of key, in the order centre, analytic, output, order, and an
            // account last as the one that is always in the Tab order.
            for (QLineEdit* e : {u->DBEditStred1, u->DBEditAnal2, u->DBEditVykon1, u->DBEditZakazka2, u->DBEditUcet1})
                klavesnice.push_back(e->focusPolicy());
            u->DBEditObdobi2->setText(QString::number(obdobi));
            QTest::mouseClick(u->CheckBox1, Qt::LeftButton, {}, QPoint(6, u->CheckBox1->height() / 2));
            ASSERT_TRUE(u->CheckBox1->isChecked());
            QTest::mouseClick(u->btnOK, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(fd) << w->metaObject()->className();
            EXPECT_EQ(fd->windowTitle(), QStringLiteral("Uložit do Excelu"));
            // The name belongs to Qt's own file dialog; a dialog of the operating system would
            // offer no such widget.
            auto* jmeno = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), navrh);
            // Read before the path is typed, so it is the folder the dialog opened in.
            slozkaDialogu = fd->directory().absolutePath();
            jmeno->setFocus();
            jmeno->selectAll();
            // A full path is typed, so the file lands in the test's folder whichever one the
            // dialog shows.
            QTest::keyClicks(jmeno, ulozit);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        s.pak([](QWidget* nahled) {
            for (QAction* a : nahled->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
        });
        QTest::keyClick(d.okno, Qt::Key_F6);
        UzivatelskyProgram::zpracujUdalosti();
    };

    std::vector<Qt::FocusPolicy> klavesnice;
    QString slozka;
    // An assertion failing inside the lambdas ends only the lambda; this wrapper turns it into the
    // end of the test.
    ASSERT_NO_FATAL_FAILURE(tisk(cil.filePath(QStringLiteral("obraty.xlsx")), klavesnice, slozka));
    EXPECT_TRUE(QFileInfo::exists(cil.filePath(QStringLiteral("obraty.xlsx")))) << d.program.odpovedi().texts().join(" | ").toStdString();
    // ClickFocus can be reached by mouse only, StrongFocus by Tab as well. With no centres,
    // analytics, outputs or orders defined, only the account remains reachable by Tab.
    EXPECT_EQ(klavesnice, (std::vector<Qt::FocusPolicy>{Qt::ClickFocus, Qt::ClickFocus, Qt::ClickFocus, Qt::ClickFocus,
                                                        Qt::StrongFocus}));

    // a centre and its analytic: their keys join the Tab order; the workbook
    // is offered under its name again, in the folder saved to
    testsupport::proved(DataModule1->pFIBDBData, "insert into HC51 (STRED, NAZEV) values ('01', 'Správa')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into HC52 (STRED, ANAL, NAZEV) values ('01', '0001', 'Kancelář')");
    ASSERT_NO_FATAL_FAILURE(tisk(cil.filePath(navrh), klavesnice, slozka));
    // Centres and analytics now have a row each and join the Tab order; outputs and orders still
    // have none.
    EXPECT_EQ(klavesnice, (std::vector<Qt::FocusPolicy>{Qt::StrongFocus, Qt::StrongFocus, Qt::ClickFocus, Qt::ClickFocus,
                                                        Qt::StrongFocus}));
    // Compared as directories, not as strings, so a different spelling of the same path doesn't
    // matter. The folder is the one the first print saved to.
    EXPECT_EQ(QDir(slozka), QDir(cil.path()));
    EXPECT_TRUE(QFileInfo::exists(cil.filePath(navrh)));
}

// The profit analysis saved to Excel instead of printed: the costs, their
// total, the revenues, theirs and the result as formulas over exactly those
// rows, each with the value it gives.
TEST(UzivatelHKnihaObratova, TheProfitAnalysisWorkbookSumsItsClassesAndTheResultByFormulas)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("rozbor.xlsx"));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* seznam = dlg->findChild<QListWidget*>();
            ASSERT_TRUE(seznam);
            const auto polozky = seznam->findItems(QStringLiteral("Hlavní kniha - rozbory"), Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            seznam->setCurrentItem(polozky.first());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
        });
        s.pak([&](QWidget* dlg) {
            auto* u = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(u);
            u->DBEditObdobi2->setFocus();
            u->DBEditObdobi2->selectAll();
            QTest::keyClicks(u->DBEditObdobi2, QString::number(obdobi));
            QTest::mouseClick(u->CheckBox1, Qt::LeftButton, {}, QPoint(6, u->CheckBox1->height() / 2));
            ASSERT_TRUE(u->CheckBox1->isChecked());
            QTest::mouseClick(u->btnOK, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(fd) << w->metaObject()->className();
            auto* jmeno = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            // The period forms part of the name, for example Rozbory202403.xlsx for March 2024.
            EXPECT_EQ(jmeno->text(), QStringLiteral("Rozbory%1.xlsx").arg(obdobi));
            jmeno->setFocus();
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        // The script ends with the file dialog: this workbook is saved in place of a print, so
        // there is no preview to close.
        QTest::keyClick(d.okno, Qt::Key_F6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Read only after the script's block has ended and the save is through; without a file the
    // optional is empty and the messages explain why.
    const std::optional<sesit::ListSesitu> l = sesit::PrvniList(soubor);
    ASSERT_TRUE(l) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_TRUE(l->bunka(1, 2).startsWith(QStringLiteral("Rozbory hospodaření za období "))) << l->bunka(1, 2).toStdString();
    EXPECT_EQ(l->bunka(3, 1), QStringLiteral("Účet"));
    EXPECT_EQ(l->bunka(3, 4), QStringLiteral("Za období %1").arg(obdobi));
    // Accounts are taken from column 1 and totals from column 2, as a total row carries its label
    // but no account. Rows 4 and 5 are costs, 7 is the revenue, and 6, 8 and 9 are the sums.
    const QStringList ucty = {l->bunka(4, 1), l->bunka(5, 1), l->bunka(6, 2), l->bunka(7, 1), l->bunka(8, 2), l->bunka(9, 2)};
    EXPECT_EQ(ucty, (QStringList{QStringLiteral("501000"), QStringLiteral("511000"), QStringLiteral("Náklady celkem"),
                                 QStringLiteral("602000"), QStringLiteral("Výnosy celkem"), QStringLiteral("Výsledek hospodaření")}));
    // Both amount columns must be built the same way, so each check runs for D and again for E.
    for (int sl : {4, 5}) {
        const QChar c = QLatin1Char(sl == 4 ? 'D' : 'E');
        EXPECT_EQ(l->vzorec(6, sl), QStringLiteral("SUM(%1:%2)").arg(c + QStringLiteral("4"), c + QStringLiteral("5")));
        // With one revenue account the range starts and ends in the same row: SUM(D7:D7).
        EXPECT_EQ(l->vzorec(8, sl), QStringLiteral("SUM(%1:%2)").arg(c + QStringLiteral("7"), c + QStringLiteral("7")));
        // The result takes the two totals, not the accounts: SUM(D8,-D6), revenues less costs.
        EXPECT_EQ(l->vzorec(9, sl), QStringLiteral("SUM(%1,-%2)").arg(c + QStringLiteral("8"), c + QStringLiteral("6")));
        EXPECT_EQ(l->bunka(6, sl).toDouble(), l->bunka(4, sl).toDouble() + l->bunka(5, sl).toDouble());
        EXPECT_EQ(l->bunka(6, sl).toDouble(), 1000.0);
        EXPECT_EQ(l->bunka(8, sl).toDouble(), 1000.0);
        // Here 1000 - 1000 = 0; the stored value is compared with the two totals so that formula
        // and number can't drift apart.
        EXPECT_EQ(l->bunka(9, sl).toDouble(), l->bunka(8, sl).toDouble() - l->bunka(6, sl).toDouble());
    }
}

// "Komplexní rozbor" saved to Excel: five named sheets — the firm with its
// result by formula, the costs by centre with and without the centres'
// subtotals, the costs and revenues in euros at the rate typed (costs
// negative and red), and the centres — read back as another program reads them.
TEST(UzivatelHKnihaObratova, TheComprehensiveAnalysisWritesFiveSheetsWithTheEuroSheetAtTheRateTyped)
{
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.zapisDoklad();
    // The German name is given too, because the sheet of centres has a column for it.
    testsupport::proved(DataModule1->pFIBDBData, "insert into HC51 (STRED, NAZEV, NAZEVDE) values ('01', 'Správa', 'Verwaltung')");
    const int obdobi = testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select max(OBDOBI) from H052")).toInt();
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("komplex.xlsx"));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* seznam = dlg->findChild<QListWidget*>();
            ASSERT_TRUE(seznam);
            const auto polozky = seznam->findItems(QStringLiteral("Hlavní kniha - rozbory"), Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            seznam->setCurrentItem(polozky.first());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
        });
        s.pak([&](QWidget* dlg) {
            auto* u = qobject_cast<TFormUDU*>(dlg);
            ASSERT_TRUE(u);
            u->DBEditObdobi2->setFocus();
            u->DBEditObdobi2->selectAll();
            QTest::keyClicks(u->DBEditObdobi2, QString::number(obdobi));
            // The comprehensive workbook can be chosen only after the Excel box is ticked, so the
            // order of the two clicks can't be swapped.
            EXPECT_FALSE(u->CheckBox6->isEnabled());
            QTest::mouseClick(u->CheckBox1, Qt::LeftButton, {}, QPoint(6, u->CheckBox1->height() / 2));
            ASSERT_TRUE(u->CheckBox6->isEnabled());
            QTest::mouseClick(u->CheckBox6, Qt::LeftButton, {}, QPoint(6, u->CheckBox6->height() / 2));
            ASSERT_TRUE(u->CheckBox6->isChecked());
            EXPECT_FALSE(u->RadioGroup1->isEnabled());
            // Asserted before typing, since keys sent to a hidden rate field would prove nothing
            // about what a user can enter.
            ASSERT_TRUE(u->DBEditKurz->isVisible());
            u->DBEditKurz->setFocus();
            u->DBEditKurz->selectAll();
            // Typed with a decimal comma; the sheet must hold it as the number 25.5.
            QTest::keyClicks(u->DBEditKurz, QStringLiteral("25,5"));
            QTest::mouseClick(u->btnOK, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(fd) << w->metaObject()->className();
            auto* jmeno = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            jmeno->setFocus();
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        QTest::keyClick(d.okno, Qt::Key_F6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(QFileInfo::exists(soubor)) << d.program.odpovedi().texts().join(" | ").toStdString();
    // every sheet's cells, "sheet!A1=value", the formulas' results and, for the
    // euro sheet, the colour of D and E
    const auto bunky = [&](bool vysledky) {
        // Reads the file with a reader that shares no code with the writer. It needs Python 3 at
        // the path given and the openpyxl package. vysledky chooses between the stored results of
        // formulas and the formulas themselves.
        QProcess py;
        // The script prints one line for each filled cell, such as "3!D5=1000". Sheets count from
        // 0, so 3 is the fourth one, the euro sheet, where D and E below row 2 get an extra line
        // with the font colour. Whole floats are printed as integers, so 1000.0 compares as
        // "1000".
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1], data_only=sys.argv[2] == '1')\n"
                                 "print('listy=' + '|'.join(wb.sheetnames))\n"
                                 "for i, ws in enumerate(wb.worksheets):\n"
                                 "    for row in ws.iter_rows():\n"
                                 "        for c in row:\n"
                                 "            if c.value is None: continue\n"
                                 "            v = c.value\n"
                                 "            if isinstance(v, float) and v == int(v): v = int(v)\n"
                                 "            print(f'{i}!{c.coordinate}={v}')\n"
                                 "            if i == 3 and c.column in (4, 5) and c.row > 2:\n"
                                 "                col = c.font.color.rgb if c.font.color is not None else ''\n"
                                 "                print(f'{i}!{c.coordinate}:barva={col}')\n"),
                  soubor, vysledky ? QStringLiteral("1") : QStringLiteral("0")});
        // Waits at most thirty seconds; a timeout or a failing script is reported together with
        // what Python wrote to its error output.
        EXPECT_TRUE(py.waitForFinished(30000) && py.exitCode() == 0) << py.readAllStandardError().toStdString();
        return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const QStringList h = bunky(true);
    ASSERT_FALSE(h.isEmpty());
    EXPECT_EQ(h[0], QStringLiteral("listy=Rozbor za podnik|Náklady za střediska|Náklady bez mezisoučtů|Náklady EUR|Střediska"));
    // Finds an account in column A and gives its row: from "3!A12=602000" the sheet is cut off,
    // then the value, then the letter, leaving 12. Returns 0 when the account isn't on the sheet,
    // which no real row can be.
    const auto radekUctu = [&](int list, const char* ucet) {
        for (const QString& c : h)
            if (c.startsWith(QStringLiteral("%1!A").arg(list)) && c.endsWith(QStringLiteral("=") + QLatin1String(ucet)))
                return c.section(QLatin1Char('!'), 1).section(QLatin1Char('='), 0, 0).mid(1).toInt();
        return 0;
    };
    // The equals sign is part of the prefix searched for, so asking for D1 doesn't also find D12.
    // A cell without a value gives an empty string.
    const auto bunka = [&](int list, const QString& adresa) {
        for (const QString& c : h)
            if (c.startsWith(QStringLiteral("%1!%2=").arg(list).arg(adresa))) return c.section(QLatin1Char('='), 1);
        return QString();
    };
    // the firm: costs 1 000, revenues 1 000, the result 0 as revenues less costs
    bool vysledek = false;
    // Searches by label because the row of the result isn't fixed here; the flag makes the test
    // fail if no such row exists, when the check inside would simply not run.
    for (const QString& c : h)
        if (c.startsWith(QStringLiteral("0!B")) && c.endsWith(QStringLiteral("=Výsledek hospodaření"))) {
            const QString r = c.section(QLatin1Char('!'), 1).section(QLatin1Char('='), 0, 0).mid(1);
            EXPECT_EQ(bunka(0, QStringLiteral("D") + r), QStringLiteral("0")) << h.join('\n').toStdString();
            vysledek = true;
        }
    EXPECT_TRUE(vysledek) << h.join('\n').toStdString();
    // the euro sheet: the rate in E1, revenues positive, costs negative and red, each at 25,5
    EXPECT_EQ(bunka(3, QStringLiteral("E1")), QStringLiteral("25.5"));
    const int r602 = radekUctu(3, "602000"), r501 = radekUctu(3, "501000"), r511 = radekUctu(3, "511000");
    // Row 0 would turn the addresses below into cells that don't exist, so all three rows must be
    // found first.
    ASSERT_TRUE(r602 > 0 && r501 > 0 && r511 > 0) << h.join('\n').toStdString();
    EXPECT_EQ(bunka(3, QStringLiteral("D%1").arg(r602)), QStringLiteral("1000"));
    // 1000 / 25.5 = 39.2157, rounded to two places.
    EXPECT_EQ(bunka(3, QStringLiteral("E%1").arg(r602)), QStringLiteral("39.22"));
    EXPECT_EQ(bunka(3, QStringLiteral("D%1").arg(r501)), QStringLiteral("-600"));
    // 600 / 25.5 = 23.529 and 400 / 25.5 = 15.686, so the costs come to -23.53 and -15.69.
    EXPECT_EQ(bunka(3, QStringLiteral("E%1").arg(r501)), QStringLiteral("-23.53"));
    EXPECT_EQ(bunka(3, QStringLiteral("E%1").arg(r511)), QStringLiteral("-15.69"));
    // The first two digits of the colour are the alpha part, which may be 00 or FF; the red after
    // them is the same, so either form is accepted.
    EXPECT_TRUE(h.contains(QStringLiteral("3!D%1:barva=00FF0000").arg(r501)) || h.contains(QStringLiteral("3!D%1:barva=FFFF0000").arg(r501)))
        << h.join('\n').toStdString();
    // Revenues must not be red, in whichever of the two forms the colour is written.
    EXPECT_FALSE(h.contains(QStringLiteral("3!D%1:barva=00FF0000").arg(r602)) || h.contains(QStringLiteral("3!D%1:barva=FFFF0000").arg(r602)));
    // the costs by centre: no revenue account; the centres' sheet
    EXPECT_EQ(radekUctu(1, "602000"), 0);
    // Any row above 0 means the account is present; where it stands depends on the centres and
    // isn't checked.
    EXPECT_GT(radekUctu(1, "501000"), 0);
    EXPECT_GT(radekUctu(2, "511000"), 0);
    for (const char* c : {"4!A1=Středisko", "4!C1=KST DE", "4!A2=01", "4!B2=Správa", "4!C2=Verwaltung"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(c))) << c << "\n" << h.join('\n').toStdString();
}
