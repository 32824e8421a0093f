// The lists a module registers with the value picker: a code finds its own
// entry before one that stands for the codes beginning with it, codes are
// told apart by case, and the picker prepares a registered list from the
// entry alone: caption, default or own query, filtered flag and F8.
#include <gtest/gtest.h>
#include <QPushButton>
#include "books/formc01.h"
#include "books/pravidlavyberu.h"

namespace {

TEST(PravidlaVyberu, ThePickerPreparesARegisteredListFromItsEntry)
{
    RegistrujSeznamVyberu("KX01", {.titulek = "Vzorky", .dotaz = "SELECT * FROM KX01", .predpona = true});
    RegistrujSeznamVyberu("KX01B", {.titulek = "Vzorky B", .varianta = "B"});
    RegistrujSeznamVyberu("KX02", {.titulek = "Hledané", .vzdyFiltr = true,
                                   .priprav = [](TFormC01& c01) {
                                       c01.c01param["S"] = c01.c01dotaz.mid(1);
                                       c01.c01dotaz = "SELECT * FROM KX02 WHERE NAZEV STARTING :S";
                                   },
                                   .doplnovani = true});
    struct {
        const char* kod;
        const char* dotaz;
        const char* titulek;   // the caption, or nullptr for a code without an entry
        const char* sql;
        const char* param;
        bool filtr;
        bool f8;
    } pripady[] = {
        {"KX01", "", "Vzorky", "SELECT * FROM KX01", "", false, false},
        {"KX01#", "select A from KX01", "Vzorky", "select A from KX01", "", false, false},
        {"KX01B", "", "Vzorky B", "", "", false, false},
        {"KX02", "$ab", "Hledané", "SELECT * FROM KX02 WHERE NAZEV STARTING :S", "S=ab", true, true},
        {"kx02", "", nullptr, "SELECT * FROM kx02", "", false, false},
        {"KX0", "", nullptr, "SELECT * FROM KX0", "", false, false},
    };
    TFormC01& c01 = FormC01();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        const TSeznamVyberu* s = SeznamVyberu(p.kod);
        ASSERT_EQ(s != nullptr, p.titulek != nullptr);
        c01.c01tname = p.kod;
        c01.c01dotaz = p.dotaz;
        c01.C01Init();
        EXPECT_EQ(c01.windowTitle(), p.titulek ? QString::fromUtf8(p.titulek) : QString(p.kod));
        EXPECT_EQ(c01.c01dotaz, p.sql);
        EXPECT_EQ(c01.c01where, p.filtr);
        EXPECT_EQ(c01.btnF8->isEnabled(), p.f8);
        QStringList param;
        for (auto it = c01.c01param.cbegin(); it != c01.c01param.cend(); ++it) param << it.key() + "=" + it.value().toString();
        EXPECT_EQ(param.join(";"), p.param);
    }
    EXPECT_EQ(SeznamVyberu("KX01B")->varianta, "B");
    EXPECT_TRUE(SeznamVyberu("KX01C")->varianta.isEmpty());
}

}   // namespace
