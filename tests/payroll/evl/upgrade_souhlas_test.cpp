// An installation of an earlier version gets the consent form for electronic
// payslips in the personnel book's print list from the system upgrade, once,
// and a print-list row the installation changed stays its own.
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

namespace {

const int predSouhlasem = 597;   // before the consent form in the personnel book's print list

QStringList tiskyPracovniku(db::Database& sys)
{
    return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M020' and NAZEV starting 'TMZSEVL' order by PORADI"));
}

}   // namespace

TEST(UpgradeSouhlasuEVL, TheUpgradeBringsTheConsentFormOnceAndKeepsTheInstallationsOwnRow)
{
    testsupport::UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QString radek = QString::fromUtf8("2|TMZSEVL1|Souhlas s el. výplatními lístky");
    ASSERT_EQ(tiskyPracovniku(sys), QStringList{radek});
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(p.instalace().programDir() + QStringLiteral("updatedb/"), 's', predSouhlasem));

    const struct { const char* pripad; const char* vlastni; QString po; } pripady[] = {
        {"without the row", nullptr, radek},
        {"with a row of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M020', 1, 'TMZSEVL1', 'Souhlas')",
         QString::fromUtf8("1|TMZSEVL1|Souhlas")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M020' and NAZEV = 'TMZSEVL1'"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predSouhlasem});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tiskyPracovniku(sys), QStringList{c.po});
        }
    }
}
