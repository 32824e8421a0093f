/*
 * Carries stock items from one firm to another as XML packets and writes two kinds of CSV from
 * S010. ExportDatPol produces three packets, NactiDatPol turns their bytes back into a
 * DataPolozek, and ZapisDatPol inserts that into the receiving firm. The halves are tied by the
 * table order in tabulkyDat and by the type names of typPoleDat, which hodnotaPoleDat formats and
 * hodnotaParametru parses, so a change on one side needs the same change on the other. ZapisDatPol
 * counts on the checks NactiDatPol has made. The CSV exports share only the small formatting
 * helpers and the database transaction.
 */
#include "stock/polozky/datapolozek.h"
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "stock/polozky/sluzbapolozek.h"

namespace stock {

namespace {

// The position is part of the format: packet s is written from entry s here and read back into
// entry s of cile in NactiDatPol, which refuses a packet whose TABLE attribute names another
// table.
const char* const tabulkyDat[] = {"S010", "S012", "S013"};
// Keys the database numbers itself: a row of another firm brings its own.
const QSet<QString>& cislovaneSloupce()
{
    // The names stand in upper case because the item's field names are upper-cased before they are
    // looked up here.
    static const QSet<QString> s{QStringLiteral("ID"), QStringLiteral("ROWID")};
    return s;
}

// ---- the packet's values

QString typPoleDat(const db::Query& q, int i)
{
    using T = db::Query::Type;
    // The result is both the fieldtype written to the packet and the key by which values are
    // formatted and parsed. A type without a case of its own travels as string, that is as plain
    // text in both directions.
    switch (q.fieldType(i)) {
    case T::SmallInt: return QStringLiteral("i2");
    case T::Integer: return QStringLiteral("i4");
    case T::BigInt: return QStringLiteral("i8");
    // A NUMERIC column is split by its scale: with scale 2 it becomes money and is written with
    // four decimals, with scale 0 it goes as a whole number like a BIGINT.
    case T::Numeric: return q.fieldScale(i) != 0 ? QStringLiteral("money") : QStringLiteral("i8");
    case T::Float:
    case T::Double: return QStringLiteral("r8");
    case T::Date: return QStringLiteral("date");
    case T::Time: return QStringLiteral("time");
    case T::Timestamp: return QStringLiteral("dateTime");
    case T::TextBlob: return QStringLiteral("memo");
    case T::Blob: return QStringLiteral("bin.hex");
    case T::Boolean: return QStringLiteral("boolean");
    default: return QStringLiteral("string");
    }
}

// Expects the type typPoleDat gave for the same column, and a value that is not null, since
// ExportDatPol skips nulls before calling. The formats do not depend on the locale and are the
// ones hodnotaParametru parses, so 1.5 in a money column is written as 1.5000 and 3 May 2024 as
// 20240503.
QString hodnotaPoleDat(const db::Query& q, int i, const QString& typ)
{
    const db::Field f = q.field(i);
    if (typ == QLatin1String("i2") || typ == QLatin1String("i4") || typ == QLatin1String("i8")) return QString::number(f.AsInt64());
    if (typ == QLatin1String("money")) return f.AsCurrency().toString(4, QLatin1Char('.'));
    // Seventeen significant digits are enough for a double to be read back as exactly the same
    // value.
    if (typ == QLatin1String("r8")) return QString::number(f.AsDouble(), 'g', 17);
    if (typ == QLatin1String("date")) return f.AsDate().toString(QStringLiteral("yyyyMMdd"));
    if (typ == QLatin1String("time")) return f.AsTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    if (typ == QLatin1String("dateTime")) return f.AsDateTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:ss.zzz"));
    // The bytes are written as Base64 text, whatever the type's name suggests, and
    // hodnotaParametru decodes them as Base64.
    if (typ == QLatin1String("bin.hex")) return QString::fromLatin1(f.AsBytes().toBase64());
    if (typ == QLatin1String("boolean")) return f.AsBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return f.AsString();
}

// The packet's text of a value as the parameter of a statement; a value that
// is no value of its type raises TChybaKnihy.
QVariant hodnotaParametru(const QString& typ, const QString& t, const QString& sloupec)
{
    // A null text stands for an attribute left out of the row and gives an invalid QVariant, which
    // the callers treat as null. An empty text is a different case: it is kept as a value for
    // string and memo columns, but as a number or a date it does not parse and raises the error
    // below.
    if (t.isNull()) return {};
    bool ok = true;
    QVariant v;
    if (typ == QLatin1String("i2") || typ == QLatin1String("i4") || typ == QLatin1String("i8")) v = t.toLongLong(&ok);
    else if (typ == QLatin1String("money")) {
        const auto c = Currency::parse(t);
        // Currency::parse yields no value for a text it cannot read, so the result is dereferenced
        // only once ok is known to be true.
        ok = c.has_value();
        if (ok) v = QVariant::fromValue(*c);
    } else if (typ == QLatin1String("r8")) v = t.toDouble(&ok);
    else if (typ == QLatin1String("date")) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        ok = d.isValid();
        v = d;
    } else if (typ == QLatin1String("time")) {
        const QTime d = QTime::fromString(t, QStringLiteral("HH:mm:ss.zzz"));
        ok = d.isValid();
        v = d;
    } else if (typ == QLatin1String("dateTime")) {
        const QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HH:mm:ss.zzz"));
        ok = d.isValid();
        v = d;
    } else if (typ == QLatin1String("bin.hex")) {
        // With this option a character outside the Base64 alphabet makes the whole decoding fail.
        // The default would skip it and return altered bytes without a sign.
        const auto b = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        ok = bool(b);
        v = *b;
    } else if (typ == QLatin1String("boolean")) v = t == QLatin1String("TRUE");
    else v = t;
    // One common exit for the parsed types: the branches above only set ok, and the message built
    // here names the column and quotes the text that did not parse.
    if (!ok)
        throw TChybaKnihy(QStringLiteral("Chyba při importu dat položek !\rHodnota ") + sloupec + QStringLiteral(" (") + t
                              + QStringLiteral(") je poškozená."),
                          QStringLiteral("bad value"));
    return v;
}

// The comparison is exact, so jmeno has to be in upper case, as NactiDatPol stores the column
// names. The result is -1 when the packet has no such column.
int sloupecDat(const DataPolozek::Tabulka& t, const char* jmeno) { return t.sloupce.indexOf(QLatin1String(jmeno)); }

}   // namespace

