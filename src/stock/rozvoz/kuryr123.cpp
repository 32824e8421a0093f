/*
 * Sends the parcels of one UZEL to the courier's order service and writes the returned order
 * numbers back to them. Rows of S294 are gathered into one order per invoice, turned into a JSON
 * body, saved to the work folder and posted; the answer is saved too before it is read. Numbers
 * are paired with invoices by position, so the order list must keep its sequence from reading to
 * update. Failures are thrown as TOdmitnutiUkonu, and nothing here commits, so the caller decides
 * about the transaction. A test entry posts the saved request again without touching the database.
 */
#include "stock/rozvoz/kuryr123.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "shared/text/texts.h"

namespace stock::baliky {

namespace {

// PosliObjednavky123 writes this file and TestObjednavek123 reads it back, so both must be given
// the same folder.
const QString kPozadavek = QStringLiteral("orders123_request.json");
const QString kOdpoved = QStringLiteral("orders123_response.json");
const QString kChybaPozadavku = QStringLiteral("Požadavek \"order\" pro 123kuryr skončil s chybou");

QString bezDiakritiky(const QString& s) { return OdstranDiakritiku(s.trimmed()); }

// Builds the JSON of one invoice: one item with a weight for each parcel, and the recipient's name
// and address without diacritics. The sender is given by the customer number, with the label
// fields left empty.
QJsonObject objednavka(const Objednavka123& o, qint64 zakaznik)
{
    QJsonArray polozky;
    for (const Currency& v : o.vahy) polozky.append(QJsonObject{{QStringLiteral("weight"), v.toDouble()}});
    // The second name serves as the contact person; when it is blank the first name is used, so
    // the field is not left empty while a name is known.
    const QString kontakt = o.nazev2.trimmed().isEmpty() ? o.nazev1 : o.nazev2;
    const QJsonObject etiketa{{QStringLiteral("name"), QString()},
                              {QStringLiteral("street"), QString()},
                              {QStringLiteral("zip"), QString()},
                              {QStringLiteral("city"), QString()},
                              {QStringLiteral("country"), QString()}};
    return QJsonObject{
        {QStringLiteral("clientOrderNumber"), o.klient},
        {QStringLiteral("dateOfCall"), o.datum.toString(QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("cashOnDelivery"), o.dobirka ? o.pkcd.toDouble() : 0.0},
        {QStringLiteral("cashOnDeliveryVarSymbol"), QString::number(o.faktura)},
        {QStringLiteral("cashOnDeliveryIban"), QString()},
        {QStringLiteral("note"), QString()},
        {QStringLiteral("sender"), QJsonObject{{QStringLiteral("id"), zakaznik}, {QStringLiteral("type"), 0},
                                               {QStringLiteral("etiket"), etiketa}}},
        {QStringLiteral("recipient"),
         QJsonObject{{QStringLiteral("name"), bezDiakritiky(o.nazev1).remove(QLatin1Char('"'))},
                     {QStringLiteral("street"), bezDiakritiky(o.ulice)},
                     {QStringLiteral("zip"), o.psc.trimmed()},
                     {QStringLiteral("city"), bezDiakritiky(o.misto)},
                     {QStringLiteral("country"), QStringLiteral("CZ")},
                     {QStringLiteral("phone"), o.telefon.trimmed()},
                     {QStringLiteral("contactPerson"), bezDiakritiky(kontakt)},
                     {QStringLiteral("mail"), o.email.trimmed()}}},
        {QStringLiteral("items"), polozky},
        {QStringLiteral("insurance"), QJsonObject{{QStringLiteral("enabled"), 0}, {QStringLiteral("orderValue"), 0}}},
        {QStringLiteral("services"), QJsonObject{{QStringLiteral("gdd"), false}, {QStringLiteral("d12"), false},
                                                 {QStringLiteral("sAdvice"), true}, {QStringLiteral("tAdvice"), true}}},
    };
}

// A file of the work folder written whole (the folder made when missing).
void ulozSoubor(const QString& slozka, const QString& jmeno, const QByteArray& obsah)
{
    // The result is not tested here, because a folder that could not be made shows up as a failed
    // open below.
    QDir().mkpath(slozka);
    QSaveFile f(QDir(slozka).filePath(jmeno));
    // QSaveFile writes to a temporary file and replaces the target on commit. A failed open, a
    // short write or a failed commit therefore leaves an earlier file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw TOdmitnutiUkonu(QStringLiteral("Soubor %1 nelze zapsat !").arg(QDir(slozka).filePath(jmeno)), false);
}

// The body POSTed to the order path; the answer's body. A failed call is
// refused with the service's words, never with the account's password.
QByteArray posli(const Nastaveni123& n, const QByteArray& telo)
{
    // Trailing slashes are removed so that exactly one stands between the configured base and the
    // path added below.
    QString adresa = n.adresa.trimmed();
    while (adresa.endsWith(QLatin1Char('/'))) adresa.chop(1);
    net::HttpRequest q;
    q.url = adresa + QStringLiteral("/atol-api/order");
    q.user = n.uzivatel;
    q.password = n.heslo;
    q.post = true;
    q.body = telo;
    q.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    const net::HttpResponse o = net::http(q);
    // A completed call is not enough: a status outside 200 to 299 is refused as well. With no
    // error text the status itself is reported, for example "HTTP 500".
    if (!o.ok || o.code < 200 || o.code >= 300) {
        const QString duvod = o.error.isEmpty() ? QStringLiteral("HTTP %1").arg(o.code) : o.error;
        throw TOdmitnutiUkonu(kChybaPozadavku + QStringLiteral(" !\n") + duvod.left(300));
    }
    return o.body;
}

} // namespace

// Returns an empty text when the settings will do, otherwise the message to show. The service
// settings are checked first, then the customer number, which must be a whole number above zero:
// "12a" and "0" are both refused.
QString ChybaObjednavek123(const NastaveniObjednavek123& n)
{
    const QString chyba = ChybaNastaveni123(n.sluzba);
    if (!chyba.isEmpty()) return chyba;
    bool cislo = false;
    const qint64 z = n.zakaznik.trimmed().toLongLong(&cislo);
    if (!cislo || z <= 0)
        return QStringLiteral("Číslo zákazníka u 123kurýr (K123_cust = \"%1\") není kladné celé číslo !").arg(n.zakaznik.left(30));
    return {};
}

// Returns one order per invoice of the given UZEL, sorted by invoice number, with one weight for
// each parcel code. Calling it is not a pure read, since every order takes a new number from the
// generator.
QList<Objednavka123> NactiObjednavky123(db::Transaction& tr, int uzel)
{
    // The max() calls reduce the rows of an invoice to a single value per column. The left join
    // keeps an invoice that has no row in H023, whose e-mail is then null.
    db::Query q(tr, QStringLiteral(
        "select A.FAKTURA, max(A.DATUM) as DATUM, max(A.DRUH) as DRUH, max(A.NAZEV1) as NAZEV1, max(A.NAZEV2) as NAZEV2,\n"
        "       max(A.ULICE) as ULICE, max(A.MISTO) as MISTO, max(A.PSC) as PSC, max(A.TELEFON) as TELEFON,\n"
        "       max(A.PKCD) as PKCD, max(F.EMAIL) as EMAIL\n"
        "  from S294 A left join H023 F on F.FAKTURA = A.FAKTURA\n"
        " where A.UZEL = :UZEL\n"
        " group by A.FAKTURA\n"
        " order by A.FAKTURA"));
    q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    // Weights are summed in a query of their own, away from the join, so several H023 rows for an
    // invoice cannot multiply them. A parcel with 2 pieces of 1.5 and 1 piece of 0.5 weighs 3.5.
    db::Query baliky(tr, QStringLiteral("select A.CKOD, sum(A.MNOZ * A.VAHA) as VAHACELK from S294 A\n"
                                        " where A.UZEL = :UZEL\n"
                                        "   and A.FAKTURA = :FAKTURA\n"
                                        " group by A.FAKTURA, A.CKOD\n"
                                        " order by A.CKOD"));
    // A Firebird generator works outside transactions: a rollback does not give the number back,
    // so client order numbers may have gaps but do not repeat through a rollback.
    db::Query klient(tr, QStringLiteral("select gen_id(K123_ID, 1) from RDB$DATABASE"));
    QList<Objednavka123> l;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString(); };
        Objednavka123 o;
        o.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        o.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime().date();
        o.dobirka = pole("DRUH").trimmed() == QLatin1String("D");
        o.pkcd = q.FieldByName(QStringLiteral("PKCD")).AsCurrency();
        o.nazev1 = pole("NAZEV1");
        o.nazev2 = pole("NAZEV2");
        o.ulice = pole("ULICE");
        o.misto = pole("MISTO");
        o.psc = pole("PSC");
        o.telefon = pole("TELEFON");
        o.email = pole("EMAIL");
        baliky.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
        baliky.ParamByName(QStringLiteral("FAKTURA")).setInt64(o.faktura);
        for (baliky.ExecQuery(); !baliky.Eof(); baliky.Next()) o.vahy << baliky.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
        // Closed so that the next invoice can set the parameters and execute the same prepared
        // query again.
        baliky.Close();
        klient.ExecQuery();
        o.klient = QString::number(klient.field(0).AsInt64());
        klient.Close();
        l << o;
    }
    return l;
}

