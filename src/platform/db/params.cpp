// The parameters of a query: the values callers set, found by name, and their
// conversion into the types the server describes for their places.
#include "platform/db/query_p.h"
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace db {

using detail::Column;
using detail::kIscDateEpoch;
using detail::parseDateText;
using detail::pow10i;
using detail::putBlob;
using detail::rescale;

// ---------------------------------------------------------------- Param

void Param::setDate(const QDate& v)
{
    // An invalid date means NULL here, so an empty date can be passed straight on; setTime and
    // setDateTime do the same.
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::Date;
    date_ = v;
}

void Param::setTime(const QTime& v)
{
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::Time;
    time_ = v;
}

// Date and time are kept apart as wall-clock values; the time zone of `v` is not stored.
void Param::setDateTime(const QDateTime& v)
{
    if (!v.isValid()) { setNull(); return; }
    kind_ = Kind::DateTime;
    date_ = v.date();
    time_ = v.time();
}

void Param::setValue(const QVariant& v)
{
    // The type asked once: an invalid variant has none (UnknownType).
    const int typ = v.typeId();
    if (typ == QMetaType::UnknownType || v.isNull()) { setNull(); return; }
    switch (typ) {
    case QMetaType::Bool: setBoolean(v.toBool()); break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        setInteger(v.toLongLong()); break;
    case QMetaType::Double: case QMetaType::Float: setDouble(v.toDouble()); break;
    case QMetaType::QDate: setDate(v.toDate()); break;
    case QMetaType::QTime: setTime(v.toTime()); break;
    case QMetaType::QDateTime: setDateTime(v.toDateTime()); break;
    case QMetaType::QByteArray: setBytes(v.toByteArray()); break;
    // The text and the amount the variant holds, read where they lie.
    case QMetaType::QString: setString(*static_cast<const QString*>(v.constData())); break;
    default:
        // Currency's type id is given out at run time, so it cannot be a case label. Any other
        // type is stored as its text.
        if (typ == qMetaTypeId<Currency>())
            setCurrency(*static_cast<const Currency*>(v.constData()));
        else
            setString(v.toString());
    }
}

// The kind decides which member is read: i_ serves whole numbers, booleans and the raw amount of
// money. Whole numbers come back as qlonglong whatever width was set.
QVariant Param::value() const
{
    switch (kind_) {
    case Kind::Null: return {};
    case Kind::Int: return QVariant(qlonglong(i_));
    case Kind::Double: return QVariant(d_);
    case Kind::Text: return QVariant(QString::fromUtf8(b_));
    case Kind::Money: return QVariant::fromValue(Currency::fromRaw(i_));
    case Kind::Date: return QVariant(date_);
    case Kind::Time: return QVariant(time_);
    case Kind::DateTime: return QVariant(QDateTime(date_, time_));
    case Kind::Bytes: return QVariant(b_);
    case Kind::Bool: return QVariant(i_ != 0);
    }
    return {};
}

// ---------------------------------------------------------------- lookup by name

namespace {

// The place of the parameter `name` in the text's shared index, -1 when it has
// none. The index's names are in upper case, as callers mostly spell them
// already: a name is looked up as it is spelt, and in upper case only when it
// is not there (a name in upper case is there or nowhere).
int mistoParametru(const detail::SqlShape& shape, const QString& name)
{
    auto it = shape.paramIndex.constFind(name);
    if (it == shape.paramIndex.cend() && !name.isUpper()) it = shape.paramIndex.constFind(name.toUpper());
    return it == shape.paramIndex.cend() ? -1 : *it;
}

} // namespace

// Returns the query's own Param, so setting it changes the value the next binding takes. A name
// that stands several times in the text has one Param, and setting it once fills all its places.
Param& Query::ParamByName(const QString& name)
{
    if (int i = d_->paramMemo.hit(name); i >= 0) return d_->params[size_t(i)];
    // Read only: the index is shared with every query of the same text.
    const int i = mistoParametru(*d_->shape, name);
    if (i < 0) throw DbError(QStringLiteral("Parameter %1 not found").arg(name), -804, 0, sql_);
    d_->paramMemo.remember(name, i);
    return d_->params[size_t(i)];
}

bool Query::hasParam(const QString& name) const
{
    // Asked before the parameter is set: the one expected next is not passed by.
    if (d_->paramMemo.peek(name) >= 0) return true;
    return mistoParametru(*d_->shape, name) >= 0;
}

// Names that clockParamKind recognises are left out of the list, although ParamByName and hasParam
// still find them.
QStringList Query::paramNames() const
{
    QStringList r;
    for (auto it = d_->shape->paramIndex.cbegin(); it != d_->shape->paramIndex.cend(); ++it)
        if (!clockParamKind(it.key())) r << it.key();
    return r;
}

// Sets the values to NULL but keeps the Params themselves, so references and places obtained
// earlier stay valid.
void Query::clearParams()
{
    for (Param& p : d_->params) p.setNull();
}

// `place` is an index into the parameters, as paramPlaces returns it. The -1 it gives for a name
// not in the text is refused here, so callers must skip those entries.
Param& Query::param(int place)
{
    if (place < 0 || size_t(place) >= d_->params.size())
        throw DbError(QStringLiteral("Parameter %1 not found").arg(place), -804, 0, sql_);
    return d_->params[size_t(place)];
}

// Resolves a whole list of names at once, so that a caller filling many rows can use param(place)
// without a lookup per value. The answer is cached beside the shared text, where other queries
// with the same text find it too. Names must be in upper case, since they are looked up as they
// are.
std::shared_ptr<const std::vector<int>> Query::paramPlaces(const std::shared_ptr<const NamesByUpper>& names) const
{
    const std::shared_ptr<const detail::SqlShape>& shape = d_->shape;
    const auto najdi = [this, &names] {
        auto mista = std::make_shared<std::vector<int>>();
        if (!names) return mista;
        mista->reserve(names->size());
        // Results follow the order in which `names` is walked, with -1 holding the place of a name
        // the text does not have, so the positions of the two lists match.
        for (const auto& [jmeno, i] : *names) {
            const auto it = d_->shape->paramIndex.constFind(jmeno);
            mista->push_back(it == d_->shape->paramIndex.cend() ? -1 : *it);
        }
        return mista;
    };
    if (!shape || !names) return najdi();
    {
        std::lock_guard<std::mutex> l(shape->placesMx);
        // Lists are compared by pointer, not by content: the cache helps only a caller that passes
        // the same shared object again. The entry also holds that object, so its address cannot be
        // taken by another list.
        for (const detail::SqlShape::Places& p : shape->places)
            if (p.names == names) return p.places;
    }
    // Worked out with the lock released. Two threads may both do it for the same list; the results
    // are equal, and later calls take the first entry.
    std::shared_ptr<const std::vector<int>> mista = najdi();
    // A few layouts fill one text (a table's buffers of a window or two).
    constexpr size_t kNejvic = 8;
    std::lock_guard<std::mutex> l(shape->placesMx);
    // The oldest entry goes first. A caller still using its list is not affected, as it shares
    // ownership.
    if (shape->places.size() >= kNejvic) shape->places.erase(shape->places.begin());
    shape->places.push_back({names, mista});
    return mista;
}

// ---------------------------------------------------------------- binding

namespace {

// The inverse of decodeDate in fields.cpp: years 1 to 9999 take one subtraction from the Julian
// day, others go through Firebird's conversion. The date must be valid.
ISC_DATE encodeDate(const QDate& dt)
{
    if (dt.year() >= 1 && dt.year() <= 9999) return ISC_DATE(dt.toJulianDay() - kIscDateEpoch);
    return fb::util()->encodeDate(unsigned(dt.year()), unsigned(dt.month()), unsigned(dt.day()));
}

// Never returns, which is why the default branches below can end with this call and no break.
[[noreturn]] void convError(const QString& what, const QString& sql)
{
    throw DbError(QStringLiteral("conversion error from string \"%1\"").arg(what), -413, 335544334L, sql);
}

[[noreturn]] void truncError(const QString& sql)
{
    throw DbError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n-string right truncation"),
                  -802, 335544321L, sql);
}

} // namespace

