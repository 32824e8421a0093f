#include "platform/safefile.h"
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <limits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

enum class KernelCopy { Done, NotHere, Failed };

// Copies the whole of `from` (at its start) to `to` within the kernel, which
// neither passes the bytes through this process nor maps memory for them, and
// shares the blocks where the file system can. NotHere when the kernel or the
// file systems cannot, before anything was written; Failed (errno set) when
// the copy broke off.
KernelCopy copyInKernel(int from, int to)
{
    bool any = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
        if (n > 0) {
            any = true;
            continue;
        }
        if (n == 0) {
            // Files whose size the kernel does not know (as under /proc) read
            // as empty here: those go the long way.
            struct stat st {};
            if (!any && ::fstat(from, &st) == 0 && st.st_size > 0) return KernelCopy::NotHere;
            return KernelCopy::Done;
        }
        if (errno == EINTR) continue;
        if (!any && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF))
            return KernelCopy::NotHere;
        return KernelCopy::Failed;
    }
}

} // namespace

QString siblingTempName(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    for (;;) {
        const QString candidate = folder + QLatin1Char('.') + name + QLatin1Char('.')
                                  + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
                                  + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

namespace {

// The process number a temporary copy's name carries; 0 for another name.
qint64 pidOfTemp(const QString& fileName)
{
    static const QRegularExpression name(QStringLiteral("^\\..+\\.([0-9]+)(-[0-9a-z]+)?\\.tmp$"));
    const QRegularExpressionMatch m = name.match(fileName);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qint64 pid = m.captured(1).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return pid;
}

// Only a process that certainly ended: EPERM is a running process of another user.
bool processEnded(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

} // namespace

bool tempAbandoned(const QString& tmp) { return processEnded(pidOfTemp(QFileInfo(tmp).fileName())); }

QStringList removeAbandonedTemps(const QString& folder)
{
    QStringList removed;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files) {
        if (!processEnded(pidOfTemp(f.fileName()))) continue;
        const QByteArray path = QFile::encodeName(f.absoluteFilePath());
        // A database engine writing the copy for a process of another
        // computer holds it locked: that copy is alive whatever the number says.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0) {
            const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
            if (locked) continue;
        }
        if (::unlink(path.constData()) == 0) removed << f.absoluteFilePath();
    }
    return removed;
}

bool sync(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool publishNoReplace(const QString& tmp, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(tmp), to = QFile::encodeName(target);
    const QString exists = QStringLiteral("Soubor ") + target + QStringLiteral(" již existuje");
    struct stat st {};
    if (::stat(to.constData(), &st) == 0) {
        if (st.st_size > 0) {
            setError(error, exists);
            return false;
        }
        // An empty file holds nothing: the copy takes its place and its rights.
        ::chmod(from.constData(), st.st_mode & 07777);
        if (::rename(from.constData(), to.constData()) != 0) {
            setError(error, QStringLiteral("Nelze přejmenovat ") + tmp + QStringLiteral(": ") + errnoText());
            return false;
        }
    } else if (::link(from.constData(), to.constData()) == 0) {
        // A hard link never replaces a file that appeared in the meantime.
        ::unlink(from.constData());
    } else if (errno == EEXIST) {
        setError(error, exists);
        return false;
    } else if (::stat(to.constData(), &st) == 0 || ::rename(from.constData(), to.constData()) != 0) {
        // A file system without hard links: the name is checked just before.
        setError(error, QStringLiteral("Nelze přejmenovat ") + tmp + QStringLiteral(": ") + errnoText());
        return false;
    }
    sync(QFileInfo(target).absolutePath());
    return true;
}

namespace {

// `tmp` renamed to `target`, replacing it; `error` says why not.
bool renameOver(const QString& tmp, const QString& target, QString* error)
{
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) == 0) return true;
    setError(error, QStringLiteral("Nelze přejmenovat ") + tmp + QStringLiteral(": ") + errnoText());
    return false;
}

} // namespace

bool publishReplace(const QString& tmp, const QString& target, QString* error)
{
    if (!renameOver(tmp, target, error)) return false;
    sync(QFileInfo(target).absolutePath());
    return true;
}

