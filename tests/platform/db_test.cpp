#include <gtest/gtest.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <sys/stat.h>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/events.h"
#include "platform/db/localzone.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/db/sharedreads.h"
#include "support/fixtures.h"
#include "support/hodiny.h"
#include "support/prostredi.h"

using namespace db;
using testsupport::TempDatabase;

namespace {

struct DbTest : ::testing::Test {
    TempDatabase tmp{QStringLiteral("DATA.FDB")};
    std::unique_ptr<Database> d = tmp.connect();

    void exec(const QString& sql) { testsupport::proved(*d, sql); }

    void SetUp() override
    {
        exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY,"
             " KOD CHAR(5) CHARACTER SET WIN1250, CASTKA NUMERIC(18,4), CENA NUMERIC(15,2), D DATE, TS TIMESTAMP,"
             " POZN BLOB SUB_TYPE TEXT CHARACTER SET WIN1250, DATA BLOB SUB_TYPE 0, F DOUBLE PRECISION, S SMALLINT)");
    }
};

} // namespace

TEST(ParseParams, NamesOutsideLiteralsAndComments)
{
    struct Case { const char* sql; const char* text; QStringList names; };
    const Case cases[] = {
        {"select * from T where A = :A and B = :b", "select * from T where A = ? and B = ?", {"A", "B"}},
        {"insert into T values (:X, ':Y', :X)", "insert into T values (?, ':Y', ?)", {"X", "X"}},
        {"select 1 from T -- :C\n where D=:D", "select 1 from T -- :C\n where D=?", {"D"}},
        {"select /* :E */ \"a:b\" from T", "select /* :E */ \"a:b\" from T", {}},
        {"EXECUTE BLOCK (P INTEGER = :P) AS DECLARE V INTEGER; BEGIN V = :P; END",
         "EXECUTE BLOCK (P INTEGER = ?) AS DECLARE V INTEGER; BEGIN V = :P; END", {"P"}},
        {"CREATE PROCEDURE X AS BEGIN :A = 1; END", "CREATE PROCEDURE X AS BEGIN :A = 1; END", {}},
        // the server's "now" is asked of the program's clock, but in a literal, a
        // quoted name, a longer word, a parameter's name, DDL or a block's body
        {"select current_date - 30, 'CURRENT_DATE', \"CURRENT_DATE\" from T where D < Current_Date and X = :CURRENT_DATE",
         "select CAST(? AS DATE) - 30, 'CURRENT_DATE', \"CURRENT_DATE\" from T where D < CAST(? AS DATE) and X = ?",
         {"$DNES", "$DNES", "CURRENT_DATE"}},
        {"update T set TS = CURRENT_TIMESTAMP(3), C = current_time, L = LOCALTIMESTAMP where MY_CURRENT_DATE = :ID",
         "update T set TS = CAST(? AS TIMESTAMP), C = CAST(? AS TIME), L = CAST(? AS TIMESTAMP) where MY_CURRENT_DATE = ?",
         {"$TED", "$CAS", "$TED", "ID"}},
        {"ALTER TABLE T ADD D TIMESTAMP DEFAULT CURRENT_TIMESTAMP", "ALTER TABLE T ADD D TIMESTAMP DEFAULT CURRENT_TIMESTAMP", {}},
        {"EXECUTE BLOCK AS BEGIN UPDATE T SET D = CURRENT_DATE, N = 'CURRENT_DATE'; END",
         "EXECUTE BLOCK AS BEGIN UPDATE T SET D = CAST(DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', "
         "'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO CURRENT_TIMESTAMP) AS DATE), N = 'CURRENT_DATE'; END", {}},
    };
    for (const Case& c : cases) {
        ParsedSql p = parseParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.text, QByteArray(c.text)) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
    }
}

// A statement's today is the program's: a day the machine has not reached, and
// its end, in a select, an insert and a condition; a script sees no parameter.
TEST_F(DbTest, TheStatementsNowIsTheProgramsClock)
{
    const QDateTime okamzik(QDate(2031, 2, 28), QTime(23, 59, 30));
    testsupport::PevnyCas cas(okamzik);
    Transaction t(*d);
    TransactionGuard g(t);
    Query v(t, "insert into T (ID, D, TS) values (:ID, CURRENT_DATE, CURRENT_TIMESTAMP)");
    EXPECT_EQ(v.paramNames(), QStringList{"ID"});
    v.ParamByName("ID").setInteger(7);
    v.ExecQuery();
    Query q(t, "select current_date as DNES, current_timestamp as TED, current_date + 1 as ZITRA,"
               " (select count(*) from T where D = CURRENT_DATE and TS <= current_timestamp) as POCET from RDB$DATABASE");
    EXPECT_TRUE(q.paramNames().isEmpty());
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("DNES").AsDate(), okamzik.date());
    EXPECT_EQ(q.FieldByName("ZITRA").AsDate(), QDate(2031, 3, 1));
    EXPECT_LE(qAbs(q.FieldByName("TED").AsDateTime().secsTo(okamzik)), 5);
    EXPECT_EQ(q.FieldByName("POCET").AsInteger(), 1);
    // a block's body, which runs on the server, and a stamping trigger alike
    Query b(t, "execute block as begin insert into T (ID, D, TS) values (8, current_date, current_timestamp); end");
    b.ExecQuery();
    Query r(t, "select D, TS from T where ID = 8");
    r.ExecQuery();
    EXPECT_EQ(r.FieldByName("D").AsDate(), okamzik.date());
    EXPECT_LE(qAbs(r.FieldByName("TS").AsDateTime().secsTo(okamzik)), 5);
}

