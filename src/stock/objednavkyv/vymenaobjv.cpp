/*
 * Exchanges one supplier order with the supplier's web service and writes the result back. The
 * order, its lines and the service definition are read first; then the XML document is sent or the
 * state asked, the answer is parsed, and the outcome is written in one later unit of work. ZapisVY
 * carries that outcome between the halves: its flags decide how much is written, from a bare
 * history row up to the confirmed lines. The answer parser stands alone and touches no database.
 * For a single exchange the return code tells how far it got, and the user's messages depend on
 * the ukaz flag.
 */
#include "stock/objednavkyv/vymenaobjv.h"
#include <QDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "platform/safefile.h"
#include "platform/secrets.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/transfer/webservice.h"

namespace stock::objednavkyv {

namespace {

// One order line as it will be sent. Both prices are kept because the currency is read after the
// lines; dokumentVY picks one of them.
struct RadekVY {
    int radek = 0;
    QString cislo, nazev, popis, ean, jk;
    double mnozObj = 0, cena = 0, cenaCM = 0;
};

// The two flags tell two kinds of absence apart: without nalezena nothing is recorded at all,
// without definice the attempt still leaves a history row.
struct ObjednavkaVY {
    bool nalezena = false;
    QString nazevDO, cisloObj, karta, zpusOdberu;
    QString dodNazev1, dodUlice, dodMisto, dodPSC, dodZeme;
    std::vector<RadekVY> radky;
    bool definice = false;
    QString url, uzivatel, heslo, mena;
};

// Trimming here means that the isEmpty tests below also catch columns holding nothing but blanks.
QString textVY(db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

// Fills o by three reads in a fixed order: the definition is looked up by the supplier name taken
// from the head. An early return leaves the matching flag false.
void nactiVY(db::Transaction& tr, int64_t evidCis, ObjednavkaVY& o)
{
    // The left join keeps an order whose supplier has no row in H031; karta is then empty.
    db::Query h(tr, QStringLiteral("select A.NazevDO, A.CisloObj, A.ZpusOdberu, A.DodNazev1, A.DodUlice, A.DodMisto,"
                                   " A.DodPSC, A.DodZeme, F.KartaFirmy from S043 A left join H031 F on F.Nazev = A.NazevDO"
                                   " where A.EvidCis = :EvidCis"));
    h.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    h.ExecQuery();
    if (h.Eof()) return;
    o.nalezena = true;
    o.nazevDO = textVY(h, "NAZEVDO");
    o.cisloObj = textVY(h, "CISLOOBJ");
    o.zpusOdberu = textVY(h, "ZPUSODBERU");
    o.dodNazev1 = textVY(h, "DODNAZEV1");
    o.dodUlice = textVY(h, "DODULICE");
    o.dodMisto = textVY(h, "DODMISTO");
    o.dodPSC = textVY(h, "DODPSC");
    o.dodZeme = textVY(h, "DODZEME");
    o.karta = textVY(h, "KARTAFIRMY");
    // The left join keeps lines whose item number is not in S010, such as free text lines.
    db::Query r(tr, QStringLiteral("select B.Radek, B.Cislo, B.Nazev, B.Popis, B.MnozObj, B.Cena, B.CenaCM, B.CarKod,"
                                   " B.JK, C.CarKod as EAN, C.JK as JK1 from S044 B left join S010 C on C.Cislo = B.Cislo"
                                   " where B.EvidCis = :EvidCis order by B.Radek"));
    r.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    r.ExecQuery();
    for (; !r.Eof(); r.Next()) {
        RadekVY x;
        x.radek = r.FieldByName(QStringLiteral("RADEK")).AsInteger();
        x.cislo = textVY(r, "CISLO");
        x.nazev = textVY(r, "NAZEV");
        x.popis = textVY(r, "POPIS");
        x.mnozObj = r.FieldByName(QStringLiteral("MNOZOBJ")).AsDouble();
        x.cena = r.FieldByName(QStringLiteral("CENA")).AsDouble();
        x.cenaCM = r.FieldByName(QStringLiteral("CENACM")).AsDouble();
        x.jk = textVY(r, "JK");
        // The code on the order line wins over the item's own. With JK empty on the line and "A12"
        // on the item, "A12" is sent.
        if (x.jk.isEmpty()) x.jk = textVY(r, "JK1");
        x.ean = textVY(r, "CARKOD");
        if (x.ean.isEmpty()) x.ean = textVY(r, "EAN");
        // A line with neither code goes out with a dash as its Ean instead of an empty element.
        if (x.ean.isEmpty() && x.jk.isEmpty()) x.ean = QStringLiteral("-");
        o.radky.push_back(x);
    }
    // When several definitions match, the one with the lowest CisDef is used.
    db::Query d(tr, QStringLiteral("select first 1 HTTP_URL, FTP_USER, FTP_PASS, Mena from S125 where NazevDO = :NazevDO"
                                   " and Typ = 5 and Zdroj = 3 and Zpus = 1 order by CisDef"));
    d.ParamByName(QStringLiteral("NazevDO")).setString(o.nazevDO);
    d.ExecQuery();
    if (d.Eof()) return;
    o.definice = true;
    o.url = textVY(d, "HTTP_URL");
    o.uzivatel = textVY(d, "FTP_USER");
    const QString zapec = d.FieldByName(QStringLiteral("FTP_PASS")).AsString();
    // The password is stored sealed and is opened here, so from this point o holds it in plain
    // form and must not be logged.
    o.heslo = zapec.isEmpty() ? QString() : secrets::open(zapec);
    // Upper case, because dokumentVY compares the currency with "CZK" exactly.
    o.mena = textVY(d, "MENA").toUpper();
}

// A number as the supplier reads it: a decimal point, no grouping.
QString cisloVY(double x) { return QString::number(x, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

// Knows the Czech names and the codes of two countries; any other text, empty included, gives
// "CZ".
QString zemeVY(const QString& zeme)
{
    const QString z = zeme.trimmed().toUpper();
    if (z == QLatin1String("POLSKO") || z == QLatin1String("PL")) return QStringLiteral("PL");
    if (z == QLatin1String("SLOVENSKO") || z == QLatin1String("SK")) return QStringLiteral("SK");
    return QStringLiteral("CZ");
}

// Builds the order document in memory. It reads no order data itself, so o must have been filled
// by nactiVY.
QByteArray dokumentVY(int64_t evidCis, const ObjednavkaVY& o)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Order"));
    w.writeTextElement(QStringLiteral("MervalOrderId"), QString::number(evidCis));
    w.writeTextElement(QStringLiteral("UserName"), TH002.Uzivatel.str().trimmed());
    const QString zpusDodavky = VratParam(VlastnikInstalace, QStringLiteral("ZPUSODBERUDODAVKY")).trimmed();
    // The delivery address is sent only when the parameter is filled in and equals the order's own
    // way of collection; otherwise the element is missing altogether, not empty.
    if (!zpusDodavky.isEmpty() && zpusDodavky == o.zpusOdberu) {
        w.writeStartElement(QStringLiteral("DeliveryInfo"));
        w.writeTextElement(QStringLiteral("FirstName"), QString());
        w.writeTextElement(QStringLiteral("LastName"), o.dodNazev1);
        w.writeTextElement(QStringLiteral("Street"), o.dodUlice);
        w.writeTextElement(QStringLiteral("Country"), zemeVY(o.dodZeme));
        w.writeTextElement(QStringLiteral("City"), o.dodMisto);
        w.writeTextElement(QStringLiteral("ZipCode"), o.dodPSC);
        w.writeEndElement();
    }
    // The delivery site is a parameter of the installation, with a separate one for node 2.
    const QString misto = VratParam(VlastnikInstalace, TH002.Uzel == 2 ? QStringLiteral("MISTODODANIUZEL2")
                                                                      : QStringLiteral("MISTODODANI")).trimmed();
    w.writeTextElement(QStringLiteral("DeliverySite"), misto);
    w.writeStartElement(QStringLiteral("OrderItems"));
    // A definition without a currency means CZK. The same value chooses the price below: CZK takes
    // Cena, any other currency takes CenaCM, so the currency and the price sent belong together.
    const QString mena = o.mena.isEmpty() ? QStringLiteral("CZK") : o.mena;
    for (const RadekVY& r : o.radky) {
        w.writeStartElement(QStringLiteral("OrderItem"));
        w.writeTextElement(QStringLiteral("LineId"), QString::number(r.radek));
        w.writeTextElement(QStringLiteral("Ean"), r.ean);
        w.writeTextElement(QStringLiteral("ManufacturerCode"), r.jk);
        w.writeTextElement(QStringLiteral("Currency"), mena);
        w.writeTextElement(QStringLiteral("Price"), cisloVY(mena == QLatin1String("CZK") ? r.cena : r.cenaCM));
        // The quantity is written with a decimal comma while the price keeps its point: 2.5 goes
        // out as "2,5". Changing cisloVY affects both.
        w.writeTextElement(QStringLiteral("Quantity"), cisloVY(r.mnozObj).replace(QLatin1Char('.'), QLatin1Char(',')));
        w.writeTextElement(QStringLiteral("Supplier"), o.karta);
        w.writeTextElement(QStringLiteral("Name"), r.nazev);
        w.writeTextElement(QStringLiteral("Description"), r.popis);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The request and the answer kept for a dispute; a folder that cannot be
// written is noted in the log and does not stop the exchange.
void ulozVY(const QString& druh, int64_t evidCis, const QString& razitko, const QString& karta, const QByteArray& data)
{
    // The folder from the parameter comes first, then objdod under the working directory.
    QString slozka = VratParam(VlastnikInstalace, QStringLiteral("SLOZKAOBJDOD")).trimmed();
    if (slozka.isEmpty() && DataModule1) slozka = QDir(DataModule1->workDir).filePath(QStringLiteral("objdod"));
    if (slozka.isEmpty() || !QDir().mkpath(slozka)) return;
    // The request and the answer of one attempt share the time stamp, so their names differ just
    // in the first part, as in order_request_15_20240131_101500_K1.xml and
    // order_response_15_20240131_101500_K1.xml.
    const QString jmeno = QStringLiteral("order_%1_%2_%3_%4.xml").arg(druh).arg(evidCis).arg(razitko, karta);
    QString chyba;
    if (!safefile::writeReplace(data, QDir(slozka).filePath(jmeno), &chyba, safefile::NaDisk::Necekat))
        ZapisLog(QStringLiteral("TFormS01.ZapisObjDod1: ") + chyba);
}

// Takes a comma or a point: "12,5" and "12.5" both give 12.5. Text that is no number gives 0 and
// raises no error.
double ctiCisloVY(QString s)
{
    bool ok = false;
    const double x = s.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? x : 0;
}

// 0 until the line is finished, whatever the success flag says; then 1 for success and 2 for
// failure.
int stavObjVY(bool uspech, bool hotovo) { return hotovo ? (uspech ? 1 : 2) : 0; }

} // namespace

// One forward pass over the document. The order's id may stand anywhere; the other values count
// only once an OrderItem has begun. On a parse error o may already hold the lines read so far, so
// the caller must look at the result first.
bool CtiOdpovedVymenyV(const QByteArray& xml, OdpovedVymenyV& o, QString* chyba)
{
    o = {};
    QXmlStreamReader r(xml);
    // Points into o.radky and is set again after each push_back, because growing the vector may
    // move its elements.
    PotvrzeniRadkuVymenyV* otevreny = nullptr;
    int pocet = 0;
    bool uspech = false, hotovo = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        // Upper case makes the names independent of the supplier's spelling, and name() leaves out
        // a namespace prefix.
        const QString jmeno = r.name().toString().toUpper();
        if (jmeno == QLatin1String("ORDERITEMS")) {
            pocet = 0;
            otevreny = nullptr;
            continue;
        }
        if (jmeno == QLatin1String("ORDERITEM")) {
            o.radky.push_back({});
            otevreny = &o.radky.back();
            // Lines are numbered by their position in the answer, not by an id read from it: the
            // second OrderItem confirms the order line with Radek 2.
            otevreny->radek = ++pocet;
            // Both flags start anew, or a line without them would inherit the state of the line
            // before.
            uspech = hotovo = false;
            continue;
        }
        static const QStringList hodnotove{"ID", "QUANTITY", "PRICE", "TIREORDERSTATUS", "ERROR", "WARNING", "SUCCESS", "ISFINISHED"};
        // Unknown elements are passed over, but their children are still visited by the loop.
        if (!hodnotove.contains(jmeno)) continue;
        // Moves the reader to the end tag of the element; elements nested in the value are
        // skipped.
        const QString hodnota = r.readElementText(QXmlStreamReader::SkipChildElements);
        if (jmeno == QLatin1String("ID")) {
            o.idObj = hodnota.trimmed();
            continue;
        }
        if (!otevreny) continue;
        if (jmeno == QLatin1String("QUANTITY")) otevreny->mnozPot = ctiCisloVY(hodnota);
        else if (jmeno == QLatin1String("PRICE")) otevreny->cenaPot = ctiCisloVY(hodnota);
        else if (jmeno == QLatin1String("TIREORDERSTATUS")) otevreny->stavPot = hodnota;
        else if (jmeno == QLatin1String("ERROR") || jmeno == QLatin1String("WARNING"))
            otevreny->stavPot = (otevreny->stavPot + hodnota + QStringLiteral("\r\n")).left(300);
        else {
            (jmeno == QLatin1String("SUCCESS") ? uspech : hotovo) = hodnota.trimmed().toUpper() == QLatin1String("TRUE");
            // Computed after either flag, so their order in the document does not matter: Success
            // true gives 0 at first, and IsFinished true after it gives 1.
            otevreny->stavObj = stavObjVY(uspech, hotovo);
        }
    }
    // An error ends the loop as well, since atEnd is then true; here it is told apart from a
    // regular end.
    if (r.hasError()) {
        if (chyba) *chyba = r.errorString();
        return false;
    }
    return true;
}

namespace {

// What one attempt has to record. precteno is set only after dorucena, so the flags stand for
// growing amounts of work in zapisVY.
struct ZapisVY {
    int64_t evidCis = 0;
    UkonVymenyV ukon = UkonVymenyV::Odeslat;
    bool dorucena = false;   // the service was reached
    bool precteno = false;   // its answer was read
    OdpovedVymenyV odpoved;
    QString stav;
};

QString nazevUkonuVY(UkonVymenyV u) { return u == UkonVymenyV::Odeslat ? QStringLiteral("Odeslání") : QStringLiteral("Zjištění stavu"); }

// The confirmed lines, the head and the history row of one attempt, whole or not at all.
bool zapisVY(const ZapisVY& z, bool ukaz, TDotazyUkonu& dotazy)
{
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormS01.ZapisObjDod1");
    w.zprava = QStringLiteral("Chyba při ") + nazevUkonuVY(z.ukon) + QStringLiteral(" objednávky !");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(z.evidCis);
    w.kliceChyby = [klic] { return klic; };
    const int cu = TH002.CU;
    const QDate dnes = programtime::today();
    w.prace = [&z, cu, dnes](TTransakceKnihy& t) {
        // An unread answer must not touch the lines: its list may be incomplete.
        if (z.precteno) {
            for (const PotvrzeniRadkuVymenyV& r : z.odpoved.radky) {
                db::Query u(t.rok, QStringLiteral("update S044 set MnozPot = :MnozPot, CenaPot = :CenaPot, StavPot = :StavPot,"
                                                  " StavObj = :StavObj where EvidCis = :EvidCis and Radek = :Radek"));
                u.ParamByName(QStringLiteral("MnozPot")).setDouble(r.mnozPot);
                u.ParamByName(QStringLiteral("CenaPot")).setDouble(r.cenaPot);
                // the column keeps the first of the supplier's messages
                u.ParamByName(QStringLiteral("StavPot")).setString(r.stavPot.left(50));
                u.ParamByName(QStringLiteral("StavObj")).setString(QString::number(r.stavObj));
                u.ParamByName(QStringLiteral("EvidCis")).setInt64(z.evidCis);
                u.ParamByName(QStringLiteral("Radek")).setInteger(r.radek);
                t.Proved(u);
            }
        }
        // Being reached is enough to change the head, even when the answer could not be read.
        // Asking for the state leaves the supplier's id and the confirmation date as they were.
        if (z.dorucena) {
            const bool odeslat = z.ukon == UkonVymenyV::Odeslat;
            db::Query h(t.rok, QStringLiteral("update S043 set ")
                                   + (odeslat ? QStringLiteral("CisloObj = :CisloObj, DatPotvrz = :DatPotvrz, ") : QString())
                                   + QStringLiteral("Stav = :Stav where EvidCis = :EvidCis"));
            if (odeslat) {
                h.ParamByName(QStringLiteral("CisloObj")).setString(z.odpoved.idObj.left(30));
                h.ParamByName(QStringLiteral("DatPotvrz")).setDate(dnes);
            }
            h.ParamByName(QStringLiteral("Stav")).setString(z.stav);
            h.ParamByName(QStringLiteral("EvidCis")).setInt64(z.evidCis);
            t.Proved(h);
        }
        // Written in every case, also when nothing was sent. An example of the text: "Odeslání
        // objednávky (id = 77) - odesláno, potvrzeno".
        db::Query s(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
        s.ParamByName(QStringLiteral("EvidCis")).setInt64(z.evidCis);
        s.ParamByName(QStringLiteral("TEXT")).setString(nazevUkonuVY(z.ukon) + QStringLiteral(" objednávky (id = ")
                                                        + z.odpoved.idObj + QStringLiteral(") - ") + z.stav);
        s.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(s);
    };
    // The work refers to z by reference, which holds because the runner returns its result before
    // this function ends.
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo() && ukaz && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    return v.hotovo();
}

} // namespace

// An order that does not exist counts as not sent.
bool OdeslanaElektronickyV(int64_t evidCis)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select DatPotvrz from S043 where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        return !q.Eof() && !q.FieldByName(QStringLiteral("DATPOTVRZ")).isNull();
    });
}

// The read ends before the service is called and the write starts after it, so no transaction
// opened here waits for the network. The result is one of the Vymena codes; a failed write
// outweighs a successful exchange.
int VymenObjednavkuV(int64_t evidCis, UkonVymenyV ukon, bool ukaz, TDotazyUkonu& dotazy)
{
    if (!DataModule1 || evidCis <= 0) return VymenaSelhala;
    ObjednavkaVY o;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            nactiVY(tr, evidCis, o);
            return 0;
        });
    } catch (const std::exception& e) {
        const QString zprava = QStringLiteral("Chyba při ") + nazevUkonuVY(ukon) + QStringLiteral(" objednávky !");
        ZapisLog(zprava + QLatin1Char('\r') + QString::fromUtf8(e.what()));
        if (ukaz) dotazy.Oznameni(zprava);
        return VymenaSelhala;
    }
    // No message and no history row: there is no order to attach them to.
    if (!o.nalezena) return VymenaSelhala;
    ZapisVY z;
    z.evidCis = evidCis;
    z.ukon = ukon;
    // Nothing is sent, but the attempt is recorded. Both flags of z are still false, so zapisVY
    // adds just the history row.
    if (!o.definice) {
        z.stav = QStringLiteral("nebyla nalezena definice pro odeslání");
        if (ukaz) dotazy.Oznameni(QStringLiteral("Chyba - ") + z.stav);
        return zapisVY(z, ukaz, dotazy) ? VymenaBezDefinice : VymenaSelhala;
    }
    // Taken once, before the request, so that both kept files carry the same stamp.
    const QString razitko = programtime::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QByteArray data;
    QString url = o.url;
    if (ukon == UkonVymenyV::Odeslat) {
        data = dokumentVY(evidCis, o);
        ulozVY(QStringLiteral("request"), evidCis, razitko, o.karta, data);
    } else {
        // The state is asked at the definition's address followed by a slash and the supplier's id
        // from the head; data stays empty for this call.
        url += QLatin1Char('/') + o.cisloObj;
    }
    // the transport's own message is left out: the caller tells the failure
    uint8_t eb = 0;
    // data goes in as the request and comes back as the answer, so the request has to be stored
    // before this call.
    WebServiceGet(url, o.uzivatel, o.heslo, data, eb);
    z.dorucena = eb == 0;
    z.stav = z.dorucena ? QStringLiteral("odesláno") : QStringLiteral("chyba při odeslání");
    if (z.dorucena) {
        ulozVY(QStringLiteral("response"), evidCis, razitko, o.karta, data);
        QString chyba;
        z.precteno = CtiOdpovedVymenyV(data, z.odpoved, &chyba);
        if (z.precteno) {
            z.stav = ukon == UkonVymenyV::Odeslat ? QStringLiteral("odesláno, potvrzeno") : QStringLiteral("zjištěn stav");
        } else {
            const QString zprava = QStringLiteral("Objednávku se nepovedlo odeslat !");
            ZapisLog(zprava + QLatin1Char('\r') + chyba);
            if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("S043"), QString::number(evidCis),
                                                      QStringLiteral("TFormS01.ZapisObjDod1"), zprava, chyba);
            if (ukaz) dotazy.Oznameni(zprava);
        }
    }
    if (!zapisVY(z, ukaz, dotazy)) return VymenaSelhala;
    return z.dorucena ? VymenaHotovo : VymenaNedorucena;
}

void OdesliZapsaneV(const QList<int64_t>& cisla, TDotazyUkonu& dotazy)
{
    int odeslano = 0, chyby = 0;
    // The conditional picks the counter to increase. Anything but VymenaHotovo counts as an error,
    // a missing definition included.
    for (const int64_t c : cisla) (VymenObjednavkuV(c, UkonVymenyV::Odeslat, false, dotazy) == VymenaHotovo ? odeslano : chyby)++;
    if (odeslano > 0) dotazy.Oznameni(QStringLiteral("Objednávky (") + QString::number(odeslano) + QStringLiteral(") byly odeslány !"));
    if (chyby > 0)
        dotazy.Oznameni(QStringLiteral("Při odeslání objednávek (") + QString::number(chyby) + QStringLiteral(") došlo k chybě !"));
}

} // namespace stock::objednavkyv
