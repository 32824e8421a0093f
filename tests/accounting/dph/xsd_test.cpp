// The VAT filings against the schemas of the tax portal: the official ones
// (read from beside the checkout) for the return from 2011 and the control
// statement, the project's own for the older return, which has no published
// one; checked by xmllint. The reference files, the files the writers produce
// from a return record in each of its forms and from a control statement
// computed on a firm database, a table of awkward inputs, and broken files
// the schemas must refuse — each also put to the program's own check of the
// structure, which must agree with the schema.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include "accounting/dph/kontrolnihlaseni.h"
#include "accounting/dph/priznanixml.h"
#include "accounting/dph/strukturapisemnosti.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/castky.h"
#include "support/schemata.h"

// Its own namespace: the test program is built as one unit with the other
// files of the folder, which have helpers of the same names.
namespace podanixsd {
namespace {

using testsupport::kc;

// Paths hang off the place of this source file as the compiler saw it, not off the directory the
// test is started from, so the source tree with its xsd and vzory folders must still be there when
// the test runs.
QString slozka(const QString& podslozka)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(podslozka);
}
// The official schema of a document, or the project's own of the older return.
QString schema(const char* nazev)
{
    // The name is compared by its characters because it arrives as a plain pointer. Any name other
    // than the older return's goes to the official schemas.
    if (qstrcmp(nazev, "dphdp2.xsd") == 0) return slozka(QStringLiteral("xsd/")) + QString::fromLatin1(nazev);
    return testsupport::UradniSchema(nazev);
}
// These two names also decide, in the test of broken files, which cases are put to the program's
// own check as well, so a case must name its schema through them.
constexpr const char* kDP3 = "dphdp3_epo2.xsd";
constexpr const char* kKH1 = "dphkh1_epo2.xsd";
QString vzor(const char* nazev) { return slozka(QStringLiteral("vzory/")) + QString::fromLatin1(nazev); }

// A file that can't be opened comes back as empty bytes, with no error of its own. The callers
// therefore assert that the content isn't empty before they use it.
QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Overeni = testsupport::OvereniSchematem;
// In the result kod 0 means that the schema took the document, and hlaseni holds the text to show
// when a test fails.
Overeni over(const QString& xsd, const QByteArray& bajty) { return testsupport::OverSchematem(xsd, bajty); }

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and the test would run on. The semicolon after the call closes the
// statement.
#define VYZADUJ_XMLLINT()                                                                         \
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())                      \
    GTEST_SKIP() << "xmllint is not installed (package libxml2-utils)"

// A return record of a monthly filer, a legal person, with lines filled.
struct Priznani {
    MemTable u{QStringLiteral("U004")};
    // What the writers of the return take. It points into u of the same object, so a copied
    // Priznani would still write from the record of the one it was copied from; the tests build it
    // in place and hand it on by reference.
    dph::ZdrojPisemnosti z;
    Priznani()
    {
        // The record has to be set up first, since everything below addresses its fields by name.
        dph::VytvorU004(u);
        // The firm's name carries an ampersand, quotes and angle brackets on purpose: every form
        // that keeps it also tests the escaping in an attribute.
        const std::pair<const char*, const char*> texty[] = {
            {"ZOmesic", "3"}, {"ZOctvrtleti", "1"}, {"ZOrok", "2021"}, {"P1", "X"}, {"KodFU", "451"},
            {"KodUzPrac", "2001"}, {"DIC", "CZ12345678"}, {"NazevPO1", "Novák & \"Syn\" <s.r.o.>"},
            {"NazevPO2", "druhý řádek"}, {"Misto", "Plzeň"}, {"Ulice", "Dlouhá"}, {"CPop", "12"}, {"COri", "3a"},
            {"PSC", "30100"}, {"Email", "info@novak.cz"}, {"Telefon1", "377123456"}, {"JmenoPO", "Jan"},
            {"PrijmPO", "Novák"}, {"Postaveni", "jednatel"}, {"Sest_Jmeno", "Eva"}, {"Sest_Prijm", "Malá"},
            {"Telefon2", "377654321"}};
        for (const auto& [pole, h] : texty) u.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
        // The period is the year times 100 plus the month, 202103 for March 2021. It repeats
        // ZOmesic and ZOrok above, so a test that moves the return to another year has to change
        // both.
        u.NastavPole(QStringLiteral("ObdobiDPH"), 202103);
        // R215Z ends in half a crown deliberately: the return takes whole crowns, and the rounding
        // cases below expect 1234.5 to come out as 1235 without setting it again.
        const std::pair<const char*, const char*> radky[] = {
            {"R210Z", "100000"}, {"R210D", "21000"}, {"R215Z", "1234.5"}, {"R215D", "185"}, {"R260D", "777"},
            {"R310Z", "50000"}, {"R310D", "10500"}, {"R310DK", "8967"}, {"R420Z", "3000"}, {"R550K", "85.4"},
            {"R47D", "10500"}, {"R47DK", "8967"}, {"R63D", "21185"}, {"R64D", "8967"}, {"R65D", "12218"},
            {"R600D", "-250"}};
        for (const auto& [pole, h] : radky) u.FieldByName(QString::fromLatin1(pole)).setAsCurrency(kc(h));
        z.u004 = &u;
        z.firma.okec = QStringLiteral("620000");
        z.mesicne = true;
        // The day of filing is given, not read from the clock, so the output is the same whenever
        // the test runs.
        z.dnes = QDate(2021, 4, 20);
    }
    // The value is read as UTF-8, so Czech letters in the literals survive. An empty literal
    // blanks a field that the constructor filled.
    void text(const char* pole, const char* h) { u.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h)); }
    // The amount goes from text straight to Currency, with no floating point between, so halves
    // such as 1234.5 are exact when they reach the rounding.
    void castka(const char* pole, const char* h) { u.FieldByName(QString::fromLatin1(pole)).setAsCurrency(kc(h)); }
};

