#pragma once
// Order lines from the stock cards, without widgets: the supplier offers
// chosen in a card (the rows of DatObj) become lines of the order being
// entered.
class MemTable;

namespace stock::objednavkyv {

// One line per row of `datObj` (CISLO, NAZEV, POPIS, MJ, NAZEVDO, MNOZ,
// CENAKC, CENACM, EAN, JK): the item's data, the supplier as the line's
// supplier designation POZNAMKA3, the quantity, the price in CZK and in the
// currency, the barcode and JK; warehouse `sklad` where the line has none.
// The first row goes into the current line when that line has no item yet,
// every other row into a new line at the end; a line the table refuses is
// left out. Gives the number of lines written; the last one is current.
int NaplnZDatObjV(MemTable& s244, const MemTable& datObj, int sklad);

// The offers chosen in the card of the current line (the frame's stock-card
// command): the first goes into the current line, every further one into a
// copy of that line inserted below the last written, each with the offer's
// supplier, quantity, prices, barcode and JK; the line's item data stay.
// Afterwards the cursor stands one line below the last written. Gives the
// number of lines written.
int NaplnZDatObjRadkuV(MemTable& s244, const MemTable& datObj);

} // namespace stock::objednavkyv
