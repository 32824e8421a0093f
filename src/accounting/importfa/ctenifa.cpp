// The reader of the invoice import: a file's bytes into named text columns.
#include "accounting/importfa/ctenifa.h"
#include <QDir>
#include <QSet>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"
#include "shared/text/texts.h"
#include "shared/transfer/polecsv.h"

namespace importfa {

// On refusal text is left as the caller passed it and only zprava is filled. UTF-16 text is
// refused as well, since its plain Latin letters carry a zero byte each.
bool TextSouboru(const QByteArray& obsah, bool utf8, QString& text, QString& zprava)
{
    // A spreadsheet, an archive or a picture chosen by mistake holds zero
    // bytes; none of the text formats does.
    if (obsah.contains('\0')) {
        zprava = QStringLiteral("Soubor není textový, faktury z něj nelze načíst !");
        return false;
    }
    if (utf8) {
        QByteArray b = obsah;
        if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
        // Bytes that are not valid UTF-8 do not fail here: Qt puts replacement characters in their
        // place.
        text = QString::fromUtf8(b);
    } else {
        // a file that is whole UTF-8 is read so even unticked; a Czech text in
        // Windows-1250 is never valid UTF-8
        text = TextSouboruCSV(obsah);
    }
    return true;
}

QString UpravPoleCSV(const QString& pole)
{
    QString s = pole;
    // The outer pair goes before the doubled quotes are halved: a field of just two quotes becomes
    // empty, while halving first would leave one stray quote. A single quote character alone is
    // kept.
    if (s.size() > 1 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    s.replace(QStringLiteral("#CR"), QStringLiteral("\r\n"));
    return s;
}

// The value is cleaned first, so a line break made out of "#CR" is removed here too. A cell
// "Detail 1" becomes "Detail1", one of the names HadejFormat looks for.
QString JmenoSloupce(const QString& pole)
{
    QString s = OdstranDiakritiku(UpravPoleCSV(pole));
    s.remove(QLatin1Char('%'));
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

QChar OddelovacRadku(const QString& radek)
{
    // The order decides when a line holds more than one of them: "a;b|c" is split at the
    // semicolon. A line of one column has none and gets the comma.
    for (const QChar c : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char('|')})
        if (radek.contains(c)) return c;
    return QLatin1Char(',');
}

namespace {

// Whether the record so far ends inside a quoted field.
bool KonciVUvozovkach(const QString& radek, QChar oddelovac)
{
    // zacatekPole stays true over leading spaces, and a quote opens a field only while it is true,
    // so the inch mark in 5" opens nothing. PoleRadku follows the same rules; if the two differed,
    // records joined by one would be cut wrongly by the other.
    bool uvnitr = false, zacatekPole = true;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const QChar c = radek.at(i);
        if (uvnitr) {
            if (c != QLatin1Char('"')) continue;
            if (i + 1 < radek.size() && radek.at(i + 1) == QLatin1Char('"')) {
                ++i;   // a doubled quote inside the field
                continue;
            }
            uvnitr = false;
        } else if (c == oddelovac) {
            zacatekPole = true;
        } else if (c == QLatin1Char('"') && zacatekPole) {
            uvnitr = true;
            zacatekPole = false;
        } else if (c != QLatin1Char(' ')) {
            zacatekPole = false;
        }
    }
    return uvnitr;
}

} // namespace

QStringList LogickeRadky(const QStringList& radky, QChar oddelovac)
{
    QStringList v;
    bool pokracuje = false;
    for (const QString& r : radky) {
        if (pokracuje) v.last() += QStringLiteral("\r\n") + r;
        else v << r;
        // The whole joined record is scanned again, because the quote state is not kept between
        // lines. A quote that is never closed draws all the following lines into its record.
        pokracuje = KonciVUvozovkach(v.last(), oddelovac);
    }
    // trailing empty lines of the file are no records
    while (!v.isEmpty() && v.last().trimmed().isEmpty()) v.removeLast();
    return v;
}

QStringList PoleRadku(const QString& radek, QChar oddelovac)
{
    QStringList v;
    QString pole;
    bool uvnitr = false, zacatekPole = true;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const QChar c = radek.at(i);
        if (uvnitr) {
            // Quotes stay in the field, doubled ones still doubled, because UpravPoleCSV resolves
            // them later. Trimming therefore takes only spaces outside the quotes.
            pole += c;
            if (c != QLatin1Char('"')) continue;
            if (i + 1 < radek.size() && radek.at(i + 1) == QLatin1Char('"')) {
                pole += QLatin1Char('"');
                ++i;
                continue;
            }
            uvnitr = false;
        } else if (c == oddelovac) {
            v << pole.trimmed();
            pole.clear();
            zacatekPole = true;
        } else {
            if (c == QLatin1Char('"') && zacatekPole) uvnitr = true;
            if (c != QLatin1Char(' ')) zacatekPole = false;
            pole += c;
        }
    }
    // The last field has no separator after it, so n separators outside quotes give n + 1 fields:
    // "a;;" gives "a" and two empty ones, and an empty record gives one empty field.
    v << pole.trimmed();
    return v;
}

