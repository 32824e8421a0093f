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
#include "platform/programtime.h"

namespace stitky_test {

namespace bl = stock::baliky;

// Compares the printer text made for several carriers with exact expected commands, and the postal
// sheet with what outside tools read from it. Most label tests start from this helper, whose
// parcel has accents, quotes, a backslash and the ZPL control characters ^ and ~ in the name, plus
// six contents lines, so escaping and line limits are exercised by default. A test changes the
// fields it needs and passes a list to the carrier's function, which returns one string per parcel
// in the same order. The check digit functions are tested by themselves and as part of the labels.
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
    // Three ordinary parcels, then two for cash on delivery, so the index alone tells which labels
    // must have the COD box.
    const QList<bl::BalikStitku> baliky = {balik("00000000101", "B"), balik("00000000102", "B"), balik("00000000103", "B"),
                                           balik("00000000201", "D", "12345.60"), balik("00000000202", "D", "800")};
    const QStringList zpl = bl::StitkyPPLZpl(baliky, odesilatel(), {QStringLiteral("844 311 311"), QStringLiteral("www.ppl.cz"), QStringLiteral("info@ppl.cz"), {}});
    ASSERT_EQ(zpl.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(zpl[i].startsWith(QStringLiteral("^XA\r\n")));
        EXPECT_TRUE(zpl[i].endsWith(QStringLiteral("^XZ\r\n")));
        // The customer name contains ^XZ; if it went through unescaped, the count would be 2 and
        // the printer would end the label early.
        EXPECT_EQ(zpl[i].count(QStringLiteral("^XZ")), 1) << "no customer text ends a label";
        EXPECT_EQ(zpl[i].count(QStringLiteral("^XA")), 1);
        // The final Y makes the printer add the check digit to the 11-digit code. The GLS label
        // further down does the opposite: the digit is already in the data and the flag is N.
        EXPECT_TRUE(zpl[i].contains(QStringLiteral("^FO296,754^BY3^B2I,224,N,N,Y^FH^FD") + baliky[i].ckod + QStringLiteral("^FS")));
        EXPECT_EQ(zpl[i].contains(QStringLiteral("DOB.:")), i >= 3) << i;
        EXPECT_EQ(zpl[i].count(QStringLiteral(",680^AQB^FH^FDPneu ")), 4) << "four lines of six";
    }
    // The amount is rounded to whole crowns and padded to seven characters: 12345.60 becomes " 12
    // 346", and 800 gets four spaces in front.
    EXPECT_TRUE(zpl[3].contains(QStringLiteral("^FO720,720^ASB^FR^FDDOB.: 12 346 CZK^FS")));
    EXPECT_TRUE(zpl[4].contains(QStringLiteral("DOB.:    800 CZK")));
    // ^FH lets a field carry hexadecimal codes after an underscore: _5E is ^, _7E is ~ and _5C is
    // the backslash. The printer prints the characters without acting on them. Quotes need no
    // escape in ZPL.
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
    // Seven characters is a minimum width, not a limit: 1234567 takes nine and is not cut. 999.5
    // rounds up to 1000 and so gains a thousands space.
    const QStringList tabulka[] = {{"12345.60", " 12 346"}, {"0", "      0"}, {"999.5", "  1 000"}, {"1234567", "1 234 567"}};
    for (const QStringList& p : tabulka) EXPECT_EQ(bl::CastkaDobirky(*Currency::parse(p[0])), p[1]) << p[0].toStdString();
    // The digit follows from weights 3 and 1 taken from the right: 3 × 26 + 20 = 98, and 2 is
    // missing to the next ten. Input that is not a number of the right length gives an empty
    // string, not an exception.
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("12345678901")), QStringLiteral("123456789012"));
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("1234567890A")), QString()) << "not a number";
    EXPECT_EQ(bl::KontrolniCisloPPL(QStringLiteral("123")), QString());
    // In MPCL a quote ends a text and "|" ends a field, so both get a backslash; trailing spaces
    // are dropped.
    EXPECT_EQ(bl::CistyTextMpcl(QStringLiteral("A\"B|C  "), 0), QStringLiteral("A\\\"B\\|C"));
}

