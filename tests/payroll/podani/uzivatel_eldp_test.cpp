// The pension insurance record sheets in "Mzdy → Komunikace - ČSSZ, ZP" as a
// user works them on a fresh installation: two employees written through
// "Mzdy → Personalistika", their January wages computed in "Mzdy → Výpočet
// mezd"; F2 offers the record sheets of the payroll year, "Výpočet" reads
// them from the ledger once, a line corrected in the grid, written, and the
// file saved for the portal (valid under the authority's schema), also of the
// one employee current on the detail page.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formm21.h"
#include "payroll/podani/portal.h"
#include "payroll/predanipodani.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "payroll/formmd2.h"
#include "payroll/tisksocialni.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

// The literals hold Czech letters as UTF-8 bytes. Read as Latin-1, each accented letter would turn
// into two wrong characters and no caption or message would match.
QString Te(const char* t) { return QString::fromUtf8(t); }
// Queries the firm database. A row comes back as one string with its columns joined by a bar, such
// as 20260001|ELDP|202601|202601, so an expectation compares whole rows in order.
QStringList radkyEldp(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// Common start of the tests below: SetUp builds the employees, their wages and the office
// parameters through the program itself, then leaves the communication form open with no document
// begun. The tests carry on from there through okno, and stranky gathers the addresses the program
// wants to open, so a test can count them.
struct OknoELDP : ::testing::Test {
    UzivatelskyProgram program;
    TFormM21* okno = nullptr;
    QStringList stranky;

    void SetUp() override
    {
        program.odpovedi().clear();
        // Portal pages are recorded here instead of being opened. The handler captures this
        // fixture, so it must not outlive it; TearDown takes it out again.
        podani::NastavOtviraniStranek([this](const QUrl& u) {
            stranky << u.toString();
            return true;
        });
        // The start dates differ on purpose. The first employee began in 2020, before the payroll
        // year, so her sheet must start at 01.01.2026 and not at her own date; the second begins
        // exactly on the year's first day.
        auto [p1, p2] = pracovnicitest::dvaPracovnici();
        p1.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.03.2020")};
        p2.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.01.2026")};
        // A fatal assertion inside a helper returns only from that helper. The wrapper makes SetUp
        // stop as well, so no test goes on with a missing employee or wage.
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
        TFormM12* mzdy = nullptr;
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, mzdy));
        mzdy->close();
        // the office code and variable symbol as "Nastavení parametrů" keeps them (typed there in its own test)
        testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update M001 set DEP = '891', VS1 = '0001234567'"));
        // The statement above changes only the stored row. The record in memory gets the same
        // values before the form is opened, so both sources agree. The sheets later carry the
        // symbol without its leading zeros: 0001234567 becomes 1234567.
        TM001.DEP = QStringLiteral("891");
        TM001.VS1 = QStringLiteral("0001234567");
        // Messages from preparing the data are dropped, so that what a test reads afterwards comes
        // from the form alone.
        program.odpovedi().clear();
        ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Te("Komunikace - ČSSZ, ZP")}));
        okno = program.okno<TFormM21>();
        ASSERT_TRUE(okno);
    }
    // The fixture object is destroyed after its test, and a handler left in place would then write
    // into a dead stranky.
    void TearDown() override { podani::NastavOtviraniStranek({}); }
    // Sends a key to the document list on the first page, whatever page or field was current
    // before. For a key that opens a dialog, a ModalniSkript must already be waiting, because the
    // key call does not return until the dialog closes.
    void naSeznamu(Qt::Key k)
    {
        okno->activateWindow();
        okno->PageControl1->setCurrentIndex(0);
        okno->DBGrid1->setFocus();
        // The page and focus changes have to be delivered before the key, which would otherwise go
        // to the widget focused earlier.
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(k);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // F6 on the current page, "ELDP - soubor pro ČSSZ", saved as `soubor`.
    void ulozSoubor(const QString& soubor, bool zeSeznamu)
    {
        // The steps are queued before the key is sent and answer the dialogs in the order they
        // appear: first the print list, then the file dialog.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> r = d->ListBox1->findItems(Te("ELDP - soubor pro ČSSZ"), Qt::MatchExactly);
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(d->ListBox1->currentItem(), r.first()) << "the file of the document's kind offered";
            d->ListBox1->setCurrentItem(r.first());
            d->btnPreview->click();
        });
        s.pak([soubor](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Te("Výstup dat pro portál ČSSZ"));
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), QStringLiteral("ELDP.XML"));
            jmeno->setFocus();
            // The suggested name is selected whole, so the typed path replaces ELDP.XML instead of
            // being added to it.
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        // The list route switches to the first page. The other route leaves page, row and focus as
        // they are, so the caller must first put the focus on the detail grid and choose the row;
        // the question about one employee depends on it.
        if (zeSeznamu) {
            naSeznamu(Qt::Key_F6);
        } else {
            UzivatelskyProgram::klavesa(Qt::Key_F6);
            UzivatelskyProgram::zpracujUdalosti();
        }
    }
    // Goes into the failure output, so a step that was refused shows what the program said.
    std::string zpravy() { return program.odpovedi().texts().join('\n').toStdString(); }
};

