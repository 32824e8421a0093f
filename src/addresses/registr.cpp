/*
 * Builds requests to three registers over HTTP and turns their answers into either a VypisRegistru
 * or a list of text lines. Each service has a part that does the calling (AresBasic, NajdiBIR,
 * KontrolaVIES) and a reader that works on text alone and can run without a network
 * (CtiOdpovedAres, CtiDaneBIR, CtiOdpovedVIES). The calling parts take the service address from
 * the settings at each call, refuse bodies above kMaxOdpoved and hand the rest to the reader. ARES
 * and VIES report failures through the caller's answerer, while the Polish look-up only logs them.
 * The Polish register also needs its calls in order: log in, search with the session number, log
 * out.
 */
#include "addresses/registr.h"

#include <QDate>
#include <QTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include "books/provadecukonu.h"
#include "platform/net.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include <libxml/tree.h>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

namespace registr {

namespace {

const char* const kAres = "https://ares.gov.cz/ekonomicke-subjekty-v-be/rest";
const char* const kBir = "https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc";
const char* const kVies = "https://ec.europa.eu/taxation_customs/vies/services/checkVatService";

// Nothing is cached, so a changed setting holds from the next request on. A stored value of spaces
// alone counts as missing and gives the default.
QString nastaveni(const char* jmeno, const char* vychozi)
{
    const QString s = settings::read(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno)).toString().trimmed();
    return s.isEmpty() ? QString::fromLatin1(vychozi) : s;
}

void zapisNastaveni(const char* jmeno, const QString& hodnota)
{
    // A blank value deletes the entry instead of storing an empty text, which puts nastaveni back
    // on the built-in default.
    if (hodnota.trimmed().isEmpty()) settings::remove(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno));
    else settings::write(QString::fromLatin1(kKlicNastaveni), QString::fromLatin1(jmeno), hodnota.trimmed());
}

// An ISO date of the answer as the extract shows it.
QString datum(const QString& iso)
{
    // Only the first ten characters count, so "2004-05-01T00:00:00" gives "01.05.2004"; a missing
    // or unreadable date gives an empty text, which callers take as no date.
    const QDate d = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The first element of this local name anywhere below `uzel`.
const _xmlNode* najdi(const _xmlNode* uzel, const char* jmeno)
{
    // The search goes depth first in document order and tests the starting node too, so a root
    // that itself bears the name is found. A null node gives null.
    if (!uzel) return nullptr;
    if (xml::name(uzel) == QLatin1String(jmeno)) return uzel;
    for (const _xmlNode* d : xml::children(uzel))
        if (const _xmlNode* n = najdi(d, jmeno)) return n;
    return nullptr;
}

// A SOAP envelope inside an answer that may come as a multipart (MTOM) message.
QByteArray obalka(const QByteArray& odpoved)
{
    // The cut runs from the "<" before the first ":Envelope" to the end of the last "Envelope>",
    // whose length is the 9 added below. This drops the part headers and boundaries around the
    // XML, which a parser would reject. An answer with no prefixed envelope goes back whole, and
    // the parser decides about it.
    const int k = odpoved.indexOf(":Envelope");
    if (k < 0) return odpoved;
    const int od = odpoved.lastIndexOf('<', k);
    const int konec = odpoved.lastIndexOf("Envelope>");
    if (od < 0 || konec < k) return odpoved;
    return odpoved.mid(od, konec + 9 - od);
}

// Every value placed in an envelope goes through here; a bare "&" or "<" in a key or number would
// otherwise break the XML.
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
    // Only the space character is dropped: "123 45 678" passes as 12345678, while a tab or a dash
    // fails the digit test below.
    c.remove(QLatin1Char(' '));
    if (c.isEmpty()) {
        zprava = QString::fromUtf8("Není zadáno IČO subjektu !");
        return {};
    }
    // The flag starts with the length test and the loop can only clear it. The comparison with '0'
    // to '9' is deliberately narrow, since QChar::isDigit would also accept digits of other
    // scripts.
    bool cislice = c.size() <= 8;
    for (QChar z : c) cislice = cislice && z >= QLatin1Char('0') && z <= QLatin1Char('9');
    if (!cislice) {
        zprava = QString::fromUtf8("IČO subjektu ") + ico.trimmed() +
                 QString::fromUtf8(" není platné (nejvýše 8 číslic) !\rDotaz do registru nebyl odeslán.");
        return {};
    }
    // The ID stays a text so that its leading zeros survive: "1234567" becomes "01234567".
    return c.rightJustified(8, QLatin1Char('0'));
}

