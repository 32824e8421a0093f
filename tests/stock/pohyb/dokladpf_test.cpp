// Reading a partner firm's stock document from its three saved tables: the
// goods lines alone, the prices the receipt takes, the items it makes and
// from what, the names of the sibling files whatever their letter case.
#include <gtest/gtest.h>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "stock/pohyb/dokladpf.h"

namespace dokladpf_test {

using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced unchecked, so the text must be a valid number.
Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// Writes a partner's document as three tables into a temporary directory that is deleted with the
// object. Only the head's path is kept here; tests derive the other two through SouborCastiPF, so
// the files are written under the very names the reader will look for.
struct Soubory {
    QTemporaryDir dir;
    QString hlava;

    explicit Soubory(const char* jmeno) { hlava = dir.filePath(QString::fromLatin1(jmeno)); }

    // A failed ASSERT leaves just this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well. The same holds for the two writers below.
    void zapisHlavu(qint64 doklad)
    {
        MemTable h(QStringLiteral("SD1"));
        h.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
        h.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
        h.addField(QStringLiteral("DODLIST"), MemFieldType::String, 20);
        h.addField(QStringLiteral("CISLOOBJ"), MemFieldType::String, 30);
        h.Open();
        h.Append();
        h.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
        h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(2024001);
        h.FieldByName(QStringLiteral("DODLIST")).setAsString(u("DL-7"));
        h.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(u("OBJ 15"));
        ASSERT_TRUE(h.Post());
        ASSERT_TRUE(h.saveToFile(hlava));
    }
    // kind, item, quantity, selling price, list prices
    void zapisRadky(const QString& soubor, std::initializer_list<std::tuple<const char*, const char*, const char*, const char*, const char*>> r)
    {
        // The fields have to be defined before Open, and the table reaches the disk only with
        // saveToFile at the end.
        MemTable t(QStringLiteral("SD2"));
        for (const char* p : {"DRUH", "CISLO", "NAZEV", "MJ"}) t.addField(QLatin1String(p), MemFieldType::String, 15);
        t.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
        for (const char* p : {"MNOZ", "PCENA", "PCENAP", "PCENAPD"}) t.addField(QLatin1String(p), MemFieldType::Currency);
        t.Open();
        for (const auto& [druh, cislo, mnoz, pcena, pcenap] : r) {
            t.Append();
            // Fixed to the number the tests give the head, so that lines, items and head belong to
            // one document.
            t.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(4711);
            t.FieldByName(QStringLiteral("DRUH")).setAsString(QString::fromLatin1(druh));
            t.FieldByName(QStringLiteral("CISLO")).setAsString(QString::fromLatin1(cislo));
            // The same name on every line, unlike the one in the items file, lets a test tell
            // which of the two a new item was made from.
            t.FieldByName(QStringLiteral("NAZEV")).setAsString(u("Z řádku"));
            t.FieldByName(QStringLiteral("MJ")).setAsString(u("ks"));
            t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(K(mnoz));
            t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(K(pcena));
            t.FieldByName(QStringLiteral("PCENAP")).setAsCurrency(K(pcenap));
            // The list price with 21 % added, so 4 is stored as 4.84.
            t.FieldByName(QStringLiteral("PCENAPD")).setAsCurrency(K(pcenap) * K("1.21"));
            ASSERT_TRUE(t.Post());
        }
        ASSERT_TRUE(t.saveToFile(soubor));
    }
    // Holds a single item, HREBIK. Its price of 3 differs from the list price of 4 that the test's
    // line carries, which shows whose price won, and its account is there to prove that accounts
    // are not taken over.
    void zapisPolozky(const QString& soubor)
    {
        MemTable t(QStringLiteral("SD3"));
        for (const char* p : {"CISLO", "NAZEV", "UCETPOL"}) t.addField(QLatin1String(p), MemFieldType::String, 15);
        t.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
        for (const char* p : {"PCENA", "PCENAD"}) t.addField(QLatin1String(p), MemFieldType::Currency);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(4711);
        t.FieldByName(QStringLiteral("CISLO")).setAsString(u("HREBIK"));
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(u("Hřebík"));
        t.FieldByName(QStringLiteral("UCETPOL")).setAsString(u("604100"));
        t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(K("3"));
        t.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(K("3.63"));
        ASSERT_TRUE(t.Post());
        ASSERT_TRUE(t.saveToFile(soubor));
    }
};

TEST(DokladPF, TheSiblingFilesAreNamedWhateverTheLetterCase)
{
    // The prefix is matched in either case but written in capitals with the new part number, while
    // the rest of the name and its extension keep their letters. A name with another prefix, such
    // as FV1, gives an empty path.
    EXPECT_EQ(QDir::fromNativeSeparators(SouborCastiPF(u("/v/sd1_x.dat"), 3)), u("/v/SD3_x.dat"));
    EXPECT_EQ(QDir::fromNativeSeparators(SouborCastiPF(u("/v/SD1_4711.DAT"), 2)), u("/v/SD2_4711.DAT"));
    EXPECT_TRUE(SouborCastiPF(u("/v/FV1_4711.DAT"), 2).isEmpty());
}

TEST(DokladPF, GoodsLinesComeAtThePartnersPricesAndTheMissingItemsFromItsFileOrTheLine)
{
    // The head's name is in small letters while its siblings are written as SD2 and SD3, so the
    // reader has to find them across the difference in case.
    Soubory s("sd1_4711.dat");
    ASSERT_NO_FATAL_FAILURE(s.zapisHlavu(4711));
    // The five lines cover the ways a line can go: an item found in the partner's items file, a
    // cost line, a text line, an item known to neither side, and an item we already have.
    ASSERT_NO_FATAL_FAILURE(s.zapisRadky(SouborCastiPF(s.hlava, 2), {{"1", "HREBIK", "100", "2.5", "4"},
                                                                    {"8", "DOPRAVA", "1", "150", "150"},
                                                                    {"X", "TEXT", "1", "0", "0"},
                                                                    {"1", "LEPIDLO", "2", "80", "120"},
                                                                    {"1", "SROUB", "10", "1.5", "2"}}));
    ASSERT_NO_FATAL_FAILURE(s.zapisPolozky(SouborCastiPF(s.hlava, 3)));
    // Stands in for our own items book: the reader asks this predicate whether an item exists, so
    // no database is needed.
    const QSet<QString> zname{u("SROUB")};
    DokladPF d;
    QString chyba;
    ASSERT_TRUE(NactiDokladPF(s.hlava, [&](const QString& c) { return zname.contains(c); }, d, chyba)) << chyba.toStdString();
    EXPECT_EQ(d.faktura.toLongLong(), 2024001);
    EXPECT_EQ(d.dodList.toString(), u("DL-7"));
    EXPECT_EQ(d.cisloObj.toString(), u("OBJ 15"));
    // the cost line (kind 8) and the line without a numeric kind stay out
    QStringList radky;
    // Each line is flattened to item|quantity|purchase price|sale price, so one comparison checks
    // the values, the order and the lines left out. HREBIK sells at 3 from the items file, LEPIDLO
    // at its list price of 120.
    for (const RadekPF& r : d.radkyDokladu)
        radky << r.cislo + u("|") + r.pole.value(u("MNOZ")).value<Currency>().toString(2) + u("|")
                     + r.pole.value(u("CENA")).value<Currency>().toString(2) + u("|")
                     + r.pole.value(u("PCENA")).value<Currency>().toString(2);
    // bought at the partner's selling price; our sale price from its item, else its list price
    EXPECT_EQ(radky, (QStringList{u("HREBIK|100.00|2.50|3.00"), u("LEPIDLO|2.00|80.00|120.00"), u("SROUB|10.00|1.50|2.00")}));
    // SROUB is known to us and the cost and text lines are not goods, which leaves HREBIK and
    // LEPIDLO to be made.
    ASSERT_EQ(d.novePolozky.size(), 2u);
    // from the partner's items file, without its accounts
    EXPECT_EQ(d.novePolozky[0].cislo, u("HREBIK"));
    EXPECT_EQ(d.novePolozky[0].pole.value(u("NAZEV")).toString(), u("Hřebík"));
    EXPECT_FALSE(d.novePolozky[0].pole.contains(u("UCETPOL")));
    // neither we nor its items file know it: from the line, bought at the selling price
    EXPECT_EQ(d.novePolozky[1].cislo, u("LEPIDLO"));
    EXPECT_EQ(d.novePolozky[1].pole.value(u("NAZEV")).toString(), u("Z řádku"));
    // The line's selling price of 80 becomes our purchase price, and its list price of 120 our
    // sale price.
    EXPECT_EQ(d.novePolozky[1].pole.value(u("CENA")).value<Currency>(), K("80"));
    EXPECT_EQ(d.novePolozky[1].pole.value(u("PCENA")).value<Currency>(), K("120"));
    EXPECT_EQ(d.polozky, SouborCastiPF(s.hlava, 3));
}

TEST(DokladPF, WithoutItsLinesFileOnlyTheHeadAndTheItemsCome)
{
    Soubory s("SD1_4711.DAT");
    ASSERT_NO_FATAL_FAILURE(s.zapisHlavu(4711));
    ASSERT_NO_FATAL_FAILURE(s.zapisPolozky(SouborCastiPF(s.hlava, 3)));
    DokladPF d;
    QString chyba;
    // A missing lines file is no error: the read succeeds with an empty lines path. The predicate
    // knows no item, so HREBIK is still offered as new although no line mentions it.
    ASSERT_TRUE(NactiDokladPF(s.hlava, [](const QString&) { return false; }, d, chyba)) << chyba.toStdString();
    EXPECT_TRUE(d.radky.isEmpty());
    EXPECT_TRUE(d.radkyDokladu.empty());
    ASSERT_EQ(d.novePolozky.size(), 1u);
    EXPECT_EQ(d.novePolozky[0].cislo, u("HREBIK"));
}

TEST(DokladPF, AbsurdValuesRefuseTheWholeDocument)
{
    // One quantity is far too large, the other large and negative.
    for (const char* mnoz : {"10000000000000", "-1000000000"}) {
        SCOPED_TRACE(mnoz);
        Soubory s("SD1_4711.DAT");
        ASSERT_NO_FATAL_FAILURE(s.zapisHlavu(4711));
        ASSERT_NO_FATAL_FAILURE(s.zapisRadky(SouborCastiPF(s.hlava, 2), {{"1", "SROUB", "1", "1", "1"}, {"1", "SROUB", mnoz, "1", "1"}}));
        DokladPF d;
        QString chyba;
        // Every item counts as known here, so the missing items file cannot be what causes the
        // refusal.
        EXPECT_FALSE(NactiDokladPF(s.hlava, [](const QString&) { return true; }, d, chyba));
        EXPECT_TRUE(chyba.contains(u("řádek 2"))) << chyba.toStdString();
    }
}

} // namespace dokladpf_test
