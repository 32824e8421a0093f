// The replenishment proposal: the quantity rules of the supplier order and
// of the branch transfer, the demand taken from the sales, the price
// comparison of the suppliers' offers, and the fill of a lines table from a
// firm's items, cards, sales and open orders.
#include <gtest/gtest.h>
#include <QDate>
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/navrhzasob.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_navrh_test {

using namespace cesta;
namespace nz = stock::objednavkyv;

Currency c(double x) { return Currency::fromDouble(x); }

// A small demand is lifted to four pieces, then the stock and what is on order are taken off:
// nothing in stock, 1 on order and a demand of 2 give 4 - 1 = 3. Reservations raise the target:
// maximum 4, reserved 5, stock 2 and 1 on order give 4 + 5 - 2 - 1 = 6. The calculation works on
// its input structure alone, so this test needs no running program and no firm database.
TEST(NavrhZasob, TheSupplierOrderQuantityOfAnItem)
{
    struct Pripad {
        const char* jmeno;
        nz::VstupNavrhu v;
        double mnoz;
        const char* poznamka;   // nullptr: not checked
    };
    // The arguments are stock, reserved, on order, maximum and demand. The expected note prints
    // stock, reserved, on order and demand, each right-aligned in five places; the maximum does
    // not appear in it, so vstup(2, 5, 1, 4, 0) reads "    2    5    1    0".
    const auto vstup = [](double z, double r, double o, double m, double d) {
        nz::VstupNavrhu v;
        v.zust = c(z);
        v.rezerv = c(r);
        v.objednano = c(o);
        v.maximum = c(m);
        v.potreba = c(d);
        return v;
    };
    auto old = vstup(1, 0, 0, 0, 0);
    old.old = true;
    // Five in stock is one above the four kept of an OLD item, so the result is 4 - 5 = -1: the
    // calculation hands back a negative quantity here instead of cutting it to zero.
    auto old5 = vstup(5, 0, 0, 0, 0);
    old5.old = true;
    // The END mark outranks the demand: six would be ordered without it, none with it.
    auto end = vstup(0, 0, 0, 0, 6);
    end.end = true;
    // For a left-out category the demand of 6 is ignored and only the uncovered reservations
    // count: 3 - 1 = 2.
    auto vyj = vstup(1, 3, 0, 0, 6);
    vyj.vyjimka = true;
    auto vyjBez = vstup(1, 0, 0, 0, 0);
    vyjBez.vyjimka = true;
    // With this flag the target is four pieces whatever the demand: the demand is 6 in all three
    // inputs, yet a stock of 4 gives 0 and a stock of 1 gives 3.
    auto dopln4 = vstup(4, 0, 0, 0, 6);
    dopln4.doplnSklad1 = true;
    auto dopln1 = vstup(1, 0, 0, 0, 6);
    dopln1.doplnSklad1 = true;
    // The stock of warehouse 4 goes only into the note, as a second column. The columns are then
    // 4, 3, 3, 5 and 5 places wide; where zust4 is not set, three blanks stand in its place so
    // that the later columns do not move.
    dopln1.zust4 = c(2);
    auto dopln0 = vstup(1, 0, 0, 0, 6);
    dopln0.doplnSklad1 = true;
    // Ten in stock and no demand would normally order nothing; re-pricing the order's own items
    // still needs one piece of each.
    auto nabidka = vstup(10, 0, 0, 0, 0);
    nabidka.upravaNabidky = true;
    // The OLD rule wins over the single piece: 4 - 1 = 3, not 1.
    auto nabidkaOld = vstup(1, 0, 0, 0, 0);
    nabidkaOld.upravaNabidky = true;
    nabidkaOld.old = true;
    const Pripad pripady[] = {
        {"demand below four keeps four available", vstup(0, 0, 0, 0, 2), 4, "    0    0    0    2"},
        {"demand of six", vstup(0, 0, 0, 0, 6), 6, nullptr},
        {"demand less what is on order", vstup(0, 0, 1, 0, 2), 3, "    0    0    1    2"},
        {"no demand: up to the maximum, 0 counting as 4", vstup(1, 0, 0, 0, 0), 3, nullptr},
        {"no demand, no stock: nothing", vstup(0, 0, 0, 0, 0), 0, nullptr},
        {"reservations over the maximum", vstup(2, 5, 1, 4, 0), 6, "    2    5    1    0"},
        {"negative reservations count as none", vstup(6, -3, 0, 0, 0), 0, "    6    0    0    0"},
        {"an OLD item tops up to four", old, 3, nullptr},
        {"an OLD item with five on stock", old5, -1, nullptr},
        {"an END item gets nothing", end, 0, nullptr},
        {"a left-out category covers its reservations", vyj, 2, nullptr},
        {"a left-out category without reservations", vyjBez, 0, nullptr},
        {"warehouse 1 with four already", dopln4, 0, "   4     0    0    6"},
        {"warehouse 1 topped up to four", dopln1, 3, "   1  2  0    0    6"},
        {"no card in warehouse 4 leaves its place blank", dopln0, 3, "   1     0    0    6"},
        {"the order's own items get one each", nabidka, 1, nullptr},
        {"an OLD item of the order keeps four", nabidkaOld, 3, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const nz::VysledekNavrhu r = nz::VypocetNavrhu(p.v);
        // Compared as text, so that a failure prints readable amounts.
        EXPECT_EQ(r.mnoz.toString().toStdString(), c(p.mnoz).toString().toStdString());
        // The check for null must stay, since building a std::string from a null pointer is
        // undefined.
        if (p.poznamka) EXPECT_EQ(r.poznamka.toStdString(), std::string(p.poznamka));
    }
}

// The source gives only what it has free, which is stock less its own reservations: 10 in stock
// with 8 reserved leaves 2, and nothing moves. With 10 free and 1 at the branch, the branch is
// topped up to four, so 3 go. Branch reservations come first and may take the last piece: 1 at the
// source against 2 reserved sends 1.
TEST(NavrhZasob, TheBranchTransferQuantityOfAnItem)
{
    struct Pripad {
        const char* jmeno;
        // The digit names the side: 1 is the source warehouse, 4 the branch. In order they are
        // stock and reservations of the source, stock, reservations and pending issues of the
        // branch, then the demand of each.
        double z1, r1, z4, r4, n4, p1, p4;
        const char* stat1;
        bool vyjimka;
        double mnoz;
        // Whether a line is to be made is told apart from the quantity: the left-out category
        // without reservations still computes 3 pieces but makes no line, so a caller cannot go by
        // the quantity alone.
        bool radek;
        // The note shows the free source stock, the branch stock less its reservations, a mark and
        // the quantity on order. The mark is R when the branch has reservations, otherwise a dash:
        // 0 in stock with 2 reserved reads "-2 R".
        const char* poznamka;
    };
    const Pripad pripady[] = {
        {"four kept, branch topped up, no share left", 10, 0, 1, 0, 0, 6, 2, "", false, 3, true, "   10    1 -    0"},
        {"branch neither sells nor has anything", 10, 0, 0, 0, 0, 6, 0, "", false, 0, false, nullptr},
        {"three at the source cover only the reservations", 3, 0, 0, 2, 0, 6, 2, "", false, 2, true, "    3   -2 R    0"},
        {"a reservation takes all there is, also left out", 1, 0, 0, 2, 0, 0, 0, "OL", true, 1, true, nullptr},
        {"a left-out category without reservations", 10, 0, 1, 0, 0, 6, 2, "OL", true, 3, false, nullptr},
        {"pending issues count with the reservations, then four", 10, 0, 0, 1, 2, 0, 0, "", false, 5, true, nullptr},
        {"category NZ: only the reservations", 10, 0, 1, 0, 0, 6, 2, "NZ", false, 0, false, nullptr},
        {"category NZ with a reservation", 10, 0, 0, 1, 0, 6, 2, "NZ", false, 1, true, nullptr},
        {"an odd branch quantity gets one more", 20, 0, 0, 0, 0, 3, 7, "", false, 8, true, nullptr},
        {"or one less when the share has no piece left", 20, 0, 0, 0, 0, 21, 7, "", false, 6, true, nullptr},
        {"reserved at the source is not free", 10, 8, 1, 0, 0, 6, 2, "", false, 0, false, "    2    1 -    0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        nz::VstupPrevodu v;
        v.zust1 = c(p.z1);
        v.rezerv1 = c(p.r1);
        v.zust4 = c(p.z4);
        v.rezerv4 = c(p.r4);
        v.nvydej4 = c(p.n4);
        v.potreba1 = c(p.p1);
        v.potreba4 = c(p.p4);
        v.stat1 = QLatin1String(p.stat1);
        v.vyjimka = p.vyjimka;
        const nz::VysledekPrevodu r = nz::VypocetPrevodu(v);
        EXPECT_EQ(r.mnoz.toString().toStdString(), c(p.mnoz).toString().toStdString());
        EXPECT_EQ(r.radek, p.radek);
        if (p.poznamka) EXPECT_EQ(r.poznamka.toStdString(), std::string(p.poznamka));
    }
}

// The demand is the sales times the percent, raised to whole pieces: 10 at 25 % is 2.5 and becomes
// 3. A tiny remainder is dropped, so 2.005 stays 2 while 2.01 becomes 3.
TEST(NavrhZasob, TheDemandOfSalesTheCategoriesAndThePercent)
{
    struct Prodej {
        double soucet;
        const char* procento;
        double potreba;
    };
    // Percent text that is no number counts as 100, hence "abc" leaves 8 as it is. A decimal comma
    // is read: 3 at "12,5" is 0.375, raised to 1.
    for (const Prodej& p : {Prodej{2.5, "100", 3}, Prodej{2.005, "100", 2}, Prodej{2.01, "100", 3}, Prodej{10, "25", 3},
                            Prodej{8, "25", 2}, Prodej{8, "abc", 8}, Prodej{3, "12,5", 1}}) {
        SCOPED_TRACE(p.soucet);
        EXPECT_EQ(nz::PotrebaProdeje(c(p.soucet), nz::KoeficientPotreby(QLatin1String(p.procento))), c(p.potreba));
    }
    // A typed zero must stay zero and not fall back to 100 as unreadable text does; the fill
    // treats percent 0 as a mode of its own.
    EXPECT_EQ(nz::KoeficientPotreby(u("0")), 0.0);
    EXPECT_TRUE(nz::CastkaTextu(u("x")).isZero());

    // Each code is padded to three characters and closed by a comma.
    const QString vyj = nz::TextVyjimek({nz::Kategorie::OZ, nz::Kategorie::L4, nz::Kategorie::MOTO});
    EXPECT_EQ(vyj, u("OZ ,4L ,M  ,"));
    // The code asked for is trimmed before the search, so " OZ " is found as well.
    for (const char* s : {"OZ", "4L", "M", " OZ "}) EXPECT_TRUE(nz::JeVyjimka(QLatin1String(s), vyj)) << s;
    // An empty category needs care: plain text search finds an empty string in any text, yet an
    // item without a category must not count as left out.
    for (const char* s : {"", "OL", "CZ"}) EXPECT_FALSE(nz::JeVyjimka(QLatin1String(s), vyj)) << s;
    // Longer codes are recognised by their beginning, as NZX shows; N alone is not enough, while M
    // is a full code.
    for (const char* s : {"OL", "M", "NZX", "4S"}) EXPECT_TRUE(nz::JePneu(QLatin1String(s))) << s;
    for (const char* s : {"", "X", "N", "ZZ"}) EXPECT_FALSE(nz::JePneu(QLatin1String(s))) << s;
}

// The contract price is the one from the supplier whose prefix list covers the item number, and it
// is set against the lowest price among the others that have stock. The offer passes when the
// saving reaches the minimum, the limit itself included: 550 - 500 = 50 passes with a minimum of
// 50, whereas 500 - 420 = 80 fails with 100.
TEST(NavrhZasob, TheContractPriceAgainstTheBestOfferInStock)
{
    // AB123 begins with AB, which is in this supplier's list. Its stock is zero and its price
    // still counts, because stock is asked only of the competitors.
    nz::NabidkaDodavatele smluvni{u("Smluvní"), u("AB,CD"), c(0), c(500), c(0), u("CZK"), c(0), u("CZK")};
    // The prefix XY does not fit AB123, so these stay competitors. A nonzero nab replaces the
    // ordinary price: 400 with 390 offered is compared as 390.
    const auto konkurent = [](const char* nazev, double stav, double cena, double nab, const char* mena) {
        return nz::NabidkaDodavatele{QLatin1String(nazev), u("XY"), c(stav), c(cena), c(nab), QLatin1String(mena), c(0), u("CZK")};
    };
    // The euro and the zloty have rates of their own, other currencies come from the list. An
    // offer of 16 euros is 400 and one of 70 zlotys is 385, so the zloty offer wins although its
    // number is higher.
    nz::KurzyNavrhu kurzy{25, 5.5, {{u("USD"), 22.0}}};
    struct Pripad {
        const char* jmeno;
        QList<nz::NabidkaDodavatele> nabidky, ceny;
        // A nonzero price of the order's line changes the sides: the best offer in stock, 450,
        // moves into C and the line's own 300 becomes B. The contract price of 500 then plays no
        // part, and the supplier named is still the one who offered 450.
        double cenaRadku, min;
        double C, B;
        const char* dodavatel;
        bool jeStav, vyhovuje;
    };
    // These carry only a price-list price, passed in the second list and used when the offers hold
    // no contract price: 20 euros at 25 give 500, 20 dollars at 22 give 440 and 100 zlotys at 5.5
    // give 550.
    nz::NabidkaDodavatele cenikEur{u("Smluvní"), u("AB"), c(0), c(0), c(0), u(""), c(20), u("EUR")};
    nz::NabidkaDodavatele cenikUsd{u("Smluvní"), u("AB"), c(0), c(0), c(0), u(""), c(20), u("USD")};
    nz::NabidkaDodavatele cenikPln{u("Smluvní"), u("AB"), c(0), c(0), c(0), u(""), c(100), u("PLN")};
    const Pripad pripady[] = {
        // a price list in dollars or zlotys at their own rates, not the euro's
        {"the contract price list in dollars", {konkurent("Beta", 2, 380, 0, "CZK")}, {cenikUsd}, 0, 50, 440, 380, "Beta", true,
         true},
        {"the contract price list in zlotys", {konkurent("Beta", 2, 500, 0, "CZK")}, {cenikPln}, 0, 50, 550, 500, "Beta", true,
         true},
        {"110 cheaper in stock", {smluvni, konkurent("Beta", 4, 400, 390, "CZK")}, {}, 0, 100, 500, 390, "Beta", true, true},
        {"only 80 cheaper", {smluvni, konkurent("Beta", 4, 420, 0, "CZK")}, {}, 0, 100, 500, 420, "Beta", true, false},
        {"the cheapest of two", {konkurent("Beta", 4, 450, 0, "CZK"), smluvni, konkurent("Gama", 1, 380, 0, "CZK")}, {}, 0, 100,
         500, 380, "Gama", true, true},
        {"an offer without stock is no competitor", {smluvni, konkurent("Beta", 0, 300, 0, "CZK")}, {}, 0, 100, 500, 0, "", false,
         false},
        {"an offer in euros and zlotys", {smluvni, konkurent("Beta", 2, 16, 0, "EUR"), konkurent("Gama", 2, 70, 0, "PLN")}, {}, 0, 50,
         500, 385, "Gama", true, true},
        {"the contract price from the supplier's price list", {konkurent("Beta", 2, 380, 0, "CZK")}, {cenikEur}, 0, 100, 500, 380,
         "Beta", true, true},
        {"the order's own price against the cheaper", {smluvni, konkurent("Beta", 2, 450, 0, "CZK")}, {}, 300, 100, 450, 300,
         "Beta", true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const nz::PorovnaniNabidek r = nz::PorovnejNabidky(u("AB123"), p.nabidky, p.ceny, kurzy, c(p.cenaRadku), p.min);
        EXPECT_EQ(r.smluvni, c(p.C));
        EXPECT_EQ(r.nejlepsi, c(p.B));
        EXPECT_EQ(r.dodavatel, QLatin1String(p.dodavatel));
        EXPECT_EQ(r.jeStav, p.jeStav);
        EXPECT_EQ(r.vyhovuje, p.vyhovuje);
    }
}

// ---------------------------------------------------------------- the fill over a firm

// Items, cards, sales of this month and an open supplier order, as the
// firm's windows write them.
void polozka(const char* cislo, const char* stat1, const char* pozn1, int sklad, double zust, double max1 = 0,
             double rez = 0)
{
    // An item with cards in two warehouses is set up by two calls: the second updates the same
    // item row here and adds only a card below. It also overwrites the category and the note, so
    // both calls must pass the same ones.
    testsupport::proved(DataModule1->pFIBDBData,
                        u("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, STAT1, POZNAMKA1, CENA, PCENA, PCENAD, TYPD, ANAL)"
                          " values (:P1, :P1, 'popis', 'ks', :P2, :P3, 120, 200, 242, '2', 'A1') matching (CISLO)"),
                        {QLatin1String(cislo), QLatin1String(stat1), QLatin1String(pozn1)});
    proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MAX_1, MNOZREZ) values (%1, '%2', '%2', 'ks', %3, %4, %5)")
               .arg(sklad)
               .arg(QLatin1String(cislo))
               .arg(zust)
               .arg(max1)
               .arg(rez));
}

// Counts on through all tests of the run. The head uses the number unchanged and the line raises
// it afterwards, so the two rows of one sale share it and the next sale gets a new one; the head
// must therefore be written first.
int64_t dokladProdeje = 900001;
void prodej(const char* cislo, int sklad, double mnoz, const char* dp = "51")
{
    const QDate d = programtime::today();
    proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI) values (%1, '%2', 'PR', '%3', '%4')")
               .arg(dokladProdeje)
               .arg(QLatin1String(dp), d.toString(Qt::ISODate), d.toString(QStringLiteral("yyyyMM"))));
    proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, SKLAD, CISLO, NAZEV, POPIS, MNOZ, CENA)"
                          " values (%1, 1, '%2', '%3', %4, '%5', '%5', 'popis', %6, 0)")
               .arg(dokladProdeje++)
               .arg(d.toString(Qt::ISODate), QLatin1String(dp))
               .arg(sklad)
               .arg(QLatin1String(cislo))
               .arg(mnoz));
}

