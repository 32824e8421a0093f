// The rules every payment order obeys: what is still to be paid on an
// invoice, the lines summed by recipient, the invoices in an order by number,
// the checks of what a user types and of a list handed in as text.
#include <gtest/gtest.h>
#include "documents/prikazuhrady.h"

namespace {

QString uP(const char* s) { return QString::fromUtf8(s); }
// Dereferences the parse result without a check, so a caller must pass text that Currency::parse
// accepts.
Currency kP(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// Expected values follow total minus the larger of paid and in orders, never below zero. The two
// are not added, because a payment made through an order would then count twice.
TEST(PravidlaPrikazu, WhatIsStillToPayTakesTheLargerOfPaidAndInOrders)
{
    struct Pripad {
        const char* nazev;
        // Amounts stay as text so that a row reads like the screen; kP turns them into Currency in
        // the loop.
        const char *celkemKc, *celkemCm, *zaplKc, *zaplCm, *vPrikazech;
        // Picks the currency of the sum: true reads the Kc pair, false the Cm pair. With 1000 Cm,
        // 400 paid and 700 in orders, the larger is 700 and 300 is left.
        bool kc;
        const char* ocekavano;
    };
    const Pripad pripady[] = {
        // 12 100.00 with a rate difference of 0.50, 5 000.00 in orders
        {"czk in orders", "12100.50", "0", "0", "0", "5000", true, "7100.50"},
        // paid 6 000 and 5 000 in orders: the 5 000 may be part of the 6 000 paid
        {"czk paid and in orders", "12100.50", "0", "6000", "0", "5000", true, "6100.50"},
        {"czk paid more than in orders", "12100.50", "0", "3000", "0", "5000", true, "7100.50"},
        {"foreign paid", "25000", "1000", "0", "400", "0", false, "600"},
        {"foreign in orders", "25000", "1000", "0", "400", "700", false, "300"},
        {"overpaid gives nothing", "100", "0", "150", "0", "0", true, "0"},
    };
    for (const Pripad& p : pripady) {
        // Filled by position: total Kc, total Cm, paid Kc, paid Cm, in orders. Swapping two of
        // them would still compile.
        prikaz::StavFaktury f{kP(p.celkemKc), kP(p.celkemCm), kP(p.zaplKc), kP(p.zaplCm), kP(p.vPrikazech)};
        EXPECT_EQ(prikaz::ZbyvaUhradit(f, p.kc), kP(p.ocekavano)) << p.nazev;
    }
    prikaz::StavFaktury vydana{kP("1000"), kP("1000"), kP("1200"), kP("1200"), kP("0")};
    EXPECT_EQ(prikaz::Preplatek(vydana, true), kP("200"));
    // Paid now equals the total, so the overpayment falls from 1200 - 1000 = 200 to zero. The Cm
    // amounts stay at 1200, which shows that they play no part when the flag is true.
    vydana.zaplacenoKc = kP("1000");
    EXPECT_EQ(prikaz::Preplatek(vydana, true), kP("0"));
}

TEST(PravidlaPrikazu, LinesOfOneRecipientAreSummedWithTheirSymbolsInThePurpose)
{
    const auto radek = [](const char* nazev, const char* ucet, const char* vs, const char* castka) {
        prikaz::Radek r;
        r.priNazev = uP(nazev);
        r.cisloUctu = QString::fromLatin1(ucet);
        r.varSym = QString::fromLatin1(vs);
        r.castka = kP(castka);
        return r;
    };
    // The first and third rows differ in letter case alone and are not adjacent. They must still
    // merge: 100.10 + 200.20 = 300.30, with the result placed where the recipient first appeared.
    const std::vector<prikaz::Radek> radky = {radek("Alfa s.r.o.", "19-2000145399", "111", "100.10"),
                                              radek("Beta", "123", "333", "5"),
                                              radek("ALFA S.R.O.", "19-2000145399", "222", "200.20")};
    const std::vector<prikaz::Radek> s = prikaz::SectiPlatby(radky);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].castka, kP("300.30"));
    // Symbols keep the order of the rows, and a comma follows the last one too.
    EXPECT_EQ(s[0].ucelPlat[0], uP("111,222,"));
    EXPECT_EQ(s[1].ucelPlat[0], uP("333,"));

    // A symbol without room in any purpose line is left out; its amount is summed.
    std::vector<prikaz::Radek> mnoho;
    // Twenty rows of 1 for one recipient overfill the purpose lines but must still sum to 20.
    for (int i = 0; i < 20; ++i) mnoho.push_back(radek("Gama", "1", "1234567890", "1"));
    const std::vector<prikaz::Radek> g = prikaz::SectiPlatby(mnoho);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].castka, kP("20"));
    for (const QString& ucel : g[0].ucelPlat) EXPECT_LE(ucel.size(), 40);
    // A ten-digit symbol with its comma takes 11 characters. Three make 33; a fourth would make
    // 44, over the limit of 40, so the next symbol starts a new line and none is cut in half.
    EXPECT_EQ(g[0].ucelPlat[0], uP("1234567890,1234567890,1234567890,"));
    EXPECT_EQ(g[0].ucelPlat[3], uP("1234567890,1234567890,1234567890,"));
}

