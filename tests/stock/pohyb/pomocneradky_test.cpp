// The line helpers' rules as tables of cases (the picker's current-items
// filter, the hose assembly, a line filled from an item and its card), then
// the reads and writes of a fresh firm: the item with its card, the reserved
// quantity and the stock, a new barcode written to the item or as its
// alternative code, refused or failing.
#include <gtest/gtest.h>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/pomocneradky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace pomocneradky_test {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

// Czech literals with accents have to go through UTF-8; QLatin1String, used elsewhere for plain
// ASCII, would turn each accented letter into two wrong characters.
QString u(const char* t) { return QString::fromUtf8(t); }
// The parse result is dereferenced without a check, so pass nothing but amounts that parse,
// written with a decimal point such as "35.50".
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }
// Works on the connection of the global DataModule1, so the tests below create their
// UzivatelskyProgram before they call it.
void proved(const char* sql) { testsupport::proved(DataModule1->pFIBDBData, u(sql)); }
// The rows come back as trimmed text, one string per row; the expected "00859abc" below, stored
// with a space on either side, depends on that.
QStringList radky(const char* sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, u(sql)); }

// ---- the picker's filter

TEST(PomocneFiltr, TheFilterTextFollowsTheSourceTheCashSaleAndTheDays)
{
    // The last member is the whole expected filter text; an empty one means that no filter is set.
    struct Pripad {
        int zdroj;
        bool pprodej;
        const char *ppVyberNul, *typ;
        const char* text;
    };
    // The two day limits differ on purpose: the receipt and the issue ("NA", "VY") must show 90
    // and the sale 30, so a mix-up of the limits changes the text. The cash sale drops the day
    // condition just when ppVyberNul is "N".
    const std::vector<Pripad> pripady = {
        {0, true, "N", "PR", "(ZUSTSKUT<>0) OR (DRUH='9')"},              // the cash sale: in stock only
        {0, true, "A", "PR", "(ZUSTSKUT<>0) OR (BEZPOHYBU<30) OR (DRUH='9')"},
        {0, false, "N", "PR", "(ZUSTSKUT<>0) OR (BEZPOHYBU<30) OR (DRUH='9')"},   // "N" is the cash sale's
        {0, false, "A", "NA", "(ZUSTSKUT<>0) OR (BEZPOHYBU<90) OR (DRUH='9')"},
        {0, false, "A", "VY", "(ZUSTSKUT<>0) OR (BEZPOHYBU<90) OR (DRUH='9')"},
        {1, false, "A", "PR", ""},                                          // other sources: none
        {3, true, "N", "PR", ""},
    };
    for (const Pripad& c : pripady) {
        // A new object for each case, so no setting of the previous case can leak into the next
        // one.
        PodminkyFiltruVyberu p;
        p.zdroj = c.zdroj;
        p.pprodej = c.pprodej;
        p.ppVyberNul = QLatin1String(c.ppVyberNul);
        p.typ = QLatin1String(c.typ);
        p.pocDnu = 30;
        p.pocDnuNA = 90;
        EXPECT_EQ(FiltrAktualnichPolozek(p).text, QLatin1String(c.text)) << c.zdroj << c.typ << c.ppVyberNul;
    }
}

