#pragma once
// The book of orders issued opened as the user opens it: from its menu command.
#include "stock/objednavkyv/forms32.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

inline TFormS32* otevriKnihuV(testsupport::UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({cesta::u("Sklady"), cesta::u("Vystavené objednávky")}));
    cesta::zpracuj();
    return p.okno<TFormS32>();
}
