// The opening of the next accounting year (see otevrenroku.h).
#include "admin/otevrenroku.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QUuid>
#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/safefile.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/startup/skripty.h"
#include "shared/text/tajemstvi.h"

namespace otevrenroku {

namespace {

QString text(const char* t) { return QString::fromUtf8(t); }

QString textChyby(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

db::ServiceLogin login(const Zadani& z) { return {z.server, UcetProgramu(), HesloUctuProgramu()}; }

// Attachments of the database other than the asking one.
int jinaPripojeni(db::Database& d)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select count(*) from MON$ATTACHMENTS\n"
                                   " where MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0"));
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInteger();
}

// The reset of the new database: one step after another in the one
// transaction of the piece of work. A statement on a table the database lacks
// is passed over and listed; any other failure ends the work with the step's
// message.
class Nulovani {
public:
    Nulovani(db::Transaction& tr, const Zadani& z, const Prubeh& prubeh, QStringList& vynechano)
        : tr_(tr), z_(z), prubeh_(prubeh), vynechano_(vynechano), novyRok_(z.rok + 1)
    {
    }

    void proved();
    // In the old year: the requests of the transfer, the queue of cards to
    // carry and the stock documents dated after the old stock year.
    void vymazArchivu();

private:
    bool maTabulku(const QString& tabulka)
    {
        const QString t = tabulka.toUpper();
        const auto it = tabulky_.find(t);
        if (it != tabulky_.end()) return it->second;
        db::Query q(tr_, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"));
        q.ParamByName(QStringLiteral("T")).setString(t);
        q.ExecQuery();
        const bool ma = !q.Eof() && q.field(0).AsInteger() > 0;
        tabulky_.emplace(t, ma);
        return ma;
    }
    // A statement on `tabulka`; false when the database lacks the table.
    bool prikaz(const QString& tabulka, const QString& sql, const std::function<void(db::Query&)>& parametry = {})
    {
        if (!maTabulku(tabulka)) {
            const QString v = tabulka + text(" - tabulka v databázi není, krok vynechán");
            vynechano_ << v;
            ZapisLog(text("Otevření dalšího roku: ") + v);
            return false;
        }
        db::Query q(tr_, sql);
        if (parametry) parametry(q);
        q.ExecQuery();
        return true;
    }
    void smaz(std::initializer_list<const char*> tabulky)
    {
        for (const char* t : tabulky) prikaz(QLatin1String(t), QStringLiteral("delete from ") + QLatin1String(t));
    }
    void rokAMesic(const QString& tabulka, const QString& mes, const QString& rok)
    {
        prikaz(tabulka, QStringLiteral("update ") + tabulka + QStringLiteral(" set ") + mes + QStringLiteral(" = 1, ") + rok
                            + QStringLiteral(" = :NOVYROK"),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("NOVYROK")).setInteger(novyRok_); });
    }
    // One step: its line, then its work; a failure raises the step's message.
    void krok(const QString& radek, const char* zprava, const std::function<void()>& prace)
    {
        if (!radek.isEmpty() && prubeh_) prubeh_(radek);
        try {
            prace();
        } catch (const TChybaKnihy&) {
            throw;
        } catch (const std::exception& e) {
            throw TChybaKnihy(text(zprava), textChyby(e));
        }
    }
    void kontext(const char* jmeno, bool zapnout)
    {
        db::Query q(tr_, QStringLiteral("select RDB$SET_CONTEXT('USER_TRANSACTION', :N, :V) from RDB$DATABASE"));
        q.ParamByName(QStringLiteral("N")).setString(QLatin1String(jmeno));
        if (zapnout) q.ParamByName(QStringLiteral("V")).setString(QStringLiteral("1"));
        else q.ParamByName(QStringLiteral("V")).setNull();
        q.ExecQuery();
    }
    void ciselnikyMezd();
    void ucetnictvi();
    void sklad();
    void mzdyAMajetek();

    db::Transaction& tr_;
    const Zadani& z_;
    const Prubeh& prubeh_;
    QStringList& vynechano_;
    const int novyRok_;
    std::map<QString, bool> tabulky_;
};

