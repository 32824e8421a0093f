// "Účetnictví → DPH", button "Tisk", the prints that wait for their tab's
// computation, as a user meets them from a fresh first start: each refused
// with its message before the computation; the reverse-charge statement
// written for the 602 form filler (named while none is set up, then handed
// to the one set up with the filler's form and the file as two arguments)
// or printed as a report; the OSS overview of one country as filtered.
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include "accounting/dph/formu51.h"
#include "accounting/dph/formularpdf.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_tiskdalsi {
namespace {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;

// Fixture for the print tests. SetUp fills in the filing data, a test brings up the DPH window in
// w and computes a tab, and tiskVybrane() presses "Tisk", drives the modal dialogs and hands back
// the text of the printed PDF. Rows a test needs go into the database before the computation that
// is to find them.
class UzivatelTiskDalsi : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    // Null until otevri(), or the test itself, has found the window. The pointer is borrowed from
    // the program and not deleted here.
    TFormU51* w = nullptr;
    QTemporaryDir vystup;

    void SetUp() override
    {
        // Moves Qt's standard locations to test folders, so that what is written there stays apart
        // from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // A fatal failure inside a helper returns from that helper alone; the wrapper is what
        // stops the caller too. From SetUp it also keeps the test body from running.
        ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}}));
    }
    // Runs after a failed test as well, so test mode does not leak into later tests of the same
    // process.
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
    // Opens the window from the menu and types the period 202612, the one the rows of the tests
    // that use it belong to.
    void otevri()
    {
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
        zpracuj();
        w = p.okno<TFormU51>();
        ASSERT_TRUE(w);
        UzivatelskyProgram::klikni(w->DBEdit1);
        testsupport::prepis(w->DBEdit1, QStringLiteral("202612"));
        // Leaving the field is what hands over the typed period. The check below therefore reads
        // the record and not the edit, whose text would look right either way.
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
        ASSERT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612) << cesta::zpravy(p).toStdString();
    }
    // Clicks the middle of the tab as a user would instead of setting the index; the closing check
    // catches a click that did not change the page. i counts from zero.
    void zalozka(int i)
    {
        QTabBar* tb = w->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(i).center());
        zpracuj();
        ASSERT_EQ(w->PageControl1->currentIndex(), i);
    }
    // "Tisk" on the report preselected, previewed; the PDF text, empty when nothing printed.
    QString tiskVybrane(const QString& ocekavana, const char* jmeno, bool nahled = true)
    {
        {
            // The steps are queued before the click, because "Tisk" opens modal dialogs and the
            // click returns after they close. The inner block ends the script before the PDF is
            // looked for.
            testsupport::ModalniSkript s;
            s.pak([=](QWidget* w0) {
                auto* d = qobject_cast<TFormTD1*>(w0);
                ASSERT_TRUE(d) << w0->metaObject()->className();
                // The row is checked, not selected: the click on preview prints whatever the
                // window has preselected, so a wrong preselection must fail here.
                ASSERT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, ocekavana)) << ocekavana.toStdString();
                QTest::mouseClick(d->btnPreview, Qt::LeftButton);
            });
            // A print expected to be refused opens no preview, so no step is queued for one.
            if (nahled) s.pak(cesta::ulozNahled(vystup.path(), QLatin1String(jmeno)));
            cesta::klikni(w->btnTisk);
        }
        // The name must be new within the test; otherwise a PDF saved earlier would be read as the
        // result of a print that never happened.
        const QString pdf = vystup.filePath(QLatin1String(jmeno) + QStringLiteral(".pdf"));
        // Non-breaking spaces become plain ones, so that an amount can be searched for as "1
        // 000,00".
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf, true).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
    }
    static QString obsah(const QString& soubor)
    {
        QFile f(soubor);
        // A file that cannot be opened reads as empty, which fails the caller's check. Latin-1
        // turns each byte into one character, enough for the ASCII tags and digits looked for, but
        // not for accented letters stored as UTF-8.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(UzivatelTiskDalsi, EachTabsReportWaitsForItsComputation)
{
    ASSERT_NO_FATAL_FAILURE(otevri());
    // Each row holds the tab, the page inside it, the report expected to be preselected and the
    // refusal. The inner page matters on tab 4 alone, where page 0 belongs to TDPHP921 and page 1
    // to TDPHP922.
    const std::tuple<int, int, const char*, const char*> pripady[] = {
        {2, 0, "TDPHKZ51", "Kontrola dosud nebyla provedena !"},
        {4, 0, "TDPHP921", "Výpočet dosud nebyl proveden !"},
        {4, 1, "TDPHP922", "Výpočet dosud nebyl proveden !"},
        {5, 0, "TDPHKH11", "Výpočet dosud nebyl proveden !"},
        {6, 0, "TDPHOSS1", "Výpočet dosud nebyl proveden !"},
    };
    for (const auto& [tab, vnitrni, sestava, zprava] : pripady) {
        SCOPED_TRACE(sestava);
        ASSERT_NO_FATAL_FAILURE(zalozka(tab));
        if (tab == 4) w->PageControl51->setCurrentIndex(vnitrni);
        // Cleared for each row, so that the list compared below holds this print's messages and
        // none left from the row before.
        p.odpovedi().clear();
        EXPECT_TRUE(tiskVybrane(u(sestava), sestava, false).isEmpty());
        // Comparing the whole list also proves that no second message or question followed.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)});
    }
    // the search by VAT type found nothing: the records computed when asked, then told
    ASSERT_NO_FATAL_FAILURE(zalozka(1));
    w->PageControl12->setCurrentIndex(2);
    p.odpovedi().clear();
    // The answer has to be waiting before the click, as the question comes up while the click is
    // still being handled.
    p.odpovedi().answer(ui::Yes);
    EXPECT_TRUE(tiskVybrane(u("TDPHZP31"), "zp31", false).isEmpty());
    // Shows that the computation really ran, so the second message reports an empty result and not
    // a missing computation.
    EXPECT_TRUE(w->vypPrehledu);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Nebyl proveden výpočet ! Provést výpočet ?"), u("Pro tiskovou sestavu nebyly nalezeny žádné doklady !")}));
}

TEST_F(UzivatelTiskDalsi, TheReverseChargeStatementForTheFormFillerOrAsAReport)
{
    // The head in H023 and its line in H024 belong together by FAKTURA, and OBDOBIDPH matches the
    // period otevri() types.
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, DIC, KURZ, KOEFKURZU) "
                    "values (202600201, '2026-12-10', '2026-12-10', 202612, 'Hutě a.s.', 'CZ45193258', 1, 1)"));
    cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, SAZBADPH, KODPP, MNOZ, MJ, POPIS) "
                    "values (202600201, 1, '420', 1000, 21, 5, 40, 'kg', 'Šrot ocel')"));
    ASSERT_NO_FATAL_FAILURE(otevri());
    ASSERT_NO_FATAL_FAILURE(zalozka(4));
    // F8 computes the tab being shown: here it sets vypPrilohy92, on tab 5 of a later test vypKH.
    // The tab must therefore be chosen first.
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPrilohy92) << cesta::zpravy(p).toStdString();
    // The computation has to end on inner page 1, since that page decides that TDPHP922 is the
    // report preselected below.
    ASSERT_EQ(w->PageControl51->currentIndex(), 1);

    // Yes, no filler set up: the statement written and named, nothing previewed
    const QString soubor = QDir(dph::SlozkaDatFormularu()).filePath(u("DPHEVD_DOD_202612.XML"));
    // A file left by an earlier run would satisfy the existence check even if nothing were written
    // now.
    QFile::remove(soubor);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w0) {
            auto* d = qobject_cast<TFormTD1*>(w0);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, u("TDPHP922")));
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        cesta::klikni(w->btnTisk);
    }
    // The expected wording comes from the program's own function, so this pins the path named and
    // the order of the two messages, not the text itself.
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Tisk pomocí formuláře 602XML ?"), dph::TextBezVyplnovace(soubor)}));
    ASSERT_TRUE(QFileInfo::exists(soubor));
    EXPECT_TRUE(obsah(soubor).contains(u("<DPHEVD"))) << obsah(soubor).toStdString();
    // Searched without the "CZ" prefix, so the check holds for the digits of the customer's number
    // alone.
    EXPECT_TRUE(obsah(soubor).contains(u("45193258")));

    // a filler set up gets its form and the file, each one argument
    const QString skript = vystup.filePath(QStringLiteral("filler.sh"));
    const QString argumenty = vystup.filePath(QStringLiteral("argumenty.txt"));
    {
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script plays the filler and writes each argument on its own line, so a path split in
        // two or two arguments run together would show. arg() fills in %1 and leaves %s for the
        // shell's printf.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(argumenty).toUtf8());
        // Closing flushes the text, so the whole script is on disk before the program starts it.
        f.close();
        // Without the owner's execute bit the script could not be started as a program.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Both parameters are stored under this computer's number, and before "Tisk" is pressed again.
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kVyplnovacProgram), skript);
    // One argument to a line: "-f" goes through as it is, the two marks are replaced by the form's
    // path and the written file, which makes three arguments.
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kVyplnovacArgumenty), QStringLiteral("-f\n%FORMULAR%\n%SOUBOR%"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w0) { QTest::mouseClick(qobject_cast<TFormTD1*>(w0)->btnPreview, Qt::LeftButton); });
        cesta::klikni(w->btnTisk);
    }
    // With a filler set up the question is still asked, but the message naming the file no longer
    // follows.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Tisk pomocí formuláře 602XML ?")});
    // The script runs as a process of its own, so its output may appear after the click has
    // returned. The wait ends after ten seconds, and a file still absent then reads as empty and
    // fails the comparison.
    QDeadlineTimer konec(10000);
    while (!QFile::exists(argumenty) && !konec.hasExpired()) QThread::msleep(20);
    // The shell creates the output file before the loop has written to it; the pause lets the
    // lines get there.
    QThread::msleep(100);
    EXPECT_EQ(obsah(argumenty), u("-f\n") + dph::SouborFormulare602(u("UDPHEVD.zfo")) + u("\n") + soubor + u("\n"));

    // No: the supplier side's report
    p.odpovedi().clear();
    // The filler stays set up from the step above, so it is the answer alone that leads to the
    // report.
    p.odpovedi().answer(ui::No);
    const QString pdf = tiskVybrane(u("TDPHP922"), "p922");
    ASSERT_FALSE(pdf.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(pdf.contains(u("poskytovatel plnění"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u("CZ45193258"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u("1 000,00"))) << pdf.toStdString();
}

TEST_F(UzivatelTiskDalsi, TheOssOverviewPrintsTheCountryShown)
{
    // Two invoices of kind 91, DE over 200 EUR and AT over 50 EUR. The first arg() fills the
    // number into %1, the second fills %2 and %3 at once, each wherever it occurs, so the base and
    // the invoice total are equal.
    for (const auto& [cislo, kod, zaklad] : {std::tuple{202600301, "DE", "200"}, {202600302, "AT", "50"}})
        cesta::proved(u("insert into H023 (FAKTURA, NAZEV, KODZEME, ZEME, DATVYST, DATDPH, OBDOBIDPH, MENA, KURZ, KOEFKURZU, "
                        "KCBD2, KCDPH2, DPH2, FAKTCELK, VYVOZ_TYP) values (%1, 'Kunde %2', '%2', '', '2026-12-08', '2026-12-08', "
                        "202612, 'EUR', 25, 1, %3, 0, 19, %3, '91')")
                          .arg(cislo)
                          .arg(QLatin1String(kod), QLatin1String(zaklad)));
    ASSERT_NO_FATAL_FAILURE(otevri());
    ASSERT_NO_FATAL_FAILURE(zalozka(6));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_EQ(w->CRDBGrid71->model()->rowCount(), 2) << cesta::zpravy(p).toStdString();
    const int de = w->ComboBox71->findText(u("DE"));
    // DE must have an entry before it, which leaves the Down key below something to step over; a
    // country not found gives -1 and fails here too.
    ASSERT_GT(de, 0);
    w->ComboBox71->setFocus();
    while (w->ComboBox71->currentIndex() < de) QTest::keyClick(w->ComboBox71, Qt::Key_Down);
    zpracuj();
    // One of the two rows is left, so the filter has worked before anything is printed.
    ASSERT_EQ(w->CRDBGrid71->model()->rowCount(), 1);
    p.odpovedi().clear();
    const QString pdf = tiskVybrane(u("TDPHOSS1"), "oss");
    ASSERT_FALSE(pdf.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(pdf.contains(u("Přehled OSS"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u("202600301")));
    // The Austrian invoice was in the grid before filtering; its absence shows that the print
    // follows the filter.
    EXPECT_FALSE(pdf.contains(u("202600302"))) << pdf.toStdString();
}

TEST_F(UzivatelTiskDalsi, TheControlStatementBySectionAndItsSummary)
{
    // The control statement has its own period column, OBDOBIKH, filled here beside OBDOBIDPH. The
    // amounts agree: 20000 + 4200 = 24200.
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, OBDOBIKH, NAZEV, DIC, KURZ, KOEFKURZU, KCBD2, KCDPH2, "
                    "KCCELC, FAKTCELK) values (202600401, '2026-12-03', '2026-12-03', 202612, 202612, 'Odběratel', 'CZ12345678', "
                    "1, 1, 20000, 4200, 24200, 24200)"));
    cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, SAZBADPH) values (202600401, 1, '210', 20000, 21)"));
    ASSERT_NO_FATAL_FAILURE(otevri());
    ASSERT_NO_FATAL_FAILURE(zalozka(5));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypKH) << cesta::zpravy(p).toStdString();
    // Prints one report of the tab. A null sekce means that the report asks for no section, so no
    // step is queued for the question; the steps must stand in the order in which the dialogs
    // open.
    const auto tiskKH = [&](const char* sestava, const char* sekce, const char* jmeno) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QLatin1String(sestava)));
        if (sekce)
            s.pak([=](QWidget* w0) {
                auto* d = qobject_cast<QInputDialog*>(w0);
                ASSERT_TRUE(d) << w0->metaObject()->className();
                EXPECT_EQ(d->windowTitle(), u("Výběr sekce (A1,A2,...,B3)"));
                d->setTextValue(QLatin1String(sekce));
                d->accept();
            });
        s.pak(cesta::ulozNahled(vystup.path(), QLatin1String(jmeno)));
        cesta::klikni(w->btnTisk);
        const QString pdf = vystup.filePath(QLatin1String(jmeno) + QStringLiteral(".pdf"));
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf, true).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
    };
    // the section typed in lower case is that section; one of none is every section
    const QString a4 = tiskKH("TDPHKH11", "a4", "kh_a4");
    EXPECT_TRUE(a4.contains(u("12345678")) && a4.contains(u("20 000,00"))) << a4.toStdString();
    const QString b2 = tiskKH("TDPHKH11", "B2", "kh_b2");
    // Needed before the next check, which an empty text from a failed print would also pass.
    ASSERT_FALSE(b2.isEmpty());
    EXPECT_FALSE(b2.contains(u("12345678"))) << b2.toStdString();
    const QString vse = tiskKH("TDPHKH11", "X9", "kh_vse");
    EXPECT_TRUE(vse.contains(u("12345678"))) << vse.toStdString();
    const QString souhrn = tiskKH("TDPHKH21", nullptr, "kh21");
    EXPECT_TRUE(souhrn.contains(u("Kontrolní hlášení - souhrn oddílů"))) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(u("A4")) && souhrn.contains(u("20 000,00"))) << souhrn.toStdString();
}

