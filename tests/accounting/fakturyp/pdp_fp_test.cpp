// A received invoice of a reverse charge (§ 92a, construction work) as its
// user types it: the line of type 360 shows its column "Kód PDP" with room to
// type in, a line without the code is refused on the write naming it, and the
// code typed reaches the line and the control statement's B.1.
#include "fakturyptest.h"
#include <QHeaderView>
#include "accounting/dph/formu51.h"
#include "platform/ui.h"

namespace pdpfp {

using namespace fakturyptest;

class PdpFakturyPTest : public FakturyPTest {};

TEST_F(PdpFakturyPTest, AReverseChargeLineShowsAndNeedsItsSupplyCode)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Stavby Omega"));
    napis("ICO", u("25596641"));
    napis("DIC", u("CZ25596641"));
    napis("PUVDOKLAD", u("FA-2026-80"));
    napis("VARSYM", u("2026080"));
    radek(u("360"), u("10000"), u("Stavební práce"), u("518000"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    // the column is there to be typed into
    const int c = ramec()->DataSourceA2->columnOf(u("KODPP"));
    ASSERT_GE(c, 0);
    EXPECT_FALSE(ramec()->DBGridA2->isColumnHidden(c));
    EXPECT_GT(ramec()->DBGridA2->columnWidth(c), 20);
    EXPECT_EQ(ramec()->DataSourceA2->headerData(c, Qt::Horizontal).toString(), u("Kód PDP"));

    // written without the code: refused, the line and the column named, nothing written
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    zapsat(true);
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(program->odpovedi().saw(u("Řádek 1 (typ DPH 360): není zadán Kód PDP (kód předmětu plnění) !\rFakturu nelze zapsat !")))
        << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0")) << vse();
    ASSERT_TRUE(kniha->bF2);

    // the code typed into the line's cell, written
    kniha->U222.First();
    bunka(u("KODPP"), u("4"));
    EXPECT_EQ(kniha->U222.valueAt(0, kniha->U222.fieldIndex(u("KODPP"))).toInt(), 4) << vse();
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);    // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select TYPDPH, KCBD, KODPP from H022 where FAKTURA = :P1"), {n}), QStringList{u("360|10000|4")});

    // opened again: the column shows with its code
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    const int c9 = ramec()->DataSourceA2->columnOf(u("KODPP"));
    ASSERT_GE(c9, 0);
    EXPECT_FALSE(ramec()->DBGridA2->isColumnHidden(c9));
    EXPECT_GT(ramec()->DBGridA2->columnWidth(c9), 20);
    EXPECT_EQ(ramec()->DataSourceA2->index(0, c9).data().toString().trimmed(), u("4"));
}

} // namespace pdpfp
