#pragma once
// "Sklady → Příjemky, výdejky" as the user reaches it: the book opened from
// its menu, and the cursor put on a document with the lines' focus in its grid.
#include <gtest/gtest.h>
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/db/query.h"
#include "stock/knihadokladu/forms13.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace knihadokladu {

inline TFormS13* kniha(testsupport::UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({cesta::u("Sklady"), cesta::u("Příjemky, výdejky")}));
    auto* k = p.okno<TFormS13>();
    EXPECT_TRUE(k);
    return k;
}

inline void naDoklad(TFormS13* k, int64_t doklad)
{
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QString::number(doklad)})) << doklad;
    cesta::zpracuj();
    ASSERT_EQ(k->aktualniDoklad(), doklad);
    k->DBGrid1->setFocus();
}

} // namespace knihadokladu
