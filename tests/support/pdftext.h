#pragma once
// What the tests read back from the PDF files the program writes.
#include <QString>

namespace testsupport {

// The text pdftotext finds in a PDF file, in the page's layout when `rozvrzeni`
// is set, an encrypted file opened with the user password `heslo`; empty when
// the file cannot be read.
QString textPdf(const QString& soubor, bool rozvrzeni = false, const QString& heslo = {});

// What zbarimg reads on the first page of a PDF file ("QR-Code:…"), the page
// drawn at 300 dpi (pdftoppm) into `obrazek` + ".png"; empty when nothing reads.
QString carovyKodPdf(const QString& soubor, const QString& obrazek);

} // namespace testsupport
