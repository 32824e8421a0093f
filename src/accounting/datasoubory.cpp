/*
 * Carries a memory table to and from three file forms: CSV text, an XML data packet and a
 * workbook. The saving side walks the table from its first row and returns the cursor there; CSV
 * and XML are built whole in memory and then written in one step. The loading side reads the file
 * into NactenaData, checks it as it goes and hands it to naplnTabulku at the very end, so a
 * refused file leaves the target table as it was. Failures are logged, shown through the caller's
 * dialog object and returned as false.
 */
#include "accounting/datasoubory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>
#include <optional>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "platform/sesitzapis.h"
#include "shared/journal/log.h"
#include "shared/text/texts.h"

namespace {

// ---------------------------------------------------------------- common

void hlasChybuSouboru(TDotazyUkonu& dotazy, const QString& fname, const QString& chyba)
{
    ZapisLog(QStringLiteral("Soubor ") + fname + QStringLiteral(": ") + chyba);
    dotazy.Oznameni(QStringLiteral("Soubor ") + fname + QStringLiteral(" nelze zpracovat: ") + chyba);
}

// QSaveFile writes beside the target and replaces it only in commit(), so a failed save leaves the
// previous file in place. The conditions run in order: a short write counts as a failure and
// commit() is then not reached.
bool ulozCely(const QString& fname, const QByteArray& data, TDotazyUkonu& dotazy)
{
    QSaveFile f(fname);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        hlasChybuSouboru(dotazy, fname, f.errorString());
        return false;
    }
    return true;
}

// No value means a failure already reported to the user. An empty file is not one: it gives an
// empty array, and the loaders decide what that means.
std::optional<QByteArray> prectiCely(const QString& fname, TDotazyUkonu& dotazy)
{
    QFile f(fname);
    if (!f.exists()) {
        hlasChybuSouboru(dotazy, fname, QStringLiteral("soubor neexistuje"));
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        hlasChybuSouboru(dotazy, fname, f.errorString());
        return std::nullopt;
    }
    return f.readAll();
}

// The rows read from a file, put into the table only when all of them were read.
struct NactenaData {
    // The first three lists run in parallel, one entry per column. A row may be shorter than they
    // are, its last columns then stay unset.
    QStringList nazvy;
    QList<int> velikosti;              // characters; -1 memo
    QList<MemFieldType> typy;
    QList<QList<QVariant>> radky;
};

// Replaces the structure of the table as well as its rows, so whatever was set on the old field
// definitions is lost.
void naplnTabulku(const NactenaData& d, MemTable& ds1)
{
    ds1.Close();
    ds1.clearFields();
    for (int i = 0; i < d.nazvy.size(); ++i) {
        const MemFieldType typ = d.typy.value(i, MemFieldType::String);
        const int velikost = d.velikosti.value(i, 0);
        // A negative size makes a memo whatever the type says; the workbook loader marks its memo
        // columns this way while giving them the type String.
        ds1.addField(d.nazvy[i], velikost < 0 ? MemFieldType::Memo : typ, velikost < 0 ? 0 : velikost);
    }
    ds1.Open();
    for (const QList<QVariant>& r : d.radky) {
        ds1.Append();
        for (int i = 0; i < r.size() && i < ds1.fieldCount(); ++i) ds1.field(i).setValue(r[i]);
        ds1.Post();
    }
    ds1.First();
}

// ---------------------------------------------------------------- CSV

