#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prihlaseni.h"
#include "shell/formhd1.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include "platform/programtime.h"

using testsupport::ZkusebniInstalace;

using testsupport::Prihlaseni;

TEST(StartUp, FirstStartMakesSettingsLogSystemDatabaseAndAdministrator)
{
    ZkusebniInstalace inst;
    ui::Responder r;
    inst.h02().H02_Init();

    // the INI file was created and announced
    ASSERT_GE(r.messages().size(), 1u);
    EXPECT_TRUE(r.messages()[0].text.startsWith("Soubor parametrů aplikace korvan.ini nebyl nalezen !"));
    EXPECT_TRUE(QFileInfo::exists(inst.programDir() + "korvan.ini"));
    // the system database made from the template, its backups beside it
    EXPECT_TRUE(QFileInfo::exists(inst.dataDir() + "sys/syst.fdb"));
    EXPECT_TRUE(QFileInfo::exists(inst.dataDir() + "data.fbk"));
    EXPECT_EQ(TH002.Sys_DBName, inst.dataDir() + "sys/syst.fdb");
    EXPECT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB);
    EXPECT_EQ(TextPanelu(4), "2.1.60.9");

    // the first administrator with the digest of the upper-cased initial password
    {
        db::Transaction t(inst.dm().pFIBDBSys);
        db::Query q(t, "select CU, UZIVATEL, HESLO, KOD, ROLEU from H011");
        q.ExecQuery();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("CU").AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("UZIVATEL").AsString().trimmed(), QStringLiteral("správce"));
        EXPECT_EQ(q.FieldByName("HESLO").AsString().trimmed(), VratSHA1("PELMIK"));
        EXPECT_EQ(q.FieldByName("ROLEU").AsString().trimmed(), "administrator");
        q.Next();
        EXPECT_TRUE(q.Eof());
    }
    // no password was typed: the login is refused and the program ends
    EXPECT_TRUE(AplikaceKonci());
    EXPECT_EQ(r.messages().back().text, QStringLiteral("Nemáte přístup k aplikaci !\rAplikace bude ukončena"));
    const QStringList log = LogRadky();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().endsWith(QStringLiteral(" Start aplikace - verze 2.1.60.9 (D%1/S%2)").arg(VerzeDatDB).arg(VerzeSysDB)))
        << log.first().toStdString();
    EXPECT_TRUE(log.contains("Pokus o spuštění aplikace - špatné jméno nebo heslo"));
    UzavriLog();
    const QStringList saved = testsupport::readLines(inst.programDir() + "work/log.txt");
    ASSERT_GE(saved.size(), 2);
    EXPECT_TRUE(saved.last().endsWith(" Konec aplikace"));
}

TEST(StartUp, AdministratorLogsInAndTheTestFirmOpens)
{
    ZkusebniInstalace inst;
    ui::Responder r;
    Prihlaseni login({"pelmik"});
    inst.h02().H02_Init();
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
    EXPECT_EQ(login.nabidnuto, QStringLiteral("SPRÁVCE"));   // the list shows names upper-cased
    EXPECT_EQ(TH002.CU, 0);
    EXPECT_EQ(TextPanelu(3).contains(QStringLiteral("správce")), true) << TextPanelu(3).toStdString();
    bool prihlasen = false;
    for (const QString& l : LogRadky()) prihlasen |= l.endsWith(QStringLiteral(" Přihlášen uživatel: správce (0)"));
    EXPECT_TRUE(prihlasen);
    // the test firm 0 for the current year
    const QString rok = QString::number(programtime::today().year());
    EXPECT_EQ(TH002.CisloFirmy, 0);
    EXPECT_EQ(TH002.Nazev.str(), QStringLiteral("!!! Zkušební data !!!"));
    EXPECT_TRUE(QFileInfo::exists(inst.dataDir() + "d00/data" + rok + ".fdb"));
    EXPECT_EQ(inst.h01().windowTitle(), QStringLiteral("Korvantis - !!! Zkušební data !!! - Rok: ") + rok);
    EXPECT_EQ(TextPanelu(6), QStringLiteral("HOTOVO !"));
    // the start row of the change log, written once the main window is up
    QApplication::processEvents();
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = 'Spuštění aplikace'");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 1);
}

