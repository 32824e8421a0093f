// A supplier's invoice file read for a receipt: the field map, delimited text
// by titles or positions, XML by elements and attributes, the items matched
// by barcode and short code, the faults of a file named by their lines, and
// the price taken over at a rate.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "stock/pohyb/fakturadodavatele.h"
#include "platform/programtime.h"

namespace fakturadodavatele_test {

using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

MapaFaktury mapa(std::initializer_list<std::array<const char*, 4>> radky)
{
    QList<RadekMapyFaktury> r;
    for (const auto& x : radky) r << RadekMapyFaktury{u(x[0]), u(x[1]), u(x[2]), u(x[3])};
    return MapaFakturyZRadku(r);
}

// Our own items: two of one barcode (the second by maker "ACME"), one by short code.
QList<KandidatFaktury> polozky(const QString& kod, bool jk)
{
    if (!jk && kod == QLatin1String("859000000001"))
        return {KandidatFaktury{u("SROUB"), u("Šroub"), u("Šroub M6 BOSCH"), u("ks"), u("30"), u("1"), u("2"), kod, {}},
                KandidatFaktury{u("SROUB2"), u("Šroub"), u("Šroub M6 Acme"), u("bal"), u("31"), u("1"), u("2"), kod, {}}};
    if (jk && kod == QLatin1String("123"))
        return {KandidatFaktury{u("MATICE"), u("Matice"), u("Matice M6"), u("ks"), u("30"), u("1"), u("2"), {}, kod}};
    return {};
}

const MapaFaktury kMapaXML = mapa({{"FAKTURA", "CISLO", "FAKTURA", ""},
                                   {"DATUM", "VYSTAVENO", "FAKTURA", "YYYY-MM-DD"},
                                   {"MENA", "MENA", "", ""},
                                   {"ITEM", "POLOZKA", "POLOZKY", ""},
                                   {"EAN", "EAN", "", ""},
                                   {"JK", "KOD", "", ""},
                                   {"MNOZ", "MNOZ", "POLOZKA", ""},
                                   {"CENA", "CENA", "POLOZKA", ""},
                                   {"SLEVA", "SLEVA", "", ""},
                                   {"VYROBCE", "VYROBCE", "", ""},
                                   {"TEXTPOL", "TEXT", "", ""},
                                   {"EVIDCIS", "OBJ", "POLOZKA", ""}});

QByteArray xmlFaktury(const char* polozky, const char* cislo = "FV-1")
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FAKTURY><FAKTURA><CISLO>") + cislo +
           "</CISLO><VYSTAVENO>2026-03-02</VYSTAVENO><MENA>eur</MENA><POLOZKY>" + polozky +
           "</POLOZKY></FAKTURA></FAKTURY>";
}

TEST(FakturaDodavatele, TheFieldMapTakesItsLastRowAndTheOptions)
{
    const MapaFaktury m = mapa({{"faktura", "cisfa", "", ""},
                                {"DATUM", "dat", "", "dd.mm.yyyy"},
                                {"DATSPLAT", "splat", "", "yyyymmdd"},
                                {"MNOZ", "3", "", ""},
                                {"MNOZ", "4", "radek ", ""},
                                {"TEXTPOL", "text", "", "popis"},
                                {"NEZNAMY", "x", "", ""}});
    EXPECT_EQ(m.vezmi(u("FAKTURA")).nazev, u("CISFA"));
    EXPECT_EQ(m.vezmi(u("MNOZ")).sloupec, 4);
    EXPECT_EQ(m.vezmi(u("MNOZ")).uzel, u("RADEK"));
    EXPECT_EQ(m.vezmi(u("FAKTURA")).sloupec, 0);
    EXPECT_EQ(m.maskaData, u("YYYYMMDD"));
    EXPECT_EQ(m.textPol1, u("POPIS"));
    EXPECT_FALSE(m.ma(u("NEZNAMY")));
    EXPECT_EQ(mapa({}).maskaData, u("DD.MM.YYYY"));
}

