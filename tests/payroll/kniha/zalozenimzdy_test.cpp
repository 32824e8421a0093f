// The start of an employee's month in the wage calculation book, its write
// and its cancel, in a real firm database with the template's statutory
// values, calendar and payroll parameters.
#include <QDate>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "payroll/vypocetmzdysluzba.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/firmatest.h"

namespace {

Currency Kc(int64_t kc) { return Currency::fromInt(kc); }

// January 2026: 31 days, nine weekend days, New Year's Day on a Thursday.
TKalendarMzdy leden2026() { return {31, 21, 9, 1, 22}; }
// April 2026: 30 days, eight weekend days, Easter Monday on the 6th.
TKalendarMzdy duben2026() { return {30, 21, 8, 1, 22}; }

struct ZalozeniMzdy : firmatest::FirmaTest {
    TM001Rec parametry;
    TDotazyBezObsluhy dotazy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        TFormM01 f;
        ASSERT_TRUE(f.NactiParametry());
        parametry = TM001;
    }
    db::Database& data() { return dm.pFIBDBData; }

    // A monthly paid employee with the signed declaration and the taxpayer's credit.
    void mesicni(int cislo, const char* uvazek = "8", const char* nastup = nullptr, const char* odchod = nullptr)
    {
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, ZSD, DANPROH,"
                              " DATNAST, DATUKON) values (:C, 'Nováková', 'Jana', '101', :U, 30000, 'A', 'A', :N, :O)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(cislo);
                   q.ParamByName(QStringLiteral("U")).setCurrency(*Currency::parse(QLatin1String(uvazek)));
                   if (nastup) q.ParamByName(QStringLiteral("N")).setDate(QDate::fromString(QLatin1String(nastup), Qt::ISODate));
                   else q.ParamByName(QStringLiteral("N")).setNull();
                   if (odchod) q.ParamByName(QStringLiteral("O")).setDate(QDate::fromString(QLatin1String(odchod), Qt::ISODate));
                   else q.ParamByName(QStringLiteral("O")).setNull();
               });
    }

    std::unique_ptr<VypocetMzdy> zaloz(db::Transaction& tr, int cislo, int obdobi, const TKalendarMzdy& kal)
    {
        auto v = std::make_unique<VypocetMzdy>(tr, parametry, dotazy);
        TInfoMzdy info;
        EXPECT_TRUE(VypocetMzdySluzba::ZalozMzdu(tr, *v, cislo, obdobi, kal, parametry, dotazy, info));
        return v;
    }

    TVysledekUkonu zapis(const ZaznamMzdy& z, bool novy)
    {
        db::Transaction tr(data());
        TTransakceKnihy t{tr};
        VypocetMzdySluzba::Zapis(t, z, novy, 7);
        tr.commit();
        return {};
    }
};

}   // namespace

// A monthly employee employed the whole month gets the month's working days
// worked, 1 January apart as the holiday the wage pays uncut (no compensation),
// their hours and the whole wage; the calculation then gives the published
// figures of January 2026 (net 24 590).
TEST_F(ZalozeniMzdy, AWholeMonthOfAMonthlyEmployeeGivesTheWageAndTheLawsFigures)
{
    mesicni(1);
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = zaloz(tr, 1, 202601, leden2026());
    const ZaznamMzdy& z = v->zaznam;
    EXPECT_EQ(z.OdpracDny, Kc(21));
    EXPECT_EQ(z.Odprac_Hod, Kc(168));
    EXPECT_EQ(z.SvatkyDny, Kc(1));
    EXPECT_TRUE(z.SvatkyKc.isZero());
    EXPECT_EQ(z.HodCelkem, Kc(168));
    EXPECT_EQ(z.DnyCelkem, Kc(31));
    EXPECT_EQ(z.OdpracKc, Kc(30000));
    EXPECT_EQ(z.VolneDny, Kc(9));
    EXPECT_EQ(z.ZSD1, Kc(2570));
    EXPECT_EQ(z.HrMzda, Kc(30000));
    EXPECT_EQ(z.PojSoc, Kc(2130));
    EXPECT_EQ(z.PojZdrPrac, Kc(1350));
    EXPECT_EQ(z.ZalohaDan, Kc(1930));
    EXPECT_EQ(z.CiMzda, Kc(24590));
    EXPECT_EQ(z.DoplSpor, QStringLiteral("N"));
    EXPECT_EQ(z.Sr1, QStringLiteral("N"));
    EXPECT_EQ(v->kontext.MesFondDni, Kc(31));
    EXPECT_TRUE(z.Rozdil.isZero());
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(QLatin1Char('|')).toStdString();
}

