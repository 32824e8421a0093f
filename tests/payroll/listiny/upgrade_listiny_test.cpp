// An installation of an earlier version gets the advance and payout lists in
// the wage book's print list from the system upgrade, once, and a row of the
// same report the installation keeps stays its own.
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

const int predListinami = 595;   // before the advance and payout lists in the wage book's print list

QStringList listiny(db::Database& sys)
{
    return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M030'"
                                                  " and NAZEV in ('TMZZALI1', 'TMZVYLI1') order by NAZEV, PORADI"));
}

}   // namespace

TEST(UpgradeListin, TheUpgradeBringsTheListsOnceAndKeepsTheInstallationsOwnRow)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const QStringList sablona{QString::fromUtf8("3|TMZVYLI1|Výplatní listina"), QString::fromUtf8("2|TMZZALI1|Zálohová listina")};
    ASSERT_EQ(listiny(sys), sablona);

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predListinami))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    const struct { const char* pripad; const char* vlastni; QStringList po; } pripady[] = {
        {"without the rows", nullptr, sablona},
        {"with a row of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 7, 'TMZZALI1', 'Zálohy')",
         {QString::fromUtf8("3|TMZVYLI1|Výplatní listina"), QString::fromUtf8("7|TMZZALI1|Zálohy")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030' and NAZEV in ('TMZZALI1', 'TMZVYLI1')"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predListinami});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(listiny(sys), c.po);
        }
    }
}
