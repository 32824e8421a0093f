#pragma once
// The installation as the books, the address book and the journal use it:
// both databases attached as the program attaches them, the settings in the
// installation's own store, the log open and user 3 logged in while the test
// runs; the test's end takes all that back and clears the login context. A
// fixture puts its own tables, rows, rights and login values on top.
#include "support/instalace.h"
#include "support/prostredi.h"

namespace testsupport {

struct PripojenaInstalace : ZkusebniInstalaceTest {
    static constexpr int kUzivatel = 3;   // the user the rights and change-log rows name

    explicit PripojenaInstalace(const VolbyInstalace& volby = {}) : ZkusebniInstalaceTest(volby) {}

    void SetUp() override { pripoj(); }

    // Attaches the databases (these copies unless others are named), on the
    // embedded engine unless a server is named.
    void pripoj(const QString& server = {}, const QString& sysPath = {}, const QString& dataPath = {});
    using ZkusebniInstalace::pripoj;
};

} // namespace testsupport