// The payroll code lists of the new year from the templates of the program
// folder: each list replaced by its year's rows. A year without its template
// keeps the old year's rows (the log says so).
void Nulovani::ciselnikyMezd()
{
    QStringList seznamy = {QStringLiteral("MC01"), QStringLiteral("MC02"), QStringLiteral("MC13"), QStringLiteral("MS01")};
    if (novyRok_ == 2018) seznamy << QStringLiteral("MS04");
    for (const QString& tab : seznamy) {
        const QString soubor = QDir(z_.slozkaVzoru).filePath(tab + QString::number(novyRok_) + QStringLiteral(".sql"));
        if (!QFileInfo::exists(soubor)) {
            const QString v = QFileInfo(soubor).fileName() + text(" - vzor číselníku pro nový rok chybí, číselník ponechán");
            vynechano_ << v;
            ZapisLog(text("Otevření dalšího roku: ") + v);
            continue;
        }
        if (!maTabulku(tab)) {
            prikaz(tab, QString());
            continue;
        }
        const std::vector<PrikazSkriptu> prikazy = RozdelSkript(NactiSkript(soubor));
        // A template holds only the inserts into its own list.
        const QString zacatek = QStringLiteral("INSERT INTO ") + tab;
        for (const PrikazSkriptu& p : prikazy)
            if (p.druh == PrikazSkriptu::Sql
                && !p.text.simplified().startsWith(zacatek + QLatin1Char(' '), Qt::CaseInsensitive)
                && !p.text.simplified().startsWith(zacatek + QLatin1Char('('), Qt::CaseInsensitive))
                throw db::DbError(soubor + text(", řádek ") + QString::number(p.radek)
                                      + text(": příkaz není vložením do číselníku ") + tab, -1);
        prikaz(tab, QStringLiteral("delete from ") + tab);
        QString chyba;
        ProvedPrikazy(tr_, prikazy, RezimSkriptu::Cely, [&](const PrikazSkriptu& p, const QString& zprava) {
            if (chyba.isEmpty()) chyba = soubor + text(", řádek ") + QString::number(p.radek) + QStringLiteral(": ") + zprava;
        });
        if (!chyba.isEmpty()) throw db::DbError(chyba, -1);
    }
}

void Nulovani::proved()
{
    ucetnictvi();
    sklad();
    mzdyAMajetek();
}

// The books, the cash and the bank of the old year.
void Nulovani::ucetnictvi()
{
    krok(text("Výmaz provozního deníku"), "Při úpravě tabulky H005 došlo k chybě !", [&] { smaz({"H005"}); });
    krok(text("Výmaz ročních knih"), "Při úpravě tabulky U001 došlo k chybě !",
         [&] { rokAMesic(QStringLiteral("U001"), QStringLiteral("MES"), QStringLiteral("ROK")); });
    // The year's documents go without the payment records of the invoices they
    // paid: the invoices and their payments carry into the new year. Only this
    // transaction passes the payment triggers by.
    krok(text("Deaktivace zápisu úhrad"), "Při úpravě tabulek H052, H053 došlo k chybě !",
         [&] { kontext("KORVAN_BEZ_UHRAD", true); });
    krok({}, "Při úpravě tabulek H052, H053 došlo k chybě !", [&] { smaz({"H052", "H053"}); });
    krok({}, "Při úpravě počátečního stavu a číslování pokladny došlo k chybě !", [&] {
        prikaz(QStringLiteral("H015"),
               QStringLiteral(
                   "UPDATE H015 SET\n"
                   "  POCSTAV = POCSTAV + coalesce((select sum(case when ZNAK = 'P' then CASTKA else -(CASTKA) end)"
                   " from H025 where H025.KNIHA = H015.KOD),0),\n"
                   "  PRIJMY = 0,\n"
                   "  VYDAJE = 0,\n"
                   "  POCSTAVV = POCSTAVV + coalesce((select sum(case when ZNAK = 'P' then VALUTYC else -(VALUTYC) end)"
                   " from H025 where H025.KNIHA = H015.KOD),0),\n"
                   "  CISPD = 1,\n"
                   "  CISVD = case when CISVD = 0 then 0 else 1 end\n"
                   " where (TYPKNIHY = 'PP')"));
    });
    krok({}, "Při úpravě tabulek H025, H026 došlo k chybě !", [&] { smaz({"H026", "H025", "H080"}); });
    krok({}, "Při úpravě tabulky H042 došlo k chybě !", [&] { smaz({"H042"}); });
    krok({}, "Při úpravě tabulek H043, H044, H045 došlo k chybě !", [&] { smaz({"H043", "H044", "H045"}); });
    krok(text("Výmaz historie účetního deníku"), "Při úpravě tabulky H079 došlo k chybě !", [&] { smaz({"H079"}); });
    krok({}, "Při úpravě tabulek U161, U162 došlo k chybě !", [&] {
        prikaz(QStringLiteral("U161"), QStringLiteral("delete from U161\n where (Zdroj = 'PP')"));
        smaz({"U162"});
    });
    krok({}, "Při úpravě tabulky HC03 došlo k chybě !", [&] {
        prikaz(QStringLiteral("HC03"), QStringLiteral("UPDATE HC03 SET\n"
                                                      "  POCSTAV = POCSTAV + CR - DB,\n"
                                                      "  CR = 0,\n"
                                                      "  DB = 0,\n"
                                                      "  POCSTAV_CM = POCSTAV_CM + CR_CM - DB_CM,\n"
                                                      "  CR_CM = 0,\n"
                                                      "  DB_CM = 0,\n"
                                                      "  POSUNVYPIS = 0,\n"
                                                      "  VYPIS = 1"));
    });
    krok(text("Aktivace zápisu úhrad"), "Při úpravě tabulky H042 došlo k chybě !",
         [&] { kontext("KORVAN_BEZ_UHRAD", false); });
}

