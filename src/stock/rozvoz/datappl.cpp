/*
 * Talks to PPL's web service over SOAP and prepares its data in text form. KrokPPLMyApi sends all
 * parcels in a single CreatePackages call, reads a result for each item from the answer, notes the
 * refused parcels in the batch and writes a protocol file. Requests are built with an XML writer
 * and pass through one common call, which can also log them with the password masked.
 * StavSluzbyPPL uses the same path to ask for the service's state. The functions at the end read
 * sent parcels back from table S254 and lay parcels out as tab-separated texts.
 */
#include "stock/rozvoz/datappl.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "platform/programtime.h"

namespace stock::baliky {

namespace {

// The SOAP 1.1 envelope namespace; the text/xml content type and the SOAPAction header in `volej`
// belong to the same version and would have to change with it.
const char* const kSoap = "http://schemas.xmlsoap.org/soap/envelope/";

// Chooses the product code and the SD flag in the request and the counter in the batch, so a
// change here moves all three.
bool typB(const ZasilkaDat& z) { return z.typ.trimmed() == QLatin1String("B"); }

// A text of a line of the files: no tab or line break may shift its columns.
QString bezOddelovacu(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return r;
}

// A message of a call kept, when the settings ask for it, masked; a log that
// cannot be written is no reason to fail the call.
void zaznamenej(const NastaveniPPL& n, const char* druh, const QByteArray& zprava, const QDateTime& cas)
{
    // An empty folder setting switches the log off.
    if (n.slozkaZprav.trimmed().isEmpty()) return;
    QDir().mkpath(n.slozkaZprav);
    // The name is exact to the second and opening for writing truncates, so a second call within
    // the same second replaces the earlier messages.
    QFile f(QDir(n.slozkaZprav).filePath(QStringLiteral("ppl_%1_%2.txt").arg(QLatin1String(druh), cas.toString(QStringLiteral("yyyyMMdd_hhmmss")))));
    // Masking has to stay on this path, since a CreatePackages request carries the account's
    // password as plain text.
    if (f.open(QIODevice::WriteOnly)) f.write(ZamaskovanaZpravaPPL(zprava));
}

// One call of operation `operace` with its request; the answer as it came.
net::HttpResponse volej(const NastaveniPPL& n, const QString& operace, const QByteArray& zadost)
{
    // Taken once, so the request and its answer get the same time in their file names and can be
    // paired.
    const QDateTime cas = programtime::now();
    // Logged before the call, so the request is kept even when no connection is made; an answer is
    // logged only when there was one.
    zaznamenej(n, "request", zadost, cas);
    net::HttpRequest q;
    q.url = n.adresa;
    q.post = true;
    q.body = zadost;
    // SOAP 1.1 wants the action in double quotes, hence the quote characters around the value.
    q.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + AkcePPL(n, operace).toUtf8() + '"'}};
    const net::HttpResponse o = net::http(q);
    if (o.connected) zaznamenej(n, "response", o.body, cas);
    return o;
}

} // namespace

QByteArray ZamaskovanaZpravaPPL(const QByteArray& zprava)
{
    // Group 1 is the opening tag with any prefix and attributes, group 2 the start of the closing
    // one; the text between them is replaced, so <Password>abc</Password> becomes
    // <Password>***</Password>. A "<" inside the password does not end the match early, because
    // the writer has escaped it as &lt;.
    static const QRegularExpression heslo(QStringLiteral("(<(?:[A-Za-z0-9_]+:)?Password\\b[^>]*>)[^<]*(</)"));
    return QString::fromUtf8(zprava).replace(heslo, QStringLiteral("\\1***\\2")).toUtf8();
}

QByteArray ZadostStavuPPL(const NastaveniPPL& n)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    // Declared before the envelope starts, so the prefix lands on the envelope and its elements
    // use it. The service's own namespace becomes the default on Body, so the elements within go
    // without a prefix.
    w.writeStartDocument();
    w.writeNamespace(QString::fromLatin1(kSoap), QStringLiteral("soap"));
    w.writeStartElement(QString::fromLatin1(kSoap), QStringLiteral("Envelope"));
    w.writeStartElement(QString::fromLatin1(kSoap), QStringLiteral("Body"));
    w.writeDefaultNamespace(n.jmennyProstor);
    w.writeEmptyElement(n.jmennyProstor, QStringLiteral("IsHealtly"));
    // Closes Body and Envelope too, which are still open here.
    w.writeEndDocument();
    return out;
}

