// The accessors of one field of the in-memory table's active record: values
// read in any of the usual types, and written converted to the field's type.
#include "platform/memtable/memtable_p.h"
#include <cmath>

// Reads and writes one field of whichever record the table holds active: the row a filter is
// testing, else the edit buffer, else the row under the cursor. A MemField keeps just the table
// and a field index, so the same object reads another row once the cursor moves. Typed reads fetch
// the stored value, turn null into zero, false or an empty value, and then convert by the field's
// type. Typed writes meet in setValue(), which leaves conversion to the table. The two edit-text
// functions at the end build on these accessors.
bool MemField::isNull() const { return memtable::detail::isNull(t_->value(i_)); }

QString MemField::AsString() const { return memtable::toText(t_->value(i_), type()); }

// Narrowed, not clamped: 4294967297 reads as 1, so values beyond the int range need AsInt64().
int MemField::AsInteger() const { return int(AsInt64()); }

int64_t MemField::AsInt64() const
{
    // With no active record, value() refers to the table's shared empty value, so an empty table
    // reads as 0 here instead of failing.
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return 0;
    switch (type()) {
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: return v.toLongLong();
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. NaN and infinity have no integer and
    // give 0.
    case MemFieldType::Float: { const double d = v.toDouble(); return std::isfinite(d) ? std::llround(d) : 0; }
    case MemFieldType::Currency: return memtable::detail::roundCurrency(v.value<Currency>());
    case MemFieldType::Boolean: return v.toBool() ? 1 : 0;
    case MemFieldType::String: case MemFieldType::Memo: {
        bool ok = false;
        // The whole text must be an integer: " 12 " gives 12, but "12.5" fails to parse and gives
        // 0.
        const qlonglong x = v.toString().trimmed().toLongLong(&ok);
        return ok ? x : 0;
    }
    default: return 0;
    }
}

Currency MemField::AsCurrency() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return {};
    switch (type()) {
    case MemFieldType::Currency: return v.value<Currency>();
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: return Currency::fromInt(v.toLongLong());
    // The range is tested before fromDouble() is called; NaN, infinity and magnitudes from 9.2e14
    // up read as a zero amount.
    case MemFieldType::Float: { const double d = v.toDouble(); return std::isfinite(d) && std::fabs(d) < 9.2e14 ? Currency::fromDouble(d) : Currency(); }
    case MemFieldType::String: case MemFieldType::Memo: return Currency::parse(v.toString()).value_or(Currency());
    default: return {};
    }
}

double MemField::AsDouble() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return 0;
    switch (type()) {
    case MemFieldType::Currency: return v.value<Currency>().toDouble();
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: case MemFieldType::Float: return v.toDouble();
    case MemFieldType::Boolean: return v.toBool() ? 1 : 0;
    // A decimal comma is accepted, "12,5" giving 12.5. A text with both marks, such as "1.234,5",
    // becomes "1.234.5", which is no number and gives 0.
    case MemFieldType::String: case MemFieldType::Memo: return v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    default: return 0;
    }
}

QDate MemField::AsDate() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return {};
    switch (type()) {
    case MemFieldType::Date: return v.toDate();
    case MemFieldType::DateTime: return v.toDateTime().date();
    case MemFieldType::String: case MemFieldType::Memo: return memtable::detail::parseDate(v.toString());
    default: return {};
    }
}

QDateTime MemField::AsDateTime() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return {};
    switch (type()) {
    case MemFieldType::DateTime: return v.toDateTime();
    case MemFieldType::Date: return QDateTime(v.toDate(), QTime(0, 0));
    // A time has no day of its own, so it gets this fixed one; AsDate() gives an invalid date for
    // the same field.
    case MemFieldType::Time: return QDateTime(QDate(1899, 12, 30), v.toTime());
    case MemFieldType::String: case MemFieldType::Memo: return memtable::detail::parseDateTime(v.toString());
    default: return {};
    }
}

QTime MemField::AsTime() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return {};
    switch (type()) {
    case MemFieldType::Time: return v.toTime();
    case MemFieldType::DateTime: return v.toDateTime().time();
    case MemFieldType::String: case MemFieldType::Memo: return memtable::detail::parseTime(v.toString());
    default: return {};
    }
}

bool MemField::AsBoolean() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return false;
    switch (type()) {
    case MemFieldType::Boolean: return v.toBool();
    // The call must come before b is read, since it fills b; a text it cannot read counts as
    // false.
    case MemFieldType::String: case MemFieldType::Memo: { bool b = false; return memtable::detail::parseBool(v.toString(), b) && b; }
    // Numbers go through the rounding of AsInt64(): a Float of 0.4 is false, 0.5 is true.
    default: return AsInt64() != 0;
    }
}

