#pragma once
// A stock document saved unfinished: the head, the lines and the serial
// numbers of the window's memory, each in a file of its own that stores its
// fields with the rows (name.091, name.092, name.096). A saved document is
// read back by field name, so one saved by an older or newer field list
// still loads. The automatic saves ("doklad1", "doklad8", "doklad9") and the
// names a user types share the format. Nothing here shows anything.
#include <QString>
#include "stock/doklady/pamet.h"

namespace stock::doklady {

// Whether a typed name may name a saved document: not empty, at most 60
// characters, no folder separators, no "..", no characters a file name
// cannot hold. The document then lies in the user's work folder only.
bool PlatnyNazevKonceptu(const QString& nazev);
// The head file of the saved document `nazev` in `slozka`.
QString SouborKonceptu(const QString& slozka, const QString& nazev);
// The lines' (".092") or serial numbers' (".096") file of a head file.
QString SouborCastiKonceptu(const QString& soubor091, const QString& pripona);

// Saves the document to `soubor091` and its companions. The head's pending
// edit is posted; a line being entered without an item number and a serial
// number row without a number are dropped, not saved. Every row is saved,
// whatever filter a table shows. A table that is not open writes no file.
// False with `chyba` when a file cannot be written.
bool UlozKoncept(PametDokladu& p, const QString& soubor091, QString& chyba);
// Loads the document saved as `soubor091`: each table takes the saved rows,
// the fields of equal name copied (the others keep their defaults). Every
// file is read first: one that is there but no saved table gives false with
// "Chyba při načítání souboru: <name>" and leaves the memory as it was. A
// missing lines or serial-number file means none.
bool NactiKoncept(PametDokladu& p, const QString& soubor091, QString& chyba);

// The copies the window keeps by itself ("doklad1" before a write, "doklad8"
// when it loses the focus, "doklad9" when it goes): the three tables as they
// stand, a row still being entered left out and left alone, so that taking
// the copy never runs the rules of a row in the middle of its entry.
bool UlozKopiiKonceptu(const PametDokladu& p, const QString& soubor091, QString& chyba);

// One table of the set in a file of its own (the seller's work files): saved
// with its fields, read back by field name. A file that is there but no saved
// table gives false with "Chyba při načítání souboru: <name>", the table as it was.
bool UlozTabulkuKonceptu(const MemTable& t, const QString& soubor, QString& chyba);
bool NactiTabulkuKonceptu(MemTable& t, const QString& soubor, QString& chyba);

// The user's own folder of saved documents inside the workstation's work
// folder, made when missing; empty when it cannot be made.
QString SlozkaKonceptu(const QString& pracovniSlozka, int uzivatel);

} // namespace stock::doklady