// The days of the month in employment: a start on the 10th of a 30-day month
// leaves 21, a leaving on the 20th of it 20, both 11.
TEST_F(ZalozeniMzdy, AStartOrALeavingInsideTheMonthShortensItsDays)
{
    const struct { int cislo; const char* nastup; const char* odchod; int dni; const char* textN; const char* textU; } pripady[] = {
        {1, "2026-04-10", nullptr, 21, "N:10.04.2026", ""},
        {2, "2025-03-01", "2026-04-20", 20, "", "U:20.04.2026"},
        {3, "2026-04-10", "2026-04-20", 11, "N:10.04.2026", "U:20.04.2026"},
        {4, "2026-03-10", nullptr, 30, "", ""},
    };
    for (const auto& p : pripady) mesicni(p.cislo, "8", p.nastup, p.odchod);
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        VypocetMzdy v(tr, parametry, dotazy);
        TInfoMzdy info;
        ASSERT_TRUE(VypocetMzdySluzba::NactiPracovnika(tr, p.cislo, 202604, duben2026(), v, info));
        EXPECT_EQ(v.kontext.MesFondDni, Kc(p.dni));
        EXPECT_EQ(info.nastup, QLatin1String(p.textN));
        EXPECT_EQ(info.ukonceni, QLatin1String(p.textU));
    }
}

// No hours a day: the monthly wage cannot be shared out over the hours; the
// clerk is told and the amount is left to him, nothing divides by zero.
TEST_F(ZalozeniMzdy, AnEmployeeWithoutHoursADayIsToldAndGetsNoAmount)
{
    mesicni(1, "0");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = zaloz(tr, 1, 202601, leden2026());
    EXPECT_EQ(v->zaznam.OdpracDny, Kc(21));
    EXPECT_TRUE(v->zaznam.OdpracKc.isZero());
    ASSERT_FALSE(dotazy.texty.isEmpty());
    EXPECT_TRUE(dotazy.texty.front().startsWith(QString::fromUtf8("Pracovník nemá zadaný úvazek"))) << dotazy.texty.front().toStdString();
}

// The attendance of the month gives the hours, days and amounts; attendance
// without hours a day gives no days and tells so.
TEST_F(ZalozeniMzdy, TheAttendanceOfTheMonthFillsTheHoursAndAZeroHoursADayIsGuarded)
{
    proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, HODSAZBA, PRUMPP, PRIPLATKY)"
                          " values (1, 'Hodinová', '101', 8, 200, 210, 100)"));
    proved(QStringLiteral("update M001 set VYPDOCHAZKY = 2"));
    parametry.VypDochazky = 2;
    parametry.Pripl1Proc = 25;
    // attendance without hours a day: no days, and the clerk is told
    const struct { const char* uvazek; int dny, hod, kc; bool zprava; } pripady[] = {{"8", 20, 160, 32000, false},
                                                                                    {"0", 0, 0, 0, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.uvazek);
        proved(QStringLiteral("delete from M121"));
        proved(QStringLiteral("insert into M121 (OBDOBI, CPRACOV, UVAZEK, ODPRAC, SALDO, PRESCAS, PRESC25, DOVR)"
                              " values (202601, 1, :U, 162, 2, 3, 4, 0)"),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("U")).setCurrency(*Currency::parse(QLatin1String(p.uvazek))); });
        dotazy.texty.clear();
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        auto v = zaloz(tr, 1, 202601, leden2026());
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.Odprac_Hod, Kc(p.hod));
        EXPECT_EQ(z.OdpracDny, Kc(p.dny));
        EXPECT_EQ(z.OdpracKc, Kc(p.kc));
        EXPECT_EQ(z.Presc_Hod, Kc(3));
        EXPECT_EQ(z.PrescKc, Kc(600));
        EXPECT_EQ(z.Pripl1Hod, Kc(4));
        EXPECT_EQ(z.Pripl1Kc, Kc(100));
        EXPECT_EQ(!dotazy.texty.isEmpty(), p.zprava) << dotazy.texty.join(QLatin1Char('|')).toStdString();
    }
}

