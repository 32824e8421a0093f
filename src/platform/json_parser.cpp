// The JSON parser and the ISO 8601 date-times kept in JSON strings.
#include "platform/json.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>
#include <memory>
#include "platform/codepage.h"

namespace jsonparse {

bool isWhite(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(' ');
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// 10 to a whole power by repeated squaring, in double precision.
double intPower10(int e)
{
    double result = 1, base = 10;
    int n = e < 0 ? -e : e;
    while (n) {
        if (n & 1) result *= base;
        base *= base;
        n >>= 1;
    }
    return e < 0 ? 1 / result : result;
}

// Frees a partly built node when the parse fails.
struct Owned {
    TJson* node;
    ~Owned() { TJsonDeleter()(node); }
    TJson* release() { return std::exchange(node, nullptr); }
};

QByteArray readRest(QIODevice& stream)
{
    return stream.readAll();
}

QByteArray readFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EJsonError(QStringLiteral("Cannot open file ") + fileName + QStringLiteral(": ") + f.errorString());
    return f.readAll();
}

int digits(const QString& s, int from, int count, bool& ok)
{
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        if (i >= s.size() || !isDigit(s.at(i))) {
            ok = false;
            return 0;
        }
        v = v * 10 + (s.at(i).unicode() - '0');
    }
    return v;
}

} // namespace jsonparse

using namespace jsonparse;

// ---------------------------------------------------------------- errors and positions

void TJsonParser::rowColumn(qsizetype position, int& row, int& column)
{
    if (position == FLastPosition) {
        row = FLastRow;
        column = FLastColumn;
        return;
    }
    row = 1;
    column = 1;
    const qsizetype end = std::min<qsizetype>(position - 1, FText.size());
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = FText.at(i);
        if (c == QLatin1Char('\r')) {
            ++row;
            column = 1;
        } else if (c == QLatin1Char('\n')) {
            if (i == 0 || FText.at(i - 1) != QLatin1Char('\r')) ++row;
            column = 1;
        } else if (c == QLatin1Char('\t')) {
            column = column - ((column - 1) % 8) + 8;
        } else {
            ++column;
        }
    }
    FLastPosition = position;
    FLastRow = row;
    FLastColumn = column;
}

void TJsonParser::error(const QString& text, qsizetype position)
{
    int row = 0, column = 0;
    rowColumn(position, row, column);
    throw EJsonError(QStringLiteral("Error at %1, %2: ").arg(row).arg(column) + text);
}

// ---------------------------------------------------------------- grammar

void TJsonParser::skipWhitespace()
{
    while (!atEnd() && isWhite(cur())) ++FPosition;
}

TJsonPtr TJsonParser::Parse(const QString& Text)
{
    FText = Text;
    FPosition = 1;
    FLastPosition = -1;
    FLastRow = FLastColumn = -1;
    FStringBuilder.clear();
    FStringBuilder.reserve(256);
    skipWhitespace();
    TJsonPtr root(parseValue(0));
    skipWhitespace();
    if (!atEnd()) error(QStringLiteral("Unexpected character"), FPosition);
    FText.clear();
    return root;
}

TJson* TJsonParser::parseValue(int depth)
{
    if (atEnd()) error(QStringLiteral("No JSON value found"), FPosition);
    const QChar c = cur();
    if (c == QLatin1Char('"')) return new TJsonString(parseString());
    if (c == QLatin1Char('-') || isDigit(c)) return parseNumber();
    if (c == QLatin1Char('[')) return parseArray(depth + 1);
    if (c == QLatin1Char('{')) return parseObject(depth + 1);
    // A bare word: up to whitespace, a structural character, a minus or a quote.
    const qsizetype start = FPosition;
    while (!atEnd()) {
        const QChar w = cur();
        if (isWhite(w) || w == QLatin1Char(',') || w == QLatin1Char(':') || w == QLatin1Char('[')
            || w == QLatin1Char(']') || w == QLatin1Char('{') || w == QLatin1Char('}') || w == QLatin1Char('-')
            || w == QLatin1Char('"'))
            break;
        ++FPosition;
    }
    const QString word = FText.mid(start - 1, FPosition - start);
    if (word == QLatin1String("null")) return TJsonNull::Instance();
    if (word == QLatin1String("false")) return TJsonFalse::Instance();
    if (word == QLatin1String("true")) return TJsonTrue::Instance();
    error(QStringLiteral("Incorrect value ") + word, start);
}

