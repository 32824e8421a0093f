#include <gtest/gtest.h>
#include <QApplication>
#include <QThreadPool>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include "platform/db/localzone.h"
#include "platform/settings.h"
#include "shell/knihymodulu.h"
#include "shell/ukonceni.h"
#include "support/hodiny.h"

namespace {

// Where the root of a test program's temporary folders goes. The tests write
// databases by the hundred and the engine maps its lock tables there: in
// memory (/dev/shm) that costs a fraction of what a disk costs, and fsync is
// free. A small /dev/shm (a container's default of 64 MB) would fill up, so it
// is taken only with room to spare; KORVAN_TEST_TMP names a folder instead.
QString korenTestu()
{
    const QString dany = qEnvironmentVariable("KORVAN_TEST_TMP");
    if (!dany.isEmpty()) return dany;
    const char* pamet = "/dev/shm";
    struct statvfs s{};
    const unsigned long long potreba = 2ULL << 30;
    if (::access(pamet, W_OK | X_OK) == 0 && ::statvfs(pamet, &s) == 0
        && static_cast<unsigned long long>(s.f_bavail) * s.f_frsize >= potreba)
        return QString::fromLatin1(pamet);
    return QDir::tempPath();
}

} // namespace

// Every test program runs a real QApplication on the offscreen platform and a
// private settings store, so no test touches the user's own settings.
int main(int argc, char** argv)
{
    // As the program does, before any thread runs.
    db::pinLocalTimeZone();
    // The program's today is the suite's, whatever the machine's day.
    testsupport::nastavHodinyTestu();
    // Every temporary folder of a test program, and of the copies of it and
    // the programs its tests start (and often kill), lies under one root that
    // the first program removes at its end: a killed process cannot remove its
    // own, and runs over runs filled the disk with them.
    std::unique_ptr<QTemporaryDir> koren;
    if (!qEnvironmentVariableIsSet("KORVAN_TEST_KOREN")) {
        koren = std::make_unique<QTemporaryDir>(korenTestu() + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() + QStringLiteral("-XXXXXX"));
        if (koren->isValid()) {
            // open to all, as the system's own temporary folder is: some tests
            // start a program as another user
            ::chmod(QFile::encodeName(koren->path()).constData(), 01777);
            qputenv("TMPDIR", QFile::encodeName(koren->path()));
            qputenv("KORVAN_TEST_KOREN", QFile::encodeName(koren->path()));
        }
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The embedded engine runs as the program runs it: shared by several
    // processes, with one lock folder for this test program and the programs
    // it starts (they inherit the environment).
    // A test program started as the program itself (KORVAN_TEST_VLASTNI_STROJ)
    // sets its engine up on its own, as korvan does.
    QTemporaryDir locks;
    if (qEnvironmentVariableIsSet("KORVAN_TEST_VLASTNI_STROJ")) {
        qunsetenv("FIREBIRD");
        qunsetenv("FIREBIRD_LOCK");
    } else {
        // The tests' engine folder: the program's configuration, with killed
        // lock holders noticed sooner (see cmake/EmbeddedEngine.cmake).
        if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", KORVAN_TEST_ENGINE_DIR);
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", (locks.path() + "/").toLocal8Bit());
    }
    QApplication app(argc, argv);
    // Qt fills and converts a large image on its global thread pool, a task
    // per 64 KB, each handed over and waited for. For windows painted off the
    // screen the hand-overs cost more than the pixels (a tenth of a window
    // test's time, most of it in the kernel): one helper paints them in turn.
    // Nothing of ours runs on that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QTemporaryDir store;
    settings::setLocation(store.path());
    // The modules' rules for their tables are in place as in the program.
    RegistrujKnihyModulu();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    settings::setLocation({});
    // The engine goes down in order, as the program's does: a worker it still
    // runs (a restore broken off by a damaged backup) otherwise meets the
    // library's own teardown at exit and ends the process with an abort.
    UkonciDatabazovyStroj();
    return rc;
}
