#include "stock/pokladna/terminal.h"
#include "stock/pokladna/uzaverkauc_p.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts002.h"
#include "shared/transfer/webservice.h"

namespace stock {

namespace terminal {
namespace {

// An answer is a few lines; anything near this size is not the terminal's.
constexpr int64_t kMaxOdpoved = 256 * 1024;
const QString kChybaKomunikace = QStringLiteral("Chyba při komunikaci s terminálem");

// Shows the progress bar and steps it every 200 ms until the payment ends.
class Progres {
public:
    Progres()
    {
        UkazProgres(true, 0, 1);
        casovac_.setInterval(200);
        QObject::connect(&casovac_, &QTimer::timeout, [] { KrokProgres(); });
        casovac_.start();
    }
    ~Progres()
    {
        casovac_.stop();
        UkazProgres(false, 0, 0);
    }

private:
    QTimer casovac_;
};

// Every element in document order; one that holds only text stores it when
// it is one of the three the answer is read for (a later one overwrites).
void projdi(const _xmlNode* uzel, OdpovedTerminalu& o)
{
    const std::vector<_xmlNode*> deti = xml::children(uzel);
    if (deti.empty()) {
        const QString jmeno = xml::name(uzel).toUpper();
        if (jmeno == QLatin1String("ISVALID"))
            o.platbaPlat = xml::text(uzel);
        else if (jmeno == QLatin1String("TRANSACTIONSTATUSTEXT"))
            o.platbaStat = xml::text(uzel);
        else if (jmeno == QLatin1String("PRINTERTEXT"))
            o.platbaText = xml::text(uzel);
        return;
    }
    for (const _xmlNode* dite : deti) projdi(dite, o);
}

// The printer text without the terminal's control lines ("#", "$").
QString textProTiskarnu(const QString& text)
{
    QStringList radky;
    for (QString r : text.split(QLatin1Char('\n'))) {
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        if (r.startsWith(QLatin1Char('#')) || r.startsWith(QLatin1Char('$'))) continue;
        radky << r;
    }
    return radky.join(QStringLiteral("\r\n"));
}

void ulozOdpoved(const QByteArray& odpoved)
{
    const QString slozka = programFolder() + QStringLiteral("work");
    if (!QDir(slozka).exists()) return;
    QFile f(slozka + QStringLiteral("/terminal_response1.txt"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(odpoved);
}

void chyba(MemTable& ds, const QString& text)
{
    OdpovedTerminalu& o = PosledniOdpovedTerminalu();
    o.chyby << kChybaKomunikace + QStringLiteral(" !") << text;
    ds.FieldByName(QStringLiteral("Text2")).setAsString(kChybaKomunikace);
}

} // namespace
} // namespace terminal

OdpovedTerminalu& PosledniOdpovedTerminalu()
{
    static OdpovedTerminalu o;
    return o;
}

QString AdresaTerminalu()
{
    using namespace terminal;
    const QString a = TS002.PPTermHost.trimmed();
    // Without a setting the service runs on this computer.
    if (a.isEmpty()) return QStringLiteral("http://127.0.0.1:8080/");
    const QUrl url(a, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QString();
    return a;
}

bool CtiOdpovedTerminalu(const QByteArray& odpoved, OdpovedTerminalu& o, QString* chyba)
{
    using namespace terminal;
    o.platbaPlat = QStringLiteral("false");
    o.platbaStat.clear();
    o.platbaText.clear();
    const xml::Document doc = xml::parse(odpoved, chyba, kMaxOdpoved);
    if (doc.isNull() || !doc.root()) return false;
    const _xmlNode* koren = doc.root();
    projdi(koren, o);
    return true;
}

void PlatbaKartou(MemTable& ds, uint8_t& eb)
{
    using namespace terminal;
    Progres progres;
    OdpovedTerminalu& o = PosledniOdpovedTerminalu();
    o = OdpovedTerminalu{};
    try {
        const QString castka =
            uzaverka::prostaCastka(ds.FieldByName(QStringLiteral("FaktCelk")).AsCurrency()).replace(QLatin1Char(','), QLatin1Char('.'));
        QString mena = ds.FieldByName(QStringLiteral("Mena")).AsString().trimmed().toUpper();
        if (mena.isEmpty()) mena = QStringLiteral("CZK");
        const QString cislo = QString::number(ds.FieldByName(QStringLiteral("Faktura")).AsInt64());
        UkazPanel(2, QStringLiteral("Platba kartou ") + castka + QLatin1Char(' ') + mena + QStringLiteral(" č.dokl.") + cislo);

        const QString adresa = AdresaTerminalu();
        if (adresa.isEmpty()) {
            eb = 9;
            chyba(ds, QStringLiteral("Adresa platebního terminálu není platná: ") + TS002.PPTermHost.trimmed());
            return;
        }
        QByteArray telo = (QStringLiteral("<PaymentRequest>\r\n") + QStringLiteral("  <Amount>") + castka +
                           QStringLiteral("</Amount>\r\n") + QStringLiteral("  <CurrencyCode>") + mena +
                           QStringLiteral("</CurrencyCode>\r\n") + QStringLiteral("  <InvoiceNumber>") + cislo +
                           QStringLiteral("</InvoiceNumber>\r\n") + QStringLiteral("</PaymentRequest>\r\n"))
                              .toUtf8();
        WebServicePost(adresa + QStringLiteral("Payment"), QString(), QString(), QStringLiteral("application/xml"),
                       QString(), telo, eb);
        if (eb != 0) {
            ds.FieldByName(QStringLiteral("Text2")).setAsString(kChybaKomunikace);
            return;
        }
        // The answer as it came goes to the log only: it is the terminal's, not a text for the user.
        ZapisLog(CasLogu() + QStringLiteral(" - odpověď terminálu: ") + QString::fromUtf8(telo.left(4096)));
        if (TH002.CU == 0) ulozOdpoved(telo);
        QString duvod;
        if (!CtiOdpovedTerminalu(telo, o, &duvod)) {
            eb = 12;
            chyba(ds, QStringLiteral("Odpověď terminálu nelze přečíst - platba neproběhla (") + duvod + QLatin1Char(')'));
            return;
        }
        UkazPanel(2, QStringLiteral("Status platby: ") + o.platbaStat);
        if (o.platbaPlat.trimmed().toUpper() != QLatin1String("TRUE")) {
            eb = 11;
            ds.FieldByName(QStringLiteral("Text2")).setAsString(o.platbaStat.isEmpty() ? kChybaKomunikace : o.platbaStat);
            return;
        }
        eb = 0;
        ds.FieldByName(QStringLiteral("Text2")).setAsString(textProTiskarnu(o.platbaText));
    } catch (const std::exception& e) {
        eb = 9;
        chyba(ds, QString::fromUtf8(e.what()));
    }
}

} // namespace stock