QString csvHodnota(const QString& v)
{
    // Spaces at the edges need quotes too, because rozdelCSV trims unquoted values. For example
    // a;b becomes "a;b", and 5" becomes "5""" with the inner quote doubled.
    const bool uvozovky = v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
                          v.contains(QLatin1Char('\r')) || (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace()));
    if (!uvozovky) return v;
    QString s = v;
    s.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The records of a CSV text (RFC 4180: quoted values may hold the delimiter,
// doubled quotes and line breaks). False for an unclosed quote or text after
// a closing quote.
bool rozdelCSV(const QString& text, QChar oddelovac, QList<QStringList>& zaznamy, QString& chyba)
{
    QStringList zaznam;
    QString hodnota;
    // vUvozovkach: inside an open quote. bylaUvozovka: the current value was quoted, so it is kept
    // untrimmed and only white space may follow it. neprazdny: the current record holds something,
    // which tells a record from an empty line.
    bool vUvozovkach = false, bylaUvozovka = false, neprazdny = false;
    // Counts lines of the text for the messages, including the breaks inside quoted values, so it
    // can run ahead of the number of records.
    int radek = 1;
    const auto konecHodnoty = [&] {
        zaznam.append(bylaUvozovka ? hodnota : hodnota.trimmed());
        hodnota.clear();
        bylaUvozovka = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (vUvozovkach) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one in the value; the second is skipped here, or
                // it would be taken for the closing one.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    hodnota += c;
                    ++i;
                } else {
                    vUvozovkach = false;
                }
            } else {
                if (c == QLatin1Char('\n')) ++radek;
                hodnota += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote may only open a value. White space before it is tolerated and thrown away; a
            // quote after other text, or a second quoted part in one value, refuses the file.
            if (bylaUvozovka || !hodnota.trimmed().isEmpty()) {
                chyba = QStringLiteral("chybné uvozovky na řádku %1").arg(radek);
                return false;
            }
            hodnota.clear();
            vUvozovkach = true;
            bylaUvozovka = true;
            // A line holding just "" is a record with one empty value, while an empty line gives
            // no record.
            neprazdny = true;
        } else if (c == oddelovac) {
            konecHodnoty();
            // A delimiter alone makes a record: the line ; has two empty values, and a;b; has
            // three, the last one empty.
            neprazdny = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line end; taken separately, it would raise the line number
            // twice.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            if (neprazdny || !hodnota.trimmed().isEmpty()) {
                konecHodnoty();
                zaznamy.append(zaznam);
            }
            zaznam.clear();
            neprazdny = false;
            ++radek;
        } else {
            if (bylaUvozovka) {
                // White space between the closing quote and the delimiter is dropped, any other
                // character there is an error.
                if (c.isSpace()) continue;
                chyba = QStringLiteral("text za uvozovkami na řádku %1").arg(radek);
                return false;
            }
            hodnota += c;
            neprazdny = true;
        }
    }
    // Without this check a forgotten quote would swallow the rest of the file into one value.
    if (vUvozovkach) {
        chyba = QStringLiteral("neuzavřené uvozovky");
        return false;
    }
    // The last record need not end with a line break.
    if (neprazdny || !hodnota.trimmed().isEmpty()) {
        konecHodnoty();
        zaznamy.append(zaznam);
    }
    return true;
}

// ---------------------------------------------------------------- XML data packet

QString typPaketu(MemFieldType t)
{
    // Not one to one: Currency shares r8 with Float, and Memo shares bin.hex with Blob.
    // UlozSouborXML adds the SUBTYPE "Money" or "Text" so that typZPaketu can tell them apart.
    // String leaves the switch for the return below.
    switch (t) {
    case MemFieldType::SmallInt: return QStringLiteral("i2");
    case MemFieldType::Integer: return QStringLiteral("i4");
    case MemFieldType::LargeInt: return QStringLiteral("i8");
    case MemFieldType::Float: return QStringLiteral("r8");
    case MemFieldType::Currency: return QStringLiteral("r8");
    case MemFieldType::Boolean: return QStringLiteral("boolean");
    case MemFieldType::Date: return QStringLiteral("date");
    case MemFieldType::Time: return QStringLiteral("time");
    case MemFieldType::DateTime: return QStringLiteral("dateTime");
    case MemFieldType::Memo: return QStringLiteral("bin.hex");
    case MemFieldType::Blob: return QStringLiteral("bin.hex");
    case MemFieldType::String: break;
    }
    return QStringLiteral("string");
}

