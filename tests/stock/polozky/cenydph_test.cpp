// The other selling price of an item from the one typed, with or without
// VAT: the document rule at the rate of the item's VAT type, rounded once by
// the firm's price steps (whole units above 500, tenths above 10, hundredths
// above 1, thousandths below), the step chosen by the price to four decimals.
#include <gtest/gtest.h>
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/polozky/sluzbas11.h"
#include "support/castky.h"

namespace cenydph_test {

using testsupport::kc;

struct Sazby {
    float dph1 = TH002.DPH1, dph2 = TH002.DPH2, dph3 = TH002.DPH3;
    Currency t0 = TS001.ZaokPC0, t1 = TS001.ZaokPC1, t2 = TS001.ZaokPC2;
    ~Sazby()
    {
        TH002.DPH1 = dph1;
        TH002.DPH2 = dph2;
        TH002.DPH3 = dph3;
        TS001.ZaokPC0 = t0;
        TS001.ZaokPC1 = t1;
        TS001.ZaokPC2 = t2;
    }
};

TEST(CenaPolozkySDani, TheOtherPriceIsTheRuleOfItsVatTypeRoundedOnceByThePriceSteps)
{
    Sazby puvodni;
    TH002.DPH1 = 12;
    TH002.DPH2 = 21;
    TH002.DPH3 = 10;
    TS001.ZaokPC0 = kc("500");
    TS001.ZaokPC1 = kc("10");
    TS001.ZaokPC2 = kc("1");
    const struct {
        const char *sloupec, *hodnota, *typD, *druha;
    } pripady[] = {
        // worked by hand: with VAT = price × (100 + rate) / 100, without = price × 100 / (100 + rate)
        {"PCENA", "100", "2", "121"},
        {"PCENAD", "121", "2", "100"},
        {"PCENA", "12.34", "2", "14.9"},       // 14.9314, tenths above 10
        {"PCENA", "8.26", "2", "9.99"},        // 9.9946, hundredths from 1 to 10
        {"PCENA", "450", "2", "545"},          // 544.5, whole units above 500, a half away from zero
        {"PCENAD", "0.17", "2", "0.14"},       // 0.140495…, thousandths: never 0.1405 then 0.141
        {"PCENAD", "0.66", "2", "0.545"},      // 0.545454…: never 0.5455 then 0.546
        {"PCENA", "10", "1", "11.2"},          // 12 %
        {"PCENAD", "11.2", "1", "10"},         // 10.0000 is not above 10: hundredths
        {"PCENAD", "12.1", "2", "10"},
        {"PCENA", "10", "8", "11"},            // 10 %
        {"PCENA", "3.3333", "0", "3.33"},      // no VAT type: 0 %
        {"PCENA", "3.3333", "9", "3.33"},
        {"PCENA", "-12.34", "2", "-14.931"},   // a negative price is above no step: thousandths
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.sloupec) + " " + p.hodnota + " of type " + p.typD);
        const std::optional<Currency> c = stock::PrepoctiCenuDPH(QLatin1String(p.sloupec), kc(p.hodnota), QLatin1String(p.typD));
        ASSERT_TRUE(c);
        EXPECT_EQ(*c, kc(p.druha));
    }
    // No amount holds the price with VAT of ninety trillion: no price, never a wrong one.
    EXPECT_FALSE(stock::PrepoctiCenuDPH(QStringLiteral("PCENA"), kc("90000000000000"), QStringLiteral("2")));
}

} // namespace cenydph_test
