#include "shell/ukonceni.h"
#include "shell/formh01.h"
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <fcntl.h>
#include <ibase.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
QSocketNotifier* g_notifier = nullptr;
QPointer<TFormH01> g_okno;
QMetaObject::Connection g_relace;
std::atomic<bool> g_zavirameSami{false};   // our handlers are installed

// The database client library has a SIGTERM and SIGINT handler of its own that
// shuts the engine down in a thread of its own. Beside our closing that breaks
// the connections under the last writes and unloads the engine while they run:
// its shutdown asks first, and a shutdown for a signal is refused while this
// program closes itself (every signal it acts on reaches our handler too).
// The engine goes down once, after our closing (UkonciDatabazovyStroj).
extern "C" int potvrzeniKonceStroje(const int duvod, const int, void*)
{
    return duvod == fb_shutrsn_signal && g_zavirameSami.load() ? 1 : 0;
}

void odmitejKonecStrojeNaSignal()
{
    static bool registrovano = false;
    if (registrovano) return;
    ISC_STATUS_ARRAY status{};
    registrovano = fb_shutdown_callback(status, potvrzeniKonceStroje, fb_shut_confirmation, nullptr) == 0;
}

extern "C" void priSignalu(int cislo)
{
    const char c = char(cislo);
    // Only async-signal-safe work here: one byte for the event loop.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
}

sigset_t signalyKonce()
{
    sigset_t m;
    sigemptyset(&m);
    for (int cislo : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&m, cislo);
    return m;
}

bool otevriRouru()
{
    if (g_pipe[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return false;
    for (int fd : g_pipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    return true;
}

// Takes the blocked signals one by one. While the program closes itself they
// go to the event loop as the handler's byte does; otherwise (before the
// window is there, after it has gone) the signal does what it does by
// default: this thread alone lets it through and raises it again.
void cekejNaSignaly()
{
    const sigset_t m = signalyKonce();
    for (;;) {
        int cislo = 0;
        if (::sigwait(&m, &cislo) != 0) continue;
        if (g_zavirameSami.load()) {
            priSignalu(cislo);
            continue;
        }
        std::signal(cislo, SIG_DFL);
        sigset_t jeden;
        sigemptyset(&jeden);
        sigaddset(&jeden, cislo);
        ::pthread_sigmask(SIG_UNBLOCK, &jeden, nullptr);
        ::raise(cislo);
    }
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

void ZablokujSignalyKonce()
{
    static bool hotovo = false;
    if (hotovo || !otevriRouru()) return;
    const sigset_t m = signalyKonce();
    if (::pthread_sigmask(SIG_BLOCK, &m, nullptr) != 0) return;
    hotovo = true;
    std::thread(cekejNaSignaly).detach();
}

void InstalujUkonceniZeSystemu(TFormH01* okno)
{
    g_okno = okno;
    if (!otevriRouru()) return;
    if (!g_notifier) {
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
        QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
            char c = 0;
            if (::read(g_pipe[0], &c, 1) != 1) return;
            if (!g_okno) return;
            const int cislo = int(c);
            g_okno->UkonciZeSystemu(cislo == SIGHUP   ? QStringLiteral("SIGHUP")
                                    : cislo == SIGINT ? QStringLiteral("SIGINT")
                                                      : QStringLiteral("SIGTERM"));
        });
    }
    g_zavirameSami = true;
    odmitejKonecStrojeNaSignal();
    for (int cislo : {SIGTERM, SIGHUP, SIGINT}) nastavSignal(cislo, priSignalu);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && !g_relace) {
        g_relace = QObject::connect(app, &QGuiApplication::commitDataRequest, [](QSessionManager&) {
            if (g_okno) g_okno->UkonciZeSystemu(QStringLiteral("konec relace"));
        });
    }
}

void OdinstalujUkonceniZeSystemu()
{
    for (int cislo : {SIGTERM, SIGHUP, SIGINT}) nastavSignal(cislo, SIG_DFL);
    g_zavirameSami = false;
    if (g_relace) QObject::disconnect(g_relace);
    g_relace = {};
    delete g_notifier;
    g_notifier = nullptr;
    g_okno = nullptr;
}

void UkonciDatabazovyStroj()
{
    fb_shutdown(0, fb_shutrsn_app_stopped);
}
