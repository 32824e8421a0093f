#include "shell/ukonceni.h"
#include "shell/formh01.h"
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
QSocketNotifier* g_notifier = nullptr;
QPointer<TFormH01> g_okno;
QMetaObject::Connection g_relace;

extern "C" void priSignalu(int cislo)
{
    const char c = char(cislo);
    // Only async-signal-safe work here: one byte for the event loop.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
}

void nastavSignal(int cislo, void (*handler)(int))
{
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(cislo, &sa, nullptr);
}

} // namespace

void InstalujUkonceniZeSystemu(TFormH01* okno)
{
    g_okno = okno;
    if (g_pipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
        for (int fd : g_pipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    }
    if (!g_notifier) {
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
        QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
            char c = 0;
            if (::read(g_pipe[0], &c, 1) != 1) return;
            if (!g_okno) return;
            g_okno->UkonciZeSystemu(int(c) == SIGHUP ? QStringLiteral("SIGHUP") : QStringLiteral("SIGTERM"));
        });
    }
    nastavSignal(SIGTERM, priSignalu);
    nastavSignal(SIGHUP, priSignalu);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && !g_relace) {
        g_relace = QObject::connect(app, &QGuiApplication::commitDataRequest, [](QSessionManager&) {
            if (g_okno) g_okno->UkonciZeSystemu(QStringLiteral("konec relace"));
        });
    }
}

void OdinstalujUkonceniZeSystemu()
{
    nastavSignal(SIGTERM, SIG_DFL);
    nastavSignal(SIGHUP, SIG_DFL);
    if (g_relace) QObject::disconnect(g_relace);
    g_relace = {};
    delete g_notifier;
    g_notifier = nullptr;
    g_okno = nullptr;
}
