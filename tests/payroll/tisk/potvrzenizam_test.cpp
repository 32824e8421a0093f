// The confirmation of employment from a real firm database: the length of an
// employment in whole years and days, the quarter proposed by the payroll
// month, the course of sickness joined from absences day after day and cut
// 380 days before the end, the employee's row with an empty or a known
// reason of leaving, the sentences and parameters of the report.
#include "payroll/potvrzenizam.h"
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