QByteArray MemField::AsBytes() const
{
    const QVariant& v = t_->value(i_);
    if (memtable::detail::isNull(v)) return {};
    return type() == MemFieldType::Blob ? v.toByteArray() : AsString().toUtf8();
}

QVariant MemField::AsVariant() const { return t_->value(i_); }

QString MemField::DisplayText() const { return memtable::toText(t_->value(i_), type(), def().displayFormat); }

void MemField::setAsString(const QString& v) const { setValue(v); }
void MemField::setAsInteger(int64_t v) const
{
    // A SmallInt or Integer field keeps an int: one within its range goes in as it is.
    const MemFieldType t = type();
    // A number outside the range is passed on in full 64 bits, not cut here: 40000 for a SmallInt
    // goes in as a qlonglong, and the table's conversion deals with it.
    if ((t == MemFieldType::Integer && v >= INT32_MIN && v <= INT32_MAX) || (t == MemFieldType::SmallInt && v >= INT16_MIN && v <= INT16_MAX))
        setValue(QVariant(int(v)));
    else
        setValue(QVariant(qlonglong(v)));
}
void MemField::setAsCurrency(Currency v) const { setValue(QVariant::fromValue(v)); }
void MemField::setAsDouble(double v) const { setValue(v); }
// An invalid date is stored as null, as are an invalid date-time and time below.
void MemField::setAsDate(const QDate& v) const { setValue(v.isValid() ? QVariant(v) : QVariant()); }
void MemField::setAsDateTime(const QDateTime& v) const { setValue(v.isValid() ? QVariant(v) : QVariant()); }
void MemField::setAsTime(const QTime& v) const { setValue(v.isValid() ? QVariant(v) : QVariant()); }
void MemField::setAsBoolean(bool v) const { setValue(v); }
void MemField::setAsBytes(const QByteArray& v) const { setValue(v); }
void MemField::setValue(const QVariant& v) const { t_->setFieldValue(i_, v); }
// Goes past setFieldValue(), as a null has nothing to convert.
void MemField::Clear() const { t_->setValue(i_, QVariant()); }

QString MemField::name() const { return def().name; }
MemFieldType MemField::type() const { return def().type; }
// Read through the table's const side: handing out a changeable definition
// would make the table count its visible fields again at the next notice.
const MemFieldDef& MemField::def() const { return static_cast<const MemTable*>(t_)->fieldDef(i_); }

namespace memtable {

QString editText(const MemField& f)
{
    if (f.isNull()) return {};
    switch (f.type()) {
    case MemFieldType::Currency: return f.AsCurrency().toString(2, QLatin1Char(','));
    case MemFieldType::Date:
    // The time of a DateTime is not shown.
    case MemFieldType::DateTime: return f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    default: return f.AsString();
    }
}

void setFromEditText(const MemField& f, const QString& text)
{
    const QString s = text.trimmed();
    // The setters throw for a refused value, and also when the record is not in Edit or Insert.
    // Both end in the catch below, so the caller learns of neither and must read the field to see
    // what it holds.
    try {
        if (s.isEmpty()) {
            if (f.type() == MemFieldType::Currency) f.setAsCurrency(Currency());
            else f.Clear();
        } else if (f.type() == MemFieldType::Currency) {
            QString c = s;
            // "1 234,50" becomes "1234.50" before parsing.
            c.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
            if (const auto v = Currency::parse(c)) f.setAsCurrency(*v);
        } else if (f.type() == MemFieldType::Date || f.type() == MemFieldType::DateTime) {
            // Single digits are enough for day and month, but the year needs four: "5.3.2024" is
            // taken, "5.3.24" leaves the field alone.
            const QDate d = QDate::fromString(s, QStringLiteral("d.M.yyyy"));
            if (d.isValid()) f.setAsDate(d);
        } else if (f.type() == MemFieldType::SmallInt || f.type() == MemFieldType::Integer
                   || f.type() == MemFieldType::LargeInt) {
            bool ok = false;
            const qlonglong v = s.toLongLong(&ok);
            if (ok) f.setAsInteger(v);
        } else {
            // Stores the text as typed, outer spaces included; the trimmed copy only decides
            // whether it is empty. Float, Boolean and Time fields also come here and rely on the
            // table's conversion.
            f.setAsString(text);
        }
    } catch (const std::exception&) {
        // not a value of the field: it keeps its value
    }
}

} // namespace memtable