QByteArray obsahEldp(const QString& soubor) { return testsupport::obsahSouboru(soubor); }
// For files written by a started external program, which may finish later than the click that
// launched it. Files the program writes itself are read at once by obsahEldp.
QByteArray pockejNaSouborEldp(const QString& soubor) { return testsupport::pockejNaSoubor(soubor); }
using testsupport::vnejsiProgram;

} // namespace

// Follows one document through its whole life: begun, computed, corrected, written, then exported
// twice. Each stage relies on the one before; the correction of the second row is what later
// identifies that employee in the database and in the single-sheet file.
TEST_F(OknoELDP, TheYearsSheetsAreComputedOnceCorrectedWrittenAndSavedForThePortal)
{
    naSeznamu(Qt::Key_F2);
    // bF2 is true while a new document is being entered and false once it is written, so it tells
    // here that F2 was accepted and, after btnZapsat, that the write went through.
    ASSERT_TRUE(okno->bF2) << zpravy();
    EXPECT_TRUE(okno->RadioELDP->isChecked()) << "a new document starts as the record sheets";
    EXPECT_TRUE(okno->GridELDP->isVisible());
    EXPECT_FALSE(okno->ComboBoxAkce->isVisible());
    EXPECT_FALSE(okno->CheckBoxDoh->isVisible());
    EXPECT_EQ(okno->LabelRozsah->text(), Te("Období od-do"));
    EXPECT_EQ(okno->EditOd->text(), QStringLiteral("202601"));
    EXPECT_EQ(okno->EditDo->text(), QStringLiteral("202601"));
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    ASSERT_EQ(okno->M024->RecordCount(), 2);
    EXPECT_FALSE(okno->btnVypocet->isEnabled()) << "the sheets are computed once";
    EXPECT_FALSE(okno->RadioONZ->isEnabled()) << "the kind is fixed by the computation";
    EXPECT_EQ(okno->LabelOSSZ->text(), Te("OSSZ Ostrava"));
    // January: 31 days insured, the month's 30 000 the base; the one who
    // started earlier from the year's first day
    EXPECT_EQ(cesta::textBunky(okno->GridELDP, 0, "SUR"), Te("Nováková"));
    EXPECT_EQ(cesta::textBunky(okno->GridELDP, 0, "FROA"), QStringLiteral("01.01.2026"));
    // Only January has wages, yet the sheet ends with the year's last day: the period 202601 to
    // 202601 does not shorten these dates.
    EXPECT_EQ(cesta::textBunky(okno->GridELDP, 0, "TOA"), QStringLiteral("31.12.2026"));
    EXPECT_EQ(cesta::textBunky(okno->GridELDP, 1, "SUR"), Te("Dvořák"));
    // a line corrected by hand: excluded days the ledger did not know
    ASSERT_NO_FATAL_FAILURE(cesta::bunka(okno->GridELDP, 1, "DEXA", QStringLiteral("3")));
    // The answer must be queued before the click, since the question is asked and answered while
    // the click is still being handled.
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    // Both sheets belong to one document, so there is a single heading row here against two rows
    // in M024.
    EXPECT_EQ(radkyEldp(QStringLiteral("select DOKLAD, DRUH, OBDOBI1, OBDOBI2 from M027")), QStringList({"20260001|ELDP|202601|202601"}));
    // the totals follow the corrected row
    EXPECT_EQ(radkyEldp(QStringLiteral("select CPRACOV, OBDOBI, YER, TYP, CODA, DINA, DEXA, SDEX, cast(INCA as integer),"
                                       " cast(SINC as integer), COUN, DEP, VARSYM from M024 order by CPRACOV")),
              QStringList({"1|202601|2026|01|1++|31|0|0|30000|30000|1|891|1234567", "2|202601|2026|01|1++|31|3|3|30000|30000|1|891|1234567"}));

    // the file for the portal, where the user saves it
    QTemporaryDir cil;
    // The name differs from the suggested ELDP.XML, which proves that the path typed by the user
    // is the one written.
    const QString soubor = cil.filePath(QStringLiteral("ELDP_2026.XML"));
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // on to the portal
    ulozSoubor(soubor, true);
    EXPECT_TRUE(program.odpovedi().saw(Te("Byl zapsán soubor ") + soubor + "\r" +
                                       Te("Pokračujte ve zpracování souboru na portále ČSSZ nebo soubor zpracujte")))
        << zpravy();
    EXPECT_EQ(stranky.size(), 1);
    // value(0) gives an empty string when nothing was recorded, so a missing page fails the
    // expectation instead of stopping the run. Only the end of the address is compared.
    EXPECT_TRUE(stranky.value(0).endsWith(QStringLiteral("/web/portal/tiskopisy-eldp-2012"))) << stranky.value(0).toStdString();
    // An empty result means the schema check reported no errors.
    EXPECT_EQ(testsupport::ChybySchematu(soubor, testsupport::UradniSchema("ELDP09.xsd")), QString());
    const QByteArray b = obsahEldp(soubor);
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF<?xml")) << "UTF-8 with its byte-order mark";
    // The space after the name limits the count to opening tags with attributes: one per employee,
    // two in all.
    EXPECT_EQ(b.count("<eldp09 "), 2);
    // Compared as raw bytes to prove the encoding: C5 99 is ř and C3 A1 is á. The hexadecimal
    // escape ends before k, which is not a hexadecimal digit.
    EXPECT_TRUE(b.contains("sur=\"Dvo\xC5\x99\xC3\xA1k\"")) << b.toStdString();
    // The name comes from the list of district offices, where office 891 is Ostrava.
    EXPECT_TRUE(b.contains("nam=\"OSSZ Ostrava\"")) << b.toStdString();

    // the detail page on the second sheet: that employee alone when asked so
    okno->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(okno->RadioELDP->isChecked());
    ASSERT_EQ(okno->M024->RecordCount(), 2);
    okno->GridELDP->setFocus();
    // Row index 1 is the second sheet, employee 2, whose number the question must then show. The
    // grid has the focus already, as ulozSoubor needs when it does not start from the list.
    okno->GridELDP->setCurrentIndex(okno->ModelM024->index(1, 0));
    UzivatelskyProgram::zpracujUdalosti();
    const QString jeden = cil.filePath(QStringLiteral("ELDP_2.XML"));
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // one employee
    program.odpovedi().answer(ui::No);    // not on to the portal
    ulozSoubor(jeden, false);
    EXPECT_TRUE(program.odpovedi().saw(Te("Tisk jednoho pracovníka (2) ? (NE=všechny)"))) << zpravy();
    const QByteArray j = obsahEldp(jeden);
    EXPECT_EQ(j.count("<eldp09 "), 1) << j.toStdString();
    // The corrected three days appear only on the second employee's sheet; the first has 0. So
    // this shows both that the right sheet was chosen and that the correction reached the file.
    EXPECT_TRUE(j.contains("sdex=\"3\"")) << j.toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(jeden, testsupport::UradniSchema("ELDP09.xsd")), QString());
    // Still the one page from the first export, because the portal was declined this time.
    EXPECT_EQ(stranky.size(), 1);
}

