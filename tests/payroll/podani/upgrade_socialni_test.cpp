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
    const int predSouhrnem = 600;   // before the social-insurance summary in the wage book's print list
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

// A firm database of an earlier version gets the list of district offices
// from the firm upgrade: the whole list where it has none, the offices it
// lacks where it has some, a name the firm corrected kept; twice the same.
TEST(UpgradeSocialnihoPojisteni, TheFirmUpgradeBringsTheDistrictOfficesAndKeepsACorrectedName)
{
    const int predOkresy = 590;   // before the list of district offices
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& data = DataModule1->pFIBDBData;
    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('d', predOkresy))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));
    const auto okresy = [&data] {
        return testsupport::radky(data, QStringLiteral("select count(*), max(case when OKRES = 891 then NAZEVO end), "
                                                       "max(case when OKRES = 110 then NAZEVO end) from MS13"));
    };
    ASSERT_EQ(okresy(), QStringList{QStringLiteral("89|Ostrava|Praha 10")});

    const struct { const char* pripad; std::vector<const char*> pred; QString po; } pripady[] = {
        {"without the list", {"drop table MS13"}, QStringLiteral("89|Ostrava|Praha 10")},
        {"with a corrected name and an office missing",
         {"update MS13 set NAZEVO = 'Ostrava-město' where OKRES = 891", "delete from MS13 where OKRES = 110"},
         QString::fromUtf8("89|Ostrava-město|Praha 10")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        for (const char* s : c.pred) testsupport::proved(data, QString::fromUtf8(s));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(data, QStringLiteral("update HVER set VERZE = :P1"), {predOkresy});
            p.instalace().h02().UpgradeDatDB();
            EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(okresy(), QStringList{c.po});
        }
    }
}
