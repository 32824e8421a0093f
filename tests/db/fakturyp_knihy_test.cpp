// The received-invoice book's grids in the system database: the layouts of
// its list and of its lines, payments and history tabs, in a fresh system
// database and through the upgrade of an older one that never overwrites
// what the installation has made of its own.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace fakturyp_knihy_test {

db::Database& sys() { return DataModule1->pFIBDBSys; }

// The layouts of the book's grids, as the template has them, without their numbers.
QStringList rozvrhy()
{
    QStringList r;
    for (const char* t : {"HCD1", "HCD2"})
        r << testsupport::orezaneRadky(sys(), QStringLiteral("select * from %1 where TABULKA = 'H021' order by TABULKA, 5, 4, 6")
                                                  .arg(QLatin1String(t)))
                 .replaceInStrings(QRegularExpression(QStringLiteral("^\\d+\\|")), QString());
    r.sort();
    return r;
}

// Every grid the book shows has its layout, every column its Czech title.
TEST(FakturyPKnihy, AFreshSystemHoldsTheLayoutsOfEveryGridOfTheBook)
{
    UzivatelskyProgram p;
    EXPECT_GE(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCD1 where CISLOPC = 0 and TABULKA = 'H021'")), 10);
    for (const char* tab : {"H022", "H071", "H072"})
        EXPECT_GE(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCD2 where CISLOPC = 0 and TABULKA = 'H021' "
                                                           "and TABULKA2 = '%1' and VARIANTA = 'A'")
                                                .arg(QLatin1String(tab))),
                  3)
            << tab;
    EXPECT_GE(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCD2 where CISLOPC = 0 and TABULKA = 'H021' "
                                                       "and TABULKA2 = 'H022' and VARIANTA = 'B'")),
              8);
    EXPECT_EQ(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCD1 where TABULKA = 'H021' and PORADI > 0 and "
                                                       "coalesce(trim(TITLECAPTION), '') = ''")),
              0);
    EXPECT_EQ(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCD2 where TABULKA = 'H021' and PORADI > 0 and "
                                                       "coalesce(trim(TITLECAPTION), '') = ''")),
              0);
}

// An older system database gets the layouts; what the installation has of
// its own stays; a second run changes nothing.
TEST(FakturyPKnihy, TheUpgradeGivesAnOlderSystemTheLayoutsAndKeepsOwnRows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 604)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = rozvrhy();
    ASSERT_GE(vzor.size(), 50);
    knihytest::OverUpgradeKnihy(p, vzor, rozvrhy, knihytest::MazaniDefinic("H021", {"HCD1", "HCD2"}), 604, {
        {"without the layouts", {}, {}},
        {"with the installation's own list",
         QStringLiteral("insert into HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
                        "values (0, 'H021', 10, 'NAZEV', 'Můj dodavatel', 300)"),
         QStringLiteral("^0\\|H021\\|\\d+\\|")},
        {"with the installation's own lines",
         QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
                        "values (0, 'H021', 'H022', 'B', 10, 'POPIS', 'Můj popis', 300)"),
         QStringLiteral("^0\\|H021\\|H022\\|B\\|")},
    });
}

} // namespace fakturyp_knihy_test
