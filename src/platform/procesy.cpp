// Outside programs, documents and temporary file names.
#include "platform/procesy.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace procesy {

uint32_t SpustAPockej(const QString& program, const QStringList& argumenty, bool cekat, const QString& slozka)
{
    if (program.isEmpty() || !QFileInfo(program).isFile()) return NelzeSpustit;
    if (!cekat) return SpustOdpojene(program, argumenty, slozka) ? BezCekani : NelzeSpustit;
    QProcess p;
    p.setProgram(program);
    p.setArguments(argumenty);
    if (!slozka.isEmpty()) p.setWorkingDirectory(slozka);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    if (!p.waitForStarted(-1)) return NelzeSpustit;
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit) return NelzeSpustit;
    return uint32_t(p.exitCode());
}

bool SpustOdpojene(const QString& program, const QStringList& argumenty, const QString& slozka)
{
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, argumenty, slozka);
}

bool OtevriDokument(const QString& soubor)
{
    if (soubor.isEmpty() || !QFileInfo::exists(soubor)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(soubor).absoluteFilePath()));
}

bool JeSpustitelny(const QString& soubor)
{
    const QFileInfo fi(soubor);
    if (fi.isFile() && fi.isExecutable()) return true;
    static const QStringList pripony = {
        "exe", "com", "bat", "cmd", "msi", "scr", "pif", "lnk", "vbs", "vbe", "js", "jse", "wsf", "wsh",
        "ps1", "psm1", "sh", "bash", "csh", "ksh", "zsh", "py", "pl", "rb", "jar", "desktop", "appimage",
        "run", "bin", "elf", "so", "dll", "cpl", "hta", "reg", "url", "command", "app"};
    return pripony.contains(fi.suffix().toLower());
}

QString RezervujSoubor(const QString& slozka, const QString& predpona, const QString& pripona, int& citac)
{
    const QDir d(slozka);
    if (!d.exists()) return {};
    // A name in use (by this or another program) is never taken again.
    for (int pokus = 0; pokus < 100000; ++pokus) {
        int cislo;
        if (pokus < 99) {
            citac = citac >= 99 ? 1 : citac + 1;
            cislo = citac;
        } else {
            cislo = 100 + (pokus - 99);
        }
        const QString jmeno = predpona + QString::number(cislo) + QLatin1Char('.') + pripona;
        QFile f(d.filePath(jmeno));
        if (f.exists()) continue;
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return jmeno;
        // Not made although free: the folder cannot be written.
        if (!f.exists()) return {};
    }
    return {};
}

} // namespace procesy
