// Carrier labels: the PPL label in ZPL, one block per parcel in parcel order,
// the COD box only on cash-on-delivery parcels, customer texts that cannot
// start a printer command; the MPCL label with its formats once; the PPL
// check digit; the Česká pošta barcode sheet read back as a valid PDF whose
// every code a reader decodes.
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include "stock/rozvoz/sluzbabaliku.h"
#include "stock/rozvoz/stitky.h"
#include "support/pdftext.h"

namespace stitky_test {

namespace bl = stock::baliky;

bl::BalikStitku balik(const char* ckod, const char* druh, const char* pkcd = "0")
{
    bl::BalikStitku b;
    b.ckod = QString::fromLatin1(ckod);
    b.druh = QString::fromLatin1(druh);
    b.typ = QStringLiteral("P");
    b.nazev1 = QStringLiteral("Pneu \"Novák\" ^XZ~JA\\ s.r.o.");
    b.ulice = QStringLiteral("Hlavní 1");
    b.misto = QStringLiteral("Brno");
    b.psc = QStringLiteral("602 00");
    b.telefon = QStringLiteral("777123456");
    b.faktura = 9001;
    b.poradiBal = 1;
    b.pocetBal = 1;
    b.pkcd = *Currency::parse(QString::fromLatin1(pkcd));
    for (int k = 1; k <= 6; ++k) b.radky << bl::RadekStitku{QStringLiteral("Pneu %1").arg(k), Currency::fromInt(k), 1, {}, {}};
    return b;
}

bl::Odesilatel odesilatel() { return {QStringLiteral("Stavební huť Žďár"), QStringLiteral("Dlouhá 12"), QStringLiteral("Žďár"), QStringLiteral("59101"), QStringLiteral("566111222")}; }

TEST(Stitky, FiveZplLabelsInOrderWithTheCodBoxOnlyOnCod)
{
    const QList<bl::BalikStitku> baliky = {balik("00000000101", "B"), balik("00000000102", "B"), balik("00000000103", "B"),
                                           balik("00000000201", "D", "12345.60"), balik("00000000202", "D", "800")};
    const QStringList zpl = bl::StitkyPPLZpl(baliky, odesilatel(), {QStringLiteral("844 311 311"), QStringLiteral("www.ppl.cz"), QStringLiteral("info@ppl.cz"), {}});
    ASSERT_EQ(zpl.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(zpl[i].startsWith(QStringLiteral("^XA\r\n")));
        EXPECT_TRUE(zpl[i].endsWith(QStringLiteral("^XZ\r\n")));
        EXPECT_EQ(zpl[i].count(QStringLiteral("^XZ")), 1) << "no customer text ends a label";
        EXPECT_EQ(zpl[i].count(QStringLiteral("^XA")), 1);
        EXPECT_TRUE(zpl[i].contains(QStringLiteral("^FO296,754^BY3^B2I,224,N,N,Y^FH^FD") + baliky[i].ckod + QStringLiteral("^FS")));
        EXPECT_EQ(zpl[i].contains(QStringLiteral("DOB.:")), i >= 3) << i;
        EXPECT_EQ(zpl[i].count(QStringLiteral(",680^AQB^FH^FDPneu ")), 4) << "four lines of six";
    }
    EXPECT_TRUE(zpl[3].contains(QStringLiteral("^FO720,720^ASB^FR^FDDOB.: 12 346 CZK^FS")));
    EXPECT_TRUE(zpl[4].contains(QStringLiteral("DOB.:    800 CZK")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FT96,680^ATB,48,42^FH^FDPneu \"Novak\" _5EXZ_7EJA_5C s.r.o.^FS")));
    // the post code's characters at their places, the wider gap after the third
    for (const auto& [y, c] : {std::pair{680, "6"}, {650, "0"}, {620, "2"}, {580, "0"}, {550, "0"}})
        EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FT336,%1^AVB,80^FH^FD%2^FS").arg(y).arg(QLatin1String(c))));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FT480,680^ASB,40^FH^FDStavebni hut Zdar^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FT240,976^APB,20,18^FDPPL Parcel CZ Private^FS")));
    EXPECT_TRUE(zpl[3].contains(QStringLiteral("^FDPPL Parcel CZ Private -^FS")));
}

TEST(Stitky, AmountsAndCheckDigits)
{
    const QStringList tabulka[] = {{"12345.60", " 12 346"}, {"0", "      0"}, {"999.5", "  1 000"}, {"1234567", "1 234 567"}};
    for (const QStringList& p : tabulka) EXPECT_EQ(bl::CastkaDobirky(*Currency::parse(p[0])), p[1]) << p[0].toStdString();
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("12345678901")), QStringLiteral("123456789012"));
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("1234567890A")), QString()) << "not a number";
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("123")), QString());
    EXPECT_EQ(bl::CistyTextMpcl(QStringLiteral("A\"B|C  "), 0), QStringLiteral("A\\\"B\\|C"));
}

TEST(Stitky, MpclSendsItsFormatsOnlyWithTheFirstLabel)
{
    const QList<bl::BalikStitku> baliky = {balik("00000000101", "B"), balik("00000000102", "B"), balik("00000000201", "D", "1500")};
    const QStringList m = bl::StitkyPPLMpcl(baliky, odesilatel(), {});
    ASSERT_EQ(m.size(), 3);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("{F,1,A,R,G,1040,808,\"PPL01\"|")));
    EXPECT_TRUE(m[0].contains(QStringLiteral("{F,2,A,R,G,1040,808,\"PPL02\"|")));
    EXPECT_FALSE(m[1].contains(QStringLiteral("{F,")));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("{B,1,N,1|")));
    EXPECT_TRUE(m[2].startsWith(QStringLiteral("{B,2,N,1|")));
    EXPECT_TRUE(m[2].contains(QStringLiteral("38,\"  1500.00 \"|}")));
    EXPECT_TRUE(m[1].contains(QStringLiteral("28,\"") + bl::KontrolniCisloPPL(QStringLiteral("00000000102")) + QStringLiteral("\"|")));
    EXPECT_TRUE(m[0].contains(QStringLiteral("1,\"Pneu \\\"Novak\\\" ^XZ~JA\\\\ s.r.o.\"|")));
}

// 23 codes: two pages; qpdf finds the file sound and the reader decodes the
// codes of the first page.
TEST(Stitky, ThePostalSheetIsASoundPdfOfReadableCodes)
{
    QTemporaryDir dir;
    QStringList kody;
    for (int i = 1; i <= 23; ++i)
        kody << QStringLiteral("%1").arg(bl::KontrolniCisloPosta(2100000000 + i), 11, 10, QLatin1Char('0'));
    const QString soubor = dir.filePath(QStringLiteral("posta.pdf"));
    ASSERT_EQ(bl::TiskCarKoduPosta(kody, soubor, QStringLiteral("Stavební huť Žďár"), QDate(2024, 5, 6)), QString());
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor});
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    const QString text = testsupport::textPdf(soubor);
    EXPECT_TRUE(text.contains(QStringLiteral("06.05.2024")));
    EXPECT_TRUE(text.contains(kody[22]));
    const QString cteni = testsupport::carovyKodPdf(soubor, dir.filePath(QStringLiteral("strana")));
    const QStringList prectene = cteni.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(prectene.size(), 21) << cteni.toStdString();
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(cteni.contains(QStringLiteral("CODE-128:") + kody[i])) << kody[i].toStdString();
    EXPECT_NE(bl::TiskCarKoduPosta(kody, dir.filePath(QStringLiteral("neni/posta.pdf")), QString(), QDate(2024, 5, 6)), QString());
}

} // namespace stitky_test