TEST(PomocneFiltr, ARowPassesByItsStockItsKindOrItsLastMovement)
{
    // One set of conditions gives two filters. The first is taken while pprodej still has its
    // default, so it lets a row pass by its days; the second is taken after the switch to the cash
    // sale and lacks that condition. Swapping these steps would make both filters the same.
    PodminkyFiltruVyberu p;
    p.pocDnu = 30;
    const FiltrVyberuPohybu dny = FiltrAktualnichPolozek(p);
    p.pprodej = true;
    p.ppVyberNul = QStringLiteral("N");
    const FiltrVyberuPohybu skladem = FiltrAktualnichPolozek(p);
    struct Pripad {
        const char* zust;
        int bezPohybu;
        const char* druh;
        bool dnyProchazi, sklademProchazi;
    };
    // The day limit is strict: with pocDnu = 30 a row 10 days without movement passes and one of
    // exactly 30 days does not. Stock other than zero and kind "9" pass both filters whatever the
    // days, as the rows with 400 days show.
    const std::vector<Pripad> pripady = {
        {"5", 400, "1", true, true},
        {"-2", 400, "1", true, true},     // a negative stock is a stock to see
        {"0", 10, "1", true, false},      // moved lately, but none in stock
        {"0", 30, "1", false, false},
        {"0", 400, "9", true, true},      // a service
        {"0", 400, "1", false, false},
    };
    for (const Pripad& c : pripady) {
        EXPECT_EQ(RadekProchazi(dny, kc(c.zust), c.bezPohybu, QLatin1String(c.druh)), c.dnyProchazi) << c.zust << c.bezPohybu;
        EXPECT_EQ(RadekProchazi(skladem, kc(c.zust), c.bezPohybu, QLatin1String(c.druh)), c.sklademProchazi)
            << c.zust << c.bezPohybu;
    }
    // A default filter holds no condition, so even a row with no stock and 9999 days without
    // movement passes.
    EXPECT_TRUE(RadekProchazi(FiltrVyberuPohybu{}, Currency(), 9999, QStringLiteral("1")));
    // An empty search text matches any description; otherwise it is looked for anywhere inside the
    // description, regardless of case, so "ZINKOV" is found in "Pozinkovaný".
    EXPECT_TRUE(PopisVyhovuje(u("Pozinkovaný"), QString()));
    EXPECT_TRUE(PopisVyhovuje(u("Pozinkovaný"), u("ZINKOV")));
    EXPECT_FALSE(PopisVyhovuje(u("Ocel"), u("zinek")));
}

// ---- the hose assembly

TEST(PomocneHadice, TheComponentsPriceTheAssemblyAndAnEarlierAssemblyStartsAfresh)
{
    // The order of the rows matters. The two components stand between the row that restarts the
    // sum and the product at the end; the rows at 999, 80, 50 and 10 carry prices that would
    // visibly spoil the total if one of them were counted.
    QList<RadekHadice> r = {
        {QString(), QString(), QStringLiteral("0100000000"), kc("999"), kc("1")},    // belongs to the earlier assembly
        {QStringLiteral("HAD"), QStringLiteral("981111"), QStringLiteral("0000000000"), kc("80"), kc("1")},  // which starts afresh
        {QString(), QStringLiteral("0"), QStringLiteral("0000000000"), kc("120.00"), kc("2")},
        {QStringLiteral("SRV"), QString(), QStringLiteral("01"), kc("35.50"), kc("1")},   // short print flags
        {QString(), QStringLiteral("975000"), QStringLiteral("0000000000"), kc("50"), kc("1")},  // no component
        {QStringLiteral("HAD"), QString(), QStringLiteral("0000000000"), kc("10"), kc("3")},  // the product
    };
    // The call both returns the total and rewrites the component rows in the list, so the checks
    // below look at r after it. Here 2 × 120.00 + 1 × 35.50 = 275.50.
    const Currency celkem = SectiSoucastiHadice(r);
    EXPECT_EQ(celkem, kc("275.50"));
    // The total is spread over the assemblies made: 275.50 / 3 = 91.83…, which becomes the whole
    // price 92.
    EXPECT_EQ(CenaHadice(celkem, kc("3")), kc("92"));
    // The components' prices now sit in the total, so their own are set to zero, or the document
    // would charge them twice. Both get the mark 980000, and flags shorter than ten characters,
    // like "01", are padded to ten before the second one is set to '2'.
    for (int i : {2, 3}) {
        EXPECT_EQ(r.at(i).pCena, Currency()) << i;
        EXPECT_EQ(r.at(i).odp, QStringLiteral("980000")) << i;
        EXPECT_EQ(r.at(i).tiskParam.size(), 10) << i;
        EXPECT_EQ(r.at(i).tiskParam.at(1), QLatin1Char('2')) << i;
    }
    EXPECT_EQ(r.at(2).mnoz, kc("2"));   // the components keep their quantities
    // A row with another mark keeps its price, and so does the product's row: summing does not
    // write the assembly's price there, which is worked out separately by CenaHadice.
    EXPECT_EQ(r.at(4).pCena, kc("50"));
    EXPECT_EQ(r.at(5).odp, QString());
    EXPECT_EQ(r.at(5).pCena, kc("10"));

    // Typed quantities: only a positive number makes an assembly.
    struct Pripad {
        // The typed text is parsed as the user leaves it, with spaces around it or a decimal
        // comma.
        const char* text;
        const char* mnozstvi;   // nullptr: refused
    };
    // The last two refusals are about range: 1e400 does not fit a double and 99999999999999 is too
    // large as a quantity. Both must end as a refusal, not as a wrapped or cut number.
    const std::vector<Pripad> pripady = {{"1", "1"},   {" 3 ", "3"},  {"2,5", "2.5"}, {"0", nullptr},
                                         {"-1", nullptr}, {"abc", nullptr}, {"", nullptr},  {"1e400", nullptr},
                                         {"99999999999999", nullptr}};
    for (const Pripad& c : pripady) {
        const std::optional<Currency> m = MnozstviHadice(QLatin1String(c.text));
        if (c.mnozstvi) {
            // An assertion, not an expectation, because the next line dereferences the optional.
            ASSERT_TRUE(m.has_value()) << c.text;
            EXPECT_EQ(*m, kc(c.mnozstvi)) << c.text;
        } else {
            EXPECT_FALSE(m.has_value()) << c.text;
        }
    }
    // A zero quantity gives a zero price instead of a division by zero.
    EXPECT_EQ(CenaHadice(kc("100"), Currency()), Currency());
}