TEST_F(DbTest, RoundTripOfEveryType)
{
    const QString czech = QStringLiteral("Příliš žluťoučký kůň");
    {
        Transaction t(*d);
        TransactionGuard g(t);
        Query q(t, "insert into T (ID,NAZEV,KOD,CASTKA,CENA,D,TS,POZN,DATA,F,S) "
                   "values (:ID,:NAZEV,:KOD,:CASTKA,:CENA,:D,:TS,:POZN,:DATA,:F,:S)");
        q.ParamByName("ID").setInteger(1);
        q.ParamByName("nazev").setString(czech);
        q.ParamByName("KOD").setString("AB");
        q.ParamByName("CASTKA").setCurrency(Currency::fromRaw(-123456789012345LL));
        q.ParamByName("CENA").setCurrency(Currency::fromRaw(12345));   // 1.2345 -> 1.23
        q.ParamByName("D").setDate(QDate(2024, 2, 29));
        q.ParamByName("TS").setDateTime(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 120)));
        q.ParamByName("POZN").setString(czech + "\nřádek 2");
        q.ParamByName("DATA").setBytes(QByteArray("\x00\x01\xff", 3));
        q.ParamByName("F").setDouble(0.5);
        q.ParamByName("S").setString("42");
        q.ExecQuery();
        EXPECT_EQ(q.RowsAffected(), 1);
        // Every value of the row before dropped at once, the key set again.
        q.clearParams();
        q.ParamByName("ID").setInteger(2);
        q.ExecQuery();
        g.commit();
    }
    Transaction t(*d, Transaction::ReadOnly);
    Query q(t, "select * from T order by ID");
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("NAZEV").AsString(), czech);
    EXPECT_EQ(q.FieldByName("KOD").AsString(), "AB");
    EXPECT_EQ(q.FieldByName("CASTKA").AsCurrency().raw(), -123456789012345LL);
    EXPECT_EQ(q.fieldType(q.fieldIndex("CASTKA")), Query::Type::Numeric);
    EXPECT_EQ(q.FieldByName("CENA").AsCurrency().raw(), 12300);
    EXPECT_EQ(q.FieldByName("CENA").AsString(), "1.23");
    EXPECT_EQ(q.FieldByName("D").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.FieldByName("D").AsString(), "29.02.2024");
    EXPECT_EQ(q.FieldByName("TS").AsDateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 120)));
    EXPECT_EQ(q.FieldByName("POZN").AsString(), czech + "\nřádek 2");
    EXPECT_EQ(q.FieldByName("DATA").AsBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_DOUBLE_EQ(q.FieldByName("F").AsDouble(), 0.5);
    EXPECT_EQ(q.FieldByName("S").AsInteger(), 42);
    EXPECT_EQ(q.fieldSize(q.fieldIndex("NAZEV")), 30);
    q.Next();
    ASSERT_FALSE(q.Eof());
    for (int i = 1; i < q.fieldCount(); ++i) EXPECT_TRUE(q.field(i).isNull()) << q.fieldName(i).toStdString();
    EXPECT_EQ(q.FieldByName("NAZEV").AsString(), "");
    EXPECT_EQ(q.FieldByName("CASTKA").AsCurrency(), Currency());
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.FieldByName("NENI"), DbError);
    EXPECT_THROW(q.ParamByName("NENI"), DbError);
}

namespace {

// Stored dates and timestamps are local wall-clock times without a zone: the
// edges of the types, leap days, the two days in Prague when the clocks change
// (02:30 does not exist on the first and exists twice on the second), midnight
// and the last tenth of a millisecond of a day.
// `twice`: a wall-clock time that occurs twice in Prague; which of the two
// moments a local QDateTime takes is the C library's pick, so only the wall
// clock is compared there.
struct DatumCase { const char* literal; QDate date; QTime time; bool twice = false; };
const DatumCase kDatumCases[] = {
    {"0001-01-01 00:00:00.0000", QDate(1, 1, 1), QTime(0, 0)},
    {"1858-11-17 00:00:00.0000", QDate(1858, 11, 17), QTime(0, 0)},
    {"1900-01-01 12:00:00.0000", QDate(1900, 1, 1), QTime(12, 0)},
    {"1900-02-28 08:15:30.5000", QDate(1900, 2, 28), QTime(8, 15, 30, 500)},
    {"1970-01-01 00:00:00.0000", QDate(1970, 1, 1), QTime(0, 0)},
    {"2000-02-29 23:59:59.9990", QDate(2000, 2, 29), QTime(23, 59, 59, 999)},
    {"2024-02-29 00:00:00.0000", QDate(2024, 2, 29), QTime(0, 0)},
    {"2026-03-29 02:30:00.0000", QDate(2026, 3, 29), QTime(2, 30)},
    {"2026-10-25 02:30:00.0000", QDate(2026, 10, 25), QTime(2, 30), true},
    {"2026-12-31 23:59:59.9999", QDate(2026, 12, 31), QTime(23, 59, 59, 999)},
    {"2038-01-19 03:14:08.0000", QDate(2038, 1, 19), QTime(3, 14, 8)},
    {"9999-12-31 23:59:59.9999", QDate(9999, 12, 31), QTime(23, 59, 59, 999)},
};

} // namespace

