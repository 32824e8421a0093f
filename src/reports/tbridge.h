#pragma once
// The report's bridge to its rows: the only way a data-bound report touches
// the data source a module window gave it. Fields are addressed by their
// position from 0; an index outside the field list throws RowSourceIndexError,
// and an operation without a data source or rows throws std::logic_error
// with the message the report shows.
#include <QString>
#include <QStringList>
#include <QVariant>
#include "reports/reportrowsource.h"

class QImage;
class Currency;

enum TStepDir { sdFirst, sdPrior, sdNext, sdLast };
// Bit 0: at the beginning; bit 1: at the end.
enum TStepResult { srOK = 0, srBof = 1, srEof = 2, srBoth = 3 };

// A text field read as a number, and the like.
class BridgeConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBridge {
public:
    TBridge() = default;
    TBridge(const TBridge&) = delete;
    TBridge& operator=(const TBridge&) = delete;

    void SetDataSource(ReportDataSource* Value);
    ReportDataSource* GetDataSource() const { return FDataSource; }
    bool IsTable() const;
    // Whether the rows belong to a database layer with named aliases; ours
    // keep no aliases, so never.
    bool TableTypeOK() const { return false; }
    bool IsActive() const;
    void Open();
    void Close();
    void DisableControls();
    void EnableControls();

    TStepResult DataChange(TStepDir Direction);
    void GetBookmark();
    void GotoBookmark();

    void AddFieldNames(QStringList& List) const;
    void AddDisplayLabels(QStringList& List) const;
    TFieldTypeS GetItemType(int Index) const;
    Qt::Alignment GetItemAlignment(int Index) const;
    int GetItemDisplayWidth(int Index) const;
    QString GetAsString(int Index) const;
    QString GetAsText(int Index) const;
    // Dates as day numbers from 30.12.1899 with the time as the fraction.
    double GetAsFloat(int Index) const;
    // The exact amount of an amount field; other numbers rounded to ten-thousandths.
    Currency GetAsCurrency(int Index) const;
    bool GetAsBoolean(int Index) const;
    bool GetIsNull(int Index) const;
    // Loads a picture kept in a blob field; false when it holds none.
    bool GetAsGraphic(int Index, QImage& Picture) const;
    QString ItemAsEditor(int Index, int ItemCount) const;
    // The folder of a named alias: always empty, there are no aliases.
    QString GetAliasPath(const QString& Alias) const;

private:
    ReportRowSource& rows() const;
    ReportDataSource* FDataSource = nullptr;
    QVariant FBookmark;
};
