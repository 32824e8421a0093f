// Checking and writing a customer order on a fresh firm: the refusals, the
// number from the "OP" series in the same commit, the head's marks, the
// lines renumbered and kept by ID over a correction, the prices and VAT
// bands, the reservations (the card's and the free ones), the catalogue
// numbers, the change queue, the internal orders' issue terms on a set clock,
// their WMS split and shortages; and the seller's code question.
#include <QDate>
#include <QDateTime>
#include <QInputDialog>
#include "accounting/faktury/kontrolafv.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/zapisfv.h"
#include "books/sluzbaknihy.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/doklady/sestavovac.h"
#include "stock/forms01.h"
#include "stock/karty/kontext.h"
#include "stock/polozky/sluzbapolozek.h"
#include "stock/objednavky/souctyobjednavky.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "support/castky.h"
#include "stock/objednavky/zapis_fixture.h"
#include "platform/programtime.h"

// Every name of this file lives in its namespace, tests included: the
// folder's files are compiled as one unit.
namespace zapis_test {

using namespace stock::objednavky;
using testsupport::kc;

// ---- the rules without a database

TEST(PravidlaZapisuObjednavky, TheEarliestIssueTermIsTheNextFiveMinutesAfterHalfAnHour)
{
    // The fixed day matters for the cases that roll past midnight, where dnu counts the days
    // added. Tracing 13:47: half an hour later is 14:17, and the next multiple of five is 14:20.
    // At 10:00 the sum 10:30 is already a multiple, so the term becomes 10:35.
    const QDate dnes(2024, 3, 13);
    const struct {
        QTime ted;
        int dnu;      // days after today
        QTime cas;
    } pripady[] = {
        {{13, 47}, 0, {14, 20}},
        {{13, 45}, 0, {14, 20}},   // 14:15 is a multiple already, yet the minute moves at least once
        {{10, 0}, 0, {10, 35}},
        {{13, 47, 59}, 0, {14, 20}},
        {{23, 0}, 0, {23, 35}},
        {{23, 28}, 1, {0, 3}},     // hour 24 reads as no time: now + 35 minutes, on the next day
        {{23, 45}, 1, {0, 20}},    // past midnight it is the next day's time
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ted.toString().toStdString());
        // The current moment is passed in as an argument, so the rule is tested without touching
        // the replaceable clock that the internal order tests set.
        const TerminVydeje t = NejdrivejsiTerminVydeje(QDateTime(dnes, p.ted));
        // Date and time are compared separately because the result keeps them apart. A right time
        // on the wrong day is the likely slip for the cases after 23:25, and this line catches it.
        EXPECT_EQ(t.termin, dnes.addDays(p.dnu));
        EXPECT_EQ(t.cas, p.cas);
    }
}

TEST(PravidlaZapisuObjednavky, TheNextWorkingDaySkipsTheWeekend)
{
    // The four dates are one run of days: a midweek day moves by one, while Friday, Saturday and
    // Sunday all land on the same Monday, moving by three, two and one day.
    EXPECT_EQ(DalsiPracovniDen(QDate(2024, 3, 13)), QDate(2024, 3, 14));   // Wednesday
    EXPECT_EQ(DalsiPracovniDen(QDate(2024, 3, 15)), QDate(2024, 3, 18));   // Friday
    EXPECT_EQ(DalsiPracovniDen(QDate(2024, 3, 16)), QDate(2024, 3, 18));   // Saturday
    EXPECT_EQ(DalsiPracovniDen(QDate(2024, 3, 17)), QDate(2024, 3, 18));   // Sunday
}

TEST(PravidlaZapisuObjednavky, TheDerivedPriceIsRoundedToThreeDecimals)
{
    // sDph says which of the two prices was entered. The entered one must come back unchanged,
    // even with four decimals, and the other is derived from it and rounded to three. Whatever
    // stood in the derived price before is ignored, as the row with 5 and 50 shows.
    const struct {
        bool sDph;
        const char *pcena, *pcenad, *sazba, *ocekPcena, *ocekPcenad;
    } pripady[] = {
        {true, "0", "121", "21", "100", "121"},
        {false, "100", "0", "21", "100", "121"},
        {true, "0", "1", "21", "0.826", "1"},          // 0.8264…
        {true, "0", "10", "15", "8.696", "10"},        // 8.69565…
        {false, "0.0025", "0", "0", "0.0025", "0.003"},   // a half goes away from zero
        {false, "-1.2345", "0", "0", "-1.2345", "-1.235"},
        {true, "5", "50", "0", "50", "50"},            // a price entered with VAT wins over the other
        // worked by hand: with VAT × 100 / (100 + rate), without × (100 + rate) / 100
        {true, "0", "12.34", "12", "11.018", "12.34"},      // 1234 / 112 = 11.017857…
        {false, "12.34", "0", "12", "12.34", "13.821"},     // 12.34 × 1.12 = 13.8208
        {false, "0.0125", "0", "12", "0.0125", "0.014"},    // 0.014 exactly
        {false, "0.0375", "0", "12", "0.0375", "0.042"},    // 0.042 exactly
        {true, "0", "0.0605", "21", "0.05", "0.0605"},      // 0.05 exactly
        {false, "8.2645", "0", "21", "8.2645", "10"},       // 10.000045 → 10.000
        {false, "0.1237", "0", "21", "0.1237", "0.15"},     // 0.149677 → 0.150
        {false, "0.0045", "0", "21", "0.0045", "0.005"},    // 0.005445: the half of the third decimal is passed
        {false, "0.0037", "0", "21", "0.0037", "0.004"},    // 0.004477: below the half, never 0.0045 then 0.005
        {true, "0", "0.17", "21", "0.14", "0.17"},          // 0.140495…: never 0.1405 then 0.141
        {true, "0", "0.66", "21", "0.545", "0.66"},         // 0.545454…: never 0.5455 then 0.546
        {true, "0", "-0.17", "21", "-0.14", "-0.17"},
        {false, "33.333", "0", "0", "33.333", "33.333"},
        {true, "0", "33.3335", "0", "33.334", "33.3335"},   // at 0 % the price without VAT is still three decimals
        {false, "1000000", "0", "21", "1000000", "1210000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.pcena) + "/" + p.pcenad + " at " + p.sazba);
        // The rule takes the mode first, then the price without VAT, the price with VAT and the
        // rate in percent. Swapping the two prices would still compile, so the order has to be
        // watched.
        const std::optional<CenyObjednavky> c = CenyRadkuObjednavky(p.sDph, kc(p.pcena), kc(p.pcenad), kc(p.sazba));
        // The result is optional, so it is asserted before it is dereferenced. A failure here
        // leaves the whole test, not just this row.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->pcena, kc(p.ocekPcena));
        EXPECT_EQ(c->pcenad, kc(p.ocekPcenad));
    }
    // A rate of -100 % leaves nothing to divide by; a price beyond a hundred
    // trillion has no price with VAT: the rule gives nothing, never a figure.
    EXPECT_FALSE(CenyRadkuObjednavky(true, kc("0"), kc("121"), kc("-100")));
    // 90 trillion at 21 % would be 108.9 trillion with VAT, past the limit of one hundred
    // trillion, although the entered price itself lies below it.
    EXPECT_FALSE(CenyRadkuObjednavky(false, kc("90000000000000"), kc("0"), kc("21")));
    EXPECT_TRUE(CenyRadkuObjednavky(false, kc("121"), kc("0"), kc("-100")));   // × 0 / 100 is a price of 0
}

// The total of a line and the sums of the lines as the order window shows them.
TEST(PravidlaZapisuObjednavky, TheLineTotalIsQuantityTimesTheEnteredPriceRoundedOnceToHellers)
{
    // sDph picks the price that is multiplied, and the other one has no influence: 7 pieces give
    // 86.38 from 12.34 with VAT, but 77.126 and so 77.13 from 11.018 without it.
    const struct {
        bool sDph;
        const char *mnoz, *pcena, *pcenad, *celkem;
    } pripady[] = {
        {false, "4", "10", "12.1", "40"},
        {true, "4", "10", "12.1", "48.4"},
        {true, "7", "11.018", "12.34", "86.38"},
        {false, "7", "11.018", "12.34", "77.13"},        // 77.126
        {false, "3", "0.005", "0", "0.02"},              // 0.015: a half away from zero
        {false, "-3", "0.005", "0", "-0.02"},
        {false, "0.333", "0.015", "0", "0"},             // 0.004995, never 0.0050 then 0.01
        {false, "1.5", "33.333", "0", "50"},             // 49.9995
        {false, "0", "10", "0", "0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.mnoz) + " × " + (p.sDph ? p.pcenad : p.pcena));
        const std::optional<Currency> c = CelkemRadkuObjednavky(p.sDph, kc(p.mnoz), kc(p.pcena), kc(p.pcenad));
        // An empty result means the total is out of range, so it must be ruled out before the
        // value is read.
        ASSERT_TRUE(c);
        EXPECT_EQ(*c, kc(p.celkem));
    }
    // Ten million times ten million is exactly the limit, and the limit itself is already refused.
    // The next check takes a price one heller lower, 99 999 999 900 000 in total, which still gets
    // a value.
    EXPECT_FALSE(CelkemRadkuObjednavky(false, kc("10000000"), kc("10000000"), kc("0")));   // a hundred trillion
    EXPECT_TRUE(CelkemRadkuObjednavky(false, kc("10000000"), kc("9999999.99"), kc("0")));
}

TEST(PravidlaZapisuObjednavky, TheVatBandFollowsTheDocumentsVatType)
{
    // Under type 000 the line's own digit decides, and text that is no band falls back to 1. The
    // other types fix the band whatever the line says, so 410 turns a line of band 2 into 4. Two
    // rows bound this: a line already in band 9 stays there even under 410, and the unknown type
    // 999 ends in 9.
    const struct {
        const char *typDph, *typD;
        int pasmo;
    } pripady[] = {
        {"000", "2", 2}, {"000", "1", 1}, {"000", "8", 8}, {"000", "x", 1}, {"000", "", 1},
        {"410", "2", 4}, {"430", "2", 5}, {"440", "1", 6}, {"530", "2", 7}, {"215", "2", 1},
        {"210", "1", 2}, {"910", "2", 9}, {"410", "9", 9}, {"999", "1", 9},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.typDph) + "/" + p.typD);
        EXPECT_EQ(PasmoDphObjednavky(QLatin1String(p.typDph), QLatin1String(p.typD)), p.pasmo);
    }
    // The three rates are passed in the order of bands 1, 2 and 8. They differ from each other
    // here, so a mix-up of the arguments would show.
    EXPECT_EQ(SazbaPasmaObjednavky(1, kc("12"), kc("21"), kc("10")), kc("12"));
    EXPECT_EQ(SazbaPasmaObjednavky(2, kc("12"), kc("21"), kc("10")), kc("21"));
    EXPECT_EQ(SazbaPasmaObjednavky(8, kc("12"), kc("21"), kc("10")), kc("10"));
    // These bands have a zero rate of their own, whatever rates the document carries. Band 9 is
    // included, so a document that keeps the line's rate must not take it from this function.
    for (int pasmo : {0, 4, 5, 6, 7, 9}) EXPECT_EQ(SazbaPasmaObjednavky(pasmo, kc("12"), kc("21"), kc("10")), kc("0"));
}

