#pragma once
// What the benchmark programs share: the run of a program (the application on
// the offscreen platform, the library's arguments, the set-up of the program's
// environment, the benchmarks and the summary), copies of the template
// databases attached as the program's own account, statements run for the
// set-up, and the clock of manually timed runs. Each program keeps what it
// measures, its goal and its summary.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/localzone.h"
#include "platform/db/query.h"
#include "books/formh90.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace bench {

// A whole number from the environment (the benchmarks' settings), else `dflt`.
inline int envInt(const char* name, int dflt)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : dflt;
}

inline const char* const kUser = "MERVAL";   // the program's own account

// ---------------------------------------------------------------- databases

// Runs one statement in a transaction of its own and commits. A failure is the
// layer's error with the statement leading its text, so that a failed set-up
// says which statement failed.
inline void exec(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    try {
        db::Query q(t, sql);
        q.ExecQuery();
    } catch (const db::DbError& e) {
        throw db::DbError(sql + QStringLiteral(": ") + e.text(), e.sqlCode(), e.fbCodes(), e.osError(), sql);
    }
    t.commit();
}

// Runs `statement` `n` times in one block, with :i counting from 0 (a
// table filled with rows made of their number).
inline void execTimes(db::Database& d, int n, const QString& statement)
{
    exec(d, QStringLiteral("execute block as declare i integer = 0; begin\n"
                           "  while (i < %1) do begin\n    ").arg(n)
                + statement + QStringLiteral(";\n    i = i + 1;\n  end\nend"));
}

// A count (the first column of the first row) read in a read-only transaction of its own.
inline int64_t pocet(db::Database& d, const char* sql)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QString::fromUtf8(sql));
    q.ExecQuery();
    return q.field(0).AsInt64();
}

// Copies the template database `name` from the program folder of the build into
// `dir` (under the name `as`, or its own), readable and writable by the owner
// only, and gives the copy's path.
inline QString copyTemplate(const QTemporaryDir& dir, const QString& name, const QString& as = {})
{
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    const QString tpl = QDir(QStringLiteral(KORVAN_BIN_DIR)).filePath(name);
    const QString path = QDir(dir.path()).filePath(as.isEmpty() ? name : as);
    if (!QFile::copy(tpl, path)) throw std::runtime_error("cannot copy " + tpl.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The system and firm databases, fresh copies of the templates in a temporary
// folder, attached to a data module as the program's own account (the embedded
// engine trusts the name), with firm 1 on workstation 1. `predPripojenim` gets
// the firm database's path before anything attaches to it (a benchmark sets
// its forced-writes setting there).
struct FirmDatabases {
    QTemporaryDir dir;
    std::unique_ptr<TDataModule1> dm;

    void open(const std::function<void(const QString&)>& predPripojenim = {})
    {
        const QString syst = copyTemplate(dir, QStringLiteral("SYST.FDB"));
        const QString data = copyTemplate(dir, QStringLiteral("DATA.FDB"));
        if (predPripojenim) predPripojenim(data);
        dm = std::make_unique<TDataModule1>();
        dm->pFIBDBSys.connect({}, syst, QString::fromLatin1(kUser), {});
        dm->pFIBDBData.connect({}, data, QString::fromLatin1(kUser), {});
        TH002.CU = 1;
        TH002.LanCisloPC = 1;
    }
};

// ---------------------------------------------------------------- timing

// Runs `work` off the clock and gives back what it gives. The clock runs again
// also when `work` throws, as the library expects of a run that ends with an
// error.
template <class F>
decltype(auto) untimed(benchmark::State& state, F&& work)
{
    struct Resume {
        benchmark::State& state;
        ~Resume() { state.ResumeTiming(); }
    };
    state.PauseTiming();
    Resume resume{state};
    return work();
}

// Runs `work` on the clock of a manually timed run: its time becomes the
// iteration's time and comes back in milliseconds.
template <class F>
double timedMs(benchmark::State& state, F&& work)
{
    QElapsedTimer t;
    t.start();
    work();
    const double ms = t.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000.0);
    return ms;
}

// A book window of the benchmarks' size, made but not shown yet.
template <class Book>
Book* kniha()
{
    auto* k = VytvorKnihu<Book>(nullptr);
    k->resize(1200, 800);
    return k;
}

// Shows a book window and lets its grid lay out and paint its first screen.
template <class Book>
Book* shown(Book* k)
{
    k->show();
    QCoreApplication::processEvents();
    return k;
}

// The same, timed: the milliseconds from `clock`'s start until the window's
// first screen is painted whole. The work a book queues behind its first
// screen (it runs once the screen is shown) runs in the same pass of events,
// but after this stamp: a call queued when the window's first paint begins
// comes before everything the paint queues and after the paint itself.
template <class Book>
double shownAt(Book*& k, Book* made, const QElapsedTimer& clock)
{
    struct Stamp : QObject {
        const QElapsedTimer* clock = nullptr;
        double ms = -1;
        bool queued = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && !queued) {
                queued = true;
                QMetaObject::invokeMethod(this, [this] { ms = clock->nsecsElapsed() / 1e6; }, Qt::QueuedConnection);
            }
            return false;
        }
    } stamp;
    stamp.clock = &clock;
    k = made;
    k->installEventFilter(&stamp);
    k->show();
    QCoreApplication::processEvents();
    k->removeEventFilter(&stamp);
    return stamp.ms >= 0 ? stamp.ms : clock.nsecsElapsed() / 1e6;
}

