// The address book over 100,000 firms, on the embedded engine with real Qt
// widgets (offscreen):
//   open/first_screen  creating the address book window until its list shows the
//                      first screen of firms (its working copy, pages, the book's
//                      definitions and list); goal: the book base's figure, under
//                      100 ms.
// The summary prints the best and median first-screen times and exits with
// status 1 when the best misses the goal.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "addresses/formh32.h"
#include "addresses/knihy.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"

namespace {

constexpr int kFirms = 100'000;
constexpr double kGoalMs = 100.0;
const char* const kUser = "MERVAL";   // the program's own account

void exec(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    db::Query q(t, sql);
    q.ExecQuery();
    t.commit();
}

struct Env {
    QTemporaryDir dir;
    std::unique_ptr<TDataModule1> dm;
    std::vector<double> firstScreenMs;

    void open()
    {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        dm = std::make_unique<TDataModule1>();
        for (const char* n : {"SYST.FDB", "DATA.FDB"}) {
            const QString tpl = QDir(QStringLiteral(KORVAN_BIN_DIR)).filePath(QLatin1String(n));
            const QString path = QDir(dir.path()).filePath(QLatin1String(n));
            if (!QFile::copy(tpl, path)) throw std::runtime_error("cannot copy " + tpl.toStdString());
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
        dm->pFIBDBSys.connect({}, QDir(dir.path()).filePath(QStringLiteral("SYST.FDB")), QString::fromLatin1(kUser), {});
        dm->pFIBDBData.connect({}, QDir(dir.path()).filePath(QStringLiteral("DATA.FDB")), QString::fromLatin1(kUser), {});
        TH002.CU = 1;
        TH002.LanCisloPC = 1;
        RegistrujKnihyAdresare();
        exec(dm->pFIBDBData,
             QStringLiteral("execute block as declare i integer = 1; begin"
                            "  while (i <= %1) do begin"
                            "    insert into H031 (NAZEV, NAZEV1, MISTO, ULICE, PSC, ICO, TELEFON1, DATUMZAP)"
                            "      values ('Firma ' || :i, 'Obchodní firma číslo ' || :i || ' s.r.o.', 'Místo ' || mod(:i, 500),"
                            "              'Ulice ' || mod(:i, 97), '60200', lpad(:i, 8, '0'), '+420 777 ' || :i, current_timestamp);"
                            "    i = i + 1; end end")
                 .arg(kFirms));
    }
};

Env* env = nullptr;

void firstScreen(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto* k = VytvorKnihu<TFormH32>(nullptr);
        k->resize(1200, 800);
        k->show();
        QCoreApplication::processEvents();   // the grid lays out and paints its first screen
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        env->firstScreenMs.push_back(ms);
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        state.PauseTiming();
        delete k;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Env e;
    env = &e;
    try {
        std::fprintf(stderr, "Filling %d firms...\n", kFirms);
        e.open();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "addresses_bench: %s\n", ex.what());
        return 2;
    }
    benchmark::RegisterBenchmark("open/first_screen", firstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool ok = true;
    if (!e.firstScreenMs.empty()) {
        std::vector<double> v = e.firstScreenMs;
        std::sort(v.begin(), v.end());
        const double best = v.front(), median = v[v.size() / 2];
        std::printf("\naddress book, first screen of %d firms: best %.1f ms, median %.1f ms (goal under %.0f ms)\n",
                    kFirms, best, median, kGoalMs);
        ok = best < kGoalMs;
    }
    if (!ok) std::printf("GOAL MISSED\n");
    e.dm.reset();
    return ok ? 0 : 1;
}
