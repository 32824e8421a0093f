/*
 * Turns a supplier definition into a local file and names the reader that takes it. ZiskejSoubor
 * branches on the definition's source, and each branch fills a TZiskanySoubor: `cist` is set once
 * a file is ready, `zprava` carries the text of a failed fetch, and neither is set when the user
 * cancelled or nothing fitted. CtenarDefinice then picks the reader from the purpose and the file
 * kind, while ChybiDruhSouboru and ChybiMapovani say what the definition lacks for that. Files are
 * matched, asked about and stored here, but their content is not interpreted beyond the search for
 * a stock report in an SFTP folder.
 */
#include "stock/ceniky/behyceniku.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include "platform/net.h"
#include "platform/safefile.h"
#include "platform/sftp.h"
#include "shared/transfer/polecsv.h"
#include "stock/ceniky/behyceniku_text.h"
#include "platform/programtime.h"

// The fetching of a definition's file and the choice of its reader; the field
// map and the amounts are in behyceniku_mapa.cpp, the readers in
// behyceniku_ctenari.cpp.

namespace stock::ceniky {

// Works on its own copy of the line, because VezmiPoleCSV takes each field off the front of the
// text and the loop ends only when nothing but blanks remains. Empty fields at the end of a line,
// trailing tabs included, are therefore not returned, so callers must check an index against the
// size of the list.
QStringList behy::poleRadku(QString radek)
{
    QStringList pole;
    while (!radek.trimmed().isEmpty()) pole << VezmiPoleCSV(radek);
    return pole;
}

using behy::S;
using behy::poleRadku;

namespace {

// A free local name for a fetched file: unpredictable, in the work folder.
QString docasneJmeno(const QString& slozka, const QString& prip)
{
    QDir().mkpath(slozka);
    for (;;) {
        // 64 random bits make 16 hexadecimal digits, padded with zeros. The extension comes from
        // the definition and passes through CistyNazevSouboru, so a folder separator in it cannot
        // lead out of the work folder; an empty one becomes "dat".
        const QString jmeno = QDir(slozka).filePath(QStringLiteral("$stavydod%1.%2")
                                                        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
                                                        .arg(CistyNazevSouboru(prip.isEmpty() ? QStringLiteral("dat") : prip.toLower())));
        if (!QFileInfo::exists(jmeno)) return jmeno;
    }
}

// Writes `obsah` whole under a new name in the work folder.
bool ulozObsah(const QByteArray& obsah, const QString& cil, QString& chyba)
{
    // The content goes to a sibling file first and gets its final name after it is complete and
    // synced, so a half-written file never stands under `cil`. Each failure removes the sibling
    // and leaves the reason in `chyba`.
    const QString tmp = safefile::siblingTempName(cil);
    QFile f(tmp);
    // A write shorter than the content, as on a full disk, counts as a failure just like a file
    // that does not open.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size()) {
        chyba = f.errorString();
        f.remove();
        return false;
    }
    f.close();
    safefile::sync(tmp);
    if (!safefile::publishNoReplace(tmp, cil, &chyba)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

// True means stop. A name that is empty or differs from the last processed one passes without a
// question; an equal one, in any case of letters, passes only after a yes, so a caller without
// `otazka` never repeats a file.
bool uzZpracovan(const TDefiniceCeniku& d, const QString& nazev, const TOdpovediBehu& o)
{
    if (nazev.isEmpty() || nazev.compare(d.ZpracSoubor.trimmed(), Qt::CaseInsensitive) != 0) return false;
    const QString otazka = S("Soubor ") + nazev + S(" již byl zpracován !\rPřejete si přesto soubor zpracovat ?");
    return !(o.otazka && o.otazka(otazka));
}

} // namespace

// ---------------------------------------------------------------- fetching

QString CistyNazevSouboru(const QString& nazev)
{
    QString n = nazev;
    // Backslashes become slashes first, so that the cut after the last slash works for both kinds
    // of path: "a\b/c.csv" gives "c.csv".
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    QString c;
    for (QChar ch : n)
        if (ch.unicode() >= 32 && !QStringLiteral("<>:\"|?*").contains(ch)) c += ch;
    while (c.startsWith(QLatin1Char('.')) || c.startsWith(QLatin1Char(' '))) c.remove(0, 1);
    // The cut to 80 characters may end on a blank, hence the trim after it. A name such as ".."
    // has lost all its characters by now and becomes "soubor".
    c = c.left(80).trimmed();
    return c.isEmpty() ? QStringLiteral("soubor") : c;
}

QString NazevZAdresy(const QString& httpUrl)
{
    // The first matching field wins; 9 is the length of "filename=", so "filename=stav.csv" gives
    // "stav.csv".
    for (const QString& p : poleRadku(httpUrl))
        if (p.startsWith(QLatin1String("filename="), Qt::CaseInsensitive)) return p.mid(9).trimmed();
    return {};
}

QString AdresaZHodnoty(const QString& httpUrl)
{
    // The order of the fields does not matter: the address may stand before or after "filename=",
    // and empty fields are passed over.
    for (const QString& p : poleRadku(httpUrl))
        if (!p.startsWith(QLatin1String("filename="), Qt::CaseInsensitive) && !p.isEmpty()) return p;
    return {};
}

namespace {

// The newest file of the FTP folder that fits the definition's mask (TLS
// whenever a password goes over it).
TZiskanySoubor ziskejZFtpCeniku(const TDefiniceCeniku& d, const QString& pracovni, const TOdpovediBehu& o, const QString& prip)
{
    TZiskanySoubor s;
    net::FtpServer server{d.FTP_host.trimmed(), d.FTP_user.trimmed(), d.Heslo()};
    std::vector<net::FtpEntry> polozky;
    const net::Result r = net::ftpList(server, d.FTP_ddir.trimmed(), polozky);
    if (!r.ok) {
        s.zprava = S("Při stahování souboru došlo k chybě !\r") + r.error;
        return s;
    }
    // The converted wildcard is anchored at both ends, so the mask must fit the whole name:
    // "cenik*" with the extension "csv" takes "Cenik_05.CSV" but not "cenik.csv.bak".
    const QRegularExpression maska(QRegularExpression::wildcardToRegularExpression(d.NazevS.trimmed() + QLatin1Char('.') + prip),
                                   QRegularExpression::CaseInsensitiveOption);
    std::vector<net::FtpEntry> vhodne;
    for (const net::FtpEntry& e : polozky)
        if (e.isFile && maska.match(e.name).hasMatch()) vhodne.push_back(e);
    // Newest first, with files of the same time left in the order of the server's listing. Both
    // the list offered to the user and the default choice below rely on this order.
    std::stable_sort(vhodne.begin(), vhodne.end(),
                     [](const net::FtpEntry& a, const net::FtpEntry& b) { return a.modified > b.modified; });
    // No fitting file is not an error: the caller gets no file and no message. The return also
    // guarantees that `jmena.first()` below has an element.
    if (vhodne.empty()) return s;
    QStringList jmena;
    for (const net::FtpEntry& e : vhodne) jmena << e.name;
    const QString vybrany = o.vyberZeSeznamu ? o.vyberZeSeznamu(jmena) : jmena.first();
    // Asked before the download, so a refused file costs no transfer.
    if (vybrany.isEmpty() || uzZpracovan(d, vybrany, o)) return s;
    const QString mistni = docasneJmeno(pracovni, prip);
    // The partner's name is used only on the server's side; the local name is the generated one.
    const net::Result st = net::ftpDownload(server, d.FTP_ddir.trimmed(), vybrany, mistni);
    if (!st.ok) {
        s.zprava = S("Při stahování souboru došlo k chybě !\r") + st.error;
        return s;
    }
    s.mistni = mistni;
    s.docasny = true;
    s.nazev = vybrany;
    // The server's time of the chosen file, not the time of the download, becomes the date of the
    // supplier's state.
    for (const net::FtpEntry& e : vhodne)
        if (e.name == vybrany) s.datum = e.modified.toLocalTime();
    s.cist = true;
    return s;
}

// The answer of an HTTP service (3) or an HTTP download (4).
TZiskanySoubor ziskejZHttpCeniku(const TDefiniceCeniku& d, const QString& pracovni, const TOdpovediBehu& o, const QString& prip)
{
    TZiskanySoubor s;
    const QString adresa = AdresaZHodnoty(d.HTTP_url);
    if (adresa.isEmpty()) return s;
    QString nazev;
    if (d.Zdroj == 3) {
        nazev = NazevZAdresy(d.HTTP_url);
        // Without the name of the file the run has nothing to record.
        if (nazev.isEmpty()) return s;
    } else {
        // The query is cut off before the last path segment is taken, so a path ending
        // "/cenik.csv?id=5" gives "cenik.csv".
        QString cesta = adresa.section(QLatin1Char('?'), 0, 0);
        nazev = cesta.mid(cesta.lastIndexOf(QLatin1Char('/')) + 1);
    }
    net::HttpRequest rq;
    rq.url = adresa;
    // Credentials go only over an encrypted connection.
    if (d.Zdroj == 4 && adresa.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) && !d.FTP_user.trimmed().isEmpty()) {
        rq.user = d.FTP_user.trimmed();
        rq.password = d.Heslo();
    }
    const net::HttpResponse odp = net::http(rq);
    if (!odp.ok) {
        // A response without an error text of its own is reported by its status code.
        s.zprava = S("Při stahování souboru došlo k chybě !\r") +
                   (odp.error.isEmpty() ? QStringLiteral("HTTP %1").arg(odp.code) : odp.error);
        return s;
    }
    // Source 3 asks after the answer has arrived and before it is saved, so a failed request
    // raises no question. Source 4 does not ask at all.
    if (d.Zdroj == 3 && uzZpracovan(d, nazev, o)) return s;
    const QString mistni = docasneJmeno(pracovni, prip);
    QString chyba;
    if (!ulozObsah(odp.body, mistni, chyba)) {
        s.zprava = S("Při stahování souboru došlo k chybě !\r") + chyba;
        return s;
    }
    s.mistni = mistni;
    s.docasny = true;
    s.nazev = nazev;
    s.datum = programtime::now();
    s.cist = true;
    return s;
}

// Every file of the SFTP folder, the first stock report read.
TZiskanySoubor ziskejZeSftpCeniku(const TDefiniceCeniku& d, const QString& pracovni, const TOdpovediBehu& o)
{
    TZiskanySoubor s;
    s.datum = programtime::now();
    sftp::Spojeni sp;
    sp.host = d.FTP_host.trimmed();
    sp.uzivatel = d.FTP_user.trimmed();
    sp.heslo = d.Heslo();
    sp.knownHosts = o.knownHosts;
    sp.potvrdKlic = o.potvrdKlic;
    sftp::Klient k(sp);
    const QString slozka = d.FTP_ddir.trimmed().isEmpty() ? QStringLiteral("/") : d.FTP_ddir.trimmed();
    QStringList jmena;
    sftp::Vysledek v = k.Soubory(slozka, jmena);
    QStringList mistni;
    // The files go into the definition's own folder when it has one. `docasny` stays false for
    // this source, so they are not marked for deletion after the run.
    const QString cil = d.Slozka.trimmed().isEmpty() ? pracovni : d.Slozka.trimmed();
    QDir().mkpath(cil);
    // The loop stops at the first failed transfer, and the test after it then reports the failure
    // even if earlier files did arrive.
    for (int i = 0; v.ok && i < jmena.size(); ++i) {
        // The local name is the cleaned one, while the remote path below needs the server's name
        // unchanged.
        const QString m = QDir(cil).filePath(CistyNazevSouboru(jmena[i]));
        v = k.Stahni(slozka.endsWith(QLatin1Char('/')) ? slozka + jmena[i] : slozka + QLatin1Char('/') + jmena[i], m);
        if (v.ok) mistni << m;
    }
    if (!v.ok) {
        s.zprava = S("Při stahování souboru došlo k chybě:\r") + v.chyba;
        return s;
    }
    for (const QString& m : mistni) {
        QFile f(m);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The marker is looked for in the second line only; a file that ends after its first line
        // is skipped. Latin-1 decodes every byte, and the marker is plain ASCII, so accented text
        // in that line does no harm.
        f.readLine();
        if (f.atEnd()) continue;
        if (QString::fromLatin1(f.readLine()).toUpper().contains(QLatin1String("STOCKREPORT"))) {
            s.mistni = m;
            s.nazev = QFileInfo(m).fileName();
            s.cist = true;
            return s;
        }
    }
    return s;
}

} // namespace

TZiskanySoubor ZiskejSoubor(const TDefiniceCeniku& d, const QString& pracovni, const TOdpovediBehu& o)
{
    TZiskanySoubor s;
    const QString prip = d.Prip.trimmed();
    switch (d.Zdroj) {
    case 0: {   // a file picked by hand, read where it lies
        const QString cesta = o.vyberSoubor ? o.vyberSoubor(d) : QString();
        if (cesta.isEmpty()) return s;
        const QFileInfo fi(cesta);
        // `nazev` and `docasny` keep their defaults: the user's own file is not marked for
        // deletion, and no partner's name is recorded for it.
        s.mistni = cesta;
        s.datum = fi.exists() ? fi.lastModified() : QDateTime();
        s.cist = true;
        return s;
    }
    case 1:     // FTP (TLS whenever a password goes over it)
        return ziskejZFtpCeniku(d, pracovni, o, prip);
    case 3:     // HTTP service: the answer to the address as it stands
    case 4:     // HTTP download
        return ziskejZHttpCeniku(d, pracovni, o, prip);
    case 5:     // SFTP: every file of the folder, the first stock report read
        return ziskejZeSftpCeniku(d, pracovni, o);
    default:    // EDI: nothing is fetched here
        return s;
    }
}

// A pair of purpose and file kind without a reader gives Zadny: purpose 2 takes XML as well as
// CSV, while purpose 0 with XML has none. The purposes listed here and in ChybiDruhSouboru have to
// stay in step.
TCtenar CtenarDefinice(const TDefiniceCeniku& d)
{
    const bool csv = d.JePrip("CSV") || d.JePrip("TXT");
    const bool xml = d.JePrip("XML");
    switch (d.Typ) {
    case 0: return csv ? TCtenar::CenikCSV : TCtenar::Zadny;
    case 1: return csv ? TCtenar::NabidkaCSV : TCtenar::Zadny;
    case 2: return csv ? TCtenar::StavyCSV : xml ? TCtenar::StavyXML : TCtenar::Zadny;
    case 11: return xml ? TCtenar::FeedXML : TCtenar::Zadny;
    default: return TCtenar::Zadny;
    }
}

QString ChybiDruhSouboru(const TDefiniceCeniku& d)
{
    // Only an empty kind is reported; a filled one that does not suit the purpose passes here and
    // ends as Zadny in CtenarDefinice.
    if (!d.Prip.trimmed().isEmpty()) return {};
    QString co;
    switch (d.Typ) {
    case 0: co = S("Ceník se načítá ze souboru CSV nebo TXT."); break;
    case 1: co = S("Nabídka se načítá ze souboru CSV nebo TXT."); break;
    case 2: co = S("Stav skladu se načítá ze souboru CSV, TXT nebo XML."); break;
    case 11: co = S("Položky se načítají ze souboru XML."); break;
    default: return {};
    }
    return S("V nastavení ceníku není vyplněn typ souboru (Typ) !\r") + co;
}

QString ChybiMapovani(const TDefiniceCeniku& d)
{
    if (!d.JePrip("CSV") && !d.JePrip("TXT")) return {};
    QStringList chybi;
    // Set when at least one entry of the map has both its code and its column filled; without it
    // the check of the titles below has nothing to test.
    bool sloupec = false;
    for (const TUdajDefinice& u : d.mapa)
        if (!u.UdajC.trimmed().isEmpty() && !u.UdajD.trimmed().isEmpty()) sloupec = true;
    if (!sloupec) chybi << S("v mapování údajů sloupec souboru alespoň u jednoho údaje");
    if (d.CSV_Data < 1) chybi << S("1. řádek dat (řádek souboru, kde začínají data)");
    if (d.CSV_Head < 1 && sloupec) {
        // Without a line of titles the columns are named by their numbers.
        for (const TUdajDefinice& u : d.mapa) {
            bool cislo = false;
            // The comma expression runs toInt for its effect on `cislo` and then tests the flag:
            // the column "3" passes, "Cena" needs a line of titles. One such column is enough, so
            // the message is added once.
            if (!u.UdajD.trimmed().isEmpty() && (u.UdajD.trimmed().toInt(&cislo), !cislo)) {
                chybi << S("řádek záhlaví (sloupce jsou v mapování zadány názvem)");
                break;
            }
        }
    }
    if (chybi.isEmpty()) return {};
    return S("Před načtením ceníku vyplňte v nastavení ceníku:\r") + chybi.join(S(",\r")) + S(" !");
}

QString TitulekVyberuSouboru(const TDefiniceCeniku& d)
{
    switch (d.Typ) {
    case 0: return S("Import ceníku");
    case 1: return S("Import cenové nabídky");
    case 11: return S("Import položek");
    default: return S("Načtení souboru stavu skladu dodavatele");
    }
}

QString RutinaCtenare(TCtenar c)
{
    switch (c) {
    case TCtenar::CenikCSV: return QStringLiteral("TFormS35.NactiCenikCSV1");
    case TCtenar::NabidkaCSV: return QStringLiteral("TFormS35.NactiCeNabCSV1");
    case TCtenar::StavyCSV: return QStringLiteral("TFormS35.NactiStavyCSV1");
    case TCtenar::StavyXML: return QStringLiteral("TFormS35.NactiStavyXML1");
    case TCtenar::FeedXML: return QStringLiteral("TFormS35.NactiFeedXML1");
    default: return {};
    }
}

// The stock-level message also serves as the default, so both stock readers, CSV and XML, share
// it.
QString ChybaCtenare(TCtenar c)
{
    switch (c) {
    case TCtenar::CenikCSV: return S("Při načítání ceníku došlo k chybě !");
    case TCtenar::NabidkaCSV: return S("Při načítání cenové nabídky došlo k chybě !");
    case TCtenar::FeedXML: return S("Při načítání položek z ceníku došlo k chybě !");
    default: return S("Při načítání stavu skladu došlo k chybě !");
    }
}

} // namespace stock::ceniky
