// Backup and restore through a Firebird server of the test's own: the backup
// comes over the connection into a file of this computer, and a restore sends
// this computer's file to the server. A backup that is cut short or is not a
// backup at all is refused, and nothing is left where the database belongs.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "support/soubory.h"

namespace services_server_test {

using namespace db;

int radku(const QString& server, const QString& path)
{
    Database d;
    d.connect(server, path, testsupport::dbUser(), testsupport::dbPassword());
    Transaction t(d, Transaction::ReadOnly);
    Query q(t, "select count(*) from T");
    q.ExecQuery();
    return q.field(0).AsInteger();
}

QStringList soubory(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(SluzbyNaServeru, ABackupComesToThisComputerAndARestoreGoesBackWhole)
{
    testsupport::ServerFirebirdu server;
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    testsupport::TempDatabase tmp{QStringLiteral("DATA.FDB")};
    {
        std::unique_ptr<Database> d = tmp.connect();
        testsupport::proved(*d, "create table T (ID integer not null primary key)");
        testsupport::proved(*d, "insert into T values (1)");
        testsupport::proved(*d, "insert into T values (2)");
    }
    const ServiceLogin login{server.adresa, testsupport::dbUser(), testsupport::dbPassword()};
    QTemporaryDir zde, naServeru;
    const QString fbk = zde.filePath("zal.fbk");
    QStringList radky;
    backupDatabase(login, tmp.path(), fbk, true, [&](const QString& l) { radky << l; });
    ASSERT_TRUE(QFile::exists(fbk));
    EXPECT_EQ(soubory(zde.path()), QStringList{"zal.fbk"}) << "no temporary file stays";
    EXPECT_FALSE(radky.isEmpty());

    const QString cil = naServeru.filePath("obnova.fdb");
    restoreDatabaseSafely(login, fbk, cil, RestoreTarget::KeepExisting, false);
    EXPECT_EQ(radku(server.adresa, cil), 2);
    EXPECT_EQ(soubory(naServeru.path()), QStringList{"obnova.fdb"});

    // A backup of a database the server has not got leaves no file here.
    EXPECT_THROW(backupDatabase(login, naServeru.filePath("neni.fdb"), zde.filePath("neni.fbk"), false), DbError);
    EXPECT_EQ(soubory(zde.path()), QStringList{"zal.fbk"});
    // A restore into a folder the server has not got leaves nothing either.
    EXPECT_THROW(restoreDatabaseSafely(login, fbk, naServeru.filePath("chybi/x.fdb"), RestoreTarget::KeepExisting, false),
                 DbError);
    EXPECT_EQ(soubory(naServeru.path()), QStringList{"obnova.fdb"});

    // Backups that are not whole, sent to the server.
    const QByteArray cela = testsupport::obsahSouboru(fbk);
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
    };
    for (const Pripad& p : {Pripad{"cut at 60 %", cela.left(cela.size() * 60 / 100)}, Pripad{"cut at 5 %", cela.left(cela.size() / 20)},
                            Pripad{"not a backup", QByteArray(64 * 1024, 'x')}, Pripad{"empty", QByteArray()}}) {
        SCOPED_TRACE(p.nazev);
        const QString spatna = zde.filePath("spatna.fbk");
        ASSERT_TRUE(testsupport::zapisSoubor(spatna, p.obsah));
        EXPECT_THROW(restoreDatabaseSafely(login, spatna, naServeru.filePath("spatna.fdb"), RestoreTarget::KeepExisting, false),
                     DbError);
        EXPECT_EQ(soubory(naServeru.path()), QStringList{"obnova.fdb"});
    }
}

} // namespace services_server_test
