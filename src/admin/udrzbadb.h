#pragma once
// The rebuilding of the firm database's indexes: every index of the firm's
// own tables that no key or constraint owns is switched off and on again,
// each step committed, so it is built anew from the rows (and one a broken
// run left off comes back). Only an administrator may start it. No widgets:
// the lines of the protocol go to the caller.
#include <QString>
#include <QStringList>
#include <functional>
#include "books/provadecukonu.h"

namespace db { class Database; }

class TSluzbaUdrzby {
public:
    explicit TSluzbaUdrzby(db::Database& data) : data_(data) {}

    // The indexes the rebuilding goes over, by name.
    QStringList IndexyKReindexu() const;
    // Rebuilds them; `protokol` gets a line per index and the lines of 78 "-"
    // around them. Refused without the administrator's right; a failure names
    // the index it stopped at, those before it are done.
    TVysledekUkonu Reindex(const std::function<void(const QString&)>& protokol) const;

private:
    db::Database& data_;
};
