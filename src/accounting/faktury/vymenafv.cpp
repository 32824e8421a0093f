/*
 * Carries issued invoices between databases as two XML data packets, heads from H023 and lines
 * from H024. On export, NactiKExportu fills two PaketFV structures from the columns the queries
 * return, and ZapisSouboryVymeny writes them to files. On import, CtiPaket turns each file back
 * into a PaketFV, and ZapisImport inserts the invoices whose number the book lacks. Values travel
 * as text in between, so textHodnoty and nastav must agree on the form of each type typPole names.
 * Both packets must be read before ZapisImport, which pairs lines with heads by FAKTURA and leaves
 * the commit to its caller.
 */
#include "accounting/faktury/vymenafv.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"

namespace fv {

namespace {

// The head's state in this database: never taken from a file.
const QSet<QString>& stavHlavy()
{
    // ZapisImport drops these names from the columns it takes from the file. Six of them (ZAUCT,
    // UCETUC, KCZAPL, CMZAPL, DATZAPL, CU) it sets itself; the others are not named in its insert,
    // so the table's defaults apply.
    static const QSet<QString> s{QStringLiteral("ZAUCT"),    QStringLiteral("UCETUC"),     QStringLiteral("KCZAPL"),
                                 QStringLiteral("CMZAPL"),   QStringLiteral("DATZAPL"),    QStringLiteral("UPOMINKA"),
                                 QStringLiteral("HISTORIE"), QStringLiteral("CU"),         QStringLiteral("DATZAPIS"),
                                 QStringLiteral("HLASENIDPH"), QStringLiteral("STAV"),     QStringLiteral("VIES_DATUM"),
                                 QStringLiteral("VIES_IDENT"), QStringLiteral("VIES_NAZEV"), QStringLiteral("VIES_DIC")};
    return s;
}

// The name given here decides how nastav binds the value on import; a name nastav does not know is
// bound as plain text. A BigInt with a scale holds decimals: scale 2 gives "number", scale 0
// "integer".
QString typPole(db::Query::Type t, int meritko)
{
    switch (t) {
    case db::Query::Type::SmallInt: case db::Query::Type::Integer: return QStringLiteral("integer");
    case db::Query::Type::BigInt: return meritko != 0 ? QStringLiteral("number") : QStringLiteral("integer");
    case db::Query::Type::Numeric: case db::Query::Type::Float: case db::Query::Type::Double: return QStringLiteral("number");
    case db::Query::Type::Date: return QStringLiteral("date");
    case db::Query::Type::Timestamp: return QStringLiteral("datetime");
    default: return QStringLiteral("string");
    }
}

// Dates and timestamps are written in the same fixed patterns nastav parses, independent of the
// workstation's locale. A timestamp keeps whole seconds only.
QString textHodnoty(const db::Query& q, int i)
{
    const db::Field f = q.field(i);
    switch (q.fieldType(i)) {
    case db::Query::Type::Numeric: return f.AsCurrency().toString(4);
    case db::Query::Type::Date: return f.AsDate().toString(Qt::ISODate);
    case db::Query::Type::Timestamp: return f.AsDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    default: return f.AsString();
    }
}

// Runs after each ExecQuery, but only the first call fills the columns. It comes before the test
// for rows, so an invoice without lines still gives the packet its field definitions.
void definuj(db::Query& q, PaketFV& p)
{
    if (!p.sloupce.isEmpty()) return;
    for (int i = 0; i < q.fieldCount(); ++i) {
        p.sloupce << q.fieldName(i).toUpper();
        p.typy << typPole(q.fieldType(i), q.fieldScale(i));
    }
}

void pridej(db::Query& q, PaketFV& p)
{
    QVariantMap r;
    // A null is left out of the map and so out of the XML, which keeps it apart from an empty
    // text: a missing attribute is imported as NULL, an empty one as a value.
    for (int i = 0; i < q.fieldCount(); ++i)
        if (!q.field(i).isNull()) r.insert(q.fieldName(i).toUpper(), textHodnoty(q, i));
    p.radky.push_back(std::move(r));
}


// A value of the file bound by its field's type; false when it is no value of it.
bool nastav(db::Param& p, const QString& typ, const QString& text)
{
    // The parameter is set only when the text parses. On false it keeps what it held before, so
    // the caller must not run the query. An empty text is no integer and no date, and is refused
    // too.
    if (typ == QLatin1String("integer")) {
        bool ok = false;
        const qlonglong v = text.toLongLong(&ok);
        if (ok) p.setInteger(v);
        return ok;
    }
    if (typ == QLatin1String("number")) {
        const std::optional<Currency> c = Currency::parse(text);
        if (c) p.setCurrency(*c);
        return c.has_value();
    }
    if (typ == QLatin1String("date")) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid()) p.setDate(d);
        return d.isValid();
    }
    if (typ == QLatin1String("datetime")) {
        const QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (d.isValid()) p.setDateTime(d);
        return d.isValid();
    }
    p.setString(text);
    return true;
}