// Only the last extension is split off, so d/data.v2.xml gives d/data.v2_1.xml and its two
// companions. A bare name gets the path "." in front.
QStringList SouboryDatPolozek(const QString& soubor)
{
    const QFileInfo fi(soubor);
    const QString pripona = fi.suffix().isEmpty() ? QStringLiteral("xml") : fi.suffix();
    const QString zaklad = fi.path() + QLatin1Char('/') + fi.completeBaseName();
    return {zaklad + QStringLiteral("_1.") + pripona, zaklad + QStringLiteral("_2.") + pripona, zaklad + QStringLiteral("_3.") + pripona};
}

// The first entry is soubor1 unchanged. When the name holds no "_1" the other two entries point to
// the same file again, and NactiDatPol then refuses the second one because its TABLE attribute is
// not S012.
QStringList SouboryImportuPolozek(const QString& soubor1)
{
    const QFileInfo fi(soubor1);
    const QString jmeno = fi.fileName();
    const int i = jmeno.indexOf(QLatin1String("_1"));
    QStringList r{soubor1};
    for (const char* c : {"_2", "_3"}) {
        QString j = jmeno;
        // Replaces by position and length, so a later "_1" in the same name stays as it is.
        if (i >= 0) j.replace(i, 2, QLatin1String(c));
        r << fi.path() + QLatin1Char('/') + j;
    }
    return r;
}

