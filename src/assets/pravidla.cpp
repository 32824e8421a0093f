#include "assets/pravidla.h"
#include "books/pravidlavyberu.h"

void RegistrujPravidlaMajetku()
{
    // The kinds of assets in the picker.
    RegistrujSeznamVyberu(QStringLiteral("IC01"), {.titulek = QStringLiteral("Druh IM"),
                                                   .dotaz = QStringLiteral("SELECT * FROM IC01")});
}
