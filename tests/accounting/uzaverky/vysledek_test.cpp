// The result of the year, the income tax and the five year-end steps as the
// closings compute them from a trial balance and a chart of accounts.
#include <gtest/gtest.h>
#include <QMap>
#include "accounting/uzaverky/vysledek.h"

namespace uzaverky_vysledek_test {

using namespace uzaverky;

Currency kc(int k) { return Currency::fromInt(k); }
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

RadekPredvahy radek(const char* ucet, Currency md, Currency dal, Currency psMD = {}, Currency psDAL = {})
{
    RadekPredvahy r;
    r.ucet = QString::fromLatin1(ucet);
    r.trida = r.ucet.left(1);
    r.typ = r.trida == QLatin1String("5") ? 1 : r.trida == QLatin1String("6") ? 2 : 5;
    r.nazev = QStringLiteral("Účet ") + r.ucet;
    r.obratMD = md;
    r.obratDAL = dal;
    r.psMD = psMD;
    r.psDAL = psDAL;
    return r;
}

// From 2016 every kind of activity is ordinary and operating; before it the
// result type picks the column of the account's balance.
TEST(VysledekRoku, TheResultTypeChoosesTheColumnAndFoldsFrom2016)
{
    struct Pripad {
        int ztyp, rok;
        Currency RadekVysledku::* sloupec;
    };
    const Pripad pripady[] = {
        {5, 2016, &RadekVysledku::obratProvMD}, {5, 2015, &RadekVysledku::obratMimMD},
        {3, 2016, &RadekVysledku::obratProvMD}, {3, 2015, &RadekVysledku::obratFinMD},
        {0, 2015, &RadekVysledku::obratProvMD}, {7, 2024, &RadekVysledku::obratDPMD},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.ztyp << " " << p.rok);
        Osnova o;
        o.insert(QStringLiteral("568000"), {QStringLiteral("Náklad"), p.ztyp, true});
        const Vysledek v = VypocetVysledku({radek("568000", kc(1000), kc(0))}, o, ParametryPodle(p.rok, {}, {}, {}));
        ASSERT_EQ(v.u272.size(), 1u);
        EXPECT_EQ(v.u272[0].*p.sloupec, kc(1000));
        Currency soucet = v.u272[0].obratProvMD + v.u272[0].obratFinMD + v.u272[0].obratMimMD + v.u272[0].obratDPMD;
        EXPECT_EQ(soucet, kc(1000)) << "one column only";
    }
    // above 7 nothing at all
    Osnova o;
    o.insert(QStringLiteral("568000"), {QString(), 9, true});
    const Vysledek v = VypocetVysledku({radek("568000", kc(1000), kc(0))}, o, ParametryPodle(2024, {}, {}, {}));
    ASSERT_EQ(v.u272.size(), 1u);
    EXPECT_EQ(v.u272[0].vyslMD, Currency());
    EXPECT_EQ(v.vyslCelk, Currency());
}

// The base is the tax-effective result; an account that is not tax-effective
// keeps its accounting result and adds nothing to the base.
TEST(VysledekRoku, TheBaseTakesOnlyTaxEffectiveAccounts)
{
    Osnova o;
    o.insert(QStringLiteral("602000"), {QStringLiteral("Tržby"), 2, true});
    o.insert(QStringLiteral("501000"), {QStringLiteral("Spotřeba"), 1, true});
    o.insert(QStringLiteral("513000"), {QStringLiteral("Reprezentace"), 1, false});
    const Vysledek v = VypocetVysledku({radek("211000", kc(0), kc(0), kc(5000)), radek("602000", kc(0), kc(1500000)),
                                        radek("501000", kc(250000), kc(0)), radek("513000", kc(16000), kc(0))},
                                       o, ParametryPodle(2024, QStringLiteral("0"), QString(), QString()));
    ASSERT_EQ(v.u272.size(), 3u);
    EXPECT_EQ(v.vyslCelk, kc(1500000 - 250000 - 16000));
    ASSERT_EQ(v.u274.size(), 3u);
    EXPECT_EQ(v.u274[2].ucet, QStringLiteral("513000"));
    EXPECT_EQ(v.u274[2].uctBCMD, kc(16000));
    EXPECT_EQ(v.u274[2].danBCMD, Currency());
    VypocetDane d;
    SectiZakladDane(v.u274, d);
    EXPECT_EQ(d.vypZDBC, kc(1250000));
    EXPECT_EQ(v.u272[0].ucetR, QStringLiteral("710000"));
}