// Runs one statement per table and executes it once for each number, which makes the rows follow
// the order of cisla. An item without related or supplier rows adds nothing to the second and
// third packets, which are still complete files with their columns and a row count.
QList<QByteArray> ExportDatPol(db::Transaction& tr, const QStringList& cisla)
{
    QList<QByteArray> vysledek;
    for (const char* tabulka : tabulkyDat) {
        QString xml;
        QXmlStreamWriter w(&xml);
        w.setAutoFormatting(true);
        w.writeStartElement(QStringLiteral("DATAPACKET"));
        w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
        w.writeAttribute(QStringLiteral("TABLE"), QLatin1String(tabulka));
        db::Query q(tr, QStringLiteral("select * from ") + QLatin1String(tabulka) + QStringLiteral(" where Cislo = :Cislo"));
        // Preparing makes the columns known before anything is executed. METADATA comes before the
        // rows and is written even when no row follows.
        q.prepare();
        QStringList typy;
        w.writeStartElement(QStringLiteral("METADATA"));
        w.writeStartElement(QStringLiteral("FIELDS"));
        for (int i = 0; i < q.fieldCount(); ++i) {
            typy << typPoleDat(q, i);
            w.writeEmptyElement(QStringLiteral("FIELD"));
            // The same upper-cased name is used for the attributes of ROW below. The reader finds
            // a value only by that name, so both places have to agree.
            w.writeAttribute(QStringLiteral("attrname"), q.fieldName(i).toUpper());
            w.writeAttribute(QStringLiteral("fieldtype"), typy.last());
            if (typy.last() == QLatin1String("string")) w.writeAttribute(QStringLiteral("WIDTH"), QString::number(q.fieldSize(i)));
        }
        // These two calls close FIELDS and METADATA and leave DATAPACKET open for ROWDATA and END.
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("ROWDATA"));
        // Counts the rows of all the numbers together, because END is written once per packet and
        // NactiDatPol compares it with the total it has read.
        int pocet = 0;
        for (const QString& c : cisla) {
            q.ParamByName(QStringLiteral("Cislo")).setString(c);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                w.writeEmptyElement(QStringLiteral("ROW"));
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (!q.field(i).isNull()) w.writeAttribute(q.fieldName(i).toUpper(), hodnotaPoleDat(q, i, typy[i]));
                ++pocet;
            }
            // The statement is closed before the next number is bound and executed.
            q.Close();
        }
        w.writeEndElement();
        // The row count closes the packet: a file cut short is told from a whole one.
        w.writeEmptyElement(QStringLiteral("END"));
        w.writeAttribute(QStringLiteral("ROWS"), QString::number(pocet));
        w.writeEndElement();
        // The declaration is added by hand because the writer fills a QString, which has no byte
        // encoding yet. The code page is applied only here, to the finished text, and has to stay
        // the one the declaration names.
        vysledek << codepage::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\n") + xml
                                    + QLatin1Char('\n'),
                                    QByteArrayLiteral("CP1250"));
    }
    return vysledek;
}

// Leaves data either complete or empty: on a refusal the tables already read are cleared and chyba
// holds the message. The packets are checked one after another, so the first bad one decides the
// message.
bool NactiDatPol(const QList<QByteArray>& soubory, DataPolozek& data, QString& chyba)
{
    data = {};
    chyba.clear();
    // The pointers stay valid when data is cleared below, since that assigns new contents to the
    // same members.
    DataPolozek::Tabulka* cile[] = {&data.polozky, &data.alternativni, &data.dodavatele};
    if (soubory.size() != 3) {
        chyba = QStringLiteral("Chybí soubory importu dat položek !");
        return false;
    }
    for (int s = 0; s < 3; ++s) {
        DataPolozek::Tabulka& t = *cile[s];
        // The declaration names the code page the bytes are in; the reader is given the decoded text.
        QXmlStreamReader r(codepage::decode(soubory[s], QByteArrayLiteral("CP1250")));
        bool tabulkaOk = false, konec = false;
        // No row count equals -1, so a packet that ends before its END element cannot match by
        // accident.
        int ohlaseno = -1;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement) continue;
            const QStringView n = r.name();
            const QXmlStreamAttributes a = r.attributes();
            if (n == QLatin1String("DATAPACKET")) {
                // Files handed over in the wrong order are caught here: with the S012 packet in
                // first place the name differs from tabulkyDat[0] and the flag stays false.
                tabulkaOk = a.value(QStringLiteral("TABLE")) == QLatin1String(tabulkyDat[s]);
            } else if (n == QLatin1String("FIELD")) {
                // The column list has to be complete before the first ROW, because a row is laid
                // out by the columns known at that moment. The export ensures this by writing
                // METADATA first.
                t.sloupce << a.value(QStringLiteral("attrname")).toString().toUpper();
                t.typy << a.value(QStringLiteral("fieldtype")).toString();
            } else if (n == QLatin1String("ROW")) {
                QStringList radek;
                // A row gets exactly one entry per column, so sloupce, typy and the row share one
                // index. An absent attribute becomes a null QString, which later means a null
                // value.
                for (const QString& c : std::as_const(t.sloupce)) radek << (a.hasAttribute(c) ? a.value(c).toString() : QString());
                t.radky << radek;
            } else if (n == QLatin1String("END")) {
                konec = true;
                ohlaseno = a.value(QStringLiteral("ROWS")).toInt();
            }
        }
        const int ic = t.sloupce.indexOf(QStringLiteral("CISLO"));
        // Starts false when the CISLO column is missing, which also keeps the loop below from
        // indexing a row with -1. That case is then reported as a damaged file, not as a row
        // without a number.
        bool cislaOk = ic >= 0;
        for (const QStringList& radek : std::as_const(t.radky))
            if (cislaOk && radek[ic].trimmed().isEmpty()) cislaOk = false;
        // If END announces 5 rows and only 4 were read, the file is refused. The message ends with
        // the position of the file counted from 1, so the user can tell which of the three it is.
        if (r.hasError() || !tabulkaOk || !konec || ohlaseno != t.radky.size() || ic < 0) {
            chyba = QStringLiteral("Soubor importu dat položek je poškozený nebo neúplný !\r") + QString::number(s + 1);
            data = {};
            return false;
        }
        if (!cislaOk) {
            chyba = QStringLiteral("V souboru importu dat položek je řádek bez čísla položky !");
            data = {};
            return false;
        }
    }
    return true;
}

