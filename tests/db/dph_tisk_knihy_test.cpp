// What the VAT window's "Tisk" needs of the system database: the print list
// of its book, in a fresh system database and through the upgrade of an
// older one, which keeps a report the installation has put in its place.
#include <gtest/gtest.h>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace dph_tisk_knihy_test {

QStringList definice() { return knihytest::definiceKnihy("UDPH", "UDPH"); }

TEST(DphTiskKnihy, AFreshSystemHasTheReportsOfEveryTab)
{
    UzivatelskyProgram p;
    const QStringList v = definice();
    for (const char* r : {"TDPHPR09", "TDPHZP11", "TDPHZP21", "TDPHZP31", "TDPHSH41", "TDPHKZ51", "TDPHZP61", "TDPHP921",
                          "TDPHP922", "TDPHKH11", "TDPHKH21", "TDPHOSS1"})
        EXPECT_EQ(v.filter(QRegularExpression(QStringLiteral("^UDPH\\|\\d+\\|%1\\|").arg(QLatin1String(r)))).size(), 1)
            << r << " " << v.join(u'\n').toStdString();
}

TEST(DphTiskKnihy, TheUpgradeGivesAnOlderSystemTheListAndKeepsOwnReports)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 655)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = definice();
    ASSERT_EQ(vzor.size(), 12);
    knihytest::OverUpgradeKnihy(p, vzor, definice, knihytest::MazaniDefinic("UDPH", {"HCF6"}), 655, {
        {"without the list", {}, {}},
        {"with its own purchases report",
         QString::fromUtf8("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('UDPH', 2, 'TDPHZP11', 'Naše nákupy')"),
         QStringLiteral("^UDPH\\|2\\|TDPHZP11\\|")},
    });
}

} // namespace dph_tisk_knihy_test
