#pragma once
// A pseudo terminal standing for a serial port or another device: the test
// holds the master side and hands the slave's path to the code under test,
// then reads back what that code sent.
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace testsupport {

struct Pty {
    int master = -1;
    QString slave;
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        slave = QString::fromLocal8Bit(::ptsname(master));
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty()
    {
        if (master >= 0) ::close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    // Everything the slave side was sent so far (waiting up to `cekani` ms for more).
    QByteArray precti(int cekani = 100) const
    {
        QByteArray out;
        char buf[512];
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, cekani) <= 0 || !(p.revents & POLLIN)) break;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, n);
        }
        return out;
    }
};

}   // namespace testsupport