TEST(PravidlaZapisuObjednavky, TheWmsPrefixSearchesTheWarehouseAsText)
{
    // Warehouses 2 and 7 keep the mark W, also when it comes padded with spaces. Warehouse 12 gets
    // N although it contains the digit 2, and a mark that is N already stays N even for warehouse
    // 2.
    EXPECT_EQ(PrefixWms(QStringLiteral("W"), 2), QStringLiteral("W"));
    EXPECT_EQ(PrefixWms(QStringLiteral(" W "), 7), QStringLiteral("W"));
    EXPECT_EQ(PrefixWms(QStringLiteral("W"), 12), QStringLiteral("N"));
    EXPECT_EQ(PrefixWms(QStringLiteral("W"), 3), QStringLiteral("N"));
    EXPECT_EQ(PrefixWms(QStringLiteral("N"), 2), QStringLiteral("N"));
    // The key is the prefix, the day as yyyyMMdd, an underscore, the hour and minute, and the
    // trimmed item class, with nothing between the time and the class.
    EXPECT_EQ(KlicWms(QStringLiteral("W"), QDateTime(QDate(2024, 3, 13), QTime(14, 20)), QStringLiteral(" ABC ")),
              QStringLiteral("W20240313_1420ABC"));
}

// ---- the write on a fresh firm

TEST_F(ZapisObjednavkyTest, ANewOrderIsWrittenUnderItsReservedNumberWithItsLinesAndHistory)
{
    // The usual course of these tests: nova starts an order, radek adds its lines and zapis writes
    // it and returns its number, or 0 when the write was refused.
    Objednavka o;
    nova(o);
    radek(o, {"A1", "3"});
    radek(o, {nullptr, "0"});   // an empty line
    radek(o, {"B2", "2", "50", "60.5"});
    const int64_t cislo = zapis(o);
    // The messages collected during the write are printed on failure, because the returned 0 alone
    // does not tell which check refused the order.
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(ZapsanaCisla(), QList<int64_t>{cislo});
    EXPECT_EQ(o.s.evidCis, cislo);
    // The number must also get back into the entry's own head, so the order on screen is the one
    // that was stored.
    EXPECT_EQ(o.p.S241.FieldByName("EVIDCIS").AsInt64(), cislo);
    EXPECT_TRUE(o.p.S241.isActive());
    EXPECT_TRUE(o.p.S242.isActive());
    // All three lines are still in the entry, the empty one too. Leaving it out concerns what goes
    // to the database, where two lines are expected, and does not delete the user's row.
    EXPECT_EQ(o.p.S242.RecordCount(), 3);
    const QString n = QString::number(cislo);
    EXPECT_EQ(radky("select EVIDCIS, KNIHA, NAZEVDO, ZMENAPOL, BP, TISKEXP, UZEL, CUZPR, CU, WMSZNAK, WMSZPRAC, KODOZ from S041"),
              QStringList{n + "|1|Beta a.s.|N|N|N|3|4|4|W|0|0"});
    EXPECT_EQ(radky("select EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZREZ, MNOZDOD, PCENA, PCENAD, TYPD, SAZBADPH, CU from S042 order by RADEK"),
              (QStringList{n + "|1|A1|3|0|0|100|121|2|21|4", n + "|2|B2|2|0|0|50|60.5|2|21|4"}));
    EXPECT_EQ(radky("select EVIDCIS, TEXT, CU from S072"), QStringList{n + "|Zápis objednávky|4"});
    // The number is the series' own, reserved with the order.
    EXPECT_EQ(radky("select CISDOK from H016 where TYP = 'OP' and KOD = 1"), QStringList{n});
    // The series has moved to the number just used, which is why the following order in the same
    // book gets this number plus one.
    EXPECT_EQ(hodnota("select MINCISLO from H015 where TYPKNIHY = 'OP' and KOD = 1"), n);
    // Without a reservation date nothing is reserved on the cards.
    EXPECT_EQ(radky("select CISLO, MNOZREZ from S011 order by CISLO"), (QStringList{"A1|0", "B2|0"}));

    // The next order takes the next number.
    Objednavka d;
    // A different partner in the same book: the series belongs to the book, so the numbers run on
    // across partners.
    nova(d, "Gama");
    radek(d, {"A1", "1"});
    EXPECT_EQ(zapis(d), cislo + 1);
}

