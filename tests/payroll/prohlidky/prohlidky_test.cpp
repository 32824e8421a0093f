// The medical checks and trainings in a real firm database made from the
// template: the numbering of a payroll year, the age on the action's date,
// the participants the conditions pick, and the write that replaces a
// corrected action whole and refuses what makes no sense.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/prohlidky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

using namespace Prohlidky;

namespace {

struct ProhlidkyFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // Born the 15 June 1980, 1 March 1990, 20 May 1975 (left) and 1 January 1995;
        // centres 10, 11, 12, 20; classifications 1, 2, 1, 1.
        proved(QStringLiteral("insert into M020 (CPracov, CisOsoby, Prijmeni, Jmeno, DatNar, DatNast, DatUkon, Stred, TridaISP)"
                              " values (1, 101, 'Adam', 'Jan', '1980-06-15', '2005-04-01', null, '10', '1')"));
        proved(QStringLiteral("insert into M020 (CPracov, CisOsoby, Prijmeni, Jmeno, DatNar, DatNast, DatUkon, Stred, TridaISP)"
                              " values (2, null, 'Bílá', 'Eva', '1990-03-01', '2021-02-01', null, '11', '2')"));
        proved(QStringLiteral("insert into M020 (CPracov, CisOsoby, Prijmeni, Jmeno, DatNar, DatNast, DatUkon, Stred, TridaISP)"
                              " values (3, 103, 'Cibulka', 'Petr', '1975-05-20', '2010-01-01', '2023-12-31', '12', '1')"));
        proved(QStringLiteral("insert into M020 (CPracov, CisOsoby, Prijmeni, Jmeno, DatNar, DatNast, DatUkon, Stred, TridaISP)"
                              " values (4, 104, 'Dušek', 'Karel', '1995-01-01', '2018-09-01', null, '20', '1')"));
    }
    QStringList vyber(const Akce& a, const QList<int>& oznacene = {}, const QString& trida = {})
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        QStringList s;
        for (const Ucastnik& u : VyberOsoby(t, a, oznacene, trida))
            s << QStringLiteral("%1 %2").arg(u.cPracov).arg(u.datumP.toString(QStringLiteral("dd.MM.yyyy")));
        return s;
    }
    int64_t dalsi(int rok)
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        return DalsiCisloAkce(t, rok);
    }
    TVysledekUkonu zapis(const Akce& a, bool nova, int64_t& cislo) { return Zapis(dm.pFIBDBData, a, nova, 2024, cislo); }
    QStringList radky(const QString& sql) { return testsupport::radky(dm.pFIBDBData, sql); }
    static Akce akce(const QDate& datum, const QString& druh = QStringLiteral("LP"))
    {
        Akce a;
        a.druh = druh;
        a.nazev = QString::fromUtf8("Preventivní prohlídka");
        a.datum = datum;
        return a;
    }
};

}   // namespace

TEST(Prohlidky, TheAgeIsCountedByTheCalendarOnTheActionsDate)
{
    const struct { QDate narozen, den; int vek; } pripady[] = {
        {QDate(1980, 6, 15), QDate(2024, 6, 14), 43},
        {QDate(1980, 6, 15), QDate(2024, 6, 15), 44},
        {QDate(1980, 6, 15), QDate(2024, 6, 16), 44},
        // a year of 365.25 days gives 0 here
        {QDate(2001, 3, 1), QDate(2002, 3, 1), 1},
        {QDate(1984, 2, 29), QDate(2025, 2, 28), 40},
        {QDate(1984, 2, 29), QDate(2025, 3, 1), 41},
        {QDate(1984, 2, 29), QDate(2028, 2, 29), 44},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Vek(p.narozen, p.den), p.vek) << p.narozen.toString(Qt::ISODate).toStdString() << " "
                                                << p.den.toString(Qt::ISODate).toStdString();
}

