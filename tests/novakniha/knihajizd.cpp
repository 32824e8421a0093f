/*
 * Binds the window class, its table, menu command and rules into one descriptor handed to the book
 * registry.
 */
#include "knihajizd.h"
#include "books/popisknihy.h"

namespace zkousky {

void RegistrujKnihuJizd()
{
    // Registering the same class again replaces its entry in place.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormKJ01"),
        .tabulka = QStringLiteral("KJ01"),
        .prikaz = QStringLiteral("mnuKalendar"),
        .titulek = QStringLiteral("Kniha jízd"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                // Fixes the window type here, so callers need only the class name or menu command.
                OtevriKnihu<TFormKJ01>(aText, aKlic1, aKlic2, aKlic3);
            },
        .pravidla = {{QStringLiteral("KJ01"), {.obnov = QStringLiteral("SELECT * FROM KJ01 WHERE (CISLO = :OLD_CISLO)")}}},
        .dalsiPravidla = [] { ++dalsichPravidel; },
    });
}

} // namespace zkousky
