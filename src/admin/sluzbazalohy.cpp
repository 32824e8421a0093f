// Backup and restore of the firm's and the system database: settings, names,
// the backup through the server's service, the list of backups and the restore.
#include "admin/sluzbazalohy.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <memory>
#include <optional>
#include "platform/codepage.h"
#include "platform/db/dberror.h"
#include "platform/net.h"
#include "platform/safefile.h"
#include "platform/settings.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/text/tajemstvi.h"
#include "platform/programtime.h"

namespace zaloha {

namespace {

const QString kKoren = QStringLiteral("\\Software\\Korvantis\\");
const QString kSoubor1 = QStringLiteral("kopie1.fbk");
// The longest path the backup folder may have: the system's limit less the
// data-set folder and the file name added to it.
constexpr int kNejdelsiSlozka = 200;

QString cesta(const QString& klic) { return kKoren + klic; }

// The folder joined with a name, with the folder's own separator.
QString spoj(const QString& slozka, const QString& jmeno)
{
    QString s = slozka;
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))) s.chop(1);
    const QChar sep = s.contains(QLatin1Char('\\')) && !s.contains(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
    return s + sep + jmeno;
}

// The backup folder of a first use: beside the program on a system without
// drive letters.
QString vychoziSlozkaZalohy(const QString& slozkaProgramu)
{
#ifdef Q_OS_WIN
    Q_UNUSED(slozkaProgramu);
    return QStringLiteral("c:\\zalohaQX");
#else
    return spoj(slozkaProgramu, QStringLiteral("zalohaQX"));
#endif
}

QString popisSouboru(const QString& soubor)
{
    const QFileInfo f(soubor);
    return f.path() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".TXT");
}

