// The VAT side of a stock document as its window shows it: the regime
// captions, the rates by regime and date (the Slovak regime's rates kept per
// firm, odd stored values), the unit price of a line and its rounding, the
// split and colours of a status panel, the formats of the line fields; and
// the service's rates of a head without dates.
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "stock/pohyb/firmapohybu.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "stock/pohyb/popisdph.h"
#include "stock/pohyb/sluzbapohybu.h"
#include "support/castky.h"
#include "platform/programtime.h"

namespace popisdph_test {

using namespace stock::pohyb;
using testsupport::kc;

// Needed for the accented captions; QLatin1String serves just the ASCII texts in these tables.
QString u(const char* t) { return QString::fromUtf8(t); }

TEST(PopisRezimuDPH, EachRegimeHasItsCaptionAndTheRestTheirPriceBasis)
{
    // The inputs that choose the caption, in the order the cases list them: regime, prices with
    // VAT, price list in use, dealer kind.
    struct Pripad {
        const char* typ;
        bool sDph;
        bool cenik;
        const char* dealer;
        const char* ocekavano;
    };
    // Regimes with a caption of their own come before the price basis: "420" ignores the VAT flag
    // and "910" the price list. "710" heeds the flag but not the list. For the domestic ones the
    // list adds the dealer kind, where "V" gives VO and both "M" and an empty one give MO. "900"
    // and "425" have no caption of their own.
    const Pripad pripady[] = {
        {"410", false, false, "", "Dodání zboží do EU"},
        {"415", false, false, "", "Dodání služeb s místem plnění v JČS"},
        {"420", true, false, "", "Režim přen.daň.povinnosti §92a"},
        {"440", false, false, "", "Ostatní osvob. plnění ř.26"},
        {"430", false, false, "", "Vývoz zboží mimo EU"},
        {"901", false, false, "", "Režim OSS: 901 - DE - 19%"},
        {"910", true, true, "V", "Režim OSS: 910 - DE - 19%"},
        {"900", false, false, "", "Prodejní ceny bez DPH"},
        {"900", true, false, "", "Prodejní ceny včetně DPH"},
        {"000", false, false, "", "Prodejní ceny bez DPH"},
        {"", true, false, "", "Prodejní ceny včetně DPH"},
        {"710", false, false, "", "Slovenské DIČ bez DPH"},
        {"710", true, true, "V", "Slovenské DIČ včetně DPH"},
        {"000", false, true, "V", "Prod.ceny VO bez DPH"},
        {"000", true, true, "M", "Prod.ceny MO včetně DPH"},
        {"000", true, true, "", "Prod.ceny MO včetně DPH"},
        {"425", false, false, "", "Prodejní ceny bez DPH"},
    };
    for (const Pripad& p : pripady) {
        VstupPopisuRezimu v;
        v.typDPH = QLatin1String(p.typ);
        // The trailing space is deliberate: the captions expect "DE" without it, so the country
        // code must be trimmed before use.
        v.kodZeme = QStringLiteral("DE ");
        v.dph2 = 19;
        v.cenySDPH = p.sDph;
        v.cenikNabidky = p.cenik;
        v.dealer = QLatin1String(p.dealer);
        EXPECT_EQ(PopisRezimuDPH(v), u(p.ocekavano)) << p.typ;
    }
    VstupPopisuRezimu oss;
    oss.typDPH = QStringLiteral("901");
    oss.kodZeme = QStringLiteral("IE");
    // 13.5 must appear with a decimal comma, while the whole rate 19 above shows no decimals at
    // all.
    oss.dph2 = 13.5;
    EXPECT_EQ(PopisRezimuDPH(oss), u("Režim OSS: 901 - IE - 13,5%")) << "a rate with a fraction as a number";
    // The same object again, now with a recipient: the name replaces the whole caption, regime and
    // rate included.
    oss.prijemce = u("Jan Novák");
    EXPECT_EQ(PopisRezimuDPH(oss), u("Jan Novák")) << "the receiving person instead";
}

TEST(SazbyDokladuDPH, DomesticRegimesByDateTheSlovakOneFixedOthersKeepTheirs)
{
    // The defaults of this record are 20 for the basic and 10 for the reduced rate, which the
    // cases below rely on.
    const SazbyRezimu710 s710;
    const QDate brezen24(2024, 3, 1);
    // The empty regime counts as domestic, and "699" sits just below "700", which no longer does.
    for (const char* typ : {"000", "", "410", "420", "699"}) {
        const auto s = SazbyDokladuDPH(QLatin1String(typ), brezen24, s710);
        ASSERT_TRUE(s) << typ;
        // The numbering is crossed: dph2 is the basic rate and dph1 the first reduced one. From
        // 2024 both reduced rates are 12, so this date alone could not reveal a swap of dph1 and
        // dph3; the 2019 case below can.
        EXPECT_DOUBLE_EQ(s->dph2, 21) << typ;
        EXPECT_DOUBLE_EQ(s->dph1, 12) << typ;
        EXPECT_DOUBLE_EQ(s->dph3, 12) << typ;
    }
    // In 2019 the reduced rates differ, 15 and 10, which tells dph1 from dph3.
    const auto r2019 = SazbyDokladuDPH(QStringLiteral("000"), QDate(2019, 6, 30), s710);
    ASSERT_TRUE(r2019);
    EXPECT_DOUBLE_EQ(r2019->dph1, 15);
    EXPECT_DOUBLE_EQ(r2019->dph3, 10);
    // The dates lie far apart on purpose: the rates of "710" come from the settings and must not
    // follow the domestic calendar.
    for (const QDate& d : {QDate(2005, 1, 1), brezen24, QDate(2030, 12, 31)}) {
        const auto s = SazbyDokladuDPH(QStringLiteral("710"), d, s710);
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(s->dph2, 20);
        EXPECT_DOUBLE_EQ(s->dph1, 10);
        EXPECT_DOUBLE_EQ(s->dph3, 0);
    }
    // Other settings than the defaults prove that the rates are read from the record passed in and
    // are not fixed in the function.
    SazbyRezimu710 jine;
    jine.zakladni = kc("23");
    jine.snizena = kc("5");
    const auto s = SazbyDokladuDPH(QStringLiteral("710"), brezen24, jine);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->dph2, 23);
    EXPECT_DOUBLE_EQ(s->dph1, 5);
    // An empty optional tells the caller to leave its rates alone; it does not mean a zero rate.
    for (const char* typ : {"700", "900", "901", "910", "999"})
        EXPECT_FALSE(SazbyDokladuDPH(QLatin1String(typ), brezen24, s710)) << typ << " keeps the rates it has";
}

