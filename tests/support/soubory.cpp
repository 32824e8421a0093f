#include "support/fixtures.h"
#include <QDir>
#include "support/soubory.h"
#include <QFile>
#include <QStandardPaths>

namespace testsupport {

QByteArray obsahSouboru(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool zapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(obsah) == obsah.size();
}

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool maProgram(const QString& nazev) { return !QStandardPaths::findExecutable(nazev).isEmpty(); }

bool zapisIni(const QString& programDir, const QStringList& lines, const QString& parametr)
{
    QByteArray obsah;
    for (const QString& l : lines) obsah += l.toUtf8() + '\n';
    return zapisSoubor(programDir + QStringLiteral("korvan") + parametr + QStringLiteral(".ini"), obsah);
}

void nakopirujPredlohy(const QString& programDir)
{
    const QDir predlohy(binDir() + QStringLiteral("/tisksest"));
    QDir().mkpath(programDir + QStringLiteral("tisksest"));
    for (const QString& f : predlohy.entryList(QDir::Files))
        QFile::copy(predlohy.filePath(f), programDir + QStringLiteral("tisksest/") + f);
}

} // namespace testsupport