// The way back from typPaketu, with a few more names accepted. The fixed types are Currency with
// or without a subtype, r8 only with "Money". An unknown type, and bin.hex without "Text", is read
// as a string.
MemFieldType typZPaketu(const QString& t, const QString& podtyp)
{
    if (t == QLatin1String("i1") || t == QLatin1String("i2") || t == QLatin1String("ui1") || t == QLatin1String("ui2"))
        return MemFieldType::SmallInt;
    if (t == QLatin1String("i4") || t == QLatin1String("ui4")) return MemFieldType::Integer;
    if (t == QLatin1String("i8")) return MemFieldType::LargeInt;
    if (t == QLatin1String("r8") || t == QLatin1String("fixed") || t == QLatin1String("fixedFMT"))
        return podtyp == QLatin1String("Money") || t.startsWith(QLatin1String("fixed")) ? MemFieldType::Currency
                                                                                     : MemFieldType::Float;
    if (t == QLatin1String("boolean")) return MemFieldType::Boolean;
    if (t == QLatin1String("date")) return MemFieldType::Date;
    if (t == QLatin1String("time")) return MemFieldType::Time;
    if (t == QLatin1String("dateTime") || t == QLatin1String("SQLdateTime")) return MemFieldType::DateTime;
    if (t == QLatin1String("bin.hex") && podtyp == QLatin1String("Text")) return MemFieldType::Memo;
    return MemFieldType::String;
}

// The patterns here and in hodnotaZPaketu must stay the same, or saved files would be refused on
// loading. Times are written to whole seconds, any fraction is dropped.
QString hodnotaPaketu(const MemField& f, MemFieldType t)
{
    switch (t) {
    case MemFieldType::Date: return f.AsDate().toString(QStringLiteral("yyyyMMdd"));
    case MemFieldType::DateTime: return f.AsDateTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
    case MemFieldType::Time: return f.AsTime().toString(QStringLiteral("HH:mm:ss"));
    case MemFieldType::Currency: return f.AsCurrency().toString();
    case MemFieldType::Boolean: return f.AsBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return f.AsString();
    }
}

// No value means that the text does not fit the type, which the loader turns into an error. That
// includes an empty text in a number or date column; a null is an attribute left out and does not
// reach this function.
std::optional<QVariant> hodnotaZPaketu(const QString& s, MemFieldType t)
{
    bool ok = true;
    switch (t) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: {
        const qlonglong v = s.toLongLong(&ok);
        return ok ? std::optional<QVariant>(v) : std::nullopt;
    }
    case MemFieldType::Float: {
        const double v = s.toDouble(&ok);
        return ok ? std::optional<QVariant>(v) : std::nullopt;
    }
    case MemFieldType::Currency: {
        const std::optional<Currency> c = Currency::parse(s);
        return c ? std::optional<QVariant>(QVariant::fromValue(*c)) : std::nullopt;
    }
    // Cannot fail: "TRUE" in any letter case is true, every other text is false.
    case MemFieldType::Boolean: return QVariant(s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0);
    case MemFieldType::Date: {
        const QDate d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? std::optional<QVariant>(d) : std::nullopt;
    }
    case MemFieldType::DateTime: {
        const QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
        return d.isValid() ? std::optional<QVariant>(d) : std::nullopt;
    }
    case MemFieldType::Time: {
        const QTime d = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        return d.isValid() ? std::optional<QVariant>(d) : std::nullopt;
    }
    default: return QVariant(s);
    }
}

// ---------------------------------------------------------------- workbook

QString priponaHlavicky(const MemFieldDef& d)
{
    // The kind is appended to the column's name in the head, so a String field NAZEV of size 50
    // gets NAZEV_50. RozdelHlavickuXLS takes it apart again, so the two have to be changed
    // together.
    switch (d.type) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer: return QStringLiteral("_Int");
    case MemFieldType::Float:
    case MemFieldType::Currency: return QStringLiteral("_Float");
    case MemFieldType::Memo: return QStringLiteral("_Memo");
    case MemFieldType::LargeInt: return QStringLiteral("_Int64");
    default: return QLatin1Char('_') + QString::number(d.type == MemFieldType::String ? d.size : 0);
    }
}

