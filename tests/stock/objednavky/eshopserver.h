#pragma once
// The e-shop's order endpoint stood in for on 127.0.0.1 over https
// (eshopserver.py): the order list it answers is a file the test writes, the
// requests it got are files the test reads back.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>
#include "platform/netservers.h"

namespace eshopserver {

class Eshop {
public:
    // `vlastniPodpis`: the server shows a self-signed certificate no authority vouches for.
    explicit Eshop(const netservers::Certificates& tls, bool vlastniPodpis = false)
    {
        proc_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/eshopserver.py"), dir_.path(),
                     QStringLiteral("--cert"), vlastniPodpis ? tls.selfCert() : tls.cert(),
                     QStringLiteral("--key"), vlastniPodpis ? tls.selfKey() : tls.key()});
        if (!proc_.waitForStarted(30000)) throw std::runtime_error("the e-shop did not start");
        QByteArray out;
        while (!out.contains('\n')) {
            if (!proc_.waitForReadyRead(30000)) throw std::runtime_error("the e-shop is not ready");
            out += proc_.readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (!line.startsWith("READY ")) throw std::runtime_error("the e-shop said " + line.toStdString());
        port_ = line.mid(6).toInt();
    }
    ~Eshop()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(10000)) proc_.kill();
        proc_.waitForFinished(5000);
    }
    // The host as the installation names it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // The order list it answers with from now on.
    void objednavky(const QByteArray& xml) { zapis(QStringLiteral("orders.xml"), xml); }
    // From now on every request is answered with status 500.
    void selhavej() { zapis(QStringLiteral("fail.txt"), "1"); }
    // The path and query of the n-th request (1, 2, …); empty when none came.
    QString pozadavek(int n) const
    {
        QFile f(dir_.filePath(QStringLiteral("request_%1.txt").arg(n)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int pocetPozadavku() const { return int(QDir(dir_.path()).entryList({QStringLiteral("request_*.txt")}).size()); }

private:
    void zapis(const QString& jmeno, const QByteArray& obsah)
    {
        QFile f(dir_.filePath(jmeno));
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size()) throw std::runtime_error("cannot write");
    }
    QTemporaryDir dir_;
    QProcess proc_;
    int port_ = 0;
};

} // namespace eshopserver
