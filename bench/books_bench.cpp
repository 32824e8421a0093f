// A book over a table of 1,000,000 rows, on the embedded engine with real Qt
// widgets (offscreen):
//   open/first_screen  creating the book window until its grid shows the first
//                      screen of rows (definitions, column layout, list opened);
//                      goal: under 100 ms;
//   fetch/background   the rest of the list fetched by the background loader
//                      while the user-interface thread keeps handling events;
//                      reports the whole fetch time and the longest stall of the
//                      user-interface thread between two handled event rounds.
//   search/f3_locate   the F3 search of a text anywhere in the name over the
//                      whole fetched list (the row is near the end);
//   search/panel       the search panel's query over every column in the database
//                      and the list limited to the rows found;
//   filter/f5_contains the filter's selection query (a name containing a text)
//                      run in the database, and the marks it gives;
//   filter/f5_range    the same for a range of numbers;
//   filter/show_marked_1000, _50000
//                      the list limited to the marked rows: a thousand by bound
//                      key values, fifty thousand through ZNACKY.
// The summary prints the best and median first-screen times and the worst
// stall, and exits with status 1 when the best first screen misses the goal.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "books/formh90.h"
#include "books/nactitabulku.h"
#include "books/seznamknihy.h"
#include "books/definiceknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"

