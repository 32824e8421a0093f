/*
 * Turns the address tables H031 (firms), H032 (bank accounts) and H033 (contacts and branches)
 * into CSV or XML bytes, and brings the three-document XML form back into the tables. Each
 * function that touches the database runs on the transaction handed in and leaves the commit to
 * the caller; file contents pass in and out as byte arrays. Rows of the three tables belong
 * together by the firm number CISLO. An import takes two steps in a fixed order: NactiImport
 * parses and checks all three documents into a DataImportu, then ZapisImport inserts from it,
 * relying on what the first step has checked.
 */
#include "addresses/exportyadresare.h"
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace exportyadresare {

namespace {

QString textPole(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

// A label value: without control characters and blanks at its ends, without double quotes.
QString ocisti(const QString& t)
{
    // The half-open range a to b shrinks from both ends over characters with codes below 33, that
    // is the control characters and the plain space. A text of nothing but blanks ends with a
    // equal to b and gives an empty string.
    int a = 0, b = int(t.size());
    while (a < b && t.at(a).unicode() < 33) ++a;
    while (b > a && t.at(b - 1).unicode() < 33) --b;
    QString r = t.mid(a, b - a);
    r.remove(QLatin1Char('"'));
    return r;
}

// Double quotes can serve as plain delimiters here because ocisti has removed those inside the
// values, so no doubling is needed and a semicolon within a value stays part of its field.
QString radekCsv(const QStringList& pole)
{
    QStringList r;
    for (const QString& p : pole) r << QLatin1Char('"') + ocisti(p) + QLatin1Char('"');
    return r.join(QLatin1Char(';'));
}

// The order is part of the file format: ExportFirem returns its documents in this order, and
// NactiImport expects the document at position s to carry the name at position s in its TABLE
// attribute.
const char* const tabulkyExportu[] = {"H031", "H032", "H033"};

}   // namespace

// Examples: "1234" becomes "01234", "123456" stays as it is because 5 is only a minimum width, and
// "110 00" becomes "00000" because the blank inside stops the conversion.
QString PscStitku(const QString& psc)
{
    bool ok = false;
    const QString t = psc.trimmed();
    const qlonglong n = t.toLongLong(&ok);
    // The plus sign needs its own test, since toLongLong accepts "+12345" as a number.
    if (!ok || n < 0 || t.startsWith(QLatin1Char('+'))) return QStringLiteral("00000");
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Two parameterised queries are reused for the whole list: f finds the firm by its exact name, k
// then reads that firm's contacts by number. Lines come in the order of `nazvy`; a name that is
// not found adds nothing, and an empty list gives the heading line alone.
QByteArray CsvKontaktu(db::Transaction& tr, const QStringList& nazvy, bool iOmezene)
{
    // These 17 headings fix the positions of the values in both radek calls below. A column added
    // or moved here must be added or moved in the firm's line and in the contact's line too.
    static const char* const hlavicka[] = {"Název", "Jméno", "Název 2", "Ulice (zam.)", "Město (zam.)", "PSČ (zam.)",
                                           "Země (zaměstnání)", "IČO", "E-mail", "Telefon (zam.)", "Telefon 2 (zam.)",
                                           "Fax (zam.)", "Telefon domů", "Funkce", "Vztah", "Stav", "Zdroj"};
    auto radek = [](const QStringList& pole) {
        QStringList r;
        for (const QString& p : pole) r << PoleCsv(p, QLatin1Char(','), true);
        return r.join(QLatin1Char(','));
    };
    QStringList h;
    for (const char* c : hlavicka) h << QString::fromUtf8(c);
    QStringList radky{radek(h)};
    db::Query f(tr, QStringLiteral("select * from H031\n where Nazev = :Nazev"));
    db::Query k(tr, QStringLiteral("select * from H033\n where Cislo = :Cislo\n order by CKP"));
    for (const QString& n : nazvy) {
        f.ParamByName(QStringLiteral("Nazev")).setString(n);
        f.ExecQuery();
        // The end-of-data test must come first, because the restriction flag can be read only from
        // a row that exists. Only the first row found for a name is used.
        if (f.Eof() || (!iOmezene && f.FieldByName(QStringLiteral("OMEZENIZPRAC")).AsInteger() == 1)) {
            f.Close();
            continue;
        }
        // F reads the current row of f, so f has to stay open until the contacts are done: their
        // lines take the firm's name, ICO, fax, VZTAH and STAV from it.
        auto F = [&](const char* c) { return textPole(f, c); };
        if (!F("ADRESAEMAIL").isEmpty())
            radky << radek({F("NAZEV"), F("NAZEV1"), F("NAZEV2"), F("ULICE"), F("MISTO"), F("PSC"), F("ZEME"), F("ICO"),
                            F("ADRESAEMAIL"), F("TELEFON1"), F("TELEFON2"), F("TELEFAX"), QString(), QStringLiteral("info"),
                            F("VZTAH"), F("STAV"), QStringLiteral("MERVAL")});
        // The contacts are read even when the firm has no e-mail address of its own, so a firm can
        // appear through its contacts alone.
        k.ParamByName(QStringLiteral("Cislo")).setInteger(f.FieldByName(QStringLiteral("CISLO")).AsInteger());
        k.ExecQuery();
        while (!k.Eof()) {
            auto K = [&](const char* c) { return textPole(k, c); };
            if (!K("EMAIL").isEmpty())
                radky << radek({F("NAZEV"), K("JMENO"), K("NAZEV2"), K("ULICE"), K("MISTO"), K("PSC"), K("ZEME"), F("ICO"),
                                K("EMAIL"), K("TELEFON"), K("TELEFON2"), F("TELEFAX"), K("TELDOMU"), K("FUNKCE"), F("VZTAH"),
                                F("STAV"), QStringLiteral("MERVAL")});
            k.Next();
        }
        k.Close();
        f.Close();
    }
    return codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}

// A null `nazvy` and an empty list differ: null takes every firm, while an empty list matches none
// and leaves just the heading. The names are compared in the program, trimmed and in upper case,
// so one query serves both cases.
QByteArray CsvFirem(db::Transaction& tr, const QStringList* nazvy, bool iOmezene)
{
    QSet<QString> vybrane;
    if (nazvy)
        for (const QString& n : *nazvy) vybrane.insert(n.trimmed().toUpper());
    // The left join repeats the firm's columns for each contact and keeps a firm without contacts
    // as one line with empty K_ columns. The K_ aliases keep the contact's columns apart from the
    // firm's columns of the same name in the heading.
    db::Query q(tr, QStringLiteral("select A.*,\n"
                                   "       B.CKP as K_CISLO, B.JMENO as K_JMENO, B.TITUL as K_TITUL, B.FUNKCE as K_FUNKCE, B.OSLOVENI as K_OSLOVENI,\n"
                                   "       B.NAZEV2 as K_NAZEV2, B.ULICE as K_ULICE, B.MISTO as K_MISTO, B.PSC as K_PSC, B.ZEME as K_ZEME,\n"
                                   "       B.TELEFON as K_TELEFON, B.TELEFON2 as K_TELEFON2, B.TELDOMU as K_TELDOMU, B.EMAIL as K_EMAIL, B.GPS as K_GPS,\n"
                                   "       B.POZNAMKA as K_POZNAMKA\n"
                                   "  from H031 A left join H033 B on B.Cislo = A.Cislo\n"
                                   " order by A.Nazev, B.Jmeno"));
    q.ExecQuery();
    QStringList radky;
    {
        // The heading is built from the result's own columns, so a column added to H031 appears in
        // the file without a change here. Heading and data lines both end with a semicolon, which
        // keeps their field counts equal.
        QString h;
        for (int i = 0; i < q.fieldCount(); ++i) h += q.fieldName(i).toUpper() + QLatin1Char(';');
        radky << h;
    }
    // The positions are looked up once before the loop, as they stay the same for all rows of the
    // result.
    const int iNazev = q.fieldIndex(QStringLiteral("NAZEV")), iOmez = q.fieldIndex(QStringLiteral("OMEZENIZPRAC"));
    while (!q.Eof()) {
        if ((nazvy && !vybrane.contains(q.field(iNazev).AsString().trimmed().toUpper()))
            || (!iOmezene && q.field(iOmez).AsInteger() == 1)) {
            // The row must be advanced before continue, otherwise the loop would stay on the
            // skipped row for ever.
            q.Next();
            continue;
        }
        QString r;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString v = q.field(i).isNull() ? QString() : q.field(i).AsString();
            r += PoleCsv(v, QLatin1Char(';')) + QLatin1Char(';');
        }
        radky << r;
        q.Next();
    }
    return codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}

// The document is put together as text, so each value passes through esc, which replaces the
// markup characters. The double quotes around the GPS value are literal content of the element.
QByteArray XmlProdejen(db::Transaction& tr)
{
    // The contact's own country, telephone and e-mail come first and the firm's fill in where they
    // are null; coalesce does not pass over an empty string. The country expression is repeated in
    // the where clause because a column alias cannot be used there, so both copies must be changed
    // together.
    db::Query q(tr, QString::fromUtf8("select A.Nazev, K.Jmeno, K.Ulice, K.Misto, K.PSC,\n"
                                      "       upper(coalesce(K.Zeme, A.Zeme, 'Česká Republika') collate PXW_CSY) as Zeme,\n"
                                      "       coalesce(K.Telefon, A.Telefon1) as Telefon,\n"
                                      "       coalesce(K.Email, A.AdresaEmail) as Email,\n"
                                      "       K.GPS\n"
                                      "  from H033 K left join H031 A on A.Cislo = K.Cislo\n"
                                      " where (K.GPS is not null) and (K.GPS <> '')\n"
                                      "   and upper(coalesce(K.Zeme, A.Zeme, 'Česká Republika') collate PXW_CSY) <> 'SLOVENSKO'"));
    q.ExecQuery();
    auto esc = [](const QString& t) { return t.toHtmlEscaped(); };
    QStringList r{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<PRODEJNY>")};
    while (!q.Eof()) {
        r << QStringLiteral("  <PRODEJNA>");
        // The element names double as field names of the query, so each must match a selected
        // column or alias. Passing both arguments in one arg call keeps a "%1" inside a value from
        // being taken for a placeholder.
        for (const char* c : {"NAZEV", "JMENO", "ULICE", "MISTO", "PSC", "ZEME", "TELEFON", "EMAIL"})
            r << QStringLiteral("    <%1>%2</%1>").arg(QLatin1String(c), esc(q.FieldByName(QLatin1String(c)).AsString()));
        r << QStringLiteral("    <GPS>\"%1\"</GPS>").arg(esc(q.FieldByName(QStringLiteral("GPS")).AsString()));
        r << QStringLiteral("  </PRODEJNA>");
        q.Next();
    }
    r << QStringLiteral("</PRODEJNY>");
    return QByteArray("\xEF\xBB\xBF") + (r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Each chosen firm gives either one line per row found in H033, or exactly one line of its own
// when none is found. The number of data lines is therefore kontakty + firmy; postovni counts a
// subset of firmy. Example: a firm with two branches, one with a postal address and one with
// neither give kontakty 2, firmy 2, postovni 1 and four data lines.
QByteArray CsvStitku(db::Transaction& tr, const QStringList* nazvy, bool bezPobocek, bool iOmezene, PoctyRadku& pocty)
{
    pocty = {};
    QSet<QString> vybrane;
    if (nazvy)
        for (const QString& n : *nazvy) vybrane.insert(n.trimmed().toUpper());
    QStringList radky{radekCsv({QStringLiteral("FIRMA"), QStringLiteral("FIRMA2"), QStringLiteral("ULICE"), QStringLiteral("OBEC"),
                                QString::fromUtf8("PSČ"), QString::fromUtf8("STÁT")})};
    // `bezPobocek` changes only the condition on H033: either rows with one of the three
    // functions, in any letter case, or rows with CKP above 99. The query is built once and run
    // again for each firm with a new Cislo.
    db::Query k(tr, QStringLiteral("select CKP,Jmeno,Ulice,Misto,PSC\n"
                                   "  from H033\n"
                                   " where (Cislo = :Cislo)\n")
                        + (bezPobocek ? QStringLiteral("   and (upper(Funkce) in ('VOD','VSK','VPL'))\n")
                                      : QStringLiteral("   and (CKP > 99)\n"))
                        + QStringLiteral(" order by CKP"));
    db::Query q(tr, QStringLiteral("select * from H031 order by Nazev"));
    q.ExecQuery();
    while (!q.Eof()) {
        const QString nazev = textPole(q, "NAZEV");
        const bool omezena = q.FieldByName(QStringLiteral("OMEZENIZPRAC")).AsInteger() == 1;
        if ((nazvy && !vybrane.contains(nazev.toUpper())) || (omezena && !iOmezene)) {
            q.Next();
            continue;
        }
        // The firm's country is used for its contacts' lines as well, since the query on H033 does
        // not select a country.
        const QString zeme = textPole(q, "ZEME");
        k.ParamByName(QStringLiteral("Cislo")).setInteger(q.FieldByName(QStringLiteral("CISLO")).AsInteger());
        k.ExecQuery();
        bool kontakt = false;
        while (!k.Eof()) {
            radky << radekCsv({textPole(k, "JMENO"), QString(), textPole(k, "ULICE"), textPole(k, "MISTO"),
                               PscStitku(textPole(k, "PSC")), zeme});
            ++pocty.kontakty;
            kontakt = true;
            k.Next();
        }
        k.Close();
        if (!kontakt) {
            // ADRNAZEV1 alone decides whether the postal address is used. Once it is filled, the
            // whole address comes from the ADR columns, and only an empty ADRZEME falls back to
            // the firm's country.
            if (!textPole(q, "ADRNAZEV1").isEmpty()) {
                const QString adrZeme = textPole(q, "ADRZEME");
                radky << radekCsv({textPole(q, "ADRNAZEV1"), textPole(q, "ADRNAZEV2"), textPole(q, "ADRULICE"),
                                   textPole(q, "ADRMISTO"), PscStitku(textPole(q, "ADRPSC")), adrZeme.isEmpty() ? zeme : adrZeme});
                ++pocty.postovni;
            } else {
                radky << radekCsv({textPole(q, "NAZEV1"), textPole(q, "NAZEV2"), textPole(q, "ULICE"), textPole(q, "MISTO"),
                                   PscStitku(textPole(q, "PSC")), zeme});
            }
            // This stands after both branches, so a firm written with its postal address is
            // counted here as well as in postovni.
            ++pocty.firmy;
        }
        q.Next();
    }
    return codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}

// Example: "C:/data/adresar.xml" splits into folder "C:/data", stem "adresar" and extension "xml",
// and gives "C:/data/adresar_1.xml", "_2.xml" and "_3.xml". Without an extension the suffix simply
// ends the name.
QStringList SouboryExportu(const QString& soubor)
{
    const QFileInfo fi(soubor);
    const QString pripona = fi.suffix();
    QString kmen = fi.fileName();
    if (!pripona.isEmpty()) kmen = kmen.left(kmen.indexOf(QLatin1Char('.') + pripona));
    const QString slozka = fi.path();
    QStringList r;
    for (const char* c : {"_1", "_2", "_3"})
        r << slozka + QLatin1Char('/') + kmen + QLatin1String(c) + (pripona.isEmpty() ? QString() : QLatin1Char('.') + pripona);
    return r;
}

// The first entry is the chosen name unchanged. If the name has no "_1", all three entries name
// the same file; NactiImport then refuses the contents at the second position, because their TABLE
// is not H032.
QStringList SouboryImportu(const QString& soubor1)
{
    const QFileInfo fi(soubor1);
    QString jmeno = fi.fileName();
    const int i = jmeno.indexOf(QLatin1String("_1"));
    QStringList r{soubor1};
    for (const char* c : {"_2", "_3"}) {
        QString j = jmeno;
        if (i >= 0) j.replace(i, 2, QLatin1String(c));
        r << fi.path() + QLatin1Char('/') + j;
    }
    return r;
}

// The result can serve as the name list of ExportFirem or CsvKontaktu when the whole book is
// wanted.
QStringList VsechnyFirmy(db::Transaction& tr)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select Nazev from H031 order by Nazev"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    return r;
}

// The names are first resolved to firm numbers, leaving out unknown and restricted firms, and then
// each table is read by those numbers. With no number left, the three documents still come out
// complete, with their column lists and ROWS="0".
QList<QByteArray> ExportFirem(db::Transaction& tr, const QStringList& nazvy, bool iOmezene)
{
    QList<QByteArray> vysledek;
    QList<int> cisla;
    {
        db::Query f(tr, QStringLiteral("select Cislo, OmezeniZprac from H031 where Nazev = :Nazev"));
        for (const QString& n : nazvy) {
            f.ParamByName(QStringLiteral("Nazev")).setString(n);
            f.ExecQuery();
            if (!f.Eof() && (iOmezene || f.FieldByName(QStringLiteral("OMEZENIZPRAC")).AsInteger() != 1))
                cisla << f.FieldByName(QStringLiteral("CISLO")).AsInteger();
            f.Close();
        }
    }
    for (const char* tabulka : tabulkyExportu) {
        QByteArray xml;
        QXmlStreamWriter w(&xml);
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("DATAPACKET"));
        w.writeAttribute(QStringLiteral("TABLE"), QLatin1String(tabulka));
        db::Query q(tr, QStringLiteral("select * from ") + QLatin1String(tabulka) + QStringLiteral(" where Cislo = :Cislo"));
        // Preparing makes the column list known before any execution. FIELDS has to be written
        // ahead of the rows, and also when there is no firm to run the query for.
        q.prepare();
        w.writeStartElement(QStringLiteral("FIELDS"));
        for (int i = 0; i < q.fieldCount(); ++i) {
            w.writeEmptyElement(QStringLiteral("FIELD"));
            w.writeAttribute(QStringLiteral("NAME"), q.fieldName(i).toUpper());
        }
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("ROWDATA"));
        int pocet = 0;
        for (int c : cisla) {
            q.ParamByName(QStringLiteral("Cislo")).setInteger(c);
            q.ExecQuery();
            while (!q.Eof()) {
                w.writeEmptyElement(QStringLiteral("ROW"));
                // A null column gets no attribute, while an empty text gets an empty one.
                // NactiImport relies on this difference to restore nulls.
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (!q.field(i).isNull()) w.writeAttribute(q.fieldName(i).toUpper(), q.field(i).AsString());
                ++pocet;
                q.Next();
            }
            q.Close();
        }
        w.writeEndElement();
        // The row count closes the file: a file cut short is told from a whole one.
        w.writeEmptyElement(QStringLiteral("END"));
        w.writeAttribute(QStringLiteral("ROWS"), QString::number(pocet));
        w.writeEndElement();
        w.writeEndDocument();
        vysledek << xml;
    }
    return vysledek;
}

// Each document is accepted only if it parses without error, names the expected table, has a CISLO
// column and ends with an END element whose ROWS equals the rows read. For example, ROWS="5" with
// three ROW elements is refused. One bad document empties `data` completely, so tables read before
// it do not remain.
bool NactiImport(const QList<QByteArray>& soubory, DataImportu& data, QString& chyba)
{
    data = {};
    chyba.clear();
    // The targets must stand in the same order as tabulkyExportu, because one index s selects the
    // document, the table name and the target.
    DataImportu::Tabulka* cile[] = {&data.firmy, &data.ucty, &data.kontakty};
    if (soubory.size() != 3) {
        chyba = QString::fromUtf8("Chybí soubory importu dat adresáře !");
        return false;
    }
    for (int s = 0; s < 3; ++s) {
        DataImportu::Tabulka& t = *cile[s];
        QXmlStreamReader r(soubory[s]);
        bool tabulkaOk = false, konec = false;
        int ohlaseno = -1;
        while (!r.atEnd()) {
            // After a parse error atEnd becomes true, so the loop ends by itself and the error is
            // picked up by hasError below.
            if (r.readNext() != QXmlStreamReader::StartElement) continue;
            const QStringView n = r.name();
            if (n == QLatin1String("DATAPACKET")) {
                tabulkaOk = r.attributes().value(QStringLiteral("TABLE")) == QLatin1String(tabulkyExportu[s]);
            } else if (n == QLatin1String("FIELD")) {
                t.sloupce << r.attributes().value(QStringLiteral("NAME")).toString().toUpper();
            } else if (n == QLatin1String("ROW")) {
                QStringList radek;
                const QXmlStreamAttributes a = r.attributes();
                // Values are stored by the position of their column, so the FIELD elements must
                // precede the first ROW. Every row then has one value per column, with a null
                // QString for a missing attribute; ZapisImport indexes rows without checking their
                // length.
                for (const QString& c : std::as_const(t.sloupce))
                    radek << (a.hasAttribute(c) ? a.value(c).toString() : QString());
                t.radky << radek;
            } else if (n == QLatin1String("END")) {
                konec = true;
                ohlaseno = r.attributes().value(QStringLiteral("ROWS")).toInt();
            }
        }
        if (r.hasError() || !tabulkaOk || !konec || ohlaseno != t.radky.size() || !t.sloupce.contains(QStringLiteral("CISLO"))) {
            chyba = QString::fromUtf8("Soubor importu dat adresáře je poškozený nebo neúplný !");
            data = {};
            return false;
        }
    }
    return true;
}

// Firms are handled one at a time: a test for the name, the insert of the firm, then its accounts
// and contacts under the number just returned. Everything runs on t.rok, so a firm inserted
// earlier in the run is seen by the test, and a name repeated in the file is written once.
int ZapisImport(TTransakceKnihy& t, const DataImportu& data)
{
    // Only the columns this database has: a file of another version brings others.
    QHash<QString, QSet<QString>> sloupceDb;
    for (const char* tabulka : tabulkyExportu) {
        // The query is only prepared, never executed; its purpose is the table's column list.
        db::Query q(t.rok, QStringLiteral("select * from ") + QLatin1String(tabulka) + QStringLiteral(" where 1 = 0"));
        q.prepare();
        for (int i = 0; i < q.fieldCount(); ++i) sloupceDb[QLatin1String(tabulka)].insert(q.fieldName(i).toUpper());
    }
    // Builds one insert from the file's columns that the table has, plus the columns in `zmeny`,
    // whose values take precedence over the file's. Column names go into the statement text only
    // if the database knows them; the values go in as parameters. With `vratCislo` the file's
    // CISLO is left out and the number held by the inserted row is returned; otherwise the result
    // is 0.
    auto vloz = [&](const char* tabulka, const DataImportu::Tabulka& tab, const QStringList& radek, const QHash<QString, QString>& zmeny,
                    bool vratCislo) -> int {
        QStringList sloupce, parametry;
        for (int i = 0; i < tab.sloupce.size(); ++i) {
            const QString& c = tab.sloupce[i];
            if (!sloupceDb[QLatin1String(tabulka)].contains(c) || (vratCislo && c == QLatin1String("CISLO"))) continue;
            sloupce << c;
        }
        // A replacement column missing from the file is added here, so a default also reaches the
        // database when the file does not have that column at all.
        for (auto it = zmeny.begin(); it != zmeny.end(); ++it)
            if (!sloupce.contains(it.key()) && sloupceDb[QLatin1String(tabulka)].contains(it.key())) sloupce << it.key();
        for (const QString& c : std::as_const(sloupce)) parametry << QLatin1Char(':') + c;
        db::Query q(t.rok, QStringLiteral("insert into ") + QLatin1String(tabulka) + QStringLiteral(" (") + sloupce.join(QLatin1Char(','))
                               + QStringLiteral(") values (") + parametry.join(QLatin1Char(',')) + QLatin1Char(')')
                               + (vratCislo ? QStringLiteral(" returning CISLO") : QString()));
        for (const QString& c : std::as_const(sloupce)) {
            const int i = tab.sloupce.indexOf(c);
            const QString v = zmeny.contains(c) ? zmeny.value(c) : (i >= 0 ? radek[i] : QString());
            // Null is passed on as null and not as an empty text, which keeps the distinction made
            // by the export.
            if (v.isNull()) q.ParamByName(c).setNull();
            else q.ParamByName(c).setString(v);
        }
        q.ExecQuery();
        return vratCislo ? q.field(0).AsInteger() : 0;
    };

    const int iNazev = data.firmy.sloupce.indexOf(QStringLiteral("NAZEV"));
    const int iCislo = data.firmy.sloupce.indexOf(QStringLiteral("CISLO"));
    // Without a name column no firm can be tested or written. CISLO needs no such test, because
    // NactiImport refuses a table that lacks it.
    if (iNazev < 0) return 0;
    db::Query test(t.rok, QStringLiteral("select count(*) as Pocet from H031\n where upper(Nazev collate PXW_CSY) = :Nazev"));
    int pocet = 0;
    for (const QStringList& f : data.firmy.radky) {
        const QString nazev = f[iNazev].trimmed();
        if (nazev.isEmpty()) continue;
        // Both sides are put in upper case, the stored name by the database under the PXW_CSY
        // collation and the new one by Qt. A firm already held is skipped together with its
        // accounts and contacts; nothing of it is updated.
        test.ParamByName(QStringLiteral("Nazev")).setString(nazev.toUpper());
        test.ExecQuery();
        const bool existuje = test.field(0).AsInteger() > 0;
        test.Close();
        if (existuje) continue;
        QHash<QString, QString> zmeny;
        // The default applies when the column is missing from the file or its value is null; an
        // empty text from the file is kept.
        auto prazdne = [&](const char* c, const char* v) {
            const int i = data.firmy.sloupce.indexOf(QLatin1String(c));
            if (i < 0 || f[i].isNull()) zmeny.insert(QLatin1String(c), QLatin1String(v));
        };
        prazdne("DAN", "N");
        prazdne("UCETODB", "000000");
        prazdne("UCETDOD", "000000");
        // NAZEVASCII is always computed again from the name, so a value in the file is not used.
        zmeny.insert(QStringLiteral("NAZEVASCII"), OdstranDiakritiku(nazev).toUpper());
        const int nove = vloz("H031", data.firmy, f, zmeny, true);
        // The old number links the rows within the file, and the new one replaces it on insertion.
        // Example: if firm 17 of the file is stored as 342, the H032 and H033 rows whose CISLO
        // reads "17" are inserted with 342. Both sides are compared as text.
        const QString stare = f[iCislo];
        const QHash<QString, QString> cislo{{QStringLiteral("CISLO"), QString::number(nove)}};
        for (const auto& [tabulka, tab] : {std::pair{"H032", &data.ucty}, std::pair{"H033", &data.kontakty}}) {
            const int ic = tab->sloupce.indexOf(QStringLiteral("CISLO"));
            for (const QStringList& r : tab->radky)
                if (r[ic] == stare) vloz(tabulka, *tab, r, cislo, false);
        }
        ++pocet;
    }
    return pocet;
}

}   // namespace exportyadresare
