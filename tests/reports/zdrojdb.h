#pragma once
// A scratch firm database made from the template, and the rows of a query over
// it as a report's data source: what the tests of the data bridge and of the
// layout run read their rows from.
#include <QString>
#include <functional>
#include <memory>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "reports/queryrowsource.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace reporttest {

struct ZdrojDb {
    testsupport::TempDatabase tmp{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = tmp.connect();
    std::unique_ptr<db::Transaction> tr;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<QueryRowSource> rows;
    ReportDataSource source;

    void exec(const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        testsupport::proved(*d, sql, bind);
    }
    // The rows of the statement, read in a read-only transaction of their own, as the source's data set.
    void otevriRadky(const QString& sql)
    {
        tr = std::make_unique<db::Transaction>(*d, db::Transaction::ReadOnly);
        q = std::make_unique<db::Query>(*tr, sql);
        rows = std::make_unique<QueryRowSource>(*q);
        source.setDataSet(rows.get());
    }
};

} // namespace reporttest
