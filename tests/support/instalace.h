#pragma once
// The one installation of the tests. A program folder (with korvan.ini when
// lines are given) whose data module, main window and shared-routine form are
// created as the program block creates them, its work folder, a database
// folder with fresh copies of the templates, a folder for the log and a
// private settings store. Attaching it is a step of its own (`pripoj`), whose
// options say which databases, whether the settings go to the private store,
// where the log goes, and who is logged in to which firm. `odpoj` takes all
// that back; the object's end does it as well and removes every file.
//
// Tests use it as an object (`ZkusebniInstalace`) or as their fixture
// (`ZkusebniInstalaceTest`); a folder whose tests need more derives a thin fixture
// that puts its own tables, rows, rights and login values on top.
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "support/fixtures.h"
#include "support/installation.h"

namespace db { class Database; }

namespace testsupport {

// What the installation holds.
struct VolbyInstalace {
    QStringList ini;                                  // lines of korvan<parametr>.ini; none: no file
    QString parametr;                                 // the program's start parameter
    QString sysSoubor = QStringLiteral("syst.fdb");   // file names in the database folder
    QString dataSoubor = QStringLiteral("data.fdb");
    QString druhaFirmaSoubor;                         // set: a second firm database of that name
    QString realitySoubor;                            // set: a real-estate database of that name
};

// How the installation is attached and who works in it.
struct Pripojeni {
    QString server;             // empty: the embedded engine
    QString sysPath, dataPath;  // empty: the installation's own copies
    bool system = true;         // attach the system database
    bool data = true;           // attach the firm database
    bool nastaveni = true;      // the settings go to the installation's private store
    bool log = true;            // the log open while attached
    bool logVPraci = false;     // ... in the work folder rather than in logDir
    bool dotazy = true;         // the shared queries of the program form prepared
    int uzivatel = 3;           // TH002.CU; negative: the login context is left alone
    int firma = -1;             // the firm opened (TH002.CisloFirmy); negative: none named
    QString rok;                // its year (TH002.Rok); empty: left alone
};

class ZkusebniInstalace {
    QTemporaryDir databaze_;   // first, so that it outlives the copies in it
public:
    explicit ZkusebniInstalace(const VolbyInstalace& volby = {});
    virtual ~ZkusebniInstalace();
    ZkusebniInstalace(const ZkusebniInstalace&) = delete;
    ZkusebniInstalace& operator=(const ZkusebniInstalace&) = delete;

    TempInstallation inst;
    TempDatabase sys;
    TempDatabase data;
    std::unique_ptr<TempDatabase> druhaFirma;   // with VolbyInstalace::druhaFirmaSoubor
    std::unique_ptr<TempDatabase> reality;      // with VolbyInstalace::realitySoubor
    QTemporaryDir reg;                          // the private settings store
    QTemporaryDir logDir;                       // the log's folder (and a scratch folder of the test)

    void pripoj(const Pripojeni& p);
    // Closes the log, gives the settings back and clears the login context it
    // set; the databases stay attached until the object ends.
    void odpoj();
    bool pripojeno() const { return pripojeno_; }

    db::Database& sysDb();
    db::Database& datDb();
    QString programDir() const { return inst.programDir(); }
    QString pracovniDir() const;   // the work folder of the program folder (made on first use)
    QString databazeDir() const { return databaze_.path() + QLatin1Char('/'); }

private:
    bool pripojeno_ = false;
    bool logOtevren_ = false;
    bool nastaveni_ = false;
    bool prihlasen_ = false;
    QString predchoziNastaveni_;
};

// The installation as a test's fixture: attached with `pripojeni()` before
// each test and taken back after it.
// The firm of 2024 (file "data2024.fdb" under the INI's local data path)
// attached as the program attaches it at the start, before anyone logs in:
// no settings, no code-list queries, no user; the login context names the
// databases, the year and user 7. What the upgrades of the databases and the
// book definitions are tested on.
class InstalacePredPrihlasenim : public ZkusebniInstalace {
public:
    InstalacePredPrihlasenim();
};

class ZkusebniInstalaceTest : public ::testing::Test, public ZkusebniInstalace {
protected:
    explicit ZkusebniInstalaceTest(const VolbyInstalace& volby = {}) : ZkusebniInstalace(volby) {}
    virtual Pripojeni pripojeni() const { return {}; }
    void SetUp() override { pripoj(pripojeni()); }
    void TearDown() override { odpoj(); }
};

} // namespace testsupport
