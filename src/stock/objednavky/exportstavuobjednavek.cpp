// The state export of a partner's orders.
#include "stock/objednavky/exportstavuobjednavek.h"

#include "platform/db/query.h"
#include "platform/safefile.h"

namespace stock::objednavky {

namespace {

// Text content of an element: the markup characters as entities.
QString xmlText(const QString& t)
{
    // One pass over the source text, so the ampersand of an entity just written is not escaped
    // again: "A<B&C" becomes "A&lt;B&amp;C". Quotes stay as they are, because the result stands
    // between tags and never in an attribute.
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        if (c == QLatin1Char('&')) r += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<')) r += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>')) r += QStringLiteral("&gt;");
        else r += c;
    }
    return r;
}

} // namespace

// The settle date decides first and the order's own date counts just for an open order. A settled
// order with 3 delivered lines is "Vyřízená"; with 0 it is "Zrušená", whatever `datum` holds.
QString StavObjednavkyPartnerovi(const QDate& datum, const QDate& datVyriz, int pocetDodanychRadku)
{
    if (!datVyriz.isValid()) return datum.isValid() ? QString::fromUtf8("Přijatá") : QString::fromUtf8("Zrušená");
    return pocetDodanychRadku > 0 ? QString::fromUtf8("Vyřízená") : QString::fromUtf8("Zrušená");
}

QList<StavObjednavkyPartnera> NactiStavyObjednavek(db::Transaction& tr, const QString& prefix)
{
    // The subquery counts the order's lines with something delivered; a line whose MnozDod is null
    // or 0 does not count.
    db::Query q(tr, QStringLiteral("select EvidCis,CisloObj,Datum,DatVyriz,\n"
                                   "(select count(*) from S042 where EvidCis = S041.EvidCis and MnozDod > 0) as PocetDod\n"
                                   "from S041\n"
                                   " where CisloObj starting with :Prefix\n"
                                   " order by CisloObj"));
    // The prefix goes in as a parameter, so an apostrophe in it stays part of the value.
    q.ParamByName(QStringLiteral("Prefix")).setString(prefix);
    q.ExecQuery();
    QList<StavObjednavkyPartnera> r;
    for (; !q.Eof(); q.Next()) {
        // A null column becomes an invalid QDate, which StavObjednavkyPartnerovi reads as "no
        // date"; the null test therefore comes before AsDate.
        const auto datum = q.FieldByName(QStringLiteral("DATUM"));
        const auto vyriz = q.FieldByName(QStringLiteral("DATVYRIZ"));
        r.append({q.FieldByName(QStringLiteral("CISLOOBJ")).AsString(),
                  StavObjednavkyPartnerovi(datum.isNull() ? QDate() : datum.AsDate(),
                                           vyriz.isNull() ? QDate() : vyriz.AsDate(),
                                           q.FieldByName(QStringLiteral("POCETDOD")).AsInteger())});
    }
    q.Close();
    return r;
}

QByteArray XmlStavuObjednavek(const QList<StavObjednavkyPartnera>& stavy)
{
    // CRLF, as the partner's software on Windows writes and reads its files
    const QString n = QStringLiteral("\r\n");
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + n;
    // Without orders the root element closes itself, so the partner still gets a well-formed file.
    if (stavy.isEmpty()) {
        t += QStringLiteral("<orders/>") + n;
    } else {
        t += QStringLiteral("<orders>") + n;
        for (const StavObjednavkyPartnera& s : stavy)
            t += QStringLiteral("  <order>") + n + QStringLiteral("    <code>") + xmlText(s.cisloObj) + QStringLiteral("</code>") + n
                 + QStringLiteral("    <status>") + xmlText(s.stav) + QStringLiteral("</status>") + n
                 + QStringLiteral("  </order>") + n;
        t += QStringLiteral("</orders>") + n;
    }
    // toUtf8 writes no byte-order mark, so its three bytes are put in front by hand, before the
    // XML declaration.
    return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
}

QString JmenoSouboruStavu(const QString& prefix, const QDateTime& cas)
{
    // In Qt's format MM is the month and mm the minutes. The time goes no finer than the minute,
    // so two exports of one prefix within a minute get the same name.
    return QStringLiteral("status_") + prefix + QLatin1Char('_') + cas.toString(QStringLiteral("yyyyMMdd-HHmm"))
           + QStringLiteral(".xml");
}

bool UlozStavyObjednavek(const QByteArray& xml, const QString& soubor, QString* chyba)
{
    return safefile::writeReplace(xml, soubor, chyba);
}

} // namespace stock::objednavky
