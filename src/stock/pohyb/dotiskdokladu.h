#pragma once
// The reprint of a sale's tax document or delivery note from the
// stock-movement window (F6): what the last document written from the window
// was, and the sale that a tax-document or delivery-note number names among
// the sale movement types.
#include <QString>
#include <QStringList>
#include <cstdint>
#include "books/sluzbaknihy.h"

namespace stock::pohyb {

struct PosledniDoklad {
    bool nalezen = false;
    bool danovy = false;   // a tax document (its movement type's DanDokl other than "0")
    QString cislo;         // its invoice number, or the delivery-note number of a delivery note
};
// Stock document `doklad`: whether it is a tax document and the number the reprint proposes.
PosledniDoklad NactiPosledniDoklad(int64_t doklad);

// The movement types a reprint searches: the sale's, the card sale's when it
// differs, and the delivery note's for a delivery note.
QStringList DruhyDotisku(const QString& prodDp, const QString& prodDpPKar, const QString& prodDpDodL, bool dodaciList);

// The stock document of tax document (`dodaciList` false) or delivery note
// `cislo` among movement types `dp`; 0 when none (a number that is none of a
// document, letters or an absurd value, finds nothing).
int64_t NajdiDokladDotisku(const QString& cislo, bool dodaciList, const QStringList& dp);

// The customer typed into the desk's head, written into a receipt printed again.
struct AdresaParagonu {
    QString nazevDO, nazev1, nazev2, ulice, misto, psc, ico, dic;
};
// The piece of work that writes `a` into cash receipt `doklad` (its change
// row "dodatečný tisk paragonu"); a text longer than its column is refused.
TUkonKnihy UkonAdresyParagonu(int64_t doklad, const AdresaParagonu& a);

} // namespace stock::pohyb
