#include "shell/knihovny.h"
#include "platform/knihovny/odlozene.h"
#include "platform/ui.h"
#include <poppler-qt6.h>
#include <zint.h>

namespace {

bool popplerOdpovida()
{
    // The library is opened on first use: one that cannot be opened does not answer.
    if (!knihovny::nacti(knihovny::Knihovna::Poppler)) return false;
    // A tiny valid PDF with its cross-reference table: the library must parse
    // it and report one page.
    const QByteArray objs[] = {
        "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n",
        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n",
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 10 10]>>endobj\n",
    };
    QByteArray pdf("%PDF-1.1\n");
    QByteArray xref("xref\n0 4\n0000000000 65535 f \n");
    for (const QByteArray& o : objs) {
        xref += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += o;
    }
    const int start = int(pdf.size());
    pdf += xref + "trailer<</Size 4/Root 1 0 R>>\nstartxref\n" + QByteArray::number(start) + "\n%%EOF\n";
    auto doc = Poppler::Document::loadFromData(pdf);
    return doc && doc->numPages() == 1;
}

bool zintOdpovida()
{
    if (!knihovny::nacti(knihovny::Knihovna::Zint)) return false;
    zint_symbol* s = ZBarcode_Create();
    if (!s) return false;
    s->symbology = BARCODE_CODE128;
    const int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>("123"), 3);
    ZBarcode_Delete(s);
    return rc < ZINT_ERROR;
}

} // namespace

bool KontrolaKnihoven(QStringList* chybejici)
{
    QStringList chybi;
    if (!popplerOdpovida()) chybi << QStringLiteral("libpoppler-qt6");
    if (!zintOdpovida()) chybi << QStringLiteral("libzint");
    if (!chybi.isEmpty())
        ui::ShowMessage(QStringLiteral("Při pokusu o stažení knihovny \"") + chybi.first() + QStringLiteral("\" došlo k chybě !"));
    if (chybejici) *chybejici = chybi;
    return chybi.isEmpty();
}
