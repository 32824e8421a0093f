#include "platform/db/twophase.h"

namespace db {

void commitTwoPhase(Transaction& first, Transaction& second)
{
    if (!first.active() || !second.active()) {
        if (first.active()) first.commit();
        if (second.active()) second.commit();
        return;
    }
    try {
        first.prepare();
        second.prepare();
    } catch (...) {
        // A prepared transaction still rolls back: neither database keeps the work.
        second.rollbackQuietly();
        first.rollbackQuietly();
        throw;
    }
    // Both have promised to commit; the first commit error is raised after the
    // second commit was tried too, so that a passing database is not left in limbo.
    std::exception_ptr chyba;
    try {
        first.commit();
    } catch (...) {
        chyba = std::current_exception();
    }
    try {
        second.commit();
    } catch (...) {
        if (!chyba) chyba = std::current_exception();
    }
    if (chyba) std::rethrow_exception(chyba);
}

} // namespace db
