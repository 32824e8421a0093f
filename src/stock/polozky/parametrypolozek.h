#pragma once
// Item parameters as data work: the parameters (S151) and the values of one
// parameter (S152) read into memory tables and written back from them, a
// parameter or a value deleted with what hangs on it, the items that hold a
// parameter or a value. No widgets, no messages.
#include <QStringList>
#include <cstdint>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The memory tables' fields after the database columns (ID 0 marks a row not written yet).
void DefinujS151(MemTable& t);
void DefinujS152(MemTable& t);
void DefinujPolozkyParametru(MemTable& t);

// All parameters by their order.
void NactiS151(db::Transaction& tr, MemTable& t);
// The values of parameter `parametr` by value.
void NactiS152(db::Transaction& tr, int64_t parametr, MemTable& t);

// The items of the parameters tab, by name and description: 0 those holding
// any value of parameter `id`, 1 those holding value `id`, 2 the items `oznacene`.
void NactiPolozkyParametru(db::Transaction& tr, int zpusob, int64_t id, const QStringList& oznacene, MemTable& t);

// The rows of `t` written: a row of ID 0 inserted, the others updated by ID.
void ZapisS151(TTransakceKnihy& t, const MemTable& s151);
void ZapisS152(TTransakceKnihy& t, int64_t parametr, const MemTable& s152);

int PocetHodnotParametru(db::Transaction& tr, int64_t parametr);
int PocetVazebParametru(db::Transaction& tr, int64_t parametr);
int PocetVazebHodnoty(db::Transaction& tr, int64_t hodnota);

// A parameter deleted with its values and their links to items.
TUkonKnihy UkonVymazParametru(int64_t parametr, const QString& nazev);
// A value deleted with its links to items.
TUkonKnihy UkonVymazHodnoty(int64_t hodnota, const QString& text);

} // namespace stock::polozky