TEST(Stitky, MpclSendsItsFormatsOnlyWithTheFirstLabel)
{
    const QList<bl::BalikStitku> baliky = {balik("00000000101", "B"), balik("00000000102", "B"), balik("00000000201", "D", "1500")};
    const QStringList m = bl::StitkyPPLMpcl(baliky, odesilatel(), {});
    ASSERT_EQ(m.size(), 3);
    // Both formats go out with the first label, even though it uses only one of them. Later labels
    // just refer to format 1 or 2, so the strings must reach the printer in list order, starting
    // with the first.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("{F,1,A,R,G,1040,808,\"PPL01\"|")));
    EXPECT_TRUE(m[0].contains(QStringLiteral("{F,2,A,R,G,1040,808,\"PPL02\"|")));
    EXPECT_FALSE(m[1].contains(QStringLiteral("{F,")));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("{B,1,N,1|")));
    // Cash on delivery selects the second format, which has the extra amount field 38.
    EXPECT_TRUE(m[2].startsWith(QStringLiteral("{B,2,N,1|")));
    EXPECT_TRUE(m[2].contains(QStringLiteral("38,\"  1500.00 \"|}")));
    EXPECT_TRUE(m[1].contains(QStringLiteral("28,\"") + bl::KontrolniCisloPPL(QStringLiteral("00000000102")) + QStringLiteral("\"|")));
    // The quotes and the backslash are escaped here, while ^ and ~ stay as they are, since they
    // are not commands in this language.
    EXPECT_TRUE(m[0].contains(QStringLiteral("1,\"Pneu \\\"Novak\\\" ^XZ~JA\\\\ s.r.o.\"|")));
}

// 23 codes: two pages; qpdf finds the file sound and the reader decodes the
// codes of the first page.
TEST(Stitky, ThePostalSheetIsASoundPdfOfReadableCodes)
{
    QTemporaryDir dir;
    QStringList kody;
    // KontrolniCisloPosta returns a number, so it is padded back to 11 digits with zeros. 23 codes
    // are two more than one page holds.
    for (int i = 1; i <= 23; ++i)
        kody << QStringLiteral("%1").arg(bl::KontrolniCisloPosta(2100000000 + i), 11, 10, QLatin1Char('0'));
    const QString soubor = dir.filePath(QStringLiteral("posta.pdf"));
    // An empty result means success; otherwise the function returns the text of the error.
    ASSERT_EQ(bl::TiskCarKoduPosta(kody, soubor, QStringLiteral("Stavební huť Žďár"), QDate(2024, 5, 6)), QString());
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), soubor});
    // Also fails when qpdf cannot be started at all.
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    const QString text = testsupport::textPdf(soubor);
    EXPECT_TRUE(text.contains(QStringLiteral("06.05.2024")));
    // Code 23 stands on the second page, so this proves that the sheet goes on past the first.
    EXPECT_TRUE(text.contains(kody[22]));
    const QString cteni = testsupport::carovyKodPdf(soubor, dir.filePath(QStringLiteral("strana")));
    const QStringList prectene = cteni.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The reader gives one line per code; 21 is a full first page, and the other two codes are on
    // the next one.
    EXPECT_EQ(prectene.size(), 21) << cteni.toStdString();
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(cteni.contains(QStringLiteral("CODE-128:") + kody[i])) << kody[i].toStdString();
    // The target folder does not exist; the failure must come back as text, not as an exception or
    // a silent success.
    EXPECT_NE(bl::TiskCarKoduPosta(kody, dir.filePath(QStringLiteral("neni/posta.pdf")), QString(), QDate(2024, 5, 6)), QString());
}