// The checks before a new wage and a correction, and the tax table.
TEST_F(ZalozeniMzdy, TheChecksRefuseASecondWageACorrectionOfNoneAndAnEmptyTaxTable)
{
    mesicni(1);
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        EXPECT_TRUE(VypocetMzdySluzba::KontrolaDane(tr, 202601, parametry).isEmpty());
        EXPECT_TRUE(VypocetMzdySluzba::KontrolaNove(tr, 1, 202601).isEmpty());
        TM001Rec bezPrumeru = parametry;
        bezPrumeru.PrumB = 0;
        EXPECT_EQ(VypocetMzdySluzba::VarovaniPrumeru(bezPrumeru),
                  QString::fromUtf8("Za minulé čtvrtletí dosud nebyly\rvypočteny pracovně-právní průměry !"));
        EXPECT_EQ(VypocetMzdySluzba::KontrolaOpravy(tr, 1, 202601),
                  QString::fromUtf8("Pracovník ještě nemá vypočtenou mzdu !\rProveďte nový výpočet mzdy (F2) místo opravy !"));
    }
    ZaznamMzdy z;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        z = zaloz(tr, 1, 202601, leden2026())->zaznam;
    }
    zapis(z, true);
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        EXPECT_EQ(VypocetMzdySluzba::KontrolaNove(tr, 1, 202601), QString::fromUtf8("Pracovník již má vypočtenou mzdu !\rProveďte opravu mzdy !"));
        EXPECT_TRUE(VypocetMzdySluzba::KontrolaOpravy(tr, 1, 202601).isEmpty());
    }
    // a year up to 2020 takes its brackets from the table the clerk fills:
    // without them no wage is started; from 2021 the law's rates stand in the
    // dated values and the table is not asked for
    proved(QStringLiteral("delete from MS01"));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    EXPECT_EQ(VypocetMzdySluzba::KontrolaDane(tr, 202001, parametry),
              QString::fromUtf8(" Není naplněna tabulka daně z příjmu - nelze pokračovat"));
    EXPECT_TRUE(VypocetMzdySluzba::KontrolaDane(tr, 202601, parametry).isEmpty());
}

// The write replaces the month's row and adds the history row; a correction
// says so; the cancel removes the row and says so too. The holiday days
// taken never exceed what was left from the year before.
TEST_F(ZalozeniMzdy, TheWriteTheCorrectionAndTheCancelWithTheirHistoryRows)
{
    mesicni(1);
    proved(QStringLiteral("update M020 set DOVZUSTMR = 1"));
    ZaznamMzdy z;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        z = zaloz(tr, 1, 202601, leden2026())->zaznam;
    }
    z.DovolDny = Kc(2);
    zapis(z, true);
    zapis(z, false);
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select CPRACOV, OBDOBI, cast(ODPRACKC as integer), cast(CIMZDA as integer) from M030")),
              QStringList{QStringLiteral("1|202601|30000|24590")});
    EXPECT_EQ(cislo(QStringLiteral("select cast(DOVCERP as integer) from M020")), 1);
    {
        db::Transaction tr(data());
        TTransakceKnihy t{tr};
        VypocetMzdySluzba::Zrus(t, 1, 202601, 7);
        tr.commit();
    }
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M030")), 0);
    EXPECT_EQ(cislo(QStringLiteral("select cast(DOVCERP as integer) from M020")), 0);
    QStringList historie = testsupport::radky(data(), QStringLiteral("select CPRACOV, OBDOBI, TEXT, CU from M071"));
    historie.sort();
    EXPECT_EQ(historie, (QStringList{QString::fromUtf8("1|202601|Oprava výpočtu mzdy pracovníka Nováková Jana za období 1/2026|7"),
                                     QString::fromUtf8("1|202601|Zrušena mzda pracovníka Nováková Jana za období 1/2026|7"),
                                     QString::fromUtf8("1|202601|Zápis výpočtu mzdy pracovníka Nováková Jana za období 1/2026|7")}));
}

