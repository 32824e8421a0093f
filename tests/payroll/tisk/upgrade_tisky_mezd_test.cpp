// An installation of an earlier version gets the payslips in the wage book's
// print list from the system upgrade, once, and a print-list row the
// installation changed stays its own.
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

// The number is used twice: it is handed to skriptyOd to pick the scripts copied into updatedb,
// and it is written into HVER so that the upgrade starts from that version. Both uses must agree,
// so change the number here only.
const int predVyplatnimiListky = 594;   // before the payslips in the wage book's print list

QStringList tiskyMezd(db::Database& sys)
{
    // The rows are found by report name, not by place, so a second copy of the payslips at another
    // PORADI would come back as a second element and break the comparison with a one-element list.
    // Each row is one string with its columns joined by a bar.
    return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M030' and NAZEV = 'TMZVYPL1' order by PORADI"));
}

}   // namespace

TEST(UpgradeTiskuMezd, TheUpgradeBringsThePayslipsOnceAndKeepsTheInstallationsOwnRow)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    // A fresh installation already has the row, so the first case below expects exactly what a new
    // installation starts with. The check runs before the row is deleted, to show that the upgrade
    // has to restore this very text.
    ASSERT_EQ(tiskyMezd(sys), QStringList{QString::fromUtf8("1|TMZVYPL1|Výplatní lístky")});

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    // QFile::copy does not overwrite and returns false when the target exists, so a script already
    // in the folder is skipped instead of failing the assertion.
    for (const QString& s : testsupport::skriptyOd('s', predVyplatnimiListky))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    // A null vlastni means that nothing is inserted before the upgrade. The row of the second case
    // has the same place and report as the delivered one and differs only in POPIS, so the
    // description alone shows which of the two survived.
    const struct { const char* pripad; const char* vlastni; QString po; } pripady[] = {
        {"without the row", nullptr, QString::fromUtf8("1|TMZVYPL1|Výplatní lístky")},
        {"with a row of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 1, 'TMZVYPL1', 'Lístky')",
         QString::fromUtf8("1|TMZVYPL1|Lístky")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // The whole M030 list goes, including what the case before left behind. Otherwise the row
        // brought in the first case would still hold place 1 when the second case inserts its own.
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030'"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        // The first run meets the list as the case prepared it. The second meets the result of the
        // first with the version set back, so a script that inserted without looking would show up
        // here as a duplicate or an error message.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            // The run before has raised the version to VerzeSysDB, so without this step the second
            // run would not start from the old version again.
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predVyplatnimiListky});
            p.instalace().h02().UpgradeSysDB();
            // The upgrade has to go through to the current version, not just past the script that
            // adds the payslips, so a failure in a later script is noticed here too.
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            // The messages are cleared only at the start of the test, so one message fails this
            // check in the following runs as well; the first trace reported is the one to look at.
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tiskyMezd(sys), QStringList{c.po});
        }
    }
}

// The same for the personnel book's print list.
TEST(UpgradeTiskuMezd, TheUpgradeBringsThePayslipsToThePersonnelBookOnce)
{
    const int predTiskemPersonalistiky = 596;   // before the payslips in the personnel book's print list
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const auto tisky = [&sys] {
        // The row is read by its place, not by its name, because the installation's own row in the
        // second case is a different report, TMZPRAC1. A search for the payslips would return
        // nothing there.
        return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'M020' and PORADI = 1"));
    };
    ASSERT_EQ(tisky(), QStringList{QString::fromUtf8("1|TMZVYPL1|Výplatní lístky")});

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predTiskemPersonalistiky))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    // Here the own row shares only the place with the delivered one. The expected text shows that
    // an occupied place 1 is enough to keep the payslips out of it.
    const struct { const char* pripad; const char* vlastni; QString po; } pripady[] = {
        {"without the row", nullptr, QString::fromUtf8("1|TMZVYPL1|Výplatní lístky")},
        {"with a row of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M020', 1, 'TMZPRAC1', 'Seznam')",
         QString::fromUtf8("1|TMZPRAC1|Seznam")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M020'"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predTiskemPersonalistiky});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tisky(), QStringList{c.po});
        }
    }
}

// The advance and payout lists join the personnel book's print list once; a
// place an installation gave a report of its own keeps it.
TEST(UpgradeTiskuMezd, TheUpgradeBringsTheListsToThePersonnelBookOnce)
{
    const int predListinamiPersonalistiky = 599;   // before the lists in the personnel book's print list
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const auto tisky = [&sys] {
        return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV from HCF6 where TABULKA = 'M020' and PORADI in (3, 4) "
                                                      "order by PORADI"));
    };
    // The same list serves as the state of a fresh installation and as the result expected when
    // both rows were missing.
    const QStringList sablona{QStringLiteral("3|TMZZALI1"), QStringLiteral("4|TMZVYLI1")};
    ASSERT_EQ(tisky(), sablona);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(p.instalace().programDir() + QStringLiteral("updatedb/"), 's',
                                              predListinamiPersonalistiky));
    // The second case occupies place 3 only. Place 4 is still free, so the upgrade must fill it
    // while leaving 3 alone: each place is decided by itself, not the pair as a whole.
    const struct { const char* pripad; const char* vlastni; QStringList po; } pripady[] = {
        {"without the rows", nullptr, sablona},
        {"a place of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M020', 3, 'TMZPRAC1', 'Seznam')",
         {QStringLiteral("3|TMZPRAC1"), QStringLiteral("4|TMZVYLI1")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // Only the two places under test are emptied; the other rows of the M020 list stay as they
        // were.
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M020' and PORADI in (3, 4)"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predListinamiPersonalistiky});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tisky(), c.po);
        }
    }
}

// The posting preview joins the wage book's print list once.
TEST(UpgradeTiskuMezd, TheUpgradeBringsThePostingPreviewOnce)
{
    const int predNahledemZauctovani = 601;   // before the posting preview in the wage book's print list
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    const auto tisky = [&sys] {
        return testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV from HCF6 where TABULKA = 'M030' and PORADI = 5"));
    };
    ASSERT_EQ(tisky(), QStringList{QStringLiteral("5|TMZVYUC1")});
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(p.instalace().programDir() + QStringLiteral("updatedb/"), 's', predNahledemZauctovani));
    // Place 5 is either empty or taken by TMZPRAC1. As the query reads that place alone, a preview
    // added at some other place would not be seen by this test.
    const struct { const char* pripad; const char* vlastni; QStringList po; } pripady[] = {
        {"without the row", nullptr, {QStringLiteral("5|TMZVYUC1")}},
        {"a place of its own", "insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 5, 'TMZPRAC1', 'Seznam')",
         {QStringLiteral("5|TMZPRAC1")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        testsupport::proved(sys, QStringLiteral("delete from HCF6 where TABULKA = 'M030' and PORADI = 5"));
        if (c.vlastni) testsupport::proved(sys, QString::fromUtf8(c.vlastni));
        // Both runs must give the same row: the first shows that the preview arrives or yields to
        // the own report, the second that repeating the scripts changes nothing.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predNahledemZauctovani});
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(tisky(), c.po);
        }
    }
}