TJsonArray* TJsonParser::parseArray(int depth)
{
    if (depth > MaxDepth) error(QStringLiteral("Nesting too deep"), FPosition);
    auto* a = new TJsonArray(0);
    Owned guard{a};
    a->FElements.reserve(16);
    ++FPosition;   // [
    skipWhitespace();
    if (atEnd() || cur() != QLatin1Char(']')) {
        for (;;) {
            if (a->FElements.size() == a->FElements.capacity()) a->FElements.reserve(a->FElements.size() * 2);
            a->FElements.push_back(nullptr);
            a->FElements.back() = parseValue(depth);
            skipWhitespace();
            if (atEnd() || cur() != QLatin1Char(',')) break;
            ++FPosition;
            skipWhitespace();
        }
    }
    if (atEnd() || cur() != QLatin1Char(']')) error(QStringLiteral("']' expected"), FPosition);
    ++FPosition;
    a->FElements.shrink_to_fit();
    guard.release();
    return a;
}

TJsonObject* TJsonParser::parseObject(int depth)
{
    if (depth > MaxDepth) error(QStringLiteral("Nesting too deep"), FPosition);
    auto* o = new TJsonObject;
    Owned guard{o};
    ++FPosition;   // {
    skipWhitespace();
    if (atEnd() || cur() != QLatin1Char('}')) {
        for (;;) {
            if (atEnd() || cur() != QLatin1Char('"')) error(QStringLiteral("String expected"), FPosition);
            QString name = parseString();
            skipWhitespace();
            if (atEnd() || cur() != QLatin1Char(':')) error(QStringLiteral("':' expected"), FPosition);
            ++FPosition;
            skipWhitespace();
            // every member is kept, duplicates too
            if (o->FMembers.size() == o->FMembers.capacity())
                o->FMembers.reserve(std::max<size_t>(16, o->FMembers.size() * 2));
            o->FMembers.push_back({std::move(name), nullptr});
            o->FMembers.back().FValue = parseValue(depth);
            skipWhitespace();
            if (atEnd() || cur() != QLatin1Char(',')) break;
            ++FPosition;
            skipWhitespace();
        }
    }
    if (atEnd() || cur() != QLatin1Char('}')) error(QStringLiteral("'}' expected"), FPosition);
    ++FPosition;
    guard.release();
    return o;
}

QString TJsonParser::parseString()
{
    ++FPosition;   // opening quote
    FStringBuilder.clear();
    for (;;) {
        if (atEnd()) error(QStringLiteral("Unterminated string"), FPosition);
        const QChar c = cur();
        if (c == QLatin1Char('"')) {
            ++FPosition;
            break;
        }
        if (c != QLatin1Char('\\')) {
            FStringBuilder += c;
            ++FPosition;
            continue;
        }
        const qsizetype backslash = FPosition;
        ++FPosition;
        if (atEnd()) error(QStringLiteral("Unterminated string"), FPosition);
        const ushort e = cur().unicode();
        ++FPosition;
        switch (e) {
        case '"': case '/': case '\\': FStringBuilder += QChar(e); break;
        case 'b': FStringBuilder += QChar(8); break;
        case 'f': FStringBuilder += QChar(12); break;
        case 'n': FStringBuilder += QChar(10); break;
        case 'r': FStringBuilder += QChar(13); break;
        case 't': FStringBuilder += QChar(9); break;
        case 'u': {
            ushort code = 0;
            for (int k = 0; k < 4; ++k) {
                const int h = atEnd() ? -1 : hexValue(cur());
                if (h < 0) error(QStringLiteral("Hexadecimal digit expected"), FPosition);
                code = ushort(code * 16 + h);
                ++FPosition;
            }
            FStringBuilder += QChar(code);
            break;
        }
        default:
            error(QStringLiteral("Incorrect escape sequence"), backslash);
        }
    }
    return FStringBuilder;
}