// Fills in a representative who is a natural person. Without the first group the name, the IČ and
// the birth date stay unset, which tests that the writers cope with their absence. The control
// statement uses it too.
void zastupce(dph::UdajeFirmy& f, bool prvniSkupina)
{
    f.zastTyp = QStringLiteral("F");
    f.zastKod = QStringLiteral("01");
    if (prvniSkupina) {
        f.zastNazev = QStringLiteral("Daně & spol.");
        f.zastIC = QStringLiteral("12345678");
        f.zastDatNar = QStringLiteral("01.02.1970");
    }
    f.zastPrijmeni = QStringLiteral("Poradce");
    f.zastJmeno = QStringLiteral("Petr");
    f.zastEvCislo = QStringLiteral("123");
}

// The return's forms and optional parts, each in both layouts.
const struct {
    const char* popis;
    // Changes a freshly built record in place. Each case gets its own Priznani, so nothing carries
    // over from one form to the next.
    std::function<void(Priznani&)> uprav;
} formyPriznani[] = {
    {"řádné měsíční", [](Priznani&) {}},
    {"čtvrtletní plátce", [](Priznani& p) { p.z.mesicne = false; }},
    {"dodatečné s důvody a kódem období",
     [](Priznani& p) {
         // The constructor marks the return as a regular one through P1, so a form of another kind
         // has to blank it before setting its own mark.
         p.text("P1", "");
         p.text("P3", "X");
         p.u.NastavPole(QStringLiteral("DatDuvodu"), QDate(2021, 4, 2));
         p.text("Duvod", "Opravená faktura \"12\" & <dobropis>");
         // The blanks around the code are intended: the file has to pass the schema even when the
         // field holds them.
         p.text("A6", " Q ");
     }},
    {"dodatečné bez data zjištění důvodů", [](Priznani& p) { p.text("P3", "X"); }},
    {"znaky mimo kódovou stránku a dlouhý název",
     [](Priznani& p) {
         // Two troubles at once: characters the code page doesn't have, and length. The literal
         // gives 11 characters and the filling 200, so 211 are offered to the field.
         p.u.NastavPole(QStringLiteral("NazevPO1"), QStringLiteral("Firma ✓ 漢字 ") + QString(200, QLatin1Char('x')));
         p.text("Ulice", "O'Brien <&> \"ulice\"");
     }},
    {"opravné identifikované osoby",
     [](Priznani& p) {
         p.text("P1", "");
         p.text("P2", "X");
         p.text("A2", "X");
     }},
    {"dodatečné opravné", [](Priznani& p) {
         p.text("P2", "X");
         p.text("P3", "X");
         p.u.NastavPole(QStringLiteral("DatDuvodu"), QDate(2021, 4, 2));
     }},
    {"přenesená daňová povinnost a podmíněné řádky",
     [](Priznani& p) {
         // R580D is a line that only the older return has. This one record therefore shows that
         // the newer file passes its schema with the line filled in, and that the older one passes
         // while carrying it. R260D replaces the 777 of the constructor.
         const std::pair<const char*, const char*> r[] = {
             {"R260Z", "5000"}, {"R260D", "1050"}, {"R265Z", "100"}, {"R265D", "15"}, {"R820Z", "7"},
             {"R830Z", "-1200.5"}, {"R840Z", "300"}, {"R560K", "90.5"}, {"R560D", "44"}, {"R570D", "-3"},
             {"R580D", "12"}, {"R320Z", "800"}, {"R325Z", "40"}};
         for (const auto& [pole, h] : r) p.castka(pole, h);
     }},
    {"zástupce se všemi údaji", [](Priznani& p) { zastupce(p.z.firma, true); }},
    {"zástupce bez názvu, IČ a data narození", [](Priznani& p) { zastupce(p.z.firma, false); }},
    {"fyzická osoba s desetimístným DIČ",
     [](Priznani& p) {
         // Both company names are blanked and a person's surname is filled in instead. The DIČ has
         // ten digits after CZ, the most that the check of the structure accepts.
         p.text("NazevPO1", "");
         p.text("NazevPO2", "");
         p.text("PrijmFO", "Dvořáková");
         p.text("JmenoFO", "Jana");
         p.text("TitulFO", "Ing.");
         p.text("DIC", "CZ7051011234");
     }},
    {"nevypočtené přiznání", [](Priznani& p) {
         // The fields are emptied, not set to zero: a return that hasn't been computed yet must
         // still give a file the schema takes.
         for (const char* pole : {"R210Z", "R210D", "R47D", "R65D", "R550K"})
             p.u.FieldByName(QString::fromLatin1(pole)).Clear();
     }},
};

