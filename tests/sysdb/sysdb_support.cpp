/*
 * Sets up a pair of temporary databases, system and firm, for tests that need a connected
 * installation, and gives short helpers to run and read SQL on them. The fixture points the global
 * TH002 at the two files, connects the data module's databases to them and then adds the tables
 * they lack. The helpers each open a transaction of their own, so a test sees only what has been
 * committed before the call.
 */
#include "sysdb_support.h"
#include "platform/db/query.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shell/datamodule1.h"
#include "shell/th002.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace sysdbtest {

// The name is compared with Firebird's catalogue, which keeps unquoted names in capitals, so
// `tabulka` must be given in capitals. A table that exists is left as it is, even when its columns
// differ from `ddl`.
void doplnTabulku(db::Database& d, const QString& tabulka, const QString& ddl)
{
    db::Transaction t(d);
    db::Query q(t, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :N"));
    q.ParamByName(QStringLiteral("N")).setString(tabulka);
    q.ExecQuery();
    const int n = q.field(0).AsInteger();
    q.Close();
    // The look into the catalogue ends here, before `proved` opens its own transaction for the
    // DDL.
    t.rollback();
    if (n == 0) proved(d, {ddl});
}

void doplnSystemoveTabulky(db::Database& d)
{
    doplnTabulku(d, "HVER", "CREATE TABLE HVER (VERZE INTEGER NOT NULL, DATZMENY TIMESTAMP DEFAULT CURRENT_TIMESTAMP)");
    doplnTabulku(d, "H006", "CREATE TABLE H006 (CU INTEGER NOT NULL, KOD VARCHAR(30) NOT NULL, TEXT VARCHAR(4000), "
                            "CONSTRAINT PK_H006 PRIMARY KEY (CU, KOD))");
    doplnTabulku(d, "HC15", "CREATE TABLE HC15 (TYPKNIHY VARCHAR(2) NOT NULL PRIMARY KEY, NAZEVKNIHY VARCHAR(20), "
                            "DRUH CHAR(1), PORADI INTEGER)");
    doplnTabulku(d, "HS07", "CREATE TABLE HS07 (ID INTEGER NOT NULL PRIMARY KEY, NAZEVSESTAVY VARCHAR(40), "
                            "VARIANTA VARCHAR(20), POCET SMALLINT)");
    // A version is written only into an empty table; one the database already carries stays.
    if (pocet(d, "select count(*) from HVER") == 0) proved(d, {"insert into HVER (VERZE) values (564)"});
}

void doplnFiremniTabulky(db::Database& d)
{
    doplnTabulku(d, "HVER", "CREATE TABLE HVER (VERZE INTEGER NOT NULL, DATZMENY TIMESTAMP DEFAULT CURRENT_TIMESTAMP)");
    doplnTabulku(d, "H005", "CREATE TABLE H005 (TABULKA VARCHAR(60), KLICE VARCHAR(100), ZMENA VARCHAR(60), "
                            "POPISZMENY VARCHAR(200), SEZNAMZMEN BLOB SUB_TYPE TEXT, CU INTEGER, LANCISLO INTEGER, "
                            "VERPROG VARCHAR(20), VERDATDB INTEGER, VERSYSDB INTEGER, "
                            "DAT_ZAPIS TIMESTAMP DEFAULT CURRENT_TIMESTAMP)");
    doplnTabulku(d, "H015", "CREATE TABLE H015 (TYPKNIHY VARCHAR(2) NOT NULL, KOD INTEGER NOT NULL, "
                            "NAZEVKNIHY VARCHAR(30), DRUH CHAR(1), UCET VARCHAR(6), MINCISLO BIGINT, MAXCISLO BIGINT, "
                            "AKTCISLO BIGINT, UZEL SMALLINT, CISPD BIGINT DEFAULT 0, CISVD BIGINT DEFAULT 0, "
                            "POCSTAV NUMERIC(18,4) DEFAULT 0, POCSTAVV NUMERIC(18,4) DEFAULT 0, "
                            "CONSTRAINT PK_H015 PRIMARY KEY (TYPKNIHY, KOD))");
    doplnTabulku(d, "H016", "CREATE TABLE H016 (TYP VARCHAR(2) NOT NULL, KOD INTEGER NOT NULL, CISDOK BIGINT NOT NULL, "
                            "CU INTEGER, CONSTRAINT PK_H016 PRIMARY KEY (TYP, KOD, CISDOK))");
    // The books' document tables, as far as their number column.
    doplnTabulku(d, "H021", "CREATE TABLE H021 (FAKTURA BIGINT)");
    doplnTabulku(d, "H023", "CREATE TABLE H023 (FAKTURA BIGINT)");
    doplnTabulku(d, "S021", "CREATE TABLE S021 (DOKLAD BIGINT)");
    doplnTabulku(d, "S041", "CREATE TABLE S041 (EVIDCIS BIGINT)");
    doplnTabulku(d, "S043", "CREATE TABLE S043 (EVIDCIS BIGINT)");
    doplnTabulku(d, "S025", "CREATE TABLE S025 (DOKLAD BIGINT)");
    if (pocet(d, "select count(*) from HVER") == 0) proved(d, {"insert into HVER (VERZE) values (532)"});
}

// Runs the statements in order, committing after each DDL statement, as Firebird lets later
// statements use a new table only once its creation is committed. For {insert, create, insert} the
// first commit takes in the first insert and the create, the last one the second insert. If a
// statement throws, what was committed before it stays. The keyword must be the very start of the
// text for the DDL to be recognised.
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

// No row, or a value that is no whole number, counts as 0.
int pocet(db::Database& d, const QString& sql) { return hodnota(d, sql).toInt(); }

// The whole first row, so a query of several columns gives them joined by '|'. An empty result
// cannot be told from an empty value.
QString hodnota(db::Database& d, const QString& sql)
{
    const QStringList r = radky(d, sql);
    return r.isEmpty() ? QString() : r.first();
}

// One text for each row: the columns 1 and 'A' give "1|A".
QStringList radky(db::Database& d, const QString& sql)
{
    db::Transaction t(d);
    db::Query q(t, sql);
    QStringList out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i) cols << q.field(i).AsString();
        out << cols.join('|');
    }
    return out;
}

