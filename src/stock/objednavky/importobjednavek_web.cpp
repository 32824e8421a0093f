// The e-shop's order download: the connection of the installation, the
// fetch over https and the two files of a run kept in the work folder.
#include "stock/objednavky/importobjednavek_web.h"

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QUrl>
#include "platform/net.h"
#include "platform/safefile.h"
#include "platform/secrets.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"

namespace stock::objednavky {

namespace {

// Turns the installation's stored host and password into an https request, saves the raw answer
// and only then reads orders out of it. NactiSpojeniEshopu fills the SpojeniEshopu that
// StahniObjednavkyEshopu works with, and both address builders put the host through HostEshopu. A
// failed request ends in selhani, which records and throws, while the other refusals throw
// ChybaImportu directly. UlozStopuImportu is a separate step for the caller, fed with the trace
// the download returned.
QString txtW(const char* t) { return QString::fromUtf8(t); }

const QString kHost = QStringLiteral("OBJ_ESHOP_HOST");
const QString kHeslo = QStringLiteral("OBJ_ESHOP_HESLO");
const QString kCesta = QStringLiteral("/service/is/get_orders.php");

QString hesloVAdrese(const QString& heslo) { return QString::fromLatin1(QUrl::toPercentEncoding(heslo)); }

QString soubor(const QString& slozka, const char* jmeno)
{
    return QDir(slozka).filePath(QLatin1String(jmeno));
}

// The failed download as the web-service calls record one: the change-log
// row, the log line and the message, all without the password.
[[noreturn]] void selhani(const SpojeniEshopu& s, const net::HttpResponse& r)
{
    // Both texts are masked before either is recorded, because the error text of the request may
    // quote the address with the password in it.
    const QString url = UrlObjednavekBezHesla(s);
    const QString chyba = BezHesla(r.error, s);
    const QString zprava = txtW("Nepodařilo se načíst data z webové služby !\r") + url;
    // Without the data module only the change-log row is skipped; the log line and the exception
    // still follow.
    if (DataModule1)
        DataModule1->ZapisDenik1(QString(), s.host.trimmed(), QStringLiteral("WebServiceGet"), zprava,
                                 url + QStringLiteral("\r") + chyba);
    ZapisLog(CasLogu() + QStringLiteral(" - ") + url + QStringLiteral(" - ") + chyba);
    throw ChybaImportu(zprava + (chyba.isEmpty() ? QString() : QStringLiteral("\r") + chyba));
}

} // namespace

SpojeniEshopu NactiSpojeniEshopu()
{
    SpojeniEshopu s;
    s.host = VratParam(VlastnikInstalace, kHost).trimmed();
    bool ok = false;
    const QString heslo = secrets::open(VratParam(VlastnikInstalace, kHeslo), &ok);
    // A failed opening leaves the field empty, and StahniObjednavkyEshopu then refuses to start
    // with its own message.
    if (ok) s.heslo = heslo;
    return s;
}

void UlozSpojeniEshopu(const QString& host, const QString& heslo)
{
    // Sealing comes before the first write because it can throw; sealed any later, a new host
    // could be stored beside the old password.
    const QString zapecetene = heslo.isEmpty() ? QString() : secrets::sealShared(heslo);
    ZapisParam(VlastnikInstalace, kHost, host.trimmed());
    ZapisParam(VlastnikInstalace, kHeslo, zapecetene);
}

QString HostEshopu(const QString& zadany)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z]+://"));
    static const QRegularExpression platny(QStringLiteral("^[A-Za-z0-9.-]{1,253}(:[0-9]{1,5})?$"));
    QString h = zadany.trimmed();
    h.remove(schema);
    while (h.endsWith(QLatin1Char('/'))) h.chop(1);
    return platny.match(h).hasMatch() ? h : QString();
}

QString UrlObjednavekEshopu(const SpojeniEshopu& s)
{
    const QString h = HostEshopu(s.host);
    if (h.isEmpty()) return {};
    return QStringLiteral("https://") + h + kCesta + QStringLiteral("?heslo=") + hesloVAdrese(s.heslo);
}

QString UrlObjednavekBezHesla(const SpojeniEshopu& s)
{
    const QString h = HostEshopu(s.host);
    // A host that fails the check is shown as entered, so the message still tells the user what to
    // correct.
    return QStringLiteral("https://") + (h.isEmpty() ? s.host.trimmed() : h) + kCesta + QStringLiteral("?heslo=*****");
}

QString BezHesla(const QString& text, const SpojeniEshopu& s)
{
    // The password "a b" stands in an address as "a%20b", so both forms have to be masked.
    return secrets::mask(text, {s.heslo, hesloVAdrese(s.heslo)});
}

StazeniEshopu StahniObjednavkyEshopu(const SpojeniEshopu& s, const NastaveniImportu& n, const QString& slozka)
{
    if (s.host.trimmed().isEmpty())
        throw ChybaImportu(txtW("Adresa e-shopu není nastavena, objednávky nelze stáhnout !"));
    if (s.heslo.isEmpty())
        throw ChybaImportu(txtW("Heslo pro e-shop není uloženo nebo je na této stanici nelze otevřít !"));
    const QString url = UrlObjednavekEshopu(s);
    if (url.isEmpty())
        throw ChybaImportu(txtW("Adresa e-shopu (") + s.host.trimmed()
                           + txtW(") není platná, objednávky nelze stáhnout !"));
    net::HttpRequest q;
    q.url = url;
    q.userAgent = QStringLiteral("Mozilla/4.0");
    q.headers = {{"Accept", "text/xml"}};
    const net::HttpResponse r = net::http(q);
    // This comes before the file is written, so a failed download leaves an earlier orders2.txt
    // untouched.
    if (!r.ok) selhani(s, r);
    const QString orders2 = soubor(slozka, "orders2.txt");
    QString chyba;
    // Written before parsing, so an answer that turns out to be unreadable can still be looked at
    // in the work folder.
    if (!safefile::writeReplace(r.body, orders2, &chyba, safefile::NaDisk::Necekat))
        throw ChybaImportu(txtW("Soubor ") + orders2 + txtW(" nelze zapsat !\r") + chyba);
    QDomDocument d;
    int radek = 0, sloupec = 0;
    if (!d.setContent(r.body, &chyba, &radek, &sloupec) || d.documentElement().isNull())
        throw ChybaImportu(txtW("Odpověď e-shopu (orders2.txt) není platný XML dokument (řádek ") + QString::number(radek)
                           + txtW(") !\rObjednávky nebyly načteny."));
    StazeniEshopu v;
    try {
        v.objednavky = NactiObjXml4(d.documentElement(), n, &v.stopa);
    } catch (const ChybaImportu& e) {
        throw ChybaImportu(QStringLiteral("orders2.txt: ") + e.zprava);
    }
    return v;
}

bool UlozStopuImportu(const QStringList& stopa, const QString& slozka, QString* chyba)
{
    QString t = stopa.join(QLatin1Char('\n'));
    // Each name ends with a line break: "a" and "b" give "a\nb\n", and an empty trace gives an
    // empty file.
    if (!stopa.isEmpty()) t += QLatin1Char('\n');
    return safefile::writeReplace(t.toUtf8(), soubor(slozka, "orders3.txt"), chyba, safefile::NaDisk::Necekat);
}

} // namespace stock::objednavky
