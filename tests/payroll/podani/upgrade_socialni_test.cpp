// An installation of an earlier version gets the social-insurance summary in
// the wage book's print list from the system upgrade, once, and a print-list
// row the installation changed stays its own.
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

TEST(UpgradeSocialnihoPojisteni, TheUpgradeBringsTheSummaryOnceAndKeepsTheInstallationsOwnRow)
{
    const int predSouhrnem = 599;   // before the social-insurance summary in the wage book's print list
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const auto tisky = [&sys] {
        return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M030' and PORADI = 12"));
    };
    ASSERT_EQ(tisky(), QStringList{QString::fromUtf8("12|TMZSOC01|Sociální pojištění")});

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predSouhrnem))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    const struct { const char* pripad; const char* vlastni; QString po; } pripady[] = {
        {"without the row", nullptr, QString::fromUtf8("12|TMZSOC01|Sociální pojištění")},
        {"with a row of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 12, 'TMZPRAC1', 'Seznam')",
         QString::fromUtf8("12|TMZPRAC1|Seznam")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030' and (PORADI = 12 or NAZEV = 'TMZSOC01')"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predSouhrnem});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tisky(), QStringList{c.po});
        }
    }
}
