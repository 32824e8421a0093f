#pragma once
// The registers' web services stood in for on 127.0.0.1 (registrmock.py):
// the answers are files the test writes, the requests files it reads back.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>
#include "platform/netservers.h"

namespace registrmock {

class Sluzba {
public:
    explicit Sluzba(const netservers::Certificates& tls)
    {
        proc_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(KORVAN_SOURCE_DIR "/tests/addresses/registrmock.py"), dir_.path(),
                     QStringLiteral("--cert"), tls.cert(), QStringLiteral("--key"), tls.key()});
        if (!proc_.waitForStarted(30000)) throw std::runtime_error("the service did not start");
        QByteArray out;
        while (!out.contains('\n')) {
            if (!proc_.waitForReadyRead(30000)) throw std::runtime_error("the service is not ready");
            out += proc_.readAllStandardOutput();
        }
        port_ = out.mid(6, out.indexOf('\n') - 6).toInt();
    }
    ~Sluzba()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(10000)) proc_.kill();
        proc_.waitForFinished(5000);
    }
    QString url(const char* cesta) const { return QStringLiteral("https://127.0.0.1:%1").arg(port_) + QLatin1String(cesta); }
    // The answer to every request (`klic` empty), or to those whose body holds `klic`.
    void odpovidej(const QByteArray& obsah, const QString& klic = {}, int stav = 200)
    {
        zapis(klic.isEmpty() ? QStringLiteral("answer.xml") : QStringLiteral("answer_") + klic + QStringLiteral(".xml"), obsah);
        zapis(QStringLiteral("status.txt"), QByteArray::number(stav));
    }
    QByteArray prijato(int n) const
    {
        QFile f(dir_.filePath(QStringLiteral("request_%1.txt").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int pocetPrijatych() const { return int(QDir(dir_.path()).entryList({QStringLiteral("request_*.txt")}).size()); }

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

} // namespace registrmock
