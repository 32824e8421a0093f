#include "shared/text/texts.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

namespace {

const char* const Sta[] = {"", "jednosto", "dvěstě", "třista", "čtyřista", "pětset", "šestset", "sedmset", "osmset", "devětset"};
const char* const Desitky[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};
const char* const Nactky[] = {"deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};
const char* const Jednotky[] = {"", "", "", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};

QString u(const char* s) { return QString::fromUtf8(s); }

// The word after a group by its last digit: [1], [2..4], [else].
QString jednotkaSkupiny(int druh, int skupina)
{
    // Eleven to nineteen take the genitive plural whatever their last digit.
    const int d = (skupina % 100 >= 11 && skupina % 100 <= 19) ? 0 : skupina % 10;
    switch (druh) {
    case 4: return d == 1 ? u("miliarda") : (d >= 2 && d <= 4 ? u("miliardy") : u("miliard"));
    case 3: return d == 1 ? u("milion") : (d >= 2 && d <= 4 ? u("miliony") : u("milionů"));
    case 2: return d >= 2 && d <= 4 ? u("tisíce") : u("tisíc");
    default: return {};
    }
}

QString orizni(QChar znak, const QString& text, QChar nahrada, bool zleva)
{
    qsizetype n = 0;
    if (zleva) while (n < text.size() && text.at(n) == znak) ++n;
    else while (n < text.size() && text.at(text.size() - 1 - n) == znak) ++n;
    if (n == 0) return text;
    if (nahrada.isNull()) return zleva ? text.mid(n) : text.left(text.size() - n);
    QString out = text;
    for (qsizetype i = 0; i < n; ++i) out[zleva ? i : out.size() - 1 - i] = nahrada;
    return out;
}

} // namespace

Currency PrevedNaCastku(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    s = s.toUpper();
    s.remove(QStringLiteral("KČ"));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    bool neg = false;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) neg = s[i++] == QLatin1Char('-');
    int64_t whole = 0;
    int64_t frac = 0;
    int wholeDigits = 0, fracDigits = 0;
    bool comma = false, roundUp = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char(',')) {
            if (comma) return {};
            comma = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            const int d = c.digitValue();
            if (!comma) {
                if (++wholeDigits > 14 && whole != 0) return {};
                whole = whole * 10 + d;
            } else if (++fracDigits <= 4) {
                frac = frac * 10 + d;
            } else if (fracDigits == 5) {
                roundUp = d >= 5;
            }
        } else {
            return {};
        }
    }
    if (wholeDigits + fracDigits == 0) return {};
    for (int k = fracDigits; k < 4; ++k) frac *= 10;
    // fourteen whole digits at most: the sum stays within the amount's range
    const int64_t raw = whole * Currency::Scale + frac + (roundUp ? 1 : 0);
    return Currency::fromRaw(neg ? -raw : raw);
}

QString PrevedSkupinuNaSlova(int skupina, int druh)
{
    QString out = QStringLiteral("=");
    if (skupina < 0 || skupina > 999) return out;
    out += u(Sta[skupina / 100]);
    const int r = skupina % 100;
    if (r >= 10 && r <= 19) return out + u(Nactky[r - 10]);
    out += u(Desitky[r / 10]);
    const int j = r % 10;
    const bool muzsky = druh == 2 || druh == 3;   // tisíc and milion take "jeden", "dva"
    if (j == 1) out += muzsky ? u("jeden") : u("jedna");
    else if (j == 2) out += muzsky ? u("dva") : u("dvě");
    else out += u(Jednotky[j]);
    return out;
}

QString PrevedNaSlova(Currency castka)
{
    const int64_t raw = castka.raw();
    const uint64_t abs = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    // To hundredths, halves away from zero, then the whole units.
    const uint64_t setiny = (abs + 50) / 100;
    const int64_t cele = int64_t(setiny / 100);
    if (cele >= 1000000000000LL) return {};
    const int skupiny[4] = {int(cele / 1000000000LL), int(cele / 1000000 % 1000), int(cele / 1000 % 1000), int(cele % 1000)};
    QString out;
    for (int k = 0; k < 4; ++k) {
        if (skupiny[k] == 0) continue;
        const int druh = 4 - k;
        out += PrevedSkupinuNaSlova(skupiny[k], druh) + jednotkaSkupiny(druh, skupiny[k]);
    }
    return out + QLatin1Char('=');
}

QString VratFormatCisla(bool bezOddeleni, int desetinnych)
{
    if (desetinnych < 0 || desetinnych > 4) desetinnych = 2;
    QString f = bezOddeleni ? QStringLiteral("0") : QStringLiteral("#,##0");
    if (desetinnych > 0) f += QLatin1Char('.') + QString(desetinnych, QLatin1Char('0'));
    return f;
}

QString UpravMenu(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    if (m.isEmpty() || m == QLatin1String("KC") || m == QStringLiteral("KČ")) return QStringLiteral("CZK");
    return m;
}

