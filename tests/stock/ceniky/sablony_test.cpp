// The price lists in the templates: a fresh firm has the documents, the
// supplier data definitions and the run history, numbered by their
// generators; an older firm gets the same from its upgrade, also when it made
// some of them itself, and a second run changes nothing. The system database
// has the book of price lists, and an older one gets it from its upgrade.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace sablony_test {

db::Database& data() { return DataModule1->pFIBDBData; }

QStringList popisObjektu()
{
    QStringList r;
    const QString tabulky = QStringLiteral("('S121', 'S122', 'S123', 'S125', 'S126', 'S127', 'S128', 'S129')");
    // Every column with its type, size, scale, nullability, collation and default.
    r << testsupport::orezaneRadky(data(), QStringLiteral(
             "select R.RDB$RELATION_NAME, R.RDB$FIELD_POSITION, R.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE,"
             " F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SCALE, coalesce(R.RDB$NULL_FLAG, 0), coalesce(R.RDB$COLLATION_ID, F.RDB$COLLATION_ID),"
             " F.RDB$CHARACTER_SET_ID, cast(coalesce(R.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) as varchar(100))"
             " from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
             " where R.RDB$RELATION_NAME in %1 order by 1, 2").arg(tabulky));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$GENERATOR_NAME from RDB$GENERATORS "
                                                          "where RDB$GENERATOR_NAME in ('S122_ID', 'S125_ID', 'S126_ID', 'S127_ID', 'S129_ID') order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_INACTIVE "
                                                          "from RDB$TRIGGERS where RDB$RELATION_NAME in %1 order by 1").arg(tabulky));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME, I.RDB$UNIQUE_FLAG from RDB$INDICES I "
                                                          "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                                          "where I.RDB$RELATION_NAME in %1 order by 1, S.RDB$FIELD_POSITION").arg(tabulky));
    return r;
}

TEST(CenikySablony, TheUpgradeMakesTheSameObjectsAsTheTemplate)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const int od = 547;  // the firm version before the supplier price-list tables
    for (const QString& s : testsupport::skriptyOd('d', od)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = popisObjektu();
    ASSERT_GT(vzor.size(), 100);

    for (const char* sql : {"DROP TRIGGER S122_BI", "DROP TRIGGER S125_BI", "DROP TRIGGER S126_BI", "DROP TRIGGER S129_BI",
                            "DROP TABLE S122", "DROP TABLE S126", "DROP TABLE S127", "DROP TABLE S128", "DROP TABLE S129",
                            "DROP GENERATOR S122_ID", "DROP GENERATOR S126_ID", "DROP GENERATOR S127_ID", "DROP GENERATOR S129_ID",
                            "DROP INDEX S125_CISDOD", "ALTER TABLE S123 DROP EVIDCIS"})
        testsupport::proved(data(), QLatin1String(sql));
    testsupport::proved(data(), QStringLiteral("insert into S125 (CISDEF, NAZEVDO) values (4, 'Vlastní')"));
    testsupport::proved(data(), QStringLiteral("insert into S123 (CISDOD, CISLO, CENA) values (4, 'A1', 10)"));
    ASSERT_NE(popisObjektu(), vzor);

    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(data(), QStringLiteral("update HVER set VERZE = %1").arg(od));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB) << LogRadky().mid(LogRadky().size() - 8).join("\n").toStdString();
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(popisObjektu(), vzor);
    }
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select CISDEF, NAZEVDO from S125")), QStringList{QStringLiteral("4|Vlastní")});
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select CISDOD, CISLO, cast(CENA as integer) from S123")), QStringList{"4|A1|10"});
    // The tables work as the template's: the writers give no row numbers.
    testsupport::proved(data(), QStringLiteral("insert into S126 (CISDEF, RADEK, UDAJC) values (4, 1, 'EAN')"));
    testsupport::proved(data(), QStringLiteral("insert into S129 (CISDEF, RADEK, AKCE) values (4, 1, 'x')"));
    testsupport::proved(data(), QStringLiteral("insert into S122 (EVIDCIS, RADEK, CISLO) values (1, 1, 'A1')"));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select (select ID from S126), (select ID from S129), (select ID from S122) from RDB$DATABASE")),
              QStringList{"1|1|1"});
}

QStringList definice() { return knihytest::definiceKnihy("S121", "S121"); }

TEST(CenikySablony, TheSystemHasTheBookOfPriceListsAndAnOlderOneGetsIt)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The list reads the documents by their number; its searches, orders and
    // filters name columns of the documents.
    const QSet<QString> sloupce = knihytest::sloupceTabulky("S121");
    const QStringList vzor = definice();
    ASSERT_GE(vzor.size(), 20);
    for (const char* t : {"HCF3", "HCF4"})
        for (const QString& pole : testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                                             QStringLiteral("select NAZEV from %1 where TABULKA = 'S121'").arg(QLatin1String(t))))
            for (const QString& s : pole.split(QLatin1Char(',')))
                EXPECT_TRUE(sloupce.contains(s.trimmed().toUpper())) << t << " " << s.toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, QStringLiteral("select NAZEV from HCF6 where TABULKA = 'S121' order by PORADI")),
              (QStringList{"TSKCEN1", "TSKCEN3"}));

    const int od = 578;  // the system version before the book of price lists
    for (const QString& s : testsupport::skriptyOd('s', od)) knihytest::kopirujSkript(p, s);
    knihytest::OverUpgradeKnihy(p, vzor, definice,
                                knihytest::MazaniDefinic("S121", {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6", "HCD1", "HCD2"}), od, {
        {"without the book", {}, {}},
        {"with a report of its own",
         QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S121', 1, 'MUJCEN', 'Můj ceník')"),
         QStringLiteral("^S121\\|\\d+\\|TSKCEN1")},
    });
}

} // namespace sablony_test
