// The opening of the next year of a firm of 100 000 journal rows (and a
// thousand cash documents and stock lines) against the same work on
// Firebird's own interface, in pairs alternating which side starts, on one
// database of 2024 in one process:
//   opening  the service of "Správce → Otevření dalšího roku": the lock, the
//            check of other attachments, the working backup, the restore
//            under a temporary name, the reset of the new year in one piece of
//            work (with its checks of the tables and its change-log row), the
//            new database under its name, the firm's year in the system
//            database and the old year's documents of the new year;
//   raw      the backup and the restore through the service manager, then in
//            one transaction of the new database the reset's statements, the
//            file renamed, the firm's row updated and the old year's
//            statements, each statement the service's own text.
// After each side the new database is removed and the firm's year set back.
// KORVAN_BENCH_RADKU sets the journal rows (100000), KORVAN_BENCH_KOL the
// pairs (4). The summary prints each side's best and median and the ratio of
// the medians; the goal (raw at least half of the opening's speed: the
// opening's median at most twice the raw one's) decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>
#include "admin/otevrenroku.h"
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;

namespace {

const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 100000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 4);

struct Env {
    bench::FirmDatabases db;
    QString syst, data, nova, zaloha;
    IMaster* master = fb_get_master_interface();
    std::vector<double> nasMs, rawMs;

    void setUp()
    {
        db.open();
        data = db.dm->pFIBDBData.databaseName();
        syst = db.dm->pFIBDBSys.databaseName();
        nova = db.dir.filePath(QStringLiteral("d01/data2025.fdb"));
        zaloha = db.dir.filePath(QStringLiteral("kopie1.fbk"));
        QDir().mkpath(db.dir.filePath(QStringLiteral("d01")));
        bench::exec(db.dm->pFIBDBSys, "delete from H003 where CISLOFIRMY = 1");
        bench::exec(db.dm->pFIBDBSys, "insert into H003 (CISLOFIRMY, NAZEV, ROK) values (1, 'Firma', '2024')");
        bench::execTimes(db.dm->pFIBDBData, kRadku,
                         "insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC)"
                         " values ('U2', :i / 4, mod(:i, 4), 202403, '501000', '395000', 12.5)");
        bench::execTimes(db.dm->pFIBDBData, 1000,
                         "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, CASTKA, VALUTYC)"
                         " values (1, iif(mod(:i, 2) = 0, 'P', 'V'), :i, '2024-03-01', 100, 0)");
        bench::exec(db.dm->pFIBDBData, "insert into S010 (CISLO, NAZEV, MJ, CENA) values ('ZBOZI', 'Zboží', 'ks', 10)");
        bench::execTimes(db.dm->pFIBDBData, 1000,
                         "insert into S022 (DOKLAD, RADEK, DATUM, DRUHDP, BZ, BS, DRUH, SKLAD, CISLO, MNOZ, CENA)"
                         " values (:i, 1, '2024-05-01', 1, 'A', 'N', '1', 1, 'ZBOZI', 1, 10)");
    }

    // Back to 2024 for the next round: no new database, the firm's year as before.
    void zpet()
    {
        QFile::remove(nova);
        bench::exec(db.dm->pFIBDBSys, "update H003 set ROK = '2024' where CISLOFIRMY = 1");
    }
};

Env* env = nullptr;

double opening()
{
    otevrenroku::Zadani z;
    z.firma = 1;
    z.rok = 2024;
    z.databaze = env->data;
    z.novaDatabaze = env->nova;
    z.zaloha = env->zaloha;
    z.slozkaVzoru = QStringLiteral(KORVAN_BIN_DIR "/updatedb");
    z.slozkaZamku = QFileInfo(env->nova).absolutePath();
    z.datum3112 = QDate(2024, 12, 31);
    TDotazyBezObsluhy dotazy;
    QElapsedTimer t;
    t.start();
    const otevrenroku::Vysledek v = otevrenroku::OtevriDalsiRok(z, dotazy);
    const double ms = t.nsecsElapsed() / 1e6;
    if (!v) throw std::runtime_error((v.zprava + QStringLiteral(" ") + v.chyba).toStdString());
    env->zpet();
    return ms;
}