// Gives 0 when the row has no FAKTURA or its text is no whole number; NoveFaktury passes such a
// head over.
int64_t cisloFaktury(const QVariantMap& r) { return r.value(QStringLiteral("FAKTURA")).toString().toLongLong(); }

} // namespace

QString SouborRadek(const QString& souborHlav)
{
    const QFileInfo f(souborHlav);
    QString jmeno = f.fileName();
    // Only the file name is searched, not the folder: "export_1.xml" gives "export_2.xml". A name
    // without "_1" comes back unchanged.
    const int i = jmeno.indexOf(QLatin1String("_1"));
    if (i >= 0) jmeno.replace(i, 2, QStringLiteral("_2"));
    return f.dir().filePath(jmeno);
}

QString SouborExportu(const QString& zvoleny, int cast)
{
    const QFileInfo f(zvoleny);
    // Only the last extension is split off: "a.b.xml" with part 1 gives "a.b_1.xml". A name
    // without an extension gets just the number.
    const QString pripona = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    return f.dir().filePath(f.completeBaseName() + QLatin1Char('_') + QString::number(cast) + pripona);
}

void NactiKExportu(db::Transaction& tr, const std::vector<int64_t>& faktury, PaketFV& hlavy, PaketFV& radky)
{
    // Both queries are prepared once and run again for each number, so each run is closed before
    // the next one.
    db::Query h(tr, QStringLiteral("select * from H023 where FAKTURA = :FAKTURA"));
    db::Query r(tr, QStringLiteral("select * from H024 where FAKTURA = :FAKTURA order by RADEK"));
    for (int64_t f : faktury) {
        h.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        h.ExecQuery();
        definuj(h, hlavy);
        // A number without a head in H023 adds no head row and raises no error.
        if (!h.Eof()) pridej(h, hlavy);
        h.Close();
        r.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        r.ExecQuery();
        definuj(r, radky);
        for (; !r.Eof(); r.Next()) pridej(r, radky);
        r.Close();
    }
}

