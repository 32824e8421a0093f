// Customer prices of document lines: the dealer price from the customer-price
// list, the item and the card with its VAT conversion and zero-price warnings;
// the tyre wholesale and retail prices; the quantity discount by currency; the
// dialogs of an item's prices behind their slots; values that fit no column.
#include <array>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/sluzby/ceny.h"
#include "support/castky.h"
#include "support/qtprint.h"

namespace {

// The window's answers: the price warnings reach the scripted message boxes.
TDotazyOknem oknoCen;

using testsupport::kc;

// Each test begins from the same state: reset global records, empty dialog slots and a small
// seeded price list. The tests change these globals freely, so a value meant for one test has to
// be set inside that test, after this setup.
struct ZakaznickeCenyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        // The list of price types is derived from TS001, so it is built only after the record has
        // been reset.
        TypyCenSDPH = SeznamTypuCenSDPH(TS001);
        Volby = InstallOptions{};
        TH002.DPH2 = 21;
        stock::dialogyCen() = stock::DialogyCen{};
        // The price columns differ so that a result shows its source: 90 can only be PCENA3, 80
        // PCENA4 and 121 PCENAD, while PCENA1 is zero to provoke the zero-price warnings. PCENA
        // and PCENA2 are both 100, so a 100 alone does not tell them apart.
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, KATSLEV, PCENA, PCENA1, PCENA2, PCENA3, PCENA4, PCENAD)"
               " values ('A1', 'Pneu 205/55 R16', 'ks', '1', 'K1', 100, 0, 100, 90, 80, 121)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, KATSLEV, PCENA, PCENAD) values ('B2', 'Disk', 'ks', '1', 'K2', 50, 60.5)");
        // The card's average is KMNOZ / MNOZ = 100 / 4 = 25, a value found in none of its price
        // columns. The B2 card below has no quantity, so its average has no divisor and the
        // expected price is 0.
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
               " values (1, 'A1', 'Pneu', 'ks', 4, 100, 33, 44, 55)");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'B2', 'Disk', 'ks', 0, 0, 20)");
        // The values follow the column order of the insert below: partner, dealer level, item,
        // category, discount, price, gross price. A zero price marks a row that grants a discount
        // only.
        const char* const sc07[] = {
            "'Stavby Novák', NULL, 'A1', NULL, 10, 0, 0",     // the partner's item row: a discount only
            "'Stavby Novák', NULL, NULL, 'K1', 5, 80, 96.8",  // the partner's category row
            "'Stavby Novák', NULL, 'B2', NULL, 10, 199, 240", // the partner's fixed price
            "NULL, 'A', 'A1', NULL, 0, 70, 84.7",             // the dealer level's item row
            "NULL, 'A', NULL, 'K2', 7, 0, 0",                 // the dealer level's category row
            "NULL, 'B', 'A1', NULL, 0, 55, 66",               // a dealer level no lookup reaches
            "'O''Brien', NULL, 'A1', NULL, 0, 77, 93",        // a name with an apostrophe
        };
        for (const char* r : sc07)
            proved(QStringLiteral("insert into SC07 (NAZEVDO, DEALER, CISLO, KATSLEV, SLEVA, CENA, CENAD) values (") +
                   QString::fromUtf8(r) + ")");
    }
    // The slots are emptied because a test may have left lambdas in them that refer to its own
    // local variables, gone by now. The currency in menaPolozek() is not reset here, so the test
    // that sets it puts it back itself.
    void TearDown() override
    {
        stock::dialogyCen() = stock::DialogyCen{};
        Volby = InstallOptions{};
        FirmaTest::TearDown();
    }
};

