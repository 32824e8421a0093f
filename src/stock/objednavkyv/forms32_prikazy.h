#pragma once
// Commands of the book of orders issued that come with work of their own,
// added to the book when it is made:
// - the files for the supplier: "Export objednávky - CSV" and, for the
//   supplier the firm names, "Export objednávky - XLS pro …" (the export
//   service's files; the window asks for the file and remembers the folder);
// - "Odeslat e-mail": the current order's PDF mailed to its supplier;
// - "Potvrzení objednávky" (the supplier's confirmation date of the order),
//   "Zadat interní poznámku" (the order's internal note)
//   and "Zadat poznámku" (the order's state text from the code list);
// - the deliveries: "Dodávky zásob" (the confirmed deliveries overview) and
//   "Potvrzení položky objednávky" (the supplier's confirmations of the
//   current line of the list's lines).
class TFormS32;
class QMenu;

void PridejExportyS32(TFormS32& kniha, QMenu* menu);
void PridejDodavkyS32(TFormS32& kniha, QMenu* menu);
// "Načíst šablonu" / "Uložit šablonu" of the entry.
void PridejSablonyS32(TFormS32& kniha);
// The line grid's pop-up: copy, paste, multiple selection, sorting, the sorted order fixed.
void PridejNastrojeRadkuS32(TFormS32& kniha);
// "Připojit dokument": a file attached to the marked orders or the current one.
void PridejDokumentyS32(TFormS32& kniha, QMenu* menu);
// "Vymazat objednávku": the marked orders or the current one deleted.
void PridejVymazaniS32(TFormS32& kniha, QMenu* menu);
void PridejEmailS32(TFormS32& kniha);
void PridejPotvrzeniS32(TFormS32& kniha, QMenu* menu);
// The list's colours: what is overdue, settled or delivered in part.
void PridejBarvyS32(TFormS32& kniha);
// "Výběr dodavatele" of the entry (where the firm orders by the replenishment
// proposal): the proposed lines priced from their suppliers' data.
void PridejVyberDodavateleS32(TFormS32& kniha);
// "Import položek" (Shift+F7) of the entry: the lines a supplier's price list
// prepared in the price-list import added to the order.
void PridejImportCenikuS32(TFormS32& kniha);
// Every entry starts in the line entry: the choice off, the item list shown.
void VypniVyberDodavateleS32(TFormS32& kniha);
// The line grid's columns: shown after the installation and the order's kind, coloured.
void NastavSloupceS32(TFormS32& kniha);
