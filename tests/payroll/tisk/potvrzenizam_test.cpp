// The confirmation of employment from a real firm database: the length of an
// employment in whole years and days, the quarter proposed by the payroll
// month, the course of sickness joined from absences day after day and cut
// 380 days before the end, the employee's row with an empty or a known
// reason of leaving, the sentences and parameters of the report, the average
// net earnings of a quarter kept in the employee's record.
#include "payroll/potvrzenizam.h"
#include "payroll/prumernycisty.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace {

QString upz(const char* s) { return QString::fromUtf8(s); }

struct PotvrzeniZamestnani : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    void absencePz(const QDate& od, const QDate& doDne)
    {
        testsupport::vloz(data(), "M061", {{"CPRACOV", 1}, {"OBDOBI", od.year() * 100 + od.month()}, {"DRUH", "E"},
                                           {"NEMOCOD", od}, {"NEMOCDO", doDne}});
    }
    void SetUp() override
    {
        FirmaTest::SetUp();
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", 1}, {"PRIJMENI", upz("Nováková")}, {"JMENO", "Jana"}, {"RODCIS", "8556120001"},
                           {"DATNAST", QDate(2015, 3, 15)}, {"DATUKON", QDate(2020, 6, 30)}, {"DRPRACPOM", "100"},
                           {"ULICE", upz("Dlouhá")}, {"CP", "12"}, {"MESTO", "Brno"}, {"PSC", "60200"}, {"DUVODVYP", ""},
                           {"VZDELANI", "M"}});
    }
};

}   // namespace

TEST(PotvrzeniZamestnaniDelka, WholeYearsFromTheAnniversariesAndTheDaysAfter)
{
    struct Pripad {
        QDate od, konec;
        int roky, dny;
    };
    for (const Pripad& p : {Pripad{QDate(2015, 3, 15), QDate(2020, 6, 30), 5, 108}, Pripad{QDate(2015, 1, 1), QDate(2020, 12, 31), 6, 0},
                            Pripad{QDate(2024, 3, 1), QDate(2024, 3, 1), 0, 1}, Pripad{QDate(2024, 3, 1), QDate(2025, 2, 28), 1, 0},
                            Pripad{QDate(2024, 3, 1), QDate(2025, 3, 1), 1, 1}, Pripad{QDate(2024, 3, 1), QDate(2024, 2, 1), 0, 0}}) {
        const PotvrzeniZam::Delka d = PotvrzeniZam::DelkaZamestnani(p.od, p.konec);
        EXPECT_EQ(d.roky, p.roky) << p.od.toString().toStdString() << " - " << p.konec.toString().toStdString();
        EXPECT_EQ(d.dny, p.dny) << p.od.toString().toStdString() << " - " << p.konec.toString().toStdString();
    }
}

TEST(PotvrzeniZamestnaniDelka, TheQuarterProposedByThePayrollMonth)
{
    struct Pripad {
        int rok, mes, mes1, mes2, rokC;
    };
    for (const Pripad& p : {Pripad{2024, 2, 10, 12, 2023}, Pripad{2024, 1, 10, 12, 2023}, Pripad{2024, 12, 10, 12, 2024},
                            Pripad{2024, 3, 1, 3, 2024}, Pripad{2024, 5, 1, 3, 2024}, Pripad{2024, 6, 4, 6, 2024},
                            Pripad{2024, 11, 7, 9, 2024}}) {
        const PotvrzeniZam::Ctvrtleti c = PotvrzeniZam::NavrhCtvrtleti(p.rok, p.mes);
        EXPECT_EQ(c.mes1, p.mes1) << p.mes;
        EXPECT_EQ(c.mes2, p.mes2) << p.mes;
        EXPECT_EQ(c.rok, p.rokC) << p.mes;
    }
}

TEST_F(PotvrzeniZamestnani, AbsencesDayAfterDayAreOnePeriodAndOldOnesAreLeftOut)
{
    absencePz(QDate(2020, 3, 1), QDate(2020, 3, 10));
    absencePz(QDate(2020, 3, 11), QDate(2020, 3, 20));
    absencePz(QDate(2020, 4, 2), QDate(2020, 4, 3));   // a gap of a day: a period of its own
    // ended 381 and 380 days before the end of the employment
    absencePz(QDate(2019, 6, 10), QDate(2019, 6, 15));
    absencePz(QDate(2019, 6, 1), QDate(2019, 6, 5));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const QDate konec(2020, 6, 30);
    ASSERT_EQ(QDate(2019, 6, 15).daysTo(konec), 381);
    auto v = PotvrzeniZam::Nemoci(tr, 1, konec);
    QStringList r;
    for (const auto& o : v) r << o.od.toString(Qt::ISODate) + "|" + o.doDne.toString(Qt::ISODate) + "|" + QString::number(o.dny);
    EXPECT_EQ(r, (QStringList{"2020-03-01|2020-03-20|20", "2020-04-02|2020-04-03|2"}));
    v = PotvrzeniZam::Nemoci(tr, 1, konec.addDays(-1));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v.front().od, QDate(2019, 6, 10));
    MemTable t(QStringLiteral("NEMOCI"));
    PotvrzeniZam::NaplnNemoci(v, 1, t);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DNY")).AsInteger(), 6);
}