TEST_F(ZapisObjednavkyTest, ACorrectionRenumbersTheLinesAndKeepsTheIdOfEveryKeptLine)
{
    Objednavka o;
    nova(o);
    radek(o, {"A1", "3"});
    radek(o, {"B2", "2"});
    radek(o, {"A1", "7", "10", "12.1"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    const QString n = QString::number(cislo);
    const QString idB2 = hodnota("select ID from S042 where RADEK = 2");
    const QString idA7 = hodnota("select ID from S042 where RADEK = 3");

    Objednavka k;
    // The correction works in a second entry loaded from the database, so nothing left in the
    // first one can help it pass.
    oprava(k, cislo);
    ASSERT_EQ(k.p.S242.RecordCount(), 3);
    // The first line goes, the others change, a new one comes.
    k.p.S242.First();
    k.p.S242.Delete();
    // The cursor is put explicitly on the first remaining line, B2, rather than relying on where
    // the delete left it.
    k.p.S242.First();
    k.p.S242.Edit();
    // The entry holds the quantity in MNOZ, while the database column checked below is MNOZOBJ.
    k.p.S242.FieldByName("MNOZ").setAsCurrency(kc("5"));
    k.p.S242.Post();
    // The added line repeats item B2, which is already in the order. A write that paired lines by
    // item number instead of by ID would confuse the two, and the ID checks below would fail.
    radek(k, {"B2", "1", "40", "48.4"});
    k.hlava("NAZEVDO", QStringLiteral("Beta a.s. - sklad"));
    ASSERT_EQ(zapis(k), cislo) << k.dotazy.texty.join(" | ").toStdString();

    EXPECT_EQ(radky("select EVIDCIS, NAZEVDO from S041"), QStringList{n + "|Beta a.s. - sklad"});
    const QStringList r = radky("select RADEK, ID, CISLO, MNOZOBJ from S042 order by RADEK");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], "1|" + idB2 + "|B2|5");
    EXPECT_EQ(r[1], "2|" + idA7 + "|A1|7");
    // The ID of the new line is not known beforehand, so only the start and the end of the row are
    // compared here. The two checks after this one make sure that it is not the ID of a kept line.
    EXPECT_TRUE(r[2].startsWith("3|") && r[2].endsWith("|B2|1")) << r[2].toStdString();
    EXPECT_NE(r[2].section('|', 1, 1), idB2);
    EXPECT_NE(r[2].section('|', 1, 1), idA7);
    EXPECT_EQ(radky("select TEXT from S072 order by ID"), (QStringList{"Zápis objednávky", "Oprava objednávky"}));
    // A correction takes no new number.
    EXPECT_EQ(hodnota("select count(*) from H016 where TYP = 'OP'"), "1");
}

TEST_F(ZapisObjednavkyTest, PricesFollowTheWayTheyAreEnteredAndTheBandTheDocumentsVatType)
{
    const struct {
        const char* pripad;
        // With 1 the price with VAT is the entered one and the other is derived from it; with 0 it
        // is the other way round.
        int objPPCena;
        const char* typDph;
        // The members of a line run: item, quantity, price without VAT, price with VAT, warehouse,
        // band, rate, catalogue number. The row for band 1 passes a rate of 0 and still expects
        // 12, because the rate comes from the document's band. Only the row for 910 expects the
        // line's own rate: 100 at 15 % gives 115.
        Radek r;
        const char* ocekavano;   // PCENA|PCENAD|TYPD|SAZBADPH
    } pripady[] = {
        {"entered with VAT", 1, "000", {"A1", "1", "0", "121"}, "100|121|2|21"},
        {"entered without VAT", 0, "000", {"A1", "1", "100", "0"}, "100|121|2|21"},
        {"band 1", 0, "000", {"A1", "1", "100", "0", 1, "1", "0"}, "100|112|1|12"},
        {"document 410", 0, "410", {"A1", "1", "100", "0"}, "100|100|4|0"},
        {"document 910 keeps the rate", 0, "910", {"A1", "1", "100", "0", 1, "2", "15"}, "100|115|9|15"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        // The query at the end of the loop has no condition and expects a single row, so the lines
        // and heads of the previous case must go first. The number series runs on, which is why
        // the number is only tested for being above zero.
        proved("delete from S042");
        proved("delete from S041");
        TS001.ObjPPCena = int16_t(p.objPPCena);
        Objednavka o;
        nova(o);
        // The document's VAT type is set before the write, since the write derives the band and
        // the rate of each line from it.
        o.s.S003.TypDPH = p.typDph;
        radek(o, p.r);
        ASSERT_GT(zapis(o), 0) << o.dotazy.texty.join(" | ").toStdString();
        EXPECT_EQ(radky("select PCENA, PCENAD, TYPD, SAZBADPH from S042"), QStringList{p.ocekavano});
    }
}

// The walk over the lines after one changes, without the window: each
// line's band and rate, the carrier its text names, and the sums of the
// status bar, worked by hand from the line values kept to four decimals.
TEST_F(ZapisObjednavkyTest, TheRecalculationOfTheLinesSumsTheLineValuesRoundedOnce)
{
    Objednavka o;
    nova(o);
    // The head starts with another carrier than the one named in the third line's text, so the
    // final DHL can only come from the walk over the lines.
    o.hlava("ZPUSDOPR", QStringLiteral("PPL"));
    // cislo, mnoz, pcena, pcenad, sklad, typD; then CENA, VAHA, OBJEM, TYPALTPOL, POPIS
    const struct {
        // The members stand in the order given above. Worked sums without VAT: 1.5 × 2.35 is
        // 3.525, twice, plus 3 × 0.005, which is 0.015, makes 7.065. Rounding each line to hellers
        // first would give 3.53 + 3.53 + 0.02 = 7.08, so the table tells the two ways apart.
        Radek r;
        const char *cena, *vaha, *objem, *alt, *popis;
    } radky[] = {
        {{"A1", "1.5", "2.35", "2.844", 1, "2"}, "1.99", "2", "0.5", "", ""},          // 2.985, 3.525, 4.266
        {{"B2", "1.5", "2.35", "2.844", 1, "2"}, "1.99", "0", "0", "S", ""},           // a related item added below its line
        {{"A1", "3", "0.005", "0.006", 1, "1"}, "0", "0.1", "0", "#", "přes DHL"},     // 0, 0.015, 0.018
    };
    // The local array hides the fixture's query helper of the same name, so radky cannot be called
    // as a function inside this test.
    for (const auto& x : radky) {
        radek(o, x.r);
        MemTable& t = o.p.S242;
        // The row that radek has just added is still the current one, and it is opened again for
        // the fields that a Radek does not carry.
        t.Edit();
        t.FieldByName("CENA").setAsCurrency(kc(x.cena));
        t.FieldByName("VAHA").setAsCurrency(kc(x.vaha));
        t.FieldByName("OBJEM").setAsCurrency(kc(x.objem));
        t.FieldByName("TYPALTPOL").setAsString(x.alt);
        t.FieldByName("POPIS").setAsString(QString::fromUtf8(x.popis));
        t.Post();
    }
    // The document's VAT type comes first, then its rates for bands 1, 2 and 8, in the same order
    // as SazbaPasmaObjednavky takes them.
    const PrepocetObjednavky d{QStringLiteral("000"), kc("12"), kc("21"), kc("10")};
    const struct {
        // The option decides about the line marked S. Without it the price sum is 7.065 − 3.525 =
        // 3.54, and the cost is that of one line, 2.985. The line marked # counts in both cases.
        int altPolR;
        const char *cena, *pcena, *pcenad;
    } pripady[] = {
        {0, "5.97", "7.065", "8.55"},   // every line counts
        {1, "2.985", "3.54", "4.284"},   // the related item's line does not
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.altPolR);
        TS001.ObjPAltPolR = int16_t(p.altPolR);
        // The second pass walks over lines that the first one has already recalculated, so the
        // result must not depend on how many times the walk has run.
        const SouctyObjednavky s = PrepoctiRadkyObjednavky(o.p, d);
        EXPECT_EQ(s.cena, kc(p.cena));
        EXPECT_EQ(s.pcena, kc(p.pcena));
        EXPECT_EQ(s.pcenad, kc(p.pcenad));
        // The quantity stays 1.5 + 1.5 + 3 = 6 under both settings: the option takes the related
        // line out of the value sums, not out of the quantity.
        EXPECT_EQ(s.mnoz, kc("6"));
        // Weight and volume are per unit and get multiplied by the quantity: 1.5 × 2 + 3 × 0.1 =
        // 3.3, and below 1.5 × 0.5 = 0.75.
        EXPECT_EQ(s.vaha, kc("3.3"));
        EXPECT_EQ(s.objem, kc("0.75"));
        EXPECT_EQ(s.mimoRozsah, 0);
        // The sum can also be asked for by a code: PR gives the selling price without VAT and PO
        // the cost.
        EXPECT_EQ(s.hodnota(QStringLiteral("PR")), kc(p.pcena));
        EXPECT_EQ(s.hodnota(QStringLiteral("PO")), kc(p.cena));
    }
    QStringList pasma;
    // The walk has written the band and the rate into the lines themselves. Both lines of band 2
    // carry 21, the line of band 1 carries 12.
    for (o.p.S242.First(); !o.p.S242.Eof(); o.p.S242.Next())
        pasma << o.p.S242.TextPole("TYPD").trimmed() + "|" + o.p.S242.CastkaPole("SAZBADPH").toString(0);
    EXPECT_EQ(pasma, (QStringList{"2|21", "2|21", "1|12"}));
    EXPECT_EQ(o.p.S241.TextPole("ZPUSDOPR").trimmed(), QStringLiteral("DHL"));

    // A line of ten million at ten million is left out of the value sums, and said so.
    TS001.ObjPAltPolR = 0;
    // The product reaches the hundred trillion that a line total refuses. The line is counted in
    // mimoRozsah and the price sum keeps its former 7.065, while the quantity still grows from 6
    // to 10000006.
    radek(o, {"B2", "10000000", "10000000", "0"});
    const SouctyObjednavky s = PrepoctiRadkyObjednavky(o.p, d);
    EXPECT_EQ(s.mimoRozsah, 1);
    EXPECT_EQ(s.pcena, kc("7.065"));
    EXPECT_EQ(s.mnoz, kc("10000006"));
}

