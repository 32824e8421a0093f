#include "platform/udp.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace net {

namespace {

// The step of waiting between two rounds of pending window events.
constexpr int KrokMs = 20;

void zpracujUdalosti()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The address of `host`, IPv4 preferred. The resolver may block far longer
// than the caller allows, so it runs on a thread of its own that is left to
// finish alone when the time is up.
bool najdiAdresu(const QString& host, quint16 port, int timeoutMs, QElapsedTimer& hodiny,
                 sockaddr_storage& adresa, socklen_t& delka)
{
    struct Stav {
        std::mutex m;
        std::condition_variable hotovo;
        bool konec = false;
        int chyba = 0;
        sockaddr_storage adresa{};
        socklen_t delka = 0;
    };
    auto stav = std::make_shared<Stav>();
    const std::string jmeno = host.toStdString();
    const std::string sluzba = std::to_string(port);
    std::thread([stav, jmeno, sluzba] {
        addrinfo rada{};
        rada.ai_socktype = SOCK_DGRAM;
        addrinfo* vysledek = nullptr;
        const int chyba = getaddrinfo(jmeno.c_str(), sluzba.c_str(), &rada, &vysledek);
        std::lock_guard<std::mutex> z(stav->m);
        stav->chyba = chyba != 0 || !vysledek;
        if (!stav->chyba) {
            const addrinfo* vyber = vysledek;
            for (const addrinfo* a = vysledek; a; a = a->ai_next)
                if (a->ai_family == AF_INET) { vyber = a; break; }
            std::memcpy(&stav->adresa, vyber->ai_addr, vyber->ai_addrlen);
            stav->delka = socklen_t(vyber->ai_addrlen);
        }
        if (vysledek) freeaddrinfo(vysledek);
        stav->konec = true;
        stav->hotovo.notify_all();
    }).detach();
    for (;;) {
        std::unique_lock<std::mutex> z(stav->m);
        const qint64 zbyva = timeoutMs - hodiny.elapsed();
        if (stav->hotovo.wait_for(z, std::chrono::milliseconds(qBound<qint64>(0, zbyva, qint64(KrokMs))),
                                  [&] { return stav->konec; })) {
            if (stav->chyba) return false;
            adresa = stav->adresa;
            delka = stav->delka;
            return true;
        }
        if (zbyva <= 0) return false;
        z.unlock();
        zpracujUdalosti();
    }
}

} // namespace

bool udpDotaz(const QString& host, quint16 port, const QByteArray& dotaz, int timeoutMs,
              const std::function<bool(const QByteArray&)>& prijmi)
{
    QElapsedTimer hodiny;
    hodiny.start();
    sockaddr_storage adresa{};
    socklen_t delka = 0;
    if (host.trimmed().isEmpty() || !najdiAdresu(host.trimmed(), port, timeoutMs, hodiny, adresa, delka)) return false;

    const int s = ::socket(adresa.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    struct Zavri { int s; ~Zavri() { ::close(s); } } zavri{s};
    // Connected: the kernel then passes on only datagrams from that server.
    if (::connect(s, reinterpret_cast<const sockaddr*>(&adresa), delka) != 0) return false;
    if (::send(s, dotaz.constData(), size_t(dotaz.size()), 0) != dotaz.size()) return false;

    QByteArray d(65536, '\0');
    for (;;) {
        const qint64 zbyva = timeoutMs - hodiny.elapsed();
        if (zbyva <= 0) return false;
        pollfd p{s, POLLIN, 0};
        const int n = ::poll(&p, 1, int(qMin<qint64>(zbyva, KrokMs)));
        if (n > 0 && (p.revents & POLLIN)) {
            const ssize_t prijato = ::recv(s, d.data(), size_t(d.size()), 0);
            // A refused port shows as an error on a connected socket: no answer will come.
            if (prijato < 0) return false;
            if (prijmi(d.left(int(prijato)))) return true;
            continue;
        }
        if (n < 0 && errno != EINTR) return false;
        zpracujUdalosti();
    }
}

} // namespace net
