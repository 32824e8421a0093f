/*
 * Prepares databases and files for the tests of the shared routines. Constructing Instalace sets
 * the organisation type in the global context and adds the missing document tables to the firm
 * database. Table creation goes through proved, which runs statements and commits them, while
 * pocet and hodnota both read through radky.
 */
#include "sysdb_support.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "platform/db/query.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace sysdbtest {

// The name is compared as the catalogue stores it, so an unquoted table must be given in capitals.
// The reading transaction ends before proved creates the table in its own.
void doplnTabulku(db::Database& d, const QString& tabulka, const QString& ddl)
{
    db::Transaction t(d);
    db::Query q(t, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :N"));
    q.ParamByName(QStringLiteral("N")).setString(tabulka);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    q.Close();
    t.rollback();
    if (n == 0) proved(d, {ddl});
}

void doplnFiremniTabulky(db::Database& d)
{
    // The books' document tables, as far as their number column.
    doplnTabulku(d, "H021", "CREATE TABLE H021 (FAKTURA BIGINT)");
    doplnTabulku(d, "H023", "CREATE TABLE H023 (FAKTURA BIGINT)");
    doplnTabulku(d, "S021", "CREATE TABLE S021 (DOKLAD BIGINT)");
    doplnTabulku(d, "S041", "CREATE TABLE S041 (EVIDCIS BIGINT)");
    doplnTabulku(d, "S043", "CREATE TABLE S043 (EVIDCIS BIGINT)");
    doplnTabulku(d, "S025", "CREATE TABLE S025 (DOKLAD BIGINT)");
}

// Firebird lets later statements use a new table or column only after its commit, so a script may
// create a table and fill it. The statements are therefore not one unit: if a later one fails, the
// definitions before it stay.
void proved(db::Database& d, const QStringList& sql)
{
    db::Transaction t(d);
    for (const QString& s : sql) {
        db::Query q(t, s);
        q.ExecQuery();
        q.Close();
        if (s.startsWith("CREATE", Qt::CaseInsensitive) || s.startsWith("ALTER", Qt::CaseInsensitive)
            || s.startsWith("DROP", Qt::CaseInsensitive))
            t.commit();
    }
    t.commit();
}

// No row and text that is not a number both give 0.
int pocet(db::Database& d, const QString& sql) { return hodnota(d, sql).toInt(); }

// Returns the whole first row, so a query of two columns gives both joined by '|'.
QString hodnota(db::Database& d, const QString& sql)
{
    const QStringList r = radky(d, sql);
    return r.isEmpty() ? QString() : r.first();
}

QStringList radky(db::Database& d, const QString& sql) { return testsupport::radky(d, sql); }

// Throws when the write fails, so a test does not go on without its input.
void zapisSoubor(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!testsupport::zapisSoubor(path, text.toUtf8())) throw std::runtime_error("cannot write " + path.toStdString());
}

QString ukazkovySkript(const QString& name)
{
    return QStringLiteral(KORVAN_SOURCE_DIR "/tests/shared/updatedb/") + name;
}

Instalace::Instalace()
{
    TH002.TypOrg = QStringLiteral("1");   // an entrepreneur, as the test firm
    doplnFiremniTabulky(datDb());
}

} // namespace sysdbtest