// The reference files each against its document's schema.
TEST(PodaniProtiSchematu, VzoryProslyOverenim)
{
    VYZADUJ_XMLLINT();
    const std::pair<const char*, const char*> vzory[] = {{"DPHDP3_202103.XML", kDP3},
                                                         {"DPHDP2_201003.XML", "dphdp2.xsd"},
                                                         {"DPHKH1_202405.XML", kKH1}};
    for (const auto& [soubor, xsd] : vzory) {
        const QByteArray b = obsah(vzor(soubor));
        ASSERT_FALSE(b.isEmpty()) << soubor;
        const Overeni o = over(schema(xsd), b);
        EXPECT_EQ(o.kod, 0) << soubor << "\n" << o.hlaseni;
        // An empty text means that the program's check found nothing wrong. Comparing it as a
        // string makes a failure print the complaint itself.
        EXPECT_EQ(pisemnost::PoruseniStruktury(b).toStdString(), "") << soubor;
    }
}

// What the writers produce from the return record in each of its forms.
TEST(PodaniProtiSchematu, PriznaniOdZapisovacu)
{
    VYZADUJ_XMLLINT();
    for (const auto& f : formyPriznani) {
        SCOPED_TRACE(f.popis);
        Priznani p;
        f.uprav(p);
        // The newer layout is written first, while the record still says 2021. The same record is
        // then moved to 2010 for the older one, so this order can't be swapped.
        const QByteArray b = dph::ZapisDPHDP3(p.z).bajty();
        const Overeni dp3 = over(schema(kDP3), b);
        EXPECT_EQ(dp3.kod, 0) << dp3.hlaseni;
        EXPECT_EQ(pisemnost::PoruseniStruktury(b).toStdString(), "");
        // The older return's schema refuses the year 2021, so the year has to go back. The month
        // stays 3, in agreement with the period 201003.
        p.text("ZOrok", "2010");
        p.u.NastavPole(QStringLiteral("ObdobiDPH"), 201003);
        const Overeni dp2 = over(schema("dphdp2.xsd"), dph::ZapisDPHDP2(p.z).bajty());
        EXPECT_EQ(dp2.kod, 0) << dp2.hlaseni;
    }
}

