#pragma once
// The texts of items in other languages (S037), without widgets: the grid of
// an item's Czech values and one row per language read, the translations
// written (a cleared one deleted), and the grid saved to and read from a
// workbook or a CSV file. The columns asked for are checked against the
// items' own columns; every value is a bound parameter.
#include <QByteArray>
#include <QSet>
#include <QStringList>
#include "books/sluzbaknihy.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// "cz, de,en" → CZ, DE, EN: CZ always first, blanks dropped, upper case.
QStringList JazykyPrekladu(const QString& text);
// The item columns asked for, upper case, CISLO, NAZEV and POPIS always among them.
QStringList UdajePrekladu(const QString& text);
// The first column S010 does not have, as the message; empty when all are there.
QString KontrolaUdajuPrekladu(db::Transaction& tr, const QStringList& udaje);
// The long columns among `udaje` (blobs, texts over 100 characters).
QSet<QString> DlouheUdaje(db::Transaction& tr, const QStringList& udaje);

// The grid afresh: JAZYK, CISLO, NAZEV, POPIS, then the further columns;
// for each item (by name, description) a CZ row with its values and a row
// per further language with the stored translations.
void NactiPreklady(db::Transaction& tr, const QStringList& cisla, const QStringList& jazyky, const QStringList& udaje,
                   MemTable& datA1);
// The write of the translations of the grid's language rows in the columns `udaje`.
TUkonKnihy UkonZapisuPrekladu(MemTable& datA1, const QStringList& udaje, int cu);

// The grid as a workbook (row 1 the field names); false with the reason in `chyba`.
bool UlozPrekladyXLS(const QString& soubor, const MemTable& datA1, QString* chyba);
// The grid read back from a workbook or from the text of a CSV file saved
// from it; a file without the grid's layout (JAZYK, CISLO, NAZEV, POPIS)
// leaves the grid as it was. Empty, or the message why.
QString NactiPrekladyZXLS(const QString& soubor, MemTable& datA1);
QString NactiPrekladyZCSV(const QString& text, MemTable& datA1);

} // namespace stock::polozky