// ---- a line filled from an item

// A line with the fields the fill writes.
void pripravRadek(MemTable& r)
{
    // The text fields hold 30 characters; the values used here are shorter, so nothing is cut.
    for (const char* f : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "TYPD", "TYP2", "VYKON", "POZNAMKA2", "CARKOD", "DRUH"})
        r.addField(QLatin1String(f), MemFieldType::String, 30);
    // The fields starting with M receive the card's figures, such as MZUST for the stock, beside
    // the line's own MNOZ, CENA and PCENA.
    for (const char* f : {"MNOZ", "CENA", "PCENA", "PCENAD", "DCENA", "PROC", "SAZBADPH", "MZUST", "MCENA", "MPRUMCENA",
                          "MPCENA", "MPCENAD", "MKZUST", "MPNZUST", "S010CENA"})
        r.addField(QLatin1String(f), MemFieldType::Currency);
    // The fields are defined before the table opens, and the appended row stays unposted, so a
    // test can put values on it and the fill can write over them.
    r.Open();
    r.Append();
}

QVariantMap polozka()
{
    // The prices differ from one another so that a swapped field shows up: CENA is 7, the average
    // from the stock figures (30 + 2) / 4 = 8, and the last average POSLPRUMC 6.
    return {{QStringLiteral("SKLAD"), 1},
            {QStringLiteral("CISLO"), QStringLiteral("P1")},
            {QStringLiteral("NAZEV"), QStringLiteral("Hadice")},
            {QStringLiteral("MJ"), QStringLiteral("m")},
            {QStringLiteral("ZUST"), QVariant::fromValue(kc("4"))},
            {QStringLiteral("KZUST"), QVariant::fromValue(kc("30"))},
            {QStringLiteral("PNZUST"), QVariant::fromValue(kc("2"))},
            {QStringLiteral("CENA"), QVariant::fromValue(kc("7"))},
            {QStringLiteral("PCENA"), QVariant::fromValue(kc("100"))},
            {QStringLiteral("PCENAD"), QVariant::fromValue(kc("121"))},
            {QStringLiteral("POSLPRUMC"), QVariant::fromValue(kc("6"))},
            {QStringLiteral("TYPD"), QStringLiteral("2")},
            {QStringLiteral("TYP2"), QStringLiteral("4")},
            {QStringLiteral("INFOA"), QStringLiteral("Info")},
            {QStringLiteral("STAT3"), QStringLiteral("HAD")},
            {QStringLiteral("CARKOD"), QStringLiteral("859")},
            {QStringLiteral("RABAT"), QVariant::fromValue(Currency())}};
}

