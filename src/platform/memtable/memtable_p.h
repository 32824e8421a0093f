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

inline bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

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
