// Rows per second of our Firebird layer against the same work written straight
// on Firebird's own interface, in one process on the embedded engine:
//   insert/*  100,000 rows through one prepared parameterised INSERT in one
//             transaction (prepare, bind, execute, commit);
//   fetch/*   1,000,000 rows of a pre-filled table, every column of every row read.
// The layer must keep at least 80 % of the raw rate. The summary at the end
// prints both sides' best and median rates and their ratios, and exits with
// status 1 when the ratio of the best runs falls short: on a shared machine
// other work only ever slows a run down, so the fastest run of each side is the
// closest to its own cost (run with --benchmark_repetitions for several).
//
// The raw side is the plain way to use the interface: its own attachment, one
// status wrapper, message buffers laid out by IMessageMetadata, values written to
// and read from their offsets. Both sides start from and end at the values the
// program works with: the raw insert encodes each QString to UTF-8 and each
// QDate to ISC_DATE inside the timed loop, and the raw fetch decodes each text
// into a QString and each date into a QDate, as the layer does. Both sides work
// on the same database file, so forced writes are the same for both.
// The sides run in turns, round after round (KORVAN_BENCH_ROUNDS, 5 unless
// set), the one that goes first changing every round, so that a machine whose
// speed drifts during the run weighs on both alike.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>
#include "benchprostredi.h"
#include "rawapi.h"
#include "platform/currency.h"

using namespace Firebird;

namespace {

constexpr int kInsertRows = 100'000;
constexpr int kFetchRows = 1'000'000;
constexpr double kGoal = 0.80;

bool forcedWrites() { return qEnvironmentVariableIntValue("KORVAN_BENCH_FORCED_WRITES") != 0; }

// Each side has its own insert table: an attachment that has used a table keeps
// it in its metadata cache, and the other attachment could not recreate it.
const char* const kInsertTableDdlLayer =
    "RECREATE TABLE BENCH_IL (ID INTEGER NOT NULL PRIMARY KEY,"
    " NAZEV VARCHAR(40) CHARACTER SET WIN1250 COLLATE PXW_CSY, CASTKA NUMERIC(18,4), D DATE)";
const char* const kInsertTableDdlRaw =
    "RECREATE TABLE BENCH_IR (ID INTEGER NOT NULL PRIMARY KEY,"
    " NAZEV VARCHAR(40) CHARACTER SET WIN1250 COLLATE PXW_CSY, CASTKA NUMERIC(18,4), D DATE)";
const char* const kFetchTableDdl =
    "RECREATE TABLE BENCH_F (ID INTEGER NOT NULL PRIMARY KEY,"
    " NAZEV VARCHAR(40) CHARACTER SET WIN1250 COLLATE PXW_CSY, CASTKA NUMERIC(18,4), D DATE)";
const char* const kInsertSql = "INSERT INTO BENCH_IL (ID, NAZEV, CASTKA, D) VALUES (:ID, :NAZEV, :CASTKA, :D)";
const char* const kInsertSqlRaw = "INSERT INTO BENCH_IR (ID, NAZEV, CASTKA, D) VALUES (?, ?, ?, ?)";
const char* const kFetchSql = "SELECT ID, NAZEV, CASTKA, D FROM BENCH_F";

// The layer's transaction parameters, so both sides run under the same isolation.
const unsigned char kTpbWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait,
                                   isc_tpb_read_committed, isc_tpb_rec_version};
const unsigned char kTpbRead[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_nowait,
                                  isc_tpb_read_committed, isc_tpb_rec_version};

// ---------------------------------------------------------------- input rows

// Texts of various lengths (up to 40 characters) with Czech letters, which the
// server turns into WIN1250.
QString rowText(int i)
{
    static const char* const stems[] = {"Odběratel", "Dodavatel s.r.o.", "Žďár nad Sázavou", "Účet",
                                        "Příliš žluťoučký kůň úpěl"};
    const int k = i % 5;
    return QString::fromUtf8(stems[k]) + QLatin1Char(' ') + QString::number(i % 1000 * (k + 1));
}

int64_t rowAmount(int i) { return int64_t(i) * 7919 % 100'000'000 - 50'000'000; }   // ten-thousandths
int rowDayOffset(int i) { return i % 2000; }
const QDate kBaseDate(2020, 1, 1);

struct LayerRow {
    int id;
    QString text;
    Currency amount;
    QDate date;
};

