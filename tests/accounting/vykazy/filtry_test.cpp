// Leaving a period edit of the analysis pages.
#include <gtest/gtest.h>
#include "accounting/filtryrozboru.h"

// Feeds typed periods to ZkontrolujObdobi and compares the corrected value and the messages, in
// their order.
TEST(FiltryRozboru, PeriodsOfTheAccountingYear)
{
    struct Pripad { const char* text; bool prvni; int hodnota; QStringList zpravy; };
    const QString rok = QStringLiteral("Chybně zadané období - rok musí být 2024 !");
    const QString min = QStringLiteral("Chybně zadané období - měsíc musí min. 1 !");
    const QString max = QStringLiteral("Chybně zadané období - měsíc musí max. 90 !");
    // Year and month are judged apart. 202305 has only a wrong year, so it falls back to the
    // fourth argument, 202406, or to 202401 when prvni is false; 202391 also has a month above the
    // limit and becomes 202490.
    const Pripad pripady[] = {
        {"202413", false, 202413, {}},
        {"202490", true, 202490, {}},
        {"202491", false, 202490, {max}},
        {"202400", true, 202401, {min}},
        {"202305", true, 202406, {rok}},
        {"202305", false, 202401, {rok}},
        {"202391", false, 202490, {rok, max}},
        {"2024x1", true, 202401, {rok, min}},
        {"", false, 202401, {rok, min}},
    };
    for (const Pripad& p : pripady) {
        const auto k = filtryrozboru::ZkontrolujObdobi(QString::fromLatin1(p.text), p.prvni, 2024, 202406);
        EXPECT_EQ(k.hodnota, p.hodnota) << p.text;
        EXPECT_EQ(k.zpravy, p.zpravy) << p.text;
    }
}