// By titles: prices as suppliers write them, a quantity with a decimal point,
// an invoice whose lines are not together, a line without item nor matching
// barcode "###", barcodes matched with the maker deciding.
TEST(FakturaDodavatele, DelimitedTextByTitlesGivesTheInvoicesAndTheirLines)
{
    const MapaFaktury m = mapa({{"FAKTURA", "Faktura", "", ""},
                                {"DATUM", "Datum", "", "DD.MM.YYYY"},
                                {"EAN", "EAN", "", ""},
                                {"CISLO", "Kod", "", ""},
                                {"VYROBCE", "Vyrobce", "", ""},
                                {"MNOZ", "Mnozstvi", "", ""},
                                {"CENA", "Cena", "", ""},
                                {"TEXTPOL", "Text", "", ""},
                                {"TEXTPOL2", "Text2", "", ""}});
    const QStringList radky = {
        u("Dodavatel Alfa"),
        u("Faktura;Datum;Kod;EAN;Vyrobce;Mnozstvi;Cena;Text;Text2"),
        u("FV-12/3;02.03.2026;A-1;859000000001;;2.5;1.234,50;Šroub;M6"),
        u("FV-12/3;02.03.2026;A-2;859000000001;acme;1;1,234.50;Šroub;"),
        u("FV-13;03.03.2026;;;;3;1234.50 Kč;Volný text;"),
        u("FV-12/3;02.03.2026;A-3;859000000001;NIKDO;4;1 234,50;Šroub;"),
    };
    const VysledekFaktury v = CtiFakturyCSV(radky, m, 2, 3, polozky);
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(u(" / ")).toStdString();
    ASSERT_EQ(v.faktury.size(), 2);
    const NactenaFaktura& a = v.faktury[0];
    EXPECT_EQ(a.hlava.varSym, u("FV-12/3"));
    EXPECT_EQ(a.hlava.datVyst, QDate(2026, 3, 2));
    ASSERT_EQ(a.radky.size(), 3);
    EXPECT_EQ(a.radky[0].cislo, u("SROUB"));   // no maker: the first
    EXPECT_EQ(a.radky[0].znacka, 0);
    EXPECT_EQ(a.radky[0].carKod1, u("859000000001"));
    EXPECT_EQ(a.radky[0].mnoz, kc("2.5"));
    EXPECT_EQ(a.radky[0].cena, kc("1234.50"));
    EXPECT_EQ(a.radky[0].popis, u("Šroub M6 BOSCH"));   // our item's own
    EXPECT_EQ(a.radky[0].poznamka2, u("Šroub M6"));     // the supplier's
    EXPECT_EQ(a.radky[1].cislo, u("SROUB2"));  // the maker in its description
    EXPECT_EQ(a.radky[1].mj, u("bal"));
    EXPECT_EQ(a.radky[1].cena, kc("1234.50"));
    EXPECT_EQ(a.radky[2].cislo, u("A-3"));     // the maker in none: unmatched
    EXPECT_EQ(a.radky[2].znacka, 1);
    EXPECT_EQ(a.radky[2].radek, 3);
    EXPECT_EQ(a.radky[2].cena, kc("1234.50"));
    // 2,5 × 1 234,50 + 1 234,50 + 4 × 1 234,50
    EXPECT_EQ(a.hlava.kcCelk, kc("9258.75"));
    const NactenaFaktura& b = v.faktury[1];
    ASSERT_EQ(b.radky.size(), 1);
    EXPECT_EQ(b.radky[0].cislo, u("###"));
    EXPECT_EQ(b.radky[0].mj, u("ks"));
    EXPECT_EQ(b.radky[0].cena, kc("1234.50"));
    EXPECT_EQ(b.hlava.kcCelk, kc("3703.50"));
}

// Without a title line the map's numbers are the columns.
TEST(FakturaDodavatele, DelimitedTextWithoutTitlesReadsByPosition)
{
    const MapaFaktury m = mapa({{"FAKTURA", "1", "", ""}, {"CISLO", "2", "", ""}, {"MNOZ", "4", "", ""}, {"CENA", "3", "", ""}});
    const VysledekFaktury v = CtiFakturyCSV({u("F1,X1,10.5,2"), u("F1,X2,1,3")}, m, 0, 1, polozky);
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(u(" / ")).toStdString();
    ASSERT_EQ(v.faktury.size(), 1);
    ASSERT_EQ(v.faktury[0].radky.size(), 2);
    EXPECT_EQ(v.faktury[0].radky[0].cislo, u("X1"));
    EXPECT_EQ(v.faktury[0].radky[0].mnoz, kc("2"));
    EXPECT_EQ(v.faktury[0].radky[0].cena, kc("10.5"));
    EXPECT_EQ(v.faktury[0].hlava.kcCelk, kc("24"));
}

