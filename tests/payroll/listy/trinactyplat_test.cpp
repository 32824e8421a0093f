// The 13th salary of a payout period in a real firm database made from the
// template: the amounts by the years, the absences and the start of the
// employment, the questions and the recomputation of a period.
#include <QStringList>
#include <deque>
#include "books/provadecukonu.h"
#include "payroll/trinactyplat.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

using namespace TrinactyPlat;

namespace {

// Checks the 13th salary at two levels: the pure calculation on records filled in by hand, and the
// whole run over a firm database. The plain tests call OknoVyplaty, Spocitej and CeleRoky
// directly, with no database. The Trinacty tests insert employees and absences, run Vypocet13Platu
// through spocitej with scripted answers, and read the M151 rows back as text. Odpovedi links the
// two sides of a run: it hands the answers out in order and keeps the wording of what was asked,
// so a test can check both.
QString t13(const char* t) { return QString::fromUtf8(t); }

// The user's answers to the computation's questions, in order; the questions kept.
struct Odpovedi : TDotazyUkonu {
    // Taken from the front, one for each question, so their meaning depends on the order in which
    // the computation asks.
    std::deque<bool> ano;
    QStringList otazky;
    bool Otazka(const QString& text, bool vychozi) override
    {
        // The text is kept before the answer is chosen, so a question that falls back to the
        // default is recorded too.
        otazky << text;
        if (ano.empty()) return vychozi;
        const bool a = ano.front();
        ano.pop_front();
        return a;
    }
    // Notices share the list with the questions; a notice shown during a run would therefore shift
    // or lengthen the lists the tests compare.
    void Oznameni(const QString& text) override { otazky << text; }
};

// Each test states just what differs from a common employee: eight hours a day, kind of employment
// 101, no hourly rate.
struct Trinacty : firmatest::FirmaTest {
    // An employee started on `nastup` with a monthly wage or an hourly rate.
    void pracovnik(int c, const char* nastup, const char* mesMzda, const char* hodSazba = "0", const char* uvazek = "8",
                   const char* druh = "101")
    {
        // The first arg fills %1; the five texts then go to %2 to %6 in the order given, so they
        // must follow the columns from DrPracPom on. The wage, rate and working time stand
        // unquoted in the SQL and must be number literals.
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, Uvazek, DatNast, MesMzda, HodSazba, Osobni1)"
                              " values (%1, 'Novák', 'Jan', '%2', %3, '%4', %5, %6, 0)")
                   .arg(c)
                   .arg(QLatin1String(druh), QLatin1String(uvazek), QLatin1String(nastup), QLatin1String(mesMzda), QLatin1String(hodSazba)));
    }
    // "CPracov|MesTarif|HodTarif|Zaklad13|PocetLet|Castka13" of the period's rows.
    QStringList radky(int obdobi)
    {
        // Sorted by employee number so that rows can be compared by position. The casts limit the
        // amounts to two places.
        return testsupport::radky(dm.pFIBDBData, QStringLiteral(
            "select CPracov, cast(MesTarif as numeric(18,2)), cast(HodTarif as numeric(18,2)), cast(Zaklad13 as numeric(18,2)),"
            " PocetLet, cast(Castka13 as numeric(18,2)) from M151 where Obdobi = %1 order by CPracov").arg(obdobi));
    }
    // Returns the message of the run, which is empty when the user declines the recomputation.
    // Pass `o` to look at the questions afterwards; its earlier answers are replaced, but its kept
    // questions are not cleared.
    QString spocitej(int obdobi, std::deque<bool> ano, Odpovedi* o = nullptr)
    {
        Odpovedi vlastni;
        Odpovedi& d = o ? *o : vlastni;
        d.ano = std::move(ano);
        QString zprava;
        // The 7 is the user number, found again in the CU column of the written rows.
        Vypocet13Platu(dm.pFIBDBData, obdobi, 7, d, zprava);
        return zprava;
    }
};

}   // namespace