TEST_F(ProhlidkyFirmy, TheActionsOfAYearAreNumberedFromItsFirst)
{
    EXPECT_EQ(dalsi(2024), 2024001);
    int64_t c1 = 0, c2 = 0;
    Akce a = akce(QDate(2024, 6, 14));
    a.ucastnici = {Ucastnik{.cPracov = 2, .prijmeni = QString::fromUtf8("Bílá")}};
    ASSERT_TRUE(zapis(a, true, c1).hotovo());
    ASSERT_TRUE(zapis(a, true, c2).hotovo());
    EXPECT_EQ(c1, 2024001);
    EXPECT_EQ(c2, 2024002);
    // a missing person number is written as the employee's number
    EXPECT_EQ(radky(QStringLiteral("select CisloAkce, CPracov, CisOsoby from M132 order by CisloAkce")),
              (QStringList{QStringLiteral("2024001|2|2"), QStringLiteral("2024002|2|2")}));
    proved(QStringLiteral("insert into M131 (CisloAkce, Druh, Datum) values (2024007, 'LP', '2024-07-01')"));
    proved(QStringLiteral("insert into M131 (CisloAkce, Druh, Datum) values (2025001, 'LP', '2025-01-10')"));
    EXPECT_EQ(dalsi(2024), 2024008);
    EXPECT_EQ(dalsi(2023), 2023001);
    // the year's last number taken: a new one is refused, the next year's untouched
    proved(QStringLiteral("insert into M131 (CisloAkce, Druh, Datum) values (2024999, 'LP', '2024-12-01')"));
    EXPECT_EQ(dalsi(2024), 0);
    int64_t c3 = 0;
    const TVysledekUkonu v = zapis(a, true, c3);
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, QString::fromUtf8("V roce 2024 je již zapsáno 999 akcí !"));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from M131 where CisloAkce = 2025001")), QStringList{QStringLiteral("1")});
}

TEST_F(ProhlidkyFirmy, TheConditionsPickTheParticipants)
{
    const QDate den(2024, 6, 14);
    Akce a = akce(den);
    // still employed only, by name
    EXPECT_EQ(vyber(a), (QStringList{QStringLiteral("1 01.04.2005"), QStringLiteral("2 01.02.2021"), QStringLiteral("4 01.09.2018")}));
    // ages 30 to 40 on the day: 34 (Bílá); 43 and 29 are out
    a.vek1 = 30;
    a.vek2 = 40;
    EXPECT_EQ(vyber(a), QStringList{QStringLiteral("2 01.02.2021")});
    // 44 on the birthday's next day: Adam is in from 44 up
    a = akce(QDate(2024, 6, 16));
    a.vek1 = 44;
    EXPECT_EQ(vyber(a), QStringList{QStringLiteral("1 01.04.2005")});
    a.datum = QDate(2024, 6, 14);
    EXPECT_TRUE(vyber(a).isEmpty());
    // a list of centres takes exactly those and ignores the upper bound
    a = akce(den);
    a.stred1 = QStringLiteral("10,20");
    a.stred2 = QStringLiteral("11");
    EXPECT_EQ(vyber(a), (QStringList{QStringLiteral("1 01.04.2005"), QStringLiteral("4 01.09.2018")}));
    a.stred1 = QStringLiteral("10");
    EXPECT_EQ(vyber(a), (QStringList{QStringLiteral("1 01.04.2005"), QStringLiteral("2 01.02.2021")}));
    a.stred2.clear();
    EXPECT_EQ(vyber(a), QStringList{QStringLiteral("1 01.04.2005")});
    // birth dates
    a = akce(den);
    a.datNar1 = QDate(1985, 1, 1);
    a.datNar2 = QDate(1994, 12, 31);
    EXPECT_EQ(vyber(a), QStringList{QStringLiteral("2 01.02.2021")});
    // the classification asked
    a = akce(den);
    EXPECT_EQ(vyber(a, {}, QStringLiteral("2")), QStringList{QStringLiteral("2 01.02.2021")});
    // marked persons whatever their end, and only them
    EXPECT_EQ(vyber(a, {3, 2}), (QStringList{QStringLiteral("2 01.02.2021"), QStringLiteral("3 01.01.2010")}));
}

