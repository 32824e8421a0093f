#include "shared/journal/log.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <memory>
#include <stdexcept>

namespace {

struct AppLog {
    QString dir;
    QStringList lines;
    int unsaved = 0;
};
std::unique_ptr<AppLog> g_log;

void save()
{
    QSaveFile f(QDir(g_log->dir).filePath(QStringLiteral("log.txt")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error(("Nelze zapsat soubor " + f.fileName() + ": " + f.errorString()).toStdString());
    QTextStream out(&f);
    for (const QString& l : g_log->lines) out << l << '\n';
    out.flush();
    if (!f.commit())
        throw std::runtime_error(("Nelze zapsat soubor " + f.fileName() + ": " + f.errorString()).toStdString());
}

} // namespace

QString CasLogu(const QDateTime& t)
{
    QString d = t.date().toString(QStringLiteral("d.M.yyyy"));
    if (t.time() == QTime(0, 0)) return d;
    return d + QLatin1Char(' ') + t.time().toString(QStringLiteral("H:mm:ss"));
}

QString CasLogu() { return CasLogu(QDateTime::currentDateTime()); }

void OtevriLog(const QString& workDir)
{
    auto log = std::make_unique<AppLog>();
    log->dir = workDir;
    QFile f(QDir(workDir).filePath(QStringLiteral("log.txt")));
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error(("Nelze číst soubor " + f.fileName() + ": " + f.errorString()).toStdString());
        QTextStream in(&f);
        while (!in.atEnd()) log->lines << in.readLine();
        f.close();
        const QString zal = QDir(workDir).filePath(QStringLiteral("log.zal"));
        QFile::remove(zal);
        if (!QFile::copy(f.fileName(), zal))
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