// All cases run in one unwritten document, which works because a refusal leaves it open and
// uncomputed. Month 13 and letters are no period at all, 202605 to 202603 runs backwards, and
// 202512 to 202601 is in order but crosses the year's end.
TEST_F(OknoELDP, APeriodOfNoMonthOrOfTwoYearsIsRefusedAndNothingComputed)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2) << zpravy();
    const struct { const char *od, *po, *zprava; } pripady[] = {
        {"202601", "202613", "Chybně zadané období !"},
        {"202601", "2026ab", "Chybně zadané období !"},
        {"202605", "202603", "Období do je před obdobím od !"},
        {"202512", "202601", "Období od-do musí ležet v jednom roce !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.po);
        // Tab leaves the field after typing, so the value is taken over as when a user moves on.
        // Both ends are typed anew in each case, so nothing carries over from the previous one.
        ASSERT_NO_FATAL_FAILURE(cesta::napis(okno->EditOd, QString::fromLatin1(p.od), Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(cesta::napis(okno->EditDo, QString::fromLatin1(p.po), Qt::Key_Tab));
        program.odpovedi().clear();
        UzivatelskyProgram::klikni(okno->btnVypocet);
        // The whole list is compared, so a second message for the same mistake would also fail.
        EXPECT_EQ(program.odpovedi().texts(), QStringList{Te(p.zprava)});
        EXPECT_EQ(okno->M024->RecordCount(), 0);
        EXPECT_TRUE(okno->btnVypocet->isEnabled());
    }
    EXPECT_EQ(radkyEldp(QStringLiteral("select count(*) from M078")), QStringList({"0"})) << "no ledger built";
}

// The print list's reports of a written document: the list of its
// employees, and the month's social-insurance summary of the wage book.
TEST_F(OknoELDP, TheListOfTheDocumentsEmployeesAndTheSocialInsuranceSummaryPrint)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2) << zpravy();
    UzivatelskyProgram::klikni(okno->btnVypocet);
    ASSERT_EQ(okno->M024->RecordCount(), 2) << zpravy();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    QTemporaryDir slozka;
    program.odpovedi().clear();
    {
        // Each print run has its own script in its own block, so the first is gone before the next
        // one is set up.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZKOMP1")));
        s.pak(cesta::ulozNahled(slozka.path(), QStringLiteral("seznam")));
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    const QString seznam = testsupport::textPdf(slozka.filePath(QStringLiteral("seznam.pdf")));
    for (const char* t : {"Seznam pracovníků hlášení ELDP", "Datum zápisu", "15.12.2026", "202601", "Nováková Jana", "Dvořák Petr",
                          "8556120001", "8001010006", "01.03.2020"})
        EXPECT_TRUE(seznam.contains(Te(t))) << t << "\n" << seznam.toStdString();

    // the month's premiums per employee, from this book's print list as from the wage book's
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZSOC01")));
        // This report asks for its variant before the preview, so its script needs one step more
        // than the employee list.
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Te("Sociální pojištění"));
            // The radio button is found by an object name built from the variant's enum value, so
            // the choice does not depend on the caption or its position.
            QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(int(TiskSocialni::PoPracovnicich))), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(slozka.path(), QStringLiteral("odvody")));
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    // Non-breaking spaces become plain ones so that the amount can be searched for. The total of
    // 60 000,00 is the two bases of 30 000 together.
    const QString odvody = testsupport::textPdf(slozka.filePath(QStringLiteral("odvody.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Odvody na sociální pojištění po pracovnících", "Nováková", "Dvořák", "60 000,00"})
        EXPECT_TRUE(odvody.contains(Te(t))) << t << "\n" << odvody.toStdString();
}

