#pragma once
// The raw side of the journal write benchmarks: per document of the
// direct-posting series "U9" the statements the journal window runs, on
// Firebird's own interface: the series row locked and read, the highest number
// handed out, the number recorded, two rows, the history row and the
// change-log row, each with every column the program writes (the list of
// changes a text blob as the program's is), prepared once, one commit per
// document. Numbers follow the highest one written before.
#include <firebird/Interface.h>
#include <QDate>
#include <QElapsedTimer>
#include <QUuid>
#include <string>
#include "rawapi.h"
#include "shared/context/th002.h"

namespace bench {

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

// The raw side's documents of one round; its rate in documents per second.
inline double rawDenikKolo(IMaster* master, IAttachment* att, int dokladu)
{
    ThrowStatusWrapper st(master->getStatus());
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement lock, max, number, row, history, log;
    lock.prepare(st, att, tra, "SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = ? AND KOD = ? WITH LOCK");
    max.prepare(st, att, tra, "SELECT MAX(CISDOK) FROM H016 WHERE TYP = ? AND KOD = ?");
    number.prepare(st, att, tra, "INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (?, ?, ?, ?)");
    // The row statement the program's journal writes, every column it names.
    row.prepare(st, att, tra,
                "INSERT INTO H052 (ZDROJ,DOKLAD,RADEK,DATUM,OBDOBI,CISLO,DP,UCETM,UCETD,POZNAMKA,FAKTURAM,STREDM,ANALM,"
                "VYKONM,ZAKAZKAM,FAKTURAD,STREDD,ANALD,VYKOND,ZAKAZKAD,KC,CM,MENA,KURZ,KOEFKURZU,VARSYM,DATPLATBY,"
                "CMPlatby,MenaPlatby,Radek_H044,GUID,CU)"
                " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    int64_t jednaKurzu = 1;
    for (int i = row.in->getScale(&st, 24); i < 0; ++i) jednaKurzu *= 10;
    history.prepare(st, att, tra, "INSERT INTO H079 (ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU) VALUES (?, ?, ?, ?, ?, ?, ?)");
    // The change-log row with every column the program's change log writes.
    log.prepare(st, att, tra,
                "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    tra->commit(&st);
    const ISC_DATE datum = ISC_DATE(QDate(2024, 3, 15).toJulianDay() - 2400001);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < dokladu; ++i) {
        tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
        lock.setText(st, 0, "U9");
        lock.setInt(st, 1, 1);
        const int64_t akt = lock.firstValue(st, tra);
        max.setText(st, 0, "U9");
        max.setInt(st, 1, 1);
        int64_t doklad = max.firstValue(st, tra);
        doklad = doklad > 0 ? doklad + 1 : akt;
        number.setText(st, 0, "U9");
        number.setInt(st, 1, 1);
        number.setInt(st, 2, doklad);
        number.setInt(st, 3, 1);
        number.execute(st, tra);
        int n = 0;
        for (int64_t kc : {100000, 55000}) {
            row.setText(st, 0, "U9");
            row.setInt(st, 1, doklad);
            row.setInt(st, 2, ++n);
            row.setDate(st, 3, datum);
            row.setInt(st, 4, 202403);
            for (unsigned i : {5u, 6u, 25u, 26u, 27u, 28u, 29u}) row.setNull(st, i);
            row.setText(st, 7, "501000");
            row.setText(st, 8, "395000");
            for (unsigned i : {9u, 11u, 12u, 13u, 16u, 17u, 18u, 22u}) row.setText(st, i, "");
            for (unsigned i : {10u, 14u, 15u, 19u, 21u, 23u}) row.setInt(st, i, 0);
            row.setInt(st, 20, kc);
            row.setInt(st, 24, jednaKurzu);
            // The row's GUID is made on the client, as the program makes it.
            row.setText(st, 30, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
            row.setInt(st, 31, 1);
            row.execute(st, tra);
        }
        history.setText(st, 0, "U9");
        history.setInt(st, 1, doklad);
        history.setText(st, 2, "zápis dokladu (2)");
        history.setDate(st, 3, datum);
        history.setInt(st, 4, 202403);
        history.setInt(st, 5, 155000);
        history.setInt(st, 6, 1);
        history.execute(st, tra);
        log.setText(st, 0, "H052");
        log.setText(st, 1, "U9-" + std::to_string(doklad));
        log.setText(st, 2, "Nová položka");
        log.setText(st, 3, "");
        log.setTextBlob(st, att, tra, 4, "");
        log.setInt(st, 5, 1);
        log.setInt(st, 6, 1);
        log.setText(st, 7, VerzeProgramu);
        log.setInt(st, 8, VerzeDatDB);
        log.setInt(st, 9, VerzeSysDB);
        log.execute(st, tra);
        tra->commit(&st);
    }
    const double s = clock.nsecsElapsed() / 1e9;
    for (RawStatement* r : {&lock, &max, &number, &row, &history, &log}) r->free(st);
    st.dispose();
    return dokladu / s;
}

} // namespace bench
