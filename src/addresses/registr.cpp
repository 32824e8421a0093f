#include "addresses/registr.h"

#include <QDate>
#include <QTime>
#include <QUrl>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include <libxml/tree.h>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shared/transfer/webservice.h"
#include "platform/programtime.h"

namespace registr {

namespace {

const char* const kAres = "https://wwwinfo.mfcr.cz/cgi-bin/ares/darv_bas.cgi";
const char* const kBir = "https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc";
const char* const kVies = "https://ec.europa.eu/taxation_customs/vies/services/checkVatService";

QString nastaveni(const char* jmeno, const char* vychozi)
{
    const QString s = settings::read(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno)).toString().trimmed();
    return s.isEmpty() ? QString::fromLatin1(vychozi) : s;
}

void zapisNastaveni(const char* jmeno, const QString& hodnota)
{
    if (hodnota.trimmed().isEmpty()) settings::remove(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno));
    else settings::write(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno), hodnota.trimmed());
}

// Names are compared in upper case, ASCII letters only.
QString velka(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QString datum(const QString& iso)
{
    const QDate d = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

int kod(const QString& s)
{
    bool ok = false;
    const int k = s.trimmed().toInt(&ok);
    return ok ? k : 999;
}

QString zXml(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// The name as the answer writes it, with its prefix.
QString jmenoSPrefixem(const _xmlNode* n)
{
    if (n->ns && n->ns->prefix) return zXml(n->ns->prefix) + QLatin1Char(':') + zXml(n->name);
    return zXml(n->name);
}

std::vector<std::pair<QString, QString>> atributy(const _xmlNode* n)
{
    std::vector<std::pair<QString, QString>> r;
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
        QString jmeno = zXml(a->name);
        if (a->ns && a->ns->prefix) jmeno = zXml(a->ns->prefix) + QLatin1Char(':') + jmeno;
        r.emplace_back(jmeno, xml::attribute(n, reinterpret_cast<const char*>(a->name)));
    }
    return r;
}

// The walk of the register's answer through its elements, in document order.
struct Pruchod {
    VypisRegistru& v;
    const std::function<QString(const QString&)>& nazevOkresu;
    bool kontextOR = false, kontextObory = false, cisloDomu = false;

    void novyRadek()
    {
        QStringList radky = v.xmlAres;
        v = VypisRegistru{};
        v.xmlAres = radky;
        v.radek = true;
        kontextOR = kontextObory = cisloDomu = false;
    }

    void uplatni(const QString& n, const QString& h)
    {
        // an answer without a subject element still fills the one row of the extract
        v.radek = true;
        if (n == QLatin1String("D:DVY")) v.DatZapis = datum(h);
        else if (n == QLatin1String("D:CAS")) v.CasZapis = h.left(20);
        else if (n == QLatin1String("D:SSU")) v.StavSubj = h.left(30);
        else if (n == QLatin1String("D:ICO")) v.ICO = h.left(10);
        else if (n == QLatin1String("D:DIC")) v.DIC = h.left(15);
        else if (n == QLatin1String("D:OF")) v.Nazev1 = h.left(50);
        else if (n == QLatin1String("D:NPF")) v.PravniForma = h.left(100);
        else if (n == QLatin1String("D:UC")) v.Ulice = h.left(30);
        else if (n == QLatin1String("D:N")) {
            v.Misto = h.left(40);
            cisloDomu = false;
        } else if (n == QLatin1String("D:NCO") || n == QLatin1String("D:NU")) v.Ulice = h;
        else if (n == QLatin1String("D:CD")) {
            if (!h.isEmpty()) {
                v.Ulice += QLatin1Char(' ') + h;
                cisloDomu = true;
            }
        } else if (n == QLatin1String("D:CO")) {
            if (!h.isEmpty()) v.Ulice += (cisloDomu ? QStringLiteral("/") : QString()) + h;
        } else if (n == QLatin1String("D:PSC")) v.PSC = h.left(5);
        else if (n == QLatin1String("D:NS")) v.Zeme = h.left(20);
        else if (n == QLatin1String("U:KK")) v.KodKraje = h.left(10);
        else if (n == QLatin1String("U:KOK")) {
            v.KodOkresu = h.left(10);
            if (nazevOkresu) v.NazOkresu = nazevOkresu(h.left(4));
        } else if (n == QLatin1String("D:PSU")) {
            v.GPS = h.left(30);
            if (h.size() > 9)
                v.Smlouva = h.at(8) == QLatin1Char('A')   ? QStringLiteral("konkurz")
                            : h.at(9) == QLatin1Char('A') ? QString::fromUtf8("vyrovnání")
                                                          : QString();
        } else if (n == QLatin1String("D:T")) {
            if (kontextOR) v.RegZapis = h.left(50);
            else if (kontextObory) v.Poznamka += h + QStringLiteral("\r\n");
        } else if (n == QLatin1String("D:OV")) {
            if (kontextOR) {
                v.RegOV = h.left(20);
                kontextOR = false;
            }
        } else if (n == QLatin1String("D:DV")) v.RegDatum = datum(h);
        else if (n == QLatin1String("D:KZU")) v.KodZU = h.left(30);
        else if (n == QLatin1String("D:NZU")) v.NazZU = h.left(30);
        else if (n == QLatin1String("D:EK") || n == QLatin1String("DTT:ERROR_KOD")) v.Cislo = kod(h);
        else if (n == QLatin1String("D:ET")) {
            QString t = h;
            while (t.startsWith(QLatin1Char('\n'))) t.remove(0, 1);
            v.Poznamka = t;
        } else if (n == QLatin1String("DTT:ERROR_TEXT")) v.Poznamka = h;
    }

    void projdi(const _xmlNode* uzel)
    {
        const QString n = velka(jmenoSPrefixem(uzel));
        const std::vector<_xmlNode*> deti = xml::children(uzel);
        const bool jenText = deti.empty();
        const QString text = jenText ? xml::text(uzel) : QString();
        v.xmlAres << (jenText ? n + QLatin1Char('=') + text : n);
        if (n == QLatin1String("ARE:ODPOVED")) novyRadek();
        else if (n == QLatin1String("D:ROR")) kontextOR = true;
        else if (n == QLatin1String("D:OBORY_CINNOSTI")) kontextObory = true;
        if (jenText) uplatni(n, text);
        for (const auto& [jmeno, hodnota] : atributy(uzel)) {
            v.xmlAres << velka(jmeno) + QLatin1Char('=') + hodnota;
            uplatni(velka(jmeno), hodnota.trimmed());
        }
        for (const _xmlNode* d : deti) projdi(d);
    }
};

// The district's name from the code list of districts.
QString nazevOkresuZCiselniku(const QString& okres)
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return {};
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select Nazev\n  from HS08\n where Okres = :Okres"));
        q.ParamByName(QStringLiteral("Okres")).setString(okres);
        q.ExecQuery();
        const QString n = q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        q.Close();
        g.commit();
        return n;
    } catch (const std::exception& e) {
        ZapisLog(CasLogu() + QStringLiteral(" - HS08: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

QString chybaSluzby() { return FormH02 ? FormH02->errText : QString(); }

// The first element of this local name anywhere below `uzel`.
const _xmlNode* najdi(const _xmlNode* uzel, const char* jmeno)
{
    if (!uzel) return nullptr;
    if (xml::name(uzel) == QLatin1String(jmeno)) return uzel;
    for (const _xmlNode* d : xml::children(uzel))
        if (const _xmlNode* n = najdi(d, jmeno)) return n;
    return nullptr;
}

// A SOAP envelope inside an answer that may come as a multipart (MTOM) message.
QByteArray obalka(const QByteArray& odpoved)
{
    const int k = odpoved.indexOf(":Envelope");
    if (k < 0) return odpoved;
    const int od = odpoved.lastIndexOf('<', k);
    const int konec = odpoved.lastIndexOf("Envelope>");
    if (od < 0 || konec < k) return odpoved;
    return odpoved.mid(od, konec + 9 - od);
}

QString xmlText(const QString& s) { return s.toHtmlEscaped(); }

} // namespace

QString AdresaAres() { return nastaveni("AresUrl", kAres); }
QString AdresaBIR() { return nastaveni("BirUrl", kBir); }
QString AdresaVIES() { return nastaveni("ViesUrl", kVies); }

void NastavAdresy(const QString& ares, const QString& bir, const QString& vies)
{
    zapisNastaveni("AresUrl", ares);
    zapisNastaveni("BirUrl", bir);
    zapisNastaveni("ViesUrl", vies);
}

bool RegistrBIR()
{
    return settings::read(QString::fromLatin1(kKlicNastaveni), QStringLiteral("RegistrBIR"), false).toBool();
}

void NastavRegistrBIR(bool zapnuto)
{
    settings::write(QString::fromLatin1(kKlicNastaveni), QStringLiteral("RegistrBIR"), zapnuto);
}

QString IcoDotazu(const QString& ico, QString& zprava)
{
    zprava.clear();
    QString c = ico;
    c.remove(QLatin1Char(' '));
    if (c.isEmpty()) {
        zprava = QString::fromUtf8("Není zadáno IČO subjektu !");
        return {};
    }
    bool cislice = c.size() <= 8;
    for (QChar z : c) cislice = cislice && z >= QLatin1Char('0') && z <= QLatin1Char('9');
    if (!cislice) {
        zprava = QString::fromUtf8("IČO subjektu ") + ico.trimmed() +
                 QString::fromUtf8(" není platné (nejvýše 8 číslic) !\rDotaz do registru nebyl odeslán.");
        return {};
    }
    return c.rightJustified(8, QLatin1Char('0'));
}

bool CtiOdpovedAres(const QByteArray& odpoved, VypisRegistru& v,
                    const std::function<QString(const QString&)>& nazevOkresu, QString* chyba)
{
    xml::Document d = xml::parse(odpoved, chyba, kMaxOdpoved);
    if (d.isNull()) return false;
    Pruchod p{v, nazevOkresu};
    p.projdi(d.root());
    return true;
}

void NastavPriznaky(VypisRegistru& v)
{
    QString g = v.GPS.trimmed().leftJustified(30, QLatin1Char('N'));
    auto je = [&](int pozice, char z) { return g.at(pozice - 1) == QLatin1Char(z); };
    v.zapsanoOR = je(2, 'A');
    v.zivnostUrad = je(4, 'A');
    v.dicRegistrace = je(6, 'A');
    v.insolvence = je(22, 'E');
    v.upadce = je(9, 'A') || je(10, 'A');
}

bool AresBasic(const QString& ico, VypisRegistru& v, TDotazyUkonu& dotazy)
{
    v = VypisRegistru{};
    QString zprava;
    const QString ico8 = IcoDotazu(ico, zprava);
    if (ico8.isEmpty()) {
        dotazy.Oznameni(zprava);
        return false;
    }
    QString url = AdresaAres() + QStringLiteral("?ico=") + QString::fromLatin1(QUrl::toPercentEncoding(ico8));
    const QString adresa = url;
    QByteArray proud;
    uint8_t eb = 0;   // the failure is told below, with the address and the error
    WebServiceGet(url, QString(), QString(), proud, eb);
    if (eb != 0) {
        dotazy.Oznameni(QString::fromUtf8("Nepodařilo se načíst data z webové služby !\r") + adresa + QLatin1Char('\r') +
                        chybaSluzby());
        return false;
    }
    if (proud.size() > kMaxOdpoved) {
        dotazy.Oznameni(QString::fromUtf8("Odpověď registru ARES je větší než 1 MiB, nebyla načtena !\r") + adresa);
        return false;
    }
    QString chyba;
    if (!CtiOdpovedAres(proud, v, nazevOkresuZCiselniku, &chyba)) {
        v = VypisRegistru{};
        dotazy.Oznameni(QString::fromUtf8("Odpověď registru ARES nelze přečíst:\r") + chyba);
        return false;
    }
    if (v.Cislo != 0) {
        dotazy.Oznameni(QString::fromUtf8("Dotaz na výpis z dat ARES skončil s chybou:\r") + v.Poznamka);
        return false;
    }
    NastavPriznaky(v);
    return v.radek;
}

// ---- the Polish register

namespace {

const char* const kNsBir = "http://CIS/BIR/PUBL/2014/07";

QByteArray obalkaBIR(const QString& adresa, const QString& operace, const QString& telo)
{
    return (QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:ns=\"") +
            QString::fromLatin1(kNsBir) +
            QStringLiteral("\" xmlns:dat=\"http://CIS/BIR/PUBL/2014/07/DataContract\">"
                           "<soap:Header xmlns:wsa=\"http://www.w3.org/2005/08/addressing\"><wsa:To>") +
            xmlText(adresa) + QStringLiteral("</wsa:To><wsa:Action>") + QString::fromLatin1(kNsBir) +
            QStringLiteral("/IUslugaBIRzewnPubl/") + operace +
            QStringLiteral("</wsa:Action></soap:Header><soap:Body>") + telo +
            QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

// One call of the register; the text of its result element, or nothing (logged).
bool volejBIR(const QString& operace, const QString& telo, const QString& sid, QString& vysledek)
{
    const QString adresa = AdresaBIR();
    net::HttpRequest q;
    q.url = adresa;
    q.post = true;
    q.body = obalkaBIR(adresa, operace, telo);
    q.headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
    if (!sid.isEmpty()) q.headers.append({"sid", sid.toUtf8()});
    const net::HttpResponse r = net::http(q);
    if (!r.ok || r.body.size() > kMaxOdpoved) {
        ZapisLog(CasLogu() + QStringLiteral(" - BIR ") + operace + QStringLiteral(": ") +
                 (r.ok ? QStringLiteral("odpověď nad 1 MiB") : r.error));
        return false;
    }
    QString chyba;
    xml::Document d = xml::parse(obalka(r.body), &chyba, kMaxOdpoved);
    const QByteArray jmeno = (operace + QStringLiteral("Result")).toLatin1();
    const _xmlNode* n = d.isNull() ? nullptr : najdi(d.root(), jmeno.constData());
    if (!n) {
        ZapisLog(CasLogu() + QStringLiteral(" - BIR ") + operace + QStringLiteral(": ") + chyba);
        return false;
    }
    vysledek = xml::text(n).trimmed();
    return true;
}

} // namespace

bool CtiDaneBIR(const QString& dane, VypisRegistru& v)
{
    if (dane.trimmed().isEmpty()) return false;
    xml::Document d = xml::parse(dane.toUtf8(), nullptr, kMaxOdpoved);
    const _xmlNode* n = d.isNull() ? nullptr : najdi(d.root(), "dane");
    if (!n || !xml::child(n, "Nazwa")) return false;
    auto t = [&](const char* jmeno) { return xml::childText(n, jmeno).trimmed(); };
    v = VypisRegistru{};
    v.radek = true;
    v.Cislo = 0;
    v.Nazev1 = t("Nazwa");
    QString ulice = t("Ulica");
    if (ulice.isEmpty()) ulice = t("Miejscowosc");
    if (!t("NrNieruchomosci").isEmpty()) ulice += QLatin1Char(' ') + t("NrNieruchomosci");
    if (!t("NrLokalu").isEmpty()) ulice += QLatin1Char('/') + t("NrLokalu");
    v.Ulice = ulice;
    v.Misto = t("Miejscowosc");
    v.PSC = t("KodPocztowy");
    v.ICO = t("Regon");
    v.DIC = t("Nip").isEmpty() ? QString() : QStringLiteral("PL") + t("Nip");
    v.Zeme = QStringLiteral("POLSKO");
    v.DatZapis = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    v.CasZapis = programtime::timeOfDay().toString(QStringLiteral("HH:mm:ss"));
    return true;
}

bool NajdiBIR(const QString& ico, VypisRegistru& v)
{
    QString c;
    for (QChar z : ico)
        if (z >= QLatin1Char('0') && z <= QLatin1Char('9')) c += z;
    QString parametr;
    if (c.size() == 10) parametr = QStringLiteral("Nip");
    else if (c.size() == 9 || c.size() == 14) parametr = QStringLiteral("Regon");
    else return false;
    QString sid;
    if (!volejBIR(QStringLiteral("Zaloguj"),
                  QStringLiteral("<ns:Zaloguj><ns:pKluczUzytkownika>") + xmlText(secrets::value(QString::fromLatin1(kTajemstviBIR))) +
                      QStringLiteral("</ns:pKluczUzytkownika></ns:Zaloguj>"),
                  QString(), sid) ||
        sid.isEmpty())
        return false;
    QString dane;
    const bool ok = volejBIR(QStringLiteral("DaneSzukaj"),
                             QStringLiteral("<ns:DaneSzukaj><ns:pParametryWyszukiwania><dat:") + parametr +
                                 QLatin1Char('>') + c + QStringLiteral("</dat:") + parametr +
                                 QStringLiteral("></ns:pParametryWyszukiwania></ns:DaneSzukaj>"),
                             sid, dane);
    QString nic;
    volejBIR(QStringLiteral("Wyloguj"),
             QStringLiteral("<ns:Wyloguj><ns:pIdentyfikatorSesji>") + xmlText(sid) +
                 QStringLiteral("</ns:pIdentyfikatorSesji></ns:Wyloguj>"),
             QString(), nic);
    return ok && CtiDaneBIR(dane, v);
}

// ---- VIES

QByteArray PozadavekVIES(const QString& dic, const QString& vlastniDic)
{
    auto prvek = [](const char* jmeno, const QString& hodnota) {
        return QStringLiteral("<urn:") + QLatin1String(jmeno) + QLatin1Char('>') + xmlText(hodnota) +
               QStringLiteral("</urn:") + QLatin1String(jmeno) + QLatin1Char('>');
    };
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:urn=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                           "<soapenv:Header/><soapenv:Body><urn:checkVatApprox>") +
            prvek("countryCode", dic.left(2)) + prvek("vatNumber", dic.mid(2)) +
            prvek("requesterCountryCode", vlastniDic.left(2)) + prvek("requesterVatNumber", vlastniDic.mid(2)) +
            QStringLiteral("</urn:checkVatApprox></soapenv:Body></soapenv:Envelope>"))
        .toUtf8();
}

bool CtiOdpovedVIES(const QByteArray& odpoved, QStringList& radky, QString& chyba)
{
    radky.clear();
    xml::Document d = xml::parse(odpoved, &chyba, kMaxOdpoved);
    if (d.isNull()) return false;
    if (const _xmlNode* f = najdi(d.root(), "Fault")) {
        chyba = xml::childText(f, "faultstring").trimmed();
        if (chyba.isEmpty()) chyba = xml::text(f).trimmed();
        return false;
    }
    const _xmlNode* o = najdi(d.root(), "checkVatApproxResponse");
    if (!o) {
        chyba = QString::fromUtf8("odpověď služby neobsahuje checkVatApproxResponse");
        return false;
    }
    auto t = [&](const char* jmeno) { return xml::childText(o, jmeno).trimmed(); };
    const QDate dat = QDate::fromString(t("requestDate").left(10), QStringLiteral("yyyy-MM-dd"));
    QString adresa = xml::childText(o, "traderAddress").trimmed();
    adresa.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    adresa.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    radky << (t("valid") == QLatin1String("true") || t("valid") == QLatin1String("1") ? QStringLiteral("ANO")
                                                                                          : QStringLiteral("NE"))
          << t("countryCode") + t("vatNumber") << (dat.isValid() ? dat.toString(QStringLiteral("dd.MM.yyyy")) : QString())
          << t("requestIdentifier") << t("traderName") << adresa;
    return true;
}

QStringList KontrolaVIES(const QString& dic, TDotazyUkonu& dotazy)
{
    QStringList radky;
    QString chyba;
    QByteArray proud = PozadavekVIES(dic, TH002.DIC.str().trimmed());
    QString url = AdresaVIES();
    uint8_t eb = 0;
    WebServiceGet(url, QString(), QString(), proud, eb);
    bool ok = false;
    if (proud.size() > kMaxOdpoved) chyba = QString::fromUtf8("odpověď služby je větší než 1 MiB");
    else if (eb != 0) {
        // a SOAP fault comes with an error status: its text says more than the status
        QStringList nic;
        if (CtiOdpovedVIES(proud, nic, chyba) || chyba.isEmpty()) chyba = chybaSluzby();
    } else ok = CtiOdpovedVIES(proud, radky, chyba);
    if (ok) return radky;
    const QString zprava = QString::fromUtf8("Chyba při kontrole DIČ: ") + dic + QStringLiteral(" (VIES)");
    if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("S002"), dic, QStringLiteral("TFormS01.TestVIES1"), zprava, chyba);
    ZapisLog(CasLogu() + QStringLiteral(" - ") + zprava + QStringLiteral(" ") + chyba);
    dotazy.Oznameni(zprava);
    return {zprava};
}

bool KontrolaVIESFirmy(const QString& dic, bool ukaz, TDotazyUkonu& dotazy, QStringList* vysledek)
{
    if (dic.trimmed().isEmpty()) {
        dotazy.Oznameni(QString::fromUtf8("Není zadán DIČ firmy !"));
        return false;
    }
    const QStringList radky = KontrolaVIES(dic.trimmed(), dotazy);
    const bool platny = !radky.isEmpty() && radky.first() == QLatin1String("ANO");
    if (vysledek) *vysledek = radky;
    if (ukaz || platny) {
        const QString cislo = radky.size() >= 6 ? radky.at(1) : dic.trimmed();
        dotazy.Oznameni(QString::fromUtf8("VIES - kontrola DIČ firmy ") + cislo + QStringLiteral(":\r") +
                        radky.join(QLatin1Char('\r')));
    }
    return platny;
}

} // namespace registr