// A number or a date that is none, an absurd quantity: the line is named and
// the file gives no invoice (nothing read as 0 or as today).
TEST(FakturaDodavatele, AFaultyValueNamesItsLineAndTheFileGivesNoInvoice)
{
    const MapaFaktury m = mapa({{"FAKTURA", "1", "", ""}, {"DATUM", "2", "", ""}, {"MNOZ", "3", "", ""}, {"CENA", "4", "", ""}});
    const struct {
        const char* radek;
        const char* chyba;
    } pripady[] = {
        {"F1;01.02.2026;abc;10", "Řádek 2 souboru: „abc“ není množství."},
        {"F1;01.02.2026;1;12,5,3", "Řádek 2 souboru: „12,5,3“ není cena."},
        {"F2;31.02.2026;1;10", "Řádek 2 souboru: „31.02.2026“ není datum (DATUM)."},
        {"F1;01.02.2026;10000000000000;1", "Řádek 2 souboru: množství nebo množství krát cena je příliš velké."},
        {"F1;01.02.2026;1000000;1000000000", "Řádek 2 souboru: množství nebo množství krát cena je příliš velké."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek);
        const VysledekFaktury v = CtiFakturyCSV({u("F1;01.02.2026;1;1"), u(p.radek)}, m, 0, 1, polozky);
        EXPECT_TRUE(v.faktury.isEmpty());
        EXPECT_EQ(v.chyby, QStringList{u(p.chyba)});
    }
    // today's date is a date
    const QString dnes = programtime::today().toString(u("dd.MM.yyyy"));
    EXPECT_EQ(DatumZFaktury(dnes, u("DD.MM.YYYY")), programtime::today());
    EXPECT_EQ(DatumZFaktury(u("x"), u("DD.MM.YYYY")), std::nullopt);
    EXPECT_EQ(DatumZFaktury(u("20260302"), u("YYYYMMDD")), QDate(2026, 3, 2));
}

// "/MNOZ": the file gives the line's total, 10 for 4 pieces is 2,500 each, a
// quantity of 0 keeps the total. SLEVA 10 on 100 is 90,000, with option "1"
// 81,000. ITEM "1" drops a line priced 0 from the invoice and its total.
TEST(FakturaDodavatele, XmlPricesTotalsDiscountsAndDroppedLines)
{
    const struct {
        const char* cena;
        const char* sleva;
        const char* item;
        const char* polozka;
        const char* ocekavano;   // nullptr: the line dropped
    } pripady[] = {
        {"/MNOZ", "", "", "<POLOZKA><MNOZ>4</MNOZ><CENA>10</CENA></POLOZKA>", "2.5"},
        {"/mnoz", "", "", "<POLOZKA><MNOZ>0</MNOZ><CENA>10</CENA></POLOZKA>", "10"},
        {"", "", "", "<POLOZKA><MNOZ>4</MNOZ><CENA>12.50</CENA></POLOZKA>", "12.5"},
        {"", "", "", "<POLOZKA><MNOZ>4</MNOZ><CENA>12,5</CENA></POLOZKA>", "12.5"},
        {"", "", "", "<POLOZKA><MNOZ>1</MNOZ><CENA>100</CENA><SLEVA>10</SLEVA></POLOZKA>", "90"},
        {"", "1", "", "<POLOZKA><MNOZ>1</MNOZ><CENA>100</CENA><SLEVA>10</SLEVA></POLOZKA>", "81"},
        {"", "", "1", "<POLOZKA><MNOZ>1</MNOZ><CENA>0</CENA></POLOZKA>", nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.polozka);
        MapaFaktury m = kMapaXML;
        m.pole[u("CENA")].volba = u(p.cena);
        m.pole[u("SLEVA")].volba = u(p.sleva);
        m.pole[u("ITEM")].volba = u(p.item);
        const VysledekFaktury v = CtiFakturyXML(xmlFaktury(p.polozka), m, false, polozky);
        ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(u(" / ")).toStdString();
        ASSERT_EQ(v.faktury.size(), 1);
        if (!p.ocekavano) {
            EXPECT_TRUE(v.faktury[0].radky.isEmpty());
            EXPECT_EQ(v.faktury[0].hlava.kcCelk, Currency());
            continue;
        }
        ASSERT_EQ(v.faktury[0].radky.size(), 1);
        EXPECT_EQ(v.faktury[0].radky[0].cena, kc(p.ocekavano));
    }
}

