#pragma once
// A supplier order (an order issued): head S043, lines S044, per-line rows
// S049, history S074. While one order is shown, entered or corrected it lives
// in the edit tables S243 (head) and S244 (lines, with the working fields of
// the entry). This header holds what the book window and its services share.
#include <QString>
#include <cstdint>
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"

namespace db { class Transaction; }

namespace stock::objednavkyv {

// Numbers above this one are templates, never shown among the orders.
inline constexpr int64_t kPrvniSablona = 9990000000LL;

struct PametObjednavkyV {
    MemTable S243{QStringLiteral("S243")};       // the head, one row while an order is shown or entered
    MemTable S244{QStringLiteral("S244")};       // the lines with the entry's working fields
    MemTable S244F4{QStringLiteral("S244F4")};   // the last line posted (copy from the previous line)
    MemTable P244{QStringLiteral("P244")};       // the stock information of the current line's item
};

// Defines the edit tables: S243 after the live columns of S043 plus SKLAD;
// S244 after S044 plus the working fields; S244F4 and P244 with S244's
// fields. Leaves them closed.
void DefinujPametObjednavkyV(db::Transaction& tr, PametObjednavkyV& p);
// The same in a read of the firm database.
void PripravPametV(PametObjednavkyV& p);

// Loads written order `evidCis` into the edit tables (`kopie`: for a new
// order copied from it: no number, nothing delivered, no confirmation or
// delivery data). False when there is no such order.
bool NactiObjednavkuV(db::Transaction& tr, int64_t evidCis, PametObjednavkyV& p, bool kopie = false);
bool NactiDoPametiV(int64_t evidCis, PametObjednavkyV& p, bool kopie = false);

// A new partial order drawn from framework order `ramcova`: its head as for a
// copy, with CISLOOBJ the framework order's number and DRUHOBJ 'D'; one line
// per item of every open framework order of the same supplier with the
// quantities summed there (MNOZOBJ, MNOZDOD), still to draw in MNOZPOZ and
// proposed in MNOZ; an item with nothing left to draw gets no line. False
// when there is no such order.
bool NactiDilciObjednavkuV(db::Transaction& tr, int64_t ramcova, PametObjednavkyV& p);
bool NactiDilciDoPametiV(int64_t ramcova, PametObjednavkyV& p);

// The user's warehouse for new lines ("OBJVSKLAD1", followed by the firm
// number from the second firm on): the number kept there, else `soucasny`.
int VychoziSkladObjednavekV(int soucasny);
// Keeps `sklad` as the user's warehouse for new lines.
void UlozSkladObjednavekV(int sklad);

// The supplier of written order `evidCis` as the partner terms take it: its
// name, address-book number (into CisDod and CisDod2), document language and
// order print kind; a supplier outside the address book leaves the terms as
// they are. False when there is no such order.
bool NactiDodavateleV(int64_t evidCis, TS003Rec& s003);

// The number the user's order book (stock parameter KnihaVObj) gives next,
// not reserved, minus one: the newest order of the book; 0 without one.
int64_t PosledniCisloObjednavkyV();

} // namespace stock::objednavkyv
