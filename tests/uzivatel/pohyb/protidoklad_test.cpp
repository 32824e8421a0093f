// A receipt whose movement type names a transfer as its counter type,
// written in "Sklady → Pohyb zásob" with the installation's automatic
// counter-documents on: the transfer to warehouse 4 is written at once and
// told; with the option off nothing more is written.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_protidoklad_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelPohybProtidoklad, AReceiptWritesItsTransferCounterDocumentUnderTheOption)
{
    for (const bool volba : {true, false}) {
        SCOPED_TRACE(volba);
        UzivatelskyProgram p;
        Volby.AutoProtidoklad = volba;
        // What the user set earlier in the code lists and the items book.
        proved(u("update SC02 set DP2 = '82' where DP = '10'"));
        proved(u("update or insert into SC04 (SKLAD, NAZEV) values (4, 'Sklad 4') matching (SKLAD)"));
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, CISKV)"
                 " values ('KOLO', 'Kolo', 'Horské', 'ks', '1', '30', '1', '2', 5000, 7000, 8470, 82)"));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 0, 0, CENA, PCENA, PCENAD from S010"));
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
        auto* o = p.okno<TFormS21>();
        ASSERT_TRUE(o);
        napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
        radkypohybu::vezmiPolozku(o, u("kolo"), u("3"));
        if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
        for (int i = 0; i < 4; ++i) p.odpovedi().answer(ui::No);   // questions of the receipt's prices
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
        const QStringList doklady = radky(u("select DOKLAD, DP, TYPDP from S021 order by DOKLAD"));
        if (!volba) {
            EXPECT_EQ(doklady.size(), 1) << zpravy(p).toStdString();
            continue;
        }
        ASSERT_EQ(doklady.size(), 3) << zpravy(p).toStdString();
        const QString vydej = doklady[1].section(QLatin1Char('|'), 0, 0);
        EXPECT_TRUE(doklady[1].endsWith(u("|82|PV")));
        EXPECT_TRUE(doklady[2].endsWith(u("|42|PP")));
        EXPECT_TRUE(p.odpovedi().texts().contains(u("Byl zapsán doklad ") + vydej + u(" (Dp = 82) !"))) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ from S022 where DP = '42'")), QStringList{u("4|KOLO|3")});
    }
    Volby.AutoProtidoklad = false;
}

} // namespace uzivatel_pohyb_protidoklad_test
