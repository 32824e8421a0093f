// FTP(S) transfers and listings over libcurl.
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include "platform/net.h"
#include "platform/net_p.h"

namespace netftp {

// ftp://host[:port]/dir/name/ with every path segment percent-encoded, so that
// a name holding "#", "?", "%" or spaces names exactly that file.
QByteArray urlOf(const net::FtpServer& s, const QString& dir, const QString& name, bool& implicitTls)
{
    QString host = s.host.trimmed();
    QByteArray scheme = "ftp://";
    implicitTls = false;
    if (host.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive)) {
        scheme = "ftps://";
        implicitTls = true;
        host = host.mid(7);
    } else if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive)) {
        host = host.mid(6);
    }
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    QByteArray url = scheme + host.toUtf8() + "/";
    for (const QString& seg : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        url += QUrl::toPercentEncoding(seg) + "/";
    if (!name.isEmpty()) url += QUrl::toPercentEncoding(name);
    return url;
}

// A curl handle set up for one file or folder of the server and logged in.
struct Spojeni {
    netcurl::Easy e;
    QByteArray user, password;   // held as long as the handle may read them

    Spojeni(const net::FtpServer& s, const QString& dir, const QString& name)
    {
        bool implicitTls = false;
        const QByteArray url = urlOf(s, dir, name, implicitTls);
        netcurl::common(e);
        CURL* h = e.get();
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        // passive data connections go to the control connection's host, whatever the server names
        curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
        user = s.user.toUtf8();
        password = s.password.toUtf8();
        if (!user.isEmpty()) curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        if (!password.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
            // the password never goes over a plain connection
            if (!implicitTls) curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        }
    }
};

net::Result chybaSouboru(const QString& soubor, const QString& chyba)
{
    net::Result r;
    r.error = soubor + QStringLiteral(": ") + chyba;
    return r;
}

size_t ftpCollect(char* data, size_t size, size_t n, void* userp)
{
    static_cast<QByteArray*>(userp)->append(data, qsizetype(size * n));
    return size * n;
}

size_t ftpToFile(char* data, size_t size, size_t n, void* userp)
{
    auto* f = static_cast<QSaveFile*>(userp);
    return f->write(data, qint64(size * n)) == qint64(size * n) ? size * n : 0;
}

size_t ftpFromFile(char* buffer, size_t size, size_t n, void* userp)
{
    const qint64 got = static_cast<QFile*>(userp)->read(buffer, qint64(size * n));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

net::Result ftpFinish(netcurl::Easy& e, CURLcode rc)
{
    net::Result r;
    long reply = 0;
    curl_easy_getinfo(e.get(), CURLINFO_RESPONSE_CODE, &reply);
    r.code = reply;
    r.ok = rc == CURLE_OK;
    r.connected = r.ok || !netcurl::beforeConnection(rc);
    if (!r.ok) r.error = netcurl::errorText(rc, e);
    return r;
}

int monthOf(const QString& m)
{
    static const char* names[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i)
        if (m.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

} // namespace netftp

using namespace netftp;

namespace net {

Result ftpUpload(const FtpServer& server, const QString& remoteDir, const QString& localFile, const QString& remoteName)
{
    QFile in(localFile);
    if (!in.open(QIODevice::ReadOnly)) return chybaSouboru(localFile, in.errorString());
    Spojeni c(server, remoteDir, remoteName);
    CURL* h = c.e.get();
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(h, CURLOPT_READFUNCTION, ftpFromFile);
    curl_easy_setopt(h, CURLOPT_READDATA, &in);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(in.size()));
    return ftpFinish(c.e, curl_easy_perform(h));
}

Result ftpDownload(const FtpServer& server, const QString& remoteDir, const QString& remoteName,
                   const QString& localFile)
{
    QSaveFile out(localFile);
    if (!out.open(QIODevice::WriteOnly)) return chybaSouboru(localFile, out.errorString());
    Spojeni c(server, remoteDir, remoteName);
    CURL* h = c.e.get();
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, ftpToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &out);
    Result r = ftpFinish(c.e, curl_easy_perform(h));
    if (r.ok && !out.commit()) {
        r.ok = false;
        r.error = chybaSouboru(localFile, out.errorString()).error;
    }
    if (!r.ok) out.cancelWriting();
    return r;
}

Result ftpList(const FtpServer& server, const QString& remoteDir, std::vector<FtpEntry>& entries)
{
    entries.clear();
    Result r;
    for (const bool mlsd : {true, false}) {
        Spojeni c(server, remoteDir, QString());
        CURL* h = c.e.get();
        QByteArray listing;
        if (mlsd) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, ftpCollect);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &listing);
        r = ftpFinish(c.e, curl_easy_perform(h));
        if (!r.ok && mlsd && r.connected) continue;   // no machine-readable listing: the classic one
        if (!r.ok) return r;
        for (const QByteArray& raw : listing.split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty()) continue;
            FtpEntry en;
            if (mlsd ? parseMlsdLine(line, en) : parseListLine(line, en)) entries.push_back(en);
        }
        return r;
    }
    return r;
}

bool parseMlsdLine(const QString& line, FtpEntry& entry)
{
    const qsizetype sp = line.indexOf(QLatin1String("; "));
    if (sp < 0) return false;
    entry = FtpEntry();
    entry.name = line.mid(sp + 2);
    entry.isFile = false;
    bool typed = false;
    for (const QString& fact : line.left(sp).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = fact.section(QLatin1Char('='), 0, 0).toLower();
        const QString value = fact.section(QLatin1Char('='), 1);
        if (key == QLatin1String("type")) {
            typed = true;
            entry.isFile = value.compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
        } else if (key == QLatin1String("modify")) {
            QDateTime t = QDateTime::fromString(value.left(14), QStringLiteral("yyyyMMddHHmmss"));
            t.setTimeSpec(Qt::UTC);
            entry.modified = t;
        } else if (key == QLatin1String("size")) {
            entry.size = value.toLongLong();
        }
    }
    return typed && !entry.name.isEmpty();
}

bool parseListLine(const QString& line, FtpEntry& entry, const QDate& today)
{
    // -rw-r--r--   1 owner group   1234 Mar  5 14:07 name with spaces
    // -rw-r--r--   1 owner group   1234 Mar  5  2023 name
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.size() < 9 || line.size() < 10) return false;
    entry = FtpEntry();
    entry.isFile = line.at(0) == QLatin1Char('-');
    entry.size = f.at(4).toLongLong();
    const int month = monthOf(f.at(5));
    const int day = f.at(6).toInt();
    if (month == 0 || day == 0) return false;
    QDate date;
    QTime time(0, 0);
    if (f.at(7).contains(QLatin1Char(':'))) {
        time = QTime::fromString(f.at(7), QStringLiteral("H:mm"));
        date = QDate(today.year(), month, day);
        if (date > today.addDays(1)) date = date.addYears(-1);
    } else {
        date = QDate(f.at(7).toInt(), month, day);
    }
    entry.modified = QDateTime(date, time, Qt::UTC);
    // the name: everything after the eighth field
    qsizetype pos = 0;
    for (int i = 0; i < 8; ++i) {
        pos = line.indexOf(f.at(i), pos) + f.at(i).size();
    }
    entry.name = line.mid(pos).trimmed();
    return !entry.name.isEmpty();
}

} // namespace net
