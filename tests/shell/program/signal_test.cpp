// The program itself, as a user runs it: korvan started on an installation
// under a virtual X server, logged in by the key stored in its INI file, ends
// on SIGTERM (a logout, a system shutdown) as on its own end: the end line in
// the log, the end row in the change log, exit code 0. A program that held
// on after the signal kept the data folder's locks for the next start.
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/startup/hesla.h"
#include "shell/formhd1.h"
#include "support/fixtures.h"
#include "support/instalace.h"

namespace {

QStringList logRadky(const QString& programDir)
{
    QFile f(programDir + QStringLiteral("work/log.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The firm's database the program made at its first start: of the year of the
// machine's clock, which the program runs on (the test's clock is its own).
QString firmaDb(const QString& programDir)
{
    const QDir d00(programDir + QStringLiteral("data/d00"));
    const QStringList roky = d00.entryList({QStringLiteral("data????.fdb")}, QDir::Files, QDir::Name);
    return roky.isEmpty() ? QString() : d00.filePath(roky.last());
}

// The change log's rows of the program's starts or ends for that reason.
int pocetRadku(const QString& programDir, const QString& zmena, const QString& duvod)
{
    if (firmaDb(programDir).isEmpty()) return 0;
    db::Database firma;
    firma.connect({}, firmaDb(programDir), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t(firma);
    db::Query q(t, QStringLiteral("select count(*) from H005 where TABULKA = 'VANQ' and ZMENA = :Z"
                                  " and coalesce(SEZNAMZMEN, '') = :S"));
    q.ParamByName("Z").setString(zmena);
    q.ParamByName("S").setString(duvod);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    t.rollbackQuietly();
    return n;
}

// Waits until the program has logged its `kolikaty`-th start in the change
// log (the user is logged in, the main window up); false when the program
// ended or a minute passed.
bool cekejNaStart(QProcess& p, const QString& programDir, int kolikaty)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000 && p.state() == QProcess::Running) {
        try {
            if (pocetRadku(programDir, QStringLiteral("Spuštění aplikace"), {}) >= kolikaty) return true;
        } catch (const std::exception&) {
            // the first start is still making the database
        }
        p.waitForFinished(200);
    }
    return false;
}

} // namespace

TEST(ProgramPodX, SigtermAfterTheLoginEndsTheProgramAtOnceWithItsEndRowWritten)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    ASSERT_FALSE(xvfb.isEmpty()) << "xvfb-run is installed by scripts/install-deps";

    testsupport::VolbyInstalace volby;
    volby.program = false;
    volby.kopieDatabazi = false;   // the first start makes the firm (the system database is made below)
    testsupport::ZkusebniInstalace inst(volby);
    const QString dir = inst.programDir();
    const QString korvan = dir + QStringLiteral("korvan");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAN_BIN_DIR "/korvan"), korvan));
    QFile::setPermissions(korvan, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(dir + QStringLiteral("config"));
    // The administrator has replaced the initial password, as his first login
    // asks him to (nobody answers a dialog here): the system database as that
    // left it, the firm still to be made by the first start.
    const QString heslo = QStringLiteral("Vlastni-heslo-1");
    {
        const QString sys = dir + QStringLiteral("data/sys/syst.fdb");
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("data/sys")));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("SYST.FDB")), sys));
        QFile::setPermissions(sys, QFile::ReadOwner | QFile::WriteOwner);
        db::Database d;
        d.connect({}, sys, testsupport::dbUser(), testsupport::dbPassword());
        db::Transaction t(d);
        db::Query q(t, QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, KOD, ROLEU)"
                                      " values (0, :U, :H, 0, 'administrator')"));
        q.ParamByName("U").setString(QString::fromUtf8("správce"));
        q.ParamByName("H").setString(SoleneHeslo(heslo));
        q.ExecQuery();
        t.commit();
        d.disconnect();
    }
    {
        QFile ini(dir + QStringLiteral("korvan.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[DATABASE]\nServerName=\nDBpathName=%1data/\nLanCisloPC=1\nCisloFirmy=0\n"
                                 "CUzivatele=0\nKUzivatele=%2\n")
                      .arg(dir, DigestHesla(heslo))
                      .toUtf8());
    }

    // Two rounds: the first start (which makes the firm) and a later one.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));   // the X server's platform, as on a desktop
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("config"));
        // The engine and lock folder of this test, which reads the change log beside the program.
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(dir);
        // The shell prints the program's process number, then becomes the program.
        p.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"),
                       QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo PID $$; exec ./korvan")});
        ASSERT_TRUE(p.waitForStarted(30000));
        QByteArray vystup;
        while (!vystup.contains('\n') && p.waitForReadyRead(60000)) vystup += p.readAllStandardOutput();
        const qint64 pid = vystup.startsWith("PID ") ? vystup.mid(4, vystup.indexOf('\n') - 4).toLongLong() : 0;
        ASSERT_GT(pid, 0) << vystup.constData();
        ASSERT_TRUE(cekejNaStart(p, dir, start))
            << p.readAllStandardError().constData();

        ::kill(pid_t(pid), SIGTERM);
        // A minute is far beyond a normal end (well under a second); it only
        // tells an end from a program that never ends.
        const bool skoncil = p.waitForFinished(60000);
        if (!skoncil) {
            ::kill(pid_t(pid), SIGKILL);
            p.waitForFinished(30000);
        }
        ASSERT_TRUE(skoncil) << "the program still ran a minute after SIGTERM";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().right(2000).constData();
        const QStringList radky = logRadky(dir);
        ASSERT_FALSE(radky.isEmpty());
        EXPECT_TRUE(radky.last().endsWith(QStringLiteral(" Konec aplikace"))) << radky.last().toStdString();
        EXPECT_EQ(pocetRadku(dir, QStringLiteral("Ukončení aplikace"), QStringLiteral("SIGTERM")), start);
    }
}
