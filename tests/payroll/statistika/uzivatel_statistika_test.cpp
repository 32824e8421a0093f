// "Mzdy → Výpočet mezd", "Statistika" as a user works it on a fresh
// installation: two employees and the first month computed, the quarter the
// payroll month offers, a quarter 5 refused, the first quarter computed from
// the ledger and reviewed, a folder that does not exist refused, then the
// files MI and MP written where the user says and the folder remembered.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formmda.h"
#include "payroll/pracovnicitest.h"
#include "payroll/statistikaispv.h"
#include "payroll/tm001.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

// Literals here carry Czech accents in UTF-8, so they are decoded explicitly before being compared
// with texts from the program.
QString Tus(const char* t) { return QString::fromUtf8(t); }
// A row comes back as one string with its columns joined by '|', which is why the ledger check
// below expects values such as "1|…|A".
QStringList radkyUs(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

}   // namespace

TEST(UzivatelStatistika, TheFirstQuarterIsComputedFromTheLedgerAndBothFilesAreWritten)
{
    UzivatelskyProgram program;
    // Later checks compare the whole list of messages, so anything said during start-up has to be
    // dropped first.
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    TFormM12* f = nullptr;
    // The helper hands the open wage book back through f. The wrapper is needed because a fatal
    // failure inside a helper only returns from the helper, and the test would go on with a null
    // window.
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    ASSERT_TRUE(f->btnStatistika->isEnabled());
    // The period is a number of the form yyyymm: 202601 / 100 gives 2026 and 202601 % 100 gives 1.
    // The month must be January, since the quarter and year expected in the dialog follow from it.
    const int rok = TM001.ObdobiMzdy / 100;
    ASSERT_EQ(TM001.ObdobiMzdy % 100, 1);
    QTemporaryDir slozka;
    QStringList zpravy;
    {
        testsupport::ModalniSkript m;
        // The steps are registered before the click that opens the dialog, because that click does
        // not return until the modal window is closed. A failed ASSERT in here leaves only the
        // lambda, not the test.
        m.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMDA*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Tus("Mzdy - statistika"));
            // January offers the last quarter of the year before
            EXPECT_EQ(d->ObdV->text(), QStringLiteral("4"));
            EXPECT_EQ(d->RokV->text(), QString::number(rok - 1));
            EXPECT_EQ(d->Mes->text(), QStringLiteral("1"));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->ObdV, QStringLiteral("5")));
            QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
            EXPECT_EQ(program.odpovedi().texts(), QStringList{Tus("Chybně zadané čtvrtletí (5) - zadejte 1 až 4 !")});
            // The refused quarter must stop before the computation: the work table is still empty.
            EXPECT_EQ(radkyUs(QStringLiteral("select count(*) from M219")), QStringList{QStringLiteral("0")});
            program.odpovedi().clear();
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->ObdV, QStringLiteral("1")));
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->RokV, QString::number(rok)));
            QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
            EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
            // Tabs count from zero, so this is the fourth page, reached without the test switching
            // to it.
            EXPECT_EQ(d->PageControl1->currentIndex(), 3);
            EXPECT_EQ(d->Protokol->count(), 4);
            ASSERT_EQ(d->DBGrid1->rowCount(), 2);
            EXPECT_EQ(d->DBGrid1->item(1, 0)->text(), QStringLiteral("2"));
            EXPECT_EQ(d->StatusBar1->text(), QStringLiteral("1/2"));
            // the firm's name mended in the summary goes into the file so
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Pole(QStringLiteral("NAZEV")), Tus("Pila Šumava")));
            // a folder that is not there: nothing written
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Slozka, slozka.filePath(QStringLiteral("chybi"))));
            QTest::mouseClick(d->btnVystup, Qt::LeftButton);
            // filePath only composes a name and creates nothing, so the folder "chybi" really is
            // absent. Comparing the whole list also proves that this was the only message.
            EXPECT_EQ(program.odpovedi().texts(),
                      QStringList{Tus("Složka pro soubory MI a MP (") + slozka.filePath(QStringLiteral("chybi")) + Tus(") neexistuje !")});
            EXPECT_TRUE(QDir(slozka.path()).entryList(QDir::Files).isEmpty());
            program.odpovedi().clear();
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Slozka, slozka.path()));
            // The export asks about the second file in the middle of the click, so the Yes has to
            // be waiting beforehand.
            program.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnVystup, Qt::LeftButton);
            // Taken while the dialog is still open and kept in a variable outside the block, since
            // the comparison comes after the script has ended.
            zpravy = program.odpovedi().texts();
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnStatistika, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pokracujte = Tus("pokračujte ve zpracování v lokálním pořizovacím programu !");
    EXPECT_EQ(zpravy, (QStringList{Tus("Soubor MI byl uložen do složky ") + slozka.path() + Tus(" -\r") + pokracujte,
                                   Tus("Provést výstup dat pracovních poměrů ?"),
                                   Tus("Soubor MP byl uložen do složky ") + slozka.path() + Tus(" -\r") + pokracujte}));
    // the pass of the year to the quarter's end stays in the work table
    const int cu = TH002.LanCisloPC;
    // The join goes by employee only, without the month. It yields one row each because a single
    // month has been computed; a second month in M030 would multiply the rows.
    EXPECT_EQ(radkyUs(QStringLiteral("select A.CPRACOV, A.CU, iif(A.MZDA + A.NAHRADY = B.HRMZDA, 'A', 'N') from M219 A"
                                     " join M030 B on B.CPRACOV = A.CPRACOV order by 1")),
              (QStringList{QStringLiteral("1|%1|A").arg(cu), QStringLiteral("2|%1|A").arg(cu)}));
    const QByteArray mi = testsupport::obsahSouboru(slozka.filePath(QStringLiteral("MI.TXT")));
    // One firm gives one record: its fixed width plus the two bytes of CR LF.
    ASSERT_EQ(mi.size(), StatistikaIspv::SirkaMI + 2);
    EXPECT_TRUE(mi.endsWith("\r\n"));
    // CP1250 has one byte per character, so the offsets below hold both in bytes and in letters.
    // In UTF-8 the "Š" would take two bytes and shift everything after it.
    const QString radek = codepage::decode(mi.left(StatistikaIspv::SirkaMI), codepage::CP1250);
    EXPECT_EQ(radek.mid(0, 8), TH002.ICO.str().trimmed().leftJustified(8));
    // The name is 11 letters long and is padded with 34 spaces to its 45 columns, so the next
    // field starts at column 53.
    EXPECT_EQ(radek.mid(8, 45), Tus("Pila Šumava").leftJustified(45));
    const QString hrube = radkyUs(QStringLiteral("select cast(sum(HRMZDA) as integer) from M030")).value(0);
    EXPECT_EQ(radek.mid(131, 11), hrube.rightJustified(11));
    const QByteArray mp = testsupport::obsahSouboru(slozka.filePath(QStringLiteral("MP.TXT")));
    ASSERT_EQ(mp.size(), 2 * (StatistikaIspv::SirkaMP + 2));
    EXPECT_EQ(mp.mid(StatistikaIspv::SirkaMP, 2), QByteArray("\r\n"));
    // The second record starts after the first one and its line end. Past its first 8 bytes stands
    // the employee number, left-aligned in 10 columns.
    EXPECT_EQ(mp.mid(StatistikaIspv::SirkaMP + 2 + 8, 10), QByteArray("2         "));
    // The folder is stored under the number of this computer, and it is the accepted folder, not
    // the refused one typed before it.
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QLatin1String(StatistikaIspv::ParametrSlozky)), slozka.path());
}
