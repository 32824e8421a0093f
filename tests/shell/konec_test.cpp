// SIGTERM, SIGHUP and SIGINT end a running program through its usual closing: this
// test program is started once more as the program on an installation of its
// own, with the handlers installed before the databases open as the program
// does it (the database client library then sets its own handlers beside
// ours), logs in, and waits in its event loop until the signal comes; the log
// must then be written whole, with the end line, the change log must record
// the end, and the program must end normally.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include "support/fixtures.h"
#include "support/prihlaseni.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "shell/program.h"
#include "shell/ukonceni.h"
#include "support/instalace.h"
#include "platform/programtime.h"

// The program run by the test below in a process of its own.
TEST(KonecProgramu, BeziDoSignalu)
{
    const QString dir = qEnvironmentVariable("KORVAN_TEST_KONEC");
    if (dir.isEmpty()) GTEST_SKIP() << "run by the end test as a program of its own";
    TH002 = TH002Rec();
    ZrusPozadavekKonce();
    {
        Program program(dir, {});
        ui::Responder r;
        testsupport::Prihlaseni login({"pelmik"});
        InstalujUkonceniZeSystemu(&program.h01());
        program.h02().H02_Init();
        ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
        // more than the log keeps in memory before it writes
        for (int i = 0; i < 150; ++i) ZapisLog(QStringLiteral("řádek %1").arg(i));
        std::puts("PRIPRAVEN");
        std::fflush(stdout);
        QCoreApplication::exec();
    }
    OdinstalujUkonceniZeSystemu();
    UkonciDatabazovyStroj();
    std::puts("UKONCEN");
    std::fflush(stdout);
}

namespace {

// The program folder alone: the program runs in a process of its own.
testsupport::VolbyInstalace bezProgramu()
{
    testsupport::VolbyInstalace v;
    v.program = false;
    return v;
}

// Starts the program on the installation, sends the signal once it waits in
// its event loop, and checks that it ended normally after its own closing.
void ukonciSignalem(const QString& programDir, int signal)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_KONEC", programDir);
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KonecProgramu.BeziDoSignalu", "--gtest_brief=1"});
    ASSERT_TRUE(p.waitForStarted(30000));
    QByteArray vystup;
    while (!vystup.contains("PRIPRAVEN") && p.waitForReadyRead(120000)) vystup += p.readAllStandardOutput();
    ASSERT_TRUE(vystup.contains("PRIPRAVEN")) << vystup.constData() << p.readAllStandardError().constData();
    ::kill(pid_t(p.processId()), signal);
    ASSERT_TRUE(p.waitForFinished(120000));
    vystup += p.readAllStandardOutput();
    const QByteArray chyby = p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << chyby.constData();
    EXPECT_EQ(p.exitCode(), 0) << chyby.constData();
    EXPECT_TRUE(vystup.contains("UKONCEN")) << vystup.constData() << chyby.constData();
}

// The change log's rows of the ends for that reason.
int pocetKoncu(const QString& programDir, const QString& nazev)
{
    db::Database firma;
    firma.connect({}, programDir + "data/d00/data" + QString::number(programtime::today().year()) + ".fdb",
                  testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t(firma);
    db::Query q(t, "select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = :Z and SEZNAMZMEN = :S");
    q.ParamByName("Z").setString(QStringLiteral("Ukončení aplikace"));
    q.ParamByName("S").setString(nazev);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    t.rollbackQuietly();
    firma.disconnect();
    return n;
}

} // namespace

TEST(KonecProgramu, SigtermSighupAndSigintCloseTheProgramAsItsOwnEndDoes)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        testsupport::ZkusebniInstalace inst(bezProgramu());
        const QString programDir = inst.programDir();
        ASSERT_NO_FATAL_FAILURE(ukonciSignalem(programDir, signal));

        QFile log(programDir + "work/log.txt");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList radky = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(radky.size(), 3);
        EXPECT_TRUE(radky.contains(QStringLiteral("řádek 149")));
        const QString nazev = signal == SIGTERM  ? QStringLiteral("SIGTERM")
                              : signal == SIGHUP ? QStringLiteral("SIGHUP")
                                                 : QStringLiteral("SIGINT");
        const auto konec = std::find_if(radky.cbegin(), radky.cend(), [&nazev](const QString& r) {
            return r.endsWith(QStringLiteral(" Ukončení aplikace: ") + nazev);
        });
        EXPECT_NE(konec, radky.cend());
        EXPECT_TRUE(radky.last().endsWith(QStringLiteral(" Konec aplikace"))) << radky.last().toStdString();

        // the change log of the firm records the end and why
        EXPECT_EQ(pocetKoncu(programDir, nazev), 1);
    }
}

// The database client library's own shutdown on SIGTERM ran beside the
// program's closing: the end row was lost and now and then the program died
// while the engine unloaded. Every one of many ends must be whole.
TEST(KonecProgramu, EverySigtermOfManyEndsNormallyWithTheEndRowWritten)
{
    testsupport::ZkusebniInstalace inst(bezProgramu());
    const QString programDir = inst.programDir();
    constexpr int kBehu = 20;
    for (int i = 1; i <= kBehu; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(ukonciSignalem(programDir, SIGTERM));
        QFile log(programDir + "work/log.txt");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList radky = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(radky.isEmpty());
        EXPECT_TRUE(radky.last().endsWith(QStringLiteral(" Konec aplikace"))) << radky.last().toStdString();
        EXPECT_FALSE(radky.join('\n').contains(QStringLiteral("Chyba zápisu do provozního deníku")));
        ASSERT_EQ(pocetKoncu(programDir, QStringLiteral("SIGTERM")), i);
    }
}
