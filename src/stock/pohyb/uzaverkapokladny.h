#pragma once
// What the desk closing dialog decides without widgets: who may close, the
// cashier found by the typed password, and the figures as at a closing day.
#include <QList>
#include <QString>
#include "stock/pohyb/prodavajici.h"

namespace stock { struct DialogUzaverky; }

namespace stock::pohyb {

// The users the closing dialog offers, in name order: level 1 and 2, and
// level 3 where the firm lets them close (`uzavPokl3` 1).
QList<UzivatelProdeje> UzivateleUzaverky(const QList<UzivatelProdeje>& vsichni, int uzavPokl3);

// The index in `uzivatele` of the cashier the typed password identifies, -1
// for none. Passwords are compared only as SHA-1 digests of the upper-cased
// trimmed text: a stored plain text never matches. Another user than the
// chosen one counts only where the password alone identifies (`zadaniHesla`).
int HledejUzivateleUzaverky(const QList<UzivatelProdeje>& uzivatele, int vybrany, const QString& zadane,
                            bool zadaniHesla);

// The right to close: level 0 and 1 always; above that the "FX" right on the
// cash journal (`pravoFX`); level 3 and above only with `uzavPokl3` 1.
bool PravoUzaverky(int kod, int uzavPokl3, bool pravoFX);

// The takings, card sales, balance, cash to hand over and what stays, as at
// the day in `d.DatumUz` (statement `d.vypisUz`); `odvodTrzby` picks the
// default of the cash to hand over.
void PrepocitejUzaverku(DialogUzaverky& d, int odvodTrzby);

} // namespace stock::pohyb