// Each case written as a literal and through the parameters, read back as a
// date, a time, a local date-time and a text: the values are those a local
// QDateTime of the same day and time gives, whatever TZ the test runs under.
TEST_F(DbTest, DatesAndTimesReadBackAsTheSameLocalWallClock)
{
    int id = 0;
    {
        Transaction t(*d);
        TransactionGuard g(t);
        for (const DatumCase& c : kDatumCases) {
            // The server reads the literal itself: all four decimals of the seconds.
            const QString literal = QString::fromLatin1(c.literal);
            Query lit(t, QStringLiteral("insert into T (ID, D, TS) values (:ID, DATE '%1', TIMESTAMP '%2')")
                             .arg(literal.left(10), literal));
            lit.ParamByName("ID").setInteger(++id);
            lit.ExecQuery();
            Query par(t, "insert into T (ID, D, TS) values (:ID, :D, :TS)");
            par.ParamByName("ID").setInteger(++id);
            par.ParamByName("D").setDate(c.date);
            par.ParamByName("TS").setDateTime(QDateTime(c.date, c.time));
            par.ExecQuery();
        }
        g.commit();
    }
    Transaction t(*d, Transaction::ReadOnly);
    Query q(t, "select ID, D, TS from T order by ID");
    q.ExecQuery();
    for (const DatumCase& c : kDatumCases) {
        for (const char* way : {"literal", "parameters"}) {
            SCOPED_TRACE(std::string(c.literal) + " " + way);
            ASSERT_FALSE(q.Eof());
            const QDateTime local(c.date, c.time);
            EXPECT_EQ(q.FieldByName("D").AsDate(), c.date);
            if (QString::fromLatin1(way) == QLatin1String("parameters") && !local.isValid()) {
                // A time the clocks skip makes no valid local QDateTime, and
                // an invalid one is written as no value.
                EXPECT_TRUE(q.FieldByName("TS").isNull());
                q.Next();
                continue;
            }
            // A time the clocks skip is read as the local QDateTime makes it;
            // written from such a QDateTime it is stored as that moved time.
            const bool movedByWrite = QString::fromLatin1(way) == QLatin1String("parameters") && local.time() != c.time;
            const QDateTime expected = movedByWrite ? QDateTime(local.date(), local.time()) : local;
            EXPECT_EQ(q.FieldByName("D").AsDate(), c.date);
            EXPECT_EQ(q.FieldByName("D").AsDateTime(), QDateTime(c.date, QTime(0, 0)));
            const QDateTime ts = q.FieldByName("TS").AsDateTime();
            EXPECT_EQ(ts.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(ts.date(), expected.date());
            EXPECT_EQ(ts.time(), expected.time());
            EXPECT_EQ(ts.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs));
            if (!c.twice) {
                EXPECT_EQ(ts, expected);
                EXPECT_EQ(ts.offsetFromUtc(), expected.offsetFromUtc());
                EXPECT_EQ(q.FieldByName("TS").AsVariant().toDateTime(), expected);
            }
            EXPECT_EQ(q.FieldByName("TS").AsDate(), c.date);
            EXPECT_EQ(q.FieldByName("TS").AsTime(), movedByWrite ? local.time() : c.time);
            EXPECT_EQ(q.FieldByName("TS").AsString(), expected.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")));
            // A time the clocks skip makes no valid local QDateTime, read as before.
            EXPECT_EQ(ts.isValid(), expected.isValid());
            if (expected.isValid()) EXPECT_EQ(q.FieldByName("TS").AsVariant().toDateTime().time(), expected.time());
            q.Next();
        }
    }
    EXPECT_TRUE(q.Eof());
}

// The program names the system's zone in TZ at its start so that the C library
// stops re-reading /etc/localtime for every timestamp; the named zone must give
// every local time the very offset the unnamed one gives.
TEST(LocalTimeZone, NamingTheSystemZoneKeepsEveryLocalTime)
{
    const QByteArray was = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    qunsetenv("TZ");
    ::tzset();
    std::vector<std::pair<qint64, int>> unnamed;
    for (const DatumCase& c : kDatumCases) {
        if (c.twice) continue;
        const QDateTime l(c.date, c.time);
        unnamed.emplace_back(l.toMSecsSinceEpoch(), l.offsetFromUtc());
    }
    pinLocalTimeZone();
    const QByteArray named = qgetenv("TZ");
    ::tzset();
    std::vector<std::pair<qint64, int>> pinned;
    for (const DatumCase& c : kDatumCases) {
        if (c.twice) continue;
        const QDateTime l(c.date, c.time);
        pinned.emplace_back(l.toMSecsSinceEpoch(), l.offsetFromUtc());
    }
    // A TZ already set is left alone.
    qputenv("TZ", "Europe/Prague");
    pinLocalTimeZone();
    const QByteArray kept = qgetenv("TZ");
    if (wasSet) qputenv("TZ", was); else qunsetenv("TZ");
    ::tzset();
    EXPECT_FALSE(named.isEmpty()) << "the zone of /etc/localtime is named";
    EXPECT_EQ(pinned, unnamed) << named.constData();
    EXPECT_EQ(kept, QByteArray("Europe/Prague"));
}

TEST_F(DbTest, CzechCollationAndContaining)
{
    Transaction t(*d);
    Query ins(t, "insert into T (ID, NAZEV) values (:ID, :N)");
    const QStringList names = {"Čáp", "Cukr", "Dům", "chata", "Hora"};
    for (int i = 0; i < names.size(); ++i) {
        ins.ParamByName("ID").setInteger(i);
        ins.ParamByName("N").setString(names[i]);
        ins.ExecQuery();
    }
    Query q(t, "select NAZEV from T where upper(NAZEV) containing :X order by NAZEV");
    q.ParamByName("X").setString(QStringLiteral("ČÁ"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("NAZEV").AsString(), QStringLiteral("Čáp"));
    Query o(t, "select NAZEV from T order by NAZEV");
    QStringList sorted;
    for (o.ExecQuery(); !o.Eof(); o.Next()) sorted << o.FieldByName("NAZEV").AsString();
    // Czech order: C < Č < D < H < CH
    EXPECT_EQ(sorted, (QStringList{"Cukr", "Čáp", "Dům", "Hora", "chata"}));
}

TEST_F(DbTest, GuardRollsBackUnlessCommitted)
{
    Transaction t(*d);
    {
        TransactionGuard g(t);
        Query q(t, "insert into T (ID) values (1)");
        q.ExecQuery();
    }
    EXPECT_FALSE(t.active());
    {
        TransactionGuard g(t);
        Query q(t, "insert into T (ID) values (2)");
        q.ExecQuery();
        t.commitRetaining();
        EXPECT_TRUE(t.active());
        Query q2(t, "insert into T (ID) values (3)");
        q2.ExecQuery();
        // leaving without commit: row 3 goes, row 2 stays (committed retaining)
    }
    Transaction r(*d);
    Query c(r, "select list(ID) as L from T");
    c.ExecQuery();
    EXPECT_EQ(c.FieldByName("L").AsString(), "2");
}

TEST_F(DbTest, RestartDiscardsTheWorkAndRunsOn)
{
    exec("insert into T (ID) values (1)");
    Transaction t(*d);
    Query ins(t, "insert into T (ID) values (2)");
    ins.ExecQuery();
    Query upd(t, "update T set S = 5 where ID = 1");
    upd.ExecQuery();

    t.restart();
    EXPECT_TRUE(t.active());
    // Neither the new row nor the change survives.
    Query c(t, "select count(*) as N, max(S) as S from T");
    c.ExecQuery();
    EXPECT_EQ(c.FieldByName("N").AsInteger(), 1);
    EXPECT_TRUE(c.FieldByName("S").isNull());
    c.Close();
    // The old transaction's lock on row 1 is gone: another attachment may
    // change the row without waiting.
    auto d2 = tmp.connect();
    Transaction t2(*d2);
    Query u2(t2, "update T set S = 7 where ID = 1");
    EXPECT_NO_THROW(u2.ExecQuery());
    t2.commit();
    // The restarted transaction does work and commits as any other.
    ins.ExecQuery();
    t.commit();
    Transaction r(*d);
    Query l(r, "select count(*) as N, max(S) as S from T where ID in (1, 2)");
    l.ExecQuery();
    EXPECT_EQ(l.FieldByName("N").AsInteger(), 2);
    EXPECT_EQ(l.FieldByName("S").AsInteger(), 7);
}

TEST_F(DbTest, RestartOfAnInactiveTransactionJustStarts)
{
    exec("insert into T (ID) values (1)");
    Transaction t(*d);
    ASSERT_FALSE(t.active());
    t.restart();
    ASSERT_TRUE(t.active());
    Query ins(t, "insert into T (ID) values (2)");
    ins.ExecQuery();
    t.commit();
    // After a commit the transaction is inactive again; restart starts it and
    // the committed row stays.
    ASSERT_FALSE(t.active());
    t.restart();
    EXPECT_TRUE(t.active());
    Query c(t, "select count(*) as N from T");
    c.ExecQuery();
    EXPECT_EQ(c.FieldByName("N").AsInteger(), 2);
}

TEST_F(DbTest, ErrorsCarryCodes)
{
    Transaction t(*d);
    try {
        Query q(t, "select * from NEEXISTUJE");
        q.ExecQuery();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -204);
        EXPECT_EQ(e.fbCode(), 335544569L);
        EXPECT_TRUE(e.text().contains("NEEXISTUJE"));
    }
    // a lock conflict between two attachments with nowait
    exec("insert into T (ID) values (7)");
    auto d2 = tmp.connect();
    Transaction t1(*d), t2(*d2);
    Query u1(t1, "update T set S = 1 where ID = 7");
    u1.ExecQuery();
    Query u2(t2, "update T set S = 2 where ID = 7");
    try {
        u2.ExecQuery();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.sqlCode() << " " << e.fbCode();
    }
    // a text longer than its column
    Query tooLong(t1, "insert into T (ID, KOD) values (8, :K)");
    tooLong.ParamByName("K").setString("ABCDEFG");
    EXPECT_THROW(tooLong.ExecQuery(), DbError);
}

TEST(DbConnect, MissingFileIsTheIoError)
{
    QTemporaryDir dir;
    Database d;
    try {
        d.connect({}, dir.filePath("none.fdb"), testsupport::dbUser(), testsupport::dbPassword());
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingFile()) << e.sqlCode() << " " << e.fbCode() << " " << e.text().toStdString();
    }
    EXPECT_FALSE(d.connected());
}

