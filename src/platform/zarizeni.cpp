#include "platform/zarizeni.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include "platform/settings.h"

namespace zarizeni {

namespace {

const QString klicZarizeni = QStringLiteral("\\Software\\Korvantis\\Zarizeni");

QString chybaSystemu(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// The name a message gives a device: the port and its file, or the file alone.
QString popisZarizeni(const QString& cesta, const QString& nazev)
{
    return nazev.isEmpty() || nazev == cesta ? cesta : nazev + QStringLiteral(" (") + cesta + QLatin1Char(')');
}

speed_t rychlost(int baud)
{
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

// A terminal device as the sales-desk devices need it: every byte as it is
// (no line-end translation, no echo), 8 data bits, no parity, one stop bit,
// and the speed when one is asked.
QString nastavTerminal(int fd, int baud)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0) return chybaSystemu(errno);
    cfmakeraw(&t);
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    if (baud > 0) {
        const speed_t s = rychlost(baud);
        if (s == B0) return QStringLiteral("nepodporovaná rychlost ") + QString::number(baud);
        cfsetispeed(&t, s);
        cfsetospeed(&t, s);
    }
    if (tcsetattr(fd, TCSANOW, &t) != 0) return chybaSystemu(errno);
    return {};
}

// Writes everything or says why not; waits for a full device at most until the deadline.
QString zapisVse(int fd, const QByteArray& data, int casMs)
{
    QElapsedTimer cas;
    cas.start();
    qsizetype hotovo = 0;
    while (hotovo < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + hotovo, size_t(data.size() - hotovo));
        if (n > 0) {
            hotovo += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return chybaSystemu(errno);
        const qint64 zbyva = casMs - cas.elapsed();
        if (zbyva <= 0) return QStringLiteral("zařízení nepřijalo data do %1 s").arg(casMs / 1000.0);
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, int(zbyva));
    }
    return {};
}

} // namespace

QString cestaPortu(const QString& port)
{
    return settings::read(klicZarizeni, port.trimmed().toUpper()).toString().trimmed();
}

void nastavCestuPortu(const QString& port, const QString& cesta)
{
    settings::write(klicZarizeni, port.trimmed().toUpper(), cesta);
}

bool potrebujePauzu(const QString& port)
{
    if (!settings::read(klicZarizeni, QStringLiteral("Prodlevy"), true).toBool()) return false;
    const QString cesta = cestaPortu(port);
    struct stat st{};
    return !cesta.isEmpty() && ::stat(QFile::encodeName(cesta).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

void nastavProdlevy(bool zapnuto) { settings::write(klicZarizeni, QStringLiteral("Prodlevy"), zapnuto); }

QString zapisDoZarizeni(const QString& cesta, const QByteArray& data, int baud, int casMs, const QString& nazev)
{
    const QString kdo = popisZarizeni(cesta, nazev);
    // Never waits in open: a serial line without carrier or a pipe without reader answers at once.
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return QStringLiteral("Zařízení ") + kdo + QStringLiteral(" nelze otevřít: ") + chybaSystemu(errno);
    QString chyba;
    if (::isatty(fd)) {
        chyba = nastavTerminal(fd, baud);
        if (!chyba.isEmpty()) chyba = QStringLiteral("Zařízení ") + kdo + QStringLiteral(" nelze nastavit: ") + chyba;
    }
    if (chyba.isEmpty()) {
        chyba = zapisVse(fd, data, casMs);
        if (chyba.isEmpty() && ::isatty(fd)) ::tcdrain(fd);
        if (!chyba.isEmpty()) chyba = QStringLiteral("Do zařízení ") + kdo + QStringLiteral(" se nepodařilo zapsat: ") + chyba;
    }
    if (::close(fd) != 0 && chyba.isEmpty())
        chyba = QStringLiteral("Do zařízení ") + kdo + QStringLiteral(" se nepodařilo zapsat: ") + chybaSystemu(errno);
    return chyba;
}

QString zapisNaPort(const QString& port, const QByteArray& data, int baud, int casMs)
{
    const QString cesta = cestaPortu(port);
    if (cesta.isEmpty())
        return QStringLiteral("Port ") + port + QStringLiteral(" není v nastavení přiřazen žádnému zařízení.");
    return zapisDoZarizeni(cesta, data, baud, casMs, port);
}

QString nastavPort(const QString& port, int baud)
{
    // Opening the port with nothing to send sets its line up, as a write would.
    return zapisNaPort(port, {}, baud, 0);
}

QStringList tiskarny()
{
    QStringList out;
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (!lpstat.isEmpty()) {
        QProcess p;
        p.start(lpstat, {QStringLiteral("-e")});
        if (p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit) {
            for (const QString& r : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
                const QString n = r.trimmed();
                if (!n.isEmpty() && !out.contains(n)) out << n;
            }
        } else {
            p.kill();
            p.waitForFinished(1000);
        }
    }
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        if (!out.contains(n)) out << n;
    return out;
}

QString najdiTiskarnu(const QString& nazev)
{
    const QString hledany = nazev.toUpper();
    for (const QString& n : tiskarny())
        if (n.toUpper() == hledany) return n;
    return {};
}

bool frontaZastavena(const QString& fronta)
{
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (lpstat.isEmpty()) return false;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));   // the state word is read, not shown
    p.setProcessEnvironment(env);
    p.start(lpstat, {QStringLiteral("-p"), fronta});
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    for (const QString& r : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList slova = r.simplified().split(QLatin1Char(' '));
        if (slova.size() >= 2 && slova.at(1) == fronta && r.contains(QLatin1String("disabled"))) return true;
    }
    return false;
}

