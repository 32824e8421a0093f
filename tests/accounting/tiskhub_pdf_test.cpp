// The print hub hands its PDF settings to the preview's PDF for the run: the
// PDF written on closing, the encryption and its password, which is cleared
// after the run however it ends; the file the preview wrote is kept.
#include <stdexcept>
#include "accounting/formu01.h"
#include "reports/nahledpdf.h"
#include "shared/firmatest.h"

namespace {

struct PdfStroj : SpoustecSestav {
    struct Beh {
        int zpus;
        bool priZavreni, sifrovat;
        QString heslo;
    };
    QList<Beh> behy;
    bool vyhod = false;
    void TiskSestavy(TiskovaUloha&, int zpus) override
    {
        behy.append({zpus, PdfNahledu.PdfPriZavreni, PdfNahledu.SifrovatPdf, PdfNahledu.HesloPdf});
        if (PdfNahledu.PdfPriZavreni) PdfNahledu.PosledniPdf = QStringLiteral("/tmp/nahled.pdf");
        if (vyhod) throw std::runtime_error("engine failed");
    }
};

struct TiskHubPdfTest : firmatest::FirmaTest {
    TiskHubPdfTest() { sSystemem = true; }
    void TearDown() override
    {
        PdfNahledu = TPdfNahledu{};
        FirmaTest::TearDown();
    }
};

} // namespace

TEST_F(TiskHubPdfTest, PreviewPdfTakesTheRunsSettings)
{
    const struct {
        int zpus;
        bool sifrovat;
        bool vyhod;
    } pripady[] = {{21, false, false}, {21, true, false}, {41, false, false}, {41, true, false}, {44, true, true}};
    TFormU01 f;
    PdfStroj stroj;
    f.NastavStrojSestav(&stroj);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zpus * 10 + p.sifrovat);
        stroj.behy.clear();
        stroj.vyhod = p.vyhod;
        PdfNahledu.PosledniPdf = QStringLiteral("/tmp/stary.pdf");
        f.sifrovatPdf = p.sifrovat;
        f.hesloPdf = p.sifrovat ? QStringLiteral("tajne") : QString();
        TiskovaUloha u;
        u.nazev = QStringLiteral("TKNPOH01");
        u.parametry = {QStringLiteral("TKNPOH01")};
        if (p.vyhod) EXPECT_THROW(f.TiskSestavy(u, p.zpus), std::runtime_error);
        else f.TiskSestavy(u, p.zpus);
        ASSERT_EQ(stroj.behy.size(), 1);
        const bool pdf = p.zpus >= 41;
        EXPECT_EQ(stroj.behy[0].priZavreni, pdf);
        EXPECT_EQ(stroj.behy[0].sifrovat, p.sifrovat);
        EXPECT_EQ(stroj.behy[0].heslo, p.sifrovat ? QStringLiteral("tajne") : QString());
        // Nothing of the run stays with the preview: no PDF-on-close, no encryption, no password.
        EXPECT_FALSE(PdfNahledu.PdfPriZavreni);
        EXPECT_FALSE(PdfNahledu.SifrovatPdf);
        EXPECT_TRUE(PdfNahledu.HesloPdf.isEmpty());
        // The file of this run only: an older one is not taken for it.
        if (!p.vyhod) EXPECT_EQ(f.posledniPdf, pdf ? QStringLiteral("/tmp/nahled.pdf") : QString());
    }
}
