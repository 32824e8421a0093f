#include "production/pravidla.h"
#include "books/pravidlatabulek.h"

void RegistrujPravidlaVyroby()
{
    // The production view of the items selects and marks the items themselves.
    RegistrujTabulku(QStringLiteral("V010"), {.tabulkaDat = QStringLiteral("S010")});
}
