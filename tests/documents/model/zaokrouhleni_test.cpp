// One rounding of money and one split of an amount that includes VAT, the
// same in every document: the VAT of a base as the invoice, its line entry
// and the cash book compute it; the split of an amount with VAT as the
// invoice's "Přepočet DPH", its rounding line and the cash book's F5 do it;
// and an invoice whose lines' prices include VAT, whose total is what the
// customer pays. Each figure is worked out by hand: the exact product or
// quotient, rounded once to hellers, halves away from zero.
#include <gtest/gtest.h>
#include <algorithm>
#include "documents/doklad.h"
#include "documents/obchod/dphradku.h"
#include "documents/pokladni.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using namespace doklad;

} // namespace

TEST(JednoZaokrouhleni, DPHZakladuVeVsechDokladech)
{
    struct Pripad {
        const char *zaklad, *sazba, *dph;
    } const pripady[] = {
        {"0.50", "21", "0.11"},       // 0.105: a half goes up, never to the even 0.10
        {"-0.50", "21", "-0.11"},     // a credit's half goes down
        {"0.25", "10", "0.03"},       // 0.025
        {"0.05", "10", "0.01"},       // 0.005
        {"0.10", "15", "0.02"},       // 0.015
        {"0.30", "15", "0.05"},       // 0.045
        {"-0.30", "15", "-0.05"},
        {"0.1250", "12", "0.02"},     // 0.015 from a base of four decimals
        {"-0.1250", "12", "-0.02"},
        {"77.12", "12", "9.25"},      // 9.2544
        {"1000", "21", "210"},
        {"100", "0", "0"},
        {"-100", "0", "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.zaklad) + " at " + p.sazba);
        EXPECT_EQ(DPHZakladu(kc(p.zaklad), kc(p.sazba)), kc(p.dph));
        EXPECT_EQ(obchod::DPHZakladu(kc(p.zaklad), kc(p.sazba)), kc(p.dph));
        EXPECT_EQ(DPHRadkuPokladny(kc(p.zaklad), kc(p.sazba)), kc(p.dph));
    }
}

TEST(JednoZaokrouhleni, CastkaSDaniSeDeliNejdrivDani)
{
    // VAT = amount × rate / (100 + rate) rounded once, base = amount − VAT.
    struct Pripad {
        const char *castka, *sazba, *zaklad, *dph;
    } const pripady[] = {
        {"86.38", "12", "77.12", "9.26"},     // 9.255; the base first would give 77.13 (77.125) and 9.25
        {"-86.38", "12", "-77.12", "-9.26"},
        {"0.14", "12", "0.12", "0.02"},       // 0.015
        {"1.10", "10", "1.00", "0.10"},
        {"0.23", "15", "0.20", "0.03"},
        {"0.61", "21", "0.50", "0.11"},       // 0.10586…
        {"-0.61", "21", "-0.50", "-0.11"},
        {"100", "0", "100", "0"},
        {"-100", "0", "-100", "0"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.castka) + " at " + p.sazba);
        const CastkaSDani s = RozdelCastkuSDani(kc(p.castka), kc(p.sazba));
        EXPECT_EQ(s.zaklad, kc(p.zaklad));
        EXPECT_EQ(s.dph, kc(p.dph));
        const CastkaSDani pokladna = RozdelCastkuPokladny(kc(p.castka), kc(p.sazba));
        EXPECT_EQ(pokladna.zaklad, kc(p.zaklad));
        EXPECT_EQ(pokladna.dph, kc(p.dph));
    }
}

