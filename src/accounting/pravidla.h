#pragma once
// What the module's tables need of the book base, the code-list window, the
// value picker and the shared routines, registered with them at start-up.
void RegistrujPravidlaUcetnictvi();

#include <QString>
#include "books/sluzbaknihy.h"
namespace db { class Transaction; }

// The account names of the analyses in a foreign language (UC32).
namespace rozborycj {
// A language code as the list keeps it: two capital letters ("DE", "EN").
bool PlatnyJazyk(const QString& jazyk);
// The rows the list holds for the language.
int PocetJazyka(db::Transaction& tr, const QString& jazyk);
// The list of the language filled afresh from the chart of accounts: every
// account from 500000 to 699999 as its own summary account with its name,
// the foreign name left for the user.
TUkonKnihy UkonNaplneni(const QString& jazyk);
} // namespace rozborycj

class MemTable;
struct TVysledekUkonu;

namespace ucetnictvi {
// A new account of the chart typed in an archive year goes into the next
// year's chart as well when that lacks it, at once and on its own (the next
// year works with it while this year's list is still being edited). Nothing
// to do (no next year open, the account there already) is a success; a
// failure carries "Nelze zapsat nový účet do dalšího roku !".
TVysledekUkonu KopirujUcetDoDalsihoRoku(const MemTable& radek);
} // namespace ucetnictvi
