// Decoding, checking, reading and writing template text.
#include "reports/ptssoubor.h"
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include "platform/safefile.h"
#include "reports/cp1250.h"
#include "reports/generatorutils.h"

namespace {

QString outOfRange(const QString& what, qint64 value, qint64 lo, qint64 hi)
{
    return QStringLiteral("%1 %2 je mimo rozsah %3 až %4").arg(what).arg(value).arg(lo).arg(hi);
}

// One integer field read without defaults: nullopt when the field is missing or no integer.
std::optional<qint64> numberField(QString& l)
{
    if (l.isEmpty()) return std::nullopt;
    const QString f = VezmiPolozkuRadku(l).trimmed();
    bool ok = false;
    const qint64 v = f.startsWith(QLatin1Char('$')) ? f.mid(1).toLongLong(&ok, 16) : f.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// A field read as a number that must lie in a range when it is one.
QString checkRange(QString& l, const QString& what, qint64 lo, qint64 hi)
{
    const auto v = numberField(l);
    if (v && (*v < lo || *v > hi)) return outOfRange(what, *v, lo, hi);
    return QString();
}

void skip(QString& l, int count)
{
    for (int i = 0; i < count; ++i) VezmiPolozkuRadku(l);
}

// One pass over a line of quoted, comma-separated fields: how many fields it
// has and whether its last quoted field is left open (the text was cut off
// inside it).
struct PrehledRadku {
    int poli = 1;
    bool otevrena = false;
};

PrehledRadku prehledRadku(const QString& line)
{
    PrehledRadku p;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (p.otevrena) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) ++i;
                else p.otevrena = false;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            ++p.poli;
            atFieldStart = true;
            continue;
        }
        if (c == QLatin1Char('"') && atFieldStart) p.otevrena = true;
        atFieldStart = false;
    }
    return p;
}

// The whole number after a one-letter code ("S12" → 12); nullopt when the rest is no decimal number.
std::optional<qint64> codeNumber(const QString& kind)
{
    if (kind.size() < 2 || kind.size() > 12) return std::nullopt;
    for (qsizetype i = 1; i < kind.size(); ++i)
        if (!kind[i].isDigit() || kind[i].unicode() > '9') return std::nullopt;
    return kind.mid(1).toLongLong();
}

