// The personnel book's tools over a real firm database made from the
// template: the employees each marking command finds, and the change of the
// holiday entitlements to hours, once.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/nastrojepracovniku.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"

using namespace NastrojePracovniku;

namespace {

// Answers every question yes and keeps the texts.
struct Ano : TDotazyUkonu {
    // Questions and notices share one list, so an empty list proves that the user was neither
    // asked nor told anything.
    QStringList texty;
    bool Otazka(const QString& text, bool) override { texty << text; return true; }
    void Oznameni(const QString& text) override { texty << text; }
};

struct NastrojeFirmy : firmatest::FirmaTest {
    QStringList radky(const QString& sql) { return testsupport::radky(dm.pFIBDBData, sql); }
    // The period is fixed at March 2026; leaving dates and wage rows in the tests are chosen
    // around that month.
    std::vector<int> bez(Chybi c)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        return BezUdaje(t, c, 2026, 3);
    }
};

}   // namespace

TEST(NastrojePracovniku, TheHolidayHoursGoUpToAWholeHour)
{
    // Days times daily hours, with a fraction raised to the next hour: 2.5 × 7.5 = 18.75 gives 19,
    // 0.5 × 7.5 = 3.75 gives 4, and 7.51 gives 8. Whole products such as 25 × 6 = 150 stay as they
    // are.
    const struct { double dny, uvazek, hodiny; } pripady[] = {
        {20, 8, 160}, {2.5, 7.5, 19}, {0.5, 7.5, 4}, {1, 7.51, 8}, {0, 8, 0}, {25, 6, 150},
    };
    for (const auto& p : pripady) EXPECT_DOUBLE_EQ(HodinyDovolene(p.dny, p.uvazek), p.hodiny) << p.dny << " " << p.uvazek;
    EXPECT_TRUE(NabidnoutPrevodDovolene(202101));
    EXPECT_FALSE(NabidnoutPrevodDovolene(202102));
    EXPECT_FALSE(NabidnoutPrevodDovolene(202601));
}

TEST_F(NastrojeFirmy, EachMarkingCommandFindsTheActiveEmployeesWithoutItsData)
{
    // 1 has it all; 2 lacks education and e-mail; 3 lacks the occupation code and left in February;
    // 4 left last year and lacks everything; 5 lacks the consent and has a wage in March
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Vzdelani, Zamest, Email1, Email2, EVLzasilat, DatUkon) values"
                          " (1, 'A', 'K', 7, 'a@b.cz', null, 'A', null)"));
    // Education is an empty string here, and the two e-mails are one null and one empty; both
    // forms count as not entered.
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Vzdelani, Zamest, Email1, Email2, EVLzasilat, DatUkon) values"
                          " (2, 'B', '', 7, null, '', 'A', null)"));
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Vzdelani, Zamest, Email1, Email2, EVLzasilat, DatUkon) values"
                          " (3, 'C', 'K', 0, null, 'c@d.cz', 'A', '2026-02-28')"));
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Vzdelani, Zamest, Email1, Email2, EVLzasilat, DatUkon) values"
                          " (4, 'D', null, null, null, null, null, '2025-12-31')"));
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Vzdelani, Zamest, Email1, Email2, EVLzasilat, DatUkon) values"
                          " (5, 'E', 'K', 3, 'e@f.cz', null, 'N', null)"));
    proved(QStringLiteral("insert into M030 (CPracov, Obdobi) values (5, 202603)"));
    proved(QStringLiteral("insert into M030 (CPracov, Obdobi) values (2, 202602)"));
    EXPECT_EQ(bez(Chybi::Vzdelani), (std::vector<int>{2}));
    // Employee 3 is found although he left in February, because the leaving date lies in 2026;
    // employee 4, gone in 2025, appears in none of the four results.
    EXPECT_EQ(bez(Chybi::KodZamestnani), (std::vector<int>{3}));
    EXPECT_EQ(bez(Chybi::Email), (std::vector<int>{2}));        // 3 left before March
    EXPECT_EQ(bez(Chybi::SouhlasEVL), (std::vector<int>{5}));   // 2 has no wage in March
    // The count goes into the message in brackets; a count of zero selects the other sentence,
    // that everyone has the data.
    EXPECT_EQ(Vysledek(Chybi::Email, 1), QString::fromUtf8("Byli nalezeni pracovníci (1) bez zadaného emailu !"));
    EXPECT_EQ(Vysledek(Chybi::Vzdelani, 0), QString::fromUtf8("U všech aktivních pracovníků je vzdělání zadáno !"));
}

