// An installation of an earlier version gets the wage calculation book's list
// query, search fields, sort orders and list columns from the system upgrade
// as the template has them, once, and a list column the installation changed
// stays its own.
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

const int predKnihouMezd = 592;   // before the wage calculation book's definitions

QStringList definiceMezd(db::Database& sys)
{
    QStringList out = testsupport::radky(sys, QStringLiteral("select cast(DOTAZ as varchar(1000)), TRIDENI, KLIC1A, POPIS"
                                                             " from HCQ1 where TABULKA = 'M030'"));
    for (const char* t : {"HCF3", "HCF4"})
        out << testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from %1 where TABULKA = 'M030' order by PORADI")
                                           .arg(QLatin1String(t)));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1"
                                                  " where TABULKA = 'M030' and CISLOPC = 0 order by PORADI"));
    return out;
}

}   // namespace

TEST(UpgradeKnihyMezd, TheUpgradeBringsTheBooksDefinitionsOnceAndKeepsTheInstallationsOwn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    QStringList vzor = definiceMezd(sys);
    ASSERT_GE(vzor.size(), 15);

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predKnihouMezd))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    // an older installation without the book, but with one list column of its own
    for (const char* t : {"HCQ1", "HCF3", "HCF4", "HCD1"})
        testsupport::proved(sys, QStringLiteral("delete from %1 where TABULKA = 'M030'").arg(QLatin1String(t)));
    testsupport::proved(sys, QStringLiteral("insert into HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                            " values (0, 'M030', 20, 'CPRACOV', 'Osobní číslo', 70)"));
    vzor.replaceInStrings(QStringLiteral("20|CPRACOV|Číslo|50"), QStringLiteral("20|CPRACOV|Osobní číslo|70"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predKnihouMezd});
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(definiceMezd(sys), vzor);
    }
}
