#pragma once
// The returnable packaging balance (S051): the rebuild of the movements of
// the packaging items (S010.TYP1 '3') from the stock document lines of this
// year and of the archive, and the balance of a partner or of an item for
// the print. No widgets, no commits: the rebuild is one piece of work.
#include <QString>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::obaly {

// The statement that fills S051 from the lines of `radky` with their heads `hlavy`
// ("S022"/"S021" this year, "SA22"/"SA21" the archive).
QString DotazPohybu(const QString& radky, const QString& hlavy);

// Empties S051 and fills it again from the stock documents, whole or not at
// all; another rebuild running meanwhile makes this one fail untouched.
TUkonKnihy UkonVytvoreniSalda();

// The balance of the item `cislo` (podlePolozky) or of the partner `nazevDO`
// by partner and item: taken and returned on purchases and on sales, the
// balance, the item's texts and prices and the partner's town and street.
void NactiSaldo(db::Transaction& tr, bool podlePolozky, const QString& nazevDO, const QString& cislo, MemTable& tab);

} // namespace stock::obaly