void Nulovani::sklad()
{
    const QDate d = z_.datum3112;
    // The stock: the lines of the new year's documents leave the cards (their
    // kinds 7 and 8 count nowhere), the cards close into their opening state,
    // the stock year moves on, and the lines come back onto the cards of the
    // new year (7 as 1, 8 as 3).
    const auto datum = [](const QDate& den) {
        return [den](db::Query& q) { q.ParamByName(QStringLiteral("DATUM")).setDate(den); };
    };
    krok({}, "Během 1. úpravy stavu skladových karet došlo k chybě !", [&] {
        prikaz(QStringLiteral("S022"),
               QStringLiteral("update S022 set\n"
                              "  DRUHDP = case when DRUHDP = 1 then 7 when DRUHDP = 2 then 8 when DRUHDP = 3 then 8 else DRUHDP end\n"
                              " where (DATUM > :DATUM)"),
               datum(d));
    });
    krok({}, "Při úpravě tabulky S017 došlo k chybě !", [&] {
        prikaz(QStringLiteral("S017"), QStringLiteral("DELETE FROM S017\n where (DATUM < :DATUM)"), datum(d.addDays(1)));
    });
    krok({}, "Při úpravě tabulky S001 došlo k chybě !", [&] {
        const QDate od = d.addDays(1), doo = d.addMonths(12);
        prikaz(QStringLiteral("S001"),
               QStringLiteral("UPDATE S001 SET\n  MES = :MES1,\n  ROK = :NOVYROK,\n  Datum0101 = :Datum0101,\n  Datum3112 = :Datum3112"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("MES1")).setInteger(od.month());
                   q.ParamByName(QStringLiteral("NOVYROK")).setInteger(novyRok_);
                   q.ParamByName(QStringLiteral("Datum0101")).setDate(od);
                   q.ParamByName(QStringLiteral("Datum3112")).setDate(doo);
               });
    });
    krok(text("Uzávěrka skladových karet"), "Při uzávěrce skladových karet došlo k chybě !", [&] {
        // The cards are closed by this statement alone: their triggers (the
        // queue of the carry-over, the price history) stay out of it.
        kontext("KORVAN_BEZ_KARET", true);
        prikaz(QStringLiteral("S011"), QStringLiteral("UPDATE S011 SET\n"
                                                      "  MNOZ     = MNOZ + PRIJEM - VYDEJ,\n"
                                                      "  KMNOZ    = KMNOZ + KPRIJEM - KVYDEJ,\n"
                                                      "  PNMNOZ   = PNMNOZ + PNPRIJEM - PNVYDEJ,\n"
                                                      "  PRIJEM   = 0,\n"
                                                      "  KPRIJEM  = 0,\n"
                                                      "  PNPRIJEM = 0,\n"
                                                      "  VYDEJ    = 0,\n"
                                                      "  KVYDEJ   = 0,\n"
                                                      "  PNVYDEJ  = 0,\n"
                                                      "  NPRIJEM  = 0,\n"
                                                      "  NVYDEJ   = 0"));
        kontext("KORVAN_BEZ_KARET", false);
    });
    krok(text("Aktivace skladových dokladů vytvořených před otevřením nového roku"),
         "Během 2. úpravy stavu skladových karet došlo k chybě !", [&] {
             prikaz(QStringLiteral("S022"),
                    QStringLiteral("update S022 set\n"
                                   "  DRUHDP = case when DRUHDP = 7 then 1 when DRUHDP = 8 then 3 else DRUHDP end\n"
                                   " where DRUHDP in (7,8)"));
             // The queue of cards to carry belongs to the year the cards come from.
             smaz({"S081"});
         });
    krok(text("Výmaz inventurních seznamů"), "Během výmazu inventur došlo k chybě !", [&] { smaz({"S371", "S372"}); });
}

// The payroll, the assets and the transfer queues of the new year.
void Nulovani::mzdyAMajetek()
{
    krok(text("Mzdy - nastavení období"), "Při úpravě tabulek M001,M002 došlo k chybě !", [&] {
        rokAMesic(QStringLiteral("M001"), QStringLiteral("Mes"), QStringLiteral("Rok"));
        rokAMesic(QStringLiteral("M002"), QStringLiteral("MesP"), QStringLiteral("RokP"));
    });
    krok(text("Mzdy - aktualizace číselníků - kalendář, svátky, sazby daně"),
         "Během aktualizace mzdových číselníků došlo k chybě !", [&] { ciselnikyMezd(); });
    krok(text("Mzdy - výmaz pracovníků, ČSSZ, roční vyúčtování daně"), "Během výmazu mzdových tabulek došlo k chybě !",
         [&] { smaz({"M020", "M021", "M025", "M024", "M026", "M027", "M051"}); });
    krok(text("Výmaz archivu měsíčních uzávěrek IM"), "Během výmazu archivu IM došlo k chybě !",
         [&] { smaz({"IA01", "IA20", "IA21", "IA23", "IA24", "IA42"}); });
    krok(text("Vyprázdnění evidence IM - poč.stav se naplní provedením roční uzávěrky IM"),
         "Během vyprázdnění evidence IM došlo k chybě !", [&] { smaz({"I020", "I021", "I023", "I024", "I042"}); });
    krok({}, "Při nastavení období IM došlo k chybě !",
         [&] { rokAMesic(QStringLiteral("I001"), QStringLiteral("MES"), QStringLiteral("ROK")); });
    krok(text("Výmaz archivu měsíčních uzávěrek DM"), "Během výmazu archivu DM došlo k chybě !",
         [&] { smaz({"DA01", "DA20", "DA43"}); });
    krok(text("Vyprázdnění evidence DM - poč.stav se naplní provedením roční uzávěrky DM"),
         "Během vyprázdnění evidence DM došlo k chybě !", [&] { smaz({"D020", "D043"}); });
    krok({}, "Při nastavení období DM došlo k chybě !",
         [&] { rokAMesic(QStringLiteral("D001"), QStringLiteral("MES"), QStringLiteral("ROK")); });
    krok(text("Výmaz požadavků k přenosu dat"), "Při úpravě tabulky HP01 došlo k chybě !", [&] { smaz({"HP01"}); });
    krok(text("Výmaz požadavků k aktualizaci e-shopu"), "Při úpravě tabulky HP11 došlo k chybě !", [&] {
        if (maTabulku(QStringLiteral("HP11"))) smaz({"HP11"});
    });
}

