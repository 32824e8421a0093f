// The entries of the material-issue overview as the user's stored values give
// them: the stock year and the consumption types on first use, a warehouse
// "to" that is no number the last warehouse, and the checks of the dates.
#include <gtest/gtest.h>
#include "stock/karty/prehledvydeje.h"

namespace {

TEST(PrehledVydeje, TheStoredEntriesOrTheStockYearAndTheConsumptionTypes)
{
    const QDate z(2025, 1, 1), k(2025, 12, 31);
    struct Pripad {
        QStringList ulozene;
        QDate d1, d2;
        const char *dp1, *dp2;
        int s1, s2;
    };
    const Pripad pripady[] = {
        {{}, z, k, "60", "69", 0, 0},
        {{"", "", "", "", "", ""}, z, k, "60", "69", 0, 0},
        {{"01.03.2025", "31.03.2025", "61", "62", "2", "5"}, QDate(2025, 3, 1), QDate(2025, 3, 31), "61", "62", 2, 5},
        {{"31.02.2025", "ne", "", "", "x", "y"}, z, k, "60", "69", 0, 999},
        {{"", "", "", "", "3", ""}, z, k, "60", "69", 3, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ulozene.join(QLatin1Char('/')).toStdString());
        const stock::ZadaniVydeje v = stock::VychoziZadaniVydeje(p.ulozene, z, k);
        EXPECT_EQ(v.datum1, p.d1);
        EXPECT_EQ(v.datum2, p.d2);
        EXPECT_EQ(v.dp1, QLatin1String(p.dp1));
        EXPECT_EQ(v.dp2, QLatin1String(p.dp2));
        EXPECT_EQ(v.sklad1, p.s1);
        EXPECT_EQ(v.sklad2, p.s2);
        // what is stored comes back as it was
        const stock::ZadaniVydeje znovu = stock::VychoziZadaniVydeje(stock::UlozeneZadaniVydeje(v), z, k);
        EXPECT_EQ(znovu.datum1, v.datum1);
        EXPECT_EQ(znovu.sklad2, v.sklad2);
    }
    stock::ZadaniVydeje v = stock::VychoziZadaniVydeje({}, z, k);
    EXPECT_EQ(stock::KontrolaZadaniVydeje(v), QString());
    std::swap(v.datum1, v.datum2);
    EXPECT_EQ(stock::KontrolaZadaniVydeje(v), QStringLiteral("Datum od je pozdější než datum do !"));
    v.datum1 = QDate();
    EXPECT_EQ(stock::KontrolaZadaniVydeje(v), QStringLiteral("Zadejte platné datum od a do !"));
}

} // namespace
