#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

using namespace db;
using testsupport::TempDatabase;

namespace {

// Two databases, each with a table T; the second refuses at commit any
// transaction that wrote the name "ODMITNOUT" (a commit trigger, which a
// two-phase commit runs while preparing).
struct TwoPhaseTest : ::testing::Test {
    TempDatabase tmp1{QStringLiteral("DATA.FDB"), QStringLiteral("a.fdb")};
    TempDatabase tmp2{QStringLiteral("DATA.FDB"), QStringLiteral("b.fdb")};
    std::unique_ptr<Database> d1 = tmp1.connect();
    std::unique_ptr<Database> d2 = tmp2.connect();

    static void exec(Database& d, const QString& sql) { testsupport::proved(d, sql); }
    static int count(Database& d) { return testsupport::pocet(d, "select count(*) from T"); }
    static void insert(Transaction& t, const QString& nazev)
    {
        Query q(t, "insert into T (NAZEV) values (:NAZEV)");
        q.ParamByName("NAZEV").setString(nazev);
        q.ExecQuery();
    }

    void SetUp() override
    {
        for (Database* d : {d1.get(), d2.get()})
            exec(*d, "CREATE TABLE T (NAZEV VARCHAR(30))");
        exec(*d2, "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        exec(*d2, "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                  "IF (EXISTS (SELECT 1 FROM T WHERE NAZEV = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    }
};

} // namespace

TEST_F(TwoPhaseTest, BothCommitOrNeither)
{
    struct Case { const char* second; bool passes; };
    const Case cases[] = {{"dobrý", true}, {"ODMITNOUT", false}};
    int expected = 0;
    for (const Case& c : cases) {
        Transaction t1(*d1), t2(*d2);
        t1.start();
        t2.start();
        insert(t1, QStringLiteral("první"));
        insert(t2, QString::fromUtf8(c.second));
        if (c.passes) {
            commitTwoPhase(t1, t2);
            ++expected;
        } else {
            EXPECT_THROW(commitTwoPhase(t1, t2), DbError) << c.second;
        }
        EXPECT_FALSE(t1.active()) << c.second;
        EXPECT_FALSE(t2.active()) << c.second;
        EXPECT_EQ(count(*d1), expected) << c.second;
        EXPECT_EQ(count(*d2), expected) << c.second;
    }
}

// The fault the two-phase commit removes: committed one after the other, the
// first database keeps the row that the second refused.
TEST_F(TwoPhaseTest, CommitsOneAfterTheOtherLeaveHalfTheWork)
{
    Transaction t1(*d1), t2(*d2);
    t1.start();
    t2.start();
    insert(t1, QStringLiteral("první"));
    insert(t2, QStringLiteral("ODMITNOUT"));
    t1.commit();
    EXPECT_THROW(t2.commit(), DbError);
    t2.rollbackQuietly();
    EXPECT_EQ(count(*d1), 1);
    EXPECT_EQ(count(*d2), 0);
}

TEST_F(TwoPhaseTest, AnInactiveTransactionTakesNoPart)
{
    Transaction t1(*d1), t2(*d2);
    t1.start();
    insert(t1, QStringLiteral("sám"));
    commitTwoPhase(t1, t2);
    EXPECT_EQ(count(*d1), 1);
    EXPECT_FALSE(t2.active());
}
