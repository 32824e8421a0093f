#pragma once
// The columns of a table as "SELECT * FROM" gives them, kept per attachment.
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/db/database.h"

namespace db {

// The columns of a table or view of the transaction's database, in their
// order, upper case as the catalogue keeps them. Asked of the server the
// first time in an attachment and kept with its prepared statements: the
// writes that build an INSERT over a table's columns for every document do
// not ask again. They are forgotten with the statements: when a statement
// changes metadata (in any attachment of this process, and again when its
// transaction commits), at a reconnect, and on Database::releaseStatements()
// (a script run by another program). `table` is a plain name (letters,
// digits, "_", "$"); any other is refused.
QStringList tableColumns(Transaction& t, const QString& table);
// The times this process has asked the server for a table's columns (tests).
uint64_t columnProbeCount();

} // namespace db
