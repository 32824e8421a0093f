// The received invoices' tables as the template makes them and as the upgrade
// brings a firm database of the previous version to them: keys from the
// generators, the paid sums kept by the payments' trigger, the columns the
// other books read, and the script run a second time.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace modelfptest {

using testsupport::hodnota;
using testsupport::radky;

struct ModelFpTest : ::testing::Test, testsupport::InstalacePredPrihlasenim {
    ui::Responder r;

    void proved(const QStringList& sql)
    {
        for (const QString& s : sql) testsupport::proved(datDb(), s);
    }
    void skript(const QString& name)
    {
        QDir().mkpath(programDir() + "updatedb/");
        QFile::remove(programDir() + "updatedb/" + name);
        ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/" + name), programDir() + "updatedb/" + name));
    }
};

const QStringList kTabulky = {"H021", "H022", "H046", "H047", "H078", "H071"};

// What the catalogue says of a table: columns with type, size, collation,
// nullability and default; indexes; triggers with their source; its generator.
QStringList popis(db::Database& d, const QString& t)
{
    QStringList out = radky(d,
                            "select r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                            "f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, "
                            "coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID), coalesce(r.RDB$NULL_FLAG, 0), "
                            "cast(r.RDB$DEFAULT_SOURCE as varchar(200)) from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                            "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :P1 order by 1",
                            {t});
    out << radky(d,
                 "select i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                 "coalesce(i.RDB$INDEX_INACTIVE, 0), s.RDB$FIELD_POSITION, s.RDB$FIELD_NAME from RDB$INDICES i "
                 "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME where i.RDB$RELATION_NAME = :P1 "
                 "and i.RDB$INDEX_NAME not starting with 'RDB$' order by 1, 5",
                 {t})
        << radky(d,
                 "select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, coalesce(RDB$TRIGGER_INACTIVE, 0), "
                 "cast(RDB$TRIGGER_SOURCE as varchar(4000)) from RDB$TRIGGERS where RDB$RELATION_NAME = :P1 "
                 "and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1",
                 {t})
        << radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = :P1", {t + "_ID"});
    return out;
}

QStringList popisVsech(db::Database& d)
{
    QStringList out;
    for (const QString& t : kTabulky) out << t + ":" << popis(d, t);
    return out;
}

// The payments' trigger as the previous version had it: it wrote the invoice
// through a statement built at run time and did nothing while H021 was missing.
const char* const kStaryTrigger =
    "CREATE OR ALTER TRIGGER H071_AIUD1 FOR H071 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1 AS\n"
    "DECLARE VARIABLE F BIGINT;\n"
    "BEGIN\n"
    "  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'H021')) THEN EXIT;\n"
    "  F = COALESCE(NEW.FAKTURA, OLD.FAKTURA);\n"
    "  EXECUTE STATEMENT ('UPDATE H021 SET KCZAPL = (SELECT COALESCE(SUM(KC), 0) FROM H071 WHERE FAKTURA = :F) "
    "WHERE FAKTURA = :F') (F := F);\n"
    "END";