// Checks one line; an empty answer when it is sound.
QString checkLine(const QString& line, bool paperSize, int depth = 0)
{
    if (line.size() > TemplateLimits::maxLineChars)
        return QStringLiteral("řádek je delší než %1 znaků").arg(TemplateLimits::maxLineChars);
    for (const QChar c : line)
        if (c.unicode() < 32 && c != QLatin1Char('\t'))
            return QStringLiteral("obsahuje binární data (znak %1)").arg(c.unicode());
    if (line.trimmed().isEmpty()) return QString();

    const qsizetype comma = line.indexOf(QLatin1Char(','));
    const QString kind = comma < 0 ? line : line.left(comma);
    QString l = line;
    VezmiPolozkuRadku(l);
    const qint64 L = TemplateLimits::maxLength;

    if (line[0] == QLatin1Char('I')) {
        const auto setting = numberField(l);
        if (!setting) return QString();
        QString e;
        switch (*setting) {
        case 2:
            skip(l, 1);
            if (paperSize)
                for (const char* what : {"šířka papíru", "výška papíru"})
                    if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
            for (const char* what : {"levý okraj", "pravý okraj", "horní okraj", "dolní okraj"})
                if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
            if (!(e = checkRange(l, QStringLiteral("počet sloupců"), -L, TemplateLimits::maxColumns)).isEmpty()) return e;
            for (const char* what : {"mezera mezi sloupci", "mezera mezi řádky"})
                if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
            return QString();
        case 3:
            skip(l, 2);
            return checkRange(l, QStringLiteral("výška oddílu"), -L, L);
        case 4:
            if (!(e = checkRange(l, QStringLiteral("číslo skupiny"), 0, TemplateLimits::maxGroups - 1)).isEmpty()) return e;
            skip(l, 2);
            if (!(e = checkRange(l, QStringLiteral("výška hlavy skupiny"), -L, L)).isEmpty()) return e;
            skip(l, 1);
            return checkRange(l, QStringLiteral("výška paty skupiny"), -L, L);
        case 6:
            skip(l, 1);
            for (const char* what : {"krok rastru x", "krok rastru y"})
                if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
            return QString();
        case 7:
            skip(l, 3);
            for (const char* what : {"poloha pozadí", "poloha pozadí", "šířka pozadí", "výška pozadí"})
                if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
            return QString();
        default: return QString();
        }
    }
    if (line[0] == QLatin1Char('F')) return QString();

    const bool fixed = kind == QLatin1String("Z") || kind == QLatin1String("H") || kind == QLatin1String("T") ||
                       kind == QLatin1String("K") || kind == QLatin1String("P");
    if (!fixed) {
        const auto number = codeNumber(kind);
        const QChar c = kind[0];
        if (!number || (c != QLatin1Char('D') && c != QLatin1Char('S') && c != QLatin1Char('U')))
            return QStringLiteral("neznámý druh řádku \"%1\"").arg(kind.left(20));
        const qint64 k = *number;
        if (c == QLatin1Char('D')) {
            if (k >= TemplateLimits::maxDetails)
                return outOfRange(QStringLiteral("číslo podsestavy"), k, 0, TemplateLimits::maxDetails - 1);
            if (comma < 0) return QString();
            if (depth >= 16) return QStringLiteral("příliš mnoho vnořených podsestav");
            // the detail's own line (its paper fields are always there)
            return checkLine(line.mid(comma + 1), true, depth + 1);
        }
        if (k >= TemplateLimits::maxGroups)
            return outOfRange(QStringLiteral("číslo skupiny"), k, 0, TemplateLimits::maxGroups - 1);
    }

    // an element line
    const auto type = numberField(l);
    if (!type) return QString();   // a code standing alone makes an empty element
    if (!((*type >= 1 && *type <= 13) || *type == 15)) return QStringLiteral("neznámý typ prvku %1").arg(*type);
    const QString id = VezmiPolozkuRadku(l);
    if (*type == 15) {
        bool ok = false;
        const qint64 d = id.trimmed().toLongLong(&ok);
        if (ok && (d < 0 || d >= TemplateLimits::maxDetails))
            return outOfRange(QStringLiteral("číslo podsestavy"), d, 0, TemplateLimits::maxDetails - 1);
    }
    QString e;
    for (const char* what : {"levý okraj prvku", "horní okraj prvku", "šířka prvku", "výška prvku"})
        if (!(e = checkRange(l, QString::fromUtf8(what), -L, L)).isEmpty()) return e;
    if (*type == 15) return QString();
    skip(l, 1);   // font name
    if (*type <= 6) return checkRange(l, QStringLiteral("velikost písma"), -TemplateLimits::maxFontSize * 100 / 72,
                                      TemplateLimits::maxFontSize);
    return checkRange(l, QStringLiteral("šířka čáry"), -L, TemplateLimits::maxLineWidth);
}

// A line as a complete line of its kind: its last field closed and, for
// element lines, all of their fields present.
bool lineLooksComplete(const QString& line, int depth = 0)
{
    const PrehledRadku prehled = prehledRadku(line);
    if (prehled.otevrena) return false;
    if (line.isEmpty() || line[0] == QLatin1Char('I') || line[0] == QLatin1Char('F')) return true;
    QString l = line;
    VezmiPolozkuRadku(l);
    if (line[0] == QLatin1Char('D')) return depth < 16 && lineLooksComplete(l, depth + 1);
    if (l.isEmpty()) return true;   // a code standing alone
    const int type = VezmiCisloRadku(l, 0);
    return prehled.poli >= (type == 15 ? 7 : 21);
}

} // namespace

void checkTemplateLines(TemplateText& t, bool endsWithBreak)
{
    if (t.lines.size() > TemplateLimits::maxLines) {
        t.badLine = TemplateLimits::maxLines + 1;
        t.problem = QStringLiteral("předloha má více než %1 řádků").arg(TemplateLimits::maxLines);
        return;
    }
    int version = 15;   // a report's version until a template says otherwise
    for (int i = 0; i < t.lines.size(); ++i) {
        const QString& line = t.lines[i];
        if (line.startsWith(QLatin1Char('I')) && line.size() < 64) {
            QString l = line;
            VezmiPolozkuRadku(l);
            if (VezmiCisloRadku(l, -1) == 1) version = VezmiCisloRadku(l, 0);
        }
        const QString p = checkLine(line, version > 0);
        if (!p.isEmpty()) {
            t.badLine = i + 1;
            t.problem = p;
            return;
        }
    }
    if (!endsWithBreak && !t.lines.isEmpty() && !lineLooksComplete(t.lines.last())) {
        t.badLine = int(t.lines.size());
        t.problem = QStringLiteral("předloha končí uprostřed řádku (je zkrácená)");
    }
}

