// The rows of a book's list as typed values: every column type comes back as
// the database layer gives it, nulls stay nulls also past 64 columns, equal
// texts share one string, and a removed row takes its values with it.
#include <gtest/gtest.h>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

struct SeznamTest : ::testing::Test {
    testsupport::TempDatabase tmp{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = tmp.connect();

    void SetUp() override
    {
        testsupport::proved(*d, "CREATE TABLE TS (ID INTEGER NOT NULL PRIMARY KEY, S SMALLINT, B BIGINT,"
                                " CASTKA NUMERIC(18,4), CENA NUMERIC(15,2), F DOUBLE PRECISION, D DATE, T TIME,"
                                " TS TIMESTAMP, NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY,"
                                " KOD CHAR(5) CHARACTER SET WIN1250, POZN BLOB SUB_TYPE TEXT CHARACTER SET WIN1250,"
                                " DATA BLOB SUB_TYPE 0, L BOOLEAN)");
        const char* radky[] = {
            "insert into TS values (1, -3, 9000000000, 12.3456, 7.25, 0.5, '2024-02-29', '13:45:10.250',"
            " '2024-03-01 08:00:00', 'Žluťoučký kůň', 'ABC', 'poznámka', x'00FF10', true)",
            "insert into TS values (2, null, null, null, null, null, null, null, null, null, null, null, null, null)",
            "insert into TS values (3, 0, -1, -0.0001, 0, -1e300, '0001-01-01', '00:00:00', '9999-12-31 23:59:59',"
            " 'Žluťoučký kůň', '', '', x'', false)",
            "insert into TS (ID, NAZEV) values (4, 'jiný')",
        };
        for (const char* r : radky) testsupport::proved(*d, r);
    }
};

TEST_F(SeznamTest, EveryTypeComesBackAsTheLayerGivesIt)
{
    const QString sql = QStringLiteral("select * from TS order by ID");
    TSeznamKnihy s;
    s.setDatabase(d.get());
    s.SelectSQL = QStringList{sql};
    s.Open(2);   // two rows now, the rest as the list grows
    EXPECT_EQ(s.RecordCount(), 2);
    s.FetchAll();
    ASSERT_EQ(s.RecordCount(), 4);
    db::Transaction t(*d, db::Transaction::ReadOnly);
    db::Query q(t, sql);
    int r = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next(), ++r) {
        for (int f = 0; f < q.fieldCount(); ++f) {
            SCOPED_TRACE(QStringLiteral("row %1 field %2").arg(r).arg(q.fieldName(f)).toStdString());
            const QVariant cekano = q.field(f).AsVariant();
            const QVariant v = s.value(r, f);
            EXPECT_EQ(v.isNull(), cekano.isNull());
            EXPECT_EQ(v.metaType(), cekano.metaType());
            EXPECT_EQ(v, cekano);
        }
    }
    EXPECT_EQ(r, 4);
    // Equal texts of a column share one string.
    const int nazev = s.fieldIndex("NAZEV");
    EXPECT_EQ(s.value(0, nazev).toString().constData(), s.value(2, nazev).toString().constData());
    EXPECT_EQ(s.value(3, nazev).toString(), QStringLiteral("jiný"));
    // A removed row takes its values with it.
    s.removeRow(1);
    ASSERT_EQ(s.RecordCount(), 3);
    EXPECT_EQ(s.value(1, 0).toInt(), 3);
    EXPECT_EQ(s.value(1, s.fieldIndex("B")).toLongLong(), -1);
    EXPECT_EQ(s.value(2, nazev).toString(), QStringLiteral("jiný"));
    EXPECT_FALSE(s.value(3, 0).isValid());
    s.Close();
    EXPECT_EQ(s.RecordCount(), 0);
}

