#pragma once
// The small PDF writer of the rendered pages: a PDF 1.3 file of the pages'
// text in the standard Type 1 fonts (not embedded), one page object per
// laid-out page, written without any PDF library. Only the letters of the
// standard encoding and the composed "á" and "ř" come out; other letters of
// Czech are left out, as this writer has always done (the preview's PDF
// goes through the full PDF output instead).
#include <QString>

class QIODevice;
class TSestVystup;

// Writes the whole document to the stream from its current position; offsets of
// the cross-reference table count from the stream's position 0. Returns false.
// Errors of the stream pass to the caller (std::runtime_error).
bool WritePdfPages(const TSestVystup& AVystup, QIODevice& AStream);
// Creates or overwrites the file and writes it; errors of file access pass to the caller.
bool WritePdf(const TSestVystup& AVystup, const QString& FileName);

// The standard base font of a font description "charset bold underline italic name".
QString PdfBaseFont(const QString& APopis);
// A text in the writer's encoding (see above).
QByteArray PdfKodujText(const QString& AText);
// A length in 1/100 inch as PDF points with one decimal.
QByteArray PdfCislo(double A);
