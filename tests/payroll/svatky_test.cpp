// The payroll's public holidays by year: Easter computed, Good Friday from
// 2016, a holiday on a weekend no working day lost; the months of 2026 as the
// shipped calendar of that year has them.
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include "payroll/svatky.h"

namespace {
QDate dsv(int r, int m, int d) { return QDate(r, m, d); }
}

TEST(SvatkyMezd, EasterAndItsFridayAndMondayByYear)
{
    const struct { int rok; QDate nedele, patek, pondeli; } pripady[] = {
        {2015, dsv(2015, 4, 5), {}, dsv(2015, 4, 6)},   // no Good Friday before 2016
        {2016, dsv(2016, 3, 27), dsv(2016, 3, 25), dsv(2016, 3, 28)},
        {2024, dsv(2024, 3, 31), dsv(2024, 3, 29), dsv(2024, 4, 1)},
        {2025, dsv(2025, 4, 20), dsv(2025, 4, 18), dsv(2025, 4, 21)},
        {2026, dsv(2026, 4, 5), dsv(2026, 4, 3), dsv(2026, 4, 6)},
        {2038, dsv(2038, 4, 25), dsv(2038, 4, 23), dsv(2038, 4, 26)},   // the latest Easter of the century
        {2285, dsv(2285, 3, 22), dsv(2285, 3, 20), dsv(2285, 3, 23)},   // the earliest
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.rok);
        EXPECT_EQ(SvatkyMezd::VelikonocniNedele(c.rok), c.nedele);
        const auto svatky = SvatkyMezd::StatniSvatky(c.rok);
        EXPECT_EQ(svatky.size(), c.patek.isValid() ? 13u : 12u);
        QList<QDate> dny;
        for (const auto& s : svatky) dny << s.datum;
        EXPECT_TRUE(std::is_sorted(dny.begin(), dny.end()));
        EXPECT_TRUE(dny.contains(c.pondeli));
        if (c.patek.isValid()) EXPECT_TRUE(dny.contains(c.patek));
        EXPECT_FALSE(dny.contains(c.nedele.addDays(-2)) && !c.patek.isValid());
        EXPECT_FALSE(SvatkyMezd::PracovniDen(c.pondeli));
    }
    EXPECT_FALSE(SvatkyMezd::VelikonocniNedele(1500).isValid());
}

