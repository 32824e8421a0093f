#pragma once
// Private to the in-memory table: the value helpers its files share (the
// null and currency tests, texts read as dates, times and flags, the names of
// field types, rounding an amount to whole units).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include "platform/memtable/memtable.h"
#include "platform/db/query.h"   // the Currency metatype

namespace memtable::detail {

// A value's type and whether it is null, read from the variant's own record
// where the compiler sees it: QVariant's accessors of them are calls into
// the library, made several times for every value a field is set to.
inline QMetaType typeOf(const QVariant& v) { return v.data_ptr().type(); }
inline int typeIdOf(const QVariant& v) { return v.data_ptr().typeId(); }
inline bool hasType(const QVariant& v) { return v.data_ptr().typeInterface() != nullptr; }

inline bool isCurrency(const QVariant& v) { return typeOf(v) == QMetaType::fromType<Currency>(); }

// No value, or a null one (as QVariant::isNull() finds: a pointer is asked of the library).
inline bool isNull(const QVariant& v)
{
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || !d.typeInterface()) return true;
    return (d.type().flags() & QMetaType::IsPointer) && v.isNull();
}

// Whether two values of one type hold the same value, as QVariant's own
// comparison finds: the types fields store are compared as themselves,
// without going through the type's registered comparison.
bool sameValue(const QVariant& a, const QVariant& b);

// Whether `v` is already what convert() makes of it for the field: a value
// of the very type the field stores, within its range and size.
bool ofFieldType(const QVariant& v, MemFieldType type, int size);

// The amount with no trailing zeros in its fraction: "12.5", "3".
QString plainCurrency(Currency c);

// The type's name as a saved definition and the error texts write it.
const char* typeName(MemFieldType t);

// Texts read as values, surrounding spaces ignored: dates "d.M.yyyy", "d.M.yy"
// or "yyyy-MM-dd"; times "H:mm:ss", "H:mm" or "H:mm:ss.zzz"; date-times a date
// with a time, or a date alone at midnight. An invalid value for any other text.
QDate parseDate(const QString& s);
QTime parseTime(const QString& s);
QDateTime parseDateTime(const QString& s);
// "A", "ANO", "1", "TRUE", "T", "Y" give true; "N", "NE", "0", "FALSE", "F"
// false, in any case. Any other text returns false and leaves `out` alone.
bool parseBool(const QString& s, bool& out);

// Whole units, halves rounded away from zero.
int64_t roundCurrency(Currency c);

} // namespace memtable::detail
