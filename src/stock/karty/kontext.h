#pragma once
// What a writing transaction tells the firm database's stock triggers about
// itself. Each value lives in the transaction's own context
// (RDB$SET_CONTEXT('USER_TRANSACTION', …)): it is seen by no other writer and
// ends with the transaction, so no marker row serialises concurrent writers.
#include <QString>
#include <cstdint>

namespace db { class Transaction; }

namespace stock {

// The change a transaction is making (mark, document, text, user): the price
// history of the cards records it with every row it writes meanwhile.
struct ZmenovaPoznamka {
    QString znak;          // e.g. the movement class of the document
    int64_t doklad = 0;
    QString poznamka;
    int cu = 0;            // user number
};

// Sets the change note of `tr` (replacing an earlier one of the same
// transaction); `prenosNakupniCeny` false stops the triggers carrying
// purchase prices into items and cards for the rest of the transaction.
void nastavKontext(db::Transaction& tr, const ZmenovaPoznamka& poznamka, bool prenosNakupniCeny = true);
// Clears the note and the switch again (the transaction goes on).
void zrusKontext(db::Transaction& tr);
// Turns the card triggers off (true) or on for `tr` only: bulk maintenance
// that rebuilds the cards itself. Other transactions keep their cards right.
void obejdiKarty(db::Transaction& tr, bool obejit);

// The names the triggers read with RDB$GET_CONTEXT('USER_TRANSACTION', …):
// KORVAN_ZNAK, KORVAN_DOKLAD, KORVAN_POZNAMKA, KORVAN_CU (the note; texts),
// KORVAN_BEZ_PRENOSU_CENY ('1' = no purchase-price carry) and
// KORVAN_BEZ_KARET ('1' = the card triggers do nothing). Absent = not set.

} // namespace stock
