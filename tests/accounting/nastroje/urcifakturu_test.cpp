// The invoice a journal row pays, as the button "Faktura (F7)" finds it:
// an invoice's own posting, a bank line paying a received or an issued
// invoice, a cash receipt and expense; a list without the pairing symbol
// knows only the invoices' own rows.
#include <gtest/gtest.h>
#include "accounting/formu11.h"

TEST(UrciFakturuRadku, TheRowsBookAndNumberByItsSourceAndKind)
{
    const struct {
        const char* zdroj;
        const char* dp;
        int64_t doklad;
        std::optional<int64_t> fakturaM;
        int64_t fakturaD;
        const char* kniha;
        int64_t cislo;
    } pripady[] = {
        {"FP", "", 260001, 0, 0, "FP", 260001},
        {"FV", "", 260002, std::nullopt, 0, "FV", 260002},
        {"BV", "01", 20001, 700, 0, "FP", 700},
        {"BV", "02", 20001, 800, 801, "FV", 801},
        {"BV", "03", 20001, 700, 0, "", 0},
        {"BV", "01", 20001, std::nullopt, 0, "", 0},
        {"PP", "", 1000001, 5, 900, "FV", 900},
        {"PV", "", 1000002, 600, 5, "FP", 600},
        {"U1", "01", 3, 700, 700, "", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.zdroj) + " " + p.dp);
        const auto [kniha, cislo] = TFormU11::UrciFakturuRadku(QLatin1String(p.zdroj), QLatin1String(p.dp), p.doklad, p.fakturaM, p.fakturaD);
        EXPECT_EQ(kniha, QLatin1String(p.kniha));
        EXPECT_EQ(cislo, p.cislo);
    }
}