// Keeps the sequence of the list in the "orders" array, which the pairing of the answer relies on.
// The customer number is converted without a check, and a text that is no number would become 0,
// so ChybaObjednavek123 has to be called first.
QByteArray TeloObjednavek123(const QList<Objednavka123>& objednavky, const QString& zakaznik)
{
    QJsonArray a;
    for (const Objednavka123& o : objednavky) a.append(objednavka(o, zakaznik.trimmed().toLongLong()));
    return QJsonDocument(QJsonObject{{QStringLiteral("orders"), a}}).toJson(QJsonDocument::Indented);
}

// Reads the order numbers from the answer. Success is told by chyba, not by the list: an empty
// orderNumbers array gives an empty list and no error. On success chyba is left untouched, so it
// must be empty when passed in.
QStringList CislaObjednavek123(const QByteArray& odpoved, QString& chyba)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(odpoved, &e);
    // Two cases are refused together: text that is not JSON, reported with the parser's words, and
    // valid JSON with something other than an object at the top, such as an array.
    if (e.error != QJsonParseError::NoError || !d.isObject()) {
        chyba = QStringLiteral("Odpověď 123kurýr není objekt JSON (%1) !").arg(e.error != QJsonParseError::NoError ? e.errorString() : QStringLiteral("jiný typ"));
        return {};
    }
    const QJsonValue v = d.object().value(QStringLiteral("orderNumbers"));
    if (!v.isArray()) {
        chyba = QStringLiteral("Odpověď 123kurýr neobsahuje seznam orderNumbers !");
        return {};
    }
    QStringList l;
    for (const QJsonValue& c : v.toArray())
        if (c.isString()) l << c.toString();
    return l;
}

