#include "assets/knihy.h"
#include "assets/formi01_parametry.h"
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
}
