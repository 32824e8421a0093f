#pragma once
// A sale at the desk as the cashier makes it, shared by the desk's tests and
// the road of the journal: the item taken, Ctrl+Enter (or "Zapsat"), the
// payment dialog of a cash sale worked, the receipt's preview saved as PDF.
#include <gtest/gtest.h>
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna {

using testsupport::UzivatelskyProgram;

// Item `hledat` taken, Ctrl+Enter; the payment dialog of a cash sale gets
// `zaplaceno` typed and Enter twice (no dialog where it is empty: a card
// sale); the receipt's preview is saved as `pdf` in `slozka`.
inline void prodej(TFormS21* o, const QString& hledat, const QString& mnoz, const QString& zaplaceno, const QString& slozka,
                   const QString& pdf, bool tlacitkem = false)
{
    using cesta::zpracuj;
    radkypohybu::vezmiPolozku(o, hledat, mnoz);
    testsupport::ModalniSkript s;
    if (!zaplaceno.isEmpty())
        s.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            zpracuj();   // the window's own events run while the cashier counts the money
            cesta::napis(d->Zaplaceno, zaplaceno);
            d->VratitKc->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            EXPECT_EQ(d->result(), QDialog::Accepted);
        });
    s.pak([=](QWidget* w) {
        zpracuj();   // and while the receipt is looked at
        cesta::ulozNahled(slozka, pdf)(w);
    });
    if (tlacitkem) {
        UzivatelskyProgram::klikni(o->btnZapsat);
    } else {
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    }
    zpracuj();
}

} // namespace prodejna