namespace {

// A value of the answer as text: numbers without a fraction, texts trimmed.
QString jText(const QJsonValue& h)
{
    if (h.isString()) return h.toString().trimmed();
    // Going through qint64 keeps long numbers whole; QString::number on a double would write
    // 12345678 as "1.23457e+07". Null, a missing key, an object or an array falls through to the
    // empty text at the end.
    if (h.isDouble()) return QString::number(qint64(h.toDouble()));
    if (h.isBool()) return h.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The answer's names and values, one a line, nested names joined by dots.
void rozvin(const QJsonValue& h, const QString& jmeno, QStringList& radky)
{
    // Recurses down to the plain values: {"sidlo":{"psc":60200},"czNace":["62"]} gives
    // "czNace[0]=62" and "sidlo.psc=60200", as QJsonObject keeps its keys sorted. A null leaves
    // "name=" with nothing after it, and an empty object or array leaves no line.
    if (h.isObject()) {
        const QJsonObject o = h.toObject();
        for (auto i = o.begin(); i != o.end(); ++i)
            rozvin(i.value(), jmeno.isEmpty() ? i.key() : jmeno + QLatin1Char('.') + i.key(), radky);
    } else if (h.isArray()) {
        const QJsonArray a = h.toArray();
        for (int i = 0; i < a.size(); ++i) rozvin(a.at(i), jmeno + QStringLiteral("[%1]").arg(i), radky);
    } else {
        radky << jmeno + QLatin1Char('=') + jText(h);
    }
}

// The street and its numbers as a Czech address writes them: the street, else
// the part of the town, else the town; the house number, "/" and the
// orientation number with its letter.
QString uliceSidla(const QJsonObject& s)
{
    // Street "Nová", house number 12, orientation number 5 and letter "a" give "Nová 12/5a";
    // without the house number the slash is left out too, giving "Nová 5a". The register's
    // ready-made address text serves only when there is neither a name nor a number.
    QString ulice = jText(s.value(QLatin1String("nazevUlice")));
    if (ulice.isEmpty()) ulice = jText(s.value(QLatin1String("nazevCastiObce")));
    if (ulice.isEmpty()) ulice = jText(s.value(QLatin1String("nazevObce")));
    const QString cd = jText(s.value(QLatin1String("cisloDomovni")));
    const QString co = jText(s.value(QLatin1String("cisloOrientacni"))) + jText(s.value(QLatin1String("cisloOrientacniPismeno")));
    QString cisla = cd;
    if (!co.isEmpty()) cisla += (cd.isEmpty() ? QString() : QStringLiteral("/")) + co;
    if (ulice.isEmpty() && cisla.isEmpty()) return jText(s.value(QLatin1String("textovaAdresa")));
    return cisla.isEmpty() ? ulice : ulice + QLatin1Char(' ') + cisla;
}

// The court of a file mark's code ("KSBR"), or the code when it is none of theirs.
QString nazevSoudu(const QString& kod)
{
    // The whole code must match, in upper or lower case. An unlisted code is returned as it came,
    // so the extract still shows which register entry was meant.
    static const std::pair<const char*, const char*> soudy[] = {
        {"MSPH", "Městský soud v Praze"},         {"KSPH", "Krajský soud v Praze"},
        {"KSCB", "Krajský soud v Českých Budějovicích"}, {"KSPL", "Krajský soud v Plzni"},
        {"KSUL", "Krajský soud v Ústí nad Labem"}, {"KSHK", "Krajský soud v Hradci Králové"},
        {"KSBR", "Krajský soud v Brně"},          {"KSOS", "Krajský soud v Ostravě"}};
    for (const auto& [k, nazev] : soudy)
        if (kod.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return QString::fromUtf8(nazev);
    return kod;
}

// A missing key or any other state counts as not active. An answer without the list of
// registrations yields an empty object, and all five ticks then stay off.
bool aktivni(const QJsonObject& registrace, const char* zdroj)
{
    return jText(registrace.value(QLatin1String(zdroj))).compare(QLatin1String("AKTIVNI"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool CtiOdpovedAres(const QByteArray& odpoved, VypisRegistru& v, QString* chyba)
{
    // The reset comes before any return, so no data of an earlier look-up survives a refused or
    // unreadable answer.
    v = VypisRegistru{};
    // AresBasic tests the size as well, but this reader can be called on its own and therefore
    // keeps the limit itself.
    if (odpoved.size() > kMaxOdpoved) {
        if (chyba) *chyba = QString::fromUtf8("odpověď je větší než 1 MiB");
        return false;
    }
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(odpoved, &e);
    if (e.error != QJsonParseError::NoError || !d.isObject()) {
        if (chyba) *chyba = e.error != QJsonParseError::NoError ? e.errorString() : QString::fromUtf8("odpověď není objekt JSON");
        return false;
    }
    const QJsonObject o = d.object();
    // Runs before the error object is recognised, so the raw lines are there for an error answer
    // too.
    rozvin(o, QString(), v.xmlAres);
    // the register's error object: {"kod": …, "popis": …}
    if (!o.contains(QLatin1String("ico")) && o.contains(QLatin1String("kod"))) {
        v.Cislo = 999;
        v.Poznamka = jText(o.value(QLatin1String("popis")));
        if (v.Poznamka.isEmpty()) v.Poznamka = jText(o.value(QLatin1String("kod")));
        // True means that the answer was read, not that a subject was found: `radek` stays false
        // here and callers must look at `Cislo`.
        return true;
    }
    v.radek = true;
    // The left() calls cap the length of the fields taken over; the name and the street are kept
    // whole.
    v.ICO = jText(o.value(QLatin1String("ico"))).left(10);
    v.DIC = jText(o.value(QLatin1String("dic"))).left(15);
    v.Nazev1 = jText(o.value(QLatin1String("obchodniJmeno")));
    v.PravniForma = jText(o.value(QLatin1String("pravniForma"))).left(100);
    v.RegDatum = datum(jText(o.value(QLatin1String("datumVzniku"))));
    const QJsonObject s = o.value(QLatin1String("sidlo")).toObject();
    v.Ulice = uliceSidla(s);
    v.Misto = jText(s.value(QLatin1String("nazevObce"))).left(40);
    // The postcode may arrive as a number or a text, which jText levels out; the text variant is
    // read only when the first key gives nothing.
    v.PSC = jText(s.value(QLatin1String("psc")));
    if (v.PSC.isEmpty()) v.PSC = jText(s.value(QLatin1String("pscTxt")));
    v.PSC = v.PSC.left(10);
    v.Zeme = jText(s.value(QLatin1String("nazevStatu"))).left(20);
    v.KodKraje = jText(s.value(QLatin1String("kodKraje"))).left(10);
    v.NazKraje = jText(s.value(QLatin1String("nazevKraje"))).left(30);
    v.KodOkresu = jText(s.value(QLatin1String("kodOkresu"))).left(10);
    v.NazOkresu = jText(s.value(QLatin1String("nazevOkresu"))).left(30);
    const QJsonObject r = o.value(QLatin1String("seznamRegistraci")).toObject();
    v.zapsanoOR = aktivni(r, "stavZdrojeVr");
    v.zivnostUrad = aktivni(r, "stavZdrojeRzp");
    v.dicRegistrace = aktivni(r, "stavZdrojeDph");
    v.insolvence = aktivni(r, "stavZdrojeIr");
    v.upadce = aktivni(r, "stavZdrojeCeu");
    // A subject counts as active when no readable end date came; "2020-03-31" gives "zaniklý
    // 31.03.2020".
    const QString zanik = datum(jText(o.value(QLatin1String("datumZaniku"))));
    v.StavSubj = zanik.isEmpty() ? QString::fromUtf8("aktivní") : QString::fromUtf8("zaniklý ") + zanik;
    // A general label for now. It must be set before the loop below, which replaces it with the
    // name of the court when a file mark names one.
    if (v.zapsanoOR) v.RegZapis = QString::fromUtf8("veřejný rejstřík");
    for (const QJsonValue& u : o.value(QLatin1String("dalsiUdaje")).toArray()) {
        const QString z = jText(u.toObject().value(QLatin1String("spisovaZnacka")));
        if (z.isEmpty()) continue;
        // "C 1234/KSBR": the section and insert, then the court that keeps the register
        v.RegOV = z.section(QLatin1Char('/'), 0, 0).trimmed().left(20);
        const QString soud = z.section(QLatin1Char('/'), 1).trimmed();
        if (!soud.isEmpty()) v.RegZapis = nazevSoudu(soud).left(50);
        // The first entry with a file mark wins. A mark without a slash fills only RegOV and
        // leaves RegZapis as set above.
        break;
    }
    if (v.upadce) v.Smlouva = QString::fromUtf8("úpadce");
    // For a subject the note collects the activity codes, one on each line; in the error branch
    // above the same field carries the register's message.
    for (const QJsonValue& n : o.value(QLatin1String("czNace")).toArray())
        v.Poznamka += QString::fromUtf8("CZ-NACE ") + jText(n) + QStringLiteral("\r\n");
    // The time of reading by the program's clock, not a date from the answer.
    v.DatZapis = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    v.CasZapis = programtime::timeOfDay().toString(QStringLiteral("HH:mm:ss"));
    return true;
}

QString AdresaDotazuAres(const QString& ico8)
{
    // Trailing slashes are cut so that a base typed as "…/rest/" and one typed as "…/rest" give
    // the same request, without a double slash.
    QString zaklad = AdresaAres();
    while (zaklad.endsWith(QLatin1Char('/'))) zaklad.chop(1);
    return zaklad + QStringLiteral("/ekonomicke-subjekty/") + QString::fromLatin1(QUrl::toPercentEncoding(ico8));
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
    net::HttpRequest q;
    q.url = AdresaDotazuAres(ico8);
    q.headers = {{"Accept", "application/json"}};
    const net::HttpResponse r = net::http(q);
    // Code 0 stands for no HTTP answer at all. This test must come first, because the later ones
    // judge a status and a body that do not exist here.
    if (!r.ok && r.code == 0) {
        // nothing answered: the number is not in question
        ZapisLog(CasLogu() + QStringLiteral(" - ARES ") + q.url + QStringLiteral(": ") + r.error);
        dotazy.Oznameni(QString::fromUtf8("Registr ARES nelze zastihnout, IČO ") + ico8 +
                        QString::fromUtf8(" nebylo ověřeno.\r") + q.url + QLatin1Char('\r') + r.error);
        return false;
    }
    if (r.body.size() > kMaxOdpoved) {
        dotazy.Oznameni(QString::fromUtf8("Odpověď registru ARES je větší než 1 MiB, nebyla načtena !\r") + q.url);
        return false;
    }
    QString chyba;
    // The body is read before the status is judged, since the register's error object can come
    // with an error status and its text tells more than the status.
    const bool precteno = CtiOdpovedAres(r.body, v, &chyba);
    const bool chybaDotazu = r.code >= 400 && r.code < 500;
    // A 404 means an unknown subject even when its body cannot be read. Any other status needs a
    // readable error object and must be a success or 4xx: 400 with such an object ends here with
    // `Cislo` 999, while 503 with the same object goes on to the "try later" message.
    if (r.code == 404 || (precteno && v.Cislo != 0 && (r.ok || chybaDotazu))) {
        // The text has to be taken out before `v` is cleared on the next line. The reset also
        // removes the raw lines, leaving only the code and the message.
        const QString popis = precteno && !v.Poznamka.isEmpty() ? v.Poznamka : r.error;
        v = VypisRegistru{};
        v.Cislo = int(r.code == 404 ? 404 : 999);
        v.Poznamka = popis;
        dotazy.Oznameni(QString::fromUtf8("Subjekt s IČO ") + ico8 + QString::fromUtf8(" registr ARES nezná:\r") + popis);
        return false;
    }
    if (!r.ok) {
        // The reader may have filled `v` from the body of an error answer, so it is emptied before
        // the refusal.
        v = VypisRegistru{};
        dotazy.Oznameni(QString::fromUtf8("Registr ARES odpověděl chybou, zkuste dotaz později:\r") + q.url + QLatin1Char('\r') +
                        r.error);
        return false;
    }
    if (!precteno) {
        v = VypisRegistru{};
        dotazy.Oznameni(QString::fromUtf8("Odpověď registru ARES nelze přečíst:\r") + chyba);
        return false;
    }
    return v.radek;
}

// ---- the Polish register

namespace {

const char* const kNsBir = "http://CIS/BIR/PUBL/2014/07";

// `telo` goes in as it is, so callers must escape the values inside it; the address is escaped
// here. The operation's name completes the action, for example "…/IUslugaBIRzewnPubl/Zaloguj".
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
    // The SOAP 1.2 content type, matching the envelope namespace used in obalkaBIR; the VIES
    // request is SOAP 1.1 and goes as text/xml.
    q.headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
    // The session travels as an HTTP header, not in the envelope. Login and logout pass an empty
    // `sid` and send no such header.
    if (!sid.isEmpty()) q.headers.append({"sid", sid.toUtf8()});
    const net::HttpResponse r = net::http(q);
    if (!r.ok || r.body.size() > kMaxOdpoved) {
        ZapisLog(CasLogu() + QStringLiteral(" - BIR ") + operace + QStringLiteral(": ") +
                 (r.ok ? QStringLiteral("odpověď nad 1 MiB") : r.error));
        return false;
    }
    QString chyba;
    xml::Document d = xml::parse(obalka(r.body), &chyba, kMaxOdpoved);
    // The result element is named after the operation, so "Zaloguj" is answered in
    // "ZalogujResult".
    const QByteArray jmeno = (operace + QStringLiteral("Result")).toLatin1();
    const _xmlNode* n = d.isNull() ? nullptr : najdi(d.root(), jmeno.constData());
    if (!n) {
        ZapisLog(CasLogu() + QStringLiteral(" - BIR ") + operace + QStringLiteral(": ") + chyba);
        return false;
    }
    // An element that is present but empty still counts as success with an empty text, so callers
    // must test the text themselves. On a failure `vysledek` is left untouched.
    vysledek = xml::text(n).trimmed();
    return true;
}

} // namespace

bool CtiDaneBIR(const QString& dane, VypisRegistru& v)
{
    // All refusals come before `v` is reset, so a search without a result leaves the caller's
    // extract as it was, unlike CtiOdpovedAres, which clears it at once.
    if (dane.trimmed().isEmpty()) return false;
    xml::Document d = xml::parse(dane.toUtf8(), nullptr, kMaxOdpoved);
    // With several rows in the result only the first is used, and a row without a Nazwa element
    // counts as not found.
    const _xmlNode* n = d.isNull() ? nullptr : najdi(d.root(), "dane");
    if (!n || !xml::child(n, "Nazwa")) return false;
    auto t = [&](const char* jmeno) { return xml::childText(n, jmeno).trimmed(); };
    v = VypisRegistru{};
    v.radek = true;
    v.Cislo = 0;
    v.Nazev1 = t("Nazwa");
    // Street "Długa", building 5 and flat 3 give "Długa 5/3"; a place without streets uses its own
    // name instead.
    QString ulice = t("Ulica");
    if (ulice.isEmpty()) ulice = t("Miejscowosc");
    if (!t("NrNieruchomosci").isEmpty()) ulice += QLatin1Char(' ') + t("NrNieruchomosci");
    if (!t("NrLokalu").isEmpty()) ulice += QLatin1Char('/') + t("NrLokalu");
    v.Ulice = ulice;
    v.Misto = t("Miejscowosc");
    v.PSC = t("KodPocztowy");
    v.ICO = t("Regon");
    // The prefix is added only to a number that is there, so a firm without one gets an empty
    // field and not a bare "PL".
    v.DIC = t("Nip").isEmpty() ? QString() : QStringLiteral("PL") + t("Nip");
    v.Zeme = QStringLiteral("POLSKO");
    v.DatZapis = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    v.CasZapis = programtime::timeOfDay().toString(QStringLiteral("HH:mm:ss"));
    return true;
}

bool NajdiBIR(const QString& ico, VypisRegistru& v)
{
    // Everything but digits is dropped, so "PL 123-456-32-18" becomes 1234563218, ten digits, and
    // is searched as Nip. Nine or fourteen digits go as Regon; any other length ends here before
    // the register is called.
    QString c;
    for (QChar z : ico)
        if (z >= QLatin1Char('0') && z <= QLatin1Char('9')) c += z;
    QString parametr;
    if (c.size() == 10) parametr = QStringLiteral("Nip");
    else if (c.size() == 9 || c.size() == 14) parametr = QStringLiteral("Regon");
    else return false;
    QString sid;
    // The `||` keeps the order: `sid` is tested only after the call has filled it. An empty
    // session number counts as a failed login, and there is then nothing to log out of.
    if (!volejBIR(QStringLiteral("Zaloguj"),
                  QStringLiteral("<ns:Zaloguj><ns:pKluczUzytkownika>") + xmlText(secrets::value(QString::fromLatin1(kTajemstviBIR))) +
                      QStringLiteral("</ns:pKluczUzytkownika></ns:Zaloguj>"),
                  QString(), sid) ||
        sid.isEmpty())
        return false;
    QString dane;
    // The outcome is kept rather than returned at once, so the session is closed after a failed
    // search too. `c` needs no escaping, as it holds digits only.
    const bool ok = volejBIR(QStringLiteral("DaneSzukaj"),
                             QStringLiteral("<ns:DaneSzukaj><ns:pParametryWyszukiwania><dat:") + parametr +
                                 QLatin1Char('>') + c + QStringLiteral("</dat:") + parametr +
                                 QStringLiteral("></ns:pParametryWyszukiwania></ns:DaneSzukaj>"),
                             sid, dane);
    QString nic;
    // The logout names the session in its body. Its outcome does not affect the result; a failure
    // is merely logged by volejBIR.
    volejBIR(QStringLiteral("Wyloguj"),
             QStringLiteral("<ns:Wyloguj><ns:pIdentyfikatorSesji>") + xmlText(sid) +
                 QStringLiteral("</ns:pIdentyfikatorSesji></ns:Wyloguj>"),
             QString(), nic);
    return ok && CtiDaneBIR(dane, v);
}

// ---- VIES

QByteArray PozadavekVIES(const QString& dic, const QString& vlastniDic)
{
    // The split below goes by position alone: "CZ12345678" gives "CZ" and "12345678". Nothing is
    // trimmed or checked here, so a leading space would shift both parts; callers pass trimmed
    // numbers.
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
    // A fault is looked for before the response, and its faultstring is preferred to the element's
    // whole text. `chyba` can still end up empty, which KontrolaVIES covers with the status text.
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
    // Line ends are first brought to "\n" and then widened; replacing "\n" directly would turn an
    // existing "\r\n" into "\r\r\n".
    adresa.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    adresa.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The order is fixed, because KontrolaVIESFirmy reads the first line as the verdict and the
    // second as the number. An XML boolean may be written "true" or "1", so both are accepted. The
    // address stays one item even when it holds line breaks, and a number found invalid is still a
    // successful reading, with "NE".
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
    net::HttpRequest q;
    q.url = AdresaVIES();
    q.post = true;
    // The program's own VAT number goes along as the requester.
    q.body = PozadavekVIES(dic, TH002.DIC.str().trimmed());
    q.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"Accept", "text/xml"}};
    const net::HttpResponse r = net::http(q);
    bool ok = false;
    if (r.body.size() > kMaxOdpoved) chyba = QString::fromUtf8("odpověď služby je větší než 1 MiB");
    else if (!r.ok && r.code == 0) {
        // Nothing answered: the number was not checked, it is not wrong.
        const QString zprava = QString::fromUtf8("Službu VIES nelze zastihnout, DIČ ") + dic + QString::fromUtf8(" nebylo ověřeno.");
        ZapisLog(CasLogu() + QStringLiteral(" - VIES ") + q.url + QStringLiteral(": ") + r.error);
        dotazy.Oznameni(zprava);
        // Returns before the shared failure handling below, so a number that was never checked
        // gets no row in the change log.
        return {zprava};
    } else if (!r.ok) {
        // a SOAP fault comes with an error status: its text says more than the status
        QStringList nic;
        // The rows go to a throwaway list, so an answer under an error status never passes as a
        // result. When it holds no fault text, the HTTP error takes its place.
        if (CtiOdpovedVIES(r.body, nic, chyba) || chyba.isEmpty()) chyba = r.error;
    } else ok = CtiOdpovedVIES(r.body, radky, chyba);
    if (ok) return radky;
    const QString zprava = QString::fromUtf8("Chyba při kontrole DIČ: ") + dic + QStringLiteral(" (VIES)");
    // Without a data module the change log is skipped, but the log and the message still get the
    // failure.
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
    // The single line of a failed check never equals "ANO", so a failure returns false just as an
    // invalid number does. A caller that must tell them apart looks at the lines in `vysledek`:
    // six after a check, one after a failure.
    const bool platny = !radky.isEmpty() && radky.first() == QLatin1String("ANO");
    if (vysledek) *vysledek = radky;
    if (ukaz || platny) {
        // After a completed check the message shows the number as the service returned it; after a
        // failure there is no such line and the typed one is used.
        const QString cislo = radky.size() >= 6 ? radky.at(1) : dic.trimmed();
        dotazy.Oznameni(QString::fromUtf8("VIES - kontrola DIČ firmy ") + cislo + QStringLiteral(":\r") +
                        radky.join(QLatin1Char('\r')));
    }
    return platny;
}

} // namespace registr
