#pragma once
// What a report reads its records from: a row source with named, typed
// fields, a cursor with its beginning and end marks, saved positions and
// the current record's values. The report reaches it only through its
// bridge (TBridge); module windows hand it a data source naming the rows.
#include <stdexcept>
#include <QString>
#include <QVariant>

// The report generator's field types, in the order of the classic field
// type enumeration (ordinals 0..51).
enum TFieldTypeS {
    ftsUnknown, ftsString, ftsSmallint, ftsInteger, ftsWord, ftsBoolean, ftsFloat, ftsCurrency, ftsBCD, ftsDate,
    ftsTime, ftsDateTime, ftsBytes, ftsVarBytes, ftsAutoInc, ftsBlob, ftsMemo, ftsGraphic, ftsFmtMemo, ftsParadoxOle,
    ftsDBaseOle, ftsTypedBinary, ftsCursor, ftsFixedChar, ftsWideString, ftsLargeint, ftsADT, ftsArray, ftsReference,
    ftsDataSet, ftsOraBlob, ftsOraClob, ftsVariant, ftsInterface, ftsIDispatch, ftsGuid, ftsTimeStamp, ftsFMTBcd,
    ftsFixedWideChar, ftsWideMemo, ftsOraTimeStamp, ftsOraInterval, ftsLongWord, ftsShortint, ftsByte, ftsExtended,
    ftsConnection, ftsParams, ftsStream, ftsTimeStampOffset, ftsObject, ftsSingle
};

// A field index outside the field list.
class RowSourceIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ReportRowSource {
public:
    virtual ~ReportRowSource() = default;

    virtual bool isActive() const = 0;
    // Opening leaves the cursor on the first record.
    virtual void open() = 0;
    virtual void close() = 0;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    virtual QString displayLabel(int index) const { return fieldName(index); }
    virtual TFieldTypeS fieldType(int index) const = 0;
    // Characters shown; numbers right-aligned, everything else left, unless a source says otherwise.
    virtual int displayWidth(int index) const;
    virtual Qt::Alignment alignment(int index) const;

    // Moves in the manner of classic datasets: first() sets the beginning
    // mark, a step past the last record sets the end mark and stays on it,
    // last() sets the end mark; an empty source has both marks.
    virtual void first() = 0;
    virtual void prior() = 0;
    virtual void next() = 0;
    virtual void last() = 0;
    virtual bool bof() const = 0;
    virtual bool eof() const = 0;
    // A saved position; an invalid variant when there is no current record.
    virtual QVariant bookmark() const = 0;
    virtual void gotoBookmark(const QVariant& bookmark) = 0;

    // The current record's value: a null variant for no value; Currency for
    // amounts, QDate, QTime, QDateTime, QString, integers, double, bool or QByteArray.
    virtual QVariant value(int index) const = 0;
    // The value as the field shows it (its display format); memo and binary
    // fields show their kind, not their content.
    virtual QString displayText(int index) const;

    // Suspends and resumes updating the views bound to the rows.
    virtual void disableControls() {}
    virtual void enableControls() {}

    // The value as plain text, unformatted.
    QString plainText(int index) const;
};

// The link a module window sets on a report: the rows it prints, or none.
class ReportDataSource {
public:
    ReportDataSource() = default;
    explicit ReportDataSource(ReportRowSource* rows) : rows_(rows) {}
    ReportRowSource* dataSet() const { return rows_; }
    void setDataSet(ReportRowSource* rows) { rows_ = rows; }

private:
    ReportRowSource* rows_ = nullptr;
};
