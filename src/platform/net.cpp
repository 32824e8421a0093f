/*
 * Builds MIME messages and sends them by SMTP through libcurl. sendMail first has composeMessage
 * put the whole message in memory, then sets up an Easy handle with common, lets libcurl draw the
 * bytes through readMessage, and turns the outcome into a Result. Time-outs, the certificate file
 * and the status handler sit in one process-wide Config, which the setters change and common reads
 * at the start of a transfer. During a transfer libcurl calls progress, which reports the status
 * and runs pending window events.
 */
#include "platform/net.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <cstring>
#include <mutex>
#include "platform/codepage.h"
#include "platform/net_p.h"
#include "platform/settings.h"
#include "platform/programtime.h"

namespace netcurl {

struct Config {
    bool loaded = false;
    QString caFile;
    int connectTimeout = 30;
    int stallTimeout = 60;
    std::function<void(const QString&)> status;
    QString lastStatus;
};

// Settings are read once, at the first call. The setters come through here too, so a value set by
// the program is stored after that reading and is not overwritten by it.
Config& config()
{
    static Config c;
    if (!c.loaded) {
        c.loaded = true;
        const QString g = QStringLiteral("\\Software\\Korvantis\\Net");
        c.caFile = settings::read(g, QStringLiteral("CaFile"), QString()).toString();
        c.connectTimeout = settings::read(g, QStringLiteral("ConnectTimeout"), 30).toInt();
        c.stallTimeout = settings::read(g, QStringLiteral("StallTimeout"), 60).toInt();
    }
    return c;
}

void globalInit()
{
    static std::once_flag once;
    // curl_global_init has to run before the first handle is made, and call_once holds back other
    // threads until it is done.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Easy::Easy()
{
    globalInit();
    h_ = curl_easy_init();
    if (!h_) throw std::runtime_error("curl_easy_init failed");
    // libcurl keeps this pointer and writes into err_ during transfers, so the buffer has to stay
    // in place as long as the handle lives.
    curl_easy_setopt(h_, CURLOPT_ERRORBUFFER, err_);
}

Easy::~Easy() { curl_easy_cleanup(h_); }

void status(const QString& text)
{
    Config& c = config();
    // the handler hears of each change of the text; window events run at every tick
    if (c.status && text != c.lastStatus) c.status(text);
    c.lastStatus = text;
    // User input stays queued, but timers, repaints and other events do run here, so their
    // handlers can be entered in the middle of a transfer.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    status(QStringLiteral("Přenos…"));
    // Any other value than 0 would make libcurl abort the transfer.
    return 0;
}

void common(Easy& e)
{
    Config& c = config();
    CURL* h = e.get();
    // Keeps libcurl from using signals for its time-outs, which do not go together with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // With 2 the certificate must also carry the name of the host connected to, not merely come
    // from a known authority.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version allowed; newer ones can still be negotiated.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!c.caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(c.caFile).constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(c.connectTimeout));
    // a transfer that moves nothing for the stall time ends
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(c.stallTimeout));
    // and so does a server that takes the connection but never answers
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(c.stallTimeout));
    // libcurl calls the progress function only when NOPROGRESS is off.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
    // Forgets the last text of the previous transfer, so the handler hears of the connecting text
    // even if that transfer ended on the same one.
    c.lastStatus.clear();
    status(QStringLiteral("Připojování…"));
}

// The general text for the code comes first, then the detail from the handle's error buffer unless
// it is empty or says the same. A time-out gets the whole text in brackets after a plain sentence.
QString errorText(CURLcode code, Easy& e)
{
    QString text = QString::fromUtf8(curl_easy_strerror(code));
    const QString detail = QString::fromUtf8(e.errorBuffer()).trimmed();
    if (!detail.isEmpty() && detail != text) text += QStringLiteral(": ") + detail;
    if (code == CURLE_OPERATION_TIMEDOUT) text = QStringLiteral("Server neodpověděl včas (") + text + QLatin1Char(')');
    return text;
}

