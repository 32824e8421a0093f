#include "reports/tbridge.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include <QImage>
#include <stdexcept>

void TBridge::SetDataSource(ReportDataSource* Value)
{
    FDataSource = Value;
    FBookmark = QVariant();
}

bool TBridge::IsTable() const { return FDataSource && FDataSource->dataSet(); }

ReportRowSource& TBridge::rows() const
{
    if (!FDataSource) throw std::logic_error("Není definován zdroj dat.");
    if (!FDataSource->dataSet()) throw std::logic_error("Ke zdroji dat není připojena žádná tabulka.");
    return *FDataSource->dataSet();
}

bool TBridge::IsActive() const { return rows().isActive(); }
void TBridge::Open() { rows().open(); }
void TBridge::Close() { rows().close(); }
void TBridge::DisableControls() { rows().disableControls(); }
void TBridge::EnableControls() { rows().enableControls(); }

TStepResult TBridge::DataChange(TStepDir Direction)
{
    ReportRowSource& r = rows();
    switch (Direction) {
    case sdFirst: r.first(); break;
    case sdPrior: r.prior(); break;
    case sdNext: r.next(); break;
    case sdLast: r.last(); break;
    default: break;
    }
    return TStepResult((r.bof() ? srBof : 0) | (r.eof() ? srEof : 0));
}

void TBridge::GetBookmark() { FBookmark = rows().bookmark(); }

void TBridge::GotoBookmark()
{
    if (!FBookmark.isValid()) return;
    const QVariant b = FBookmark;
    FBookmark = QVariant();
    rows().gotoBookmark(b);
}

void TBridge::AddFieldNames(QStringList& List) const
{
    const ReportRowSource& r = rows();
    for (int i = 0; i < r.fieldCount(); ++i) List << r.fieldName(i);
}

void TBridge::AddDisplayLabels(QStringList& List) const
{
    const ReportRowSource& r = rows();
    for (int i = 0; i < r.fieldCount(); ++i) List << r.displayLabel(i);
}

TFieldTypeS TBridge::GetItemType(int Index) const { return rows().fieldType(Index); }
Qt::Alignment TBridge::GetItemAlignment(int Index) const { return rows().alignment(Index); }
int TBridge::GetItemDisplayWidth(int Index) const { return rows().displayWidth(Index); }
QString TBridge::GetAsString(int Index) const { return rows().plainText(Index); }
QString TBridge::GetAsText(int Index) const { return rows().displayText(Index); }
bool TBridge::GetIsNull(int Index) const { return rows().value(Index).isNull(); }
QString TBridge::ItemAsEditor(int Index, int) const { return GetAsString(Index); }
QString TBridge::GetAliasPath(const QString&) const { return QString(); }

double TBridge::GetAsFloat(int Index) const
{
    const QVariant v = rows().value(Index);
    if (v.isNull()) return 0;
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toDouble();
    switch (v.typeId()) {
    case QMetaType::QDate: return format::dateToNumber(v.toDate());
    case QMetaType::QDateTime: return format::dateTimeToNumber(v.toDateTime());
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QString: {
        const QString s = v.toString();
        if (s.trimmed().isEmpty()) return 0;
        if (const auto d = format::strToFloat(s)) return *d;
        throw BridgeConversionError(QStringLiteral("'%1' není platné číslo").arg(s).toStdString());
    }
    case QMetaType::QByteArray:
        throw BridgeConversionError("Binární hodnotu nelze převést na číslo");
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? d : 0;
    }
    }
}

Currency TBridge::GetAsCurrency(int Index) const
{
    const QVariant v = rows().value(Index);
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    const double d = GetAsFloat(Index);
    if (!(d > -9.2e14 && d < 9.2e14)) throw BridgeConversionError("Hodnota je mimo rozsah částky");
    return Currency::fromDouble(d);
}

bool TBridge::GetAsBoolean(int Index) const
{
    const QVariant v = rows().value(Index);
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return false;
        const QChar c = s[0].toUpper();
        if (c == QLatin1Char('T') || c == QLatin1Char('Y')) return true;
        if (c == QLatin1Char('F') || c == QLatin1Char('N')) return false;
        throw BridgeConversionError(QStringLiteral("'%1' není platná logická hodnota").arg(s).toStdString());
    }
    return GetAsFloat(Index) != 0;
}

bool TBridge::GetAsGraphic(int Index, QImage& Picture) const
{
    const QVariant v = rows().value(Index);
    Picture = QImage();
    if (v.isNull()) return false;
    return Picture.loadFromData(v.toByteArray());
}