TEST(PomocneNaplneni, TheLineTakesTheItemTheCardFiguresTheRateAndTheCustomerPrice)
{
    // The callback's answers (dCena, sleva) stand apart from the values expected on the line;
    // dCenaRadku is what the line stores, which differs from the answer when that is -1.
    struct Pripad {
        const char* typ;
        int zpus;
        const char* dCena;       // the dealer price found
        const char* sleva;       // the discount it leaves
        const char *pCena, *dCenaRadku, *proc, *mnoz, *cena;
        const char* poznamka2;
    };
    // Traced on the base price 100: a dealer price of 80 replaces it and is kept in DCENA; -1
    // means a ban and leaves both prices at zero; a discount of 10 gives 100 - 10 % = 90 with PROC
    // 10. Types "NA" and "PS" keep the base price, take the markup 15 as PROC and get no note from
    // INFOA.
    const std::vector<Pripad> pripady = {
        {"PR", 0, "0", "0", "100", "0", "0", "0", "7", "Info"},      // no dealer price: the base
        {"PR", 1, "80", "0", "80", "80", "0", "4", "7", "Info"},     // a dealer price; quantity := the stock
        {"PR", 0, "-1", "0", "0", "0", "0", "0", "7", "Info"},       // may not buy at a price
        {"PR", 0, "0", "10", "90", "0", "10", "0", "7", "Info"},     // a discount
        {"NA", 2, "0", "0", "100", "0", "15", "0", "55", ""},        // a receipt keeps its typed price; markup
        {"NA", 0, "0", "0", "100", "0", "15", "0", "7", ""},
        {"PS", 0, "0", "0", "100", "0", "15", "0", "7", ""},
    };
    for (const Pripad& c : pripady) {
        MemTable r(QStringLiteral("S092"));
        pripravRadek(r);
        // A price typed before the fill, different from the item's 7, tells whether the fill kept
        // it or overwrote it; among these cases just the receipt with zpus 2 keeps 55.
        r.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("55"));
        PodminkyNaplneni p;
        p.typ = QLatin1String(c.typ);
        p.zpus = c.zpus;
        p.procPrir = kc("15");
        p.dph1 = kc("12");
        p.dph2 = kc("21");
        // The discount comes back through the reference parameter and the dealer price as the
        // result. The lambda captures the loop's case by reference, which is fine because the fill
        // below uses it within the same pass.
        p.cenaZakaznika = [&](Currency, Currency& sleva, Currency) {
            sleva = kc(c.sleva);
            return kc(c.dCena);
        };
        NaplnRadekPolozkou(r, polozka(), p);
        // A label for failure messages, since several cases share a type.
        const std::string k = std::string(c.typ) + " " + c.dCena;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc(c.pCena)) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("DCENA")), kc(c.dCenaRadku)) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("PROC")), kc(c.proc)) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), kc(c.mnoz)) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("CENA")), kc(c.cena)) << k;
        EXPECT_EQ(r.TextPole(QStringLiteral("POZNAMKA2")), QLatin1String(c.poznamka2)) << k;
        // TYPD "2" selects dph2, hence 21 in each case, not the 12 of dph1.
        EXPECT_EQ(r.CastkaPole(QStringLiteral("SAZBADPH")), kc("21")) << k;
        // The value of VYKON comes from the item's STAT3, a field of another name.
        EXPECT_EQ(r.TextPole(QStringLiteral("VYKON")), QStringLiteral("HAD")) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("MZUST")), kc("4")) << k;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("MPRUMCENA")), kc("8")) << k;   // (30 + 2) / 4
        EXPECT_EQ(r.CastkaPole(QStringLiteral("MPCENAD")), kc("121")) << k;
        // novyKodCeka is left unset here, so the item's own barcode goes to the line.
        EXPECT_EQ(r.TextPole(QStringLiteral("CARKOD")), QStringLiteral("859")) << k;
    }

    // Other VAT classes, no stock (the last average price), a barcode waiting on the line.
    for (const auto& [typD, sazba] : std::vector<std::pair<const char*, const char*>>{{"1", "12"}, {"8", "10"}, {"9", "0"}}) {
        MemTable r(QStringLiteral("S092"));
        pripravRadek(r);
        // The line already holds a code when the fill runs; with novyKodCeka set it must survive,
        // and the item's 859 must not replace it.
        r.FieldByName(QStringLiteral("CARKOD")).setAsString(QStringLiteral("NOVY"));
        QVariantMap pol = polozka();
        pol[QStringLiteral("TYPD")] = QLatin1String(typD);
        // With zero stock the average (30 + 2) / 0 cannot be computed, so MPRUMCENA falls back to
        // POSLPRUMC, which is 6.
        pol[QStringLiteral("ZUST")] = QVariant::fromValue(Currency());
        PodminkyNaplneni p;
        // The type "VY" is filled without a cenaZakaznika, so the fill has to work when no
        // customer price can be asked for.
        p.typ = QStringLiteral("VY");
        p.dph1 = kc("12");
        p.dph2 = kc("21");
        p.dph3 = kc("10");
        p.novyKodCeka = true;
        NaplnRadekPolozkou(r, pol, p);
        // TYPD "1" picks dph1, "8" picks dph3 and "9" gives zero, although three rates above zero
        // are on offer.
        EXPECT_EQ(r.CastkaPole(QStringLiteral("SAZBADPH")), kc(sazba)) << typD;
        EXPECT_EQ(r.CastkaPole(QStringLiteral("MPRUMCENA")), kc("6")) << typD;
        EXPECT_EQ(r.TextPole(QStringLiteral("CARKOD")), QStringLiteral("NOVY")) << typD;
    }
}

