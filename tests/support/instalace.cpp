#include "support/instalace.h"
#include <QDir>
#include "platform/settings.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

namespace testsupport {

namespace {

std::unique_ptr<TempDatabase> kopie(const QString& vzor, const QString& soubor, const QString& slozka)
{
    if (soubor.isEmpty()) return {};
    return std::make_unique<TempDatabase>(vzor, soubor, slozka);
}

} // namespace

ZkusebniInstalace::ZkusebniInstalace(const VolbyInstalace& volby)
    : inst(volby.ini, volby.parametr),
      sys(QStringLiteral("SYST.FDB"), volby.sysSoubor, databaze_.path()),
      data(QStringLiteral("DATA.FDB"), volby.dataSoubor, databaze_.path()),
      druhaFirma(kopie(QStringLiteral("DATA.FDB"), volby.druhaFirmaSoubor, databaze_.path())),
      reality(kopie(QStringLiteral("REAL.FDB"), volby.realitySoubor, databaze_.path()))
{
}

ZkusebniInstalace::~ZkusebniInstalace()
{
    if (pripojeno_) odpoj();
    // Detached before the copies go, whatever a test left open on them.
    inst.dm().DBReal.disconnect();
    inst.dm().pFIBDBData.disconnect();
    inst.dm().pFIBDBSys.disconnect();
}

void ZkusebniInstalace::pripoj(const Pripojeni& p)
{
    pripojeno_ = true;
    if (p.nastaveni) {
        predchoziNastaveni_ = settings::location();
        settings::setLocation(reg.path());
        nastaveni_ = true;
    }
    if (p.log) {
        OtevriLog(p.logVPraci ? pracovniDir() : logDir.path());
        logOtevren_ = true;
    }
    pripojDatabaze(inst, p.system ? (p.sysPath.isEmpty() ? sys.path() : p.sysPath) : QString(),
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
