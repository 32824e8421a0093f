// The customer orders in the firm database: the tables a fresh firm has and
// an older firm gets from its upgrade, the same in both; and the triggers
// that keep a stock card's reserved quantity equal to what the card book's
// reservation rebuild would write, whatever the orders go through.
#include <gtest/gtest.h>
#include <QFile>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"
#include "db/schema.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_sablony_test {

db::Database& data() { return DataModule1->pFIBDBData; }

const char* const kTabulky[] = {"S041", "S042", "S072", "HP21"};

// Every column of the order tables with its whole definition, and the
// generators, procedures and triggers they work with.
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
                                                          "where RDB$GENERATOR_NAME in ('S042_ID', 'S072_ID', 'HP21_ID') order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$PROCEDURE_NAME from RDB$PROCEDURES "
                                                          "where RDB$PROCEDURE_NAME in ('S011_REZERVACE', 'S041_REZERVUJE') order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_INACTIVE "
                                                          "from RDB$TRIGGERS where RDB$RELATION_NAME in ('S041', 'S042', 'S072', 'HP21') "
                                                          "order by 1"));
    r << testsupport::orezaneRadky(data(), QStringLiteral("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME from RDB$INDICES I "
                                                          "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                                          "where I.RDB$RELATION_NAME in ('S041', 'S042', 'S072', 'HP21') "
                                                          "order by 1, S.RDB$FIELD_POSITION"));
    return r;
}

QString sloupec(const QStringList& popis, const QString& nazev)
{
    const QStringList s = popis.filter(QRegularExpression(QStringLiteral("^") + nazev + QStringLiteral("\\|")));
    return s.isEmpty() ? QString() : s.first();
}

// The card's reserved quantity and the rebuild's sum for it.
QString rezervace(int sklad, const QString& cislo)
{
    return testsupport::hodnota(data(), QStringLiteral("select cast(cast(MNOZREZ as numeric(18,2)) as varchar(30)) from S011 where SKLAD = :P1 and CISLO = :P2"),
                                {sklad, cislo});
}
QString podleObjednavek(int sklad, const QString& cislo)
{
    return testsupport::hodnota(
        data(),
        QStringLiteral("select cast(cast(coalesce((select sum(MnozObj - MnozDod) from S042 join S041 on S041.EvidCis = S042.EvidCis"
                       " where (S042.Sklad = :P1) and (S042.Cislo = :P2) and (MnozObj > MnozDod)"
                       " and (S041.DatVyriz is null) and (S041.Datum is not null)"
                       " and ((S041.DatRezer is not null) or (S042.EvidCis = 9999999999))), 0) as numeric(18,2)) as varchar(30))"
                       " from RDB$DATABASE"),
        {sklad, cislo});
}

