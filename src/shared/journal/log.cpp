#include "shared/journal/log.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/programtime.h"

namespace {

struct AppLog {
    QString dir;
    QStringList lines;
    int unsaved = 0;
    qsizetype written = 0;   // the lines that are in the file already (read at the opening or added since)
};
std::unique_ptr<AppLog> g_log;

// Adds the lines not yet in the file to its end. Several programs may keep
// their logs in one work folder: each adds only its own new lines, in one
// write under a lock of the file, so that no program's lines are written
// over or torn apart by another's.
void save()
{
    if (g_log->written >= g_log->lines.size()) return;
    QByteArray blok;
    for (qsizetype i = g_log->written; i < g_log->lines.size(); ++i) blok += g_log->lines[i].toUtf8() + '\n';
    const QString name = QDir(g_log->dir).filePath(QStringLiteral("log.txt"));
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error(("Nelze zapsat soubor " + name + ": " + QString::fromLocal8Bit(std::strerror(errno))).toStdString());
    ::flock(fd, LOCK_EX);
    // A file whose last line was left unended gets its end first.
    struct stat st {};
    char posledni = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &posledni, 1, st.st_size - 1) == 1 && posledni != '\n')
        blok.prepend('\n');
    qsizetype done = 0;
    while (done < blok.size()) {
        const ssize_t n = ::write(fd, blok.constData() + done, size_t(blok.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            throw std::runtime_error(("Nelze zapsat soubor " + name + ": " + why).toStdString());
        }
        done += n;
    }
    ::close(fd);   // also releases the lock
    g_log->written = g_log->lines.size();
}

} // namespace

QString CasLogu(const QDateTime& t)
{
    QString d = t.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (t.time() == QTime(0, 0)) return d;
    return d + QLatin1Char(' ') + t.time().toString(QStringLiteral("H:mm:ss"));
}

QString CasLogu() { return CasLogu(programtime::now()); }

void OtevriLog(const QString& workDir)
{
    auto log = std::make_unique<AppLog>();
    log->dir = workDir;
    QFile f(QDir(workDir).filePath(QStringLiteral("log.txt")));
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("Nelze číst soubor " + f.fileName() + ": " + f.errorString()).toStdString());
        const QByteArray obsah = f.readAll();
        f.close();
        QTextStream in(obsah);
        while (!in.atEnd()) log->lines << in.readLine();
        log->written = log->lines.size();
        // The copy of the last run's log is only a convenience: the same bytes,
        // written without a disk sync, which would hold up every start.
        const QString zal = QDir(workDir).filePath(QStringLiteral("log.zal"));
        QFile::remove(zal);
        QFile z(zal);
        if (!z.open(QIODevice::WriteOnly) || z.write(obsah) != obsah.size() || !z.flush())
            throw std::runtime_error(("Nelze zapsat soubor " + zal).toStdString());
    }
    g_log = std::move(log);
}

void ZapisLog(const QString& text)
{
    if (!g_log) return;   // before the opening and after the end nothing is kept
    g_log->lines << text;
    if (++g_log->unsaved > 200) {
        g_log->unsaved = 0;
        save();
    }
}

void UzavriLog()
{
    if (!g_log) return;
    g_log->lines << CasLogu() + QStringLiteral(" Konec aplikace");
    try {
        save();
    } catch (...) {
        g_log.reset();
        throw;
    }
    g_log.reset();
}

bool LogOtevren() { return g_log != nullptr; }

QStringList LogRadky() { return g_log ? g_log->lines : QStringList(); }
