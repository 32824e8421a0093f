// The counter-lines a cash document gets in the journal, computed from the
// document, the firm's VAT types, the paid invoices' accounts and the items.
#include <gtest/gtest.h>
#include "accounting/zauctovanipokladny.h"
#include "support/castky.h"

using testsupport::kc;

namespace zauctovanipokladny_test {

// Builds one cash document line from decimal texts. The rate defaults to 0, which suits lines
// without VAT and reverse charge, where the tax is not on the line.
RadekPokladnyZauct radek(const char* typ, const char* zaklad, const char* dph, const char* sazba = "0")
{
    RadekPokladnyZauct r;
    r.typDPH = QLatin1String(typ);
    r.kcBD = kc(zaklad);
    r.kcDPH = kc(dph);
    r.sazbaDPH = kc(sazba);
    r.popis = QStringLiteral("Nákup");
    return r;
}

// Each VAT type holds its group, the suffix of the counter account and its own account. Types 312
// and 009 are in group "0", so neither adds to a VAT sum; 312 has a suffix and yields a pair of
// lines instead.
CiselnikyPokladny ciselniky()
{
    CiselnikyPokladny c;
    c.hc06.insert(QStringLiteral("215"), {QStringLiteral("1"), {}, QStringLiteral("343015")});
    c.hc06.insert(QStringLiteral("210"), {QStringLiteral("2"), {}, QStringLiteral("343021")});
    c.hc06.insert(QStringLiteral("218"), {QStringLiteral("3"), {}, std::nullopt});   // a list without the account
    c.hc06.insert(QStringLiteral("312"), {QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("343022")});
    c.hc06.insert(QStringLiteral("009"), {QStringLiteral("0"), {}, std::nullopt});
    return c;
}

// The rates stay the same for each year passed in, so the year affects just the choice of account.
// The basic rate is what turns a reverse-charge base of 1000 into 210.00.
ParametryZauctovaniPokladny parametry(int rok)
{
    ParametryZauctovaniPokladny p;
    p.rok = rok;
    // Used when a paid received invoice has no account of its own, as invoice 99 below.
    p.fpUcet = QStringLiteral("321000");
    p.fvUcet = QStringLiteral("311000");
    p.sazbaZakladni = kc("21");
    p.sazbaSnizena = kc("15");
    p.sazbaDruhaSnizena = kc("10");
    return p;
}

// Shows each line as account, amount and invoice reference. The text is left out, so a test that
// cares about it has to check it separately.
QStringList popis(const VysledekZauctovani& v)
{
    QStringList s;
    for (const PolozkaZauctovani& r : v.radky)
        s << r.ucetM + QLatin1Char('|') + r.kc.toString(2) + QLatin1Char('|') + QString::number(r.fakturaM);
    return s;
}

TEST(ZauctovaniPokladny, SecondReducedRateWithoutAnAccountGoesToTheYearsAccount)
{
    struct Pripad {
        // 2015 and 2016 sit on either side of the change: up to the first the fallback is 343010,
        // from the second 343000.
        int rok;
        const char* ucet;
    } pripady[] = {{2016, "343000"}, {2024, "343000"}, {2015, "343010"}};
    for (const Pripad& p : pripady) {
        PokladniDokladKZauctovani d;
        // Two lines of the same type must merge into one journal line, 10 + 5 = 15.00.
        d.radky = {radek("218", "100", "10", "10"), radek("218", "50", "5", "10")};
        const VysledekZauctovani v = ZauctujPokladniDoklad(d, ciselniky(), parametry(p.rok), QStringLiteral("Nákup"));
        EXPECT_EQ(popis(v), QStringList{QLatin1String(p.ucet) + QStringLiteral("|15.00|0")}) << p.rok;
        // The size is asserted first, so the index below cannot run past an empty result.
        ASSERT_EQ(v.radky.size(), 1u);
        EXPECT_EQ(v.radky[0].poznamka.toStdString(), "DPH - Nákup");
    }
}

TEST(ZauctovaniPokladny, VatGroupsReverseChargeInvoicesAndItems)
{
    struct Pripad {
        const char* nazev;
        std::vector<RadekPokladnyZauct> radky;
        QStringList ocekavane;
    };
    // A payment of an issued invoice that also names an item. Its type 009 has no VAT, so the
    // expected lines are the invoice's 311500 and the item's 604000, each with the full 1500.
    RadekPokladnyZauct platba = radek("009", "1500", "0");
    platba.typFakt = QStringLiteral("FV");
    platba.faktura = 240007;
    platba.cislo = QStringLiteral("SLUZBA");
    RadekPokladnyZauct platbaFP = radek("009", "800", "0");
    platbaFP.typFakt = QStringLiteral("FP");
    platbaFP.faktura = 99;   // no account on the invoice: the parameter's
    // The expected order is not the document's: the reverse-charge pair comes before the VAT sums,
    // and the reduced sum before the basic one. In the second case the 15.00 must survive the
    // reverse-charge line that follows it.
    const std::vector<Pripad> pripady = {
        {"nothing to post", {radek("009", "100", "0")}, {}},
        {"reduced rate then reverse charge: the reduced sum keeps its account",
         {radek("215", "100", "15", "15"), radek("312", "1000", "0")},
         {"343022|210.00|0", "343999|-210.00|0", "343015|15.00|0"}},
        {"reverse charge of a zero base gives no pair", {radek("312", "0", "0")}, {}},
        {"basic and reduced: reduced first", {radek("210", "100", "21", "21"), radek("215", "100", "15", "15")},
         {"343015|15.00|0", "343021|21.00|0"}},
        {"an invoice paid naming an item with an account: two lines", {platba}, {"311500|1500.00|240007", "604000|1500.00|240007"}},
        {"a received invoice without its own account", {platbaFP}, {"321000|800.00|99"}},
    };
    CiselnikyPokladny c = ciselniky();
    c.ucetFV.insert(240007, QStringLiteral("311500"));
    // The invoice is known but has no account, which must lead to the parameter's 321000.
    c.ucetFP.insert(99, std::nullopt);
    c.s010.insert(QStringLiteral("SLUZBA"), {QStringLiteral("604000"), QStringLiteral("S1"), {}, {}});
    for (const Pripad& p : pripady) {
        PokladniDokladKZauctovani d;
        d.radky = p.radky;
        QStringList ocekavane;
        for (const QString& s : p.ocekavane) ocekavane << s;
        EXPECT_EQ(popis(ZauctujPokladniDoklad(d, c, parametry(2024), QStringLiteral("x"))), ocekavane) << p.nazev;
    }
    // The item's cost centre where the line has none; the line's order otherwise.
    PokladniDokladKZauctovani d;
    d.radky = {platba};
    const VysledekZauctovani v = ZauctujPokladniDoklad(d, c, parametry(2024), QString());
    ASSERT_EQ(v.radky.size(), 2u);
    // The payment line has no cost centre, so S1 can only come from the item.
    EXPECT_EQ(v.radky[1].stredM.toStdString(), "S1");
    // The flag is expected on the item's line alone, not on the line that settles the invoice.
    EXPECT_TRUE(v.radky[1].chybaPrehlizena);
    EXPECT_FALSE(v.radky[0].chybaPrehlizena);
}

TEST(ZauctovaniPokladny, HeaderAnalyticsFromTheFirstLineWithAPositiveRate)
{
    // Line a comes first but has rate 0, and c has a positive rate but comes after b. So "B" rules
    // out both taking the first line and taking the last one with VAT.
    RadekPokladnyZauct a = radek("009", "10", "0"), b = radek("210", "100", "21", "21"), c = radek("215", "100", "15", "15");
    a.stred = QStringLiteral("A");
    b.stred = QStringLiteral("B");
    c.stred = QStringLiteral("C");
    PokladniDokladKZauctovani d;
    d.radky = {a, b, c};
    ParametryZauctovaniPokladny p = parametry(2024);
    // Without the setting, the header gets no analytics even though the lines have cost centres.
    EXPECT_FALSE(ZauctujPokladniDoklad(d, ciselniky(), p, {}).analytikaHlavicky);
    p.pkZapisStr = 1;
    const VysledekZauctovani v = ZauctujPokladniDoklad(d, ciselniky(), p, {});
    EXPECT_TRUE(v.analytikaHlavicky);
    EXPECT_EQ(v.stredD.toStdString(), "B");
}

// For groups 1 and 2 the last two digits of the account are the VAT rate of that year, for example
// 15 in 2013 and 14 in 2012, so the years chosen lie around the rate changes. An unknown group
// gives an empty account.
TEST(ZauctovaniPokladny, VatAccountOfEachGroupByYear)
{
    struct Pripad {
        const char* s1;
        int rok;
        const char* ucet;
    } pripady[] = {{"1", 2013, "343015"}, {"1", 2012, "343014"}, {"1", 2011, "343010"}, {"1", 2009, "343009"},
                   {"1", 2007, "343005"}, {"2", 2013, "343021"}, {"2", 2010, "343020"}, {"2", 2009, "343019"},
                   {"5", 2020, "343009"}, {"8", 2020, "343020"}, {"9", 2020, ""}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(UcetDPHSkupiny(QLatin1String(p.s1), p.rok).toStdString(), p.ucet) << p.s1 << " " << p.rok;
}

}   // namespace zauctovanipokladny_test
