#include "support/instalace.h"
#include <QDir>
#include <QFile>
#include <map>
#include <sys/stat.h>
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"

namespace testsupport {

namespace {

std::unique_ptr<TempDatabase> kopie(const QString& vzor, const QString& soubor, const QString& slozka)
{
    if (soubor.isEmpty()) return {};
    return std::make_unique<TempDatabase>(vzor, soubor, slozka);
}

// Attaches the databases as the program's account (an empty path leaves that one unattached).
void pripojDatabaze(TDataModule1& dm, const QString& sysPath, const QString& dataPath, const QString& server)
{
    if (!sysPath.isEmpty()) dm.pFIBDBSys.connect(server, sysPath, dbUser(), dbPassword());
    if (!dataPath.isEmpty()) dm.pFIBDBData.connect(server, dataPath, dbUser(), dbPassword());
}

// The database templates of a program folder are the same in nearly every
// installation and nearly no test writes them, yet copying all six took a
// good part of a short test's time. So an installation gets hard links to
// copies of this test program's own. A copy found changed (written, cut
// short, its rights changed) when an installation takes or gives back the
// links is made again from the build's template: no test sees another's
// changes. An installation made while another holds the links copies.
class VzoryProgramu {
public:
    static VzoryProgramu& jedny()
    {
        static VzoryProgramu v;
        return v;
    }

    // The templates into `programDir`; true when they are the shared links.
    bool dej(const QString& programDir)
    {
        const bool sdilet = drzitelu_ == 0 && slozka_.isValid();
        if (sdilet) {
            ++drzitelu_;
            obnovZmenene();
        }
        for (const QString& n : nazvy()) {
            const QString cil = programDir + n;
            if (sdilet && ::link(QFile::encodeName(kopie_[n].cesta).constData(), QFile::encodeName(cil).constData()) == 0)
                continue;
            QFile::copy(templatePath(n), cil);
        }
        return sdilet;
    }
    void vrat()
    {
        --drzitelu_;
        obnovZmenene();
    }

private:
    struct Kopie {
        QString cesta;
        struct stat st {};
    };

    static const QStringList& nazvy()
    {
        static const QStringList n{QStringLiteral("SYST.FDB"), QStringLiteral("DATA.FDB"), QStringLiteral("REAL.FDB"),
                                   QStringLiteral("syst.fbk"), QStringLiteral("data.fbk"), QStringLiteral("real.fbk")};
        return n;
    }

    static bool stejna(const struct stat& a, const struct stat& b)
    {
        return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode
            && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    }

    // A copy is made under a new name and renamed over the old one, so links
    // still held by a folder being removed keep the old file.
    void obnovZmenene()
    {
        for (const QString& n : nazvy()) {
            Kopie& k = kopie_[n];
            struct stat ted {};
            if (!k.cesta.isEmpty() && ::stat(QFile::encodeName(k.cesta).constData(), &ted) == 0 && stejna(ted, k.st))
                continue;
            k.cesta = slozka_.filePath(n);
            const QString nova = k.cesta + QStringLiteral(".new");
            QFile::remove(nova);
            if (!QFile::copy(templatePath(n), nova) || ::rename(QFile::encodeName(nova).constData(), QFile::encodeName(k.cesta).constData()) != 0
                || ::stat(QFile::encodeName(k.cesta).constData(), &k.st) != 0)
                ADD_FAILURE() << "could not copy the template " << n.toStdString();
        }
    }