// Mode 1 proposes a supplier order, mode 2 a branch transfer.
nz::ZadaniNavrhu zadani(int rezim)
{
    nz::ZadaniNavrhu z;
    z.rezim = rezim;
    const QDate dnes = programtime::today();
    // The sales above are dated today by the same clock, so they fall inside this window. The
    // periods must follow the dates, as the window may span two months: on 20 May it starts on 20
    // April, and the periods end in 04 and 05.
    z.datum1 = dnes.addDays(-30);
    z.datum2 = dnes;
    z.obdobi1 = z.datum1.toString(QStringLiteral("yyyyMM"));
    z.obdobi2 = dnes.toString(QStringLiteral("yyyyMM"));
    z.procento = QStringLiteral("100");
    return z;
}

// Fields are joined by a bar in the order asked for and rows by a slash, so one comparison covers
// the content, the number and the order of the lines.
std::string obsah(const MemTable& t, std::initializer_list<const char*> pole)
{
    QStringList l;
    for (int i = 0; i < t.RecordCount(); ++i) {
        QStringList r;
        for (const char* p : pole) {
            const QVariant v = t.shownValueAt(i, t.fieldIndex(QLatin1String(p)));
            // the notes keep their column layout
            const bool pozn = QLatin1String(p) == QLatin1String("POZNAMKA2");
            // Amounts are written without decimals. Other text is trimmed of padding, but the note
            // is not, because its leading blanks are part of what is tested.
            r << (v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toString(0)
                  : pozn                                  ? v.toString()
                                                          : v.toString().trimmed());
        }
        l << r.join(QLatin1Char('|'));
    }
    return l.join(QStringLiteral(" / ")).toStdString();
}

