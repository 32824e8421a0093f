// The stock document model alone, without a window: hand-worked documents
// (receipts and sales, prices with and without VAT, the three rates and 0 %,
// credit documents, foreign currency, each rounding mode of the head) give
// the bands, VAT and totals their rules say; a number typed into a line is
// refused with the field's message and nothing changes; the rounding line.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <vector>
#include "documents/doklad.h"
#include "documents/dokladskladu.h"
#include "support/castky.h"

namespace dokladskladu_test {

using namespace doklad;
using testsupport::kc;

QString u(const char* t) { return QString::fromUtf8(t); }

// A line: VAT type, VAT class, quantity, its price (the sale price for a
// sale or transfer, the stock price otherwise), the rate.
struct R {
    const char* typDPH;
    const char* typD;
    const char* mnoz;
    const char* cena;
    const char* sazba = "0";
    const char* mj = "ks";
    const char* porizNak = "0";
};

RadekSkladu radek(const R& r, bool prodejni)
{
    RadekSkladu x;
    x.typDPH = QLatin1String(r.typDPH);
    x.typD = QLatin1String(r.typD);
    x.mj = QLatin1String(r.mj);
    x.druh = QStringLiteral("1");
    x.mnoz = kc(r.mnoz);
    (prodejni ? x.pcena : x.cena) = kc(r.cena);
    x.sazbaDPH = kc(r.sazba);
    x.porizNak = kc(r.porizNak);
    return x;
}

// The document's terms: a domestic regime, rates 12 %, 21 % and 10 %.
PodminkyPohybu podminky(const char* typ, bool cenySDPH, const char* danDokl = "1")
{
    PodminkyPohybu p;
    p.typ = QLatin1String(typ);
    p.cenySDPH = cenySDPH;
    p.typDPH = QStringLiteral("000");
    p.danDokl = QLatin1String(danDokl);
    p.sazby = {kc("12"), kc("21"), kc("10")};
    return p;
}

struct Pripad {
    const char* jmeno;
    PodminkyPohybu p;
    std::vector<R> radky;
    // settings and head (changed from the defaults by `uprava`)
    void (*uprava)(NastaveniSkladu&, HlavaSkladu&);
    // expected: KCBD1, KCDPH1, KCBD2, KCDPH2, KCBD3, KCDPH3, KCND, FAKTCELK, KCCELC
    const char* kcbd1, *kcdph1, *kcbd2, *kcdph2, *kcbd3, *kcdph3, *kcnd, *celkem, *celkemKc;
};

void nic(NastaveniSkladu&, HlavaSkladu&) {}

TEST(DokladSkladu, HandWorkedDocumentsGiveTheirBandsVatAndTotals)
{
    const Pripad pripady[] = {
        // ---- receipts: no VAT, the net sums to hundredths
        // 3 × 33.335 = 100.005 → 100.01; + acquisition costs 10.
        {"receipt with acquisition costs", podminky("NA", false), {{"210", "2", "3", "33.335", "21", "ks", "10"}}, nic,
         "0", "0", "110.01", "0", "0", "0", "0", "110.01", "110.01"},
        // 10 % × 500 = 50.
        {"receipt of a line in per cent", podminky("NA", false), {{"009", "9", "10", "500", "0", "%"}}, nic,
         "0", "0", "0", "0", "0", "0", "50", "50", "50"},
        // A receipt is never rounded by the head's mode.
        {"receipt keeps hundredths under mode 0", podminky("NA", false), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 0; },
         "0", "0", "0", "0", "0", "0", "100.27", "100.27", "100.27"},
        // Credit receipt: −2 × 45.555 = −91.11.
        {"credit receipt", podminky("NA", false), {{"215", "1", "-2", "45.555", "12"}}, nic,
         "-91.11", "0", "0", "0", "0", "0", "0", "-91.11", "-91.11"},

        // ---- sales priced without VAT: VAT = base × rate / 100 to hellers
        // 3 × 100.10 = 300.30; 300.30 × 0.21 = 63.063 → 63.06.
        {"basic rate", podminky("PR", false), {{"210", "2", "3", "100.10", "21"}}, nic,
         "0", "0", "300.30", "63.06", "0", "0", "0", "363.36", "363.36"},
        // 7 × 12.34 = 86.38; × 0.12 = 10.3656 → 10.37.
        {"reduced rate", podminky("PR", false), {{"215", "1", "7", "12.34", "12"}}, nic,
         "86.38", "10.37", "0", "0", "0", "0", "0", "96.75", "96.75"},
        // 2 × 45.55 = 91.10; × 0.10 = 9.11.
        {"second reduced rate", podminky("PR", false), {{"218", "8", "2", "45.55", "10"}}, nic,
         "0", "0", "0", "0", "91.10", "9.11", "0", "100.21", "100.21"},
        // 4 × 25.125 = 100.50 outside VAT.
        {"0 % outside VAT", podminky("PR", false), {{"009", "9", "4", "25.125"}}, nic,
         "0", "0", "0", "0", "0", "0", "100.50", "100.50", "100.50"},
        // A line without a VAT type takes the band of its class: "1" → 215.
        // 1 × 10.125 → 10.13 (a half away from zero); × 0.12 = 1.2156 → 1.22.
        {"a line's class gives its band", podminky("PR", false), {{"", "1", "1", "10.125", "12"}}, nic,
         "10.13", "1.22", "0", "0", "0", "0", "0", "11.35", "11.35"},
        // All three rates and 0 % on one document: 100 + 12, 200 + 42, 50 + 5, 10.
        {"three rates and 0 %", podminky("PR", false),
         {{"215", "1", "1", "100", "12"}, {"210", "2", "2", "100", "21"}, {"218", "8", "1", "50", "10"}, {"009", "9", "1", "10"}},
         nic, "100", "12", "200", "42", "50", "5", "10", "419", "419"},
        // The historic 14 % code without VAT in the prices: 100 × 0.14.
        {"historic 14 % from its base", podminky("PR", false), {{"216", "1", "1", "100", "14"}}, nic,
         "100", "14", "0", "0", "0", "0", "0", "114", "114"},
        // A supply of goods to the EU: its base in KCBD11, no VAT.
        {"exempt supply", podminky("PR", false), {{"410", "2", "2", "50", "0"}}, nic,
         "0", "0", "0", "0", "0", "0", "0", "100", "100"},

        // ---- the firm's VAT rounding
        // 298.15 × 0.21 = 62.6115; + 0.04 = 62.6515 → tenths 62.7.
        {"VAT to tenths moved by 0.04", podminky("PR", false), {{"210", "2", "1", "298.15", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.zaokDPH = QStringLiteral("0"); },
         "0", "0", "298.15", "62.70", "0", "0", "0", "360.85", "360.85"},
        // 300 × 0.21 = 63; + 0.04 = 63.04 → 63.0: the move does not lift an exact VAT.
        {"an exact VAT stays under the move", podminky("PR", false), {{"210", "2", "1", "300", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.zaokDPH = QStringLiteral("0"); },
         "0", "0", "300", "63", "0", "0", "0", "363", "363"},
        // 62.6115 → tenths 62.6.
        {"VAT to tenths", podminky("PR", false), {{"210", "2", "1", "298.15", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.zaokDPH = QStringLiteral("1"); },
         "0", "0", "298.15", "62.60", "0", "0", "0", "360.75", "360.75"},

        // ---- credit documents
        // −300.30 × 0.21 = −63.063 → −63.06.
        {"credit sale", podminky("PR", false), {{"210", "2", "-3", "100.10", "21"}}, nic,
         "0", "0", "-300.30", "-63.06", "0", "0", "0", "-363.36", "-363.36"},
        // −62.6115 − 0.04 = −62.6515 → −62.7: the move goes away from zero.
        {"credit sale with VAT to tenths", podminky("PR", false), {{"210", "2", "-1", "298.15", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.zaokDPH = QStringLiteral("0"); },
         "0", "0", "-298.15", "-62.70", "0", "0", "0", "-360.85", "-360.85"},
        // −86.38: VAT −86.38 × 12 / 112 = −9.255 → −9.26, base −77.12.
        {"credit sale priced with VAT", podminky("PR", true), {{"215", "1", "-7", "12.34", "12"}}, nic,
         "-77.12", "-9.26", "0", "0", "0", "0", "0", "-86.38", "-86.38"},

        // ---- sales priced with VAT: the band's gross sum split, the VAT first
        // 7 × 12.34 = 86.38; VAT 86.38 × 12 / 112 = 9.255 → 9.26; base 77.12.
        {"a half heller of VAT goes up", podminky("PR", true), {{"215", "1", "7", "12.34", "12"}}, nic,
         "77.12", "9.26", "0", "0", "0", "0", "0", "86.38", "86.38"},
        // 121 × 21 / 121 = 21; base 100.
        {"basic rate with VAT", podminky("PR", true), {{"210", "2", "1", "121", "21"}}, nic,
         "0", "0", "100", "21", "0", "0", "0", "121", "121"},
        // 3 × 36.30 = 108.90; × 10 / 110 = 9.90; base 99.
        {"second reduced rate with VAT", podminky("PR", true), {{"218", "8", "3", "36.30", "10"}}, nic,
         "0", "0", "0", "0", "99", "9.90", "0", "108.90", "108.90"},
        // The historic 19 %: 100 × 19 / 119 = 15.966 → 15.97; base 84.03.
        {"historic 19 % split off its gross", podminky("PR", true), {{"213", "2", "1", "100", "19"}}, nic,
         "0", "0", "84.03", "15.97", "0", "0", "0", "100", "100"},
        // Gross 100 to tenths, the VAT first as without VAT: 100 × 21 / 121 =
        // 17.3554; + 0.04 = 17.3954 → 17.4; base 82.6.
        {"tenths split the VAT first", podminky("PR", true), {{"210", "2", "2", "50", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.zaokDPH = QStringLiteral("0"); },
         "0", "0", "82.60", "17.40", "0", "0", "0", "100", "100"},
        // The cash desk prices without VAT: 41.322 × 1.21 = 49.99962 → 50.000;
        // 2 × 50 = 100 gross; VAT 100 × 21 / 121 = 17.355 → 17.36; base 82.64; cash receipt mode 0.
        {"the cash desk takes VAT from what the customer pays", podminky("PR", false, "2"), {{"210", "2", "2", "41.322", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.pokladniProdej = true; n.rezimy.zaProdH = 0; },
         "0", "0", "82.64", "17.36", "0", "0", "0", "100", "100"},
        // 0.10 outside VAT with a rate of 21: net R3(0.10 / 1.21) = 0.083 → 0.08, gross 0.10;
        // bands 100 + 21 + 0.08 = 121.08 against 121.10: the 0.02 goes to the larger band.
        {"a rounding difference goes to the larger band", podminky("PR", true),
         {{"210", "2", "1", "121", "21"}, {"009", "9", "1", "0.10", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.tiskProdHo = 0; },
         "0", "0", "100.02", "21", "0", "0", "0.08", "121.10", "121.10"},
        // A transfer receipt counts no VAT: its net unit price 0.17 × 100 / 121 =
        // 0.1404958… → 0.140 to thousandths once; 1000 × 0.140 = 140.
        {"a transfer receipt priced with VAT", podminky("PP", true), {{"210", "2", "1000", "0.17", "21"}}, nic,
         "0", "0", "140", "0", "0", "0", "0", "140", "140"},
        // The dispensary computes no VAT.
        {"dispensary", podminky("PR", false), {{"210", "2", "1", "100.27", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.vydejna = true; n.rezimy.zaFaCelKC = 0; },
         "0", "0", "100.27", "0", "0", "0", "0", "100.27", "100.27"},

        // ---- the head's rounding modes (a line outside VAT carries the sum)
        // 100.01 + 0.49 = 100.50 → 101.
        {"mode 9 rounds up", podminky("PR", false), {{"009", "9", "1", "100.01"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 9; },
         "0", "0", "0", "0", "0", "0", "100.01", "101", "101"},
        // 100.00 + 0.49 → 100.
        {"mode 9 keeps whole units", podminky("PR", false), {{"009", "9", "1", "100"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 9; },
         "0", "0", "0", "0", "0", "0", "100", "100", "100"},
        // 0.27 of a unit is past a quarter: the half.
        {"mode 5 to halves", podminky("PR", false), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 5; },
         "0", "0", "0", "0", "0", "0", "100.27", "100.5", "100.5"},
        {"mode 5 down to a whole unit", podminky("PR", false), {{"009", "9", "1", "100.20"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 5; },
         "0", "0", "0", "0", "0", "0", "100.20", "100", "100"},
        {"mode 5 up to the next unit", podminky("PR", false), {{"009", "9", "1", "100.80"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 5; },
         "0", "0", "0", "0", "0", "0", "100.80", "101", "101"},
        // A transfer is no sale: mode 5 is five decimals, the total stays.
        {"mode 5 of a transfer", podminky("PV", false), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 5; },
         "0", "0", "0", "0", "0", "0", "100.27", "100.27", "100.27"},
        // Paid in cash: whole units, a half away from zero.
        {"cash payment in whole units", podminky("PR", false), {{"009", "9", "1", "100.50"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaFaCelKC = 2; h.formaUhr = QStringLiteral("H"); },
         "0", "0", "0", "0", "0", "0", "100.50", "101", "101"},
        {"cash on delivery in whole units", podminky("PR", false), {{"009", "9", "1", "100.49"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaFaCelKC = 2; h.formaUhr = QStringLiteral("D"); },
         "0", "0", "0", "0", "0", "0", "100.49", "100", "100"},
        {"mode 1 to tenths", podminky("PR", false), {{"009", "9", "1", "100.25"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = 1; },
         "0", "0", "0", "0", "0", "0", "100.25", "100.3", "100.3"},
        {"a negative mode to tens", podminky("PR", false), {{"009", "9", "1", "104.99"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaFaCelKC = -1; },
         "0", "0", "0", "0", "0", "0", "104.99", "100", "100"},
        // A cash receipt reads its own mode, not the payment form.
        {"cash receipt mode", podminky("PR", false, "2"), {{"009", "9", "1", "100.50"}},
         [](NastaveniSkladu& n, HlavaSkladu&) { n.rezimy.zaProdH = 0; n.rezimy.zaFaCelKC = 2; },
         "0", "0", "0", "0", "0", "0", "100.50", "101", "101"},
        // A card is charged to the heller: only cash is paid in whole crowns.
        {"card receipt to the heller", podminky("PR", false, "2"), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaProdH = 0; h.kodOZ = 901; },
         "0", "0", "0", "0", "0", "0", "100.27", "100.27", "100.27"},
        {"payment form K is a card", podminky("PR", false, "2"), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaProdH = 0; h.formaUhr = QStringLiteral("K"); },
         "0", "0", "0", "0", "0", "0", "100.27", "100.27", "100.27"},

        // ---- foreign currency
        // 10.27 EUR to tenths: 10.3; × 25.125 = 258.7875 → 258.79.
        {"foreign currency by its mode", podminky("PR", false), {{"009", "9", "1", "10.27"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaFaCelCM = 1; h.mena = QStringLiteral("EUR"); h.kurz = kc("25.125"); },
         "0", "0", "0", "0", "0", "0", "10.27", "10.3", "258.79"},
        // Cash payment does not round a foreign total: 10.27 × 25.125 = 258.03375 → 258.03.
        {"foreign currency paid in cash", podminky("PR", false), {{"009", "9", "1", "10.27"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) {
             n.rezimy.zaFaCelCM = 2; h.formaUhr = QStringLiteral("H"); h.mena = QStringLiteral("EUR"); h.kurz = kc("25.125"); },
         "0", "0", "0", "0", "0", "0", "10.27", "10.27", "258.03"},
        // Mode 9 of the foreign currency: 10.01 + 0.49 → 11; × 25 = 275.
        {"foreign currency upwards", podminky("PR", false), {{"009", "9", "1", "10.01"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaFaCelCM = 9; h.mena = QStringLiteral("EUR"); h.kurz = kc("25"); },
         "0", "0", "0", "0", "0", "0", "10.01", "11", "275"},
        // 20 × 4.05 = 81 EUR; VAT 81 × 0.21 = 17.01; 98.01 × 24.5 = 2401.245 → 2401.25.
        {"foreign sale with VAT", podminky("PR", false), {{"210", "2", "20", "4.05", "21"}},
         [](NastaveniSkladu& n, HlavaSkladu& h) { n.rezimy.zaFaCelCM = 2; h.mena = QStringLiteral("EUR"); h.kurz = kc("24.5"); },
         "0", "0", "81", "17.01", "0", "0", "0", "98.01", "2401.25"},
        // 0.91 × 3.456 = 3.14496: converted once, 3.14.
        {"a foreign total converted once", podminky("PR", false), {{"009", "9", "1", "0.91"}},
         [](NastaveniSkladu&, HlavaSkladu& h) { h.mena = QStringLiteral("PLN"); h.kurz = kc("3.456"); },
         "0", "0", "0", "0", "0", "0", "0.91", "0.91", "3.14"},
        // The small-amount option: a foreign total below one unit is 0.
        {"a small foreign total is dropped", podminky("PR", false), {{"009", "9", "1", "0.40"}},
         [](NastaveniSkladu&, HlavaSkladu& h) { h.malyCelekNaNulu = true; h.mena = QStringLiteral("EUR"); h.kurz = kc("25"); },
         "0", "0", "0", "0", "0", "0", "0.40", "0", "0"},

        // ---- the head's own values
        // An advance of 200 taken on delivery notes comes off KCND.
        {"advance off the outside-VAT base", podminky("PR", false), {{"009", "9", "1", "500"}},
         [](NastaveniSkladu&, HlavaSkladu& h) { h.zalohaDL = kc("200"); },
         "0", "0", "0", "0", "0", "0", "300", "300", "300"},
        // A total fixed when repricing stands.
        {"a fixed total", podminky("PR", false), {{"009", "9", "1", "100.27"}},
         [](NastaveniSkladu&, HlavaSkladu& h) { h.pevnyCelek = kc("100"); },
         "0", "0", "0", "0", "0", "0", "100.27", "100", "100"},
    };
    for (const Pripad& c : pripady) {
        NastaveniSkladu n;
        n.rezimy = {2, 2, 2};
        HlavaSkladu h;
        h.formaUhr = QStringLiteral("P");
        c.uprava(n, h);
        std::vector<RadekSkladu> radky;
        for (const R& r : c.radky) radky.push_back(radek(r, c.p.prodejni()));
        QString zprava;
        const std::optional<SouctySkladu> s = SpoctiDokladSkladu(h, radky, c.p, n, zprava);
        ASSERT_TRUE(s) << c.jmeno << ": " << zprava.toStdString();
        const SouctyHlavy& x = s->hlava;
        EXPECT_EQ(x.kcbd1, kc(c.kcbd1)) << c.jmeno;
        EXPECT_EQ(x.kcdph1, kc(c.kcdph1)) << c.jmeno;
        EXPECT_EQ(x.kcbd2, kc(c.kcbd2)) << c.jmeno;
        EXPECT_EQ(x.kcdph2, kc(c.kcdph2)) << c.jmeno;
        EXPECT_EQ(x.kcbd3, kc(c.kcbd3)) << c.jmeno;
        EXPECT_EQ(x.kcdph3, kc(c.kcdph3)) << c.jmeno;
        EXPECT_EQ(x.kcnd, kc(c.kcnd)) << c.jmeno;
        EXPECT_EQ(x.faktCelk, kc(c.celkem)) << c.jmeno;
        EXPECT_EQ(s->kcCelC, kc(c.celkemKc)) << c.jmeno;
        // The derived totals always follow the bands: the rounding is what the total adds.
        EXPECT_EQ(x.kczaok, x.faktCelk - x.kccel) << c.jmeno;
        EXPECT_EQ(x.kccel, x.kcbd1 + x.kcbd2 + x.kcbd3 + x.kcbd10 + x.kcbd11 + x.kcbd12 + x.kcbd13 + x.kcbd14 + x.kcnd
                               + x.kcdph1 + x.kcdph2 + x.kcdph3)
            << c.jmeno;
    }
}

TEST(DokladSkladu, AnExemptLineGoesToItsOwnBase)
{
    // 410 → KCBD11, 430 → KCBD13, 530 → KCBD10, 440 → KCBD12; no VAT on any.
    const PodminkyPohybu p = podminky("PR", false);
    std::vector<RadekSkladu> radky = {radek({"410", "2", "2", "50"}, true), radek({"430", "2", "1", "30"}, true),
                                      radek({"530", "2", "1", "20"}, true), radek({"440", "2", "1", "10.005"}, true)};
    QString zprava;
    const auto s = SpoctiDokladSkladu({}, radky, p, {}, zprava);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hlava.kcbd11, kc("100"));
    EXPECT_EQ(s->hlava.kcbd13, kc("30"));
    EXPECT_EQ(s->hlava.kcbd10, kc("20"));
    EXPECT_EQ(s->hlava.kcbd12, kc("10.01"));   // 10.005 → 10.01
    EXPECT_EQ(s->hlava.kcosvob, kc("160.01"));
    EXPECT_EQ(s->hlava.kcdph, kc("0"));
}

// ---- the rules the model computes by

TEST(PravidlaSkladu, UnitPricesLineAmountsAndVatEachRoundedOnce)
{
    // 12.34 × 100 / 112 = 11.017857… → 11.018.
    EXPECT_EQ(CenaProdejeBezDane(kc("12.34"), kc("12")), kc("11.018"));
    // No price without VAT exists at −100 %: the price itself.
    EXPECT_EQ(CenaProdejeBezDane(kc("5"), kc("-100")), kc("5"));
    // 41.322 × 1.21 = 49.99962 → 50.000.
    EXPECT_EQ(CenaProdejeSDani(kc("41.322"), kc("21")), kc("50"));
    // 7 × 12.34 × 100 / 112 = 77.125 exactly → 77.13 (a half away from zero).
    EXPECT_EQ(CastkaRadkuBezDane(kc("7"), kc("12.34"), kc("12"), u("ks")), kc("77.13"));
    EXPECT_EQ(CastkaRadkuBezDane(kc("-7"), kc("12.34"), kc("12"), u("ks")), kc("-77.13"));
    // 3 × 100.10 × 1.21 = 363.363 → 363.36; per cent: 10 % of 500 × 1.21 = 60.50.
    EXPECT_EQ(CastkaRadkuSDani(kc("3"), kc("100.10"), kc("21"), u("ks")), kc("363.36"));
    EXPECT_EQ(CastkaRadkuSDani(kc("10"), kc("500"), kc("21"), u("%")), kc("60.5"));
    // A product beyond a hundred trillion is nothing.
    EXPECT_FALSE(CastkaRadkuSDani(kc("999999999"), kc("999999999"), kc("21"), u("ks")));
    EXPECT_FALSE(CastkaRadkuBezDane(kc("1"), kc("1"), kc("-100"), u("ks")));

    // The firm's VAT rounding: 298.15 × 0.21 = 62.6115.
    EXPECT_EQ(DPHPasma(kc("298.15"), kc("21"), ZaokrouhleniDPHFirmy(u("2"))), kc("62.61"));
    EXPECT_EQ(DPHPasma(kc("298.15"), kc("21"), ZaokrouhleniDPHFirmy(u("1"))), kc("62.6"));
    EXPECT_EQ(DPHPasma(kc("298.15"), kc("21"), ZaokrouhleniDPHFirmy(u("0"))), kc("62.7"));
    // An unknown code rounds to tenths as "1" does.
    EXPECT_EQ(DPHPasma(kc("298.15"), kc("21"), ZaokrouhleniDPHFirmy(u("7"))), kc("62.6"));
    // 0.50 × 0.21 = 0.105 → 0.11: a half away from zero.
    EXPECT_EQ(DPHPasma(kc("0.50"), kc("21"), ZaokrouhleniDPHFirmy(u("2"))), kc("0.11"));
    EXPECT_EQ(DPHPasma(kc("-0.50"), kc("21"), ZaokrouhleniDPHFirmy(u("2"))), kc("-0.11"));

    // A band's gross sum splits the VAT first, to hellers and to tenths alike.
    const CastkaSDani h = RozdelHrubouCastkuPasma(kc("86.38"), kc("12"), ZaokrouhleniDPHFirmy(u("2")));
    EXPECT_EQ(h.dph, kc("9.26"));
    EXPECT_EQ(h.zaklad, kc("77.12"));
    const CastkaSDani d = RozdelHrubouCastkuPasma(kc("100"), kc("21"), ZaokrouhleniDPHFirmy(u("1")));
    EXPECT_EQ(d.dph, kc("17.4"));      // 17.3554 → 17.4
    EXPECT_EQ(d.zaklad, kc("82.6"));
    // Moved by 0.04: 100 × 21 / 121 = 17.3554 + 0.04 → 17.4 (the base first gave 82.7 and 17.3).
    const CastkaSDani p = RozdelHrubouCastkuPasma(kc("100"), kc("21"), ZaokrouhleniDPHFirmy(u("0")));
    EXPECT_EQ(p.dph, kc("17.4"));
    EXPECT_EQ(p.zaklad, kc("82.6"));
    // A credit moves away from zero: -17.3554 - 0.04 → -17.4.
    const CastkaSDani n = RozdelHrubouCastkuPasma(kc("-100"), kc("21"), ZaokrouhleniDPHFirmy(u("0")));
    EXPECT_EQ(n.dph, kc("-17.4"));
    EXPECT_EQ(n.zaklad, kc("-82.6"));
    const CastkaSDani m = RozdelHrubouCastkuPasma(kc("5"), kc("-100"), ZaokrouhleniDPHFirmy(u("2")));
    EXPECT_EQ(m.zaklad, kc("5"));
    EXPECT_EQ(m.dph, kc("0"));
}

TEST(PravidlaSkladu, TheHeadsRoundingOfTheTotal)
{
    struct Pripad {
        const char* jmeno;
        ZaokrouhleniCelku z;
        const char* soucet, *celkem;
    };
    const Pripad pripady[] = {
        {"hundredths", {2, {}, false}, "100.005", "100.01"},
        {"whole units, a half away from zero", {0, {}, false}, "-100.5", "-101"},
        {"upwards", {0, kc("0.49"), false}, "100.01", "101"},
        {"halves: a quarter goes to the half", {1, {}, true}, "100.25", "100.5"},
        {"halves: below a quarter stays", {1, {}, true}, "100.2499", "100"},
        {"halves: three quarters go up", {1, {}, true}, "100.75", "101"},
        {"halves of a credit", {1, {}, true}, "-100.27", "-100.5"},
        {"hundreds", {-2, {}, false}, "149.99", "100"},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(ZaokrouhliCelekDokladu(kc(p.soucet), p.z), kc(p.celkem)) << p.jmeno;

    const RezimyCelku r{9, 1, 0};
    // An invoice in CZK by mode 9 (0.49 then whole units); paid in cash or on
    // delivery it is the nearest whole crown, by mode 9 as by mode 5.
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.01"), ZaokrouhleniCelkuHlavy(r, false, false, false, u("P"), true)), kc("101"));
    const RezimyCelku petka{5, 1, 0};
    const struct {
        const RezimyCelku* rezimy;
        const char* forma, *soucet, *celkem;
    } hotove[] = {
        {&r, "H", "100.01", "100"},      {&r, "D", "100.27", "100"},      {&r, "H", "100.5", "101"},
        {&petka, "H", "100.27", "100"},  {&petka, "D", "100.01", "100"},  {&petka, "P", "100.27", "100.5"},
        {&r, "H", "-100.01", "-100"},
    };
    for (const auto& h : hotove) {
        const ZaokrouhleniCelku zapis = ZaokrouhleniCelkuHlavy(*h.rezimy, false, false, false, u(h.forma), true);
        EXPECT_EQ(ZaokrouhliCelekDokladu(kc(h.soucet), zapis), kc(h.celkem)) << h.forma << " " << h.soucet;
    }
    // A foreign currency by its own mode, whatever the payment.
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("10.27"), ZaokrouhleniCelkuHlavy(r, true, false, false, u("H"), true)), kc("10.3"));
    // A cash receipt: cash mode 0; a card is charged to the heller, in a
    // foreign currency too and whatever the payment form says.
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.5"), ZaokrouhleniCelkuHlavy(r, false, true, false, u("P"), true)), kc("101"));
    for (bool cizi : {false, true})
        for (const char* forma : {"P", "K", "H"})
            EXPECT_EQ(ZaokrouhliCelekDokladu(kc("4.84"), ZaokrouhleniCelkuHlavy(petka, cizi, true, true, u(forma), true)),
                      kc("4.84"))
                << cizi << forma;
    EXPECT_TRUE(ZaplacenoKartou(901, u("H")));
    EXPECT_TRUE(ZaplacenoKartou(0, u("K ")));
    EXPECT_FALSE(ZaplacenoKartou(0, u("H")));

    // The total shown while typing: 9 and 0 whole units (9 upwards), 1 tenths, 5 halves, others hundredths.
    const RezimyCelku z{9, 3, 5};
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.01"), ZaokrouhleniZobrazenehoCelku(z, false, false, false, u("P"))), kc("101"));
    // Paid in cash the shown total is the whole crown the head stores.
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.01"), ZaokrouhleniZobrazenehoCelku(z, false, false, false, u("H"))), kc("100"));
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.01"), ZaokrouhleniZobrazenehoCelku(z, false, false, false, u("H"))),
              ZaokrouhliCelekDokladu(kc("100.01"), ZaokrouhleniCelkuHlavy(z, false, false, false, u("H"), true)));
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.2345"), ZaokrouhleniZobrazenehoCelku(z, true, false, false, u("P"))), kc("100.23"));
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.27"), ZaokrouhleniZobrazenehoCelku(z, false, true, false, u("P"))), kc("100.5"));
    // A card shows the heller it is charged.
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("100.5"), ZaokrouhleniZobrazenehoCelku(z, false, true, true, u("P"))), kc("100.5"));
    EXPECT_EQ(ZaokrouhliCelekDokladu(kc("4.84"), ZaokrouhleniZobrazenehoCelku(z, false, true, true, u("P"))), kc("4.84"));
}

// ---- the document

TDokladSkladu* prodej(QObject* rodic)
{
    auto* d = new TDokladSkladu(podminky("PR", false), {}, rodic);
    QString zprava;
    EXPECT_TRUE(d->Nacti({}, {radek({"210", "2", "2", "50", "21"}, true)}, zprava));
    return d;
}

TEST(TDokladSkladu, ABadNumberInALineIsRefusedWithTheFieldsMessageAndNothingChanges)
{
    QObject rodic;
    TDokladSkladu* d = prodej(&rodic);
    ASSERT_EQ(d->hlava().soucty.faktCelk, kc("121"));   // 100 + 21
    struct Pripad {
        PoleRadkuSkladu pole;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {PoleRadkuSkladu::MNOZ, "abc", "Hodnota \"abc\" ve sloupci Množství není platné číslo !"},
        {PoleRadkuSkladu::MNOZ, "1e308", "Hodnota \"1e308\" ve sloupci Množství není platné číslo !"},
        {PoleRadkuSkladu::MNOZ, "1000000000000000", "Hodnota ve sloupci Množství je příliš velká !"},
        {PoleRadkuSkladu::MNOZ, "1,00001", "Hodnota ve sloupci Množství má víc než 4 desetinná místa !"},
        {PoleRadkuSkladu::PCENA, "12a", "Hodnota \"12a\" ve sloupci Prodejní cena není platné číslo !"},
        {PoleRadkuSkladu::PCENA, "1e308", "Hodnota \"1e308\" ve sloupci Prodejní cena není platné číslo !"},
        {PoleRadkuSkladu::PCENA, "1000000000000000", "Hodnota ve sloupci Prodejní cena je příliš velká !"},
        {PoleRadkuSkladu::PCENA, "0.12345", "Hodnota ve sloupci Prodejní cena má víc než 4 desetinná místa !"},
        {PoleRadkuSkladu::CENA, "x", "Hodnota \"x\" ve sloupci Cena není platné číslo !"},
        {PoleRadkuSkladu::PCENAD, "1e308", "Hodnota \"1e308\" ve sloupci Cena s DPH není platné číslo !"},
        // Each number fits, their product does not.
        {PoleRadkuSkladu::MNOZ, "999999999", "Množství krát cena je příliš velká částka !"},
    };
    QSignalSpy zmeny(d, &TDokladSkladu::zmenen);
    for (const Pripad& p : pripady) {
        // The second price first, so that the product case has a large price to multiply.
        if (p.zprava[0] == 'M') {
            QString z;
            ASSERT_TRUE(d->ZadejCislo(0, PoleRadkuSkladu::PCENA, u("999999"), z)) << z.toStdString();
            zmeny.clear();
        }
        const RadekSkladu pred = d->radek(0);
        const SouctyHlavy soucty = d->hlava().soucty;
        QString zprava;
        EXPECT_FALSE(d->ZadejCislo(0, p.pole, QString::fromUtf8(p.text), zprava)) << p.text;
        EXPECT_EQ(zprava, u(p.zprava)) << p.text;
        EXPECT_EQ(d->radek(0).mnoz, pred.mnoz) << p.text;
        EXPECT_EQ(d->radek(0).pcena, pred.pcena) << p.text;
        EXPECT_EQ(d->radek(0).cena, pred.cena) << p.text;
        EXPECT_EQ(d->radek(0).pcenad, pred.pcenad) << p.text;
        EXPECT_EQ(d->hlava().soucty, soucty) << p.text;
        EXPECT_EQ(d->pocetRadku(), 1) << p.text;
        EXPECT_EQ(zmeny.count(), 0) << p.text;
    }
}

TEST(TDokladSkladu, ANumberTypedIntoALineRecomputesTheHeadAndSignalsOnce)
{
    QObject rodic;
    TDokladSkladu* d = prodej(&rodic);
    QSignalSpy zmeny(d, &TDokladSkladu::zmenen);
    QString zprava;
    // 3 × 50 = 150; VAT 31.50; 181.50 in whole units (the default mode 0): 182.
    ASSERT_TRUE(d->ZadejCislo(0, PoleRadkuSkladu::MNOZ, u("3"), zprava)) << zprava.toStdString();
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(d->hlava().soucty.kcbd2, kc("150"));
    EXPECT_EQ(d->hlava().soucty.kcdph2, kc("31.5"));
    EXPECT_EQ(d->hlava().soucty.faktCelk, kc("182"));
    // Four decimals and a comma are a number: 1,2345 × 50 = 61.725 → 61.73; VAT 12.9633 → 12.96.
    ASSERT_TRUE(d->ZadejCislo(0, PoleRadkuSkladu::MNOZ, u("1,2345"), zprava)) << zprava.toStdString();
    EXPECT_EQ(d->radek(0).mnoz, kc("1.2345"));
    EXPECT_EQ(d->hlava().soucty.kcbd2, kc("61.73"));
    EXPECT_EQ(d->hlava().soucty.kcdph2, kc("12.96"));
    // A new line appended by typing into the row after the last.
    ASSERT_TRUE(d->ZadejCislo(1, PoleRadkuSkladu::MNOZ, u("2"), zprava));
    EXPECT_EQ(d->pocetRadku(), 2);
    EXPECT_EQ(d->radek(1).radek, 1);
    // Deleting it leaves the first line's figures.
    d->SmazRadek(1);
    EXPECT_EQ(d->pocetRadku(), 1);
    EXPECT_EQ(d->hlava().soucty.kcbd2, kc("61.73"));
}

TEST(TDokladSkladu, TheRoundingLineGoesIntoTheHeadsBandAndSettlesTheTotal)
{
    // 2 × 49.67 = 99.34 + VAT 20.86 (20.8614) = 120.20; cash payment: 120, rounding −0.20.
    QObject rodic;
    NastaveniSkladu n;
    n.sazbyFirmy = {kc("12"), kc("21"), kc("10")};
    TDokladSkladu d(podminky("PR", false), n, &rodic);
    HlavaSkladu h;
    h.formaUhr = QStringLiteral("H");
    QString zprava;
    ASSERT_TRUE(d.Nacti(h, {radek({"210", "2", "2", "49.67", "21"}, true)}, zprava));
    EXPECT_EQ(d.hlava().soucty.faktCelk, kc("120"));
    EXPECT_EQ(d.hlava().soucty.kczaok, kc("-0.20"));
    // The rounding of −0.20 with VAT: VAT −0.20 × 21 / 121 = −0.0347 → −0.03; base −0.17.
    ASSERT_TRUE(d.PridejZaokrouhleni(d.hlava().soucty.kczaok, zprava));
    ASSERT_EQ(d.pocetRadku(), 2);
    const RadekSkladu& z = d.radek(1);
    EXPECT_EQ(z.cislo, u("ZAOK"));
    EXPECT_EQ(z.typDPH, u("210"));
    EXPECT_EQ(z.typD, u("2"));
    EXPECT_EQ(z.sazbaDPH, kc("21"));
    EXPECT_EQ(z.pcena, kc("-0.17"));
    EXPECT_EQ(z.pcenad, kc("-0.20"));
    // Bands: 99.34 − 0.17 = 99.17, VAT 99.17 × 0.21 = 20.8257 → 20.83; 120.00 with nothing left to round.
    EXPECT_EQ(d.hlava().soucty.kcbd2, kc("99.17"));
    EXPECT_EQ(d.hlava().soucty.kcdph2, kc("20.83"));
    EXPECT_EQ(d.hlava().soucty.faktCelk, kc("120"));
    EXPECT_EQ(d.hlava().soucty.kczaok, kc("0"));

    // Prices with VAT: the line carries the amount as its price; no VAT on the head goes outside VAT.
    const RadekSkladu s = RadekZaokrouhleniSkladu({}, kc("0.40"), podminky("PR", true), n.sazbyFirmy, 7);
    EXPECT_EQ(s.typDPH, u("009"));
    EXPECT_EQ(s.pcena, kc("0.40"));
    EXPECT_EQ(s.radek, 7);
}

TEST(TDokladSkladu, SumsBeyondAnAmountAreRefusedAndTheDocumentStaysAsItWas)
{
    QObject rodic;
    TDokladSkladu* d = prodej(&rodic);
    // 10 000 × 999 999 999 fits a line; three such lines do not fit a head's sums.
    std::vector<RadekSkladu> radky(3, radek({"009", "9", "10000", "999999999"}, true));
    QString zprava;
    EXPECT_FALSE(d->Nacti({}, radky, zprava));
    EXPECT_EQ(zprava, textVelkySoucetSkladu);
    EXPECT_EQ(d->pocetRadku(), 1);
    EXPECT_EQ(d->hlava().soucty.faktCelk, kc("121"));
}

} // namespace dokladskladu_test
