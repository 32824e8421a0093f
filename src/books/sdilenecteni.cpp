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
    SdileneCteni* s = g_aktivni;
    if (!s) return vlastni.emplace(db, db::Transaction::ReadOnly);
    // Two slots: the system database and the firm's; a third database reads alone.
    for (db::Database** d : {&s->sysDb_, &s->dataDb_}) {
        if (!*d) *d = &db;
        if (*d == &db) return db.keptReads();
    }
    return vlastni.emplace(db, db::Transaction::ReadOnly);
}

std::optional<ZnackaDefinic>* SdileneCteni::znacka(db::Database& db)
{
    SdileneCteni* s = g_aktivni;
    if (!s) return nullptr;
    if (s->sysDb_ == &db) return &s->sysZnacka_;
    if (s->dataDb_ == &db) return &s->dataZnacka_;
    return nullptr;
}
