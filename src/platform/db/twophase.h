#pragma once
// Committing the work of two transactions of two databases as one: either both
// commit or neither does.
#include "platform/db/database.h"

namespace db {

// Two-phase commit: both transactions are prepared (each database makes the
// work durable and checks what a commit checks, its commit triggers included);
// when either preparation fails, both are rolled back and the error is raised.
// Only when both are prepared are they committed. A commit that fails after
// both were prepared (the connection lost at that very moment) leaves that
// transaction in limbo for the database's recovery, never half applied; the
// error is raised. A transaction that is not active takes no part: the other
// one is then committed alone.
void commitTwoPhase(Transaction& first, Transaction& second);

} // namespace db