// Two invoices, items by barcode (the maker deciding), by short code
// "00123-4" looked up as 123, attributes read after the element and before
// its children, an element of a head key under another parent ignored.
TEST(FakturaDodavatele, XmlInvoicesAndLinesWithTheirItems)
{
    const QByteArray x = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FAKTURY>"
        "<FAKTURA><CISLO>FV-1</CISLO><VYSTAVENO>2026-03-02</VYSTAVENO><MENA>eur</MENA>"
        "<POLOZKY>"
        "<POLOZKA EAN=\"859000000001\"><VYROBCE>Acme</VYROBCE><MNOZ>2</MNOZ><CENA>10.25</CENA>"
        "<TEXT>Šroub \xC5\xBElut\xC3\xBD</TEXT><OBJ>77</OBJ></POLOZKA>"
        "<POLOZKA><KOD>00123-4</KOD><MNOZ>1</MNOZ><CENA>5</CENA></POLOZKA>"
        "<POLOZKA><MNOZ>3</MNOZ><CENA>1</CENA><CISLO>NENI-FAKTURA</CISLO></POLOZKA>"
        "</POLOZKY></FAKTURA>"
        "<FAKTURA><CISLO>FV-2</CISLO><POLOZKY><POLOZKA><MNOZ>1</MNOZ><CENA>7</CENA></POLOZKA></POLOZKY></FAKTURA>"
        "</FAKTURY>");
    const VysledekFaktury v = CtiFakturyXML(x, kMapaXML, false, polozky);
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(u(" / ")).toStdString();
    ASSERT_EQ(v.faktury.size(), 2);
    const NactenaFaktura& a = v.faktury[0];
    EXPECT_EQ(a.hlava.puvDoklad, u("FV-1"));
    EXPECT_EQ(a.hlava.varSym, u("FV-1"));
    EXPECT_EQ(a.hlava.mena, u("EUR"));
    EXPECT_EQ(a.hlava.datVyst, QDate(2026, 3, 2));
    ASSERT_EQ(a.radky.size(), 3);
    // the attribute EAN came before the maker: the first candidate
    EXPECT_EQ(a.radky[0].cislo, u("SROUB"));
    EXPECT_EQ(a.radky[0].popis, u("Šroub M6 BOSCH"));
    EXPECT_EQ(a.radky[0].poznamka2, u("Šroub žlutý"));
    EXPECT_EQ(a.radky[0].varSymObj, u("77"));
    EXPECT_EQ(a.radky[0].evidX, -1);
    EXPECT_EQ(a.radky[1].cislo, u("MATICE"));
    EXPECT_EQ(a.radky[1].znacka, 0);
    EXPECT_EQ(a.radky[2].cislo, u("###"));
    EXPECT_EQ(a.radky[2].radek, 3);
    EXPECT_EQ(a.hlava.kcCelk, kc("28.5"));
    EXPECT_EQ(v.faktury[1].hlava.puvDoklad, u("FV-2"));
    EXPECT_EQ(v.faktury[1].hlava.kcCelk, kc("7"));
    ASSERT_EQ(v.faktury[1].radky.size(), 1);
    EXPECT_EQ(v.faktury[1].radky[0].radek, 1);

    // the maker before the barcode decides
    const VysledekFaktury w = CtiFakturyXML(
        xmlFaktury("<POLOZKA><VYROBCE>acme</VYROBCE><EAN>859000000001</EAN><MNOZ>1</MNOZ><CENA>1</CENA></POLOZKA>"),
        kMapaXML, false, polozky);
    ASSERT_EQ(w.faktury.size(), 1);
    ASSERT_EQ(w.faktury[0].radky.size(), 1);
    EXPECT_EQ(w.faktury[0].radky[0].cislo, u("SROUB2"));
}