void Nulovani::vymazArchivu()
{
    const auto datum = [this](db::Query& q) { q.ParamByName(QStringLiteral("DATUM")).setDate(z_.datum3112); };
    smaz({"H075", "S081"});
    prikaz(QStringLiteral("S022"), QStringLiteral("delete from S022\n where (DATUM > :DATUM)"), datum);
    prikaz(QStringLiteral("S021"), QStringLiteral("delete from S021\n where (DATUM > :DATUM)"), datum);
}

// The lock of the opening: one program at a time per database folder.
std::unique_ptr<QLockFile> zamkni(const QString& slozka)
{
    if (slozka.isEmpty() || !QDir().mkpath(slozka)) return {};
    auto z = std::make_unique<QLockFile>(QDir(slozka).filePath(QStringLiteral("otevreni_roku.lck")));
    z->setStaleLockTime(0);
    if (!z->tryLock(0)) return {};
    return z;
}

Vysledek nezdar(const QString& zprava, const QString& chyba = {})
{
    Vysledek v;
    v.zprava = zprava;
    v.chyba = chyba;
    if (!chyba.isEmpty()) ZapisLog(text("Otevření dalšího roku: ") + zprava + QStringLiteral(" ") + chyba);
    return v;
}

// Removes a database file this run made (through the server when the file is its).
void odstranDatabazi(const Zadani& z, const QString& cesta)
{
    if (cesta.isEmpty()) return;
    if (QFileInfo::exists(cesta)) {
        QFile::remove(cesta);
        return;
    }
    try {
        db::Database d;
        d.connect(z.server, cesta, UcetProgramu(), HesloUctuProgramu());
        d.dropDatabase();
    } catch (const std::exception&) {
    }
}

// ---- the record of the opening's steps (U092)

// One opening: its steps are rows of U092 under its identity.
struct Zaznam {
    QString otevreni;    // the opening's identity
    int rok = 0;         // the year opened
    QString archiv;      // the old year's database
    QString nova;        // the new year's database
    QDate datum3112;     // the old stock year's last day
};

enum Krok : int { Zahajeno = 1, Nulovano = 2, Archiv = 3, Hotovo = 4, Vraceno = 9 };

// The step's row, in the transaction of the step's work.
void zapisKrok(db::Transaction& tr, const Zaznam& z, Krok krok)
{
    db::Query q(tr, QStringLiteral("insert into U092 (OTEVRENI, KROK, ROK, ARCHIV, NOVA, DATUM3112, STANICE, DATZAPIS)\n"
                                   " values (:OTEVRENI, :KROK, :ROK, :ARCHIV, :NOVA, :DATUM3112, :STANICE, CURRENT_TIMESTAMP)"));
    q.ParamByName(QStringLiteral("OTEVRENI")).setString(z.otevreni);
    q.ParamByName(QStringLiteral("KROK")).setInteger(krok);
    q.ParamByName(QStringLiteral("ROK")).setInteger(z.rok);
    q.ParamByName(QStringLiteral("ARCHIV")).setString(z.archiv);
    q.ParamByName(QStringLiteral("NOVA")).setString(z.nova);
    q.ParamByName(QStringLiteral("DATUM3112")).setDate(z.datum3112);
    q.ParamByName(QStringLiteral("STANICE")).setString(QSysInfo::machineHostName());
    q.ExecQuery();
}

TUkonKnihy ukonOtevreni(const QString& popis, const QString& zprava)
{
    TUkonKnihy ukon;
    ukon.zmena = QStringLiteral("TFormU91.btnOtevriClick");
    ukon.rutina = QStringLiteral("TFormU91.btnOtevriClick");
    ukon.popis = popis;
    ukon.zprava = zprava;
    return ukon;
}

