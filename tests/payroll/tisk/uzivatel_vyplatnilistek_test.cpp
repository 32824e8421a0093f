// "Mzdy → Výpočet mezd", F6 "Výplatní lístky" as a user works it on a fresh
// installation: two employees written through "Mzdy → Personalistika", both
// wages of the month computed (F2, Ctrl+Enter), then the payslips of all of
// them, of a range of one and of the marked one, read back from the PDF.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tiskmezd.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/netservers.h"
#include "reports/nahled.h"
#include "shared/dialogs/formhd5.h"
#include "shared/dialogs/formtd1.h"
#include "shared/printing/soubory.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tvl(const char* t) { return QString::fromUtf8(t); }
// A row comes back as one string with its columns joined by "|", so employee 1 reads "1|Nováková"
// and a whole result set can be compared with a QStringList in one check.
QStringList radkyVl(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// F6, the payslips chosen in the print list, the print dialog set by `nastav`,
// the preview saved as `jmeno`.pdf; its text.
QString vyplatniListky(TFormM12* f, const QString& slozka, const QString& jmeno, std::function<void(TFormMD2*)> nastav)
{
    // The steps are queued before F6 is clicked, in the order the windows open: print list, print
    // dialog, preview. The windows open within that click, so a step added after it would come too
    // late.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
    s.pak([nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        // A failed ASSERT inside the lambda returns from this step, not from the test. The class
        // name in the message tells which window came up in place of the expected dialog.
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The callback runs while the dialog still shows what it opened with, so a caller can
        // check the defaults first and change them afterwards; OK is pressed here and not by the
        // caller.
        nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // thousands are grouped with a no-break space
    return testsupport::textPdf(slozka + QLatin1Char('/') + jmeno + QStringLiteral(".pdf")).replace(QChar(0xA0), QLatin1Char(' '));
}

}   // namespace

// Three prints from one open form, and their order matters: the first expects the box for marked
// employees to be disabled, which holds only while nothing is marked, so the part that marks a row
// has to come last.
TEST(UzivatelVyplatniListek, ThePayslipsOfTheMonthPrintForAllAndOnlyForTheRangeGiven)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    // A fatal failure in a helper ends just that helper. The macro stops the test here too, so
    // that the later steps do not run without the employee they rely on.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    // The numbers are fixed here because the rest of the test depends on them: 1 is Nováková, 2 is
    // Dvořák, and the range typed below names employee 2.
    ASSERT_EQ(radkyVl(QStringLiteral("select CPRACOV, PRIJMENI from M020 order by CPRACOV")),
              (QStringList{Tvl("1|Nováková"), Tvl("2|Dvořák")}));
    program.odpovedi().clear();
    // The period is year and month in one number, 2026 * 100 + 1 = 202601. The print dialog is
    // expected to offer the same month split into "1" and "2026".
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tvl("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 0));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 1));
    // The casts drop the decimals, so the comparison does not depend on how amounts are formatted.
    // Net wage and payout are both 24590 for both employees, which is what the count of amounts in
    // the PDF builds on.
    ASSERT_EQ(radkyVl(QStringLiteral("select CPRACOV, OBDOBI, cast(CIMZDA as integer), cast(DOPLATEK as integer) from M030 order by CPRACOV")),
              (QStringList{QStringLiteral("1|202601|24590|24590"), QStringLiteral("2|202601|24590|24590")}));
    EXPECT_TRUE(f->btnF6->isEnabled());

    // Each print saves under its own name in this folder, so a later check cannot read the PDF of
    // an earlier print. The folder and the PDFs go away with the object at the end of the test.
    QTemporaryDir vystup;
    // all employees
    const QString vse = vyplatniListky(f, vystup.path(), QStringLiteral("vse"), [](TFormMD2* d) {
        // No employee is marked yet, so the choice of marked ones is not offered.
        EXPECT_FALSE(d->CheckBoxOzn->isEnabled());
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
        EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
        // Ticked, this box selects all employees; the range print below has to clear it before the
        // numbers in CPracov1 and CPracov2 are used.
        d->CheckBox1->setChecked(true);
    });
    // No message may have been shown since the answers were last cleared; if one was, its text is
    // printed with the failure.
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(vse.contains(Tvl("Výplatní lístek"))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(Tvl("Nováková Jana"))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(Tvl("Dvořák Petr"))) << vse.toStdString();
    EXPECT_TRUE(vse.contains(Tvl("Čistá mzda"))) << vse.toStdString();
    // Two payslips with the amount twice on each give 2 * 2 = 4. An exact count also catches a
    // payslip that is missing (2) or printed twice (6), which a plain contains would not.
    EXPECT_EQ(vse.count(QStringLiteral("24 590,00")), 4) << vse.toStdString();   // net and payout of each
    // The payout in words stands once on a payslip: 24 590 is "dvacetčtyřitisíce" and
    // "pětsetdevadesát", so two payslips give 2.
    EXPECT_EQ(vse.count(Tvl("=dvacetčtyřitisíce=pětsetdevadesát=")), 2) << vse.toStdString();
    EXPECT_TRUE(vse.contains(TH002.Nazev.str().trimmed())) << vse.toStdString();

    // the range of employee 2 alone: the other one gets no payslip
    const QString jeden = vyplatniListky(f, vystup.path(), QStringLiteral("jeden"), [](TFormMD2* d) {
        d->CheckBox1->setChecked(false);
        d->CPracov1->setText(QStringLiteral("2"));
        // The upper end stays empty. Employee 2 has the highest number here, so the expected
        // result is the same whether an empty end means this one employee or everyone from 2 up.
        d->CPracov2->clear();
    });
    EXPECT_TRUE(jeden.contains(Tvl("Dvořák Petr"))) << jeden.toStdString();
    // The surname alone is searched for, so any trace of the other employee fails the check, not
    // just a full payslip heading.
    EXPECT_FALSE(jeden.contains(Tvl("Nováková"))) << jeden.toStdString();

    // the second employee marked with Space in the list: the dialog offers only the marked ones
    f->PageControl1->setCurrentIndex(0);
    f->activateWindow();
    // The key press below names no widget and goes to whatever has the focus, so the window is
    // activated and the grid focused first.
    f->DBGrid1->setFocus();
    // Rows count from 0, so index 1 is the second employee.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(1, 0));
    // Lets the form follow the new current row before Space marks it.
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::zpracujUdalosti();
    const QString oznaceny = vyplatniListky(f, vystup.path(), QStringLiteral("oznaceny"), [](TFormMD2* d) {
        // With a mark present the box is enabled and already ticked, in contrast to the first
        // print.
        EXPECT_TRUE(d->CheckBoxOzn->isEnabled());
        EXPECT_TRUE(d->CheckBoxOzn->isChecked());
        EXPECT_FALSE(d->CheckBox1->isChecked());
        // Employee 1 is typed on purpose: if the range were used, Nováková would be printed, and
        // the check that she is absent would fail.
        d->CPracov1->setText(QStringLiteral("1"));   // the marks take precedence over the range
    });
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(oznaceny.contains(Tvl("Dvořák Petr"))) << oznaceny.toStdString();
    EXPECT_FALSE(oznaceny.contains(Tvl("Nováková"))) << oznaceny.toStdString();
}

// Marked employees reach the selection only as numbers: a key that is no
// employee number is refused before any SQL is built.
TEST(UzivatelVyplatniListek, MarkedKeysAreTakenOnlyAsEmployeeNumbers)
{
    // The numbers expected in cisla count only where chyba is false. " 5 " with an empty key gives
    // {5}: blanks around a number are ignored and an empty key is skipped without an error. "-4"
    // is refused as negative, and "2,5" is refused as a whole, neither cut to 2 nor split into 2
    // and 5.
    const struct { QStringList klice; bool chyba; std::vector<int> cisla; } pripady[] = {
        {{QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("12")}, false, {3, 7, 12}},
        {{QStringLiteral(" 5 "), QString()}, false, {5}},
        {{QStringLiteral("1) or (1=1")}, true, {}},
        {{QStringLiteral("-4")}, true, {}},
        {{QStringLiteral("2,5")}, true, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.klice.join(QLatin1Char('|')).toStdString());
        if (p.chyba) {
            EXPECT_THROW(TiskMezd::CislaPracovniku(p.klice), std::runtime_error);
        } else {
            // The vectors are compared element by element, so the numbers must also keep the order
            // of the keys: 3, 7, 12.
            EXPECT_EQ(TiskMezd::CislaPracovniku(p.klice), p.cisla);
        }
    }
}

// "Mzdy → Personalistika", F6: the personnel book offers the payslips of the
// payroll month (and no report still to come), for the employee marked in its list.
TEST(UzivatelVyplatniListek, ThePersonnelBookPrintsThePayslipsOfTheMarkedEmployee)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    // The helper fills this pointer with the wage form. Here it is needed just for the call, as
    // the test goes on in the personnel book; the wages themselves must exist for the payslip to
    // show amounts.
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, m12));

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->pFIBDataSet1->RecordCount(), 2);
    f->PageControl1->setCurrentIndex(0);
    f->activateWindow();
    f->DBGrid1->setFocus();
    // The order of rows in the book is not assumed: the loop moves down until the dataset stands
    // on employee 2. Events are processed before the number is read, so that the dataset has
    // followed the grid. If no row matched, the check of f5key below would stop the test.
    for (int r = 0; r < 2; ++r) {
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        if (f->pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() == 2) break;
    }
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::zpracujUdalosti();
    // The marked keys are kept as text, and exactly one is expected, so a second mark left by
    // mistake would fail here and not later in the PDF.
    ASSERT_EQ(f->f5key, QStringList{QStringLiteral("2")});

    QTemporaryDir vystup;
    // Filled by the first step while the print list is open and compared after all the windows are
    // closed.
    QStringList nabidka;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The entries of f6param run parallel to the rows of ListBox1, so the row index finds
            // the report's name. The offer is read before a report is chosen, since the choice
            // moves on to the next window.
            for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->f6param[size_t(i)].NAZEV.str().trimmed();
            testsupport::nahledSestavy(QStringLiteral("TMZVYPL1"))(w);
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
            EXPECT_TRUE(d->CheckBoxOzn->isEnabled());
            EXPECT_TRUE(d->CheckBoxOzn->isChecked());
            EXPECT_FALSE(d->CheckBox1->isChecked());
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("personalistika")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The whole offer is compared, order included, so adding, removing or moving a report in this
    // book needs a change here.
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("TMZVYPL1"), QStringLiteral("TMZSEVL1"), QStringLiteral("TMZZALI1"),
                                    QStringLiteral("TMZVYLI1"), QStringLiteral("TMZLIST1"), QStringLiteral("TMZ13PL1"),
                                    QStringLiteral("TMZPRAC1"), QStringLiteral("TMZMVYM1"), QStringLiteral("TMZPSLE1"),
                                    QStringLiteral("TMZPZAM1"), QStringLiteral("TMZPZDP1")}));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString text = testsupport::textPdf(vystup.path() + QStringLiteral("/personalistika.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(text.contains(Tvl("Dvořák Petr"))) << text.toStdString();
    EXPECT_FALSE(text.contains(Tvl("Nováková"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("24 590,00")), 2) << text.toStdString();   // net and payout
    // the payout list from the same book takes the same marked employee
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYLI1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // Space was not pressed again, so this also shows that the mark outlives the first
            // print.
            EXPECT_TRUE(d->CheckBoxOzn->isChecked());
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("listina")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString listina = testsupport::textPdf(vystup.path() + QStringLiteral("/listina.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(listina.contains(Tvl("Dvořák"))) << listina.toStdString();
    EXPECT_FALSE(listina.contains(Tvl("Nováková"))) << listina.toStdString();
    EXPECT_TRUE(listina.contains(QStringLiteral("24 590,00"))) << listina.toStdString();
}

// One employee's payslip previewed and sent from the preview's "E-mail": the
// attachment is named after the month's payslip and its employee, the mail
// carries it, and no file of it is left in the work folder.
TEST(UzivatelVyplatniListek, APayslipMailedFromThePreviewIsNamedAndLeavesNoFile)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    program.odpovedi().clear();

    // The server has to exist before the mail settings are written, because the port is read from
    // it.
    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("mzdy@firma.cz");
    // The listing taken before the mail is compared with the one after it, so any file left over
    // is found, whatever its name, and not just the attachment.
    const QStringList predtim = QDir(VratPracovniSlozku()).entryList(QDir::Files);
    QString priloha, predmet;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->CheckBox1->setChecked(false);
            d->CPracov1->setText(QStringLiteral("2"));
            d->CPracov2->clear();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        // The mail dialog opens from within this step, while the preview is still open, so it
        // needs a script of its own, set up before the action is triggered.
        s.pak([&](QWidget* w) {
            auto* n = qobject_cast<TFormSestP*>(w);
            ASSERT_TRUE(n) << w->metaObject()->className();
            testsupport::ModalniSkript posta;
            posta.pak([&](QWidget* d) {
                auto* hd5 = qobject_cast<TFormHD5*>(d);
                ASSERT_TRUE(hd5) << d->metaObject()->className();
                predmet = hd5->EditPredmet->text();
                ASSERT_EQ(hd5->ListBox1->count(), 1);
                // The list shows the path in quotes; they are removed so that the file can be
                // looked up, here and again after sending.
                priloha = hd5->ListBox1->item(0)->text().remove(QLatin1Char('"'));
                // The attachment must exist while the mail dialog is open. The same path is
                // checked again at the end, when the file must be gone.
                EXPECT_TRUE(QFileInfo::exists(priloha)) << priloha.toStdString();
                hd5->EditKomu->setText(QStringLiteral("petr@example.cz"));
                hd5->Odeslat();
            });
            n->ActionMail->trigger();
            // The preview stays open after the mail is sent and has to be closed here for the F6
            // click to return.
            n->reject();
        });
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(predmet, Tvl("Výplatní lístek za období 202601 - 2 Dvořák Petr"));
    // The file name is the subject with spaces turned into underscores and ".pdf" added: "202601 -
    // 2 Dvořák Petr" becomes "202601_-_2_Dvořák_Petr.pdf".
    EXPECT_EQ(QFileInfo(priloha).fileName(), Tvl("Výplatní_lístek_za_období_202601_-_2_Dvořák_Petr.pdf"));
    // Fatal, because the next line takes the first mail by index.
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_TRUE(netservers::Server::read(smtp.mails()[0]).contains("JVBERi0"));   // the PDF went with it
    EXPECT_FALSE(QFileInfo::exists(priloha));
    EXPECT_EQ(QDir(VratPracovniSlozku()).entryList(QDir::Files), predtim);
}

// F6, the payslips, "Odeslat email" of the print dialog: the payslip goes to
// the address typed there through the installation's mail server, under the
// payslip's subject, its pages attached, and no attachment is left behind; with
// no address typed the dialog's user is told so and nothing is written.
TEST(UzivatelVyplatniListek, APayslipMailedFromThePrintDialogGoesToTheAddressTypedAndLeavesNoFile)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    program.odpovedi().clear();

    netservers::Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("mzdy@firma.cz");
    const QStringList predtim = QDir(VratPracovniSlozku()).entryList(QDir::Files);
    // the print list's "Odeslat email" with `adresa` typed, the payslip of employee 2
    const auto odesli = [&](const QString& adresa) {
        // Two steps are enough here: mailing from the print list goes through the print dialog but
        // opens no preview to save or close.
        testsupport::ModalniSkript s;
        s.pak([adresa](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const int i = testsupport::radekSestavy(d, QStringLiteral("TMZVYPL1"));
            // A report that is not in the list gives a negative row; stopping here keeps it from
            // being set as the current row.
            ASSERT_GE(i, 0);
            d->ListBox1->setCurrentRow(i);
            // The page with the address field is brought up before the field gets the focus and
            // the typed text. An empty address types nothing and leaves the field as it is.
            d->PageControl1->setCurrentIndex(1);
            d->Edit2->setFocus();
            QTest::keyClicks(d->Edit2, adresa);
            QTest::mouseClick(d->btnEmail, Qt::LeftButton);
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->CheckBox1->setChecked(false);
            d->CPracov1->setText(QStringLiteral("2"));
            d->CPracov2->clear();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    };

    // no address: said, nothing sent, nothing written
    odesli(QString());
    // The complete list is compared, so the refusal must show this one message and no other.
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tvl("Není zadána adresa, na kterou se má e-mail odeslat (\"Odeslání mailu - adresa\") !\rE-mail nebyl odeslán.")});
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_EQ(QDir(VratPracovniSlozku()).entryList(QDir::Files), predtim);
    // Cleared so that the check after the second attempt sees only messages of that attempt.
    program.odpovedi().clear();

    // The query of K031 below has no condition and expects a single row, so it would also fail if
    // the refused attempt had been recorded.
    odesli(QStringLiteral("petr@example.cz"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = netservers::Server::read(smtp.mails()[0]);
    EXPECT_TRUE(mail.contains("petr@example.cz")) << mail.left(2000).toStdString();
    // From the print dialog the payslip goes out as RTF, whereas the preview attaches a PDF.
    EXPECT_TRUE(mail.contains(".rtf")) << mail.left(2000).toStdString();
    // the book of sent mail: the address and the month's payslip of its employee
    EXPECT_EQ(radkyVl(QStringLiteral("select ADRESAT, PREDMET from K031")),
              QStringList{Tvl("petr@example.cz|Výplatní lístek za období 202601 - 2 Dvořák Petr")});
    EXPECT_EQ(QDir(VratPracovniSlozku()).entryList(QDir::Files), predtim);
}
