/*
 * Builds an XML filing as a list of text lines, turns the list into bytes, and supplies the
 * formats and file paths that go with it. The constructor opens the two outer elements; then each
 * sentence is opened by veta, filled by kod and closed by zavri or zavriRadkem, or written whole
 * by vetaNaRadku. dokonci closes the outer elements and must come last, before bajty. Attribute
 * values are inserted as given, so free text has to pass through Unik first.
 */
#include "accounting/dph/pisemnost.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/codepage.h"
#include "platform/safefile.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace pisemnost {

// The encoding declared here and the one bajty uses both follow o_.utf8, so they cannot disagree.
// The two-argument arg fills both places in one pass, so a "%2" inside the software name is left
// alone.
Pisemnost::Pisemnost(const Obalka& obalka) : o_(obalka)
{
    radky_ << (o_.utf8 ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                       : QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    radky_ << QStringLiteral("<Pisemnost nazevSW=\"%1\" verzeSW=\"%2\">").arg(Unik(o_.nazevSW), Unik(o_.verzeSW));
    radky_ << QStringLiteral(" <%1 verzePis=\"%2\">").arg(o_.dokument, o_.verzePis);
}

// Leaves the tag open, without ">", so that kod can add attributes; it must be closed before the
// next sentence starts.
void Pisemnost::veta(const QString& nazev) { radky_ << QStringLiteral("  <") + nazev; }

void Pisemnost::kod(const QString& nazev, const QString& text)
{
    radky_ << QStringLiteral("    ") + nazev + QStringLiteral("=\"") + text + QLatin1Char('"');
}

// Appends to the last line, whatever it is, so it belongs directly after the sentence's last
// attribute.
void Pisemnost::zavri(bool mezera) { radky_.last() += mezera ? QStringLiteral(" />") : QStringLiteral("/>"); }

void Pisemnost::zavriRadkem() { radky_ << QStringLiteral("   />"); }

void Pisemnost::vetaNaRadku(const QString& nazev, const QList<std::pair<QString, QString>>& atributy)
{
    QString r = QStringLiteral("  <") + nazev;
    for (const auto& [n, h] : atributy) r += QLatin1Char(' ') + n + QStringLiteral("=\"") + h + QLatin1Char('"');
    radky_ << r + QStringLiteral(" />");
}

void Pisemnost::dokonci()
{
    radky_ << QStringLiteral(" </") + o_.dokument + QLatin1Char('>');
    radky_ << QStringLiteral("</Pisemnost>");
}

// Control characters are replaced after UpravProXML, so the ampersands of the new references do
// not pass through it. A line break becomes "&#10;"; left raw in an attribute, an XML parser would
// read it as a space.
QString Pisemnost::Unik(const QString& text)
{
    QString s = UpravProXML(text);
    QString v;
    v.reserve(s.size());
    for (QChar c : s) {
        if (c.unicode() < 0x20) v += QStringLiteral("&#%1;").arg(int(c.unicode()));
        else v += c;
    }
    return v;
}

QByteArray Pisemnost::bajty() const
{
    return BajtyRadku(radky_, o_.utf8);
}

QByteArray BajtyRadku(const QStringList& radky, bool utf8)
{
    const QString text = radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (utf8) return text.toUtf8();
    // Windows-1250 replaces what it cannot hold by a look-alike letter: such a
    // character goes as a character reference instead, so the portal reads it
    // as it was typed. Reference text is plain ASCII.
    QByteArray out;
    out.reserve(text.size());
    const QByteArray cp = codepage::CP1250;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        uint kod = c.unicode();
        QString znak(c);
        // A character beyond the basic plane takes two QChars and must become one reference:
        // U+1F600 gives "&#128512;". Two references to the halves would not be valid XML. The
        // increment skips the second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, text.at(i + 1));
            znak += text.at(++i);
        }
        const QByteArray b = codepage::encode(znak, cp, '?');
        // Decoding the byte again shows whether the code page really holds the character; a
        // look-alike or "?" does not come back equal and goes as a reference.
        if (b.size() == 1 && codepage::decode(b, cp) == znak) out += b;
        else out += QStringLiteral("&#%1;").arg(kod).toLatin1();
    }
    return out;
}