// A step's row alone, as one piece of work on `d`.
TVysledekUkonu zapisKrokSam(db::Database& d, const Zaznam& z, Krok krok)
{
    db::Transaction tr(d);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon = ukonOtevreni(text("Otevření roku ") + QString::number(z.rok) + text(" - krok ") + QString::number(krok),
                                   text("Během zápisu průběhu otevření roku došlo k chybě !"));
    ukon.klice = z.otevreni;
    ukon.prace = [&](TTransakceKnihy& t) { zapisKrok(t.rok, z, krok); };
    return provadec.Proved(ukon, QStringLiteral("U092"));
}

// The old year's stock documents of the new year removed with the step's row, one piece of work.
TVysledekUkonu vymazArchivu(db::Database& stary, const Zaznam& zaznam)
{
    db::Transaction tr(stary);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon = ukonOtevreni(text("Výmaz dokladů roku ") + QString::number(zaznam.rok) + text(" v archivu"),
                                   text("Během výmazu nových dokladů v archivu došlo k chybě !"));
    ukon.klice = zaznam.otevreni;
    ukon.prace = [&](TTransakceKnihy& t) {
        Zadani z;
        z.rok = zaznam.rok - 1;
        z.datum3112 = zaznam.datum3112;
        QStringList vynechano;
        const Prubeh bezPrubehu;
        Nulovani n(t.rok, z, bezPrubehu, vynechano);
        n.vymazArchivu();
        zapisKrok(t.rok, zaznam, Archiv);
    };
    return provadec.Proved(ukon, QStringLiteral("S021"));
}

// The firm's current year (and the VAT rates of the years that changed them).
TVysledekUkonu nastavRokFirmy(const Zadani& z, int novyRok)
{
    db::Transaction tr(z.systemova ? *z.systemova : DataModule1->pFIBDBSys);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon = ukonOtevreni(text("Aktuální rok firmy ") + QString::number(novyRok),
                                   text("Během aktualizace dat firmy došlo k chybě !"));
    ukon.klice = QString::number(z.firma);
    ukon.prace = [&](TTransakceKnihy& t) {
        QString sql = QStringLiteral("UPDATE H003 SET\n");
        const auto sazby = SazbyDphOtevreni(novyRok);
        for (const auto& [sloupec, sazba] : sazby) sql += QStringLiteral("  ") + sloupec + QStringLiteral(" = :") + sloupec + QStringLiteral(",\n");
        sql += QStringLiteral("  ROK = :ROK,\n"
                              "  DATADBNAME = case when DATADBNAME is null then null else :DATADBNAME end\n"
                              " where CISLOFIRMY = :CISLOFIRMY");
        db::Query q(t.rok, sql);
        for (const auto& [sloupec, sazba] : sazby) q.ParamByName(sloupec).setInteger(sazba);
        q.ParamByName(QStringLiteral("ROK")).setString(QString::number(novyRok));
        q.ParamByName(QStringLiteral("DATADBNAME")).setString(z.novaDatabaze);
        q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(z.firma);
        q.ExecQuery();
        if (q.RowsAffected() != 1)
            throw TChybaKnihy(text("Během aktualizace dat firmy došlo k chybě !"),
                              text("Firma ") + QString::number(z.firma) + text(" v H003 není"));
    };
    return provadec.Proved(ukon, QStringLiteral("H003"));
}

// The new database under a temporary name: restored from the working backup
// and reset in one piece of work that records its step. Empty on failure (`v` says why).
QString vytvorNovouDatabazi(const Zadani& z, const Zaznam& zaznam, const Prubeh& prubeh, Vysledek& v)
{
    const auto radek = [&](const QString& t) {
        if (prubeh) prubeh(t);
    };
    const int novyRok = z.rok + 1;
    // 1. The working backup of the current year.
    radek(text("Vytvářím pracovní záložní kopii dat..."));
    try {
        QDir().mkpath(QFileInfo(z.zaloha).absolutePath());
        QFile::remove(z.zaloha);
        db::backupDatabase(login(z), z.databaze, z.zaloha, false);
    } catch (const std::exception& e) {
        v = nezdar(text("Během vytváření pracovní záložní kopie dat došlo k chybě - otevření dalšího roku nebylo provedeno !"),
                   textChyby(e));
        return {};
    }
    // 2. The new database under a temporary name, restored and checked.
    radek(text("Vytvářím novou databázi pro další rok..."));
    const QString docasna = safefile::siblingTempName(z.novaDatabaze);
    try {
        // The restore counts as done only when its own output reports its end.
        db::restoreDatabase(login(z), z.zaloha, docasna, false);
    } catch (const std::exception& e) {
        odstranDatabazi(z, docasna);
        v = nezdar(text("Během vytváření databáze došlo k chybě !"), textChyby(e));
        return {};
    }
    radek(text("Obnovuji data v databázi dalšího roku..."));
    // 3. The reset of the new year, one piece of work.
    db::Database nova;
    try {
        nova.connect(z.server, docasna, UcetProgramu(), HesloUctuProgramu());
    } catch (const std::exception& e) {
        odstranDatabazi(z, docasna);
        v = nezdar(text("Během vytváření databáze došlo k chybě !"), textChyby(e));
        return {};
    }
    db::Transaction tr(nova);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon = ukonOtevreni(text("Otevření dalšího roku ") + QString::number(novyRok),
                                   text("Během úpravy tabulek databáze (PS) došlo k chybě !"));
    // The change-log row follows the emptying of the change log.
    ukon.klicePoPraci = [novyRok] { return QString::number(novyRok); };
    ukon.prace = [&](TTransakceKnihy& t) {
        Nulovani n(t.rok, z, prubeh, v.vynechano);
        n.proved();
        zapisKrok(t.rok, zaznam, Nulovano);
    };
    const TVysledekUkonu r = provadec.Proved(ukon, QString());
    nova.disconnect();
    if (!r) {
        odstranDatabazi(z, docasna);
        v.zprava = r.zprava;
        v.chyba = r.chyba;
        return {};
    }
    return docasna;
}

