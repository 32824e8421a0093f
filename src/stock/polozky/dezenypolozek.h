#pragma once
// The tyre patterns (S111) of the items book as data work: the makers, the
// patterns with their items and stock, a pattern written (new or corrected)
// and deleted, the marks of patterns without a picture or without items, and
// the standard picture names of items (under the foreign price lists the
// pictures copied under them). No widgets, no messages.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The picture name of a pattern: lower case, without blanks, "/", "\", "."
// and "*", "+" as "plus", then ".jpg" ("A/B+" gives "abplus.jpg").
QString NazevFotoDezenu(const QString& dezen);
// The picture name an item of pattern `info4` gets: without blanks and "/",
// lower case, then ".jpg" ("185/65 R15" gives "18565r15.jpg").
QString NazevFotoPolozky(const QString& info4);

// The makers (statistical groups of kind 2): code and name, by name.
QList<QPair<QString, QString>> NactiVyrobce(db::Transaction& tr);
// All patterns with their maker's name (NAZEVVYR), by pattern.
void NactiDezeny(db::Transaction& tr, MemTable& t);
// The items of the pattern of maker `kodVyr`.
void NactiPolozkyDezenu(db::Transaction& tr, const QString& kodVyr, const QString& dezen, MemTable& t);
// How many items carry the pattern's name.
int PocetPolozekDezenu(db::Transaction& tr, const QString& dezen);

struct Dezen {
    QString kodVyr, dezen, nazevD1, nazevD2, popisD, nazevFoto;
    int rok = 0, mes = 0;
};
// A new pattern (`puvodni` empty) or the correction of pattern `puvodni`:
// refused when another pattern has the name (letter case aside); a
// correction rewrites its own row, also under a new name.
TUkonKnihy UkonZapisuDezenu(const Dezen& d, const QString& puvodni);
// The pattern deleted; refused while items carry it.
TUkonKnihy UkonVymazuDezenu(const QString& dezen);

// The patterns no item carries.
QStringList DezenyBezPolozek(db::Transaction& tr);
// The patterns of items on stock whose picture (the highest picture name of
// their items) is no file in folder `slozka`.
QStringList AktivniDezenyBezFoto(db::Transaction& tr, const QString& slozka);

// Items of a pattern and no picture name get the pattern's picture name
// (storage mode 3); `pocet` the number of items.
TUkonKnihy UkonNazvuFotoPolozek(std::shared_ptr<int> pocet);
// Under the foreign price lists: the pictures of the items whose Info8 holds
// "ECZ" copied from `slozka`/3 into `slozka`/2 under names made of `predpona`,
// the item's URL key and the old name, the new names stored in NazevFoto2;
// further files of the item get new gallery rows numbered on from its last
// (from 1 for the first). A copy that fails is refused with its file named.
// `polozek`/`obrazku`: the items whose main picture was copied, the pictures copied.
TUkonKnihy UkonFoto2(const QString& slozka, const QString& predpona, std::shared_ptr<QPair<int, int>> pocty);

} // namespace stock::polozky