// Closes a book window and lets the application handle what its closing left.
template <class Book>
void close(Book* k)
{
    delete k;
    QCoreApplication::processEvents();
}

// The same off the clock.
template <class Book>
void closeUntimed(benchmark::State& state, Book* k)
{
    untimed(state, [k] { close(k); });
}

// Times each opening of a book window until its grid shows the first screen:
// `open` creates the window, which is then shown and painted; the time is the
// iteration's and goes to `times`. `look(window, clock)` may look further at the
// open window, with the clock that started at its opening, before the first
// screen is checked and the window is closed off the clock.
template <class Open, class Look>
void firstScreens(benchmark::State& state, std::vector<double>& times, Open open, Look look)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        decltype(open()) k = nullptr;
        const double ms = shownAt(k, open(), t);
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
        look(*k, t);
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        closeUntimed(state, k);
    }
}

template <class Open>
void firstScreens(benchmark::State& state, std::vector<double>& times, Open open)
{
    firstScreens(state, times, open, [](auto&, const QElapsedTimer&) {});
}

// Two books opened in turns, each iteration one of each, the one opened
// first alternating; the iteration's time is the first book's. Each
// opening's time goes to its own list.
template <class OpenA, class OpenB>
void pairedOpenings(benchmark::State& state, OpenA openA, std::vector<double>& timesA, OpenB openB,
                    std::vector<double>& timesB)
{
    bool aFirst = true;
    for (auto _ : state) {
        const auto one = [&](auto open, std::vector<double>& times) {
            QElapsedTimer t;
            t.start();
            decltype(open()) k = nullptr;
            const double ms = shownAt(k, open(), t);
            times.push_back(ms);
            if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
            close(k);
            return ms;
        };
        double ms = 0;
        if (aFirst) {
            ms = one(openA, timesA);
            one(openB, timesB);
        } else {
            one(openB, timesB);
            ms = one(openA, timesA);
        }
        aFirst = !aFirst;
        state.SetIterationTime(ms / 1000.0);
    }
}

// ---------------------------------------------------------------- summary

struct BestMedian {
    double best = 0, median = 0;
};

// The smallest and the median of a run's times (there is at least one).
inline BestMedian bestMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

// Prints "<what>: best …, median … (goal under …)" of a run's times in
// milliseconds and tells whether the best one is under the goal; a run without
// times prints nothing and passes.
inline bool bestAgainstGoal(const std::string& what, const std::vector<double>& ms, double goalMs)
{
    if (ms.empty()) return true;
    const BestMedian t = bestMedian(ms);
    std::printf("%s: best %.1f ms, median %.1f ms (goal under %.0f ms)\n", what.c_str(), t.best, t.median, goalMs);
    return t.best < goalMs;
}

