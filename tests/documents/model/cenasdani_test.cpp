// A line priced with VAT in the trade document model: the price with VAT
// typed splits the line's amount (quantity × that price) once, VAT = amount ×
// rate / (100 + rate) rounded half away from zero, base = amount − VAT, the
// unit price from the base; the line keeps that amount whatever happens to
// other lines, and its own quantity or rate splits the amount again. A price
// without VAT typed over it prices the line without VAT. The rounding line of
// such a document folds the rounding into the band, and a document has one
// rounding line only. Figures worked by hand.
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include "documents/doklad.h"
#include "support/qtprint.h"
#include "support/castky.h"

namespace cenasdani {

using testsupport::kc;
using namespace doklad;

Currency sazbaTypu(const QString& typ)
{
    if (typ == u"210") return kc("21");
    if (typ == u"215") return kc("12");
    return {};
}

TDoklad* novyDoklad(int rezim)
{
    NastaveniDokladu n;
    n.zaokrouhleni = rezim;
    n.sazbyFirmy = {kc("12"), kc("21"), kc("0")};
    auto* d = new TDoklad(n);
    d->sazbaRadku = [](const RadekDokladu& r) { return sazbaTypu(r.typDPH); };
    HlavaDokladu h;
    h.sazby = n.sazbyFirmy;
    QString zprava;
    EXPECT_TRUE(d->NastavHlavu(h, zprava)) << zprava.toStdString();
    return d;
}

// A line typed as the grid types it: each field completed as it is left.
RadekDokladu napis(const TDoklad& d, RadekDokladu r, PoleRadku pole)
{
    QString zprava;
    EXPECT_TRUE(d.DoplnRadek(r, pole, zprava)) << zprava.toStdString();
    return r;
}

RadekDokladu radekSCenouSDani(const TDoklad& d, const char* typ, const char* mnoz, const char* cenaSDani)
{
    RadekDokladu r = d.NovyRadek();
    r.popis = QStringLiteral("káva");
    r.mj = QStringLiteral("ks");
    r.typDPH = QLatin1String(typ);
    r.sazbaDPH = sazbaTypu(r.typDPH);
    r.mnoz = kc(mnoz);
    r.pcenad = kc(cenaSDani);
    return napis(d, r, PoleRadku::PCENAD);
}

QString radek(const RadekDokladu& r)
{
    return QStringList{r.pcena.toString(2), r.pcenad.toString(2), r.kcbd.toString(2), r.kcdph.toString(2)}.join('|');
}

TEST(CenaSDani, ARowPricedWithVatSplitsItsAmountOnceAndFollowsItsOwnChangesOnly)
{
    struct Pripad {
        const char* nazev;
        const char *typ, *mj, *mnoz, *pcena, *pcenad;   // the line before the change, priced with VAT when pcena is empty
        PoleRadku pole;
        const char *novyTyp, *novaHodnota;               // the change: the type, the value of `pole`
        const char* vysledek;                            // PCENA|PCENAD|KCBD|KCDPH
    } const pripady[] = {
        // 7 × 12,34 = 86,38; 86,38 × 12 / 112 = 9,255 → 9,26; 77,12; 77,12 / 7 = 11,017 → 11,02
        {"the price with VAT typed", "215", "ks", "7", "", "0", PoleRadku::PCENAD, "215", "12.34", "11.02|12.34|77.12|9.26"},
        {"a half away from zero below zero", "215", "ks", "-7", "", "0", PoleRadku::PCENAD, "215", "12.34",
         "11.02|12.34|-77.12|-9.26"},
        // 10 % of 121,00 = 12,10 → 2,10 and 10,00; 100 × 10,00 / 10 = 100,00
        {"per cent", "210", "%", "10", "", "0", PoleRadku::PCENAD, "210", "121", "100.00|121.00|10.00|2.10"},
        // no amount: the unit price 12,34 × 100 / 112 = 11,017 → 11,02
        {"no quantity yet", "215", "ks", "0", "", "0", PoleRadku::PCENAD, "215", "12.34", "11.02|12.34|0.00|0.00"},
        // 14 × 12,34 = 172,76 → 18,51 and 154,25
        {"its quantity changed", "215", "ks", "7", "", "12.34", PoleRadku::MNOZ, "215", "14", "11.02|12.34|154.25|18.51"},
        // 86,38 × 21 / 121 = 14,991 → 14,99; 71,39; 71,39 / 7 = 10,198 → 10,20
        {"its rate changed", "215", "ks", "7", "", "12.34", PoleRadku::SAZBADPH, "210", "21", "10.20|12.34|71.39|14.99"},
        // the unit price its split gave left as it was: not 7 × 11,02 = 77,14
        {"its unit price left unchanged", "215", "ks", "7", "", "12.34", PoleRadku::PCENA, "215", "11.02",
         "11.02|12.34|77.12|9.26"},
        {"a price without VAT typed over it", "215", "ks", "7", "", "12.34", PoleRadku::PCENA, "215", "11",
         "11.00|0.00|77.00|9.24"},
        {"a line priced without VAT", "210", "ks", "10", "100", "0", PoleRadku::PCENA, "210", "100",
         "100.00|0.00|1000.00|210.00"},
        {"a quantity of a line priced without VAT", "215", "ks", "7", "11.02", "12.34", PoleRadku::MNOZ, "215", "7",
         "11.02|12.34|77.14|9.26"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<TDoklad> d(novyDoklad(2));
        RadekDokladu r = d->NovyRadek();
        r.popis = QStringLiteral("zboží");
        r.typDPH = QLatin1String(p.typ);
        r.sazbaDPH = sazbaTypu(r.typDPH);
        r.mj = QLatin1String(p.mj);
        r.mnoz = kc(p.mnoz);
        if (*p.pcena) {
            r.pcena = kc(p.pcena);
            r.pcenad = kc(p.pcenad);
            r = napis(*d, r, PoleRadku::PCENA);
        } else if (!kc(p.pcenad).isZero()) {
            r.pcenad = kc(p.pcenad);
            r = napis(*d, r, PoleRadku::PCENAD);
        }
        // The line stored, then changed in the grid.
        QString zprava;
        ASSERT_TRUE(d->UlozRadek(0, r, zprava)) << zprava.toStdString();
        r = d->radek(0);
        r.typDPH = QLatin1String(p.novyTyp);
        switch (p.pole) {
        case PoleRadku::MNOZ: r.mnoz = kc(p.novaHodnota); break;
        case PoleRadku::PCENA: r.pcena = kc(p.novaHodnota); break;
        case PoleRadku::PCENAD: r.pcenad = kc(p.novaHodnota); break;
        default: break;
        }
        r = napis(*d, r, p.pole);
        EXPECT_EQ(radek(r), QLatin1String(p.vysledek));
    }
}

// The line 7 × 12,34 with VAT stays 77,12 / 9,26 (86,38) beside a line priced
// without VAT, 10 × 100,00 at 21 % (1 000,00 / 210,00 / 1 210,00), added,
// recomputed and deleted again; each band takes its lines whole.
TEST(CenaSDani, ARowPricedWithVatKeepsItsAmountWhateverHappensToOtherLines)
{
    std::unique_ptr<TDoklad> d(novyDoklad(2));
    QString zprava;
    ASSERT_TRUE(d->UlozRadek(0, radekSCenouSDani(*d, "215", "7", "12.34"), zprava)) << zprava.toStdString();
    EXPECT_EQ(radek(d->radek(0)), QStringLiteral("11.02|12.34|77.12|9.26"));
    RadekDokladu druhy = d->NovyRadek();
    druhy.popis = QStringLiteral("cukr");
    druhy.typDPH = QStringLiteral("210");
    druhy.mnoz = kc("10");
    druhy.pcena = kc("100");
    ASSERT_TRUE(d->UlozRadek(1, napis(*d, druhy, PoleRadku::PCENA), zprava)) << zprava.toStdString();
    ASSERT_TRUE(d->Prepocti(zprava));
    // Both lines read again from a view, as the window hands them over.
    ASSERT_TRUE(d->NactiRadky(d->hlava(), d->radky(), zprava));
    EXPECT_EQ(radek(d->radek(0)), QStringLiteral("11.02|12.34|77.12|9.26"));
    EXPECT_EQ(radek(d->radek(1)), QStringLiteral("100.00|0.00|1000.00|210.00"));
    const SouctyHlavy& s = d->hlava().soucty;
    EXPECT_EQ(QStringList({s.kcbd1.toString(2), s.kcdph1.toString(2), s.kcbd2.toString(2), s.kcdph2.toString(2),
                           s.faktCelk.toString(2)})
                  .join('|'),
              QStringLiteral("77.12|9.26|1000.00|210.00|1296.38"));
    d->SmazRadek(1);
    EXPECT_EQ(radek(d->radek(0)), QStringLiteral("11.02|12.34|77.12|9.26"));
    EXPECT_EQ(d->hlava().soucty.faktCelk, kc("86.38"));
}

// To whole crowns: 86,38 is 86,00, the rounding line −0,38 is −0,34 and −0,04
// in the 12 % band, which holds 76,78 / 9,22. A line of 12,16 (10,05 + 2,11
// at 21 %) added later: 98,54 is 99,00 and the one rounding line becomes
// +0,46 (0,38 + 0,08) in the basic band, not −0,38 beside a new −0,16.
// Written again without a change, nothing is added.
TEST(CenaSDani, TheRoundingLineFoldsIntoTheBandAndIsReplacedNotAdded)
{
    std::unique_ptr<TDoklad> d(novyDoklad(0));
    QString zprava;
    ASSERT_TRUE(d->UlozRadek(0, radekSCenouSDani(*d, "215", "7", "12.34"), zprava)) << zprava.toStdString();
    ASSERT_EQ(d->hlava().soucty.kczaok, kc("-0.38"));
    d->PridejZaokrouhleni(d->hlava().soucty.kczaok);
    ASSERT_EQ(d->pocetRadku(), 2);
    EXPECT_EQ(radek(d->radek(1)), QStringLiteral("-0.34|-0.38|-0.34|-0.04"));
    const auto pasma = [&d] {
        const SouctyHlavy& s = d->hlava().soucty;
        return QStringList({s.kcbd1.toString(2), s.kcdph1.toString(2), s.kcbd2.toString(2), s.kcdph2.toString(2),
                            s.faktCelk.toString(2), s.kczaok.toString(2)})
            .join('|');
    };
    EXPECT_EQ(pasma(), QStringLiteral("76.78|9.22|0.00|0.00|86.00|0.00"));

    RadekDokladu r = d->NovyRadek();
    r.popis = QStringLiteral("cukr");
    r.typDPH = QStringLiteral("210");
    r.mnoz = kc("1");
    r.pcena = kc("10.05");
    ASSERT_TRUE(d->UlozRadek(d->pocetRadku(), napis(*d, r, PoleRadku::PCENA), zprava)) << zprava.toStdString();
    EXPECT_EQ(d->hlava().soucty.kczaok, kc("-0.16"));
    d->PridejZaokrouhleni(d->hlava().soucty.kczaok);
    int zaokrouhleni = 0;
    for (const RadekDokladu& z : d->radky())
        if (z.cislo == QLatin1String("ZAOK")) {
            ++zaokrouhleni;
            EXPECT_EQ(radek(z), QStringLiteral("0.38|0.46|0.38|0.08"));
            EXPECT_EQ(z.typDPH, QStringLiteral("210"));
        }
    EXPECT_EQ(zaokrouhleni, 1);
    EXPECT_EQ(d->pocetRadku(), 3);
    EXPECT_EQ(pasma(), QStringLiteral("77.12|9.26|10.43|2.19|99.00|0.00"));

    // A rounding that cancels the one there is leaves no rounding line.
    std::unique_ptr<TDoklad> e(novyDoklad(2));
    ASSERT_TRUE(e->UlozRadek(0, radekSCenouSDani(*e, "215", "7", "12.34"), zprava));
    e->PridejZaokrouhleni(kc("-0.38"));
    ASSERT_EQ(e->pocetRadku(), 2);
    e->PridejZaokrouhleni(kc("0.38"));
    EXPECT_EQ(e->pocetRadku(), 1);
    EXPECT_EQ(e->hlava().soucty.faktCelk, kc("86.38"));
}

// "Přepočet DPH" of 7 × 12,34 at 12 % gives 77,12 / 9,26 and the unit price
// 11,02; done again on the same line it keeps that amount (7 × 11,02 = 77,14
// taken for an amount with VAT gave 68,88 / 8,26), and the other line is left
// as it was.
TEST(CenaSDani, PrepocetDphTwiceKeepsTheLinesAmount)
{
    std::unique_ptr<TDoklad> d(novyDoklad(2));
    QString zprava;
    for (const auto& [typ, mnoz, cena] : {std::tuple{"215", "7", "12.34"}, std::tuple{"210", "10", "100"}}) {
        RadekDokladu r = d->NovyRadek();
        r.popis = QStringLiteral("zboží");
        r.typDPH = QLatin1String(typ);
        r.mnoz = kc(mnoz);
        r.pcena = kc(cena);
        ASSERT_TRUE(d->UlozRadek(d->pocetRadku(), r, zprava)) << zprava.toStdString();
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(d->PrepoctiDPH(0, zprava)) << zprava.toStdString();
        EXPECT_EQ(radek(d->radek(0)), QStringLiteral("11.02|12.34|77.12|9.26"));
        EXPECT_EQ(radek(d->radek(1)), QStringLiteral("100.00|0.00|1000.00|210.00"));
        EXPECT_EQ(d->hlava().soucty.faktCelk, kc("1296.38"));
    }
}

} // namespace cenasdani
