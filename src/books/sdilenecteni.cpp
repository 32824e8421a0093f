#include "books/sdilenecteni.h"

namespace {

// The innermost shared read of this thread (a book opens on the user-interface
// thread; a reader on another thread keeps its own transaction).
thread_local SdileneCteni* g_aktivni = nullptr;

}   // namespace

SdileneCteni::SdileneCteni() : predchozi_(g_aktivni)
{
    // Inside another shared read this one adds nothing: the readers go on in
    // the outer one's transactions.
    if (!g_aktivni) g_aktivni = this;
}

SdileneCteni::~SdileneCteni()
{
    if (g_aktivni == this) g_aktivni = predchozi_;
}

db::Transaction& SdileneCteni::pro(db::Database& db, std::optional<db::Transaction>& vlastni)
{
    if (!g_aktivni) return vlastni.emplace(db, db::Transaction::ReadOnly);
    return db.keptReads();
}

std::optional<ZnackaDefinic>* SdileneCteni::znacka(db::Database& db)
{
    SdileneCteni* s = g_aktivni;
    if (!s) return nullptr;
    // Two slots, taken in turn: the system database and the firm's; a third keeps no count.
    for (auto [d, z] : {std::pair{&s->sysDb_, &s->sysZnacka_}, std::pair{&s->dataDb_, &s->dataZnacka_}}) {
        if (!*d) *d = &db;
        if (*d == &db) return z;
    }
    return nullptr;
}