TEST(TrinactyPlat, TheAmountByYearsAbsencesAndStart)
{
    // The window is six whole months ending with the payout month: 202412 gives 1 July to 31
    // December 2024.
    const Okno okno = OknoVyplaty(202412);
    ASSERT_EQ(okno.od, QDate(2024, 7, 1));
    ASSERT_EQ(okno.doDne, QDate(2024, 12, 31));
    ASSERT_EQ(okno.obdobiOd, 202407);
    // The amount is 5 % of the monthly tariff times the complete years, halved unless favoured:
    // 30000 gives 1500, and ten years give 7500 or, favoured, 15000. The second member of Volba
    // caps the years, so 34 years count as 15 and give 22500. Of the favoured 15000, six days of
    // absence leave 12000, seven leave 7500 and nine leave nothing. A single unexcused day also
    // takes it all.
    const struct {
        const char* nazev;
        Volba volba;
        int mesMzda, hodSazbaDesetin, uvazek;
        QDate nastup;
        int nemoc, neoml;
        int64_t mesTarif, hodTarifDesetin, castka;
    } pripady[] = {
        {"ten years", {false, 99}, 30000, 0, 8, QDate(2014, 1, 1), 0, 0, 30000, 1786, 7500},
        {"capped at ten", {false, 10}, 30000, 0, 8, QDate(2014, 1, 1), 0, 0, 30000, 1786, 7500},
        {"favoured", {true, 15}, 30000, 0, 8, QDate(2014, 1, 1), 0, 0, 30000, 1786, 15000},
        {"favoured, 7 sick days", {true, 15}, 30000, 0, 8, QDate(2014, 1, 1), 7, 0, 30000, 1786, 7500},
        {"favoured, 6 sick days", {true, 15}, 30000, 0, 8, QDate(2014, 1, 1), 6, 0, 30000, 1786, 12000},
        {"9 sick days", {true, 15}, 30000, 0, 8, QDate(2014, 1, 1), 9, 0, 30000, 1786, 0},
        {"9 sick days, not favoured", {false, 99}, 30000, 0, 8, QDate(2014, 1, 1), 9, 0, 30000, 1786, 0},
        {"unexcused", {false, 99}, 30000, 0, 8, QDate(2014, 1, 1), 0, 1, 30000, 1786, 0},
        {"started inside the window", {false, 99}, 30000, 0, 8, QDate(2024, 7, 2), 0, 0, 30000, 1786, 0},
        {"started on its first day", {false, 99}, 30000, 0, 8, QDate(2024, 7, 1), 0, 0, 30000, 1786, 0},
        {"zero working time is eight hours", {false, 99}, 30000, 0, 0, QDate(2014, 1, 1), 0, 0, 30000, 1786, 7500},
        {"an hourly rate", {false, 99}, 0, 1500, 8, QDate(2004, 1, 1), 0, 0, 25200, 1500, 12600},
        {"favoured beyond fifteen years", {true, 15}, 30000, 0, 8, QDate(1990, 1, 1), 0, 0, 30000, 1786, 22500},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Pracovnik z;
        z.mesMzda = Currency::fromInt(p.mesMzda);
        // Rates are given in tenths and the raw value counts ten-thousandths, hence the 1000: 1500
        // becomes 150.0.
        z.hodSazba = Currency::fromRaw(p.hodSazbaDesetin * 1000);
        z.uvazek = Currency::fromInt(p.uvazek);
        z.datNast = p.nastup;
        z.dnyAbsence = Currency::fromInt(p.nemoc);
        z.dnyNeomluvenych = Currency::fromInt(p.neoml);
        const Vysledek v = Spocitej(z, okno, p.volba);
        EXPECT_EQ(v.mesTarif, Currency::fromInt(p.mesTarif));
        // The tariffs convert both ways over 168 hours: 30000 / 168 = 178.57, kept as 178.6, and
        // 150 * 168 = 25200.
        EXPECT_EQ(v.hodTarif, Currency::fromRaw(p.hodTarifDesetin * 1000));
        EXPECT_EQ(v.zaklad13, Currency::mulDiv(Currency::fromInt(p.mesTarif), 5, 100));
        EXPECT_EQ(v.castka13, Currency::fromInt(p.castka));
    }
}

TEST(TrinactyPlat, YearsAreCalendarYearsCompleteOnTheAnniversary)
{
    EXPECT_EQ(CeleRoky(QDate(2014, 6, 15), QDate(2024, 6, 14)), 9);
    EXPECT_EQ(CeleRoky(QDate(2014, 6, 15), QDate(2024, 6, 15)), 10);
    // born on a leap day: the year is complete on 1 March
    EXPECT_EQ(CeleRoky(QDate(2016, 2, 29), QDate(2017, 2, 28)), 0);
    EXPECT_EQ(CeleRoky(QDate(2016, 2, 29), QDate(2017, 3, 1)), 1);
    // A start after the end date gives zero, not a negative count, and so does a missing start
    // date.
    EXPECT_EQ(CeleRoky(QDate(2024, 7, 2), QDate(2024, 7, 1)), 0);
    EXPECT_EQ(CeleRoky(QDate(), QDate(2024, 7, 1)), 0);
}

