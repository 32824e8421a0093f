#include "shared/text/sluzby.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include "platform/safefile.h"
#include "platform/db/dberror.h"
#include <QThread>
#include <QUuid>
#include <stdexcept>

QString VratSHA1(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) bytes.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

QString VratGUID()
{
    const QUuid g = QUuid::createUuid();
    return g.isNull() ? QString() : g.toString(QUuid::WithBraces).toUpper();
}

QString VratSHA1Souboru(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Nelze otevřít soubor " + fileName + ": " + f.errorString()).toStdString());
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex().toUpper());
}

bool VytvorSlozku(const QString& path)
{
    if (path.trimmed().isEmpty()) return false;
    QDir d(path);
    if (d.exists()) return true;
    return QDir().mkpath(path);
}

bool KopirujVzorDatabaze(const QString& vzor, const QString& cil) { return safefile::copyNoReplace(vzor, cil); }

ZamekDat::ZamekDat(const QString& slozkaDat)
{
    if (slozkaDat.trimmed().isEmpty() || !VytvorSlozku(slozkaDat)) return;
    lock_ = new QLockFile(QDir(slozkaDat).filePath(QStringLiteral("korvan.lck")));
    lock_->setStaleLockTime(0);   // held as long as its program lives, however long a restore takes
    if (!lock_->tryLock(120000)) {
        delete lock_;
        lock_ = nullptr;
    }
}

ZamekDat::~ZamekDat() { delete lock_; }

bool ZamekDat::drzen() const { return lock_ != nullptr; }

void ZapisPriSouberu(const std::function<void()>& zapis, PriDuplicite priDuplicite, int pokusu)
{
    for (int pokus = 1;; ++pokus) {
        try {
            zapis();
            return;
        } catch (const db::DbError& e) {
            const bool duplicita = e.sqlCode() == -803;
            if (duplicita && priDuplicite == PriDuplicite::Hotovo) return;
            if ((duplicita || e.isLockConflict()) && pokus < pokusu) {
                QThread::msleep(50);   // the other program's write is not committed yet
                continue;
            }
            throw;
        }
    }
}

void Prekresli() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