// The columns the order code names, with their lengths where a value is cut to them.
TEST(ObjednavkySablony, AFreshFirmHasTheOrderTables)
{
    UzivatelskyProgram p;
    const QStringList popis = popisObjektu();
    const struct {
        const char* sloupec;
        const char* zacatek;   // type|length|scale|not null
    } pripady[] = {
        {"S041.EVIDCIS", "16|0|0|1"},  {"S041.NAZEVDO", "37|40|0|0"}, {"S041.KNIHA", "8|0|0|0"},
        {"S041.DATREZER", "35|0|0|0"}, {"S041.TISKEXP", "14|1|0|0"},
        {"S041.ZAKAZKA", "16|0|0|0"},  {"S041.CU", "8|0|0|0"},         {"S041.CUZPR", "8|0|0|0"},
        {"S041.UZEL", "8|0|0|0"},      {"S041.FORMAUHR", "37|1|0|0"},  {"S041.KCZAL1", "16|0|-4|0"},
        {"S042.ID", "16|0|0|1"},       {"S042.EVIDCIS", "16|0|0|1"},   {"S042.RADEK", "8|0|0|1"},
        {"S042.CISLO", "37|15|0|0"},   {"S042.NAZEV", "37|15|0|0"},    {"S042.POPIS", "37|40|0|0"},
        {"S042.MNOZOBJ", "16|0|-4|0"}, {"S042.MNOZREZ", "16|0|-4|0"},  {"S042.PCENAPD", "16|0|-4|0"},
        {"S042.SARZE", "37|2|0|0"},    {"S042.ID_V047", "16|0|0|0"},   {"S042.DATREZ", "35|0|0|0"},
        {"S072.ID", "16|0|0|1"},       {"S072.TEXT", "37|250|0|0"},    {"HP21.TABULKA", "37|4|0|0"},
        {"HP21.TYPZM", "37|1|0|0"},    {"HP21.IDKOD1", "37|30|0|0"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sloupec);
        const QString s = sloupec(popis, QLatin1String(c.sloupec));
        EXPECT_TRUE(s.startsWith(QLatin1String(c.sloupec) + '|' + QLatin1String(c.zacatek))) << s.toStdString();
    }
    // the columns the conversions exclude by name are there to exclude
    for (const char* s : {"S041.TYPCENY", "S041.ZARDOVYR", "S041.DODTEL", "S041.PLATPODM", "S041.SLEVA2", "S041.SLEVA3",
                          "S041.DRUHTISKU", "S041.HISTORY", "S042.DATPOT", "S042.MNOZZV", "S042.MNOZVYR", "S042.DATVYR",
                          "S042.ZALFA", "S042.CELKPOZ", "S042.TEXT", "S041.ESHOPOBJ", "S041.WMSDATZAPIS", "S042.RKLIC"})
        EXPECT_FALSE(sloupec(popis, QLatin1String(s)).isEmpty()) << s;

    // keys from the generators when the writer gives none (or a 0 kept in memory)
    testsupport::proved(data(), QStringLiteral("insert into S042 (EVIDCIS, RADEK) values (1, 1)"));
    testsupport::proved(data(), QStringLiteral("insert into S042 (ID, EVIDCIS, RADEK) values (0, 1, 2)"));
    testsupport::proved(data(), QStringLiteral("insert into S072 (EVIDCIS, TEXT, CU) values (1, 'Zápis objednávky', 1)"));
    testsupport::proved(data(), QStringLiteral("insert into HP21 (TABULKA, TYPZM, IDKOD1) values ('S041', 'I', '1')"));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select ID, RADEK from S042 order by RADEK")), (QStringList{"1|1", "2|2"}));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select ID, TEXT, iif(DATZAPIS is null, 'bez času', 's časem') from S072")),
              QStringList{"1|Zápis objednávky|s časem"});
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select ID from HP21")), "1");
    // a new head's yes/no columns and currency
    testsupport::proved(data(), QStringLiteral("insert into S041 (EVIDCIS, NAZEVDO) values (1, 'O''NEIL')"));
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select NAZEVDO, MENA, TISKEXP, ZMENAPOL, BP, WMSZNAK from S041")),
              QStringList{"O'NEIL|CZK|N|N|N|N"});
}