// The filing client set up on the workstation takes the sheets when the user
// says so; without it, the 602 form filler set up for a control print gets
// the form and the data; refused both, the save dialog follows.
TEST_F(OknoELDP, TheSheetsGoToTheFilingClientOrToTheFormFillerWhenTheyAreSetUp)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2) << zpravy();
    UzivatelskyProgram::klikni(okno->btnVypocet);
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    QTemporaryDir misto;
    const QString klient = vnejsiProgram(misto.path(), QStringLiteral("alis-pvs.sh"), QStringLiteral("args.txt"));
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientProgram), klient);
    // Shared by the three rounds below, which choose the same print-list row and differ only in
    // the settings and the answers queued.
    const auto tiskELDP = [](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->ListBox1->setCurrentItem(d->ListBox1->findItems(Te("ELDP - soubor pro ČSSZ"), Qt::MatchExactly).value(0));
        d->btnPreview->click();
    };
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(tiskELDP);
        naSeznamu(Qt::Key_F6);
    }
    // One question only: once the client takes the sheets, neither the form filler, the save
    // dialog nor the portal comes up.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Te("Odeslat data pomocí AlisPVS ?")});
    const QString data = misto.filePath(QStringLiteral("ELDP09.XML"));
    // The client receives three arguments, one per line: the data file's path, -o and 0. The data
    // file lies in the client's own folder.
    EXPECT_EQ(pockejNaSouborEldp(misto.filePath(QStringLiteral("args.txt"))), data.toUtf8() + "\n-o\n0\n");
    EXPECT_TRUE(obsahEldp(data).startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(testsupport::ChybySchematu(data, testsupport::UradniSchema("ELDP09.xsd")), QString());

    // the client refused, the form filler for the control print: the form and the data
    const QString formulare = misto.filePath(QStringLiteral("form"));
    ASSERT_TRUE(QDir().mkpath(formulare));
    QFile zfo(QDir(formulare).filePath(QStringLiteral("ELDP2009.zfo")));
    ASSERT_TRUE(zfo.open(QIODevice::WriteOnly));
    // The content does not matter here; the expectations look only at the path handed to the
    // filler.
    zfo.write("602");
    zfo.close();
    // The client's setting stays in place, so its question still comes first and has to be refused
    // before the filler is offered.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare);
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kVyplnovacProgram),
               vnejsiProgram(misto.path(), QStringLiteral("filler602.sh"), QStringLiteral("filler.txt")));
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    program.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(tiskELDP);
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{Te("Odeslat data pomocí AlisPVS ?"), Te("Kontrolní tisk pomocí 602XML ? ")}));
    // For the control print the data go beside the form under the name ELDP.XML, not into the
    // client's folder as ELDP09.XML.
    const QString kontrola = QDir(formulare).filePath(QStringLiteral("ELDP.XML"));
    EXPECT_EQ(pockejNaSouborEldp(misto.filePath(QStringLiteral("filler.txt"))),
              QDir(formulare).filePath(QStringLiteral("ELDP2009.zfo")).toUtf8() + "\n" + kontrola.toUtf8() + "\n");
    EXPECT_EQ(testsupport::ChybySchematu(kontrola, testsupport::UradniSchema("ELDP09.xsd")), QString());

    // both refused: the save dialog, here cancelled, writes nothing; the portal is still offered
    program.odpovedi().clear();
    // Three refusals in the order of the questions: client, form filler, portal. The save dialog
    // comes between the second and the third and is closed by the script, not by a queued answer.
    program.odpovedi().answer(ui::No);
    program.odpovedi().answer(ui::No);
    program.odpovedi().answer(ui::No);
    {
        testsupport::ModalniSkript s;
        s.pak(tiskELDP);
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->reject();
        });
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{Te("Odeslat data pomocí AlisPVS ?"), Te("Kontrolní tisk pomocí 602XML ? "),
                                                       Te("Pokračovat na portál ČSSZ ? ")}));
    EXPECT_TRUE(VratParam(VlastnikInstalace, QStringLiteral("ELDP")).trimmed().isEmpty()) << "no path remembered";
    // The three settings belong to the workstation and are emptied so that they do not outlast
    // this test.
    for (const char* k : {PredaniPodani::kKlientProgram, PredaniPodani::kSlozkaFormularu, PredaniPodani::kVyplnovacProgram})
        ZapisParam(TH002.LanCisloPC, QLatin1String(k), QString());
}
