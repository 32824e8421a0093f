// The VAT return over 100 000 documents (a quarter each of received invoice
// lines, issued invoices, cash document lines and general VAT document lines,
// all of one period) against the same four statements run on Firebird's own
// interface and summed by VAT type here, in one process on one database,
// alternating in rounds:
//   service  TVypocetPriznani::VypocetPriznani2009: the four statements read
//            once each, every row converted and placed by its type;
//   raw      the same four statements prepared and fetched through the raw
//            API, base and tax summed by type (the issued heads by column).
// KORVAN_BENCH_DOKLADU sets the documents (100 000), KORVAN_BENCH_KOL the
// rounds (5). Prints each side's best and median time and their ratio.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "accounting/dph/vypocetdph.h"
#include "benchprostredi.h"
#include "platform/db/query.h"
#include "rawapi.h"

using namespace Firebird;

namespace {

// Fills a firm database with VAT documents of a single period, commits them, then times two ways
// of totalling them. The service side goes through the program's own database layer, while the raw
// side opens a second attachment to the same database path and adds scaled integers into arrays.
// Filling must finish and commit before the raw attachment can see the rows. Each round appends
// one elapsed time per side, and the medians of these lists give the closing ratio. The two totals
// are printed side by side, not compared in code.
const int kDokladu = bench::envInt("KORVAN_BENCH_DOKLADU", 100000);
const int kKol = bench::envInt("KORVAN_BENCH_KOL", 5);
const int kObdobi = 202405;

// Both type lists are indexed with a remainder of 10, so they must keep ten entries each. The
// types must also stay numeric and below 1000 to get a bucket of their own on the raw side.
const char* const kTypyPrijate[] = {"310", "311", "315", "322", "326", "340", "362", "390", "600", "810"};
const char* const kTypyPokladny[] = {"210", "215", "321", "410", "440", "450", "530", "830", "835", "345"};

// Runs six prepared inserts per loop pass inside one transaction, which yields one document of
// each of the four kinds. Types, bases and rates derive from the loop index, so a given document
// count always produces the same data.
void napln(db::Database& d)
{
    // Integer division drops a remainder: 100003 documents asked for gives 25000 of each kind,
    // although the report prints the number asked for.
    const int ctvrtina = kDokladu / 4;
    db::Transaction tr(d);
    tr.start();
    db::Query h21(tr, QStringLiteral("INSERT INTO H021 (FAKTURA, DATVYST, OBDOBIDPH, KURZ, KOEFKURZU) VALUES (:F, :D, :O, :K, 1)"));
    db::Query h22(tr, QStringLiteral("INSERT INTO H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) VALUES (:F, 1, :T, :B, :D)"));
    db::Query h23(tr, QStringLiteral("INSERT INTO H023 (FAKTURA, DATVYST, OBDOBIDPH, VYVOZ_TYP, KURZ, KOEFKURZU, KCBD1, KCBD2, "
                                     "KCDPH1, KCDPH2, KCBD12, KCBD14) VALUES (:F, :D, :O, :V, :K, 1, :B, :B, :D1, :D2, 3.3, 1.49)"));
    db::Query h25(tr, QStringLiteral("INSERT INTO H025 (KNIHA, ZNAK, DOKLAD, OBDOBIDPH) VALUES (1, 'V', :D, :O)"));
    db::Query h26(tr, QStringLiteral("INSERT INTO H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) VALUES (1, 'V', :D, 1, :T, :B, 5.55)"));
    db::Query h27(tr, QStringLiteral("INSERT INTO H027 (DOKLAD, RADEK, TYPDPH, OBDOBIDPH, KCBD, KCDPH) VALUES (:D, 1, :T, :O, :B, 7.77)"));
    const QDate datum(2024, 5, 10);
    for (int i = 1; i <= ctvrtina; ++i) {
        // The whole part cycles through 100 to 1099: i = 1 gives 101, i = 999 gives 1099 and i =
        // 1000 starts again at 100. The fixed raw amount on top gives each base a fractional part.
        const Currency zaklad = Currency::fromInt(100 + i % 1000) + Currency::fromRaw(3700);
        const Currency kurz = i % 5 == 0 ? Currency::fromRaw(251250) : Currency::fromInt(1);
        h21.ParamByName(QStringLiteral("F")).setInt64(i);
        h21.ParamByName(QStringLiteral("D")).setDate(datum);
        h21.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
        h21.ParamByName(QStringLiteral("K")).setCurrency(kurz);
        h21.ExecQuery();
        h22.ParamByName(QStringLiteral("F")).setInt64(i);
        h22.ParamByName(QStringLiteral("T")).setString(QString::fromLatin1(kTypyPrijate[i % 10]));
        h22.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
        h22.ParamByName(QStringLiteral("D")).setCurrency(Currency::fromRaw(212100));
        h22.ExecQuery();
        h23.ParamByName(QStringLiteral("F")).setInt64(i);
        h23.ParamByName(QStringLiteral("D")).setDate(datum);
        h23.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
        // The values run from '0' to '6', which all sort below '70' as text, so the export filter
        // of the issued-invoice statement keeps each of these rows.
        h23.ParamByName(QStringLiteral("V")).setString(QString::number(i % 7));
        h23.ParamByName(QStringLiteral("K")).setCurrency(i % 4 == 0 ? Currency::fromRaw(245000) : Currency::fromInt(1));
        h23.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
        h23.ParamByName(QStringLiteral("D1")).setCurrency(Currency::fromRaw(121200));
        h23.ParamByName(QStringLiteral("D2")).setCurrency(Currency::fromRaw(212100));
        h23.ExecQuery();
        h25.ParamByName(QStringLiteral("D")).setInt64(i);
        h25.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
        h25.ExecQuery();
        h26.ParamByName(QStringLiteral("D")).setInt64(i);
        h26.ParamByName(QStringLiteral("T")).setString(QString::fromLatin1(kTypyPokladny[i % 10]));
        h26.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
        h26.ExecQuery();
        h27.ParamByName(QStringLiteral("D")).setInt64(i);
        // The shift by three gives this document another type than the cash line of the same pass:
        // i = 7 takes entry 0, "210", here and entry 7, "530", there.
        h27.ParamByName(QStringLiteral("T")).setString(QString::fromLatin1(kTypyPokladny[(i + 3) % 10]));
        h27.ParamByName(QStringLiteral("O")).setInteger(kObdobi);
        h27.ParamByName(QStringLiteral("B")).setCurrency(zaklad);
        h27.ExecQuery();
    }
    for (db::Query* q : {&h21, &h22, &h23, &h25, &h26, &h27}) q->Close();
    // The raw side reads through another attachment, which sees these rows only once they are
    // committed.
    tr.commit();
}

// The raw side: the four statements of the service, their rows summed by
// VAT type (base and tax) or, for the issued heads, by column.
struct RawSoucty {
    // Indexed directly by the numeric VAT type, hence 1000 slots for 0 to 999. Slot 0 collects
    // rows whose type is null or unusable.
    std::array<int64_t, 1000> zaklad{}, dan{};
    // Indexed by the select-list position in the issued-invoice statement; positions 1 to 11 are
    // the amounts and slot 0 stays unused.
    std::array<int64_t, 12> sloupce{};
};

// The period test on H021 in the WHERE clause discards lines without a matching head, so the outer
// join behaves as an inner one.
const char* const kSqlPrijate =
    "SELECT H022.TYPDPH, H022.KCBD, H022.KCDPH, H021.KURZ, H021.KOEFKURZU, H021.FAKTURA"
    "  FROM H022 LEFT OUTER JOIN H021"
    "    ON H022.FAKTURA = H021.FAKTURA"
    " WHERE (H021.OBDOBIDPH >= ?) AND (H021.OBDOBIDPH <= ?)"
    "   AND (H021.DATVYST > '01.01.1900')";
// The column order matters: the raw side sums positions 1 to 11 and takes position 7, KCBD2, for
// its check. Inserting a column before these would shift the sums silently.
const char* const kSqlVystavene =
    "SELECT Faktura, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, VYVOZ_TYP, "
    "KURZ, KOEFKURZU"
    "  FROM H023"
    " WHERE (OBDOBIDPH >= ?) AND (OBDOBIDPH <= ?)"
    "   AND (H023.DATVYST > '01.01.1900')"
    "   AND ((coalesce(H023.Vyvoz_Typ,'00') < '70') or"
    "        (Vyvoz_Typ = '91'))";
const char* const kSqlPokladna =
    "SELECT H026.TYPDPH, H026.KCBD, H026.KCDPH, H025.KURZ, H025.KOEFKURZU"
    "  FROM H026 LEFT OUTER JOIN H025"
    "    ON (H026.KNIHA = H025.KNIHA) and (H026.ZNAK = H025.ZNAK) and (H026.DOKLAD = H025.DOKLAD)"
    " WHERE (H025.OBDOBIDPH >= ?) AND (H025.OBDOBIDPH <= ?)";
const char* const kSqlObecne =
    "SELECT TYPDPH, KCBD, KCDPH"
    "  FROM H027"
    " WHERE (OBDOBIDPH >= ?) AND (OBDOBIDPH <= ?)";

// Reads a length-prefixed text, two bytes of length and then the characters, and builds the number
// digit by digit: "310" goes 3, 31, 310. Null, empty text, a non-digit or a result of 1000 or more
// gives 0, so the result is always a valid array index.
int typZRadku(const unsigned char* buf, IMessageMetadata* out, ThrowStatusWrapper& st, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, buf + out->getNullOffset(&st, i), 2);
    if (null) return 0;
    const unsigned char* p = buf + out->getOffset(&st, i);
    uint16_t n = 0;
    std::memcpy(&n, p, 2);
    int typ = 0;
    for (int k = 0; k < n; ++k) {
        const char c = char(p[2 + k]);
        if (c < '0' || c > '9') return 0;
        typ = typ * 10 + (c - '0');
    }
    return typ < 1000 ? typ : 0;
}

