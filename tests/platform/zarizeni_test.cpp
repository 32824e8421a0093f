// The byte sinks of the sales-desk devices against real device files: a
// pseudo terminal as a serial port (its bytes and line settings read back),
// a pipe without a reader, /dev/full, a device the user may not write, a
// folder drop on a disk that fills up, and printer queues through a stand-in
// `lp` and `lpstat` on the PATH.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include "platform/zarizeni.h"
#include "support/pty.h"

namespace {

// Runs `f` in a child process (with a file size limit, or as an unprivileged
// user when the tests run as root) and gives back the text it answered.
QString zarizeniVPotomkovi(const std::function<QString()>& f, rlim_t limit, bool bezPrav)
{
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // With a limit of 0 no file size limit is set. Otherwise a write past it would raise
        // SIGXFSZ and end the child; with the signal ignored the write fails with an error, which
        // is what the code under test has to report.
        if (limit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        // Root may write despite the permission bits, so the rights are dropped, but only when the
        // tests run as root. The group goes first, because after setuid the process may no longer
        // change it. Code 3 marks a failed change.
        if (bezPrav && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const QByteArray out = f().toUtf8();
        // _exit skips the exit handlers and leaves the output buffers copied from the parent
        // unflushed. The child must not return from here either, or it would run the remaining
        // tests a second time.
        if (::write(fds[1], out.constData(), size_t(out.size())) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray out;
    char buf[512];
    // Reads to the end of the pipe before waiting, so a long answer cannot leave the child stuck
    // on a full pipe. The end is seen only because the parent has closed its own copy of the
    // writing side.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by a signal and the codes 2 and 3 fail the test here, so that an empty or partial
    // answer is not taken for the result of `f`.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return QString::fromUtf8(out);
}

void zarizeniSkript(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(Zarizeni, SerialPortGetsEveryByteUnchangedAtItsSpeed)
{
    testsupport::Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    zarizeni::nastavCestuPortu(QStringLiteral("com1"), pty.slave);
    EXPECT_EQ(zarizeni::cestaPortu(QStringLiteral("COM1")), pty.slave);
    // line ends, a zero byte and 8-bit bytes pass as they are
    const QByteArray data("\x1B\x74\x12Cena\n\r\x00\xFF\x0A", 11);
    EXPECT_EQ(zarizeni::zapisNaPort(QStringLiteral("COM1"), data, 9600), QString());
    EXPECT_EQ(pty.precti(), data);

    // The line settings belong to the terminal and not to one descriptor, so a second opening
    // shows what the write has left set. O_NOCTTY keeps the terminal from becoming the controlling
    // one of the test process.
    const int fd = ::open(QFile::encodeName(pty.slave).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    EXPECT_EQ(::cfgetospeed(&t), speed_t(B9600));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    EXPECT_EQ(t.c_oflag & OPOST, tcflag_t(0)) << "no translation of line ends";

    // the set-up alone changes the speed and sends nothing
    EXPECT_EQ(zarizeni::nastavPort(QStringLiteral("COM1"), 19200), QString());
    EXPECT_TRUE(pty.precti().isEmpty());
    EXPECT_NE(zarizeni::nastavPort(QStringLiteral("COM1"), 12345), QString());
    // The table of ports outlives the test, so the path is emptied for the tests that follow.
    zarizeni::nastavCestuPortu(QStringLiteral("COM1"), QString());
}

TEST(Zarizeni, FailuresNameThePortAndDeviceAndNeverWait)
{
    QTemporaryDir dir;
    // Opening a FIFO for writing normally blocks until somebody opens it for reading. Nobody does
    // here, so a write that waited would hang the test.
    const QString fifo = dir.filePath(QStringLiteral("displej"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zamceny = dir.filePath(QStringLiteral("zamceny"));
    {
        QFile f(zamceny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(zamceny).constData(), 0444);
    zarizeni::nastavCestuPortu(QStringLiteral("COM2"), fifo);
    // /dev/full opens like other devices and fails each write with "no space left", which leads to
    // the message about writing and not the one about opening.
    zarizeni::nastavCestuPortu(QStringLiteral("COM4"), QStringLiteral("/dev/full"));

    QElapsedTimer cas;
    cas.start();
    const QString bezCtenare = zarizeni::zapisNaPort(QStringLiteral("COM2"), "x");
    EXPECT_LT(cas.elapsed(), 2000) << "a pipe without a reader is not waited for";
    EXPECT_TRUE(bezCtenare.startsWith(QStringLiteral("Zařízení COM2 (") + fifo + QStringLiteral(") nelze otevřít: ")))
        << bezCtenare.toStdString();

    EXPECT_EQ(zarizeni::zapisNaPort(QStringLiteral("LPT2"), "x"),
              QStringLiteral("Port LPT2 není v nastavení přiřazen žádnému zařízení."));
    const QString plny = zarizeni::zapisNaPort(QStringLiteral("COM4"), QByteArray(100, 'x'));
    EXPECT_TRUE(plny.startsWith(QStringLiteral("Do zařízení COM4 (/dev/full) se nepodařilo zapsat: "))) << plny.toStdString();

    // Dropped rights cannot be taken back, hence the child process. The path is passed directly,
    // and LPT1 is the name the message uses for the device.
    const QString bezPrava = zarizeniVPotomkovi(
        [&] { return zarizeni::zapisDoZarizeni(zamceny, "x", 0, 1000, QStringLiteral("LPT1")); }, 0, true);
    EXPECT_TRUE(bezPrava.startsWith(QStringLiteral("Zařízení LPT1 (") + zamceny + QStringLiteral(") nelze otevřít: ")))
        << bezPrava.toStdString();
    EXPECT_EQ(QFileInfo(zamceny).size(), 0);
    zarizeni::nastavCestuPortu(QStringLiteral("COM2"), QString());
    zarizeni::nastavCestuPortu(QStringLiteral("COM4"), QString());
}

TEST(Zarizeni, PausesOnlyForDevicesAndOnlyWhenTheWorkstationWantsThem)
{
    testsupport::Pty pty;
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("soubor"));
    QFile(soubor).open(QIODevice::WriteOnly);
    zarizeni::nastavCestuPortu(QStringLiteral("COM1"), pty.slave);
    zarizeni::nastavCestuPortu(QStringLiteral("COM2"), soubor);
    EXPECT_TRUE(zarizeni::potrebujePauzu(QStringLiteral("COM1")));
    EXPECT_FALSE(zarizeni::potrebujePauzu(QStringLiteral("COM2")));
    EXPECT_FALSE(zarizeni::potrebujePauzu(QStringLiteral("COM3")));
    // The switch overrides the kind of device: the same COM1 that wanted a pause above no longer
    // does. It is turned on again below for later tests.
    zarizeni::nastavProdlevy(false);
    EXPECT_FALSE(zarizeni::potrebujePauzu(QStringLiteral("COM1")));
    zarizeni::nastavProdlevy(true);
    zarizeni::nastavCestuPortu(QStringLiteral("COM1"), QString());
    zarizeni::nastavCestuPortu(QStringLiteral("COM2"), QString());
}

TEST(Zarizeni, FolderDropIsWholeOrNothing)
{
    QTemporaryDir dir;
    const QString slozka = dir.filePath(QStringLiteral("paragony"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    // 12 bytes repeated 500 times give 6000, well over the limit of 1000 bytes set for the full
    // disk below.
    const QByteArray data = QByteArray("\x1B\x74\x12Paragon\r\n", 12).repeated(500);

    EXPECT_EQ(zarizeni::zapisDoSlozky(slozka, QStringLiteral("$par51.txt"), data), QString());
    QFile f(slozka + QStringLiteral("/$par51.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), data);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden), QStringList{"$par51.txt"});

    const QString chybi = dir.filePath(QStringLiteral("chybi"));
    EXPECT_EQ(zarizeni::zapisDoSlozky(chybi, QStringLiteral("$par52.txt"), data),
              QStringLiteral("Složka ") + chybi + QStringLiteral(" neexistuje."));
    EXPECT_FALSE(QFileInfo::exists(chybi));

    // the disk fills up in the middle of the file: nothing of it stays
    const QString plna = zarizeniVPotomkovi(
        [&] { return zarizeni::zapisDoSlozky(slozka, QStringLiteral("$par53.txt"), data); }, 1000, false);
    // The child keeps its user here, so the size limit alone stops the write: 1000 of the 6000
    // bytes fit.
    EXPECT_TRUE(plna.startsWith(QStringLiteral("Do složky ") + slozka + QStringLiteral(" se nepodařilo zapsat soubor $par53.txt: ")))
        << plna.toStdString();
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden), QStringList{"$par51.txt"});
}

TEST(Zarizeni, PrinterQueuesByNameAndRawJobsThroughLp)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString ulohy = dir.filePath(QStringLiteral("ulohy"));
    QDir().mkpath(bin);
    QDir().mkpath(ulohy);
    // lp keeps each job with its arguments; the queue "Vadna" refuses jobs
    zarizeniSkript(bin + QStringLiteral("/lp"),
                   "#!/bin/sh\n"
                   "case \"$*\" in *Vadna*) echo 'lp: The printer or class does not exist.' >&2; exit 1;; esac\n"
                   "cat > '" + QFile::encodeName(ulohy) + "/job'\n"
                   "echo \"$*\" > '" + QFile::encodeName(ulohy) + "/args'\n");
    zarizeniSkript(bin + QStringLiteral("/lpstat"), "#!/bin/sh\necho Kancelar\necho Pokladna_USB\necho Vadna\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ":" + path);

    EXPECT_EQ(zarizeni::najdiTiskarnu(QStringLiteral("pokladna_usb")), QStringLiteral("Pokladna_USB"));
    EXPECT_EQ(zarizeni::najdiTiskarnu(QStringLiteral("Sklad")), QString());
    const QByteArray data("\x1B\x70\x30\x0A\x0A\x00\xFF", 7);
    EXPECT_EQ(zarizeni::tiskniSurove(QStringLiteral("Pokladna_USB"), data), QString());
    QFile job(ulohy + QStringLiteral("/job")), args(ulohy + QStringLiteral("/args"));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly) && args.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.readAll(), data);
    EXPECT_EQ(args.readAll().trimmed(), QByteArray("-d Pokladna_USB -o raw -t POS"));
    EXPECT_EQ(zarizeni::tiskniSurove(QStringLiteral("Vadna"), data),
              QStringLiteral("Tiskárna Vadna nepřijala tisk: lp: The printer or class does not exist."));
    qputenv("PATH", path);
}
