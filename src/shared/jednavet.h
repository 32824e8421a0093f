#pragma once
// Loading a module's one-row parameter table into its record: read the row,
// write the default row first when there is none, copy the columns. Shared by
// the accounting, stock and production forms.
#include <QString>
#include <functional>

namespace db { class Query; class Transaction; }

struct JednaVeta {
    const char* tabulka;      // "U001"
    QString sql;              // "SELECT * FROM U001"
    std::function<void(db::Query&)> parametry;         // binds :CU and the like; may be empty
    std::function<void(db::Transaction&)> vychozi;     // inserts the default row
    std::function<void(const db::Query&)> nacti;       // copies the current row into the record
};

// True when the record was filled. On failure the caller's failure text is
// reported as a parameter table that cannot be opened (change log, log, message,
// end of the program) and false comes back.
bool NactiJednuVetu(db::Transaction& tr, const JednaVeta& v, const QString& rutina, const QString& chyba);
