#pragma once
// A Firebird server of the test's own on 127.0.0.1 and a free port: its own
// configuration, security database (the administrator SYSDBA with the
// password `sysdbaHeslo`, and unless asked otherwise the program's account),
// and lock folder; stopped when the object ends. Tests of several
// workstations on one database connect through `adresa` ("127.0.0.1/port").
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

struct ServerFirebirdu {
    // Whether the server has the program's account from the start (a first
    // start of the program on a server without it makes it itself).
    enum class Ucet { SUctemProgramu, BezUctuProgramu };
    QTemporaryDir koren;
    QProcess proces;
    QString adresa;   // "127.0.0.1/port", the server part of a connect string
    QString chyba;    // why the server is not there (empty when it runs)
    QString sysdbaHeslo = QStringLiteral("sysdba-testu");

    explicit ServerFirebirdu(Ucet ucet = Ucet::SUctemProgramu);
    ~ServerFirebirdu();
    ServerFirebirdu(const ServerFirebirdu&) = delete;
    ServerFirebirdu& operator=(const ServerFirebirdu&) = delete;
};

} // namespace testsupport