// The steps run from the settings check through reading, saving and posting to the update of S294.
// An exception during the update can leave earlier invoices already changed in tr, so the caller
// must roll back; that undoes the database changes, not the call already made.
void PosliObjednavky123(db::Transaction& tr, int uzel, const NastaveniObjednavek123& n, const QString& slozka)
{
    const QString chybaNastaveni = ChybaObjednavek123(n);
    if (!chybaNastaveni.isEmpty()) throw TOdmitnutiUkonu(chybaNastaveni, false);
    const QList<Objednavka123> objednavky = NactiObjednavky123(tr, uzel);
    // With no invoice there is no call, and the files of the previous run stay in the folder.
    if (objednavky.isEmpty()) return;
    const QByteArray telo = TeloObjednavek123(objednavky, n.zakaznik);
    // Saved before the call, so the request is on disk even when the call fails.
    ulozSoubor(slozka, kPozadavek, telo);
    const QByteArray odpoved = posli(n.sluzba, telo);
    // Saved before parsing, so an answer that cannot be read can still be looked at.
    ulozSoubor(slozka, kOdpoved, odpoved);
    QString chyba;
    const QStringList cisla = CislaObjednavek123(odpoved, chyba);
    if (!chyba.isEmpty()) throw TOdmitnutiUkonu(kChybaPozadavku + QStringLiteral(" !\n") + chyba);
    // paired by position: an invoice left without its order would go out as
    // a parcel the courier never heard of
    db::Query u(tr, QStringLiteral("update S294 set SortCode = :CKodN where (Faktura = :Faktura) and (Uzel = :Uzel)"));
    // With three invoices and two numbers the first two are updated and the third throws. The
    // update goes by invoice and UZEL, so the parcels of one invoice share its order number.
    for (int i = 0; i < objednavky.size(); ++i) {
        const int64_t faktura = objednavky[i].faktura;
        if (i >= cisla.size() || cisla[i].trimmed().isEmpty())
            throw TOdmitnutiUkonu(QStringLiteral("123kurýr nevrátil číslo objednávky pro fakturu %1 - balíky nebyly zapsány !").arg(faktura));
        // Checked before the parameter is set, so an overlong number is refused with its invoice
        // named and is neither cut nor passed to the database.
        if (cisla[i].size() > 30)
            throw TOdmitnutiUkonu(QStringLiteral("Číslo objednávky 123kurýr pro fakturu %1 je delší než 30 znaků !").arg(faktura));
        u.ParamByName(QStringLiteral("CKodN")).setString(cisla[i]);
        u.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        u.ParamByName(QStringLiteral("Uzel")).setInteger(uzel);
        u.ExecQuery();
    }
}

// Posts the request saved in the folder as it stands and returns the order numbers. It is a real
// call to the same service path, and its answer replaces the saved one.
QStringList TestObjednavek123(const NastaveniObjednavek123& n, const QString& slozka)
{
    // Only the service settings are checked, because the customer number is already inside the
    // saved body.
    const QString chybaNastaveni = ChybaNastaveni123(n.sluzba);
    if (!chybaNastaveni.isEmpty()) throw TOdmitnutiUkonu(chybaNastaveni, false);
    QFile f(QDir(slozka).filePath(kPozadavek));
    if (!f.open(QIODevice::ReadOnly)) throw TOdmitnutiUkonu(QStringLiteral("Soubor %1 nelze otevřít !").arg(f.fileName()), false);
    const QByteArray odpoved = posli(n.sluzba, f.readAll());
    ulozSoubor(slozka, kOdpoved, odpoved);
    QString chyba;
    const QStringList cisla = CislaObjednavek123(odpoved, chyba);
    if (!chyba.isEmpty()) throw TOdmitnutiUkonu(kChybaPozadavku + QStringLiteral(" !\n") + chyba, false);
    return cisla;
}

} // namespace stock::baliky