double sirkaSloupce(const MemFieldDef& d)
{
    // A text column is as wide as its size up to 30: size 20 gives 20, size 80 gives 30, and an
    // unknown size gives 10.
    int w = 10;
    if (d.type == MemFieldType::String) w = d.size > 0 ? d.size : 10;
    else if (d.type == MemFieldType::Currency) w = 14;
    else if (d.type == MemFieldType::Memo) w = 30;
    else if (d.type == MemFieldType::LargeInt) w = 12;
    return double(std::min(w, 30));
}

} // namespace

// ---------------------------------------------------------------- CSV

bool UlozSouborCSV(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    QStringList radky;
    QStringList hlavicka;
    for (int i = 0; i < ds1.fieldCount(); ++i) hlavicka << csvHodnota(ds1.fieldDef(i).name.toUpper());
    radky << hlavicka.join(QLatin1Char(';'));
    // A table that is not open still gives a file, with the head alone.
    if (ds1.isActive()) {
        for (ds1.First(); !ds1.Eof(); ds1.Next()) {
            QStringList r;
            for (int i = 0; i < ds1.fieldCount(); ++i) r << csvHodnota(ds1.field(i).AsString());
            radky << r.join(QLatin1Char(';'));
        }
        ds1.First();
    }
    // CP1250 without a mark at the start is also what NactiSouborCSV assumes when it finds no
    // mark.
    return ulozCely(fname, codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250"), dotazy);
}

// The first record names the columns, and each column becomes a text of 300 characters; no types
// are guessed from the values. A record may have fewer values than there are columns, but not
// more.
bool NactiSouborCSV(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    const std::optional<QByteArray> data = prectiCely(fname, dotazy);
    if (!data) return false;
    QString text;
    // Only the three-byte mark at the start makes the file UTF-8, and it is cut off so that it
    // does not become part of the first name. Unmarked files are read as CP1250.
    if (data->startsWith("\xEF\xBB\xBF")) text = QString::fromUtf8(data->mid(3));
    else if (data->startsWith("\xFF\xFE") || data->startsWith("\xFE\xFF")) {
        hlasChybuSouboru(dotazy, fname, QStringLiteral("kódování UTF-16 není podporováno"));
        return false;
    } else text = codepage::decode(*data, "CP1250");
    // The delimiter is judged by the first line alone, in the order tab, semicolon, bar, with the
    // comma when none of them occurs: a head A;B|C is split at the semicolon into A and B|C.
    const QString prvni = text.section(QLatin1Char('\n'), 0, 0);
    QChar oddelovac = QLatin1Char(',');
    for (const QChar c : {QChar(u'\t'), QChar(u';'), QChar(u'|')})
        if (prvni.contains(c)) {
            oddelovac = c;
            break;
        }
    QList<QStringList> zaznamy;
    QString chyba;
    if (!rozdelCSV(text, oddelovac, zaznamy, chyba)) {
        hlasChybuSouboru(dotazy, fname, chyba);
        return false;
    }
    if (zaznamy.isEmpty()) {
        hlasChybuSouboru(dotazy, fname, QStringLiteral("soubor nemá řádek s názvy sloupců"));
        return false;
    }
    NactenaData d;
    // A header ending in the delimiter (the old files' form) has no last name.
    QStringList nazvy = zaznamy[0];
    // A head of a single empty name is left alone, so that the check below refuses it.
    if (nazvy.size() > 1 && nazvy.last().isEmpty()) nazvy.removeLast();
    for (const QString& n : nazvy) {
        QString nazev = OdstranDiakritiku(n.trimmed()).replace(QLatin1Char(' '), QLatin1Char('_'));
        // Compared after the conversion and without regard to letter case, so "A b" and "a_B" are
        // the same name and the file is refused.
        if (nazev.isEmpty() || d.nazvy.contains(nazev, Qt::CaseInsensitive)) {
            hlasChybuSouboru(dotazy, fname, QStringLiteral("prázdný nebo opakovaný název sloupce \"%1\"").arg(n));
            return false;
        }
        d.nazvy << nazev;
        // The same 300 to which the values are cut below; the two numbers belong together.
        d.velikosti << 300;
        d.typy << MemFieldType::String;
    }
    for (int i = 1; i < zaznamy.size(); ++i) {
        QStringList r = zaznamy[i];
        // Rows may end in the delimiter like the head. Only one empty value beyond the columns is
        // forgiven: with two columns, 1;2; passes and 1;2;; is refused.
        if (r.size() == d.nazvy.size() + 1 && r.last().isEmpty()) r.removeLast();
        if (r.size() > d.nazvy.size()) {
            // The number counts records with the head as 1, so it differs from the line of the
            // text after empty lines or quoted line breaks.
            hlasChybuSouboru(dotazy, fname, QStringLiteral("záznam %1 má více hodnot (%2) než je sloupců (%3)")
                                        .arg(i + 1)
                                        .arg(r.size())
                                        .arg(d.nazvy.size()));
            return false;
        }
        QList<QVariant> hodnoty;
        // A longer value is cut without a message, unlike in the XML and workbook loaders, which
        // refuse it.
        for (const QString& h : r) hodnoty << QVariant(h.left(300));
        d.radky << hodnoty;
    }
    naplnTabulku(d, ds1);
    return true;
}

// ---------------------------------------------------------------- XML data packet

bool UlozSouborXML(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(false);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (int i = 0; i < ds1.fieldCount(); ++i) {
        const MemFieldDef& f = ds1.fieldDef(i);
        w.writeStartElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), f.name);
        w.writeAttribute(QStringLiteral("fieldtype"), typPaketu(f.type));
        // A text field without a size is declared as 255, and the loader then holds its values to
        // that length.
        if (f.type == MemFieldType::String) w.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.size > 0 ? f.size : 255));
        if (f.type == MemFieldType::Currency) w.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Money"));
        if (f.type == MemFieldType::Memo) w.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Text"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    // The rows follow the field list because the loader goes through the file once and needs the
    // fields before the first ROW.
    w.writeStartElement(QStringLiteral("ROWDATA"));
    if (ds1.isActive()) {
        for (ds1.First(); !ds1.Eof(); ds1.Next()) {
            w.writeStartElement(QStringLiteral("ROW"));
            for (int i = 0; i < ds1.fieldCount(); ++i) {
                const MemField f = ds1.field(i);
                // A null is written by leaving its attribute out, which keeps it apart from an
                // empty text; the loader makes an unset value of a missing attribute.
                if (f.AsVariant().isValid()) w.writeAttribute(ds1.fieldDef(i).name, hodnotaPaketu(f, ds1.fieldDef(i).type));
            }
            w.writeEndElement();
        }
        ds1.First();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return ulozCely(fname, xml, dotazy);
}