// Copies eight bytes, so the output column must be described as a 64-bit integer. The value stays
// in its scaled form, and null counts as 0 in the sums.
int64_t cislo(const unsigned char* buf, IMessageMetadata* out, ThrowStatusWrapper& st, unsigned i)
{
    int16_t null = 0;
    std::memcpy(&null, buf + out->getNullOffset(&st, i), 2);
    if (null) return 0;
    int64_t v = 0;
    std::memcpy(&v, buf + out->getOffset(&st, i), 8);
    return v;
}

RawSoucty rawPriznani(IMaster* master, IAttachment* att)
{
    ThrowStatusWrapper st(master->getStatus());
    RawSoucty s;
    ITransaction* tra = att->startTransaction(&st, 0, nullptr);
    // The statements are prepared, run and freed one after another in a single transaction, and
    // preparing them is part of the measured time.
    for (const char* sql : {kSqlPrijate, kSqlVystavene, kSqlPokladna, kSqlObecne}) {
        rawapi::RawStatement q;
        q.prepare(st, att, tra, sql);
        q.setInt(st, 0, kObdobi);
        q.setInt(st, 1, kObdobi);
        IResultSet* rs = q.stmt->openCursor(&st, tra, q.in, q.inBuf.data(), q.out, 0);
        unsigned char* b = q.outBuf.data();
        // Comparing pointers is enough here, because the loop takes its values from these same
        // constants.
        const bool vystavene = sql == kSqlVystavene;
        while (rs->fetchNext(&st, b) == IStatus::RESULT_OK) {
            if (vystavene) {
                for (unsigned c = 1; c <= 11; ++c) s.sloupce[c] += cislo(b, q.out, st, c);
            } else {
                const int typ = typZRadku(b, q.out, st, 0);
                // Exchange rates are fetched but not applied, so these are plain sums of the
                // stored amounts.
                s.zaklad[size_t(typ)] += cislo(b, q.out, st, 1);
                s.dan[size_t(typ)] += cislo(b, q.out, st, 2);
            }
        }
        rs->close(&st);
        q.free(st);
    }
    tra->rollback(&st);
    st.dispose();
    return s;
}


}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::FirmDatabases f;
    f.open();
    db::Database& d = f.dm->pFIBDBData;
    std::printf("filling %d documents...\n", kDokladu);
    napln(d);
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = rawapi::attachWithForcedWrites(master, d.path(), true);

    const dph::SazbyObdobi sazby{Currency::fromInt(12), Currency::fromInt(21), Currency::fromInt(12)};
    std::vector<double> sluzbaMs, rawMs;
    Currency r210;
    int64_t rawKontrola = 0;
    const auto sluzba = [&] {
        QElapsedTimer t;
        t.start();
        // The calculation object is built anew inside the timed span, so its construction counts
        // in each round.
        dph::TVypocetPriznani v(d);
        const dph::VysledekPriznani vys = v.VypocetPriznani2009(kObdobi, kObdobi, 2024, sazby);
        sluzbaMs.push_back(double(t.nsecsElapsed()) / 1e6);
        r210 = vys.soucty.value(QStringLiteral("R210Z"));
    };
    const auto primo = [&] {
        QElapsedTimer t;
        t.start();
        const RawSoucty s = rawPriznani(master, raw);
        rawMs.push_back(double(t.nsecsElapsed()) / 1e6);
        // Adds the bases of type 210 from the line tables to column KCBD2 of the issued invoices.
        // It is printed as an unscaled integer, and keeping it makes the result of the summing
        // used.
        rawKontrola = s.zaklad[210] + s.sloupce[7];
    };
    // The two sides take turns at going first, so neither always meets the
    // caches the other warmed.
    for (int kolo = 0; kolo < kKol; ++kolo) {
        // With five rounds the service goes first in rounds 0, 2 and 4, and the raw side in 1 and
        // 3.
        if (kolo % 2 == 0) {
            sluzba();
            primo();
        } else {
            primo();
            sluzba();
        }
    }
    std::printf("\nVAT return over %d documents (R210Z %s; raw check %lld), %d rounds\n", kDokladu,
                qPrintable(r210.toString(2)), static_cast<long long>(rawKontrola), kKol);
    bench::printBestMedian("service (VypocetPriznani2009)", sluzbaMs);
    bench::printBestMedian("raw Firebird API, same four statements", rawMs);
    // Above 1 the service is slower: medians of 300 ms and 200 ms print 1.50.
    std::printf("median ratio service / raw: %.2f\n", bench::bestMedian(sluzbaMs).median / bench::bestMedian(rawMs).median);
    rawapi::detach(master, raw);
    return 0;
}