// WE|DO: the barcode from the carrier's code padded to 12 characters and the
// number of parcels, parcel i of n in three digits, the sort code in two
// parts only when there is one, two contents lines at most, "Ano" for cash
// on delivery without an amount, the pickup point in place of the firm's
// address when the site has one, and no customer text that ends a field.
TEST(Stitky, WedoLabelsCarryTheCarriersCodes)
{
    // After the prefix comes the code's last character, then its first eight, an asterisk, the
    // next three and the parcel count in three digits: K12, 1, AAAAAAAA, *, BBB, 003.
    EXPECT_EQ(bl::CarovyKodWeDo(QStringLiteral("AAAAAAAABBB1"), 3, QStringLiteral("K12")), QStringLiteral("K121AAAAAAAA*BBB003"));
    // Spaces are trimmed before padding. 000123456789 then splits into 00012345, 678 and 9, with
    // the 9 moved to the front.
    EXPECT_EQ(bl::CarovyKodWeDo(QStringLiteral(" 123456789 "), 12, QStringLiteral("K12")), QStringLiteral("K12900012345*678012"))
        << "a short code padded with zeros";
    bl::BalikStitku a = balik("AAAAAAAABBB1", "B");
    a.poradiBal = 2;
    a.pocetBal = 3;
    // The label shows characters 1 to 3 and 4 to 7, BRN and 1234; the eighth is not printed in
    // either part.
    a.sortCode = QStringLiteral("BRN1234X");
    a.radky[1].sklad = 2;
    bl::BalikStitku d = balik("1040", "D", "1500");
    // Prefix, the two address lines of the pickup point, and a suffix for the sender's name. With
    // both address lines empty, the label uses the sender's own address.
    const bl::NastaveniWeDo n{QStringLiteral("K12"), {}, {}, QStringLiteral(" (SHZ)")};
    const QStringList zpl = bl::StitkyWeDoZpl({a, d}, odesilatel(), n);
    ASSERT_EQ(zpl.size(), 2);
    for (const QString& z : zpl) {
        EXPECT_TRUE(z.startsWith(QStringLiteral("^XA\r\n^LH20,20\r\n")));
        EXPECT_TRUE(z.endsWith(QStringLiteral("^FO20,480^A0N,60^FDWE|DO^FS\r\n^XZ\r\n")));
        EXPECT_EQ(z.count(QStringLiteral("^XZ")), 1) << "no customer text ends a label";
        EXPECT_TRUE(z.contains(QStringLiteral("^FO20,165^A0N,20^FH^FDStavebni hut Zdar (SHZ)^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FO20,190^A0N,20^FH^FDDlouha 12^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FO20,215^A0N,20^FH^FD59101 Zdar, CZ^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FO300,265^A0N,30^FH^FDPneu \"Novak\" _5EXZ_7EJA_5C s.r.o.^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FO300,420^A0N,60^FH^FD602 00   CZ^FS")));
        // Contents lines start at 584 and are 24 dots apart, so a third one would stand at 632.
        EXPECT_FALSE(z.contains(QStringLiteral("^FO10,632"))) << "the third contents line";
    }
    // The barcode ends with 003, the size of the consignment, while the parcel's own position 002
    // appears only in the readable text.
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^BY2^FO40,10^A0N,25^BCN,100,Y,N,N^FH^FD>:K121AAAAAAAA*BBB003^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO480,150^A0N,40^FH^FD002 z 003^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO480,190^A0N,20^FH^FDK12AAAAAAAA^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO480,210^A0N,20^FH^FD9001^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO20,280^A0N,60^FH^FDBRN^FS\r\n^FO120,280^A0N,40^FH^FD1234^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO200,340^A0N,20^FH^FDNe^FS")));
    EXPECT_TRUE(zpl[0].contains(QStringLiteral("^FO10,584^A0N,25^FH^FD1  Pneu 1^FS\r\n^FO10,608^A0N,25^FH^FD2#  Pneu 2^FS")));
    // 1040 is padded to 000000001040, which gives 0 in front, eight zeros, then 104 and the count
    // 001.
    EXPECT_TRUE(zpl[1].contains(QStringLiteral("^FD>:K12000000000*104001^FS")));
    EXPECT_FALSE(zpl[1].contains(QStringLiteral("^FO20,280"))) << "no sort code";
    EXPECT_TRUE(zpl[1].contains(QStringLiteral("^FO200,340^A0N,20^FH^FDAno^FS")));
    EXPECT_FALSE(zpl[1].contains(QStringLiteral("1500"))) << "no amount";

    // The pickup lines replace the street and the town; with an empty suffix the sender's name
    // stands alone.
    const QStringList svoz = bl::StitkyWeDoZpl({a}, odesilatel(), {QStringLiteral("K12"), QStringLiteral("Skladová 3"), QStringLiteral("60200 Brno"), {}});
    EXPECT_TRUE(svoz[0].contains(QStringLiteral("^FO20,190^A0N,20^FH^FDSkladova 3^FS\r\n^FO20,215^A0N,20^FH^FD60200 Brno^FS")));
}

TEST(Stitky, TheGlsCheckDigit)
{
    // The expected digits fit weights 3 and 1 from the right plus one: for 123 it is 9 + 2 + 3 + 1
    // = 15, so 5. The added one makes this differ from the PPL digit, as 12345678901 ends in 1
    // here and in 2 there. The last row has full-width Unicode digits, which must be refused like
    // letters.
    const std::pair<const char*, const char*> tabulka[] = {{"123", "1235"}, {"555", "5554"}, {"0", "09"}, {"12345678901", "123456789011"},
                                                           {"12a", ""}, {"", ""}, {"１２", ""}};
    for (const auto& [kod, ocekavany] : tabulka)
        EXPECT_EQ(bl::KontrolniCisliceGLS(QString::fromUtf8(kod)), QString::fromLatin1(ocekavany)) << kod;
}

