#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include "platform/settings.h"
#include "shell/knihymodulu.h"

// Every test program runs a real QApplication on the offscreen platform and a
// private settings store, so no test touches the user's own settings.
int main(int argc, char** argv)
{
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
        if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", KORVAN_BIN_DIR "/firebird");
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", (locks.path() + "/").toLocal8Bit());
    }
    QApplication app(argc, argv);
    QTemporaryDir store;
    settings::setLocation(store.path());
    // The modules' rules for their tables are in place as in the program.
    RegistrujKnihyModulu();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    settings::setLocation({});
    return rc;
}