// A fresh firm database has the received invoices' tables: the columns the
// book writes and the other books read, the keys the generators give.
TEST_F(ModelFpTest, TheTemplateHasTheReceivedInvoicesTables)
{
    struct Pripad {
        const char* tabulka;
        QStringList sloupce;
    };
    const std::vector<Pripad> pripady = {
        {"H021", {"FAKTURA", "KNIHA", "DRUH", "CISLO", "NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO",
                  "DIC", "CISLOUCTU", "SMER", "VARSYM", "KSYM", "SPECSYM", "PUVDOKLAD", "DRUHDOD", "CISLOOBJ", "KODOZ",
                  "STRED", "ANAL", "ZAKAZKA", "ZNAK", "TEXTFA", "DATDPH", "DATVYST", "DATSPLAT", "FORMAUHR", "KCND",
                  "KCND1", "KCBD0", "KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK", "KCCELC", "KRCM",
                  "DPH1", "DPH2", "DPH3", "OBDOBIDPH", "OBDOBIKH", "KHRADEK", "KHPOMER", "HLASENIDPH", "HLASITFU",
                  "UCETUC", "ZAUCT", "DATZAPL", "KCZAPL", "CMZAPL", "KCPP", "DATPP", "TEXT1", "BP", "CU", "MENA", "KURZ",
                  "KOEFKURZU", "POZNAMKAFU", "KONTROLA", "SCHVALIL", "UCETJISTINA", "UCETUROKY", "UCETPOJISTNE"}},
        {"H022", {"ID", "FAKTURA", "RADEK", "TYPDPH", "SAZBADPH", "KCBD", "KCDPH", "POPIS", "UCET", "STRED", "ANAL",
                  "VYKON", "ZAKAZKA", "KODPP", "MJ", "MNOZ", "CENA", "CISLO", "NAZEV"}},
        {"H047", {"ID", "FAKTURA", "DATSPLAT", "CASTKA", "JISTINA", "UROKY", "POJISTNE", "MENA", "TEXT", "TYP", "DATPP",
                  "DATZAPL"}},
        {"H046", {"ID", "FAKTURA", "POR", "JMENO", "TYP", "CUS", "STAV", "POZNAMKA", "DATZMENY"}},
        {"H078", {"ROK", "MENA", "FAKTURA", "FAKTCELK", "CMNEZAPL", "KURZ1", "KURZ2", "KCROZDIL", "CU"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        const QStringList jsou = radky(datDb(), "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                "where RDB$RELATION_NAME = :P1", {p.tabulka});
        for (const QString& s : p.sloupce) EXPECT_TRUE(jsou.contains(s)) << s.toStdString();
    }
    // the writers insert every column but ID: the generators number the rows
    proved({"insert into H021 (FAKTURA, NAZEV) values (240001, 'Dodavatel')",
            "insert into H022 (FAKTURA, RADEK, KCBD) values (240001, 1, 100)",
            "insert into H022 (FAKTURA, RADEK, KCBD) values (240001, 2, 50)",
            "insert into H047 (FAKTURA, DATSPLAT, CASTKA, TYP) values (240001, '2024-05-01', 75, 2)",
            "insert into H046 (FAKTURA, POR, JMENO, TYP, CUS) values (240001, 1, 'Novák', 1, 3)",
            "insert into H078 (ROK, FAKTURA, MENA, KCROZDIL) values (2023, 240001, 'EUR', -500)"});
    EXPECT_EQ(radky(datDb(), "select ID, RADEK from H022 order by RADEK"), (QStringList{"1|1", "2|2"}));
    EXPECT_EQ(hodnota(datDb(), "select ID from H047"), "1");
    EXPECT_EQ(radky(datDb(), "select ID, STAV from H046"), QStringList{"1|0"});
    // a head written without them takes the defaults the book relies on
    EXPECT_EQ(radky(datDb(), "select ZAUCT, BP, HLASENIDPH, UCETUC, cast(KCZAPL as integer), cast(KCPP as integer), "
                             "cast(KURZ as integer) from H021"),
              QStringList{"N|N|N|000000|0|0|1"});
    // one number, one head; one line number per invoice; one revaluation per year, invoice and currency
    EXPECT_THROW(proved({"insert into H021 (FAKTURA) values (240001)"}), db::DbError);
    EXPECT_THROW(proved({"insert into H022 (FAKTURA, RADEK) values (240001, 2)"}), db::DbError);
    EXPECT_THROW(proved({"insert into H078 (ROK, FAKTURA, MENA) values (2023, 240001, 'EUR')"}), db::DbError);
    proved({"insert into H078 (ROK, FAKTURA, MENA) values (2024, 240001, 'EUR')"});
}

// The payments keep the paid sums of their received invoice: a new payment, a
// changed amount, a payment moved to another invoice and a deleted one.
TEST_F(ModelFpTest, PaymentsKeepThePaidSumsOfTheirReceivedInvoices)
{
    proved({"insert into H021 (FAKTURA, KCCELC, FAKTCELK) values (11, 1000, 40)",
            "insert into H021 (FAKTURA, KCCELC, FAKTCELK) values (12, 500, 20)"});
    const auto stav = [this] {
        return radky(datDb(), "select FAKTURA, cast(KCZAPL * 100 as integer), cast(CMZAPL * 100 as integer), "
                              "coalesce(cast(DATZAPL as varchar(10)), '-') from H021 order by FAKTURA");
    };
    struct Krok {
        const char* co;
        const char* sql;
        QStringList ocekavane;
    };
    const std::vector<Krok> kroky = {
        {"first payment", "insert into H071 (ID, FAKTURA, DATUM, KC, CM) values (1, 11, '2024-03-01', 300, 12.5)",
         {"11|30000|1250|2024-03-01", "12|0|0|-"}},
        {"second payment", "insert into H071 (ID, FAKTURA, DATUM, KC, CM) values (2, 11, '2024-03-05', 200, 8)",
         {"11|50000|2050|2024-03-05", "12|0|0|-"}},
        {"amount changed", "update H071 set KC = 250.55 where ID = 2", {"11|55055|2050|2024-03-05", "12|0|0|-"}},
        {"moved to another invoice", "update H071 set FAKTURA = 12 where ID = 1",
         {"11|25055|800|2024-03-05", "12|30000|1250|2024-03-01"}},
        {"deleted", "delete from H071 where ID = 2", {"11|0|0|-", "12|30000|1250|2024-03-01"}},
        {"a payment of an invoice that is not there", "insert into H071 (ID, FAKTURA, DATUM, KC) values (3, 99, '2024-04-01', 1)",
         {"11|0|0|-", "12|30000|1250|2024-03-01"}},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        testsupport::proved(datDb(), k.sql);
        EXPECT_EQ(stav(), k.ocekavane);
    }
    // the paid sums of the issued invoices are left alone
    EXPECT_EQ(hodnota(datDb(), "select count(*) from H023"), "0");
    EXPECT_FALSE(hodnota(datDb(), "select RDB$TRIGGER_SOURCE from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'H071_AIUD1'")
                     .contains("EXECUTE STATEMENT", Qt::CaseInsensitive));
}

// A firm database of the previous version lacks the tables and keeps its
// payments' trigger of that version: the script makes them as the template
// has them, also when some are there already and when it runs again.
TEST_F(ModelFpTest, TheUpgradeBringsTheReceivedInvoicesTablesAndThePlainTrigger)
{
    const QStringList ocekavane = popisVsech(datDb());
    ASSERT_EQ(ocekavane.filter("H071_AIUD1|").size(), 1);
    struct Pripad {
        const char* nazev;
        QStringList odstranit;
    };
    const std::vector<Pripad> pripady = {
        {"previous version",
         {"DROP TABLE H021", "DROP TABLE H022", "DROP TABLE H046", "DROP TABLE H047", "DROP TABLE H078",
          "DROP GENERATOR H022_ID", "DROP GENERATOR H046_ID", "DROP GENERATOR H047_ID"}},
        {"stopped after the tables",
         {"DROP INDEX H021_NAZEV", "DROP INDEX H022_FAKTURA", "DROP INDEX H078_FAKTURA", "DROP TRIGGER H047_BI"}},
    };
    for (const QString& s : testsupport::skriptyOd('d', 536)) skript(s);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // the old trigger first: it must not stand in the way of dropping H021
        proved({kStaryTrigger});
        proved(p.odstranit);
        ASSERT_NE(popisVsech(datDb()), ocekavane);
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(datDb(), "update HVER set VERZE = 536");
            inst.h02().UpgradeDatDB();
            EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(hodnota(datDb(), "select VERZE from HVER"), QString::number(VerzeDatDB));
            EXPECT_EQ(popisVsech(datDb()), ocekavane);
        }
    }
    // the upgraded tables work as the template's
    proved({"insert into H021 (FAKTURA, KCCELC) values (7, 100)",
            "insert into H071 (FAKTURA, DATUM, KC, CM) values (7, '2024-05-02', 100, 0)",
            "insert into H047 (FAKTURA, DATSPLAT, CASTKA) values (7, '2024-06-01', 100)"});
    EXPECT_EQ(radky(datDb(), "select cast(KCZAPL as integer), cast(DATZAPL as varchar(10)) from H021"), QStringList{"100|2024-05-02"});
    EXPECT_EQ(hodnota(datDb(), "select ID from H047"), "1");
}

} // namespace modelfptest
