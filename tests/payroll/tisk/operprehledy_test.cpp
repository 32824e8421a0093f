// The operative overviews' report names by year and boxes, the variants an
// organisation is offered, and every overview read from the wage records
// of a real firm database: the holiday overview's employees, the absences
// that lower the basis of the averages.
#include "payroll/operprehledy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

using ZadaniPrehledu = OperPrehledy::Zadani;

namespace {

// Names only, no database: each case fills a request and compares the report name derived from it.
// The same test covers the choices offered, the firm's insurance rate and the text of the
// statistics query.
TEST(OperPrehledyNazvy, TheReportFollowsTheYearAndTheBoxes)
{
    // The days box matters to the holiday overview from 2021 (52 or 53), while 2020 gives 51 even
    // with it ticked. For the income overview all three boxes together still give TMZOPP11.
    const struct { int varianta, rok; bool strediska, bez, dny; const char* nazev; } pripady[] = {
        {OperPrehledy::Dovolena, 2021, false, false, false, "TMZOPP52"}, {OperPrehledy::Dovolena, 2021, false, false, true, "TMZOPP53"},
        {OperPrehledy::Dovolena, 2020, false, false, true, "TMZOPP51"},  {OperPrehledy::Prijmy, 2024, true, true, true, "TMZOPP11"},
        {OperPrehledy::HrubeCiste, 2024, true, false, false, "TMZOPP72"}, {OperPrehledy::Socialni, 2024, false, true, false, "TMZOPP82"},
        {OperPrehledy::Socialni, 2024, false, false, false, "TMZOPP81"}, {OperPrehledy::P104, 2024, false, false, false, "TMZOPP101"},
    };
    for (const auto& p : pripady) {
        ZadaniPrehledu z;
        z.varianta = p.varianta, z.rok = p.rok, z.tiskStrediska = p.strediska, z.bezPracovniku = p.bez, z.veDnech = p.dny;
        EXPECT_EQ(OperPrehledy::NazevSestavy(z), QLatin1String(p.nazev)) << p.varianta << " " << p.rok;
    }
    ZadaniPrehledu z;
    z.varianta = OperPrehledy::P104;
    // P1-04 prints as four reports: NazevSestavy names the first, TMZOPP101, and this list holds
    // the three that follow it.
    EXPECT_EQ(OperPrehledy::DalsiSestavy(z), (QStringList{QStringLiteral("TMZOPP102"), QStringLiteral("TMZOPP103"), QStringLiteral("TMZOPP104")}));
    EXPECT_EQ(OperPrehledy::Volby(QStringLiteral("1")).size(), 9);
    EXPECT_EQ(OperPrehledy::Volby(QStringLiteral("2")).constLast(), QStringLiteral("Podklady pro P1-04"));
    // The two calls stand on either side of the change: June 2019 still has the old rate, July
    // 2019 already the new one.
    EXPECT_EQ(OperPrehledy::SazbaSocFirmy(201906), Currency::fromInt(25));
    EXPECT_EQ(OperPrehledy::SazbaSocFirmy(201907), Currency::fromRaw(248000));
    // no employee number of one firm's own is left in the statistics
    const QString sql = OperPrehledy::Dotaz(z, {});
    EXPECT_FALSE(sql.contains(QLatin1String("CPracov = 3")) || sql.contains(QLatin1String("CPracov <> 9"))) << sql.toStdString();
}

// Employees and wages are inserted by the two helpers with fixed values, and nacti turns an
// overview into short strings. A test therefore varies only the employee, the month, the kind of
// employment and the leaving date.
struct OperPrehledyZDatabaze : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    void pracovnik(int c, const char* druh, const QVariant& ukon)
    {
        // The yearly holiday is entered in days and in hours, and the two must agree: 20 days of 8
        // hours are 160 hours.
        testsupport::vloz(data(), "M020", {{"CPRACOV", c}, {"PRIJMENI", QStringLiteral("Zkouška%1").arg(c)}, {"JMENO", "Jan"},
                                           {"DRPRACPOM", QLatin1String(druh)}, {"DATUKON", ukon}, {"UVAZEK", 8}, {"DOVNAROK", 20},
                                           {"DOVNAROKHOD", 160}, {"STRED", "10"}, {"TRIDAISP", "1"}});
    }
    void mzda(int c, int obdobi, int druh)
    {
        // The day counts differ on purpose of telling columns apart: 1 holiday, 2 and 3 in the
        // NAHRDNY columns, 4 in NEMPOJSOCDNY. A value read from the wrong column then shows up in
        // the comparison.
        testsupport::vloz(data(), "M030", {{"CPRACOV", c}, {"OBDOBI", obdobi}, {"DRPRACPOM", druh}, {"PRIJMENI", QStringLiteral("Zkouška%1").arg(c)},
                                           {"JMENO", "Jan"}, {"HRMZDA", 30000}, {"CIMZDA", 23000}, {"ODPRACDNY", 20}, {"DOVOLDNY", 1},
                                           {"DOVOLHOD", 8}, {"NAHRDNY", 2}, {"NAHRKC", 1500}, {"NAHRDNY0", 3}, {"NEMPOJSOCDNY", 4},
                                           {"STRED", "10"}});
    }
    // Gives one "employee|value" string per row for the chosen column, in the order of the
    // overview. The value is written without decimals, so 8 hours of employee 1 read "1|8".
    QStringList nacti(const ZadaniPrehledu& z, const char* sloupec)
    {
        MemTable radky(QStringLiteral("DatTisk"));
        db::Transaction t(data(), db::Transaction::ReadOnly);
        OperPrehledy::Nacti(t, z, {Currency::fromInt(9), Currency::fromRaw(215000), Currency::fromRaw(71000), 2}, radky);
        QStringList r;
        for (radky.First(); !radky.Eof(); radky.Next())
            r << QStringLiteral("%1|%2").arg(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                     .arg(radky.FieldByName(QLatin1String(sloupec)).AsCurrency().toString(0));
        return r;
    }
};

TEST_F(OperPrehledyZDatabaze, EveryOverviewReadsItsRowsAndTheAbsencesLowerTheDays)
{
    pracovnik(1, "100", QVariant());
    pracovnik(2, "100", QDate(2024, 3, 1));    // left on the first day of the range's last month: listed
    pracovnik(3, "100", QDate(2024, 2, 29));   // left before it: not
    pracovnik(4, "710", QVariant());            // an agreement: no holiday
    // Each employee gets a single wage, in February, inside the range January to March. Sums over
    // the range therefore equal the values of that one record.
    for (int c : {1, 2, 3}) mzda(c, 202402, 100);
    mzda(4, 202402, 710);
    // Ten variants, each with the boxes off and on, make 20 readings. They only have to run
    // without an exception and return some row; exact values are checked further down.
    for (int v = 0; v < 10; ++v)
        for (bool box : {false, true}) {
            SCOPED_TRACE(testing::Message() << v << " " << box);
            ZadaniPrehledu z;
            // The range ends with March, and that decides about the leavers: the first of March is
            // still inside its last month, 29 February is before it.
            z.varianta = v, z.mes1 = 1, z.mes2 = 3, z.rok = 2024, z.bezPracovniku = box, z.tiskStrediska = box;
            const QString sloupec = v == OperPrehledy::Socialni && box ? QStringLiteral("OBDOBI") : QStringLiteral("CPRACOV");
            MemTable radky(QStringLiteral("DatTisk"));
            db::Transaction t(data(), db::Transaction::ReadOnly);
            EXPECT_NO_THROW(OperPrehledy::Nacti(t, z, {}, radky));
            EXPECT_GT(radky.RecordCount(), 0) << sloupec.toStdString();
        }
    ZadaniPrehledu z;
    z.varianta = OperPrehledy::Dovolena, z.mes1 = 1, z.mes2 = 3, z.rok = 2024;
    // Employee 3 drops out by the leaving date and 4 by the kind of employment, which leaves two
    // rows with the 8 hours of their February record.
    EXPECT_EQ(nacti(z, "DOVOLHOD"), (QStringList{QStringLiteral("1|8"), QStringLiteral("2|8")}));
    z.varianta = OperPrehledy::Dohody;
    // The reverse selection: only the employee with the agreement is listed, with his one wage of
    // 30000.
    EXPECT_EQ(nacti(z, "HRMZDA"), QStringList{QStringLiteral("4|30000")});
    // a sickness from Friday to Monday within the range: two days off work fewer
    testsupport::vloz(data(), "M061", {{"CPRACOV", 1}, {"OBDOBI", 202402}, {"DRUH", "A"}, {"NEMOCOD", QDate(2024, 2, 9)}, {"NEMOCDO", QDate(2024, 2, 12)}});
    // This sickness begins in December, before the range, and the figure of employee 2 is expected
    // to stay at its full 4.
    testsupport::vloz(data(), "M061", {{"CPRACOV", 2}, {"OBDOBI", 202401}, {"DRUH", "A"}, {"NEMOCOD", QDate(2023, 12, 29)}, {"NEMOCDO", QDate(2024, 1, 2)}});
    z.varianta = OperPrehledy::Prumery;
    EXPECT_EQ(nacti(z, "PNEMPOJSOCDNY"), (QStringList{QStringLiteral("1|2"), QStringLiteral("2|4"), QStringLiteral("3|4")}));
    // The 3 matches NAHRDNY0, not the 2 in NAHRDNY, and the sicknesses do not change it.
    EXPECT_EQ(nacti(z, "PNAHRDNYCELKEM"), (QStringList{QStringLiteral("1|3"), QStringLiteral("2|3"), QStringLiteral("3|3")}));
    // the marked employees bound
    z.vyber.vsichni = false;
    // The request still asks for the averages, which list employee 3 although the holiday overview
    // left him out, so marking him alone gives one row.
    z.vyber.oznaceni = {3};
    EXPECT_EQ(nacti(z, "ODPRACDNY"), QStringList{QStringLiteral("3|20")});
}

}   // namespace
