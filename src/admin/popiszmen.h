#pragma once
// The description of the version's changes, without widgets: the file of the
// program folder ("qx_popis.md", or "qx_popis.html"; no RTF reader), the place
// of the running version's part in it, and the text written as a PDF.
#include <QString>

class QTextDocument;

struct TPopisZmen {
    QString soubor;     // the file looked for (the Markdown one when neither is there)
    bool nalezen = false;
    QString text;
    bool html = false;
};

namespace popiszmen {

// The description in the program folder (ending with "/").
TPopisZmen Nacti(const QString& programDir);
// The heading of the running version's part: "Verze " + the version.
QString NadpisVerze();
// The text on A4 pages into the PDF file `soubor` titled `titulek`, written
// whole or not at all; the reason when it could not be written.
QString ZapisPdf(const QTextDocument& dokument, const QString& soubor, const QString& titulek);

} // namespace popiszmen