TEST_F(UzivatelTiskDalsi, AReturnOf2014GoesToTheFormFillerOfItsYear)
{
    // The year is switched first and the filing data entered after it, because what SetUp entered
    // was given before the switch.
    ASSERT_NO_FATAL_FAILURE(cesta::rokFirmy(p, "2014"));
    ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}, {"OKEC", "620000"}}));
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, DIC, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCCELC, "
                    "FAKTCELK) values (201400501, '2014-12-03', '2014-12-03', 201412, 'Odběratel', 'CZ12345678', 1, 1, 1000, 210, "
                    "1210, 1210)"));
    cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, SAZBADPH) values (201400501, 1, '210', 1000, 21)"));
    const QString skript = vystup.filePath(QStringLiteral("filler.sh"));
    const QString argumenty = vystup.filePath(QStringLiteral("argumenty.txt"));
    {
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(argumenty).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The program alone is set, with no argument pattern, so the script is expected to get two
    // arguments, the form and the file, without "-f".
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kVyplnovacProgram), skript);
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    zpracuj();
    w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    // otevri() is not used here, as it types a period of 2026. The year is checked before a period
    // is typed into the window.
    ASSERT_EQ(w->rokDPH, 2014);
    UzivatelskyProgram::klikni(w->DBEdit1);
    testsupport::prepis(w->DBEdit1, QStringLiteral("201412"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    // Tab has moved the focus on; it is put back into the period field before F8 is pressed.
    w->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPriznani) << cesta::zpravy(p).toStdString();
    // Declared outside the script, because the list item can be read while the dialog is open and
    // the text is compared after it has closed.
    QString popis;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w0) {
            auto* d = qobject_cast<TFormTD1*>(w0);
            ASSERT_TRUE(d);
            const int i = testsupport::radekSestavy(d, u("TDPHPR09"));
            ASSERT_EQ(d->ListBox1->currentRow(), i);
            popis = d->ListBox1->item(i)->text();
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        cesta::klikni(w->btnTisk);
    }
    EXPECT_EQ(popis, u("Přiznání k DPH - formulář 602XML 18"));
    // Unlike the reverse-charge statement, this report asks nothing: the entry chosen is already
    // the filler's form.
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    const QString soubor = QDir(dph::SlozkaDatFormularu()).filePath(u("DPHDP3-201412.XML"));
    EXPECT_EQ(w->souborFormulare, soubor);
    EXPECT_TRUE(obsah(soubor).contains(u("<DPHDP3"))) << obsah(soubor).toStdString();
    QDeadlineTimer konec(10000);
    while (!QFile::exists(argumenty) && !konec.hasExpired()) QThread::msleep(20);
    QThread::msleep(100);
    // the filler's form of 2014, then the return's file
    EXPECT_EQ(obsah(argumenty), dph::SouborFormulare602(u("U5401_18_2014.zfo")) + u("\n") + soubor + u("\n"));
}

} // namespace
} // namespace uzivatel_tiskdalsi