TEST(DbConnect, UnreachableServerIsNotTheIoError)
{
    QTemporaryDir dir;
    Database d;
    try {
        d.connect("127.0.0.1/1", dir.filePath("none.fdb"), testsupport::dbUser(), testsupport::dbPassword());
        FAIL();
    } catch (const DbError& e) {
        EXPECT_FALSE(e.isMissingFile());
    }
}

TEST_F(DbTest, ReconnectMakesStatementsPrepareAgain)
{
    Transaction t(*d);
    Query q(t, "select count(*) as N from T");
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
    d->disconnect();
    EXPECT_FALSE(t.active());
    d->connect({}, tmp.path(), testsupport::dbUser(), testsupport::dbPassword());
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

// The service manager's answers as they come while an action runs and at
// its end. An empty line with "not ready" after it came under load in the
// middle of a backup: taken for the end, the backup's file was used half
// written.
TEST(ServiceReply, OnlyTheEndOfTheActionEndsItsOutput)
{
    using detail::ServiceReply;
    const unsigned char line = isc_info_svc_line, eof = isc_info_svc_to_eof;
    struct Pripad {
        const char* co;
        unsigned char item;
        std::vector<unsigned char> odpoved;
        ServiceReply::Kind ceka;
        unsigned delka;
    };
    const Pripad pripady[] = {
        {"a line", line, {line, 3, 0, 'a', 'b', 'c', isc_info_end}, ServiceReply::Output, 3},
        {"an empty line, then the end", line, {line, 0, 0, isc_info_end}, ServiceReply::End, 0},
        {"an empty line, not ready", line, {line, 0, 0, isc_info_data_not_ready, isc_info_end}, ServiceReply::NotReady, 0},
        {"an empty line, timed out", line, {line, 0, 0, isc_info_svc_timeout, isc_info_end}, ServiceReply::NotReady, 0},
        {"not ready alone", line, {isc_info_data_not_ready, isc_info_end}, ServiceReply::NotReady, 0},
        {"another item", line, {isc_info_svc_version, 4, 0, 0, 0, isc_info_end}, ServiceReply::End, 0},
        {"a length past the answer", line, {line, 200, 0, 'a'}, ServiceReply::End, 0},
        {"a piece of the output", eof, {eof, 2, 0, 'x', 'y', isc_info_truncated}, ServiceReply::Output, 2},
        {"an empty piece, more to come", eof, {eof, 0, 0, isc_info_truncated}, ServiceReply::NotReady, 0},
        {"an empty piece, not ready", eof, {eof, 0, 0, isc_info_data_not_ready}, ServiceReply::NotReady, 0},
        {"an empty piece, the end", eof, {eof, 0, 0, isc_info_end}, ServiceReply::End, 0},
        {"an empty line, truncated", line, {line, 0, 0, isc_info_truncated}, ServiceReply::End, 0},
        {"nothing", line, {}, ServiceReply::End, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const ServiceReply r = detail::readServiceReply(p.odpoved.data(), p.odpoved.size(), p.item);
        EXPECT_EQ(r.kind, p.ceka);
        EXPECT_EQ(r.length, p.delka);
        if (r.kind == ServiceReply::Output) {
            EXPECT_EQ(r.data, p.odpoved.data() + 3);
        }
    }
}

TEST_F(DbTest, BackupAndRestoreRoundTrip)
{
    exec("insert into T (ID, NAZEV, CASTKA) values (1, 'Účetní', 10.5)");
    exec("insert into T (ID, NAZEV, CASTKA) values (2, 'Sklad', -3)");
    d->disconnect();
    QTemporaryDir dir;
    const QString fbk = dir.filePath("zal.fbk"), copy = dir.filePath("obnova.fdb");
    ServiceLogin login{{}, testsupport::dbUser(), testsupport::dbPassword()};
    QStringList lines;
    backupDatabase(login, tmp.path(), fbk, true, [&](const QString& l) { lines << l; });
    EXPECT_TRUE(QFile::exists(fbk));
    EXPECT_GT(lines.size(), 5);
    restoreDatabase(login, fbk, copy, false);
    auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(copy).constData(), &st);
        return st.st_ino;
    };
    const auto first = inode();
    // a plain restore never writes over a database; the safe one replaces it
    // (nobody uses it) without asking, the copy coming in whole
    EXPECT_THROW(restoreDatabase(login, fbk, copy, false), DbError);
    EXPECT_THROW(restoreDatabaseSafely(login, fbk, copy, RestoreTarget::KeepExisting, false), DbError);
    EXPECT_EQ(inode(), first);
    restoreDatabaseSafely(login, fbk, copy, RestoreTarget::ReplaceExisting, false);
    EXPECT_NE(inode(), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file stays";
    Database r;
    r.connect({}, copy, testsupport::dbUser(), testsupport::dbPassword());
    Transaction t(r);
    Query q(t, "select ID, NAZEV, CASTKA from T order by ID");
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("NAZEV").AsString(), QStringLiteral("Účetní"));
    EXPECT_EQ(q.FieldByName("CASTKA").AsCurrency(), Currency::fromRaw(105000));
    q.Next();
    EXPECT_EQ(q.FieldByName("CASTKA").AsCurrency(), Currency::fromInt(-3));
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST(DbServices, CorruptBackupFailsAndLeavesNoDatabase)
{
    QTemporaryDir dir;
    const QString fbk = dir.filePath("bad.fbk"), target = dir.filePath("x.fdb");
    QFile f(fbk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ServiceLogin login{{}, testsupport::dbUser(), testsupport::dbPassword()};
    EXPECT_THROW(restoreDatabase(login, fbk, target, false), DbError);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DbTest, EventsReachTheUiThreadOncePerName)
{
    EventListener l(*d);
    QSignalSpy spy(&l, &EventListener::eventFired);
    l.registerEvent("ZMENA");
    l.registerEvent("ZMENA");
    EXPECT_EQ(l.events(), QStringList{"ZMENA"});
    auto d2 = tmp.connect();
    {
        Transaction t(*d2);
        Query q(t, "EXECUTE BLOCK AS BEGIN POST_EVENT 'ZMENA'; END");
        q.ExecQuery();
        t.commit();
    }
    QElapsedTimer timer;
    timer.start();
    while (spy.isEmpty() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), "ZMENA");
}

TEST_F(DbTest, RowCountAndRepeatedNameLookups)
{
    Transaction t(*d);
    Query ins(t, "insert into T (ID, NAZEV) select RDB$RELATION_ID, 'x' from RDB$RELATIONS where RDB$RELATION_ID < 5");
    ins.ExecQuery();
    t.commitRetaining();
    EXPECT_EQ(ins.RowsAffected(), 5);   // still known after the commit
    // the same column name twice, looked up in a loop: the first one wins every time
    Query q(t, "select ID, NAZEV, ID * 10 as ID2, NAZEV as nazev2 from T order by ID");
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next(), ++n) {
        EXPECT_EQ(q.FieldByName("id2").AsInteger(), q.FieldByName("ID").AsInteger() * 10);
        EXPECT_EQ(q.FieldByName("Nazev").AsString(), "x");
        EXPECT_EQ(q.FieldByName("NAZEV2").AsString(), "x");
    }
    EXPECT_EQ(n, 5);
    d->disconnect();
    EXPECT_EQ(ins.RowsAffected(), 5);   // a count once read stays
}