TEST(PravidlaPrikazu, AnInvoiceIsInTheOrderByItsWholeNumber)
{
    prikaz::Radek r;
    r.faktura = 2012;
    const QSet<int64_t> v = prikaz::FakturyVPrikazu({r});
    // 12 and 201 are both pieces of the text 2012, so a search by substring would wrongly find
    // them in the order.
    EXPECT_TRUE(v.contains(2012));
    EXPECT_FALSE(v.contains(12));
    EXPECT_FALSE(v.contains(201));
}

TEST(PravidlaPrikazu, BadInputIsRefusedWithAMessage)
{
    // The amount limit lies between 999999999999.99, accepted below, and 1000000000000, refused
    // here. 12,345 fails because the comma is a decimal mark and three decimals are too many.
    for (const char* zle : {"abc", "10000000000000", "1000000000000", "12,345", "1.2.3", "", "12a"})
        EXPECT_TRUE(prikaz::ChybaCastky(QString::fromLatin1(zle)).has_value()) << zle;
    for (const char* dobre : {"7 100,50", "7100.5", "999999999999.99", "-5", "0"})
        EXPECT_FALSE(prikaz::ChybaCastky(QString::fromUtf8(dobre)).has_value()) << dobre;
    EXPECT_EQ(prikaz::CastkaZTextu(uP("7 100,50")), kP("7100.50"));
    // Eleven digits are one too many; the ten-digit symbol below is the longest accepted here.
    EXPECT_TRUE(prikaz::ChybaSymbolu(uP("12345678901"), uP("Variabilní symbol")).has_value());
    EXPECT_TRUE(prikaz::ChybaSymbolu(uP("12a"), uP("Variabilní symbol")).has_value());
    EXPECT_FALSE(prikaz::ChybaSymbolu(uP("1234567890"), uP("Variabilní symbol")).has_value());
    EXPECT_FALSE(prikaz::DatumZTextu(uP("31.02.2026")).has_value());
    EXPECT_FALSE(prikaz::DatumZTextu(uP("31.02.")).has_value());
    EXPECT_EQ(prikaz::DatumZTextu(uP("28.02.2026")), QDate(2026, 2, 28));

    prikaz::Prikaz p;
    p.hlava.kod = 1;
    p.hlava.datVyst = p.hlava.datSplat = QDate(2026, 3, 2);
    // The code and dates are filled in, so the missing rows are what the message reports.
    EXPECT_EQ(prikaz::ChybaPrikazu(p), uP("Nebyly zadány žádné položky !\rPříkaz nelze zapsat !"));
    prikaz::Radek r;
    r.cisloUctu = uP("1");
    r.castka = kP("1");
    r.varSym = uP("12345678901");
    p.radky = {r};
    EXPECT_TRUE(prikaz::ChybaPrikazu(p).has_value());
    p.radky[0].varSym = uP("1");
    EXPECT_FALSE(prikaz::ChybaPrikazu(p).has_value());
    // The symbol is valid by now, so the refusal comes from the amount, which is set as a number
    // and never passes through ChybaCastky as text.
    p.radky[0].castka = Currency::fromInt(10000000000000LL);
    EXPECT_TRUE(prikaz::ChybaPrikazu(p).has_value());
    // The row still carries the oversized amount, yet the message speaks of the account code: the
    // header is checked before the rows.
    p.hlava.kod = 0;
    EXPECT_EQ(prikaz::ChybaPrikazu(p), uP("Nebyl zadán kód účtu !\rPříkaz nelze zapsat !"));
}

TEST(PravidlaPrikazu, AListHandedInAsTextIsReadAsWholeNumbersOnly)
{
    // Spaces around a number are ignored and the order of the text is kept; a repeated number, as
    // in 5,5 below, is taken once.
    EXPECT_EQ(prikaz::SeznamCisel(uP("12,2012, 7")), (QList<int64_t>{12, 2012, 7}));
    EXPECT_EQ(prikaz::SeznamCisel(uP("5,5")), (QList<int64_t>{5}));
    // One bad item refuses the whole list: 1,abc gives no value at all, not a list with 1 in it.
    for (const char* zle : {"1) or (1=1", "1;delete from H021", "1,abc", "-1"})
        EXPECT_FALSE(prikaz::SeznamCisel(QString::fromLatin1(zle)).has_value()) << zle;
}

} // namespace
