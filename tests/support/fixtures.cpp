#include "support/fixtures.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testsupport {

QString binDir() { return QStringLiteral(KORVAN_BIN_DIR); }

QString templatePath(const QString& name) { return QDir(binDir()).filePath(name); }

QString dbUser() { return QStringLiteral("MERVAL"); }
QString dbPassword() { return QStringLiteral("gLeVoS57"); }

TempDatabase::TempDatabase(const QString& templateName, const QString& fileName)
    : dir_(std::make_unique<QTemporaryDir>())
{
    path_ = QDir(dir_->path()).filePath(fileName);
    if (!QFile::copy(templatePath(templateName), path_))
        throw std::runtime_error("cannot copy template " + templateName.toStdString());
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

TempDatabase::TempDatabase(const QString& templateName, const QString& fileName, const QString& folder)
{
    QDir().mkpath(folder);
    path_ = QDir(folder).filePath(fileName);
    if (templateName.isEmpty()) return;   // only the path: the program makes the database
    if (!QFile::copy(templatePath(templateName), path_))
        throw std::runtime_error("cannot copy template " + templateName.toStdString());
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

QString TempDatabase::folder() const { return QFileInfo(path_).path(); }

std::unique_ptr<db::Database> TempDatabase::connect() const
{
    auto d = std::make_unique<db::Database>();
    d->connect({}, path_, dbUser(), dbPassword());
    return d;
}

} // namespace testsupport

namespace testsupport {

QStringList skriptyOd(QChar druh, int od)
{
    QStringList jmena;
    for (int v = od;; ++v) {
        const QString jmeno = druh + QString::number(v) + QStringLiteral(".isq");
        if (!QFileInfo::exists(templatePath(QStringLiteral("updatedb/") + jmeno))) break;
        jmena << jmeno;
    }
    return jmena;
}

bool kopirujSkriptyOd(const QString& updatedbDir, QChar druh, int od)
{
    QDir().mkpath(updatedbDir);
    const QString cil = updatedbDir.endsWith(QLatin1Char('/')) ? updatedbDir : updatedbDir + QLatin1Char('/');
    const QStringList jmena = skriptyOd(druh, od);
    if (jmena.isEmpty()) return false;
    for (const QString& jmeno : jmena) {
        if (QFileInfo::exists(cil + jmeno)) continue;
        if (!QFile::copy(templatePath(QStringLiteral("updatedb/") + jmeno), cil + jmeno)) return false;
    }
    return true;
}

} // namespace testsupport