TEST(DatumSazebDPH, TheVatDateElseTheDateElseThePeriodsFirstDay)
{
    // The VAT date is the later of the two, so choosing by order in time, either way, would fail
    // one of the checks.
    const QDate a(2024, 5, 7), b(2024, 4, 30);
    EXPECT_EQ(DatumSazebDPH(a, b, 202403), a);
    EXPECT_EQ(DatumSazebDPH({}, b, 202403), b);
    EXPECT_EQ(DatumSazebDPH({}, {}, 202403), QDate(2024, 3, 1));
    // A period is read as year and month, 202403 being March 2024. Months 13 and 0, a negative
    // number and one without a usable year give no date, so today's is used instead of an invalid
    // one.
    for (int obdobi : {0, 202413, 202400, -5, 99})
        EXPECT_EQ(DatumSazebDPH({}, {}, obdobi), programtime::today()) << obdobi;
}

TEST(TextySazeb, TheRateTwoCharactersWide)
{
    // The two captions come out equally long: the shorter label has one more space, and a
    // one-digit rate is padded to two places, so the percent signs line up.
    EXPECT_EQ(TextZakladniSazby(21), u("Základní sazba 21%"));
    EXPECT_EQ(TextSnizeneSazby(10), u("Snížená sazba  10%"));
    EXPECT_EQ(TextSnizeneSazby(5), u("Snížená sazba   5%"));
    // A fraction is rounded away here, unlike in the regime's caption, where 13,5 stays.
    EXPECT_EQ(TextZakladniSazby(20.4f), u("Základní sazba 20%"));
}