// Writes any kind of value as text. Binary doubles keep 15 significant digits, dates go in ISO
// form and booleans as "A" or "N".
void Query::Impl::bindText(const Column& c, const Param& p, unsigned char* v, const QString& sql)
{
    QByteArray b;
    switch (p.kind_) {
    case Param::Kind::Text: case Param::Kind::Bytes: b = p.b_; break;
    case Param::Kind::Int: b = QByteArray::number(qlonglong(p.i_)); break;
    case Param::Kind::Bool: b = p.i_ ? "A" : "N"; break;
    case Param::Kind::Double: b = QByteArray::number(p.d_, 'g', 15); break;
    case Param::Kind::Money: b = Currency::fromRaw(p.i_).toString().toUtf8(); break;
    case Param::Kind::Date: b = p.date_.toString(Qt::ISODate).toUtf8(); break;
    case Param::Kind::Time: b = p.time_.toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8(); break;
    case Param::Kind::DateTime:
        b = (p.date_.toString(Qt::ISODate) + QLatin1Char(' ') + p.time_.toString(QStringLiteral("HH:mm:ss.zzz"))).toUtf8();
        break;
    default: break;
    }
    // The limit is in bytes, not characters: "Žluť" has 4 characters but 6 bytes in UTF-8 and does
    // not fit a length of 5. Text that is too long raises an error and is never cut.
    if (unsigned(b.size()) > c.length) truncError(sql);
    // CHAR has no length of its own in the buffer, so the rest is filled with spaces; this also
    // overwrites what an earlier, longer value left. The other branch writes the two-byte length
    // that textBytes reads.
    if (c.type == SQL_TEXT) {
        std::memcpy(v, b.constData(), size_t(b.size()));
        std::memset(v + b.size(), ' ', c.length - unsigned(b.size()));
    } else {
        *reinterpret_cast<unsigned short*>(v) = static_cast<unsigned short>(b.size());
        std::memcpy(v + 2, b.constData(), size_t(b.size()));
    }
}

