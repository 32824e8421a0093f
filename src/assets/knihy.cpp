#include "assets/knihy.h"
#include "assets/formi01_parametry.h"
#include "assets/formd11.h"
#include "assets/formi11.h"
#include "assets/pravidla.h"
#include "books/popisknihy.h"

void RegistrujKnihyMajetku()
{
    RegistrujPravidlaMajetku();
    // "Majetek → Nastavení parametrů" and "Číselníky → Majetek".
    RegistrujOknaParametruMajetku();
    // "Majetek → Investiční majetek": the asset cards, one movement per write.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormI11"),
        .tabulka = QStringLiteral("I020"),
        .prikaz = QStringLiteral("mnuIM"),
        .titulek = QStringLiteral("Investiční majetek"),
        .otevri = OtevriEvidenciMajetku,
        .pravidla = {{QStringLiteral("I020"), {.obnov = QStringLiteral("SELECT * FROM I020 WHERE (INVCIS = :OLD_INVCIS)")}}},
    });
    // "Majetek → Drobný majetek": the small-asset cards, one movement document per write.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormD11"),
        .tabulka = QStringLiteral("D020"),
        .prikaz = QStringLiteral("mnuDM"),
        .titulek = QStringLiteral("Drobný majetek"),
        .otevri = OtevriDrobnyMajetek,
        .pravidla = {{QStringLiteral("D020"), {.obnov = QStringLiteral("SELECT * FROM D020 WHERE (INVCIS = :OLD_INVCIS)")}}},
    });
}
