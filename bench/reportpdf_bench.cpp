// A 1,000-page report of a 100,000-row table written as the preview's PDF:
//   pdf/report  the rendered pages (100 rows a page, each row one laid-out text
//               element with its number, name and amount) drawn through the
//               report renderer onto Qt's PDF output, as "Převod do PDF" does;
//   pdf/bare    the same texts in the same font at the same places drawn
//               directly on a QPdfWriter, the floor any renderer sits on.
// Both write to a file in a temporary folder. The rows are laid out once
// before the timing (the layout run is not part of the PDF output).
// The summary prints both best times and their ratio and exits with status 1
// when the report takes more than twice the bare drawing.
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "benchprostredi.h"
#include "reports/nahledpdf.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kRowsPerPage = 100;
constexpr double kGoalRatio = 2.0;

struct Env {
    TSiReportElement element{nullptr};
    TSestVystup vystup;
    QTemporaryDir dir;
    std::vector<double> reportMs, bareMs;

    void setUp()
    {
        std::fprintf(stderr, "Laying out %d rows into %d pages...\n", kRows, kRows / kRowsPerPage);
        element.Typ = 1;
        element.OFnt.font = QFont(QStringLiteral("Arial"));
        element.OFnt.font.setPointSize(9);
        element.OFnt.charset = 238;
        for (int r = 0; r < kRows; ++r) {
            const QString text = QStringLiteral("%1  Odběratel č. %2 – Žďár nad Sázavou  %3,50 Kč")
                                     .arg(r + 1, 6)
                                     .arg(r % 977)
                                     .arg((r * 37) % 100000);
            auto p = std::make_unique<TVystPrvek>(&element, 0, (r % kRowsPerPage) * 10, 700, 10);
            TRadky lines;
            RozvrhniText(GenRect{0, 0, 700, 10}, text, false, element.OFnt, 0, 0, 0, false, lines);
            p->SetRadky(&lines);
            vystup.PridejPrvek(std::move(p), r / kRowsPerPage);
        }
    }
};
Env* env = nullptr;

void report(benchmark::State& st)
{
    for (auto _ : st) {
        env->reportMs.push_back(bench::timedMs(st, [&st] {
            QString chyba;
            if (!ZapisPdfSoubor(env->vystup, env->dir.filePath(QStringLiteral("report.pdf")), &chyba))
                st.SkipWithError(chyba.toStdString().c_str());
        }));
    }
}

void bare(benchmark::State& st)
{
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        QFile f(env->dir.filePath(QStringLiteral("bare.pdf")));
        f.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&f);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        QFont font = TextMeasure::font(TextMeasure::faceFor(QStringLiteral("Arial")), 9, false, false, false, false);
        p.setFont(font);
        p.setPen(Qt::black);
        const double scale = 12;
        for (int s = 0; s < env->vystup.PocetStran(); ++s) {
            if (s > 0) pdf.newPage();
            const TStranaPrvku* page = env->vystup.GetStrana(s);
            for (int i = 0; i < page->PocetPrvku(); ++i) {
                const TVystPrvek* e = page->GetPrvek(i);
                p.drawText(QPointF(472 + e->FLeft * scale, 567 + (e->FTop + 8) * scale), e->Text());
            }
        }
        p.end();
        f.close();
        const double ms = t.nsecsElapsed() / 1e6;
        env->bareMs.push_back(ms);
        st.SetIterationTime(ms / 1000);
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("pdf/report", report)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("pdf/bare", bare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    if (e.reportMs.empty() || e.bareMs.empty()) return 0;
    const double r = *std::min_element(e.reportMs.begin(), e.reportMs.end());
    const double b = *std::min_element(e.bareMs.begin(), e.bareMs.end());
    std::printf("\n%d pages of %d rows to PDF: report %.0f ms, bare QPdfWriter %.0f ms, ratio %.2f (goal at most %.1f)\n",
                kRows / kRowsPerPage, kRows, r, b, r / b, kGoalRatio);
    return r / b <= kGoalRatio ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "reportpdf_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