// One table drives all the cases: each row names the partner's settings and the item, then the
// expected price, discount and message. A new rule is best added as a row, with the seeded prices
// left alone because many rows depend on them.
TEST_F(ZakaznickeCenyTest, DealerPriceFollowsItsCases)
{
    // Longer than an item number may be. Such a number matches no item row, but the category K1
    // still applies, so the partner's category price 80 is expected.
    const QString dlouhe(40, QLatin1Char('X'));
    struct Pripad {
        const char* popis;
        // The dealer level and the payment type can both point to a price, and the cases fix which
        // wins: dealer 2 against type 4 gives PCENA2 = 100, dealer 8 against type 4 gives PCENA4 =
        // 80.
        const char *nazevDO, *dealer, *fuhrTypC, *typCeny;
        // The ordinary price passed in. It comes back unchanged when the list row found carries a
        // discount only, as 250 does for A1.
        const char* cen1;
        QString cislo;
        const char* kat;
        int sklad;
        // With 1 a zero level price is returned as the mark -1, with 0 it stays 0; the message
        // text differs accordingly.
        int naplnDPCena;
        // False passes no window at all: the result is the same -1, only the message is left out.
        bool ukaz;
        const char* cena;
        const char* sleva;   // the discount after the call (3 on entry)
        const char* zprava;  // the one message shown, if any
    };
    const char* nulaDopln = "POZOR ! Dealerská cena je nulová - doplňte prodejní cenu !";
    const char* nulaBezna = "POZOR ! Dealerská cena je nulová - použije se běžná cena !";
    // The VAT cases convert between the level's price and the document's: 100 net times 1.21 gives
    // 121 for a gross document, and 121 gross divided by 1.21 gives 100 for a net one. A discount
    // still at 3 shows that no row of the customer list was used, since a fixed price there sets
    // it to 0.
    const Pripad pripady[] = {
        {"partner row with a discount only", "Stavby Novák", "A", "", "", "250", "A1", "K1", 1, 0, true, "250", "10", nullptr},
        {"the item number is upper-cased", "Stavby Novák", "A", "", "", "250", "a1", "K1", 1, 0, true, "250", "10", nullptr},
        {"partner row with a fixed price", "Stavby Novák", "A", "", "", "250", "B2", "K2", 1, 0, true, "199", "0", nullptr},
        {"dealer row for another partner", "Jiná firma", "A", "", "", "250", "A1", "K1", 1, 0, true, "70", "0", nullptr},
        {"dealer category row, discount only", "Jiná firma", "A", "", "", "40", "B2", "K2", 1, 0, true, "40", "7", nullptr},
        {"payment form D reads the list", "Stavby Novák", "", "D", "", "250", "A1", "K1", 1, 0, true, "250", "10", nullptr},
        {"name with an apostrophe", "O'Brien", "A", "", "", "0", "A1", "K1", 1, 0, true, "77", "0", nullptr},
        {"payment type 3, dealer B: no list", "Jiná firma", "B", "3", "", "0", "A1", "K1", 1, 0, true, "90", "3", nullptr},
        {"dealer 2 beats payment type 4", "", "2", "4", "", "0", "A1", "K1", 1, 0, true, "100", "3", nullptr},
        {"dealer 8 loses to payment type 4", "", "8", "4", "", "0", "A1", "K1", 1, 0, true, "80", "3", nullptr},
        {"level 2 net into a gross document", "", "2", "", "8", "0", "A1", "K1", 1, 0, true, "121", "3", nullptr},
        {"level 8 gross into a net document", "", "8", "", "0", "0", "A1", "K1", 1, 0, true, "100", "3", nullptr},
        {"level 6 the card's price", "", "6", "", "", "0", "A1", "K1", 1, 0, true, "33", "3", nullptr},
        {"level 7 the card's average", "", "7", "", "", "0", "A1", "K1", 1, 0, true, "25", "3", nullptr},
        {"level 7 with no balance", "", "7", "", "", "0", "B2", "K2", 1, 0, true, "0", "3", nullptr},
        {"level @ the card's selling price", "", "@", "", "", "0", "A1", "K1", 1, 0, true, "44", "3", nullptr},
        {"level 9 without a card: the item's", "", "9", "", "8", "0", "A1", "K1", 2, 0, true, "121", "3", nullptr},
        {"zero level price marked", "", "1", "", "", "0", "A1", "K1", 1, 1, true, "-1", "3", nulaDopln},
        {"zero level price, ordinary price", "", "1", "", "", "0", "A1", "K1", 1, 0, true, "0", "3", nulaBezna},
        {"zero level price quietly", "", "1", "", "", "0", "A1", "K1", 1, 1, false, "-1", "3", nullptr},
        {"no level at all", "", "", "", "", "0", "A1", "K1", 1, 0, true, "0", "3", nullptr},
        {"unknown item", "", "2", "", "", "0", "ZZ", "K1", 1, 0, true, "0", "3", nullptr},
        {"item number with an apostrophe", "Stavby Novák", "2", "", "", "0", "A'1", "K1", 1, 0, true, "0", "3", nullptr},
        {"item number of 40 characters", "Stavby Novák", "A", "", "", "0", dlouhe, "K1", 1, 0, true, "80", "0", nullptr},
        {"40 characters at a card level", "", "9", "", "8", "0", dlouhe, "K1", 1, 0, true, "0", "3", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Cleared for each case so that zpravy() below covers this call alone.
        odpovedi.clear();
        TS001.NaplnDPCena = int16_t(p.naplnDPCena);
        TS003Rec s;
        s.NazevDO = QString::fromUtf8(p.nazevDO);
        s.Dealer = p.dealer;
        s.FUhrTypC = p.fuhrTypC;
        s.TypCeny = p.typCeny;
        // The discount goes in and out by reference; the 3 matches none of the seeded discounts,
        // so an untouched value can be recognised.
        Currency sleva = kc("3");
        const Currency cena = stock::DealerCena(kc(p.cen1), p.sklad, p.cislo, QString::fromLatin1(p.kat), "", s, sleva, kc("21"), p.ukaz ? &oknoCen : nullptr);
        EXPECT_EQ(cena, kc(p.cena)) << cena.toString().toStdString();
        EXPECT_EQ(sleva, kc(p.sleva)) << sleva.toString().toStdString();
        EXPECT_EQ(zpravy(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList());
    }
}

TEST_F(ZakaznickeCenyTest, CategoryRowOnlyWhenNoItemRowAndSeasonalDiscount)
{
    TS003Rec s;
    s.NazevDO = QStringLiteral("Stavby Novák");
    s.Dealer = "V";
    Currency sleva;
    // an item of category K1 with no row of its own takes the partner's category price
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, KATSLEV, PCENA) values ('C3', 'Ventil', 'ks', '1', 'K1', 5)");
    // C3 has no row of its own, so the partner's K1 row applies with its fixed price 80; its 5 %
    // is not handed on, because a fixed price already includes the concession.
    EXPECT_EQ(stock::DealerCena(kc("250"), 1, "C3", "K1", "OL", s, sleva, kc("21"), &oknoCen), kc("80"));
    EXPECT_EQ(sleva, kc("0"));
    // with the seasonal discounts a summer tyre of the wholesale level adds the summer discount to the row's
    Volby.SezonniSlevy = true;
    TS001.SlevaLetni = kc("2");
    TS001.SlevaZimni = kc("4");
    // A1 has its own row with 10 %, which takes precedence over the 5 % of category K1. The summer
    // code OL adds 2 to give 12, the winter code OZ adds 4 to give 14, and an empty code adds
    // nothing. The price stays 250 throughout: the discount is returned beside it, not subtracted.
    EXPECT_EQ(stock::DealerCena(kc("250"), 1, "A1", "K1", "OL", s, sleva, kc("21"), &oknoCen), kc("250"));
    EXPECT_EQ(sleva, kc("12"));
    EXPECT_EQ(stock::DealerCena(kc("250"), 1, "A1", "K1", "OZ", s, sleva, kc("21"), &oknoCen), kc("250"));
    EXPECT_EQ(sleva, kc("14"));
    EXPECT_EQ(stock::DealerCena(kc("250"), 1, "A1", "K1", "", s, sleva, kc("21"), &oknoCen), kc("250"));
    EXPECT_EQ(sleva, kc("10"));
}

// The steps build on each other: p, x and the TS001 settings carry over from one block to the
// next, so moving a block or changing a value alters the expectations after it.
TEST_F(ZakaznickeCenyTest, TyrePricesFromThePriceListOrThePurchasePrice)
{
    TS001.KoefVOL = kc("0.5");
    TS001.KoefMOL = kc("0.8");
    TS001.EprocVO = kc("10");
    TS001.EprocMO = kc("5");
    proved("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('V', 'P1', 12)");
    proved("insert into SC07 (DEALER, KATSLEV, SLEVA) values ('M', 'P1', 4)");

    // no purchase price: every base is 70 % of the price list's price
    stock::PolozkaXCena p{"T1", "OL", "P1", kc("1000"), kc("1210"), 0, kc("0")};
    stock::XCeny x;
    Currency sleva;
    // 70 % of the net 1000 is 700, and PCenaVO is 70 % of the gross 1210, that is 847. The 12 % of
    // level V is reported in sleva and not taken off the price.
    EXPECT_EQ(stock::xCena(false, "V", sleva, p, &x), kc("700"));
    for (const Currency b : {x.bV1, x.bM1, x.bV2, x.bM2}) EXPECT_EQ(b, kc("700.0"));
    EXPECT_EQ(sleva, kc("12"));
    EXPECT_EQ(x.PCenaVO, kc("847"));
    EXPECT_EQ(x.PCenaMOBD, kc("700"));
    EXPECT_EQ(x.SlevaM, kc("4"));

    // the costing formula 1 takes the price list whatever the coefficients
    p.CisKV = 1;
    p.PrumCena1 = kc("500");
    // The first argument now asks for the gross price: 1210 * 0.96 = 1161.6, rounded to 1162.
    EXPECT_EQ(stock::xCena(true, "M", sleva, p, &x), kc("1162"));   // 1210 less 4 %
    EXPECT_EQ(x.PCenaVO, kc("1065"));                                 // 1210 less 12 %
    // The percentages are added, not applied one after the other: 1210 * (1 - 0.22) = 943.8, hence
    // 944, whereas 12 % and then 10 % would give 958.
    EXPECT_EQ(x.PCenaVO2, kc("944"));                                 // and less the extra 10 %
    // Added up in the same way: 1000 less 4 % and 5 % is 910, not the 912 of two successive
    // discounts.
    EXPECT_EQ(x.ECenaMOBD, kc("910"));

    // below 10 the sale prices are in tenths
    stock::PolozkaXCena mala{"T2", "XX", "", kc("9.5"), kc("11.49"), 0, kc("0")};
    // The gross 11.49 becomes 11.5 although it is itself above 10; the net price 9.5 is the one
    // below. The empty category brings no discount.
    EXPECT_EQ(stock::xCena(true, "M", sleva, mala, &x), kc("11.5"));
    EXPECT_EQ(x.PCenaMOBD, kc("9.5"));

    // the purchase-price branch: bases from the average price, with the margin limits
    p.CisKV = 0;
    p.PrumCena1 = kc("333");
    EXPECT_EQ(stock::xCena(false, "V", sleva, p, &x), kc("740"));   // 333 / 0.5 / 0.9 = 740.0
    // The base without the extra percentage: 333 / 0.5 = 666. Dividing it by 0.9 gives the 740
    // above.
    EXPECT_EQ(x.bV2, kc("666"));
    EXPECT_EQ(x.ECenaVOBD, kc("666"));
    TS001.MaxMarzeV = kc("200");
    // The margin of 666 over the purchase price is 333, more than the permitted 200, so the base
    // is held at 333 + 200 = 533 before the extra 10 % is applied.
    EXPECT_EQ(stock::xCena(false, "V", sleva, p, &x), kc("592.22"));   // (333 + 200) / 0.9
    EXPECT_EQ(x.ECenaVOBD, kc("533"));

    // an extra percentage of 100 % leaves the bases without it instead of failing
    TS001.MaxMarzeV = Currency();
    // One less 100 % would make the divisor zero, so bV1 has to fall back to the plain 666.
    TS001.EprocVO = kc("100");
    TS001.EprocMO = kc("100");
    EXPECT_NO_THROW(stock::xCena(false, "V", sleva, p, &x));
    EXPECT_EQ(x.bV1, kc("666"));
    EXPECT_EQ(x.PCenaVOBD, kc("666"));
    EXPECT_EQ(x.PCenaMOBD, kc("416.3"));   // 333 / 0.8

    // a number and a category that fit no column: no costing values, no level discounts, no failure
    stock::PolozkaXCena cizi{QString(40, QLatin1Char('T')), "OL", "P1'X", kc("1000"), kc("1210"), std::nullopt, kc("0")};
    // No costing formula is given and none can be found for this number, so the base is again 70 %
    // of 1000.
    EXPECT_EQ(stock::xCena(false, "V", sleva, cizi, &x), kc("700"));
    EXPECT_EQ(sleva, Currency());

    // an item row of a memory table: the costing values read from the item list
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, KATSLEV, PCENA, PCENAD, CISKV, PRUMCENA1)"
           " values ('T3', 'Pneu', 'ks', '1', 'OL', 'P1', 1000, 1210, 0, 0)");
    MemTable polozka, ceny;
    // The table deliberately has no CISKV or PRUMCENA1 column, which is why those two must come
    // from the S010 row inserted above.
    polozka.addFields(std::array<MemFieldSpec, 5>{{{"CISLO", MemFieldType::String, 15}, {"STAT1", MemFieldType::String, 3},
                                                   {"KATSLEV", MemFieldType::String, 3}, {"PCENA", MemFieldType::Currency, 0},
                                                   {"PCENAD", MemFieldType::Currency, 0}}});
    polozka.Open();
    polozka.Append();
    polozka.FieldByName("CISLO").setAsString("T3");
    polozka.FieldByName("STAT1").setAsString("OL");
    polozka.FieldByName("KATSLEV").setAsString("P1");
    polozka.FieldByName("PCENA").setAsCurrency(kc("1000"));
    polozka.FieldByName("PCENAD").setAsCurrency(kc("1210"));
    polozka.Post();
    // Only three of the computed prices have a column here; the call has to add one row and fill
    // those three without needing the rest.
    ceny.addFields(std::array<MemFieldSpec, 3>{{{"PCenaVOBD", MemFieldType::Currency, 0}, {"SlevaV", MemFieldType::Currency, 0},
                                                {"PCenaMO", MemFieldType::Currency, 0}}});
    ceny.Open();
    EXPECT_EQ(stock::xCena(false, "V", sleva, polozka, &ceny), kc("700"));
    EXPECT_EQ(ceny.RecordCount(), 1);
    EXPECT_EQ(ceny.FieldByName("PCenaVOBD").AsCurrency(), kc("700"));
    EXPECT_EQ(ceny.FieldByName("SlevaV").AsCurrency(), kc("12"));
    EXPECT_EQ(ceny.FieldByName("PCenaMO").AsCurrency(), kc("847"));
}