// A sickness of the month takes its working days off the days worked and its
// weekend off the free days; the hours follow the days, and the wage for them
// and the holiday is the share of the month's working days and holidays.
TEST_F(ZalozeniMzdy, TheMonthsSicknessTakesItsDaysOffTheDaysWorked)
{
    mesicni(1);
    const struct { const char* od; const char* doDne; int kal, vol, nemoc; int odpracDny, volneDny; } pripady[] = {
        {"2026-01-12", "2026-01-16", 5, 0, 5, 16, 9},
        {"2026-01-12", "2026-01-18", 7, 2, 5, 16, 7},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.doDne);
        proved(QStringLiteral("delete from M061"));
        proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, SAZBA, DNUKAL, DNUVOL, DNUNEMOC, HOD)"
                              " values (1, 202601, 'E', :OD, :DO, 60, :KAL, :VOL, :NEMOC, :HOD)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("OD")).setDate(QDate::fromString(QLatin1String(p.od), Qt::ISODate));
                   q.ParamByName(QStringLiteral("DO")).setDate(QDate::fromString(QLatin1String(p.doDne), Qt::ISODate));
                   q.ParamByName(QStringLiteral("KAL")).setInteger(p.kal);
                   q.ParamByName(QStringLiteral("VOL")).setInteger(p.vol);
                   q.ParamByName(QStringLiteral("NEMOC")).setInteger(p.nemoc);
                   q.ParamByName(QStringLiteral("HOD")).setInteger(8 * p.nemoc);
               });
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        auto v = zaloz(tr, 1, 202601, leden2026());
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.NahrDny1, Kc(p.nemoc));
        EXPECT_EQ(z.OdpracDny, Kc(p.odpracDny));
        EXPECT_EQ(z.Odprac_Hod, Kc(8 * p.odpracDny));
        EXPECT_EQ(z.VolneDny, Kc(p.volneDny));
        EXPECT_EQ(z.SvatkyDny, Kc(1));
        EXPECT_TRUE(z.SvatkyKc.isZero());
        EXPECT_EQ(z.OdpracKc, Kc(23182));   // (16 + 1) of 22 days of 30 000 (23 181,82), rounded up
        const auto absence = VypocetMzdySluzba::AbsenceObdobi(tr, 1, 202601);
        ASSERT_EQ(absence.size(), 1u);
        EXPECT_EQ(absence.front().dnuKal, Kc(p.kal));
    }
}

// An absence of the whole month paid by the sickness insurance: no day
// worked, and its holiday (1 January) no holiday the monthly wage pays.
TEST_F(ZalozeniMzdy, AWholeMonthsAbsenceLeavesNoHolidayPaid)
{
    mesicni(1);
    proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, SAZBA, DNUKAL, DNUVOL, DNUNEMOC, HOD)"
                          " values (1, 202601, 'A', '2026-01-01', '2026-01-31', 0, 31, 9, 22, 0)"));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = zaloz(tr, 1, 202601, leden2026());
    const ZaznamMzdy& z = v->zaznam;
    EXPECT_EQ(z.NemPojSocDny, Kc(31));
    EXPECT_TRUE(z.OdpracDny.isZero());
    EXPECT_TRUE(z.SvatkyDny.isZero());
    EXPECT_TRUE(z.OdpracKc.isZero());
    EXPECT_TRUE(z.SvatkyKc.isZero());
    EXPECT_TRUE(z.HrMzda.isZero());
}

