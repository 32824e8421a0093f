// "Mzdy → Komunikace - ČSSZ, ZP" as a user works it on a fresh installation:
// two employees written through "Mzdy → Personalistika", one of them starting
// in the payroll month; F2, the ONZ computed for the month, written, the ONZ
// file saved for the portal where the save dialog says (valid under the
// authority's schema, the portal offered), the document deleted; and what a
// user mistypes on the way.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm21.h"
#include "payroll/formmd2zdravotni.h"
#include "payroll/podani/dokladycssz.h"
#include "payroll/podani/portal.h"
#include "payroll/pracovnicitest.h"
#include "payroll/predanipodani.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/schemata.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

// Literals with Czech letters go through here so that their bytes are read as UTF-8; the plain
// ASCII ones use QStringLiteral directly.
QString To(const char* t) { return QString::fromUtf8(t); }
// Gives one string per row with the columns joined by "|", so a whole row is compared at once, as
// in "20260001|ONZ|202601|202601|01.01.2026|31.01.2026".
QStringList radkyOnz(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// Each test gets its own running program with two employees and the communication window already
// open. SetUp leaves okno pointing at that window, and the helpers below use it without a check,
// so they may be called only after SetUp has passed.
struct OknoONZ : ::testing::Test {
    UzivatelskyProgram program;
    TFormM21* okno = nullptr;
    // Addresses the program wanted to open, collected by the callback set in SetUp, so a test can
    // check them without a browser starting.
    QStringList stranky;

    void SetUp() override
    {
        program.odpovedi().clear();
        // The callback holds a pointer to this fixture, so it must not outlive it; TearDown
        // replaces it with an empty one. Returning true reports the page as opened.
        podani::NastavOtviraniStranek([this](const QUrl& u) {
            stranky << u.toString();
            return true;
        });
        auto [p1, p2] = pracovnicitest::dvaPracovnici();
        // The payroll month is January 2026, so a start on 15.01.2026 falls into it and one on
        // 01.03.2020 does not. That is why the tests below expect exactly one computed line, the
        // one for Nováková.
        p1.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("15.01.2026")};
        p1.mzda << pracovnicitest::Pole{"ZDRAVPOJ", QStringLiteral("111")};
        p2.dalsi << pracovnicitest::Pole{"DATNAST", QStringLiteral("01.03.2020")};
        // A fatal failure inside a helper ends only that helper. The wrapper ends SetUp too, and
        // googletest then skips the test body instead of running it on half-written employees.
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
        // the office code and variable symbol as "Nastavení parametrů" keeps them (typed there in its own test)
        testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update M001 set DEP = '891', VS1 = '1234567890'"));
        // The update above goes straight to the table, past the program, so the values held in
        // memory are set to match. Setting only one of the two would leave the row and the running
        // program disagreeing.
        TM001.DEP = QStringLiteral("891");
        TM001.VS1 = QStringLiteral("1234567890");
        // Drops whatever was reported while the employees were written, so the tests that expect
        // no message at all see only their own.
        program.odpovedi().clear();
        ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), To("Komunikace - ČSSZ, ZP")}));
        okno = program.okno<TFormM21>();
        ASSERT_TRUE(okno);
    }
    // Googletest runs this even when SetUp failed, so the callback pointing at the fixture is
    // dropped in that case as well.
    void TearDown() override { podani::NastavOtviraniStranek({}); }
    // Sends a key to the document list on the first page. F2 starts a new document, F6 opens the
    // choice of outputs and F8 leads to deletion.
    void naSeznamu(Qt::Key k)
    {
        okno->PageControl1->setCurrentIndex(0);
        // The key is sent without naming a widget, so it depends on the focus; the list's page has
        // to be in front before the list can take it.
        okno->DBGrid1->setFocus();
        // Lets the page switch and the focus change take effect before the key arrives; the second
        // pass below lets the window finish reacting to the key.
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(k);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Replaces the text of a field with real key strokes. Setting the text directly would skip the
    // validators and signals that typing sets off.
    void napis(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        // The old text is deleted first, so the field ends up empty even when t is empty.
        QTest::keyClick(e, Qt::Key_Delete);
        testsupport::pis(e, t);
        // Tab moves the focus away, so whatever the window does when a field is left has happened
        // before the caller goes on.
        QTest::keyClick(e, Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Everything the program has reported so far, one message per line, used as the explanation of
    // a failed check.
    std::string zpravy() { return program.odpovedi().texts().join('\n').toStdString(); }
};

} // namespace

// Checks the default ranges and the refusals on the plain data type alone, with no window or
// database.
TEST(DokladyCSSZ, ANewDocumentOfThePayrollMonth)
{
    const dokladycssz::Doklad d = dokladycssz::NovyDoklad(2024, 2, QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
    // The periods start in January although the document is made for February. The window test
    // below gets 202601 to 202601 for a January document, so the start does not slip into the year
    // before.
    EXPECT_EQ(d.obdobi1, 202401);
    EXPECT_EQ(d.obdobi2, 202402);
    EXPECT_EQ(d.datum1, QDate(2024, 2, 1));
    // 2024 is a leap year, so a fixed 28 days for February would fail here.
    EXPECT_EQ(d.datum2, QDate(2024, 2, 29));
    dokladycssz::Doklad spatny = d;
    // Month 13 does not exist. The number is still higher than obdobi1, so a check of the order
    // alone would let it through.
    spatny.obdobi2 = 202413;
    EXPECT_EQ(dokladycssz::Odmitnuti(spatny), To("Chybně zadané období !"));
    // Starts again from the valid document; otherwise the bad period would still be in place and
    // the date check could not be told apart from it.
    spatny = d;
    // One day before datum1, which is 1 February, so this is the closest date that must be
    // refused.
    spatny.datum2 = QDate(2024, 1, 31);
    EXPECT_EQ(dokladycssz::Odmitnuti(spatny), To("Datum do je před datem od !"));
}

TEST_F(OknoONZ, TheMonthsStarterIsNotifiedWrittenSavedForThePortalAndDeleted)
{
    EXPECT_EQ(okno->windowTitle(), To("ČSSZ - ZP"));
    naSeznamu(Qt::Key_F2);
    // bF2 is true while a document is being edited: F2 turns it on and a successful write turns it
    // off, as checked after btnZapsat.
    ASSERT_TRUE(okno->bF2) << zpravy();
    EXPECT_TRUE(okno->RadioELDP->isChecked()) << "a new document starts as the record sheets";
    // A radio button reacts only over its indicator and label, so a click in the middle of a wide
    // one can miss. The point is 8 pixels from the left edge, at half the height.
    UzivatelskyProgram::klikni(okno->RadioONZ, QPoint(8, okno->RadioONZ->height() / 2));   // on its indicator
    EXPECT_EQ(okno->EditOd->text(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(okno->EditDo->text(), QStringLiteral("31.01.2026"));
    // The year followed by a four-digit number; this is the first document in an empty database,
    // hence 0001.
    EXPECT_EQ(okno->EditDoklad->text(), QStringLiteral("20260001"));
    EXPECT_TRUE(okno->RadioONZ->isChecked());
    EXPECT_FALSE(okno->GridELDP->isVisible());
    EXPECT_FALSE(okno->ComboBoxAkce->isEnabled()) << "no employee chosen";
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    // Only the January starter is picked; the employee who started in 2020 must not appear.
    ASSERT_EQ(okno->M026->RecordCount(), 1);
    EXPECT_FALSE(okno->RadioONZ->isEnabled()) << "the kind is fixed by the computation";
    // The column is looked up by its field name, so the check does not depend on the order of the
    // columns in the grid.
    EXPECT_EQ(okno->ModelM026->data(okno->ModelM026->index(0, okno->ModelM026->columnOf("SUR"))).toString(), To("Nováková"));
    // The answer has to be ready before the click, because the confirmation comes up while the
    // click is still being handled.
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    // M027 holds one row for the document itself and M026 one row for each notified employee;
    // DOKLAD ties them together.
    EXPECT_EQ(radkyOnz(QStringLiteral("select DOKLAD, DRUH, OBDOBI1, OBDOBI2, DATUM1, DATUM2 from M027")),
              QStringList({"20260001|ONZ|202601|202601|01.01.2026|31.01.2026"}));
    // DEP and VARSYM carry the values SetUp stored for the firm, and JOBFRO the start date typed
    // for the employee.
    EXPECT_EQ(radkyOnz(QStringLiteral("select DOKLAD, RADEK, ACT, OBDOBI, SUR, JOBFRO, DEP, VARSYM from M026")),
              QStringList({To("20260001|1|1|202601|Nováková|15.01.2026|891|1234567890")}));

    // the ONZ file for the portal, where the user saves it
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("ONZ_leden.XML"));
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // on to the portal
    {
        // The dialogs are modal, so the key press does not return until they are closed. The steps
        // are therefore prepared beforehand, in the order the dialogs appear, and the script must
        // still be alive when F6 is sent.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> r = d->ListBox1->findItems(To("ONZ - soubor pro ČSSZ"), Qt::MatchExactly);
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(d->ListBox1->currentItem(), r.first()) << "the file of the document's kind offered";
            d->ListBox1->setCurrentItem(r.first());
            d->btnPreview->click();
        });
        s.pak([soubor](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), To("Výstup dat pro portál ČSSZ"));
            // fileNameEdit is the object name of the name field inside Qt's own file dialog; a
            // native system dialog has no such child.
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), QStringLiteral("ONZ.XML"));
            jmeno->setFocus();
            jmeno->selectAll();
            // A full path typed as the name overrides the folder the dialog shows, so the file
            // lands in the temporary folder without browsing there.
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program.odpovedi().saw(To("Byl zapsán soubor ") + soubor + "\r" +
                                       To("Pokračujte ve zpracování souboru na portále ČSSZ nebo soubor zpracujte")))
        << zpravy();
    // Exactly one page may be opened for the one Yes given above.
    EXPECT_EQ(stranky.size(), 1);
    EXPECT_TRUE(stranky.value(0).endsWith(QStringLiteral("/web/portal/tiskopisy-onz_2022"))) << stranky.value(0).toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(soubor, testsupport::UradniSchema("ONZ2022_20230616.xsd")), QString());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.contains("act=\"1\"")) << b.toStdString();
    // In Windows-1250 the letter á is the single byte E1, while UTF-8 would write C3 A1, so this
    // search also proves the encoding of the file.
    EXPECT_TRUE(b.contains("sur=\"Nov\xE1kov\xE1\"")) << "Windows-1250";

    // deleted with all its lines
    program.odpovedi().clear();
    // Confirms the deletion that btnZrusit asks about; F8 itself only brings the document up.
    program.odpovedi().answer(ui::Yes);
    naSeznamu(Qt::Key_F8);
    UzivatelskyProgram::klikni(okno->btnZrusit);
    EXPECT_TRUE(program.odpovedi().saw(To("Doklad 20260001 byl zrušen !"))) << zpravy();
    // Whole tables are counted, with no filter on the document number, which works because this
    // test's document was the only one in the database. A leftover line in M026 would show up here
    // as an orphan.
    for (const char* t : {"M027", "M026", "M024", "M059"})
        EXPECT_EQ(radkyOnz(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), QStringList({"0"})) << t;
}

