/*
 * Builds a filing as a list of finished text lines and turns them into bytes at the end. A caller
 * picks a row of the dated layout table for the reported month, hands it to the writer and calls
 * the element methods in document order, since each appends its line at once. Values are escaped
 * by Unik and then checked against the layout's code page; characters that do not fit are
 * collected for the caller. Saving encodes the lines and leaves the replacing of the target file
 * to safefile.
 */
#include "payroll/podani/zapisovac.h"
#include <QFile>
#include "platform/codepage.h"
#include "platform/safefile.h"

namespace podani {

namespace {
QString ns(const char* rocnik) { return QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ") + QLatin1String(rocnik); }
QString nem(const char* schema) { return QStringLiteral("http://schemas.cssz.cz/nem/") + QLatin1String(schema); }
}   // namespace

// Within a kind the month ranges must not overlap, because RozvrzeniProObdobi takes the first row
// that fits. A row without the two trailing fields keeps the windows-1250 defaults; the JMHZ row
// sets both, and they have to agree, as one drives the encoding and the other the declaration.
const std::vector<Rozvrzeni>& ZnameRozvrzeni()
{
    // The social-security summary: the waiver months of 2020 name their own
    // namespace but still state the 2016 version; a new layout is added here
    // when the authority publishes it, months after the last row are refused.
    static const std::vector<Rozvrzeni> t = {
        {QStringLiteral("PVPOJ"), 201301, 201412, 2013, ns("2013"), QStringLiteral("2013.0")},
        {QStringLiteral("PVPOJ"), 201501, 201512, 2015, ns("2015"), QStringLiteral("2015.0")},
        {QStringLiteral("PVPOJ"), 201601, 202005, 2016, ns("2016"), QStringLiteral("2016.0")},
        {QStringLiteral("PVPOJ"), 202006, 202008, 2020, ns("2020"), QStringLiteral("2016.0")},
        {QStringLiteral("PVPOJ"), 202009, 202102, 2016, ns("2016"), QStringLiteral("2016.0")},
        {QStringLiteral("PVPOJ"), 202103, 202212, 2021, ns("2021"), QStringLiteral("2021.0")},
        {QStringLiteral("PVPOJ"), 202301, 202412, 2023, ns("2023"), QStringLiteral("2023.0")},
        // from April 2026 the premium overview is a part of the unified monthly report
        {QStringLiteral("PVPOJ"), 202501, 202603, 2025, ns("2025"), QStringLiteral("2025.0")},
        {QStringLiteral("JMHZ"), 202604, 202712, 2026, QStringLiteral("http://schemas.cssz.cz/JMHZ/podani/1.0"),
         QStringLiteral("01.04.03"), "UTF-8", QStringLiteral("UTF-8")},
        // the sickness papers: the attachment to the benefit claim changed its
        // layout in 2020 (the payment block), the employer's notice has one layout
        {QStringLiteral("NEMPRI"), 201801, 201912, 2018, nem("NEMPRI18"), QStringLiteral("2018.0")},
        {QStringLiteral("NEMPRI"), 202001, 202712, 2020, nem("NEMPRI20"), QStringLiteral("2020.0")},
        {QStringLiteral("HZUPN"), 202001, 202712, 2020, nem("HZUPN20"), QStringLiteral("2020.0")},
    };
    return t;
}

std::optional<Rozvrzeni> RozvrzeniProObdobi(const QString& druh, int obdobi)
{
    // Months compare as plain yyyymm numbers, both ends included: PVPOJ for 202007 lies between
    // 202006 and 202008 and gets the 2020 namespace with version 2016.0.
    for (const Rozvrzeni& r : ZnameRozvrzeni())
        if (r.druh == druh && obdobi >= r.od && obdobi <= r.po) return r;
    return std::nullopt;
}

QString ZpravaNeznameRozvrzeni(const QString& druh, int obdobi)
{
    // The month is padded to two digits: 202801 gives 202801 % 100 = 1, shown as 01, and 202801 /
    // 100 = 2028.
    return QString::fromUtf8("Pro období %1/%2 program nezná rozvržení souboru %3 - soubor nebyl zapsán !")
        .arg(obdobi % 100, 2, 10, QLatin1Char('0'))
        .arg(obdobi / 100)
        .arg(druh);
}

QString Castka(Currency c)
{
    QString s = c.toString(4, QLatin1Char('.'));
    // Zeros are cut only behind a decimal point: 1250.5000 becomes 1250.5 and 100.0000 becomes
    // 100, while a text 100 without a point keeps its zeros.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString Unik(const QString& text)
{
    QString v;
    v.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': v += QLatin1String("&amp;"); break;
        case '<': v += QLatin1String("&lt;"); break;
        case '>': v += QLatin1String("&gt;"); break;
        case '"': v += QLatin1String("&quot;"); break;
        case '\'': v += QLatin1String("&apos;"); break;
        default:
            // Line feeds and tabs become numeric references too, so a break inside a value cannot
            // split the element's line.
            if (c.unicode() < 0x20) v += QStringLiteral("&#%1;").arg(int(c.unicode()));
            else v += c;
        }
    }
    return v;
}

XmlZapisovac::XmlZapisovac(Rozvrzeni rozvrzeni) : r_(std::move(rozvrzeni))
{
    // The member is read here because the parameter has already been moved from.
    radky_ << QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(r_.kodovani);
}

QString XmlZapisovac::hodnota(const QString& kde, const QString& text)
{
    // Escaping comes first: after the loop it would also escape the ampersands of the references
    // added there.
    const QString s = Unik(text);
    QString v;
    v.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.unicode() < 0x80) {
            v += c;
            continue;
        }
        QString znak(c);
        uint kod = c.unicode();
        // A character above U+FFFF takes two UTF-16 units. They are joined so that it yields one
        // reference with its full code, not two halves.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, s.at(i + 1));
            znak += s.at(++i);
        }
        const QByteArray b = codepage::encode(znak, r_.kodovaStranka, '?');
        // In a one-byte code page the character must survive encoding and decoding back. A Greek
        // alpha, which windows-1250 does not have, fails this and is written as reference number
        // 945.
        if (r_.kodovaStranka == "UTF-8" || (b.size() == 1 && codepage::decode(b, r_.kodovaStranka) == znak)) {
            v += znak;
        } else {
            // kept as a reference so the authority reads what was typed; the
            // caller tells the user which texts hold such characters
            mimo_ << kde + QStringLiteral(": ") + znak;
            v += QStringLiteral("&#%1;").arg(kod);
        }
    }
    return v;
}