// ---- reads and writes of a fresh firm

TEST(PomocneData, TheItemWithItsCardTheReservedQuantityAndTheStock)
{
    // Must come first: the reference to the database on the next line is taken from the
    // DataModule1 it works with.
    UzivatelskyProgram p;
    db::Database& d = DataModule1->pFIBDBData;
    proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD, PCENA1, RABAT)"
           " values ('K1', 'Kabel', 'Cu', 'm', '1', '30', '2', 7, 100, 121, 95, 3)");
    // The card of warehouse 1 has zero selling prices and that of warehouse 2 its own, which
    // separates the fallback to the item's prices from the card's price taking precedence.
    proved("insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'K1', 8, 56, 7, 0, 0)");
    proved("insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (2, 'K1', 3, 21, 7, 110, 133.1)");

    // The result joins the item's row and the card's row in one map; ZUST is the card's MNOZ, and
    // the item's PCENA1 appears under the prefixed key S010PCENA1.
    const QVariantMap k1 = NactiPolozkuKarty(d, 1, QStringLiteral("K1"));
    ASSERT_FALSE(k1.isEmpty());
    EXPECT_EQ(k1.value(QStringLiteral("NAZEV")).toString(), QStringLiteral("Kabel"));
    EXPECT_EQ(k1.value(QStringLiteral("ZUST")).value<Currency>(), kc("8"));
    EXPECT_EQ(k1.value(QStringLiteral("PCENA")).value<Currency>(), kc("100"));   // the card has none: the item's
    EXPECT_EQ(k1.value(QStringLiteral("S010PCENA1")).value<Currency>(), kc("95"));
    EXPECT_EQ(k1.value(QStringLiteral("RABAT")).value<Currency>(), kc("3"));
    const QVariantMap k2 = NactiPolozkuKarty(d, 2, QStringLiteral("K1"));
    EXPECT_EQ(k2.value(QStringLiteral("PCENAD")).value<Currency>(), kc("133.1"));
    // The item exists but has no card in warehouse 3, and that alone makes the map empty; callers
    // test isEmpty() to tell that there is nothing to fill from.
    EXPECT_TRUE(NactiPolozkuKarty(d, 3, QStringLiteral("K1")).isEmpty());
    // The number is compared as one value. Pasted into the SQL text, this string would turn the
    // condition into one that is true for other rows as well.
    EXPECT_TRUE(NactiPolozkuKarty(d, 1, QStringLiteral("K1' or '1'='1")).isEmpty());

    EXPECT_EQ(ZustatekKarty(d, 1, QStringLiteral("K1")), kc("8"));
    EXPECT_EQ(ZustatekKarty(d, 2, QStringLiteral("K1")), kc("3"));
    // An unknown item reads as zero stock and not as an error, so zero alone does not prove that a
    // card exists.
    EXPECT_EQ(ZustatekKarty(d, 1, QStringLiteral("NIC")), Currency());

    // Received orders: reserved and open (counted), settled, not reserved, undated, delivered.
    proved("insert into S041 (EVIDCIS, DATUM, DATREZER) values (101, current_date, current_timestamp)");
    proved("insert into S041 (EVIDCIS, DATUM, DATREZER) values (102, current_date, current_timestamp)");
    // DATVYRIZ marks the order as settled; 104 and 105 each lack one of the two dates an order
    // needs to count. Each of the three has 7 pieces on its line, so counting one by mistake would
    // show.
    proved("insert into S041 (EVIDCIS, DATUM, DATREZER, DATVYRIZ) values (103, current_date, current_timestamp, current_date)");
    proved("insert into S041 (EVIDCIS, DATUM) values (104, current_date)");
    proved("insert into S041 (EVIDCIS, DATREZER) values (105, current_timestamp)");
    // The line number runs on across the orders, so no two inserted lines share one.
    int radek = 0;
    for (const auto& [evid, obj, dod, sklad] : std::vector<std::tuple<int, const char*, const char*, int>>{
             {101, "5", "1", 1}, {101, "2", "3", 1}, {102, "2.5", "0", 1}, {102, "9", "0", 2}, {103, "7", "0", 1},
             {104, "7", "0", 1}, {105, "7", "0", 1}})
        testsupport::proved(d, u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (:P1, :P2, :P3, 'K1', :P4, :P5)"),
                            {evid, ++radek, sklad, QString::fromLatin1(obj).toDouble(), QString::fromLatin1(dod).toDouble()});
    // Each line counts what is still to be delivered, but not below zero: 5 - 1 = 4, then 2 - 3
    // counts as 0, then 2.5 - 0, together 6.5. Without the floor the over-delivered line would
    // pull the sum down to 5.5. The last argument 0 leaves no order out.
    EXPECT_EQ(MnozstviRezervovane(d, 1, QStringLiteral("K1"), 0), kc("6.5"));
    // With order 101 left out, just the 2.5 of order 102 remains, so an order being edited does
    // not compete with its own reservation.
    EXPECT_EQ(MnozstviRezervovane(d, 1, QStringLiteral("K1"), 101), kc("2.5"));   // but the order itself
    EXPECT_EQ(MnozstviRezervovane(d, 2, QStringLiteral("K1"), 0), kc("9"));
    EXPECT_EQ(MnozstviRezervovane(d, 1, QStringLiteral("NIC"), 0), Currency());
}