// Decides Result.connected for a failed transfer. Refused log-ins are listed as well, since that
// field covers the log-in: CURLE_LOGIN_DENIED gives connected = false, while CURLE_SEND_ERROR is
// not listed and gives true.
bool beforeConnection(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
        return true;
    default:
        return false;
    }
}

} // namespace netcurl

using namespace netcurl;

namespace netmail {

// An RFC 2047 encoded word when the text is not plain ASCII.
QByteArray headerText(const QString& s)
{
    // Control characters count as not plain too, so a line break in the text ends up inside the
    // base64 rather than in the header itself.
    bool ascii = true;
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
    if (ascii) return s.toLatin1();
    // encoded words of at most 39 bytes of text each (64 characters written),
    // folded onto continuation lines, never splitting a character
    QByteArray out, chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?utf-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        qsizetype n = 1;
        // A surrogate pair is taken as one character, because its halves have no valid UTF-8 form
        // of their own.
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) n = 2;
        const QByteArray ch = s.mid(i, n).toUtf8();
        // The check comes before the append, so a character that does not fit opens the next word.
        // With two-byte letters, 19 make 38 bytes; the twentieth would make 40, so the word is
        // closed at 38.
        if (chunk.size() + ch.size() > 39) flush();
        chunk += ch;
        i += n - 1;
    }
    flush();
    return out;
}

// A file name as a MIME parameter: one encoded word when not plain ASCII
// (mail programs read that form inside quotes), never folded.
QByteArray paramText(const QString& s)
{
    bool ascii = true;
    // A quote or backslash also forces the encoded form, because composeMessage puts the result
    // between quotes, where these two have a meaning of their own.
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32 || c == QLatin1Char('"') || c == QLatin1Char('\\')) ascii = false;
    if (ascii) return s.toLatin1();
    return "=?utf-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray mailbox(const QString& address, const QString& name)
{
    if (name.isEmpty()) return "<" + address.toUtf8() + ">";
    QString n = name;
    // Quotes inside the name would end the quoted form early.
    n.remove(QLatin1Char('"'));
    bool ascii = true;
    for (QChar c : n)
        if (c.unicode() > 126) ascii = false;
    // A plain name is quoted, while an encoded word stands without quotes, as RFC 2047 does not
    // allow it inside a quoted string.
    return (ascii ? "\"" + n.toLatin1() + "\"" : headerText(n)) + " <" + address.toUtf8() + ">";
}

// Must recognise the same names as bodyCharset, or the header would announce a charset other than
// that of the bytes. Case and outer spaces do not matter, and an unknown name means UTF-8 in both.
QByteArray encodeBody(const QString& text, const QString& charset)
{
    const QByteArray cs = charset.trimmed().toLatin1().toUpper();
    if (cs == "WINDOWS-1250" || cs == "CP1250") return codepage::encode(text, codepage::CP1250);
    if (cs == "ISO-8859-2" || cs == "LATIN2") return codepage::encode(text, "ISO-8859-2");
    return text.toUtf8();
}

QString bodyCharset(const QString& charset)
{
    const QByteArray cs = charset.trimmed().toLatin1().toUpper();
    if (cs == "WINDOWS-1250" || cs == "CP1250") return QStringLiteral("windows-1250");
    if (cs == "ISO-8859-2" || cs == "LATIN2") return QStringLiteral("iso-8859-2");
    return QStringLiteral("utf-8");
}