// The standing deductions fill the record's slots in their order, with the
// kind's name and the bank flag; an eleventh has no slot and the clerk is told.
TEST_F(ZalozeniMzdy, TheStandingDeductionsFillTheSlotsAndAnEleventhIsToldOf)
{
    mesicni(1);
    proved(QStringLiteral("update or insert into MC07 (TYP, NAZEV) values ('03', 'Spoření') matching (TYP)"));
    proved(QStringLiteral("insert into M025 (CPRACOV, POR, DRUHSRAZ, BACISLO, BASMER, VARSYM, MESSPLAT)"
                          " values (1, 1, '03', '123456789', '0100', '77', 1500)"));
    proved(QStringLiteral("insert into M025 (CPRACOV, POR, DRUHSRAZ, MESSPLAT) values (1, 2, '03', 500)"));
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        auto v = zaloz(tr, 1, 202601, leden2026());
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.DruhSraz1, QStringLiteral("03"));
        EXPECT_EQ(z.SrNazev[0], QString::fromUtf8("Spoření"));
        EXPECT_EQ(z.Srazka1, Kc(1500));
        EXPECT_EQ(z.Sr1, QStringLiteral("A"));
        EXPECT_EQ(z.Sr1BaCislo, QStringLiteral("123456789"));
        EXPECT_EQ(z.Sr1BaSmer, QStringLiteral("0100"));
        EXPECT_EQ(z.Srazka2, Kc(500));
        EXPECT_EQ(z.Sr2, QStringLiteral("N"));
        EXPECT_TRUE(z.DruhSraz3.isEmpty());
        EXPECT_EQ(z.CiMzda, Kc(24590));
        EXPECT_EQ(z.Doplatek, Kc(24590 - 2000));
        EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(QLatin1Char('|')).toStdString();
    }
    for (int por = 3; por <= 11; ++por)
        proved(QStringLiteral("insert into M025 (CPRACOV, POR, DRUHSRAZ, MESSPLAT) values (1, :P, '03', 10)"),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("P")).setInteger(por); });
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = zaloz(tr, 1, 202601, leden2026());
    EXPECT_EQ(v->zaznam.Srazka10, Kc(10));
    EXPECT_EQ(dotazy.texty, QStringList{QString::fromUtf8("Pracovník má více než 10 stálých srážek - další srážky nejsou převzaty !")});
}

// An hourly paid employee gets the working days and the month's holidays paid
// at his average earnings; an agreement to perform work gets no days, hours
// or amount from the calendar.
TEST_F(ZalozeniMzdy, AnHourlyEmployeeGetsTheWorkingDaysAndHolidaysAnAgreementNothing)
{
    proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, HODSAZBA, PRUMPP) values (1, 'Hodinová', '101', 8, 200, 210)"));
    proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, HODSAZBA, PRUMPP) values (2, 'Dohoda', '708', 8, 200, 210)"));
    const struct { int cislo; int dny, hod, kc, svatky, svatkyKc, volne; } pripady[] = {
        {1, 21, 168, 33600, 1, 1680, 9},
        {2, 0, 0, 0, 0, 0, 0},
    };
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        auto v = zaloz(tr, p.cislo, 202601, leden2026());
        const ZaznamMzdy& z = v->zaznam;
        EXPECT_EQ(z.OdpracDny, Kc(p.dny));
        EXPECT_EQ(z.Odprac_Hod, Kc(p.hod));
        EXPECT_EQ(z.OdpracKc, Kc(p.kc));
        EXPECT_EQ(z.SvatkyDny, Kc(p.svatky));
        EXPECT_EQ(z.SvatkyKc, Kc(p.svatkyKc));
        EXPECT_EQ(z.VolneDny, Kc(p.volne));
    }
}