TEST_F(Trinacty, ThePeriodIsComputedIntoItsRowsAndRecomputedOnlyWhenAsked)
{
    pracovnik(1, "2014-01-01", "30000");
    pracovnik(2, "2014-01-01", "30000");
    pracovnik(3, "2014-01-01", "30000", "0", "8", "708");   // an agreement to perform a job gets none
    // Employee 2 left inside the window, before its end, and gets no row at all, whereas employee
    // 4 below gets a row with a zero amount.
    proved(QStringLiteral("update M020 set DatUkon = '2024-10-31' where CPracov = 2"));
    pracovnik(4, "2014-01-01", "30000");
    // nine days of sickness and obstacles inside the window, one absence ending after it
    proved(QStringLiteral("insert into M061 (CPracov, Obdobi, NemocOd, NemocDo, DnuNemoc) values (4, 202409, '2024-09-02', '2024-09-06', 5)"));
    // Four days of obstacles join the five of sickness; only the sum of nine brings the amount to
    // zero.
    proved(QStringLiteral("insert into M030 (CPracov, Obdobi, PrekDny) values (4, 202410, 4)"));
    pracovnik(5, "2014-01-01", "30000");
    // These nine days would also take everything, but the sickness ends after 31 December and is
    // not counted, so the full 7500 is expected.
    proved(QStringLiteral("insert into M061 (CPracov, Obdobi, NemocOd, NemocDo, DnuNemoc) values (5, 202412, '2024-12-30', '2025-01-10', 9)"));

    Odpovedi o;
    EXPECT_EQ(spocitej(202412, {false, false}, &o), t13("Byl proveden výpočet podkladů 13.platu na období 202412 !"));
    // Two questions only: with no rows for the period yet, nothing is asked about recomputing.
    EXPECT_EQ(o.otazky, (QStringList{t13("Zvýhodnit pracovníky nad 6 let ?"), t13("Omezit odpracované roky na 10 let ?")}));
    const QStringList prvni = {QStringLiteral("1|30000|178.6|1500|10|7500"), QStringLiteral("4|30000|178.6|1500|10|0"),
                               QStringLiteral("5|30000|178.6|1500|10|7500")};
    EXPECT_EQ(radky(202412), prvni);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select CU, cast(DatVyp as date) from M151 where CPracov = 1")),
              QStringList{QStringLiteral("7|15.12.2026")}) << "the program's clock";

    // No to the recomputation: nothing changes
    proved(QStringLiteral("update M020 set MesMzda = 40000 where CPracov = 1"));
    Odpovedi ne;
    // The Yes favours the long-serving and the No declines the recomputation. After that Yes the
    // very next question is the one about recomputing, not the one about the ten-year cap.
    EXPECT_TRUE(spocitej(202412, {true, false}, &ne).isEmpty());
    EXPECT_EQ(ne.otazky.value(1), t13("Pro výplatní termín 202412 již byly podklady vypočteny !\rChcete provést výpočet znovu (původní bude vymazán) ?"));
    EXPECT_EQ(radky(202412), prvni);
    // Yes: the period's rows are made again, favoured
    EXPECT_FALSE(spocitej(202412, {true, true}).isEmpty());
    // The raised wage is read afresh: 40000 gives a base of 2000, and ten favoured years give
    // 20000.
    EXPECT_EQ(radky(202412).value(0), QStringLiteral("1|40000|238.1|2000|10|20000"));
    // Still three rows, so the old ones were replaced and not added to.
    EXPECT_EQ(radky(202412).size(), 3);
}

TEST_F(Trinacty, AnAbsurdPeriodIsRefusedAndNothingWritten)
{
    pracovnik(1, "2014-01-01", "30000");
    // Month 13, month 0, a number with no year and a negative one; each must be turned down before
    // the first question.
    for (int obdobi : {202413, 202400, 12, -202412}) {
        Odpovedi o;
        EXPECT_TRUE(spocitej(obdobi, {false, false}, &o).startsWith(t13("Chybné období pro výplatu"))) << obdobi;
        EXPECT_TRUE(o.otazky.isEmpty());
    }
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M151")), 0);
}
