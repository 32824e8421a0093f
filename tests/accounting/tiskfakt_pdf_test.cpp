// Invoices printed as PDF through the program's report runner: a list of
// invoices laid out in one run and written as one PDF (encrypted with the
// partner's PDF password when the partner asks for it), named by the caller's
// "#" path or from the mail subject; the hub reads back the file written.
// The invoice tables come with the invoice books; the test makes the columns
// the print reads and gives the runner a small template of its own.
#include <QStandardPaths>
#include "accounting/formu01.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/firmatest.h"
#include "platform/ui.h"
#include "shared/records/ts002.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

struct TiskFaktPdfTest : firmatest::FirmaTest {
    TiskFaktPdfTest() { sSystemem = true; }
    TNastaveniStrany puvodni;
    QTemporaryDir dir;
    void SetUp() override
    {
        FirmaTest::SetUp();
        puvodni = NastaveniStrany;
        NastaveniStrany = TNastaveniStrany{};
        // narrow invoice tables of this test in place of the template's
        proved("drop table H024");
        proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
        proved("drop table H023");
        proved("create table H023 (FAKTURA bigint not null primary key, NAZEV varchar(40), KU1 smallint, PUVOD char(1),"
               " DOKLAD bigint, FAKTCELK numeric(18,4), FORMAUHR char(1), CU smallint, VARSYM varchar(10), MENA varchar(3))");
        proved("create table H024 (FAKTURA bigint, RADEK integer, TEXT varchar(40), KCBD numeric(18,4))");
        proved("insert into H023 values (123, 'Alfa s.r.o.', 1, 'U', 0, 500, 'P', 0, '', 'CZK')");
        proved("insert into H023 values (124, 'Alfa s.r.o.', 1, 'U', 0, 1210.5, 'P', 0, '2024001', 'CZK')");
        proved("insert into H023 values (126, 'Gama v.o.s.', 1, 'U', 0, 80, 'P', 0, '', 'CZK')");
        proved("insert into H024 values (123, 1, 'Práce', 500)");
        proved("insert into H024 values (124, 1, 'Materiál', 1210.5)");
        proved("insert into H024 values (126, 1, 'Služba', 80)");
        proved("insert into H031 (CISLO, NAZEV, HESLOPDF, ZAPISPDF) values (1, 'Alfa s.r.o.', 'pdf-heslo', 1)");
        proved("insert into H031 (CISLO, NAZEV, HESLOPDF, ZAPISPDF) values (2, 'Gama v.o.s.', '', 0)");
    }
    void TearDown() override
    {
        NastaveniStrany = puvodni;
        PdfNahledu = TPdfNahledu{};
        TS002 = TS002Rec{};
        FirmaTest::TearDown();
    }
    static QString pdfText(const QString& f, const QString& heslo) { return testsupport::textPdf(f, false, heslo); }
};

// The runner with an invoice template of the test: the invoice number and the partner per row.
void nastavRunner(SpoustecTisku& sp, QStringList& predlohy)
{
    sp.NactiPredlohu = [&predlohy](TSestava& s) {
        predlohy << s.Parametry().value(0);
        s.setPredloha({"I,3,2,1,20,0",
                       R"~(T,2,FAKTURA,0,0,150,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
                       R"~(T,2,NAZEV,160,0,300,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~"});
        return true;
    };
}

} // namespace