// A firm of version 542 gets the same tables, generators, procedures,
// triggers and indexes from its upgrade; a second run changes nothing and
// keeps the rows; a firm that had orders gets its cards' reservations counted.
TEST(ObjednavkySablony, TheUpgradeMakesTheSameObjectsAsTheTemplate)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 542)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = popisObjektu();
    ASSERT_GT(vzor.size(), 100);

    for (const char* sql : {"DROP TRIGGER S041_AIUD_REZERVACE", "DROP TRIGGER S042_AIUD_REZERVACE", "DROP TRIGGER S042_BI",
                            "DROP TRIGGER S072_BI", "DROP TRIGGER HP21_BI", "DROP PROCEDURE S041_REZERVUJE",
                            "DROP PROCEDURE S011_REZERVACE", "DROP TABLE S042", "DROP TABLE S072", "DROP TABLE HP21",
                            "DROP GENERATOR S042_ID", "DROP GENERATOR S072_ID", "DROP GENERATOR HP21_ID"})
        testsupport::proved(data(), QLatin1String(sql));
    // an older firm that had made the head table itself already, with an order reserving 3 of an item
    testsupport::proved(data(), QStringLiteral("DROP INDEX S041_ZAKAZKA"));
    testsupport::proved(data(), QStringLiteral("insert into S041 (EVIDCIS, DATUM, DATREZER) values (7, current_date, current_timestamp)"));
    testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV) values ('A1', 'Šroub')"));
    testsupport::proved(data(), QStringLiteral("insert into S011 (SKLAD, CISLO, MNOZREZ) values (1, 'A1', 99)"));
    ASSERT_NE(popisObjektu(), vzor);

    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 542"));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(popisObjektu(), vzor);
        if (beh == 1) {
            // a card without order lines is left as it is; then a line of the order reserves
            EXPECT_EQ(rezervace(1, "A1"), "99.00");
            testsupport::proved(data(), QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (7, 1, 1, 'A1', 3)"));
            EXPECT_EQ(rezervace(1, "A1"), "102.00");
            testsupport::proved(data(), QStringLiteral("update S011 set MNOZREZ = 40"));
        }
    }
    // the second run recounted the card from the orders, and kept the line and its number
    EXPECT_EQ(rezervace(1, "A1"), "3.00");
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select ID, EVIDCIS, RADEK from S042")), QStringList{"1|7|1"});
}