// One pass over the start elements: FIELD builds the columns, ROW is read against the columns
// known so far. Its own complaints go through raiseError, so that they and the parser's errors
// meet in the one check after the loop.
bool NactiSouborXML(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    const std::optional<QByteArray> data = prectiCely(fname, dotazy);
    if (!data) return false;
    QXmlStreamReader r(*data);
    NactenaData d;
    // Set once the root element and at least one column were seen; without both, well-formed XML
    // of another kind would empty the table.
    bool paket = false, pole = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = r.attributes();
        if (r.name() == QLatin1String("DATAPACKET")) {
            paket = true;
        } else if (r.name() == QLatin1String("FIELD")) {
            const QString nazev = a.value(QLatin1String("attrname")).toString();
            if (nazev.isEmpty() || d.nazvy.contains(nazev, Qt::CaseInsensitive)) {
                r.raiseError(QStringLiteral("prázdný nebo opakovaný název pole \"%1\"").arg(nazev));
                break;
            }
            const MemFieldType typ =
                typZPaketu(a.value(QLatin1String("fieldtype")).toString(), a.value(QLatin1String("SUBTYPE")).toString());
            d.nazvy << nazev;
            d.typy << typ;
            // A missing WIDTH gives 0, which the row check below takes as no limit.
            d.velikosti << (typ == MemFieldType::String ? a.value(QLatin1String("WIDTH")).toInt() : 0);
            pole = true;
        } else if (r.name() == QLatin1String("ROW")) {
            QList<QVariant> hodnoty;
            for (int i = 0; i < d.nazvy.size(); ++i) {
                if (!a.hasAttribute(d.nazvy[i])) {
                    hodnoty << QVariant();
                    continue;
                }
                const QString s = a.value(d.nazvy[i]).toString();
                const std::optional<QVariant> v = hodnotaZPaketu(s, d.typy[i]);
                // A text longer than its declared WIDTH is refused, not cut.
                if (!v || (d.typy[i] == MemFieldType::String && d.velikosti[i] > 0 && s.size() > d.velikosti[i])) {
                    r.raiseError(QStringLiteral("hodnota \"%1\" pole %2 na řádku %3 neodpovídá jeho typu")
                                     .arg(s.left(40), d.nazvy[i])
                                     .arg(d.radky.size() + 1));
                    break;
                }
                hodnoty << *v;
            }
            // The break above leaves only the loop over the columns; this one ends the reading,
            // before the incomplete row is added.
            if (r.hasError()) break;
            d.radky << hodnoty;
        }
    }
    // Also catches a file cut short: the reader reports an error at an unexpected end, and the
    // rows read until then are dropped.
    if (r.hasError() || !paket || !pole) {
        hlasChybuSouboru(dotazy, fname, r.hasError() ? r.errorString() : QStringLiteral("soubor není datový paket XML"));
        return false;
    }
    naplnTabulku(d, ds1);
    return true;
}

