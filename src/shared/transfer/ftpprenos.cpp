#include "shared/transfer/ftpprenos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"

namespace ftpprenos {

std::function<int(const QStringList&, const QList<QDateTime>&)> g_vyber;

void chybaFtp(const QString& server, const QString& klice, const QString& msg, const QString& err)
{
    if (FormH02) {
        FormH02->errText = err;
        FormH02->msgText = msg;
    }
    if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("ftp"), klice, server, msg, err);
}

// A failed call: before the connection stood, or in its own step.
void selhalo(const net::Result& r, const QString& server, const QString& klice, const QString& krok)
{
    chybaFtp(server, klice, r.connected ? krok : QStringLiteral("Nelze se připojit k FTP"), r.error);
}

// Remote folder "a/b" from the caller's folder text ("/" and "//x" included).
QString slozkaFtp(const QString& s)
{
    QString r = s.trimmed();
    if (r.startsWith(QLatin1String("//"))) r.remove(0, 1);
    return r;
}

bool sedi(const QString& jmeno, const QString& maska)
{
    if (maska.isEmpty() || maska == QLatin1String("*") || maska == QLatin1String("*.*")) return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(maska),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(jmeno).hasMatch();
}

// The base name of a remote file as a local file name; empty for a name that
// could lead outside the target folder.
QString bezpecneJmeno(const QString& jmeno)
{
    if (jmeno.contains(QLatin1Char('/')) || jmeno.contains(QLatin1Char('\\')) || jmeno == QLatin1String(".")
        || jmeno == QLatin1String("..") || jmeno.trimmed().isEmpty())
        return {};
    return jmeno;
}

// Packs the files into a new zip file `zname` (an older file of that name is
// replaced, never added to); false, reported, when a file is missing or the
// packing fails, and then no zip file is left behind.
bool zabal(const QStringList& soubory, const QString& zname, const QString& server, const QString& klice)
{
    for (const QString& f : soubory)
        if (!QFileInfo(f).isFile()) {
            chybaFtp(server, QFileInfo(f).fileName(), QStringLiteral("Chyba při zápisu na FTP"),
                     f + QStringLiteral(": soubor nebyl nalezen"));
            return false;
        }
    QFile::remove(zname);
    TDataModule2 zip;
    if (soubory.isEmpty() || !zip.Pridej(zname, soubory)) {
        QFile::remove(zname);
        chybaFtp(server, klice, QStringLiteral("Chyba při zápisu na FTP"),
                 QStringLiteral("Soubory nelze zabalit do ") + zname + QStringLiteral(": ") + zip.chyba);
        return false;
    }
    return true;
}

} // namespace ftpprenos

using namespace ftpprenos;

void NastavVyberSouboruFtp(std::function<int(const QStringList&, const QList<QDateTime>&)> vyber)
{
    g_vyber = std::move(vyber);
}

void PosliNaFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                const QString& ftp_slozka, const QString& ftp_slozka2, const QString& fname, const QString& zname,
                bool& chyba)
{
    chyba = true;
    net::StatusScope stav(UkazPrubeh);   // the transfer's state in the status bar
    const net::FtpServer server{ftp_adresa, ftp_jmeno, secrets::open(ftp_heslo)};
    QStringList soubory = fname.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    const QString klice = QFileInfo(soubory.value(0)).fileName();
    if (!zname.isEmpty()) {
        // The files go packed into the one zip file, which alone is uploaded.
        if (!zabal(soubory, zname, ftp_adresa, klice)) return;
        soubory = QStringList{zname};
    }
    QString slozka = slozkaFtp(ftp_slozka);
    if (!ftp_slozka2.isEmpty()) slozka += QLatin1Char('/') + ftp_slozka2;
    QStringList chybne;
    net::Result posledni;
    for (const QString& f : soubory) {
        if (!QFileInfo(f).isFile()) {
            chybaFtp(ftp_adresa, QFileInfo(f).fileName(), QStringLiteral("Chyba při zápisu na FTP"),
                     f + QStringLiteral(": soubor nebyl nalezen"));
            chybne << f;
            posledni.error = f + QStringLiteral(": soubor nebyl nalezen");
            continue;
        }
        QString vzdalene = QFileInfo(f).fileName();
        vzdalene.replace(QLatin1String("Faktura"), QLatin1String("FV"));
        const net::Result r = net::ftpUpload(server, slozka, f, vzdalene);
        if (!r.ok) {
            selhalo(r, ftp_adresa, QFileInfo(f).fileName(),
                    QStringLiteral("Chyba při zápisu na FTP"));
            if (!r.connected) return;
            chybne << f;
            posledni = r;
        }
    }
    if (!chybne.isEmpty()) {
        ZapisLog(QStringLiteral("Chyba při zápisu na FTP: ") + chybne.join(QStringLiteral(", ")) + QStringLiteral(" - ")
                 + posledni.error);
        return;
    }
    chyba = false;
}

void StahniZFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                const QString& ftp_slozka, const QString& fname, bool& chyba)
{
    chyba = true;
    net::StatusScope stav(UkazPrubeh);   // the transfer's state in the status bar
    const QString jmeno = QFileInfo(fname).fileName();
    const net::Result r = net::ftpDownload({ftp_adresa, ftp_jmeno, secrets::open(ftp_heslo)}, slozkaFtp(ftp_slozka), jmeno, fname);
    if (!r.ok) {
        selhalo(r, ftp_adresa, jmeno, QStringLiteral("Chyba při stahování souboru z FTP"));
        return;
    }
    chyba = false;
}