// Missing folders are made first. The file is opened without text mode, so line ends are written
// just as they stand in `text`.
void zapisSoubor(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + path.toStdString());
    f.write(text.toUtf8());
}

QString ukazkovySkript(const QString& name)
{
    return QStringLiteral(KORVAN_SOURCE_DIR "/tests/sysdb/updatedb/") + name;
}

// The order matters: the log is opened before any database work, the paths exist before TH002
// takes them, and the tables can be added only over open connections.
Instalace::Instalace()
{
    OtevriLog(logDir.path());
    sys = std::make_unique<testsupport::TempDatabase>("SYST.FDB", "syst.fdb");
    dat = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "data2024.fdb");
    TH002.ServerName = QString();
    TH002.Sys_DBName = sys->path();
    TH002.DataDBName = dat->path();
    TH002.Rok = "2024";
    TH002.CU = 7;
    sysDb().connect({}, sys->path(), testsupport::dbUser(), testsupport::dbPassword());
    datDb().connect({}, dat->path(), testsupport::dbUser(), testsupport::dbPassword());
    doplnSystemoveTabulky(sysDb());
    doplnFiremniTabulky(datDb());
}

Instalace::~Instalace()
{
    // Runs before the members are destroyed, so the log is closed while they still exist; a test
    // may have closed it already.
    if (LogOtevren()) UzavriLog();
}

// The data module's own connection, so a test works on the one the program's code uses; the
// reference is good only while the fixture lives.
db::Database& Instalace::sysDb() { return inst.dm().pFIBDBSys; }
db::Database& Instalace::datDb() { return inst.dm().pFIBDBData; }

} // namespace sysdbtest