bool writeReplace(const QByteArray& bytes, const QString& target, QString* error, NaDisk naDisk)
{
    const QString tmp = siblingTempName(target);
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, f.errorString());
        return false;
    }
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    const QString writeError = f.errorString();
    f.close();
    if (!written) {
        QFile::remove(tmp);
        setError(error, writeError);
        return false;
    }
    const bool cekat = naDisk == NaDisk::Cekat;
    if (cekat) sync(tmp);
    if (!(cekat ? publishReplace(tmp, target, error) : renameOver(tmp, target, error))) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool copyNoReplace(const QString& source, const QString& target, QString* error)
{
    if (QFileInfo(target).exists() && QFileInfo(target).size() > 0) {
        setError(error, QStringLiteral("Soubor ") + target + QStringLiteral(" již existuje"));
        return false;
    }
    const QString tmp = siblingTempName(target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Nelze číst ") + source + QStringLiteral(": ") + in.errorString());
        return false;
    }
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(error, QStringLiteral("Nelze vytvořit ") + tmp + QStringLiteral(": ") + out.errorString());
        return false;
    }
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    bool ok = true;
    QString why;
    switch (copyInKernel(in.handle(), out.handle())) {
    case KernelCopy::Done:
        break;
    case KernelCopy::Failed:
        ok = false;
        why = errnoText();
        break;
    case KernelCopy::NotHere: {
        // One buffer for the whole file: a fresh megabyte per read is mapped
        // and unmapped each time.
        QByteArray buf(1 << 20, Qt::Uninitialized);
        for (qint64 n; ok && (n = in.read(buf.data(), buf.size())) > 0;) ok = out.write(buf.constData(), n) == n;
        ok = ok && in.error() == QFileDevice::NoError;
        break;
    }
    }
    ok = ok && out.flush() && ::fsync(out.handle()) == 0;
    if (!ok)
        setError(error, QStringLiteral("Nelze zapsat ") + tmp + QStringLiteral(": ")
                            + (why.isEmpty() ? out.errorString() : why));
    out.close();
    if (ok && publishNoReplace(tmp, target, error)) return true;
    QFile::remove(tmp);
    return false;
}

SwapWriter::SwapWriter(QString target) : target_(std::move(target)) {}

SwapWriter::~SwapWriter() { dropSpare(); }

void SwapWriter::dropSpare()
{
    if (!spare_.isEmpty()) ::unlink(spare_.constData());
    spare_.clear();
}

// The bytes into the spare, made first if there is none; its size set only
// when it differs (whoever swapped last, the spare is never a file anyone reads).
bool SwapWriter::intoSpare(const QByteArray& bytes, QString* error)
{
    const auto fail = [&] {
        setError(error, QStringLiteral("Soubor ") + target_ + QStringLiteral(" nelze zapsat: ") + errnoText());
        return false;
    };
    if (spare_.isEmpty()) {
        removeAbandonedTemps(QFileInfo(target_).absolutePath());
        const QByteArray name = QFile::encodeName(siblingTempName(target_));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return fail();
        ::close(fd);
        spare_ = name;
    }
    const int fd = ::open(spare_.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Gone from under us: the next write makes a new one.
        spare_.clear();
        return fail();
    }
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    struct stat st {};
    ok = ok && ::fstat(fd, &st) == 0 && (st.st_size == bytes.size() || ::ftruncate(fd, off_t(bytes.size())) == 0);
    if (!ok) {
        const int why = errno;
        ::close(fd);
        errno = why;
        return fail();
    }
    return ::close(fd) == 0 || fail();
}

bool SwapWriter::write(const QByteArray& bytes, QString* error)
{
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (!noSwap_) {
        if (!intoSpare(bytes, error)) return false;
        const QByteArray to = QFile::encodeName(target_);
        // The spare then holds what the target held, and takes the next write.
        if (::renameat2(AT_FDCWD, spare_.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) return true;
        if (errno == ENOENT) {
            // No file yet to swap with: the spare becomes it, the next write makes another.
            if (::rename(spare_.constData(), to.constData()) != 0) {
                setError(error, QStringLiteral("Soubor ") + target_ + QStringLiteral(" nelze zapsat: ") + errnoText());
                return false;
            }
            spare_.clear();
            return true;
        }
        // A file system that cannot swap (a network share): the ordinary way from now on.
        dropSpare();
        noSwap_ = true;
    }
#endif
    return writeReplace(bytes, target_, error, NaDisk::Necekat);
}

} // namespace safefile
