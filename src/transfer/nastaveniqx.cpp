/*
 * Reads the settings file into TNastaveniQx, checks the values and writes them back among the
 * lines already there. Ini holds the file as a list of lines: reading searches them, saving
 * replaces or inserts single ones. NactiNastaveniQx ends with odvod(), which derives the remaining
 * fields and collects refusals in chyby, so a caller needs platne() as well as the returned bool.
 * UlozNastaveniQx reads the file anew before putting the values in. The same line reader serves
 * the window title and the search for the embedded engine's lock folder.
 */
#include "transfer/nastaveniqx.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "platform/codepage.h"
#include "platform/db/embedded.h"
#include "platform/secrets.h"
#include "platform/programtime.h"
#include "transfer/podpisdavky.h"

namespace {

// The lines of the file; a file in UTF-8 is read so, any other in the
// Windows code page it was made in.
bool ctiRadky(const QString& file, QStringList& radky)
{
    // On failure radky stays as it was, so UlozNastaveniQx starts from an empty list when there is
    // no file. A final line end yields one empty line at the end of the list.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    QString text = QString::fromUtf8(b);
    if (text.contains(QChar::ReplacementCharacter)) text = codepage::decode(b, "CP1250");
    radky = text.split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    return true;
}

// The file's lines in their order, so that blank lines and unknown keys survive a save. Section
// and key names compare without regard to case; lines above the first header belong to the section
// with the empty name.
struct Ini {
    QStringList radky;
    // Index of the key's line in its section, -1 when missing.
    int najdi(const QString& sekce, const QString& klic) const
    {
        QString aktualni;
        for (int i = 0; i < radky.size(); ++i) {
            const QString r = radky[i].trimmed();
            if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
                aktualni = r.mid(1, r.size() - 2).trimmed();
                continue;
            }
            if (aktualni.compare(sekce, Qt::CaseInsensitive) != 0) continue;
            const int rov = r.indexOf(QLatin1Char('='));
            // The first match wins: of two equal keys in a section the upper one is read, and it
            // is also the one nastav() replaces.
            if (rov > 0 && r.left(rov).trimmed().compare(klic, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }
    bool ma(const QString& s, const QString& k) const { return najdi(s, k) >= 0; }
    // Every key=value line of a section, the keys as written.
    QList<std::pair<QString, QString>> sekce(const QString& sekce) const
    {
        // Repeated keys are all returned, in file order; for [KLICE] a later usable line therefore
        // replaces an earlier one in the map.
        QList<std::pair<QString, QString>> r;
        QString aktualni;
        for (const QString& radek : radky) {
            const QString t = radek.trimmed();
            if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
                aktualni = t.mid(1, t.size() - 2).trimmed();
                continue;
            }
            const int rov = t.indexOf(QLatin1Char('='));
            if (rov > 0 && aktualni.compare(sekce, Qt::CaseInsensitive) == 0) r.append({t.left(rov).trimmed(), t.mid(rov + 1).trimmed()});
        }
        return r;
    }
    QString text(const QString& s, const QString& k, const QString& def) const
    {
        const int i = najdi(s, k);
        if (i < 0) return def;
        const QString& r = radky[i];
        // Only the first "=" divides, so a value "a=b" stays whole. A key with nothing after it
        // gives an empty text, not def; an address emptied this way is what NastavStrojQx takes as
        // local.
        return r.mid(r.indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    int cislo(const QString& s, const QString& k, int def) const
    {
        bool ok = false;
        const int v = text(s, k, QString()).toInt(&ok);
        return ok ? v : def;
    }
    void nastav(const QString& s, const QString& k, const QString& v)
    {
        const int i = najdi(s, k);
        if (i >= 0) {
            radky[i] = k + QLatin1Char('=') + v;
            return;
        }
        // the end of the section, or a new section at the end of the file
        int konec = -1;
        // konec follows the last line of the section that is not blank, beginning with its header.
        // With the lines "[A]", "x=1", "", "[B]" a new key of A finds konec = 1 and goes in at
        // index 2, above the blank line between the sections.
        QString aktualni;
        for (int j = 0; j < radky.size(); ++j) {
            const QString r = radky[j].trimmed();
            if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) aktualni = r.mid(1, r.size() - 2).trimmed();
            else if (aktualni.compare(s, Qt::CaseInsensitive) == 0 && !r.isEmpty()) konec = j;
            if (aktualni.compare(s, Qt::CaseInsensitive) == 0 && konec < 0) konec = j;
        }
        if (konec < 0) {
            while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
            radky << QLatin1Char('[') + s + QLatin1Char(']');
            konec = int(radky.size()) - 1;
        }
        radky.insert(konec + 1, k + QLatin1Char('=') + v);
    }
};

// Returns a text that is not sealed unchanged. A seal that cannot be opened gives an empty text,
// so the sealed form itself is never taken for the password.
QString heslo(const QString& ulozene)
{
    if (!secrets::isSealed(ulozene)) return ulozene;
    bool ok = true;
    const QString h = secrets::open(ulozene, &ok);
    return ok ? h : QString();
}

} // namespace

// Differs from the defaults of a file that was read: the interval is 10 s, not 60, and the
// database name carries the current year. The derived fields stay unfilled until odvod() runs.
TNastaveniQx TNastaveniQx::bezSouboru()
{
    TNastaveniQx n;
    n.VanqDBname = QStringLiteral("/korvan/d01/data%1.fdb").arg(programtime::today().year());
    n.Interval = 10;
    return n;
}

// Cuts the last 8 characters, the year and ".fdb", and appends the asked year:
// "/korvan/d01/data2010.fdb" with 2011 gives "/korvan/d01/data2011.fdb". The name must end in that
// form. With SoubehRoku at zero or below, or a name under 8 characters, it comes back unchanged.
QString TNastaveniQx::jmenoMistniDB(int rok) const
{
    if (SoubehRoku <= 0 || VanqDBname.size() < 8) return VanqDBname;
    return VanqDBname.left(VanqDBname.size() - 8) + QString::number(rok) + QStringLiteral(".fdb");
}

// Has to run again after a value changes, or the derived fields and chyby describe the old ones.
// It clears chyby first, so repeating it does not pile up messages.
void TNastaveniQx::odvod(const QDate& dnes)
{
    chyby.clear();
    QString jmeno = VystDBname;
    const int lomitko = std::max(jmeno.lastIndexOf(QLatin1Char('/')), jmeno.lastIndexOf(QLatin1Char('\\')));
    jmeno = jmeno.mid(lomitko + 1);
    // "prenx.fdb" gives "prenx". The max matters for names under four characters: left() with a
    // negative count would return the whole name instead of an empty text.
    kratkeJmeno = jmeno.left(std::max(0, int(jmeno.size()) - 4));
    const QString soubor = QFileInfo(VanqDBname).fileName();
    bool ok = false;
    // The year is taken from the fifth to eighth characters of the file name: "data2010.fdb" gives
    // 2010. When they are not a number, the year of dnes stands in.
    rokSouboru = soubor.mid(4, 4).toInt(&ok);
    if (!ok) rokSouboru = dnes.year();
    // The value packs day * 100 + month: 1501 gives day 15 and month 1, which is 15 January.
    denSoubehu = SoubehRoku / 100;
    mesicSoubehu = SoubehRoku % 100;
    const QStringList hodnoty{VanqIPaddr, VanqDBname, VanqDBuser, VanqDBpass, VystIPaddr, VystDBname,
                              VystDBuser, VystDBpass, PrijIPaddr, PrijDBname, PrijDBuser, PrijDBpass};
    for (const QString& h : hodnoty)
        if (h.size() > kMaxDelkaPripojeni) {
            chyby << QStringLiteral("Údaj připojení je delší než %1 znaků: %2…").arg(kMaxDelkaPripojeni).arg(h.left(40));
            break;
        }
    if (VanqDBname.trimmed().isEmpty() || VystDBname.trimmed().isEmpty() || PrijDBname.trimmed().isEmpty())
        chyby << QStringLiteral("Chybí cesta databáze.");
    if (MistniUzel < 1 || MistniUzel > 214)
        chyby << QStringLiteral("Číslo místního uzlu %1 je mimo rozsah 1 až 214.").arg(MistniUzel);
    if (Interval < 1 || Interval > 86400) chyby << QStringLiteral("Interval aktualizace %1 s je mimo rozsah.").arg(Interval);
    for (auto i = KlicUzlu.cbegin(); i != KlicUzlu.cend(); ++i)
        if (i.value().size() < kMinDelkaKlice)
            chyby << QStringLiteral("Klíč uzlu %1 je kratší než %2 znaků.").arg(i.key()).arg(kMinDelkaKlice);
    // Zero or less switches the overlap off, so its day and month go untested; 1513 is refused for
    // month 13.
    if (SoubehRoku > 0 && (denSoubehu < 1 || denSoubehu > 31 || mesicSoubehu < 1 || mesicSoubehu > 12))
        chyby << QStringLiteral("Den a měsíc souběhu roku %1 nejsou datum.").arg(SoubehRoku);
}

QString SouborNastaveniQx(const QString& programFile)
{
    const QFileInfo fi(programFile);
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".ini");
}

// On false n is untouched, because it is reset only once the lines have been read.
bool NactiNastaveniQx(const QString& file, TNastaveniQx& n, const QDate& dnes)
{
    Ini ini;
    if (!ctiRadky(file, ini.radky)) return false;
    n = TNastaveniQx{};
    n.VanqDBname = QStringLiteral("/korvan/d01/data2010.fdb");
    const auto t = [&](const char* s, const char* k, const QString& def) {
        return ini.text(QString::fromLatin1(s), QString::fromLatin1(k), def);
    };
    n.VanqIPaddr = t("Korvantis", "VanqIPaddr", n.VanqIPaddr);
    n.VanqDBname = t("Korvantis", "VanqDBname", n.VanqDBname);
    n.VanqDBuser = t("Korvantis", "VanqDBuser", n.VanqDBuser);
    n.VanqDBpass = heslo(t("Korvantis", "VanqDBpass", QString()));
    n.VystIPaddr = t("VYSTUP", "VystIPaddr", n.VystIPaddr);
    n.VystDBname = t("VYSTUP", "VystDBname", n.VystDBname);
    n.VystDBuser = t("VYSTUP", "VystDBuser", n.VystDBuser);
    n.VystDBpass = heslo(t("VYSTUP", "VystDBpass", QString()));
    n.PrijIPaddr = t("PRIJEM", "PrijIPaddr", n.PrijIPaddr);
    n.PrijDBname = t("PRIJEM", "PrijDBname", n.PrijDBname);
    n.PrijDBuser = t("PRIJEM", "PrijDBuser", n.PrijDBuser);
    n.PrijDBpass = heslo(t("PRIJEM", "PrijDBpass", QString()));
    const QString akt = QStringLiteral("AKTUALIZACE");
    n.Interval = ini.cislo(akt, QStringLiteral("Interval"), 60);
    n.MistniUzel = ini.cislo(akt, QStringLiteral("MistniUzel"), 1);
    n.AutoStart = ini.cislo(akt, QStringLiteral("AutoStart"), 1);
    n.SoubehRoku = ini.cislo(akt, QStringLiteral("SoubehRoku"), 1501);
    n.BlokPrevod = ini.cislo(akt, QStringLiteral("BlokPrevod"), 0);
    n.CUprijem = ini.cislo(akt, QStringLiteral("CUprijem"), 1);
    n.FTP_ZAPIS = ini.text(akt, QStringLiteral("FTP_ZAPIS"), QString()).toUpper();
    n.FTP_host = ini.text(akt, QStringLiteral("FTP_host"), QString());
    n.FTP_user = ini.text(akt, QStringLiteral("FTP_user"), QString());
    n.FTP_pasw = heslo(ini.text(akt, QStringLiteral("FTP_pasw"), QString()));
    n.FTP_slozka = ini.text(akt, QStringLiteral("FTP_slozka"), QString());
    const QString smtp = QStringLiteral("SMTP");
    n.SMTP_host = ini.text(smtp, QStringLiteral("SMTP_host"), QString());
    n.SMTP_port = ini.cislo(smtp, QStringLiteral("SMTP_port"), 25);
    n.SMTP_user = ini.text(smtp, QStringLiteral("SMTP_user"), QString());
    n.SMTP_pasw = heslo(ini.text(smtp, QStringLiteral("SMTP_pasw"), QString()));
    n.SMTP_mail = ini.text(smtp, QStringLiteral("SMTP_mail"), QString());
    n.SMTP_name = ini.text(smtp, QStringLiteral("SMTP_name"), QStringLiteral("QxOnLine"));
    n.SMTP_prijemce = ini.text(smtp, QStringLiteral("SMTP_prijemce"), QString());
    for (const auto& [klic, hodnota] : ini.sekce(QStringLiteral("KLICE"))) {
        bool ok = false;
        // "Uzel7" gives 7. With another prefix ok stays false, so that line is skipped like one
        // whose number cannot be read.
        const int uzel = klic.startsWith(QLatin1String("Uzel"), Qt::CaseInsensitive) ? klic.mid(4).toInt(&ok) : 0;
        if (!ok || hodnota.isEmpty()) continue;
        if (!secrets::isSealed(hodnota)) n.kliceVeZnemi = true;
        const QString k = heslo(hodnota);
        // A sealed key that does not open comes back empty and is left out, so the site has no
        // entry at all rather than an empty key.
        if (!k.isEmpty()) n.KlicUzlu.insert(uzel, k);
    }
    n.odvod(dnes);
    return true;
}

bool UlozNastaveniQx(const QString& file, const TNastaveniQx& n, QString* chyba)
{
    Ini ini;
    // The result is ignored on purpose of the flow below: with no file the list is empty and
    // nastav() builds the sections from nothing.
    ctiRadky(file, ini.radky);
    const auto h = [](const QString& heslo) { return heslo.isEmpty() ? QString() : secrets::seal(heslo); };
    ini.nastav(QStringLiteral("Korvantis"), QStringLiteral("VanqIPaddr"), n.VanqIPaddr);
    ini.nastav(QStringLiteral("Korvantis"), QStringLiteral("VanqDBname"), n.VanqDBname);
    ini.nastav(QStringLiteral("Korvantis"), QStringLiteral("VanqDBuser"), n.VanqDBuser);
    ini.nastav(QStringLiteral("Korvantis"), QStringLiteral("VanqDBpass"), h(n.VanqDBpass));
    ini.nastav(QStringLiteral("VYSTUP"), QStringLiteral("VystIPaddr"), n.VystIPaddr);
    ini.nastav(QStringLiteral("VYSTUP"), QStringLiteral("VystDBname"), n.VystDBname);
    ini.nastav(QStringLiteral("VYSTUP"), QStringLiteral("VystDBuser"), n.VystDBuser);
    ini.nastav(QStringLiteral("VYSTUP"), QStringLiteral("VystDBpass"), h(n.VystDBpass));
    ini.nastav(QStringLiteral("PRIJEM"), QStringLiteral("PrijIPaddr"), n.PrijIPaddr);
    ini.nastav(QStringLiteral("PRIJEM"), QStringLiteral("PrijDBname"), n.PrijDBname);
    ini.nastav(QStringLiteral("PRIJEM"), QStringLiteral("PrijDBuser"), n.PrijDBuser);
    ini.nastav(QStringLiteral("PRIJEM"), QStringLiteral("PrijDBpass"), h(n.PrijDBpass));
    const QString akt = QStringLiteral("AKTUALIZACE");
    ini.nastav(akt, QStringLiteral("Interval"), QString::number(n.Interval));
    ini.nastav(akt, QStringLiteral("MistniUzel"), QString::number(n.MistniUzel));
    ini.nastav(akt, QStringLiteral("AutoStart"), QString::number(n.AutoStart));
    ini.nastav(akt, QStringLiteral("SoubehRoku"), QString::number(n.SoubehRoku));
    // Keys are only added or replaced. A site absent from the map keeps its line, which also
    // preserves a sealed key that could not be opened when the file was read.
    for (auto i = n.KlicUzlu.cbegin(); i != n.KlicUzlu.cend(); ++i)
        ini.nastav(QStringLiteral("KLICE"), QStringLiteral("Uzel%1").arg(i.key()), h(i.value()));
    while (!ini.radky.isEmpty() && ini.radky.last().isEmpty()) ini.radky.removeLast();
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    // The file comes out in UTF-8 with CRLF even if it was read as CP1250. A failed write makes
    // commit() fail, which leaves the old file in place. Without the trimming above, the empty
    // line read after the last line end would make the file grow with each save.
    f.write((ini.radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!f.commit()) {
        if (chyba) *chyba = f.errorString();
        return false;
    }
    // It holds passwords (sealed): the owner's alone.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The line counts in whatever section it stands, with "FIRMA=" in upper or lower case but at its
// very start: "Firma=Abc" adds " - Abc". An unreadable file gives the bare title.
QString TitulekQx(const QString& file)
{
    QString titulek = QStringLiteral("Korvantis - přenos dat on line");
    QStringList radky;
    if (ctiRadky(file, radky))
        for (const QString& r : radky)
            if (r.left(6).toUpper() == QLatin1String("FIRMA=")) titulek += QStringLiteral(" - ") + r.mid(6);
    return titulek;
}

QString NastavStrojQx(const QString& programDir, const TNastaveniQx& n)
{
    // One blank address is enough to need the embedded engine; with all three filled in, nothing
    // is set up and the empty text means no objection.
    const bool mistni = n.VanqIPaddr.trimmed().isEmpty() || n.VystIPaddr.trimmed().isEmpty() || n.PrijIPaddr.trimmed().isEmpty();
    if (!mistni) return {};
    const QString slozka = QDir(programDir).absolutePath() + QLatin1Char('/');
    const QString konfigurace = slozka + QStringLiteral("firebird");
    if (!QFileInfo::exists(konfigurace + QStringLiteral("/firebird.conf")) && qEnvironmentVariableIsEmpty("FIREBIRD"))
        return QStringLiteral("Ve složce programu %1 chybí nastavení databázového stroje (firebird/firebird.conf) - "
                              "databáze by nešlo otevřít zároveň s programem Korvantis.").arg(slozka);
    // The lock folder: beside the databases, as korvan.ini names them; without
    // it, beside the folder of the firm database.
    QString data;
    QStringList radky;
    if (ctiRadky(slozka + QStringLiteral("korvan.ini"), radky)) {
        QString server, cesta, serverCesta;
        for (const QString& r : radky) {
            const int rov = r.indexOf(QLatin1Char('='));
            if (rov <= 0) continue;
            const QString k = r.left(rov).trimmed();
            const QString v = r.mid(rov + 1).trimmed();
            if (k.compare(QLatin1String("ServerName"), Qt::CaseInsensitive) == 0) server = v;
            else if (k.compare(QLatin1String("DBpathName"), Qt::CaseInsensitive) == 0) cesta = v;
            else if (k.compare(QLatin1String("ServerPath"), Qt::CaseInsensitive) == 0) serverCesta = v;
        }
        // The paths of korvan.ini count only when it names no server, and ServerPath goes before
        // DBpathName.
        if (server.isEmpty()) data = serverCesta.isEmpty() ? cesta : serverCesta;
    }
    // Two folders up from the file: "/korvan/d01/data2010.fdb" gives "/korvan/d01", then
    // "/korvan", so the lock folder becomes "/korvan/fblock".
    if (data.isEmpty()) data = QFileInfo(QFileInfo(n.VanqDBname).absolutePath()).absolutePath();
    if (!data.endsWith(QLatin1Char('/'))) data += QLatin1Char('/');
    return db::setupEmbeddedEngine(konfigurace, data + QStringLiteral("fblock"));
}
