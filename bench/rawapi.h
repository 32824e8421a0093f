#pragma once
// The raw Firebird API side of the paired write benchmarks: statements
// prepared once with their parameters written where the server's description
// puts them, an attachment made under a stated forced-writes setting, and the
// transaction counter both sides are measured by.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "platform/programtime.h"

namespace rawapi {

using namespace Firebird;

inline const unsigned char kTpbWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait, isc_tpb_read_committed,
                                          isc_tpb_rec_version};

// One statement prepared once, its parameters written where the server's
// description puts them: from a text as the column's type reads it, or
// typed.
struct RawStatement {
    IStatement* stmt = nullptr;
    IMessageMetadata* in = nullptr;
    IMessageMetadata* out = nullptr;
    std::vector<unsigned char> inBuf, outBuf;

    void prepare(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, const std::string& sql)
    {
        stmt = att->prepare(&st, tra, 0, sql.c_str(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        in = stmt->getInputMetadata(&st);
        out = stmt->getOutputMetadata(&st);
        inBuf.assign(in->getMessageLength(&st), 0);
        outBuf.assign(out->getMessageLength(&st), 0);
    }
    void free(ThrowStatusWrapper& st)
    {
        if (in) in->release();
        if (out) out->release();
        if (stmt) stmt->free(&st);
        stmt = nullptr;
        in = out = nullptr;
    }
    void setNull(ThrowStatusWrapper& st, unsigned i)
    {
        const int16_t null = -1;
        std::memcpy(inBuf.data() + in->getNullOffset(&st, i), &null, 2);
    }
    // A value of any column type from its text (numbers with a decimal point,
    // dates "yyyy-mm-dd"); nullptr is NULL.
    void set(ThrowStatusWrapper& st, unsigned i, const char* v)
    {
        if (!v) return setNull(st, i);
        unsigned char* p = inBuf.data() + in->getOffset(&st, i);
        const unsigned typ = in->getType(&st, i) & ~1u;
        switch (typ) {
        case SQL_VARYING:
        case SQL_TEXT: {
            const unsigned len = in->getLength(&st, i);
            const auto n = uint16_t(std::min<size_t>(std::strlen(v), typ == SQL_VARYING ? len - 2 : len));
            if (typ == SQL_VARYING) {
                std::memcpy(p, &n, 2);
                std::memcpy(p + 2, v, n);
            } else {
                std::memset(p, ' ', len);
                std::memcpy(p, v, n);
            }
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            // A scaled number: the digits of the text times 10^-scale.
            const int scale = -in->getScale(&st, i);
            const QString t = QString::fromLatin1(v);
            const int tecka = t.indexOf(QLatin1Char('.'));
            QString cela = tecka < 0 ? t : t.left(tecka), zlomek = tecka < 0 ? QString() : t.mid(tecka + 1);
            zlomek = zlomek.leftJustified(scale, QLatin1Char('0'), true);
            const int64_t x = (cela + zlomek).toLongLong();
            if (typ == SQL_SHORT) { const int16_t y = int16_t(x); std::memcpy(p, &y, 2); }
            else if (typ == SQL_LONG) { const int32_t y = int32_t(x); std::memcpy(p, &y, 4); }
            else std::memcpy(p, &x, 8);
            break;
        }
        case SQL_TYPE_DATE: {
            const ISC_DATE d = ISC_DATE(QDate::fromString(QString::fromLatin1(v), Qt::ISODate).toJulianDay() - 2400001);
            std::memcpy(p, &d, sizeof d);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime now = programtime::now();
            ISC_TIMESTAMP ts;
            ts.timestamp_date = ISC_DATE(now.date().toJulianDay() - 2400001);
            ts.timestamp_time = ISC_TIME(now.time().msecsSinceStartOfDay() * 10);
            std::memcpy(p, &ts, sizeof ts);
            break;
        }
        default: throw std::runtime_error("a parameter type the benchmark does not bind");
        }
        std::memset(inBuf.data() + in->getNullOffset(&st, i), 0, 2);
    }
    void set(ThrowStatusWrapper& st, unsigned i, const std::string& v) { set(st, i, v.c_str()); }
    // A text blob made in the transaction from UTF-8, turned by the server
    // into the column's character set, as the program's database layer makes one.
    void setTextBlob(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, unsigned i, const std::string& s)
    {
        const unsigned char bpb[] = {isc_bpb_version1,      isc_bpb_source_type, 1, 1, isc_bpb_source_interp, 1, 4,
                                     isc_bpb_target_type,   1, 1, isc_bpb_target_interp, 1,
                                     static_cast<unsigned char>(in->getCharSet(&st, i))};
        ISC_QUAD id{};
        IBlob* blob = att->createBlob(&st, tra, &id, sizeof bpb, bpb);
        if (!s.empty()) blob->putSegment(&st, unsigned(s.size()), s.data());
        blob->close(&st);
        std::memcpy(inBuf.data() + in->getOffset(&st, i), &id, sizeof id);
        std::memset(inBuf.data() + in->getNullOffset(&st, i), 0, 2);
    }
    void setInt(ThrowStatusWrapper& st, unsigned i, int64_t v)
    {
        unsigned char* p = inBuf.data() + in->getOffset(&st, i);
        switch (in->getType(&st, i) & ~1u) {
        case SQL_SHORT: { const int16_t x = int16_t(v); std::memcpy(p, &x, sizeof x); break; }
        case SQL_LONG: { const int32_t x = int32_t(v); std::memcpy(p, &x, sizeof x); break; }
        default: std::memcpy(p, &v, sizeof v); break;
        }
        std::memset(inBuf.data() + in->getNullOffset(&st, i), 0, 2);
    }
    void setDate(ThrowStatusWrapper& st, unsigned i, ISC_DATE d)
    {
        std::memcpy(inBuf.data() + in->getOffset(&st, i), &d, sizeof d);
        std::memset(inBuf.data() + in->getNullOffset(&st, i), 0, 2);
    }
    void setText(ThrowStatusWrapper& st, unsigned i, const std::string& s)
    {
        unsigned char* p = inBuf.data() + in->getOffset(&st, i);
        const unsigned len = in->getLength(&st, i);
        const auto n = uint16_t(std::min<size_t>(s.size(), len));
        if ((in->getType(&st, i) & ~1u) == SQL_VARYING) {
            std::memcpy(p, &n, 2);
            std::memcpy(p + 2, s.data(), n);
        } else {
            std::memset(p, ' ', len);
            std::memcpy(p, s.data(), n);
        }
        std::memset(inBuf.data() + in->getNullOffset(&st, i), 0, 2);
    }
    void execute(ThrowStatusWrapper& st, ITransaction* tra) { stmt->execute(&st, tra, in, inBuf.data(), nullptr, nullptr); }
    // Runs a select and gives the first column of its first row (0 when none or null).
    int64_t firstValue(ThrowStatusWrapper& st, ITransaction* tra)
    {
        IResultSet* rs = stmt->openCursor(&st, tra, in, inBuf.data(), out, 0);
        int64_t v = 0;
        if (rs->fetchNext(&st, outBuf.data()) == IStatus::RESULT_OK) {
            int16_t null = 0;
            std::memcpy(&null, outBuf.data() + out->getNullOffset(&st, 0), 2);
            if (!null) std::memcpy(&v, outBuf.data() + out->getOffset(&st, 0), (out->getType(&st, 0) & ~1u) == SQL_LONG ? 4 : 8);
        }
        rs->close(&st);
        return v;
    }
};

// An attachment of the raw side. With `forcedWrites` it sets the database's
// forced writes on or off: the setting is the database's own, so every
// attachment after it, the program's included, writes under the same one;
// without, the database's settings stay as they are.
inline IAttachment* attachRaw(IMaster* master, const QString& path, std::optional<bool> forcedWrites = std::nullopt)
{
    ThrowStatusWrapper st(master->getStatus());
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, bench::kUser);
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
    if (forcedWrites) dpb->insertInt(&st, isc_dpb_force_write, *forcedWrites ? 1 : 0);
    IProvider* prov = master->getDispatcher();
    const QByteArray file = path.toUtf8();
    IAttachment* att = prov->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    prov->release();
    dpb->dispose();
    st.dispose();
    return att;
}

inline IAttachment* attachWithForcedWrites(IMaster* master, const QString& path, bool forcedWrites)
{
    return attachRaw(master, path, forcedWrites);
}

// Prepares `sql` in `tra`, fetches every row of its result and frees it: the
// number of rows, as the program's side reads them all into its table.
inline int64_t fetchAllRows(ThrowStatusWrapper& st, IAttachment* att, ITransaction* tra, const std::string& sql)
{
    RawStatement q;
    q.prepare(st, att, tra, sql);
    IResultSet* rs = q.stmt->openCursor(&st, tra, nullptr, nullptr, q.out, 0);
    int64_t rows = 0;
    while (rs->fetchNext(&st, q.outBuf.data()) == IStatus::RESULT_OK) ++rows;
    rs->close(&st);
    q.free(st);
    return rows;
}

// The sum of every 64-bit column (BIGINT, NUMERIC(18, x)) of every row the
// open cursor `rs` of `q` gives: the check figure of a raw side, which must
// read what the program's side reads.
inline int64_t sumInt64Columns(ThrowStatusWrapper& st, RawStatement& q, IResultSet* rs)
{
    int64_t soucet = 0;
    unsigned char* b = q.outBuf.data();
    const unsigned n = q.out->getCount(&st);
    while (rs->fetchNext(&st, b) == IStatus::RESULT_OK) {
        for (unsigned c = 0; c < n; ++c) {
            if ((q.out->getType(&st, c) & ~1u) != SQL_INT64) continue;
            int16_t null = 0;
            std::memcpy(&null, b + q.out->getNullOffset(&st, c), 2);
            int64_t v = 0;
            if (!null) std::memcpy(&v, b + q.out->getOffset(&st, c), 8);
            soucet += v;
        }
    }
    return soucet;
}

// The text of a failure of the raw side, as the server words it.
inline std::string TextChyby(IMaster* master, const FbException& e)
{
    char text[512];
    master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    return text;
}

// One manually timed run of `rounds` pairs of the program's work (`nas`) and
// the same work on the raw API (`surove`), each giving its milliseconds; the
// side that starts alternates, so neither always meets a warmer cache. The
// times go to their lists and the program's time is the iteration's.
template <class Nas, class Surove>
void alternatingPairs(benchmark::State& state, IMaster* master, int rounds, Nas nas, Surove surove,
                      std::vector<double>& nasMs, std::vector<double>& rawMs)
{
    for (auto _ : state) {
        double celkem = 0;
        try {
            for (int kolo = 0; kolo < rounds; ++kolo) {
                double a = 0, b = 0;
                if (kolo % 2 == 0) {
                    a = nas();
                    b = surove();
                } else {
                    b = surove();
                    a = nas();
                }
                nasMs.push_back(a);
                rawMs.push_back(b);
                celkem += a;
            }
        } catch (const FbException& e) {
            state.SkipWithError(TextChyby(master, e).c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        state.SetIterationTime(celkem / 1000.0);
    }
}

// One pair a benchmark iteration: the program's work (`nas`) and the same
// work on the raw API (`surove`), each giving its milliseconds, the side that
// starts alternating from one iteration to the next. The times go to their
// lists and the program's time is the iteration's.
template <class Nas, class Surove>
void pairEachIteration(benchmark::State& state, IMaster* master, Nas nas, Surove surove, std::vector<double>& nasMs,
                       std::vector<double>& rawMs)
{
    int kolo = 0;
    for (auto _ : state) {
        try {
            double a = 0, b = 0;
            if (kolo++ % 2 == 0) {
                a = nas();
                b = surove();
            } else {
                b = surove();
                a = nas();
            }
            nasMs.push_back(a);
            rawMs.push_back(b);
            state.SetIterationTime(a / 1e3);
        } catch (const FbException& e) {
            state.SkipWithError(TextChyby(master, e).c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// One manually timed run of rounds of a write path (`write`) against the raw
// API (`raw`), each giving its rate (documents a second) for a round of
// `perRound` documents; the side that starts alternates, so neither always
// meets a warmer cache. The rates go to their lists and the write's seconds
// make the iteration's time; a failure of either side ends the run with its
// text.
template <class Write, class Raw>
void alternateAgainstRaw(benchmark::State& state, IMaster* master, int rounds, int perRound, Write write, Raw raw,
                         std::vector<double>& writeRates, std::vector<double>& rawRates)
{
    for (auto _ : state) {
        double total = 0;
        try {
            for (int kolo = 0; kolo < rounds; ++kolo) {
                double w = 0, r = 0;
                if (kolo % 2 == 0) {
                    w = write();
                    r = raw();
                } else {
                    r = raw();
                    w = write();
                }
                writeRates.push_back(w);
                rawRates.push_back(r);
                total += perRound / w;
            }
        } catch (const FbException& e) {
            state.SkipWithError(TextChyby(master, e).c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        state.SetIterationTime(total);
    }
}

// Detaches the raw side's attachment and leaves the pointer null; one that a
// failed run left a transaction on is released instead.
inline void detach(IMaster* master, IAttachment*& att)
{
    if (!att) return;
    ThrowStatusWrapper st(master->getStatus());
    try {
        att->detach(&st);
    } catch (const FbException&) {
        att->release();
    }
    st.dispose();
    att = nullptr;
}

// The number the database gives its next transaction: the difference over a
// round counts the transactions both sides started.
inline int64_t nextTransaction(IMaster* master, IAttachment* att)
{
    ThrowStatusWrapper st(master->getStatus());
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement q;
    q.prepare(st, att, tra, "SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE");
    const int64_t n = q.firstValue(st, tra);
    q.free(st);
    tra->commit(&st);
    st.dispose();
    return n;
}

} // namespace rawapi
