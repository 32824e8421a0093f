// The online transfer program's window worked as its user does: the first
// start with no settings file, the settings typed and saved, a restart that
// reads them back, a second copy refused, START with the year overlap.
#include <gtest/gtest.h>
#include <tuple>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/embedded.h"
#include "platform/ui.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/procestestu.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "transfer/formqxol.h"
#include "transfer/programqx.h"

namespace uzivatel_qxonline_test {

// The fixture gives a test a temporary folder that serves as the program folder, and the helpers
// work the window through real key and mouse events. The program is started inside the test
// process by SpustProgramQx, which hands back an object holding the window. A restart is therefore
// that object going out of scope followed by another call with the same path, and the settings
// file in the folder is what carries state from one start to the next.
class OknoQxOnLine : public ::testing::Test {
protected:
    QTemporaryDir slozka;
    QString program() const { return slozka.filePath(QStringLiteral("QxOnLine")); }
    QString ini() const { return slozka.filePath(QStringLiteral("QxOnLine.ini")); }
    // Goes through key events so that the edit's own signals fire as they do for a user, which
    // setText would not fully reproduce. The old text is selected and deleted first, so an empty
    // text leaves the edit empty.
    static void prepis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // A click on a disabled button would silently do nothing, so that case is made a failure. The
    // assertion leaves just this helper, and the calling test goes on.
    static void klik(QPushButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// No settings file: the window opens on "Nastavení"; the sixteen values typed
// and saved come back in the edits after a restart.
TEST_F(OknoQxOnLine, SavedSettingsReadBackAfterARestart)
{
    // Made before the program starts, so that it is in place to collect the texts of the messages
    // and to answer the questions.
    ui::Responder odp;
    // The order must match the edity arrays below: four values each for the three databases, then
    // four for the remaining settings. The sixteen values differ from one another, so two swapped
    // fields would be noticed.
    const QStringList hodnoty{QStringLiteral("10.0.0.5"),     QStringLiteral("/data/d01/data2026.fdb"), QStringLiteral("PRENOS"),
                              QStringLiteral("heslo-mistni"), QStringLiteral("10.0.0.9"),               QStringLiteral("/prenosy/vystup.fdb"),
                              QStringLiteral("VYSTUPNI"),     QStringLiteral("heslo-vystup"),           QStringLiteral("10.0.0.8"),
                              QStringLiteral("/prenosy/prijem.fdb"), QStringLiteral("PRIJEMCE"),        QStringLiteral("heslo-prijem"),
                              QStringLiteral("45"),           QStringLiteral("3"),                      QStringLiteral("0"),
                              QStringLiteral("2001")};
    {
        // The inner block ends this copy before the restart. While it lived, a second start with
        // the same settings file would be refused.
        TProgramQx p = SpustProgramQx(program(), slozka.path());
        ASSERT_TRUE(p.okno);
        qxol::TForm1& f = *p.okno;
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Korvantis - přenos dat on line"));
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabNastaveni);
        EXPECT_FALSE(f.btnStart->isEnabled());
        EXPECT_FALSE(f.btnStop->isEnabled());
        QLineEdit* edity[16] = {f.EditQX1, f.EditQX2, f.EditQX3, f.EditQX4, f.EditVy1, f.EditVy2, f.EditVy3, f.EditVy4,
                                f.EditPr1, f.EditPr2, f.EditPr3, f.EditPr4, f.EditAkt1, f.EditUzel, f.EditAkt3, f.EditAkt4};
        EXPECT_EQ(f.EditQX4->echoMode(), QLineEdit::Password);
        for (int i = 0; i < 16; ++i) prepis(edity[i], hodnoty[i]);
        klik(f.btnUloz);
        // The save button doubles as the sign of unsaved changes: it is grey after a save and
        // comes back with the next edit.
        EXPECT_FALSE(f.btnUloz->isEnabled());
        EXPECT_TRUE(QFile::exists(ini()));
        EXPECT_FALSE(testsupport::obsahSouboru(ini()).contains("heslo-mistni"));
        // To the log page: the settings are saved, nothing is asked.
        f.PageControl1->setCurrentWidget(f.TabAktualizace);
        // Leaving the page with unsaved changes brings up a question, as the end of this test
        // shows, so no texts here means the form regards its values as saved.
        EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('\n').toStdString();
        // START was grey for want of settings and becomes usable after the save, without a
        // restart.
        EXPECT_TRUE(f.btnStart->isEnabled());
        klik(f.btnKonec);
    }
    TProgramQx p = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(p.okno);
    qxol::TForm1& f = *p.okno;
    f.show();
    EXPECT_TRUE(f.Memo1->toPlainText().contains(QStringLiteral("Autostart vypnut"))) << f.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(f.btnStart->isEnabled()) << "no autostart";
    f.PageControl1->setCurrentWidget(f.TabNastaveni);
    // Built again because the edits belong to the new window. The ones in the first array went
    // with the old one.
    QLineEdit* edity[16] = {f.EditQX1, f.EditQX2, f.EditQX3, f.EditQX4, f.EditVy1, f.EditVy2, f.EditVy3, f.EditVy4,
                            f.EditPr1, f.EditPr2, f.EditPr3, f.EditPr4, f.EditAkt1, f.EditUzel, f.EditAkt3, f.EditAkt4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(edity[i]->text(), hodnoty[i]) << i;
    // Filling the edits from the file must not count as a change by the user.
    EXPECT_FALSE(f.btnUloz->isEnabled());
    // A double click fills in the program's own account.
    f.EditQX3->clear();
    QTest::mouseDClick(f.EditQX3, Qt::LeftButton);
    EXPECT_EQ(f.EditQX3->text(), QStringLiteral("MERVAL"));
    EXPECT_TRUE(f.btnUloz->isEnabled());
    // A node the network cannot have: asked to save, refused, the page stays.
    prepis(f.EditUzel, QStringLiteral("40000"));
    // The answer has to be waiting before the page is changed, because the question comes up
    // inside the setCurrentWidget call.
    odp.answer(ui::Yes);
    f.PageControl1->setCurrentWidget(f.TabAktualizace);
    EXPECT_TRUE(odp.saw(QStringLiteral("Uložit nastavení ?")));
    EXPECT_TRUE(odp.saw(QStringLiteral("Chybné nastavení programu !")));
    // Answering yes is not enough to leave: the save is refused for node 40000 and the form brings
    // its settings page back.
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabNastaveni);
}

// The sites' keys on the settings page: typed with the site's number, saved
// sealed, never shown again (the page names the sites only); a short key or
// a site out of range is refused; an empty key takes the site's key away.
TEST_F(OknoQxOnLine, TheSitesKeysAreSetOnTheSettingsPageSavedSealedAndNeverShown)
{
    ui::Responder odp;
    const QString klic = QStringLiteral("tajny-klic-centraly-42");
    {
        TProgramQx p = SpustProgramQx(program(), slozka.path());
        ASSERT_TRUE(p.okno);
        qxol::TForm1& f = *p.okno;
        f.show();
        ASSERT_EQ(f.PageControl1->currentWidget(), f.TabNastaveni);
        EXPECT_EQ(f.LabelKlice->text(), QStringLiteral("žádný"));
        EXPECT_EQ(f.EditKlic->echoMode(), QLineEdit::Password);
        // Each case has one wrong value, so the message shows which check refused it: "kratky" has
        // 6 characters for a valid site, while site 300 comes with a key of 21 characters, above
        // the minimum of 16.
        for (const auto& [uzel, text, zprava] : {std::tuple{"1", "kratky", "Klíč uzlu musí mít nejméně 16 znaků !"},
                                                 std::tuple{"300", "dost-dlouhy-klic-0123", "Číslo uzlu musí být 1 až 214 !"}}) {
            prepis(f.EditKlicUzel, QLatin1String(uzel));
            prepis(f.EditKlic, QLatin1String(text));
            // Forgets the message of the previous round, so the comparison can demand exactly one
            // text.
            odp.clear();
            klik(f.btnKlic);
            EXPECT_EQ(odp.texts(), QStringList{QString::fromUtf8(zprava)});
        }
        // An accepted key is wiped from its edit at once, so it does not stay in the window.
        for (const auto& [uzel, text] : {std::pair{"1", klic}, std::pair{"2", QStringLiteral("klic-pobocky-0123456789")},
                                         std::pair{"3", QStringLiteral("klic-uzlu-tri-0123456")}}) {
            prepis(f.EditKlicUzel, QLatin1String(uzel));
            prepis(f.EditKlic, text);
            klik(f.btnKlic);
            EXPECT_TRUE(f.EditKlic->text().isEmpty());
        }
        // Site 3 was given a key just above. Setting an empty one removes it, and the label then
        // names the two sites left.
        prepis(f.EditKlicUzel, QStringLiteral("3"));
        f.EditKlic->clear();
        klik(f.btnKlic);
        EXPECT_EQ(f.LabelKlice->text(), QStringLiteral("1, 2"));
        klik(f.btnUloz);
        EXPECT_FALSE(testsupport::obsahSouboru(ini()).contains(klic.toUtf8())) << "sealed";
        EXPECT_FALSE(testsupport::obsahSouboru(ini()).contains("klic-pobocky"));
        // The transfer object holds the key in clear for its work, and the sealing applies to what
        // is written to the file.
        EXPECT_EQ(f.prenos().nastaveni.KlicUzlu.value(1), klic);
        EXPECT_FALSE(f.prenos().nastaveni.KlicUzlu.contains(3));
        klik(f.btnKonec);
    }
    // The restart proves that a sealed key can be opened again from the file, while the window and
    // the log still do not reveal it.
    TProgramQx p = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(p.okno);
    qxol::TForm1& f = *p.okno;
    f.show();
    EXPECT_EQ(f.prenos().nastaveni.KlicUzlu.value(1), klic);
    f.PageControl1->setCurrentWidget(f.TabNastaveni);
    EXPECT_EQ(f.LabelKlice->text(), QStringLiteral("1, 2"));
    EXPECT_TRUE(f.EditKlic->text().isEmpty());
    EXPECT_FALSE(f.Memo1->toPlainText().contains(klic));
}

// A second start with the same settings file is refused; one for another firm runs.
TEST_F(OknoQxOnLine, ASecondCopyOfTheSameTitleIsRefused)
{
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // FIRMA supplies the end of the window title, and AutoStart=0 keeps the started copies
        // from beginning a transfer by themselves.
        f.write("FIRMA=Pila Horní Dolní\r\n[AKTUALIZACE]\r\nAutoStart=0\r\n");
    }
    ui::Responder odp;
    // prvni stays alive to the end of the test, and that is what the second start runs into.
    TProgramQx prvni = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(prvni.okno);
    EXPECT_EQ(prvni.okno->windowTitle(), QStringLiteral("Korvantis - přenos dat on line - Pila Horní Dolní"));
    TProgramQx druhy = SpustProgramQx(program(), slozka.path());
    // A refused start is reported by an empty okno along with the message, so callers have to
    // check okno before using it.
    EXPECT_FALSE(druhy.okno);
    EXPECT_EQ(odp.texts(), QStringList{QStringLiteral("Program QxOnLine je již spuštěn !")});
    QTemporaryDir jina;
    {
        QFile f(jina.filePath(QStringLiteral("QxOnLine.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FIRMA=Pila Dolní\r\n[AKTUALIZACE]\r\nAutoStart=0\r\n");
    }
    // This start has its own settings file and title but is given the same folder as second
    // argument, so sharing that folder does not by itself lead to a refusal. It runs while the
    // first copy is still alive.
    TProgramQx treti = SpustProgramQx(jina.filePath(QStringLiteral("QxOnLine")), slozka.path());
    EXPECT_TRUE(treti.okno);
}

// START serves the firm databases of this year and, up to the overlap day,
// of the last year; a day later only this year's.
TEST_F(OknoQxOnLine, StartServesBothYearsUpToTheOverlapDay)
{
    for (const char* rok : {"data2026.fdb", "data2025.fdb"}) {
        const QString c = slozka.filePath(QString::fromLatin1(rok));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), c));
        // QFile::copy carries the template's permissions over to the copy, and the engine needs to
        // write to it even when the template is read-only.
        QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString mezi = slozka.filePath(QStringLiteral("prenx.fdb"));
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("PRENOS.FDB")), mezi));
    QFile::setPermissions(mezi, QFile::ReadOwner | QFile::WriteOwner);
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The configured file data2010.fdb is never created. Its folder and name pattern are what
        // count, since the year in the name is replaced by the year being served. The output and
        // the input use the same intermediate database through %2, and 1501 sets the overlap to
        // end on 15 January.
        f.write(QStringLiteral("[Korvantis]\r\nVanqIPaddr=\r\nVanqDBname=%1\r\nVanqDBuser=PRENOS\r\n"
                               "[VYSTUP]\r\nVystIPaddr=\r\nVystDBname=%2\r\n[PRIJEM]\r\nPrijIPaddr=\r\nPrijDBname=%2\r\n"
                               "[AKTUALIZACE]\r\nAutoStart=0\r\nInterval=3600\r\nSoubehRoku=1501\r\n")
                    .arg(slozka.filePath(QStringLiteral("data2010.fdb")), mezi)
                    .toUtf8());
    }
    ui::Responder odp;
    TProgramQx p = SpustProgramQx(program(), slozka.path());
    ASSERT_TRUE(p.okno);
    qxol::TForm1& f = *p.okno;
    f.show();
    // A day inside the overlap, its last day, and the day after: the 15th still serves both years,
    // with this year's database first.
    for (const auto& [den, ocekavane] : {std::pair{QDate(2026, 1, 10), QStringList{QStringLiteral("data2026.fdb"), QStringLiteral("data2025.fdb")}},
                                         std::pair{QDate(2026, 1, 15), QStringList{QStringLiteral("data2026.fdb"), QStringLiteral("data2025.fdb")}},
                                         std::pair{QDate(2026, 1, 16), QStringList{QStringLiteral("data2026.fdb")}}}) {
        SCOPED_TRACE(den.toString(Qt::ISODate).toStdString());
        QStringList obsluhovane;
        auto puvodni = f.prenos().stav;
        // Wraps the status callback to collect the file names reported for panel 1. The original
        // is copied into the lambda and still called, so the window goes on showing the status as
        // usual.
        f.prenos().stav = [&, puvodni](int panel, const QString& t) {
            if (panel == 1) obsluhovane << QFileInfo(t).fileName();
            puvodni(panel, t);
        };
        // The program's today is replaced before START is clicked, so the choice of years depends
        // on the tested day and not on the computer's clock.
        f.prenos().dnes = [den] { return den; };
        klik(f.btnStart);
        EXPECT_FALSE(f.btnStart->isEnabled());
        // Keeps the event loop running for up to 20 seconds. The first name alone would not show
        // that the second year has had its turn, so the wait also asks for the timer to stand at
        // the configured interval, 3600 s * 1000 = 3 600 000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!obsluhovane.isEmpty() && f.Timer1->interval() == 3600 * 1000, 20000);
        EXPECT_EQ(obsluhovane, ocekavane) << f.Memo1->toPlainText().toStdString();
        klik(f.btnStop);
        EXPECT_TRUE(f.btnStart->isEnabled());
        // The wrapper refers to this round's list, which ends with the loop body, so the original
        // callback has to be back before then.
        f.prenos().stav = puvodni;
    }
    EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('\n').toStdString();
}

