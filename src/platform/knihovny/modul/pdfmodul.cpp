// The PDF module: the program's use of qpdf, opened only when a PDF is
// merged, counted or encrypted. It needs nothing of the program but Qt's
// byte arrays, so it can be opened from any of its executables.
#include "platform/knihovny/pdfrozhrani.h"
#include <memory>
#include <QXmlStreamReader>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <vector>

namespace {

// Any failure leaves the module as the standard exception with the library's text.
template <typename F>
auto prelozeno(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::runtime_error&) {
        // QPDFExc derives from std::runtime_error, so qpdf's own errors take this branch and pass
        // on unchanged.
        throw;
    } catch (const std::exception& e) {
        // Other standard exceptions, such as std::logic_error, are rebuilt here as the one type
        // callers are told to expect; only their text survives.
        throw std::runtime_error(e.what());
    }
}

// The state behind the void* handle of a merge. Members are destroyed in reverse order, so
// stranky, which refers to cil, must stay declared after it.
struct Slouceni {
    QPDF cil;
    std::unique_ptr<QPDFPageDocumentHelper> stranky;
    std::vector<std::unique_ptr<QPDF>> zdroje;   // alive until the destination is written
};

int pocetStran(const QByteArray& soubor, const QByteArray& heslo)
{
    return prelozeno([&] {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // An empty password is passed as null, which qpdf takes as no password given.
        pdf.processFile(soubor.constData(), heslo.isEmpty() ? nullptr : heslo.constData());
        return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    });
}

void* noveSlouceni()
{
    return prelozeno([] {
        auto s = std::make_unique<Slouceni>();
        // A bare QPDF has no document in it; emptyPDF() gives it a valid one with zero pages,
        // which the page helper needs before pages can be added.
        s->cil.emptyPDF();
        s->stranky = std::make_unique<QPDFPageDocumentHelper>(s->cil);
        // Ownership passes to the caller, who must hand the pointer back to zrus().
        return static_cast<void*>(s.release());
    });
}

void pridej(void* slouceni, const QByteArray& soubor, bool odmitniChraneny)
{
    prelozeno([&] {
        auto* s = static_cast<Slouceni*>(slouceni);
        auto pdf = std::make_unique<QPDF>();
        pdf->setSuppressWarnings(true);
        pdf->processFile(soubor.constData());
        // A file that needs a password to open has already thrown in processFile(). This test
        // catches files that open without one yet are still encrypted.
        if (odmitniChraneny && pdf->isEncrypted()) throw std::runtime_error("soubor je chráněn heslem");
        // False means append at the end, so files keep the order of the calls: 3 pages and then 2
        // give pages 1-3 and 4-5.
        for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(*pdf).getAllPages()) s->stranky->addPage(p, false);
        // Moving the unique_ptr leaves the QPDF at its address. It must outlive this call because
        // qpdf may fetch the copied pages' stream data only when the result is written.
        s->zdroje.push_back(std::move(pdf));
    });
}

void zapis(void* slouceni, const QByteArray& soubor)
{
    prelozeno([&] {
        QPDFWriter w(static_cast<Slouceni*>(slouceni)->cil, soubor.constData());
        w.write();
    });
}

void zrus(void* slouceni) { delete static_cast<Slouceni*>(slouceni); }

void sifruj(const QByteArray& zdroj, const QByteArray& cil, const QByteArray& heslo)
{
    prelozeno([&] {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(zdroj.constData());
        QPDFWriter w(pdf, cil.constData());
        // The user and owner passwords come first, then six permissions, full-quality printing
        // and, last, encryption of the metadata too.
        w.setR6EncryptionParameters(heslo.constData(), heslo.constData(), true, true, true, true, true, true,
                                    qpdf_r3p_full, true);
        w.write();
    });
}

// The values of XFDF form data by field name (nested fields joined by ".").
std::map<std::string, std::string> hodnotyXfdf(const QByteArray& xfdf)
{
    std::map<std::string, std::string> h;
    QXmlStreamReader r(xfdf);
    std::vector<QString> jmena;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("field")) {
            // A field without a name is pushed as an empty string, so that its end tag still pops
            // its own entry.
            jmena.push_back(r.attributes().value(QLatin1String("name")).toString());
        } else if (r.isEndElement() && r.name() == QLatin1String("field")) {
            if (!jmena.empty()) jmena.pop_back();
        } else if (r.isStartElement() && r.name() == QLatin1String("value") && !jmena.empty()) {
            QString plne;
            // With "osoba" and "jmeno" open, the key becomes "osoba.jmeno"; the dot is added only
            // once something precedes it.
            for (const QString& j : jmena) plne += (plne.isEmpty() ? QString() : QStringLiteral(".")) + j;
            // readElementText() also consumes the closing value tag. A repeated name overwrites
            // the earlier value.
            h[plne.toStdString()] = r.readElementText().toStdString();
        }
    }
    // atEnd() is also true after a parse error, so the loop's end alone does not mean the data was
    // read whole; empty input ends here as well.
    if (r.hasError()) throw std::runtime_error("XFDF: " + r.errorString().toStdString());
    return h;
}

void vyplnFormular(const QByteArray& zdroj, const QByteArray& cil, const QByteArray& xfdf)
{
    prelozeno([&] {
        const auto hodnoty = hodnotyXfdf(xfdf);
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(zdroj.constData());
        QPDFAcroFormDocumentHelper formular(pdf);
        if (!formular.hasAcroForm()) throw std::runtime_error("soubor není formulář");
        for (QPDFFormFieldObjectHelper& pole : formular.getFormFields()) {
            const auto h = hodnoty.find(pole.getFullyQualifiedName());
            // True marks the form as needing new appearances; without that mark
            // generateAppearancesIfNeeded() below would do nothing.
            if (h != hodnoty.end()) pole.setV(h->second, true);
        }
        formular.generateAppearancesIfNeeded();
        QPDFWriter w(pdf, cil.constData());
        w.write();
    });
}

// The order must follow the fields of KorvanPdfRozhrani. The last two entries share a signature,
// so swapping them would still compile.
const KorvanPdfRozhrani kRozhrani = {kVerzePdfRozhrani, pocetStran, noveSlouceni, pridej, zapis, zrus, sifruj, vyplnFormular};

} // namespace

extern "C" __attribute__((visibility("default"))) const KorvanPdfRozhrani* korvan_pdf_rozhrani()
{
    return &kRozhrani;
}
