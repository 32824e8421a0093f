// Values of the in-memory table: converting a value to a field's type, writing
// it as text, and the parsing helpers the field accessors share.
#include "platform/memtable/memtable_p.h"
#include "platform/format.h"
#include <cmath>

namespace memtable::detail {

QString plainCurrency(Currency c)
{
    // The zeros go first and the point stops them: "12.5000" becomes "12.5", and "100.0000"
    // becomes "100." with its own zeros kept.
    QString s = c.toString(4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    // A whole amount has only the point left over, so "100." ends as "100".
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

// Tries the formats in turn and returns an invalid date when none fits; raising the error is left
// to convert().
QDate parseDate(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

// Seconds may be left out: "14:05" is read by the second format as 14:05:00. An invalid time means
// no format fitted.
QTime parseTime(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"H:mm:ss", "H:mm", "H:mm:ss.zzz"}) {
        QTime v = QTime::fromString(t, QLatin1String(f));
        if (v.isValid()) return v;
    }
    return {};
}

QDateTime parseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        QDateTime v = QDateTime::fromString(t, QLatin1String(f));
        if (v.isValid()) return v;
    }
    // A date alone is taken as its midnight, which toText() in turn writes without the time.
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The result says whether the text was understood, and out holds the value; for an unknown text
// out is left as it was. Case does not matter, and the Czech ANO and NE are known too.
bool parseBool(const QString& s, bool& out)
{
    const QString t = s.trimmed().toUpper();
    if (t == QLatin1String("A") || t == QLatin1String("1") || t == QLatin1String("TRUE") || t == QLatin1String("T")
        || t == QLatin1String("Y") || t == QLatin1String("ANO")) { out = true; return true; }
    if (t == QLatin1String("N") || t == QLatin1String("0") || t == QLatin1String("FALSE") || t == QLatin1String("F")
        || t == QLatin1String("NE")) { out = false; return true; }
    return false;
}

int64_t roundCurrency(Currency c)
{
    const int64_t r = c.raw();
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Integer division cuts towards
    // zero, so a negative amount is turned positive, rounded and turned back.
    const int64_t h = Currency::Scale / 2;
    return r >= 0 ? (r + h) / Currency::Scale : -((-r + h) / Currency::Scale);
}

// Both values must hold the same type: only the type of a is looked at, and the data of b is read
// as that type too. setValue() and holdsValue() compare the types before they call this.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const void* x = a.constData();
    const void* y = b.constData();
    switch (typeIdOf(a)) {
    case QMetaType::UnknownType: return true;
    case QMetaType::QString: return *static_cast<const QString*>(x) == *static_cast<const QString*>(y);
    case QMetaType::Int: return *static_cast<const int*>(x) == *static_cast<const int*>(y);
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(x) == *static_cast<const qlonglong*>(y);
    case QMetaType::Double: return *static_cast<const double*>(x) == *static_cast<const double*>(y);
    case QMetaType::Bool: return *static_cast<const bool*>(x) == *static_cast<const bool*>(y);
    case QMetaType::QDate: return *static_cast<const QDate*>(x) == *static_cast<const QDate*>(y);
    case QMetaType::QTime: return *static_cast<const QTime*>(x) == *static_cast<const QTime*>(y);
    case QMetaType::QDateTime: return *static_cast<const QDateTime*>(x) == *static_cast<const QDateTime*>(y);
    case QMetaType::QByteArray: return *static_cast<const QByteArray*>(x) == *static_cast<const QByteArray*>(y);
    default:
        // Currency has no constant of its own in QMetaType, so it cannot be a case above. Types
        // not listed fall back to QVariant's own comparison.
        if (isCurrency(a)) return *static_cast<const Currency*>(x) == *static_cast<const Currency*>(y);
        return a == b;
    }
}

// True when the value can be stored as it is, which lets setFieldValue() skip convert(). A null is
// never of the type; callers handle it apart.
bool ofFieldType(const QVariant& v, MemFieldType type, int size)
{
    if (isNull(v)) return false;
    const int id = typeIdOf(v);
    switch (type) {
    case MemFieldType::String:
        // A size of 0 or less sets no limit. In a field of size 5 "Praha" fits, but "Ostrava" does
        // not and has to go through convert(), which cuts it to "Ostra".
        return id == QMetaType::QString && (size <= 0 || static_cast<const QString*>(v.constData())->size() <= size);
    case MemFieldType::Memo: return id == QMetaType::QString;
    case MemFieldType::SmallInt:
        // A SmallInt is kept as an int, so the type alone is not enough: 40000 is an int but lies
        // outside the range.
        if (id != QMetaType::Int) return false;
        return *static_cast<const int*>(v.constData()) >= INT16_MIN && *static_cast<const int*>(v.constData()) <= INT16_MAX;
    case MemFieldType::Integer: return id == QMetaType::Int;
    case MemFieldType::LargeInt: return id == QMetaType::LongLong;
    case MemFieldType::Float: return id == QMetaType::Double;
    case MemFieldType::Currency: return isCurrency(v);
    case MemFieldType::Boolean: return id == QMetaType::Bool;
    case MemFieldType::Date: return id == QMetaType::QDate && static_cast<const QDate*>(v.constData())->isValid();
    case MemFieldType::Time: return id == QMetaType::QTime && static_cast<const QTime*>(v.constData())->isValid();
    case MemFieldType::DateTime:
        return id == QMetaType::QDateTime && static_cast<const QDateTime*>(v.constData())->isValid();
    case MemFieldType::Blob: return id == QMetaType::QByteArray;
    }
    return false;
}

} // namespace memtable::detail