// Needs data that NactiDatPol has accepted: the CISLO column has to exist in all three tables,
// because its index is used here without a test. All the work runs in the given transaction, so an
// exception in the middle leaves earlier items written until the caller rolls back.
int ZapisDatPol(db::Transaction& tr, const DataPolozek& data)
{
    const DataPolozek::Tabulka& pol = data.polozky;
    const int iCislo = sloupecDat(pol, "CISLO");
    // Both sides are upper-cased, the column under the Czech collation and the parameter by
    // toUpper below, so ab1 in the file counts as present when the firm already has AB1.
    db::Query test(tr, QStringLiteral("select count(*) as Pocet from S010 where upper(Cislo collate PXW_CSY) = :Cislo"));
    // The related rows go through one insert per table over the columns both the file and the firm have.
    auto vlozRadky = [&](const char* tabulka, const DataPolozek::Tabulka& t, const QString& cislo) {
        const int ic = sloupecDat(t, "CISLO");
        // The list starts from the firm's columns and not from the file's. A column known only to
        // the file is therefore never asked for, and one known only to the firm is bound to an
        // empty QVariant below.
        QStringList sloupce;
        for (const QString& c : SloupceZapisuTab(tr, QLatin1String(tabulka)))
            if (!cislovaneSloupce().contains(c)) sloupce << c;
        QStringList parametry;
        for (const QString& c : std::as_const(sloupce)) parametry << QLatin1Char(':') + c;
        db::Query q(tr, QStringLiteral("insert into ") + QLatin1String(tabulka) + QStringLiteral(" (") + sloupce.join(QLatin1Char(','))
                            + QStringLiteral(") values (") + parametry.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QStringList& r : t.radky) {
            // Related rows belong to an item by its exact number, without the change of letter
            // case used in the test for existing items.
            if (r[ic] != cislo) continue;
            for (const QString& c : std::as_const(sloupce)) {
                const int i = t.sloupce.indexOf(c);
                // The number is bound as text, whatever type the packet declares for its column.
                if (c == QLatin1String("CISLO")) q.ParamByName(c).setString(cislo);
                else q.ParamByName(c).setValue(i >= 0 ? hodnotaParametru(t.typy[i], r[i], c) : QVariant());
            }
            q.ExecQuery();
            q.Close();
        }
    };
    MemTable polozka;
    // Takes the field layout from S010 itself, so the loop over the fields below follows the
    // firm's own table.
    DefinujPodleTabulky(tr, polozka, QStringLiteral("S010"));
    polozka.Open();
    int pocet = 0;
    for (const QStringList& r : pol.radky) {
        const QString cislo = r[iCislo];
        test.ParamByName(QStringLiteral("Cislo")).setString(cislo.toUpper());
        test.ExecQuery();
        const bool existuje = test.field(0).AsInteger() > 0;
        test.Close();
        // An item the firm already has is passed over as a whole: its row is not updated and its
        // related and supplier rows are not inserted.
        if (existuje) continue;
        // The row as the item dialog would hold it, then its checks and its write.
        polozka.EmptyTable();
        polozka.Append();
        for (int f = 0; f < polozka.fieldCount(); ++f) {
            const QString jmeno = polozka.fieldDef(f).name.toUpper();
            const int i = pol.sloupce.indexOf(jmeno);
            // Goes by the firm's fields, so a column the file lacks is left as Append made it, and
            // ID and ROWID are not taken from the file.
            if (i < 0 || cislovaneSloupce().contains(jmeno)) continue;
            const QVariant v = hodnotaParametru(pol.typy[i], r[i], jmeno);
            if (v.isValid()) polozka.field(f).setValue(v);
        }
        polozka.Post();
        // An empty text means the item passed. Otherwise the refusal is joined with the item's
        // number and the exception ends the import at this item.
        if (const QString odmitnuti = KontrolaPolozky(polozka); !odmitnuti.isEmpty())
            throw TChybaKnihy(QStringLiteral("Chyba při importu dat položek !\rPoložka ") + cislo + QStringLiteral(": ") + odmitnuti,
                              odmitnuti);
        ZapisPolozku(tr, polozka, true);
        vlozRadky("S012", data.alternativni, cislo);
        vlozRadky("S013", data.dodavatele, cislo);
        ++pocet;
    }
    return pocet;
}