// GLS: the code with its check digit as the barcode and in three parts, four
// contents lines at most with "#" for warehouse 2, the depot and driver of
// the recipient's post code when known; the Czech COD line also for 0, the
// Slovak one only for an amount, in euros and crowns; a code with letters
// makes no label at all.
TEST(Stitky, GlsLabelsCzechAndSlovak)
{
    // Cash on delivery with amount 0 is the case where the two countries differ: the Czech label
    // prints it, the Slovak one does not.
    bl::BalikStitku a = balik("12345678901", "D", "0");
    a.radky[2].sklad = 2;
    a.vahaCelk = *Currency::parse("12.5");
    a.datum = QDate(2024, 5, 6);
    a.depo = QStringLiteral("BRN");
    a.ridic = QStringLiteral("12");
    a.poradiBal = 1;
    a.pocetBal = 2;
    bl::BalikStitku b = balik("00000000555", "D", "1234.5");
    // A post code of three characters: the places of the fourth and fifth must print empty fields,
    // not read past the end.
    b.psc = QStringLiteral("602");
    // A company number marks the recipient as a firm, which the Slovak label shows as B after the
    // depot; the first parcel has none and gets C.
    b.ico = QStringLiteral("12345678");
    b.depo = QStringLiteral("BA");
    const QStringList cz = bl::StitkyGLSZpl({a, b}, odesilatel());
    ASSERT_EQ(cz.size(), 2);
    for (const QString& z : cz) {
        EXPECT_TRUE(z.startsWith(QStringLiteral("^XA\r\n")));
        EXPECT_EQ(z.count(QStringLiteral("^XZ")), 1) << "no customer text ends a label";
        EXPECT_TRUE(z.contains(QStringLiteral("^FT240,208^ARN^FDPrijemce:^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FT248,240^ARN^FH^FDPneu \"Novak\" _5EXZ_7EJA_5C s.r.o.^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FT248,464^AQN^FH^FDStavebni hut Zdar^FS")));
        EXPECT_TRUE(z.contains(QStringLiteral("^FT295,520^AQN^FH^FD1^FS"))) << "the sender's post code's last digit";
        // Contents lines are 19 dots apart and the fourth is at 677, so a fifth would be at 696.
        EXPECT_FALSE(z.contains(QStringLiteral("^FT200,696"))) << "a fifth contents line";
    }
    // The barcode has the whole number with its check digit. The readable text splits it into the
    // first four digits, the next seven and the check digit.
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FO120,32^BY4^B2N,92,N,N,N^FD123456789011^FS\r\n^FT208,172^AUN^FD1234^FS\r\n"
                                              "^FT352,172^AUN^FD5678901^FS\r\n^FT576,160^ARN^FD1^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT120,588^ARN^FD1/2^FS")));
    // 12.5 kg is rounded up to whole kilograms.
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT120,520^ARN^FD13 Kg^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT16,552^ARN^FDDate: 2024.05.06^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT200,677^AQN^FH^FDPneu 4^FS\r\n^FT624,677^AQN^FH^FD4^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT624,658^AQN^FH^FD3#^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT280,594^AUN^FDDOB: 0 CZK^FS")));
    EXPECT_TRUE(cz[0].contains(QStringLiteral("^FT40,320^AVN^FH^FDBRN^FS\r\n^FT80,456^AUN^FH^FD12^FS")));
    // The Czech amount keeps its decimals and uses a comma; the PPL label rounds to whole crowns.
    EXPECT_TRUE(cz[1].contains(QStringLiteral("^FT280,594^AUN^FDDOB: 1234,5 CZK^FS")));
    EXPECT_TRUE(cz[1].contains(QStringLiteral("^FT292,348^ATN^FH^FD2^FS\r\n^FT320,348^ATN^FH^FD^FS\r\n^FT342,348^ATN^FH^FD^FS")));
    EXPECT_TRUE(cz[1].contains(QStringLiteral("^FT40,320^AVN^FH^FDBA^FS")));

    // Passing these settings by pointer selects the Slovak label; the calls above omit them and
    // get the Czech one. The first text is appended to the sender's name and street.
    const bl::NastaveniGLSSK n{QStringLiteral(", 59101 CZ"), QStringLiteral("Hlavná 5"), QStringLiteral("81101 Bratislava")};
    const QStringList sk = bl::StitkyGLSZpl({a, b}, odesilatel(), &n);
    ASSERT_EQ(sk.size(), 2);
    EXPECT_TRUE(sk[0].contains(QStringLiteral("^FT240,208^ARN^FDAdresat alebo prijemca:^FS")));
    EXPECT_TRUE(sk[0].contains(QStringLiteral("^FT248,460^AQN^FH^FDStavebni hut Zdar Dlouha 12, 59101 CZ^FS\r\n"
                                              "^FT248,488^AQN^FH^FDHlavna 5^FS\r\n^FT248,514^AQN^FH^FD81101 Bratislava^FS\r\n"
                                              "^FT248,540^AQN^FDSK - Slovenska repuplika^FS")));
    EXPECT_FALSE(sk[0].contains(QStringLiteral("^FT295,520"))) << "no sender's post code digits";
    EXPECT_FALSE(sk[0].contains(QStringLiteral("DOB:"))) << "a Slovak COD of 0";
    EXPECT_TRUE(sk[0].contains(QStringLiteral("^FT24,388^ASN^FDSofer:^FS")));
    EXPECT_TRUE(sk[0].contains(QStringLiteral("^FT40,320^AVN^FH^FDBRNC^FS"))) << "a consumer";
    EXPECT_TRUE(sk[1].contains(QStringLiteral("^FT40,320^AVN^FH^FDBAB^FS"))) << "a firm";
    // The amount in crowns comes from the printed rate: 1234.5 × 30.126 = 37190.547, shown as
    // 37190,55.
    EXPECT_TRUE(sk[1].contains(QStringLiteral(" EUR/37190,55 SKK^FS\r\n^FT240,600^APN^FDKonverzny kurz 30.1260, suma v SKK ma informativny charakter^FS")))
        << sk[1].toStdString();
    EXPECT_TRUE(sk[1].contains(QStringLiteral("^FT248,580^ASN^FDDOB: 1"))) << sk[1].toStdString();

    // The first parcel is valid, yet the call throws for the whole list, so the caller never gets
    // part of a run.
    EXPECT_THROW(bl::StitkyGLSZpl({a, balik("0110000000A", "B")}, odesilatel()), std::invalid_argument);
}

} // namespace stitky_test

