/*
 * Times one complete write from transaction start to commit, since both benchmarks call it with
 * their clock already running. Six statements are prepared once, and the loop then only binds new
 * values and executes them, so the cost of preparing is spread over the whole round. Everything
 * runs in one transaction, and nothing is committed until the last invoice is in. With a count of
 * zero it would still prepare, free and commit, writing no rows.
 */
#pragma once
// The raw side of the invoice import benchmarks: what the import's write does
// per invoice (its state looked up under a lock, the old head and lines
// removed, the head, its three lines and the history row inserted), in one
// transaction through the raw Firebird API.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <cstdint>
#include "rawapi.h"

namespace importraw {

// Writes pocet invoices numbered from prvni and commits them.
inline void ZapisFaktur(Firebird::ThrowStatusWrapper& st, Firebird::IAttachment* raw, int64_t prvni, int pocet)
{
    using namespace Firebird;
    using rawapi::RawStatement;
    using rawapi::kTpbWrite;
    // ISC_DATE counts days from 17 November 1858, whose Julian day is 2400001. 10 December 2026 is
    // Julian day 2461385, so the value bound is 61384.
    const ISC_DATE den = ISC_DATE(QDate(2026, 12, 10).toJulianDay() - 2400001);
    const ISC_DATE splat = ISC_DATE(QDate(2026, 12, 24).toJulianDay() - 2400001);
    ITransaction* tra = raw->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement stav, smazR, smazH, h023, h024, h074;
    stav.prepare(st, raw, tra, "select Zauct, DatZapl, KcZapl from H023 where Faktura = ? with lock");
    smazR.prepare(st, raw, tra, "delete from H024 where Faktura = ?");
    smazH.prepare(st, raw, tra, "delete from H023 where Faktura = ?");
    // Four placeholders remain: the invoice number is index 0, then DATDPH, DATVYST and DATSPLAT
    // are 1 to 3. The literal totals must agree with the three lines below: 900 + 300 = 1200 at 21
    // % gives 252 tax, 360 at 12 % gives 43.2, together 1855.2.
    h023.prepare(st, raw, tra,
                 "insert into H023 (FAKTURA, KNIHA, DRUH, PUVOD, DOKLAD, DODLIST, NAZEV, NAZEV1, ADRNAZEV1, ULICE, ADRULICE, MISTO,"
                 " ADRMISTO, PSC, ADRPSC, ICO, DIC, KU1, VARSYM, KSYM, ZAKAZKA, DATDPH, DATVYST, DATSPLAT, FORMAUHR, KCND, KCBD1,"
                 " KCBD2, KCDPH1, KCDPH2, KCCELC, FAKTCELK, MENA, KURZ, KOEFKURZU, DPH1, DPH2, DPH3, OBDOBIDPH, OBDOBIKH, OBDOBI,"
                 " UCETUC, ZAUCT, KCZAL, TEXT1, TYPCEN, UHRADA_KC, KCZAPL, CMZAPL, VYVOZ_ZV, VYVOZ_TYP, PP, HLASENIDPH, BP, BP2,"
                 " CU, SKONTO, SKONPROC, SKONFAKT, KORZAOK, OPRAVNYDD, KODOZ, KHRADEK, KHPOMER)"
                 " values (?, 1, 'B', 'U', 0, '0', 'Odběratel s.r.o.', 'Odběratel s.r.o.', 'Odběratel s.r.o.', 'Dlouhá 12',"
                 " 'Dlouhá 12', 'Brno', 'Brno', '60200', '60200', '27082440', 'CZ27082440', 1, 0, '0308', 0, ?, ?, ?, 'P', 0,"
                 " 360, 1200, 43.2, 252, 1855.2, 1855.2, 'CZK', 1, 1, 12, 21, 12, 202612, 202612, 202612, '311000', 'N', 0,"
                 " 'Fakturujeme Vám', '0', 'N', 0, 0, 'N', '0', 'N', 'N', 'N', 'N', 1, 'N', 0, 0, 0, 'N', 0, 0, 0)");
    // DRUH, CISLO, ZAKAZKA and TISKPARAM are literals and take no index, so UCET is parameter 12.
    h024.prepare(st, raw, tra,
                 "insert into H024 (FAKTURA, RADEK, DRUH, CISLO, POPIS, MJ, TYPDPH, SAZBADPH, MNOZ, PCENA, PCENAD, PCENAP, PCENAPD,"
                 " KCBD, ZAKAZKA, UCET, TISKPARAM) values (?, ?, '0', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, '0000000000')");
    h074.prepare(st, raw, tra, "insert into H074 (FAKTURA, TEXT, CU) values (?, 'Import faktur z jiného SW', 1)");
    struct L {
        const char *popis, *mj, *typ, *sazba, *mnoz, *cena, *cenad, *kcbd, *ucet;
    };
    const L lines[] = {{"Práce technika", "hod", "210", "21", "2", "450", "544.5", "900", "602000"},
                       {"Materiál", "ks", "215", "12", "3", "120", "134.4", "360", "604000"},
                       {"Doprava", "ks", "210", "21", "1", "300", "363", "300", "602000"}};
    for (int f = 0; f < pocet; ++f) {
        const int64_t c = prvni + f;
        stav.setInt(st, 0, c);
        IResultSet* rs = stav.stmt->openCursor(&st, tra, stav.in, stav.inBuf.data(), stav.out, 0);
        // Firebird locks a row as it is fetched, so the cursor is read to its end even though the
        // values go unused. No row simply ends the loop at once.
        while (rs->fetchNext(&st, stav.outBuf.data()) == IStatus::RESULT_OK) {
        }
        rs->close(&st);
        // The lines go before their head, and both deletions precede the inserts that reuse the
        // same number.
        for (RawStatement* s : {&smazR, &smazH}) {
            s->setInt(st, 0, c);
            s->execute(st, tra);
        }
        h023.setInt(st, 0, c);
        h023.setDate(st, 1, den);
        h023.setDate(st, 2, den);
        h023.setDate(st, 3, splat);
        h023.execute(st, tra);
        h074.setInt(st, 0, c);
        h074.execute(st, tra);
        int radek = 0;
        for (const L& l : lines) {
            h024.setInt(st, 0, c);
            h024.setInt(st, 1, ++radek);
            h024.setText(st, 2, l.popis);
            h024.setText(st, 3, l.mj);
            h024.setText(st, 4, l.typ);
            h024.set(st, 5, l.sazba);
            h024.set(st, 6, l.mnoz);
            h024.set(st, 7, l.cena);
            h024.set(st, 8, l.cenad);
            // The unit prices are bound twice, for PCENA and PCENAD and again for PCENAP and
            // PCENAPD.
            h024.set(st, 9, l.cena);
            h024.set(st, 10, l.cenad);
            h024.set(st, 11, l.kcbd);
            h024.setText(st, 12, l.ucet);
            h024.execute(st, tra);
        }
    }
    for (RawStatement* s : {&stav, &smazR, &smazH, &h023, &h024, &h074}) s->free(st);
    tra->commit(&st);
}

} // namespace importraw