TEST_F(DbTest, AStatementIsPreparedOncePerAttachmentAndSharedInTurn)
{
    exec("insert into T (ID, NAZEV) values (1, 'a')");
    exec("insert into T (ID, NAZEV) values (2, 'b')");
    d->releaseStatements();
    const QString sql = QStringLiteral("select NAZEV from T where ID >= :OD order by ID");
    Transaction t(*d, Transaction::ReadOnly);
    auto prvni = [&](int od) {
        Query q(t, sql);
        q.ParamByName("OD").setInteger(od);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString();
    };
    EXPECT_EQ(prvni(1), "a");
    EXPECT_EQ(d->keptStatements(), 1u);   // kept when its query ended
    EXPECT_EQ(prvni(2), "b");
    EXPECT_EQ(d->keptStatements(), 1u);   // taken and given back, not prepared anew
    // Two open cursors of one text: each query has a statement of its own.
    Query a(t, sql), b(t, sql);
    a.ParamByName("OD").setInteger(1);
    b.ParamByName("OD").setInteger(2);
    a.ExecQuery();
    b.ExecQuery();
    EXPECT_EQ(d->keptStatements(), 0u);
    EXPECT_EQ(a.field(0).AsString(), "a");
    EXPECT_EQ(b.field(0).AsString(), "b");
    a.Next();
    EXPECT_EQ(a.field(0).AsString(), "b");
    b.Next();
    EXPECT_TRUE(b.Eof());
    a.setSql("select 1 from RDB$DATABASE");
    EXPECT_EQ(d->keptStatements(), 1u);
    // A statement made for one occasion goes when its query ends.
    {
        Query jednou(t, QStringLiteral("select count(*) from T"));
        jednou.setKept(false);
        jednou.ExecQuery();
        EXPECT_EQ(jednou.field(0).AsInteger(), 2);
    }
    EXPECT_EQ(d->keptStatements(), 1u);
    t.commit();
    d->disconnect();
    EXPECT_EQ(d->keptStatements(), 0u);
}