namespace {

// The names stand in the same order as the 118 fields built in ExportDatPolCSV. A column added or
// moved here has to be added or moved there too, or the values end up under the wrong heading.
const char* const hlavickaCSV =
    "UsrOrder;X;Labels;Štítky;RelSkTyp;Typ;RefSklad;Sklad;RefStruct;Členění;RefSkSkup;Skupina;RelDPHn;DPH nákup;RelDPHp;DPH "
    "prodej;RelSkDruh;Druh;Obrat;Odbyt;SvazanaZas;RelSKzVC;Typ ev čísla;Analúčet;Výnos;Náklad;RelTpDPHp;ČlDPH příjem;RelTpDPHv;ČlDPH "
    "výdej;Kontrola limitu pro režim PDP;Druh dodání OSS;Kód;Čárkód;Název;Název 1;Název 2;Text;Text1;Text2;Mj;2j;3j;2jkoef;3jkoef;Stav "
    "zásoby;Minlimit;Maxlimit;Hmotnost;Objem;Zkrácený název;RefSkEURO;Příznaky RP;Rezervováno;Obj P;Obj V;Reklamováno;Servis;Nákupní;Nákupní "
    "DPH;Nákupní CM;Měna NC;Vážená;Prodejní;Prodejní DPH;Prodejní CM;Měna PC;RelTpFix;Typ fixace;Marže;Rabat;Objednat;Objednací "
    "název;Vazba adresy;Dodavatel;PLU;Internet;mPOHODA;Obrázek;RefRcPr;Recyklační příspěvek;Rec přísp koeficient;Popis;Rozšířený "
    "popis;FmtPopis;FmtPopis2;Výrobce;Zpráva výdej;Zpráva příjem;RelZaruka;Zj;Dél záruky;Mj měrné ceny;Koefmj měrné "
    "ceny;EditVyr;RelTypPolEET;Položka EET;DIČ pověř popl;RefPzdJ;Jednotka;Poznámka;Vytvořeno;Uloženo;Označil;Editoval;Vytvořil;Novinka;"
    "Doprodej;Akce;Doporučujeme;Sleva %;Připravujeme;Dodání;Doprava;Název šablony;Template;Prodejní_2;Sleva 1";

// A number with a decimal comma, no grouping and at most four decimals without trailing zeros.
QString cisloDatCSV(Currency c)
{
    // 21 becomes 21,0000 and then 21, while 12.5 becomes 12,5. Zeros are cut only when there is a
    // comma, so a whole number such as 100 would keep its own.
    QString t = c.toString(4, QLatin1Char(','));
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    return t;
}

// A stored number as the database gives it, with a decimal comma.
QString ulozeneCSV(Currency c) { return c.toString(4, QLatin1Char(',')); }

// A stored text as the field: plain, unless a separator or a line break in it would shift the fields.
QString textDatCSV(const QString& t)
{
    // A text that begins with a quote is quoted as well, since a reader would otherwise take that
    // quote as the opening of a quoted field. A quote further inside needs nothing. For example
    // A;"B" is written as "A;""B""".
    if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r')) && !t.startsWith(QLatin1Char('"')))
        return t;
    QString v = t;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// The codes 1, 2 and 8 select DPH1, DPH2 and DPH3 of the shared TH002. A blank, a text that is no
// number or another code gives the default Currency.
Currency sazbaDatPol(const QString& typD)
{
    bool ok = false;
    const int t = typD.trimmed().toInt(&ok);
    if (!ok) return {};
    if (t == 1) return Currency::fromDouble(TH002.DPH1);
    if (t == 2) return Currency::fromDouble(TH002.DPH2);
    if (t == 8) return Currency::fromDouble(TH002.DPH3);
    return {};
}

}   // namespace

QByteArray ExportDatPolCSV(db::Transaction& tr, const QStringList& cisla, const QDate& dnes, int& polozek)
{
    db::Query q(tr, QStringLiteral("select * from S010 order by Cislo"));
    // The whole of S010 is read in number order and filtered through this set, so the order and
    // repetitions in cisla have no effect on the output.
    const QSet<QString> vybrane(cisla.cbegin(), cisla.cend());
    const QString den = dnes.toString(QStringLiteral("dd.MM.yyyy"));
    const Currency sto = Currency::fromInt(100);
    QString text = QString::fromUtf8(hlavickaCSV) + QStringLiteral("\r\n");
    polozek = 0;
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    const auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString cislo = t("CISLO");
        // The filter comes before the discount test below, so an item that was not selected cannot
        // stop the export by its discount.
        if (!vybrane.isEmpty() && !vybrane.contains(cislo)) continue;
        const Currency sazba = sazbaDatPol(t("TYPD"));
        const QString sazbaText = cisloDatCSV(sazba) + QLatin1Char('%');
        const bool zbozi = t("SK").trimmed() == QLatin1String("30");
        const Currency rabat = c("RABAT");
        // The divisor of the margin would be zero here. The exception ends the whole export, and
        // no partial text is returned.
        if (rabat == sto)
            throw TChybaKnihy(QStringLiteral("Položka ") + cislo + QStringLiteral(" má rabat 100 %, marži nelze spočítat !"),
                              QStringLiteral("discount 100"));
        // Converts a discount from the selling price into a margin on the purchase price: a
        // discount of 20 gives 20 * 100 / 80 = 25, and one of 50 gives 100.
        const Currency marze = rabat * sto / (sto - rabat);
        const Currency cenaD = doklad::CenaSDani(c("CENA"), sazba, doklad::NaDesetinna(4)).value_or(Currency());
        QStringList p;
        // The fields are appended strictly in column order and the numbers at the line ends are
        // positions counted from 1. One field too many or too few shifts everything behind it.
        p.reserve(118);
        const auto pole = [&p](std::initializer_list<QString> v) { p.append(QStringList(v)); };
        const auto prazdna = [&p](int n) { for (int i = 0; i < n; ++i) p << QString(); };
        const QString n = QStringLiteral("NEPRAVDA"), a = QStringLiteral("PRAVDA"), nula = QStringLiteral("0");
        pole({QString(), n});                                                              // 1-2
        prazdna(2);                                                                        // 3-4
        pole({QStringLiteral("1"), QStringLiteral("Karta"), QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("1"),
              QStringLiteral("01/001"), QStringLiteral("1"), QStringLiteral("SK")});       // 5-12
        pole({textDatCSV(t("TYPD")), sazbaText, textDatCSV(t("TYPD")), sazbaText});               // 13-16
        pole({zbozi ? QStringLiteral("2") : QStringLiteral("1"), zbozi ? QStringLiteral("Zboží") : QStringLiteral("Materiál"), n, a, n,
              nula});                                                                      // 17-22
        prazdna(4);                                                                        // 23-26
        pole({nula, QString(), nula, QString(), n, QString()});                            // 27-32
        // Name and description are joined before quoting, so a separator in either of them puts
        // the whole field in quotes.
        pole({textDatCSV(cislo), textDatCSV(t("CARKOD")), textDatCSV(t("NAZEV") + QLatin1Char(' ') + t("POPIS"))});   // 33-35
        prazdna(5);                                                                        // 36-40
        pole({textDatCSV(t("MJ"))});                                                          // 41
        prazdna(4);                                                                        // 42-45
        pole({QStringLiteral("1")});                                                       // 46
        prazdna(2);                                                                        // 47-48
        // Stored numbers keep their four decimals, as in 1,5000, while the computed ones go
        // through cisloDatCSV and lose the trailing zeros.
        pole({ulozeneCSV(c("VAHA")), ulozeneCSV(c("OBJEM")), QString(), QStringLiteral("1"), QStringLiteral("PRZEURO")});   // 49-53
        pole({nula, nula, nula, nula, nula});                                              // 54-58
        pole({ulozeneCSV(c("CENA")), cisloDatCSV(cenaD), QString(), QStringLiteral("CZK"), ulozeneCSV(c("CENA")), ulozeneCSV(c("PCENA")),
              ulozeneCSV(c("PCENAD")), QString(), QStringLiteral("CZK"), QStringLiteral("2"), QStringLiteral("Fix. marže"),
              cisloDatCSV(marze), ulozeneCSV(rabat), nula});                                    // 59-72
        prazdna(4);                                                                        // 73-76
        pole({n, n});                                                                      // 77-78
        prazdna(6);                                                                        // 79-84
        pole({n, n});                                                                      // 85-86
        prazdna(8);                                                                        // 87-94
        pole({a, nula});                                                                   // 95-96
        prazdna(5);                                                                        // 97-101
        pole({den, den, QString(), QStringLiteral("@"), QStringLiteral("@")});             // 102-106
        pole({n, n, n, n, n, n});                                                          // 107-112
        prazdna(3);                                                                        // 113-115
        pole({n, nula, nula});                                                             // 116-118
        // Checks the row against the number of headings. Q_ASSERT has no effect in a release
        // build, so a change of the fields should be tried in a debug build.
        Q_ASSERT(p.size() == 118);
        text += p.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        ++polozek;
    }
    return codepage::encode(text, QByteArrayLiteral("CP1250"));
}

