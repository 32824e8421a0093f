#pragma once
// The raw side of the invoice write benchmarks: an invoice of three lines
// written with the statements of the program's write (the number reserved in
// the series, the head and lines rewritten under it, the history row, the
// change-log row) and one commit per invoice, through the raw Firebird API;
// for the window's benchmark also the reads the window runs around each write.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include "rawapi.h"
#include "shared/context/th002.h"

namespace fvraw {

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

// The three lines of every invoice: text, quantity, price, VAT type.
struct Radek {
    const char *popis, *mnoz, *cena, *typ, *sazba, *kcbd, *pcenad;
};
inline const Radek kRadky[] = {{"Práce technika", "2", "450", "210", "21", "900", "544.5"},
                        {"Materiál", "3", "120", "215", "12", "360", "134.4"},
                        {"Doprava", "1", "300", "210", "21", "300", "363"}};


// The head columns in the order the window's insert names them, with the
// values a new CZK invoice of the three lines has when it is written ("#" is
// the invoice's number, nullptr a column the entry leaves empty).
inline const std::pair<const char*, const char*> kHlava[] = {
    {"FAKTURA", "#"}, {"KNIHA", "2"}, {"DRUH", "B"}, {"PUVOD", "F"}, {"DOKLAD", nullptr}, {"DODLIST", nullptr},
    {"NAZEV", "Odběratel s.r.o."}, {"NAZEV1", "Odběratel s.r.o."}, {"NAZEV2", nullptr}, {"ULICE", nullptr},
    {"MISTO", nullptr}, {"PSC", nullptr}, {"ZEME", nullptr}, {"KodZeme", nullptr}, {"ICO", nullptr}, {"DIC", nullptr},
    {"ADRNAZEV1", "Odběratel s.r.o."}, {"ADRNAZEV2", nullptr}, {"ADRULICE", nullptr}, {"ADRMISTO", nullptr},
    {"ADRPSC", nullptr}, {"ADRZEME", nullptr}, {"DODNAZEV1", nullptr}, {"DODNAZEV2", nullptr}, {"DODULICE", nullptr},
    {"DODMISTO", nullptr}, {"DODPSC", nullptr}, {"DODZEME", nullptr}, {"ZPUSDOPR", nullptr}, {"JMENO1", nullptr},
    {"TEL1", nullptr}, {"Email", nullptr}, {"KU1", "0"}, {"VarSym", "#"}, {"KSYM", "0308"}, {"PuvDoklad", nullptr},
    {"DRUHDOD", nullptr}, {"CISLOOBJ", nullptr}, {"KODOZ", "0"}, {"STRED", nullptr}, {"ANAL", nullptr},
    {"ZAKAZKA", nullptr}, {"ZNAK", nullptr}, {"DATDPH", "2024-03-15"}, {"DATVYST", "2024-03-15"},
    {"DATSPLAT", "2024-03-29"}, {"FORMAUHR", "P"}, {"MENA", "CZK"}, {"KURZ", "1"}, {"KOEFKURZU", "1"},
    {"KCND", "0"}, {"KCBD10", "0"}, {"KCBD11", "0"}, {"KCBD12", "0"}, {"KCBD13", "0"}, {"KCBD14", "0"},
    {"KCBD1", "360"}, {"KCBD2", "1200"}, {"KCBD3", "0"}, {"KCDPH1", "43.2"}, {"KCDPH2", "252"}, {"KCDPH3", "0"},
    {"FAKTCELK", "1855"}, {"KCCELC", "1855"}, {"KRCM", "0"}, {"UHRADA_KC", ""}, {"DATZAPL", nullptr},
    {"KCZAPL", "0"}, {"CMZAPL", "0"}, {"DPH1", "12"}, {"DPH2", "21"}, {"DPH3", "12"}, {"VYVOZ_ZV", nullptr},
    {"VYVOZ_TYP", nullptr}, {"OpravnyDD", "N"}, {"PP", "N"}, {"OBDOBIDPH", "202403"}, {"OBDOBIKH", nullptr},
    {"OBDOBI", "0"}, {"HLASENIDPH", "N"}, {"UCETUC", "000000"}, {"ZAUCT", "N"}, {"KCZAL", "0"}, {"STAV", nullptr},
    {"TEXT1", nullptr}, {"TEXT2", nullptr}, {"BP", "N"}, {"BP2", "N"}, {"TYPCEN", nullptr}, {"DATZAPIS", "now"},
    {"CU", "1"}, {"UPOMINKA", nullptr}, {"SKONTO", "N"}, {"SKONPROC", "0"}, {"SKONFAKT", "0"}, {"BaUcet2", nullptr},
    {"BaSmer2", nullptr}, {"KORZAOK", "0"}, {"VIES_DIC", nullptr}, {"VIES_Datum", nullptr}, {"VIES_Ident", nullptr},
    {"VIES_Nazev", nullptr}};

// The line columns in the order the window's insert names them.
inline const char* const kRadek[] = {"FAKTURA", "RADEK", "DRUH", "CISLO", "NAZEV", "POPIS", "MJ", "TYPDPH", "SAZBADPH",
                              "KodPP", "MNOZ", "PROC", "PCENA", "PCENAD", "PCENAP", "PCENAPD", "KCBD", "STRED",
                              "ANAL", "VYKON", "ZAKAZKA", "UCET", "DP", "POZNAMKA2", "TISKPARAM"};

inline std::string insertSql(const char* tabulka, const std::vector<const char*>& sloupce)
{
    std::string s = std::string("INSERT INTO ") + tabulka + " (", v;
    for (size_t i = 0; i < sloupce.size(); ++i) {
        s += (i ? ", " : "") + std::string(sloupce[i]);
        v += i ? ", ?" : "?";
    }
    return s + ") VALUES (" + v + ")";
}


// Read-only, read committed: as the attachment's kept reads of the program,
// which sees what is committed when each statement runs.
inline const unsigned char kTpbRead[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed,
                                         isc_tpb_rec_version};

// The number reserved in the series and checked against the invoices in one
// statement, as the write reserves it.
inline const char* const kRezervace =
    "EXECUTE BLOCK (TYP VARCHAR(10) = ?, KOD INTEGER = ?, CU INTEGER = ?) RETURNS (CISLO BIGINT) AS"
    " DECLARE AKT BIGINT = 0; DECLARE MAXC BIGINT = 0; DECLARE MAXDOK BIGINT; BEGIN"
    " FOR SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = :TYP AND KOD = :KOD WITH LOCK INTO :AKT, :MAXC DO BEGIN"
    " AKT = COALESCE(AKT, 0); MAXC = COALESCE(MAXC, 0); END"
    " WHILE (1 = 1) DO BEGIN MAXDOK = NULL; SELECT MAX(CISDOK) FROM H016 WHERE TYP = :TYP AND KOD = :KOD INTO :MAXDOK;"
    " CISLO = COALESCE(MAXDOK + 1, AKT); IF (CISLO > MAXC) THEN BEGIN CISLO = -1; LEAVE; END IF (CISLO <= 0) THEN LEAVE;"
    " INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (:TYP, :KOD, :CISLO, :CU);"
    " IF (NOT EXISTS (SELECT 1 FROM H023 WHERE FAKTURA = :CISLO)) THEN LEAVE; END SUSPEND; END";

// Runs a select, fetches every row it gives (a keyed one: its row and the end)
// and gives how many there were.
inline int fetchAll(ThrowStatusWrapper& st, RawStatement& s, ITransaction* tra)
{
    IResultSet* rs = s.stmt->openCursor(&st, tra, s.in, s.inBuf.data(), s.out, 0);
    int n = 0;
    while (rs->fetchNext(&st, s.outBuf.data()) == IStatus::RESULT_OK) ++n;
    rs->close(&st);
    return n;
}

// The raw side's `invoices` invoices of one round on attachment `raw`; its
// rate in invoices per second. Per invoice, in one transaction ended by a
// commit: the number reserved in the series (H015, H016, the check of H023),
// the head deleted and inserted with every column the window writes (H023),
// the invoice's delivery-note links deleted (V022), the lines deleted and
// three inserted (H024), the history row (H074), the change-log row (H005):
// the write's own statements, as the write service runs them.
// With `sys` (the system database) also the reads the invoice window runs
// around each write, in a read-only transaction of each attachment kept over
// the round as the program keeps its own: before the write the customer's name
// looked for in the address book (H031); after it the row of the written
// invoice read by its key (H023, every column) to place it in the book; and
// for the next entry the definition-change count (the system database), the
// series' next number with its use (H015, H016, H023) and the bank account of
// the payment's way (HC03).
inline double rawRound(IMaster* master, IAttachment* raw, int invoices, IAttachment* sys = nullptr)
{
    ThrowStatusWrapper st(master->getStatus());
    ITransaction* tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement reserve, delHead, head, delLinks, delLines, line, history, log;
    reserve.prepare(st, raw, tra, kRezervace);
    delHead.prepare(st, raw, tra, "DELETE FROM H023 WHERE FAKTURA=?");
    std::vector<const char*> sloupce;
    for (const auto& [n, v] : kHlava) sloupce.push_back(n);
    head.prepare(st, raw, tra, insertSql("H023", sloupce));
    delLinks.prepare(st, raw, tra, "delete from V022 where (Zdroj = 'FV') and (Doklad = ?)");
    delLines.prepare(st, raw, tra, "DELETE FROM H024 WHERE FAKTURA=?");
    line.prepare(st, raw, tra, insertSql("H024", {std::begin(kRadek), std::end(kRadek)}));
    history.prepare(st, raw, tra, "INSERT INTO H074 (FAKTURA,TEXT,CU) VALUES (?,?,?)");
    // The change-log row with every column the program's change log writes.
    log.prepare(st, raw, tra,
                "insert into H005 (TABULKA,KLICE,ZMENA,POPISZMENY,SEZNAMZMEN,CU,LANCISLO,VerProg,VerDatDB,VerSysDB)"
                " values (?,?,?,?,?,?,?,?,?,?)");
    RawStatement customer, keyed, definitions, proposed, bank;
    ITransaction* reads = nullptr;
    ITransaction* sysReads = nullptr;
    if (sys) {
        customer.prepare(st, raw, tra,
                         "select case when exists (select 1 from H031 where Nazev = ?) then 1"
                         " when exists (select 1 from H031 where upper(Nazev collate PXW_CSY) = ?) then 1"
                         " else 0 end as Pocet from RDB$DATABASE");
        keyed.prepare(st, raw, tra, "select * from H023 where (FAKTURA = ?)");
        proposed.prepare(st, raw, tra,
                         "select X.CISLO, X.MAXCISLO, (select count(*) from H023 where FAKTURA = X.CISLO) as POCET from"
                         " (select coalesce((select max(CISDOK) from H016 where TYP = 'FV' and KOD = ?) + 1, R.AKTCISLO) as CISLO,"
                         " R.MAXCISLO from RDB$DATABASE left join H015 R on R.TYPKNIHY = 'FV' and R.KOD = ?) X");
        bank.prepare(st, raw, tra, "select CisloUctu,Smer from HC03 where Kod = ?");
        sysReads = sys->startTransaction(&st, sizeof kTpbRead, kTpbRead);
        definitions.prepare(st, sys, sysReads, "select (select count(*) from ZMENYDEFINIC), current_connection from RDB$DATABASE");
        reads = raw->startTransaction(&st, sizeof kTpbRead, kTpbRead);
    }
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < invoices; ++i) {
        if (sys) {
            customer.set(st, 0, "Odběratel s.r.o.");
            customer.set(st, 1, "ODBĚRATEL S.R.O.");
            if (fetchAll(st, customer, reads) != 1) throw std::runtime_error("the address book check gave no row");
        }
        tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        reserve.set(st, 0, "FV");
        reserve.set(st, 1, "2");
        reserve.set(st, 2, "1");
        const int64_t cislo = reserve.firstValue(st, tra);
        const std::string c = std::to_string(cislo);
        delHead.set(st, 0, c);
        delHead.execute(st, tra);
        unsigned p = 0;
        for (const auto& [n, v] : kHlava) head.set(st, p++, v && std::strcmp(v, "#") == 0 ? c.c_str() : v);
        head.execute(st, tra);
        delLinks.set(st, 0, c);
        delLinks.execute(st, tra);
        delLines.set(st, 0, c);
        delLines.execute(st, tra);
        int radek = 0;
        for (const Radek& r : kRadky) {
            const std::string rc = std::to_string(++radek);
            const char* const hodnoty[] = {c.c_str(), rc.c_str(), "A", nullptr, nullptr, r.popis, "ks", r.typ, r.sazba,
                                           nullptr, r.mnoz, "0", r.cena, r.pcenad, r.cena, r.pcenad, r.kcbd, nullptr,
                                           nullptr, nullptr, nullptr, "000000", nullptr, nullptr, "0000000000"};
            for (unsigned j = 0; j < std::size(hodnoty); ++j) line.set(st, j, hodnoty[j]);
            line.execute(st, tra);
        }
        history.set(st, 0, c);
        history.set(st, 1, "Zápis faktury");
        history.set(st, 2, "1");
        history.execute(st, tra);
        log.set(st, 0, "H023");
        log.set(st, 1, c);
        log.set(st, 2, "Nová položka");
        log.set(st, 3, "");
        log.setTextBlob(st, raw, tra, 4, "");
        log.set(st, 5, "1");
        log.set(st, 6, "1");
        log.set(st, 7, VerzeProgramu);
        log.set(st, 8, verDat);
        log.set(st, 9, verSys);
        log.execute(st, tra);
        tra->commit(&st);
        if (sys) {
            keyed.set(st, 0, c);
            if (fetchAll(st, keyed, reads) != 1) throw std::runtime_error("the written invoice was not read by its key");
            fetchAll(st, definitions, sysReads);
            proposed.set(st, 0, "2");
            proposed.set(st, 1, "2");
            fetchAll(st, proposed, reads);
            bank.set(st, 0, "0");
            fetchAll(st, bank, reads);
        }
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&reserve, &delHead, &head, &delLinks, &delLines, &line, &history, &log})
        r->free(st);
    if (sys) {
        for (RawStatement* r : {&customer, &keyed, &proposed, &bank, &definitions}) r->free(st);
        reads->commit(&st);
        sysReads->commit(&st);
    }
    st.dispose();
    return invoices / s;
}

// An attachment of the raw side to a database whose settings it leaves as
// they are (the system database, which the invoice write only reads).
inline IAttachment* attach(IMaster* master, const QString& path) { return rawapi::attachRaw(master, path); }

} // namespace fvraw