// Invoices of hundredths at reduced 12 % and basic 21 %: lines typed, some
// split by "Přepočet DPH" (quantity × price taken as including VAT). The
// bands keep the lines' bases; a band's VAT takes, of the lines whose
// amounts include VAT, those amounts less their bases, and of the others the
// VAT of their bases' sum; the total is what the customer pays.
TEST(JednoZaokrouhleni, FakturaSCenamiSDaniDaCelkemCoZakaznikPlati)
{
    struct Radek {
        const char *typ, *mnoz, *cena;
        bool sDani;   // split by "Přepočet DPH"
        const char* cenaSDani = "0";
    };
    struct Pripad {
        const char* nazev;
        std::vector<Radek> radky;
        const char *kcbd1, *kcdph1, *kcbd2, *kcdph2, *celkem;
    } const pripady[] = {
        {"7 x 12.34 with VAT", {{"215", "7", "12.34", true}}, "77.12", "9.26", "0", "0", "86.38"},
        {"a credit of 7 x 12.34 with VAT", {{"215", "-7", "12.34", true}}, "-77.12", "-9.26", "0", "0", "-86.38"},
        {"with a line without VAT in the band",
         {{"215", "7", "12.34", true}, {"215", "1", "100", false}},
         "177.12", "21.26", "0", "0", "198.38"},
        // Three times 86.38 = 77.12 + 9.26: the customer pays 259.14 (its split
        // at once, 27.765, would give 27.77 and bases of 231.37, not the lines' 231.36).
        {"three lines with VAT",
         {{"215", "1", "86.38", true}, {"215", "1", "86.38", true}, {"215", "1", "86.38", true}},
         "231.36", "27.78", "0", "0", "259.14"},
        // Three lines of 0.35 without VAT: the band's VAT once from 1.05 (0.2205).
        {"three small lines without VAT", {{"210", "1", "0.35", false}, {"210", "1", "0.35", false}, {"210", "1", "0.35", false}},
         "0", "0", "1.05", "0.22", "1.27"},
        // The same with their prices with VAT of 0.42 beside them: 0.35 is also
        // the split of 0.42 (0.0729 of VAT), but the VAT of the base is the same
        // 0.07, so the lines stay priced without VAT and the band keeps 0.22.
        {"three small lines without VAT, their prices with VAT beside them",
         {{"210", "1", "0.35", false, "0.42"}, {"210", "1", "0.35", false, "0.42"}, {"210", "1", "0.35", false, "0.42"}},
         "0", "0", "1.05", "0.22", "1.27"},
        // A price with VAT beside a price without: 7 × 11.02 is 77.14, not the
        // split of 86.38, so the line's VAT is that of its base (9.2568).
        {"a price without VAT with its price with VAT beside it", {{"215", "7", "11.02", false, "12.34"}},
         "77.14", "9.26", "0", "0", "86.40"},
        {"two rates", {{"215", "7", "12.34", true}, {"210", "2", "121", true}}, "77.12", "9.26", "200", "42", "328.38"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        NastaveniDokladu n;
        n.zaokrouhleni = 2;
        n.sazbyFirmy = {kc("12"), kc("21"), kc("0")};
        TDoklad d(n);
        d.sazbaRadku = [](const RadekDokladu& r) { return r.typDPH == u"210" ? kc("21") : kc("12"); };
        HlavaDokladu h;
        h.sazby = n.sazbyFirmy;
        QString zprava;
        ASSERT_TRUE(d.NastavHlavu(h, zprava));
        for (const Radek& radek : p.radky) {
            RadekDokladu r = d.NovyRadek();
            r.popis = QStringLiteral("zboží");
            r.mj = QStringLiteral("ks");
            r.typDPH = QLatin1String(radek.typ);
            r.mnoz = kc(radek.mnoz);
            r.pcena = kc(radek.cena);
            r.pcenad = kc(radek.cenaSDani);
            const int i = d.pocetRadku();
            ASSERT_TRUE(d.UlozRadek(i, r, zprava)) << zprava.toStdString();
            if (radek.sDani) ASSERT_TRUE(d.PrepoctiDPH(i, zprava)) << zprava.toStdString();
        }
        const SouctyHlavy& s = d.hlava().soucty;
        EXPECT_EQ(s.kcbd1, kc(p.kcbd1));
        EXPECT_EQ(s.kcdph1, kc(p.kcdph1));
        EXPECT_EQ(s.kcbd2, kc(p.kcbd2));
        EXPECT_EQ(s.kcdph2, kc(p.kcdph2));
        EXPECT_EQ(s.faktCelk, kc(p.celkem));
        EXPECT_EQ(s.kczaok, Currency());
        // The head is its lines' sum; where every line's amount includes VAT
        // the lines' bases and VATs add up to the total as well.
        EXPECT_TRUE(d.KontrolaZapisu(zprava)) << zprava.toStdString();
        if (std::all_of(p.radky.begin(), p.radky.end(), [](const Radek& r) { return r.sDani; })) {
            Currency radkyCelkem;
            for (const RadekDokladu& r : d.radky()) radkyCelkem += r.kcbd + r.kcdph;
            EXPECT_EQ(radkyCelkem, kc(p.celkem));
        }

        // The same lines loaded again (as the stored invoice gives them, without
        // their VAT) give the same bands.
        std::vector<RadekDokladu> ulozene = d.radky();
        for (RadekDokladu& r : ulozene) r.kcdph = Currency();
        TDoklad znovu(n);
        znovu.Nacti(d.hlava(), ulozene, true);
        EXPECT_EQ(znovu.hlava().soucty, s);
    }
}