namespace {

// Never returns, so convert() can go on after the call as if the value were good. matches()
// catches this error and takes it as no match.
[[noreturn]] void badValue(const QVariant& v, MemFieldType t)
{
    throw MemTableError(QStringLiteral("'%1' is not a valid %2 value").arg(v.toString(), QLatin1String(memtable::detail::typeName(t))));
}

} // namespace

namespace memtable {

bool isNumeric(MemFieldType t)
{
    return t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt
           || t == MemFieldType::Float || t == MemFieldType::Currency;
}

// Gives a value of the QVariant type that ofFieldType() expects for the field, or an empty one for
// a null, or throws MemTableError. The size matters only to String.
QVariant convert(const QVariant& v, MemFieldType type, int size)
{
    if (detail::isNull(v)) return {};
    const bool text = v.typeId() == QMetaType::QString;
    // Blank text clears a number, date or other such field instead of failing. In a String or Memo
    // spaces are a value and stay.
    if (text && type != MemFieldType::String && type != MemFieldType::Memo && v.toString().trimmed().isEmpty()) return {};
    switch (type) {
    case MemFieldType::String:
    case MemFieldType::Memo: {
        QString s;
        // Dates are written day first, so that parseDate() and parseDateTime() read them back;
        // QVariant's own text for them would be in ISO order.
        if (detail::isCurrency(v)) s = detail::plainCurrency(v.value<Currency>());
        else if (v.typeId() == QMetaType::QDate) s = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        else if (v.typeId() == QMetaType::QDateTime) s = v.toDateTime().toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
        else if (v.typeId() == QMetaType::Double) s = QString::number(v.toDouble(), 'g', 15);
        else if (v.typeId() == QMetaType::QByteArray) s = QString::fromUtf8(v.toByteArray());
        else s = v.toString();
        // Text too long is cut without an error.
        if (type == MemFieldType::String && size > 0 && s.size() > size) s.truncate(size);
        return s;
    }
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: {
        int64_t x = 0;
        if (detail::isCurrency(v)) x = detail::roundCurrency(v.value<Currency>());
        else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            const double d = v.toDouble();
            // Tested before rounding, because llround() has no defined result for a NaN, an
            // infinity or a number outside 64 bits.
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) badValue(v, type);
            // Rounds halves away from zero, as roundCurrency() does: 2.5 gives 3.
            x = std::llround(d);
        } else if (v.typeId() == QMetaType::Bool) x = v.toBool() ? 1 : 0;
        else if (text) {
            bool ok = false;
            // Text must be a whole number: "12.5" is refused here, although the number 12.5 would
            // be rounded.
            x = v.toString().trimmed().toLongLong(&ok);
            if (!ok) badValue(v, type);
        } else {
            bool ok = false;
            x = v.toLongLong(&ok);
            if (!ok) badValue(v, type);
        }
        // The ranges are checked on the 64-bit number, before it is narrowed to int; afterwards an
        // overflow could no longer be seen.
        if (type == MemFieldType::SmallInt && (x < INT16_MIN || x > INT16_MAX)) badValue(v, type);
        if (type == MemFieldType::Integer && (x < INT32_MIN || x > INT32_MAX)) badValue(v, type);
        return type == MemFieldType::LargeInt ? QVariant(qlonglong(x)) : QVariant(int(x));
    }
    case MemFieldType::Float: {
        if (detail::isCurrency(v)) return v.value<Currency>().toDouble();
        bool ok = false;
        // A decimal comma is accepted: "12,5" gives 12.5. Commas do not separate thousands:
        // "1,234.5" becomes "1.234.5" and is refused.
        const double d = text ? v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : v.toDouble(&ok);
        if (!ok) badValue(v, type);
        return d;
    }
    case MemFieldType::Currency: {
        if (detail::isCurrency(v)) return v;
        if (text) {
            // The text is first parsed straight to Currency; only what that declines goes by way
            // of a double, with a comma allowed.
            if (auto c = Currency::parse(v.toString())) return QVariant::fromValue(*c);
            bool ok = false;
            const double d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            // The bound lies just below the limit for whole numbers further down, so a double too
            // large is refused before fromDouble() gets it.
            if (!ok || !std::isfinite(d) || std::fabs(d) > 9.2e14) badValue(v, type);
            return QVariant::fromValue(Currency::fromDouble(d));
        }
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            const double d = v.toDouble();
            if (!std::isfinite(d) || std::fabs(d) > 9.2e14) badValue(v, type);
            return QVariant::fromValue(Currency::fromDouble(d));
        }
        bool ok = false;
        const qlonglong x = v.toLongLong(&ok);
        // The other types come through a 64-bit integer: a Boolean gives 0 or 1, and what QVariant
        // cannot convert is refused together with what is too large.
        if (!ok || x > 922337203685477LL || x < -922337203685477LL) badValue(v, type);
        return QVariant::fromValue(Currency::fromInt(x));
    }
    case MemFieldType::Boolean: {
        if (text) {
            bool b = false;
            if (!detail::parseBool(v.toString(), b)) badValue(v, type);
            return b;
        }
        // Zero is false, any other amount true; numbers of other types follow the same rule
        // through toBool().
        if (detail::isCurrency(v)) return !v.value<Currency>().isZero();
        return v.toBool();
    }
    case MemFieldType::Date: {
        QDate d;
        if (v.typeId() == QMetaType::QDate) d = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
        else if (text) d = detail::parseDate(v.toString());
        // d is still invalid when no branch above took the value, so one test refuses both
        // unreadable text and types that hold no date.
        if (!d.isValid()) badValue(v, type);
        return d;
    }
    case MemFieldType::Time: {
        QTime t;
        // Of a date with time only the time is kept. Midnight is a valid time and passes the test
        // below.
        if (v.typeId() == QMetaType::QTime) t = v.toTime();
        else if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime().time();
        else if (text) t = detail::parseTime(v.toString());
        if (!t.isValid()) badValue(v, type);
        return t;
    }
    case MemFieldType::DateTime: {
        QDateTime t;
        // A plain date gets midnight as its time.
        if (v.typeId() == QMetaType::QDateTime) t = v.toDateTime();
        else if (v.typeId() == QMetaType::QDate) t = QDateTime(v.toDate(), QTime(0, 0));
        else if (text) t = detail::parseDateTime(v.toString());
        if (!t.isValid()) badValue(v, type);
        return t;
    }
    case MemFieldType::Blob:
        if (v.typeId() == QMetaType::QByteArray) return v;
        // Text is stored as UTF-8, the encoding toText() reads a Blob with.
        return v.toString().toUtf8();
    }
    return v;
}