// Checks the address but not the account, as this request carries no user or password. On failure
// the result is empty and `chyba` says why.
QString StavSluzbyPPL(const NastaveniPPL& n, QString& chyba)
{
    const QString host = QUrl(n.adresa).host();
    if (!n.adresa.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        chyba = QStringLiteral("Adresa služby PPL (%1) musí začínat https:// !").arg(n.adresa.left(80));
        return {};
    }
    const net::HttpResponse o = volej(n, QStringLiteral("IsHealtly"), ZadostStavuPPL(n));
    if (!o.connected) {
        chyba = QStringLiteral("Služba PPL (%1) neodpovídá: %2").arg(host, o.error);
        return {};
    }
    QXmlStreamReader r(o.body);
    while (!r.atEnd()) {
        r.readNext();
        // Compared by local name, so the prefix the service chooses does not matter.
        if (r.isStartElement() && r.name() == QLatin1String("IsHealtlyResult")) return r.readElementText();
    }
    chyba = QStringLiteral("Služba PPL (%1) nevrátila stav (HTTP %2) !").arg(host).arg(o.code);
    return {};
}

// Reports the first setting found missing, or an empty text when all are there. The user name is
// trimmed for the test but the password is not, so one made of spaces counts as set.
QString ChybaNastaveniPPL(const NastaveniPPL& n)
{
    if (!n.adresa.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QStringLiteral("Adresa služby PPL (%1) musí začínat https:// !").arg(n.adresa.left(80));
    if (n.jmennyProstor.trimmed().isEmpty()) return QStringLiteral("Není nastaven jmenný prostor služby PPL !");
    if (n.uzivatel.trimmed().isEmpty() || n.heslo.isEmpty()) return QStringLiteral("Není nastaven účet služby PPL !");
    return {};
}

QString AkcePPL(const NastaveniPPL& n, const QString& operace)
{
    // The namespace must come without a slash at its end, or the action would have two in a row.
    return n.jmennyProstor + QStringLiteral("/IMyApi2/") + operace;
}

QByteArray ZadostPPL(const QList<ZasilkaDat>& zasilky, const NastaveniPPL& n)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(QString::fromLatin1(kSoap), QStringLiteral("soap"));
    w.writeStartElement(QString::fromLatin1(kSoap), QStringLiteral("Envelope"));
    w.writeStartElement(QString::fromLatin1(kSoap), QStringLiteral("Body"));
    w.writeDefaultNamespace(n.jmennyProstor);
    w.writeStartElement(n.jmennyProstor, QStringLiteral("CreatePackages"));
    auto prvek = [&](const char* jmeno, const QString& text) { w.writeTextElement(n.jmennyProstor, QString::fromLatin1(jmeno), text); };
    auto zacni = [&](const char* jmeno) { w.writeStartElement(n.jmennyProstor, QString::fromLatin1(jmeno)); };
    zacni("Auth");
    // An empty, non-numeric or too large customer number is sent as 1 instead of stopping the
    // batch.
    bool ok = false;
    const int cust = n.zakaznik.trimmed().toInt(&ok);
    prvek("CustId", QString::number(ok ? cust : 1));
    prvek("Password", n.heslo);
    prvek("UserName", n.uzivatel);
    w.writeEndElement();
    prvek("CustomerUniqueImportId", QString());
    zacni("Packages");
    for (const ZasilkaDat& z : zasilky) {
        const bool dobirka = z.druh == QLatin1String("D");
        zacni("MyApiPackageIn");
        prvek("PackNumber", z.ckod);
        // Type and cash on delivery together pick the code: type B gives 1, or 2 with cash on
        // delivery; any other type gives 13, or 14.
        prvek("PackProductType", typB(z) ? (dobirka ? QStringLiteral("2") : QStringLiteral("1"))
                                         : (dobirka ? QStringLiteral("14") : QStringLiteral("13")));
        prvek("DepoCode", n.depo);
        zacni("Recipient");
        prvek("City", z.misto);
        prvek("Contact", z.nazev1);
        prvek("Country", QStringLiteral("CZ"));
        prvek("Email", z.email);
        prvek("Name", z.nazev1);
        prvek("Name2", z.nazev2);
        prvek("Phone", z.telefon);
        prvek("Street", z.ulice);
        prvek("ZipCode", z.psc);
        w.writeEndElement();
        // The payment block exists just for cash on delivery, with the invoice number as its
        // variable symbol.
        if (dobirka) {
            zacni("PaymentInfo");
            prvek("CodCurrency", QStringLiteral("CZK"));
            prvek("CodPrice", z.pkcd.toString(2));
            prvek("CodVarSym", QString::number(z.faktura));
            w.writeEndElement();
        }
        zacni("PackagesExtNums");
        zacni("MyApiPackageExtNum");
        prvek("Code", QStringLiteral("CUST"));
        prvek("ExtNumber", QString::number(z.faktura));
        w.writeEndElement();
        w.writeEndElement();
        zacni("Flags");
        zacni("MyApiFlag");
        prvek("Code", QStringLiteral("SD"));
        // The reverse of typB: type B sends false, everything else true.
        prvek("Value", typB(z) ? QStringLiteral("false") : QStringLiteral("true"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    zacni("ReturnChannel");
    prvek("Type", QString());
    prvek("Format", QString());
    prvek("Address", QString());
    w.writeEndElement();
    // These three close CreatePackages, Body and Envelope, in that order; an element opened above
    // needs its own end before them.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Having no value means a refusal or an unreadable answer, with `chyba` filled; an empty list is a
// proper answer that names no items.
std::optional<QList<PolozkaPPL>> CtiOdpovedPPL(const QByteArray& odpoved, QString& chyba)
{
    QXmlStreamReader r(odpoved);
    QList<PolozkaPPL> l;
    bool obalka = false, vysledek = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        // A view into the reader's own buffer, valid until the next read; the comparisons below
        // are therefore all made before the reader moves on.
        const QStringView jmeno = r.name();
        if (jmeno == QLatin1String("Envelope")) obalka = true;
        else if (jmeno == QLatin1String("Fault")) {
            QString text;
            // Reads to the end of the fault to pick up its text; without a faultstring the message
            // simply ends after the colon.
            while (!r.atEnd() && !(r.isEndElement() && r.name() == QLatin1String("Fault"))) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("faultstring")) text = r.readElementText();
            }
            chyba = QStringLiteral("Služba PPL odmítla dávku: %1").arg(text.left(200));
            return std::nullopt;
        } else if (jmeno == QLatin1String("CreatePackagesResult")) {
            vysledek = true;
        } else if (jmeno == QLatin1String("ItemResult")) {
            PolozkaPPL p;
            while (!r.atEnd() && !(r.isEndElement() && r.name() == QLatin1String("ItemResult"))) {
                r.readNext();
                if (!r.isStartElement()) continue;
                // readElementText leaves the reader at the end of that child, so the loop goes on
                // with its next sibling.
                if (r.name() == QLatin1String("Code")) p.kod = r.readElementText().trimmed();
                else if (r.name() == QLatin1String("ItemKey")) p.klic = r.readElementText().trimmed();
                else if (r.name() == QLatin1String("Message")) p.zprava = r.readElementText().trimmed();
            }
            l << p;
        }
    }
    // An answer cut off midway raises a reader error, so the items read before the break are not
    // passed on as a complete result.
    if (r.hasError() || !obalka || !vysledek) {
        chyba = QStringLiteral("Služba PPL nedala čitelnou odpověď !");
        return std::nullopt;
    }
    return l;
}

QString ProtokolPPL(const QList<PolozkaPPL>& polozky, int& chyb)
{
    chyb = 0;
    QStringList r;
    for (const PolozkaPPL& p : polozky) {
        // Fixed columns of 11, 4 and 80 characters with a space between, 97 in all; longer texts
        // are cut and shorter ones padded.
        r << p.klic.left(11).leftJustified(11) + QLatin1Char(' ') + p.kod.left(4).leftJustified(4) + QLatin1Char(' ')
                 + p.zprava.left(80).leftJustified(80);
        // A code of 1 or more is an error. An empty or non-numeric code converts to 0 and counts
        // as accepted; KrokPPLMyApi::proved applies the same limit when it marks refused parcels,
        // and the two must agree.
        if (p.kod.toInt() >= 1) ++chyb;
    }
    return r.isEmpty() ? QString() : r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

KrokDopravce::Vysledek KrokPPLMyApi::proved(db::Transaction&, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    if (zasilky.isEmpty()) return Vysledek::Nic;
    chyba = ChybaNastaveniPPL(nastaveni);
    if (!chyba.isEmpty()) return Vysledek::Chyba;
    // The folder is checked before the call, because once the parcels are sent the protocol needs
    // a place to be written.
    if (!SlozkaZasilekExistuje(slozka, chyba)) return Vysledek::Chyba;
    const QDir dir(slozka);
    const net::HttpResponse o = volej(nastaveni, QStringLiteral("CreatePackages"), ZadostPPL(zasilky, nastaveni));
    if (!o.connected) {
        chyba = QStringLiteral("Služba PPL není dostupná: %1").arg(o.error);
        return Vysledek::Chyba;
    }
    const std::optional<QList<PolozkaPPL>> polozky = CtiOdpovedPPL(o.body, chyba);
    if (!polozky) return Vysledek::Chyba;
    int chyb = 0;
    const QString protokol = ProtokolPPL(*polozky, chyb);
    // a refused parcel is not the carrier's yet: it stays for the next send
    for (const PolozkaPPL& p : *polozky) {
        if (p.kod.toInt() < 1) continue;
        for (const ZasilkaDat& z : zasilky)
            if (z.ckod.trimmed() == p.klic.trimmed()) davka.odmitnute.insert(z.id);
    }
    const QString soubor =
        dir.filePath(QStringLiteral("ppl_") + davka.cas.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".txt"));
    const QByteArray data = codepage::encode(protokol, "windows-1250");
    if (!ZapisSouborZasilek(soubor, data, chyba)) return Vysledek::Chyba;
    // Counted by type, not by cash on delivery, and with the refused parcels included.
    for (const ZasilkaDat& z : zasilky) (typB(z) ? davka.pocetB : davka.pocetD) += 1;
    // The second entry is a text with the number of errors, not a file, so `nazvy` has one entry
    // more than `data`.
    davka.nazvy = {soubor, QStringLiteral("Počet chyb: %1").arg(chyb)};
    davka.data = {data};
    // Refused parcels do not fail the step: it still ends as Hotovo and the user gets a warning
    // with the path of the protocol.
    if (chyb > 0)
        upozorneni = QStringLiteral("V odeslaných datech zásilek byly nalezeny chyby (%1) !\nZkontrolujte protokol v souboru: %2")
                         .arg(chyb)
                         .arg(soubor);
    return Vysledek::Hotovo;
}

QList<ZasilkaDat> NactiOdeslanePPL(db::Transaction& tr, const QDateTime& odeslano)
{
    // DATEMAIL is compared for equality, so the time must be exactly the stored one, such as a
    // value from NactiArchivPPL. The left join keeps parcels whose invoice has no row in H023.
    db::Query q(tr, QStringLiteral("select A.*, F.ICO\n"
                                   "  from S254 A left join H023 F on F.Faktura = A.Faktura\n"
                                   " where (A.DATEMAIL = :DAT1) and (A.ZpusDopr starting 'PPL')\n"
                                   " order by A.Faktura, A.CKod"));
    q.ParamByName(QStringLiteral("DAT1")).setDateTime(odeslano);
    QList<ZasilkaDat> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) l << ZasilkaZDotazu(q);
    return l;
}