// ---------------------------------------------------------------- workbook

void RozdelHlavickuXLS(const QString& hlavicka, QString& nazev, int& velikost)
{
    // Splits a head into name and size. NAZEV_50 gives NAZEV and 50, CENA_CZK_14 gives CENA_CZK
    // and 14, POPIS_Memo gives POPIS and -1, and a plain POPIS gives POPIS and 100.
    int p = hlavicka.indexOf(QLatin1Char('_'));
    // A name holding "_" itself: the kind follows the second one.
    if (p >= 0 && hlavicka.indexOf(QLatin1Char('_'), p + 1) >= 0) p = hlavicka.indexOf(QLatin1Char('_'), p + 1);
    const QString typ = p < 0 ? QStringLiteral("100") : hlavicka.mid(p + 1);
    nazev = p < 0 ? hlavicka : hlavicka.left(p);
    if (typ.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0) {
        velikost = -1;
        return;
    }
    bool ok = false;
    velikost = typ.toInt(&ok);
    // A kind that is no positive number, such as Int, Float or 0, ends as a text of 100
    // characters.
    if (!ok || velikost <= 0) velikost = 100;
}

bool UlozSouborXLS(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    // The heads carry each column's kind, so that the file reads back as written.
    sesit::ZapisSesitu s(fname);
    s.pridejList(QStringLiteral("Překlad 1"));
    sesit::VzhledTabulky vzhled;
    vzhled.sirka = [](const MemFieldDef& d) { return sirkaSloupce(d); };
    vzhled.nazev = [](const MemFieldDef& d) { return d.name + priponaHlavicky(d); };
    sesit::ZapisTabulku(s, ds1, vzhled);
    if (ds1.isActive()) ds1.First();
    QString chyba;
    if (!s.uloz(&chyba)) {
        hlasChybuSouboru(dotazy, fname, chyba);
        return false;
    }
    return true;
}

