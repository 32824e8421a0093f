#pragma once
// "Ceny položek - varianty" without widgets: the prices an item carries for
// each price code of SC13, kept in S039. For each item a reference row of its
// own price levels and a row of its prices of the chosen code are built into
// the work table; the code's rows are written back as one piece of work.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// The reference rows' code.
inline const char* const kReferenceCen = "---";

// One kind of price of a code: its column, the title and the colour class.
struct TDruhCenyKodu {
    QString druh, text, mena;
    int typC = 1;
};
// The codes of SC13, sorted.
QStringList KodyCen(db::Transaction& tr);
// The kinds of `kodC`: C0 and C8 first, then the others in alphabetical order.
std::vector<TDruhCenyKodu> DruhyKodu(db::Transaction& tr, const QString& kodC);

// The work table: KODC, CISLO, NAZEV, POPIS and one amount per kind.
void DefinujCenyKodu(MemTable& t, const std::vector<TDruhCenyKodu>& druhy);

// The rows of the items `cisla` (in the order of their names and descriptions):
// a reference row and a row of the code's stored prices each; with `prepocet`
// the code's prices of every kind that is a reference price become that
// price divided by `kurz`, to hellers.
void NactiCenyKodu(db::Transaction& tr, const QStringList& cisla, const QString& kodC,
                   const std::vector<TDruhCenyKodu>& druhy, bool prepocet, Currency kurz, MemTable& t);

// The rate as typed: blanks dropped, "." read as the decimal comma; 1 when no number.
Currency KurzZTextu(const QString& text);

// The code's rows of `t` (rows of other codes and the reference rows passed
// by): each item's stored prices of the code's kinds replaced by the row's
// non-empty ones. A code SC13 does not hold or a price beyond any price
// refuses the whole write.
TUkonKnihy UkonZapisuCenKodu(MemTable& t, const QString& kodC, const QStringList& druhy, int cu);

// The work table read back from the text of a CSV file written from it
// (header of field names): its rows replace those of `t`; fields it does not
// know are passed by. Empty, or the message why the file was refused.
QString NactiCenyKoduZCSV(const QString& text, MemTable& t);
// The work table as a workbook (row 1 the field names, amounts as numbers);
// false with the reason in `chyba`. The file is whole or not written.
bool UlozCenyKoduXLS(const QString& soubor, const MemTable& t, QString* chyba);
// The same read back from such a workbook's first sheet; empty, or the message why.
QString NactiCenyKoduZXLS(const QString& soubor, MemTable& t);

} // namespace stock::ceniky