// The insurers' notice of the month: the starter "P", written, saved as the
// notice of her insurer in the insurers' schema of 2026.
TEST_F(OknoONZ, TheInsurersNoticeOfTheMonthIsWrittenAndSavedForTheInsurer)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2) << zpravy();
    okno->RadioHOZ->click();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(okno->GridHOZ->isVisible());
    EXPECT_FALSE(okno->CheckBoxDoh->isVisible());
    EXPECT_EQ(okno->ComboBoxAkce->count(), 25);
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    // The notice for the insurers keeps its lines in M059, not in M026 as the ONZ does; the count
    // of M026 below confirms that nothing went there.
    ASSERT_EQ(okno->M059->RecordCount(), 1);
    EXPECT_FALSE(okno->RadioONZ->isEnabled());
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    EXPECT_EQ(radkyOnz(QStringLiteral("select DRUH from M027")), QStringList({"ZP - HOZ"}));
    // The insurer 111 comes from the ZDRAVPOJ typed for the employee in SetUp, and DATZMENY is her
    // start date.
    EXPECT_EQ(radkyOnz(QStringLiteral("select DOKLAD, KOD, OBDOBI, DATZMENY, ZDRAVPOJ, PRIJMENI from M059")),
              QStringList({To("20260001|P|202601|15.01.2026|111|Nováková")}));
    EXPECT_EQ(radkyOnz(QStringLiteral("select count(*) from M026")), QStringList({"0"}));
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("HOZ_111.XML"));
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const QList<QListWidgetItem*> r = d->ListBox1->findItems(To("HOZ - soubor pro zdravotní pojišťovnu"), Qt::MatchExactly);
            ASSERT_EQ(r.size(), 1);
            d->ListBox1->setCurrentItem(r.first());
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), To("Hromadné oznámení zaměstnavatele"));
            EXPECT_EQ(d->pojistovna(), QStringLiteral("111"));
            EXPECT_FALSE(d->CheckBox1->isEnabled()) << "all insurers only for the file";
            // Switches the output from the form to the file. The box for all insurers becomes
            // available only then, and is already ticked. With a single insurer in the notice that
            // still means one file and one save dialog.
            UzivatelskyProgram::klikni(d->findChild<QRadioButton*>(QStringLiteral("RadioTisk1")));
            EXPECT_TRUE(d->CheckBox1->isEnabled());
            EXPECT_TRUE(d->CheckBox1->isChecked());
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(QStringLiteral("btnTisk")));
        });
        s.pak([soubor](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), To("Výstup dat pro zdravotní pojišťovnu 111"));
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), QStringLiteral("HOZ_111.XML"));
            jmeno->setFocus();
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program.odpovedi().saw(To("Byl zapsán soubor ") + soubor + "\r" +
                                       To("Podejte jej na portále pojišťovny nebo do její datové schránky")))
        << zpravy();
    EXPECT_EQ(testsupport::ChybySchematu(soubor, testsupport::UradniSchema("hromadneOznameniZamestnavatele_2025_v8.xsd")), QString());

    // the insurer's PDF form: its data in the forms folder, the form missing named
    QTemporaryDir misto;
    const QString formulare = misto.filePath(QStringLiteral("form"));
    // The setting is stored under the number of this workstation. The folder itself does not exist
    // yet, so the program has to create it before it can write the data file checked below.
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kSlozkaFormularu), formulare);
    program.odpovedi().clear();
    {
        // Two steps are enough here: the form's data go to a fixed name in the forms folder, so no
        // save dialog follows.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(To("HOZ - soubor pro zdravotní pojišťovnu"), Qt::MatchExactly).value(0));
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("RadioTisk0"))->isChecked()) << "the form first";
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(QStringLiteral("btnTisk")));
        });
        naSeznamu(Qt::Key_F6);
    }
    const QString data = QDir(formulare).filePath(QStringLiteral("HOZ.XPD"));
    // The complete list of messages is compared, so the missing form must give this one message
    // and nothing else. The data file is written all the same, and its content is checked next.
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{To("Formulář pojišťovny HOZ_111.pdf není ve složce formulářů ") + formulare + To(" !\r") +
                          To("Data oznámení jsou zapsána v souboru ") + data + To(".\r") +
                          To("Vložte do složky formulář pojišťovny a výstup opakujte.")});
    QFile xpd(data);
    ASSERT_TRUE(xpd.open(QIODevice::ReadOnly));
    const QByteArray x = xpd.readAll();
    // The period 202601 is written as 01/2026, lines end with CR LF and the name is in
    // Windows-1250. The last item is the link by which the data file names its PDF form.
    for (const char* r : {"<ObdPoj>01/2026</ObdPoj>\r\n", " <PojKod>P</PojKod>\r\n", " <PojDatZme>15.01.2026</PojDatZme>\r\n",
                          " <PojPri>Nov\xE1kov\xE1</PojPri>\r\n", "<DatVyp>15.12.2026</DatVyp>\r\n", "<pdf href=\"HOZ_111.pdf\""})
        EXPECT_TRUE(x.contains(r)) << r << "\n" << x.toStdString();
    xpd.close();
    // the insurer's form placed in the folder: the data opened in the PDF viewer set up
    QFile vzor(QDir(formulare).filePath(QStringLiteral("HOZ_111.pdf")));
    ASSERT_TRUE(vzor.open(QIODevice::WriteOnly));
    // A header line is enough, because the viewer set up below is a shell script that never reads
    // the form.
    vzor.write("%PDF-1.4\n");
    vzor.close();
    const QString prohlizec = misto.filePath(QStringLiteral("prohlizec.sh"));
    QFile skript(prohlizec);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    // Writes its arguments one per line into a temporary file and then renames it. The rename
    // makes the finished file appear in one step, so the waiting loop below cannot read half of
    // it.
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/otevreno.tmp\" && mv \"$(dirname \"$0\")/otevreno.tmp\" "
                 "\"$(dirname \"$0\")/otevreno.txt\"\n");
    skript.close();
    // A file created by QFile is not executable, and without this permission the script could not
    // be started.
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kProhlizecProgram), prohlizec);
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(To("HOZ - soubor pro zdravotní pojišťovnu"), Qt::MatchExactly).value(0));
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(QStringLiteral("btnTisk")));
        });
        naSeznamu(Qt::Key_F6);
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << zpravy();
    QByteArray otevreno;
    // The viewer runs as a process of its own, so its result is polled every 20 ms for up to 10
    // seconds. The timer is invalid at first, which lets the first pass in and starts it there. If
    // time runs out, otevreno stays empty and the comparison below fails.
    for (QElapsedTimer t; !t.isValid() || (t.elapsed() < 10000 && otevreno.isEmpty());) {
        if (!t.isValid()) t.start();
        QFile o(misto.filePath(QStringLiteral("otevreno.txt")));
        if (o.open(QIODevice::ReadOnly)) otevreno = o.readAll();
        if (otevreno.isEmpty()) QThread::msleep(20);
    }
    // The viewer gets a single argument, the absolute path of the data file and not of the PDF;
    // the newline is added by the script.
    EXPECT_EQ(otevreno, QFileInfo(data).absoluteFilePath().toUtf8() + "\n");
    // Both settings point into misto, which is deleted at the end of the test, so they are emptied
    // again.
    for (const char* k : {PredaniPodani::kProhlizecProgram, PredaniPodani::kSlozkaFormularu})
        ZapisParam(TH002.LanCisloPC, QLatin1String(k), QString());
    // the list follows the document: its lines on the HOZ page
    okno->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(okno->RadioHOZ->isChecked());
    EXPECT_EQ(okno->M059->RecordCount(), 1);
}