TJsonNumber* TJsonParser::parseNumber()
{
    bool negative = false;
    if (cur() == QLatin1Char('-')) {
        negative = true;
        ++FPosition;
    }
    double value = 0;
    if (!atEnd() && cur() == QLatin1Char('0')) {
        ++FPosition;
    } else if (!atEnd() && isDigit(cur())) {
        while (!atEnd() && isDigit(cur())) {
            value = value * 10 + (cur().unicode() - '0');
            ++FPosition;
        }
    } else {
        error(QStringLiteral("Number expected"), FPosition);
    }
    if (!atEnd() && cur() == QLatin1Char('.')) {
        ++FPosition;
        if (atEnd() || !isDigit(cur())) error(QStringLiteral("Digit expected"), FPosition);
        double weight = 0.1;
        while (!atEnd() && isDigit(cur())) {
            value += (cur().unicode() - '0') * weight;
            weight *= 0.1;
            ++FPosition;
        }
    }
    if (!atEnd() && (cur() == QLatin1Char('e') || cur() == QLatin1Char('E'))) {
        ++FPosition;
        bool negExp = false;
        if (!atEnd() && (cur() == QLatin1Char('+') || cur() == QLatin1Char('-'))) {
            negExp = cur() == QLatin1Char('-');
            ++FPosition;
        }
        if (atEnd() || !isDigit(cur())) error(QStringLiteral("Digit expected"), FPosition);
        int e = 0;
        while (!atEnd() && isDigit(cur())) {
            // beyond this every double is zero or infinite anyway
            if (e < 100000) e = e * 10 + (cur().unicode() - '0');
            ++FPosition;
        }
        value *= intPower10(negExp ? -e : e);
    }
    return new TJsonNumber(negative ? -value : value);
}

// ---------------------------------------------------------------- byte input

TJsonPtr TJsonParser::ParseUtf8(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view);
    if (decoder.hasError()) throw EJsonError(QStringLiteral("Incorrect UTF-8 encoding"));
    return Parse(text);
}

TJsonPtr TJsonParser::ParseUtf8(QIODevice& stream) { return ParseUtf8(readRest(stream)); }
TJsonPtr TJsonParser::ParseUtf8File(const QString& FileName) { return ParseUtf8(readFile(FileName)); }
TJsonPtr TJsonParser::ParseAnsi(const QByteArray& bytes) { return Parse(codepage::decode(bytes, codepage::CP1250)); }
TJsonPtr TJsonParser::ParseAnsi(QIODevice& stream) { return ParseAnsi(readRest(stream)); }
TJsonPtr TJsonParser::ParseAnsiFile(const QString& FileName) { return ParseAnsi(readFile(FileName)); }

// ---------------------------------------------------------------- ISO 8601 date-times

bool JsonParseDateTime(const QString& s, QDateTime& value, int& offsetMinutes)
{
    if (s.size() < 20) return false;
    bool ok = true;
    const int year = digits(s, 0, 4, ok);
    if (s.at(4) != QLatin1Char('-')) ok = false;
    const int month = digits(s, 5, 2, ok);
    if (s.at(7) != QLatin1Char('-')) ok = false;
    const int day = digits(s, 8, 2, ok);
    const QChar sep = s.at(10);
    if (sep != QLatin1Char('T') && sep != QLatin1Char('t') && sep != QLatin1Char(' ')) ok = false;
    const int hour = digits(s, 11, 2, ok);
    if (s.at(13) != QLatin1Char(':')) ok = false;
    const int minute = digits(s, 14, 2, ok);
    if (s.at(16) != QLatin1Char(':')) ok = false;
    const int second = digits(s, 17, 2, ok);
    if (!ok) return false;
    int i = 19;
    int ms = 0;
    if (s.at(i) == QLatin1Char('.')) {
        ++i;
        int n = 0;
        while (i < s.size() && isDigit(s.at(i))) {
            if (n < 3) ms = ms * 10 + (s.at(i).unicode() - '0');
            ++n;
            ++i;
        }
        if (n == 0) return false;
        for (int k = n; k < 3; ++k) ms *= 10;
    }
    if (i >= s.size()) return false;
    int offset = 0;
    const QChar z = s.at(i);
    if (z == QLatin1Char('Z') || z == QLatin1Char('z')) {
        if (i + 1 != s.size()) return false;
    } else if (z == QLatin1Char('+') || z == QLatin1Char('-')) {
        if (i + 6 != s.size() || s.at(i + 3) != QLatin1Char(':')) return false;
        const int oh = digits(s, i + 1, 2, ok);
        const int om = digits(s, i + 4, 2, ok);
        if (!ok || oh > 23 || om > 59) return false;
        offset = oh * 60 + om;
        if (z == QLatin1Char('-')) offset = -offset;
    } else {
        return false;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !QTime::isValid(hour, minute, second, ms)) return false;
    value = QDateTime(date, time, Qt::UTC);
    offsetMinutes = offset;
    return true;
}

QString JsonDateTimeText(const QDateTime& value, int offsetMinutes)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const int a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    QString text = QString::asprintf("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d", d.year(), d.month(), d.day(), t.hour(),
                                     t.minute(), t.second());
    if (t.msec() != 0) text += QString::asprintf(".%.3d", t.msec());
    text += QString::asprintf("%s%.2d:%.2d", offsetMinutes >= 0 ? "+" : "-", (a / 60) % 24, a % 60);
    return text;
}