TEST_F(TiskFaktPdfTest, ListOfInvoicesIntoOnePdf)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    const struct {
        const char* cisla;
        int zpus;
        bool cesta;              // the caller names the file with "#" + path (mode 44 only; else the subject)
        const char* heslo;       // the partner's PDF password, when it asks for encryption
        QStringList ocekavane;   // invoice numbers in the text
        QStringList chybi;       // invoice numbers not in it
    } pripady[] = {
        {"123,124", 44, true, "pdf-heslo", {"123", "124"}, {"126"}},
        {"124,123", 43, false, "pdf-heslo", {"123", "124"}, {"126"}},
        {"126", 44, true, "", {"126"}, {"123", "124"}},
        {"123,124", 42, false, "pdf-heslo", {"123", "124"}, {"126"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(p.cisla)).arg(p.zpus).toStdString());
        TFormU01 f;
        SpoustecTisku sp;
        QStringList predlohy;
        nastavRunner(sp, predlohy);
        f.NastavStrojSestav(&sp);
        const QString soubor = dir.filePath(QStringLiteral("faktury-%1.pdf").arg(p.zpus));
        f.mailPredmet = p.cesta ? QStringLiteral("#") + soubor : QString();
        f.TiskFakt(QLatin1String(p.cisla), p.zpus, QStringLiteral("?"), 1);
        EXPECT_EQ(predlohy, QStringList{QStringLiteral("TKNPOH01")}) << "one run for the whole list";
        if (p.cesta) EXPECT_EQ(f.posledniPdf, soubor);
        else EXPECT_TRUE(f.posledniPdf.endsWith(QStringLiteral("/Faktura_") + QLatin1String(p.cisla) + QStringLiteral(".pdf")))
                 << f.posledniPdf.toStdString();
        ASSERT_TRUE(QFileInfo::exists(f.posledniPdf));
        const QString heslo = QString::fromUtf8(p.heslo);
        if (!heslo.isEmpty()) {
            // the partner's password protects the file: it does not open without it
            EXPECT_EQ(PocetStranPdf(f.posledniPdf), -1);
            EXPECT_GE(PocetStranPdf(f.posledniPdf, heslo), 1);
        }
        const QString text = pdfText(f.posledniPdf, heslo);
        for (const QString& c : p.ocekavane) EXPECT_TRUE(text.contains(c)) << c.toStdString() << " in " << text.toStdString();
        for (const QString& c : p.chybi) EXPECT_FALSE(text.contains(c)) << c.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(p.heslo[0] ? "Alfa s.r.o." : "Gama v.o.s.")));
        // the password is not left with the preview's PDF settings
        EXPECT_TRUE(PdfNahledu.HesloPdf.isEmpty());
        EXPECT_FALSE(PdfNahledu.SifrovatPdf);
        QFile::remove(f.posledniPdf);
    }
}

TEST_F(TiskFaktPdfTest, PdfIntoAMissingFolderIsNotReportedAsWritten)
{
    TFormU01 f;
    SpoustecTisku sp;
    QStringList predlohy;
    nastavRunner(sp, predlohy);
    f.NastavStrojSestav(&sp);
    f.mailPredmet = QStringLiteral("#") + dir.filePath(QStringLiteral("chybi/ne/faktury.pdf"));
    ui::Responder odpovedi;
    f.TiskFakt(QStringLiteral("126"), 44, QStringLiteral("?"), 1);
    // the user is told that the PDF was not written
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Chyba při převodu do PDF formátu - ") +
                             dir.filePath(QStringLiteral("chybi/ne/faktury.pdf"))))
        << odpovedi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(f.posledniPdf.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("chybi/ne/faktury.pdf"))));
}

TEST_F(TiskFaktPdfTest, PreviewThenPdfWritesOnClosingOrAtOnceWithoutPreview)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    for (const bool sNahledem : {true, false}) {
        SCOPED_TRACE(sNahledem);
        TFormU01 f;
        SpoustecTisku sp;
        QStringList predlohy;
        nastavRunner(sp, predlohy);
        int nahledu = 0;
        if (sNahledem) {
            // the preview window writes the PDF when it closes, with the run's settings
            sp.Nahled = [&](TSestava& s) {
                ++nahledu;
                EXPECT_TRUE(PdfNahledu.PdfPriZavreni);
                EXPECT_TRUE(PdfNahledu.SifrovatPdf);
                QString jmeno = dir.filePath(QStringLiteral("nahled.pdf"));
                WritePDF1(s.Vystup(), false, jmeno, false);
            };
        }
        f.NastavStrojSestav(&sp);
        f.TiskFakt(QStringLiteral("123,124"), 41, QStringLiteral("?"), 1);
        EXPECT_EQ(nahledu, sNahledem ? 1 : 0);
        EXPECT_FALSE(PdfNahledu.PdfPriZavreni);
        if (sNahledem) EXPECT_EQ(f.posledniPdf, dir.filePath(QStringLiteral("nahled.pdf")));
        else EXPECT_TRUE(f.posledniPdf.endsWith(QStringLiteral("/Faktura_123,124.pdf"))) << f.posledniPdf.toStdString();
        const QString text = pdfText(f.posledniPdf, QStringLiteral("pdf-heslo"));
        EXPECT_TRUE(text.contains(QLatin1String("123")) && text.contains(QLatin1String("124"))) << text.toStdString();
        QFile::remove(f.posledniPdf);
    }
}