bool NactiSouborXLS(const QString& fname, MemTable& ds1, TDotazyUkonu& dotazy)
{
    if (!QFile::exists(fname)) {
        hlasChybuSouboru(dotazy, fname, QStringLiteral("soubor neexistuje"));
        return false;
    }
    // The first sheet's texts, read as the other workbook imports read theirs.
    QString chyba;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(fname, &chyba);
    if (!list) {
        // The message goes out as PrvniList worded it, without the file name hlasChybuSouboru
        // would put in front.
        ZapisLog(chyba);
        dotazy.Oznameni(chyba);
        return false;
    }
    // Rows and columns are numbered from 1. A cell missing from the map reads as an empty text, so
    // the loops below need no test for it.
    const QMap<int, QMap<int, QString>>& bunky = list->bunky;
    NactenaData d;
    const QMap<int, QString> hlava = bunky.value(1);
    // The head ends at its first blank cell, so columns behind a gap are not read, nor are those
    // beyond the 101st.
    for (int c = 1; c <= 101 && !hlava.value(c).trimmed().isEmpty(); ++c) {
        QString nazev;
        int velikost = 0;
        RozdelHlavickuXLS(hlava.value(c).trimmed(), nazev, velikost);
        // Put into capitals before the search for duplicates, which is why a plain comparison is
        // enough here, and why the captions at the end compare with capital names.
        nazev = nazev.toUpper();
        if (nazev.isEmpty() || d.nazvy.contains(nazev)) {
            hlasChybuSouboru(dotazy, fname, QStringLiteral("prázdný nebo opakovaný název sloupce \"%1\"").arg(hlava.value(c)));
            return false;
        }
        d.nazvy << nazev;
        d.velikosti << velikost;
        d.typy << MemFieldType::String;
    }
    if (d.nazvy.isEmpty()) {
        hlasChybuSouboru(dotazy, fname, QStringLiteral("první řádek listu nemá názvy sloupců"));
        return false;
    }
    // Reading stops at the first row whose first cell is empty, even if later rows are filled, and
    // after 10000 rows at the latest (2 to 10001).
    for (int radek = 2; radek <= 10001 && !bunky.value(radek).value(1).isEmpty(); ++radek) {
        QList<QVariant> hodnoty;
        for (int c = 1; c <= d.nazvy.size(); ++c) {
            const QString h = bunky.value(radek).value(c);
            // The -1 of a memo column fails the first test, so memos have no limit. In the other
            // columns one value too long refuses the whole file.
            if (d.velikosti[c - 1] > 0 && h.size() > d.velikosti[c - 1]) {
                hlasChybuSouboru(dotazy, fname, QStringLiteral("hodnota v řádku %1 je delší než %2 znaků sloupce %3")
                                            .arg(radek)
                                            .arg(d.velikosti[c - 1])
                                            .arg(d.nazvy[c - 1]));
                return false;
            }
            hodnoty << QVariant(h);
        }
        d.radky << hodnoty;
    }
    // Must come before the captions: it rebuilds the field definitions, and labels set earlier
    // would be gone.
    naplnTabulku(d, ds1);
    // The grid's captions of the translation windows.
    for (int i = 0; i < ds1.fieldCount(); ++i) {
        MemFieldDef& f = ds1.fieldDef(i);
        if (f.name == QLatin1String("CISLO")) f.displayLabel = QStringLiteral("Číslo položky");
        else if (f.name == QLatin1String("NAZEV")) f.displayLabel = QStringLiteral("Název položky");
        else if (f.name == QLatin1String("POPIS")) f.displayLabel = QStringLiteral("Popis položky");
        if (f.name == QLatin1String("JAZYK") || f.name == QLatin1String("CISLO")) f.readOnly = true;
    }
    return true;
}
