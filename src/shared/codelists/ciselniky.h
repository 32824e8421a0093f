#pragma once
// Access to the small code lists that the hidden module forms keep in memory.
// The owning form is chosen by the first letter of the list's code: "S" the
// stock form, "M" the payroll form, "I" and "D" the fixed-asset form, "K" the
// office form, any other letter the accounting form. The owner gives the
// in-memory table and its key fields (TModulForma::NastavCis); the routines
// here search it, count it, or have it reloaded from the firm database.
#include <QString>
#include <cstdint>

class MemTable;
class TModulForma;

// The registered module form that owns list `kod`; null when that module's
// form is not there.
TModulForma* VlastnikCis(const QString& kod);

// One field of one row of list `kod` as text. `klic1` "#" asks for the list's
// current row; otherwise the row whose first key field (and second, when the
// list has one) equals `klic1` (`klic2`), both compared trimmed, in upper case
// and cut to 40 characters; the table is left on that row. `stav`: 0 found
// (a field the list does not have then gives an empty value), 1 no such row,
// 2 no such field in the current row's list, 9 no module form holds the list
// ("Neznámý číselník - " and the code is shown).
void VratHodnotuCis(const QString& kod, const QString& klic1, const QString& klic2, const QString& pole,
                    uint8_t& stav, QString& hodnota);

// Rows of the cached list; -1 when no module form holds it (nothing is shown).
int VratPocetCis(const QString& kod);

// Reloads the cached copy of list `kod` from the firm database after the list
// was edited; nothing for a list that no module form holds.
void ObnovCis(const QString& kod);

// Empties and closes `cis`; with `nactiData` fills it again from the firm
// database's table `tname` (all columns, ordered by the key fields `klic`,
// separated by ";" or ","), leaves it open and indexed by those keys. Scaled
// decimals become currency fields, unscaled ones 64-bit integers. The table
// name and key fields must be plain names (they are written into the
// statement); anything else, and a database failure, throws db::DbError.
void NactiCis(MemTable& cis, const QString& tname, const QString& klic, bool nactiData = true);

// The select a module's list is cached with when not every row and column of
// its table belongs in it (e.g. only the open job orders); NactiCis adds the
// order of the keys. Registered by the module that owns the table, at start-up.
void RegistrujDotazCiselniku(const QString& tabulka, const QString& dotaz);
