/*
 * Does the work behind the setup window: it prepares a Firebird server with its accounts and data
 * folders, unpacks and configures the program, installs fonts, and keeps the parameters in a text
 * file. Each of the two large jobs validates its whole input first and returns with a message
 * before changing anything if a value is refused. After that, `provedeno` is set once real work
 * starts, `chyba` marks a failed step, `radky` holds the progress and `zpravy` the texts for the
 * user. The server job can go on after a failed account or folder, whereas the program job builds
 * everything in a temporary folder and gives up if that cannot be completed.
 */
#include "setup/sluzbainstalace.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include "admin/sluzbazalohy.h"
#include "books/provadecukonu.h"
#include "platform/db/services.h"
#include "platform/settings.h"
#include "platform/zip.h"
#include "shared/text/tajemstvi.h"

namespace instalace {

namespace {

// "/opt/korvan//" becomes "/opt/korvan", while a lone "/" is kept. Without this, QFileInfo would
// take the part before the last slash as the parent, so the temporary folder would be made inside
// the target instead of beside it.
QString bezLomitka(QString s)
{
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\')))) s.chop(1);
    return s;
}

// A path typed into a field: none of the characters a file name or a launcher line cannot hold.
QString kontrolaCesty(const QString& cesta, const QString& pole)
{
    // An empty result means the path is accepted. Refusing control characters also keeps line
    // breaks out, so a path written into the INI file or a launcher cannot start a line of its
    // own.
    if (cesta.trimmed().isEmpty()) return QStringLiteral("Není zadána ") + pole + QStringLiteral(" !");
    if (cesta.size() > kMaxDelkaCesty) return pole + QStringLiteral(" je příliš dlouhá !");
    for (const QChar c : cesta)
        if (c.unicode() < 0x20 || c == QChar(0x7F)) return pole + QStringLiteral(" obsahuje nepřípustný znak !");
    return {};
}

// The server's passwords travel inside the service request, never on a
// command line; a quote or a control character in them is refused, as older
// tools of the server cannot take them.
QString kontrolaHesla(const QString& heslo)
{
    if (heslo.isEmpty()) return QStringLiteral("Není zadáno heslo superuživatele !");
    // The length is counted in QString units, so a character outside the basic plane counts as
    // two.
    if (heslo.size() > 32) return QStringLiteral("Heslo superuživatele je delší než 32 znaků !");
    for (const QChar c : heslo)
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c.unicode() < 0x20)
            return QStringLiteral("Heslo superuživatele obsahuje nepřípustný znak (uvozovky) !");
    return {};
}

// The number of firm subfolders: a whole number of at most kMaxZadanychPodslozek.
bool pocetPodslozek(const QString& text, int& pocet)
{
    bool ok = false;
    // toInt gives 0 when the text is no number, so `pocet` has a defined value even after a
    // refusal. " 12 " is accepted as 12; "1.5" is refused and leaves 0; "-3" is refused but leaves
    // -3, so callers must heed the result before using the count.
    pocet = text.trimmed().toInt(&ok);
    return ok && pocet >= 0 && pocet <= kMaxZadanychPodslozek;
}

// One progress line: the step's text, then its result on the same line.
struct Protokol {
    // Both members are references, so a Protokol must not outlive the result and the callback it
    // was made with.
    Vysledek& v;
    const std::function<void(const QStringList&)>& prubeh;
    void zacni(const QString& text)
    {
        v.radky << text;
        if (prubeh) prubeh(v.radky);
    }
    void vysledek(const QString& text)
    {
        // Extends the line begun by zacni, so that call has to come first: last() on an empty list
        // is not allowed.
        v.radky.last() += text;
        if (prubeh) prubeh(v.radky);
    }
};

// A folder made: " OK !", " již existuje !" or " CHYBA !" (the latter sets the flag).
void slozka(Protokol& p, const QString& popis, const QString& cesta)
{
    p.zacni(QLatin1Char(' ') + popis + QLatin1Char(' ') + cesta + QStringLiteral(" ... "));
    // An existing folder is no error, which lets the setup be repeated over old data. mkpath
    // creates missing parents too, and fails if a plain file has the name. A failure only sets the
    // flag, so the caller goes on to the next folder.
    if (QFileInfo(cesta).isDir()) {
        p.vysledek(QStringLiteral(" již existuje !"));
    } else if (QDir().mkpath(cesta)) {
        p.vysledek(QStringLiteral(" OK !"));
    } else {
        p.vysledek(QStringLiteral(" CHYBA !"));
        p.v.chyba = true;
    }
}

QString spustitelnyProgram(const QString& cil)
{
    return QDir(cil).absoluteFilePath(QStringLiteral("korvan"));
}

// A launcher line's value: quoted as the desktop entry format wants it.
QString uvozeno(const QString& s)
{
    QString r;
    for (const QChar c : s) {
        // The four characters that keep a special meaning inside double quotes get a backslash.
        // For example /home/a$b/korvan is written as "/home/a\$b/korvan", quotes included.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    return QLatin1Char('"') + r + QLatin1Char('"');
}

bool zapisSpoustec(const QString& slozka, const QString& cil)
{
    if (!QDir().mkpath(slozka)) return false;
    // QSaveFile writes beside the final name and replaces it on commit, so an existing launcher
    // survives a failed write.
    QSaveFile f(QDir(slozka).absoluteFilePath(QStringLiteral("Korvantis.desktop")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QString t = QStringLiteral("[Desktop Entry]\nType=Application\nName=Korvantis\n");
    t += QStringLiteral("Exec=") + uvozeno(spustitelnyProgram(cil)) + QLatin1Char('\n');
    t += QStringLiteral("Path=") + cil + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    f.write(t.toUtf8());
    if (!f.commit()) return false;
    // Done after the commit, when the file has its final name. Desktops commonly start a launcher
    // lying on the desktop only if it is executable. The result is not checked, so the launcher
    // counts as written either way.
    QFile::setPermissions(f.fileName(), QFile::permissions(f.fileName()) | QFileDevice::ExeOwner);
    return true;
}

// Every file of `z` moved into `kam` under the same relative name (an existing
// one replaced), folders made; false with the file that could not be moved.
bool presun(const QString& z, const QString& kam, QString& chyba)
{
    const QDir zdroj(z);
    if (!QDir().mkpath(kam)) {
        chyba = kam;
        return false;
    }
    // Hidden entries are listed as well, and the System filter adds links whose target is missing;
    // without these filters such entries would be left behind in the temporary folder.
    for (const QFileInfo& f : zdroj.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString cil = QDir(kam).absoluteFilePath(f.fileName());
        // Only real folders are descended into and merged. A link to a folder, like those made by
        // PripojStroj, is moved as a link. The first failure ends the recursion, and what was
        // moved before it stays in the target.
        if (f.isDir() && !f.isSymLink()) {
            if (!presun(f.absoluteFilePath(), cil, chyba)) return false;
            continue;
        }
        // A file cannot replace a real folder, so this is reported under the target's name. A link
        // to a folder passes the test and is replaced, which lets the engine links of an earlier
        // installation be renewed.
        if (QFileInfo(cil).isDir() && !QFileInfo(cil).isSymLink()) {
            chyba = cil;
            return false;
        }
        // rename replaces an existing file in one step, where QFile::rename would refuse. It works
        // only within one file system, which is why the temporary folder is made beside the
        // target.
        if (std::rename(QFile::encodeName(f.absoluteFilePath()).constData(), QFile::encodeName(cil).constData()) != 0) {
            chyba = cil;
            return false;
        }
    }
    return true;
}

} // namespace

QString PripojStroj(const QString& slozka)
{
    const QString root = QDir(slozka).absoluteFilePath(QStringLiteral("firebird"));
    // An unpacked program without its own firebird folder and configuration needs no engine, so an
    // empty result means either nothing to do or links attempted, not that an engine was found.
    if (!QFileInfo::exists(root + QStringLiteral("/firebird.conf"))) return {};
    static const char* const kde[] = {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                                      "/usr/lib/firebird/3.0", "/usr/lib64/firebird", "/opt/firebird"};
    QString stroj;
    // The first folder that holds firebird.msg wins, so the order of the table decides when
    // several engines are installed.
    for (const char* k : kde)
        if (QFileInfo::exists(QLatin1String(k) + QStringLiteral("/firebird.msg"))) {
            stroj = QLatin1String(k);
            break;
        }
    if (stroj.isEmpty())
        return QStringLiteral("Databázový stroj Firebird 3 nebyl v počítači nalezen (balíček firebird3.0-server-core) !\r"
                              "Bez něj program neotevře databáze bez serveru.");
    for (const char* polozka : {"plugins", "lib", "firebird.msg", "plugins.conf"}) {
        const QString z = stroj + QLatin1Char('/') + QLatin1String(polozka);
        const QString cil = root + QLatin1Char('/') + QLatin1String(polozka);
        // Entries that the engine lacks are skipped and those already in place are kept. The extra
        // link test matters because exists() follows links and is false for one whose target is
        // gone. The links hold absolute paths, so they still work after the folder is renamed.
        if (QFileInfo::exists(z) && !QFileInfo(cil).exists() && !QFileInfo(cil).isSymLink()) QFile::link(z, cil);
    }
    return {};
}

QString KontrolaServeru(const ParametryServeru& p)
{
    // Checks values only and does not contact the server. The first problem found is returned, and
    // an empty string means that all is accepted.
    if (p.server.trimmed().isEmpty() || p.server.size() > 255) return QStringLiteral("Není zadán název serveru !");
    if (QString z = kontrolaHesla(p.heslo); !z.isEmpty()) return z;
    if (!p.puvodniHeslo.isEmpty())
        if (QString z = kontrolaHesla(p.puvodniHeslo); !z.isEmpty()) return z;
    // The folder and the count are checked only if a chosen step uses them: with both boxes off,
    // an empty folder or a count of "abc" does not stop the job.
    if (p.data || p.podslozky)
        if (QString z = kontrolaCesty(p.slozkaDat, QStringLiteral("datová složka")); !z.isEmpty()) return z;
    int pocet = 0;
    if (p.podslozky && !pocetPodslozek(p.pocet, pocet))
        return QStringLiteral("Počet podsložek musí být celé číslo v rozsahu 0 - ") + QString::number(kMaxZadanychPodslozek)
               + QStringLiteral(" !");
    return {};
}

Vysledek InstalujServer(const ParametryServeru& p, const std::function<void(const QStringList&)>& prubeh)
{
    Vysledek v;
    if (const QString z = KontrolaServeru(p); !z.isEmpty()) {
        v.zpravy << z;
        return v;
    }
    // From here on the run counts as carried out, even if a later step fails; the window relies on
    // this to take over the server name.
    v.provedeno = true;
    Protokol log{v, prubeh};
    const QString tovarni = p.puvodniHeslo.isEmpty() ? VychoziHesloSYSDBA() : p.puvodniHeslo;
    // `heslo` is the password that opens the server at this moment: the original one while a
    // change is still ahead, otherwise the typed one. It is switched only after the new password
    // has proved to work, and the later steps read it.
    QString heslo = p.zmenitHeslo ? tovarni : p.heslo;
    // 1. The server answers the administrator.
    if (p.spojeni) {
        log.zacni(QStringLiteral(" Spojení se SQL serverem Firebird ") + p.server + QStringLiteral(" ... "));
        try {
            // The count is not used: the call serves as a test that the login works, and an
            // exception means that it does not.
            db::countUsers({p.server, QStringLiteral("SYSDBA"), heslo}, QStringLiteral("SYSDBA"));
            log.vysledek(QStringLiteral(" OK !"));
        } catch (const std::exception&) {
            log.vysledek(QStringLiteral(" CHYBA !"));
            v.chyba = true;
            v.zpravy << QStringLiteral("Se SQL serverem Firebird se nepodařilo spojit !");
        }
    }
    // A server that does not answer its administrator gets nothing more: no
    // accounts, no folders for databases it would never open.
    const auto prerusit = [&]() {
        v.zpravy << QStringLiteral("Instalace SQL serveru Firebird nebyla dokončena !");
        return v;
    };
    // The flag can only have been set by the connection test so far. With that test switched off
    // the job goes on, and an unreachable server shows up in the steps below.
    if (v.chyba) return prerusit();
    // 2. The administrator's own password, unless it stays the server's.
    if (p.zmenitHeslo && p.heslo != tovarni) {
        log.zacni(QStringLiteral(" Změna hesla superuživatele ... "));
        try {
            // Logs in with the old password to set the new one. Any failure here ends the job,
            // because the account steps would not know which password is valid.
            db::changeUserPassword({p.server, QStringLiteral("SYSDBA"), tovarni}, QStringLiteral("SYSDBA"), p.heslo);
            // The new password must open the server before the next steps use it.
            db::countUsers({p.server, QStringLiteral("SYSDBA"), p.heslo}, QStringLiteral("SYSDBA"));
            log.vysledek(QStringLiteral(" OK !"));
            heslo = p.heslo;
        } catch (const std::exception&) {
            log.vysledek(QStringLiteral(" CHYBA !"));
            v.chyba = true;
            v.zpravy << QStringLiteral("Při změně hesla superuživatele došlo k chybě !");
            return prerusit();
        }
    } else if (p.zmenitHeslo) {
        heslo = tovarni;
    }
    // 3. The accounts, each added once.
    const auto ucet = [&](const QString& jmeno, const QString& hesloUctu, const char* k, const char* s, const char* pr) {
        // Logs in with `heslo` as it stands when called, so after a password change the new one is
        // used.
        log.zacni(QStringLiteral(" Přidání uživatele ") + jmeno + QStringLiteral(" ... "));
        try {
            const db::ServiceLogin login{p.server, QStringLiteral("SYSDBA"), heslo};
            // An existing account is treated as a failure and left untouched: the exception goes
            // to the handler just below and is reported like any other error. Repeating the setup
            // with the same boxes ticked therefore ends with an error for each account.
            if (db::countUsers(login, jmeno) > 0)
                throw std::runtime_error("the account exists");
            db::addUser(login, jmeno, hesloUctu, QLatin1String(k), QLatin1String(s), QLatin1String(pr));
            // Asks the server again, so OK is logged only when the account can really be found.
            if (db::countUsers(login, jmeno) != 1) throw std::runtime_error("the account was not made");
            log.vysledek(QStringLiteral(" OK !"));
        } catch (const std::exception&) {
            log.vysledek(QStringLiteral(" CHYBA !"));
            // Unlike the first two steps this does not stop the job: the other account and the
            // data folders are still tried.
            v.chyba = true;
            v.zpravy << QStringLiteral("Během přidání uživatele ") + jmeno + QStringLiteral(" došlo k chybě !");
        }
    };
    if (p.merval) ucet(UcetProgramu(), HesloUctuProgramu(), "bezny", "uzivatel", "merval");
    if (p.prenos) ucet(UcetPrenosu(), HesloUctuPrenosu(), "pro", "prenos", "dat");
    // 4. The data folders.
    const QString zaklad = bezLomitka(QDir::fromNativeSeparators(p.slozkaDat.trimmed()));
    if (p.data) {
        slozka(log, QStringLiteral("Vytvoření základní datové složky"), zaklad);
        slozka(log, QStringLiteral("Vytvoření systémové podsložky"), zaklad + QStringLiteral("/sys"));
        slozka(log, QStringLiteral("Vytvoření podsložky zkušebních dat"), zaklad + QStringLiteral("/d00"));
        slozka(log, QStringLiteral("Vytvoření podsložky firmy 1"), zaklad + QStringLiteral("/d01"));
    }
    int pocet = 0;
    // The result can be ignored here, because KontrolaServeru has refused a bad count whenever
    // subfolders were chosen, and without that choice the number is not used.
    pocetPodslozek(p.pocet, pocet);
    // A count that passed the check may still be cut down here, so the logged number is the one
    // really worked with.
    pocet = std::min(pocet, kMaxPodslozek);
    if (p.podslozky && pocet > 0) {
        log.zacni(QStringLiteral(" Vytvoření datových podsložek (") + QString::number(pocet) + QLatin1Char(')'));
        int vytvoreno = 0;
        for (int i = 1; i <= pocet; ++i) {
            // Two digits are a minimum width, not a limit: 7 gives d07, 12 gives d12 and 100 would
            // give d100.
            const QString s = zaklad + QStringLiteral("/d") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            // Existing folders are passed over and not counted. With a count of 3 and d01 already
            // made by the step above, d02 and d03 are created and the log shows 2.
            if (QFileInfo(s).isDir()) continue;
            if (QDir().mkpath(s)) ++vytvoreno;
        }
        log.zacni(QStringLiteral(" Vytvořeny datové podsložky (") + QString::number(vytvoreno) + QLatin1Char(')'));
    }
    v.zpravy << (v.chyba ? QStringLiteral("Instalace SQL serveru Firebird byla dokončena !")
                         : QStringLiteral("Instalace SQL serveru Firebird byla úspěšně dokončena !"));
    return v;
}

QStringList RadkyIni(const ParametryAplikace& p)
{
    // The validated values contain no line breaks, so each stays on its own line. The
    // administrator's password is not among them; it is stored separately at the end of the
    // installation. The SMTP keys are written empty and the empty string makes the blank line
    // between the sections.
    return {QStringLiteral("[DATABASE]"),
            QStringLiteral("ServerName=") + p.server.trimmed(),
            QStringLiteral("DBpathName=") + p.dbPath.trimmed(),
            QStringLiteral("ServerPath="),
            QStringLiteral("LanCisloPC=") + p.cisloPC.trimmed(),
            QStringLiteral("CisloFirmy=1"),
            QString(),
            QStringLiteral("[SMTP]"),
            QStringLiteral("SMTP_host="),
            QStringLiteral("SMTP_user="),
            QStringLiteral("SMTP_pasw="),
            QStringLiteral("SMTP_mail="),
            QStringLiteral("SMTP_name=")};
}

QString KontrolaAplikace(const ParametryAplikace& p)
{
    if (QString z = kontrolaCesty(p.cil, QStringLiteral("cílová složka")); !z.isEmpty()) return z;
    if (QString z = kontrolaCesty(p.dbPath, QStringLiteral("složka databáze")); !z.isEmpty()) return z;
    // An empty server name is accepted here, unlike in KontrolaServeru. Line breaks are refused
    // because the name goes into the INI file.
    if (p.server.size() > 255 || p.server.contains(QLatin1Char('\n')) || p.server.contains(QLatin1Char('\r')))
        return QStringLiteral("Název serveru je chybný !");
    bool ok = false;
    const int pc = p.cisloPC.trimmed().toInt(&ok);
    // "1" to "999" pass, with blanks around them allowed; "0", "1000" and "1a" are refused.
    if (!ok || pc < 1 || pc > 999) return QStringLiteral("Číslo počítače musí být celé číslo v rozsahu 1 - 999 !");
    if (QString z = kontrolaHesla(p.heslo); !z.isEmpty()) return z;
    return {};
}

// Runs from checks, through unpacking and configuring in a temporary folder, to moving the result
// into place; only then come the settings, launchers and fonts. A return before `provedeno` is set
// means that the target itself has not been touched, and after a refused question it carries no
// message at all.
Vysledek InstalujAplikaci(const ParametryAplikace& p, TDotazyUkonu& dotazy, QProgressBar* progres,
                          const std::function<void(const QString&)>& krok)
{
    Vysledek v;
    const auto oznam = [&](const QString& t) {
        v.radky << t;
        if (krok) krok(t);
    };
    if (const QString z = KontrolaAplikace(p); !z.isEmpty()) {
        v.zpravy << z;
        return v;
    }
    const QString cil = bezLomitka(QDir::fromNativeSeparators(p.cil.trimmed()));
    const QString archiv = QDir(p.slozkaInstalace).absoluteFilePath(QStringLiteral("korvan/korvan.zip"));
    // The archive is there before anything is made.
    if (!QFileInfo(archiv).isFile()) {
        v.zpravy << QStringLiteral("Nebyl nalezen soubor ") + archiv + QStringLiteral(" !");
        return v;
    }
    oznam(QStringLiteral("Vytvoření cílové složky"));
    // Remembered once, because it later decides between renaming the whole folder and merging file
    // by file.
    const bool existuje = QFileInfo::exists(cil);
    if (existuje) {
        oznam(QStringLiteral("Cílová složka instalace již existuje"));
        if (!dotazy.Otazka(QStringLiteral("Cílová složka již existuje !\rPokračovat v instalaci ?"), false)) return v;
        // exists() is also true for a plain file, which cannot serve as the target.
        if (!QFileInfo(cil).isDir()) {
            v.zpravy << QStringLiteral("Cílová složka ") + cil + QStringLiteral(" není složka !");
            return v;
        }
    }
    // All or nothing: the program goes into a temporary folder beside the
    // target, and only a whole one takes the target's place.
    const QString rodic = QFileInfo(cil).absolutePath();
    // Owns the temporary folder: each early return below destroys it and thereby deletes
    // everything unpacked so far.
    std::unique_ptr<QTemporaryDir> docasna;
    // Sharing the target's parent normally puts both on one file system, which the later rename
    // requires.
    if (QDir().mkpath(rodic)) docasna = std::make_unique<QTemporaryDir>(rodic + QStringLiteral("/.korvan-instalace-XXXXXX"));
    if (!docasna || !docasna->isValid()) {
        v.zpravy << QStringLiteral("Cílovou složku se nepodařilo vytvořit !");
        return v;
    }
    v.provedeno = true;
    oznam(QStringLiteral("Kopírování souborů do ") + cil);
    TDataModule2 zip;
    zip.ZachovatSlozky = true;
    zip.ProgressBarZip1 = progres;
    zip.AddOptionZM1();
    if (!zip.Rozbal(archiv, docasna->path())) {
        // A damaged archive, a name outside the target or a link: no file of it stays.
        v.chyba = true;
        v.zpravy << QStringLiteral("Soubory programu nelze rozbalit !\r") + zip.chyba;
        return v;
    }
    oznam(QStringLiteral("Vytvoření a zápis INI souboru"));
    {
        // Written before the move, so a new target appears together with its configuration. When
        // merging into an existing folder, this file replaces the korvan.ini found there.
        QSaveFile f(QDir(docasna->path()).absoluteFilePath(QStringLiteral("korvan.ini")));
        bool ok = f.open(QIODevice::WriteOnly | QIODevice::Text);
        if (ok) {
            f.write((RadkyIni(p).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            ok = f.commit();
        }
        if (!ok) {
            v.chyba = true;
            // Names the final path, since the temporary one would tell the user nothing.
            v.zpravy << QStringLiteral("Nelze zapsat soubor ") + QDir(cil).absoluteFilePath(QStringLiteral("korvan.ini")) +
                            QStringLiteral(" !");
            return v;
        }
    }
    // Run on the temporary folder so that the links move along with the program. A missing engine
    // is no error; its message is kept until the files are in place.
    const QString stroj = PripojStroj(docasna->path());
    QString chybaPresunu;
    if (!existuje) {
        // A single rename makes the complete program appear at once, so a half-filled new target
        // is never visible.
        if (std::rename(QFile::encodeName(docasna->path()).constData(), QFile::encodeName(cil).constData()) == 0) {
            // The folder now lives on under the target's name, so the temporary object must no
            // longer remove anything.
            docasna->setAutoRemove(false);
            // QTemporaryDir makes its folder accessible to the owner only, and the rename keeps
            // that; this opens it to other users for reading and entering.
            QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            oznam(QStringLiteral("Vytvořena cílová složka instalace"));
        } else {
            chybaPresunu = cil;
        }
    } else if (!presun(docasna->path(), cil, chybaPresunu)) {
        // the files moved so far are whole; the one named is not there
    }
    if (!chybaPresunu.isEmpty()) {
        v.chyba = true;
        v.zpravy << QStringLiteral("Soubory programu nelze zapsat do cílové složky !\r") + chybaPresunu;
        return v;
    }
    if (!stroj.isEmpty()) v.zpravy << stroj;
    oznam(QStringLiteral("Zápis informací do registru"));
    // The backups read the administrator's password sealed under the program folder's key.
    zaloha::UlozHeslo(zaloha::KlicZalohy(cil + QLatin1Char('/')), p.heslo);
    settings::write(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("CisloFirmy"), QStringLiteral("1"));
    settings::sync();
    if (p.plocha || p.nabidka) {
        oznam(QStringLiteral("Vytvoření zástupce Korvantis"));
        const QString plocha = p.slozkaPlochy.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                                        : p.slozkaPlochy;
        const QString nabidka = p.slozkaNabidky.isEmpty()
                                    ? QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
                                    : p.slozkaNabidky;
        // The two launchers are tried in turn, and a failure of the first skips the second. A
        // failure sets the flag and adds a message, but the program stays installed and the fonts
        // still follow.
        if ((p.plocha && !zapisSpoustec(plocha, cil)) || (p.nabidka && !zapisSpoustec(nabidka, cil))) {
            v.chyba = true;
            v.zpravy << QStringLiteral("Zástupce programu se nepodařilo vytvořit !");
        }
    }
    oznam(QStringLiteral("Instalace fontu ArialNarrow"));
    if (const QString f = InstalujFonty(p.slozkaInstalace, p.slozkaFontu); !f.isEmpty()) v.zpravy << f;
    v.zpravy << QStringLiteral("Instalace aplikace Korvantis byla dokončena");
    return v;
}

QString InstalujFonty(const QString& slozkaInstalace, const QString& slozkaFontu)
{
    const QString cil = slozkaFontu.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts")
                            : slozkaFontu;
    // This one file stands for the whole set: if it is there, nothing is copied, even if other
    // fonts are missing.
    if (QFileInfo::exists(QDir(cil).absoluteFilePath(QStringLiteral("ArialN.TTF")))) return {};
    const QDir zdroj(QDir(slozkaInstalace).absoluteFilePath(QStringLiteral("fontyArialNarrow")));
    // QDir name filters ignore letter case by default, so ArialN.TTF matches as well.
    const QStringList fonty = zdroj.entryList({QStringLiteral("Arial*.ttf")}, QDir::Files, QDir::Name);
    // Fonts are optional: with no source files or no usable target folder the result is empty,
    // just as when they are already installed.
    if (fonty.isEmpty() || !QDir().mkpath(cil)) return {};
    int zkopirovano = 0;
    for (const QString& f : fonty) {
        const QString kam = QDir(cil).absoluteFilePath(f);
        // QFile::copy does not overwrite, so an old file of the same name has to go first.
        QFile::remove(kam);
        if (QFile::copy(zdroj.absoluteFilePath(f), kam)) ++zkopirovano;
    }
    // One copied font is enough for the message: if 3 of 4 succeed, the user is still told to
    // restart.
    if (zkopirovano == 0) return {};
    return QStringLiteral("Byly nainstalovány fonty Arial Narrow\rPo dokončení instalace proveďte restart !");
}

bool UlozParametry(const QString& soubor, const ParametryAplikace& p)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // The password and the launcher choices are not saved, so loading the file leaves those fields
    // of the window as they are.
    const QStringList r{QStringLiteral("InstalPath=") + p.cil, QStringLiteral("ServerName=") + p.server,
                        QStringLiteral("dbPathName=") + p.dbPath, QStringLiteral("CisloPC=") + p.cisloPC};
    f.write((r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // commit reports an earlier write error too, and then the previous file of that name stays
    // unchanged.
    return f.commit();
}

bool NactiParametry(const QString& soubor, ParametryAplikace& p)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // A parameter file is a few short lines: anything larger is not one.
    if (f.size() > 64 * 1024) return false;
    QHash<QString, QString> h;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype i = r.indexOf(QLatin1Char('='));
        // Lines without "=" or with nothing before it are skipped. Only the first "=" separates,
        // so "dbPathName=/data/a=b" yields "/data/a=b". Keys are compared in lower case, and of
        // two equal keys the later one wins.
        if (i > 0) h.insert(r.left(i).trimmed().toLower(), r.mid(i + 1).trimmed());
    }
    // A key that is not in the file gives an empty string, which overwrites the caller's value. Up
    // to this point `p` is unchanged, so after a false result the caller still has its old
    // parameters.
    p.cil = h.value(QStringLiteral("instalpath"));
    p.server = h.value(QStringLiteral("servername"));
    p.dbPath = h.value(QStringLiteral("dbpathname"));
    p.cisloPC = h.value(QStringLiteral("cislopc"));
    // A file of an older setup keeps the password in clear: it is taken, never written again.
    if (h.contains(QStringLiteral("sysheslo"))) p.heslo = h.value(QStringLiteral("sysheslo"));
    return true;
}

} // namespace instalace