// QxOnLine beside a running korvan of the same program folder: both open the
// firm database at once, QxOnLine with the engine settings of the program
// folder (its firebird.conf and korvan.ini's lock folder). A program folder
// without them greys START and says why. Both programs are this test run
// again, each setting its engine up on its own as the programs do.
TEST(QxOnLineVedleKorvanu, TakesTheProgramFoldersEngineAndOpensTheDatabaseKorvanHolds)
{
    // The role decides which of three parts runs. The test runner starts without one and goes to
    // the last part, which then starts this same test in child processes with the role "korvan" or
    // "qxonline".
    const QString role = qEnvironmentVariable("KORVAN_TEST_QX_ROLE");
    const QString prog = qEnvironmentVariable("KORVAN_TEST_QX_PROG"), data = qEnvironmentVariable("KORVAN_TEST_QX_DATA");
    if (role == QLatin1String("korvan")) {
        // as korvan sets its engine up at its start
        ASSERT_TRUE(db::setupEmbeddedEngine(prog + QStringLiteral("firebird"), data + QStringLiteral("fblock")).isEmpty());
        db::Database d;
        d.connect({}, data + QStringLiteral("d01/data2026.fdb"), testsupport::dbUser(), testsupport::dbPassword());
        // The parent waits for this word before it starts the other program. The flush is needed
        // because output to a pipe is buffered and this process never reaches a normal exit that
        // would write it out.
        printf("OTEVRENO\n");
        fflush(stdout);
        // Keeps the connection open for as long as the process lives. It never returns, so the
        // process has to be ended from outside.
        for (;;) QThread::sleep(60);
    }
    if (role == QLatin1String("qxonline")) {
        ui::Responder odp;
        TProgramQx p = SpustProgramQx(prog + QStringLiteral("QxOnLine"), prog);
        ASSERT_TRUE(p.okno);
        // The child reports in lines of name=value for the parent to search. The tooltip of START
        // carries the reason when the button is grey.
        printf("START=%d\nDUVOD=%s\n", p.okno->btnStart->isEnabled() ? 1 : 0, p.okno->btnStart->toolTip().toUtf8().constData());
        if (p.okno->btnStart->isEnabled()) {
            // Tried just when START is enabled, so the run without engine settings prints no
            // PRIPOJENO line.
            const bool ok = p.okno->prenos().PripojMistniDB();
            printf("PRIPOJENO=%d\nCHYBA=%s\n", ok ? 1 : 0, p.okno->prenos().posledniChyba.toUtf8().constData());
        }
        fflush(stdout);
        // Without this return the child would carry on into the parent's part and start further
        // processes.
        return;
    }
    QTemporaryDir koren;
    // The trailing slashes matter, because the paths below are made by plain joining of strings.
    const QString programy = koren.filePath(QStringLiteral("program/")), dataDir = koren.filePath(QStringLiteral("data/"));
    ASSERT_TRUE(QDir().mkpath(programy) && QDir().mkpath(dataDir + QStringLiteral("d01")) && QDir().mkpath(dataDir + QStringLiteral("prenosy")));
    for (const auto& [sablona, cil] : {std::pair{"DATA.FDB", "d01/data2026.fdb"}, std::pair{"PRENOS.FDB", "prenosy/prenx.fdb"}}) {
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QString::fromLatin1(sablona)), dataDir + QLatin1String(cil)));
        QFile::setPermissions(dataDir + QLatin1String(cil), QFile::ReadOwner | QFile::WriteOwner);
    }
    const auto zapis = [](const QString& soubor, const QString& obsah) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah.toUtf8());
    };
    // The data folder named here is where the lock folder fblock is expected at the end, the same
    // one the korvan role passes to its engine. Two processes can share an embedded database only
    // if they use the same lock files.
    zapis(programy + QStringLiteral("korvan.ini"), QStringLiteral("[DATABASE]\nServerName=\nDBpathName=%1\nLanCisloPC=1\n").arg(dataDir));
    zapis(programy + QStringLiteral("QxOnLine.ini"),
          QStringLiteral("[Korvantis]\r\nVanqIPaddr=\r\nVanqDBname=%1d01/data2026.fdb\r\nVanqDBuser=%3\r\nVanqDBpass=%4\r\n"
                         "[VYSTUP]\r\nVystIPaddr=\r\nVystDBname=%1prenosy/prenx.fdb\r\n[PRIJEM]\r\nPrijIPaddr=\r\nPrijDBname=%1prenosy/prenx.fdb\r\n"
                         "[AKTUALIZACE]\r\nAutoStart=0\r\nSoubehRoku=0\r\nMistniUzel=2\r\n")
              .arg(dataDir, QString(), testsupport::dbUser(), testsupport::dbPassword()));
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("KORVAN_TEST_VLASTNI_STROJ"), QStringLiteral("1"));
    e.insert(QStringLiteral("KORVAN_TEST_QX_PROG"), programy);
    e.insert(QStringLiteral("KORVAN_TEST_QX_DATA"), dataDir);
    // Has to equal this test's suite and name, since it tells the child process which test to run.
    // Renaming the test means changing this text too.
    const QString test = QStringLiteral("QxOnLineVedleKorvanu.TakesTheProgramFoldersEngineAndOpensTheDatabaseKorvanHolds");
    // Runs the qxonline role to its end, waiting at most two minutes, and returns its output: what
    // the helper has gathered so far plus the rest still in the pipe. The role is put into a copy
    // of the environment, so e stays neutral for the other child.
    const auto qxonline = [&]() {
        QProcessEnvironment q = e;
        q.insert(QStringLiteral("KORVAN_TEST_QX_ROLE"), QStringLiteral("qxonline"));
        testsupport::ProcesTestu qx(test, q);
        qx.p.waitForFinished(120000);
        return QString::fromUtf8(qx.vystup + qx.p.readAllStandardOutput());
    };
    // no engine settings in the program folder: START greyed, and why
    const QString bez = qxonline();
    // This run has to come before the engine folder is copied below, while the program folder
    // still lacks its firebird subfolder.
    EXPECT_TRUE(bez.contains(QStringLiteral("START=0"))) << bez.toStdString();
    EXPECT_TRUE(bez.contains(QStringLiteral("chybí nastavení databázového stroje (firebird/firebird.conf)"))) << bez.toStdString();

    // the program folder as the build lays it out (a copy, see StartSafety)
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), qEnvironmentVariable("FIREBIRD"), programy + QStringLiteral("firebird")}), 0);
    QProcessEnvironment k = e;
    k.insert(QStringLiteral("KORVAN_TEST_QX_ROLE"), QStringLiteral("korvan"));
    testsupport::ProcesTestu korvan(test, k);
    // Makes sure the database is really held before the second program tries it. Otherwise the
    // connection could succeed merely because korvan was not there yet.
    ASSERT_TRUE(korvan.cekej("OTEVRENO")) << korvan.vystup.constData();
    const QString s = qxonline();
    EXPECT_TRUE(s.contains(QStringLiteral("START=1"))) << s.toStdString();
    // The korvan object is still in scope, so this connection was made beside the one korvan
    // holds.
    EXPECT_TRUE(s.contains(QStringLiteral("PRIPOJENO=1"))) << s.toStdString();
    // Searches the whole output, including the CHYBA line, so an engine complaint about mismatched
    // settings or lock files would be caught here.
    EXPECT_FALSE(s.contains(QStringLiteral("incompatible"))) << s.toStdString();
    EXPECT_TRUE(QFileInfo(dataDir + QStringLiteral("fblock")).isDir());
}

} // namespace uzivatel_qxonline_test