// The stock and reservations of an item are summed over the chosen warehouses before the rule is
// applied: AB005 has 2 + 1 in stock and 5 reserved, so 4 + 5 - 3 = 6. With warehouse 2 alone it
// has 1 and no reservation, so 3, and the line still carries warehouse 1.
TEST(NavrhZasob, TheSupplierOrderLinesOfAFirm)
{
    UzivatelskyProgram p;
    polozka("AB001", "OL", "", 1, 0);
    polozka("AB002", "OZ", "", 1, 1);
    polozka("AB003", "CL", "END", 1, 0);
    // Without a category this is no tyre, so it appears only in the case that lifts the tyre
    // limit.
    polozka("AB004", "", "", 1, 0);
    polozka("AB005", "OL", "", 1, 2, 0, 5);
    polozka("AB005", "OL", "", 2, 1);
    prodej("AB001", 1, 2);
    prodej("AB004", 1, 6);
    prodej("AB003", 1, 5, "60");   // another movement kind is no sale here
    // one AB001 on order from a dated order not settled
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600001, 1, current_date, 'Alfa')"));
    // Only the undelivered rest counts as on order: 3 - 2 = 1, and with a demand of 2 AB001 needs
    // 4 - 1 = 3.
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (202600001, 1, 1, 'AB001', 3, 2)"));

    struct Pripad {
        const char* jmeno;
        std::function<void(nz::ZadaniNavrhu&)> uprav;
        QStringList radky;
    };
    const Pripad pripady[] = {
        {"tyres by demand, limits and reservations",
         [](nz::ZadaniNavrhu&) {},
         {u("AB001|3|    0    0    1    2|1|AB00"), u("AB002|3|    1    0    0    0|1|AB00"),
          u("AB005|6|    3    5    0    0|1|AB00")}},
        {"winter tyres left out",
         [](nz::ZadaniNavrhu& z) { z.vyjimky = nz::TextVyjimek({nz::Kategorie::OZ}); },
         {u("AB001|3|    0    0    1    2|1|AB00"), u("AB005|6|    3    5    0    0|1|AB00")}},
        {"not only tyres",
         [](nz::ZadaniNavrhu& z) { z.jenPneu = false; },
         {u("AB001|3|    0    0    1    2|1|AB00"), u("AB002|3|    1    0    0    0|1|AB00"),
          u("AB004|6|    0    0    0    6|1|AB00"), u("AB005|6|    3    5    0    0|1|AB00")}},
        {"only warehouse 2",
         [](nz::ZadaniNavrhu& z) {
             z.sklad1 = 2;
             z.sklad2 = 2;
         },
         {u("AB005|3|    1    0    0    0|1|AB00")}},
        {"percent 0: every item, at least one, the END item too",
         [](nz::ZadaniNavrhu& z) { z.procento = QStringLiteral("0"); },
         {u("AB001|3|    0    0    1    2|1|AB00"), u("AB002|3|    1    0    0    0|1|AB00"),
          u("AB003|1|    0    0    0    0|1|AB00"), u("AB005|6|    3    5    0    0|1|AB00")}},
        {"percent 0 without movement",
         [](nz::ZadaniNavrhu& z) {
             // AB001 drops out because it was sold, while AB003 stays: its only movement is of a
             // kind that is not counted.
             z.procento = QStringLiteral("0");
             z.bezPohybu = true;
         },
         {u("AB002|3|    1    0    0    0|1|AB00"), u("AB003|1|    0    0    0    0|1|AB00"),
          u("AB005|6|    3    5    0    0|1|AB00")}},
        {"only items with nothing on stock",
         [](nz::ZadaniNavrhu& z) { z.stavSkladu = 2; },
         {u("AB001|3|    0    0    1    2|1|AB00")}},
        {"the item range",
         [](nz::ZadaniNavrhu& z) {
             z.cislo1 = QStringLiteral("AB002");
             z.cislo2 = QStringLiteral("AB002");
         },
         {u("AB002|3|    1    0    0    0|1|AB00")}},
    };
    // Inside the loop c is the case and hides the helper of the same name.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        // Each case gets new tables, so no line of an earlier case can be taken for a result. The
        // fields must be set up before the table is opened.
        nz::PametObjednavkyV m;
        nz::PripravPametV(m);
        m.S244.Open();
        nz::ZadaniNavrhu z = zadani(1);
        c.uprav(z);
        QList<nz::CenaRadku> ceny;
        const int n = nz::NaplnNavrh(z, ceny, m.S244);
        EXPECT_EQ(obsah(m.S244, {"CISLO", "MNOZ", "POZNAMKA2", "SKLAD", "VYKON"}), c.radky.join(QStringLiteral(" / ")).toStdString());
        EXPECT_EQ(n, c.radky.size());
    }

    // A line carries the item's data, its price and the hidden mark.
    proved(u("update S010 set KOEFMJ = -1, POZNAMKA1 = 'OLD' where CISLO = 'AB002'"));
    nz::PametObjednavkyV m;
    nz::PripravPametV(m);
    m.S244.Open();
    nz::ZadaniNavrhu z = zadani(1);
    // The KOEFMJ of -1 set above is what marks the item as hidden; the fill passes it on in
    // SKRYTA. The unit comes out as OLD instead of ks, and the quantity follows the OLD rule, 4 -
    // 1 = 3.
    z.skryte = true;
    z.cislo1 = z.cislo2 = QStringLiteral("AB002");
    QList<nz::CenaRadku> ceny;
    ASSERT_EQ(nz::NaplnNavrh(z, ceny, m.S244), 1);
    EXPECT_EQ(obsah(m.S244, {"CISLO", "NAZEV", "POPIS", "MJ", "MNOZ", "CENA", "ANAL", "POZNAMKA1", "SKRYTA", "RADEVCIS"}),
              std::string("AB002|AB002|popis|OLD|3|120|A|OLD|1|1"));
    // hidden items stay out unless asked for
    z.skryte = false;
    m.S244.EmptyTable();
    EXPECT_EQ(nz::NaplnNavrh(z, ceny, m.S244), 0);
}