TEST(SazbaZTextu, ANumberFrom0To100ElseTheDefault)
{
    // The default differs from each valid rate among the cases, so a result of 20 can mean just a
    // refused text.
    const Currency v = kc("20");
    struct Pripad {
        const char* text;
        const char* ocekavano;
    };
    // Both ends of the range are valid, so a typed 0 is a rate and not a missing value. "1e2" is
    // refused although it would equal 100, "12,34567" has more than four decimals, and the last
    // number is too big for the type.
    const Pripad pripady[] = {{"", "20"},      {"23", "23"},     {"19,5", "19.5"}, {"19.5", "19.5"}, {" 0 ", "0"},
                              {"100", "100"},  {"100,01", "20"}, {"-1", "20"},     {"abc", "20"},    {"1e2", "20"},
                              {"12,34567", "20"}, {"99999999999999999999", "20"}};
    for (const Pripad& p : pripady) EXPECT_EQ(SazbaZTextu(QLatin1String(p.text), v), kc(p.ocekavano)) << p.text;
    // Z is the basic and S the reduced rate. Firms 0 and 1 use the bare key; a higher number is
    // appended, so firm 12 ends in Z12.
    EXPECT_EQ(KlicSazby710(true, 1), QStringLiteral("S021DPH710Z"));
    EXPECT_EQ(KlicSazby710(false, 0), QStringLiteral("S021DPH710S"));
    EXPECT_EQ(KlicSazby710(true, 12), QStringLiteral("S021DPH710Z12"));
}

TEST(CenaMJ, ThePriceWithOrWithoutVatOrTheCustomersRoundedByItsSize)
{
    // zobr chooses the price: 1 is without VAT, 2 with VAT, 3 the customer's price rounded, 0 the
    // customer's price as it is. sDph says whether pcena already contains the VAT, and so whether
    // the tax is added, taken out or left alone.
    struct Pripad {
        const char* pcena;
        const char* sazba;
        const char* dcena;
        bool sDph;
        int zobr;
        const char* ocekavano;
    };
    // Thresholds 500, 10, 1: whole units above 500, tenths above 10,
    // hundredths above 1, thousandths below.
    const Pripad pripady[] = {
        {"100", "21", "80", false, 2, "121"},
        {"100", "21", "80", false, 1, "100"},
        {"100", "21", "80", false, 0, "80"},
        {"100", "21", "80.5555", false, 3, "80.6"},        // the customer's price, rounded
        {"100", "21", "80.5555", false, 0, "80.5555"},     // unrounded
        {"121", "21", "0", true, 1, "100"},
        {"121", "21", "0", true, 2, "121"},
        {"10.01", "21", "0", false, 2, "12.1"},            // 12.1121 above 10: tenths
        {"1.01", "21", "0", false, 2, "1.22"},             // 1.2221 above 1: hundredths
        {"0.5", "21", "0", false, 2, "0.605"},             // thousandths
        {"500", "21", "0", false, 2, "605"},               // 605 above 500: whole units
        {"420.55", "21", "0", false, 2, "509"},            // 508.8655 above 500: whole units
        {"0.0041", "21", "0", false, 2, "0.005"},          // 0.004961: halves away from zero
        {"100", "-100", "0", true, 1, "100"},              // no VAT to take out of -100 %
        {"0.17", "21", "0", true, 1, "0.14"},              // 0.140495…: rounded once, never 0.1405 then 0.141
        {"-100", "21", "0", false, 2, "-121"},
    };
    // The size that picks the rounding is that of the computed price, not of pcena: 420.55 lies
    // below 500, but with VAT it is 508.8655, so it goes to whole units as 509.
    for (const Pripad& p : pripady) {
        VstupCenyMJ v;
        v.pcena = kc(p.pcena);
        v.sazbaDPH = kc(p.sazba);
        v.dcena = kc(p.dcena);
        v.cenySDPH = p.sDph;
        v.zobrCenaMJ = p.zobr;
        // The same thresholds for each case, falling from whole units to hundredths; a price not
        // above the last one is rounded to thousandths.
        v.zaokPC0 = kc("500");
        v.zaokPC1 = kc("10");
        v.zaokPC2 = kc("1");
        EXPECT_EQ(CenaMJ(v), kc(p.ocekavano)) << p.pcena << " " << p.zobr;
    }
    // The label takes ten characters, the leading space included, and the price nine more, so the
    // panel's text keeps its length while the amount changes.
    EXPECT_EQ(TextCenyMJ(kc("121")), QStringLiteral(" Cena/MJ: ") + format::formatN(kc("121"), 9, 2));
    EXPECT_EQ(TextCenyMJ(kc("121")).size(), 10 + 9) << "the price nine characters wide";
    EXPECT_TRUE(TextCenyMJ(kc("121")).endsWith(QStringLiteral("   121,00")));
}

