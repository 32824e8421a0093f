#include "production/pravidla.h"
#include "books/pravidlatabulek.h"
#include "shared/startup/formh02_knihy.h"

void RegistrujPravidlaVyroby()
{
    // The production view of the items selects and marks the items themselves.
    RegistrujTabulku(QStringLiteral("V010"), {.tabulkaDat = QStringLiteral("S010")});
    // Production material: group 9 has no card, group 1 lies in warehouse 4, the others in 1.
    RegistrujCilRadku(QStringLiteral("V047"), [](const QString&, const PoleRadku& ds) -> std::optional<CilKnihy> {
        const QString skup = TextPoleRadku(ds, QStringLiteral("Skup"));
        if (skup == QLatin1String("9")) return std::nullopt;
        return CilKnihy{QStringLiteral("TFormS12"), QStringLiteral("Skladové karty"),
                        skup == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("1"),
                        TextPoleRadku(ds, QStringLiteral("Cislo"))};
    });
}