namespace stitky_test {

TEST(Stitky, TheDpdCheckCharacterAndNumbers)
{
    // The results agree with ISO 7064 Mod 37,36. For 123 the running value goes 36, 2, 8, 22, and
    // 37 − 22 = 15 is F. Small letters are turned into capitals, in the returned text as well;
    // other characters such as a hyphen throw.
    const std::pair<const char*, const char*> znaky[] = {
        {"123", "123F"}, {"007", "007T"}, {"0", "02"}, {"abc", "ABCZ"}, {"12340000000101", "12340000000101M"},
        {"001100012340000000101101203", "001100012340000000101101203O"}};
    for (const auto& [text, cekano] : znaky) EXPECT_EQ(bl::KontrolniZnakDPD(QString::fromLatin1(text)), QString::fromLatin1(cekano)) << text;
    EXPECT_THROW(bl::KontrolniZnakDPD(QStringLiteral("12-3")), std::invalid_argument);

    const QString P = bl::CisloBalikuDPD(QStringLiteral("1234"), QStringLiteral("00000000101"));
    // Depot 1234, the last ten digits of the 11-digit code, and the check character M computed
    // over those 14 digits.
    EXPECT_EQ(P, QStringLiteral("12340000000101M"));
    EXPECT_EQ(bl::SluzbaDPD(QStringLiteral("B")), QStringLiteral("101"));
    EXPECT_EQ(bl::SluzbaDPD(QStringLiteral("D")), QStringLiteral("109"));
    // The post code without its space and padded to seven digits, the parcel number without its M,
    // the service and a closing 203: 27 digits altogether.
    EXPECT_EQ(bl::CarovyKodDPD(QStringLiteral("110 00"), P, QStringLiteral("101")), QStringLiteral("001100012340000000101101203"));
    // The depot must be exactly four digits; a wrong length would shift every later part of the
    // number, so it throws instead of being padded.
    for (const char* depo : {"123", "12345", "12a4", ""})
        EXPECT_THROW(bl::CisloBalikuDPD(QString::fromLatin1(depo), QStringLiteral("00000000101")), std::invalid_argument) << depo;
    EXPECT_THROW(bl::CisloBalikuDPD(QStringLiteral("1234"), QStringLiteral("0000000A101")), std::invalid_argument);
}

// The label line by line: an ordinary parcel routed by its post code, and a
// cash-on-delivery one without a route.
TEST(Stitky, DpdLabelLineByLine)
{
    bl::BalikStitku b;
    b.ckod = QStringLiteral("00000000101");
    b.druh = QStringLiteral("B");
    b.nazev1 = QStringLiteral("Pneu Novák ^XZ");
    b.nazev2 = QStringLiteral("sklad");
    b.telefon = QStringLiteral("603123456");
    b.ulice = QStringLiteral("Hlavní 1");
    b.misto = QStringLiteral("Praha");
    b.psc = QStringLiteral("11000");
    b.faktura = 250007;
    b.poradiBal = 1;
    b.pocetBal = 2;
    b.vahaCelk = *Currency::parse(QStringLiteral("2.5"));
    b.depoDPD = QStringLiteral("1387");
    b.sortDPD = QStringLiteral("S12");
    for (const char* n : {"Kolo", "Brzda", "Řetěz", "Sedlo", "Zvonek"})
        b.radky << bl::RadekStitku{QString::fromUtf8(n), Currency::fromInt(2), 1, {}, {}};
    // A copy of the first parcel, so the labels differ only by what is changed below. Clearing the
    // depot removes the route, and clearing the contents leaves that area empty.
    bl::BalikStitku d = b;
    d.ckod = QStringLiteral("00000000102");
    d.druh = QStringLiteral("D");
    d.pkcd = Currency::fromInt(1500);
    d.depoDPD.clear();
    d.radky.clear();
    const bl::Odesilatel od{QStringLiteral("Korvan s.r.o."), QStringLiteral("Dlouhá 5"), QStringLiteral("Kolín"),
                            QStringLiteral("28002"), QStringLiteral("321 000 111")};
    // Two of the six advertising lines are set; the other four are still printed as empty fields.
    const bl::NastaveniDPD n{QStringLiteral("1234"), {QStringLiteral("Řádek 1"), QStringLiteral("r2")}};
    // The time is passed in, so the stamp on the label is fixed and the text can be compared
    // exactly.
    const QStringList stitky = bl::StitkyDPDZpl({b, d}, od, n, QDateTime(QDate(2026, 12, 19), QTime(9, 5)));
    ASSERT_EQ(stitky.size(), 2);
    const QStringList radky = stitky[0].split(QStringLiteral("\r\n"));
    // The barcode field starts in Code 128 subset B for "%", changes with >5 to subset C for 26
    // digits in pairs, and returns with >6 to B for the odd last digit 3. The readable line below
    // it ends with O, the check character of all 27 digits. Contents are stacked upwards from 608
    // in steps of 30, and the fifth item is left out.
    const QStringList cekano = {
        "^XA", "^FO620,8^GB0,72,2^FS", "^FO24,80^GB750,0,2^FS", "^FO24,308^GB750,0,2^FS", "^FO24,420^GB496,0,2^FS",
        "^FO408,308^GB0,112,2^FS", "^FO520,308^GB0,312,2^FS", "^FO572,80^GB0,228,2^FS", "^FO672,80^GB0,228,2^FS",
        "^FO24,620^GB750,0,2^FS",
        "^FT40,24^APN,20,10^FH^FDVyplnenim prepravniho stitku prikazce potvrzuje, ze se^FS",
        "^FT40,40^APN,20,10^FH^FDseznamil a souhlasi s Vseobecnymi obchodnimy podminkami DPD^FS",
        "^FT40,56^APN,20,10^FH^FDBy filling out the shipping label, payer confirm that^FS",
        "^FT40,72^APN,20,10^FH^FDhe has read and agrees to the General terms and conditions.^FS",
        "^FT640,72^AVN^FH^FDDPD^FS",
        "^FT40,112^ARN,35^FH^FDPneu Novak _5EXZ^FS",
        "^FT40,152^ARN,35^FH^FDsklad^FS",
        "^FT40,192^ARN,35^FH^FDTel: 603123456^FS",
        "^FT40,220^ARN,35^FH^FDHlavni 1^FS",
        "^FT40,256^ARN,40^FH^FDPraha^FS",
        "^FT40,300^ASN,40^FH^FDCZ 11000^FS",
        "^FT650,84^APR,20,10^FH^FDZasilatel:^FS",
        "^FT632,84^APR,20,10^FH^FDKorvan s.r.o.^FS",
        "^FT614,84^APR,20,10^FH^FDDlouha 5^FS",
        "^FT596,84^APR,20,10^FH^FDCZ 28002  Kolin^FS",
        "^FT578,84^APR,20,10^FH^FDTel. 321 000 111^FS",
        "^FT40,344^ARN,40^FH^FDVar.symbol: 250007^FS",
        "^FT416,324^APN^FH^FDSlozeni^FS",
        "^FT416,360^ASN^FH^FD1/2^FS",
        "^FT416,380^APN^FH^FDHmotnost:^FS",
        "^FT416,412^ASN^FH^FD3 KG^FS",
        "^FT744,84^APR,20,10^FH^FDRadek 1^FS",
        "^FT728,84^APR,20,10^FH^FDr2^FS",
        "^FT712,84^APR,20,10^FH^FD^FS",
        "^FT696,84^APR,20,10^FH^FD^FS",
        "^FT680,84^APR,20,10^FH^FD^FS",
        "^FT664,84^APR,20,10^FH^FD^FS",
        "^FT40,680^AVN^FH^FD1234^FS",
        "^FT184,680^AUN^FH^FD0000^FS",
        "^FT288,680^AUN^FH^FD0001^FS",
        "^FT392,680^AUN^FH^FD01^FS",
        "^FT448,680^ASN^FH^FDM^FS",
        "^FT36,704^APN^FH^FDTrack^FS",
        "^FT232,784^A0N,120,96^FH^FDCZ-1387^FS",
        "^FT640,856^A0N,80,64^FH^FDS12^FS",
        "^FT744,680^AUN^FH^FDD^FS",
        "^FT720,704^APN^FH^FDService^FS",
        "^FT296,824^ARN^FH^FD101-CZ-11000^FS",
        "^FT216,856^APN^FH^FD19.12.26 09:05-20160505 KORVAN 2.1^FS",
        "^FO80,864^BY3^BCN,204,N,N,N^FD>:%>500110001234000000010110120>63^FS",
        "^FO32,864^GB736,0,8^FS",
        "^FT120,1100^ASN^FH^FD0011 000 1234 0000 0001 01 101 203 O^FS",
        "^FT40,608^AQN^FH^FDKolo^FS", "^FT480,608^AQN^FH^FD2^FS",
        "^FT40,578^AQN^FH^FDBrzda^FS", "^FT480,578^AQN^FH^FD2^FS",
        "^FT40,548^AQN^FH^FDRetez^FS", "^FT480,548^AQN^FH^FD2^FS",
        "^FT40,518^AQN^FH^FDSedlo^FS", "^FT480,518^AQN^FH^FD2^FS",
        "^XZ", ""};
    // Blank parts are kept in the split, so the final "" stands for the line end after ^XZ. Sizes
    // must agree before the loop indexes both lists.
    ASSERT_EQ(radky.size(), cekano.size()) << stitky[0].toStdString();
    for (int i = 0; i < cekano.size(); ++i) EXPECT_EQ(radky[i], cekano[i]) << "line " << i + 1;

    // cash on delivery: its service and text, its amount, no route without one
    const QStringList r2 = stitky[1].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(r2.contains(QStringLiteral("^FT624,680^AUN^FH^FDD-COD^FS")));
    EXPECT_TRUE(r2.contains(QStringLiteral("^FT296,824^ARN^FH^FD109-CZ-11000^FS")));
    EXPECT_TRUE(r2.contains(QStringLiteral("^FT40,456^ATN,48^FH^FDDOBIRKA: 1500 Kc^FS")));
    EXPECT_FALSE(stitky[1].contains(QStringLiteral("CZ-1387")));
    // The ordinary D mark has a different position from D-COD, so its absence shows that only one
    // service is printed.
    EXPECT_FALSE(stitky[1].contains(QStringLiteral("^FT744,680^AUN")));

    // a depot of three digits: no label of the run
    EXPECT_THROW(bl::StitkyDPDZpl({b, d}, od, bl::NastaveniDPD{QStringLiteral("123"), {}}, programtime::now()),
                 std::invalid_argument);
}

// The post's label: the product and its code, the recipient by product,
// the cash on delivery in figures and words with its mark, the
// consignment's mark naming the main parcel by its S10 identifier;
// a customer's text cannot start a command.
TEST(Stitky, ThePostsLabelLineByLine)
{
    // 1250.6 is rounded once for the whole label: figures, words and the =1251= mark must show the
    // same whole amount.
    bl::BalikStitku np = balik("01234567894", "D", "1250.6");
    np.typ = QStringLiteral("NP");
    // For type NP this name is printed as the recipient in place of nazev1, and "Na postu" takes
    // the place of the street.
    np.nazevDO = QStringLiteral("Příjemce na poště");
    np.vahaCelk = *Currency::parse(QStringLiteral("2.35"));
    bl::BalikStitku dr = balik("01234567894", "B");
    dr.nazev2 = QStringLiteral("Sklad");
    // Parcel 3 of 3 must name the first one. Its own serial is 23456789, so the main parcel has
    // 23456787. The S10 check digit is worked out again for that number and changes from 5 to 8,
    // giving DR234567878CZ.
    dr.poradiBal = 3;
    dr.pocetBal = 3;
    // Cash on delivery with nothing to collect still prints the heading and the mark =0=, but no
    // amount in words.
    bl::BalikStitku nula = balik("01234567894", "D", "0");
    const QStringList s = bl::StitkyPostaZpl({np, dr, nula}, odesilatel(), QStringLiteral("591 01"));
    ASSERT_EQ(s.size(), 3);
    for (const QString& l : s) {
        EXPECT_TRUE(l.startsWith(QStringLiteral("^XA\r\n")));
        EXPECT_TRUE(l.endsWith(QStringLiteral("^XZ\r\n")));
    }
    const QStringList a = s[0].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Compares whole lines, so a command with anything extra before or after it does not match.
    auto je = [](const QStringList& l, const QString& radek) { return l.contains(radek); };
    for (const char* r : {"^FT608,480^ASB,48,42^FH^FDPrijemce na poste^FS", "^FT704,480^ASB,48^FH^FDNa postu^FS",
                          "^FT752,480^ASB,48,42^FH^FD602 00  Brno^FS", "^FT556,320^ARB,35^FH^FDFaktura: 9001^FS",
                          "^FT376,800^ARB^FH^FD591 01^FS", "^FT424,864^ARB^FH^FD  2.4 kg^FS", "^FT496,848^ARB^FH^FD 1251 Kc^FS",
                          "^FT544,880^ARB,35^FH^FD=1251=^FS", "^FT592,980^AQB^FH^FDSlovy:  jedentisicdvestepadesatjednaKc^FS",
                          "^FT472,632^A0B,18^FH^FDDOBIRKA^FS", "^FO40,40^BY2^BCB,240,N,N,N,N^FH^FDNP234567895CZ^FS",
                          "^FT184,548^AVB,80,70^FH^FDNP^FS", "^FT368,376^AQB^FH^FDVK 1/1 Hlavni zasilka^FS",
                          "^FT780,980^AQB^FH^FD1  Pneu 1^FS", "^FT690,980^AQB^FH^FD4  Pneu 4^FS"})
        EXPECT_TRUE(je(a, QString::fromUtf8(r))) << r << "\n" << s[0].toStdString();
    EXPECT_FALSE(s[0].contains(QStringLiteral("^FT656,480"))) << "no second name for a parcel to a post office";
    EXPECT_FALSE(s[0].contains(QStringLiteral("Pneu 5"))) << "four lines of contents";
    const QStringList b = s[1].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // An ordinary parcel prints the mark field empty, without equal signs, which tells it from a
    // cash-on-delivery parcel of 0.
    for (const char* r : {"^FT656,480^ASB,48,42^FH^FDSklad^FS", "^FT704,480^ASB,48^FH^FDHlavni 1^FS",
                          "^FO40,40^BY2^BCB,240,N,N,N,N^FH^FDDR234567895CZ^FS", "^FT544,880^ARB,35^FH^FD^FS",
                          "^FT368,440^AQB^FH^FDVK 3/3 k hl. z. DR234567878CZ^FS", "^FT640,980^ARB^FH^FDBaliku:  3/3^FS"})
        EXPECT_TRUE(je(b, QString::fromUtf8(r))) << r << "\n" << s[1].toStdString();
    EXPECT_FALSE(s[1].contains(QStringLiteral("DOBIRKA")));
    EXPECT_FALSE(s[1].contains(QStringLiteral("^XZ~JA"))) << s[1].toStdString();
    EXPECT_TRUE(s[1].contains(QStringLiteral("_5EXZ_7EJA"))) << "a customer's ^ and ~ escaped";
    EXPECT_TRUE(s[2].contains(QStringLiteral("^FT544,880^ARB,35^FH^FD=0=^FS")));
    EXPECT_TRUE(s[2].contains(QStringLiteral("DOBIRKA")));
    EXPECT_FALSE(s[2].contains(QStringLiteral("Slovy"))) << "no words for nothing";
    // For position 1 the main parcel is the parcel itself. The first two digits and the old check
    // digit of 01234567894 are dropped, and 23456789 gets the S10 digit: the weighted sum 248
    // leaves 6 modulo 11, and 11 − 6 = 5.
    EXPECT_EQ(bl::HlavniZasilkaPosta(QStringLiteral("01234567894"), 1), QStringLiteral("DR234567895CZ"));
}

} // namespace stitky_test