// One action of the service manager, its output read to the end.
void sluzba(IMaster* master, unsigned char akce, const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)>& vypln)
{
    ThrowStatusWrapper st(master->getStatus());
    IUtil* util = master->getUtilInterface();
    IXpbBuilder* attach = util->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    attach->insertString(&st, isc_spb_user_name, bench::kUser);
    IProvider* prov = master->getDispatcher();
    IService* svc = prov->attachServiceManager(&st, "service_mgr", attach->getBufferLength(&st), attach->getBuffer(&st));
    attach->dispose();
    IXpbBuilder* start = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    start->insertTag(&st, akce);
    vypln(st, start);
    start->insertTag(&st, isc_spb_verbose);
    svc->start(&st, start->getBufferLength(&st), start->getBuffer(&st));
    start->dispose();
    const unsigned char pozadavek[] = {isc_info_svc_line};
    std::vector<unsigned char> buf(16384);
    for (;;) {
        svc->query(&st, 0, nullptr, sizeof pozadavek, pozadavek, unsigned(buf.size()), buf.data());
        if (buf[0] != isc_info_svc_line) break;
        const unsigned delka = unsigned(buf[1]) | (unsigned(buf[2]) << 8);
        if (delka == 0) break;
    }
    svc->detach(&st);
    prov->release();
    st.dispose();
}

// The reset's statements on the new database, the old year's on the old one.
const char* const kNulovani[] = {
    "DELETE FROM H005",
    "UPDATE U001 SET MES = 1, ROK = 2025",
    "select RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_UHRAD', '1') from RDB$DATABASE",
    "delete from H052", "delete from H053",
    "UPDATE H015 SET POCSTAV = POCSTAV + coalesce((select sum(case when ZNAK = 'P' then CASTKA else -(CASTKA) end) from H025 where H025.KNIHA = H015.KOD),0),"
    " PRIJMY = 0, VYDAJE = 0, POCSTAVV = POCSTAVV + coalesce((select sum(case when ZNAK = 'P' then VALUTYC else -(VALUTYC) end) from H025 where H025.KNIHA = H015.KOD),0),"
    " CISPD = 1, CISVD = case when CISVD = 0 then 0 else 1 end where (TYPKNIHY = 'PP')",
    "delete from H026", "delete from H025", "delete from H080", "delete from H042", "delete from H043", "delete from H044",
    "delete from H045", "delete from H079", "delete from U161 where (Zdroj = 'PP')", "delete from U162",
    "UPDATE HC03 SET POCSTAV = POCSTAV + CR - DB, CR = 0, DB = 0, POCSTAV_CM = POCSTAV_CM + CR_CM - DB_CM, CR_CM = 0, DB_CM = 0, POSUNVYPIS = 0, VYPIS = 1",
    "select RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_UHRAD', NULL) from RDB$DATABASE",
    "update S022 set DRUHDP = case when DRUHDP = 1 then 7 when DRUHDP = 2 then 8 when DRUHDP = 3 then 8 else DRUHDP end where (DATUM > '2024-12-31')",
    "DELETE FROM S017 where (DATUM < '2025-01-01')",
    "UPDATE S001 SET MES = 1, ROK = 2025, Datum0101 = '2025-01-01', Datum3112 = '2025-12-31'",
    "select RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1') from RDB$DATABASE",
    "UPDATE S011 SET MNOZ = MNOZ + PRIJEM - VYDEJ, KMNOZ = KMNOZ + KPRIJEM - KVYDEJ, PNMNOZ = PNMNOZ + PNPRIJEM - PNVYDEJ,"
    " PRIJEM = 0, KPRIJEM = 0, PNPRIJEM = 0, VYDEJ = 0, KVYDEJ = 0, PNVYDEJ = 0, NPRIJEM = 0, NVYDEJ = 0",
    "select RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET', NULL) from RDB$DATABASE",
    "update S022 set DRUHDP = case when DRUHDP = 7 then 1 when DRUHDP = 8 then 3 else DRUHDP end where DRUHDP in (7,8)",
    "delete from S081", "delete from S371", "delete from S372",
    "update M001 set Mes = 1, Rok = 2025", "update M002 set MesP = 1, RokP = 2025",
    "delete from M020", "delete from M021", "delete from M025", "delete from M051",
    "delete from IA01", "delete from IA20", "delete from IA21", "delete from IA23", "delete from IA24", "delete from IA42",
    "delete from I020", "delete from I021", "delete from I023", "delete from I024", "delete from I042",
    "UPDATE I001 SET MES = 1, ROK = 2025", "delete from DA01", "delete from DA20", "delete from DA43",
    "delete from D020", "delete from D043", "UPDATE D001 SET MES = 1, ROK = 2025", "DELETE FROM HP01", "DELETE FROM HP11",
};
const char* const kArchiv[] = {
    "delete from S081", "delete from S022 where (DATUM > '2024-12-31')", "delete from S021 where (DATUM > '2024-12-31')",
};

