#pragma once
// A small HTTP server on 127.0.0.1 in a thread of its own for the tests of
// the rate loading: it answers GET by the value of the query key "date" from
// a table of texts (404 for a date it does not hold) and records each path
// it was asked for.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

class TestHttpServer {
public:
    explicit TestHttpServer(QMap<QString, QByteArray> texty) : texty_(std::move(texty))
    {
        sock_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int ano = 1;
        ::setsockopt(sock_, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(sock_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t d = sizeof a;
        ::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &d);
        port_ = ntohs(a.sin_port);
        ::listen(sock_, 8);
        vlakno_ = std::thread([this] { bez(); });
    }
    ~TestHttpServer()
    {
        konec_ = true;
        ::shutdown(sock_, SHUT_RDWR);
        ::close(sock_);
        vlakno_.join();
    }
    int port() const { return port_; }
    QString adresa() const { return QStringLiteral("http://127.0.0.1:%1/kurzy/denni_kurz.txt").arg(port_); }
    QStringList dotazy() const
    {
        QMutexLocker z(&mutex_);
        return dotazy_;
    }

private:
    void bez()
    {
        while (!konec_) {
            const int c = ::accept(sock_, nullptr, nullptr);
            if (c < 0) return;
            QByteArray pozadavek;
            char buf[4096];
            while (!pozadavek.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                pozadavek.append(buf, n);
            }
            const QByteArray cesta = pozadavek.split(' ').value(1);
            {
                QMutexLocker z(&mutex_);
                dotazy_.append(QString::fromLatin1(cesta));
            }
            const int q = cesta.indexOf("date=");
            const QString datum = q >= 0 ? QString::fromLatin1(cesta.mid(q + 5, 10)) : QString();
            QByteArray odpoved;
            if (texty_.contains(datum)) {
                const QByteArray& t = texty_[datum];
                odpoved = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Length: " +
                          QByteArray::number(t.size()) + "\r\nConnection: close\r\n\r\n" + t;
            } else {
                odpoved = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            ::send(c, odpoved.constData(), size_t(odpoved.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    QMap<QString, QByteArray> texty_;
    int sock_ = -1;
    int port_ = 0;
    std::atomic<bool> konec_{false};
    std::thread vlakno_;
    mutable QMutex mutex_;
    QStringList dotazy_;
};
