#include "shared/sluzby.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <stdexcept>

QString VratSHA1(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) bytes.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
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

bool KopirujVzorDatabaze(const QString& vzor, const QString& cil)
{
    const QString tmp = cil + QStringLiteral(".tmp");
    QFile::remove(tmp);
    if (!QFile::copy(vzor, tmp)) return false;
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner);
    if (QFile::rename(tmp, cil)) return true;
    QFile::remove(tmp);
    return false;
}

void Prekresli() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
