#pragma once
// A temporary installation with a system database and a firm database of 2024
// from the templates, attached as the program attaches them, and the log open.
// The books' document tables, which the templates do not have yet, are made
// here as far as their number column; a template that has them is used as it is.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/installation.h"

namespace sysdbtest {

// Creates the table when the database has none of that name.
void doplnTabulku(db::Database& d, const QString& tabulka, const QString& ddl);
void doplnFiremniTabulky(db::Database& d);

// Runs statements (no parameters) and commits.
void proved(db::Database& d, const QStringList& sql);
int pocet(db::Database& d, const QString& sql);
QString hodnota(db::Database& d, const QString& sql);
QStringList radky(db::Database& d, const QString& sql);   // columns joined by '|'

void zapisSoubor(const QString& path, const QString& text);
// A sample script of tests/shared/updatedb.
QString ukazkovySkript(const QString& name);

struct Instalace {
    testsupport::TempInstallation inst{{"ServerName=", "DBpathName=/x/"}};
    QTemporaryDir logDir;
    std::unique_ptr<testsupport::TempDatabase> sys, dat;

    // Copies both templates, completes their tables and attaches them.
    Instalace();
    ~Instalace();
    db::Database& sysDb();
    db::Database& datDb();
    QString updatedb() const { return inst.programDir() + QStringLiteral("updatedb/"); }
};

} // namespace sysdbtest