QString UpravCisloUctu(const QString& ucet)
{
    const QString s = ucet.size() < 18 ? ucet.rightJustified(18, QLatin1Char(' ')) : ucet;
    const qsizetype p1 = s.indexOf(QLatin1Char('-'));
    const qsizetype p2 = p1 >= 0 ? s.indexOf(QLatin1Char('-'), p1 + 1) : -1;
    QString predcisli, cislo;
    if (p1 >= 0 && p2 >= 0) {
        predcisli = s.left(p1);
        cislo = s.mid(p1 + 1, p2 - p1 - 1) + s.mid(p2 + 1, 3);
    } else if (p1 < 0) {
        const QString t = OrizniZleva(QLatin1Char('0'), s.trimmed());
        if (t.size() > 10) {
            predcisli = t.left(t.size() - 10);
            cislo = t.right(10);
        } else {
            predcisli = QStringLiteral("000000");
            cislo = t;
        }
    } else if (p1 == 14 && s.size() == 18) {
        predcisli = QStringLiteral("000000");
        cislo = s.left(p1) + s.mid(p1 + 1);
    } else {
        predcisli = s.left(p1);
        cislo = s.mid(p1 + 1);
    }
    return predcisli.trimmed().rightJustified(6, QLatin1Char('0')) + QLatin1Char('-')
           + cislo.trimmed().rightJustified(10, QLatin1Char('0'));
}

QString DoplnUcet(const QString& ucet)
{
    QString s = ucet;
    while (s.size() < 6) s += QLatin1Char('0');
    return s;
}

void DoplnUcet(const MemField& pole) { pole.setAsString(DoplnUcet(pole.AsString())); }

bool KontrolaICO(const QString& ico)
{
    const QString t = ico.trimmed();
    if (t.isEmpty() || t.size() > 8) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    const QString d = t.rightJustified(8, QLatin1Char('0'));
    int s = 0;
    for (int i = 0; i < 7; ++i) s += d[i].digitValue() * (8 - i);
    return (11 - s % 11) % 10 == d[7].digitValue();
}

bool KontrolaDIC(const QString& dic)
{
    const QString t = dic.trimmed().mid(2);
    bool chyba = false;
    if (t.size() < 8 || t.size() > 10) {
        ui::WarningBox(QStringLiteral("Chybná délka číselné části DIČ !"));
        chyba = true;
    }
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ui::WarningBox(QStringLiteral("Číselná část DIČ obsahuje nepovolené znaky !"));
            chyba = true;
            break;
        }
    }
    if (t.size() == 8 && !KontrolaICO(t)) {
        ui::WarningBox(QStringLiteral("V číselné části DIČ nalezena chyba modulo !"));
        chyba = true;
    }
    return chyba;
}

QString SpojSeznam(const QStringList& seznam, QChar uvozovka)
{
    const QString q = uvozovka.isNull() ? QString() : QString(uvozovka);
    if (seznam.isEmpty()) return q + q;
    QStringList polozky;
    polozky.reserve(seznam.size());
    for (const QString& s : seznam) polozky << q + (q.isEmpty() ? s : QString(s).replace(q, q + q)) + q;
    return polozky.join(QLatin1Char(','));
}

QString UzavriDoApostrofu(const QString& seznam)
{
    if (seznam.isEmpty()) return {};
    return SpojSeznam(seznam.split(QLatin1Char(',')), QLatin1Char('\''));
}

QString UpravProXML(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return s;
}

QString OrizniZleva(QChar znak, const QString& text, QChar nahrada) { return orizni(znak, text, nahrada, true); }
QString OrizniZprava(QChar znak, const QString& text, QChar nahrada) { return orizni(znak, text, nahrada, false); }

QString OdstranDiakritiku(const QString& text)
{
    QString out = text;
    for (QChar& c : out) c = codepage::plainLetter(c);
    return out;
}

QString PrevedZ852(const QByteArray& text852) { return codepage::decode(text852, codepage::CP852); }
QByteArray PrevedDo852(const QString& text) { return codepage::encode(text, codepage::CP852); }

QString DoplnCarku(int n, const QString& text)
{
    QString out = OdstranDiakritiku(text);
    if (n < 1) return out;
    static const QString Samohlasky = QStringLiteral("AEIOU");
    static const QString SCarkou = QStringLiteral("ÁÉÍÓŮ");
    int k = 0;
    for (QChar& c : out) {
        const qsizetype i = Samohlasky.indexOf(c);
        if (i >= 0 && ++k == n) {
            c = SCarkou.at(i);
            break;
        }
    }
    return out;
}

QString PrevedZnakyMailu(const QString& text)
{
    static const QString Zdroj = QStringLiteral("ÁÄĆČĎÉĚËÍĹĽŇÓÖŔŘŠŤÚŮÜÝŽáäćčďéěëíňĺľóöŕřšťúůüýž");
    QString out = text;
    for (QChar& c : out)
        if (Zdroj.contains(c)) c = codepage::plainLetter(c);
    return out;
}

QChar PrevedZnakKlavesnice(QChar c)
{
    switch (c.unicode()) {
    case '\n': return QChar(0);
    case '+': return QLatin1Char('1');
    case 0x011B: case 0x011A: return QLatin1Char('2');   // ě Ě
    case 0x0161: case 0x0160: return QLatin1Char('3');   // š Š
    case 0x010D: case 0x010C: return QLatin1Char('4');   // č Č
    case 0x0159: case 0x0158: return QLatin1Char('5');   // ř Ř
    case 0x017E: case 0x017D: return QLatin1Char('6');   // ž Ž
    case 0x00FD: case 0x00DD: return QLatin1Char('7');   // ý Ý
    case 0x00E1: case 0x00C1: return QLatin1Char('8');   // á Á
    case 0x00ED: case 0x00CD: return QLatin1Char('9');   // í Í
    case 0x00E9: case 0x00C9: return QLatin1Char('0');   // é É
    case '=': return QLatin1Char('-');
    case 'y': case 'Y': return QLatin1Char('Z');
    case 'z': case 'Z': return QLatin1Char('Y');
    default: return c;
    }
}