// An opening that stopped before the firm's year moved: marked taken back in
// the old year, so that no start reports it (a failure of the mark only
// makes the next start say it once more).
void vratZahajeni(db::Database& stary, const Zaznam& zaznam)
{
    const TVysledekUkonu r = zapisKrokSam(stary, zaznam, Vraceno);
    if (!r) ZapisLog(text("Otevření dalšího roku: ") + r.zprava + QStringLiteral(" ") + r.chyba);
}

} // namespace

std::vector<std::pair<QString, int>> SazbyDphOtevreni(int rok)
{
    switch (rok) {
    case 2010: return {{QStringLiteral("DPH1"), 10}, {QStringLiteral("DPH2"), 20}};
    case 2012: return {{QStringLiteral("DPH1"), 14}};
    case 2013: return {{QStringLiteral("DPH1"), 15}, {QStringLiteral("DPH2"), 21}};
    case 2015: return {{QStringLiteral("DPH3"), 10}};
    default: return {};
    }
}

Vysledek OtevriDalsiRok(const Zadani& z, TDotazyUkonu& dotazy, const Prubeh& prubeh)
{
    const auto radek = [&](const QString& t) {
        if (prubeh) prubeh(t);
    };
    const int novyRok = z.rok + 1;
    if (z.rok < 1990 || z.rok > 9998 || z.databaze.isEmpty() || z.novaDatabaze.isEmpty() || !z.datum3112.isValid())
        return nezdar(text("Nelze určit databázi nebo rok firmy - otevření dalšího roku nelze provést !"));
    if (db::Database::connectString(z.server, z.databaze) == db::Database::connectString(z.server, z.novaDatabaze))
        return nezdar(text("Databáze dalšího roku má stejné jméno jako databáze aktuálního roku !"));

    // One program at a time; nobody else in the firm's database.
    const std::shared_ptr<QLockFile> zamek = zamkni(z.slozkaZamku);
    if (!zamek)
        return nezdar(text("Otevření dalšího roku právě provádí jiný program - akce nebyla provedena !"));
    db::Database stary;
    try {
        stary.connect(z.server, z.databaze, UcetProgramu(), HesloUctuProgramu());
        const int jinych = jinaPripojeni(stary) - z.vlastniPripojeni;
        if (jinych > 0)
            return nezdar(text("K databázi firmy jsou připojeni další uživatelé (") + QString::number(jinych)
                          + text(") !\rUkončete Korvantis na ostatních PC v síti a opakujte akci."));
    } catch (const std::exception& e) {
        return nezdar(text("Nelze se připojit k databázi firmy - akce nebyla provedena !"), textChyby(e));
    }

    // An existing database of the next year is replaced only when the user says so.
    bool nahradit = false;
    if (QFileInfo::exists(z.novaDatabaze) && QFileInfo(z.novaDatabaze).size() > 0) {
        if (!dotazy.Otazka(text("Databáze roku ") + QString::number(novyRok) + text(" již existuje:\r") + z.novaDatabaze
                               + text("\r\rNahradit ji novou databází vytvořenou z roku ") + QString::number(z.rok)
                               + text(" ?"),
                           false))
            return nezdar(text("Databáze roku ") + QString::number(novyRok)
                          + text(" již existuje - otevření dalšího roku nebylo provedeno !"));
        nahradit = true;
    }
    // What a run killed midway left beside the databases goes first.
    const QString slozkaNove = QFileInfo(z.novaDatabaze).absolutePath();
    if (QFileInfo(slozkaNove).isDir())
        for (const QString& s : safefile::removeAbandonedTemps(slozkaNove))
            ZapisLog(text("Otevření dalšího roku: odstraněn zbytek přerušeného otevření ") + s);
    else if (z.server.isEmpty() && !QDir().mkpath(slozkaNove))
        return nezdar(text("Nelze založit adresář:\r") + slozkaNove);

    // The opening's start recorded in the old year, and so in its copy: a
    // program killed from here on leaves what the next start finishes or takes back.
    Zaznam zaznam{QUuid::createUuid().toString(QUuid::WithoutBraces), novyRok, z.databaze, z.novaDatabaze, z.datum3112};
    if (const TVysledekUkonu r = zapisKrokSam(stary, zaznam, Zahajeno); !r) return nezdar(r.zprava, r.chyba);

    // 1.-3. The new database, reset, under a temporary name.
    Vysledek v;
    const QString docasna = vytvorNovouDatabazi(z, zaznam, prubeh, v);
    if (docasna.isEmpty()) {
        vratZahajeni(stary, zaznam);
        return v;
    }

    // 4. The new database under its name.
    radek(text("Ukládám databázi dalšího roku pod jejím jménem..."));
    QString chyba;
    if (!QFileInfo::exists(docasna)) {
        odstranDatabazi(z, docasna);
        vratZahajeni(stary, zaznam);
        return nezdar(text("Databázi dalšího roku nelze z tohoto počítače uložit pod jejím jménem:\r") + z.novaDatabaze);
    }
    if (!(nahradit ? safefile::publishReplace(docasna, z.novaDatabaze, &chyba)
                   : safefile::publishNoReplace(docasna, z.novaDatabaze, &chyba))) {
        odstranDatabazi(z, docasna);
        vratZahajeni(stary, zaznam);
        return nezdar(text("Během vytváření databáze došlo k chybě !"), chyba);
    }

    // 5. The firm's current year: from here on the new year is the firm's.
    radek(text("Nastavuji aktuální rok (") + QString::number(novyRok) + text(") firmy"));
    if (const TVysledekUkonu r = nastavRokFirmy(z, novyRok); !r) {
        // Without the year in the firm's row the new database is nobody's.
        QFile::remove(z.novaDatabaze);
        vratZahajeni(stary, zaznam);
        v.zprava = r.zprava;
        v.chyba = r.chyba;
        return v;
    }

    // 6. The old year keeps only its own stock documents: those of the new
    // year live on in the new year's database.
    radek(text("Výmaz dokladů nového roku v archivu"));
    if (const TVysledekUkonu r = vymazArchivu(stary, zaznam); !r) {
        // The new year stands; the next start tries the archive again.
        v.zprava = r.zprava + text("\rDoklady skladu s datem po ") + z.datum3112.toString(QStringLiteral("dd.MM.yyyy"))
                   + text(" zůstaly i v archivu roku ") + QString::number(z.rok)
                   + text("; jejich výmaz se zopakuje při příštím spuštění programu.");
        v.chyba = r.chyba;
        stary.disconnect();
        v.hotovo = true;
        v.zamek = zamek;
        return v;
    }
    stary.disconnect();

    // 7. The opening's end, in the new year.
    radek(text("Dokončuji otevření roku ") + QString::number(novyRok));
    try {
        db::Database nova;
        nova.connect(z.server, z.novaDatabaze, UcetProgramu(), HesloUctuProgramu());
        const TVysledekUkonu r = zapisKrokSam(nova, zaznam, Hotovo);
        if (!r) ZapisLog(text("Otevření dalšího roku: ") + r.zprava + QStringLiteral(" ") + r.chyba);
        nova.disconnect();
    } catch (const std::exception& e) {
        // the next start writes it
        ZapisLog(text("Otevření dalšího roku: konec otevření nezapsán ") + textChyby(e));
    }
    v.hotovo = true;
    v.zamek = zamek;
    return v;
}

