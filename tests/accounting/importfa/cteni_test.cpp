// The reader of the invoice import and the readers of a file's dates and
// amounts, on the texts other programs write.
#include <gtest/gtest.h>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/mapovanifa.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"

namespace importfacteni {

using namespace importfa;

QString u(const char* s) { return QString::fromUtf8(s); }

VysledekCteni nacti(const char* text, MemTable& t, VolbyCteni v = {})
{
    v.utf8 = true;
    return NactiSoubor(QByteArray(text), v, t);
}

QStringList jmena(const MemTable& t) { return t.fieldNames(); }

QString hodnota(MemTable& t, int radek, const char* pole)
{
    t.setRecNo(radek + 1);
    return t.FieldByName(QLatin1String(pole)).AsString();
}

TEST(CteniImportu, AQuotedFieldOverTwoLinesIsOneValue)
{
    MemTable t;
    const VysledekCteni v = nacti("Faktura;Text;Castka\r\n1;\"první\r\ndruhý\";10\r\n2;\"a;b\";20\r\n", t);
    ASSERT_TRUE(v.precteno) << v.zprava.toStdString();
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(hodnota(t, 0, "Text"), u("první\r\ndruhý"));
    EXPECT_EQ(hodnota(t, 0, "Castka"), u("10"));
    // a separator inside quotes belongs to the field
    EXPECT_EQ(hodnota(t, 1, "Text"), u("a;b"));
}

TEST(CteniImportu, AQuotedFirstFieldWithTheSeparatorStartsItsOwnRecord)
{
    MemTable t;
    const VysledekCteni v = nacti("\"Nazev\";\"Castka\"\n\"Alfa; s.r.o.\";\"10\"\n\"Beta; a.s.\";\"20\"\n", t);
    ASSERT_TRUE(v.precteno);
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(hodnota(t, 0, "Nazev"), u("Alfa; s.r.o."));
    EXPECT_EQ(hodnota(t, 1, "Nazev"), u("Beta; a.s."));
    EXPECT_EQ(hodnota(t, 1, "Castka"), u("20"));
}

TEST(CteniImportu, HeaderNamesAreMadeUniqueAndEmptyOnesNumbered)
{
    MemTable t;
    ASSERT_TRUE(nacti("Cena;Cena;Číslo dokladu;;Sazba %\n1;2;3;4;21%\n", t).precteno);
    EXPECT_EQ(jmena(t), (QStringList{u("Cena"), u("Cena1"), u("Cislodokladu"), u("N3"), u("Sazba")}));
    // a "%" of a value is part of it
    EXPECT_EQ(hodnota(t, 0, "Sazba"), u("21%"));
    MemTable b;
    VolbyCteni bez;
    bez.bezZahlavi = true;
    ASSERT_TRUE(nacti("1;2\n3;4\n", b, bez).precteno);
    EXPECT_EQ(jmena(b), (QStringList{u("A001"), u("A002")}));
    EXPECT_EQ(b.RecordCount(), 2);
    EXPECT_EQ(HadejFormat(b, true), 7);
}

TEST(CteniImportu, AMoneyExportGivesOnlyItsDetailRows)
{
    MemTable t;
    const VysledekCteni v = nacti("HEADER;0;Money\nDETAIL 1;0;Cislo;Castka\nDETAIL 1;1;FV1;100\nDETAIL 2;1;x;y\n"
                                  "DETAIL 1;1;FV2;200\n", t);
    ASSERT_TRUE(v.precteno);
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(hodnota(t, 0, "Cislo"), u("FV1"));
    EXPECT_EQ(hodnota(t, 1, "Castka"), u("200"));
    EXPECT_EQ(HadejFormat(t, false), 2);
    MemTable bez;
    EXPECT_EQ(nacti("HEADER;0;Money\nDETAIL 1;1;FV1;100\n", bez).zprava, u("Neznámý soubor formátu Money !"));
}

TEST(CteniImportu, WhatIsNoInvoiceListIsRefusedOrMarked)
{
    MemTable t;
    EXPECT_EQ(nacti("", t).zprava, u("Načtený soubor je prázdný !"));
    EXPECT_EQ(nacti("\r\n\r\n", t).zprava, u("Načtený soubor je prázdný !"));
    const QByteArray binarni("PK\x03\x04\0\0\x14\0ab;cd\n", 14);
    VysledekCteni b = NactiSoubor(binarni, {}, t);
    EXPECT_FALSE(b.precteno);
    EXPECT_EQ(b.zprava, u("Soubor není textový, faktury z něj nelze načíst !"));
    // a value past the column's width is cut and its row marked
    const QByteArray dlouhy = "Faktura;Text\n1;" + QByteArray(300, 'x') + "\n2;ok\n";
    const VysledekCteni d = NactiSoubor(dlouhy, {}, t);
    ASSERT_TRUE(d.precteno);
    EXPECT_EQ(hodnota(t, 0, "Text").size(), 200);
    ASSERT_EQ(d.vady.size(), 2u);
    EXPECT_EQ(d.vady[0], u("pole Text je delší než 200 znaků"));
    EXPECT_EQ(d.vady[1], QString());
}

TEST(CteniImportu, AWindowsFileAndAPoh04ListAreRead)
{
    MemTable t;
    const QByteArray cp = codepage::encode(u("Název;Město\nŽluťoučký kůň;Plzeň\n"), QByteArrayLiteral("windows-1250"));
    ASSERT_TRUE(NactiSoubor(cp, {}, t).precteno);
    EXPECT_EQ(jmena(t), (QStringList{u("Nazev"), u("Mesto")}));
    EXPECT_EQ(hodnota(t, 0, "Nazev"), u("Žluťoučký kůň"));
    MemTable p;
    ASSERT_TRUE(nacti(" ,'dat.vyst','splatnost','firma'\n   1,'1.3.2026','15.3.2026','Alfa, s.r.o.'\n", p).precteno);
    EXPECT_EQ(jmena(p), (QStringList{u("N0"), u("dat.vyst"), u("splatnost"), u("firma")}));
    EXPECT_EQ(hodnota(p, 0, "firma"), u("Alfa, s.r.o."));
    EXPECT_EQ(HadejFormat(p, false), 9);
}

TEST(CteniImportu, TheFormatIsGuessedByItsColumns)
{
    const std::pair<const char*, int> pripady[] = {{"Cislo;UsrOrder\n1;2\n", 1},       {"Cislo;Datum;Firma\n1;2;3\n", 6},
                                                   {"FAKT_ID;FAKT_NR\n1;2\n", 8},     {"Cislofaktury;Variabilnisymbol\n1;2\n", 10},
                                                   {"invoiceCode;taxMode\n1;2\n", 12}, {"Kniha;Faktura;Druh\n1;2;3\n", 0}};
    for (const auto& [text, format] : pripady) {
        MemTable t;
        ASSERT_TRUE(nacti(text, t).precteno) << text;
        EXPECT_EQ(HadejFormat(t, false), format) << text;
    }
    EXPECT_EQ(HadejFormat(MemTable(), false), 0);
}

TEST(CteniImportu, DatesAndAmountsOfAFile)
{
    EXPECT_EQ(CtiDatum(u("2023-05-31 10:20")), QDate(2023, 5, 31));
    EXPECT_EQ(CtiDatum(u("31.5.2023")), QDate(2023, 5, 31));
    EXPECT_EQ(CtiDatum(u("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(CtiDatumMistni(u("2023-05-31")), programtime::today());
    // what is no date reads as today, and is told so to whoever asks
    EXPECT_EQ(CtiDatum(u("31.02.2024")), programtime::today());
    EXPECT_FALSE(PrectiDatum(u("31.02.2024")));
    EXPECT_FALSE(PrectiDatum(QString()));
    const std::pair<const char*, const char*> castky[] = {{"1 234,50 Kč", "1234.5000"}, {"12.5", "12.5000"}, {"-40", "-40.0000"},
                                                          {"1\u00a0000,00 kč", "1000.0000"}, {"0,0001", "0.0001"}};
    for (const auto& [text, ma] : castky) {
        const std::optional<Currency> c = PrectiCastku(u(text));
        ASSERT_TRUE(c) << text;
        EXPECT_EQ(c->toString(), u(ma)) << text;
    }
    for (const char* spatne : {"1.234,50", "12,5 EUR", "1e5", "", "99999999999999999999"}) {
        EXPECT_FALSE(PrectiCastku(u(spatne))) << spatne;
        EXPECT_TRUE(CtiCastku(u(spatne)).isZero()) << spatne;
    }
}

TEST(CteniImportu, TheLineFileOfAHeadFile)
{
    EXPECT_EQ(SouborRadek(u("/data/fv201.csv")), u("/data/fv202.csv"));
    EXPECT_EQ(SouborRadek(u("/data/FAKTURY1.CSV")), u("/data/FAKTURY2.CSV"));
    EXPECT_EQ(SouborRadek(u("/data/faktury.csv")), u("/data/faktury.csv"));
}

} // namespace importfacteni