// Prints "<what>: best …, median …" of a run's times; nothing without times.
inline void printBestMedian(const std::string& what, const std::vector<double>& ms)
{
    if (ms.empty()) return;
    const BestMedian t = bestMedian(ms);
    std::printf("%s: best %.1f ms, median %.1f ms\n", what.c_str(), t.best, t.median);
}

// The ratio of the medians of two paired runs ("<what>") against a goal of at
// most `goal`: prints it, and "GOAL MISSED" with status 1 when it is above.
// Runs without times pass.
inline int medianRatioAgainstGoal(const char* what, const std::vector<double>& a, const std::vector<double>& b,
                                  double goal)
{
    if (a.empty() || b.empty()) return 0;
    const double ratio = bestMedian(a).median / bestMedian(b).median;
    std::printf("ratio of the medians (%s): %.2f (goal at most %.2f)\n", what, ratio, goal);
    if (ratio <= goal) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

// A write path against the raw API, measured round by round in one run, each
// round `perRound` documents (`unit`): after `heading`, the seconds in all,
// the best and median rates of both sides and their ratios against the goal
// of at least `goal`. Status 0 when the write's best rate reaches `goal`
// times the raw API's best (with `byMedian` its median the raw median), else
// "GOAL MISSED" and 1; 1 without paired rounds.
inline int writeAgainstRaw(const std::string& heading, const char* unit, const std::vector<double>& writeRates,
                           const std::vector<double>& rawRates, int perRound, double goal, bool byMedian = false)
{
    if (writeRates.empty() || rawRates.size() != writeRates.size()) return 1;
    const BestMedian w = bestMedian(writeRates), r = bestMedian(rawRates);
    // Rates: the best is the highest.
    const double wBest = *std::max_element(writeRates.begin(), writeRates.end());
    const double rBest = *std::max_element(rawRates.begin(), rawRates.end());
    double wSec = 0, rSec = 0;
    for (double x : writeRates) wSec += perRound / x;
    for (double x : rawRates) rSec += perRound / x;
    std::printf("\n%s:\n"
                "  write path %.2f s in all (%.0f %s/s best, %.0f median);\n"
                "  raw API %.2f s in all (%.0f best, %.0f median);\n"
                "  ratio of the best %.2f, of the medians %.2f, of the totals %.2f (goal at least %.1f)\n",
                heading.c_str(), wSec, wBest, unit, w.median, rSec, rBest, r.median, wBest / rBest,
                w.median / r.median, rSec / wSec, goal);
    // A goal set on the medians is not decided by one round's spike on either side.
    if (byMedian ? w.median >= goal * r.median : wBest >= goal * rBest) return 0;
    std::printf("GOAL MISSED\n");
    return 1;
}

// ---------------------------------------------------------------- the program

// What a benchmark program brings to `run`. Its environment `Env` is made after
// the library has taken its arguments and is set up with `Env::setUp()`.
template <class Env>
struct Program {
    const char* name;                                    // leads the message of a failed set-up
    Env*& env;                                           // where the benchmarks find the environment
    void (*registerAll)();                               // registers the benchmarks
    int (*summary)(Env&);                                // prints the summary, gives the exit status
    benchmark::BenchmarkReporter* (*reporter)(Env&) = nullptr;   // the library's own when none
    bool widgets = true;                                 // a QApplication (offscreen unless another platform is set)
};

// Runs a benchmark program and gives its exit status: 1 for arguments the
// library does not know, 2 when the set-up fails ("name: what" on stderr), else
// what the summary gives.
template <class Env>
int run(int argc, char** argv, const Program<Env>& p)
{
    // As the program does, before any thread runs.
    db::pinLocalTimeZone();
    std::optional<QApplication> app;
    if (p.widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Env e;
    p.env = &e;
    try {
        e.setUp();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "%s: %s\n", p.name, ex.what());
        return 2;
    }
    p.registerAll();
    benchmark::RunSpecifiedBenchmarks(p.reporter ? p.reporter(e) : nullptr);
    benchmark::Shutdown();
    return p.summary(e);
}

} // namespace bench
