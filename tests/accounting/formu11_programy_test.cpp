// Several programs on one journal: the writer program the other tests start,
// two programs writing at once, a program killed in the middle of a write, and
// two workstations on a Firebird server.
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSet>
#include <QThread>
#include "deniktest.h"
#include "support/serverfb.h"

// This body runs in a child process. The parent passes its settings in environment variables and
// reads the result from standard output, one ZAPSANO= or CHYBA= line for each attempted document.
// In an ordinary run of the whole suite the variable is missing and the test skips itself.
TEST_F(DenikTest, WriterProgramOfTheTestsWithSeveralPrograms)
{
    if (qEnvironmentVariableIsEmpty("KORVAN_TEST_DENIK_DATA")) GTEST_SKIP() << "started only by the tests below";
    inst.dm().workDir = logDir.path();
    // An unset or unreadable count gives 0, and the loop below then writes no document.
    const int pocet = qEnvironmentVariableIntValue("KORVAN_TEST_DENIK_POCET");
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    if (qEnvironmentVariableIsSet("KORVAN_TEST_DENIK_ZABIJ"))
        // Stopped between the whole write and its commit, where a crash would hurt most.
        k->poPraciUkonu = [](TTransakceKnihy&) {
            printf("PRED_POTVRZENIM\n");
            // Standard output into a pipe is buffered. Without the flush the marker would stay in
            // this process and the parent would wait for it in vain.
            fflush(stdout);
            for (;;) QThread::sleep(1);   // the test ends this program now
        };
    for (int i = 0; i < pocet; ++i) {
        // Each document has two rows, which is why the parents expect twice as many rows as
        // documents.
        vlozRadky(k, {{"501000", "395000", "10.00"}, {"501000", "395000", "5.00"}});
        // Messages pile up in the responder, so without this a refusal of one document would be
        // reported for the following ones too.
        odpovedi.clear();
        k->btnZapsatClick();
        if (!odpovedi.texts().isEmpty()) printf("CHYBA=%s\n", odpovedi.texts().join("; ").toUtf8().constData());
        else printf("ZAPSANO=%lld\n", static_cast<long long>(k->klic2.toLongLong()));
        // Each result is handed over at once, so it is not lost if the process ends early.
        fflush(stdout);
    }
    k->btnZrusitClick();
}

namespace {

// Starts this same test executable again, limited to the writer test, and returns without waiting
// for it. The caller owns the process; destroying a QProcess that still runs kills it, so a failed
// ASSERT in the caller leaves no writer behind.
std::unique_ptr<QProcess> spustZapisovace(const QString& sys, const QString& data, int pocet, bool zabij,
                                          const QString& server = {})
{
    auto p = std::make_unique<QProcess>();
    // The child gets the parent's whole environment and the settings on top, because
    // setProcessEnvironment replaces the environment instead of adding to it.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    if (!server.isEmpty()) e.insert("KORVAN_TEST_DENIK_SERVER", server);
    e.insert("KORVAN_TEST_DENIK_SYS", sys);
    e.insert("KORVAN_TEST_DENIK_DATA", data);
    e.insert("KORVAN_TEST_DENIK_POCET", QString::number(pocet));
    // The writer looks only at whether this variable is set, so it must be left out, not set to 0,
    // when the write is to finish.
    if (zabij) e.insert("KORVAN_TEST_DENIK_ZABIJ", "1");
    p->setProcessEnvironment(e);
    // The filter holds the full name of the writer test. If that test is renamed, the name must
    // change here too, or the child writes nothing.
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=DenikTest.WriterProgramOfTheTestsWithSeveralPrograms", "--gtest_brief=1"});
    return p;
}

}   // namespace

TEST_F(DenikTest, TwoProgramsWritingAtOnceGetEveryNumberOnceAndLoseNoRow)
{
    // Both programs keep the databases open while this program does not write.
    const int pocet = 12;
    // Both writers are started before either is waited for, otherwise they would run one after the
    // other and never compete for a number.
    auto a = spustZapisovace(sys.path(), data.path(), pocet, false);
    auto b = spustZapisovace(sys.path(), data.path(), pocet, false);
    QStringList cisla, chyby;
    for (QProcess* p : {a.get(), b.get()}) {
        // Waiting in a fixed order is enough: QProcess keeps the output of the second writer until
        // it is read.
        ASSERT_TRUE(p->waitForFinished(300000)) << "a writer did not finish";
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().right(2000).toStdString();
        const QByteArray vystup = p->readAllStandardOutput();
        for (const QString& l : QString::fromUtf8(vystup).split('\n')) {
            // The prefix has 8 characters, so "ZAPSANO=24000001" leaves "24000001"; "CHYBA=" below
            // has 6.
            if (l.startsWith("ZAPSANO=")) cisla << l.mid(8);
            if (l.startsWith("CHYBA=")) chyby << l.mid(6);
        }
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join("; ").toStdString();
    ASSERT_EQ(cisla.size(), 2 * pocet);
    // The set drops repeated numbers, so a number given to both programs would make it smaller
    // than 24.
    EXPECT_EQ(QSet<QString>(cisla.begin(), cisla.end()).size(), 2 * pocet) << cisla.join(",").toStdString();
    // 24 documents with two rows each make 48 rows.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 4 * pocet);
    EXPECT_EQ(cisloSql(firma(), "select count(distinct DOKLAD) from H052"), 2 * pocet);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H079"), 2 * pocet);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H016 where TYP = 'U2'"), 2 * pocet);
    // Equal counts could still hide different numbers, so each journal row is also matched with
    // the U2 record of its own document.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 A where not exists (select 1 from H016 B where B.TYP = 'U2' and B.CISDOK = A.DOKLAD)"), 0);
}

