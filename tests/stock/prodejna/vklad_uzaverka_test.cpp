// The rules of the desk's cash movements and of the closing's login: what
// each kind writes, what an amount is, who is found by a password and who may
// close.
#include <gtest/gtest.h>
#include "shared/text/sluzby.h"
#include "stock/pohyb/uzaverkapokladny.h"
#include "stock/pohyb/vkladvyber.h"

namespace prodejna_vklad_uzaverka_test {

using namespace stock::pohyb;

// Checks the rules of cash movements and of the closing's login as plain functions, with no
// database or window. A movement kind is an index into a fixed list, and that index leads to the
// type written, the column, the direction and the question asked. An amount passes two steps:
// CastkaVkladu reads the text, then ChybaVkladu judges the filled movement. For the closing, one
// function finds the cashier by a typed password, and others decide by level and right who may
// close and who is offered.
TEST(ProdejnaVklad, EachKindWritesItsTypeIntoItsOwnColumnAndAsksAboutItsDirection)
{
    // The rows stand in the order of the kinds, because the loop uses the row number as the kind.
    // The code and the type written can differ: FV is stored as OP in OSTPRIJMY, the same as a
    // plain OP, but needs an invoice.
    const struct {
        const char *kod, *typ, *sloupec;
        bool faktura, vyber;
        const char* otazka;
    } pripady[] = {
        {"PH", "PH", "POCSTAV", false, false, "Opravdu zapsat vklad hotovosti ?"},
        {"OP", "OP", "OSTPRIJMY", false, false, "Opravdu zapsat vklad hotovosti ?"},
        {"FV", "OP", "OSTPRIJMY", true, false, "Opravdu zapsat vklad hotovosti ?"},
        {"FK", "OK", "OSTKARTOU", true, false, "Opravdu zapsat vklad hotovosti ?"},
        {"OV", "OV", "OSTVYDAJE", false, true, "Opravdu zapsat výběr hotovosti ?"},
        {"OT", "OT", "ODVODTRZEB", false, true, "Opravdu zapsat výběr hotovosti ?"},
    };
    // Has to stop the test when the counts differ, since the loop below takes an index valid in
    // one list as valid in the other.
    ASSERT_EQ(stock::DruhyVkladuVyberu().size(), int(std::size(pripady)));
    EXPECT_EQ(stock::DruhyVkladuVyberu().value(stock::VychoziDruhVkladu), QString::fromUtf8("OV - ostatní výdaje"));
    for (int i = 0; i < int(std::size(pripady)); ++i) {
        const auto& c = pripady[i];
        SCOPED_TRACE(c.kod);
        const stock::DruhVkladu d = stock::PopisDruhuVkladu(i);
        EXPECT_EQ(d.kod, QLatin1String(c.kod));
        EXPECT_EQ(d.typ, QLatin1String(c.typ));
        EXPECT_EQ(d.sloupec, QLatin1String(c.sloupec));
        EXPECT_EQ(d.faktura, c.faktura);
        EXPECT_EQ(d.vyber, c.vyber);
        EXPECT_EQ(stock::OtazkaVkladu(i), QString::fromUtf8(c.otazka));
    }
}

TEST(ProdejnaVklad, AnAmountWithLettersANegativeOneOrNoInvoiceIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* text;
        bool castka;
    } castky[] = {{"1000", true}, {"12,50", true}, {"tisíc", false}, {"", false}, {"12a", false}};
    for (const auto& c : castky) {
        // Filled only as an output; this loop checks whether the text is accepted as an amount.
        Currency kc;
        EXPECT_EQ(stock::CastkaVkladu(QString::fromUtf8(c.text), kc), c.castka) << c.text;
    }
    stock::VkladVyber v;
    // The sign is judged here, on the finished movement, so a negative amount is refused however
    // it was entered.
    v.kc = Currency::fromInt(-5);
    EXPECT_EQ(stock::ChybaVkladu(v), QString::fromUtf8("Chybně zadaná částka !"));
    v.kc = Currency::fromInt(50);
    EXPECT_TRUE(stock::ChybaVkladu(v).isEmpty());
    // Kind 2 is FV, the first one that needs an invoice. The same 50 crowns that passed a moment
    // ago are now refused until doklad is filled.
    v.druh = 2;
    EXPECT_EQ(stock::ChybaVkladu(v), QString::fromUtf8("Není zadáno číslo faktury !"));
    v.doklad = 2026000007;
    EXPECT_TRUE(stock::ChybaVkladu(v).isEmpty());
}