    QTemporaryDir slozka_;
    std::map<QString, Kopie> kopie_;
    int drzitelu_ = 0;
};

} // namespace

ProgramovaSlozka::ProgramovaSlozka(const QStringList& iniLines, const QString& parametr, bool program)
    : sdileneVzory_(VzoryProgramu::jedny().dej(programDir()))
{
    // The code-list templates and the correspondence texts that ship in the program folder's updatedb/, all of them, as an installation has them.
    const QDir vzory(templatePath(QStringLiteral("updatedb")));
    const QStringList nazvy = vzory.entryList({QStringLiteral("HC01*.sql"), QStringLiteral("UC10*.sql"),
                                               QStringLiteral("HC06*.sql"), QStringLiteral("MC*.sql"), QStringLiteral("MS*.sql"),
                                               // the default correspondence texts
                                               QStringLiteral("upominka*.txt"), QStringLiteral("uznani*.txt"),
                                               QStringLiteral("komise*.txt"),
                                               // the registers of the real-estate database
                                               QStringLiteral("real*.isq")},
                                              QDir::Files);
    if (!nazvy.isEmpty()) QDir().mkpath(programDir() + QStringLiteral("updatedb"));
    for (const QString& n : nazvy)
        QFile::copy(vzory.filePath(n), programDir() + QStringLiteral("updatedb/") + n);
    // The user guide's chapters, as the program folder holds them (their pictures left out).
    const QDir kapitoly(templatePath(QStringLiteral("kapitoly")));
    if (kapitoly.exists()) QDir().mkpath(programDir() + QStringLiteral("kapitoly"));
    for (const QString& n : kapitoly.entryList({QStringLiteral("*.md")}, QDir::Files))
        QFile::copy(kapitoly.filePath(n), programDir() + QStringLiteral("kapitoly/") + n);
    // ... and the description of the version's changes
    QFile::copy(templatePath(QStringLiteral("qx_popis.md")), programDir() + QStringLiteral("qx_popis.md"));
    if (!iniLines.isEmpty()) writeIni(iniLines, parametr);
    if (!program) return;
    TH002 = TH002Rec();
    Volby = InstallOptions();
    ZrusPozadavekKonce();
    program_ = std::make_unique<Program>(programDir(), parametr);
}

ProgramovaSlozka::~ProgramovaSlozka()
{
    ukonciProgram();
    if (sdileneVzory_) VzoryProgramu::jedny().vrat();
}

void ProgramovaSlozka::ukonciProgram()
{
    if (!program_) return;
    program_.reset();
    ZrusPozadavekKonce();
}

void ProgramovaSlozka::writeIni(const QStringList& lines, const QString& parametr) const
{
    zapisIni(programDir(), lines, parametr);
}

ZkusebniInstalace::ZkusebniInstalace(const VolbyInstalace& volby)
    : inst(volby.ini, volby.parametr, volby.program),
      sys(volby.kopieDatabazi ? QStringLiteral("SYST.FDB") : QString(), volby.sysSoubor, databaze_.path()),
      data(volby.kopieDatabazi ? QStringLiteral("DATA.FDB") : QString(), volby.dataSoubor, databaze_.path()),
      druhaFirma(kopie(QStringLiteral("DATA.FDB"), volby.druhaFirmaSoubor, databaze_.path())),
      reality(kopie(QStringLiteral("REAL.FDB"), volby.realitySoubor, databaze_.path()))
{
}

ZkusebniInstalace::~ZkusebniInstalace()
{
    if (pripojeno_) odpoj();
    // Detached before the copies go, whatever a test left open on them.
    ukonciProgram();
}

void ZkusebniInstalace::ukonciProgram()
{
    if (!inst.maProgram()) return;
    TDataModule1& dm = inst.dm();
    for (db::Database* d : {&dm.DBReal, &dm.DBDalsiRok, &dm.DBArchiv, &dm.DBDataR, &dm.DBFirma2, &dm.pFIBDBData, &dm.pFIBDBSys})
        d->disconnect();
    inst.ukonciProgram();
}

void ZkusebniInstalace::pripoj(const Pripojeni& p)
{
    pripojeno_ = true;
    if (p.nastaveni) {
        predchoziNastaveni_ = settings::location();
        settings::setLocation(reg.path());
        nastaveni_ = true;
        // No test reaches the outside world: the day's rates the main window
        // fetches a second after its start go to a port of this machine that
        // nobody listens on, unless a test names a server of its own.
        const QString ucetnictvi = QStringLiteral("\\Software\\Korvantis\\Ucetnictvi");
        if (!settings::contains(ucetnictvi, QStringLiteral("KurzyCNB")))
            settings::write(ucetnictvi, QStringLiteral("KurzyCNB"), QStringLiteral("http://127.0.0.1:9/denni_kurz.txt"));
    }
    if (p.log) {
        OtevriLog(p.logVPraci ? pracovniDir() : logDir.path());
        logOtevren_ = true;
    }
    pripojDatabaze(inst.dm(), p.system ? (p.sysPath.isEmpty() ? sys.path() : p.sysPath) : QString(),
                   p.data ? (p.dataPath.isEmpty() ? data.path() : p.dataPath) : QString(), p.server);
    if (p.dotazy) inst.h02().pripravDotazy();
    if (p.uzivatel >= 0) {
        TH002.CU = p.uzivatel;
        prihlasen_ = true;
    }
    if (p.firma >= 0) TH002.CisloFirmy = p.firma;
    if (!p.rok.isEmpty()) TH002.Rok = p.rok;
}

void ZkusebniInstalace::odpoj()
{
    if (logOtevren_ && LogOtevren()) UzavriLog();
    logOtevren_ = false;
    if (nastaveni_) settings::setLocation(predchoziNastaveni_);
    nastaveni_ = false;
    if (prihlasen_) TH002 = TH002Rec{};
    prihlasen_ = false;
    pripojeno_ = false;
}

db::Database& ZkusebniInstalace::sysDb() { return inst.dm().pFIBDBSys; }
db::Database& ZkusebniInstalace::datDb() { return inst.dm().pFIBDBData; }

QString ZkusebniInstalace::pracovniDir() const
{
    const QString d = programDir() + QStringLiteral("work");
    QDir().mkpath(d);
    return d;
}

InstalacePredPrihlasenim::InstalacePredPrihlasenim() : ZkusebniInstalace([] {
      VolbyInstalace v;
      v.ini = QStringList{QStringLiteral("ServerName="), QStringLiteral("DBpathName=/x/")};
      v.dataSoubor = QStringLiteral("data2024.fdb");
      return v;
  }())
{
    Pripojeni p;
    p.nastaveni = false;
    p.dotazy = false;
    p.uzivatel = -1;
    pripoj(p);
    TH002.ServerName = QString();
    TH002.Sys_DBName = sys.path();
    TH002.DataDBName = data.path();
    TH002.Rok = "2024";
    TH002.CU = 7;
}

} // namespace testsupport
