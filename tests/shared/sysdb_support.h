#pragma once
// The books' document tables, which the templates do not have yet, are made
// here as far as their number column; a template that has them is used as it is.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/instalace.h"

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

// The installation of the shared routines' tests: an INI file naming a local
// data path, the system database and the firm database of 2024 attached as the
// program attaches them, the login context of that firm and the log open.
struct Instalace : testsupport::InstalacePredPrihlasenim {
    testsupport::TempDatabase& dat = data;

    // Completes the copies' tables and attaches them.
    Instalace();
    QString updatedb() const { return inst.programDir() + QStringLiteral("updatedb/"); }
};

} // namespace sysdbtest
