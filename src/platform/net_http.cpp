// HTTP(S) requests over libcurl.
#include <QUrl>
#include "platform/net.h"
#include "platform/net_p.h"

namespace nethttp {

struct Collected {
    QByteArray* body;
    qint64 limit;
    bool over = false;
};

size_t httpCollect(char* data, size_t size, size_t n, void* userp)
{
    auto* c = static_cast<Collected*>(userp);
    if (c->body->size() + qint64(size * n) > c->limit) {
        c->over = true;
        return 0;   // libcurl stops the transfer with a write error
    }
    c->body->append(data, qsizetype(size * n));
    return size * n;
}

size_t httpHeader(char* data, size_t size, size_t n, void* userp)
{
    const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
    auto* r = static_cast<net::HttpResponse*>(userp);
    // a new answer (after a redirect) starts with its status line
    if (line.startsWith("HTTP/")) r->contentDisposition.clear();
    if (line.toLower().startsWith("content-disposition:"))
        r->contentDisposition = QString::fromUtf8(line.mid(int(qstrlen("content-disposition:"))).trimmed());
    return size * n;
}

} // namespace nethttp

using namespace netcurl;
using namespace nethttp;

namespace net {

HttpResponse http(const HttpRequest& q)
{
    HttpResponse r;
    const QUrl url(q.url);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        r.error = QStringLiteral("Neplatná adresa: ") + q.url;
        return r;
    }
    const bool login = !q.user.isEmpty();
    if (login && scheme != QLatin1String("https")) {
        r.error = QStringLiteral("Heslo se posílá jen zabezpečeným spojením (https): ") + q.url;
        return r;
    }
    Easy e;
    common(e);
    CURL* h = e.get();
    const QByteArray u = url.toEncoded();
    curl_easy_setopt(h, CURLOPT_URL, u.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, login ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    const QByteArray user = q.user.toUtf8(), password = q.password.toUtf8();
    if (login) {
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray agent = q.userAgent.toUtf8();
    if (!agent.isEmpty()) curl_easy_setopt(h, CURLOPT_USERAGENT, agent.constData());
    curl_slist* headers = nullptr;
    std::vector<QByteArray> keep;
    for (const auto& hv : q.headers) {
        keep.push_back(hv.first + ": " + hv.second);
        headers = curl_slist_append(headers, keep.back().constData());
    }
    // no "Expect: 100-continue" round trip before a body
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (q.post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, q.body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(q.body.size()));
    }
    if (q.connectTimeoutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(q.connectTimeoutMs));
    if (q.transferTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(q.transferTimeoutMs + qMax(q.connectTimeoutMs, 0)));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, httpCollect);
    Collected collected{&r.body, q.maxBytes > 0 ? q.maxBytes : qint64(256) << 20};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, httpHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
    const CURLcode rc = curl_easy_perform(h);
    curl_slist_free_all(headers);
    long status = 0, redirects = 0;
    char* last = nullptr;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(h, CURLINFO_REDIRECT_COUNT, &redirects);
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &last);
    r.code = status;
    r.redirects = int(redirects);
    r.finalUrl = last ? QString::fromUtf8(last) : QString();
    r.connected = rc == CURLE_OK || !beforeConnection(rc);
    if (collected.over) {
        r.body.clear();
        r.error = QStringLiteral("Odpověď serveru je větší než povolených %1 bajtů: ").arg(collected.limit) + q.url;
    } else if (rc != CURLE_OK) {
        r.error = errorText(rc, e);
    } else if (status >= 400) {
        r.error = QStringLiteral("HTTP/1.1 %1").arg(status);
    } else {
        r.ok = true;
    }
    return r;
}

} // namespace net
