// The Track & Trace invoice and payment files.
#include "accounting/faktury/trackfv.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace fv {

namespace {

// The receiver splits on ";" and lines on CR LF and knows no quoting: a
// separator or line break inside a value would shift every column after it.
QString HodnotaTT(QString s)
{
    // Every replacement is one character for one, so "a;b" goes out as "a,b" and a CR LF pair as
    // two spaces.
    s.replace(QLatin1Char(';'), QLatin1Char(','));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// A missing or invalid date becomes an empty value, which keeps its column in the row.
QString DatumTT(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The name is the first of `prvni` and `nahradni` that is not blank after trimming, then `druhe`
// after one space when it has content.
QString JmenoTT(const QString& prvni, const QString& nahradni, const QString& druhe)
{
    QString s = prvni.trimmed().isEmpty() ? nahradni.trimmed() : prvni.trimmed();
    if (!druhe.trimmed().isEmpty()) s += QLatin1Char(' ') + druhe.trimmed();
    return s;
}

// The separators are fixed, whatever the parts hold: street "Dlouhá 5", code "11000" and town
// "Praha" give "Dlouhá 5, 11000 Praha".
QString AdresaTT(const QString& ulice, const QString& psc, const QString& misto)
{
    return ulice.trimmed() + QStringLiteral(", ") + psc.trimmed() + QLatin1Char(' ') + misto.trimmed();
}

// A whole number of the amount, a half to the even neighbour as the receiver's
// own rounding does (0.50 → 0, 1.50 → 2).
QString CeleTT(Currency c)
{
    // Integer division cuts towards zero, and the remainder keeps the sign of the amount, so the
    // half is compared on its absolute value.
    int64_t cele = c.raw() / Currency::Scale;
    const int64_t zbytek = c.raw() % Currency::Scale;
    const int64_t pul = Currency::Scale / 2;
    const int64_t z = zbytek < 0 ? -zbytek : zbytek;
    // The direction comes from the raw amount because `cele` has lost the sign below one: -0.75
    // gives 0 here and must end as -1.
    const int smer = c.raw() < 0 ? -1 : 1;
    // 2.50 stays 2 because 2 is even, 3.50 goes to 4, and -1.50 goes to -2, the remainder of -1 by
    // 2 being non-zero as well.
    if (z > pul || (z == pul && (cele % 2 != 0))) cele += smer;
    return QString::number(cele);
}

// A null `bere` takes every row; otherwise `predpona` is handed to it with each row. With no row
// taken the result is the header line alone.
QString SpojTT(const QString& hlavicka, const QList<RadekTT>& radky, bool (*bere)(const RadekTT&, const QString&),
                const QString& predpona)
{
    QString s = hlavicka + QStringLiteral("\r\n");
    for (const RadekTT& r : radky) {
        if (bere && !bere(r, predpona)) continue;
        // A separator follows each value, the last one too, so an invoice row of 24 values carries
        // 24 of them while its header line has 23.
        for (const QString& h : r) s += HodnotaTT(h) + QLatin1Char(';');
        s += QStringLiteral("\r\n");
    }
    return s;
}

// The prefix is cut to four characters and compared exactly: "ABCD12" takes the buyers starting
// with "ABCD", while "AB" takes only an identifier that is just "AB". An empty prefix takes no
// row. A row too short to have the column yields an empty value and is left out.
bool MaPredponu(const RadekTT& r, const QString& predpona)
{
    const QString p = predpona.left(4);
    return !p.isEmpty() && r.value(kEOBuyerTT).left(4) == p;
}

} // namespace

QString HlavickaFakturTT()
{
    // The names stand in the order in which VyberFakturTT fills its rows, kSloupcuFakturTT of
    // them. A column moved here has to move there too, and kEOBuyerTT with it when the buyer's
    // identifier shifts.
    return QStringLiteral("Dispatch_ref_numbers;Your_EO;Type_1;Description;Invoice_Number;Invoice_Date;EO_Seller;Is_buyer_EU;"
                          "EO_Buyer;Buyer_Name;Buyer_Address;Buyer_Country;Buyer_TAX_Number;Is_first_EU_seller;TPIDs;PNs;"
                          "Product_Price;Invoice_net_value;Currency;Comments;Order_Number;Order_Date;Payment_Amount;Payment_Type");
}

QString HlavickaUhradTT()
{
    // The same pairing holds with VyberUhradTT and kSloupcuUhradTT.
    return QStringLiteral("Dispatch_ref_numbers;Your_EO;Payment_Date;Payment_Amount;Currency;Payment_Type;Is_Payer_EU;EO_Payer;"
                          "Payer_Name;Payer_Address;Payer_Country;Payer_TAX_Number;EO_Recipient;Payment_of_Invoice;"
                          "Invoice_Number;Comments");
}

QString CastkaTT(Currency c)
{
    // Four decimals come first and are then shortened: "1250,5000" loses three zeros, "300,0000"
    // loses four and then the comma.
    QString s = c.toString(4, QLatin1Char(','));
    // Without this test the zeros of a whole number would be cut as well, and "300" would become
    // "3".
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

// Both end dates belong to the range. The left joins keep a document whose partner or form of
// payment is not in the code lists; its values from there are then empty.
QList<RadekTT> VyberFakturTT(db::Transaction& tr, const QDate& od, const QDate& do_, const QString& eo)
{
    db::Query q(tr, QStringLiteral("select A.Doklad, A.Faktura, A.Datum, A.NazevDO, A.Nazev1, A.Nazev2, A.Ulice, A.PSC, A.Misto,"
                                   " A.DIC, A.FaktCelk, A.Mena, A.FormaUhr, F.Smlouva, U.Splatnost\n"
                                   "  from S021 A left join H031 F on F.Nazev = A.NazevDO\n"
                                   "              left join HC07 U on U.FormaUhr = A.FormaUhr\n"
                                   " where A.Datum >= :Datum1 and A.Datum <= :Datum2\n"
                                   "   and A.TypDP = 'PR'\n"
                                   " order by A.Faktura, A.Doklad"));
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    q.ExecQuery();
    // The fields are read by position, so these names must follow the select list exactly.
    enum { Doklad, Faktura, Datum, NazevDO, Nazev1, Nazev2, Ulice, PSC, Misto, DIC, FaktCelk, Mena, FormaUhr, Smlouva, Splatnost };
    QList<RadekTT> v;
    for (; !q.Eof(); q.Next()) {
        const QString celkem = CastkaTT(q.field(FaktCelk).AsCurrency());
        const QString forma = q.field(FormaUhr).AsString().trimmed().toUpper();
        // cash-like forms have no due days; a form the code list lacks counts as one
        const QString typ = forma == QLatin1String("K") ? QStringLiteral("2")
                            : q.field(Splatnost).AsInteger() == 0 ? QStringLiteral("3") : QStringLiteral("1");
        // A document without an invoice gets an empty number, not "0".
        const QString faktura = q.field(Faktura).isNull() ? QString() : QString::number(q.field(Faktura).AsInt64());
        // The values are positional and match HlavickaFakturTT. `eo` fills both the reporting firm
        // and the seller, and the document total serves as the net value and as the payment
        // amount.
        v << RadekTT{QString::number(q.field(Doklad).AsInt64()), eo, QStringLiteral("1"), QString(), faktura,
                     DatumTT(q.field(Datum).AsDate()), eo, QStringLiteral("1"), q.field(Smlouva).AsString().trimmed(),
                     // no first name line: the partner the document names
                     JmenoTT(q.field(Nazev1).AsString(), q.field(NazevDO).AsString(), q.field(Nazev2).AsString()),
                     AdresaTT(q.field(Ulice).AsString(), q.field(PSC).AsString(), q.field(Misto).AsString()), QStringLiteral("CZ"),
                     q.field(DIC).AsString().trimmed(), QStringLiteral("0"), QString(), QString(), QString(), celkem,
                     UpravMenu(q.field(Mena).AsString()), QString(), QString(), QString(), celkem, typ};
    }
    return v;
}

// A payment stays in the list even when its invoice is not found in H023; the partner's values are
// then blank, and the invoice number still comes from the payment itself.
QList<RadekTT> VyberUhradTT(db::Transaction& tr, const QDate& od, const QDate& do_, const QString& eo)
{
    db::Query q(tr, QStringLiteral("select B.Faktura, B.Datum, B.Kc, B.Mena, A.Nazev, A.Nazev1, A.Nazev2, A.Ulice, A.Misto, A.PSC,"
                                   " A.DIC, A.Doklad, F.Smlouva\n"
                                   "  from H073 B left join H023 A on A.Faktura = B.Faktura\n"
                                   "              left join H031 F on F.Nazev = A.Nazev\n"
                                   " where B.Datum >= :Datum1 and B.Datum <= :Datum2\n"
                                   " order by B.Faktura, B.Datum"));
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ParamByName(QStringLiteral("Datum2")).setDate(do_);
    q.ExecQuery();
    // This order follows its own select list, where Misto precedes PSC, unlike in VyberFakturTT.
    enum { Faktura, Datum, Kc, Mena, Nazev, Nazev1, Nazev2, Ulice, Misto, PSC, DIC, Doklad, Smlouva };
    QList<RadekTT> v;
    for (; !q.Eof(); q.Next()) {
        const Currency kc = q.field(Kc).AsCurrency();
        // The payment amount goes out twice, exact through CastkaTT and as a whole number through
        // CeleTT: 1250.50 gives "1250,5" and "1250".
        v << RadekTT{q.field(Doklad).AsString().trimmed(), eo, DatumTT(q.field(Datum).AsDate()), CastkaTT(kc),
                     UpravMenu(q.field(Mena).AsString()), QStringLiteral("1"), QStringLiteral("1"), q.field(Smlouva).AsString().trimmed(),
                     JmenoTT(q.field(Nazev1).AsString(), q.field(Nazev).AsString(), q.field(Nazev2).AsString()),
                     AdresaTT(q.field(Ulice).AsString(), q.field(PSC).AsString(), q.field(Misto).AsString()), QStringLiteral("CZ"),
                     q.field(DIC).AsString().trimmed(), eo, CeleTT(kc), QString::number(q.field(Faktura).AsInt64()), QString()};
    }
    return v;
}

QByteArray SouborFakturTT(const QList<RadekTT>& radky, const QString& predpona)
{
    // The buyer filter applies at this point only, so the list passed in may hold rows that do not
    // reach the file.
    const QString s = SpojTT(HlavickaFakturTT(), radky, &MaPredponu, predpona);
    // toUtf8 adds no byte-order mark, so its three bytes are put in front here.
    return QByteArray("\xEF\xBB\xBF") + s.toUtf8();
}

QByteArray SouborUhradTT(const QList<RadekTT>& radky)
{
    // No filter for payments: each row of the list is written.
    const QString s = SpojTT(HlavickaUhradTT(), radky, nullptr, QString());
    return codepage::encode(s, "windows-1250");
}

} // namespace fv
