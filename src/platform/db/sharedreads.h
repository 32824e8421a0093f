#pragma once
// Short reads that share one engine transaction.
#include "platform/db/database.h"

namespace db {

// While one lives, a transaction of the database that has only read since it
// started is not ended by its commit, rollback or restart: the engine's
// transaction is kept (one of each mode, read-write and read-only), and the
// next start of a transaction of the same mode on the database takes it over. A sequence of short reads (the start-up's)
// thus shares one engine transaction instead of starting one each; under read
// committed every statement sees what is committed either way. Whatever is
// kept is rolled back when the last scope of the database ends, and at a
// disconnect. A transaction that ran anything but a plain select ends as asked,
// and so does one of another thread than the scope's.
class SharedReads {
public:
    explicit SharedReads(Database& db);
    ~SharedReads();
    SharedReads(const SharedReads&) = delete;
    SharedReads& operator=(const SharedReads&) = delete;

private:
    Database& db_;
};

namespace detail {
// A statement that may change data (or lock rows) ran in the transaction.
void noteWrite(const Transaction& tr);
} // namespace detail

} // namespace db
