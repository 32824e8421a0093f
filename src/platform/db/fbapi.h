#pragma once
// Private to the database layer: access to Firebird's own interface.
#include <firebird/Interface.h>
#include <QString>
#include "platform/db/dberror.h"

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// A throwing status wrapper that releases its status object.
struct Status : Firebird::ThrowStatusWrapper {
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

// Turns a caught Firebird exception into our DbError.
[[noreturn]] void raise(const Firebird::FbException& e, const QString& sql = {});
DbError toDbError(const Firebird::FbException& e, const QString& sql = {});

} // namespace db::fb
