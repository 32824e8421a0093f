#pragma once
// A database query as a report's row source. The query is read forward as
// the report steps; the rows read are kept, so the report can also step back,
// jump to the last record and return to a saved position. Amount columns
// (NUMERIC with up to four decimals) come as exact Currency values.
#include <vector>
#include <QString>
#include <QVariant>
#include "reports/reportrowsource.h"

namespace db { class Query; }

class QueryRowSource : public ReportRowSource {
public:
    // A query already open is taken from its current row on.
    explicit QueryRowSource(db::Query& query);

    void setDisplayLabel(const QString& fieldName, const QString& label);
    // A number mask ("#,##0.00") or date mask ("dd.mm.yyyy hh:nn") of the
    // shared formatter for the field's display text.
    void setDisplayFormat(const QString& fieldName, const QString& mask);

    bool isActive() const override { return active_; }
    void open() override;
    void close() override;
    int fieldCount() const override { return int(cols_.size()); }
    QString fieldName(int index) const override { return col(index).name; }
    QString displayLabel(int index) const override;
    TFieldTypeS fieldType(int index) const override { return col(index).type; }
    int displayWidth(int index) const override;
    void first() override;
    void prior() override;
    void next() override;
    void last() override;
    bool bof() const override { return bof_; }
    bool eof() const override { return eof_; }
    QVariant bookmark() const override;
    void gotoBookmark(const QVariant& bookmark) override;
    QVariant value(int index) const override;
    QString displayText(int index) const override;

private:
    struct Column {
        QString name;
        TFieldTypeS type = ftsUnknown;
        int size = 0;
        QString label;
        QString mask;
    };
    const Column& col(int index) const;
    int columnIndex(const QString& name) const;
    void describe();
    // Reads rows from the query until row `row` is kept or the query ends.
    bool fetchTo(size_t row);

    db::Query& q_;
    std::vector<Column> cols_;
    std::vector<std::vector<QVariant>> rows_;
    bool exhausted_ = false;
    bool active_ = false;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
};
