// The statements a database keeps prepared and shares, and the transactions
// its short reads share: what each keeps, and what each lets through.
#include "platform/dbtest.h"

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