namespace {

constexpr int kRows = 1'000'000;
constexpr double kGoalMs = 100.0;
const char* const kUser = "MERVAL";   // the program's own account

bool benchOpen = false;

class TFormBK01 : public TFormH90 {
public:
    explicit TFormBK01(TFormH90::Vznik vznik) : TFormH90(vznik, benchOpen, nullptr)
    {
        Tabulka = "BK01";
        resize(1200, 800);
    }
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

void exec(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    try {
        db::Query q(t, sql);
        q.ExecQuery();
    } catch (const std::exception& e) {
        throw std::runtime_error(sql.toStdString() + ": " + e.what());
    }
    t.commit();
}

struct Env {
    QTemporaryDir dir;
    std::unique_ptr<TDataModule1> dm;
    std::vector<double> firstScreenMs;
    double worstStallMs = 0;
    double lastFetchMs = 0;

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
        auto& d = dm->pFIBDBData;
        exec(d, "create table BK01 (ID integer not null primary key, NAZEV varchar(40) character set WIN1250"
                " collate PXW_CSY, CASTKA numeric(18,4), D date)");
        exec(d, QStringLiteral("execute block as declare i integer = 1; begin"
                               "  while (i <= %1) do begin"
                               "    insert into BK01 values (:i, 'Doklad číslo ' || :i, :i * 1.25, date '2020-01-01' + mod(:i, 3650));"
                               "    i = i + 1; end end").arg(kRows));
        auto& s = dm->pFIBDBSys;
        exec(s, "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, TRIDENI, KLIC1A, POPIS, PORADI)"
                " values ('BK01', '', 'select * from BK01', 'ID', 'ID', 'Kniha dokladů', 1)");
        exec(s, "insert into HCF3 (TABULKA, PORADI, NAZEV, POPIS) values ('BK01', 1, 'NAZEV', 'Název')");
        exec(s, "insert into HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) values ('BK01', 1, 1, 'NAZEV', 'Název')");
        exec(s, "insert into HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) values ('BK01', 2, 3, 'ID', 'Číslo')");
        int por = 10;
        for (const char* f : {"ID", "NAZEV", "CASTKA", "D"}) {
            exec(s, QStringLiteral("insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                   " values (gen_id(HCD1_ID, 1), 0, 'BK01', %1, '%2', '%2', 120)")
                        .arg(por).arg(QLatin1String(f)));
            por += 10;
        }
    }
};

Env* env = nullptr;

void firstScreen(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto* k = VytvorKnihu<TFormBK01>();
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

void backgroundFetch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* k = VytvorKnihu<TFormBK01>();
        k->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer t, gap;
        t.start();
        k->NactiVse1();
        double worst = 0;
        gap.start();
        // The user-interface thread goes on handling events (the grid grows as
        // rows arrive, scrolling moves the list) until the loader is done.
        int krok = 0;
        while (NacitaniBezi() || k->DataSource1->rowCount() < kRows) {
            QCoreApplication::processEvents();
            if (++krok % 50 == 0) k->DBGrid1->scrollToBottom();
            worst = std::max(worst, gap.nsecsElapsed() / 1e6);
            gap.restart();
            QThread::usleep(200);
            gap.restart();
            if (t.elapsed() > 300000) break;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        env->lastFetchMs = ms;
        env->worstStallMs = std::max(env->worstStallMs, worst);
        state.counters["stall_ms"] = worst;
        state.counters["rows"] = k->DataSource1->rowCount();
        if (k->pFIBDataSet1->RecordCount() != kRows) state.SkipWithError("not every row was fetched");

        state.PauseTiming();
        delete k;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// A book with its whole list fetched, for the searches.
TFormBK01* otevriCelou()
{
    auto* k = VytvorKnihu<TFormBK01>();
    k->show();
    QCoreApplication::processEvents();
    k->pFIBDataSet1->FetchAll();
    QCoreApplication::processEvents();
    return k;
}

void f3Locate(benchmark::State& state)
{
    auto* k = otevriCelou();
    for (auto _ : state) {
        k->pFIBDataSet1->First();
        k->HledejF3(1, QStringLiteral("*ČÍSLO 999990"));
        if (k->klic1v() != QLatin1String("999990")) state.SkipWithError("the row was not found");
    }
    delete k;
    QCoreApplication::processEvents();
}

void searchPanel(benchmark::State& state)
{
    auto* k = VytvorKnihu<TFormBK01>();
    k->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        k->UkazPanelF(QStringLiteral("ČÍSLO 99999"));
        k->UkazPodleF();
        if (k->fxkey.size() != 11) state.SkipWithError("unexpected rows found");
        state.counters["found"] = double(k->fxkey.size());
        state.PauseTiming();
        k->SchovejPanelF();
        state.ResumeTiming();
    }
    delete k;
    QCoreApplication::processEvents();
}

void f5Filter(benchmark::State& state, int podminka, const char* min, const char* max, int ocekavano)
{
    auto* k = VytvorKnihu<TFormBK01>();
    k->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        k->f5par[podminka].Min = QString::fromUtf8(min);
        k->f5par[podminka].Max = QString::fromUtf8(max);
        k->ProvedF5(12, false, false, QString());
        state.counters["marked"] = double(k->f5key.size());
        if (k->f5key.size() != ocekavano) state.SkipWithError("unexpected marks");
    }
    delete k;
    QCoreApplication::processEvents();
}

void showMarked(benchmark::State& state, int pocet)
{
    auto* k = VytvorKnihu<TFormBK01>();
    k->show();
    QCoreApplication::processEvents();
    k->f5par[2].Min = QStringLiteral("500000");
    k->f5par[2].Max = QString::number(500000 + pocet - 1);
    k->ProvedF5(12, false, false, QString());
    for (auto _ : state) {
        k->RadioGroup1Click(1);
        k->pFIBDataSet1->FetchAll();
        if (k->pFIBDataSet1->RecordCount() != pocet) state.SkipWithError("the marked rows are not shown");
        state.PauseTiming();
        k->RadioGroup1Click(0);
        state.ResumeTiming();
    }
    delete k;
    QCoreApplication::processEvents();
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
        std::fprintf(stderr, "Filling %d rows...\n", kRows);
        e.open();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "books_bench: %s\n", ex.what());
        return 2;
    }
    benchmark::RegisterBenchmark("open/first_screen", firstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("fetch/background", backgroundFetch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("search/f3_locate", f3Locate)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("search/panel", searchPanel)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/f5_contains", [](benchmark::State& st) { f5Filter(st, 1, "ČÍSLO 99999", "", 11); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/f5_range", [](benchmark::State& st) { f5Filter(st, 2, "500000", "500999", 1000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/show_marked_1000", [](benchmark::State& st) { showMarked(st, 1000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("filter/show_marked_50000", [](benchmark::State& st) { showMarked(st, 50000); })
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool ok = true;
    if (!e.firstScreenMs.empty()) {
        std::vector<double> v = e.firstScreenMs;
        std::sort(v.begin(), v.end());
        const double best = v.front(), median = v[v.size() / 2];
        std::printf("\nfirst screen of %d rows: best %.1f ms, median %.1f ms (goal under %.0f ms)\n", kRows, best,
                    median, kGoalMs);
        ok = best < kGoalMs;
    }
    if (e.lastFetchMs > 0)
        std::printf("background fetch of the rest: %.0f ms; longest stall of the user-interface thread: %.1f ms\n",
                    e.lastFetchMs, e.worstStallMs);
    if (!ok) std::printf("GOAL MISSED\n");
    e.dm.reset();
    return ok ? 0 : 1;
}
