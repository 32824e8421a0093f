#pragma once
// Mail, web and file transfers over libcurl: SMTP with MIME messages, HTTP(S)
// requests, FTP(S) uploads, downloads and listings.
//
// Every connection that carries a password is encrypted (TLS 1.2 or newer)
// and every certificate is verified against the system's certificate store,
// or the file named by setCaFile (an installation with its own authority, and
// the tests). Transfers run on the calling thread; while they wait, pending
// window events (not user input) are processed so that windows stay painted.
// A server that does not answer ends in a time-out with a clear message.
// Passwords never appear in the returned error texts.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "platform/programtime.h"

namespace net {

// Certificates of the trusted authorities in one PEM file; empty = the
// system's store. Initially the setting "CaFile" of the group "Net".
void setCaFile(const QString& path);
QString caFile();

// Seconds allowed for a connection to be made, and for a transfer that
// makes no progress at all. Initially the settings "ConnectTimeout" (30)
// and "StallTimeout" (60) of the group "Net".
void setTimeouts(int connectSeconds, int stallSeconds);

// Told of the status of a running transfer when it changes ("Připojování…",
// "Přenos…"); pending window events (not user input) run meanwhile in any case.
void setStatusHandler(std::function<void(const QString&)> handler);
// Shows the status texts through `handler` while it lives, then the previous handler again.
class StatusScope {
public:
    explicit StatusScope(std::function<void(const QString&)> handler);
    ~StatusScope();
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;
private:
    std::function<void(const QString&)> previous_;
};

struct Result {
    bool ok = false;
    bool connected = false;   // the connection (and its log-in) was made
    long code = 0;            // HTTP status or FTP/SMTP reply code when known
    QString error;            // why it failed, for the log and the message
};

// ---- SMTP

enum class SmtpSecurity {
    Plain,      // no TLS (refused when a password is to be sent)
    StartTls,   // STARTTLS when the server offers it; required when a password is sent
    Implicit    // TLS from the first byte (port 465)
};

struct SmtpServer {
    QString host;
    int port = 25;
    QString user, password;   // log-in only when both are given
    SmtpSecurity security = SmtpSecurity::Plain;
};

struct MailPart {
    QString path;             // the file
    QString contentType;      // empty: from the file name
    bool inlinePart = false;  // disposition inline (pictures of an HTML body), else attachment
    QString contentId;        // Content-ID of an inline part, as the HTML names it
};

struct MailMessage {
    QString fromAddress, fromName;
    QStringList to, cc, bcc;
    QString subject;
    QString body;
    bool html = false;
    QString charset = QStringLiteral("utf-8");   // of the body part
    std::vector<MailPart> parts;
};

// Splits an address list at commas and semicolons, with every space removed.
QStringList splitAddresses(const QString& list);
// The whole message as it goes over the wire (headers and MIME body).
QByteArray composeMessage(const MailMessage& message);
Result sendMail(const SmtpServer& server, const MailMessage& message);

// ---- HTTP

struct HttpRequest {
    QString url;
    QString user, password;              // basic authentication; only over https
    bool post = false;
    QByteArray body;                     // of a POST
    QList<QPair<QByteArray, QByteArray>> headers;
    QString userAgent;
    // Milliseconds for this request alone (0: the layer's time-outs): to
    // make the connection, and for the whole exchange after it.
    int connectTimeoutMs = 0;
    int transferTimeoutMs = 0;
    // The largest answer taken, in bytes (0: the layer's 256 MiB): a server
    // that sends more is cut off rather than filling the memory.
    qint64 maxBytes = 0;
};

struct HttpResponse : Result {
    QByteArray body;
    QString contentDisposition;
    int redirects = 0;
    QString finalUrl;
};

// Redirects are followed (to http and https only, at most 10); a status of
// 400 or above is a failure, with the answer's body kept. An answer larger
// than maxBytes is a failure with no body.
HttpResponse http(const HttpRequest& request);

// ---- FTP

struct FtpServer {
    QString host;             // a host name, "host:port", or an ftp:// or ftps:// address
    QString user, password;   // a password is sent only over TLS (explicit FTPS)
};

struct FtpEntry {
    QString name;
    QDateTime modified;       // UTC; invalid when the server gives none
    bool isFile = true;
    qint64 size = -1;
};

// Stores `localFile` as `remoteName` in the folder `remoteDir` ("a/b"; empty
// = the log-in folder), creating missing folders.
Result ftpUpload(const FtpServer& server, const QString& remoteDir, const QString& localFile,
                 const QString& remoteName);
// Fetches `remoteDir`/`remoteName` into `localFile` (written whole or not at all).
Result ftpDownload(const FtpServer& server, const QString& remoteDir, const QString& remoteName,
                   const QString& localFile);
// The entries of a folder (machine-readable listing where the server has one,
// else the classic listing).
Result ftpList(const FtpServer& server, const QString& remoteDir, std::vector<FtpEntry>& entries);
// Reads one classic (Unix-style) listing line; false for a line that is none.
bool parseListLine(const QString& line, FtpEntry& entry, const QDate& today = programtime::today());
// Reads one machine-readable (MLSD) fact line; false for a line that is none.
bool parseMlsdLine(const QString& line, FtpEntry& entry);

} // namespace net
