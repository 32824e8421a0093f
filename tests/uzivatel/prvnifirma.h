#pragma once
// What a new firm's first invoice needs, typed as its user types it: the
// customer "Delta s.r.o." into the address book and two items that invoices
// offer ("Druh položky" 9), "MONT" at 21 % and "LANO" at 12 %, into the item list.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include "stock/polozky/forms02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "uzivatel/cesta.h"

namespace prvnifirma {

using testsupport::UzivatelskyProgram;

inline void odberatelDelta(UzivatelskyProgram& p)
{
    cesta::novaFirmaAdresare(p, {"Delta s.r.o.", "Krátká 3", "Olomouc", "77900", "25596641", "CZ25596641"});
}

inline void dvePolozkyFaktur(UzivatelskyProgram& p)
{
    using namespace cesta;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    struct Polozka { const char *cislo, *nazev, *mj, *typD, *typDPH, *cena; };
    for (const Polozka& n : {Polozka{"MONT", "Montáž", "hod", "2", "210", "10"}, Polozka{"LANO", "Lano", "m", "1", "215", "5"}}) {
        SCOPED_TRACE(n.cislo);
        polozky->DBGrid1->setFocus();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", n.cislo}, {"NAZEV", n.nazev}, {"MJ", n.mj}, {"DRUH", "9"},
                                             {"TYPD", n.typD}, {"TYPDPH", n.typDPH}, {"PCENA", n.cena}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_EQ(radky(u("select CISLO, DRUH, TYPDPH from S010 order by CISLO")), QStringList({u("LANO|9|215"), u("MONT|9|210")}));
}

} // namespace prvnifirma
