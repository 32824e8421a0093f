// "Sklady → Skladové karty", F6, "Stav zásob": the dialog "Tisk stavu zásob"
// fits a 1280 × 1024 screen with its buttons inside it.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "shared/dialogs/formtd1.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsdd.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace dialog_tisku_stavu_test {

using testsupport::UzivatelskyProgram;

// The path goes through the real windows: menu, card list, F6, choice of a template, then the
// dialog that is measured. Both dialogs are handled by script steps.
TEST(UzivatelDialogTiskuStavu, TheDialogFitsA1280x1024Screen)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({QStringLiteral("Sklady"), QString::fromUtf8("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    bool videno = false;
    // The steps are laid down before the click on F6, since a modal dialog holds the click until
    // it is closed.
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The row is found by its template name, not its position; f6param is read with the same
        // index as the list. If nothing matches, i ends at the count and the assertion stops the
        // step.
        int i = 0;
        for (; i < d->ListBox1->count(); ++i)
            if (d->f6param[size_t(i)].NAZEV.str().trimmed() == u"TSKARST1") break;
        ASSERT_LT(i, d->ListBox1->count());
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    });
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDD*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        videno = true;
        // a window frame and the panel of the desktop take their share of the screen
        const QSize velikost = d->size().expandedTo(d->minimumSizeHint());
        EXPECT_LE(velikost.height(), 1024 - 80) << velikost.height();
        EXPECT_LE(velikost.width(), 1280) << velikost.width();
        EXPECT_LE(d->sizeHint().height(), 1024 - 80) << d->sizeHint().height();
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            // A button's own position is relative to its parent, so it is mapped to the dialog
            // before the two are compared.
            const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
            EXPECT_TRUE(d->rect().contains(r)) << b->text().toStdString();
        }
        d->reject();
    });
    UzivatelskyProgram::klikni(k->btnF6);
    UzivatelskyProgram::zpracujUdalosti();
    // The size checks live inside a script step; this proves that the step was reached at all.
    EXPECT_TRUE(videno);
}

} // namespace dialog_tisku_stavu_test
