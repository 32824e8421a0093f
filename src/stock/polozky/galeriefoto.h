#pragma once
// The photo gallery of an item (S033): a numbered list of photos, each with a
// description, a photo name (a file of the photo folder or a web address), a
// second name and, when the firm keeps pictures in the database (storage
// modes 1 and 2), the picture itself. A job order's photo documentation is the
// gallery of "ZAK_" and its number. Read into a memory table, edited there and
// written back whole in one piece of work. No widgets, no messages.
#include <QString>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The gallery rows of item `cislo` in their order into `t` (the columns of S033).
void NactiGalerii(db::Transaction& tr, const QString& cislo, MemTable& t);

// Whether a row of the gallery is worth keeping: it names a photo or describes one.
bool RadekGalerieMaObsah(const MemTable& t);

// Replaces the gallery of `cislo` by the rows of `t` in their order,
// numbered 1, 2, 3 … without gaps; a row with no description and no photo
// name is left out, and a picture goes into the row only for the storage
// modes 1 and 2.
TUkonKnihy UkonZapisuGalerie(const QString& cislo, const MemTable& t);

} // namespace stock::polozky