TEST(KresbaStavovehoPanelu, LabelAndValueInTheirColoursAndPlaces)
{
    // The expected colours; the navy is given by its components because Qt has no global colour
    // constant for it.
    const QColor modra(Qt::blue), cervena(Qt::red), cerna(Qt::black), namornicka(0, 0, 0x80);
    // The text is split after the colon: the label keeps the colon and the value keeps its leading
    // spaces, which hold the amount in its place.
    KresbaPanelu k = KresbaStavovehoPanelu(4, QStringLiteral("Celkem:    1 234,00"));
    EXPECT_EQ(k.popis, QStringLiteral("Celkem:"));
    EXPECT_EQ(k.hodnota, QStringLiteral("    1 234,00"));
    EXPECT_EQ(k.barvaPopisu, cerna);
    EXPECT_EQ(k.barvaHodnoty, namornicka);
    // This label is measured at 7 per character plus 7, so the value starts at 7 × 7 + 7 = 56; the
    // other labels checked below count 6 per character.
    EXPECT_EQ(k.xHodnoty, 7 * 7 + 7);
    EXPECT_TRUE(k.zbytek.isEmpty());

    k = KresbaStavovehoPanelu(3, QStringLiteral(" Cena/MJ:    121,00"));
    EXPECT_EQ(k.popis, QStringLiteral(" Cena/MJ:"));
    EXPECT_EQ(k.barvaPopisu, modra);
    EXPECT_EQ(k.barvaHodnoty, cervena);
    EXPECT_EQ(k.xHodnoty, 9 * 6) << "a label of nine characters";

    // A text without a colon has no label to split off, so panel 3 supplies its own and the whole
    // text becomes the value.
    k = KresbaStavovehoPanelu(3, QStringLiteral("121,00"));
    EXPECT_EQ(k.popis, QStringLiteral("Cena/MJ:"));
    EXPECT_EQ(k.hodnota, QStringLiteral("121,00"));

    // In panel 5 a text without a colon stays unlabelled, and its value starts at the left edge.
    k = KresbaStavovehoPanelu(5, u("Ceny položek nebyly přepočteny."));
    EXPECT_TRUE(k.popis.isEmpty()) << "only the unit-price panel lends its label";
    EXPECT_EQ(k.xHodnoty, 0);

    // The first amount ends with the slash and turns red, the second is drawn apart in navy.
    // "100,00 /" has 8 characters of width 8, so the rest starts at 56 + 64 = 120; the space after
    // the slash is dropped.
    k = KresbaStavovehoPanelu(4, QStringLiteral("Celkem:100,00 / 2 000,00"));
    EXPECT_EQ(k.hodnota, QStringLiteral("100,00 /"));
    EXPECT_EQ(k.barvaHodnoty, cervena);
    EXPECT_EQ(k.zbytek, QStringLiteral("2 000,00"));
    EXPECT_EQ(k.barvaZbytku, namornicka);
    EXPECT_EQ(k.xZbytku, k.xHodnoty + 8 * 8);

    k = KresbaStavovehoPanelu(5, QStringLiteral("Obj: 12 / 3"));
    EXPECT_EQ(k.hodnota, QStringLiteral(" 12 / 3")) << "only the totals panel splits at /";
    EXPECT_EQ(k.barvaPopisu, modra);

    // The label has 14 characters, colon included, so the value starts at 84; the wider spacing
    // belongs to "Celkem:" and not to the panel as a whole.
    k = KresbaStavovehoPanelu(4, QStringLiteral("Celk.přirážka:  12,50%"));
    EXPECT_EQ(k.barvaPopisu, cerna);
    EXPECT_EQ(k.xHodnoty, 14 * 6);

    // A slash at the very end leaves nothing to draw behind it, so the text stays one value.
    k = KresbaStavovehoPanelu(4, QStringLiteral("Celkem:5/"));
    EXPECT_EQ(k.hodnota, QStringLiteral("5/"));
    EXPECT_TRUE(k.zbytek.isEmpty());

    // An empty text has to give an empty drawing and not fail in the search for a colon.
    k = KresbaStavovehoPanelu(0, QString());
    EXPECT_TRUE(k.popis.isEmpty());
    EXPECT_TRUE(k.hodnota.isEmpty());
}