TEST(DanZPrijmu, TheBaseIsCutToThousandsAndTheTaxRoundedToCrowns)
{
    struct Pripad {
        const char* zaklad;
        int sazba;
        const char* sleva;
        int rok;
        const char* zaokrouhleny;
        const char* dan;
        const char* poSleve;
    };
    const Pripad pripady[] = {
        {"999.99", 19, "0", 2024, "0", "0", "0"},
        {"1234000", 19, "0", 2023, "1234000", "234460", "234460"},
        {"1234000", 19, "460", 2023, "1234000", "234460", "234000"},
        {"1234000", 21, "0", 2024, "1234000", "259140", "259140"},
        {"1234999.99", 21, "0", 2024, "1234000", "259140", "259140"},
        // a loss pays no tax
        {"-2500", 21, "0", 2024, "-2000", "0", "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        VypocetDane d;
        d.vypZDBC = kc(p.zaklad);
        d.sazbaDP = kc(p.sazba);
        d.upravaDanBC = kc(p.sleva);
        VypoctiDan(d, p.rok);
        EXPECT_EQ(d.uprZDBC, kc(p.zaokrouhleny));
        EXPECT_EQ(d.danZPrijmuBC, kc(p.dan));
        EXPECT_EQ(d.danZaPrijmuBC, kc(p.poSleve));
        EXPECT_EQ(d.danZaPrijmu, kc(p.poSleve));
    }
}

// The adjustments add to the base; extraordinary activity counts before 2016 only.
TEST(DanZPrijmu, AdjustmentsAndTheExtraordinaryActivity)
{
    VypocetDane d;
    d.sazbaDP = kc(19);
    d.vypZDBC = kc(100000);
    d.upravaKBC[0] = kc(20000);
    d.upravaKBC[4] = kc(-5500);
    d.vypZDMC = kc(10000);
    VypoctiDan(d, 2015);
    EXPECT_EQ(d.uprZDCelkBC, kc(114500));
    EXPECT_EQ(d.uprZDBC, kc(114000));
    EXPECT_EQ(d.danZPrijmuBC, kc(21660));
    EXPECT_EQ(d.danZaPrijmuMC, kc(1900));
    EXPECT_EQ(d.danZaPrijmu, kc(23560));
    VypoctiDan(d, 2016);
    EXPECT_EQ(d.uprZDCelkMC, Currency());
    EXPECT_EQ(d.danZaPrijmuMC, Currency());
    EXPECT_EQ(d.danZaPrijmu, kc(21660));
    // half a crown goes away from zero
    d = VypocetDane{};
    d.vypZDBC = kc(1000);
    d.sazbaDP = kc("0.05");
    VypoctiDan(d, 2024);
    EXPECT_EQ(d.danZPrijmuBC, kc(1));
}

TEST(DanZPrijmu, TheRateOfTheActAndWhatThePageAccepts)
{
    EXPECT_EQ(VychoziSazbaDane(Currency(), 2023), kc(19));
    EXPECT_EQ(VychoziSazbaDane(Currency(), 2024), kc(21));
    EXPECT_EQ(VychoziSazbaDane(kc(19), 2025), kc(19));
    EXPECT_FALSE(CtiSazbu(QStringLiteral("abc")));
    EXPECT_FALSE(CtiSazbu(QStringLiteral("150")));
    EXPECT_FALSE(CtiSazbu(QStringLiteral("-1")));
    EXPECT_EQ(CtiSazbu(QStringLiteral("21")), kc(21));
    EXPECT_EQ(CtiSazbu(QStringLiteral("19,5")), kc("19.5"));
    EXPECT_FALSE(CtiCastku(QStringLiteral("10000000000000")));
    EXPECT_FALSE(CtiCastku(QStringLiteral("12a")));
    EXPECT_EQ(CtiCastku(QStringLiteral("-1 234,56")), kc("-1234.56"));
    EXPECT_EQ(CtiCastku(QString()), Currency());
}

// A loss of 50 000 without income tax through the five steps.
TEST(RocniZaverka, ALossIsCarriedClosedAndOpenedOnTheResultAwaitingApproval)
{
    Osnova o;
    o.insert(QStringLiteral("501000"), {QStringLiteral("Spotřeba materiálu"), 1, true});
    o.insert(QStringLiteral("710000"), {QStringLiteral("Účet zisků a ztrát"), 0, false});
    ParametryZaverky p;
    p.vysledek = ParametryPodle(2024, {}, {}, {});
    const Zaverka z = VypocetZaverky({radek("211000", kc(0), kc(50000), kc(100000)), radek("501000", kc(50000), kc(0)),
                                      // a balance-sheet account that nets to zero is neither closed nor opened
                                      radek("311000", kc(7000), kc(7000))},
                                     o, p);
    EXPECT_EQ(z.vysledek.vyslCelk, kc(-50000));
    ASSERT_EQ(z.u282.size(), 2u);
    const RadekVysledku& hv = z.u282.back();
    EXPECT_EQ(hv.ucetR, QStringLiteral("710000"));
    EXPECT_EQ(hv.ucet, QStringLiteral("702000"));
    EXPECT_EQ(hv.obratFinDAL, kc(50000));
    EXPECT_EQ(hv.vyslDAL, kc(50000));
    // 9001: the expense credited, the result line −50 000
    std::vector<RadekUzaverky> d1, d2, d3;
    for (const RadekUzaverky& r : z.u061) {
        EXPECT_EQ(r.obdobi, 202400 + 90 + int(r.doklad - 20249000)) << r.doklad;
        (r.doklad == 20249001 ? d1 : r.doklad == 20249002 ? d2 : d3).push_back(r);
    }
    ASSERT_EQ(d1.size(), 2u);
    EXPECT_EQ(d1[0].ucetM, QStringLiteral("710000"));
    EXPECT_EQ(d1[0].ucetD, QStringLiteral("501000"));
    EXPECT_EQ(d1[0].kc, kc(50000));
    EXPECT_EQ(d1[1].kc, kc(-50000));
    EXPECT_EQ(d1[1].radek, 2);
    // step 3: the cash and the result; 311000 has no row
    ASSERT_EQ(z.u283.size(), 2u);
    EXPECT_EQ(z.u283[0].ucet, QStringLiteral("211000"));
    EXPECT_EQ(z.u283[0].md, kc(50000));
    EXPECT_EQ(z.u283[1].ucet, QStringLiteral("710000"));
    EXPECT_EQ(z.u283[1].md, kc(50000));
    EXPECT_EQ(z.u283[1].dal, Currency());
    // 9002 closes the cash only: the result reached 702000 with 9001
    ASSERT_EQ(d2.size(), 1u);
    EXPECT_EQ(d2[0].ucetM, QStringLiteral("702000"));
    EXPECT_EQ(d2[0].ucetD, QStringLiteral("211000"));
    EXPECT_EQ(d2[0].kc, kc(50000));
    // the books closed: with 9001 and 9002 posted no account keeps a balance
    // (the cash's 50 000 left, the year's 50 000 spent on material) but the
    // closing account, which holds the cash's opening 100 000 whose credit side
    // this trial balance leaves out; the result posted twice would leave
    // 150 000 there and −50 000 on the profit-and-loss account
    QMap<QString, Currency> zustatek{{QStringLiteral("211000"), kc(50000)}, {QStringLiteral("501000"), kc(50000)}};
    for (const auto* d : {&d1, &d2})
        for (const RadekUzaverky& r : *d) {
            zustatek[r.ucetM] += r.kc;
            zustatek[r.ucetD] -= r.kc;
        }
    for (auto it = zustatek.cbegin(); it != zustatek.cend(); ++it)
        EXPECT_EQ(it.value(), it.key() == QLatin1String("702000") ? kc(100000) : Currency())
            << it.key().toStdString() << " " << it.value().toDouble();
    // step 4: the result opens on 431000 with the opening account on the debit side
    ASSERT_EQ(d3.size(), 2u);
    EXPECT_EQ(d3[0].ucetM, QStringLiteral("211000"));
    EXPECT_EQ(d3[0].ucetD, QStringLiteral("701000"));
    EXPECT_EQ(d3[0].kc, kc(50000));
    EXPECT_EQ(d3[1].ucetM, QStringLiteral("701000"));
    EXPECT_EQ(d3[1].ucetD, QStringLiteral("431000"));
    EXPECT_EQ(d3[1].kc, kc(-50000));
    // step 5: the next year's opening balances
    ASSERT_EQ(z.u285.size(), 2u);
    EXPECT_EQ(z.u285[0].ucet, QStringLiteral("211000"));
    EXPECT_EQ(z.u285[0].md, kc(50000));
    EXPECT_EQ(z.u285[1].ucet, QStringLiteral("431000"));
    EXPECT_EQ(z.u285[1].md, kc(50000));
}

// Without any expense or revenue the result row and the result's closing stand alone, at 0.
TEST(RocniZaverka, AYearWithoutResultAccountsHasOnlyTheResultRows)
{
    ParametryZaverky p;
    p.vysledek = ParametryPodle(2024, {}, {}, {});
    const Zaverka z = VypocetZaverky({}, {}, p);
    ASSERT_EQ(z.u282.size(), 1u);
    EXPECT_EQ(z.u282[0].vyslMD, Currency());
    EXPECT_EQ(z.u282[0].vyslDAL, Currency());
    ASSERT_EQ(z.u283.size(), 1u);
    EXPECT_EQ(z.u283[0].ucet, QStringLiteral("710000"));
}

} // namespace uzaverky_vysledek_test