TEST_F(ProhlidkyFirmy, TheLastParticipationCountsFromTheLastActionOfTheKind)
{
    Akce drivejsi = akce(QDate(2019, 3, 10));
    drivejsi.ucastnici = {Ucastnik{.cPracov = 1}, Ucastnik{.cPracov = 4}};
    Akce skoleni = akce(QDate(2023, 5, 5), QStringLiteral("BOZP"));
    skoleni.ucastnici = {Ucastnik{.cPracov = 1}};
    int64_t c = 0;
    ASSERT_TRUE(Zapis(dm.pFIBDBData, drivejsi, true, 2019, c).hotovo());
    ASSERT_TRUE(Zapis(dm.pFIBDBData, skoleni, true, 2023, c).hotovo());
    // the last check before the end of 2019: those checked in 2019 and none
    // who started in 2021 without a check
    Akce a = akce(QDate(2024, 6, 14));
    a.datPosl2 = QDate(2019, 12, 31);
    EXPECT_EQ(vyber(a), (QStringList{QStringLiteral("1 10.03.2019"), QStringLiteral("4 10.03.2019")}));
    a.datPosl2 = {};
    a.datPosl1 = QDate(2020, 1, 1);
    EXPECT_EQ(vyber(a), QStringList{QStringLiteral("2 01.02.2021")});
    // a training of another kind does not count for the checks
    a.druh = QStringLiteral("BOZP");
    EXPECT_EQ(vyber(a), (QStringList{QStringLiteral("1 05.05.2023"), QStringLiteral("2 01.02.2021")}));
}

TEST_F(ProhlidkyFirmy, ACorrectionReplacesTheActionWholeAndNonsenseIsRefused)
{
    Akce a = akce(QDate(2024, 6, 14));
    a.misto = QString::fromUtf8("Poliklinika Žďár");
    a.ucastnici = {Ucastnik{.cPracov = 1, .cisOsoby = 101, .prijmeni = QStringLiteral("Adam")},
                   Ucastnik{.cPracov = 2, .prijmeni = QString::fromUtf8("Bílá")}};
    int64_t c = 0;
    ASSERT_TRUE(zapis(a, true, c).hotovo());
    a.cisloAkce = c;
    a.ucastnici.pop_back();
    a.ucastnici.front().ucast = QStringLiteral("ano");
    ASSERT_TRUE(zapis(a, false, c).hotovo());
    EXPECT_EQ(radky(QStringLiteral("select A.CisloAkce, A.Misto, B.CPracov, B.CisOsoby, B.Ucast from M131 A join M132 B on B.CisloAkce = A.CisloAkce")),
              QStringList{QString::fromUtf8("2024001|Poliklinika Žďár|1|101|ano")});
    const struct { const char* nazev; std::function<void(Akce&)> zmen; const char* zprava; } spatne[] = {
        {"ages 40-30", [](Akce& x) { x.vek1 = 40; x.vek2 = 30; }, "Věk osoby od je vyšší než věk do !"},
        {"no date", [](Akce& x) { x.datum = {}; }, "Chybně zadané datum akce !"},
        {"absurd age", [](Akce& x) { x.vek2 = 1000; }, "Chybně zadaný věk osoby !"},
        {"birth dates turned round",
         [](Akce& x) { x.datNar1 = QDate(1990, 1, 1); x.datNar2 = QDate(1980, 1, 1); },
         "Datum narození od je pozdější než datum do !"},
    };
    for (const auto& s : spatne) {
        SCOPED_TRACE(s.nazev);
        Akce x = a;
        x.misto = QStringLiteral("jinde");
        s.zmen(x);
        EXPECT_EQ(Kontrola(x), QString::fromUtf8(s.zprava));
        const TVysledekUkonu v = zapis(x, false, c);
        EXPECT_FALSE(v.hotovo());
        EXPECT_EQ(v.zprava, QString::fromUtf8(s.zprava));
        EXPECT_EQ(radky(QStringLiteral("select Misto from M131")), QStringList{QString::fromUtf8("Poliklinika Žďár")});
    }
    // the action deleted as its book deletes it takes its participants along,
    // and the number taken again starts with none of them
    proved(QStringLiteral("delete from M131 where CisloAkce = 2024001"));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from M132")), QStringList{QStringLiteral("0")});
    a.ucastnici = {Ucastnik{.cPracov = 1}};
    ASSERT_TRUE(zapis(a, true, c).hotovo());
    EXPECT_EQ(c, 2024001);
}