TEST(StartUp, ThreeWrongPasswordsEndTheProgram)
{
    ZkusebniInstalace inst;
    ui::Responder r;
    Prihlaseni login({"spatne", "zase", "jeste"});
    inst.h02().H02_Init();
    EXPECT_TRUE(AplikaceKonci());
    bool prihlasen = false;
    for (const QString& l : LogRadky()) prihlasen |= l.contains(QStringLiteral("Přihlášen uživatel"));
    EXPECT_FALSE(prihlasen);
    EXPECT_FALSE(inst.dm().pFIBDBData.connected());
}

TEST(StartUp, SecondStartKeepsTheAdministratorAndTheDatabase)
{
    ZkusebniInstalace inst;
    {
        ui::Responder r;
        inst.h02().H02_Init();
    }
    UzavriLog();
    inst.dm().pFIBDBSys.disconnect();
    ZrusPozadavekKonce();
    ui::Responder r;
    inst.h02().H02_Init();
    // no INI message this time; one administrator only
    EXPECT_FALSE(r.messages().front().text.startsWith("Soubor parametrů"));
    db::Transaction t(inst.dm().pFIBDBSys);
    db::Query q(t, "select count(*) as N from H011");
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    EXPECT_TRUE(QFileInfo::exists(inst.programDir() + "work/log.zal"));
}

TEST(StartUp, UnreachableDatabaseFolderEndsWithTheCheckList)
{
    // the database folder lies under a plain file: nothing can be created there
    ZkusebniInstalace inst;
    QFile blok(inst.programDir() + "blok");
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    inst.writeIni({"ServerName=", "DBpathName=" + inst.programDir() + "blok/data/"});
    ui::Responder r;
    inst.h02().H02_Init();
    EXPECT_TRUE(AplikaceKonci());
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().back().text, "Nelze založit adresář:\r" + inst.programDir() + "blok/data/sys");
    EXPECT_FALSE(inst.dm().pFIBDBSys.connected());
}

TEST(StartUp, SystemDatabaseThatCannotOpenNamesItAndTheCause)
{
    // a local folder without templates, and a server path elsewhere: the
    // connection fails and no template backup can help
    ZkusebniInstalace inst;
    inst.writeIni({"ServerName=", "DBpathName=" + inst.programDir() + "prazdna/", "ServerPath=/nonexistent/x/"});
    ui::Responder r;
    inst.h02().H02_Init();
    EXPECT_TRUE(AplikaceKonci());
    ASSERT_FALSE(r.messages().empty());
    EXPECT_TRUE(r.messages().back().text.startsWith("Nelze otevřít systémovou databázi !\r"))
        << r.messages().back().text.toStdString();
    // it names the database and why it could not be made, not libraries of another system
    EXPECT_TRUE(r.messages().back().text.contains("Databázi " + inst.programDir() + "prazdna/sys/syst.fdb nelze vytvořit"))
        << r.messages().back().text.toStdString();
    EXPECT_FALSE(r.messages().back().text.contains("fbclient"));
    EXPECT_FALSE(QFileInfo::exists(inst.programDir() + "prazdna/sys/syst.fdb"));
}

namespace {

// Counts the times a widget is shown.
class PocitadloZobrazeni : public QObject {
public:
    explicit PocitadloZobrazeni(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PocitadloZobrazeni() override
    {
        if (w_) w_->removeEventFilter(this);
    }
    int pocet = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Show) ++pocet;
        return false;
    }

private:
    QPointer<QWidget> w_;
};

} // namespace

// The start-up panel shows while the first start makes the databases; a
// routine start paints nothing before its main window.
TEST(StartUp, OnlyTheStartThatMakesDatabasesShowsItsPanel)
{
    ZkusebniInstalace inst;
    ASSERT_NE(inst.h02().panel(), nullptr);
    {
        ui::Responder r;
        Prihlaseni login({"pelmik"});
        PocitadloZobrazeni panel(inst.h02().panel());
        inst.h02().H02_Init();
        ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
        EXPECT_GE(panel.pocet, 1);
    }
    UzavriLog();
    inst.dm().pFIBDBData.disconnect();
    inst.dm().pFIBDBSys.disconnect();
    ZrusPozadavekKonce();
    ui::Responder r;
    // the password the first start's login asked the administrator for
    Prihlaseni login({testsupport::kNoveHesloSpravce});
    PocitadloZobrazeni panel(inst.h02().panel());
    inst.h02().H02_Init();
    ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
    EXPECT_EQ(panel.pocet, 0);
    EXPECT_FALSE(inst.h02().panel()->isVisible());
    EXPECT_EQ(TextPanelu(6), QStringLiteral("HOTOVO !"));
    EXPECT_EQ(TH002.CU, 0);
}