void statements(IMaster* master, const QString& cesta, const char* const* prikazy, size_t pocet)
{
    ThrowStatusWrapper st(master->getStatus());
    IAttachment* att = rawapi::attachWithForcedWrites(master, cesta, true);
    ITransaction* tra = att->startTransaction(&st, sizeof rawapi::kTpbWrite, rawapi::kTpbWrite);
    for (size_t i = 0; i < pocet; ++i) {
        IStatement* s = att->prepare(&st, tra, 0, prikazy[i], SQL_DIALECT_V6, 0);
        if (s->getType(&st) == isc_info_sql_stmt_select) {
            IResultSet* rs = s->openCursor(&st, tra, nullptr, nullptr, nullptr, 0);
            rs->close(&st);
        } else {
            s->execute(&st, tra, nullptr, nullptr, nullptr, nullptr);
        }
        s->free(&st);
    }
    tra->commit(&st);
    att->detach(&st);
    st.dispose();
}

double raw()
{
    IMaster* m = env->master;
    const QString docasna = env->nova + QStringLiteral(".raw");
    QElapsedTimer t;
    t.start();
    QFile::remove(env->zaloha);
    sluzba(m, isc_action_svc_backup, [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
        b->insertString(&st, isc_spb_dbname, env->data.toUtf8().constData());
        b->insertString(&st, isc_spb_bkp_file, env->zaloha.toUtf8().constData());
        b->insertInt(&st, isc_spb_options, isc_spb_bkp_ignore_limbo);
    });
    sluzba(m, isc_action_svc_restore, [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
        b->insertString(&st, isc_spb_bkp_file, env->zaloha.toUtf8().constData());
        b->insertString(&st, isc_spb_dbname, docasna.toUtf8().constData());
        b->insertInt(&st, isc_spb_options, isc_spb_res_create | isc_spb_res_use_all_space);
        b->insertInt(&st, isc_spb_res_page_size, 8192);
        b->insertInt(&st, isc_spb_res_buffers, 3000);
    });
    statements(m, docasna, kNulovani, std::size(kNulovani));
    if (!QFile::rename(docasna, env->nova)) throw std::runtime_error("rename");
    const char* const firma[] = {"UPDATE H003 SET ROK = '2025' where CISLOFIRMY = 1"};
    statements(m, env->syst, firma, 1);
    statements(m, env->data, kArchiv, std::size(kArchiv));
    const double ms = t.nsecsElapsed() / 1e6;
    env->zpet();
    return ms;
}

void alternating(benchmark::State& state)
{
    rawapi::alternatingPairs(state, env->master, kKol, opening, raw, env->nasMs, env->rawMs);
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("opening/service_and_raw", alternating)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    std::printf("\nopening of the next year, %d journal rows, %d pairs:\n", kRadku, kKol);
    bench::printBestMedian("  opening", e.nasMs);
    bench::printBestMedian("  raw API", e.rawMs);
    // The opening's median at most twice the raw one's: at least half its speed.
    return bench::medianRatioAgainstGoal("opening / raw", e.nasMs, e.rawMs, 2.0);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "otevreni_roku_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
