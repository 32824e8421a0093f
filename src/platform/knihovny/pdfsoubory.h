#pragma once
// Reading, merging and encrypting PDF files through the PDF module, opened
// the first time one of these is used. Failures (an unreadable file, a module
// that cannot be opened) throw std::runtime_error with the reason.
#include <QString>

namespace pdfsoubory {

int pocetStran(const QString& soubor, const QString& heslo = QString());

// Pages of several files merged into one new file.
class Slouceni {
public:
    Slouceni();
    ~Slouceni();
    Slouceni(const Slouceni&) = delete;
    Slouceni& operator=(const Slouceni&) = delete;
    void pridej(const QString& soubor, bool odmitniChraneny);
    void zapis(const QString& soubor);

private:
    void* d_;
};

void sifruj(const QString& zdroj, const QString& cil, const QString& heslo);

// The PDF form `zdroj` written to `cil` with the fields of XFDF form data
// (UTF-8) filled in.
void vyplnFormular(const QString& zdroj, const QString& cil, const QByteArray& xfdf);

// Whether the module is loaded in this process.
bool nacten();

} // namespace pdfsoubory
