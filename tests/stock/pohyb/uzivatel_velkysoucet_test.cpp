// A stock document whose lines each pass the line's own check but whose sums
// leave an amount's range, typed in "Sklady → Pohyb zásob" as a user does:
// the status line says so instead of a total wrapped round to a minus, and
// the write refuses the document.
#include <gtest/gtest.h>
#include "documents/dokladskladu.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_velkysoucet_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Ten items the user wrote through the items book, each bought at 999 999 Kč and sold at 999 999 Kč with VAT.
void zbozi()
{
    for (int i = 0; i < 10; ++i) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('STROJ%1', 'Stroj %1', 'Lis', 'ks', '1', '30', '2', 999999, 826446, 999999)")
                   .arg(i));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, 'STROJ%1', 'Stroj %1', 'ks', 0, 0, 999999, 826446, 999999)")
                   .arg(i));
    }
}

// 99 999 999 pieces at 999 999 Kč is just below the line's limit of a
// hundred trillion; ten such lines sum to more than an amount holds.
TEST(UzivatelVelkySoucet, LinesWhoseSumLeavesTheRangeAreToldAndNotWritten)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));   // a receipt
    zpracuj();
    p.odpovedi().clear();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        radkypohybu::novyRadek(o);
        radkypohybu::vezmiPolozku(o, u("stroj%1").arg(i), u("99999999"));
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        // no total on the status line ever turns to the other sign
        EXPECT_FALSE(o->LabelStatus[4]->text().contains(QLatin1Char('-'))) << o->LabelStatus[4]->text().toStdString();
    }
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Cancel();
    ASSERT_EQ(r.RecordCount(), 10);
    EXPECT_EQ(o->LabelStatus[5]->text(), doklad::textVelkySoucetSkladu);
    EXPECT_TRUE(o->LabelStatus[4]->text().isEmpty()) << o->LabelStatus[4]->text().toStdString();

    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(doklad::textVelkySoucetSkladu)) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select sum(MNOZ) from S011")), QStringList{u("0")});
    // the document stays in the window to be put right
    EXPECT_EQ(o->pamet.S092.RecordCount(), 10);
}

} // namespace pohyb_velkysoucet_uzivatel_test
