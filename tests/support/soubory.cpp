#include "support/fixtures.h"
#include <QDir>
#include "support/soubory.h"
#include <QFile>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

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

QString vnejsiProgram(const QString& slozka, const QString& jmeno, const QString& vystup)
{
    const QString cesta = QDir(slozka).filePath(jmeno);
    const QString v = QStringLiteral("\"$(dirname \"$0\")/") + vystup;
    const QString text = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > ") + v + QStringLiteral(".tmp\" && mv ") + v +
                         QStringLiteral(".tmp\" ") + v + QStringLiteral("\"\n");
    if (!zapisSoubor(cesta, text.toUtf8())) return {};
    QFile f(cesta);
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return cesta;
}

QByteArray pockejNaSoubor(const QString& cesta)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (const QByteArray b = obsahSouboru(cesta); !b.isEmpty()) return b;
        QThread::msleep(20);
    }
    return {};
}

} // namespace testsupport
