// The main windows a new user opens on the first day come up from their menu
// commands on a fresh installation.
#include <gtest/gtest.h>
#include "shell/formh01.h"
#include "support/uzivatel.h"

TEST(PrvniSpusteni, TheJournalAndTheAddressBookOpenFromTheirMenuCommands)
{
    testsupport::UzivatelskyProgram program{testsupport::UzivatelskyProgram::VlastniPrvniStart{}};
    struct Prikaz {
        QStringList cesta;
        const char* okno;
    };
    for (const Prikaz& p : {Prikaz{{"Účetnictví", "Účetní deník"}, "FormU11"},
                            Prikaz{{"Číselníky", "Adresář firem"}, "FormH32"}}) {
        SCOPED_TRACE(p.okno);
        ASSERT_TRUE(program.menu(p.cesta));
        QWidget* w = program.h01().findChild<QWidget*>(QString::fromLatin1(p.okno));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
    }
}