TEST_F(SeznamTest, NullsPastSixtyFourColumnsStayWhereTheyAre)
{
    // 70 columns: every third one null, the others their own number.
    QStringList sloupce;
    for (int i = 0; i < 70; ++i)
        sloupce << (i % 3 == 0 ? QStringLiteral("cast(null as integer) as C%1").arg(i) : QStringLiteral("%1 as C%1").arg(i));
    TSeznamKnihy s;
    s.setDatabase(d.get());
    s.SelectSQL = QStringList{QStringLiteral("select ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(" from TS order by ID")};
    s.Open();
    ASSERT_EQ(s.RecordCount(), 4);
    ASSERT_EQ(s.fieldCount(), 70);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 70; ++i) {
            const QVariant v = s.value(r, i);
            if (i % 3 == 0) EXPECT_TRUE(v.isNull()) << i;
            else EXPECT_EQ(v.toInt(), i) << i;
        }
}

}   // namespace

// A row just inserted is placed by its key without the list looking through
// every row it holds, once, current, where its order puts it; a copy the list
// still holds beside that place under the same key (a row removed since and
// written again) is replaced.
TEST_F(SeznamTest, ANewRowIsPlacedOnceWhereItsOrderPutsIt)
{
    struct Pripad {
        const char* co;
        const char* zmena;   // made behind the list's back before the row is placed
        int klic;            // the new row's key
        int s;               // its order value
        QList<int> klice;    // the list's keys afterwards, in order
    };
    // The rows by S: 1 (-3), 3 (0), then the new ones; 2 and 4 (null S) first.
    const Pripad pripady[] = {
        {"a new key", "insert into TS (ID, S) values (7, 1)", 7, 1, {2, 4, 1, 3, 7}},
        {"a new key among the rows", "insert into TS (ID, S) values (8, -1)", 8, -1, {2, 4, 1, 8, 3}},
        {"the key of a row removed since, where it stood",
         "execute block as begin delete from TS where ID = 3; insert into TS (ID, S) values (3, 0); end", 3, 0, {2, 4, 1, 3}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::TempDatabase t{QStringLiteral("DATA.FDB")};
        std::unique_ptr<db::Database> d2 = t.connect();
        testsupport::proved(*d2, "CREATE TABLE TS (ID INTEGER NOT NULL PRIMARY KEY, S SMALLINT)");
        testsupport::proved(*d2, "insert into TS (ID, S) select 1, -3 from RDB$DATABASE union all select 2, null from RDB$DATABASE"
                                 " union all select 3, 0 from RDB$DATABASE union all select 4, null from RDB$DATABASE");
        TSeznamKnihy s;
        s.setDatabase(d2.get());
        s.SelectSQL = QStringList{QStringLiteral("select * from TS order by S, ID")};
        s.KlicSQL = QStringList{QStringLiteral("select * from TS where (ID = :KLIC_RADKU_1)")};
        s.KeyFields = QStringLiteral("ID");
        s.Poradi = QStringLiteral("S, ID");
        s.Open();
        s.FetchAll();
        ASSERT_EQ(s.RecordCount(), 4);
        testsupport::proved(*d2, p.zmena);
        ASSERT_EQ(s.UkazRadek({QString::number(p.klic)}, true), TSeznamKnihy::Zapsany::Ukazan);
        QList<int> klice;
        for (int r = 0; r < s.RecordCount(); ++r) klice << s.value(r, 0).toInt();
        EXPECT_EQ(klice, p.klice);
        ASSERT_GE(s.current(), 0);
        EXPECT_EQ(s.value(s.current(), 0).toInt(), p.klic);
        EXPECT_EQ(s.value(s.current(), 1).toInt(), p.s);
    }
}

// The statement that reads a written row by its key is worked out once and
// kept with the list; a list given another key statement, or other values of
// its own parameters, asks with them the next time.
TEST_F(SeznamTest, ARowReadByItsKeyFollowsTheKeyStatementAndParametersAsTheyStandNow)
{
    TSeznamKnihy s;
    s.setDatabase(d.get());
    s.SelectSQL = QStringList{QStringLiteral("select ID, S, NAZEV from TS order by ID")};
    s.KlicSQL = QStringList{QStringLiteral("select ID, S, NAZEV from TS where (ID = :KLIC_RADKU_1)")};
    s.KeyFields = QStringLiteral("ID");
    s.Poradi = QStringLiteral("ID");
    s.Open();
    s.FetchAll();
    ASSERT_EQ(s.RecordCount(), 4);
    const auto klice = [&s] {
        QList<int> k;
        for (int r = 0; r < s.RecordCount(); ++r) k << s.value(r, 0).toInt();
        return k;
    };
    testsupport::proved(*d, "insert into TS (ID, S, NAZEV) values (5, 7, 'pátý')");
    ASSERT_EQ(s.UkazRadek({QStringLiteral("5")}, true), TSeznamKnihy::Zapsany::Ukazan);
    EXPECT_EQ(klice(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.value(s.current(), 2).toString(), QStringLiteral("pátý"));

    // Another statement: a condition the row no longer passes.
    s.KlicSQL = QStringList{QStringLiteral("select ID, S, NAZEV from TS where (ID = :KLIC_RADKU_1) and S > 10")};
    EXPECT_EQ(s.UkazRadek({QStringLiteral("5")}), TSeznamKnihy::Zapsany::MimoSeznam);
    EXPECT_EQ(klice(), (QList<int>{1, 2, 3, 4}));

    // A statement with a parameter of the list: its value as it stands at each call.
    s.KlicSQL = QStringList{QStringLiteral("select ID, S, NAZEV from TS where (ID = :KLIC_RADKU_1) and S >= :NEJMENE")};
    s.Params.insert(QStringLiteral("NEJMENE"), 8);
    EXPECT_EQ(s.UkazRadek({QStringLiteral("5")}, true), TSeznamKnihy::Zapsany::MimoSeznam);
    s.Params.insert(QStringLiteral("NEJMENE"), 7);
    ASSERT_EQ(s.UkazRadek({QStringLiteral("5")}, true), TSeznamKnihy::Zapsany::Ukazan);
    EXPECT_EQ(klice(), (QList<int>{1, 2, 3, 4, 5}));

    // A statement with a key value the list does not hand over names no row it can place.
    s.KlicSQL = QStringList{QStringLiteral("select ID, S, NAZEV from TS where (ID = :KLIC_RADKU_2)")};
    EXPECT_EQ(s.UkazRadek({QStringLiteral("5")}), TSeznamKnihy::Zapsany::Nelze);
    EXPECT_EQ(klice(), (QList<int>{1, 2, 3, 4, 5}));
}

// A row the key statement gives twice is not placed, and the texts it read
// are not left behind: rows read on later show their own texts.
TEST_F(SeznamTest, ARowNotPlacedLeavesNoTextOfItsOwnBehind)
{
    TSeznamKnihy s;
    s.setDatabase(d.get());
    s.SelectSQL = QStringList{QStringLiteral("select ID, NAZEV from TS order by ID")};
    // Every row of the key comes twice.
    s.KlicSQL = QStringList{QStringLiteral("select ID, NAZEV from TS where (ID = :KLIC_RADKU_1)"),
                            QStringLiteral("union all select ID, NAZEV from TS where (ID = :KLIC_RADKU_1)")};
    s.KeyFields = QStringLiteral("ID");
    s.Poradi = QStringLiteral("ID");
    s.Open(2);
    ASSERT_EQ(s.RecordCount(), 2);
    testsupport::proved(*d, "insert into TS (ID, NAZEV) values (5, 'nový')");
    // The row of 'jiný', not read by the list yet, and then a row of its own text.
    EXPECT_EQ(s.UkazRadek({QStringLiteral("4")}), TSeznamKnihy::Zapsany::Nelze);
    EXPECT_EQ(s.UkazRadek({QStringLiteral("5")}), TSeznamKnihy::Zapsany::Nelze);
    EXPECT_EQ(s.RecordCount(), 2);
    s.FetchAll();
    const int nazev = s.fieldIndex(QStringLiteral("NAZEV"));
    QStringList nazvy;
    for (int r = 0; r < s.RecordCount(); ++r) nazvy << s.value(r, nazev).toString();
    EXPECT_EQ(nazvy.mid(0, 4), (QStringList{QStringLiteral("Žluťoučký kůň"), QString(), QStringLiteral("Žluťoučký kůň"),
                                            QStringLiteral("jiný")}));
}
