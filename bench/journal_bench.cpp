// The journal book over 1,000,000 journal rows (333,334 documents of three
// rows), on the embedded engine with real Qt widgets (offscreen):
//   documents/first_screen  the book opened in its mode "Doklady" (rows grouped
//                           by source and document with their sums) until its
//                           grid shows the first screen; the count of documents,
//                           which runs on behind it, is reported as count_ms;
//   rows/first_screen       the mode switched to "Položky" (every row) until the
//                           first screen shows.
// The book base's goal for a first screen is under 100 ms; the summary prints
// the best and median times of both and exits with status 1 when the best
// first screen of either misses it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "accounting/formu11.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/datamodule1.h"
#include "shared/th002.h"
#include "shared/tu001.h"

namespace {

constexpr int kDocuments = 333'334;
constexpr double kGoalMs = 100.0;
const char* const kUser = "MERVAL";   // the program's own account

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
    std::vector<double> documentsMs, rowsMs, countMs;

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
        TU001.Rok = 2024;
        TU001.Mes = 3;
        // Three rows a document over the sources of the ledger and the other books.
        exec(dm->pFIBDBData,
             QStringLiteral("execute block as declare i integer = 1; declare z varchar(2); begin"
                            "  while (i <= %1) do begin"
                            "    z = case mod(:i, 4) when 0 then 'U2' when 1 then 'BV' when 2 then 'FP' else 'MZ' end;"
                            "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                            "      values (:z, :i, 1, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '501000', '321000', 'Řádek 1', :i * 1.25, 1);"
                            "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                            "      values (:z, :i, 2, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '343000', '321000', 'Řádek 2', :i * 0.25, 1);"
                            "    if (i < %1) then"
                            "    insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                            "      values (:z, :i, 3, date '2024-01-01' + mod(:i, 360), 202401 + mod(:i, 12), '321000', '221000', 'Řádek 3', :i * 1.5, 1);"
                            "    i = i + 1; end end")
                 .arg(kDocuments));
    }
};

Env* env = nullptr;

void documentsFirstScreen(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto* k = VytvorKnihu<TFormU11>(nullptr);
        k->resize(1200, 800);
        k->show();
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        env->documentsMs.push_back(ms);
        // The count of documents runs on behind the first screen.
        k->CekejNaPocet();
        const double countMs = t.nsecsElapsed() / 1e6;
        env->countMs.push_back(countMs);
        state.counters["count_ms"] = countMs;
        state.counters["documents"] = k->PocetVet1;
        if (k->PocetVet1 != kDocuments) state.SkipWithError("the documents were not counted");
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        state.PauseTiming();
        delete k;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void rowsFirstScreen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* k = VytvorKnihu<TFormU11>(nullptr);
        k->resize(1200, 800);
        k->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        k->rbPolozky->setChecked(true);
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000.0);
        env->rowsMs.push_back(ms);
        if (k->DataSource1->rowCount() < 30) state.SkipWithError("the first screen is not filled");
        state.PauseTiming();
        delete k;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void summary(const char* name, std::vector<double> v, bool& ok)
{
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%s: best %.1f ms, median %.1f ms (goal under %.0f ms)\n", name, v.front(), v[v.size() / 2], kGoalMs);
    ok = ok && v.front() < kGoalMs;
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
        std::fprintf(stderr, "Filling %d documents (1,000,000 journal rows)...\n", kDocuments);
        e.open();
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "journal_bench: %s\n", ex.what());
        return 2;
    }
    benchmark::RegisterBenchmark("documents/first_screen", documentsFirstScreen)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("rows/first_screen", rowsFirstScreen)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n");
    summary("journal by documents, first screen (the document count runs on behind it)", e.documentsMs, ok);
    summary("journal by rows, first screen", e.rowsMs, ok);
    if (!e.countMs.empty()) {
        std::vector<double> v = e.countMs;
        std::sort(v.begin(), v.end());
        std::printf("document count in the status bar after opening: best %.1f ms, median %.1f ms\n", v.front(), v[v.size() / 2]);
    }
    return ok ? 0 : 1;
}
