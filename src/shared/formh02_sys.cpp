// Opening the system database; schema versions; preparing new databases.
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/sluzby.h"
#include "shared/statusbar.h"
#include "shell/datamodule1.h"
#include "shell/tajemstvi.h"
#include "shell/th002.h"
#include "platform/ui.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

void TFormH02::H02_OpenSys()
{
    const QString serverPath = TH002.ServerPath.str().trimmed();
    if (!serverPath.isEmpty()) {
        const QString sysDir = serverPath + QStringLiteral("sys");
        if (!QFileInfo::exists(sysDir) && !VytvorSlozku(sysDir)) {
            ui::ShowMessage(QStringLiteral("Nelze založit adresář:\r") + sysDir);
            UkonciAplikaci();
            return;
        }
        const QString sysFile = sysDir + RozDir + QStringLiteral("syst.fdb");
        const QString vzor = programDir + QStringLiteral("SYST.FDB");
        if (!QFileInfo::exists(sysFile) && QFileInfo::exists(vzor)) {
            ZapisKrok(QStringLiteral("Založení SYS databáze - kopie vzoru SYST.FDB"));
            // Copied aside and renamed, so a broken copy never stands as the database.
            const QString tmp = sysFile + QStringLiteral(".tmp");
            QFile::remove(tmp);
            if (QFile::copy(vzor, tmp)) {
                QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner);
                if (!QFile::rename(tmp, sysFile)) QFile::remove(tmp);
            }
        }
        // The template backups belong in the database folder; a local
        // installation gets them from the program folder when they are missing.
        for (const char* fbk : {"syst.fbk", "data.fbk", "real.fbk"}) {
            const QString target = serverPath + QString::fromLatin1(fbk);
            const QString source = programDir + QString::fromLatin1(fbk);
            if (!QFileInfo::exists(target) && QFileInfo::exists(source)) QFile::copy(source, target);
        }
    }
    DataModule1->PripojDB(0, TH002.ServerName.str(), TH002.Sys_DBName.str());
    if (!DataModule1->pFIBDBSys.connected() && !TH002.ServerName.str().trimmed().isEmpty()) {
        // A server without the program's account: create it and try again.
        // (The embedded engine takes any account; there is nothing to create.)
        int eb = 0;
        DataModule1->TestUser1(UcetProgramu(), eb);
        if (eb < 1) {
            const QString t = QStringLiteral("Vytvoření uživatele MERVAL na Firebird serveru");
            ZapisKrok(t);
            ZapisLog(t);
            DataModule1->AddUser1(UcetProgramu(), HesloUctuProgramu());
        }
        DataModule1->PripojDB(0, TH002.ServerName.str(), TH002.Sys_DBName.str());
    }
    if (!DataModule1->pFIBDBSys.connected()) {
        ui::WarningBox(QStringLiteral("Nelze otevřít systémovou databázi !\r"
                                      "Zkontrolujte zda:\r"
                                      "  - je spuštěn SQL server Firebird\r"
                                      "  - na serveru je zřízen účet uživatele \"") + UcetProgramu()
                           + QStringLiteral("\"\r"
                                            "  - ve firewallu serveru je povolen port 3050\r"
                                            "  - na tomto PC je dostupná knihovna fbclient.dll\r"
                                            "  - na tomto PC je nainstalována knihovna msvc runtime"),
                       QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return;
    }
    pripravDotazy();
    UpgradeSysDB();
}

namespace {

int verzeDatabaze(db::Transaction& tr, db::Query& q)
{
    tr.rollbackQuietly();
    tr.start();
    q.setSql(QStringLiteral("SELECT MAX(VERZE) AS VERZE, COUNT(*) AS POCET FROM HVER"));
    q.ExecQuery();
    const int pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
    const int verze = pocet ? int(uint16_t(q.FieldByName(QStringLiteral("VERZE")).AsInteger())) : 1;
    q.Close();
    tr.rollbackQuietly();
    return verze;
}

} // namespace

// Our templates are made at the current versions; scripts for older databases
// come with the upgrade runner.
void TFormH02::UpgradeSysDB()
{
    UkazInfoStav(QStringLiteral("Kontrola verze SysDB"));
    db::Transaction tr(DataModule1->pFIBDBSys);
    db::Query q(tr);
    verzeSys = verzeDatabaze(tr, q);
    if (verzeSys < VerzeSysDB) {
        ZapisLog(CasLogu() + QStringLiteral(" - nenalezen upgrade SysDB verze ") + QString::number(verzeSys));
        throw db::DbError(QStringLiteral("Upgrade systémové databáze z verze %1 zatím není k dispozici").arg(verzeSys));
    }
}

void TFormH02::UpgradeDatDB()
{
    UkazInfoStav(QStringLiteral("Kontrola verze DatDB"));
    db::Transaction tr(DataModule1->pFIBDBData);
    db::Query q(tr);
    verzeDat = verzeDatabaze(tr, q);
    if (verzeDat < VerzeDatDB) {
        ZapisLog(CasLogu() + QStringLiteral(" - nenalezen upgrade DatDB verze ") + QString::number(verzeDat));
        throw db::DbError(QStringLiteral("Upgrade databáze firmy z verze %1 zatím není k dispozici").arg(verzeDat));
    }
}

// A restored template needs no preparation of its own yet: the number series
// and book rows it will need come with the numbering routines.
void TFormH02::NastavNovouSYS() {}

void TFormH02::NastavNovouDB() {}
