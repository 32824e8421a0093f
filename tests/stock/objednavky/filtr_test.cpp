// The list conditions of the orders book: the state, origin, WMS and
// storekeeper choices joined as the list asks, the lines tab's own.
#include <gtest/gtest.h>
#include "stock/objednavky/filtrobjednavek.h"

namespace filtr_test {

using namespace stock::objednavky;

// Builds filter settings, turns each into the SQL conditions for the list of orders and for the
// lines tab, and compares both texts exactly, brackets and spaces included. No query is run.
TEST(FiltrObjednavek, TheConditionsJoinInTheirOrder)
{
    struct Pripad {
        FiltrSeznamu f;
        const char* seznam;
        const char* radky;
    };
    // Book 7 and node 3 are the same in every case, so the expected text shows which one was used:
    // `mistniPar` 0 gives "Uzel = 3", 2 gives "Kniha = 7".
    auto f = [](int stav, bool mistni, int wms, const char* skladnik, int mistniPar = 0, int pokryti = 0,
                QList<int64_t> nelze = {}) {
        FiltrSeznamu x;
        x.stav = stav;
        x.jenMistni = mistni;
        x.wms = wms;
        x.skladnik = QString::fromUtf8(skladnik);
        x.objPMistni = mistniPar;
        x.objPPokryti = pokryti;
        x.kniha = 7;
        x.uzel = 3;
        x.nelzePokryt = nelze;
        return x;
    };
    // In state 2, `pokryti` 1 excludes the orders listed in `nelze`, and an empty list adds
    // nothing; with 0 the list is ignored and a confirmation date is required. A blank storekeeper
    // adds no condition.
    const Pripad pripady[] = {
        {f(0, false, 0, ""), "", ""},
        {f(1, true, 0, ""), "(DATVYRIZ is null) and (Uzel = 3)", " and ((MnozObj - MnozDod) > 0)"},
        {f(0, true, 0, "", 2), "(Kniha = 7)", ""},
        {f(2, false, 0, "", 0, 1), "(DATVYRIZ is null)", ""},
        {f(2, false, 0, "", 0, 1, {12, 15}), "((DATVYRIZ is null) and (not(EvidCis in (12,15))))", ""},
        {f(2, false, 0, "", 0, 0, {12}), "((DATVYRIZ is null) and (not (DATPOTVRZ is null)))", ""},
        {f(3, false, 2, ""), "((DATVYRIZ is null) and (DATPOTVRZ is null)) and ((WMSZnak = 'W') and (WMSZprac = 0))", ""},
        {f(0, false, 1, "O'Neil"),
         "(WMSZnak = 'N') and ((select count(*) from S042 X left join S010 Y on Y.Cislo = X.Cislo where X.EvidCis = "
         "S041.EvidCis and Y.Info8 = 'O''Neil') > 0)",
         ""},
        {f(0, false, 3, " "), "((WMSZnak = 'W') and (WMSZprac = 1))", ""},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(PodminkaSeznamuObjednavek(p.f), QString::fromUtf8(p.seznam));
        // Only state 1 restricts the lines; its text starts with " and " to continue an existing
        // condition.
        EXPECT_EQ(PodminkaRadkuObjednavek(p.f), QString::fromUtf8(p.radky));
    }
}

} // namespace filtr_test