TEST_F(DbTest, ATextIsScannedForParametersOnceAndEachQueryKeepsItsOwnValues)
{
    exec("insert into T (ID, NAZEV, KOD) values (1, 'a', 'X')");
    exec("insert into T (ID, NAZEV, KOD) values (2, 'b', 'Y')");
    exec("insert into T (ID, NAZEV, KOD) values (3, 'c', 'X')");
    // Texts unlike any other test's, so that the first query of each scans it.
    struct Case {
        QString sql;
        QStringList jmena;            // the names as given back (sorted)
        QList<QList<int>> hodnoty;    // one query's value of each name, in that order
        QStringList vysledky;         // what each of those queries selects
    };
    const QList<Case> cases = {
        {"select NAZEV from T where ID = :ID /* scan 1 */", {"ID"}, {{1}, {3}}, {"a", "c"}},
        {"select count(*) from T where ID >= :od and ID <= :DO -- scan 2\n", {"DO", "OD"}, {{3, 2}, {1, 1}}, {"2", "1"}},
        {"select NAZEV from T where ID = :X or (ID = :X + 1 and KOD = ':X') /* scan 3 */", {"X"}, {{2}, {1}}, {"b", "a"}},
        {"EXECUTE BLOCK (P INTEGER = :P) RETURNS (R INTEGER) AS BEGIN R = :P * 2; SUSPEND; END",
         {"P"}, {{21}, {-4}}, {"42", "-8"}},
    };
    Transaction t(*d, Transaction::ReadOnly);
    for (const Case& c : cases) {
        const uint64_t pred = parsedSqlCount();
        // The queries of one text open at once, each with its own values.
        std::vector<std::unique_ptr<Query>> dotazy;
        for (const QList<int>& h : c.hodnoty) {
            auto q = std::make_unique<Query>(t, c.sql);
            QStringList jmena = q->paramNames();
            jmena.sort();
            EXPECT_EQ(jmena, c.jmena) << c.sql.toStdString();
            for (qsizetype i = 0; i < h.size(); ++i) {
                EXPECT_TRUE(q->hasParam(c.jmena[i].toLower()));
                q->ParamByName(c.jmena[i].toLower()).setInteger(h[i]);
            }
            EXPECT_FALSE(q->hasParam("NIKDE"));
            q->ExecQuery();
            dotazy.push_back(std::move(q));
        }
        for (size_t i = 0; i < dotazy.size(); ++i) {
            ASSERT_FALSE(dotazy[i]->Eof()) << c.sql.toStdString();
            EXPECT_EQ(dotazy[i]->field(0).AsString(), c.vysledky[qsizetype(i)]) << c.sql.toStdString();
        }
        EXPECT_EQ(parsedSqlCount() - pred, 1u) << c.sql.toStdString();
        // A text given again to a query already made takes the same scan.
        dotazy.front()->setSql(c.sql);
        EXPECT_EQ(parsedSqlCount() - pred, 1u) << c.sql.toStdString();
    }
}

// A statement run again by the next query of its text writes what that query
// set and nothing the last run left in its buffers; a text made afresh at the
// place of an earlier one, or changed after a query was made from it, is the
// text the query runs.
TEST_F(DbTest, AStatementRunAgainCarriesOnlyItsOwnValues)
{
    const QString vloz = QStringLiteral("insert into T (ID, NAZEV, KOD, CASTKA, D) values (:ID, :NAZEV, :KOD, :CASTKA, :D)");
    struct Hodnoty { int id; QString nazev, kod; std::optional<Currency> castka; QDate d; };
    const std::vector<Hodnoty> radky = {
        {1, QStringLiteral("Dlouhý název odběratele s.r.o."), QStringLiteral("ABCDE"), Currency::fromRaw(123456), QDate(2024, 3, 15)},
        {2, QStringLiteral("x"), QStringLiteral("Y"), std::nullopt, QDate()},
        {3, QString(), QString(), Currency(), QDate(2024, 1, 1)},
    };
    {
        Transaction t(*d);
        for (const Hodnoty& h : radky) {
            Query q(t, vloz);
            q.ParamByName(QStringLiteral("ID")).setInteger(h.id);
            if (!h.nazev.isNull()) q.ParamByName(QStringLiteral("NAZEV")).setString(h.nazev);
            if (!h.kod.isNull()) q.ParamByName(QStringLiteral("KOD")).setString(h.kod);
            if (h.castka) q.ParamByName(QStringLiteral("CASTKA")).setCurrency(*h.castka);
            q.ParamByName(QStringLiteral("D")).setDate(h.d);
            q.ExecQuery();
        }
        t.commit();
    }
    Transaction t(*d, Transaction::ReadOnly);
    QStringList precteno;
    for (int id = 1; id <= 3; ++id) {
        // Texts made afresh each time, as a text built for a call is.
        const QString sql = QStringLiteral("select NAZEV, KOD, CASTKA, D, octet_length(NAZEV) from T where ID = %1").arg(id);
        Query q(t, sql);
        q.ExecQuery();
        ASSERT_FALSE(q.Eof());
        QStringList h;
        for (int i = 0; i < 5; ++i) h << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).AsString());
        precteno << h.join(QLatin1Char('|'));
    }
    EXPECT_EQ(precteno, (QStringList{QStringLiteral("Dlouhý název odběratele s.r.o.|ABCDE|12.3456|15.03.2024|30"),
                                     QStringLiteral("x|Y|null|null|1"), QStringLiteral("null|null|0|01.01.2024|null")}));

    // A query of a kept statement's text that finds no row reads nothing of
    // the row an earlier query of the text fetched.
    const QString klicem = QStringLiteral("select NAZEV, ID, CASTKA from T where ID = :ID /* kept, then none */");
    const auto ctiPrazdne = [&](int id) {
        Query q(t, klicem);
        q.ParamByName(QStringLiteral("ID")).setInteger(id);
        q.ExecQuery();
        return QStringList{q.Eof() ? QStringLiteral("eof") : QStringLiteral("row"), q.field(0).AsString(),
                           QString::number(q.field(1).AsInteger()), q.field(2).AsCurrency().toString()};
    };
    const QStringList nic = ctiPrazdne(999);
    EXPECT_EQ(nic.first(), QStringLiteral("eof"));
    EXPECT_EQ(ctiPrazdne(1).mid(0, 3), (QStringList{QStringLiteral("row"), QStringLiteral("Dlouhý název odběratele s.r.o."),
                                                    QStringLiteral("1")}));
    EXPECT_EQ(ctiPrazdne(999), nic);

    QString sql = QStringLiteral("select NAZEV from T where ID = :ID /* changed after use */");
    sql.detach();
    {
        Query q(t, sql);
        q.ParamByName(QStringLiteral("ID")).setInteger(1);
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsString(), QStringLiteral("Dlouhý název odběratele s.r.o."));
    }
    sql.replace(QStringLiteral("NAZEV from T where ID = :ID"), QStringLiteral("KOD from T where ID = :CISLO"));
    Query q(t, sql);
    EXPECT_FALSE(q.hasParam(QStringLiteral("ID")));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(2);
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsString(), QStringLiteral("Y"));
}