QList<OdeslaniPPL> NactiArchivPPL(db::Transaction& tr)
{
    // Parcels sent together share one DATEMAIL, so each group is one sending, with its lowest and
    // highest parcel code. The newest comes first and the last 30 days are covered.
    db::Query q(tr, QStringLiteral("SELECT DATEMAIL, MIN(CKOD) AS CKODMIN, MAX(CKOD) AS CKODMAX FROM S254\n"
                                   "  WHERE (DATEMAIL IS NOT NULL) AND (DATEMAIL > CURRENT_DATE - 30) AND (ZpusDopr starting 'PPL')\n"
                                   "  GROUP BY DATEMAIL\n  ORDER BY DATEMAIL DESCENDING"));
    QList<OdeslaniPPL> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << OdeslaniPPL{q.field(0).AsDateTime(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()};
    return r;
}

QStringList SouboryPPL()
{
    // The order is that of the texts from TextySouboruPPL; change both together.
    return {QStringLiteral("ppl_bal.txt"), QStringLiteral("ppl_dob.txt"), QStringLiteral("ppl_balx.txt"), QStringLiteral("ppl_dobx.txt")};
}

QStringList TextySouboruPPL(const QList<ZasilkaDat>& zasilky)
{
    QStringList t(4);
    for (const ZasilkaDat& z : zasilky) {
        const bool dobirka = z.druh == QLatin1String("D");
        // Either sign is enough: a parcel code starting with 2, or the transport "PPL SK".
        const bool sk = z.ckod.startsWith(QLatin1Char('2')) || z.zpusDopr == QLatin1String("PPL SK");
        // Six columns parted by tabs. Name, street and town share one, joined by commas, and are
        // cleaned after joining so that no part can break the line.
        QString r = QStringList{bezOddelovacu(z.ckod), z.pkcd.toString(2, QLatin1Char(',')), bezOddelovacu(z.psc),
                                bezOddelovacu(z.nazev1 + QLatin1Char(',') + z.nazev2 + QLatin1Char(',') + z.ulice + QLatin1Char(',') + z.misto),
                                bezOddelovacu(z.telefon), QString::number(z.faktura)}
                        .join(QLatin1Char('\t'));
        if (sk) r += QStringLiteral("\tSK\tCZK");
        // The index is 2 for SK plus 1 for cash on delivery, so an SK parcel paid on delivery goes
        // to 3, ppl_dobx.txt. A file without parcels keeps an empty text.
        t[(sk ? 2 : 0) + (dobirka ? 1 : 0)] += r + QStringLiteral("\r\n");
    }
    return t;
}

} // namespace stock::baliky
