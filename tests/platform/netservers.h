#pragma once
// Test servers for mail, web and file transfers (netservers.py), started on
// 127.0.0.1 on a free port and stopped with the object; and a test
// certificate authority with a server certificate for 127.0.0.1 and
// localhost, plus a self-signed certificate no authority vouches for, made
// with the openssl program in a temporary folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include "platform/net.h"
#include "support/soubory.h"

namespace netservers {

class Certificates {
public:
    Certificates()
    {
        auto run = [&](const QStringList& a) {
            QProcess p;
            p.setWorkingDirectory(dir_.path());
            p.start(QStringLiteral("openssl"), a);
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                throw std::runtime_error("openssl failed: " + p.readAllStandardError().toStdString());
        };
        QFile ext(path(QStringLiteral("ext.cnf")));
        if (!ext.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write ext.cnf");
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        ext.close();
        run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
             "-subj", "/CN=Korvantis test CA"});
        run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
             "/CN=127.0.0.1"});
        run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "server.pem", "-days", "2", "-extfile", "ext.cnf"});
        run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "self.key", "-out", "self.pem", "-days", "2",
             "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString ca() const { return path(QStringLiteral("ca.pem")); }
    QString cert() const { return path(QStringLiteral("server.pem")); }
    QString key() const { return path(QStringLiteral("server.key")); }
    QString selfCert() const { return path(QStringLiteral("self.pem")); }
    QString selfKey() const { return path(QStringLiteral("self.key")); }

private:
    QTemporaryDir dir_;
};

class Server {
public:
    // kind: smtp, smtps, http, https, ftp, silent; extra: --cert, --user … of the script.
    Server(const QString& kind, const QStringList& extra = {})
    {
        const QString script = QStringLiteral(KORVAN_SOURCE_DIR "/tests/platform/netservers.py");
        proc_.setProcessChannelMode(QProcess::SeparateChannels);
        proc_.start(QStringLiteral("/usr/bin/python3"), QStringList{script, kind, dir_.path()} + extra);
        if (!proc_.waitForStarted(30000)) throw std::runtime_error("the test server did not start");
        QByteArray out;
        while (!out.contains('\n')) {
            if (!proc_.waitForReadyRead(30000))
                throw std::runtime_error("the test server is not ready: " + proc_.readAllStandardError().toStdString());
            out += proc_.readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (!line.startsWith("READY ")) throw std::runtime_error("the test server said " + line.toStdString());
        port_ = line.mid(6).toInt();
    }
    ~Server()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(10000)) {
            proc_.kill();
            proc_.waitForFinished(5000);
        }
    }
    int port() const { return port_; }
    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // The received mails (mail_1.eml, …) in order.
    QStringList mails() const
    {
        QStringList r;
        for (int i = 1; QFile::exists(file(QStringLiteral("mail_%1.eml").arg(i))); ++i)
            r << file(QStringLiteral("mail_%1.eml").arg(i));
        return r;
    }
    static QByteArray read(const QString& path) { return testsupport::obsahSouboru(path); }

private:
    QTemporaryDir dir_;
    QProcess proc_;
    int port_ = 0;
};

// A fixture whose suite has a test authority of its own (made once for the
// suite): during each test the network routines trust it and wait no longer
// than ten seconds; afterwards they go back to the system's authorities and
// their usual waits.
template <class Zaklad = ::testing::Test>
class SAutoritou : public Zaklad {
protected:
    inline static Certificates* certs = nullptr;
    static void SetUpTestSuite() { certs = new Certificates; }
    static void TearDownTestSuite()
    {
        delete certs;
        certs = nullptr;
    }
    void SetUp() override
    {
        Zaklad::SetUp();
        net::setCaFile(certs->ca());
        net::setTimeouts(10, 10);
    }
    void TearDown() override
    {
        net::setCaFile(QString());
        net::setTimeouts(30, 60);
        Zaklad::TearDown();
    }
};

} // namespace netservers
