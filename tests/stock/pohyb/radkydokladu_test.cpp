// Work on the lines of a stock document that needs no window: the line total
// by the movement class and unit, a text taken out of a description, and the
// item and card data read again into every line (with a card, with the item
// alone, with neither, without a number).
#include <QDate>
#include "books/provadecukonu.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/pohyb/firmapohybu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/radkydokladu.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "support/castky.h"

namespace radkydokladu_test {

using namespace stock::pohyb;
using testsupport::kc;

// Each row runs through the same calculation with the same three prices, so only the class, the
// two price types, the unit and the quantity decide the result.
TEST(CenaCelkovaRadku, QuantityTimesTheClassesPriceAPercentUnitItsHundredth)
{
    struct Pripad {
        const char* typ;
        const char* typCeny;
        const char* typCenyP;
        const char* mj;
        const char* mnoz;
        const char* ocekavano;
        const char* cena;   // the purchase price set, or null
    };
    // Purchase price 50, sale price 200, the item's price 70.
    const Pripad pripady[] = {
        {"PR", "1", "1", "ks", "3", "600", nullptr},
        {"PR", "1", "1", " % ", "10", "20", nullptr},
        {"PR", "1", "1", "%", "0.333", "0.67", nullptr},     // 0.666: to hundredths
        {"SM", "1", "1", "ks", "2", "400", nullptr},
        {"PV", "7", "1", "ks", "2", "400", nullptr},
        {"IN", "1", "1", "ks", "-2", "-400", nullptr},
        {"SP", "1", "1", "ks", "2", "400", nullptr},
        {"SP", "7", "1", "ks", "2", "100", nullptr},         // consumption at purchase prices
        {"NA", "1", "1", "ks", "2", "100", nullptr},
        {"NA", "1", "1", "%", "10", "5", nullptr},
        {"VY", "1", "1", "ks", "2", "100", nullptr},
        {"VY", "1", "9", "ks", "2", "140", "70"},            // production at the item's price
        {"PP", "7", "9", "ks", "2", "100", nullptr},
        {"PR", "1", "1", "ks", "0.005", "1", nullptr},       // 1.00 exactly
        {"NA", "1", "1", "ks", "0.0001", "0.01", nullptr},   // 0.005: halves away from zero
        {"NA", "1", "1", "ks", "-0.0001", "-0.01", nullptr},
    };
    for (const Pripad& p : pripady) {
        // A fresh input for each row, so nothing carries over from the row before.
        VstupCenyCelk v;
        v.typ = QLatin1String(p.typ);
        v.typCeny = QLatin1String(p.typCeny);
        v.typCenyP = QLatin1String(p.typCenyP);
        v.mj = QLatin1String(p.mj);
        v.mnoz = kc(p.mnoz);
        v.cena = kc("50");
        v.pcena = kc("200");
        v.s010Cena = kc("70");
        const CenaCelkRadku r = CenaCelkovaRadku(v);
        // Must stop the test here, because the next check dereferences the optional.
        ASSERT_TRUE(r.cenaCelk.has_value()) << p.typ << " " << p.mj << " " << p.mnoz;
        EXPECT_EQ(*r.cenaCelk, kc(p.ocekavano)) << p.typ << " " << p.mj << " " << p.mnoz;
        EXPECT_EQ(r.cena.has_value(), p.cena != nullptr) << p.typ;
        // EXPECT_EQ above does not stop the test, so both sides are checked again before either is
        // dereferenced.
        if (p.cena && r.cena) {
            EXPECT_EQ(*r.cena, kc(p.cena));
        }
    }
}

// An empty optional means there is nothing to change; a value that is an empty string means the
// text was the whole description.
TEST(PopisBezTextu, EveryOccurrenceGoesAndAnAbsentTextChangesNothing)
{
    // Both occurrences go, but the blanks around them stay: the result is not trimmed.
    EXPECT_EQ(PopisBezTextu(QStringLiteral("ABC 123 ABC"), QStringLiteral("ABC")), QStringLiteral(" 123 "));
    EXPECT_EQ(PopisBezTextu(QStringLiteral("8594001234567"), QStringLiteral("8594001234567")), QString());
    EXPECT_FALSE(PopisBezTextu(QStringLiteral("ABC"), QStringLiteral("abc"))) << "case counts";
    EXPECT_FALSE(PopisBezTextu(QStringLiteral("ABC"), QString()));
    EXPECT_FALSE(PopisBezTextu(QString(), QStringLiteral("X")));
    EXPECT_FALSE(PopisBezTextu(QStringLiteral("ABC"), QString(200, QLatin1Char('A'))));
}

class RadkyDokladuTest : public pohybtest::FirmaPohybu {
protected:
    // The member hides the function of the same name, so the call inside needs its namespace.
    void proved(const char* sql) { testsupport::proved(dm.pFIBDBData, QString::fromUtf8(sql)); }
};

// The memory tables and the service over them, without a window. Members are initialised in
// declaration order, so p, s and dotazy must stay above sl, which is built from them.
struct RadkyOkna {
    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    SluzbaPohybu sl{p, s, dotazy};
    RadkyOkna() { sl.Definuj(); }
    // Writes five fields only. SK, TYPD, VAHA, S010CENA, POPIS, KATSLEV and MNOZREZ are left
    // alone, so the values checked for them later come from the reading.
    void radek(int sklad, const QString& cislo, const char* nazev, const char* pcena)
    {
        MemTable& r = p.S092;
        r.Append();
        r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        r.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        r.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8(nazev));
        r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc(pcena));
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("1"));
        r.Post();
    }
};

