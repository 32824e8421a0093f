/*
 * Reads the change description from the program folder into memory and, separately, prints a text
 * document to a PDF; the two paths share no state, and failures come back as values, not
 * exceptions.
 */
#include "admin/popiszmen.h"
#include <QFile>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <memory>
#include "shared/context/th002.h"

namespace {

// The margins of the printed text, in millimetres.
constexpr double kOkrajPZ = 15;
// A description larger than this is no description of changes.
constexpr qint64 kNejvetsiPopisPZ = 4 * 1024 * 1024;

} // namespace

namespace popiszmen {

TPopisZmen Nacti(const QString& programDir)
{
    TPopisZmen p;
    p.soubor = programDir + QStringLiteral("qx_popis.md");
    for (const char* jmeno : {"qx_popis.md", "qx_popis.html"}) {
        QFile f(programDir + QLatin1String(jmeno));
        // A missing, oversized or unreadable file only moves the search on: a 5 MiB Markdown file
        // gives way to the HTML one, and if that fails too, nalezen stays false.
        if (!f.exists() || f.size() > kNejvetsiPopisPZ || !f.open(QIODevice::ReadOnly)) continue;
        p.soubor = f.fileName();
        p.nalezen = true;
        p.text = QString::fromUtf8(f.readAll());
        p.html = QLatin1String(jmeno).endsWith(QLatin1String(".html"));
        break;
    }
    return p;
}

QString NadpisVerze()
{
    return QStringLiteral("Verze ") + QString::fromLatin1(VerzeProgramu);
}

QString ZapisPdf(const QTextDocument& dokument, const QString& soubor, const QString& titulek)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    {
        // This block must end before the commit, because the writer's destructor finishes the PDF
        // into f.
        QPdfWriter pdf(&f);
        pdf.setTitle(titulek);
        pdf.setCreator(QStringLiteral("Korvantis"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kOkrajPZ, kOkrajPZ, kOkrajPZ, kOkrajPZ), QPageLayout::Millimeter);
        const std::unique_ptr<QTextDocument> d(dokument.clone());
        d->print(&pdf);
    }
    // Printing returns no status, so a failed write, such as on a full disk, surfaces here.
    if (!f.commit()) return f.errorString();
    return {};
}

} // namespace popiszmen
