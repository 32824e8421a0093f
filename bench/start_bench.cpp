// Start to main window: the program against a bare Qt main window, each a
// process of its own, alternating in one run.
//
// (a) korvan, copied into a prepared installation (its first start already
//     made the system database and the test firm), with the login key of the
//     administrator stored in its INI file, started with
//     KORVAN_KONEC_PO_STARTU=1: it prints "okno" once its main window has
//     painted itself after the start-up, and ends;
// (b) bench_start_bare: attaches the same two databases through the raw
//     Firebird API in the same embedded engine, prepares in them the
//     statements the program's start prepares by its first paint (a start of
//     the program in the set-up writes them down, KORVAN_PRIKAZY_DO), builds a
//     main window with the program's menu table, prints "okno" after the same
//     first paint, ends.
//
// Both get the same environment (the engine's configuration and lock folder, a
// private settings store, the offscreen platform). Reported: the medians and
// the best of the time from the process start to "okno" and to the process
// end, and the ratio of the medians; the goal is a ratio of at most 1.2 to
// "okno". KORVAN_BENCH_KOL sets the number of rounds (15); KORVAN_BENCH_PROGRAM
// names another build of korvan to start instead of the build's own, and
// KORVAN_BENCH_SROVNANI one more build that runs in each round too, on the
// same installation (an earlier one, to compare against); KORVAN_BENCH_PRIKAZY
// a file to keep the statements the program's start prepared in.
//
// Instructions (the machine's load does not move them): KORVAN_BENCH_NECHAT=1
// keeps the installation (the caller removes it) and prints, after the
// set-up, the environment and the two command lines the rounds run; run each
// under valgrind --tool=callgrind, all threads counted: the program attaches
// the system and the firm database on threads of their own beside the main
// thread, each preparing there the statements the last start used in it, and
// which of them loads the engine's libraries first varies from run to run
// (about 15 M instructions); --separate-threads=yes gives each thread's part. --toggle-collect='TFormH02::NactiVzorPrav*' and
// the like give one step's own figure.
#include "benchprostredi.h"
#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include "shell/formhd1.h"
#include "platform/programtime.h"

namespace {

constexpr double kGoal = 1.2;

int rounds()
{
    const int n = qEnvironmentVariableIntValue("KORVAN_BENCH_KOL");
    return n > 0 ? n : 15;
}

struct Times {
    std::vector<double> window, end;   // ms from the process start to "okno" and to its end
};

struct Env {
    QTemporaryDir dir;
    QString programDir, korvan, other, bare, sysDb, firmDb, statementsFile;
    QProcessEnvironment environment;
    Times program, comparison, baseline;
    // Statements the measured program's last start prepared and transactions
    // it started (it prints both).
    int statements = -1, transactions = -1;
    // Statements the bare window prepared in its last run.
    int bareStatements = -1;

    QStringList bareArgs() const { return {sysDb, firmDb, statementsFile}; }

    void copy(const QString& from, const QString& to) const
    {
        QFile::remove(to);
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy " + from.toStdString());
    }