TEST_F(DbTest, KeptStatementsDoNotHoldOffMetadataChanges)
{
    // A second attachment of this process has read the table too.
    std::unique_ptr<Database> druha = tmp.connect();
    for (Database* db : {d.get(), druha.get()}) {
        Transaction t(*db);
        Query q(t, "select * from T");
        q.ExecQuery();
        t.commit();
    }
    ASSERT_GE(druha->keptStatements(), 1u);
    // A column added and the table then read again through the same text in
    // either attachment: the new shape shows.
    exec("alter table T add NOVY INTEGER");
    EXPECT_EQ(druha->keptStatements(), 0u);
    for (Database* db : {d.get(), druha.get()}) {
        Transaction t(*db);
        Query q(t, "select * from T");
        q.ExecQuery();
        EXPECT_GE(q.fieldIndex("NOVY"), 0);
    }
    // A query that outlives its attachment lets go of its statement quietly.
    {
        auto tr = std::make_unique<Transaction>(*druha);
        Query pozdni(*tr, "select 1 from RDB$DATABASE");
        pozdni.ExecQuery();
        tr.reset();
        druha.reset();
    }
    // The table dropped while the attachment keeps statements that read it.
    {
        Transaction t(*d);
        Query q(t, "select count(*) from T");
        q.ExecQuery();
        t.commit();
    }
    ASSERT_GE(d->keptStatements(), 1u);
    EXPECT_NO_THROW(exec("drop table T"));
    Transaction t(*d);
    EXPECT_FALSE(tableExists(t, "T"));
}

TEST_F(DbTest, StatementsPreparedAheadServeTheFirstQueryOfTheirTextAndTheRestPrepareAsBefore)
{
    exec("insert into T (ID, NAZEV) values (1, 'a')");
    d->disconnect();
    const QString u = testsupport::dbUser(), p = testsupport::dbPassword();
    // Texts as the server gets them; one names a table that is not there.
    attachAhead({}, tmp.path(), u, p,
                {QByteArrayLiteral("select NAZEV from T where ID = ?"), QByteArrayLiteral("select NIC from NENI"),
                 QByteArrayLiteral("select * from T")});
    // Asked again before it is taken: the same attempt, with its statements.
    attachAhead({}, tmp.path(), u, p, {});
    EXPECT_EQ(attachedAheadPending(), 1);
    d->connect({}, tmp.path(), u, p);
    EXPECT_EQ(attachedAheadPending(), 0);
    EXPECT_EQ(d->keptStatements(), 2u);
    const uint64_t pred = Database::preparedCountOfThisThread();
    {
        Transaction t(*d, Transaction::ReadOnly);
        Query q(t, "select NAZEV from T where ID = :ID");
        q.ParamByName("ID").setInteger(1);
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsString(), "a");
        EXPECT_EQ(Database::preparedCountOfThisThread(), pred);
        // The one that did not prepare ahead tells why when its query runs.
        Query chybna(t, "select NIC from NENI");
        try {
            chybna.ExecQuery();
            ADD_FAILURE() << "a missing table prepared";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlCode(), -204) << e.text().toStdString();
        }
        EXPECT_EQ(Database::preparedCountOfThisThread(), pred + 1);
    }
    // A column added after they were prepared: the statement prepared ahead
    // goes with the change and the new shape shows.
    exec("alter table T add NOVY INTEGER");
    {
        Transaction t(*d, Transaction::ReadOnly);
        Query q(t, "select * from T");
        q.ExecQuery();
        EXPECT_GE(q.fieldIndex("NOVY"), 0);
    }
    // Statements prepared ahead in an attachment nobody took hold nothing back
    // once it is dropped: the table they read can go.
    d->disconnect();
    attachAhead({}, tmp.path(), u, p, {QByteArrayLiteral("select * from T"), QByteArrayLiteral("select count(*) from T")});
    dropAttachedAhead();
    EXPECT_EQ(attachedAheadPending(), 0);
    d->connect({}, tmp.path(), u, p);
    EXPECT_EQ(d->keptStatements(), 0u);
    EXPECT_NO_THROW(exec("drop table T"));
    Transaction t(*d);
    EXPECT_FALSE(tableExists(t, "T"));
}

TEST_F(DbTest, TheTransactionNumberIsTheServersAndChangesWithEachStart)
{
    Transaction t(*d);
    EXPECT_EQ(t.id(), 0);
    t.start();
    Query q(t, "select CURRENT_TRANSACTION from RDB$DATABASE");
    q.ExecQuery();
    const int64_t prvni = t.id();
    EXPECT_EQ(prvni, q.field(0).AsInt64());
    t.restart();
    EXPECT_GT(t.id(), prvni);
}

// Reads within a shared-reads scope run in one engine transaction; a
// transaction that wrote ends as asked, and what reads left is rolled back with
// the scope (or a disconnect), so nothing of it holds on.
TEST_F(DbTest, SharedReadsShareOneTransactionUntilOneWrites)
{
    exec("insert into T (ID, NAZEV) values (1, 'jedna')");
    const auto cislo = [](Transaction& t) {
        Query q(t, "select CURRENT_TRANSACTION from RDB$DATABASE");
        q.ExecQuery();
        return q.field(0).AsInt64();
    };
    const auto pocet = [](Transaction& t) {
        Query q(t, "select count(*) from T");
        q.ExecQuery();
        return q.field(0).AsInteger();
    };
    {
        SharedReads sdilene(*d);
        Transaction a(*d), b(*d), ro(*d, Transaction::ReadOnly);
        const uint64_t zahajeno = Database::startedTransactionCount();
        TransactionGuard ga(a, TransactionGuard::Fresh);
        const int64_t prvni = cislo(a);
        a.restart();
        EXPECT_EQ(cislo(a), prvni) << "a restart after reads goes on in the same transaction";
        a.commit();
        EXPECT_FALSE(a.active());
        {
            TransactionGuard gb(b, TransactionGuard::Fresh);
            EXPECT_EQ(cislo(b), prvni) << "another transaction of the mode takes it over";
            b.commitRetaining();
            EXPECT_EQ(cislo(b), prvni);
        }
        EXPECT_NE(cislo(ro), prvni) << "a read-only transaction is a transaction of its own";
        ro.rollback();
        EXPECT_EQ(Database::startedTransactionCount() - zahajeno, 2u);

        // A row another transaction commits is seen by the shared reads at once.
        {
            Transaction jiny(*d);
            TransactionGuard g(jiny);
            Query(jiny, "insert into T (ID) values (2)").ExecQuery();
            g.commit();
        }
        a.start();
        EXPECT_EQ(pocet(a), 2);

        // A write ends as asked: rolled back, the row is gone and a new transaction follows.
        Query(a, "insert into T (ID) values (3)").ExecQuery();
        a.rollback();
        b.start();
        EXPECT_NE(cislo(b), prvni);
        EXPECT_EQ(pocet(b), 2);
        Query(b, "insert into T (ID) values (4)").ExecQuery();
        b.commit();
        a.start();
        EXPECT_EQ(pocet(a), 3);
        a.rollback();
    }
    // Nothing of the scope stays open: the table can be dropped at once.
    EXPECT_NO_THROW(exec("drop table T"));
}

