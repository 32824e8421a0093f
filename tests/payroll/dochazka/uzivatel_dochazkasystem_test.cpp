// The attendance program's tables as the administrator of an installation
// with the second rate set works them on a fresh first start: an employee
// written in "Mzdy → Personalistika" and sent by F8 into the attendance
// program's persons; "Mzdy → Pořízení mezd", the page "Docházka": connected
// to the installation's attendance database (Firebird here), its persons and
// cards shown, the cards kept in their own file and read back.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "dochazkasystem.h"
#include "payroll/dochazkasystem.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm11.h"
#include "payroll/formm13.h"
#include "payroll/pracovnicitest.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tds(const char* t) { return QString::fromUtf8(t); }

}   // namespace

TEST(UzivatelSystemDochazky, AnEmployeeGoesToTheAttendanceProgramAndItsTablesAreShownAndKept)
{
    UzivatelskyProgram p;
    // the installation keeps the second rate set (its INI option, read at the start)
    struct Volba {
        Volba() { Volby.DruhaSadaSazeb = true; }
        ~Volba() { Volby.DruhaSadaSazeb = false; }
    } volba;
    ASSERT_EQ(TH002.Kod, 0);   // the first start's user is the administrator
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("dochazka.fdb"));
    dochazkatest::zalozDatabazi(cesta);

    pracovnicitest::Pracovnik novy;
    novy.dalsi = {{"DATNAST", QStringLiteral("01.01.2026")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, novy));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = p.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();

    // without the installation's connection nothing is asked and nothing written
    f->mnuF8_91->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts().front().contains(Tds("není nastaveno"))) << p.odpovedi().texts().front().toStdString();

    // the installation's attendance database; the employee has no centre, the attendance program's firm has one
    dochazkatest::nastav(cesta);
    {
        db::Database d;
        d.connect(QString(), cesta, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
        testsupport::proved(d, QStringLiteral("insert into strediska values (3, 'CSVGUID', '')"));
        d.disconnect();
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    f->mnuF8_91->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{Tds("Opravdu zapsat pracovníka do databáze docházky ?"),
                                                 Tds("Pracovník č. 1 byl zapsán do databáze docházky.")}));
    EXPECT_FALSE(QSqlDatabase::contains(QLatin1String(DochazkaSystem::kSpojeni)));   // closed again

    // the wage entry switched on in the payroll settings, then its page
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<TNastaveniMezd*>(w);
            ASSERT_TRUE(d);
            auto* vypVyk = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VYPVYK")));
            ASSERT_TRUE(vypVyk);
            testsupport::zalozka(d->PageControl1, Tds("Základní"));
            testsupport::prepis(vypVyk, QStringLiteral("A"));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), Tds("Nastavení parametrů")}));
    }
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), Tds("Pořízení mezd")}));
    TFormM13* m13 = p.okno<TFormM13>();
    ASSERT_TRUE(m13);
    ASSERT_TRUE(m13->TabDochazka);
    m13->PageControl1->setCurrentWidget(m13->TabDochazka);
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    // nothing connected yet: nothing to keep
    UzivatelskyProgram::klikni(m13->btnUlozTabulku);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{Tds("Není připojeno k SQL docházky !")});
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(m13->btnPripojBIS);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    ASSERT_TRUE(m13->CRDBGrid1->model());
    EXPECT_EQ(m13->CRDBGrid1->model()->rowCount(), 2);   // Starý and the employee just written
    EXPECT_TRUE(m13->ComboTabulka->findText(QStringLiteral("KARTY")) >= 0);

    UzivatelskyProgram::klikni(m13->volbyA31->button(1));   // "Karty"
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(m13->CRDBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(m13->ADODataSet1.fieldDef(0).name, QStringLiteral("K_CISLO"));
    UzivatelskyProgram::klikni(m13->btnUlozTabulku);
    const QString soubor = QDir(FormH02->workDir).filePath(QStringLiteral("karty.dat"));
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(soubor)) << soubor.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(FormH02->workDir).filePath(QStringLiteral("osoby.dat"))));
    UzivatelskyProgram::klikni(m13->btnNactiTabulku);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(m13->CRDBGrid2->model());
    EXPECT_EQ(m13->CRDBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(m13->DatA32.FieldByName(QStringLiteral("K_CISLO")).AsString(), QStringLiteral("K-001"));
    DochazkaSystem::Odpoj(QLatin1String(DochazkaSystem::kSpojeni));
}