// Wages taken from the wage entry: the month's items give the worked time and
// its amount, the weekend days stay the calendar's.
TEST_F(ZalozeniMzdy, WithWagesFromTheWageEntryTheItemsGiveTheWage)
{
    mesicni(1);
    proved(QStringLiteral("delete from MC04"));
    proved(QStringLiteral("insert into MC04 (DRUHMZD, NAZDRMZ, NAP) values ('100', 'Mzda', '1')"));
    proved(QStringLiteral("insert into M140 (DOKLAD, OBDOBI, CPRACOV, DRUHMZD, DNYVP, HODVP, KCMZDY, MNOZPR, SAZBAMZD)"
                          " values (1, 202601, 1, '100', 20, 160, 27500, 0, 0)"));
    parametry.VypVyk = QStringLiteral("A");
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    auto v = zaloz(tr, 1, 202601, leden2026());
    const ZaznamMzdy& z = v->zaznam;
    EXPECT_EQ(z.OdpracDny, Kc(20));
    EXPECT_EQ(z.Odprac_Hod, Kc(160));
    EXPECT_EQ(z.OdpracKc, Kc(27500));
    EXPECT_EQ(z.VolneDny, Kc(9));
    EXPECT_EQ(z.HrMzda, Kc(27500));
}

// The wage basis of the attendance gives the personal evaluation (with the
// correction, or less the sickness correction) and the extra bonuses; the
// mode that takes the attendance alone leaves them.
TEST_F(ZalozeniMzdy, TheWageBasisOfTheAttendanceGivesThePersonalEvaluationByTheMode)
{
    proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, UVAZEK, HODSAZBA) values (1, 'Hodinová', '101', 8, 200)"));
    proved(QStringLiteral("insert into M121 (OBDOBI, CPRACOV, UVAZEK, ODPRAC, SALDO) values (202601, 1, 8, 160, 0)"));
    proved(QStringLiteral("insert into M123 (OBDOBI, CPRACOV, OSOBNI1, KOREKCE, NEMOCKOR, ODMENY) values (202601, 1, 1000, 200.4, 100, 300.5)"));
    // a firm whose 13th salary has no table of its own yet
    parametry.Vyp13plat = 3;
    const struct { int rezim; int osobni, mimoradne; } pripady[] = {{1, 1200, 301}, {3, 900, 301}, {2, 0, 0}};
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.rezim);
        parametry.VypDochazky = p.rezim;
        auto v = zaloz(tr, 1, 202601, leden2026());
        EXPECT_EQ(v->zaznam.OdpracKc, Kc(32000));
        EXPECT_EQ(v->zaznam.Osobni, Kc(p.osobni));
        EXPECT_EQ(v->zaznam.OdmenyMim, Kc(p.mimoradne));
        EXPECT_TRUE(v->zaznam.Uz3.isZero());
    }
}

// The book's list: every employee with "Mzda" A or N by the wage of the
// listed month, and the abbreviation of the employment kind the wage was
// calculated with (none without a wage), even when the employee's kind has
// changed since.
TEST_F(ZalozeniMzdy, TheListTellsTheWageOfTheMonthAndTheKindItWasCalculatedWith)
{
    mesicni(1);
    mesicni(2);
    proved(QStringLiteral("update M020 set DRPRACPOM = '110' where CPRACOV = 1"));
    proved(QStringLiteral("insert into M030 (CPRACOV, OBDOBI, HRMZDA, DRPRACPOM) values (1, 202601, 30000, '101')"));
    const TSeznamMezd s = VypocetMzdySluzba::Seznam(202601, false, 1, 0);
    const QString sql = QStringLiteral("select A.CPRACOV, T.MZDA, T.ZKRATKA from (%1) T join M020 A on A.CPRACOV = T.CPRACOV"
                                       " order by 1")
                            .arg(s.dotaz);
    EXPECT_EQ(testsupport::radky(data(), sql), (QStringList{QStringLiteral("1|A|HPP"), QStringLiteral("2|N|")}));
}

