#include "platform/sftp.h"
#include "platform/zip.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>


namespace sftp {

namespace {

struct CurlInit {
    CurlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// "server:port" into the URL's authority; a bare name keeps port 22.
QString autorita(const QString& host)
{
    QString h = host.trimmed();
    if (h.startsWith(QLatin1String("sftp://"))) h = h.mid(7);
    while (h.endsWith(QLatin1Char('/'))) h.chop(1);
    return h;
}

// The path of the URL, each segment percent-encoded; "~" keeps its meaning of home.
QByteArray cestaUrl(const QString& cesta)
{
    QString c = cesta;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!c.startsWith(QLatin1Char('/'))) c.prepend(QLatin1Char('/'));
    QByteArray r;
    const QStringList casti = c.split(QLatin1Char('/'));
    for (int i = 1; i < casti.size(); ++i) {
        r += '/';
        r += casti[i] == QLatin1String("~") ? QByteArray("~") : QUrl::toPercentEncoding(casti[i]);
    }
    return r.isEmpty() ? QByteArray("/") : r;
}

bool chybaSpojeni(CURLcode k)
{
    switch (k) {
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_WRITE_ERROR:
        return false;
    default:
        return true;
    }
}

size_t doBufferu(char* data, size_t size, size_t n, void* ud)
{
    static_cast<QByteArray*>(ud)->append(data, qsizetype(size * n));
    return size * n;
}

size_t doSouboru(char* data, size_t size, size_t n, void* ud)
{
    auto* f = static_cast<QSaveFile*>(ud);
    return f->write(data, qint64(size * n)) == qint64(size * n) ? size * n : 0;
}

} // namespace

struct Klient::Impl {
    Spojeni s;
    CURL* c = nullptr;
    char chyba[CURL_ERROR_SIZE] = {};
    QString odmitnuti;   // why the server's key was refused

    static int klic(CURL*, const curl_khkey*, const curl_khkey* nalezeny, curl_khmatch shoda, void* ud)
    {
        auto* d = static_cast<Impl*>(ud);
        if (shoda == CURLKHMATCH_OK) return CURLKHSTAT_FINE;
        if (shoda == CURLKHMATCH_MISMATCH) {
            d->odmitnuti = QStringLiteral("Klíč serveru ") + d->s.host + QStringLiteral(" se liší od uloženého !");
            return CURLKHSTAT_REJECT;
        }
        // A server not yet known: its key's fingerprint goes to the consent.
        QByteArray blob = nalezeny->len ? QByteArray::fromBase64(QByteArray(nalezeny->key, qsizetype(nalezeny->len)))
                                        : QByteArray::fromBase64(QByteArray(nalezeny->key));
        const QString otisk = QStringLiteral("SHA256:")
                              + QString::fromLatin1(QCryptographicHash::hash(blob, QCryptographicHash::Sha256)
                                                        .toBase64(QByteArray::OmitTrailingEquals));
        if (d->s.potvrdKlic && d->s.potvrdKlic(d->s.host, otisk)) return CURLKHSTAT_FINE_ADD_TO_FILE;
        d->odmitnuti = QStringLiteral("Klíč serveru ") + d->s.host + QStringLiteral(" není znám (") + otisk
                       + QStringLiteral(") !");
        return CURLKHSTAT_REJECT;
    }

    void priprav(const QByteArray& url)
    {
        curl_easy_reset(c);
        chyba[0] = 0;
        odmitnuti.clear();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "sftp");
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, chyba);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(s.casovyLimit));
        curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        const QByteArray u = s.uzivatel.toUtf8(), h = s.heslo.toUtf8();
        curl_easy_setopt(c, CURLOPT_USERNAME, u.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, h.constData());
        // The known keys: the file is made readable by its owner only.
        if (!s.knownHosts.isEmpty()) {
            if (!QFileInfo::exists(s.knownHosts)) {
                QDir().mkpath(QFileInfo(s.knownHosts).absolutePath());
                QFile f(s.knownHosts);
                if (f.open(QIODevice::WriteOnly)) f.close();
                QFile::setPermissions(s.knownHosts, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
            curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(s.knownHosts).constData());
        }
        curl_easy_setopt(c, CURLOPT_SSH_KEYFUNCTION, &Klient::Impl::klic);
        curl_easy_setopt(c, CURLOPT_SSH_KEYDATA, this);
    }

    Vysledek vysledek(CURLcode k)
    {
        Vysledek v;
        v.ok = k == CURLE_OK;
        v.kod = int(k);
        if (!v.ok) {
            v.spojeni = chybaSpojeni(k);
            v.chyba = !odmitnuti.isEmpty() ? odmitnuti
                      : chyba[0]           ? QString::fromUtf8(chyba)
                                           : QString::fromUtf8(curl_easy_strerror(k));
        }
        return v;
    }
};

Klient::Klient(Spojeni s) : d_(new Impl)
{
    static CurlInit init;
    d_->s = std::move(s);
    d_->c = curl_easy_init();
}

Klient::~Klient()
{
    if (d_->c) curl_easy_cleanup(d_->c);
    delete d_;
}

