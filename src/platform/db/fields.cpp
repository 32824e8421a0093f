// The columns of a query's result: their names and types, and the values of
// the current row converted to what the caller asks for.
#include "platform/db/query_p.h"
#include <algorithm>
#include <cmath>

using namespace Firebird;

namespace db {

using detail::Column;
using detail::getBlob;
using detail::kIscDateEpoch;
using detail::kIscFirstDate;
using detail::kIscLastDate;
using detail::parseDateText;
using detail::pow10i;
using detail::rescale;

// ---------------------------------------------------------------- columns

int Query::fieldCount() const { return int(d_->out.size()); }

// The memo is asked first with the name exactly as spelt; only on a miss is the name put in upper
// case and looked up. Returns -1 for an unknown column and does not remember the miss.
int Query::fieldIndex(const QString& name) const
{
    if (int i = d_->fieldMemo.hit(name); i >= 0) return i;
    auto it = d_->outIndex.find(name.toUpper());
    if (it == d_->outIndex.end()) return -1;
    d_->fieldMemo.remember(name, *it);
    return *it;
}

// The Field holds just the query and the column's index, no value. It reads the row buffer at each
// As... call, so after the next fetch the same Field gives the new row's value.
Field Query::FieldByName(const QString& name) const
{
    int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Field %1 not found").arg(name), -206, 0, sql_);
    return Field(this, i);
}

QString Query::fieldName(int index) const { return d_->out.at(size_t(index)).name; }

// Firebird sends NUMERIC and DECIMAL as whole numbers with a negative scale: NUMERIC(9,2) comes as
// SQL_LONG with scale -2 and is reported as Numeric, while a plain INTEGER has scale 0.
Query::Type Query::fieldType(int index) const
{
    const Column& c = d_->out.at(size_t(index));
    switch (c.type) {
    case SQL_SHORT: return c.scale ? Type::Numeric : Type::SmallInt;
    case SQL_LONG: return c.scale ? Type::Numeric : Type::Integer;
    case SQL_INT64: return c.scale ? Type::Numeric : Type::BigInt;
    case SQL_FLOAT: return Type::Float;
    case SQL_DOUBLE: case SQL_D_FLOAT: return Type::Double;
    case SQL_TEXT: return Type::Char;
    case SQL_VARYING: return Type::VarChar;
    case SQL_TYPE_DATE: return Type::Date;
    case SQL_TYPE_TIME: return Type::Time;
    case SQL_TIMESTAMP: return Type::Timestamp;
    case SQL_BLOB: return c.subType == 1 ? Type::TextBlob : Type::Blob;
    case SQL_BOOLEAN: return Type::Boolean;
    default: return Type::Unknown;
    }
}

// The server's scale is negative for decimals; callers get the number of decimal places, so -2
// becomes 2.
int Query::fieldScale(int index) const { return -d_->out.at(size_t(index)).scale; }

// Size of a text column in characters, 0 for other types. VARCHAR(20) in UTF8 is described as 80
// bytes and gives 20; with other character sets the byte length is returned as it is.
int Query::fieldSize(int index) const
{
    const Column& c = d_->out.at(size_t(index));
    if (c.type != SQL_TEXT && c.type != SQL_VARYING) return 0;
    // UTF8 connection: four bytes a character.
    return c.charSet == 4 ? int(c.length / 4) : int(c.length);
}

// ---------------------------------------------------------------- Field

namespace {
// A column's description with a pointer to its bytes in the query's row buffer. It owns nothing
// and must not be kept past the next fetch.
struct RawView {
    const Column* c;
    const unsigned char* v;
    bool null;
};
}

// The way every reader below reaches a value. A stale buffer is zeroed first, null flags included,
// so before the first row a column reads as not null: an integer gives 0 and a VARCHAR an empty
// text. The const_cast is there because reading a field is const for callers.
static RawView raw(const Query::Impl* d, int i)
{
    if (d->outStale) {
        // Read before this query's first row: as from a statement prepared afresh.
        auto* m = const_cast<Query::Impl*>(d);
        std::fill(m->outBuf.begin(), m->outBuf.end(), 0);
        m->outStale = false;
    }
    const Column& c = d->out.at(size_t(i));
    const unsigned char* buf = d->outBuf.data();
    return {&c, buf + c.offset, *reinterpret_cast<const short*>(buf + c.nullOffset) != 0};
}

bool Field::isNull() const { return raw(q_->d_.get(), i_).null; }

QString Field::name() const { return q_->fieldName(i_); }

// The text's bytes in the row buffer, valid until the next fetch.
static QByteArrayView textBytes(const RawView& r)
{
    // CHAR comes padded with spaces to its full length, so trailing spaces are dropped, including
    // those that were stored on purpose.
    if (r.c->type == SQL_TEXT) {
        qsizetype n = qsizetype(r.c->length);
        const char* s = reinterpret_cast<const char*>(r.v);
        if (r.c->charSet != 1)  // OCTETS keeps its bytes
            while (n > 0 && s[n - 1] == ' ') --n;
        return QByteArrayView(s, n);
    }
    // VARCHAR starts with a two-byte length, and the text follows it.
    unsigned short n = *reinterpret_cast<const unsigned short*>(r.v);
    return QByteArrayView(reinterpret_cast<const char*>(r.v + 2), n);
}

// The stored whole number before its scale is applied: 12.50 in a NUMERIC(9,2) is 1250. Callers
// must apply the scale themselves.
static int64_t scaledInt(const RawView& r)
{
    switch (r.c->type) {
    case SQL_SHORT: return *reinterpret_cast<const int16_t*>(r.v);
    case SQL_LONG: return *reinterpret_cast<const int32_t*>(r.v);
    case SQL_INT64: return *reinterpret_cast<const int64_t*>(r.v);
    default: return 0;
    }
}

// Writes a scaled whole number without going through floating point. With x = -1250 and scale -2
// the parts are 12 and "50", the trailing zero goes and the result is "-12.5".
static QString numberText(int64_t x, int scale)
{
    if (scale >= 0) return QString::number(qlonglong(x * pow10i(scale)));
    int dec = -scale;
    // The sign is kept apart because the whole part can be 0: -5 at scale -2 splits into 0 and
    // "05" and must still give "-0.05".
    bool neg = x < 0;
    uint64_t a = neg ? uint64_t(-x) : uint64_t(x);
    uint64_t p = uint64_t(pow10i(dec));
    QString s = QString::number(a / p);
    // Padded on the left to the full number of decimals; otherwise 12.05 would come out as 12.5.
    QString f = QString::number(a % p).rightJustified(dec, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    if (!f.isEmpty()) s += QLatin1Char('.') + f;
    return neg ? QLatin1Char('-') + s : s;
}

QString Field::AsString() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TEXT: case SQL_VARYING: return QString::fromUtf8(textBytes(r));
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return numberText(scaledInt(r), r.c->scale);
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
    case SQL_FLOAT: case SQL_DOUBLE: return QString::number(AsDouble(), 'g', 15);
    case SQL_TYPE_DATE: return AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    case SQL_TYPE_TIME: return AsTime().toString(QStringLiteral("H:mm:ss"));
    case SQL_TIMESTAMP: return AsDateTime().toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
    case SQL_BLOB: return QString::fromUtf8(AsBytes());
    case SQL_BOOLEAN: return *r.v ? QStringLiteral("True") : QStringLiteral("False");
    default: return {};
    }
}