TEST(PomocneData, ANewBarcodeGoesToTheItemOrAsAnAlternativeCodeAndAFailureIsLogged)
{
    UzivatelskyProgram p;
    db::Database& d = DataModule1->pFIBDBData;
    // The stored code has spaces, leading zeros and small letters, so that the reading below has
    // to remove all three.
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CARKOD) values ('A1', 'Aku', 'ks', '1', '30', '2', ' 00859abc ')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD) values ('B1', 'Baterie', 'ks', '1', '30', '2')");
    // Reading normalizes: the spaces go, then the leading zeros, and the letters become capitals.
    // The stored text itself stays as it was.
    EXPECT_EQ(SoucasnyCarKod(d, QStringLiteral("A1")), QStringLiteral("859ABC"));
    EXPECT_EQ(SoucasnyCarKod(d, QStringLiteral("B1")), QString());
    // A missing item gives the same empty text as an item without a code, so the result cannot
    // tell the two apart.
    EXPECT_EQ(SoucasnyCarKod(d, QStringLiteral("ZADNA")), QString());
    // A code of nothing but zeros has nothing left once they are stripped, so it counts as no
    // code.
    EXPECT_EQ(NormalizovanyCarKod(QStringLiteral("000")), QString());

    // Written to the item; as an alternative code.
    EXPECT_TRUE(ZapisCarKoduPolozky(d, QStringLiteral("B1"), QStringLiteral("8590001"), ZapisKodu::Polozce, true).hotovo());
    EXPECT_EQ(radky("select CARKOD from S010 where CISLO = 'B1'"), QStringList{QStringLiteral("8590001")});
    // The last argument is the right to edit items; an alternative code is accepted without it,
    // because the item's own row is not changed.
    EXPECT_TRUE(ZapisCarKoduPolozky(d, QStringLiteral("A1"), QStringLiteral("8590002"), ZapisKodu::Alternativni, false).hotovo());
    // There is no where clause, so this also proves that the earlier write to the item left no row
    // in S015.
    EXPECT_EQ(radky("select CK || '|' || CISLO || '|' || cast(POCET as integer) from S015"), QStringList{u("8590002|A1|1")});
    EXPECT_EQ(radky("select CARKOD from S010 where CISLO = 'A1'"), QStringList{u("00859abc")});

    // Refused without writing: the item's code without the right, a code no column holds, an empty one.
    const int deniku = testsupport::pocet(d, u("select count(*) from H005"));
    TVysledekUkonu v = ZapisCarKoduPolozky(d, QStringLiteral("A1"), QStringLiteral("111"), ZapisKodu::Polozce, false);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    // The message separates its two lines by a bare carriage return, which belongs to the expected
    // text.
    EXPECT_EQ(v.zprava, u("Nemáte oprávnění opravovat položky,\rčárový kód položce A1 nebude zapsán !"));
    for (const QString& kod : {QString(200, QLatin1Char('7')), QString(16, QLatin1Char('1')), QStringLiteral("  ")})
        for (ZapisKodu kam : {ZapisKodu::Polozce, ZapisKodu::Alternativni}) {
            // The right is granted here, so the refusal can come from the code alone. The lengths
            // 200 and 16 exceed the limit of 15, and two spaces are empty after trimming; both
            // destinations must refuse each of them.
            v = ZapisCarKoduPolozky(d, QStringLiteral("A1"), kod, kam, true);
            EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << kod.size();
            EXPECT_FALSE(v.zprava.isEmpty());
        }
    EXPECT_EQ(ChybaCarKodu(QString(200, QLatin1Char('7'))), u("Čárový kód je delší než 15 znaků, nebude zapsán !"));
    // Exactly 15 characters still fit; an empty message is the sign that the code is acceptable.
    EXPECT_TRUE(ChybaCarKodu(QString(15, QLatin1Char('7'))).isEmpty());
    EXPECT_EQ(radky("select CARKOD from S010 where CISLO = 'A1'"), QStringList{u("00859abc")});
    EXPECT_EQ(testsupport::pocet(d, u("select count(*) from S015")), 1);
    EXPECT_EQ(testsupport::pocet(d, u("select count(*) from H005")), deniku);

    // A code with a quote is a value, never SQL.
    EXPECT_TRUE(ZapisCarKoduPolozky(d, QStringLiteral("B1"), QStringLiteral("1'2"), ZapisKodu::Polozce, true).hotovo());
    // The apostrophe is stored as part of the code, so the statement ran with the code as a bound
    // value and not as SQL text.
    EXPECT_EQ(radky("select CARKOD from S010 where CISLO = 'B1'"), QStringList{u("1'2")});

    // An item that is gone: the failure's change-log row names the item and the code.
    v = ZapisCarKoduPolozky(d, QStringLiteral("ZMIZELA"), QStringLiteral("8590003"), ZapisKodu::Polozce, true);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, u("Čárový kód se nepodařilo zapsat !"));
    // In this log row TABULKA carries the item's number and KLICE the code, and the description
    // repeats the message shown to the user.
    EXPECT_EQ(radky("select TABULKA || '|' || KLICE || '|' || ZMENA || '|' || POPISZMENY from H005"
                    " where ZMENA = 'TFormS21.ZapisCarKod'"),
              QStringList{u("ZMIZELA|8590003|TFormS21.ZapisCarKod|Čárový kód se nepodařilo zapsat !")});
    EXPECT_EQ(testsupport::pocet(d, u("select count(*) from S010 where CARKOD = '8590003'")), 0);
}

