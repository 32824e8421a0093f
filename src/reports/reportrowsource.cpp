/*
 * Supplies the default look of a field for row sources that answer fieldType() and value(). Width
 * and alignment follow from the field type alone, while the text comes from the current record's
 * value. displayText() answers memo and binary fields itself and leaves the others to plainText().
 */
#include "reports/reportrowsource.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {
bool numeric(TFieldTypeS t)
{
    switch (t) {
    case ftsSmallint: case ftsInteger: case ftsWord: case ftsFloat: case ftsCurrency: case ftsBCD: case ftsAutoInc:
    case ftsLargeint: case ftsFMTBcd: case ftsLongWord: case ftsShortint: case ftsByte: case ftsExtended:
    case ftsSingle:
        return true;
    default:
        return false;
    }
}
} // namespace

int ReportRowSource::displayWidth(int index) const
{
    switch (fieldType(index)) {
    case ftsSmallint: case ftsShortint: case ftsByte: return 6;
    case ftsInteger: case ftsWord: case ftsAutoInc: case ftsLongWord: return 11;
    case ftsLargeint: return 15;
    case ftsCurrency: case ftsBCD: case ftsFMTBcd: return 15;
    case ftsDateTime: case ftsTimeStamp: return 18;
    case ftsBoolean: return 5;
    default: return 10;
    }
}

Qt::Alignment ReportRowSource::alignment(int index) const
{
    // Booleans, dates and texts are not in numeric() and so stand on the left.
    return numeric(fieldType(index)) ? Qt::AlignRight : Qt::AlignLeft;
}

QString ReportRowSource::plainText(int index) const
{
    const QVariant v = value(index);
    // No value prints as an empty text, not as 0 or a zero date.
    if (v.isNull() || !v.isValid()) return {};
    // Currency is a type of the program's own with no constant in QMetaType, so it is tested
    // before the switch.
    if (v.metaType() == QMetaType::fromType<Currency>()) return format::currToStr(v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return format::floatToStr(v.toDouble());
    case QMetaType::QDate: return format::dateToStr(v.toDate());
    case QMetaType::QTime: return format::timeToStr(v.toTime());
    case QMetaType::QDateTime: return format::dateTimeToStr(v.toDateTime());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

QString ReportRowSource::displayText(int index) const
{
    // The case of the letters tells whether there is content: "(memo)" for a null value, "(MEMO)"
    // for one that is present.
    switch (fieldType(index)) {
    case ftsMemo: case ftsFmtMemo: case ftsWideMemo:
        return value(index).isNull() ? QStringLiteral("(memo)") : QStringLiteral("(MEMO)");
    case ftsGraphic: return value(index).isNull() ? QStringLiteral("(graphic)") : QStringLiteral("(GRAPHIC)");
    case ftsBlob: case ftsBytes: case ftsVarBytes:
        return value(index).isNull() ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)");
    default: return plainText(index);
    }
}