namespace {

void splitLines(const QString& text, QStringList& lines, bool& endsWithBreak)
{
    lines.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    endsWithBreak = start == n;
    if (start < n) lines << text.mid(start);
}

TemplateText fromText(const QString& text, bool file)
{
    TemplateText t;
    bool endsWithBreak = true;
    splitLines(text, t.lines, endsWithBreak);
    // a file can be cut off by a full disk or a copy broken off; the catalogue's text is
    // written whole, and its last line need not be followed by a break
    checkTemplateLines(t, endsWithBreak || !file);
    if (!t.ok()) t.lines.clear();
    return t;
}

} // namespace

TemplateText checkTemplateText(const QString& text)
{
    if (text.size() > TemplateLimits::maxBytes) {
        TemplateText t;
        t.problem = QStringLiteral("předloha je větší než %1 bajtů").arg(TemplateLimits::maxBytes);
        return t;
    }
    return fromText(text, false);
}

TemplateText parseTemplateText(const QByteArray& bytes)
{
    TemplateText t;
    if (bytes.size() > TemplateLimits::maxBytes) {
        t.problem = QStringLiteral("předloha je větší než %1 bajtů").arg(TemplateLimits::maxBytes);
        return t;
    }
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError()) {
        // a UTF-8 text cut off inside its last character is a truncated file, not another code page
        qsizetype cut = body.size();
        while (cut > 0 && cut > body.size() - 4 && (uchar(body[cut - 1]) & 0xC0) == 0x80) --cut;
        if (cut > 0 && uchar(body[cut - 1]) >= 0xC0) {
            QStringDecoder again(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString head = again.decode(body.left(cut - 1));
            if (!again.hasError()) {
                t.badLine = int(head.count(QLatin1Char('\n'))) + 1;
                t.problem = QStringLiteral("předloha končí uprostřed znaku (je zkrácená)");
                return t;
            }
        }
        text = fromCp1250(body);
    }
    return fromText(text, true);
}

TemplateText readTemplateFile(const QString& path, bool* missing)
{
    if (missing) *missing = false;
    TemplateText t;
    const QFileInfo fi(path);
    if (!fi.exists()) {
        if (missing) *missing = true;
        t.problem = QStringLiteral("soubor neexistuje");
        return t;
    }
    if (!fi.isFile()) {
        t.problem = QStringLiteral("není to soubor");
        return t;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        t.problem = f.errorString();
        return t;
    }
    // never more than one byte past the limit is read
    const QByteArray bytes = f.read(TemplateLimits::maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        t.problem = f.errorString();
        return t;
    }
    return parseTemplateText(bytes);
}

QString joinTemplateLines(const QStringList& lines)
{
    QString s;
    for (const QString& l : lines) s += l + QStringLiteral("\r\n");
    return s;
}

bool writeTemplateFile(const QString& path, const QStringList& lines, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString tmp = safefile::siblingTempName(path);
    {
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fail(f.errorString());
        const QByteArray bytes = joinTemplateLines(lines).toUtf8();
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            const QString why = f.errorString();
            f.close();
            QFile::remove(tmp);
            return fail(why);
        }
    }
    safefile::sync(tmp);
    if (QFileInfo::exists(path)) {
        // the old text goes to the backup as a copy, so that the template's own name holds
        // a whole template at every moment, the old one or the new one
        const QFileInfo fi(path);
        const QString bak = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".BAK");
        QString why;
        if (QFileInfo::exists(bak) && !QFile::remove(bak)) {
            QFile::remove(tmp);
            return fail(QStringLiteral("nelze smazat zálohu ") + bak);
        }
        if (!safefile::copyNoReplace(path, bak, &why)) {
            QFile::remove(tmp);
            return fail(why);
        }
    }
    QString why;
    if (!safefile::publishReplace(tmp, path, &why)) {
        QFile::remove(tmp);
        return fail(why);
    }
    return true;
}

QString templateProblemMessage(const QString& source, const TemplateText& t)
{
    QString m = QStringLiteral("Chybná předloha tiskové sestavy \"%1\"").arg(source);
    if (t.badLine > 0) m += QStringLiteral(", řádek %1").arg(t.badLine);
    return m + QStringLiteral(": ") + t.problem + QStringLiteral(" !");
}