namespace {

// The openings `d` records, by identity, with the steps each has.
struct StavOtevreni {
    Zaznam zaznam;
    std::set<int> kroky;
};

std::map<QString, StavOtevreni> nactiOtevreni(db::Database& d, int rok)
{
    std::map<QString, StavOtevreni> o;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    {
        db::Query t(tr, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'U092'"));
        t.ExecQuery();
        if (t.Eof() || t.field(0).AsInteger() == 0) return o;
    }
    db::Query q(tr, QStringLiteral("select OTEVRENI, KROK, ROK, ARCHIV, NOVA, DATUM3112 from U092\n"
                                   " where ROK in (:ROK, :DALSI)\n order by OTEVRENI, KROK"));
    q.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    q.ParamByName(QStringLiteral("DALSI")).setInteger(rok + 1);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        StavOtevreni& s = o[q.field(0).AsString()];
        s.kroky.insert(q.field(1).AsInteger());
        if (s.zaznam.otevreni.isEmpty())
            s.zaznam = {q.field(0).AsString(), q.field(2).AsInteger(), q.field(3).AsString(), q.field(4).AsString(),
                        q.field(5).AsDate()};
    }
    return o;
}

QString uvod(int rok)
{
    return text("Otevření roku ") + QString::number(rok) + text(" přerušené při minulém běhu programu ");
}

// The new year opened, the firm in it, its end not recorded: the old year's
// documents of the new year removed (unless that step is recorded there), then the end.
QString dokonciVNovemRoce(db::Database& d, const Zadani& z, const Zaznam& zaznam)
{
    const QString stary = QString::number(zaznam.rok - 1);
    const QString den = zaznam.datum3112.toString(QStringLiteral("dd.MM.yyyy"));
    bool vymazano = false;
    try {
        db::Database archiv;
        archiv.connect(z.server, zaznam.archiv, UcetProgramu(), HesloUctuProgramu());
        if (!nactiOtevreni(archiv, zaznam.rok - 1)[zaznam.otevreni].kroky.count(Archiv)) {
            const TVysledekUkonu r = vymazArchivu(archiv, zaznam);
            if (!r) throw db::DbError(r.zprava + QStringLiteral(" ") + r.chyba, -1);
            vymazano = true;
        }
        archiv.disconnect();
    } catch (const std::exception& e) {
        ZapisLog(text("Dokončení otevření roku ") + QString::number(zaznam.rok) + QStringLiteral(": ") + textChyby(e));
        return uvod(zaznam.rok) + text("nelze dokončit:\rarchiv roku ") + stary + QStringLiteral(" (") + zaznam.archiv
               + text(") nelze upravit - skladové doklady s datem po ") + den + text(" zůstávají i v něm.\r")
               + text("Dokončení se zopakuje při příštím spuštění programu.");
    }
    const TVysledekUkonu r = zapisKrokSam(d, zaznam, Hotovo);
    if (!r) ZapisLog(text("Dokončení otevření roku: ") + r.zprava + QStringLiteral(" ") + r.chyba);
    QString zprava = uvod(zaznam.rok) + text("bylo dokončeno");
    if (vymazano)
        zprava += text(":\rz archivu roku ") + stary + text(" byly vymazány skladové doklady s datem po ") + den
                  + text(", které patří do roku ") + QString::number(zaznam.rok) + QStringLiteral(".");
    else
        zprava += QStringLiteral(".");
    return zprava;
}

// An opening stopped before the firm's year moved: the firm stays in the old
// year with all its documents; a new database the opening named is removed
// (only one that records this opening), its temporary files too.
QString vratVeStaremRoce(db::Database& d, const Zadani& z, const Zaznam& zaznam)
{
    QString odstraneno;
    if (!zaznam.nova.isEmpty()
        && db::Database::connectString(z.server, zaznam.nova) != db::Database::connectString(z.server, zaznam.archiv)) {
        bool tohoto = false;
        try {
            db::Database nova;
            nova.connect(z.server, zaznam.nova, UcetProgramu(), HesloUctuProgramu());
            tohoto = nactiOtevreni(nova, zaznam.rok)[zaznam.otevreni].kroky.count(Nulovano) > 0;
            nova.disconnect();
        } catch (const std::exception&) {
            // no database there, or another one: it stays
        }
        if (tohoto) {
            odstranDatabazi(z, zaznam.nova);
            odstraneno = QFileInfo::exists(zaznam.nova)
                             ? text(";\rnedokončenou databázi roku ") + QString::number(zaznam.rok) + QStringLiteral(" (")
                                   + zaznam.nova + text(") se nepodařilo odstranit")
                             : text(";\rnedokončená databáze roku ") + QString::number(zaznam.rok) + text(" byla odstraněna");
            ZapisLog(text("Dokončení otevření roku: odstraněna nedokončená databáze ") + zaznam.nova);
        }
        const QString slozka = QFileInfo(zaznam.nova).absolutePath();
        if (QFileInfo(slozka).isDir())
            for (const QString& s : safefile::removeAbandonedTemps(slozka))
                ZapisLog(text("Dokončení otevření roku: odstraněn zbytek přerušeného otevření ") + s);
    }
    const TVysledekUkonu r = zapisKrokSam(d, zaznam, Vraceno);
    if (!r) ZapisLog(text("Dokončení otevření roku: ") + r.zprava + QStringLiteral(" ") + r.chyba);
    return uvod(zaznam.rok) + text("nebylo dokončeno:\rfirma zůstává v roce ") + QString::number(zaznam.rok - 1)
           + text(" se všemi svými doklady") + odstraneno + text(".\rOtevřete rok ") + QString::number(zaznam.rok)
           + text(" znovu (Správce → Otevření dalšího roku).");
}

} // namespace

