#pragma once
// A reservation of tables for the length of a piece of work: a transaction of
// its own that holds the tables protected against writing by any other
// transaction (other workstations and the program's own) and only reads.
// A work that rebuilds what the reserved tables feed runs while it is held;
// a writer meanwhile is refused at once as a lock conflict.
#include <QStringList>

namespace Firebird { class ITransaction; }

namespace db {

class Database;

class RezervaceTabulek {
public:
    // Throws DbError when another transaction writes one of the tables now.
    RezervaceTabulek(Database& d, const QStringList& tabulky);
    ~RezervaceTabulek();
    RezervaceTabulek(const RezervaceTabulek&) = delete;
    RezervaceTabulek& operator=(const RezervaceTabulek&) = delete;

private:
    Firebird::ITransaction* tra_ = nullptr;
};

}  // namespace db
