// The chart of a card as a user opens it from a fresh first start: in
// "Sklady → Skladové karty" F12 on a card with movements shows "Grafy
// skladové karty" with the receipts, the issues and the balance by month; a
// card without movements is said.
#include <gtest/gtest.h>
#include <QImage>
#include "stock/karty/forms12.h"
#include "stock/karty/formsgr.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace karty_grafy_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Card A gets two movements and B none, so one run covers both the chart and its refusal. The rows
// are written straight into the tables, which keeps the dates and the figures fixed. The checks of
// the chart window are queued in a script before F12 is pressed, and run while that window is
// open.
TEST(UzivatelKartyGrafy, F12ShowsTheCardsMovementsByMonth)
{
    UzivatelskyProgram p;
    // Both cards carry the same name, so the number alone tells them apart, in the chart's title
    // as in the message at the end.
    for (const char* c : {"A", "B"}) {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH) values ('%1', 'Kolo', 'ks', '30', '1')").arg(u(c)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (1, '%1', 'Kolo', 'ks')").arg(u(c)));
    }
    // January receives 10 and February issues 4. Fixed dates, not today's, let the labels
    // "01/2026" and "02/2026" be compared literally.
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA)"
             " values (1, 1, '2026-01-05', '10', 'PR', 1, 'A', 'N', 1, 'A', 'Kolo', 'ks', '1', 10, 10)"));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA)"
             " values (2, 1, '2026-02-05', '51', 'PR', 2, 'A', 'N', 1, 'A', 'Kolo', 'ks', '1', 4, 10)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("A")}));
    p.odpovedi().clear();
    {
        // The script lives in this block alone, so the later attempt on card B runs with none
        // waiting.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGR*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Grafy skladové karty"));
            TGrafKarty* g = d->Graf;
            ASSERT_TRUE(g);
            EXPECT_EQ(g->titulek(), u("1 / A Kolo"));
            EXPECT_EQ(g->obdobi(), (QStringList{u("01/2026"), u("02/2026")}));
            ASSERT_EQ(g->mesice().size(), 2u);
            EXPECT_EQ(g->mesice()[0].prijem, Currency::fromInt(10));
            EXPECT_EQ(g->mesice()[1].vydej, Currency::fromInt(4));
            // The balance runs on from month to month: 10 left from January less the 4 issued
            // gives 6, not February's own -4.
            EXPECT_EQ(g->mesice()[1].zustatek, Currency::fromInt(6));
            // Drawn: the receipt's colour stands in the picture.
            const QImage obraz = g->grab().toImage();
            // One pixel of exactly this colour is enough, and both loops stop at the first one
            // found.
            bool modra = false;
            for (int yy = 0; yy < obraz.height() && !modra; ++yy)
                for (int xx = 0; xx < obraz.width() && !modra; ++xx) modra = obraz.pixelColor(xx, yy) == QColor(70, 130, 180);
            EXPECT_TRUE(modra);
            // Closing comes last, as the checks above read the open window and the test goes on
            // only after it.
            d->reject();
        });
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F12);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {u("1"), u("B")}));
    k->DBGrid1->setFocus();
    zpracuj();
    // Asked by Alt+F7 this time. With no movements there is nothing to draw, so a message naming
    // warehouse and number as "1++B" is expected.
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::AltModifier);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Skladová karta 1++B nemá žádné pohyby !")});
}

}   // namespace karty_grafy_test
