#pragma once
// What the tests read back from the PDF files the program writes.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

// The text pdftotext finds in a PDF file, in the page's layout when `rozvrzeni`
// is set, an encrypted file opened with the user password `heslo`; empty when
// the file cannot be read.
QString textPdf(const QString& soubor, bool rozvrzeni = false, const QString& heslo = {});

// What zbarimg reads on the first page of a PDF file ("QR-Code:…"), the page
// drawn at 300 dpi (pdftoppm) into `obrazek` + ".png"; empty when nothing reads.
QString carovyKodPdf(const QString& soubor, const QString& obrazek);

// A one-page PDF form with one text field per name of `pole`, the field
// "name=value" holding that value, for the program to fill.
QByteArray formularPdf(const QStringList& pole);

// A PDF form's field values by full name, as qpdf reads them.
QMap<QString, QString> hodnotyPoliPdf(const QString& soubor);

} // namespace testsupport
