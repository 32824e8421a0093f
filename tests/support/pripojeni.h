#pragma once
// An installation with copies of the system and firm templates attached as
// the program attaches them, for the fixtures of the books, the address book
// and the journal: the settings go to a folder of the test's own and the log
// is open while the test runs, and user 3 is logged in; the test's end takes
// all that back and clears the login context. A fixture puts its own tables,
// rows, rights and login values on top.
#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include "support/fixtures.h"
#include "support/installation.h"
#include "support/prostredi.h"

namespace testsupport {

struct PripojenaInstalace : ::testing::Test {
    static constexpr int kUzivatel = 3;   // the user the rights and change-log rows name
    TempInstallation inst;
    TempDatabase sys{QStringLiteral("SYST.FDB")};
    TempDatabase data{QStringLiteral("DATA.FDB")};
    QTemporaryDir reg;
    QTemporaryDir logDir;

    void SetUp() override { pripoj(); }
    void TearDown() override { odpoj(); }

    // The settings folder and the log, both databases (these copies unless
    // others are named), the shared queries of the program form, the user.
    void pripoj(const QString& server = {}, const QString& sysPath = {}, const QString& dataPath = {});
    // Closes the log, gives the settings back and clears the login context.
    void odpoj();
    db::Database& sysDb();
    db::Database& datDb();
};

} // namespace testsupport