TEST(NavrhZasob, TheOrdersOwnItemsAreProposedAgainWithTheirPrices)
{
    UzivatelskyProgram p;
    polozka("AB001", "OL", "", 1, 3);
    polozka("AB002", "OZ", "", 1, 1);
    prodej("AB001", 1, 7);
    nz::PametObjednavkyV m;
    nz::PripravPametV(m);
    m.S244.Open();
    // The line has to be in the table before the fill, which takes the items to propose from it.
    // AB002 would need 3 pieces in an ordinary proposal but is not in the order, so it must not
    // appear.
    m.S244.Append();
    m.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("AB001"));
    m.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(9));
    m.S244.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(99));
    m.S244.Post();
    nz::ZadaniNavrhu z = zadani(1);
    z.upravaNabidky = true;
    z.dodavatel = u("Alfa");
    QList<nz::CenaRadku> ceny;
    ASSERT_EQ(nz::NaplnNavrh(z, ceny, m.S244), 1);
    // one piece, the earlier price, the sales as demand, the order's supplier
    EXPECT_EQ(obsah(m.S244, {"CISLO", "MNOZ", "CENA", "POZNAMKA2", "POZNAMKA3"}),
              std::string("AB001|1|99|    3    0    0    7|Alfa"));
    ASSERT_EQ(ceny.size(), 1);
    EXPECT_EQ(ceny.first().cena, Currency::fromInt(99));
}

