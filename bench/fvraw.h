#pragma once
// The raw side of the invoice write benchmarks: an invoice of three lines
// written with the statements of the program's write (the number reserved in
// the series, the head and lines rewritten under it, the history row, the
// change-log row) and one commit per invoice, through the raw Firebird API.
#include <firebird/Interface.h>
#include <QElapsedTimer>
#include <cstring>
#include <iterator>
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


// The raw side's `invoices` invoices of one round on attachment `raw`; its
// rate in invoices per second.
inline double rawRound(IMaster* master, IAttachment* raw, int invoices)
{
    ThrowStatusWrapper st(master->getStatus());
    ITransaction* tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement lock, max, number, delHead, head, delLines, line, history, log;
    lock.prepare(st, raw, tra, "SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    max.prepare(st, raw, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    number.prepare(st, raw, tra, "INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (?, ?, ?, ?)");
    delHead.prepare(st, raw, tra, "DELETE FROM H023 WHERE FAKTURA = ?");
    std::vector<const char*> sloupce;
    for (const auto& [n, v] : kHlava) sloupce.push_back(n);
    head.prepare(st, raw, tra, insertSql("H023", sloupce));
    delLines.prepare(st, raw, tra, "DELETE FROM H024 WHERE FAKTURA = ?");
    line.prepare(st, raw, tra, insertSql("H024", {std::begin(kRadek), std::end(kRadek)}));
    history.prepare(st, raw, tra, "INSERT INTO H074 (FAKTURA, TEXT, CU) VALUES (?, ?, ?)");
    // The change-log row with every column the program's change log writes.
    log.prepare(st, raw, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < invoices; ++i) {
        tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        lock.set(st, 0, "FV");
        lock.set(st, 1, "2");
        const int64_t akt = lock.firstValue(st, tra);
        max.set(st, 0, "FV");
        max.set(st, 1, "2");
        int64_t cislo = max.firstValue(st, tra);
        cislo = cislo > 0 ? cislo + 1 : akt;
        const std::string c = std::to_string(cislo);
        number.set(st, 0, "FV");
        number.set(st, 1, "2");
        number.set(st, 2, c);
        number.set(st, 3, "1");
        number.execute(st, tra);
        delHead.set(st, 0, c);
        delHead.execute(st, tra);
        unsigned p = 0;
        for (const auto& [n, v] : kHlava) head.set(st, p++, v && std::strcmp(v, "#") == 0 ? c.c_str() : v);
        head.execute(st, tra);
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
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&lock, &max, &number, &delHead, &head, &delLines, &line, &history, &log}) r->free(st);
    st.dispose();
    return invoices / s;
}


} // namespace fvraw