// The line "  ,'1,5',2" becomes ";"1,5";2": the comma between apostrophes survives as a decimal
// comma. The quote state starts anew on each line, so the caller checks beforehand that the
// apostrophes pair up.
void PrevedPOH04(QStringList& radky)
{
    for (QString& r : radky) {
        qsizetype z = 0;
        while (z < r.size() && r.at(z) == QLatin1Char(' ')) ++z;
        QString v;
        v.reserve(r.size());
        bool uvnitr = false;
        for (qsizetype i = z; i < r.size(); ++i) {
            const QChar c = r.at(i);
            if (c == QLatin1Char('\'')) {
                v += QLatin1Char('"');
                uvnitr = !uvnitr;
            } else if (!uvnitr && c == QLatin1Char(',')) {
                v += QLatin1Char(';');
            } else {
                v += c;
            }
        }
        r = v;
    }
}

namespace {

// The field names of the header line, each once.
QStringList JmenaSloupcu(const QStringList& hlavicka, bool bezZahlavi)
{
    QStringList jmena;
    // Names are compared in upper case, so "Cena", "CENA", "cena" become "Cena", "CENA1",
    // "cena11". An empty name is numbered from 0 ("N0" for the first column), the headerless ones
    // from 1 ("A001").
    QSet<QString> pouzita;
    for (int i = 0; i < hlavicka.size() && i < MaxSloupcu; ++i) {
        QString j = bezZahlavi ? QStringLiteral("A%1").arg(i + 1, 3, 10, QLatin1Char('0')) : JmenoSloupce(hlavicka.at(i));
        if (j.isEmpty()) j = QStringLiteral("N") + QString::number(i);
        while (pouzita.contains(j.toUpper())) j += QLatin1Char('1');
        pouzita.insert(j.toUpper());
        jmena << j;
    }
    return jmena;
}

struct Rozvrh {
    QStringList hlavicka;     // the header's fields
    int prvniData = 1;        // the first data record
    bool money = false;       // only "DETAIL 1;1;" records are data
};

bool RozvrhSouboru(const QStringList& zaznamy, QChar odd, const VolbyCteni& v, Rozvrh& r, QString& zprava)
{
    // The list must hold at least one record; NactiSoubor checks that before the call. Without a
    // header line the first record still goes into hlavicka, as its field count sets the number of
    // columns.
    if (!zaznamy.first().toUpper().startsWith(QLatin1String("HEADER;0;"))) {
        r.hlavicka = PoleRadku(zaznamy.first(), odd);
        r.prvniData = v.bezZahlavi ? 0 : 1;
        return true;
    }
    for (int i = 1; i < zaznamy.size(); ++i) {
        if (!zaznamy.at(i).toUpper().startsWith(QLatin1String("DETAIL 1;0;"))) continue;
        r.hlavicka = PoleRadku(zaznamy.at(i), odd);
        r.prvniData = i + 1;
        r.money = true;
        return true;
    }
    zprava = QStringLiteral("Neznámý soubor formátu Money !");
    return false;
}

void UlozPrevod(const QStringList& radky, const QString& slozka)
{
    if (slozka.isEmpty()) return;
    QDir().mkpath(slozka);
    // the converted list as the user may look at it; a failure only loses that copy
    safefile::writeReplace(codepage::encode(radky.join(QStringLiteral("\r\n")), QByteArrayLiteral("windows-1250")),
                           QDir(slozka).filePath(QStringLiteral("poh04upr.csv")));
}

} // namespace

