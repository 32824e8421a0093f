#pragma once
// The fixture of the address book tests: a temporary installation with its
// system and firm databases (the address book's tables and book definition
// come from the templates), the rights catalogue of the address book's tables,
// and helpers that type into the window and read what was committed.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTemporaryDir>
#include "addresses/formh32.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/datamodule1.h"
#include "support/fixtures.h"
#include "support/installation.h"

// Texts in failure messages as they read.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct AdresarTest : ::testing::Test {
    testsupport::TempInstallation inst;
    testsupport::TempDatabase sys{"SYST.FDB"};
    testsupport::TempDatabase data{"DATA.FDB"};
    QTemporaryDir reg;
    QTemporaryDir logDir;

    void SetUp() override;
    void TearDown() override;

    static void exec(db::Database& d, const QString& sql);
    void execData(const QString& sql) { exec(inst.dm().pFIBDBData, sql); }
    // A firm stored directly; its number.
    int ulozFirmu(const QString& nazev, const QString& ico = {});
    // A refusal of the user's own for a table and a command (F2, F9, FX).
    void odepri(const char* tabulka, const char* kod);

    TFormH32* otevri();
    // Types a text into the firm's edit and leaves it (its exit checks run).
    static void napis(TFormH32* k, const char* pole, const QString& text);
    // Appends a detail row with the values given (field=value) and posts it.
    static bool pridej(MemTable& t, const QList<std::pair<const char*, QVariant>>& hodnoty);

    // Values of the firm database, as committed.
    QString hodnota(const QString& sql, db::Database* d = nullptr);
    QStringList radky(const QString& sql, db::Database* d = nullptr);
};
