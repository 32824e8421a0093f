#pragma once
// A customer order (an order received): head S041, lines S042, history S072.
// While one order is entered or corrected it lives in the edit tables S241
// (head) and S242 (lines, with the working fields of the entry), written
// back in one piece of work. This header holds what the book window, the
// entry and the write share: the edit tables and the state of the order
// being entered.
#include <QString>
#include <cstdint>
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"

namespace db { class Transaction; }

namespace stock::objednavky {

// The document number of the free reservations: S042 lines of no order.
inline constexpr int64_t kVolneRezervace = 9999999999LL;

struct PametObjednavky {
    MemTable S241{QStringLiteral("S241")};       // the head, one row while an order is entered
    MemTable S242{QStringLiteral("S242")};       // the lines with the entry's working fields
    MemTable S242F4{QStringLiteral("S242F4")};   // the last line scrolled past (Insert / F4 copy from it)
    MemTable DatP1{QStringLiteral("DatP1")};     // the shortage list of internal orders
};

// Defines the edit tables: S241 after the live columns of S041 plus
// NAZEVOZ, NAZEVFUHR, UZIVATEL, TERMINCAS; S242 after S042 plus the working
// fields; S242F4 with S242's fields; DatP1. Leaves them closed.
void DefinujPametObjednavky(db::Transaction& tr, PametObjednavky& p);

// The name of payment form `forma` in code list HC07; empty when there is none.
QString NazevFormyUhrady(db::Transaction& tr, const QString& forma);

// Loads written order `evidCis` into the edit tables for a correction
// (`kopie`: for a new order copied from it: no number, nothing delivered),
// the head with the name of its payment form.
// False when there is no such order.
bool NactiObjednavku(db::Transaction& tr, int64_t evidCis, PametObjednavky& p, bool kopie = false);

// The state of the order being entered that the window, the entry and the
// write share.
struct StavObjednavky {
    bool zapis = false;        // a new order is being entered
    bool oprava = false;       // a written order is being corrected
    int64_t evidCis = 0;       // the corrected order's number (0 for a new one)
    int rad2 = 0;              // line counter of the entry
    int pos2 = 0;              // position counter of the entry
    int kodProd = 0;           // the seller chosen for the write (user number)
    QString jmenoProd;
    TS003Rec S003;             // partner and document terms (Typ "PR")
};

} // namespace stock::objednavky
