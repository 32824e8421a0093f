#include "addresses/stavplatce.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/webservice.h"

namespace stavplatce {

namespace {

QString& adresa()
{
    static QString a = QStringLiteral("https://adisrws.mfcr.cz/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP");
    return a;
}

// The answer's copy for the administrator, overwritten by each query.
void ulozKopii(const QStringList& XL)
{
    if (TH002.CU != 0 || !FormH02) return;
    QDir(FormH02->programDir).mkpath(QStringLiteral("work"));
    QFile f(QDir(FormH02->programDir).filePath(QStringLiteral("work/StatusNespolehlivyPlatceResponse.xml")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write("\xEF\xBB\xBF");
    for (const QString& r : XL) f.write(r.toUtf8() + "\r\n");
}

// The names of the answer compared in upper case, a-z only.
QString velka(QStringView s)
{
    QString r = s.toString();
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

QString Adresa() { return adresa(); }
void NastavAdresu(const QString& url) { adresa() = url; }

QString CisloDIC(const QString& dic, QString& zprava)
{
    zprava.clear();
    if (dic.trimmed().isEmpty()) {
        zprava = QStringLiteral("Aktuální firma nemá zadané DIČ !");
        return {};
    }
    const QString cislo = dic.mid(2);
    bool cislice = !cislo.isEmpty();
    for (QChar c : cislo) cislice = cislice && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Only the digits of a Czech number go into the request.
    if (!dic.startsWith(QLatin1String("CZ")) || !cislice) {
        zprava = QStringLiteral("Aktuální firma nemá české DIČ !");
        return {};
    }
    return cislo;
}

QStringList Pozadavek(const QString& aDIC)
{
    return {QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
            QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"),
            QStringLiteral("  <soapenv:Body>"),
            QStringLiteral("    <StatusNespolehlivyPlatceRequest xmlns=\"http://adis.mfcr.cz/rozhraniCRPDPH/\">"),
            QStringLiteral("    <dic>") + aDIC.toHtmlEscaped() + QStringLiteral("</dic>"),
            QStringLiteral("    </StatusNespolehlivyPlatceRequest>"),
            QStringLiteral("  </soapenv:Body>"),
            QStringLiteral("</soapenv:Envelope>")};
}

void getStatusNespolehlivyPlatce(const QString& aDIC, QStringList& XL, QString& chyba)
{
    XL.clear();
    chyba.clear();
    QByteArray proud;
    for (const QString& r : Pozadavek(aDIC)) proud += r.toLatin1() + "\r\n";
    QString url = adresa();
    uint8_t eb = 0;   // the caller shows the failure
    WebServiceGet(url, QString(), QString(), proud, eb);
    if (eb != 0) chyba = QStringLiteral("Nepodařilo se načíst data z webové služby !\r") + adresa();
    if (proud.startsWith("\xEF\xBB\xBF")) proud.remove(0, 3);
    QString text = QString::fromUtf8(proud);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.isEmpty()) {
        XL = text.split(QLatin1Char('\n'));
        if (XL.last().isEmpty()) XL.removeLast();
    }
    ulozKopii(XL);
}

Status Precti(const QString& nazev, const QStringList& XL)
{
    Status s;
    s.nazev = nazev;
    QXmlStreamReader x(XL.join(QLatin1String("\r\n")));
    bool otevreny = false;
    Ucet u;
    auto zavri = [&] {
        if (!otevreny) return;
        u.cisloUctu = u.predcisli.isEmpty() ? u.cislo : u.predcisli + QLatin1Char('-') + u.cislo;
        s.ucty << u;
        otevreny = false;
    };
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QString prvek = velka(x.qualifiedName());
        for (const QXmlStreamAttribute& a : x.attributes()) {
            const QString jmeno = velka(a.qualifiedName());
            const QString hodnota = a.value().toString().trimmed();
            if (prvek == QLatin1String("STATUSPLATCEDPH")) {
                if (jmeno == QLatin1String("DIC")) s.dic = hodnota;
                else if (jmeno == QLatin1String("CISLOFU")) s.cisloFU = hodnota;
                else if (jmeno == QLatin1String("NESPOLEHLIVYPLATCE")) s.statusPlatce = hodnota;
            } else if (prvek == QLatin1String("UCET") && jmeno == QLatin1String("DATUMZVEREJNENI")) {
                zavri();
                u = Ucet{};
                u.datumZverejneni = QDate::fromString(hodnota, QStringLiteral("yyyy-MM-dd"));
                u.radek = int(s.ucty.size()) + 1;
                otevreny = true;
            } else if (prvek == QLatin1String("STANDARDNIUCET") && otevreny) {
                if (jmeno == QLatin1String("PREDCISLI")) u.predcisli = hodnota;
                else if (jmeno == QLatin1String("CISLO")) u.cislo = hodnota;
                else if (jmeno == QLatin1String("KODBANKY")) u.smer = hodnota;
            } else if (prvek == QLatin1String("NESTANDARDNIUCET") && otevreny && jmeno == QLatin1String("CISLO")) {
                u.cislo = hodnota;
            }
        }
    }
    zavri();
    return s;
}

int KontrolaUctu(Status& s, const QString& bankUcet)
{
    for (int i = 0; i < s.ucty.size(); ++i)
        if (s.ucty[i].klic() == bankUcet) {
            s.ucty[i].stav = QStringLiteral("OK !");
            return i;
        }
    return -1;
}

QString TextNeniVSeznamu(const QString& bankUcet)
{
    return QStringLiteral("Zadaný účet ") + bankUcet + QStringLiteral("\rnení v seznamu zveřejněných účtů dodavatele !");
}

} // namespace stavplatce
