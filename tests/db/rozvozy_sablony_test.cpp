// What the delivery routes need of a firm and of the system: the route table
// and the "RB" series in a fresh firm, the same table from the upgrade of an
// older firm (and its series where it had none), and the print lists of the
// stock document book and of its routes.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace rozvozy_sablony_test {

using knihytest::kopirujSkript;

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

QStringList popisS052() { return firmatest::popisTabulek(data(), QStringLiteral("= 'S052'")); }
const QStringList kRadyRB = {"RB|1", "RB|11", "RB|12", "RB|21", "RB|22", "RB|61", "RB|62"};

QStringList radyRB()
{
    return testsupport::orezaneRadky(data(), QStringLiteral("select TYPKNIHY, KOD from H015 where TYPKNIHY = 'RB' order by KOD"));
}
QStringList tisky(const char* tabulka)
{
    return testsupport::orezaneRadky(sys(), QStringLiteral("select PORADI, NAZEV from HCF6 where TABULKA = :P1 order by PORADI"),
                                     {QString::fromLatin1(tabulka)});
}

// A fresh firm has the route table and its series; the system has the two print lists.
TEST(RozvozySablony, AFreshFirmHasTheRoutesAndTheirSeries)
{
    UzivatelskyProgram p;
    const QStringList s052 = popisS052();
    for (const char* sloupec : {"|KNIHA|", "|ROZVOZ|", "|DATUM|", "|TRASA|", "|CISD|", "|JMENO|", "|SPZ|", "|POZNAMKA|", "|CU|"})
        EXPECT_TRUE(s052.join(QLatin1Char('\n')).contains(QLatin1String(sloupec))) << sloupec;
    // the routes' series and those the template's carriers number their parcels from
    EXPECT_EQ(radyRB(), kRadyRB);
    const QStringList s021 = tisky("S021");
    // The documents' prints, the protocols, the overviews, the discount report and the corrections:
    // the 21 places of a print list.
    ASSERT_EQ(s021.size(), 21);
    // The entries the book preselects stand at their places (the discount
    // report on the discounts page is the nineteenth).
    EXPECT_EQ(s021[0], QStringLiteral("1|TSKLDOK1"));
    EXPECT_EQ(s021[1], QStringLiteral("2|TSKLFAK1"));
    EXPECT_EQ(s021[2], QStringLiteral("3|TSKLDOD1"));
    EXPECT_EQ(s021[5], QStringLiteral("6|TSKLVYD1"));
    EXPECT_EQ(s021[8], QStringLiteral("9|TSKPOKD2"));
    EXPECT_EQ(s021[18], QStringLiteral("19|TSKPSLE"));
    EXPECT_EQ(tisky("S052"), (QStringList{QStringLiteral("1|TSKROZ11"), QStringLiteral("2|TSKROZ21")}));
}

// An older firm without the routes gets the same table and its series from
// its upgrade; a second run changes nothing and keeps the routes written.
TEST(RozvozySablony, TheUpgradeGivesAnOlderFirmTheSameRouteTable)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 543)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = popisS052();
    ASSERT_FALSE(vzor.isEmpty());
    testsupport::proved(data(), QStringLiteral("drop table S052"));
    testsupport::proved(data(), QStringLiteral("delete from H016 where TYP = 'RB'"));
    testsupport::proved(data(), QStringLiteral("delete from H015 where TYPKNIHY = 'RB'"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 543"));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(popisS052(), vzor);
        EXPECT_EQ(radyRB(), kRadyRB);
        if (beh == 1) testsupport::proved(data(), QStringLiteral("insert into S052 (ROZVOZ, JMENO) values (7, 'Trvá')"));
    }
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select ROZVOZ, JMENO from S052")), QStringList{"7|Trvá"});
}

// An older system gets the print lists from its upgrade and keeps its own.
TEST(RozvozySablony, TheUpgradeGivesAnOlderSystemThePrintListsAndKeepsOwnOnes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 572)) knihytest::kopirujSkript(p, s);
    const QStringList s021 = tisky("S021"), s052 = tisky("S052");
    testsupport::proved(sys(), QStringLiteral("delete from HCF6 where TABULKA = 'S021'"));
    testsupport::proved(sys(), QStringLiteral("delete from HCF6 where TABULKA = 'S052'"));
    testsupport::proved(sys(), QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S052', 1, 'MOJE1', 'Můj list')"));
    testsupport::proved(sys(), QStringLiteral("update HVER set VERZE = 572"));
    p.instalace().h02().UpgradeSysDB();
    EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(tisky("S021"), s021);
    EXPECT_EQ(tisky("S052"), QStringList{QStringLiteral("1|MOJE1")});
    (void)s052;
}

} // namespace rozvozy_sablony_test
