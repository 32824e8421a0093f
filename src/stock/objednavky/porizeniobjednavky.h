#pragma once
// The entry of a customer order without widgets: the terms and defaults a new
// entry starts from, the lines' auto-save file and the recovery of an
// unfinished order from it, and the language an order prints in. The book
// window asks the user and shows the results; everything here reads and
// writes only what it is given.
#include <QString>
#include "stock/sluzby/jazyktisku.h"
#include <QStringList>
#include <cstdint>
#include "stock/objednavky/zaznamobjednavky.h"

class MemTable;
struct TS003Rec;
namespace db { class Transaction; }

namespace stock::objednavky {

// The open lines of an order with their cards' stock (the list's line tab)
// and their order.
inline const QString dotazOtevrenychRadku = QStringLiteral(
    "select B.*, (B.MnozObj - B.MnozDod) as MnozPoz, C.Zust, C.ZustSkut, C.MJ as EvidMJ  from S042 B left join S011 C on "
    "C.Sklad = B.Sklad and C.Cislo = B.Cislo where (B.EVIDCIS = :EVIDCIS) and (B.MnozObj > B.MnozDod)");
inline const QString trideniOtevrenychRadku = QStringLiteral("B.Sklad, B.DatRez");

// ---- the start of an entry

// The book's terms of a new entry: received orders ("PR"), domestic VAT, the
// rates of the login context, prices with VAT when the firm enters them so,
// no route, and the user's default warehouse of order lines kept as it is
// when the user has none (or a text that is no number).
void PodminkyPorizeni(TS003Rec& s003);
// The user's default warehouse of order lines ("OBJPSKLAD1", followed by the
// firm number from firm 2 on), `soucasny` when there is none that reads as a number.
int VychoziSkladObjednavek(int soucasny);
// The head of a new order (or of a copy) in the edit table's current record
// (in Edit or Insert): the user's book of orders, the entry date, the currency
// "CZK" when empty, the payment form and its name; a copy's dates of term,
// reservation, settlement, confirmation and preparation cleared.
void VychoziHlavaObjednavky(db::Transaction& tr, MemTable& s241, bool kopie);

// ---- the edit tables, in a read transaction of the firm database of its own

// Defines the edit tables after the firm database's order tables.
void PripravPamet(PametObjednavky& p);
// Loads written order `evidCis` (for a copy: as a new order); false when
// there is none.
bool NactiDoPameti(int64_t evidCis, PametObjednavky& p, bool kopie);
// The head of a new order in the firm database's own read.
void VychoziHlavaObjednavky(MemTable& s241, bool kopie);
// The number before the next one of the user's order book: where the list
// opens (nothing is reserved); 0 when the book has no series.
int64_t PosledniCisloObjednavky();

// ---- the lines' auto-save

// The question the next new entry asks when it finds the file.
inline const QString textNedokoncenyDoklad = QStringLiteral("Byl nalezen nedokončený doklad !\rNačíst položky dokladu ?");

// The file of the lines being entered in the work folder: "S041_as1.dat".
QString SouborAutoUlozeni(const QString& pracovniSlozka);
// Saves the rows of the lines table (not the record being edited) to the
// file, replacing it whole or not at all; nothing when the table has no rows.
// False when the file could not be written.
bool UlozPolozky(const MemTable& s242, const QString& soubor);
// The recovery answers: Yes loads, No leaves file and lines as they are,
// Abort deletes the file.
enum class Obnova { Nacist, Ponechat, Smazat };
// Applies the answer; loading appends the file's rows to the lines table by
// same-named fields, skipping rows that cannot be posted. Gives the number of
// lines loaded.
int ObnovPolozky(MemTable& s242, const QString& soubor, Obnova odpoved);
// After a successful write the file becomes "<name>.bak" (an older .bak goes).
void OdlozPoZapisu(const QString& soubor);
// A cancelled entry takes its file with it.
void SmazPoZruseni(const QString& soubor);

// ---- the print language

// What to offer for the print of one order or of a comma list of orders
// (NabidkaJazykaPartnera of the first order's partner).
using stock::NabidkaJazyka;
// The list of order numbers is taken only when it reads as numbers; anything
// else gives Czech without asking.
NabidkaJazyka NabidkaJazykaTisku(db::Transaction& tr, const QString& klice, bool celeKusy);
NabidkaJazyka NabidkaJazykaTisku(const QString& klice, bool celeKusy);
using stock::JazykZVolby;

} // namespace stock::objednavky