TEST(PomocneData, TheWindowFillsTheLineFromTheItemAndItsCard)
{
    UzivatelskyProgram p;
    proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, TYP2, INFOA, STAT3, CENA, PCENA, PCENAD)"
           " values ('V1', 'Ventil', 'Mosaz', 'ks', '1', '30', '2', '4', 'Montáž zdarma', 'VEN', 7, 100, 121)");
    // The card's value 42 over 6 pieces gives the average price 7 expected below; its zero selling
    // prices send the fill to the item's 100.
    proved("insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'V1', 6, 42, 7, 0, 0)");
    // The window is opened through the menu, so the fill runs with the state the program itself
    // prepared. Both steps are asserted because the rest needs the window.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    MemTable& r = o->pamet.S092;
    // Quantity := the stock; a sale of an item without a dealer price sells at the card's (here the item's) price.
    o->NaplnPol2(QStringLiteral("1"), QStringLiteral("V1"), 1);
    // The fill leaves the row open for editing and does not post it; the caller decides, as the
    // Post() further down does.
    ASSERT_NE(r.state(), MemTable::State::Browse);
    EXPECT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u("Ventil"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), kc("6"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MZUST")), kc("6"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MPRUMCENA")), kc("7"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc("100"));
    EXPECT_EQ(r.TextPole(QStringLiteral("VYKON")).trimmed(), u("VEN"));
    EXPECT_EQ(r.TextPole(QStringLiteral("POZNAMKA2")).trimmed(), u("Montáž zdarma"));
    // The expected rate is read from the window's state and not written as a number, so the test
    // holds whatever date the document takes.
    EXPECT_EQ(r.CastkaPole(QStringLiteral("SAZBADPH")), Currency::fromDouble(o->stav.S003.DPH2));
    // The row has to be posted before the next step, so that the Edit() after it starts from the
    // filled values.
    ASSERT_TRUE(r.Post());
    // No card of the warehouse: the line stays as it is.
    r.Edit();
    o->NaplnPol2(QStringLiteral("9"), QStringLiteral("V1"), 1);
    // The item exists but warehouse 9 has no card for it. The quantity from the first fill must
    // stay, and not turn into zero.
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), kc("6"));
    r.Cancel();
    // The window's own lookups give the same stock as the card; with no received orders entered,
    // the reserved quantity is zero.
    EXPECT_EQ(o->ZjistiZustatek(1, QStringLiteral("V1")), kc("6"));
    EXPECT_EQ(o->ZjistiMnozRez(1, QStringLiteral("V1"), 0), Currency());
}

} // namespace pomocneradky_test