QString textChyby(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

Vysledek nezdar(const QString& zprava, const QString& chyba, const QString& rutina, const Prubeh& prubeh)
{
    if (prubeh) prubeh(chyba.isEmpty() ? zprava : chyba);
    ZaznamenejChybu(QString(), QString(), rutina, zprava, chyba);
    return {false, zprava, chyba};
}

// Removes what a failed step left under temporary names.
struct Docasne {
    QStringList soubory;
    ~Docasne()
    {
        for (const QString& s : soubory) QFile::remove(s);
    }
};

QString casBehu(const QElapsedTimer& t)
{
    const qint64 s = t.elapsed() / 1000;
    return QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QLatin1Char('0')).arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The description file's lines; nothing when it is missing or unreadable.
std::optional<QStringList> radkyPopisu(const QString& soubor)
{
    QFile f(popisSouboru(soubor));
    if (!f.exists()) f.setFileName(QFileInfo(soubor).path() + QLatin1Char('/') + QFileInfo(soubor).completeBaseName()
                                   + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray obsah = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(obsah);
    if (utf8.hasError()) text = codepage::decode(obsah, "windows-1250");
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString KlicZalohy(const QString& slozkaProgramu)
{
    QString k = slozkaProgramu.toUpper();
    k.remove(QLatin1Char(':'));
    k.replace(QLatin1Char('\\'), QLatin1Char('_'));
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("BackUp_") + k;
}

QString KlicDat(int firma, int uzivatel, const QString& rok)
{
    QString k = QStringLiteral("d") + QString::number(firma).rightJustified(2, QLatin1Char('0'));
    if (firma <= 0) k += QStringLiteral("u") + QString::number(uzivatel);
    return k + QLatin1Char('_') + rok.trimmed();
}

Nastaveni NactiNastaveni(const QString& klic, const QString& slozkaProgramu, bool* prvniPouziti)
{
    const QString k = cesta(klic);
    Nastaveni n;
    n.slozkaZalohy = settings::read(k, QStringLiteral("BackupFileName")).toString();
    const bool prvni = n.slozkaZalohy.isEmpty();
    if (prvniPouziti) *prvniPouziti = prvni;
    if (prvni) {
        n.slozkaZalohy = vychoziSlozkaZalohy(slozkaProgramu);
        n.pracovniSlozka = spoj(slozkaProgramu, QStringLiteral("zal")) + QLatin1Char(QDir::separator().toLatin1());
        n.sdilenaSlozka = spoj(slozkaProgramu, QStringLiteral("zal"));
        // the default folders are the program's own: made for the first backup
        QDir().mkpath(n.slozkaZalohy);
        QDir().mkpath(n.sdilenaSlozka);
        UlozNastaveni(klic, n);
        UlozHeslo(klic, TH002.SysPasword.str().trimmed());
        return n;
    }
    n.pracovniSlozka = settings::read(k, QStringLiteral("BackupWorkDir")).toString();
    n.sdilenaSlozka = settings::read(k, QStringLiteral("BackupShareDir")).toString();
    const int typ = settings::read(k, QStringLiteral("BackupGenType"), 0).toInt();
    n.cislovani = typ == 1 ? Cislovani::DenVTydnu : typ == 2 ? Cislovani::DenVMesici : Cislovani::Poradi;
    bool ok = false;
    n.pocetGeneraci = settings::read(k, QStringLiteral("BackupGenCount"), 3).toString().trimmed().toInt(&ok);
    if (!ok || n.pocetGeneraci < 1) n.pocetGeneraci = 3;
    n.zip = settings::read(k, QStringLiteral("ZipBackupFile"), QStringLiteral("A")).toString().startsWith(QLatin1Char('A'), Qt::CaseInsensitive);
    n.zapisLog = settings::read(k, QStringLiteral("WriteLogFile"), QStringLiteral("N")).toString().startsWith(QLatin1Char('A'), Qt::CaseInsensitive);
    return n;
}

void UlozNastaveni(const QString& klic, const Nastaveni& n)
{
    const QString k = cesta(klic);
    settings::write(k, QStringLiteral("BackupFileName"), n.slozkaZalohy);
    settings::write(k, QStringLiteral("BackupWorkDir"), n.pracovniSlozka);
    settings::write(k, QStringLiteral("BackupShareDir"), n.sdilenaSlozka);
    settings::write(k, QStringLiteral("BackupGenType"), int(n.cislovani));
    settings::write(k, QStringLiteral("BackupGenCount"), n.pocetGeneraci);
    settings::write(k, QStringLiteral("ZipBackupFile"), n.zip ? QStringLiteral("A") : QStringLiteral("N"));
    settings::write(k, QStringLiteral("WriteLogFile"), n.zapisLog ? QStringLiteral("A") : QStringLiteral("N"));
    settings::sync();
}

QString NactiHeslo(const QString& klic)
{
    return CtiHesloZRegistru(settings::read(cesta(klic), QStringLiteral("SYSDBApassword")),
                             QStringLiteral("SYSDBApassword v registru"));
}

void UlozHeslo(const QString& klic, const QString& heslo)
{
    settings::write(cesta(klic), QStringLiteral("SYSDBApassword"), HesloDoRegistru(heslo));
    settings::sync();
}

int Generace(const QString& klic, const QString& klicDat)
{
    const QString k = cesta(klic), jmeno = QStringLiteral("BackupGen_") + klicDat;
    bool ok = false;
    const int g = settings::read(k, jmeno).toInt(&ok);
    if (ok && g >= 1) return g;
    settings::write(k, jmeno, 1);
    settings::sync();
    return 1;
}

void DalsiGenerace(const QString& klic, const QString& klicDat, int pocet)
{
    int g = Generace(klic, klicDat) + 1;
    if (g > pocet) g = 1;
    settings::write(cesta(klic), QStringLiteral("BackupGen_") + klicDat, g);
    settings::sync();
}

QString SouborZalohy(const Nastaveni& n, const QString& klicDat, bool zip, int generace, const QDate& den)
{
    int cislo = generace;
    if (n.cislovani == Cislovani::DenVTydnu) cislo = den.dayOfWeek();
    else if (n.cislovani == Cislovani::DenVMesici) cislo = den.day();
    return spoj(spoj(n.slozkaZalohy, klicDat), QStringLiteral("kopie") + QString::number(cislo)
                                                   + (zip ? QStringLiteral(".zip") : QStringLiteral(".fbk")));
}

QString SouborPojistky(const Nastaveni& n, const QString& klicDat, const QDate& den)
{
    const QString slozka = spoj(n.slozkaZalohy, klicDat);
    for (int i = 1;; ++i) {
        const QString s = spoj(slozka, QStringLiteral("bk") + den.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
                                           + QString::number(i) + QStringLiteral(".zip"));
        if (!QFileInfo::exists(s)) return s;
    }
}

bool JeAdresa(const QString& slozka) { return slozka.trimmed().startsWith(QLatin1String("http"), Qt::CaseInsensitive); }

QString SlozkaServeru(const QString& slozka)
{
    QString s = slozka.trimmed();
    const QChar sep = s.startsWith(QLatin1Char('/')) || JeAdresa(s) ? QLatin1Char('/') : QLatin1Char('\\');
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))) s.chop(1);
    return s + sep;
}