// Up to four decimals with the closing zeros cut: "1250.5000" becomes "1250.5" and "100.0000"
// becomes "100". The test for a point keeps the zeros of a whole number such as "100".
QString Castka(Currency c)
{
    QString s = c.toString(4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString CastkaKc(Currency c) { return Castka(Zaokrouhli(0, c)); }

// Integers are written directly, without going through Currency. Other types are read as text with
// a comma turned into a point, so "12,50" gives "12.5"; null or unreadable values give an empty
// string.
QString Castka(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return Castka(v.value<Currency>());
    if (v.metaType().id() == QMetaType::Double) return Castka(Currency::fromDouble(v.toDouble()));
    if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
        return QString::number(v.toLongLong());
    const auto c = Currency::parse(v.toString().replace(QLatin1Char(','), QLatin1Char('.')));
    return c ? Castka(*c) : QString();
}

QString Datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString Koeficient(Currency procenta, int desetinna) { return procenta.toString(desetinna, QLatin1Char('.')); }

// The first two characters are cut off whatever they are, so the country code must be present: "CZ
// 12345678" gives "CZ" and "12345678".
std::pair<QString, QString> RozdelDIC(const QString& dic)
{
    QString s = dic;
    s.remove(QLatin1Char(' '));
    return {s.left(2), s.mid(2)};
}

QString DicBezStatu(const QString& dic) { return RozdelDIC(dic).second.left(10); }

bool ZapisSoubor(const QByteArray& bajty, const QString& cesta, QString* chyba)
{
    return safefile::writeReplace(bajty, cesta, chyba);
}

QString NazevSW() { return QStringLiteral("Korvantis"); }

QString VerzeSW() { return QString::fromLatin1(VerzeProgramu); }

// Empty when there is no working folder or the folder cannot be created. The firm's number leads
// the name, so firms whose names reduce to the same text stay apart: number 7 with "Pila & mlyn
// s.r.o." gives "7_Pila_mlyn_s_r_o".
QString SlozkaPodaniFirmy(const QString& pracovni, int cisloFirmy, const QString& nazevFirmy, bool vytvorit)
{
    if (pracovni.trimmed().isEmpty()) return {};
    // The firm's name from the login context, never a path: only plain
    // characters reach the folder's name.
    QString jmeno = OdstranDiakritiku(nazevFirmy.trimmed());
    jmeno.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    // Cut before the underscores are stripped, so a cut that ends on one leaves none behind.
    jmeno = jmeno.left(40);
    while (jmeno.startsWith(QLatin1Char('_'))) jmeno.remove(0, 1);
    while (jmeno.endsWith(QLatin1Char('_'))) jmeno.chop(1);
    QString slozka = QString::number(cisloFirmy);
    if (!jmeno.isEmpty()) slozka += QLatin1Char('_') + jmeno;
    const QString cesta = QDir(QDir(pracovni).filePath(QStringLiteral("FU"))).filePath(slozka);
    if (vytvorit && !QDir().mkpath(cesta)) return {};
    return QDir::cleanPath(cesta) + QLatin1Char('/');
}

// Only the folder of the last path is reused; the file name is always `navrh`.
QString NavrhCestyPodani(const QString& posledni, const QString& slozkaFirmy, const QString& navrh)
{
    const QString p = posledni.trimmed();
    bool cizi = p.isEmpty();
#ifndef Q_OS_WIN
    // "C:\FU\..." names no folder here.
    if (p.contains(QLatin1Char('\\')) || QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(p).hasMatch()) cizi = true;
#endif
    const QString slozkaPosledni = cizi ? QString() : QFileInfo(p).absolutePath();
    if (!cizi && !slozkaFirmy.isEmpty()) {
        // Another firm's filings folder of the same installation is not this firm's.
        const QString koren = QFileInfo(QDir::cleanPath(slozkaFirmy)).absolutePath();
        // With the firm's folder /data/FU/7_A, a last path in /data/FU/8_B has the same parent but
        // is another folder, so it is dropped; one in /media/disk is kept.
        if (QFileInfo(slozkaPosledni).absolutePath() == koren
            && QDir::cleanPath(slozkaPosledni) != QDir::cleanPath(QFileInfo(QDir::cleanPath(slozkaFirmy)).absoluteFilePath()))
            cizi = true;
    }
    const QString slozka = cizi ? slozkaFirmy : slozkaPosledni;
    // With no folder known, the bare file name is returned.
    if (slozka.isEmpty()) return navrh;
    return QDir(slozka).filePath(navrh);
}

} // namespace pisemnost