// The filing client set up on the workstation takes the insurer's notice
// when the user says so, started with the file and the organisation's number;
// declined, the save dialog follows (here cancelled: nothing written, nothing
// remembered); a client that cannot be started is named.
TEST_F(OknoONZ, TheInsurersNoticeGoesToTheFilingClientWhenItIsSetUp)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2) << zpravy();
    okno->RadioHOZ->click();
    UzivatelskyProgram::klikni(okno->btnVypocet);
    ASSERT_EQ(okno->M059->RecordCount(), 1) << zpravy();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(okno->btnZapsat);
    ASSERT_FALSE(okno->bF2) << zpravy();
    // the organisation's number as "Nastavení parametrů" keeps it
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update M001 set CORG = '7'"));
    // As with the office code in SetUp, the row and the value in memory are changed together.
    TM001.CORG = QStringLiteral("7");
    QTemporaryDir misto;
    // The program made here leaves its arguments in args.txt in the same folder, where the test
    // picks them up later.
    const QString klient = testsupport::vnejsiProgram(misto.path(), QStringLiteral("alis-pvs.sh"), QStringLiteral("args.txt"));
    ASSERT_FALSE(klient.isEmpty());
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientProgram), klient);
    // F6, the insurer's file chosen in the insurer dialog; the save dialog cancelled where it comes
    const auto souborPojistovne = [this](bool ulozit) {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->ListBox1->setCurrentItem(d->ListBox1->findItems(To("HOZ - soubor pro zdravotní pojišťovnu"), Qt::MatchExactly).value(0));
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            UzivatelskyProgram::klikni(d->findChild<QRadioButton*>(QStringLiteral("RadioTisk1")));
            UzivatelskyProgram::klikni(d->findChild<QPushButton*>(QStringLiteral("btnTisk")));
        });
        // The save dialog is expected only when the client is declined; with Yes the program names
        // the file itself, so a step for that dialog would have nothing to answer.
        if (ulozit)
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->windowTitle(), To("Výstup dat pro zdravotní pojišťovnu 111"));
                d->reject();
            });
        naSeznamu(Qt::Key_F6);
    };
    const QString otazka = To("Odeslat data pomocí AlisPVS ?");
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    souborPojistovne(false);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{otazka});
    // The file handed over lies in the client's own folder, under the name the save dialog would
    // have offered.
    const QString data = misto.filePath(QStringLiteral("HOZ_111.XML"));
    // The client runs on its own, so the test waits for its output. It must have been given three
    // arguments: the file, then -o, then the organisation's number 7.
    EXPECT_EQ(testsupport::pockejNaSoubor(misto.filePath(QStringLiteral("args.txt"))), data.toUtf8() + "\n-o\n7\n");
    EXPECT_EQ(testsupport::ChybySchematu(data, testsupport::UradniSchema("hromadneOznameniZamestnavatele_2025_v8.xsd")), QString());
    const QByteArray obsah = testsupport::obsahSouboru(data);
    // The file carries the change date in ISO form, 2026-01-15, while the table shows it as
    // 15.01.2026.
    for (const char* r : {"<kodZdravotniPojistovny>111</kodZdravotniPojistovny>", "<datumZmeny>2026-01-15</datumZmeny>"})
        EXPECT_TRUE(obsah.contains(r)) << r << "\n" << obsah.toStdString();

    // declined: the save dialog as without the client, cancelled
    QFile::remove(data);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    souborPojistovne(true);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{otazka});
    // The file from the first run was removed beforehand, so finding it here would mean that the
    // declined run had written it again.
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_TRUE(VratParam(VlastnikInstalace, QStringLiteral("HOZ_2026")).trimmed().isEmpty()) << "no path remembered";

    // a client that cannot be started (no longer executable) is named
    QFile::setPermissions(klient, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    souborPojistovne(false);
    // The question still comes first, since the failure shows only when the client is started
    // after the Yes.
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{otazka, PredaniPodani::ZpravaBezKlienta()}));
    ZapisParam(TH002.LanCisloPC, QLatin1String(PredaniPodani::kKlientProgram), QString());
}

