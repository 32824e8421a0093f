// The test's own Firebird server (see serverfb.h).
#include "support/serverfb.h"
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include "support/fixtures.h"

namespace testsupport {

ServerFirebirdu::ServerFirebirdu(Ucet ucet)
{
    if (!QFile::exists("/usr/sbin/firebird")) {
        chyba = "no Firebird server installed (/usr/sbin/firebird)";
        return;
    }
    // The engine's layout as the build lays it out for the program (its
    // character sets included); the configuration is the server's own.
    const QString strom = koren.filePath("fb");
    if (QProcess::execute("cp", {"-a", QStringLiteral(KORVAN_BIN_DIR "/firebird"), strom}) != 0) {
        chyba = "the engine's layout was not copied";
        return;
    }
    QDir(strom).mkdir("lock");
    const QString bezpecnost = strom + "/security3.fdb";
    if (!QFile::copy("/var/lib/firebird/3.0/system/security3.fdb", bezpecnost)) {
        chyba = "no security database to copy";
        return;
    }
    QFile::setPermissions(bezpecnost, QFile::ReadOwner | QFile::WriteOwner);
    int port = 0;
    {
        QTcpServer volny;
        volny.listen(QHostAddress::LocalHost, 0);
        port = volny.serverPort();
    }
    QFile conf(strom + "/firebird.conf");
    QFile::remove(strom + "/firebird.conf");
    conf.open(QIODevice::WriteOnly);
    conf.write(QStringLiteral("ServerMode = Super\nRemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2\nAuthServer = Srp\nUserManager = Srp\n")
                   .arg(port).arg(bezpecnost).toUtf8());
    conf.close();
    QFile(strom + "/databases.conf").open(QIODevice::WriteOnly);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("FIREBIRD", strom);
    e.insert("FIREBIRD_LOCK", strom + "/lock/");
    // The administrator's password (the program logs in as SYSDBA to make
    // its account and to back up) and the program's account.
    QString prikazy = QStringLiteral("create or alter user SYSDBA password '%1' using plugin Srp;\n").arg(sysdbaHeslo);
    // The security database copied may hold the account already: it is
    // made (or given the test's password), or taken away.
    if (ucet == Ucet::SUctemProgramu)
        prikazy += QStringLiteral("create or alter user %1 password '%2' using plugin Srp;\n"
                                  "grant create database to user %1;\n")
                       .arg(testsupport::dbUser(), testsupport::dbPassword());
    else
        prikazy += QStringLiteral("set term ^;\n"
                                  "execute block as begin\n"
                                  "  if (exists(select 1 from sec$users where sec$user_name = upper('%1'))) then\n"
                                  "    execute statement 'drop user %1 using plugin Srp';\n"
                                  "end^\n"
                                  "set term ;^\n")
                       .arg(testsupport::dbUser());
    QProcess isql;
    isql.setProcessEnvironment(e);
    isql.start("isql-fb", {"-user", "SYSDBA", bezpecnost});
    isql.write((prikazy + QStringLiteral("commit; quit;\n")).toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0) {
        chyba = "the account was not made: " + QString::fromUtf8(isql.readAllStandardError());
        return;
    }
    proces.setProcessEnvironment(e);
    proces.start("/usr/sbin/firebird", {});
    if (!proces.waitForStarted(30000)) {
        chyba = "the server did not start";
        return;
    }
    // Ready once it takes a connection (a bounded number of tries).
    for (int i = 0; i < 300; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (s.waitForConnected(100)) {
            adresa = QStringLiteral("127.0.0.1/%1").arg(port);
            return;
        }
        if (proces.state() != QProcess::Running) break;
        QThread::msleep(100);
    }
    chyba = "the server does not answer: " + QString::fromUtf8(proces.readAllStandardError());
}
ServerFirebirdu::~ServerFirebirdu()
{
    if (proces.state() == QProcess::Running) {
        proces.terminate();
        if (!proces.waitForFinished(30000)) {
            proces.kill();
            proces.waitForFinished();
        }
    }
}

} // namespace testsupport