QByteArray ZapisPaket(const PaketFV& p)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (int i = 0; i < p.sloupce.size(); ++i) {
        // The writer keeps an empty element open until the next element is written, so the
        // attributes that follow still belong to it. The ROW elements below rely on the same.
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), p.sloupce[i]);
        w.writeAttribute(QStringLiteral("fieldtype"), p.typy.value(i));
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (const QVariantMap& r : p.radky) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        for (const QString& s : p.sloupce)
            if (r.contains(s)) w.writeAttribute(s, r.value(s).toString());
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool CtiPaket(const QByteArray& xml, PaketFV& p, QString& chyba)
{
    // Whatever the caller's packet held is discarded. After a false return it may be partly filled
    // and must not be used.
    p = {};
    QXmlStreamReader r(xml);
    bool paket = false, konec = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QStringView n = r.name();
            if (n == QLatin1String("DATAPACKET")) paket = true;
            else if (n == QLatin1String("FIELD")) {
                p.sloupce << r.attributes().value(QStringLiteral("attrname")).toString().toUpper();
                p.typy << r.attributes().value(QStringLiteral("fieldtype")).toString();
            } else if (n == QLatin1String("ROW")) {
                QVariantMap radek;
                for (const QXmlStreamAttribute& a : r.attributes()) {
                    const QString s = a.name().toString().toUpper();
                    // The field definitions must come before the rows, as each attribute is
                    // checked against the columns read so far. An undeclared column would have no
                    // type to bind by.
                    if (!p.sloupce.contains(s)) {
                        chyba = QStringLiteral("neznámý sloupec ") + s;
                        return false;
                    }
                    radek.insert(s, a.value().toString());
                }
                p.radky.push_back(std::move(radek));
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("DATAPACKET")) {
            konec = true;
        }
    }
    // A truncated file ends in a reader error, while well-formed XML of another kind has no
    // DATAPACKET element; both are refused here.
    if (r.hasError() || !paket || !konec) {
        chyba = r.hasError() ? r.errorString() : QStringLiteral("soubor není datový paket faktur nebo je neúplný");
        return false;
    }
    // Without this column no head could be tested for being new and no line paired with its head.
    if (!p.sloupce.contains(QStringLiteral("FAKTURA"))) {
        chyba = QStringLiteral("soubor nemá sloupec FAKTURA");
        return false;
    }
    return true;
}

bool ZapisSouboryVymeny(const QString& zvoleny, const PaketFV& hlavy, const PaketFV& radky, QString& chyba)
{
    for (int cast : {1, 2}) {
        QSaveFile out(SouborExportu(zvoleny, cast));
        // QSaveFile writes to a temporary file and puts it under the final name in commit, so a
        // failed write leaves an older file as it was. The two parts are committed separately:
        // when part 2 fails, part 1 is already in place.
        if (!out.open(QIODevice::WriteOnly) || out.write(ZapisPaket(cast == 1 ? hlavy : radky)) < 0 || !out.commit()) {
            chyba = out.fileName();
            return false;
        }
    }
    return true;
}

std::vector<int64_t> NoveFaktury(db::Transaction& tr, const PaketFV& hlavy)
{
    db::Query q(tr, QStringLiteral("select count(*) from H023 where FAKTURA = :FAKTURA"));
    std::vector<int64_t> v;
    for (const QVariantMap& r : hlavy.radky) {
        const int64_t f = cisloFaktury(r);
        if (f <= 0) continue;
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        q.ExecQuery();
        // A number repeated in the packet is returned once. The count gives a row even for an
        // unknown number, so field 0 can be read without testing Eof.
        if (q.field(0).AsInteger() == 0 && std::find(v.begin(), v.end(), f) == v.end()) v.push_back(f);
        q.Close();
    }
    return v;
}