VysledekCteni NactiSoubor(const QByteArray& obsah, const VolbyCteni& v, MemTable& cil)
{
    VysledekCteni vys;
    // The table is emptied before anything can fail, so after a refusal here it stays closed
    // without fields and HadejFormat answers 0.
    cil.Close();
    cil.clearFields();
    QString text;
    if (!TextSouboru(obsah, v.utf8, text, vys.zprava)) return vys;
    if (text.startsWith(QLatin1String("Firma:"))) return NactiMRPText(text, cil, nullptr);
    // This has to come before the records are joined: with no quotes left, each physical line is
    // its own record.
    if (v.bezUvozovek) text.remove(QLatin1Char('"'));
    QStringList radky = text.split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    // The check runs before the conversion, because there the apostrophes become the double quotes
    // by which LogickeRadky joins lines.
    if (text.startsWith(QLatin1String(" ,'dat.vyst'"))) {
        // a quote left open would swallow the lines after it into one invoice
        for (int i = 0; i < radky.size(); ++i)
            if (radky.at(i).count(QLatin1Char('\'')) % 2 != 0) {
                vys.zprava = QStringLiteral("Řádek %1 souboru POH04 má neuzavřený text v apostrofech, soubor nelze načíst !").arg(i + 1);
                return vys;
            }
        PrevedPOH04(radky);
        UlozPrevod(radky, v.slozkaPrace);
    }
    // The separator is taken after the conversion, when a POH04 line already has semicolons.
    const QChar odd = OddelovacRadku(radky.value(0));
    const QStringList zaznamy = LogickeRadky(radky, odd);
    if (zaznamy.isEmpty()) {
        vys.zprava = QStringLiteral("Načtený soubor je prázdný !");
        return vys;
    }
    Rozvrh r;
    if (!RozvrhSouboru(zaznamy, odd, v, r, vys.zprava)) return vys;
    const QStringList jmena = JmenaSloupcu(r.hlavicka, v.bezZahlavi);
    for (const QString& j : jmena) cil.addField(j, MemFieldType::String, DelkaPole);
    cil.Open();
    cil.DisableControls();
    for (int i = r.prvniData; i < zaznamy.size(); ++i) {
        const QString& z = zaznamy.at(i);
        if (r.money && !z.toUpper().startsWith(QLatin1String("DETAIL 1;1;"))) continue;
        if (!r.money && z.trimmed().isEmpty()) continue;
        const QStringList pole = PoleRadku(z, odd);
        QStringList vady;
        cil.Append();
        // Fields beyond the columns of the header are dropped, and columns a short record does not
        // reach are left unset.
        for (int k = 0; k < pole.size() && k < jmena.size(); ++k) {
            QString hodnota = UpravPoleCSV(pole.at(k));
            if (hodnota.size() > DelkaPole) {
                vady << QStringLiteral("pole %1 je delší než %2 znaků").arg(jmena.at(k)).arg(DelkaPole);
                hodnota.truncate(DelkaPole);
            }
            cil.field(k).setAsString(hodnota);
        }
        cil.Post();
        // One entry is added for each posted row, an empty one for a row without faults, so vady
        // stays in step with the rows of the table.
        vys.vady.push_back(vady.join(QStringLiteral(", ")));
    }
    cil.First();
    cil.EnableControls();
    vys.precteno = true;
    return vys;
}

// The tests run from top to bottom and the first match wins, so the distinctive single names come
// before the pairs told by position. Position matters in the pairs: "Cislodokladu" in column 0
// means 14 or 15 by what stands in column 1.
int HadejFormat(const MemTable& a, bool bezZahlavi)
{
    if (!a.isActive()) return 0;
    if (bezZahlavi) return 7;
    const auto ma = [&](const char* j) { return a.hasField(QLatin1String(j)); };
    const auto pole = [&](int i) { return i < a.fieldCount() ? a.fieldDef(i).name : QString(); };
    const auto je = [&](int i, const char* j) { return pole(i) == QLatin1String(j); };
    if (ma("UsrOrder")) return 1;
    if (ma("Detail1")) return 2;
    if (ma("Referent_Firmy")) return 3;
    if (ma("BezDaneZ")) return 4;
    if (ma("platba_text")) return 5;
    if (je(0, "Cislo") && je(1, "Datum")) return 6;
    if (je(0, "FAKT_ID") && je(1, "FAKT_NR")) return 8;
    // A converted POH04 header begins with a semicolon, so its column 0 has no name and becomes
    // "N0", and "dat.vyst" is found at index 1.
    if ((je(1, "dat.vyst") && je(2, "splatnost")) || (je(0, "cislofa") && je(1, "dat.vystaveni"))) return 9;
    if (je(0, "Cislofaktury") && je(1, "Variabilnisymbol")) return 10;
    if (ma("numberRequested")) return 11;
    if (je(0, "invoiceCode") && je(1, "taxMode")) return 12;
    if (je(0, "Cislodokladu") && je(1, "Popis")) return 14;
    if (je(0, "Cislodokladu") && je(1, "Variabilnisymbol")) return 15;
    return 0;
}

} // namespace importfa