// An empty reason of leaving is no number: the employee is read all the same;
// a known reason names its text.
TEST_F(PotvrzeniZamestnani, TheEmployeesRowWithAnEmptyOrAKnownReasonOfLeaving)
{
    testsupport::vloz(data(), "M025", {{"CPRACOV", 1}, {"POR", 1}, {"DRUHSRAZ", "01"}, {"MESSPLAT", 500}});
    testsupport::vloz(data(), "M030", {{"CPRACOV", 1}, {"OBDOBI", 202006}, {"HRMZDA", 30000}});
    for (const char* duvod : {"", "3"}) {
        testsupport::proved(data(), QStringLiteral("update M020 set DUVODVYP = :P1"), {QString::fromLatin1(duvod)});
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        MemTable radky(QStringLiteral("DatTisk")), srazky(QStringLiteral("DatTisk1"));
        ASSERT_TRUE(PotvrzeniZam::NactiPracovnika(tr, 1, radky, &srazky)) << duvod;
        EXPECT_EQ(radky.FieldByName(QStringLiteral("JMENPRAC")).AsString(), upz("Nováková Jana"));
        EXPECT_EQ(radky.FieldByName(QStringLiteral("ADRESAP")).AsString(), upz("Dlouhá 12,  602 00 - Brno"));
        EXPECT_EQ(srazky.RecordCount(), 1);
        const QString text = testsupport::hodnota(data(), QStringLiteral("select TEXT from MC09 where CISLO = 3"));
        EXPECT_EQ(radky.FieldByName(QStringLiteral("TEXTDV")).AsString(), QString::fromLatin1(duvod).isEmpty() ? QString() : text);
        EXPECT_EQ(PotvrzeniZam::PosledniSrazky(tr, 1), QStringLiteral("2020/06"));
        EXPECT_EQ(PotvrzeniZam::PocetSrazek(tr, 1), 1);
        MemTable nikdo(QStringLiteral("DatTisk"));
        EXPECT_FALSE(PotvrzeniZam::NactiPracovnika(tr, 9, nikdo, nullptr));
    }
}

TEST(PotvrzeniZamestnaniTexty, TheSentencesTheEducationAndTheParameters)
{
    EXPECT_TRUE(PotvrzeniZam::VetaDuchodovehoPojisteni(QStringLiteral("100")).endsWith(upz("o důchodovém pojištění.")));
    EXPECT_TRUE(PotvrzeniZam::VetaDuchodovehoPojisteni(QStringLiteral("708")).endsWith(upz("uvedených na mzdovém listě jako měsíce pojištění.")));
    EXPECT_EQ(PotvrzeniZam::TextVzdelani(QStringLiteral("m")), upz("Úplné střední odborné s maturitou (bez vyučení)"));
    EXPECT_EQ(PotvrzeniZam::TextVzdelani(QStringLiteral("Z")), upz("Neuvedeno"));
    PotvrzeniZam::Parametry p;
    p.nazev = QStringLiteral("Firma");
    p.obdobi = {4, 6, 2020};
    p.delka = {5, 108};
    p.veta = QStringLiteral("veta");
    p.srazkyNaposledy = QStringLiteral("2020/06");
    p.vzdelani = QStringLiteral("Bakalářské");
    const QStringList l = PotvrzeniZam::ParametrySestavy(PotvrzeniZam::ZapoctovyList, p);
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l[0], QStringLiteral("TMZPZAM1"));
    EXPECT_EQ(l.mid(6, 6), (QStringList{"4", "6", "2020", "5", "108", "veta"}));
    EXPECT_EQ(l[14], QString());   // no deductions
    const QStringList n = PotvrzeniZam::ParametrySestavy(PotvrzeniZam::PrubehNemoci, p);
    EXPECT_EQ(n[0], QStringLiteral("TMZPZAM3"));
    EXPECT_EQ(n.mid(9, 6), (QStringList{"0", "0", "", "", "", ""}));
}

// Before 2021 the advance's base went up to whole hundreds above 100 crowns:
// any part of a hundred makes the next one, not from 50 crowns on.
TEST(PrumernyCistyVydelek, TheAdvancesBaseIsRoundedUpAsTheLawOfTheYearSays)
{
    struct Pripad {
        double zaklad;
        int obdobi;
        double ocekavano;
    };
    for (const Pripad& p : {Pripad{99.20, 202004, 100}, Pripad{100, 202004, 100}, Pripad{100.50, 202004, 200}, Pripad{150.20, 202004, 200},
                            Pripad{32610.01, 202004, 32700}, Pripad{150.20, 202104, 151}, Pripad{32611, 202404, 32611}})
        EXPECT_EQ(PrumernyCisty::ZakladZalohy(Currency::fromDouble(p.zaklad), p.obdobi), Currency::fromDouble(p.ocekavano))
            << p.zaklad << " " << p.obdobi;
    EXPECT_EQ(PrumernyCisty::SazbaSocialniFirmy(201906), Currency::fromInt(25));
    EXPECT_EQ(PrumernyCisty::SazbaSocialniFirmy(201907), Currency::fromDouble(24.8));
}