TEST(FormatPoleRadkuDokladu, ByNameWithTheStockParametersDecimals)
{
    // The display masks and the decimal counts are separate inputs, so they have to agree with
    // each other; each of the three has its own number of decimals to show which one a field took.
    FormatyRadku f;
    f.formatMnoz = QStringLiteral("#,##0.000");
    f.formatCena = QStringLiteral("#,##0.0000");
    f.formatPCena = QStringLiteral("#,##0.0");
    f.pocDmMnoz = 3;
    f.pocDmCena = 4;
    f.pocDmPCena = 1;
    struct Pripad {
        const char* pole;
        MemFieldType typ;
        const char* zobr;
        const char* edit;
    };
    // The name is matched regardless of case, as "cena" shows. The edit format has the same
    // decimals without the thousands separator. Numeric fields with no rule of their own, such as
    // VAHA, get two decimals; text and whole-number fields get no format.
    const Pripad pripady[] = {
        {"SAZBADPH", MemFieldType::Currency, "#0.", "0."},
        {"MNOZ", MemFieldType::Currency, "#,##0.000", "0.000"},
        {"cena", MemFieldType::Float, "#,##0.0000", "0.0000"},
        {"PCENA", MemFieldType::Currency, "#,##0.0", "0.0"},
        {"MPCENAD", MemFieldType::Currency, "#,##0.0", "0.0"},
        {"DCENA", MemFieldType::Currency, "#,##0.0", "0.0"},
        {"KOEFMJ", MemFieldType::Currency, "#,##0.0000", "0.0000"},
        {"MNOZOBJEM", MemFieldType::Currency, "#,##0.0000", "0.0000"},
        {"CENACELK", MemFieldType::Currency, "#,##0.00", "0.00"},
        {"VAHA", MemFieldType::Float, "#,##0.00", "0.00"},
        {"NAZEV", MemFieldType::String, "", ""},
        {"RADEK", MemFieldType::Integer, "", ""},
    };
    for (const Pripad& p : pripady) {
        const FormatPoleRadku r = FormatPoleRadkuDokladu(QLatin1String(p.pole), p.typ, f);
        EXPECT_EQ(r.zobrazeni, QLatin1String(p.zobr)) << p.pole;
        EXPECT_EQ(r.editace, QLatin1String(p.edit)) << p.pole;
    }
}

// ---- with the databases

struct OknoDph {
    // The order of the members matters: the service is built from references to the three before
    // it, so they must be constructed earlier and destroyed later.
    PametOkna p;
    StavPohybu s;
    TDotazyBezObsluhy dotazy;
    SluzbaPohybu sl{p, s, dotazy};
    // The definitions run once here, before a test asks anything else of the service.
    OknoDph() { sl.Definuj(); }
};

// Adds nothing to the firm's fixture; it gives these tests a suite name of their own, since one
// suite cannot mix TEST with TEST_F.
class PopisDphTest : public pohybtest::FirmaPohybu {};