TEST_F(NastrojeFirmy, TheHolidaysAreChangedToHoursOnce)
{
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Uvazek, DovNarok, DovDodat, DovZustMR, DovCerp, DovKrac, DovPropl)"
                          " values (1, 'A', 8, 20, 5, 2.5, 3, 1, 1)"));
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Uvazek, DovNarok, DovDodat, DovZustMR, DovCerp, DovKrac, DovPropl)"
                          " values (2, 'B', 7.5, 2.5, 0, 0, 0, 0, 0)"));
    // Only days carried over from last year, with no entitlement of this year; this row shows
    // which employees the change passes over.
    proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Uvazek, DovNarok, DovDodat, DovZustMR, DovCerp, DovKrac, DovPropl)"
                          " values (3, 'C', 8, 0, 0, 4, 0, 0, 0)"));
    // answered no: nothing changes
    TDotazyBezObsluhy ne;
    QString zprava;
    EXPECT_FALSE(PrevedDovolene(dm.pFIBDBData, ne, zprava));
    // The question was asked once, and the refusal leaves the message empty, so the caller has
    // nothing to show.
    EXPECT_EQ(ne.texty, QStringList{QString::fromUtf8("Provést převod nároků dovolených na hod ?")});
    EXPECT_TRUE(zprava.isEmpty());
    EXPECT_EQ(radky(QStringLiteral("select count(*) from M020 where DovNarokHod > 0")), QStringList{QStringLiteral("0")});

    Ano ano;
    EXPECT_TRUE(PrevedDovolene(dm.pFIBDBData, ano, zprava));
    EXPECT_EQ(zprava, QString::fromUtf8("Byl proveden přepočet nároků na dovolenou !"));
    // The -1 tells hours never set from hours set to zero, and DovZustMR is multiplied by 10 so
    // that the cast keeps its half day: 25 means 2.5. Employee 1 gets 20 × 8 = 160, 5 × 8 = 40 and
    // 2.5 × 8 = 20 hours. His entitlement, additional, shortened and lapsed days become zero,
    // while carried-over and used days stay. Employee 3 keeps his 4 days and gets no hours.
    EXPECT_EQ(radky(QStringLiteral("select CPracov, cast(coalesce(DovNarokHod, -1) as integer), cast(coalesce(DovDodatHod, -1) as integer),"
                                   " cast(coalesce(DovZustMRHod, -1) as integer), cast(DovNarok as integer), cast(DovDodat as integer),"
                                   " cast(DovKrac as integer), cast(DovPropl as integer), cast(DovZustMR * 10 as integer),"
                                   " cast(DovCerp as integer) from M020 order by CPracov")),
              (QStringList{QStringLiteral("1|160|40|20|0|0|0|0|25|3"), QStringLiteral("2|19|0|0|0|0|0|0|0|0"),
                           QStringLiteral("3|-1|-1|-1|0|0|0|0|40|0")}));

    // a second run is refused before it asks
    Ano znovu;
    // The first run has set the day entitlements to zero, so computing again from them would give
    // 0 hours in place of 160. The refusal keeps the hours already stored, and its reason replaces
    // the success text in zprava.
    EXPECT_FALSE(PrevedDovolene(dm.pFIBDBData, znovu, zprava));
    EXPECT_TRUE(znovu.texty.isEmpty());
    EXPECT_EQ(zprava, QString::fromUtf8("Nároky na dovolenou v hod již byly nastaveny !"));
}
