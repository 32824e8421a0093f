// An installation of an earlier version gets the attendance book's list
// query, sort orders, list columns, the grid of its wage-basis page and its
// reports from the system upgrade as the template has them, once, and a list
// column the installation changed stays its own.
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

const int predKnihouDochazky = 593;   // before the attendance book's definitions

QStringList definiceDochazky(db::Database& sys)
{
    QStringList out = testsupport::radky(sys, QStringLiteral("select cast(DOTAZ as varchar(1000)), TRIDENI, KLIC1A, KLIC1B, POPIS"
                                                             " from HCQ1 where TABULKA = 'M121'"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'M121' order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1"
                                                  " where TABULKA = 'M121' and CISLOPC = 0 order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2 where TABULKA = 'M121'"
                                                  " and TABULKA2 = 'M123' and VARIANTA = 'A' and CISLOPC = 0 order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M121' order by PORADI"));
    return out;
}

}   // namespace

TEST(UpgradeKnihyDochazky, TheUpgradeBringsTheBooksDefinitionsOnceAndKeepsTheInstallationsOwn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    QStringList vzor = definiceDochazky(sys);
    ASSERT_FALSE(vzor.isEmpty());

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predKnihouDochazky))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    // an older installation without the book, but with one list column of its own
    for (const char* t : {"HCQ1", "HCF4", "HCD1", "HCD2", "HCF6"})
        testsupport::proved(sys, QStringLiteral("delete from %1 where TABULKA = 'M121'").arg(QLatin1String(t)));
    testsupport::proved(sys, QStringLiteral("insert into HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                            " values (0, 'M121', 20, 'CPRACOV', 'Osobní číslo', 70)"));
    vzor.replaceInStrings(QStringLiteral("20|CPRACOV|Číslo|55"), QStringLiteral("20|CPRACOV|Osobní číslo|70"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predKnihouDochazky});
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(definiceDochazky(sys), vzor);
    }
}