std::vector<LayerRow> layerRows()
{
    std::vector<LayerRow> v;
    v.reserve(kInsertRows);
    for (int i = 1; i <= kInsertRows; ++i)
        v.push_back({i, rowText(i), Currency::fromRaw(rowAmount(i)), kBaseDate.addDays(rowDayOffset(i))});
    return v;
}

// What a fetch saw; both sides must see the same.
struct Sums {
    int64_t rows = 0, ids = 0, amounts = 0, dates = 0, chars = 0;
    bool operator==(const Sums&) const = default;
};

// ---------------------------------------------------------------- the report

// The console report as usual, and the rows/s of every run kept for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so that a log reads clean.
    Collector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) { failed_ = true; continue; }
            auto c = r.counters.find("rows/s");
            if (c == r.counters.end()) continue;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration) samples_[name].push_back(c->second.value);
            else if (r.aggregate_name == "median") medians_[name] = c->second.value;
        }
    }

    struct Rates {
        double best = 0, median = 0;
    };
    // Best and median rows/s of a benchmark; with only aggregates reported, the
    // median stands for both.
    Rates rates(const std::string& name) const
    {
        Rates r;
        if (auto s = samples_.find(name); s != samples_.end() && !s->second.empty()) {
            std::vector<double> v = s->second;
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            r.best = v.back();
            r.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        if (auto m = medians_.find(name); m != medians_.end()) {
            r.median = m->second;
            if (r.best == 0) r.best = m->second;
        }
        return r;
    }

    bool failed() const { return failed_; }

private:
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, double> medians_;
    bool failed_ = false;
};

// ---------------------------------------------------------------- the database

struct Env {
    QTemporaryDir dir;
    QString path;
    Collector report;
    db::Database layer;
    IMaster* master = fb_get_master_interface();
    IUtil* util = master->getUtilInterface();
    IAttachment* raw = nullptr;
    std::map<std::string, Sums> sums;   // per benchmark, compared at the end
    bool sumsDiffer = false;

    void open()
    {
        path = bench::copyTemplate(dir, QStringLiteral("DATA.FDB"), QStringLiteral("bench.fdb"));

        // The raw side's own attachment, as the program's account (the embedded
        // engine trusts the name; no password is needed). It also sets forced
        // writes for this copy before the layer attaches, so both sides write
        // under the same setting: off unless KORVAN_BENCH_FORCED_WRITES=1, since
        // synchronous page writes only add the disk's noise to the comparison.
        ThrowStatusWrapper st(master->getStatus());
        IXpbBuilder* dpb = util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, bench::kUser);
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        dpb->insertInt(&st, isc_dpb_force_write, forcedWrites() ? 1 : 0);
        const QByteArray file = path.toUtf8();
        IProvider* prov = master->getDispatcher();
        raw = prov->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        prov->release();
        dpb->dispose();
        st.dispose();

        layer.connect({}, path, QString::fromLatin1(bench::kUser), {});
    }

    void setUp()
    {
        try {
            open();
            std::fprintf(stderr, "Filling %d rows for the fetch...\n", kFetchRows);
            prefill();
        } catch (const FbException& ex) {
            char text[1024];
            util->formatStatus(text, sizeof text, ex.getStatus());
            throw std::runtime_error(text);
        }
    }

    void close()
    {
        rawapi::detach(master, raw);
        layer.disconnect();
    }

    void prefill()
    {
        bench::exec(layer, QString::fromUtf8(kFetchTableDdl));
        // One server-side loop; the texts vary in length like rowText's.
        bench::exec(layer, QString::fromUtf8(
                               "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN"
                               " WHILE (I <= %1) DO BEGIN"
                               "  INSERT INTO BENCH_F (ID, NAZEV, CASTKA, D) VALUES (:I,"
                               "   DECODE(MOD(:I, 5), 0, 'Odběratel', 1, 'Dodavatel s.r.o.', 2, 'Žďár nad Sázavou', 3, 'Účet',"
                               "          'Příliš žluťoučký kůň úpěl') || ' ' || (MOD(:I, 1000) * (MOD(:I, 5) + 1)),"
                               "   (MOD(:I * 7919, 100000000) - 50000000) * 0.0001, DATE '2020-01-01' + MOD(:I, 2000));"
                               "  I = I + 1;"
                               " END END")
                               .arg(kFetchRows));
        // Read it once so that both sides start from the same warm cache and no
        // pending garbage collection.
        db::Transaction t(layer, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT COUNT(*) FROM BENCH_F"));
        q.ExecQuery();
        if (q.field(0).AsInt64() != kFetchRows) throw std::runtime_error("prefill failed");
        t.commit();
    }
};

