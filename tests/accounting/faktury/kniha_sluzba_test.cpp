// The invoice book's service without widgets: the list condition of its two
// filters (only fixed texts, never anything typed), what a marked row adds,
// and the first day of the send log's periods.
#include <gtest/gtest.h>
#include "accounting/faktury/sluzbafv.h"

namespace {

TEST(SluzbaFV, ListConditionOfThePaymentAndCurrencyChoices)
{
    const QString czk = QStringLiteral("((UPPER(MENA collate PXW_CSY) in ('KC','KČ','CZK')) or (MENA=''))");
    const QString neuhr = QStringLiteral("(KCZAPL <> (KCCELC+KRCM))");
    const QString posplat = QStringLiteral("((KCZAPL <> (KCCELC+KRCM)) AND (DATSPLAT < CURRENT_DATE))");
    struct Pripad { int uhrada, mena; QString podminka; };
    const Pripad pripady[] = {
        {0, 0, QString()},
        {1, 0, neuhr},
        {2, 0, posplat},
        {0, 1, czk},
        {0, 2, QStringLiteral("(not ") + czk + QLatin1Char(')')},
        {2, 2, QLatin1Char('(') + posplat + QStringLiteral(" and (not ") + czk + QStringLiteral("))")},
        {1, 1, QLatin1Char('(') + neuhr + QStringLiteral(" and ") + czk + QLatin1Char(')')},
        {7, -1, QString()},   // no such choice: no condition
    };
    for (const Pripad& p : pripady) EXPECT_EQ(fv::PodminkaSeznamu(p.uhrada, p.mena), p.podminka) << p.uhrada << "/" << p.mena;
}

TEST(SluzbaFV, AMarkedRowAddsItsCurrencyAmountsOnlyAtARateOtherThanOne)
{
    const auto c = [](int v) { return Currency::fromInt(v); };
    fv::SoucetOznacenych s;
    s.Pridej(fv::CastkyRadku(c(2500), c(500), c(25), c(100), c(20)), true);
    s.Pridej(fv::CastkyRadku(c(1210), c(0), c(1), c(1210), c(0)), true);
    EXPECT_EQ(s.celkKC, c(3710));
    EXPECT_EQ(s.prikKC, c(3210));
    EXPECT_EQ(s.celkCM, c(100));
    EXPECT_EQ(s.prikCM, c(80));
    s.Pridej(fv::CastkyRadku(c(2500), c(500), c(25), c(100), c(20)), false);
    EXPECT_EQ(s.celkKC, c(1210));
    EXPECT_EQ(s.celkCM, Currency());
}

TEST(SluzbaFV, TheSendLogPeriodsReachBackADayWeekMonthAndYear)
{
    const QDate d(2026, 3, 31);
    EXPECT_EQ(fv::OdDneOdesilani(0, d), d);
    EXPECT_EQ(fv::OdDneOdesilani(1, d), QDate(2026, 3, 24));
    EXPECT_EQ(fv::OdDneOdesilani(2, d), QDate(2026, 2, 28));
    EXPECT_EQ(fv::OdDneOdesilani(3, d), QDate(2025, 3, 31));
    EXPECT_TRUE(fv::DotazOdesilani().contains(QStringLiteral("where A.DatZapis >= :DatZapis")));
}

} // namespace
