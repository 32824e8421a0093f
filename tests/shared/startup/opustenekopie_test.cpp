// A restore killed midway leaves its temporary database beside the one it was
// to replace (".data2026.fdb.<pid>-<suffix>.tmp"); nothing ever finishes it.
// The next start removes the copies whose process has ended and keeps those of
// a process still running (another program restoring at that moment); the
// database itself stays as it was.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <unistd.h>
#include "platform/db/database.h"
#include "platform/db/services.h"
#include "shared/journal/log.h"
#include "shell/formh01.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

constexpr const char* kObnova = "KORVAN_TEST_OBNOVA_ZABITA";

// The temporary copies beside a database, by file name.
QStringList kopieVedle(const QString& databaze)
{
    const QFileInfo f(databaze);
    return QDir(f.path()).entryList({QLatin1Char('.') + f.fileName() + QStringLiteral(".*.tmp")},
                                    QDir::Files | QDir::Hidden);
}

int tabulek(const QString& databaze)
{
    db::Database d;
    d.connect({}, databaze, testsupport::dbUser(), testsupport::dbPassword());
    return testsupport::pocet(d, QStringLiteral("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
}

// The process that restores: the backup into the database through a copy
// beside it; once the engine writes the copy's tables it says so by a file
// and waits there for its kill.
void obnova(const QStringList& a)
{
    const QString zaloha = a[0], databaze = a[1], znacka = a[2];
    bool ohlaseno = false;
    db::restoreDatabaseSafely({{}, testsupport::dbUser(), testsupport::dbPassword()}, zaloha, databaze,
                              db::RestoreTarget::ReplaceExisting, true, [&](const QString& radek) {
                                  if (ohlaseno || !radek.contains(QLatin1String("restoring table"))) return;
                                  ohlaseno = true;
                                  QFile f(znacka);
                                  if (f.open(QIODevice::WriteOnly)) f.close();
                                  for (;;) ::pause();
                              });
    ::_exit(3);   // the restore ended before its kill
}

}  // namespace

TEST(OpusteneKopie, TheStartRemovesTheCopyOfAKilledRestoreAndKeepsThatOfARunningOne)
{
    if (qEnvironmentVariableIsSet(kObnova)) {
        obnova(qEnvironmentVariable(kObnova).split(QLatin1Char('|')));
        return;
    }
    QString databaze, mrtva, ziva;
    int tabulekPred = 0;
    QProcess bezici;   // a program still at work: its copy stays
    const auto predStartem = [&](testsupport::ZkusebniInstalace& inst) {
        QDirIterator it(inst.dataDir(), {QStringLiteral("data*.fdb")}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext());
        databaze = it.next();
        tabulekPred = tabulek(databaze);
        ASSERT_GT(tabulekPred, 0);
        const QString zaloha = inst.programDir() + QStringLiteral("firma.fbk");
        db::backupDatabase({{}, testsupport::dbUser(), testsupport::dbPassword()}, databaze, zaloha, false);

        // A restore of the backup over the firm's database, killed while it writes.
        const QString znacka = inst.programDir() + QStringLiteral("obnova.bezi");
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QString::fromLatin1(kObnova), zaloha + QLatin1Char('|') + databaze + QLatin1Char('|') + znacka);
        p.setProcessEnvironment(e);
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=OpusteneKopie.TheStartRemovesTheCopyOfAKilledRestoreAndKeepsThatOfARunningOne"});
        ASSERT_TRUE(p.waitForStarted(30000));
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(znacka) && p.state() == QProcess::Running && t.elapsed() < 120000) p.waitForFinished(50);
        ASSERT_TRUE(QFileInfo::exists(znacka)) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
        const qint64 pid = p.processId();
        ::kill(pid_t(pid), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QStringList poZabiti = kopieVedle(databaze);
        ASSERT_EQ(poZabiti.size(), 1) << poZabiti.join(' ').toStdString();
        mrtva = QFileInfo(databaze).path() + QLatin1Char('/') + poZabiti[0];
        ASSERT_TRUE(poZabiti[0].contains(QLatin1Char('.') + QString::number(pid) + QLatin1Char('-')));
        ASSERT_GT(QFileInfo(mrtva).size(), 0);

        // The copy of a program that still runs.
        bezici.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(bezici.waitForStarted(30000));
        ziva = QFileInfo(databaze).path() + QStringLiteral("/.") + QFileInfo(databaze).fileName() + QLatin1Char('.')
               + QString::number(bezici.processId()) + QStringLiteral("-k3x.tmp");
        QFile z(ziva);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly) && z.write(QByteArray(8192, 'x')) == 8192);
    };
    testsupport::UzivatelskyProgram program(predStartem);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(program.h01().startProbehl());
    EXPECT_FALSE(QFileInfo::exists(mrtva)) << mrtva.toStdString();
    EXPECT_TRUE(QFileInfo::exists(ziva)) << ziva.toStdString();
    EXPECT_EQ(kopieVedle(databaze).size(), 1);
    EXPECT_TRUE(LogRadky().filter(QStringLiteral("Odstraněna nedokončená kopie databáze ") + mrtva).size() == 1)
        << LogRadky().join('\n').toStdString();
    // The firm's database is the one the start opened, whole.
    EXPECT_EQ(tabulek(databaze), tabulekPred);
    bezici.kill();
    bezici.waitForFinished(30000);
}