TEST_F(ZakaznickeCenyTest, QuantityDiscountByCurrency)
{
    for (const char* r : {"'CZK', 0, 1", "'CZK', 1000, 3", "'CZK', 5000, 5", "'EUR', 0, 2", "'EUR', 100, 4"})
        proved(QStringLiteral("insert into SC06 (MENA, CASTKA, SLEVA) values (") + QString::fromUtf8(r) + ")");
    TFormS01 forma;
    MemTable* sc06 = nullptr;
    QString klice;
    forma.NastavCis("SC06", sc06, klice);
    // The pointer is used right below, so the test must stop here if the table was not supplied.
    ASSERT_NE(sc06, nullptr);
    // another window looks at the euro rows only, on the second of them
    sc06->setFilter([](const MemTable& t) { return t.FieldByName("MENA").AsString() == "EUR"; });
    // The position counts within the filter, so it is set after it: record 2 is the second euro
    // row.
    sc06->setRecNo(2);

    struct Pripad {
        const char* mena;
        const char* castka;
        const char* sleva;
    };
    // The row with the highest amount not above the given one decides: 4999.99 takes the 3 from
    // 1000, and exactly 5000 already takes the 5. An empty currency counts as CZK (150 gives 1,
    // not the 4 of EUR) and letter case does not matter. An unknown currency or an amount below
    // the lowest row gives 0.
    for (const Pripad& p : {Pripad{"CZK", "4999.99", "3"}, Pripad{"CZK", "5000", "5"}, Pripad{"CZK", "0", "1"},
                            Pripad{"", "4999.99", "3"}, Pripad{"", "150", "1"}, Pripad{"EUR", "150", "4"},
                            Pripad{"eur", "99.99", "2"}, Pripad{"USD", "1000", "0"}, Pripad{"CZKCZKCZKC", "9999", "0"},
                            Pripad{"C'Z", "9999", "0"}, Pripad{"CZK", "-1", "0"}}) {
        SCOPED_TRACE(std::string(p.mena) + " " + p.castka);
        // The crown rows are hidden by the euro filter and must still be found, after which the
        // filter and position have to be as the other window left them.
        EXPECT_EQ(stock::MnozSleva(QString::fromLatin1(p.mena), kc(p.castka)), kc(p.sleva));
        EXPECT_TRUE(sc06->filtered());
        EXPECT_EQ(sc06->RecordCount(), 2);
        EXPECT_EQ(sc06->RecNo(), 2);
    }
}