// UTF-16 text read when the definition says so; a DOCTYPE (an entity bomb), a
// broken text, a letter for a quantity: said, no invoice.
TEST(FakturaDodavatele, XmlInUtf16AndHostileFiles)
{
    QString t = QString::fromUtf8(xmlFaktury("<POLOZKA><MNOZ>2</MNOZ><CENA>3</CENA><TEXT>Čáp</TEXT></POLOZKA>"));
    t.replace(u("UTF-8"), u("UTF-16"));
    const QByteArray utf16(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    const VysledekFaktury v = CtiFakturyXML(utf16, kMapaXML, true, polozky);
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(u(" / ")).toStdString();
    ASSERT_EQ(v.faktury.size(), 1);
    ASSERT_EQ(v.faktury[0].radky.size(), 1);
    EXPECT_EQ(v.faktury[0].radky[0].popis, u("Čáp"));

    const QByteArray bomba = QByteArrayLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><FAKTURY><FAKTURA><CISLO>&c;</CISLO></FAKTURA></FAKTURY>");
    for (const QByteArray& zly : {bomba, QByteArrayLiteral("<FAKTURY><FAKTURA>"), QByteArrayLiteral("\x00\x01\x02garbage")}) {
        const VysledekFaktury z = CtiFakturyXML(zly, kMapaXML, false, polozky);
        EXPECT_TRUE(z.faktury.isEmpty());
        ASSERT_EQ(z.chyby.size(), 1);
        EXPECT_TRUE(z.chyby[0].startsWith(u("Při načítání faktury došlo k chybě !"))) << z.chyby[0].toStdString();
    }
    const VysledekFaktury z = CtiFakturyXML(xmlFaktury("<POLOZKA><MNOZ>dva</MNOZ><CENA>3</CENA></POLOZKA>"), kMapaXML,
                                            false, polozky);
    EXPECT_TRUE(z.faktury.isEmpty());
    EXPECT_EQ(z.chyby, QStringList{u("Řádek 2 souboru: „dva“ není číslo (MNOZ).")});
}

// Files by their extension: a text in the Windows code page, a TXT that reads
// nothing, a binary "CSV", one too large, one missing.
TEST(FakturaDodavatele, FilesByTheirExtensionAndTheirFaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto zapis = [&](const char* jmeno, const QByteArray& obsah) {
        QFile f(dir.filePath(QLatin1String(jmeno)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return f.fileName();
    };
    const MapaFaktury m = mapa({{"FAKTURA", "1", "", ""}, {"TEXTPOL", "2", "", ""}, {"MNOZ", "3", "", ""}, {"CENA", "4", "", ""}});
    // "Čáp" in Windows-1250
    const VysledekFaktury a = NactiSouborFaktury(zapis("fa.csv", QByteArray("F1;\xC8\xE1p;1;2\r\n\r\n")), m, 0, 1, polozky);
    ASSERT_TRUE(a.chyby.isEmpty()) << a.chyby.join(u(" / ")).toStdString();
    ASSERT_EQ(a.faktury.size(), 1);
    ASSERT_EQ(a.faktury[0].radky.size(), 1);
    EXPECT_EQ(a.faktury[0].radky[0].popis, u("Čáp"));
    const VysledekFaktury b = NactiSouborFaktury(zapis("fa2.csv", QByteArray("F1;\xC4\x8C\xC3\xA1p;1;2\n")), m, 0, 1, polozky);
    ASSERT_EQ(b.faktury.size(), 1);
    EXPECT_EQ(b.faktury[0].radky[0].popis, u("Čáp"));

    EXPECT_EQ(NactiSouborFaktury(zapis("fa.txt", "F1;x;1;2"), m, 0, 1, polozky).chyby,
              QStringList{u("Nebyla načtena žádná faktura !")});
    EXPECT_EQ(NactiSouborFaktury(zapis("fa.XLSX", "PK"), m, 0, 1, polozky).chyby,
              QStringList{u("Nebyla načtena žádná faktura !")});
    EXPECT_EQ(NactiSouborFaktury(zapis("bin.csv", QByteArray("F1;\0\0\x01;1;2", 10)), m, 0, 1, polozky).chyby,
              QStringList{u("Soubor „bin.csv“ není textový soubor.")});
    {
        QFile f(dir.filePath(u("velky.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxSouborFaktury + 1));
    }
    EXPECT_EQ(NactiSouborFaktury(dir.filePath(u("velky.csv")), m, 0, 1, polozky).chyby,
              QStringList{u("Soubor „velky.csv“ je příliš velký (nejvýše 16 MB).")});
    const QStringList chybi = NactiSouborFaktury(dir.filePath(u("neni.csv")), m, 0, 1, polozky).chyby;
    ASSERT_EQ(chybi.size(), 1);
    EXPECT_TRUE(chybi[0].startsWith(u("Soubor „neni.csv“ nelze otevřít"))) << chybi[0].toStdString();
}

// 10 EUR at 25,125 with prices to 2 decimals: 251,25 CZK, 10 in the currency.
TEST(FakturaDodavatele, APriceInAForeignCurrencyTakenOverAtTheRate)
{
    const CenaVKurzu c = PrevedCenuKurzem(kc("10"), kc("25.125"), 2);
    EXPECT_EQ(c.cenaCM, kc("10"));
    EXPECT_EQ(c.cena, kc("251.25"));
    EXPECT_EQ(PrevedCenuKurzem(kc("3.333"), kc("25.125"), 2).cena, kc("83.74"));   // 83,741 625
    EXPECT_EQ(PrevedCenuKurzem(kc("3.333"), kc("25.125"), 3).cena, kc("83.742"));
}

struct FakturaDodavateleDb : firmatest::FirmaTest {};

// The map read from S126 in its row order, items found by barcode in the
// item master or in S112, and by short code; a code longer than the column
// finds nothing (and asks nothing).
TEST_F(FakturaDodavateleDb, TheMapAndTheItemsComeFromTheDatabase)
{
    proved("insert into S126 (ID, CISDEF, RADEK, UDAJC, UDAJD, KLIC, UZELN) values (1, 7, 2, 'MNOZ', 'B', '', '')");
    proved("insert into S126 (ID, CISDEF, RADEK, UDAJC, UDAJD, KLIC, UZELN) values (2, 7, 1, 'MNOZ', 'A', '', '')");
    proved("insert into S126 (ID, CISDEF, RADEK, UDAJC, UDAJD, KLIC, UZELN) values (3, 8, 1, 'MNOZ', 'C', '', '')");
    EXPECT_EQ(NactiMapuFaktury(dm.pFIBDBData, 7).vezmi(u("MNOZ")).nazev, u("B"));
    proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CARKOD, JK) values "
           "('SROUB', 'Šroub', 'Šroub M6', 'ks', '30', '1', '2', '859000000001', '123')");
    proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD) values ('MATICE', 'Matice', 'M6', 'bal', '31', '1', '2')");
    proved("insert into S112 (ID, CISLO, CARKOD, JK) values (1, 'MATICE', '859000000009', '')");
    const HledaniPolozekFaktury s010 = HledaniVDatabazi(dm.pFIBDBData, false);
    const HledaniPolozekFaktury s112 = HledaniVDatabazi(dm.pFIBDBData, true);
    ASSERT_EQ(s010(u("859000000001"), false).size(), 1);
    EXPECT_EQ(s010(u("859000000001"), false)[0].popis, u("Šroub M6"));
    EXPECT_EQ(s010(u("123"), true).value(0).cislo, u("SROUB"));
    EXPECT_TRUE(s010(u("859000000009"), false).isEmpty());
    ASSERT_EQ(s112(u("859000000009"), false).size(), 1);
    EXPECT_EQ(s112(u("859000000009"), false)[0].cislo, u("MATICE"));
    EXPECT_EQ(s112(u("859000000009"), false)[0].mj, u("bal"));
    EXPECT_TRUE(s010(u("8590000000010000000"), false).isEmpty());
    EXPECT_TRUE(s010(u("' or 1=1 --"), false).isEmpty());
}

} // namespace fakturadodavatele_test