// Null gives 0, as does text that is not a number; use AsOptionalInt64 where null must be told
// from zero. Floating values round to the nearest whole number, halves away from zero.
int64_t Field::AsInt64() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return 0;
    switch (r.c->type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return rescale(scaledInt(r), r.c->scale, 0);
    case SQL_FLOAT: case SQL_DOUBLE: return std::llround(AsDouble());
    case SQL_BOOLEAN: return *r.v ? 1 : 0;
    case SQL_TEXT: case SQL_VARYING: {
        QString s = AsString().trimmed();
        bool ok = false;
        // Tried as a whole number first, so that long values keep all their digits, which a double
        // would lose above 2^53. Text such as "12.6" then goes through double and gives 13.
        qlonglong v = s.toLongLong(&ok);
        if (ok) return v;
        double d = s.toDouble(&ok);
        return ok ? std::llround(d) : 0;
    }
    default: return 0;
    }
}

int Field::AsInteger() const { return int(AsInt64()); }

std::optional<int64_t> Field::AsOptionalInt64() const
{
    if (isNull()) return std::nullopt;
    return AsInt64();
}

// Currency's raw value counts ten-thousandths, hence the target scale -4: 12.50 stored as 1250 at
// scale -2 becomes 125000. Null and text that does not parse give a default Currency.
Currency Field::AsCurrency() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return Currency::fromRaw(rescale(scaledInt(r), r.c->scale, -4));
    case SQL_FLOAT: case SQL_DOUBLE: return Currency::fromDouble(AsDouble());
    case SQL_TEXT: case SQL_VARYING: return Currency::parse(AsString()).value_or(Currency());
    default: return {};
    }
}

double Field::AsDouble() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return 0;
    switch (r.c->type) {
    case SQL_FLOAT: return *reinterpret_cast<const float*>(r.v);
    case SQL_DOUBLE: case SQL_D_FLOAT: return *reinterpret_cast<const double*>(r.v);
    case SQL_SHORT: case SQL_LONG: case SQL_INT64:
        // With scale -2, 1250 is divided by 100 and multiplied by 1, giving 12.5. The second
        // factor differs from 1 only for a positive scale.
        return double(scaledInt(r)) / double(pow10i(-r.c->scale)) * double(pow10i(r.c->scale > 0 ? r.c->scale : 0));
    // A decimal comma is accepted: "12,5" reads as 12.5. Text that is not a number gives 0.
    case SQL_TEXT: case SQL_VARYING: return AsString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    case SQL_BOOLEAN: return *r.v ? 1 : 0;
    default: return 0;
    }
}