QByteArray ExportCSVS010(db::Transaction& tr, const QString& nazev, int& radku)
{
    db::Query q(tr, QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,OZNACENI,INFO1,NAZEVFOTO,POZNAMKA2,INFOA FROM S010 WHERE NAZEV = "
                                   ":NAZEV ORDER BY POPIS"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    // Two headings differ from the columns behind them: VYROBCE is filled from INFO1 and TECHPOPIS
    // from POZNAMKA2.
    QString text = QStringLiteral("\"CISLO\";\"NAZEV\";\"POPIS\";\"MJ\";\"PCENA\";\"PCENAD\";\"OZNACENI\";\"VYROBCE\";\"NAZEVFOTO\";\"TECHPOPIS\"\r\n");
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    const auto pole = [](const QString& v, bool zdvojit) {
        QString h = v;
        if (zdvojit) h.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + h + QStringLiteral("\";");
    };
    radku = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString infoA = t("INFOA");
        // INFOA takes the place of the name when it is not blank and has no column of its own. The
        // prices have a decimal point here, unlike the decimal comma of the other CSV.
        text += pole(t("CISLO"), false) + pole(infoA.trimmed().isEmpty() ? t("NAZEV") : infoA, true) + pole(t("POPIS"), true)
                + pole(t("MJ"), false) + pole(q.FieldByName(QStringLiteral("PCENA")).AsCurrency().toString(4, QLatin1Char('.')), false)
                + pole(q.FieldByName(QStringLiteral("PCENAD")).AsCurrency().toString(4, QLatin1Char('.')), false)
                + pole(t("OZNACENI"), true) + pole(t("INFO1"), false) + pole(t("NAZEVFOTO"), false) + pole(t("POZNAMKA2"), true)
                + QStringLiteral("\r\n");
        ++radku;
    }
    return codepage::encode(text, QByteArrayLiteral("CP1250"));
}

QString SouborCSVS010(const QString& nazev)
{
    // Trimming comes after the removal, because a removed character can leave a space at either
    // end. The name 195/65 R15 gives 19565 R15, and one made only of removed characters falls back
    // to polweb.
    QString n = nazev;
    for (const QChar z : QStringLiteral("\"/\\:*?<>|")) n.remove(z);
    n = n.trimmed();
    return n.isEmpty() ? QStringLiteral("polweb") : n;
}

}   // namespace stock