// The month of several employees in one run, over two periods with different
// statutory values: the table of statutory values is read once for the whole
// run, and every employee gets the figures and values of a computation of his
// own.
TEST_F(ZalozeniMzdy, ARunOverSeveralEmployeesReadsTheStatutoryValuesOnce)
{
    const struct { int cislo; const char* uvazek; const char* nastup; } pracovnici[] = {
        {1, "8", nullptr}, {2, "6", nullptr}, {3, "8", "2025-12-10"}, {4, "4", nullptr}, {5, "8", "2026-01-15"},
    };
    const struct { int obdobi; TKalendarMzdy kal; } mesice[] = {
        {202512, {31, 20, 8, 3, 23}},
        {202601, leden2026()},
    };
    for (const auto& p : pracovnici) mesicni(p.cislo, p.uvazek, p.nastup);

    struct Vysledek { Currency hruba, soc, zdr, dan, cista, minMzda, maxSoc, sleva, limitDpp; };
    auto vysledek = [](const VypocetMzdy& v) {
        const ZaznamMzdy& z = v.zaznam;
        const TM001Rec& h = v.hodnoty();
        return Vysledek{z.HrMzda, z.PojSoc, z.PojZdrPrac, z.ZalohaDan, z.CiMzda,
                        h.MinMzda, h.MaxSoc, h.SlevaPoplatnikMes, h.LimitDPP};
    };
    std::vector<Vysledek> samostatne;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        for (const auto& m : mesice)
            for (const auto& p : pracovnici) samostatne.push_back(vysledek(*zaloz(tr, p.cislo, m.obdobi, m.kal)));
    }

    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const long long pred = TabulkaZakonnychHodnot::PocetCteni();
    auto tabulka = std::make_shared<TabulkaZakonnychHodnot>(tr);
    std::size_t i = 0;
    for (const auto& m : mesice)
        for (const auto& p : pracovnici) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(m.obdobi).arg(p.cislo).toStdString());
            VypocetMzdy v(tr, parametry, dotazy, tabulka);
            TInfoMzdy info;
            ASSERT_TRUE(VypocetMzdySluzba::ZalozMzdu(tr, v, p.cislo, m.obdobi, m.kal, parametry, dotazy, info));
            ASSERT_TRUE(v.PrepocetMzdy(QString()));
            const Vysledek a = vysledek(v), &b = samostatne[i++];
            EXPECT_EQ(a.hruba, b.hruba);
            EXPECT_EQ(a.soc, b.soc);
            EXPECT_EQ(a.zdr, b.zdr);
            EXPECT_EQ(a.dan, b.dan);
            EXPECT_EQ(a.cista, b.cista);
            EXPECT_EQ(a.minMzda, b.minMzda);
            EXPECT_EQ(a.maxSoc, b.maxSoc);
            EXPECT_EQ(a.sleva, b.sleva);
            EXPECT_EQ(a.limitDpp, b.limitDpp);
            EXPECT_GT(a.minMzda, Currency());
        }
    EXPECT_EQ(TabulkaZakonnychHodnot::PocetCteni() - pred, 1);

    // The run's table gives every period what the period's own rows give.
    for (int rok = 2019; rok <= 2027; ++rok)
        for (int mesic = 1; mesic <= 12; ++mesic) {
            const int obdobi = rok * 100 + mesic;
            SCOPED_TRACE(obdobi);
            TM001Rec a = parametry, b = parametry;
            EXPECT_EQ(tabulka->Napln(obdobi, a), NaplnZakonneHodnoty(tr, obdobi, b));
            for (Currency TM001Rec::*pole :
                 {&TM001Rec::MinMzda, &TM001Rec::MaxSoc, &TM001Rec::MaxZdr, &TM001Rec::VZStatPoj, &TM001Rec::LimitNemPoj,
                  &TM001Rec::SlevaPoplatnikMes, &TM001Rec::LimitDPP, &TM001Rec::HraniceSolDan, &TM001Rec::NezabCastkaZakl,
                  &TM001Rec::HraniceSrazek, &TM001Rec::RedHranice1, &TM001Rec::RedHranice3, &TM001Rec::SZN1, &TM001Rec::SZN2})
                EXPECT_EQ(a.*pole, b.*pole);
        }
    // the two periods do differ in the law's values, so each was looked up for itself
    EXPECT_NE(samostatne.front().minMzda, samostatne.back().minMzda);
}
