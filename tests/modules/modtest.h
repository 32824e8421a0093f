#pragma once
// A firm database made from the template, attached as the program's firm
// connection, with a login context of a test firm, scripted messages and an
// open application log.
#include <gtest/gtest.h>
#include <QString>
#include <functional>
#include <QTemporaryDir>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/datamodule1.h"
#include "support/fixtures.h"

namespace db { class Query; }

namespace modtest {

class FirmaTest : public ::testing::Test {
protected:
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    TDataModule1 dm;
    ui::Responder odpovedi;
    QTemporaryDir logDir;

    void SetUp() override;
    void TearDown() override;

    // One number from a statement on a database (the firm's by default).
    static int cislo(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind = {});
    int cislo(const QString& sql) { return cislo(dm.pFIBDBData, sql); }
    // Runs a statement (its values bound by `bind`) and commits it.
    static void proved(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind = {});
    void proved(const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        proved(dm.pFIBDBData, sql, bind);
    }
    // Texts shown to the user since the start of the test.
    QStringList zpravy() const { return odpovedi.texts(); }
};

} // namespace modtest