// A quarter of 2024 from the employee's wage records: the hours' gross wage to
// a month of 21.74 days of eight hours, less his premiums at the rates given
// and the advance after the basic credit of the year's statutory values; the
// average kept in his record. An employee without wages has no average.
TEST_F(PotvrzeniZamestnani, TheAverageNetEarningsOfAQuarterAreComputedAndKept)
{
    testsupport::proved(data(), QStringLiteral("update M020 set UVAZEK = 8, ZSD = 'A', DATUKON = null"));
    for (int obdobi : {202404, 202405, 202406})
        testsupport::vloz(data(), "M030", {{"CPRACOV", 1}, {"OBDOBI", obdobi}, {"HRMZDA", 31000}, {"CIMZDA", 24000}, {"ODPRACKC", 30000},
                                           {"ODPRAC_HOD", 160}, {"PRESC_HOD", 0}, {"OSOBNI", 1000}});
    testsupport::vloz(data(), "M030", {{"CPRACOV", 1}, {"OBDOBI", 202407}, {"HRMZDA", 99000}, {"ODPRACKC", 99000}, {"ODPRAC_HOD", 1}});
    PrumernyCisty::Soucty s;
    TM001Rec hodnoty;
    std::vector<PasmoDane> pasma;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        s = PrumernyCisty::NactiSoucty(tr, 1, 202404, 202406, 202601);
        ASSERT_TRUE(NaplnZakonneHodnoty(tr, 202404, hodnoty).isEmpty());
        pasma = PasmaDaneObdobi(tr, 202404, hodnoty);
        EXPECT_EQ(PrumernyCisty::NactiSoucty(tr, 2, 202404, 202406, 202601).mzdy, 0);
    }
    ASSERT_EQ(s.mzdy, 3);
    EXPECT_EQ(s.hrMzdaBezN, Currency::fromInt(93000));
    EXPECT_EQ(s.odpracHod, Currency::fromInt(480));
    const PrumernyCisty::Sazby sazby{Currency::fromDouble(7.1), Currency::fromDouble(4.5), Currency::fromInt(9)};
    const PrumernyCisty::Prumer p = PrumernyCisty::Vypocti(s, Currency::fromInt(-3000), 202404, sazby, hodnoty, pasma);
    // 90 000 / 480 hours = 187.50 an hour; * 8 * 21.74 = 32 610, the 0.99 added makes 32 611
    EXPECT_EQ(p.hrMzdaKor, Currency::fromInt(90000));
    EXPECT_EQ(p.hrMzdaHod, Currency::fromDouble(187.5));
    EXPECT_EQ(p.hrMzdaPrum, Currency::fromInt(32611));
    EXPECT_EQ(p.soc, Currency::fromInt(2316));     // 7.1 % of 32 611 = 2 315.38, up
    EXPECT_EQ(p.zdrav, Currency::fromInt(1468));   // 4.5 % = 1 467.50, up
    EXPECT_EQ(p.pojFirmaX, Currency());            // no employer premiums in the base from 2021
    EXPECT_EQ(p.danZakladU, Currency::fromInt(32611));
    EXPECT_EQ(p.zalohaDanX, Currency::fromInt(4892));   // 15 % = 4 891.65, up
    EXPECT_EQ(p.zsdKc, Currency::fromInt(2570));
    EXPECT_EQ(p.ciMzdaPrum, Currency::fromInt(32611 - 2316 - 1468 - (4892 - 2570)));
    // a health rate of the firm's parameters is the one taken, not a fixed one
    const PrumernyCisty::Prumer jinak =
        PrumernyCisty::Vypocti(s, Currency::fromInt(-3000), 202404, {sazby.socialniZam, Currency::fromInt(5), sazby.zdravotniFirma}, hodnoty, pasma);
    EXPECT_EQ(jinak.zdrav, Currency::fromInt(1631));   // 5 % of 32 611 = 1 630.55, up

    ASSERT_TRUE(PrumernyCisty::Uloz(data(), 1, p.ciMzdaPrum));
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select cast(ONZ_PRUMCM as integer) from M020 where CPRACOV = 1")),
              QString::number(32611 - 2316 - 1468 - 2322));
    MemTable radek(QStringLiteral("M031"));
    PrumernyCisty::NaplnRadek(1, s, p, QStringLiteral("odměna za rok"), radek);
    EXPECT_EQ(radek.RecordCount(), 1);
    EXPECT_EQ(radek.FieldByName(QStringLiteral("JMENPRAC")).AsString(), upz("Nováková Jana"));
    EXPECT_EQ(radek.FieldByName(QStringLiteral("CIMZDAPRUM")).AsCurrency(), p.ciMzdaPrum);
}
