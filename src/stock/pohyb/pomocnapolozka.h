#pragma once
// An item the program keeps in the firm's items for lines no item of the
// user's stands behind (the rounding of a sale, a free-text line): a piece
// unit, no stock accounts, made once when the firm lacks it.
#include <QString>

namespace stock::pohyb {

struct PomocnaPolozka {
    QString cislo, nazev, popis;
    QString skupina;          // SK
    QString druh;             // DRUH
    QString ucetPol;          // UCETPOL
};

// The item made, as a piece of work of its own named `rutina`, when the firm
// has none of its number. Throws the runner's report when the write failed.
void ZajistiPomocnouPolozku(const PomocnaPolozka& p, const QString& rutina);

} // namespace stock::pohyb
