#pragma once
// The barcodes of all items as data work: the items' own codes (or their code
// variants S112) read for the page "Čárové kódy" and the corrected codes
// written back, the filter of wrong EAN-13 codes, and the alternative barcodes
// of all items (S015) read and written as a whole. No widgets, no messages.
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// A code that is no valid EAN-13: not empty and not 13 characters, or 13
// whose last digit is not the check digit of the first 12.
bool ChybnyEAN13(const QString& kod);
// The choices of "Zobrazit položky": 0 every code, 1 none, 2 a code, 3 a wrong EAN-13.
bool CarKodVyhovuje(int volba, const QString& kod);

// The codes of the items (kinds 1-3, no hidden packaging), or with `varianty`
// the code variants joined to their items (with `duplicity` only codes given
// to more than one variant), sorted by `razeni` (the list's order, columns of S010).
void NactiCarKody(db::Transaction& tr, bool varianty, bool duplicity, const QString& razeni, MemTable& t);
// The corrected codes (item number, code) written into the items; a code of
// anything but digits is refused with its item named, nothing written.
TUkonKnihy UkonZapisuCarKodu(const QList<QPair<QString, QString>>& kody);

// The titles of the item columns the pages of the items book show in their grids.
void NastavTitulkyPolozek(MemTable& t);

// Every alternative barcode of every item with the item's name, description
// and unit, and ZMENA "1" (stored).
void NactiVsechnyS015(db::Transaction& tr, MemTable& t);
// The rows of ZMENA "I" inserted, of "U" updated by ID, the IDs of `smazane` deleted.
TUkonKnihy UkonZapisuS015(const MemTable& t, const QList<qint64>& smazane);

} // namespace stock::polozky