TEST_F(PopisDphTest, AHeadWithoutDatesTakesTheRatesOfThePeriodsFirstDay)
{
    // The document is started first, because the steps below edit its head row and the rates in
    // its state.
    OknoDph o;
    o.sl.StartPorizeni(false);
    int volani = 0;
    // Set after the start, so the count covers just the calls that follow; the lambda refers to a
    // local counter that lives as long as the test.
    o.sl.poZmeneDPH = [&volani] { ++volani; };
    TS001.Obdobi = 202403;
    // The row must be in the edit state before its fields can be cleared; both dates go, which
    // leaves the period as the one source of a date.
    o.p.S091.Edit();
    o.p.S091.FieldByName(QStringLiteral("DATDPH")).Clear();
    o.p.S091.FieldByName(QStringLiteral("DATUM")).Clear();
    // The rates are zeroed so that values left from the start of the document cannot make the
    // checks pass.
    o.s.S003.DPH1 = o.s.S003.DPH2 = o.s.S003.DPH3 = 0;
    o.sl.NastavSazbyDPH();
    // The names cross: DPH2 of the state takes the result of VratSazbuDPH1 and DPH1 that of
    // VratSazbuDPH2. Assigning them by equal numbers would swap the basic and the reduced rate.
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, float(VratSazbuDPH1(QDate(2024, 3, 1))));
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, float(VratSazbuDPH2(QDate(2024, 3, 1))));
    EXPECT_FLOAT_EQ(o.s.S003.DPH3, float(VratSazbuDPH3(QDate(2024, 3, 1))));
    // The plain numbers back up the comparison above, which would also hold if both sides were
    // wrong in the same way.
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 21);
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 12) << "the reduced rate is the first reduced one, not the basic";
    EXPECT_EQ(volani, 1) << "the window hears of the rates";

    // The VAT date wins over the date, and the rates follow it back to 2019.
    o.p.S091.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2024, 3, 5));
    // The two dates lie on either side of the change of rates at the start of 2024, so 15 and 10
    // can come just from the VAT date; DATUM would give 12 for both.
    o.p.S091.FieldByName(QStringLiteral("DATDPH")).setAsDate(QDate(2019, 12, 31));
    o.sl.NastavSazbyDPH();
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 15);
    EXPECT_FLOAT_EQ(o.s.S003.DPH3, 10);

    // A one-stop-shop regime keeps the rates of its country.
    o.s.S003.TypDPH = "910";
    // These rates are no domestic ones, so a call that recomputed them would be noticed.
    o.s.S003.DPH2 = 19;
    o.s.S003.DPH1 = 7;
    o.sl.NastavSazbyDPH();
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 19);
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 7);
}

TEST_F(PopisDphTest, TheSlovakRatesAreTheFirmsSettingsWithTheirDefaults)
{
    OknoDph o;
    o.sl.StartPorizeni(false);
    o.s.S003.TypDPH = "710";
    o.sl.NastavSazbyDPH();
    // Nothing has been saved yet, so these are the defaults used when the parameters are missing.
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 20);
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 10);
    EXPECT_FLOAT_EQ(o.s.S003.DPH3, 0);

    SazbyRezimu710 s;
    s.zakladni = kc("23");
    s.snizena = kc("19");
    UlozSazbyRezimu710(s);
    // The first firm's value is stored as text under the key without a number.
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("S021DPH710Z")), QStringLiteral("23"));
    // The same service picks up the new values at its next call, so the settings are read again
    // each time and not kept from the start.
    o.sl.NastavSazbyDPH();
    EXPECT_FLOAT_EQ(o.s.S003.DPH2, 23);
    EXPECT_FLOAT_EQ(o.s.S003.DPH1, 19);

    // Another firm of the installation has its own; a value that is no rate gives the default.
    TH002.CisloFirmy = 2;
    // Two ways to the default at once: the basic rate holds a word that is no number, and the
    // reduced one has no parameter for firm 2. Neither may fall back to the first firm's 23 and
    // 19.
    ZapisParam(VlastnikInstalace, QStringLiteral("S021DPH710Z2"), QStringLiteral("dvacet"));
    const SazbyRezimu710 druha = NactiSazbyRezimu710();
    EXPECT_EQ(druha.zakladni, kc("20"));
    EXPECT_EQ(druha.snizena, kc("10"));
    // The firm number is global, so it is put back for the tests that follow; the checks above are
    // expectations, which do not leave the test before this line.
    TH002.CisloFirmy = 1;
}

} // namespace popisdph_test
