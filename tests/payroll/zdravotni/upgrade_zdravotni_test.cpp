// An installation of an earlier version gets the health-insurance overviews
// in the wage book's print list from the system upgrade, once, and a
// print-list row the installation put in that place stays its own.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

const int predZdravotnim = 600;   // before the health-insurance overviews in the wage book's print list

// Selects by place or by name, so the result shows a row taking place 4 as well as the overview
// turning up at some other place. Either a duplicate or a moved row changes the list.
QStringList radkyM030(db::Database& sys)
{
    return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M030'"
                                                  " and (PORADI = 4 or NAZEV = 'TMZZDR01') order by PORADI"));
}

}   // namespace

TEST(UpgradeZdravotni, TheUpgradeBringsTheOverviewsOnceAndKeepsTheInstallationsOwnRow)
{
    UzivatelskyProgram p;
    // Drops what the start of the program reported, so that the check for no messages speaks of
    // the upgrades alone.
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QStringList sablona = {QString::fromUtf8("4|TMZZDR01|Zdravotní pojištění")};
    ASSERT_EQ(radkyM030(sys), sablona);

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    // Scripts already in the folder are skipped, because QFile::copy fails when the target exists
    // and the assertion would stop the test.
    for (const QString& s : testsupport::skriptyOd('s', predZdravotnim))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    const struct { const char* pripad; const char* vlastni; QStringList po; } pripady[] = {
        {"without the row", nullptr, sablona},
        {"with a row of its own in the place", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 4, 'TMZXXX01', 'Vlastní')",
         {QString::fromUtf8("4|TMZXXX01|Vlastní")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // Takes the list back to its state before the upgrade; the second case then fills place 4
        // with a row of its own.
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030' and (PORADI = 4 or NAZEV = 'TMZZDR01')"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        // The second run meets the rows left by the first, so an insert without a check would show
        // up as a doubled row.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            // Sets the stored version back to 600, otherwise the second run would find the
            // database up to date and have nothing to do.
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predZdravotnim});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(radkyM030(sys), c.po);
        }
    }
}
