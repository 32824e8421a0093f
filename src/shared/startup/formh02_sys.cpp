// Opening the system database; schema versions; preparing new databases.
#include "shared/startup/formh02.h"
#include <vector>
#include "shared/printing/predlohy.h"
#include "shared/codelists/cisrady.h"
#include "shared/startup/skripty.h"
#include "shared/startup/hesla.h"
#include "shared/startup/serverdb.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"
#include "shared/codelists/vzoryciselniku.h"
#include "platform/ui.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <optional>

QString TFormH02::pricinaNepripojeni() const
{
    if (!DataModule1) return {};
    const QString pricina = !DataModule1->msgText.isEmpty() ? DataModule1->msgText : DataModule1->errText;
    return pricina.isEmpty() ? QString() : QStringLiteral("\r\r") + pricina;
}

void TFormH02::H02_OpenSys()
{
    const QString serverPath = TH002.ServerPath.trimmed();
    if (!serverPath.isEmpty()) {
        const QString sysDir = serverPath + QStringLiteral("sys");
        if (!QFileInfo(sysDir).isDir() && !VytvorSlozku(sysDir)) {
            ui::ShowMessage(QStringLiteral("Nelze založit adresář:\r") + sysDir);
            UkonciAplikaci();
            return;
        }
        const QString sysFile = sysDir + RozDir + QStringLiteral("syst.fdb");
        const QString vzor = programDir + QStringLiteral("SYST.FDB");
        // The template backups belong in the database folder; a local
        // installation gets them from the program folder when they are missing.
        const auto kopieVzoru = [&] {
            std::vector<std::pair<QString, QString>> k;
            if (!QFileInfo::exists(sysFile) && QFileInfo::exists(vzor)) k.emplace_back(vzor, sysFile);
            for (const char* fbk : {"syst.fbk", "data.fbk", "real.fbk"}) {
                const QString target = serverPath + QString::fromLatin1(fbk);
                const QString source = programDir + QString::fromLatin1(fbk);
                if (!QFileInfo::exists(target) && QFileInfo::exists(source)) k.emplace_back(source, target);
            }
            return k;
        };
        // Every copy appears whole under its name (written beside it, then
        // moved into place), so files already there need no lock: the lock
        // (written through to the disk) is taken only when one is missing,
        // and what is missing is looked at again under it.
        if (!kopieVzoru().empty()) {
            ZamekDat zamek(serverPath);
            for (const auto& [source, target] : kopieVzoru()) {
                if (target == sysFile) ZapisKrok(QStringLiteral("Založení SYS databáze - kopie vzoru SYST.FDB"));
                KopirujVzorDatabaze(source, target);
            }
        }
    }
    const QString server = TH002.ServerName.str().trimmed();
    if (const QString chyba = serverdb::ChybaNazvu(server); !chyba.isEmpty()) {
        ui::WarningBox(QStringLiteral("Nelze otevřít systémovou databázi !\r") + chyba, QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return;
    }
    DataModule1->PripojDB(0, server, TH002.Sys_DBName);
    if (!DataModule1->pFIBDBSys.connected() && !server.isEmpty()) {
        // A server without the program's account: create it, with its right to
        // create the databases it restores, and try again. (The embedded engine
        // takes any account; there is nothing to create.)
        try {
            int eb = 0;
            DataModule1->TestUser1(UcetProgramu(), eb);
            if (eb < 1) {
                const QString t = QStringLiteral("Vytvoření uživatele ") + UcetProgramu()
                                  + QStringLiteral(" na Firebird serveru");
                ZapisKrok(t);
                ZapisLog(t);
                DataModule1->AddUser1(UcetProgramu(), HesloUctuProgramu());
                if (const QString e = serverdb::PovolZakladani(server, TH002.SysPasword.str().trimmed(),
                                                               TH002.DBpathName, UcetProgramu());
                    !e.isEmpty())
                    ZapisLog(QStringLiteral("Právo zakládat databáze nebylo dáno: ") + e);
            }
        } catch (const db::DbError& e) {
            // The administrator's login is refused or the server is not there:
            // the reason is told below, from the program's own login.
            ZapisLog(QStringLiteral("Účet programu nelze na serveru ověřit ani založit: ") + e.text());
        }
        DataModule1->PripojDB(0, server, TH002.Sys_DBName);
        // An account made by hand may lack the right to create databases:
        // given as the administrator, and the open tried once more.
        if (!DataModule1->pFIBDBSys.connected()
            && DataModule1->errText.contains(QLatin1String("no permission for CREATE access"), Qt::CaseInsensitive)
            && serverdb::PovolZakladani(server, TH002.SysPasword.str().trimmed(), TH002.DBpathName, UcetProgramu())
                   .isEmpty())
            DataModule1->PripojDB(0, server, TH002.Sys_DBName);
    }
    QString naServeru;
    if (!DataModule1->pFIBDBSys.connected() && !server.isEmpty()) {
        naServeru = serverdb::PricinaNaServeru(server, TH002.Sys_DBName, TH002.DBpathName, DataModule1->errText);
        // Another workstation's first start made the database meanwhile.
        if (naServeru.isEmpty()) DataModule1->PripojDB(0, server, TH002.Sys_DBName);
        if (naServeru.isEmpty()) naServeru = DataModule1->errText;
    }
    if (!DataModule1->pFIBDBSys.connected()) {
        const QString pricina = server.isEmpty() ? pricinaNepripojeni() : QStringLiteral("\r") + naServeru;
        ui::WarningBox(QStringLiteral("Nelze otevřít systémovou databázi !") + pricina, QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return;
    }
    pripravDotazy();
    // The connection has brought the database to this program's version
    // already; only a version still behind (a script that failed) is tried again.
    if (verzeSys < VerzeSysDB) UpgradeSysDB();
    if (AplikaceKonci()) return;
    PrevedHeslaOprav(DataModule1->pFIBDBSys);
    // Catalogue rows without a template get theirs from the template files.
    NactiSestavy();
    // The calculator's remembered tape is cleared here once the calculator dialog exists.
}

// ---------------------------------------------------------------- schema upgrade

namespace {

enum class VysledekUpgrade { Proveden, SkriptSelhal, VerzeNezapsana };

// Runs one upgrade script and records the version it reaches, both in one
// transaction that commits together or not at all (beyond an explicit COMMIT
// of the script). A script that cannot be read runs nothing. The transaction
// has ended when this returns; the caller reports the failure.
VysledekUpgrade provedSkriptUpgrade(db::Transaction& tr, db::Query& q, const QString& skript, int novaVerze,
                                    const HlaseniChybySkriptu& hlas, QString& chybaVerze)
{
    try {
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(skript));
        db::TransactionGuard prace(tr, db::TransactionGuard::Fresh);
        if (ProvedPrikazy(tr, prikazy, RezimSkriptu::Cely, hlas) > 0) return VysledekUpgrade::SkriptSelhal;
        try {
            q.setSql(QStringLiteral("UPDATE HVER SET\n  VERZE = :VERZE,\n  DATZMENY = CURRENT_TIMESTAMP"));
            q.ParamByName(QStringLiteral("VERZE")).setInteger(novaVerze);
            q.ExecQuery();
            prace.commit();
        } catch (const db::DbError& e) {
            chybaVerze = e.text();
            return VysledekUpgrade::VerzeNezapsana;
        }
        return VysledekUpgrade::Proveden;
    } catch (const std::exception& e) {
        // The file cannot be read, or the script broke off: nothing of it stays.
        ZapisLog(QString::fromUtf8(e.what()));
        return VysledekUpgrade::SkriptSelhal;
    }
}

// What an upgrade brought to a firm database (tables, generators, procedures)
// is the transfer account's as the template's are: the template's rights
// script runs again, in a transaction of its own after the versions are
// recorded. A failure is logged and leaves the upgrade as it is; the rights
// are given again at the next upgrade.
void obnovPravaPrenosu(TFormH02& f, db::Transaction& tr)
{
    const QString skript = f.programDir + QStringLiteral("updatedb/prenos_grant.sql");
    if (!QFileInfo::exists(skript)) {
        ZapisLog(CasLogu() + QStringLiteral(" - práva účtu přenosu nedána, chybí ") + skript);
        return;
    }
    try {
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(skript));
        db::TransactionGuard prace(tr, db::TransactionGuard::Fresh);
        const auto hlas = [](const PrikazSkriptu& p, const QString& zprava) {
            ZapisLog(CasLogu() + QStringLiteral(" - práva účtu přenosu, příkaz ") + QString::number(p.cislo) +
                     QStringLiteral(": ") + zprava);
        };
        if (ProvedPrikazy(tr, prikazy, RezimSkriptu::Cely, hlas) > 0) return;
        prace.commit();
    } catch (const std::exception& e) {
        ZapisLog(CasLogu() + QStringLiteral(" - práva účtu přenosu nedána: ") + QString::fromUtf8(e.what()));
    }
}

// Brings one database to the version this program was built for, one script
// of updatedb/ after another. A script runs as one transaction together with
// the record of the version it reaches: a script that fails leaves neither its
// work (beyond an explicit COMMIT of its own) nor a new version behind, and the
// next start tries it again.
void provedUpgrade(TFormH02& f, bool firemni)
{
    const QString nazev = firemni ? QStringLiteral("DatDB") : QStringLiteral("SysDB");
    const int cil = firemni ? VerzeDatDB : VerzeSysDB;
    int& verzeFormy = firemni ? f.verzeDat : f.verzeSys;
    if (!f.TransS3) f.pripravDotazy();
    if (!f.TransS3) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    db::Transaction& tr = firemni ? *f.TransD3 : *f.TransS3;
    db::Query& q = firemni ? *f.QryD3 : *f.QryS3;

    UkazInfoStav(QStringLiteral("Kontrola verze ") + nazev);
    struct Zavri {
        db::Query& q;
        ~Zavri() { q.Close(); }
    } zavri{q};
    int verze = 1;
    {
        db::TransactionGuard cteni(tr, db::TransactionGuard::Fresh);
        q.setSql(QStringLiteral("SELECT MAX(VERZE) AS VERZE, COUNT(*) AS POCET FROM HVER"));
        q.ExecQuery();
        if (q.FieldByName(QStringLiteral("POCET")).AsInteger() != 0) {
            verze = int(uint16_t(q.FieldByName(QStringLiteral("VERZE")).AsInteger()));
            q.Close();
        } else {
            q.setSql(QStringLiteral("INSERT INTO HVER (VERZE)\n  VALUES (1)"));
            q.ExecQuery();
            cteni.commit();
        }
    }
    verzeFormy = verze;
    if (verze >= cil) return;

    bool chyba = false;
    const int puvodni = verze;
    UkazInfoStav(QStringLiteral("Provádím upgrade ") + nazev);
    const auto hlas = [&f](const PrikazSkriptu& p, const QString& zprava) {
        f.Script1ExecuteError(p.cislo, p.radek, p.text, zprava);
    };
    while (verze < cil && !chyba) {
        const QString cislo = QString::number(verze);
        const QString skript = f.programDir + QStringLiteral("updatedb/") + (firemni ? QLatin1Char('d') : QLatin1Char('s'))
                               + cislo + QStringLiteral(".isq");
        if (!QFileInfo::exists(skript)) {
            ZapisLog(CasLogu() + QStringLiteral(" - nenalezen upgrade ") + nazev + QStringLiteral(" verze ") + cislo);
            ui::ShowMessage(QStringLiteral("Nenalezen změnový skript ") + skript);
            chyba = true;
            break;
        }
        f.ZapisKrok(QStringLiteral("Provádím změnový skript ") + skript);
        QString chybaVerze;
        const VysledekUpgrade vysledek = provedSkriptUpgrade(tr, q, skript, verze + 1, hlas, chybaVerze);
        if (vysledek == VysledekUpgrade::SkriptSelhal) {
            ZapisLog(CasLogu() + QStringLiteral(" - chyba při provádění upgrade ") + nazev + QStringLiteral(" verze ") + cislo);
            ui::ShowMessage(QStringLiteral("Chyba při zpracování skriptu"));
            chyba = true;
            break;
        }
        if (vysledek == VysledekUpgrade::VerzeNezapsana) {
            if (firemni) {
                f.errText = chybaVerze;
                f.msgText = QStringLiteral("Nelze provést upgrade DatDB");
                HlasChybu(QStringLiteral("DATA"), QString::number(verze + 1), QStringLiteral("TFormH02.UpgradeDatDB"),
                          f.msgText, f.errText);
            } else {
                ZapisLog(CasLogu() + QStringLiteral(" - chyba při provádění upgrade SysDB verze ") + cislo);
                ZapisLog(chybaVerze);
            }
            chyba = true;
            break;
        }
        ZapisLog(CasLogu() + QStringLiteral(" - proveden upgrade ") + nazev + QStringLiteral(" verze ") + cislo);
        ++verze;
        verzeFormy = verze;
    }
    if (firemni && verze > puvodni) obnovPravaPrenosu(f, tr);
    if (chyba)
        ui::ShowMessage(QStringLiteral("Doporučujeme doplnit chybějící soubor\rpřed dalším použitím programu !"));
}

} // namespace

