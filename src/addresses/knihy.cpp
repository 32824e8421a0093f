#include "addresses/knihy.h"
#include "books/pravidlaknih.h"
#include "shared/th002.h"

void RegistrujKnihyAdresare()
{
    RegistrujKnihu(QStringLiteral("H031"), {
        .zakladniFiltr = [](TZakladniFiltr& f) { f.f5editW1 = QStringLiteral("(not (coalesce(Dp,'') starting '9'))"); },
        .obnov = QStringLiteral("SELECT * FROM H031 WHERE (CISLO = :OLD_CISLO)"),
        // Firms whose processing is restricted are hidden from the users (not from the administrator, user 0).
        .podminkaSeznamu = [] { return TH002.CU > 0 ? QStringLiteral("coalesce(OmezeniZprac,0) = 0") : QString(); },
        .zapisNaStrance = true,
    });
    RegistrujKnihu(QStringLiteral("A011"), {.zapisNaStrance = true});
}
