#pragma once
// The fixture of the address book tests: a temporary installation with its
// system and firm databases (the address book's tables and book definition
// come from the templates), the rights catalogue of the address book's tables,
// and helpers that type into the window and read what was committed.
#include <gtest/gtest.h>
#include <QLineEdit>
#include "addresses/formh32.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/pripojeni.h"
#include "support/qtprint.h"


using testsupport::proved;

struct AdresarTest : testsupport::PripojenaInstalace {
    explicit AdresarTest(const testsupport::VolbyInstalace& volby = {}) : PripojenaInstalace(volby) {}
    void SetUp() override;
    void TearDown() override;

    void execData(const QString& sql) { proved(datDb(), sql); }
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