// The text is put in capitals before hashing, so "jana" and "JaNa" give the same digest and
// passwords do not depend on case.
QString otisk(const char* h) { return VratSHA1(QString::fromUtf8(h).toUpper()); }

TEST(ProdejnaUzaverka, APasswordFindsItsCashierOnlyByItsDigest)
{
    QList<UzivatelProdeje> u(3);
    u[0].uzivatel = QStringLiteral("Jana");
    u[0].heslo = otisk("jana");
    u[1].uzivatel = QStringLiteral("Eva");
    u[1].heslo = QStringLiteral("EVA");   // left in plain by an old version
    u[2].uzivatel = QStringLiteral("Petr");
    // The digest is stored here in small letters and must still match, so the comparison has to
    // ignore the case of the digest too.
    u[2].heslo = otisk("petr").toLower();
    const struct {
        const char* nazev;
        int vybrany;
        const char* heslo;
        bool zadaniHesla;
        int nalezen;
    } pripady[] = {
        {"the chosen user's password", 0, " jana ", false, 0},
        {"typed in another case", 0, "JaNa", false, 0},
        {"a plain stored password never matches", 1, "eva", true, -1},
        {"another user's password, combo decides", 0, "petr", false, -1},
        {"another user's password, password decides", 0, "petr", true, 2},
        {"nothing typed", 0, "", false, -1},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The result is an index into the list, or -1 for nobody. With zadaniHesla false only the
        // chosen user is tried, so "petr" with Jana chosen gives -1; with true the password is
        // sought among all users and gives 2. Spaces around the password are dropped.
        EXPECT_EQ(HledejUzivateleUzaverky(u, c.vybrany, QString::fromUtf8(c.heslo), c.zadaniHesla), c.nalezen);
    }
    // The typed text is hashed before it is compared, so typing the digest yields the digest of a
    // digest, which matches nobody.
    EXPECT_EQ(HledejUzivateleUzaverky(u, 0, otisk("jana"), true), -1) << "the stored digest typed in";
}

TEST(ProdejnaUzaverka, LevelThreeClosesOnlyWhereTheFirmLetsThemAndAboveLevelOneTheRightCounts)
{
    // Levels 0 and 1 close without the right. Level 2 needs fx, and level 3 needs both fx and
    // uzavPokl3: with only one of them, as in {3, 0, true} and {3, 1, false}, it is refused.
    const struct {
        int kod, uzavPokl3;
        bool fx, smi;
    } pripady[] = {
        {0, 0, false, true}, {1, 0, false, true}, {2, 0, true, true}, {2, 0, false, false},
        {3, 0, true, false}, {3, 1, true, true},  {3, 1, false, false},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(PravoUzaverky(c.kod, c.uzavPokl3, c.fx), c.smi) << c.kod << " " << c.uzavPokl3 << " " << c.fx;
    QList<UzivatelProdeje> vsichni(3);
    vsichni[0].uzivatel = QStringLiteral("Zdena");
    vsichni[0].kod = 1;
    vsichni[1].uzivatel = QStringLiteral("Brigádník");
    vsichni[1].kod = 3;
    vsichni[2].uzivatel = QStringLiteral("Alena");
    vsichni[2].kod = 2;
    // Joins the names in the order returned, so one comparison checks both who is listed and the
    // sorting.
    const auto jmena = [](const QList<UzivatelProdeje>& l) {
        QStringList r;
        for (const auto& u : l) r << u.uzivatel;
        return r.join(QLatin1Char(','));
    };
    // Level 3 drops out when the firm does not let it close, and the rest are sorted by name
    // although they were entered in another order. The personal right is not passed in here, so
    // being listed does not yet mean being allowed to close.
    EXPECT_EQ(jmena(UzivateleUzaverky(vsichni, 0)), QStringLiteral("Alena,Zdena"));
    EXPECT_EQ(jmena(UzivateleUzaverky(vsichni, 1)), QString::fromUtf8("Alena,Brigádník,Zdena"));
}

} // namespace prodejna_vklad_uzaverka_test