    void setUp()
    {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        const QString bin = QStringLiteral(KORVAN_BIN_DIR "/");
        programDir = dir.path() + QStringLiteral("/korvan/");
        QDir().mkpath(programDir + QStringLiteral("updatedb"));
        // The program folder as the installation lays it out: the program, the
        // templates and the code-list templates it imports into a new firm.
        korvan = programDir + QStringLiteral("korvan");
        copy(qEnvironmentVariable("KORVAN_BENCH_PROGRAM", bin + QStringLiteral("korvan")), korvan);
        QFile::setPermissions(korvan, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (const QString srovnani = qEnvironmentVariable("KORVAN_BENCH_SROVNANI"); !srovnani.isEmpty()) {
            other = programDir + QStringLiteral("korvan_srovnani");
            copy(srovnani, other);
            QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        for (const char* f : {"SYST.FDB", "DATA.FDB", "REAL.FDB", "syst.fbk", "data.fbk", "real.fbk"})
            copy(bin + QLatin1String(f), programDir + QLatin1String(f));
        const QDir vzory(bin + QStringLiteral("updatedb"));
        for (const QString& n : vzory.entryList({QStringLiteral("HC01*.sql"), QStringLiteral("UC10*.sql"),
                                                 QStringLiteral("HC06*.sql"), QStringLiteral("MC*.sql")},
                                                QDir::Files))
            copy(vzory.filePath(n), programDir + QStringLiteral("updatedb/") + n);
        const QString data = programDir + QStringLiteral("data/");
        QFile ini(programDir + QStringLiteral("korvan.ini"));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Text)) throw std::runtime_error("cannot write korvan.ini");
        ini.write(QStringLiteral("[DATABASE]\nServerName=\nDBpathName=%1\nLanCisloPC=1\nCisloFirmy=0\n"
                                 "CUzivatele=0\nKUzivatele=%2\n")
                      .arg(data, DigestHesla(QStringLiteral("pelmik")))
                      .toUtf8());
        ini.close();
        bare = QStringLiteral(KORVAN_BENCH_DIR "/bench_start_bare");
        sysDb = data + QStringLiteral("sys/syst.fdb");
        firmDb = data + QStringLiteral("d00/data") + QString::number(programtime::today().year()) + QStringLiteral(".fdb");

        QDir().mkpath(data + QStringLiteral("fblock"));
        QDir().mkpath(dir.path() + QStringLiteral("/config"));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("FIREBIRD"), bin + QStringLiteral("firebird"));
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), data + QStringLiteral("fblock/"));
        environment.insert(QStringLiteral("KORVAN_KONEC_PO_STARTU"), QStringLiteral("1"));

        // The first start makes the system database, the administrator and the
        // test firm; the ones measured are later starts. One more of each warms
        // the disk cache.
        start(korvan, {});
        if (!QFileInfo::exists(sysDb) || !QFileInfo::exists(firmDb))
            throw std::runtime_error("the first start made no databases at " + data.toStdString());
        start(korvan, {});
        if (!other.isEmpty()) start(other, {});
        // The statements of a later start, for the bare window to prepare.
        statementsFile = dir.path() + QStringLiteral("/prikazy.json");
        QProcessEnvironment zaznam = environment;
        zaznam.insert(QStringLiteral("KORVAN_PRIKAZY_DO"), statementsFile);
        start(korvan, {}, &zaznam);
        if (!QFileInfo::exists(statementsFile)) throw std::runtime_error("the program wrote down no statements");
        // KORVAN_BENCH_PRIKAZY keeps a copy of them (to see what the start prepares).
        if (const QString kopie = qEnvironmentVariable("KORVAN_BENCH_PRIKAZY"); !kopie.isEmpty())
            copy(statementsFile, kopie);
        start(bare, bareArgs());
        if (qEnvironmentVariableIntValue("KORVAN_BENCH_NECHAT") == 1) {
            dir.setAutoRemove(false);
            for (const char* k : {"QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "FIREBIRD", "FIREBIRD_LOCK", "KORVAN_KONEC_PO_STARTU"})
                std::printf("%s=%s ", k, qPrintable(environment.value(QString::fromLatin1(k))));
            std::printf("\n  %s\n  %s %s\n", qPrintable(korvan), qPrintable(bare), qPrintable(bareArgs().join(QLatin1Char(' '))));
        }
    }

    // Runs one process to its end; gives the ms to "okno" and to the end.
    std::pair<double, double> start(const QString& program, const QStringList& args,
                                    const QProcessEnvironment* env = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(env ? *env : environment);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        p.start(program, args);
        if (!p.waitForStarted(30000)) throw std::runtime_error("cannot start " + program.toStdString());
        double window = -1;
        QByteArray out;
        while (window < 0 && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(120000);
            out += p.readAllStandardOutput();
            if (out.contains("okno\n")) window = clock.nsecsElapsed() / 1e6;
            if (clock.elapsed() > 120000) break;
        }
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
        }
        const double end = clock.nsecsElapsed() / 1e6;
        out += p.readAllStandardOutput();
        if (window < 0 && out.contains("okno\n")) window = end;
        const auto pocet = [&out](const QByteArray& slovo) {
            const int i = out.indexOf(slovo + ' ');
            return i < 0 ? -1 : out.mid(i + slovo.size() + 1, out.indexOf('\n', i) - i - slovo.size() - 1).toInt();
        };
        // the measured build's count, not the compared one's
        if (program == korvan) {
            statements = pocet("prikazy");
            transactions = pocet("transakce");
        }
        if (program == bare) bareStatements = pocet("prikazy");
        if (window < 0 || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error(QFileInfo(program).fileName().toStdString() + " did not show its window: exit "
                                     + std::to_string(p.exitCode()) + " "
                                     + p.readAllStandardError().right(1500).toStdString());
        return {window, end};
    }
};

Env* env = nullptr;

void paired(benchmark::State& state)
{
    for (auto _ : state) {
        double total = 0;
        try {
            for (int i = 0; i < rounds(); ++i) {
                const auto [w, e] = env->start(env->korvan, {});
                env->program.window.push_back(w);
                env->program.end.push_back(e);
                total += w;
                if (!env->other.isEmpty()) {
                    const auto [ow, oe] = env->start(env->other, {});
                    env->comparison.window.push_back(ow);
                    env->comparison.end.push_back(oe);
                }
                const auto [bw, be] = env->start(env->bare, env->bareArgs());
                env->baseline.window.push_back(bw);
                env->baseline.end.push_back(be);
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(total / 1000.0);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("start/program_and_bare", paired)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

int summary(Env& e)
{
    if (e.program.window.empty() || e.baseline.window.size() != e.program.window.size()) return 1;
    const bench::BestMedian pw = bench::bestMedian(e.program.window), bw = bench::bestMedian(e.baseline.window);
    const bench::BestMedian pe = bench::bestMedian(e.program.end), be = bench::bestMedian(e.baseline.end);
    const double ratio = pw.median / bw.median;
    std::printf("\nstart to main window, %zu rounds, program and bare window alternating (stored-key login,"
                " embedded engine, both databases, the same statements prepared):\n"
                "  to the painted window: program %.0f ms median (best %.0f), bare %.0f ms (best %.0f);"
                " ratio of the medians %.2f (goal at most %.1f)\n"
                "  to the process end:    program %.0f ms median (best %.0f), bare %.0f ms (best %.0f);"
                " ratio %.2f\n",
                e.program.window.size(), pw.median, pw.best, bw.median, bw.best, ratio, kGoal, pe.median, pe.best,
                be.median, be.best, pe.median / be.median);
    if (e.statements >= 0)
        std::printf("  statements prepared by the last start: %d (the bare window: %d)\n", e.statements,
                    e.bareStatements);
    if (e.transactions >= 0)
        std::printf("  transactions started by the last start: %d (the bare window: none)\n", e.transactions);
    if (!e.comparison.window.empty()) {
        const bench::BestMedian ow = bench::bestMedian(e.comparison.window), oe = bench::bestMedian(e.comparison.end);
        std::printf("  the compared build:    %.0f ms median to the window (best %.0f), ratio %.2f; %.0f ms to the end,"
                    " ratio %.2f\n",
                    ow.median, ow.best, ow.median / bw.median, oe.median, oe.median / be.median);
    }
    return ratio <= kGoal ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv,
                           {.name = "start_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