TEST_F(ZakaznickeCenyTest, PriceDialogsThroughTheirSlots)
{
    TS001.MinProcPri = kc("15");
    // Old values on purpose, so the checks can show that a call without a dialog clears the number
    // and the quantity.
    int eb = 9;
    QString cisloP = "staré";
    Currency mnozP = kc("1");
    // Slots still empty: the answerer is told (the window's message boxes, or
    // the texts kept by a run without a user), and nothing is chosen.
    const QStringList neni{"Výpočet rabatů položky zatím není k dispozici.", "Cenová nabídka zatím není k dispozici.",
                           "Informace o cenách položky zatím není k dispozici."};
    TDotazyBezObsluhy bezObsluhy;
    // Both answerers go through the common base, as the price functions see them. The first one's
    // texts arrive in zpravy(), the second one's are gathered in texty and checked after the loop.
    for (TDotazyUkonu* dotazy : {static_cast<TDotazyUkonu*>(&oknoCen), static_cast<TDotazyUkonu*>(&bezObsluhy)}) {
        odpovedi.clear();
        eb = 9;
        cisloP = "staré";
        mnozP = kc("1");
        stock::VypocetRabatu(1, "A1", kc("100"), kc("121"), kc("5"), *dotazy);
        stock::CenikSF1(eb, 1, 2, 1, "A1", "Pneu", cisloP, mnozP, *dotazy);
        stock::UkazInfoCeny("A1", *dotazy);
        EXPECT_EQ(zpravy(), dotazy == &oknoCen ? neni : QStringList());
        EXPECT_TRUE(cisloP.isEmpty());
        EXPECT_EQ(mnozP, Currency());
        // 21 is the answer that stands for a chosen item, so it must not come out when no dialog
        // ran.
        EXPECT_NE(eb, 21);
    }
    EXPECT_EQ(bezObsluhy.texty, neni);

    stock::VstupRabatu rabat;
    stock::VstupNabidky nabidka;
    QStringList info;
    // Captured by reference, so changing it later changes what the dialog answers without filling
    // the slot again.
    int vysledek = 21;
    stock::dialogyCen().vypocetRabatu = [&](const stock::VstupRabatu& v) { rabat = v; };
    stock::dialogyCen().cenovaNabidka = [&](const stock::VstupNabidky& v) {
        nabidka = v;
        return stock::VysledekNabidky{vysledek, "B2", kc("4")};
    };
    stock::dialogyCen().infoCeny = [&](const QString& c) { info << c; };
    stock::menaPolozek().SklPolMena = "EUR";
    stock::menaPolozek().SklPolKurz = kc("25.125");
    odpovedi.clear();
    stock::VypocetRabatu(3, "A1", kc("100"), kc("121"), kc("5"), oknoCen);
    EXPECT_EQ(rabat.Sklad, 3);
    EXPECT_EQ(rabat.ZakPCenaD, kc("121"));
    EXPECT_EQ(rabat.ZakSleva, kc("5"));
    // This value is not an argument of the call; it is taken from TS001.MinProcPri, set at the
    // start of the test.
    EXPECT_EQ(rabat.minProcPri, kc("15"));
    stock::CenikSF1(eb, 1, 2, 3, "A1", "Pneu", cisloP, mnozP, oknoCen);
    EXPECT_EQ(eb, 21);
    EXPECT_EQ(cisloP, "B2");
    EXPECT_EQ(mnozP, kc("4"));
    EXPECT_EQ(nabidka.mena, "EUR");
    // The rate is handed over as text with a decimal comma and four decimals, padded on the left
    // to nine characters.
    EXPECT_EQ(nabidka.kurz, "  25,1250");
    EXPECT_TRUE(nabidka.vypoc);
    vysledek = 2;
    // The dialog still returns B2 and 4, but with an answer other than 21 only the answer is
    // passed on and the item number is cleared.
    stock::CenikSF1(eb, 1, 2, 3, "A1", "Pneu", cisloP, mnozP, oknoCen);
    EXPECT_EQ(eb, 2);
    EXPECT_TRUE(cisloP.isEmpty());
    stock::UkazInfoCeny("A1", oknoCen);
    EXPECT_EQ(info, QStringList{"A1"});
    EXPECT_TRUE(zpravy().isEmpty());
    stock::menaPolozek() = stock::MenaPolozek{};
}

} // namespace