TEST_F(RadkyDokladuTest, TheCardAndItemDataComeIntoEveryLine)
{
    // The item's sale price 100 differs from the 110 and 90 on its cards, so the price in a line
    // tells which row it came from.
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, VAHA, CENA, PCENA, PCENAD, KATSLEV) "
           "values ('KLA', 'KLADIVO', 'ks', '1', '30', '2', 1.5, 70, 100, 121, 'K1')");
    // This item gets no card, which makes the case of the item alone.
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, VAHA, CENA, PCENA, PCENAD) "
           "values ('BEZ', 'BEZ KARTY', 'ks', '1', '40', '1', 2, 30, 50, 60)");
    proved("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, MNOZREZ) "
           "values (1, 'KLA', 'KLADIVO NOVE', 'tesarske', 'ks', 20, 110, 133.1, 4)");
    // The same number on a second card: only the warehouse tells the two apart.
    proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA, PCENAD) values (2, 'KLA', 'KLADIVO 2', 'ks', 5, 90, 108.9)");
    RadkyOkna o;
    o.sl.StartPorizeni(false);
    MemTable& r = o.p.S092;
    // Emptied after the start, so that record numbers 1 to 5 below match the five lines added
    // next.
    r.EmptyTable();
    o.radek(1, QStringLiteral("KLA"), "stary nazev", "1");
    o.radek(2, QStringLiteral("KLA"), "druhy sklad", "2");
    o.radek(1, QStringLiteral("BEZ"), "jen polozka", "3");
    o.radek(1, QStringLiteral("NENI"), "nic", "4");
    o.radek(1, QString(), "bez cisla", "5");
    // Starts from the last line, so ending on the first one has to be the work of the call.
    r.Last();

    NactiUdajePolozek(r);

    // Has to come before the lambdas are used, since they move the current record.
    EXPECT_EQ(r.RecNo(), 1) << "the first line is current";
    const auto pole = [&r](int i, const char* n) {
        r.setRecNo(i);
        return r.FieldByName(QLatin1String(n)).AsString().trimmed();
    };
    const auto castka = [&r](int i, const char* n) {
        r.setRecNo(i);
        return r.FieldByName(QLatin1String(n)).AsCurrency();
    };
    // The card's name wins over the item's KLADIVO.
    EXPECT_EQ(pole(1, "NAZEV"), QStringLiteral("KLADIVO NOVE"));
    EXPECT_EQ(pole(1, "POPIS"), QStringLiteral("tesarske"));
    EXPECT_EQ(castka(1, "PCENA"), kc("110"));
    EXPECT_EQ(castka(1, "MNOZREZ"), kc("4"));
    // The item's purchase price, kept beside the card's sale price; the group, discount category
    // and weight below come from the item too.
    EXPECT_EQ(castka(1, "S010CENA"), kc("70"));
    EXPECT_EQ(pole(1, "SK"), QStringLiteral("30"));
    EXPECT_EQ(pole(1, "KATSLEV"), QStringLiteral("K1"));
    EXPECT_EQ(castka(1, "VAHA"), kc("1.5"));
    EXPECT_EQ(pole(2, "NAZEV"), QStringLiteral("KLADIVO 2")) << "the card of the line's own warehouse";
    EXPECT_EQ(castka(2, "PCENA"), kc("90"));
    EXPECT_EQ(pole(3, "NAZEV"), QStringLiteral("jen polozka")) << "without a card the item's values alone";
    // The line keeps its own 3 and does not take the item's sale price 50.
    EXPECT_EQ(castka(3, "PCENA"), kc("3"));
    EXPECT_EQ(pole(3, "SK"), QStringLiteral("40"));
    EXPECT_EQ(castka(3, "S010CENA"), kc("30"));
    EXPECT_EQ(pole(3, "TYPD"), QStringLiteral("1"));
    EXPECT_EQ(pole(4, "NAZEV"), QStringLiteral("nic")) << "neither card nor item: the line stays";
    EXPECT_EQ(castka(4, "PCENA"), kc("4"));
    EXPECT_EQ(pole(5, "NAZEV"), QStringLiteral("bez cisla"));
    // No line is left open for editing, and none was added or dropped, not even those that found
    // nothing.
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    EXPECT_EQ(r.RecordCount(), 5);
}

} // namespace radkydokladu_test
