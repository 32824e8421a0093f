#pragma once
// One read-only transaction per database for the reads of a book's opening.
// Each definition reader (the book's statement, its columns, search fields,
// orders, filters, variants) would otherwise start and end a transaction of
// its own; while a SdileneCteni lives they all read in the one each database
// keeps for such reads (db::Database::keptReads), so that an opening starts
// none. Outside one each reader keeps its own transaction, as before; one
// made inside another lets the readers go on in the outer one.
#include <optional>
#include "platform/db/database.h"

// The definition change count of a database as one read saw it, with the
// engine's number of the attachment that read it (see pametdefinic.h).
struct ZnackaDefinic {
    qint64 zmen = -1;
    qint64 spojeni = 0;
};

class SdileneCteni {
public:
    SdileneCteni();
    ~SdileneCteni();
    SdileneCteni(const SdileneCteni&) = delete;
    SdileneCteni& operator=(const SdileneCteni&) = delete;

    // The transaction a reader of `db` reads in: the database's kept one while
    // a SdileneCteni lives on this thread, else `vlastni`, made read-only here.
    static db::Transaction& pro(db::Database& db, std::optional<db::Transaction>& vlastni);

    // The change count this shared read has read for `db` (empty until the
    // first definition reader reads it); nullptr outside a shared read or for
    // a third database.
    static std::optional<ZnackaDefinic>* znacka(db::Database& db);

private:
    SdileneCteni* predchozi_;
    db::Database* sysDb_ = nullptr;
    db::Database* dataDb_ = nullptr;
    std::optional<ZnackaDefinic> sysZnacka_, dataZnacka_;
};