int ZapisImport(TTransakceKnihy& t, const PaketFV& hlavy, const PaketFV& radky, int cu)
{
    const std::vector<int64_t> nove = NoveFaktury(t.rok, hlavy);
    // the document's columns that both this table and the file have; the state starts afresh
    QStringList h023;
    for (const QString& s : SloupceZapisuTab(t.rok, QStringLiteral("H023")))
        if (hlavy.sloupce.contains(s) && !stavHlavy().contains(s)) h023 << s;
    QStringList h024;
    for (const QString& s : SloupceZapisuTab(t.rok, QStringLiteral("H024")))
        if (radky.sloupce.contains(s)) h024 << s;
    // Builds the insert with parameters named after the columns: H024 with FAKTURA and RADEK gives
    // "insert into H024 (FAKTURA,RADEK) values (:FAKTURA,:RADEK)".
    const auto vlozeni = [](const QString& tab, QStringList sloupce) {
        QStringList p;
        for (const QString& s : sloupce) p << QLatin1Char(':') + s;
        return QStringLiteral("insert into ") + tab + QStringLiteral(" (") + sloupce.join(QLatin1Char(',')) +
               QStringLiteral(") values (") + p.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    // The columns added here are all in stavHlavy, so h023 cannot hold them already and none is
    // named twice.
    QStringList hlavaSloupce = h023;
    hlavaSloupce << QStringLiteral("ZAUCT") << QStringLiteral("UCETUC") << QStringLiteral("KCZAPL") << QStringLiteral("CMZAPL")
                 << QStringLiteral("DATZAPL") << QStringLiteral("CU");
    db::Query ih(t.rok, vlozeni(QStringLiteral("H023"), hlavaSloupce));
    db::Query ir(t.rok, vlozeni(QStringLiteral("H024"), h024));
    db::Query his(t.rok, QStringLiteral("insert into H074 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)"));
    db::Query uhr(t.rok, QStringLiteral("select count(*), sum(KC), sum(CM), max(DATUM) from H073 where FAKTURA = :FAKTURA"));
    // Earlier invoices of the run may already be inserted when this throws, so the caller has to
    // roll the transaction back for the message to hold.
    const auto odmitni = [](int64_t f, const QString& s, const QString& v) {
        throw TOdmitnutiUkonu(QStringLiteral("Faktura ") + QString::number(f) + QStringLiteral(": hodnota \"") + v.left(40) +
                                  QStringLiteral("\" sloupce ") + s + QStringLiteral(" neodpovídá jeho typu, import nebyl proveden !"),
                              false);
    };
    int pocet = 0;
    for (const QVariantMap& r : hlavy.radky) {
        const int64_t f = cisloFaktury(r);
        if (std::find(nove.begin(), nove.end(), f) == nove.end()) continue;
        for (const QString& s : h023) {
            db::Param& p = ih.ParamByName(s);
            // The same query serves every invoice, so a column missing from the row must be set to
            // NULL, or it would carry the previous invoice's value.
            if (!r.contains(s)) p.setNull();
            else if (!nastav(p, hlavy.typy.value(hlavy.sloupce.indexOf(s)), r.value(s).toString())) odmitni(f, s, r.value(s).toString());
        }
        // The same starting marks novaFaktura gives an ordinary new invoice.
        ih.ParamByName(QStringLiteral("ZAUCT")).setString(QStringLiteral("N"));
        ih.ParamByName(QStringLiteral("UCETUC")).setString(QStringLiteral("000000"));
        ih.ParamByName(QStringLiteral("CU")).setInteger(cu);
        // what this database holds paid of the number, none when it holds nothing
        uhr.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        uhr.ExecQuery();
        // The sums come back as one row even without payments, then with count 0 and null sums;
        // the count therefore decides, and the other branch writes zeros and no date.
        if (uhr.field(0).AsInteger() > 0) {
            ih.ParamByName(QStringLiteral("KCZAPL")).setCurrency(uhr.field(1).AsCurrency());
            ih.ParamByName(QStringLiteral("CMZAPL")).setCurrency(uhr.field(2).AsCurrency());
            ih.ParamByName(QStringLiteral("DATZAPL")).setDate(uhr.field(3).AsDate());
        } else {
            ih.ParamByName(QStringLiteral("KCZAPL")).setCurrency(Currency());
            ih.ParamByName(QStringLiteral("CMZAPL")).setCurrency(Currency());
            ih.ParamByName(QStringLiteral("DATZAPL")).setNull();
        }
        uhr.Close();
        ih.ExecQuery();
        // All lines are searched for each new head, so their order in the file need not follow the
        // heads. Lines of invoices that are not imported are never written.
        for (const QVariantMap& l : radky.radky) {
            if (cisloFaktury(l) != f) continue;
            for (const QString& s : h024) {
                db::Param& p = ir.ParamByName(s);
                if (!l.contains(s)) p.setNull();
                else if (!nastav(p, radky.typy.value(radky.sloupce.indexOf(s)), l.value(s).toString())) odmitni(f, s, l.value(s).toString());
            }
            ir.ExecQuery();
        }
        his.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        his.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Zápis faktury - import ze souboru"));
        his.ParamByName(QStringLiteral("CU")).setInteger(cu);
        his.ExecQuery();
        ++pocet;
    }
    return pocet;
}

} // namespace fv