void TFormH02::UpgradeSysDB() { provedUpgrade(*this, false); }

void TFormH02::UpgradeDatDB() { provedUpgrade(*this, true); }

// The real-estate database keeps no version: one made with the parameters
// only lacks the table of houses, and then gets the registers' script, all of
// it in one transaction. A failure leaves it as it was, logged and told, and
// the next connection tries again.
void TFormH02::UpgradeRealDB(db::Database& d)
{
    db::Transaction tr(d);
    {
        db::TransactionGuard cteni(tr, db::TransactionGuard::Fresh);
        if (db::tableExists(tr, QStringLiteral("R011"))) return;
    }
    const QString skript = programDir + QStringLiteral("updatedb/real1.isq");
    ZapisKrok(QStringLiteral("Provádím změnový skript ") + skript);
    const auto hlas = [this](const PrikazSkriptu& p, const QString& zprava) {
        Script1ExecuteError(p.cislo, p.radek, p.text, zprava);
    };
    try {
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(skript));
        db::TransactionGuard prace(tr, db::TransactionGuard::Fresh);
        if (ProvedPrikazy(tr, prikazy, RezimSkriptu::Cely, hlas) == 0) {
            prace.commit();
            ZapisLog(CasLogu() + QStringLiteral(" - proveden upgrade RealDB"));
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ZapisLog(CasLogu() + QStringLiteral(" - chyba při provádění upgrade RealDB"));
    ui::ShowMessage(QStringLiteral("Chyba při zpracování skriptu ") + skript);
}

// ---------------------------------------------------------------- new databases

// A system database restored from its template needs nothing more.
void TFormH02::NastavNovouSYS() {}

namespace {

void chybaNoveDB(TFormH02& f, const QString& typ, const QString& text)
{
    f.errText = text;
    f.msgText = QStringLiteral("Chyba při počátečním nastavení DB");
    HlasChybu(QString(), typ, QStringLiteral("FormH02.NastavNovouDB"), f.msgText, f.errText);
}

} // namespace

// A firm database just restored from its template gets the number series of
// the open year for every book type of HC15 marked DRUH 1, and one cash book.
void TFormH02::NastavNovouDB()
{
    if (!TransS3) pripravDotazy();
    if (!TransS3) return;
    QString posledni = QStringLiteral("PP");
    // The shared system transaction ends here only when this routine started it.
    std::optional<db::TransactionGuard> sys;
    try {
        if (!TransS3->active()) sys.emplace(*TransS3);
        // The number series commit together; a failure leaves none of them behind.
        db::TransactionGuard rady(*TransD3, db::TransactionGuard::Fresh);

        QryS3->setSql(QStringLiteral("select TYPKNIHY, NAZEVKNIHY\n  from HC15\n where (DRUH = '1')"));
        QryS3->ExecQuery();
        std::vector<std::pair<QString, QString>> typy;
        for (; !QryS3->Eof(); QryS3->Next())
            typy.emplace_back(QryS3->FieldByName(QStringLiteral("TYPKNIHY")).AsString(),
                              QryS3->FieldByName(QStringLiteral("NAZEVKNIHY")).AsString());
        QryS3->Close();

        const RozsahRady rozsah = RozsahRadyRoku(TH002.Rok.str());
        QryD3->setSql(QStringLiteral(
            "insert into H015 (TYPKNIHY,KOD,NAZEVKNIHY,UCET,MINCISLO,MAXCISLO,AKTCISLO,UZEL)\n"
            "  values (:TYPKNIHY,:KOD,:NAZEVKNIHY,:UCET,:MINCISLO,:MAXCISLO,:AKTCISLO,:UZEL)"));
        QryD3->ParamByName(QStringLiteral("KOD")).setInteger(1);
        QryD3->ParamByName(QStringLiteral("MINCISLO")).setInteger(rozsah.od);
        QryD3->ParamByName(QStringLiteral("MAXCISLO")).setInteger(rozsah.po);
        QryD3->ParamByName(QStringLiteral("AKTCISLO")).setInteger(rozsah.od);
        QryD3->ParamByName(QStringLiteral("UZEL")).setInteger(1);
        for (const auto& [typ, nazev] : typy) {
            posledni = typ;
            QryD3->ParamByName(QStringLiteral("TYPKNIHY")).setString(typ);
            QryD3->ParamByName(QStringLiteral("NAZEVKNIHY")).setString(nazev);
            QryD3->ParamByName(QStringLiteral("UCET")).setString(VychoziUcetRady(typ));
            try {
                QryD3->ExecQuery();
            } catch (const db::DbError&) {
                // A series that is there already stays as it is.
            }
        }

        posledni = QStringLiteral("PP");
        QryD3->setSql(QStringLiteral(
            "insert into H015 (TYPKNIHY,KOD,NAZEVKNIHY,UCET,CISPD,CISVD,POCSTAV,POCSTAVV,UZEL)\n"
            "  values (:TYPKNIHY,:KOD,:NAZEVKNIHY,:UCET,:CISPD,:CISVD,:POCSTAV,:POCSTAVV,:UZEL)"));
        QryD3->ParamByName(QStringLiteral("TYPKNIHY")).setString(QStringLiteral("PP"));
        QryD3->ParamByName(QStringLiteral("KOD")).setInteger(1);
        QryD3->ParamByName(QStringLiteral("NAZEVKNIHY")).setString(QStringLiteral("Pokladna"));
        QryD3->ParamByName(QStringLiteral("UCET")).setString(VychoziUcetRady(QStringLiteral("PP")));
        QryD3->ParamByName(QStringLiteral("CISPD")).setInteger(1);
        QryD3->ParamByName(QStringLiteral("CISVD")).setInteger(1);
        QryD3->ParamByName(QStringLiteral("POCSTAV")).setCurrency(Currency());
        QryD3->ParamByName(QStringLiteral("POCSTAVV")).setCurrency(Currency());
        QryD3->ParamByName(QStringLiteral("UZEL")).setInteger(1);
        try {
            QryD3->ExecQuery();
        } catch (const db::DbError&) {
            // The cash book is there already.
        }
        QryD3->Close();
        DoplnRadyDopravcu(*TransD3);
        rady.commit();

        ImportZakladnichCiselniku(false);
    } catch (const db::DbError& e) {
        chybaNoveDB(*this, posledni, e.text());
    } catch (const std::exception& e) {
        chybaNoveDB(*this, posledni, QString::fromUtf8(e.what()));
    }
}

// The basic code lists from the templates of the program folder: for
// double-entry books (TH002.JU not set) the chart of accounts and the statement
// rows; in every case the VAT types and the lists the modules register for a new firm. Each import reports
// its own failures and leaves its list as it was.
void TFormH02::ImportZakladnichCiselniku(bool jenZnamyTyp)
{
    if (!TH002.JU) {
        if (!jenZnamyTyp || !RokVzorHC01(RokFirmyNebo(2016)).isEmpty()) {
            ImportHC01();
            ImportUC10();
        } else {
            ZapisLog(QStringLiteral("Pro typ organizace \"") + TH002.TypOrg.trimmed()
                     + QStringLiteral("\" nejsou vzory účtové osnovy a výkazů - vynecháno"));
        }
    }
    ImportHC06();
    ImportVzoruNoveFirmy();
}
