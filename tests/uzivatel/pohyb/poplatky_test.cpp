// Recycling fees as separate lines as a user meets them in "Sklady → Pohyb
// zásob" from a fresh first start: a sale on a delivery note of an item with a
// recycling fee, "Zapsat rec.příspěvky do dokladu" ticked, written with
// Ctrl+Enter; the document's rows carry the fee line right after its goods.
#include <gtest/gtest.h>
#include <QCheckBox>
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_poplatky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelPohybPoplatky, TheWrittenSaleCarriesTheFeeLineAfterItsGoods)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, RECPRI)"
             " values ('LEDNICE', 'Lednice', 'Kombinovaná', 'ks', '1', '30', '1', '2', 6000, 8000, 9680, 150)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('RECYK', 'Recyklace', 'Poplatek', 'ks', '3', '30', '3', '2', 0, 0, 0)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " select 1, CISLO, NAZEV, MJ, 100, 600000, CENA, PCENA, PCENAD from S010 where CISLO = 'LEDNICE'"));
    TS001.ZpusRecPri = 1;
    TS001.PolRecPri = u("RECYK");
    struct Vrat {
        ~Vrat()
        {
            TS001.ZpusRecPri = 0;
            TS001.PolRecPri.clear();
        }
    } vrat;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR")) << zpravy(p).toStdString();
    ASSERT_EQ(o->stav.S003.TypDPH.str().trimmed(), u("000"));
    ASSERT_TRUE(o->CheckBoxRecPri->isVisible());
    if (!o->CheckBoxRecPri->isChecked()) klikni(o->CheckBoxRecPri);
    ASSERT_TRUE(o->CheckBoxRecPri->isChecked());

    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, u("lednice"), u("2"));
    if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();

    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    // 2 x 150 at the fee item's 21 %: 300, 181.50 a piece with VAT
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZ, KC, PCENAP, PCENAPD from S022 order by RADEK")),
              (QStringList{u("1|LEDNICE|2|12000|8000|9680"), u("2|RECYK|2|300|150|181.5")}))
        << zpravy(p).toStdString();
}

} // namespace uzivatel_pohyb_poplatky_test