QString tiskniSurove(const QString& fronta, const QByteArray& data, const QString& uloha, int casMs)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return QStringLiteral("Tiskárna ") + fronta + QStringLiteral(" není dostupná: tiskový program lp nebyl nalezen.");
    QProcess p;
    p.start(lp, {QStringLiteral("-d"), fronta, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), uloha});
    if (!p.waitForStarted(5000))
        return QStringLiteral("Tiskárna ") + fronta + QStringLiteral(" není dostupná: ") + p.errorString();
    p.write(data);
    p.closeWriteChannel();
    if (!p.waitForFinished(casMs)) {
        p.kill();
        p.waitForFinished(1000);
        return QStringLiteral("Tiskárna ") + fronta + QStringLiteral(" nepřijala tisk včas.");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString duvod = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return QStringLiteral("Tiskárna ") + fronta + QStringLiteral(" nepřijala tisk") +
               (duvod.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + duvod);
    }
    return {};
}

QString tiskniRadky(const QString& tiskarna, const QStringList& radky, const QString& pismo, int velikost,
                    QChar ridici)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(tiskarna);
    printer.setDocName(QStringLiteral("POS"));
    QPainter p;
    if (!printer.isValid() || !p.begin(&printer)) return QStringLiteral("Tiskárnu ") + tiskarna + QStringLiteral(" nelze otevřít.");
    const QRect plocha = printer.pageLayout().paintRectPixels(printer.resolution());
    int y = 0;
    if (!ridici.isNull()) {
        QFont f(QStringLiteral("control"));
        p.setFont(f);
        p.drawText(0, QFontMetrics(f, &printer).ascent(), QString(ridici));
    }
    QFont f(pismo, velikost > 0 ? velikost : 9);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
    p.setFont(f);
    const QFontMetrics m(f, &printer);
    for (const QString& r : radky) {
        if (y + m.height() > plocha.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        p.drawText(0, y + m.ascent(), r);
        y += m.lineSpacing();
    }
    if (!p.end()) return QStringLiteral("Tiskárna ") + tiskarna + QStringLiteral(" nepřijala tisk.");
    return {};
}

QString zapisDoSlozky(const QString& slozka, const QString& jmeno, const QByteArray& data)
{
    if (slozka.trimmed().isEmpty() || !QFileInfo(slozka).isDir())
        return QStringLiteral("Složka ") + slozka + QStringLiteral(" neexistuje.");
    QString dir = slozka;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const auto selhani = [&](const QString& duvod) {
        return QStringLiteral("Do složky ") + slozka + QStringLiteral(" se nepodařilo zapsat soubor ") + jmeno +
               QStringLiteral(": ") + duvod;
    };
    // the picking program ignores names that start with a dot
    QByteArray vzor = QFile::encodeName(dir + QLatin1Char('.') + jmeno + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(vzor.data());
    if (fd < 0) return selhani(chybaSystemu(errno));
    QString chyba = zapisVse(fd, data, 0);
    if (chyba.isEmpty() && ::fsync(fd) != 0) chyba = chybaSystemu(errno);
    if (::close(fd) != 0 && chyba.isEmpty()) chyba = chybaSystemu(errno);
    if (chyba.isEmpty() && ::rename(vzor.constData(), QFile::encodeName(dir + jmeno).constData()) != 0)
        chyba = chybaSystemu(errno);
    if (!chyba.isEmpty()) {
        ::unlink(vzor.constData());
        return selhani(chyba);
    }
    // the new name itself reaches the disk
    const int d = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return {};
}

} // namespace zarizeni