TEST_F(DenikTest, AProgramKilledInTheMiddleOfAWriteLeavesNoPartOfTheDocumentAndItsNumberFree)
{
    auto p = spustZapisovace(sys.path(), data.path(), 1, true);
    ASSERT_TRUE(p->waitForStarted(30000));
    QByteArray vystup;
    // Output can arrive in pieces, so it is collected until the marker is complete. The loop also
    // ends when the writer exits or stays silent until the time limit.
    while (!vystup.contains("PRED_POTVRZENIM") && p->state() == QProcess::Running)
        if (p->waitForReadyRead(300000)) vystup += p->readAllStandardOutput();
        else break;
    ASSERT_TRUE(vystup.contains("PRED_POTVRZENIM")) << p->readAllStandardError().right(2000).toStdString();
    // The rows, the history, the change log and the number are written, not committed: the program dies now.
    p->kill();
    ASSERT_TRUE(p->waitForFinished(60000));
    for (const char* t : {"H052", "H079", "H016"})
        EXPECT_EQ(cisloSql(firma(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'Nová položka'"), 0);
    // After the restart the same number is given to the next document, which is written whole.
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "10.00"}, {"501000", "395000", "5.00"}});
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    // The killed program had taken 24000001, the first number of the series, so getting it again
    // shows that the raised counter was undone with the rows.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select distinct DOKLAD from H052"), QStringList({"24000001"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 2);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H016 where TYP = 'U2' and CISDOK = 24000001"), 1);
}

TEST_F(DenikTest, TwoWorkstationsOnAFirebirdServerGetEveryNumberOnceAndLoseNoRow)
{
    // The server is declared before the connection and the writers, so it is destroyed after them.
    testsupport::ServerFirebirdu server;
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    // Fresh databases that only the server opens, with the chart and the series.
    testsupport::TempDatabase srvSys{"SYST.FDB"};
    testsupport::TempDatabase srvData{"DATA.FDB"};
    db::Database d;
    // The checks below go through this connection, since firma() belongs to a different database.
    d.connect(server.adresa, srvData.path(), testsupport::dbUser(), testsupport::dbPassword());
    // The writers post 501000 against 395000 as type U2, so exactly these two accounts and this
    // series are needed.
    for (const char* sql : {"insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('501000', 'Spotřeba materiálu', '0')",
                            "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('395000', 'Vnitřní zúčtování', '0')",
                            "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                            " values ('U2', 1, 'Obecné', 24000001, 24099999, 24000001)"})
        proved(d, QString::fromUtf8(sql));
    const int pocet = 12;
    // The server address is the only difference from the test with local files; the writer puts it
    // in use through its environment.
    auto a = spustZapisovace(srvSys.path(), srvData.path(), pocet, false, server.adresa);
    auto b = spustZapisovace(srvSys.path(), srvData.path(), pocet, false, server.adresa);
    QStringList cisla, chyby;
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000)) << "a workstation did not finish";
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().right(2000).toStdString();
        for (const QString& l : QString::fromUtf8(p->readAllStandardOutput()).split('\n')) {
            if (l.startsWith("ZAPSANO=")) cisla << l.mid(8);
            if (l.startsWith("CHYBA=")) chyby << l.mid(6);
        }
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join("; ").toStdString();
    ASSERT_EQ(cisla.size(), 2 * pocet);
    EXPECT_EQ(QSet<QString>(cisla.begin(), cisla.end()).size(), 2 * pocet) << cisla.join(",").toStdString();
    EXPECT_EQ(cisloSql(d, "select count(*) from H052"), 4 * pocet);
    EXPECT_EQ(cisloSql(d, "select count(distinct DOKLAD) from H052"), 2 * pocet);
    EXPECT_EQ(cisloSql(d, "select count(*) from H079"), 2 * pocet);
    EXPECT_EQ(cisloSql(d, "select count(*) from H016 where TYP = 'U2'"), 2 * pocet);
    d.disconnect();
}