QString ChybaSlozky(const QString& slozka)
{
    const QString s = slozka.trimmed();
    if (s.isEmpty()) return QStringLiteral("Není zadána složka pro zálohy dat !");
    if (s.size() > kNejdelsiSlozka)
        return QStringLiteral("Cesta ke složce záloh je příliš dlouhá (%1 znaků, nejvýše %2) !").arg(s.size()).arg(kNejdelsiSlozka);
    const QFileInfo f(s);
    if (!f.exists()) return QStringLiteral("Složka záloh ") + s + QStringLiteral(" neexistuje !");
    if (!f.isDir()) return s + QStringLiteral(" není složka !");
    return {};
}

Vysledek Zalohuj(const Nastaveni& n, const Ukol& u, const Prubeh& prubeh)
{
    auto log = [&](const QString& t) {
        if (prubeh) prubeh(t);
    };
    const QString rutina = QStringLiteral("TFormH08.ZalohaDat");
    const QString chybaSlozky = ChybaSlozky(n.slozkaZalohy);
    if (!chybaSlozky.isEmpty()) return {false, chybaSlozky, {}};
    const QString slozka = QFileInfo(u.soubor).absolutePath();
    if (!QDir().mkpath(slozka))
        return {false, QStringLiteral("Nelze vytvořit složku ") + slozka + QStringLiteral(" - tvorba zálohy přerušena !"), {}};
    {
        // a folder that takes no file is said before the server works in vain
        QTemporaryFile zkouska(slozka + QStringLiteral("/.zkouska_XXXXXX"));
        if (!zkouska.open())
            return {false, QStringLiteral("Do složky ") + slozka + QStringLiteral(" nelze zapisovat - tvorba zálohy přerušena !"), {}};
    }
    QElapsedTimer cas;
    cas.start();
    log(QStringLiteral("Vytváření zálohy dat ") + u.popisDat);
    const QString prac = SlozkaServeru(n.pracovniSlozka), sdil = SlozkaServeru(n.sdilenaSlozka);
    QString zdroj = sdil + kSoubor1;
    Docasne docasne;
    // Through a Firebird server the backup comes over the connection into a
    // folder of this computer: no folder shared with the server is needed.
    std::unique_ptr<QTemporaryDir> prijata;
    if (!u.server.isEmpty()) {
        prijata = std::make_unique<QTemporaryDir>(slozka + QStringLiteral("/.zaloha_XXXXXX"));
        if (!prijata->isValid())
            return {false, QStringLiteral("Do složky ") + slozka + QStringLiteral(" nelze zapisovat - tvorba zálohy přerušena !"), {}};
        zdroj = prijata->filePath(kSoubor1);
    }
    try {
        if (prijata) {
            DataModule1->BackUpDB(u.server, u.databaze, QStringLiteral("SYSDBA"), u.heslo, zdroj, n.zapisLog);
        } else if (!JeAdresa(sdil)) {
            QDir().mkpath(QFileInfo(zdroj).path());
            QFile::remove(zdroj);
        }
        if (!prijata) DataModule1->BackUpDB(u.server, u.databaze, QStringLiteral("SYSDBA"), u.heslo, prac + kSoubor1, n.zapisLog);
        if (!prijata && JeAdresa(sdil)) {
            // the server's work folder is reached by http: the backup is downloaded
            net::HttpRequest r;
            r.url = zdroj;
            r.user = QStringLiteral("sysdba");
            r.password = u.heslo;
            const net::HttpResponse odpoved = net::http(r);
            if (!odpoved.ok)
                return nezdar(QStringLiteral("Během stahování zálohy ze serveru došlo k chybě !"), odpoved.error,
                              QStringLiteral("TFormH08.DownLoadFile"), prubeh);
            zdroj = safefile::siblingTempName(u.soubor);
            docasne.soubory << zdroj;
            QFile f(zdroj);
            if (!f.open(QIODevice::WriteOnly) || f.write(odpoved.body) != odpoved.body.size())
                return nezdar(QStringLiteral("Během stahování zálohy ze serveru došlo k chybě !"), f.errorString(),
                              QStringLiteral("TFormH08.DownLoadFile"), prubeh);
        }
    } catch (const std::exception& e) {
        return nezdar(QStringLiteral("Během vytváření zálohy dat došlo k chybě !"), textChyby(e), rutina, prubeh);
    }
    log(u.zip ? QStringLiteral("Kopírování zálohy (ZIP) ...") : QStringLiteral("Kopírování zálohy ..."));
    log(QStringLiteral("Kontrola vytvoření souboru zálohy"));
    if (!QFileInfo(zdroj).isFile())
        return nezdar(QStringLiteral("Nebyl nalezen soubor zálohy (kopie1.fbk):\r") + zdroj, {}, rutina, prubeh);
    // the new backup under a temporary name; the old one stays until the new is whole
    const QString tmp = safefile::siblingTempName(u.soubor);
    docasne.soubory << tmp;
    QString chyba;
    if (u.zip) {
        if (!DataModule2->Pridej(tmp, {zdroj})) chyba = DataModule2->chyba;
    } else if (!QFile::copy(zdroj, tmp)) {
        chyba = QStringLiteral("Soubor ") + zdroj + QStringLiteral(" nelze zkopírovat do ") + slozka;
    }
    if (chyba.isEmpty() && !safefile::sync(tmp)) chyba = QStringLiteral("Zálohu nelze uložit na disk ve složce ") + slozka;
    const QString popis = popisSouboru(u.soubor), tmpPopis = safefile::siblingTempName(popis);
    docasne.soubory << tmpPopis;
    if (chyba.isEmpty()) {
        QFile f(tmpPopis);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream o(&f);
            o << u.firma << '\n' << u.obdobi << '\n' << QDir::toNativeSeparators(u.soubor) << '\n'
              << programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) << '\n' << u.uzivatel << '\n';
            o.flush();
            if (f.error() != QFile::NoError) chyba = f.errorString();
        } else {
            chyba = QStringLiteral("Do složky ") + slozka + QStringLiteral(" nelze zapisovat");
        }
    }
    if (chyba.isEmpty() && QFileInfo::exists(u.soubor))
        log(QStringLiteral("Výmaz původního souboru zálohy: ") + u.soubor);
    if (chyba.isEmpty() && !safefile::publishReplace(tmp, u.soubor, &chyba)) chyba = QStringLiteral("Zálohu nelze uložit: ") + chyba;
    if (chyba.isEmpty()) {
        QFile::remove(QFileInfo(popis).path() + QLatin1Char('/') + QFileInfo(popis).completeBaseName() + QStringLiteral(".txt"));
        safefile::publishReplace(tmpPopis, popis, &chyba);
    }
    if (!chyba.isEmpty())
        return nezdar(QStringLiteral("Během vytváření zálohy dat došlo k chybě !\r") + chyba, chyba, rutina, prubeh);
    ZapisDenikQry(nullptr, QString(), QString(), QStringLiteral("vytvoření zálohy dat"), u.popisDat,
                  u.server + QLatin1Char(':') + u.databaze + QStringLiteral(" -> ") + u.soubor);
    log(QStringLiteral("Záloha dokončena - čas = ") + casBehu(cas));
    return {true, {}, {}};
}