// TR3 makes no line because the branch has no card and no sales of it, and TR4 because it is only
// in warehouse 2, which is neither the source nor the branch. TR2 is in category NZ, so only its
// one reserved piece moves.
TEST(NavrhZasob, TheBranchTransferLinesOfAFirm)
{
    UzivatelskyProgram p;
    polozka("TR1", "", "", 1, 10);
    polozka("TR1", "", "", 4, 1);
    polozka("TR2", "NZ", "", 1, 5);
    polozka("TR2", "NZ", "", 4, 0, 0, 1);
    polozka("TR3", "", "", 1, 10);
    polozka("TR4", "", "", 2, 10);
    prodej("TR1", 1, 6);
    prodej("TR1", 4, 2);
    prodej("TR3", 1, 6);
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600001, 1, current_date, 'Alfa')"));
    // The open order is for warehouse 2 and still shows in the note of TR1 as 5 - 1 = 4, so what
    // is on order is not limited to the two warehouses of the transfer.
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (202600001, 1, 2, 'TR1', 5, 1)"));

    MemTable t(QStringLiteral("S092"));
    const MemFieldSpec pole[] = {
        {"SKLAD", MemFieldType::SmallInt, 0}, {"RADEVCIS", MemFieldType::Integer, 0}, {"CISLO", MemFieldType::String, 15},
        {"NAZEV", MemFieldType::String, 15},  {"MNOZ", MemFieldType::Currency, 0},    {"CENA", MemFieldType::Currency, 0},
        {"PCENA", MemFieldType::Currency, 0}, {"MPCENA", MemFieldType::Currency, 0},  {"POZNAMKA2", MemFieldType::String, 250},
        {"SAZBADPH", MemFieldType::Currency, 0},
    };
    t.addFields(pole);
    t.Open();
    // a line typed before is replaced
    t.Append();
    t.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("STARY"));
    t.Post();

    struct Pripad {
        const char* jmeno;
        bool sDph;
        QStringList radky;
    };
    const Pripad pripady[] = {
        {"prices without VAT", false,
         {u("1|1|TR1|3|120|200|200|   10    1 -    4|21"), u("1|2|TR2|1|120|200|200|    5   -1 R    0|21")}},
        {"prices with VAT", true,
         {u("1|1|TR1|3|120|242|200|   10    1 -    4|21"), u("1|2|TR2|1|120|242|200|    5   -1 R    0|21")}},
    };
    // Both cases fill the same table without emptying it, so the second also proves that the lines
    // of the first are replaced.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        // warehouse 1 as the source; the lines are the source warehouse's
        nz::ZadaniNavrhu z = zadani(2);
        z.zdrojSklad = 1;
        // Only PCENA follows this switch, 200 without tax and 242 with it; MPCENA stays at 200
        // either way.
        z.sDph = c.sDph;
        z.dph1 = 12;
        z.dph2 = 21;
        QList<nz::CenaRadku> ceny;
        const int n = nz::NaplnNavrh(z, ceny, t);
        EXPECT_EQ(obsah(t, {"SKLAD", "RADEVCIS", "CISLO", "MNOZ", "CENA", "PCENA", "MPCENA", "POZNAMKA2", "SAZBADPH"}), c.radky.join(QStringLiteral(" / ")).toStdString());
        EXPECT_EQ(n, c.radky.size());
    }
}

} // namespace objednavkyv_navrh_test
