// A sale price typed on a line below the item's cost, as a user meets it in
// "Sklady → Pohyb zásob" with the check of sale prices on: the warning
// window shows the cost prices, the ones above the sale price in red. Its
// button confirms the price and marks the line "NC"; the window closed with
// Esc keeps the card's sale price and marks nothing.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"
#include "stock/ceniky/formsge.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_nizkacena_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// A field of the document's line of the item.
QVariant udajNC(TFormS21* o, const char* pole)
{
    const MemTable& t = o->pamet.S092;
    for (int r = 0; r < t.shownRowCount(); ++r)
        if (t.shownValueAt(r, t.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() == QLatin1String("KOLO"))
            return t.shownValueAt(r, t.fieldIndex(QLatin1String(pole)));
    return {};
}

TEST(UzivatelNizkaCena, TheButtonConfirmsAndMarksTheLineEscapeKeepsTheCardsPrice)
{
    for (const bool potvrdit : {true, false}) {
        SCOPED_TRACE(potvrdit ? "confirmed" : "closed");
        UzivatelskyProgram p;
        const TS001Rec puvodni = TS001;
        struct Vrat {
            TS001Rec t;
            ~Vrat() { TS001 = t; }
        } vrat{puvodni};
        // The item bought at 60 a piece, sold at 100 from its card.
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('KOLO', 'Kolo', 'Popis', 'ks', '1', '30', '2', 60, 100, 121)"));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, 'KOLO', 'Kolo', 'ks', 5, 300, 60, 100, 121)"));
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
        auto* o = p.okno<TFormS21>();
        ASSERT_TRUE(o);
        // The stock settings' check of sale prices against every cost price.
        TS001.KontrProdC = 2;
        ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
        p.odpovedi().clear();
        radkypohybu::vezmiPolozku(o, u("kolo"), u("1"));
        o->DBGrid1->setFocus();
        zpracuj();
        const int c = o->ModelS092->columnOf(QStringLiteral("PCENA"));
        ASSERT_GE(c, 0);
        o->DBGrid1->setCurrentIndex(o->ModelS092->index(qMax(o->pamet.S092.shownCurrentRow(), 0), c));
        zpracuj();
        bool videno = false;
        {
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormSGE*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                videno = true;
                EXPECT_EQ(d->windowTitle(), u("Upozornění - nízká prodejní cena !"));
                EXPECT_EQ(d->pole.value(u("C1"))->text(), u("60,00"));
                EXPECT_EQ(d->pole.value(u("C3"))->text(), u("60,00"));
                EXPECT_EQ(d->pole.value(u("PC"))->text(), u("50,00"));
                EXPECT_TRUE(d->pole.value(u("C1"))->styleSheet().contains(u("red")));
                EXPECT_FALSE(d->pole.value(u("PN"))->styleSheet().contains(u("red")));
                if (potvrdit) klikni(d->btnPotvrdit);
                else QTest::keyClick(d, Qt::Key_Escape);
            });
            UzivatelskyProgram::pis(u("50"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
        }
        ASSERT_TRUE(videno) << zpravy(p).toStdString();
        EXPECT_EQ(udajNC(o, "KODSLEVY").toString().trimmed(), potvrdit ? u("NC") : QString());
        EXPECT_EQ(udajNC(o, "PCENA").value<Currency>(), Currency::fromInt(potvrdit ? 50 : 100));
    }
}

} // namespace pohyb_nizkacena_test