Vysledek Obnov(const Nastaveni& n, const Ukol& u, const Prubeh& prubeh)
{
    auto log = [&](const QString& t) {
        if (prubeh) prubeh(t);
    };
    const QString rutina = QStringLiteral("TFormH08.ObnovaDat");
    QElapsedTimer cas;
    cas.start();
    if (!QFileInfo(u.soubor).isFile()) return {false, QStringLiteral("Soubor zálohy ") + u.soubor + QStringLiteral(" neexistuje !"), {}};
    const QString prac = SlozkaServeru(n.pracovniSlozka), sdil = SlozkaServeru(n.sdilenaSlozka);
    // Through a Firebird server the backup is sent over the connection from a
    // folder of this computer: no folder shared with the server is needed.
    std::unique_ptr<QTemporaryDir> odeslana;
    if (!u.server.isEmpty()) {
        odeslana = std::make_unique<QTemporaryDir>();
        if (!odeslana->isValid())
            return {false, QStringLiteral("Dočasnou složku pro zálohu nelze vytvořit, obnova dat přerušena !"), {}};
    } else if (JeAdresa(sdil)) {
        return {false, QStringLiteral("Pracovní složka serveru je zadána adresou ") + n.sdilenaSlozka
                           + QStringLiteral(": zálohu do ní nelze nahrát, obnova dat přerušena !"), {}};
    }
    log(u.zip ? QStringLiteral("Kopírování zálohy (ZIP) ...") : QStringLiteral("Kopírování zálohy ..."));
    const QString cil = odeslana ? odeslana->filePath(kSoubor1) : sdil + kSoubor1;
    QDir().mkpath(QFileInfo(cil).path());
    QFile::remove(cil);
    if (u.zip) {
        // the archive is checked whole before anything is written: a damaged one stops here
        DataModule2->AddOptionZM1();
        DataModule2->SeznamZM1.clear();
        if (!DataModule2->Rozbal(u.soubor, QFileInfo(cil).path(), {kSoubor1}) || !QFileInfo(cil).isFile())
            return nezdar(QStringLiteral("Zálohu ") + u.soubor + QStringLiteral(" nelze rozbalit, data zůstala beze změny !"),
                          DataModule2->chyba, rutina, prubeh);
    } else if (!QFile::copy(u.soubor, cil)) {
        return nezdar(QStringLiteral("Zálohu ") + u.soubor + QStringLiteral(" nelze zkopírovat do ") + sdil, {}, rutina, prubeh);
    }
    log(QStringLiteral("Obnova dat ze zálohy ") + u.popisDat);
    try {
        DataModule1->RestorDB(u.server, u.databaze, QStringLiteral("SYSDBA"), u.heslo, odeslana ? cil : prac + kSoubor1,
                              n.zapisLog, true, db::RestoreTarget::ReplaceExisting);
    } catch (const std::exception& e) {
        return nezdar(QStringLiteral("Během obnovy dat došlo k chybě, data zůstala beze změny !\r") + textChyby(e),
                      textChyby(e), rutina, prubeh);
    }
    log(QStringLiteral("Obnova dat dokončena - čas = ") + casBehu(cas));
    ZapisDenikQry(nullptr, QString(), QString(), QStringLiteral("obnova dat ze zálohy"), u.popisDat,
                  u.soubor + QStringLiteral(" -> ") + u.server + QLatin1Char(':') + u.databaze);
    return {true, {}, {}};
}