TEST_F(OknoONZ, WhatAUserMistypesIsRefusedAndNothingIsWritten)
{
    naSeznamu(Qt::Key_F2);
    ASSERT_TRUE(okno->bF2);
    UzivatelskyProgram::klikni(okno->RadioONZ, QPoint(8, okno->RadioONZ->height() / 2));   // on its indicator
    // a range that ends before it starts, a date that is none
    napis(okno->EditDo, QStringLiteral("31.12.2025"));
    // The start is still 01.01.2026, so the range would end one day before it begins.
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().saw(To("Datum do je před datem od !"))) << zpravy();
    // Text that is no date gets a message of its own, different from the one for dates in the
    // wrong order.
    napis(okno->EditDo, QStringLiteral("ab"));
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().saw(To("Chybně zadané datum od-do !"))) << zpravy();
    EXPECT_EQ(okno->M026->RecordCount(), 0);
    // nothing computed: nothing to write
    napis(okno->EditDo, QStringLiteral("31.01.2026"));
    // The range is valid again, and the earlier refusals are cleared, so the next message can come
    // only from the attempt to write without a computation.
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(okno->btnZapsat);
    EXPECT_TRUE(program.odpovedi().saw(To("Nebyl proveden výpočet - nejsou data pro zápis !"))) << zpravy();
    // a month nobody started or left in (before the unified monthly report carries the starts)
    napis(okno->EditOd, QStringLiteral("01.03.2026"));
    // One employee started on 15.01.2026 and the other on 01.03.2020. The second date shares its
    // day and month with this range, so the selection has to compare the year as well.
    napis(okno->EditDo, QStringLiteral("31.03.2026"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(okno->btnVypocet);
    EXPECT_TRUE(program.odpovedi().saw(To("Nebyl vybrán žádný pracovník podle zadání !"))) << zpravy();
    // After all the refusals no document row may exist, not even an empty one without lines.
    EXPECT_EQ(radkyOnz(QStringLiteral("select count(*) from M027")), QStringList({"0"}));
}
