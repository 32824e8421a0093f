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
// Tests use it as an object (`ZkusebniInstalace`; left unattached, a test
// starts the program on it as a user does) or as their fixture
// (`ZkusebniInstalaceTest`); a folder whose tests need more derives a thin fixture
// that puts its own tables, rows, rights and login values on top. Every test
// that needs an installation builds it here; `TempDatabase` (support/fixtures.h)
// is a lone copy of one template database for tests of the databases themselves.
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "shell/program.h"
#include "support/fixtures.h"
#include "support/soubory.h"

namespace db { class Database; }

namespace testsupport {

class ZkusebniInstalace;

// The installation's program folder: the templates, the code-list scripts of
// updatedb/, korvan.ini when lines are given, and the data module, main window
// and shared-routine form created over it as the program block creates them.
// Only the installation makes one (its member `inst`).
class ProgramovaSlozka {
public:
    ~ProgramovaSlozka();
    ProgramovaSlozka(const ProgramovaSlozka&) = delete;
    ProgramovaSlozka& operator=(const ProgramovaSlozka&) = delete;

    QString programDir() const { return dir_.path() + QLatin1Char('/'); }
    QString dataDir() const { return programDir() + QStringLiteral("data/"); }
    void writeIni(const QStringList& lines, const QString& parametr = {}) const;

    // The program's objects; only with VolbyInstalace::program.
    TDataModule1& dm() const { return program_->dm(); }
    TFormH01& h01() const { return program_->h01(); }
    TFormH02& h02() const { return program_->h02(); }
    bool maProgram() const { return program_ != nullptr; }

private:
    friend class ZkusebniInstalace;
    void ukonciProgram();
    // iniLines empty: no INI file (the program writes a new one).
    ProgramovaSlozka(const QStringList& iniLines, const QString& parametr, bool program);
    QTemporaryDir dir_;
    bool sdileneVzory_ = false;   // the templates are links to the test program's shared copies
    std::unique_ptr<Program> program_;
};

// What the installation holds.
struct VolbyInstalace {
    QStringList ini;                                  // lines of korvan<parametr>.ini; none: no file
    QString parametr;                                 // the program's start parameter
    QString sysSoubor = QStringLiteral("syst.fdb");   // file names in the database folder
    QString dataSoubor = QStringLiteral("data.fdb");
    QString druhaFirmaSoubor;                         // set: a second firm database of that name (another firm, or the next year)
    QString realitySoubor;                            // set: a real-estate database of that name
    bool program = true;                              // false: the program folder alone, for a test that
                                                      // starts the program in a process of its own
    bool kopieDatabazi = true;                        // false: sys and data name paths only (a test whose
                                                      // program makes its own databases at its first start)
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

    ProgramovaSlozka inst;
    TempDatabase sys;
    TempDatabase data;
    std::unique_ptr<TempDatabase> druhaFirma;   // with VolbyInstalace::druhaFirmaSoubor
    std::unique_ptr<TempDatabase> reality;      // with VolbyInstalace::realitySoubor
    QTemporaryDir reg;                          // the private settings store
    QTemporaryDir logDir;                       // the log's folder (and a scratch folder of the test)

    // Detaches every database and ends the program (its windows, modules and
    // log) while the folders stay, as a user's program ends.
    void ukonciProgram();

    void pripoj(const Pripojeni& p);
    // Closes the log, gives the settings back and clears the login context it
    // set; the databases stay attached until the object ends.
    void odpoj();
    bool pripojeno() const { return pripojeno_; }

    db::Database& sysDb();
    db::Database& datDb();
    // The program's objects and folders, as a test that starts the program itself uses them.
    TDataModule1& dm() const { return inst.dm(); }
    TFormH01& h01() const { return inst.h01(); }
    TFormH02& h02() const { return inst.h02(); }
    QString programDir() const { return inst.programDir(); }
    QString dataDir() const { return inst.dataDir(); }   // the INI's data path of a first start
    void writeIni(const QStringList& lines, const QString& parametr = {}) const { inst.writeIni(lines, parametr); }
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
