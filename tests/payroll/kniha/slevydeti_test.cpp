// The children's tax advantage moved to the rates of 2018 once, when the
// wage calculation book opens in the first two months of that year, in a
// real firm database.
#include <QDate>
#include "payroll/vypocetmzdysluzba.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"

namespace {

struct SlevyDeti2018 : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }

    // Employee 1 works on with four children: the first three claimed in
    // 2017 (the second disabled), the fourth born in 2018; a fifth row ended
    // in June 2017. Employee 2 left at the end of 2017 with one child.
    void rodiny()
    {
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, DETIDAN, DETISLEVA) values (1, 'A', '101', 0, 0)"));
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, DRPRACPOM, DETIDAN, DETISLEVA, DATUKON)"
                              " values (2, 'B', '101', 5, 55, :U)"),
               [](db::Query& q) { q.ParamByName(QStringLiteral("U")).setDate(QDate(2017, 12, 31)); });
        struct Dite {
            int cPracov, poradi;
            const char* ztp;
            QDate od, doDne;
            int slevaKc;
        };
        const Dite deti[] = {
            {1, 1, "N", QDate(2017, 1, 1), {}, 1117},
            {1, 2, "A", QDate(2017, 1, 1), {}, 2634},
            {1, 3, "N", QDate(2017, 3, 1), QDate(2019, 12, 31), 1717},
            {1, 4, "N", QDate(2018, 1, 15), {}, 1717},
            {1, 5, "N", QDate(2016, 1, 1), QDate(2017, 6, 30), 999},
            {2, 1, "N", QDate(2017, 1, 1), {}, 1117},
        };
        for (const Dite& d : deti)
            proved(QStringLiteral("insert into M021 (CPRACOV, PORADI, ZTP, UPLATNUJEOD, UPLATNUJEDO, SLEVAKC)"
                                  " values (:C, :P, :Z, :O, :D, :S)"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(d.cPracov);
                       q.ParamByName(QStringLiteral("P")).setInteger(d.poradi);
                       q.ParamByName(QStringLiteral("Z")).setString(QLatin1String(d.ztp));
                       q.ParamByName(QStringLiteral("O")).setDate(d.od);
                       if (d.doDne.isValid()) q.ParamByName(QStringLiteral("D")).setDate(d.doDne);
                       else q.ParamByName(QStringLiteral("D")).setNull();
                       q.ParamByName(QStringLiteral("S")).setInteger(d.slevaKc);
                   });
    }

    bool prepocet(int obdobi)
    {
        db::Transaction tr(data());
        const bool b = VypocetMzdySluzba::PrepocetSlevDeti2018(tr, obdobi);
        tr.commit();
        return b;
    }
    QStringList deti()
    {
        return testsupport::radky(data(), QStringLiteral("select CPRACOV, PORADI, cast(SLEVAKC as integer) from M021"
                                                         " order by CPRACOV, PORADI"));
    }
    QStringList pracovnici()
    {
        return testsupport::radky(data(), QStringLiteral("select CPRACOV, DETIDAN, cast(DETISLEVA as integer) from M020"
                                                         " order by CPRACOV"));
    }
};

const QStringList puvodniDeti = {"1|1|1117", "1|2|2634", "1|3|1717", "1|4|1717", "1|5|999", "2|1|1117"};
const QStringList puvodniPracovnici = {"1|0|0", "2|5|55"};

}   // namespace

// Outside January and February 2018 nothing changes.
TEST_F(SlevyDeti2018, OutsideTheFirstTwoMonthsOf2018NothingChanges)
{
    rodiny();
    for (int obdobi : {201712, 201803, 201901, 202601}) {
        SCOPED_TRACE(obdobi);
        EXPECT_FALSE(prepocet(obdobi));
        EXPECT_EQ(deti(), puvodniDeti);
        EXPECT_EQ(pracovnici(), puvodniPracovnici);
    }
}

// In January or February: the children still claimed at the end of 2017
// and after get the new rates (the disabled child twice), an ended child
// keeps its amount; the employee still working gets the count and sum of the
// children claimed by the end of 2017, the one who left in 2017 keeps his;
// a second opening finds no old first-child rate and does nothing more.
TEST_F(SlevyDeti2018, TheFirstTwoMonthsOf2018MoveTheChildrenToTheNewRatesOnce)
{
    for (int obdobi : {201801, 201802}) {
        SCOPED_TRACE(obdobi);
        proved(QStringLiteral("delete from M021"));
        proved(QStringLiteral("delete from M020"));
        rodiny();
        EXPECT_TRUE(prepocet(obdobi));
        EXPECT_EQ(deti(), (QStringList{"1|1|1267", "1|2|3234", "1|3|2017", "1|4|2017", "1|5|999", "2|1|1267"}));
        EXPECT_EQ(pracovnici(), (QStringList{"1|3|6518", "2|5|55"}));
        EXPECT_FALSE(prepocet(obdobi));
        EXPECT_EQ(pracovnici(), (QStringList{"1|3|6518", "2|5|55"}));
    }
    EXPECT_EQ(VypocetMzdySluzba::ZpravySlevDeti2018(201801).size(), 1);
    const QStringList unor = VypocetMzdySluzba::ZpravySlevDeti2018(201802);
    ASSERT_EQ(unor.size(), 2);
    EXPECT_TRUE(unor[1].startsWith(QString::fromUtf8("Přepočet měl být od období 2018/01")));
}