void StahniZFtp1(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                 const QString& ftp_slozka, const QString& maska, const QString& fname, QString& ftpS,
                 const QString& zprS, int pocetS, QDateTime& fDate, const QDateTime& zprT, bool& chyba)
{
    chyba = true;
    net::StatusScope stav(UkazPrubeh);   // the transfer's state in the status bar
    const net::FtpServer server{ftp_adresa, ftp_jmeno, secrets::open(ftp_heslo)};
    const QString slozka = slozkaFtp(ftp_slozka);
    const QString klice = QFileInfo(fname).fileName();
    std::vector<net::FtpEntry> vypis;
    const net::Result r = net::ftpList(server, slozka, vypis);
    if (!r.ok) {
        if (!r.connected) {
            selhalo(r, ftp_adresa, klice, QString());
            return;
        }
        ui::ShowMessage(r.error);
        ZapisLog(r.error);
        ZapisLog(QStringLiteral("Chyba při načítání obsahu složky (") + ftp_adresa + QLatin1Char('/') + ftp_jmeno
                 + QStringLiteral("):"));
    }
    std::vector<net::FtpEntry> soubory;
    for (const net::FtpEntry& e : vypis)
        if (e.isFile && sedi(e.name, maska)) soubory.push_back(e);
    if (soubory.empty()) return;
    std::stable_sort(soubory.begin(), soubory.end(),
                     [](const net::FtpEntry& a, const net::FtpEntry& b) { return a.modified > b.modified; });
    int od = 0;
    if (pocetS == 0) {
        if (g_vyber) {
            QStringList jmena;
            QList<QDateTime> casy;
            for (const net::FtpEntry& e : soubory) {
                jmena << e.name;
                casy << e.modified.toLocalTime();
            }
            od = g_vyber(jmena, casy);
            if (od < 0 || od >= int(soubory.size())) return;
        }
        pocetS = 1;
    }
    QTemporaryDir docasne;
    QStringList stazene;
    for (int i = od; i < int(soubory.size()) && i < od + pocetS; ++i) {
        ftpS = soubory[size_t(i)].name;
        QDateTime cas = soubory[size_t(i)].modified.toLocalTime();
        cas.setTime(QTime(cas.time().hour(), cas.time().minute()));
        fDate = cas;
        if (ftpS.toUpper() == zprS && fDate == zprT
            && !ui::Question(QStringLiteral("Soubor ") + ftpS + QStringLiteral(" již byl zpracován !\r")
                             + QStringLiteral("Přejete si přesto soubor zpracovat ?")))
            return;
        const QString cil = pocetS > 1 ? docasne.filePath(QString::number(i)) : fname;
        const net::Result d = net::ftpDownload(server, slozka, ftpS, cil);
        if (!d.ok) {
            selhalo(d, ftp_adresa, klice, QStringLiteral("Chyba při stahování souboru z FTP"));
            return;
        }
        stazene << cil;
    }
    if (pocetS > 1) {
        // one text of all files, the common header line once
        QByteArray spojene;
        for (int k = 0; k < stazene.size(); ++k) {
            QFile f(stazene[k]);
            if (!f.open(QIODevice::ReadOnly)) return;
            QByteArray obsah = f.readAll();
            if (k > 0) {
                const qsizetype nl = obsah.indexOf('\n');
                obsah = nl < 0 ? QByteArray() : obsah.mid(nl + 1);
            }
            if (!spojene.isEmpty() && !spojene.endsWith('\n')) spojene += "\r\n";
            spojene += obsah;
        }
        QSaveFile out(fname);
        if (!out.open(QIODevice::WriteOnly) || out.write(spojene) != spojene.size() || !out.commit()) {
            chybaFtp(ftp_adresa, klice, QStringLiteral("Chyba při stahování souboru z FTP"), out.errorString());
            return;
        }
    }
    chyba = false;
}

void StahniZFtp2(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                 const QString& ftp_slozka, const QString& maska, const QString& slozka, QStringList& seznamS,
                 bool& chyba)
{
    chyba = true;
    net::StatusScope stav(UkazPrubeh);   // the transfer's state in the status bar
    const net::FtpServer server{ftp_adresa, ftp_jmeno, secrets::open(ftp_heslo)};
    const QString vzdalena = slozkaFtp(ftp_slozka);
    // the whole folder ("/" or "//…") is taken whatever the mask says
    const bool celaSlozka = ftp_slozka.startsWith(QLatin1Char('/'));
    std::vector<net::FtpEntry> vypis;
    const net::Result r = net::ftpList(server, vzdalena, vypis);
    if (!r.ok) {
        if (!r.connected) {
            selhalo(r, ftp_adresa, QString(), QString());
            return;
        }
        ZapisLog(r.error);
        ZapisLog(QStringLiteral("Chyba při načítání obsahu složky na ftp"));
        ui::ShowMessage(r.error);
        return;
    }
    QStringList chybne;
    for (const net::FtpEntry& e : vypis) {
        if (!e.isFile || (!celaSlozka && !sedi(e.name, maska))) continue;
        const QString jmeno = bezpecneJmeno(e.name);
        if (jmeno.isEmpty()) {
            chybne << e.name;
            ZapisLog(QStringLiteral("Chyba při kopírování souboru z ftp"));
            ZapisLog(QStringLiteral("Nepřípustné jméno souboru: ") + e.name);
            continue;
        }
        const QString cil = QDir(slozka).filePath(jmeno);
        const net::Result d = net::ftpDownload(server, vzdalena, e.name, cil);
        if (!d.ok) {
            chybne << e.name;
            ZapisLog(d.error);
            ZapisLog(QStringLiteral("Chyba při kopírování souboru z ftp"));
            continue;
        }
        seznamS << cil;
    }
    if (!chybne.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Chyba při kopírování souboru z ftp:\r") + chybne.join(QLatin1Char('\r')));
        return;
    }
    chyba = false;
}