// Each step of an order's life and what the card reserves after it; after
// every step the card equals the rebuild's sum.
TEST(ObjednavkySablony, TheCardsReserveWhatTheOrdersStillHaveToDeliver)
{
    UzivatelskyProgram p;
    for (const char* c : {"A1", "B2"}) {
        testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV) values (:P1, 'Zboží')"), {QLatin1String(c)});
        for (int s : {1, 2})
            testsupport::proved(data(), QStringLiteral("insert into S011 (SKLAD, CISLO) values (:P1, :P2)"), {s, QLatin1String(c)});
    }
    const struct {
        const char* krok;
        const char* sql;
        const char* a1;   // card 1/A1
        const char* b2;   // card 1/B2
        const char* a1s2; // card 2/A1
    } kroky[] = {
        {"lines written before their head reserve nothing",
         "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 1, 'A1', 10, 0)", "0.00", "0.00", "0.00"},
        {"an unreserved head", "insert into S041 (EVIDCIS, DATUM) values (1, current_date)", "0.00", "0.00", "0.00"},
        {"the head reserves: its lines count", "update S041 set DATREZER = current_timestamp where EVIDCIS = 1", "10.00", "0.00", "0.00"},
        {"a second line of the reserved order", "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZREZ) values (1, 2, 1, 'B2', 5, 5)",
         "10.00", "5.00", "0.00"},
        {"delivered partly", "update S042 set MNOZDOD = 4 where EVIDCIS = 1 and RADEK = 1", "6.00", "5.00", "0.00"},
        {"the ordered quantity raised", "update S042 set MNOZOBJ = 12 where EVIDCIS = 1 and RADEK = 1", "8.00", "5.00", "0.00"},
        {"delivered more than ordered: never below 0", "update S042 set MNOZDOD = 15 where EVIDCIS = 1 and RADEK = 1", "0.00", "5.00", "0.00"},
        {"the delivery taken back", "update S042 set MNOZDOD = 2 where EVIDCIS = 1 and RADEK = 1", "10.00", "5.00", "0.00"},
        {"moved to another warehouse", "update S042 set SKLAD = 2 where EVIDCIS = 1 and RADEK = 1", "0.00", "5.00", "10.00"},
        {"moved to another item", "update S042 set SKLAD = 1, CISLO = 'B2' where EVIDCIS = 1 and RADEK = 1", "0.00", "15.00", "0.00"},
        {"moved back", "update S042 set CISLO = 'A1' where EVIDCIS = 1 and RADEK = 1", "10.00", "5.00", "0.00"},
        {"a line of an item without a card on it changes no card",
         "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (1, 3, 1, 'ZZ', 7)", "10.00", "5.00", "0.00"},
        {"the correction's write: lines deleted", "delete from S042 where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"and written again", "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 1, 'A1', 10, 2)",
         "8.00", "0.00", "0.00"},
        {"settled", "update S041 set DATVYRIZ = current_date where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"open again", "update S041 set DATVYRIZ = null where EVIDCIS = 1", "8.00", "0.00", "0.00"},
        {"cancelled", "update S041 set DATUM = null, NAZEVDO = '*STORNO* ' where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"dated again", "update S041 set DATUM = current_date where EVIDCIS = 1", "8.00", "0.00", "0.00"},
        {"the reservation taken off the head", "update S041 set DATREZER = null where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"reserved again, the head renumbered", "update S041 set DATREZER = current_timestamp, EVIDCIS = 2 where EVIDCIS = 1",
         "0.00", "0.00", "0.00"},
        {"the head numbered back", "update S041 set EVIDCIS = 1 where EVIDCIS = 2", "8.00", "0.00", "0.00"},
        {"the head deleted before its lines", "delete from S041 where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"then the lines", "delete from S042 where EVIDCIS = 1", "0.00", "0.00", "0.00"},
        {"the free reservations' head, without a reservation date of its own",
         "insert into S041 (EVIDCIS, NAZEVDO, DATUM) values (9999999999, 'Rezervace zboží', current_date)", "0.00", "0.00", "0.00"},
        {"a free reservation", "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (9999999999, 1, 1, 'B2', 3)",
         "0.00", "3.00", "0.00"},
        {"taken over into an order", "update S042 set MNOZDOD = 3, DATZARDOV = current_date where EVIDCIS = 9999999999",
         "0.00", "0.00", "0.00"},
        {"a free reservation cancelled by its quantity",
         "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (9999999999, 2, 2, 'A1', 4)", "0.00", "0.00", "4.00"},
        {"", "update S042 set MNOZOBJ = 0 where EVIDCIS = 9999999999 and RADEK = 2", "0.00", "0.00", "0.00"},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.krok);
        testsupport::proved(data(), QString::fromUtf8(k.sql));
        EXPECT_EQ(rezervace(1, "A1"), k.a1);
        EXPECT_EQ(rezervace(1, "B2"), k.b2);
        EXPECT_EQ(rezervace(2, "A1"), k.a1s2);
        for (const auto& [s, c] : {std::pair{1, "A1"}, std::pair{1, "B2"}, std::pair{2, "A1"}, std::pair{2, "B2"}})
            EXPECT_EQ(rezervace(s, c), podleObjednavek(s, c)) << s << c;
    }
}

// Bulk maintenance that rebuilds the cards itself writes lines without the
// cards following them.
TEST(ObjednavkySablony, BulkMaintenanceWritesLinesWithoutTheCards)
{
    UzivatelskyProgram p;
    testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV) values ('A1', 'Zboží')"));
    testsupport::proved(data(), QStringLiteral("insert into S011 (SKLAD, CISLO) values (1, 'A1')"));
    testsupport::proved(data(), QStringLiteral("insert into S041 (EVIDCIS, DATUM, DATREZER) values (1, current_date, current_timestamp)"));
    testsupport::proved(data(),
                        QStringLiteral("execute block as begin "
                                       "rdb$set_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET', '1'); "
                                       "insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (1, 1, 1, 'A1', 6); end"));
    EXPECT_EQ(rezervace(1, "A1"), "0.00");
    testsupport::proved(data(), QStringLiteral("update S042 set MNOZOBJ = 8"));
    EXPECT_EQ(rezervace(1, "A1"), "2.00") << "the cards follow the changes made afterwards";
}

} // namespace objednavky_sablony_test