void XmlZapisovac::zacni(const QString& nazev, int odsazeni, const Atributy& atributy)
{
    QString r = QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + nazev;
    for (const auto& [n, h] : atributy) r += QLatin1Char(' ') + n + QStringLiteral("=\"") + hodnota(n, h) + QLatin1Char('"');
    radky_ << r + QLatin1Char('>');
}

// No stack of open elements is kept: the caller closes them in reverse order, with the name and
// indent given to zacni.
void XmlZapisovac::konec(const QString& nazev, int odsazeni)
{
    radky_ << QString(odsazeni, QLatin1Char(' ')) + QStringLiteral("</") + nazev + QLatin1Char('>');
}

void XmlZapisovac::text(const QString& nazev, int odsazeni, const QString& h)
{
    radky_ << QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + nazev + QLatin1Char('>') + hodnota(nazev, h)
                  + QStringLiteral("</") + nazev + QLatin1Char('>');
}

void XmlZapisovac::prazdny(const QString& nazev, int odsazeni, const Atributy& atributy)
{
    QString r = QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + nazev;
    for (const auto& [n, h] : atributy) r += QLatin1Char(' ') + n + QStringLiteral("=\"") + hodnota(n, h) + QLatin1Char('"');
    radky_ << r + QStringLiteral(" />");
}

QByteArray XmlZapisovac::bajty() const
{
    // Element and attribute names arrive here as the caller gave them, without the check values
    // get, so they have to be plain ASCII.
    const QString text = radky_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (r_.kodovaStranka == "UTF-8") return text.toUtf8();
    // every character outside ASCII has been checked against the code page
    return codepage::encode(text, r_.kodovaStranka, '?');
}

bool XmlZapisovac::zapis(const QString& cesta, QString* chyba) const { return ZapisCely(bajty(), cesta, chyba); }

bool ZapisCely(const QByteArray& bajty, const QString& cesta, QString* chyba)
{
    return safefile::writeReplace(bajty, cesta, chyba);
}

}   // namespace podani
