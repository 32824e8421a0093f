// SIGTERM and SIGHUP end a running program through its usual closing: this
// test program is started once more as the program on an installation of its
// own, logs in, and waits in its event loop until the signal comes; the log
// must then be written whole, with the end line, and the change log must
// record the end.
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
        program.h02().H02_Init();
        ASSERT_FALSE(AplikaceKonci()) << r.texts().join(" | ").toStdString();
        // more than the log keeps in memory before it writes
        for (int i = 0; i < 150; ++i) ZapisLog(QStringLiteral("řádek %1").arg(i));
        InstalujUkonceniZeSystemu(&program.h01());
        std::puts("PRIPRAVEN");
        std::fflush(stdout);
        QCoreApplication::exec();
    }
    OdinstalujUkonceniZeSystemu();
    std::puts("UKONCEN");
    std::fflush(stdout);
}

TEST(KonecProgramu, SigtermAndSighupCloseTheProgramAsItsOwnEndDoes)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir inst;
        const QString programDir = inst.path() + "/";
        for (const char* f : {"SYST.FDB", "DATA.FDB", "REAL.FDB", "syst.fbk", "data.fbk", "real.fbk"})
            QFile::copy(testsupport::templatePath(f), programDir + f);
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
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        EXPECT_TRUE(vystup.contains("UKONCEN"));

        QFile log(programDir + "work/log.txt");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList radky = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(radky.size(), 3);
        EXPECT_TRUE(radky.contains(QStringLiteral("řádek 149")));
        const QString nazev = signal == SIGTERM ? QStringLiteral("SIGTERM") : QStringLiteral("SIGHUP");
        const auto konec = std::find_if(radky.cbegin(), radky.cend(), [&nazev](const QString& r) {
            return r.endsWith(QStringLiteral(" Ukončení aplikace: ") + nazev);
        });
        EXPECT_NE(konec, radky.cend());
        EXPECT_TRUE(radky.last().endsWith(QStringLiteral(" Konec aplikace"))) << radky.last().toStdString();

        // the change log of the firm records the end and why
        db::Database firma;
        firma.connect({}, programDir + "data/d00/data" + QString::number(QDate::currentDate().year()) + ".fdb",
                      testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(firma);
        db::Query q(t, "select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = :Z and SEZNAMZMEN = :S");
        q.ParamByName("Z").setString(QStringLiteral("Ukončení aplikace"));
        q.ParamByName("S").setString(nazev);
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsInteger(), 1);
        t.rollbackQuietly();
        firma.disconnect();
    }
}