// Within the range of the two constants a date is one addition, from the server's day number to
// Qt's Julian day. Other dates go through Firebird's own conversion. encodeDate in params.cpp is
// the inverse.
static QDate decodeDate(ISC_DATE d)
{
    if (d >= kIscFirstDate && d <= kIscLastDate) return QDate::fromJulianDay(d + kIscDateEpoch);
    unsigned y = 0, m = 0, dd = 0;
    fb::util()->decodeDate(d, &y, &m, &dd);
    return QDate(int(y), int(m), int(dd));
}

// Firebird counts ten-thousandths of a second and QTime milliseconds, so the last digit is cut
// off: a fraction of 1234 becomes 123 ms.
static QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, m = 0, s = 0, f = 0;
    fb::util()->decodeTime(t, &h, &m, &s, &f);
    return QTime(int(h), int(m), int(s), int(f / 10));
}

QDate Field::AsDate() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TYPE_DATE: return decodeDate(*reinterpret_cast<const ISC_DATE*>(r.v));
    case SQL_TIMESTAMP: return decodeDate(reinterpret_cast<const ISC_TIMESTAMP*>(r.v)->timestamp_date);
    case SQL_TEXT: case SQL_VARYING: return parseDateText(AsString());
    default: return {};
    }
}

// Text is not converted here, unlike in AsDate and AsDateTime: it gives an invalid QTime, as null
// does.
QTime Field::AsTime() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TYPE_TIME: return decodeTime(*reinterpret_cast<const ISC_TIME*>(r.v));
    case SQL_TIMESTAMP: return decodeTime(reinterpret_cast<const ISC_TIMESTAMP*>(r.v)->timestamp_time);
    default: return {};
    }
}

QDateTime Field::AsDateTime() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (r.c->type) {
    case SQL_TIMESTAMP: {
        auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(r.v);
        return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
    }
    case SQL_TYPE_DATE: return QDateTime(AsDate(), QTime(0, 0));
    // Three forms are tried in turn: ISO, then day first with a time ("5.3.2024 7:05:00"), then a
    // date alone, taken at midnight. If none fits, the result is invalid.
    case SQL_TEXT: case SQL_VARYING: {
        QString s = AsString().trimmed();
        QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("d.M.yyyy H:mm:ss"));
        if (!dt.isValid()) dt = QDateTime(parseDateText(s), QTime(0, 0));
        return dt;
    }
    default: return {};
    }
}

// Besides real BOOLEAN columns this reads flags kept as text, where "A", "1" and "TRUE" in either
// case mean true and other text means false. "A" is also what bindText writes for a true value.
// Numbers are true when not 0.
bool Field::AsBoolean() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return false;
    if (r.c->type == SQL_BOOLEAN) return *r.v != 0;
    if (r.c->type == SQL_TEXT || r.c->type == SQL_VARYING) {
        QString s = AsString().trimmed().toUpper();
        return s == QLatin1String("A") || s == QLatin1String("1") || s == QLatin1String("TRUE");
    }
    return AsInt64() != 0;
}

// The row holds only a blob's id, so its content is fetched here, on every call, through the
// query's own transaction. Text columns give their stored bytes less the CHAR padding; other types
// give their AsString form in UTF-8.
QByteArray Field::AsBytes() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    if (r.c->type == SQL_BLOB) {
        try {
            return getBlob(q_->database().handle(), q_->transaction().handle(), *reinterpret_cast<const ISC_QUAD*>(r.v));
        } catch (const FbException& e) {
            // toDbError has already told the program-wide observer; reportError passes the same
            // error to this query's database as well.
            DbError err = fb::toDbError(e, q_->sql());
            q_->database().reportError(err);
            throw err;
        }
    }
    if (r.c->type == SQL_TEXT || r.c->type == SQL_VARYING) return textBytes(r).toByteArray();
    return AsString().toUtf8();
}

// Null gives an invalid QVariant. Numeric columns come as Currency, not double, so amounts stay
// decimal. Text blobs fall to the default and come as a QString, while other blobs come as a
// QByteArray.
QVariant Field::AsVariant() const
{
    RawView r = raw(q_->d_.get(), i_);
    if (r.null) return {};
    switch (q_->fieldType(i_)) {
    case Query::Type::SmallInt: case Query::Type::Integer: return AsInteger();
    case Query::Type::BigInt: return qlonglong(AsInt64());
    case Query::Type::Numeric: return QVariant::fromValue(AsCurrency());
    case Query::Type::Float: case Query::Type::Double: return AsDouble();
    case Query::Type::Date: return AsDate();
    case Query::Type::Time: return AsTime();
    case Query::Type::Timestamp: return AsDateTime();
    case Query::Type::Blob: return AsBytes();
    case Query::Type::Boolean: return AsBoolean();
    default: return AsString();
    }
}

} // namespace db
