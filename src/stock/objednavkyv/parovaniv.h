#pragma once
// Pairing a receipt line with an open line of an order issued, without
// widgets: the open lines of one item at the receipt's supplier and at the
// firms that share its short code, and what the receipt line then carries.
#include <QString>
#include <QStringList>
#include <cstdint>

class MemTable;

namespace stock::objednavkyv {

// The pairing list's table: ID (the order line's), EVIDCIS, RADEK, NAZEVDO,
// DATUM, SKLAD, CISLO, MNOZOBJ, MNOZDOD. Left closed.
void DefinujP044(MemTable& p044);

// The header over the list: "  <item> - <name>  <description>  [<unit>]".
QString TextHlavickyParovani(const QString& cislo, const QString& nazev, const QString& popis, const QString& mj);

// The suppliers whose orders may cover the receipt: every address-book firm
// sharing the short code of `nazevDO`, or `nazevDO` alone when it has none.
QStringList DodavateleParovani(const QString& nazevDO);

// Fills `p044` (emptied first, left open at its first row) with the lines of
// item `cislo` still to be delivered on the orders of those suppliers that
// are dated, not settled and not framework orders; the oldest order first.
void NaplnP044(MemTable& p044, const QString& nazevDO, const QString& cislo);

// The receipt line's note naming the order line it covers: "<order>/<line>".
QString PoznamkaParovani(int64_t evidCis, int radek);

} // namespace stock::objednavkyv