SeznamZalohSlozky SeznamZaloh(const QString& slozka, bool zip)
{
    SeznamZalohSlozky seznam;
    const QFileInfoList soubory = QDir(slozka).entryInfoList({zip ? QStringLiteral("kopie*.zip") : QStringLiteral("kopie*.fbk")},
                                                              QDir::Files, QDir::Name);
    int id = 0;
    for (const QFileInfo& f : soubory) {
        const std::optional<QStringList> r = radkyPopisu(f.absoluteFilePath());
        if (!r) {
            // A backup without its description is no backup the list can
            // name; the listing ends there and says which one it is.
            seznam.chyba = QStringLiteral("Nelze otevřít popis zálohy ") + f.fileName() + QStringLiteral(" (")
                           + popisSouboru(f.absoluteFilePath()) + QStringLiteral(") !");
            break;
        }
        auto radek = [&](int i) { return i < r->size() ? r->at(i).trimmed() : QString(); };
        Polozka p;
        p.id = ++id;
        p.firma = radek(0).left(40);
        p.obdobi = radek(1).left(4);
        p.soubor = radek(2).left(80);
        p.datum = radek(3).left(20);
        p.jmeno = radek(4).left(30);
        p.nazev = f.fileName().left(30);
        p.delka = f.size();
        seznam.polozky.push_back(p);
    }
    return seznam;
}

} // namespace zaloha