TEST(SvatkyMezd, TheDaysOfTheLawAndAHolidayOnAWeekend)
{
    const struct { QDate den; bool svatek, pracovni; } pripady[] = {
        {dsv(2026, 1, 1), true, false},     // Thursday
        {dsv(2026, 1, 2), false, true},
        {dsv(2026, 5, 1), true, false},     {dsv(2026, 5, 8), true, false},
        {dsv(2026, 7, 5), true, false},     // Sunday
        {dsv(2026, 7, 6), true, false},     {dsv(2026, 9, 28), true, false},
        {dsv(2026, 10, 28), true, false},   {dsv(2026, 11, 17), true, false},
        {dsv(2026, 12, 24), true, false},   {dsv(2026, 12, 25), true, false},
        {dsv(2026, 12, 26), true, false},   // Saturday
        {dsv(2026, 12, 28), false, true},   // Monday after: no day in lieu
        {dsv(2026, 1, 3), false, false},    // a Saturday
        {dsv(2026, 4, 2), false, true},     // Maundy Thursday
        {QDate(), false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.den.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(SvatkyMezd::JeSvatek(c.den), c.svatek);
        EXPECT_EQ(SvatkyMezd::PracovniDen(c.den), c.pracovni);
    }
    // 2026: the holidays on Thursday 1.1., Monday 6.7. and Thursday 24.12.
    // to Saturday 26.12.: those at the weekend take no working day
    EXPECT_EQ(SvatkyMezd::SvatkuVPracovnichDnech(dsv(2026, 12, 31), dsv(2026, 12, 20)), 2);
    EXPECT_EQ(SvatkyMezd::SvatkuVPracovnichDnech(dsv(2026, 7, 1), dsv(2026, 7, 31)), 1);
    EXPECT_EQ(SvatkyMezd::SvatkuVPracovnichDnech(dsv(2026, 1, 2), QDate()), 0);
}

// The calendar of each month of 2026 (as the shipped calendar of the year:
// days, working days, holidays on working days, weekend days) and a month of
// 2025 whose holiday (28 September) falls on a Sunday.
TEST(SvatkyMezd, TheMonthsOfTheYearCountTheirDays)
{
    const int rok2026[12][4] = {{31, 21, 1, 9},  {28, 20, 0, 8}, {31, 22, 0, 9},  {30, 20, 2, 8},
                                {31, 19, 2, 10}, {30, 22, 0, 8}, {31, 22, 1, 8},  {31, 21, 0, 10},
                                {30, 21, 1, 8},  {31, 21, 1, 9}, {30, 20, 1, 9},  {31, 21, 2, 8}};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const SvatkyMezd::Mesic k = SvatkyMezd::KalendarMesice(2026, m);
        EXPECT_EQ(k.dnu, rok2026[m - 1][0]);
        EXPECT_EQ(k.pracDnu, rok2026[m - 1][1]);
        EXPECT_EQ(k.svatku, rok2026[m - 1][2]);
        EXPECT_EQ(k.volnych, rok2026[m - 1][3]);
    }
    const SvatkyMezd::Mesic zari = SvatkyMezd::KalendarMesice(2025, 9);
    EXPECT_EQ(zari.pracDnu, 22);
    EXPECT_EQ(zari.svatku, 0);
    EXPECT_EQ(zari.volnych, 8);
    const SvatkyMezd::Mesic duben = SvatkyMezd::KalendarMesice(2024, 4);   // Easter Monday 1 April
    EXPECT_EQ(duben.svatku, 1);
    EXPECT_EQ(duben.pracDnu, 21);
    EXPECT_EQ(SvatkyMezd::KalendarMesice(2026, 13).dnu, 0);
}

// Every shipped calendar of a year (the months' counts and the holidays'
// dates a new firm of that year takes) agrees with the holidays of the law.
TEST(SvatkyMezd, TheShippedCalendarsOfEveryYearAgree)
{
    const QDir vzory(QStringLiteral(KORVAN_SOURCE_DIR "/db/vzory"));
    const QRegularExpression mesic(QStringLiteral("VALUES \\((\\d+), (\\d+), (\\d+), (\\d+), (\\d+)\\)"));
    const QRegularExpression datum(QStringLiteral("'(\\d{4}-\\d\\d-\\d\\d)'"));
    const auto obsah = [&vzory](const QString& jmeno) {
        QFile f(vzory.filePath(jmeno));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QStringList soubory = vzory.entryList({QStringLiteral("MC01????.sql")});
    ASSERT_FALSE(soubory.isEmpty());
    for (int rok = 2015; rok <= 2027; ++rok) {
        SCOPED_TRACE(rok);
        const QString kalendar = obsah(QStringLiteral("MC01%1.sql").arg(rok));
        ASSERT_FALSE(kalendar.isEmpty());
        int mesicu = 0;
        for (auto it = mesic.globalMatch(kalendar); it.hasNext();) {
            const auto m = it.next();
            const SvatkyMezd::Mesic k = SvatkyMezd::KalendarMesice(rok, m.captured(1).toInt());
            SCOPED_TRACE(m.captured(0).toStdString());
            EXPECT_EQ(k.dnu, m.captured(2).toInt());
            EXPECT_EQ(k.pracDnu, m.captured(3).toInt());
            EXPECT_EQ(k.svatku, m.captured(4).toInt());
            EXPECT_EQ(k.volnych, m.captured(5).toInt());
            ++mesicu;
        }
        EXPECT_EQ(mesicu, 12);
        QList<QDate> ulozene, zakon;
        for (auto it = datum.globalMatch(obsah(QStringLiteral("MC02%1.sql").arg(rok))); it.hasNext();)
            ulozene << QDate::fromString(it.next().captured(1), Qt::ISODate);
        for (const auto& s : SvatkyMezd::StatniSvatky(rok)) zakon << s.datum;
        std::sort(ulozene.begin(), ulozene.end());
        EXPECT_EQ(ulozene, zakon);
    }
}
