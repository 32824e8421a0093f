#pragma once
// The fixture of the database layer's tests (db_test.cpp, db_prikazy_test.cpp):
// a firm database from the template with a table of every column type.
#include <gtest/gtest.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <sys/stat.h>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/events.h"
#include "platform/db/localzone.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/db/sharedreads.h"
#include "support/fixtures.h"
#include "support/hodiny.h"
#include "support/prostredi.h"

using namespace db;
using testsupport::TempDatabase;

struct DbTest : ::testing::Test {
    TempDatabase tmp{QStringLiteral("DATA.FDB")};
    std::unique_ptr<Database> d = tmp.connect();

    void exec(const QString& sql) { testsupport::proved(*d, sql); }

    void SetUp() override
    {
        exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY,"
             " KOD CHAR(5) CHARACTER SET WIN1250, CASTKA NUMERIC(18,4), CENA NUMERIC(15,2), D DATE, TS TIMESTAMP,"
             " POZN BLOB SUB_TYPE TEXT CHARACTER SET WIN1250, DATA BLOB SUB_TYPE 0, F DOUBLE PRECISION, S SMALLINT)");
    }
};
