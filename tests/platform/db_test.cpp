#include "platform/dbtest.h"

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