// Brings every kind to the whole number the server stores, at the column's scale. For
// NUMERIC(9,2), scale -2, the integer 12 becomes 1200, and the amount 12.50, raw 125000 at scale
// -4, becomes 1250.
void Query::Impl::bindWhole(const Column& c, const Param& p, unsigned char* v, const QString& sql)
{
    int64_t x = 0;
    switch (p.kind_) {
    case Param::Kind::Int: case Param::Kind::Bool: x = rescale(p.i_, 0, c.scale); break;
    case Param::Kind::Money: x = rescale(p.i_, -4, c.scale); break;
    // The scale is negative for decimals, so its sign is turned to get the factor: at scale -2,
    // 12.346 * 100 rounds to 1235.
    case Param::Kind::Double: x = std::llround(p.d_ * double(pow10i(-c.scale))); break;
    case Param::Kind::Text: {
        QString s = QString::fromUtf8(p.b_).trimmed();
        // Text is read as an amount first, which avoids binary fractions; only text that Currency
        // refuses is tried as a double, and failing that it is a conversion error.
        auto m = Currency::parse(s);
        if (m) x = rescale(m->raw(), -4, c.scale);
        else {
            bool ok = false;
            double dd = s.toDouble(&ok);
            if (!ok) convError(s, sql);
            x = std::llround(dd * double(pow10i(-c.scale)));
        }
        break;
    }
    // Dates, times and raw bytes have no whole-number form and are refused.
    default: convError(QStringLiteral("?"), sql);
    }
    if (c.type == SQL_SHORT) {
        // The range is checked after scaling, on the number really stored: 400 for a SMALLINT
        // column of scale -2 becomes 40000 and is refused, although 400 itself would fit.
        if (x < -32768 || x > 32767) truncError(sql);
        *reinterpret_cast<int16_t*>(v) = int16_t(x);
    } else if (c.type == SQL_LONG) {
        if (x < INT32_MIN || x > INT32_MAX) truncError(sql);
        *reinterpret_cast<int32_t*>(v) = int32_t(x);
    } else {
        *reinterpret_cast<int64_t*>(v) = x;
    }
}

void Query::Impl::bindFloat(const Column& c, const Param& p, unsigned char* v, const QString& sql)
{
    double x = 0;
    switch (p.kind_) {
    case Param::Kind::Int: case Param::Kind::Bool: x = double(p.i_); break;
    case Param::Kind::Money: x = Currency::fromRaw(p.i_).toDouble(); break;
    case Param::Kind::Double: x = p.d_; break;
    case Param::Kind::Text: {
        bool ok = false;
        QString s = QString::fromUtf8(p.b_).trimmed();
        // The comma is replaced in a copy, so an error message still shows the text as the caller
        // gave it.
        x = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) convError(s, sql);
        break;
    }
    default: convError(QStringLiteral("?"), sql);
    }
    if (c.type == SQL_FLOAT) *reinterpret_cast<float*>(v) = float(x);
    else *reinterpret_cast<double*>(v) = x;
}