Vysledek Klient::Soubory(const QString& slozka, QStringList& jmena)
{
    QByteArray cesta = cestaUrl(slozka);
    if (!cesta.endsWith('/')) cesta += '/';
    d_->priprav(QByteArray("sftp://") + autorita(d_->s.host).toUtf8() + cesta);
    QByteArray vypis;
    curl_easy_setopt(d_->c, CURLOPT_WRITEFUNCTION, &doBufferu);
    curl_easy_setopt(d_->c, CURLOPT_WRITEDATA, &vypis);
    const Vysledek v = d_->vysledek(curl_easy_perform(d_->c));
    // The list given holds this listing alone: a listing repeated after a
    // failed attempt never adds its names to those of an earlier one.
    jmena.clear();
    if (!v.ok) return v;
    // One line per entry, as "ls -l" writes it; a regular file begins with "-".
    // A folder holds each name once, so a name seen again is the same entry
    // delivered twice and is listed once.
    static const QRegularExpression radek(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\S+\\s(.+)$"));
    for (const QByteArray& r : vypis.split('\n')) {
        const QString t = QString::fromUtf8(r).remove(QLatin1Char('\r'));
        const auto m = radek.match(t);
        if (!m.hasMatch() || !m.captured(1).startsWith(QLatin1Char('-'))) continue;
        if (!jmena.contains(m.captured(2))) jmena << m.captured(2);
    }
    return v;
}

Vysledek Klient::Stahni(const QString& vzdalena, const QString& mistni)
{
    d_->priprav(QByteArray("sftp://") + autorita(d_->s.host).toUtf8() + cestaUrl(vzdalena));
    QSaveFile f(mistni);
    if (!f.open(QIODevice::WriteOnly)) {
        Vysledek v;
        v.chyba = QStringLiteral("Nelze zapsat soubor ") + mistni + QStringLiteral(": ") + f.errorString();
        return v;
    }
    curl_easy_setopt(d_->c, CURLOPT_WRITEFUNCTION, &doSouboru);
    curl_easy_setopt(d_->c, CURLOPT_WRITEDATA, &f);
    Vysledek v = d_->vysledek(curl_easy_perform(d_->c));
    if (!v.ok) {
        f.cancelWriting();
        return v;
    }
    if (!f.commit()) {
        v.ok = false;
        v.chyba = QStringLiteral("Nelze zapsat soubor ") + mistni + QStringLiteral(": ") + f.errorString();
    }
    return v;
}

bool prerusenoPredPrihlasenim(const Vysledek& v)
{
    switch (CURLcode(v.kod)) {
    case CURLE_FAILED_INIT:  // the session could not be set up (no banner, closed at once)
    case CURLE_SSH:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace sftp

TDataModule3::TDataModule3() = default;
TDataModule3::~TDataModule3() = default;

void TDataModule3::StahniZSFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                               const QString& ftp_slozka, const QString& sname, const QString& fname,
                               const QString& slozka, QStringList& seznamS, QPlainTextEdit* log1, bool& chyba)
{
    Q_UNUSED(sname);
    Q_UNUSED(fname);
    chyba = true;
    eFileName.clear();
    eMessage.clear();
    eCode = 0;
    auto zapis = [log1](const QString& t) {
        if (log1) log1->appendPlainText(t);
    };
    auto selhani = [&](const sftp::Vysledek& v, const QString& zprava, const QString& soubor) {
        errText = v.chyba;
        msgText = zprava;
        eMessage = v.chyba;
        eCode = v.kod;
        eFileName = soubor;
        zapis(msgText);
        zapis(errText);
    };

    sftp::Klient klient({ftp_adresa, ftp_jmeno, ftp_heslo, knownHostsFile, potvrdKlic});
    const QString vzdalena = ftp_slozka.isEmpty() ? QStringLiteral("/") : ftp_slozka;
    // A server under load may drop a connection before the login (too many
    // starting sessions); the listing is tried once more before giving up.
    sftp::Vysledek seznam = klient.Soubory(vzdalena, dirList);
    if (!seznam.ok && sftp::prerusenoPredPrihlasenim(seznam)) seznam = klient.Soubory(vzdalena, dirList);
    if (!seznam.ok && seznam.spojeni) {
        selhani(seznam, QStringLiteral("Nelze se připojit k FTP"), QString());
        return;
    }
    // A folder that cannot be opened shows only as one without files.
    if (dirList.isEmpty())
        zapis(QStringLiteral("Ve složce ") + ftp_slozka + QStringLiteral(" nebyl nalezen žádný soubor !"));
    for (const QString& jmeno : std::as_const(dirList)) {
        // A name the server gives is a base name; one that would climb out of the folder is refused.
        const QString bezpecne = BezpecneJmeno(jmeno);
        const QString mistni = QDir(slozka).absoluteFilePath(bezpecne.isEmpty() ? jmeno : bezpecne);
        if (bezpecne.isEmpty() || bezpecne != jmeno) {
            sftp::Vysledek v;
            v.chyba = QStringLiteral("Nepřípustné jméno souboru: ") + jmeno;
            selhani(v, QStringLiteral("Chyba při stahování souboru z FTP"), jmeno);
            return;
        }
        zapis(QStringLiteral("Stahuji soubor: ") + mistni);
        const QString cesta = (vzdalena.endsWith(QLatin1Char('/')) ? vzdalena : vzdalena + QLatin1Char('/')) + jmeno;
        const sftp::Vysledek v = klient.Stahni(cesta, mistni);
        if (!v.ok) {
            selhani(v, QStringLiteral("Chyba při stahování souboru z FTP"), cesta);
            return;
        }
        // The caller's list names each local file once, also when the folder
        // was fetched before into the same list.
        if (!seznamS.contains(mistni)) seznamS << mistni;
    }
    chyba = false;
}