QByteArray quotedPrintable(const QByteArray& in)
{
    QByteArray out;
    int col = 0;
    auto put = [&](const QByteArray& piece) {
        // The limit of 75 leaves room for the "=" of a soft line break, which makes 76 characters,
        // the most quoted-printable allows. A piece such as "=C3" is put whole and so is never cut
        // in two.
        if (col + piece.size() > 75) {
            out += "=\r\n";
            col = 0;
        }
        out += piece;
        col += int(piece.size());
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // CR LF and a lone LF both come out as CR LF; a lone CR is written as =0D further down.
        if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
            out += "\r\n";
            col = 0;
            ++i;
        } else if (c == '\n') {
            out += "\r\n";
            // A space stays as it is only when more text follows on its line. At the end of a line
            // or of the input it becomes =20, as trailing spaces may be lost on the way.
            col = 0;
        } else if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && i + 1 < in.size() && in[i + 1] != '\n'
                                                          && in[i + 1] != '\r')) {
            put(QByteArray(1, char(c)));
        } else {
            // Padding matters for bytes below 16: a tab is "9" in hexadecimal and has to be
            // written =09.
            put("=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
        }
    }
    return out;
}

QByteArray base64Lines(const QByteArray& in)
{
    const QByteArray b = in.toBase64();
    QByteArray out;
    // 100 bytes give 136 base64 characters, written as one line of 76 and one of 60.
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

struct Reader {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this repeatedly, and pos remembers how far it got. With 100 bytes and room for 64
// the calls give 64, then 36, then 0, which means the end of the data.
size_t readMessage(char* buffer, size_t size, size_t n, void* userp)
{
    auto* r = static_cast<Reader*>(userp);
    const size_t room = size * n;
    const size_t left = size_t(r->data.size() - r->pos);
    const size_t take = std::min(room, left);
    memcpy(buffer, r->data.constData() + r->pos, take);
    r->pos += qsizetype(take);
    return take;
}

} // namespace netmail

using namespace netmail;

namespace net {

void setCaFile(const QString& path) { config().caFile = path; }
QString caFile() { return config().caFile; }
void setTimeouts(int connectSeconds, int stallSeconds)
{
    config().connectTimeout = connectSeconds;
    config().stallTimeout = stallSeconds;
}
void setStatusHandler(std::function<void(const QString&)> handler) { config().status = std::move(handler); }

// The old handler is copied before the new one takes its place. Nested scopes have to end in
// reverse order, otherwise an outer handler would be put back while an inner scope still lives.
StatusScope::StatusScope(std::function<void(const QString&)> handler) : previous_(config().status)
{
    config().status = std::move(handler);
}

StatusScope::~StatusScope() { config().status = std::move(previous_); }

QStringList splitAddresses(const QString& list)
{
    QString s = list;
    s.remove(QLatin1Char(' '));
    QStringList r;
    for (const QString& a : s.split(QRegularExpression(QStringLiteral("[,;\\r\\n\\t]")), Qt::SkipEmptyParts)) r << a;
    return r;
}

// Throws std::runtime_error when a part's file cannot be read, so a direct caller has to be ready
// for it. The bcc addresses are not written into the headers; sendMail passes them to the server
// only as recipients.
QByteArray composeMessage(const MailMessage& m)
{
    QByteArray head;
    // The C locale gives the English day and month names the Date header requires, whatever
    // language the system uses.
    head += "Date: " + QLocale::c().toString(programtime::now(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss "))
                          .toLatin1();
    {
        const int off = programtime::now().offsetFromUtc() / 60;
        // Sign and digits are worked out apart: an offset of -210 minutes gives "-", 3 and 30,
        // thus "-0330".
        head += QString::asprintf("%c%02d%02d\r\n", off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60).toLatin1();
    }
    head += "From: " + mailbox(m.fromAddress, m.fromName) + "\r\n";
    if (!m.to.isEmpty()) head += "To: " + m.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    if (!m.cc.isEmpty()) head += "Cc: " + m.cc.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    head += "Subject: " + headerText(m.subject) + "\r\n";
    const QString domain = m.fromAddress.contains(QLatin1Char('@')) ? m.fromAddress.section(QLatin1Char('@'), 1)
                                                                    : QStringLiteral("localhost");
    head += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" + domain.toUtf8()
            + ">\r\n";
    head += "MIME-Version: 1.0\r\n";

    const QByteArray text = quotedPrintable(encodeBody(m.body, m.charset));
    const QByteArray textType = QByteArray(m.html ? "text/html" : "text/plain") + "; charset=" + bodyCharset(m.charset).toLatin1();
    if (m.parts.empty()) {
        head += "Content-Type: " + textType + "\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n";
        return head + text + "\r\n";
    }
    // "=_" cannot occur in the encoded parts: in quoted-printable "=" is followed by hexadecimal
    // digits or a line end, and base64 has no underscore. A boundary therefore cannot be mistaken
    // for content.
    const QByteArray boundary = "=_korvantis_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    head += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    QByteArray body = "This is a multi-part message in MIME format.\r\n";
    body += "--" + boundary + "\r\nContent-Type: " + textType + "\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
            + text + "\r\n";
    QMimeDatabase mimes;
    for (const MailPart& p : m.parts) {
        QFile f(p.path);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + p.path.toStdString());
        const QByteArray data = f.readAll();
        const QString name = QFileInfo(p.path).fileName();
        QByteArray type = p.contentType.toUtf8();
        // Judged by the file name alone; the contents are not examined.
        if (type.isEmpty()) type = mimes.mimeTypeForFile(p.path, QMimeDatabase::MatchExtension).name().toLatin1();
        const QByteArray encName = paramText(name);
        // A given type that already holds a name keeps it.
        if (!type.contains("name=")) type += "; name=\"" + encName + "\"";
        body += "--" + boundary + "\r\nContent-Type: " + type + "\r\nContent-Transfer-Encoding: base64\r\n";
        body += QByteArray("Content-Disposition: ") + (p.inlinePart ? "inline" : "attachment") + "; filename=\""
                + encName + "\"\r\n";
        if (!p.contentId.isEmpty()) body += "Content-ID: <" + p.contentId.toUtf8() + ">\r\n";
        body += "\r\n" + base64Lines(data);
    }
    // The two closing dashes mark the end of the last part.
    body += "--" + boundary + "--\r\n";
    return head + body;
}

Result sendMail(const SmtpServer& server, const MailMessage& message)
{
    Result r;
    const bool login = !server.user.isEmpty() && !server.password.isEmpty();
    QByteArray data;
    try {
        // Composed before any connection is made, so an unreadable attachment ends here with its
        // error text and the server is never contacted.
        data = composeMessage(message);
    } catch (const std::exception& e) {
        r.error = QString::fromStdString(e.what());
        return r;
    }
    Easy e;
    common(e);
    CURL* h = e.get();
    const QByteArray scheme = server.security == SmtpSecurity::Implicit ? "smtps://" : "smtp://";
    // toAce turns a host name with national letters into its ASCII form, which name lookup needs.
    const QByteArray url = scheme + QUrl::toAce(server.host) + ":" + QByteArray::number(server.port);
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    if (server.security == SmtpSecurity::StartTls || (login && server.security == SmtpSecurity::Plain))
        // the password never goes over a plain connection
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    const QByteArray user = server.user.toUtf8(), password = server.password.toUtf8();
    if (login) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = "<" + message.fromAddress.toUtf8() + ">";
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    std::vector<QByteArray> keep;
    for (const QStringList* list : {&message.to, &message.cc, &message.bcc})
        for (const QString& a : *list) {
            keep.push_back("<" + a.toUtf8() + ">");
            rcpt = curl_slist_append(rcpt, keep.back().constData());
        }
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
    // libcurl gets only the address of reader, which must therefore live until curl_easy_perform
    // returns.
    Reader reader{data, 0};
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(h, CURLOPT_READDATA, &reader);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    const CURLcode rc = curl_easy_perform(h);
    // libcurl does not copy the recipient list, so it can be freed only after the transfer.
    curl_slist_free_all(rcpt);
    // Stays 0 when no reply came from the server, for example when the host name could not be
    // resolved.
    long reply = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply);
    r.code = reply;
    r.ok = rc == CURLE_OK;
    r.connected = r.ok || !beforeConnection(rc);
    if (!r.ok) r.error = errorText(rc, e);
    return r;
}

} // namespace net