QStringList DokonciPrerusenaOtevreni(db::Database& d, const Zadani& z)
{
    std::map<QString, StavOtevreni> otevreni = nactiOtevreni(d, z.rok);
    std::vector<std::pair<bool, Zaznam>> zbyva;   // true: finished in this (new) year
    for (const auto& [id, s] : otevreni) {
        if (s.zaznam.rok == z.rok && s.kroky.count(Nulovano) && !s.kroky.count(Hotovo)) zbyva.emplace_back(true, s.zaznam);
        if (s.zaznam.rok == z.rok + 1 && s.kroky.count(Zahajeno) && !s.kroky.count(Archiv) && !s.kroky.count(Vraceno))
            zbyva.emplace_back(false, s.zaznam);
    }
    if (zbyva.empty()) return {};
    // An opening at work now is no interrupted one.
    const std::unique_ptr<QLockFile> zamek = zamkni(z.slozkaZamku);
    if (!zamek) return {};
    QStringList zpravy;
    for (const auto& [novy, zaznam] : zbyva) zpravy << (novy ? dokonciVNovemRoce(d, z, zaznam) : vratVeStaremRoce(d, z, zaznam));
    for (const QString& t : zpravy) ZapisLog(t);
    return zpravy;
}

} // namespace otevrenroku