Env* env = nullptr;

void recordSums(const std::string& name, const Sums& s)
{
    auto [it, fresh] = env->sums.try_emplace(name, s);
    if (!fresh && !(it->second == s)) env->sumsDiffer = true;
}

// ---------------------------------------------------------------- insert

void insertLayer(benchmark::State& state)
{
    const std::vector<LayerRow> rows = layerRows();
    try {
        for (auto _ : state) {
            bench::untimed(state, [] { bench::exec(env->layer, QString::fromUtf8(kInsertTableDdlLayer)); });

            db::Transaction t(env->layer);
            db::TransactionGuard g(t);
            db::Query q(t, QString::fromUtf8(kInsertSql));
            for (const LayerRow& r : rows) {
                q.ParamByName(QStringLiteral("ID")).setInteger(r.id);
                q.ParamByName(QStringLiteral("NAZEV")).setString(r.text);
                q.ParamByName(QStringLiteral("CASTKA")).setCurrency(r.amount);
                q.ParamByName(QStringLiteral("D")).setDate(r.date);
                q.ExecQuery();
            }
            g.commit();
            if (q.RowsAffected() != 1) state.SkipWithError("the last INSERT reports no row");
        }
    } catch (const db::DbError& e) {
        state.SkipWithError(e.what());
    }
    state.counters["rows/s"] = benchmark::Counter(double(kInsertRows) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// Handles of one raw run, given back when a call fails halfway.
struct RawHandles {
    ITransaction* tra = nullptr;
    IStatement* stmt = nullptr;
    IMessageMetadata* meta = nullptr;
    IResultSet* rs = nullptr;

    void drop()
    {
        if (rs) rs->release();
        if (meta) meta->release();
        if (stmt) stmt->release();
        if (tra) {
            ThrowStatusWrapper st(env->master->getStatus());
            try { tra->rollback(&st); } catch (const FbException&) { tra->release(); }
            st.dispose();
        }
        *this = {};
    }
};

void failRaw(benchmark::State& state, const FbException& e, RawHandles& h)
{
    char text[1024];
    env->util->formatStatus(text, sizeof text, e.getStatus());
    h.drop();
    state.SkipWithError(text);
}

void insertRaw(benchmark::State& state)
{
    const std::vector<LayerRow> rows = layerRows();
    IAttachment* att = env->raw;
    IUtil* util = env->util;
    ThrowStatusWrapper st(env->master->getStatus());
    RawHandles h;
    try {
        for (auto _ : state) {
            bench::untimed(state, [&] {
                h.tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
                att->execute(&st, h.tra, 0, kInsertTableDdlRaw, SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
                h.tra->commit(&st);
                h.tra = nullptr;
            });

            h.tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
            h.stmt = att->prepare(&st, h.tra, 0, kInsertSqlRaw, SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
            h.meta = h.stmt->getInputMetadata(&st);
            std::vector<unsigned char> buf(h.meta->getMessageLength(&st));
            unsigned char* b = buf.data();
            unsigned off[4], nul[4];
            for (unsigned i = 0; i < 4; ++i) {
                off[i] = h.meta->getOffset(&st, i);
                nul[i] = h.meta->getNullOffset(&st, i);
                *reinterpret_cast<short*>(b + nul[i]) = 0;
            }
            for (const LayerRow& r : rows) {
                const int32_t id = r.id;
                const QByteArray text = r.text.toUtf8();
                const unsigned short n = static_cast<unsigned short>(text.size());   // within VARCHAR(40)
                const int64_t amount = r.amount.raw();
                int y = 0, m = 0, d = 0;
                r.date.getDate(&y, &m, &d);
                const ISC_DATE date = util->encodeDate(unsigned(y), unsigned(m), unsigned(d));
                std::memcpy(b + off[0], &id, sizeof id);
                std::memcpy(b + off[1], &n, sizeof n);
                std::memcpy(b + off[1] + sizeof n, text.constData(), n);
                std::memcpy(b + off[2], &amount, sizeof amount);
                std::memcpy(b + off[3], &date, sizeof date);
                h.stmt->execute(&st, h.tra, h.meta, b, nullptr, nullptr);
            }
            h.meta->release();
            h.meta = nullptr;
            h.stmt->free(&st);
            h.stmt = nullptr;
            h.tra->commit(&st);
            h.tra = nullptr;
        }
    } catch (const FbException& e) {
        failRaw(state, e, h);
    }
    st.dispose();
    state.counters["rows/s"] = benchmark::Counter(double(kInsertRows) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// ---------------------------------------------------------------- fetch

void fetchLayer(benchmark::State& state)
{
    Sums s;
    try {
        for (auto _ : state) {
            s = {};
            db::Transaction t(env->layer, db::Transaction::ReadOnly);
            db::Query q(t, QString::fromUtf8(kFetchSql));
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const int id = q.FieldByName(QStringLiteral("ID")).AsInteger();
                const QString text = q.FieldByName(QStringLiteral("NAZEV")).AsString();
                const Currency amount = q.FieldByName(QStringLiteral("CASTKA")).AsCurrency();
                const QDate date = q.FieldByName(QStringLiteral("D")).AsDate();
                int y = 0, m = 0, d = 0;
                date.getDate(&y, &m, &d);
                ++s.rows;
                s.ids += id;
                s.chars += text.size();
                s.amounts += amount.raw();
                s.dates += y * 10000 + m * 100 + d;
            }
            t.commit();
            benchmark::DoNotOptimize(s);
        }
    } catch (const db::DbError& e) {
        state.SkipWithError(e.what());
    }
    if (!state.error_occurred() && s.rows != kFetchRows) state.SkipWithError("fetch saw the wrong number of rows");
    recordSums("fetch/layer", s);
    state.counters["rows/s"] = benchmark::Counter(double(kFetchRows) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void fetchRaw(benchmark::State& state)
{
    IAttachment* att = env->raw;
    IUtil* util = env->util;
    ThrowStatusWrapper st(env->master->getStatus());
    RawHandles h;
    Sums s;
    try {
        for (auto _ : state) {
            s = {};
            h.tra = att->startTransaction(&st, sizeof kTpbRead, kTpbRead);
            h.stmt = att->prepare(&st, h.tra, 0, kFetchSql, SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
            h.meta = h.stmt->getOutputMetadata(&st);
            std::vector<unsigned char> buf(h.meta->getMessageLength(&st));
            const unsigned char* b = buf.data();
            unsigned off[4], nul[4];
            for (unsigned i = 0; i < 4; ++i) {
                off[i] = h.meta->getOffset(&st, i);
                nul[i] = h.meta->getNullOffset(&st, i);
            }
            auto isNull = [&](int i) { return *reinterpret_cast<const short*>(b + nul[i]) != 0; };
            h.rs = h.stmt->openCursor(&st, h.tra, nullptr, nullptr, h.meta, 0);
            while (h.rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
                int32_t id = 0;
                QString text;
                int64_t amount = 0;
                QDate date;
                if (!isNull(0)) std::memcpy(&id, b + off[0], sizeof id);
                if (!isNull(1)) {
                    unsigned short n;
                    std::memcpy(&n, b + off[1], sizeof n);
                    text = QString::fromUtf8(reinterpret_cast<const char*>(b + off[1] + sizeof n), n);
                }
                if (!isNull(2)) std::memcpy(&amount, b + off[2], sizeof amount);
                if (!isNull(3)) {
                    unsigned dy = 0, dm = 0, dd = 0;
                    util->decodeDate(*reinterpret_cast<const ISC_DATE*>(b + off[3]), &dy, &dm, &dd);
                    date = QDate(int(dy), int(dm), int(dd));
                }
                int y = 0, m = 0, d = 0;
                date.getDate(&y, &m, &d);
                ++s.rows;
                s.ids += id;
                s.chars += text.size();
                s.amounts += amount;
                s.dates += y * 10000 + m * 100 + d;
            }
            h.rs->close(&st);
            h.rs = nullptr;
            h.meta->release();
            h.meta = nullptr;
            h.stmt->free(&st);
            h.stmt = nullptr;
            h.tra->commit(&st);
            h.tra = nullptr;
            benchmark::DoNotOptimize(s);
        }
    } catch (const FbException& e) {
        failRaw(state, e, h);
    }
    st.dispose();
    if (!state.error_occurred() && s.rows != kFetchRows) state.SkipWithError("fetch saw the wrong number of rows");
    recordSums("fetch/raw", s);
    state.counters["rows/s"] = benchmark::Counter(double(kFetchRows) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// ---------------------------------------------------------------- summary

// Both insert tables must hold the same rows. Asked only after every run: an
// attachment that has read a table keeps it in use.
bool insertsAgree(db::Database& d)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral(
                       "SELECT (SELECT COUNT(*) FROM BENCH_IL), (SELECT COUNT(*) FROM BENCH_IR),"
                       " (SELECT COUNT(*) FROM BENCH_IL A FULL JOIN BENCH_IR B ON B.ID = A.ID"
                       "  WHERE A.ID IS NULL OR B.ID IS NULL OR A.NAZEV IS DISTINCT FROM B.NAZEV"
                       "  OR A.CASTKA IS DISTINCT FROM B.CASTKA OR A.D IS DISTINCT FROM B.D)"
                       " FROM RDB$DATABASE"));
    q.ExecQuery();
    const bool ok = q.field(0).AsInteger() == kInsertRows && q.field(1).AsInteger() == kInsertRows
                    && q.field(2).AsInteger() == 0;
    t.commit();
    return ok;
}

void registerBenchmarks()
{
    using Fn = void (*)(benchmark::State&);
    struct Pair {
        const char* layerName;
        Fn layer;
        const char* rawName;
        Fn raw;
    };
    const Pair pairs[] = {{"insert/layer", insertLayer, "insert/raw", insertRaw},
                          {"fetch/layer", fetchLayer, "fetch/raw", fetchRaw}};
    const int rounds = std::max(1, qEnvironmentVariableIntValue("KORVAN_BENCH_ROUNDS") > 0
                                       ? qEnvironmentVariableIntValue("KORVAN_BENCH_ROUNDS") : 5);
    // The library runs benchmarks in the order they were registered: one
    // registration of each side per round, in turns.
    const auto add = [](const char* name, Fn fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    };
    for (const Pair& p : pairs)
        for (int r = 0; r < rounds; ++r) {
            if (r % 2 == 0) {
                add(p.layerName, p.layer);
                add(p.rawName, p.raw);
            } else {
                add(p.rawName, p.raw);
                add(p.layerName, p.layer);
            }
        }
}

int summary(Env& e)
{
    const Collector& rep = e.report;
    bool ok = !rep.failed();
    std::printf("\nforced writes %s on both sides", forcedWrites() ? "on" : "off");
    std::printf("\n%-8s %16s %16s %8s   %16s %16s %8s\n", "workload", "layer best", "raw best", "ratio",
                "layer median", "raw median", "ratio");
    bool ranInsert = false;
    for (const char* w : {"insert", "fetch"}) {
        const Collector::Rates layer = rep.rates(std::string(w) + "/layer");
        const Collector::Rates raw = rep.rates(std::string(w) + "/raw");
        if (layer.best <= 0 || raw.best <= 0) continue;   // filtered out or failed
        if (std::string_view(w) == "insert") ranInsert = true;
        const double ratio = layer.best / raw.best;
        std::printf("%-8s %12.0f r/s %12.0f r/s %7.1f %%   %12.0f r/s %12.0f r/s %7.1f %%%s\n", w, layer.best,
                    raw.best, ratio * 100, layer.median, raw.median, layer.median / raw.median * 100,
                    ratio < kGoal ? "   below the 80 % goal" : "");
        if (ratio < kGoal) ok = false;
    }
    auto fl = e.sums.find("fetch/layer"), fr = e.sums.find("fetch/raw");
    if (fl != e.sums.end() && fr != e.sums.end() && !(fl->second == fr->second)) e.sumsDiffer = true;
    if (e.sumsDiffer) {
        std::printf("fetch: the two sides read different values\n");
        ok = false;
    }
    try {
        if (ranInsert && !insertsAgree(e.layer)) {
            std::printf("insert: the two sides wrote different rows\n");
            ok = false;
        }
    } catch (const db::DbError& ex) {
        std::printf("insert: cannot compare the rows: %s\n", ex.what());
        ok = false;
    }
    e.close();
    return ok ? 0 : 1;
}

} // namespace

// No application: the database layer needs none.
int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "db_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary,
                                        .reporter = [](Env& e) -> benchmark::BenchmarkReporter* { return &e.report; },
                                        .widgets = false});
}