// A line whose price the rule refuses (the rate of -100 % a document of type
// "910" keeps, a price with VAT beyond a hundred trillion) stops the write
// with a message naming the line: nothing is written, the entry keeps its lines.
TEST_F(ZapisObjednavkyTest, ALinePriceTheRuleRefusesWritesNothing)
{
    const struct {
        // The first case divides by 100 − 100 = 0. The second would have a price with VAT of 108.9
        // trillion.
        const char* pripad;
        int objPPCena;
        Radek r;
    } pripady[] = {
        {"rate of -100 % with VAT", 1, {"A1", "1", "0", "121", 1, "2", "-100"}},
        {"price beyond range", 0, {"A1", "1", "90000000000000", "0", 1, "2", "21"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TS001.ObjPPCena = int16_t(p.objPPCena);
        Objednavka o;
        nova(o);
        // This type keeps the rate entered in the line. Under type 000 the rate would come from
        // the document's band, and the −100 % would not reach the price rule.
        o.s.S003.TypDPH = "910";
        radek(o, p.r);
        EXPECT_EQ(zapis(o), 0);
        // The message must name the line by its number and item, so that the user finds it in a
        // long order. The text is searched for, not compared whole, so other words may stand
        // around it.
        EXPECT_TRUE(o.dotazy.texty.join(" | ").contains(QStringLiteral("Položka 1 (A1): cenu s DPH a bez DPH nelze spočítat")))
            << o.dotazy.texty.join(" | ").toStdString();
        EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
        // A refused write leaves the entry as it was, ready to be corrected and written again.
        EXPECT_EQ(o.p.S242.RecordCount(), 1);
    }
}

TEST_F(ZapisObjednavkyTest, AnIncompleteOrderIsRefusedAndNothingIsWritten)
{
    const struct {
        const char* pripad;
        // Each case starts from an order that would pass and spoils one thing in it, so the
        // refusal can be put down to that one thing.
        std::function<void(Objednavka&)> zmena;
        const char* zprava;
    } pripady[] = {
        {"no book", [](Objednavka& o) { o.hlava("KNIHA", 0); }, "Nebyla zadána kniha objednávek !\rObjednávku nelze zapsat !"},
        {"no book at all", [](Objednavka& o) { o.hlava("KNIHA", QVariant()); },
         "Nebyla zadána kniha objednávek !\rObjednávku nelze zapsat !"},
        {"no partner", [](Objednavka& o) { o.hlava("NAZEVDO", QStringLiteral("   ")); },
         "Nebyl zadán název odběratele !\rObjednávku nelze zapsat !"},
        {"no date", [](Objednavka& o) { o.hlava("DATUM", QVariant()); },
         "Nebyl zadán datum vystavení !\rObjednávku nelze zapsat !"},
        {"only empty lines",
         [](Objednavka& o) {
             // The line added by the loop is thrown away first. What remains is a table that has a
             // row but no item, which must count the same as a table without rows.
             o.p.S242.EmptyTable();
             radek(o, {nullptr, "0"});
         },
         "Nebyly zadány žádné položky !\rObjednávku nelze zapsat !"},
        {"no lines", [](Objednavka& o) { o.p.S242.EmptyTable(); },
         "Nebyly zadány žádné položky !\rObjednávku nelze zapsat !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        Objednavka o;
        nova(o);
        radek(o, {"A1", "1"});
        // The change comes after the valid line is added, because two of the cases have to remove
        // that line.
        p.zmena(o);
        EXPECT_EQ(zapis(o), 0);
        // The whole list is compared, so exactly one message may appear: the check has to stop at
        // the first fault it finds.
        EXPECT_EQ(o.dotazy.texty, QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    }
}

TEST_F(ZapisObjednavkyTest, ASeriesThatGivesNoNumberStopsTheWrite)
{
    Objednavka o;
    nova(o);
    // The book is filled in, so the order passes the check of its head, and the refusal comes
    // later, when a number is to be taken.
    o.hlava("KNIHA", 7);   // no series OP-7
    radek(o, {"A1", "1"});
    EXPECT_EQ(zapis(o), 0);
    ASSERT_EQ(o.dotazy.texty.size(), 1) << o.dotazy.texty.join(" | ").toStdString();
    // Only the closing sentence is compared. The beginning tells why no number was given, and this
    // test does not fix its wording.
    EXPECT_TRUE(o.dotazy.texty[0].endsWith(QStringLiteral("Objednávku nelze zapsat !"))) << o.dotazy.texty[0].toStdString();
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    // The lines stay for the user to write again.
    EXPECT_TRUE(o.p.S242.isActive());
    EXPECT_EQ(o.p.S242.RecordCount(), 1);
}

TEST_F(ZapisObjednavkyTest, ASellerCodeNamesTheOrdersUserUnderModeOne)
{
    // Both conditions must hold for the code to replace the user: mode 1 and a code other than
    // zero. Mode 2 with code 7 and mode 1 with code 0 both leave the 4.
    const struct {
        int rezim;
        int kodProd;
        const char* cu;
    } pripady[] = {{1, 7, "7"}, {2, 7, "4"}, {1, 0, "4"}};
    for (const auto& p : pripady) {
        // The mode and the code are joined into one figure for the trace, so the three cases read
        // 107, 207 and 100.
        SCOPED_TRACE(p.rezim * 100 + p.kodProd);
        proved("delete from S042");
        proved("delete from S041");
        TS001.PPKodProd = int16_t(p.rezim);
        Objednavka o;
        nova(o);
        o.s.kodProd = p.kodProd;
        radek(o, {"A1", "1"});
        ASSERT_GT(zapis(o), 0);
        // CUZPR stays 4 in all three cases: the seller's code changes CU alone.
        EXPECT_EQ(radky("select CU, CUZPR from S041"), QStringList{QString(p.cu) + "|4"});
    }
}

TEST_F(ZapisObjednavkyTest, AReservationDateReservesEveryLineAndTheCardsFollow)
{
    Objednavka o;
    nova(o);
    // The reservation date in the head is what switches the reserving on. The first test of the
    // write leaves it out and expects zeros on the cards.
    o.hlava("DATREZER", QDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    radek(o, {"A1", "3"});
    radek(o, {"B2", "2"});
    // A1 comes a second time so that the card has to add up its lines: 3 + 4 = 7.
    radek(o, {"A1", "4"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(radky("select RADEK, MNOZREZ from S042 order by RADEK"), (QStringList{"1|3", "2|2", "3|4"}));
    EXPECT_EQ(radky("select CISLO, MNOZREZ from S011 order by CISLO"), (QStringList{"A1|7", "B2|2"}));

    // Corrected without the date, the order reserves nothing any more.
    Objednavka k;
    oprava(k, cislo);
    // The date is removed by setting the field to null. The lines must drop to zero and the cards
    // with them; a write that just skipped the reserving step would leave 7 and 2 behind.
    k.hlava("DATREZER", QVariant());
    ASSERT_EQ(zapis(k), cislo) << k.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(radky("select RADEK, MNOZREZ from S042 order by RADEK"), (QStringList{"1|0", "2|0", "3|0"}));
    EXPECT_EQ(radky("select CISLO, MNOZREZ from S011 order by CISLO"), (QStringList{"A1|0", "B2|0"}));
}

TEST_F(ZapisObjednavkyTest, AJobOrderTakesOverTheFreeReservationOnceOnly)
{
    // The free reservations as the reservation dialogs keep them.
    proved("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (9999999999, 1, '2024-03-01', 'Volné rezervace')");
    proved("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, ZAKAZKA, POZNAMKA3) "
           "values (9999999999, 1, 1, 'A1', 4, 0, 5, 'rez. Novák')");
    // This reservation is for the same item but for job 6, and it must stay untouched when an
    // order for job 5 is written.
    proved("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, ZAKAZKA) values (9999999999, 2, 1, 'A1', 2, 0, 6)");
    // The card already shows 4 + 2 = 6 after the plain inserts, before any order is written. This
    // is the starting point for the 2 expected later.
    ASSERT_EQ(hodnota("select MNOZREZ from S011 where CISLO = 'A1'"), "6");
    Objednavka o;
    nova(o);
    // The job number in the head links the order to the free reservation. Item and quantity match
    // too, so the whole reservation of 4 is used up.
    o.hlava("ZAKAZKA", 5);
    radek(o, {"A1", "4"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    // The stamp in the note uses the program's current day, so the expected text is built from the
    // same source and not from a fixed date.
    const QString dnes = programtime::today().toString("dd.MM.yyyy");
    // The taken over line counts as fully delivered, gets the day, and its note is extended and
    // cut to 50 characters. The text before the order number takes 42 of them, so a number of more
    // than eight digits would lose its end. The line of job 6 keeps its empty date and note.
    EXPECT_EQ(radky("select RADEK, MNOZDOD, DATZARDOV, POZNAMKA3 from S042 where EVIDCIS = 9999999999 order by RADEK"),
              (QStringList{"1|4|" + dnes + "|"
                               + ("rez. Novák, " + dnes + " převedeno do obj.č." + QString::number(cislo)).left(50),
                           "2|0||"}));
    // From the 6 the 4 taken over are gone. The new order has no reservation date, so it adds
    // nothing of its own.
    EXPECT_EQ(hodnota("select MNOZREZ from S011 where CISLO = 'A1'"), "2");

    // A second write finds no open free reservation of the job.
    const QStringList pred = radky("select * from S042 where EVIDCIS = 9999999999 order by RADEK");
    Objednavka k;
    oprava(k, cislo);
    ASSERT_EQ(zapis(k), cislo) << k.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(radky("select * from S042 where EVIDCIS = 9999999999 order by RADEK"), pred);
}

TEST_F(ZapisObjednavkyTest, CatalogueNumbersAndTheChangeQueueFollowTheirOptions)
{
    // B2 already has a number for this partner, so its row must be overwritten, while A1 has none
    // and needs a new one. Both paths run in the same write.
    proved("insert into S013 (CISLO, CISDOD, KATALOG) values ('B2', 31, 'STARY')");
    TS001.ObjPOdbCis = 1;
    Volby.ObjFrontaZmen = true;
    Objednavka o;
    nova(o);
    // The number has 24 characters and is expected back as its first 20.
    radek(o, {"A1", "1", "100", "121", 1, "2", "21", "KAT-A1-0123456789-ABCDEF"});
    radek(o, {"B2", "1", "100", "121", 1, "2", "21", "NOVY"});
    // A second line of A1 without a catalogue number must not blank the number that the first one
    // stored.
    radek(o, {"A1", "1"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(radky("select CISLO, CISDOD, KATALOG from S013 order by CISLO"),
              (QStringList{"A1|31|KAT-A1-0123456789-AB", "B2|31|NOVY"}));
    Objednavka k;
    oprava(k, cislo);
    ASSERT_EQ(zapis(k), cislo);
    EXPECT_EQ(radky("select TABULKA, TYPZM, IDKOD1 from HP21 order by ID"),
              (QStringList{"S041|I|" + QString::number(cislo), "S041|U|" + QString::number(cislo)}));

    // Without the options neither is written.
    TS001.ObjPOdbCis = 0;
    Volby.ObjFrontaZmen = false;
    // The rows from the first half are removed, so a count of zero proves that this write added
    // none. The change queue is not emptied, which is why its count stays at the 2 from before.
    proved("delete from S013");
    Objednavka d;
    nova(d);
    radek(d, {"A1", "1", "100", "121", 1, "2", "21", "X"});
    ASSERT_GT(zapis(d), 0);
    EXPECT_EQ(hodnota("select count(*) from S013"), "0");
    EXPECT_EQ(hodnota("select count(*) from HP21"), "2");
}

TEST_F(ZapisObjednavkyTest, ACorrectionOfASettledOrderAsksWhetherToOpenItAgain)
{
    Objednavka o;
    nova(o);
    radek(o, {"A1", "1"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0);
    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano);
        // The date is set anew in each pass. The refusing answer comes first and must leave it in
        // place, the agreeing one then clears it.
        proved("update S041 set DATVYRIZ = '2024-03-12'");
        Objednavka k;
        oprava(k, cislo);
        struct Odpoved : TDotazyBezObsluhy {
            bool ano = false;
            bool Otazka(const QString& t, bool v) override
            {
                // The base call records the text as usual, and only the answer is replaced.
                // Without it the list of questions compared below would stay empty.
                TDotazyBezObsluhy::Otazka(t, v);
                return ano;
            }
        } dotazy;
        dotazy.ano = ano;
        // The check and the write are called one by one here because both must get the answering
        // object instead of the entry's own. The same object serves both, so the list proves that
        // the question comes once over the two steps together.
        ASSERT_TRUE(KontrolaPredZap(k.p, k.s, dotazy));
        ASSERT_EQ(ZapisData(k.p, k.s, dotazy), cislo);
        EXPECT_EQ(dotazy.texty, QStringList{"Označit objednávku jako nevyřízenou ?"});
        EXPECT_EQ(hodnota("select DATVYRIZ from S041"), ano ? "" : "12.03.2024");
    }
}

// ---- internal orders

class InterniObjednavkyTest : public ZapisObjednavkyTest {
protected:
    // The base prepares the firm first, then the internal order mode is switched on and the clock
    // stopped at a moment when the earliest term is 14:20 on the same day.
    void SetUp() override
    {
        ZapisObjednavkyTest::SetUp();
        TS001.ObjPVnitro = 9;
        hodiny(QDateTime(QDate(2024, 3, 13), QTime(13, 47)));   // a Wednesday
    }
    void hodiny(const QDateTime& ted)
    {
        // The moment is captured by value, because the clock is called long after the argument has
        // gone.
        NastavHodinyObjednavek([ted] { return ted; });
    }
    // The term lives in two fields, the day with a midnight time in TERMIN and the time of day in
    // TERMINCAS, so both have to be set for a complete term.
    void termin(Objednavka& o, const QDate& d, const QTime& t)
    {
        o.hlava("TERMIN", QDateTime(d, QTime(0, 0)));
        o.hlava("TERMINCAS", t);
    }
};

TEST_F(InterniObjednavkyTest, TheIssueTermIsCheckedAndMovedOnTheClock)
{
    const QDate streda(2024, 3, 13);
    const struct {
        // A refusal that can be repaired also changes the entry, so confirming once more is
        // enough. Examples: at 13:47 a term of 14:00 is below 14:17 and becomes 14:20; at 23:28 a
        // term of 23:50 is below 23:58 and moves to 0:03 of the next day; on Friday at 16:05 a
        // Monday term of 6:00 becomes 6:30, but at 15:59 it passes. A term of 14:17:01 at 13:47
        // passes unchanged.
        const char* pripad;
        QDateTime ted;
        QDate termin;       // invalid: none entered
        QTime cas;          // invalid: none entered
        const char* zprava;   // null: the check passes
        QDate novyTermin;
        QTime novyCas;
    } pripady[] = {
        {"no term", {streda, {13, 47}}, {}, {}, "Musíte zadat termín výdeje !", {}, {}},
        {"no time", {streda, {13, 47}}, streda, {}, "Musíte zadat termín - čas výdeje !", streda, {}},
        {"yesterday", {streda, {13, 47}}, streda.addDays(-1), {15, 0},
         "Den výdeje nesmí být před dnešním dnem !\rDen výdeje byl upraven - potvrďte zápis !", streda, {15, 0}},
        {"too soon", {streda, {13, 47}}, streda, {14, 0},
         "Čas výdeje nesmí být dřív než za půl hodiny !\rČas bude upraven - potvrďte zápis !", streda, {14, 20}},
        {"late evening", {streda, {23, 28}}, streda, {23, 50},
         "Čas výdeje nesmí být dřív než za půl hodiny !\rČas bude upraven - potvrďte zápis !", streda.addDays(1), {0, 3}},
        {"next working day too early", {streda.addDays(2), {16, 5}}, QDate(2024, 3, 18), {6, 0},
         "Čas výdeje v dalším dni nesmí být dřív než v 6:30 !\rČas bude upraven na 6:30 - potvrďte zápis !",
         QDate(2024, 3, 18), {6, 30}},
        {"next working day before four", {streda.addDays(2), {15, 59}}, QDate(2024, 3, 18), {6, 0}, nullptr,
         QDate(2024, 3, 18), {6, 0}},
        {"in time", {streda, {13, 47}}, streda, {14, 17, 1}, nullptr, streda, {14, 17, 1}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        hodiny(p.ted);
        Objednavka o;
        nova(o);
        // The fields are set only when the case has a value, so the cases without a term test a
        // field that was left empty.
        if (p.termin.isValid()) o.hlava("TERMIN", QDateTime(p.termin, QTime(0, 0)));
        if (p.cas.isValid()) o.hlava("TERMINCAS", p.cas);
        radek(o, {"A1", "1"});
        // A case without an expected message has to pass, and one with a message has to be
        // refused, even when the term has already been corrected for the user.
        EXPECT_EQ(KontrolaPredZap(o.p, o.s, o.dotazy), p.zprava == nullptr);
        EXPECT_EQ(o.dotazy.texty, p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
        // The entry itself is read after the check, because the corrected term is written there
        // and not returned.
        if (p.novyTermin.isValid()) EXPECT_EQ(o.p.S241.FieldByName("TERMIN").AsDate(), p.novyTermin);
        if (p.novyCas.isValid()) EXPECT_EQ(o.p.S241.FieldByName("TERMINCAS").AsTime(), p.novyCas);
    }
}

TEST_F(InterniObjednavkyTest, AComplaintPurposeNeedsItsNumber)
{
    const struct {
        const char* zkratka;
        const char* cisloObj;
        const char* zprava;
    } pripady[] = {
        {"I", "", "Interní neshody - musíte zadat číslo reklamace !"},
        {"D", "", "Dodavatelské neshody - musíte zadat číslo reklamace !"},
        {"I", "R-15", nullptr},
        {"V", "", nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.zkratka) + "/" + p.cisloObj);
        Objednavka o;
        nova(o);
        // A term that passes is set first, so that the purpose is the only thing left for the
        // check to refuse.
        termin(o, QDate(2024, 3, 14), QTime(8, 0));
        o.hlava("ZKRATKA", QString(p.zkratka));
        o.hlava("CISLOOBJ", QString(p.cisloObj));
        radek(o, {"A1", "1"});
        EXPECT_EQ(KontrolaPredZap(o.p, o.s, o.dotazy), p.zprava == nullptr);
        EXPECT_EQ(o.dotazy.texty, p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
    }
}

TEST_F(InterniObjednavkyTest, TwoItemClassesAreWrittenAsTwoOrdersEachNumberedFromOne)
{
    // The last argument is the item class. W1 and W3 share one, so if the class alone decided, two
    // orders would come out.
    polozka("W1", "Trubka", "50", "W", "TRUBKY");
    polozka("W2", "Plech", "50", "W", "PLECHY");
    polozka("W3", "Trubka 2", "50", "W", "TRUBKY");
    Objednavka o;
    nova(o);
    termin(o, QDate(2024, 3, 14), QTime(8, 0));
    radek(o, {"W1", "1"});
    radek(o, {"W2", "2"});
    radek(o, {"W3", "3", "100", "121", 12});   // warehouse 12 is no WMS warehouse
    // The first number is returned. The others are read from ZapsanaCisla, and they follow one
    // another in the order in which the groups first appear in the lines.
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    const QString a = QString::number(cislo), b = QString::number(cislo + 1), c = QString::number(cislo + 2);
    EXPECT_EQ(ZapsanaCisla(), (QList<int64_t>{cislo, cislo + 1, cislo + 2}));
    // Three orders come from two classes: W3 has the class of W1, but its warehouse 12 turns the
    // mark to N, and lines of different marks cannot share an order. JMENO holds the first three
    // letters of the class, and the reservation date equals the issue term although none was
    // entered.
    EXPECT_EQ(radky("select EVIDCIS, JMENO, WMSZNAK, DATREZER from S041 order by EVIDCIS"),
              (QStringList{a + "|TRU|W|14.03.2024 8:00:00", b + "|PLE|W|14.03.2024 8:00:00",
                           c + "|TRU|N|14.03.2024 8:00:00"}));
    // Every order numbers its lines from 1 again. The key in RKLIC is built as in KlicWms: the
    // mark, the term of 14 March 8:00 and the class.
    EXPECT_EQ(radky("select EVIDCIS, RADEK, CISLO, RKLIC from S042 order by EVIDCIS, RADEK"),
              (QStringList{a + "|1|W1|W20240314_0800TRUBKY", b + "|1|W2|W20240314_0800PLECHY",
                           c + "|1|W3|N20240314_0800TRUBKY"}));
    EXPECT_EQ(radky("select EVIDCIS, TEXT from S072 order by EVIDCIS"),
              (QStringList{a + "|Zápis objednávky", b + "|Zápis objednávky", c + "|Zápis objednávky"}));
    // Each part has its own reserved number, so a split order uses up three numbers of the series.
    EXPECT_EQ(radky("select CISDOK from H016 where TYP = 'OP' order by CISDOK"), (QStringList{a, b, c}));
}

TEST_F(InterniObjednavkyTest, AMarkedHeadIsNotSplitAndNamesItsItemClasses)
{
    polozka("W1", "Trubka", "50", "W", "TRUBKY");
    polozka("W2", "Plech", "50", "W", "PLECHY");
    Objednavka o;
    nova(o);
    termin(o, QDate(2024, 3, 14), QTime(8, 0));
    // The same two classes as in the split test, but the mark in ZNAK1 keeps them together in one
    // order.
    o.hlava("ZNAK1", QStringLiteral("X"));
    radek(o, {"W1", "1"});
    radek(o, {"W2", "2"});
    ASSERT_GT(zapis(o), 0) << o.dotazy.texty.join(" | ").toStdString();
    // With several classes in one order JMENO lists them in full, separated by a comma, and not
    // shortened to three letters as after a split.
    EXPECT_EQ(radky("select JMENO, WMSZNAK from S041"), QStringList{"TRUBKY,PLECHY|W"});
    EXPECT_EQ(radky("select RADEK, CISLO from S042 order by RADEK"), (QStringList{"1|W1", "2|W2"}));
}

TEST_F(InterniObjednavkyTest, AShortageOfTheQuantityWrittenIsReported)
{
    // Two pieces are in stock and three will be ordered, so the item is one short. A1 is ordered
    // in the same quantity and must not be reported.
    polozka("M1", "Málo", "2");
    Objednavka o;
    nova(o);
    termin(o, QDate(2024, 3, 14), QTime(8, 0));
    radek(o, {"M1", "3"});   // a new line: the quantity written stands for the ordered one
    radek(o, {"A1", "3"});
    // A shortage does not stop the write: the order gets its number and the message comes on top
    // of it.
    ASSERT_GT(zapis(o), 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(o.dotazy.texty, QStringList{textNedostatek});
    // The short items are left in DatP1 with the quantity ordered and the quantity in stock. One
    // row means that A1 was not listed.
    ASSERT_EQ(o.p.DatP1.RecordCount(), 1);
    o.p.DatP1.First();
    EXPECT_EQ(o.p.DatP1.FieldByName("CISLO").AsString(), "M1");
    EXPECT_EQ(o.p.DatP1.FieldByName("MNOZOBJ").AsCurrency(), kc("3"));
    EXPECT_EQ(o.p.DatP1.FieldByName("ZUSTSKUT").AsCurrency(), kc("2"));
}

// ---- the seller's code

TEST_F(ZapisObjednavkyTest, TheSellerCodeIsLookedUpByTheMode)
{
    // A user with a seller code, as the users' window writes one.
    proved(dm.pFIBDBSys, "insert into H011 (CU, UZIVATEL, KODPROD) values (7, 'Novák', 17)");
    // The user's number 7 and the seller code 17 differ on purpose: the answer 17 must be turned
    // into 7 in mode 1, so returning the typed code would fail.
    const QString uzivatel = QStringLiteral("Novák");
    const QString cu = QStringLiteral("7");
    const struct {
        const char* odpoved;
        int rezim;
        int kod;
        // The text itself is not used, any value that is not null just means that the user's name
        // is expected.
        const char* jmeno;   // null: untouched
    } pripady[] = {
        {"abc", 1, 0, nullptr},
        {"", 1, 0, nullptr},
        {"12345678901234567890", 1, 0, nullptr},
        {"99", 1, 0, nullptr},    // no user has it: the name stays
        {"17", 1, cu.toInt(), "*"},
        {" 17 ", 1, cu.toInt(), "*"},
        {"42", 3, 42, nullptr},   // other modes take the code as typed
        {"abc", 3, 0, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.odpoved) + " in mode " + std::to_string(p.rezim));
        // The start value is one that no case expects, so a code that the function forgets to set
        // is noticed, also in the cases that should give 0.
        int kod = -5;
        QString jmeno = QStringLiteral("puvodni");
        TFormS01::ProdejceZKodu(QString::fromUtf8(p.odpoved), p.rezim, kod, jmeno);
        EXPECT_EQ(kod, p.kod);
        // When no user is found the caller's name has to survive, so the default seller stays
        // displayed.
        EXPECT_EQ(jmeno, p.jmeno ? uzivatel : QStringLiteral("puvodni"));
    }
}

TEST_F(ZapisObjednavkyTest, TheInvoiceWriteAsksTheStockModulesSellerQuestion)
{
    proved(dm.pFIBDBSys, "insert into H011 (CU, UZIVATEL, KODPROD) values (7, 'Novák', 17)");
    const int cu = 7;
    TS001.PPKodProd = 1;
    // The invoice write asks the stock module's question unless a test put another in its place.
    ASSERT_TRUE(fv::ZadaniKoduProdejce());
    TFormS01 s01;
    const QStringList odpovedi = {"17", "abc"};
    int dotaz = 0;
    // The dialog runner is replaced, so no window waits for a user. The replacement fills in the
    // answer and returns the result that the button would give.
    NastavSpousteniDialogu([&](QDialog& d) {
        auto* v = qobject_cast<QInputDialog*>(&d);
        // Any other dialog is rejected at once instead of being answered by mistake.
        if (!v) return int(QDialog::Rejected);
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Zadání kódu prodávajícího"));
        EXPECT_EQ(v->labelText(), QStringLiteral("Zadejte váš kód"));
        // Each question takes the next answer. Asking past the end of the list would give an empty
        // text, not an access out of range.
        v->setTextValue(odpovedi.value(dotaz++));
        return int(QDialog::Accepted);
    });
    const std::optional<fv::Prodejce> p = fv::ZadaniKoduProdejce()();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kod, cu);
    EXPECT_EQ(p->jmeno, QStringLiteral("Novák"));
    // The second answer is not a number. The result still has a value, but its code is 0, so the
    // caller has to test the code and not just whether something came back.
    const std::optional<fv::Prodejce> q = fv::ZadaniKoduProdejce()();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->kod, 0);
    // The runner holds references to local variables of this test, so it must be taken out before
    // they go out of scope.
    NastavSpousteniDialogu({});
    fv::ZadaniKoduProdejce() = nullptr;
}

} // namespace zapis_test

namespace zapis_test {

TEST_F(ZapisObjednavkyTest, AWrittenItemIsQueuedForThePartsCatalogueUnderItsOption)
{
    // This connects the order part to the stock module's item writes. Without it the calls below
    // would have nothing that puts them into the queue.
    RegistrujZapisObjednavek();
    polozka("1000000001", "Díl N", "0", "N");
    polozka("1000000002", "Díl W", "0", "W");
    polozka("0999", "Číslo pod řadou", "0", "N");   // compared as text: "999" would pass
    // Every item is written in its own committed transaction, so the counts below see what was
    // really stored.
    const auto zapisPolozky = [&](const char* cislo) {
        db::Transaction tr(dm.pFIBDBData);
        db::TransactionGuard g(tr);
        stock::ZapisHP21(tr, QLatin1String(cislo), QStringLiteral("oprava položky"));
        tr.commit();
    };
    // The last number has no item behind it. It runs through both passes to show that an unknown
    // item is not queued either.
    for (const char* c : {"1000000001", "1000000002", "0999", "1000000003"}) zapisPolozky(c);
    EXPECT_EQ(hodnota("select count(*) from HP21"), "0");   // the option is off
    Volby.ZmenyPolozekDoHP21 = true;
    for (const char* c : {"1000000001", "1000000002", "0999", "1000000003"}) zapisPolozky(c);
    // One of the four items passes. Its number goes to IDKOD2, and IDKOD1 must be null, which
    // coalesce makes visible as a dash, apart from an empty text.
    EXPECT_EQ(radky("select TABULKA, TYPZM, coalesce(IDKOD1, '-'), IDKOD2, TEXTZM from HP21"),
              QStringList{"S010|I|-|1000000001|oprava položky"});
    // The connection is shared by the whole program, so it is cleared for the tests that follow.
    stock::NastavZapisHP21({});
}

} // namespace zapis_test

namespace zapis_test {

// The invoice made from a written order stamps the order, now that firms
// have the order book.
TEST_F(ZapisObjednavkyTest, AnInvoiceMadeFromAWrittenOrderStampsIt)
{
    Objednavka o;
    nova(o);
    radek(o, {"A1", "1"});
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0);
    MemTable u223, u224;
    ASSERT_TRUE(fv::DefinujU223(u223));
    fv::DefinujU224(u224);
    u223.Open();
    // The table of lines is opened but left empty: the stamp on the order depends on the invoice's
    // head and its link, not on its lines.
    u224.Open();
    u223.Append();
    u223.FieldByName("NAZEV").setAsString("Beta a.s.");
    for (const char* pole : {"DATVYST", "DATDPH", "DATSPLAT"}) u223.FieldByName(pole).setAsDate(TH002.DatumZapis);
    u223.FieldByName("MENA").setAsString("CZK");
    u223.FieldByName("KURZ").setAsCurrency(kc("1"));
    u223.Post();
    fv::StavZapisu s;
    // This is the link between the two documents: the number of the order from which the invoice
    // is made.
    s.evidCis = cislo;
    fv::ParametryZapisu par;
    par.cu = TH002.CU;
    fv::VysledekZapisu v;
    {
        db::Transaction t(dm.pFIBDBData);
        t.start();
        // The invoice write works inside a transaction that the caller owns, so the invoice and
        // the stamp on the order are committed together below.
        TTransakceKnihy tt{t};
        v = fv::ZapisFakturu(tt, u223, u224, s, par, {});
        t.commit();
    }
    ASSERT_GT(v.faktura, 0);
    // The write reports separately when the order could not be stamped, since the invoice number
    // alone would not tell.
    EXPECT_FALSE(v.objednavkaNeoznacena);
    // The stamp is the text ZAFA with the invoice number, stored in the order's ZPUSPLATBY.
    EXPECT_EQ(radky("select EVIDCIS, ZPUSPLATBY from S041"), QStringList{QString::number(cislo) + "|ZAFA " + QString::number(v.faktura)});
}

} // namespace zapis_test

namespace zapis_test {

// Stock documents of internal orders from or into a store of type 3 queue
// their change for the remote store with the document.
TEST_F(ZapisObjednavkyTest, AStockDocumentOfARemoteStoreIsQueued)
{
    using namespace stock::doklady;
    // Store 3 is the remote one because of its type in the last column, not because of its number.
    // Store 4 of type 0 is the counterpart that must queue nothing.
    proved("insert into SC04 (SKLAD, NAZEV, TYP) values (3, 'Vzdálený sklad', 3)");
    proved("insert into SC04 (SKLAD, NAZEV, TYP) values (4, 'Dílna', 0)");
    const struct {
        const char* pripad;
        int vnitro;
        const char* typ;
        const char* dp;
        // A transfer out of store 3 queues document 501, a transfer into it queues the counter
        // document 502. An empty order and an order of 0 both count as no customer order, while 77
        // does and keeps the sale out of the queue.
        int sklad, pskl;
        const char* objednavka;
        QStringList fronta;   // IDKOD1|IDKOD2
    } pripady[] = {
        {"transfer from the remote store", 9, "PV", "71", 3, 4, "", {"501|VSKP"}},
        {"transfer into the remote store", 9, "PV", "71", 4, 3, "0", {"502|PSKP"}},
        {"sale", 9, "PR", "51", 3, 0, "", {"501|VDOP"}},
        {"consumption", 9, "SP", "52", 3, 0, "", {"501|VVYP"}},
        {"sale from another store", 9, "PR", "51", 4, 0, "", {}},
        {"sale of a customer order", 9, "PR", "51", 3, 0, "77", {}},
        {"without internal orders", 0, "PR", "51", 3, 0, "", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TS001.ObjPVnitro = int16_t(p.vnitro);
        TS003Rec s003;
        s003.Typ = p.typ;
        s003.DanDokl = "2";
        OknoDokladu okno;
        // The number of the counter document of a transfer. It is expected in the queue just for
        // the transfer into the remote store.
        okno.DokladPP = 502;
        {
            db::Transaction tr(dm.pFIBDBData);
            stock::obejdiKarty(tr, true);
            PametDokladu d;
            DefinujPametDokladu(tr, d);
            d.S091.Append();
            d.S091.FieldByName("DOKLAD").setAsInteger(501);
            d.S091.FieldByName("DP").setAsString(p.dp);
            d.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 13));
            d.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Dílna"));
            d.S091.FieldByName("KURZ").setAsCurrency(kc("1"));
            d.S091.FieldByName("MENA").setAsString("CZK");
            d.S091.FieldByName("SKLAD").setAsInteger(p.sklad);
            d.S091.FieldByName("PSKL").setAsInteger(p.pskl);
            d.S091.FieldByName("OBJEDNAVKA").setAsString(p.objednavka);
            d.S091.Post();
            SestavovacDokladu(tr, d, s003, okno).Zapis();
            QStringList fronta;
            // The queue is read in the same transaction as the write, before anything is
            // committed, which shows that the row belongs to the document's own transaction.
            db::Query q(tr, "select IDKOD1 || '|' || IDKOD2 from HP21 where TABULKA = 'S021' and TYPZM = 'I' order by ID");
            for (q.ExecQuery(); !q.Eof(); q.Next()) fronta << q.field(0).AsString();
            q.Close();
            EXPECT_EQ(fronta, p.fronta);
            // Rolling back empties the queue again and frees number 501, so each case can use the
            // same document.
            tr.rollback();
        }
    }
}

} // namespace zapis_test

namespace zapis_test {

// "Zapsat" asks for the seller under seller-code modes 1 and 2; a code that
// is no seller's stops the write, a user's code makes that user the order's.
TEST_F(ZapisObjednavkyTest, TheSellerIsAskedBeforeTheWrite)
{
    proved(dm.pFIBDBSys, "insert into H011 (CU, UZIVATEL, KODPROD) values (7, 'Novák', 17)");
    // This name is expected for the seller in the modes that ask no question.
    TH002.Uzivatel = QStringLiteral("Správce");
    TFormS01 s01;
    QString odpoved;
    int dotazu = 0;
    NastavSpousteniDialogu([&](QDialog& d) {
        // The dialogs are counted because not asking is a result too: modes 0 and 3 must get
        // through without any.
        ++dotazu;
        auto* v = qobject_cast<QInputDialog*>(&d);
        // The word stands for the Cancel button. Cancelling must stop the write just like a wrong
        // code, with the same message.
        if (!v || odpoved == "zrušit") return int(QDialog::Rejected);
        v->setTextValue(odpoved);
        return int(QDialog::Accepted);
    });
    const struct {
        int rezim;
        const char* odpoved;
        bool zapsat;
        const char* cu;   // the order's CU when written
    } pripady[] = {
        {0, "", true, "4"}, {1, "abc", false, nullptr}, {1, "zrušit", false, nullptr}, {1, "99", false, nullptr},
        {1, "17", true, "7"}, {3, "", true, "4"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.rezim) + " " + p.odpoved);
        proved("delete from S042");
        proved("delete from S041");
        TS001.PPKodProd = int16_t(p.rezim);
        odpoved = QString::fromUtf8(p.odpoved);
        dotazu = 0;
        Objednavka o;
        nova(o);
        radek(o, {"A1", "1"});
        // The question is a step of its own before the write. It stores the seller in the order's
        // state, from which the write then takes it.
        const bool ok = ZadaniProdejce(o.s, o.dotazy);
        EXPECT_EQ(ok, p.zapsat);
        EXPECT_EQ(dotazu, p.rezim == 1 ? 1 : 0);
        if (!ok) {
            EXPECT_EQ(o.dotazy.texty, QStringList{"Byl zadán neplatný kód prodávajícího !"});
            // After a refusal the write is not called, as the window would not call it either, so
            // there is no order to look at.
            continue;
        }
        EXPECT_EQ(o.s.jmenoProd, p.rezim == 1 ? QStringLiteral("Novák") : QStringLiteral("Správce"));
        ASSERT_GT(zapis(o), 0);
        EXPECT_EQ(hodnota("select CU from S041"), QString(p.cu));
    }
    // The replaced runner refers to odpoved and dotazu, which end with this test.
    NastavSpousteniDialogu({});
}

} // namespace zapis_test

namespace zapis_test {

// A book base that runs the work in its own transactions writes the same
// order through the two halves of the write.
TEST_F(ZapisObjednavkyTest, TheWriteRunsInTheTransactionsOfABookBase)
{
    // The refused book goes first, so its check for empty tables runs before the other pass has
    // written anything.
    for (const int kniha : {7, 1}) {   // no series OP-7: refused, nothing written, the lines stay
        SCOPED_TRACE(kniha);
        Objednavka o;
        nova(o);
        o.hlava("KNIHA", kniha);
        radek(o, {"A1", "2"});
        ASSERT_TRUE(KontrolaPredZap(o.p, o.s, o.dotazy));
        QList<int64_t> cisla;
        TUkonKnihy u;
        u.zmena = QStringLiteral("Nová položka");
        // The first half runs inside the transaction of the book base and only hands the numbers
        // out through cisla. Nothing may be told to the user as done at this point, because the
        // commit is still ahead.
        u.prace = [&](TTransakceKnihy& t) { cisla = ZapisObjednavku(t, o.p, o.s, o.dotazy); };
        db::Transaction tr(dm.pFIBDBData);
        // The outcome is read from the returned value: a write refused inside the work must come
        // back as not done, with the reason in zprava.
        const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("S041"));
        EXPECT_EQ(v.hotovo(), kniha == 1) << v.zprava.toStdString();
        EXPECT_TRUE(o.p.S242.isActive());
        EXPECT_EQ(o.p.S242.RecordCount(), 1);
        if (!v.hotovo()) {
            EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
            continue;
        }
        // The second half runs after the base has finished successfully. It puts the number into
        // the entry's head and returns it, and for a refused order it must be skipped, since there
        // is no number to take over.
        const int64_t cislo = PoZapisuObjednavky(o.p, o.s, cisla, o.dotazy);
        EXPECT_EQ(cisla, QList<int64_t>{cislo});
        EXPECT_EQ(o.p.S241.FieldByName("EVIDCIS").AsInt64(), cislo);
        EXPECT_EQ(radky("select EVIDCIS, RADEK, MNOZOBJ from S042"), QStringList{QString::number(cislo) + "|1|2"});
        EXPECT_EQ(radky("select TEXT from S072"), QStringList{"Zápis objednávky"});
    }
}

} // namespace zapis_test