// A null gives an empty text. A format applies to numbers, dates and times; String, Memo, Boolean
// and Blob are written plainly even when one is given.
QString toText(const QVariant& v, MemFieldType type, const QString& format)
{
    if (detail::isNull(v)) return {};
    if (!format.isEmpty()) {
        switch (type) {
        case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
            return format::formatCurrency(format, Currency::fromInt(v.toLongLong()));
        case MemFieldType::Float: {
            const double d = v.toDouble();
            // An infinity, a NaN or a very large number skips the format and is written with up to
            // 15 digits.
            if (std::isfinite(d) && std::fabs(d) < 9.2e14) return format::formatFloat(format, d);
            return QString::number(d, 'g', 15);
        }
        case MemFieldType::Currency: return format::formatCurrency(format, v.value<Currency>());
        case MemFieldType::Date: return format::formatDateTime(format, QDateTime(v.toDate(), QTime(0, 0)));
        // The formatter takes a date with time, so the time is set on a fixed day.
        case MemFieldType::Time: return format::formatDateTime(format, QDateTime(QDate(1899, 12, 30), v.toTime()));
        case MemFieldType::DateTime: return format::formatDateTime(format, v.toDateTime());
        default: break;
        }
    }
    switch (type) {
    // Fifteen digits hide the rounding noise of a double: 0.1 + 0.2 is written "0.3".
    case MemFieldType::Float: return QString::number(v.toDouble(), 'g', 15);
    case MemFieldType::Currency: return detail::plainCurrency(v.value<Currency>());
    // parseBool() reads both words back.
    case MemFieldType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case MemFieldType::Date: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case MemFieldType::Time: return v.toTime().toString(QStringLiteral("H:mm:ss"));
    case MemFieldType::DateTime: {
        const QDateTime t = v.toDateTime();
        // Midnight is left out, so a plain date kept in a DateTime field reads as "05.03.2024";
        // parseDateTime() turns that text back into the same midnight.
        return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd.MM.yyyy"))
                                       : t.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
    }
    case MemFieldType::Blob: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

} // namespace memtable