// Within a shared-reads scope reads of both modes in turn (the start-up's mix)
// keep one engine transaction of each mode, and savepoints set and released
// around reads (the parameter loads') do not count as writes: the reads that
// follow go on in the transaction of their mode.
TEST_F(DbTest, SharedReadsKeepOneTransactionOfEachModeAndSavepointsDoNotWrite)
{
    const auto cislo = [](Transaction& t) {
        Query q(t, "select CURRENT_TRANSACTION from RDB$DATABASE");
        q.ExecQuery();
        return q.field(0).AsInt64();
    };
    SharedReads sdilene(*d);
    const uint64_t zahajeno = Database::startedTransactionCount();
    int64_t rw = 0, ro = 0;
    for (int i = 0; i < 3; ++i) {
        {
            Transaction a(*d);
            a.start();
            Query(a, "SAVEPOINT CTENI").ExecQuery();
            const int64_t c = cislo(a);
            Query(a, "RELEASE SAVEPOINT CTENI ONLY").ExecQuery();
            if (i == 0) rw = c;
            EXPECT_EQ(c, rw) << "read-write round " << i;
            a.commit();
        }
        {
            Transaction b(*d, Transaction::ReadOnly);
            b.start();
            const int64_t c = cislo(b);
            if (i == 0) ro = c;
            EXPECT_EQ(c, ro) << "read-only round " << i;
            b.rollback();
        }
    }
    EXPECT_NE(rw, ro);
    EXPECT_EQ(Database::startedTransactionCount() - zahajeno, 2u);
    // A write still ends its transaction as asked.
    {
        Transaction a(*d);
        a.start();
        Query(a, "insert into T (ID) values (7)").ExecQuery();
        a.rollback();
        a.start();
        EXPECT_NE(cislo(a), rw);
        a.rollback();
    }
}

// A short read within shared reads runs on the kept read-write transaction
// that has only read (no transaction of its own), gives it back for the next
// writer, and refuses a write through it as a read-only one does; without
// shared reads it is a read-only transaction of its own.
TEST_F(DbTest, AShortReadTakesTheKeptReadWriteTransactionAndWritesNothing)
{
    const auto cislo = [](Transaction& t) {
        Query q(t, "select CURRENT_TRANSACTION from RDB$DATABASE");
        q.ExecQuery();
        return q.field(0).AsInt64();
    };
    {
        SharedReads sdilene(*d);
        const uint64_t zahajeno = Database::startedTransactionCount();
        int64_t rw = 0;
        {
            Transaction a(*d);
            a.start();
            rw = cislo(a);
            a.commit();
        }
        {
            Transaction s(*d, Transaction::ShortRead);
            s.start();
            EXPECT_EQ(cislo(s), rw);
            EXPECT_THROW(Query(s, "insert into T (ID) values (8)").ExecQuery(), DbError);
            EXPECT_THROW(Query(s, "execute block as begin insert into T (ID) values (9); end").ExecQuery(), DbError);
            s.commit();
        }
        {
            // the writer after it takes the same transaction and its write stands
            Transaction a(*d);
            a.start();
            EXPECT_EQ(cislo(a), rw);
            Query(a, "insert into T (ID) values (10)").ExecQuery();
            a.commit();
        }
        EXPECT_EQ(Database::startedTransactionCount() - zahajeno, 1u);
    }
    Transaction k(*d, Transaction::ReadOnly);
    k.start();
    Query q(k, "select count(*) from T where ID in (8, 9, 10)");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInt64(), 1);
    k.rollback();
    // without shared reads a short read is read-only: the engine refuses the write
    Transaction s(*d, Transaction::ShortRead);
    s.start();
    EXPECT_THROW(Query(s, "insert into T (ID) values (11)").ExecQuery(), DbError);
    s.rollback();
}

// The read-only transaction an attachment keeps for short reads: one engine
// transaction for every read, each read seeing what is committed when it runs;
// it holds back neither the oldest active transaction nor a change of the
// tables it read, and a disconnect ends it.
TEST_F(DbTest, TheKeptReadingSeesEachCommitAndHoldsNothingBack)
{
    const auto jedno = [](Transaction& t, const char* sql) {
        Query q(t, sql);
        q.ExecQuery();
        return q.field(0).AsInt64();
    };
    Transaction& kept = d->keptReads();
    const int64_t cislo = jedno(kept, "select CURRENT_TRANSACTION from RDB$DATABASE");
    EXPECT_EQ(jedno(kept, "select count(*) from T"), 0);
    exec("insert into T (ID, NAZEV) values (1, 'jedna')");
    const uint64_t zahajeno = Database::startedTransactionCount();
    EXPECT_EQ(&d->keptReads(), &kept);
    EXPECT_EQ(jedno(d->keptReads(), "select count(*) from T"), 1) << "a row committed after it began";
    EXPECT_EQ(jedno(kept, "select CURRENT_TRANSACTION from RDB$DATABASE"), cislo);
    EXPECT_EQ(Database::startedTransactionCount(), zahajeno);
    {
        Transaction t(*d, Transaction::ReadOnly);
        EXPECT_GT(jedno(t, "select MON$OLDEST_ACTIVE from MON$DATABASE"), cislo);
    }
    EXPECT_NO_THROW(exec("alter table T add X integer"));
    EXPECT_EQ(jedno(kept, "select count(X) from T"), 0);
    d->disconnect();
    EXPECT_FALSE(kept.active());
    d = tmp.connect();
    EXPECT_NE(jedno(d->keptReads(), "select CURRENT_TRANSACTION from RDB$DATABASE"), cislo);
}
