// Every window of the main menu as a new firm's user opens it: none shows an
// enabled button that nothing is connected to (a command whose work comes
// later is disabled with a tooltip saying what comes). The dialogs a menu
// command opens instead of a window are closed unlooked at.
#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/tlacitka.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace prikazy_test {

using namespace cesta;

TEST(UzivatelPrikazy, NoWindowOfTheMenuShowsAButtonWiredToNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().fallback = ui::Yes;
    int oken = 0;
    std::function<void(QMenu*, const QStringList&)> projdi = [&](QMenu* m, const QStringList& cesta) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isEnabled() || a->text().isEmpty()) continue;
            const QStringList tady = cesta + QStringList{a->text()};
            if (a->menu()) {
                projdi(a->menu(), tady);
                continue;
            }
            // The commands that end the program or the user's session.
            if (a->text().contains(u("Konec")) || a->text().contains(u("Odhlá")) || a->text().contains(u("Ukonč"))) continue;
            {
                testsupport::ModalniSkript s;
                s.jinak([](QWidget* w) { w->close(); });
                a->trigger();
                zpracuj();
            }
            const int i = PoziceHornihoOkna();
            QWidget* w = i > 0 ? SeznamOken[i].Okno.data() : nullptr;
            if (!w) continue;
            ++oken;
            EXPECT_EQ(testsupport::TlacitkaBezPrace(w), QStringList{}) << tady.join(u(" → ")).toStdString();
            w->close();
            w->deleteLater();
            zpracuj();
        }
    };
    for (QAction* hlavni : p.h01().menuBar()->actions())
        if (hlavni->menu()) projdi(hlavni->menu(), {hlavni->text()});
    // The menu opens windows at all (the walk did not miss them).
    EXPECT_GT(oken, 20);
}

// The office's commands whose work is not built do not answer with nothing:
// they are disabled and their tooltip, shown in the menu, says what brings it.
TEST(UzivatelPrikazy, TheOfficeCommandsWithoutWorkAreDisabledAndSaySo)
{
    UzivatelskyProgram p;
    QMenu* kancelar = p.h01().hlavniMenu(u("mnuKancelar"));
    ASSERT_TRUE(kancelar);
    EXPECT_TRUE(kancelar->toolTipsVisible());
    for (const char* n : {"mnuPosta", "mnuKalendar", "mnuUkoly"}) {
        QAction* a = p.h01().polozkaMenu(QLatin1String(n));
        ASSERT_TRUE(a) << n;
        EXPECT_FALSE(a->isEnabled()) << n;
        EXPECT_TRUE(a->toolTip().contains(u("přijd"))) << n << " " << a->toolTip().toStdString();
    }
}

} // namespace prikazy_test