// Fills DATE, TIME and TIMESTAMP columns from whichever parts the value has. A date alone gets
// midnight; a time alone gets 17 November 1858, day zero of Firebird's calendar.
void Query::Impl::bindDateTime(const Column& c, const Param& p, unsigned char* v, const QString& sql)
{
    QDate dt;
    QTime tm(0, 0);
    if (p.kind_ == Param::Kind::Date) dt = p.date_;
    else if (p.kind_ == Param::Kind::DateTime) { dt = p.date_; tm = p.time_; }
    else if (p.kind_ == Param::Kind::Time) { tm = p.time_; dt = QDate(1858, 11, 17); }
    else if (p.kind_ == Param::Kind::Text) {
        QString s = QString::fromUtf8(p.b_);
        // ISO text may carry a time, so it is tried first; the other date forms leave the time at
        // midnight.
        QDateTime full = QDateTime::fromString(s.trimmed(), Qt::ISODate);
        if (full.isValid()) { dt = full.date(); tm = full.time(); }
        else dt = parseDateText(s);
        if (!dt.isValid()) convError(s, sql);
    } else convError(QStringLiteral("?"), sql);
    // A DATE column takes only the day, and the time part of the value is dropped.
    if (c.type == SQL_TYPE_DATE) {
        *reinterpret_cast<ISC_DATE*>(v) = encodeDate(dt);
        return;
    }
    // Milliseconds become Firebird's ten-thousandths of a second: 123 ms is passed as 1230.
    // decodeTime divides by 10 on the way back.
    ISC_TIME it = fb::util()->encodeTime(unsigned(tm.hour()), unsigned(tm.minute()), unsigned(tm.second()),
                                         unsigned(tm.msec()) * 10);
    if (c.type == SQL_TYPE_TIME) *reinterpret_cast<ISC_TIME*>(v) = it;
    else {
        auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v);
        ts->timestamp_date = encodeDate(dt);
        ts->timestamp_time = it;
    }
}

// Fills the input buffer, one column for each place in the text. posParam leads from a place to
// its Param, so a name used twice is written twice from one value. An error leaves the buffer
// partly filled, and it must be bound again in full before use.
void Query::Impl::bindParams(Transaction& tr, const QString& sql)
{
    unsigned char* buf = inBuf.data();
    for (size_t i = 0; i < in.size(); ++i) {
        const Column& c = in[i];
        const Param& p = params[size_t(shape->posParam[i])];
        short* nul = reinterpret_cast<short*>(buf + c.nullOffset);
        unsigned char* v = buf + c.offset;
        // For NULL only the flag is written and the value's bytes stay as they were. The flag must
        // be reset for other values, because the buffer may still hold -1 from an earlier binding.
        if (p.kind_ == Param::Kind::Null) { *nul = -1; continue; }
        *nul = 0;
        switch (c.type) {
        case SQL_TEXT:
        case SQL_VARYING: bindText(c, p, v, sql); break;
        case SQL_SHORT: case SQL_LONG: case SQL_INT64: bindWhole(c, p, v, sql); break;
        case SQL_FLOAT: case SQL_DOUBLE: bindFloat(c, p, v, sql); break;
        case SQL_TYPE_DATE: case SQL_TIMESTAMP: case SQL_TYPE_TIME: bindDateTime(c, p, v, sql); break;
        case SQL_BLOB: {
            QByteArray b = p.kind_ == Param::Kind::Text || p.kind_ == Param::Kind::Bytes
                               ? p.b_ : QByteArray::number(qlonglong(p.i_));
            if (p.kind_ == Param::Kind::Money) b = Currency::fromRaw(p.i_).toString().toUtf8();
            // The content goes to the server now, within `tr`, and the buffer receives just the
            // blob's id; the statement must therefore run in the same transaction. Raw bytes are
            // not marked as text even when the column is a text blob.
            putBlob(tr.database().handle(), tr.handle(), reinterpret_cast<ISC_QUAD*>(v), b,
                    c.subType == 1 && p.kind_ != Param::Kind::Bytes, c.charSet);
            break;
        }
        case SQL_BOOLEAN: {
            // Text counts as true when it is "1", "A" or "TRUE" in any case; it is not trimmed.
            // Other kinds are true when i_ is not 0.
            bool b = p.kind_ == Param::Kind::Text ? (p.b_ == "1" || p.b_.toUpper() == "TRUE" || p.b_ == "A")
                                                  : p.i_ != 0;
            *reinterpret_cast<unsigned char*>(v) = b ? 1 : 0;
            break;
        }
        default:
            throw DbError(QStringLiteral("Nepodporovaný typ parametru %1").arg(c.type), -804, 0, sql);
        }
    }
}

} // namespace db
