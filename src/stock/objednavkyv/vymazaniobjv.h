#pragma once
// "Vymazat objednávku" of the orders issued, without widgets: orders or
// templates deleted with all that hangs on them in one piece of work. What a
// partial order drew from its framework orders is given back (and a
// framework order it used up is open again); the draws of other orders on a
// deleted framework order's lines, the supplier's confirmations, the links
// of attached documents and the history go with the order. An order a
// receipt or a transfer took a line of is refused: the receipt would name a
// line that no longer is.
#include <QList>
#include <QString>
#include <cstdint>

class TDotazyUkonu;

namespace stock::objednavkyv {

// A number of 10 digits starting "999" is a template.
bool JeSablonaV(int64_t evidCis);

// The menu's caption for `oznacenych` marked orders, else for order `cislo`.
QString TextVymazaniV(int oznacenych, int64_t cislo);

// The whole command: `cisla` the marked orders, or the current one alone
// (`oznacene` false; `vyrizena` whether it is settled). `pravo` the user's
// right to delete. Asks, deletes and says what was done. False when nothing
// was deleted.
bool VymazObjednavkyV(const QList<int64_t>& cisla, bool oznacene, bool vyrizena, bool pravo, TDotazyUkonu& dotazy);

} // namespace stock::objednavkyv
