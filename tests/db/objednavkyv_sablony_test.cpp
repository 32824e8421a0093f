// The supplier orders in the firm database: the tables a fresh firm has and an
// older firm gets from its upgrade, the same in both, and what the keys, the
// defaults and the lines' view give the writers and the card book.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"
#include "db/schema.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_sablony_test {

db::Database& data() { return DataModule1->pFIBDBData; }

const char* const kTabulky[] = {"S043", "S044", "S049", "S074", "S44A"};

QStringList popisObjektu()
{
    QStringList r;
    for (const char* t : kTabulky) {
        for (const schematest::Column& c : schematest::columnsOf(data(), QLatin1String(t)))
            r << QStringLiteral("%1.%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(QLatin1String(t), c.name)
                     .arg(c.type)
                     .arg(c.length)
                     .arg(c.scale)
                     .arg(c.notNull)
                     .arg(c.collation, c.defaultText, c.charSet);
    }
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$GENERATOR_NAME from RDB$GENERATORS "
                                                          "where RDB$GENERATOR_NAME in ('S044_ID', 'S074_ID') order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_INACTIVE "
                                                          "from RDB$TRIGGERS where RDB$RELATION_NAME in ('S043', 'S044', 'S049', 'S074') "
                                                          "order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME from RDB$INDICES I "
                                                          "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                                          "where I.RDB$RELATION_NAME in ('S043', 'S044', 'S049', 'S074') "
                                                          "order by 1, S.RDB$FIELD_POSITION"));
    return r;
}

// A firm of version 545 gets the same tables, view, generators, triggers and
// indexes from its upgrade, also when it had made one of the tables itself; a
// second run changes nothing and keeps the rows.
TEST(ObjednavkyVSablony, TheUpgradeMakesTheSameObjectsAsTheTemplate)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 545)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = popisObjektu();
    ASSERT_GT(vzor.size(), 80);

    for (const char* sql : {"DROP VIEW S44A", "DROP TRIGGER S044_BI", "DROP TRIGGER S074_BI", "DROP TABLE S044",
                            "DROP TABLE S049", "DROP TABLE S074", "DROP GENERATOR S044_ID", "DROP GENERATOR S074_ID"})
        testsupport::proved(data(), QLatin1String(sql));
    testsupport::proved(data(), QStringLiteral("DROP INDEX S043_CISLOOBJ"));
    testsupport::proved(data(), QStringLiteral("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (5, current_date, 'Dodavatel')"));
    ASSERT_NE(popisObjektu(), vzor);

    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 545"));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(popisObjektu(), vzor);
        if (beh == 1)
            testsupport::proved(data(), QStringLiteral("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ) values (5, 1, 'A1', 3)"));
    }
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select A.NAZEVDO, B.ID, B.RADEK from S043 A join S044 B on B.EVIDCIS = A.EVIDCIS")),
              QStringList{"Dodavatel|1|1"});
}

// The writers give no keys; a head gets its currency and transfer flag; the
// lines' view shows what is still to come only for open dated orders, and
// never a template.
TEST(ObjednavkyVSablony, KeysDefaultsAndTheLinesView)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 'A1', 10, 4)"));
    testsupport::proved(data(), QStringLiteral("insert into S044 (ID, EVIDCIS, RADEK, CISLO, MNOZOBJ) values (0, 2, 1, 'A1', 5)"));
    testsupport::proved(data(), QStringLiteral("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ) values (3, 1, 'A1', 7)"));
    testsupport::proved(data(), QStringLiteral("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ) values (9990000001, 1, 'A1', 1)"));
    testsupport::proved(data(), QStringLiteral("insert into S074 (EVIDCIS, TEXT, CU) values (1, 'Zápis objednávky', 1)"));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select ID, EVIDCIS from S044 order by ID")),
              (QStringList{"1|1", "2|2", "3|3", "4|9990000001"}));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select ID, TEXT, iif(DATUM is null, 'bez času', 's časem') from S074")),
              QStringList{"1|Zápis objednávky|s časem"});

    testsupport::proved(data(), QStringLiteral("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (1, '2026-03-01', 'O''NEIL')"));
    testsupport::proved(data(), QStringLiteral("insert into S043 (EVIDCIS, DATUM, NAZEVDO, DATVYRIZ) values (2, '2026-03-02', 'B', '2026-03-05')"));
    testsupport::proved(data(), QStringLiteral("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (3, null, '*STORNO* C')"));
    testsupport::proved(data(), QStringLiteral("insert into S043 (EVIDCIS, NAZEVDO, STAV, DATVYRIZ) values (9990000001, 'D', 'Šablona', '2000-01-01')"));
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select NAZEVDO, MENA, BP from S043 where EVIDCIS = 1")),
              QStringList{"O'NEIL|CZK|N"});
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select EVIDCIS, NAZEVDO, cast(MNOZPOZ as integer) from S44A where CISLO = 'A1' order by EVIDCIS")),
              (QStringList{"1|O'NEIL|6", "2|B|0", "3|*STORNO* C|0"}));
}

} // namespace objednavkyv_sablony_test