// Awkward inputs a firm may well have: each makes a return and a control
// statement that the official schemas and the program's own check both take,
// and the amounts the return takes in whole crowns are rounded once, halves
// away from zero.
TEST(PodaniProtiSchematu, NezvyklaZadaniProjdou)
{
    VYZADUJ_XMLLINT();
    const struct {
        const char* popis;
        std::function<void(Priznani&)> uprav;
        std::vector<std::pair<const char*, const char*>> ocekavane;   // Veta.attribute → text in the return
    } pripady[] = {
        {"nejdelší jména a adresa",
         [](Priznani& p) {
             // as long as the edits of the firm and the parameters take them
             p.u.NastavPole(QStringLiteral("NazevPO1"), QString(40, QChar(u'Ž')));
             // Accented letters fill the field to its full length, so a limit has to hold for them
             // just as for plain ones.
             p.u.NastavPole(QStringLiteral("Ulice"), QString(30, QChar(u'ř')));
             p.u.NastavPole(QStringLiteral("Misto"), QString(30, QLatin1Char('M')));
             p.u.NastavPole(QStringLiteral("PSC"), QStringLiteral("301 00"));
             p.u.NastavPole(QStringLiteral("CPop"), QStringLiteral("999999"));
             // Four characters are the most the orientation number may have; a longer one is
             // refused by name in KontrolaJmenujePole.
             p.u.NastavPole(QStringLiteral("COri"), QStringLiteral("125b"));
             p.u.NastavPole(QStringLiteral("JmenoPO"), QString(15, QLatin1Char('J')));
             p.u.NastavPole(QStringLiteral("PrijmPO"), QString(30, QLatin1Char('P')));
             p.u.NastavPole(QStringLiteral("Postaveni"), QString(40, QLatin1Char('p')));
             p.u.NastavPole(QStringLiteral("Sest_Jmeno"), QString(20, QLatin1Char('s')));
             p.u.NastavPole(QStringLiteral("Sest_Prijm"), QString(20, QLatin1Char('S')));
             // Both telephone numbers are exactly 14 characters long, the second one counting its
             // plus sign and blanks. That is the limit: the broken files below include one of 16
             // that must be refused.
             p.u.NastavPole(QStringLiteral("Telefon1"), QStringLiteral("00420377123456"));
             p.u.NastavPole(QStringLiteral("Telefon2"), QStringLiteral("+420 377 12345"));
             p.u.NastavPole(QStringLiteral("Email"), QString(40, QLatin1Char('e')));
             p.z.firma.zastTyp = QStringLiteral("P");
             p.z.firma.zastKod = QStringLiteral("99");
             p.z.firma.zastNazev = QString(40, QLatin1Char('Z'));
             p.z.firma.zastIC = QStringLiteral("1234567890");
             p.z.firma.zastJmeno = QString(20, QLatin1Char('j'));
             p.z.firma.zastPrijmeni = QString(36, QLatin1Char('z'));
             p.z.firma.zastEvCislo = QString(30, QLatin1Char('9'));
         },
         {{"VetaP.c_orient", "125b"}, {"VetaP.c_pop", "999999"}}},
        {"prázdné volitelné údaje",
         [](Priznani& p) {
             for (const char* pole : {"NazevPO1", "Misto", "Ulice", "CPop", "COri", "PSC", "Email", "Telefon1",
                                      "JmenoPO", "PrijmPO", "Postaveni", "Sest_Jmeno", "Sest_Prijm", "Telefon2",
                                      "KodUzPrac"})
                 p.u.NastavPole(QString::fromLatin1(pole), QString());
             // With the company names blank, the surname of a natural person is what is left to go
             // by, and the return must come out with the type F.
             p.text("PrijmFO", "Nováková");
             p.z.firma.okec.clear();
         },
         {{"VetaP.typ_ds", "F"}}},
        {"firma bez územního pracoviště a čísla popisného",
         [](Priznani& p) {
             // The tax office code 451 from the constructor stays and must still be written when
             // the workplace code beside it is blank.
             p.text("KodUzPrac", "");
             p.text("CPop", "");
             p.text("COri", "");
         },
         {{"VetaP.c_ufo", "451"}}},
        {"datová schránka firmy", [](Priznani& p) { p.z.firma.idds = QStringLiteral("abc1234"); }, {}},
        {"částky s haléři",
         [](Priznani& p) {
             // 100000.49 must give 100000: rounded first to one decimal it would become 100000.5
             // and then 100001. 21000.5 must give 21001 and 8966.5 must give 8967, where rounding
             // halves to the even number would give 21000 and 8966.
             p.castka("R210Z", "100000.49");
             p.castka("R210D", "21000.5");
             p.castka("R215D", "185.5");
             p.castka("R310DK", "8966.5");
             p.castka("R63D", "21186.01");
         },
         {{"Veta1.obrat23", "100000"}, {"Veta1.dan23", "21001"}, {"Veta1.obrat5", "1235"}, {"Veta1.dan5", "186"},
          {"Veta4.odp_tuz23", "8967"}, {"Veta6.dan_zocelk", "21186"}}},
        {"záporné částky, kde je přiznání bere",
         [](Priznani& p) {
             // Halves go away from zero below it too: -5000.5 becomes -5001, where cutting off the
             // decimals or rounding halves upwards would give -5000. -3.49 lies short of the half
             // and becomes -3.
             p.castka("R210Z", "-5000.5");
             p.castka("R210D", "-1050.5");
             p.castka("R600D", "-250.5");
             p.castka("R830Z", "-1200.5");
             p.castka("R560K", "90");
             p.castka("R560D", "-44.5");
             p.castka("R570D", "-3.49");
         },
         {{"Veta1.obrat23", "-5001"}, {"Veta1.dan23", "-1051"}, {"Veta6.dan_vrac", "-251"}, {"Veta3.opr_verit", "-1201"},
          {"Veta5.vypor_odp", "-45"}, {"Veta6.uprav_odp", "-3"}}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        Priznani p;
        c.uprav(p);
        const QByteArray dp3 = dph::ZapisDPHDP3(p.z).bajty();
        const Overeni o = over(schema(kDP3), dp3);
        EXPECT_EQ(o.kod, 0) << o.hlaseni;
        EXPECT_EQ(pisemnost::PoruseniStruktury(dp3).toStdString(), "");
        // One byte becomes one character here, whatever the letters are. Accented text may come
        // out wrong, which doesn't matter because the expected values are plain ASCII.
        const QString text = QString::fromLatin1(dp3);
        for (const auto& [kde, h] : c.ocekavane) {
            const QStringList k = QString::fromLatin1(kde).split(QLatin1Char('.'));
            // The word boundary keeps Veta1 from matching a longer element name, and the white
            // space before the attribute keeps its name from matching the tail of another. The
            // part between runs across line breaks but stops at the end of the tag, so an
            // attribute of a later element isn't picked up.
            const QRegularExpression re(QStringLiteral("<%1\\b[^>]*\\s%2=\"([^\"]*)\"").arg(k[0], k[1]));
            const auto m = re.match(text);
            EXPECT_EQ(m.hasMatch() ? m.captured(1).toStdString() : std::string("<none>"), h) << kde;
        }
        // The control statement of the same firm: an issued invoice with hellers, a credit note.
        dph::ZdrojKH kh;
        // The statement takes its header from the same awkward record and firm, so each case tests
        // both writers.
        kh.u004 = &p.u;
        kh.firma = p.z.firma;
        kh.obdobi = 202103;
        kh.dnes = QDate(2021, 4, 20);
        dph::PolozkaKH a4;
        a4.veta = QStringLiteral("A4");
        a4.dic = QStringLiteral("CZ12345678");
        // Sixty characters are the longest document number accepted; the broken files include one
        // of 61.
        a4.evCisDok = QString(60, QLatin1Char('F'));
        a4.datDPH = QDate(2021, 3, 10);
        // Base and tax make -10000.01 together. The item is put into A4 by hand, so no computation
        // decides its section here.
        a4.kcBD2 = kc("-8264.47");
        a4.kcDPH2 = kc("-1735.54");
        kh.polozky[a4.veta].push_back(a4);
        // The control total has to be set by hand as well, to the base of the single item, since
        // nothing is computed from documents in this test.
        kh.kontrolni.KcR01 = kc("-8264.47");
        const QByteArray kh1 = dph::ZapisDPHKH1(kh).bajty();
        const Overeni ok = over(schema(kKH1), kh1);
        EXPECT_EQ(ok.kod, 0) << ok.hlaseni;
        EXPECT_EQ(pisemnost::PoruseniStruktury(kh1).toStdString(), "");
        // The schema of the statement has no attribute for the data box, so it must be absent even
        // in the case where the firm has one.
        EXPECT_FALSE(kh1.contains("id_dats"));
    }
}

// The settlement of the deduction is no line of the return from 2011: the
// file never carries it, and the window refuses the return while the line
// holds an amount rather than drop it unseen; the older return keeps it.
TEST(PodaniProtiSchematu, VyrovnaniOdpoctuJenVeStarsimPriznani)
{
    Priznani p;
    EXPECT_EQ(dph::RadkyMimoDP3(p.u).toStdString(), "");
    // The hellers show how the outputs differ: the message gives the amount in whole crowns as 12,
    // while the older return carries 12.4 unrounded.
    p.castka("R580D", "12.4");
    EXPECT_EQ(dph::RadkyMimoDP3(p.u).toStdString(),
              "Řádek „Vypořádání odpočtu daně“ (12) současné přiznání k DPH nemá - částku uveďte v úpravě odpočtu daně !");
    EXPECT_FALSE(dph::ZapisDPHDP3(p.z).bajty().contains("vyrov_odp"));
    p.text("ZOrok", "2010");
    EXPECT_TRUE(dph::ZapisDPHDP2(p.z).bajty().contains("vyrov_odp=\"12.4\""));
}

// What the program's check says of a filing it refuses: the field by the
// name the user knows, its record, and what is wrong.
TEST(PodaniProtiSchematu, KontrolaJmenujePole)
{
    const struct {
        const char* popis;
        std::function<void(Priznani&)> uprav;
        // The whole message, word for word. With nullptr no wording is fixed, and the check has
        // only to agree with the schema.
        const char* zprava;
    } pripady[] = {
        {"číslo orientační o osmi znacích", [](Priznani& p) { p.text("COri", "12345678"); },
         "Písemnost DPHDP3 nelze zapsat: „Číslo orientační“ (VetaP c_orient) smí mít nejvýše 4 znaky, má jich 8 („12345678“) !"},
        {"text v kódu finančního úřadu", [](Priznani& p) { p.text("KodFU", "abc"); },
         "Písemnost DPHDP3 nelze zapsat: „Kód finančního úřadu“ (VetaP c_ufo) musí být číslo, je „abc“ !"},
        {"bez kódu finančního úřadu", [](Priznani& p) { p.text("KodFU", ""); },
         "Písemnost DPHDP3 nelze zapsat: „Kód finančního úřadu“ (VetaP c_ufo) není vyplněn, portál ho vyžaduje !"},
        {"DIČ s písmeny", [](Priznani& p) { p.text("DIC", "CZ1234567A"); },
         "Písemnost DPHDP3 nelze zapsat: „DIČ“ (VetaP dic) musí mít 1 až 10 číslic, je „1234567A“ !"},
        {"název o 300 znacích", [](Priznani& p) { p.u.NastavPole(QStringLiteral("NazevPO1"), QString(300, QLatin1Char('x'))); },
         nullptr},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        Priznani p;
        c.uprav(p);
        // The writer itself doesn't refuse these values: the file is produced first and the check
        // judges its bytes. The messages therefore quote what stands in the file, such as 1234567A
        // without the country prefix of the record.
        const QByteArray b = dph::ZapisDPHDP3(p.z).bajty();
        const QString zprava = pisemnost::PoruseniStruktury(b);
        // the record field holds what it can; a longer name never reaches the file
        if (!c.zprava) {
            const Overeni o = over(schema(kDP3), b);
            // The two verdicts are compared, not their wording: either both take the file or both
            // refuse it.
            EXPECT_EQ(zprava.isEmpty(), o.kod == 0) << zprava.toStdString() << o.hlaseni;
            continue;
        }
        EXPECT_EQ(zprava.toStdString(), c.zprava);
    }
}

// The schemas refuse what the portal would, and so does the program's own
// check of the structure before a file is written: each broken file differs
// from a valid reference file by one change.
TEST(PodaniProtiSchematu, PoskozeneSouboryOdmitnuty)
{
    VYZADUJ_XMLLINT();
    const struct {
        const char* popis;
        const char *soubor, *xsd;
        // The text to find and its replacement. An empty co leaves the file whole, as in the last
        // case, where a valid return is held against the schema of the statement.
        QByteArray co, cim;
    } pripady[] = {
        {"chybí povinné DIČ", "DPHDP3_202103.XML", kDP3, "\r\n    dic=\"12345678\"", ""},
        {"chybí povinný kód finančního úřadu", "DPHDP3_202103.XML", kDP3, "\r\n    c_ufo=\"451\"", ""},
        {"datum ve tvaru ISO", "DPHDP3_202103.XML", kDP3, "d_poddp=\"20.04.2021\"", "d_poddp=\"2021-04-20\""},
        {"písmeno v částce", "DPHDP3_202103.XML", kDP3, "obrat23=\"100000\"", "obrat23=\"1000O0\""},
        {"čárka v částce", "DPHDP3_202103.XML", kDP3, "obrat5=\"1235\"", "obrat5=\"1234,5\""},
        {"částka s haléři", "DPHDP3_202103.XML", kDP3, "obrat5=\"1235\"", "obrat5=\"1234.5\""},
        {"koeficient se třemi desetinnými místy", "DPHDP3_202103.XML", kDP3, "koef_p20_nov=\"85\"",
         "koef_p20_nov=\"85.405\""},
        {"forma přiznání o dvou znacích", "DPHDP3_202103.XML", kDP3, "dapdph_forma=\"B\"", "dapdph_forma=\"BO\""},
        {"DIČ se státem", "DPHDP3_202103.XML", kDP3, "dic=\"12345678\"", "dic=\"CZ12345678\""},
        {"prázdné číslo popisné", "DPHDP3_202103.XML", kDP3, "c_pop=\"12\"", "c_pop=\"\""},
        {"číslo popisné s písmenem", "DPHDP3_202103.XML", kDP3, "c_pop=\"12\"", "c_pop=\"12a\""},
        {"osmiznakové číslo orientační", "DPHDP3_202103.XML", kDP3, "c_orient=\"3a\"", "c_orient=\"3a-12345\""},
        {"prázdné územní pracoviště", "DPHDP3_202103.XML", kDP3, "c_pracufo=\"2001\"", "c_pracufo=\"\""},
        {"telefon delší než 14 znaků", "DPHDP3_202103.XML", kDP3, "c_telef=\"377123456\"",
         "c_telef=\"+420 377 123 456\""},
        {"vyrovnání odpočtu, které přiznání nezná", "DPHDP3_202103.XML", kDP3, "dan_vrac=\"0\"",
         "vyrov_odp=\"12\"\r\n    dan_vrac=\"0\""},
        {"neznámý atribut", "DPHDP3_202103.XML", kDP3, "trans=\"A\"", "trans=\"A\"\r\n    zlato=\"0\""},
        {"neznámá věta", "DPHDP3_202103.XML", kDP3, "  <Veta6", "  <Veta7 x=\"1\"/>\r\n  <Veta6"},
        {"věta přiznání dvakrát", "DPHDP3_202103.XML", kDP3, "  <Veta6", "  <Veta5 plnosv_kf=\"0\"/>\r\n  <Veta6"},
        {"starší přiznání za rok 2021", "DPHDP2_201003.XML", "dphdp2.xsd", "rok=\"2010\"", "rok=\"2021\""},
        {"starší přiznání s kódem nového", "DPHDP2_201003.XML", "dphdp2.xsd", "dokument=\"DP2\"", "dokument=\"DP3\""},
        {"hlášení bez povinné formy", "DPHKH1_202405.XML", kKH1, "\r\n    khdph_forma=\"B\"", ""},
        {"hlášení s datem ISO v řádku", "DPHKH1_202405.XML", kKH1, "duzp=\"03.05.2024\"", "duzp=\"2024-05-03\""},
        {"hlášení s písmenem v částce", "DPHKH1_202405.XML", kKH1, "dan1=\"840\"", "dan1=\"84O\""},
        {"hlášení s neznámou větou", "DPHKH1_202405.XML", kKH1, "  <VetaC ", "  <VetaX />\r\n  <VetaC "},
        {"hlášení s větou mimo pořadí", "DPHKH1_202405.XML", kKH1, "  <VetaC ", "  <VetaA5 zakl_dane1=\"0\" zakl_dane2=\"0\" zakl_dane3=\"0\" dan1=\"0\" dan2=\"0\" dan3=\"0\" />\r\n  <VetaC "},
        {"hlášení s datovou schránkou", "DPHKH1_202405.XML", kKH1, "\"/>\r\n  <VetaA1", "\"\r\n    id_dats=\"abc1234\"/>\r\n  <VetaA1"},
        {"hlášení s prázdným číslem popisným", "DPHKH1_202405.XML", kKH1, "\"/>\r\n  <VetaA1", "\"\r\n    c_pop=\"\"/>\r\n  <VetaA1"},
        {"hlášení s prázdným územním pracovištěm", "DPHKH1_202405.XML", kKH1, "\"/>\r\n  <VetaA1", "\"\r\n    c_pracufo=\"\"/>\r\n  <VetaA1"},
        {"hlášení s DIČ s písmeny", "DPHKH1_202405.XML", kKH1, "dic_odb=\"12345678\"", "dic_odb=\"1234567X\""},
        {"hlášení s příliš dlouhým evidenčním číslem", "DPHKH1_202405.XML", kKH1, "c_evid_dd=\"13\"",
         "c_evid_dd=\"" + QByteArray(61, '9') + "\""},
        {"hlášení s haléřem navíc", "DPHKH1_202405.XML", kKH1, "dan1=\"840\"", "dan1=\"840.001\""},
        {"přiznání podle schématu hlášení", "DPHDP3_202103.XML", kKH1, "", ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        QByteArray b = obsah(vzor(c.soubor));
        ASSERT_FALSE(b.isEmpty());
        if (!c.co.isEmpty()) {
            // Without this, a text that isn't in the reference file would leave it unbroken.
            // Several of the texts contain CR LF, so the reference files have to keep those line
            // ends; a checkout that converts them fails here.
            ASSERT_TRUE(b.contains(c.co));
            b.replace(c.co, c.cim);
        }
        const Overeni o = over(schema(c.xsd), b);
        EXPECT_NE(o.kod, 0);
        // The code -1 is kept apart from a refusal by the schema, so that a check which ended that
        // way can't pass for a broken file being caught.
        EXPECT_NE(o.kod, -1) << o.hlaseni;
        // the program's own check refuses what the official schema refuses
        if (qstrcmp(c.xsd, kDP3) == 0 && qstrcmp(c.soubor, "DPHDP3_202103.XML") == 0)
            EXPECT_NE(pisemnost::PoruseniStruktury(b).toStdString(), "");
        // Both the schema and the file have to match. The last case pairs a valid return with the
        // schema of the statement; the program's check has nothing to refuse there, so it isn't
        // asked.
        if (qstrcmp(c.xsd, kKH1) == 0 && qstrcmp(c.soubor, "DPHKH1_202405.XML") == 0)
            EXPECT_NE(pisemnost::PoruseniStruktury(b).toStdString(), "");
    }
}

// A row of any table, its columns by name.
void vloz(db::Database& d, const char* tabulka, const QList<std::pair<const char*, QVariant>>& sloupce)
{
    // Each column name serves as the name of its parameter too. The names go into the text of the
    // statement and the values are bound, so quotes and markup in a value need no care.
    QStringList jmena, parametry;
    for (const auto& [n, v] : sloupce) {
        jmena << QString::fromLatin1(n);
        parametry << QLatin1Char(':') + QString::fromLatin1(n);
    }
    // Each row has its own transaction, committed at the end, so the row is in the database before
    // the statement is computed.
    db::Transaction tr(d);
    tr.start();
    db::Query q(tr, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(tabulka), jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    for (const auto& [n, v] : sloupce) q.ParamByName(QString::fromLatin1(n)).setValue(v);
    q.ExecQuery();
    tr.commit();
}
QVariant k(const char* c) { return QVariant::fromValue(kc(c)); }

// An issued invoice as a header in H023 and a single line in H024 with the same base, dated in May
// 2024 and assigned to the statement's period 202405.
void vystavena(db::Database& d, int64_t f, const char* dic, const char* typ, const char* zaklad, const char* dan,
               const char* celkem, int kodPP = 0, int khRadek = 0)
{
    // The base goes to KCBD12 for the type 420 and to KCBD2 for the others, so that the header
    // agrees with the type on its line. QByteArray makes the test compare the text and not the
    // pointers.
    vloz(d, "H023", {{"FAKTURA", qlonglong(f)}, {"DATVYST", QDate(2024, 5, 3)}, {"DATDPH", QDate(2024, 5, 3)},
                     {"OBDOBIKH", 202405}, {"DIC", QString::fromLatin1(dic)}, {"NAZEV", QStringLiteral("Odběratel")},
                     {QByteArray(typ) == "420" ? "KCBD12" : "KCBD2", k(zaklad)}, {"KCDPH2", k(dan)},
                     {"KCCELC", k(celkem)}, {"KHRADEK", khRadek}});
    vloz(d, "H024", {{"FAKTURA", qlonglong(f)}, {"RADEK", 1}, {"TYPDPH", QString::fromLatin1(typ)}, {"KCBD", k(zaklad)},
                     {"SAZBADPH", k("21")}, {"KODPP", kodPP}});
}

void prijata(db::Database& d, int64_t f, const char* dic, const char* typ, const char* zaklad, const char* dan,
             const char* puvodni, int kodPP = 0, int khPomer = 0)
{
    // The document carries its own rates, 12, 21 and 12, the same as those the test passes to the
    // computation.
    vloz(d, "H021", {{"FAKTURA", qlonglong(f)}, {"DATVYST", QDate(2024, 5, 6)}, {"DATDPH", QDate(2024, 5, 6)},
                     {"OBDOBIKH", 202405}, {"DIC", QString::fromLatin1(dic)}, {"PUVDOKLAD", QString::fromUtf8(puvodni)},
                     {"DPH1", k("12")}, {"DPH2", k("21")}, {"DPH3", k("12")}, {"NAZEV", QStringLiteral("Dodavatel")},
                     {"KHPOMER", khPomer}});
    vloz(d, "H022", {{"FAKTURA", qlonglong(f)}, {"RADEK", 1}, {"TYPDPH", QString::fromLatin1(typ)},
                     {"KCBD", k(zaklad)}, {"KCDPH", k(dan)}, {"KODPP", kodPP}});
}

class KontrolniHlaseniProtiSchematu : public firmatest::FirmaTest {};

// A statement computed from documents of every section the sources feed,
// written in each of its forms, and the statement of an empty period.
TEST_F(KontrolniHlaseniProtiSchematu, PodaniOdZapisovace)
{
    VYZADUJ_XMLLINT();
    db::Database& d = dm.pFIBDBData;
    vystavena(d, 11, "CZ 12345678", "210", "20000", "4200", "24200");           // A4
    // The gross amount is just past ten thousand below zero, so the case shows that a credit note
    // is placed by the size of the amount and not by its sign.
    vystavena(d, 12, "CZ12345678", "210", "-8264.47", "-1735.54", "-10000.01");  // A4, a credit note
    vystavena(d, 13, "CZ12345678", "210", "1000", "210", "1210");                // A5
    vystavena(d, 14, "SK2020123456", "210", "10000", "2100", "12100");          // A5 "?"
    vystavena(d, 15, "CZ12345678", "420", "7000", "0", "7000", 4);              // A1
    vystavena(d, 16, "CZ12345678", "420", "500", "0", "500", 0);                // A1 without its code
    // The number of the supplier's document holds markup characters, which have to travel from the
    // database to the file and be escaped there.
    prijata(d, 21, "DE123456789", "320", "4000", "0", "R&D <1> \"x\"");          // A2
    prijata(d, 22, "CZ87654321", "360", "5000", "1050", "B1-22", 5);            // B1
    prijata(d, 23, "CZ87654321", "310", "30000", "6300", "D-23", 0, 1);         // B2, in proportion
    prijata(d, 24, "DE123456789", "315", "20000", "2400", "D-24");              // B2 "?"
    prijata(d, 25, "CZ87654321", "310", "1000", "210", "D-25");                 // B3
    prijata(d, 26, "", "310", "10000", "2100", "");                             // B3 "!"

    dph::TKontrolniHlaseni kh(d, 1);
    // This has to come before Soucty and Polozky, which hand out the results of the latest
    // computation. The rates follow the order of the document's own: 12, 21, 12.
    const dph::VysledekKH v = kh.Vypocet(202405, dph::SazbyObdobi{kc("12"), kc("21"), kc("12")});
    ASSERT_TRUE(v.ok) << v.zprava.toStdString();

    MemTable u004{QStringLiteral("U004")};
    dph::VytvorU004(u004);
    const std::pair<const char*, const char*> texty[] = {
        {"KodFU", "451"}, {"DIC", "CZ11223344"}, {"NazevPO1", "Stavební huť \"Žďár\" & <syn>"},
        {"Misto", "Žďár"}, {"Email", "a@b.cz"}, {"Sest_Jmeno", "Eva"}};
    for (const auto& [pole, h] : texty) u004.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
    dph::ZdrojKH z;
    z.u004 = &u004;
    z.obdobi = 202405;
    z.dnes = QDate(2024, 6, 10);
    z.soucty = kh.Soucty();
    // Each item names its section in veta, and the writer is given the items grouped by it.
    for (const auto& p : kh.Polozky(QString())) z.polozky[p.veta].push_back(p);
    z.kontrolni = v.kontrolni;
    // A file with a section missing could still pass the schema, so the test first makes sure that
    // the documents above really filled these seven.
    for (const char* veta : {"A1", "A2", "A4", "A5", "B1", "B2", "B3"})
        EXPECT_FALSE(z.polozky.value(QString::fromLatin1(veta)).empty()) << veta;

    // A sale to a person without a VAT number, with its birth date.
    dph::PolozkaKH a3;
    // None of the documents above leads to the section A3, so its item is added by hand. It also
    // brings a half crown and an ampersand in the name into the file.
    a3.veta = QStringLiteral("A3");
    a3.evCisDok = QStringLiteral("A3-1");
    a3.datDPH = QDate(2024, 5, 7);
    a3.datNar = QDate(1980, 12, 31);
    a3.kcBD = kc("15000.5");
    a3.jmeno = QStringLiteral("Jiří & syn");
    a3.misto = QStringLiteral("Brno");
    z.polozky[QStringLiteral("A3")].push_back(a3);

    const struct {
        const char* popis;
        std::function<void(dph::ZdrojKH&)> uprav;
    } formy[] = {
        {"řádné měsíční", [](dph::ZdrojKH&) {}},
        {"následné čtvrtletní s datovou schránkou",
         [](dph::ZdrojKH& x) {
             // A quarterly filer's period code carries the quarter.
             x.obdobi = 202402;
             // The period 202402 set above stands for the second quarter, to which May, the month
             // of the documents, belongs.
             x.nasledne = true;
             x.ctvrtletne = true;
             // The blanks around the identifier are deliberate. The statement has no place for a
             // data box, so the file has to stay valid with this filled in.
             x.firma.idds = QStringLiteral(" abc1234 ");
         }},
        {"se zástupcem", [](dph::ZdrojKH& x) { zastupce(x.firma, true); }},
    };
    for (const auto& f : formy) {
        SCOPED_TRACE(f.popis);
        // Each form works on its own copy, so the quarterly period or the representative doesn't
        // leak into the next one. The header record is shared through the pointer, which is
        // harmless as long as the forms leave it alone.
        dph::ZdrojKH x = z;
        f.uprav(x);
        const QByteArray b = dph::ZapisDPHKH1(x).bajty();
        const Overeni o = over(schema(kKH1), b);
        EXPECT_EQ(o.kod, 0) << o.hlaseni;
        EXPECT_EQ(pisemnost::PoruseniStruktury(b).toStdString(), "");
    }

    // An empty period: only the summary records and a bare VetaC.
    ASSERT_TRUE(kh.Vypocet(202407, dph::SazbyObdobi{kc("12"), kc("21"), kc("12")}).ok);
    // The copy keeps the header and the day of filing. The period, totals, items and control sums
    // are then replaced, since any of them left over would describe May. The totals are read after
    // the second computation for the same reason.
    dph::ZdrojKH prazdne = z;
    prazdne.obdobi = 202407;
    prazdne.soucty = kh.Soucty();
    // This also removes the A3 item added by hand, which no computation would have taken away.
    prazdne.polozky.clear();
    prazdne.kontrolni = {};
    const Overeni o = over(schema(kKH1), dph::ZapisDPHKH1(prazdne).bajty());
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
}

} // namespace
} // namespace podanixsd
