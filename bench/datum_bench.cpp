// Reading timestamps: 200,000 rows of a TIMESTAMP and a DATE column, every value
// read as the program reads it (a local QDateTime and a QDate). Two sides in
// alternating rounds (KORVAN_BENCH_ROUNDS, 7 unless set), the one that goes
// first changing every round:
//   named    the program's own state: the system zone named in TZ at the start;
//   unnamed  TZ unset, as a plain process has it, where the C library
//            re-checks /etc/localtime at every local time conversion.
// The summary prints both sides' best and median times and the ratio of the
// medians, and exits with status 1 when the named side's median is slower
// than half the unnamed side's.
#include <QDateTime>
#include <ctime>
#include "benchprostredi.h"

namespace {

constexpr int kRows = 200'000;

struct Env {
    QTemporaryDir dir;
    db::Database d;
    QByteArray named;                 // the zone the start named in TZ
    std::vector<double> namedMs, unnamedMs;
    qint64 namedSum = 0, unnamedSum = 0;

    void setUp()
    {
        named = qgetenv("TZ");
        d.connect({}, bench::copyTemplate(dir, QStringLiteral("DATA.FDB"), QStringLiteral("datum.fdb")),
                  QString::fromLatin1(bench::kUser), {});
        bench::exec(d, QStringLiteral("RECREATE TABLE BENCH_DATUM (ID INTEGER NOT NULL PRIMARY KEY, D DATE, TS TIMESTAMP)"));
        bench::exec(d, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN"
                                      " WHILE (I <= %1) DO BEGIN"
                                      "  INSERT INTO BENCH_DATUM (ID, D, TS) VALUES (:I, DATE '2020-01-01' + MOD(:I, 3000),"
                                      "   TIMESTAMP '2020-01-01 00:00:00' + MOD(:I, 3000) + MOD(:I * 7919, 86400) / 86400.0);"
                                      "  I = I + 1;"
                                      " END END")
                                  .arg(kRows));
    }

    // One read of every row; the milliseconds and a sum of what was read.
    std::pair<double, qint64> readAll()
    {
        QElapsedTimer clock;
        clock.start();
        qint64 sum = 0;
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT D, TS FROM BENCH_DATUM"));
        q.ExecQuery();
        while (!q.Eof()) {
            sum += q.field(0).AsDate().toJulianDay();
            sum += q.field(1).AsDateTime().toMSecsSinceEpoch() % 86'400'000;
            q.Next();
        }
        t.commit();
        return {double(clock.nsecsElapsed()) / 1e6, sum};
    }

    void side(bool namedSide)
    {
        if (namedSide && !named.isEmpty()) qputenv("TZ", named);
        else qunsetenv("TZ");
        ::tzset();
        const auto [ms, sum] = readAll();
        (namedSide ? namedMs : unnamedMs).push_back(ms);
        (namedSide ? namedSum : unnamedSum) = sum;
    }
};

Env* env = nullptr;

void registerBenchmarks() {}

int summary(Env& e)
{
    const int rounds = bench::envInt("KORVAN_BENCH_ROUNDS", 7);
    for (int i = 0; i < rounds; ++i) {
        const bool namedFirst = i % 2 == 0;
        e.side(namedFirst);
        e.side(!namedFirst);
    }
    if (!e.named.isEmpty()) qputenv("TZ", e.named);
    e.d.disconnect();
    if (e.namedSum != e.unnamedSum) {
        std::printf("the sides read different values\n");
        return 1;
    }
    const bench::BestMedian n = bench::bestMedian(e.namedMs), u = bench::bestMedian(e.unnamedMs);
    std::printf("\nReading %d rows of a DATE and a TIMESTAMP (TZ named \"%s\"), %d rounds:\n"
                "  named zone   %.1f ms best, %.1f ms median (%.2f us a row)\n"
                "  unnamed zone %.1f ms best, %.1f ms median (%.2f us a row)\n"
                "  ratio of the medians %.2f (goal at most 0.5)\n",
                kRows, e.named.constData(), rounds, n.best, n.median, n.median * 1000 / kRows, u.best, u.median,
                u.median * 1000 / kRows, n.median / u.median);
    if (e.named.isEmpty() || n.median <= 0.5 * u.median) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "datum_bench", .env = env, .registerAll = registerBenchmarks,
                                        .summary = summary, .widgets = false});
}
