// An installation of an earlier version gets the cash journal book's list
// query, detail tabs, prints and list columns from the system upgrade as the
// template has them, once, and keeps a list column it changed itself.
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

const int predKnihouDeniku = 640;

QStringList definiceDeniku(db::Database& sys)
{
    QStringList out = testsupport::radky(sys, QStringLiteral("select cast(DOTAZ as varchar(1000)), TRIDENI, KLIC1A, POPIS"
                                                             " from HCQ1 where TABULKA = 'S017'"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, POPIS, TABLENAME, cast(DOTAZ as varchar(1000)) from HCQ2"
                                                  " where TABULKA = 'S017' order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'S017' order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1"
                                                  " where TABULKA = 'S017' and CISLOPC = 0 order by PORADI"));
    out << testsupport::radky(sys, QStringLiteral("select TABULKA2, PORADI, FIELDNAME from HCD2"
                                                  " where TABULKA = 'S017' and CISLOPC = 0 order by TABULKA2, PORADI"));
    return out;
}

}   // namespace

TEST(UpgradeKnihyDeniku, TheUpgradeBringsTheCashJournalBookOnceAndKeepsTheInstallationsOwn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    db::Database& sys = DataModule1->pFIBDBSys;
    QStringList vzor = definiceDeniku(sys);
    ASSERT_GT(vzor.size(), 10);

    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    for (const QString& s : testsupport::skriptyOd('s', predKnihouDeniku))
        if (!QFile::exists(dir + s)) ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("updatedb/") + s), dir + s));

    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF6", "HCD1", "HCD2"})
        testsupport::proved(sys, QStringLiteral("delete from %1 where TABULKA = 'S017'").arg(QLatin1String(t)));
    testsupport::proved(sys, QStringLiteral("insert into HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                            " values (0, 'S017', 10, 'VYPIS', 'Číslo výpisu', 100)"));
    const QStringList bezSloupcu = [&] {
        QStringList v = vzor;
        v.removeIf([](const QString& r) { return r.contains(QLatin1String("|Výpis|85")) ; });
        return v;
    }();
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys, QStringLiteral("update HVER set VERZE = :P1"), {predKnihouDeniku});
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        // the installation's own list columns stay as they are: only its one
        const QStringList nyni = definiceDeniku(sys);
        EXPECT_TRUE(nyni.contains(QStringLiteral("10|VYPIS|Číslo výpisu|100")));
        EXPECT_FALSE(nyni.contains(QStringLiteral("20|DATUMUZ|Uzávěrka|110")));
        QStringList bezVlastnich = nyni;
        bezVlastnich.removeAll(QStringLiteral("10|VYPIS|Číslo výpisu|100"));
        QStringList ocekavane = bezSloupcu;
        ocekavane.removeIf([](const QString& r) {
            return QRegularExpression(QStringLiteral("^\\d+\\|[A-Z]+\\|[^|]+\\|\\d+$")).match(r).hasMatch();
        });
        EXPECT_EQ(bezVlastnich, ocekavane);
    }
}
