#include "shared/transfer/webservice.h"

#include <QFile>
#include <stdexcept>
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"

namespace webservice {

bool atol(const QString& url) { return url.contains(QLatin1String("atol-api")); }

void jsonHeaders(net::HttpRequest& q)
{
    q.headers = {{"Content-Type", "application/json; charset=utf-8"},
                 {"Accept", "*/*"},
                 {"Accept-Encoding", "gzip, deflate, br"},
                 {"Connection", "keep-alive"},
                 {"Cache-Control", "no-cache"}};
}

// What every failure of a web-service call does.
void selhani(const QString& url, const net::HttpResponse& r, bool ukazat, uint8_t& eb)
{
    eb = 9;
    const QString msg = QStringLiteral("Nepodařilo se načíst data z webové služby !\r") + url;
    if (FormH02) {
        FormH02->errText = r.error;
        FormH02->msgText = msg;
    }
    if (DataModule1) DataModule1->ZapisDenik1(QString(), url, QStringLiteral("WebServiceGet"), msg, r.error);
    ZapisLog(CasLogu() + QStringLiteral(" - ") + r.error);
    if (ukazat) ui::ShowMessage(msg);
}

void presmerovani(const net::HttpResponse& r)
{
    if (TH002.CU == 0 && r.redirects > 0)
        ZapisLog(QStringLiteral("redirecting(%1): ").arg(r.redirects) + r.finalUrl);
}

} // namespace webservice

using namespace webservice;

void WebServiceGet(QString& url1, const QString& usr1, const QString& pas1, QByteArray& stream1, uint8_t& eb)
{
    const bool ukazat = eb != 0;
    net::HttpRequest q;
    q.url = url1;
    q.user = usr1;
    q.password = secrets::open(pas1);   // sealed or, from before sealing, in clear
    q.userAgent = QStringLiteral("Mozilla/4.0");
    if (url1.toUpper().contains(QLatin1String(".JPG")))
        q.headers = {{"Content-Type", "image/jpeg"}, {"Accept", "*/*"}};
    else if (atol(url1))
        jsonHeaders(q);
    else
        q.headers = {{"Content-Type", "text/xml"}, {"Accept", "text/xml"}};
    const bool post = !stream1.isEmpty();
    if (post) {
        q.post = true;
        q.body = stream1;
    }
    const net::HttpResponse r = net::http(q);
    presmerovani(r);
    if (post) {
        // the answer (or what came of it) replaces the request, never the request stays
        stream1 = r.body;
    } else {
        stream1 = r.ok ? r.body : QByteArray();
    }
    if (!r.ok) {
        selhani(url1, r, ukazat, eb);
        return;
    }
    if (!post) url1 = r.contentDisposition;
    eb = 0;
}

void WebServicePost(const QString& url1, const QString& usr1, const QString& pas1, const QString& contentType,
                    const QString& fname1, QByteArray& stream1, uint8_t& eb)
{
    const bool ukazat = eb != 0;
    net::HttpRequest q;
    q.url = url1;
    q.user = usr1;
    q.password = secrets::open(pas1);   // sealed or, from before sealing, in clear
    q.post = true;
    if (!fname1.isEmpty()) {
        QFile f(fname1);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error((fname1 + QStringLiteral(": ") + f.errorString()).toStdString());
        q.body = f.readAll();
    } else {
        q.body = stream1;
    }
    q.userAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    if (url1.toUpper().contains(QLatin1String(".JPG")))
        q.headers = {{"Content-Type", "image/jpeg"}, {"Accept", "image/jpeg"}};
    else if (atol(url1))
        jsonHeaders(q);
    else if (!contentType.isEmpty())
        q.headers = {{"Content-Type", contentType.toUtf8()}, {"Accept", contentType.toUtf8()}};
    else
        q.headers = {{"Content-Type", "text/xml"}, {"Accept", "text/xml"}};
    const net::HttpResponse r = net::http(q);
    stream1 = r.body;
    if (!r.ok) {
        selhani(url1, r, ukazat, eb);
        return;
    }
    eb = 0;
}
