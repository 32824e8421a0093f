// The template designer's sheet against the engine's own print of the same
// template: 2,000 text elements in the body of one page.
//   navrh/sheet   the design sheet at 100 % painted into an image: every
//                 element laid out and drawn by the engine's drawing of
//                 printed elements, its marks and the bands' grid;
//   navrh/engine  the layout run of the report over one record and its page
//                 drawn into an image of the same size.
// The summary prints both best times and the engine's time divided by the
// sheet's, and exits with status 1 when that falls below 0.5 (the sheet
// taking more than twice the engine's time).
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "benchprostredi.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/platno.h"
#include "reports/queryrowsource.h"
#include "reports/sestvystup.h"
#include "reports/tsestava.h"
#include "reports/tsireportelement.h"

namespace {

constexpr int kPrvku = 2000;
constexpr double kGoalRatio = 0.5;

struct Nikdo : TVlastnikNavrhu {
    int SestEEventPrv(int, TSesPrvek*) override { return 0; }
    int SestEEventSou(int, int, int) override { return 0; }
};

struct Env {
    QTemporaryDir dir;
    db::Database d;
    std::unique_ptr<db::Transaction> tr;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<QueryRowSource> rows;
    ReportDataSource source;
    TSestava s;
    Nikdo nikdo;
    std::unique_ptr<TPapir> papir;
    std::vector<double> sheetMs, engineMs;

    void setUp()
    {
        d.connect({}, bench::copyTemplate(dir, QStringLiteral("DATA.FDB"), QStringLiteral("navrh.fdb")),
                  QString::fromLatin1(bench::kUser), {});
        bench::exec(d, QStringLiteral("RECREATE TABLE BENCH_NAVRH (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(20))"));
        bench::exec(d, QStringLiteral("INSERT INTO BENCH_NAVRH VALUES (1, 'Odběratel')"));
        tr = std::make_unique<db::Transaction>(d, db::Transaction::ReadOnly);
        q = std::make_unique<db::Query>(*tr, QStringLiteral("select * from BENCH_NAVRH"));
        rows = std::make_unique<QueryRowSource>(*q);
        source.setDataSet(rows.get());
        s.setDataSource(&source);
        s.Bridge().Open();
        s.NastavSestavu();
        QStringList t{QStringLiteral("I,3,0,0,0,0"), QStringLiteral("I,3,1,0,0,0"), QStringLiteral("I,3,2,1,1000,0"),
                      QStringLiteral("I,3,3,0,0,0"), QStringLiteral("I,3,4,0,0,0")};
        for (int i = 0; i < kPrvku; ++i)
            t << QStringLiteral("T,1,0,%1,%2,35,10,Arial,7,0,0,0,0,238,\"Č. %3\",0,0,0,\"\",0,\"\"")
                     .arg((i % 20) * 36)
                     .arg((i / 20) * 10)
                     .arg(i + 1);
        s.setPredloha(t);

        papir = std::make_unique<TPapir>(nikdo);
        for (int i = 0; i < 5; ++i) {
            TOddil* o = papir->PridejOddilIndex(i);
            o->OHeight = s.Oddily.Oddil(i)->OHeight;
            o->setVisible(s.Oddily.Oddil(i)->OVisible);
            o->NastavRastr(0, 8, 8, true, true, false);
        }
        papir->NastavSirku(VratSirkuTisku());
        papir->NastavMeritko(1.0f);
        const TOddilSestavy* telo = s.Oddily.Oddil(2);
        for (int k = 0; k < telo->PocetPrvku(); ++k) {
            auto* e = new TSesPrvek(nikdo, papir->GetOddil(2));
            e->SetSestava(&s);
            e->Ps()->SetPTS(telo->PrvekOddilu(k)->GetPTS(QStringLiteral("T")));
            papir->PridejPrvek(papir->GetOddil(2), e);
            e->NastavMeritko(1.0f);
        }
        papir->show();
    }
};
Env* env = nullptr;

void sheet(benchmark::State& st)
{
    for (auto _ : st) {
        env->sheetMs.push_back(bench::timedMs(st, [] {
            QImage obraz(env->papir->size(), QImage::Format_RGB32);
            env->papir->render(&obraz);
        }));
    }
}

void engine(benchmark::State& st)
{
    for (auto _ : st) {
        env->engineMs.push_back(bench::timedMs(st, [&st] {
            if (env->s.PripravPreview(true) != seOK) st.SkipWithError("the layout run failed");
            QImage obraz(env->papir->size(), QImage::Format_RGB32);
            obraz.fill(Qt::white);
            QPainter p(&obraz);
            env->s.Vystup().KresliStranu(p, 0, 1.0f, false);
        }));
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("navrh/sheet", sheet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("navrh/engine", engine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}

int summary(Env& e)
{
    if (e.sheetMs.empty() || e.engineMs.empty()) return 0;
    const double sh = *std::min_element(e.sheetMs.begin(), e.sheetMs.end());
    const double en = *std::min_element(e.engineMs.begin(), e.engineMs.end());
    std::printf("\n%d elements at 100 %%: design sheet %.1f ms, engine layout and page %.1f ms, engine/sheet %.2f "
                "(goal at least %.1f)\n",
                kPrvku, sh, en, en / sh, kGoalRatio);
    return en / sh >= kGoalRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "navrh_kresleni_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
