// The items book's maintenance commands as a user works them from "Sklady →
// Položky" and its action menu: two marked items hidden with their cards
// (Yes to all, or No for the first with stock and Yes for the next), the
// item codes rid of blanks, the last supplier of a purchase receipt written
// to the marked items (one never received keeps its supplier), and under the
// tyre trade the checks that mark duplicate web keys, barcodes without
// variants, items without an Intrastat unit and purchase prices far from the
// average.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTableView>
#include "books/znacky.h"
#include "shared/context/th002.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/sluzby/polozky.h"
#include "support/fixtures.h"

using testsupport::UzivatelskyProgram;

namespace polozky_udrzba_test {

using pdt::u;

// Finds the command by its object name on the window and triggers it as the menu would. A failed
// ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test
// as well. The answers must be queued before the call, because the command asks its questions
// while it runs.
void prikazUdrzby(TFormS11* k, const char* jmeno)
{
    auto* a = k->findChild<QAction*>(QLatin1String(jmeno));
    ASSERT_TRUE(a) << jmeno;
    ASSERT_TRUE(a->isEnabled()) << jmeno;
    // trigger() would run an action that hangs in no menu too, so its place in the action menu is
    // checked on its own.
    ASSERT_TRUE(k->MenuS11->actions().contains(a)) << jmeno << " is not in the action menu";
    a->trigger();
    UzivatelskyProgram::zpracujUdalosti();
}

// Puts one stock row of the item into warehouse 1. The code goes into the SQL text as it is, so it
// must hold no apostrophe, and no "%2" either, since the second arg() would replace it.
void naskladni(const QString& cislo, int mnoz)
{
    pdt::uloz({QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, '%1', 'Zboží', %2)").arg(cislo).arg(mnoz)});
}

TEST(UdrzbaPolozek, TwoMarkedItemsWithStockHiddenAtYesToAllOrOneAfterNoAndYes)
{
    // One run of the hiding command. The first answer goes to the overall question about the two
    // marked items, the others to the stock questions in the order they come.
    struct Pripad {
        std::vector<ui::Answer> odpovedi;
        QStringList otazky;        // the stock questions asked
        QStringList skryte;        // KOEFMJ of A, B, C afterwards
    };
    const QString otazkaA = u("Položka A má nenulový zůstatek !\rOpravdu skrýt položku(y) ?");
    const QString otazkaB = u("Položka B má nenulový zůstatek !\rOpravdu skrýt položku(y) ?");
    // In the first case Retry at A stands for Yes to all: B is hidden without a question of its
    // own. In the second, No leaves A at 0 and the command goes on to B, where Yes hides it. C is
    // never marked and stays at 0 in both.
    const Pripad pripady[] = {
        {{ui::Yes, ui::Retry}, {otazkaA}, {u("A|-1|!"), u("B|-1|!"), u("C|0|")}},
        {{ui::Yes, ui::No, ui::Yes}, {otazkaA, otazkaB}, {u("A|0|"), u("B|-1|!"), u("C|0|")}},
    };
    for (const Pripad& c : pripady) {
        // Both cases insert the same codes A, B and C, so each runs in a program of its own.
        UzivatelskyProgram p;
        pdt::ciselniky();
        pdt::uloz({pdt::polozka(u("A")), pdt::polozka(u("B")), pdt::polozka(u("C"))});
        naskladni(u("A"), 5);
        naskladni(u("B"), 3);
        // C needs a stock row even at zero quantity: the closing select joins S011, and without
        // the row C would drop out of the result instead of showing that it was left alone.
        naskladni(u("C"), 0);
        TFormS11* k = pdt::otevri(p);
        ASSERT_TRUE(k);
        pdt::oznac(k, {u("A"), u("B")});
        ASSERT_EQ(k->f5key, (QStringList{u("A"), u("B")}));
        // The texts are compared as a whole list below, so whatever was recorded while the window
        // opened has to go first.
        p.odpovedi().clear();
        for (ui::Answer a : c.odpovedi) p.odpovedi().answer(a);
        ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, "mnuF8A11"));
        // The exact list also proves which questions were not asked: one about B in the first case
        // would make it longer and fail.
        EXPECT_EQ(p.odpovedi().texts(),
                  QStringList{u("Opravdu skrýt označené položky (2) ?")} + c.otazky + QStringList{u("Položky byly skryty !")});
        // A hidden item shows in two tables at once, KOEFMJ -1 on the item and "!" in POLOHA of
        // its stock row; an item left alone has 0 and an empty place.
        EXPECT_EQ(pdt::radky(u("select A.CISLO, A.KOEFMJ, coalesce(B.POLOHA, '') from S010 A join S011 B on B.CISLO = A.CISLO"
                               " order by A.CISLO")),
                  c.skryte);
    }
}

TEST(UdrzbaPolozek, ItemCodesLoseTheirInnerBlanksAndTheLastSupplierComesFromTheReceipt)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    // The receipt of A carries the IČO of firm 31 but the name of firm 32, so a search by name and
    // one by IČO give different suppliers. Q starts with supplier 7 and is on no receipt.
    pdt::uloz({pdt::polozka(u("A")), pdt::polozka(u("B")), pdt::polozka(u("Q")),
               u("update S010 set JK = ' A B ' where CISLO = 'A'"), u("update S010 set JK = ' AB' where CISLO = 'B'"),
               u("update S010 set CISDOD = 7 where CISLO = 'Q'"),
               u("insert into H031 (CISLO, NAZEV, ICO) values (7, 'Stará firma', '11111111')"),
               u("insert into H031 (CISLO, NAZEV, ICO) values (31, 'Delta s.r.o.', '12345678')"),
               u("insert into H031 (CISLO, NAZEV, ICO) values (32, 'Delta Olomouc', '87654321')"),
               u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, NAZEVDO, ICO) values (1, '11', 'NA', '2026-03-02', '202603', 'Delta Olomouc', '12345678')"),
               u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, NAZEV, MNOZ, CENA) values (1, 1, '2026-03-02', '11', 'NA', 1, 'A', 'Zboží', 1, 7)")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    // The expected codes below are those for Kod 0; any other setting stops the test here rather
    // than at a puzzling difference later.
    ASSERT_EQ(TH002.Kod, 0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, "mnuF8OpravJK"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést úpravu JK ?"), u("Aktualizace byla provedena !")}));
    // The brackets make blanks at the edges visible. ' A B ' becomes 'AB', while ' AB', whose only
    // blank stands in front, keeps it. Q has no JK and is left out by the condition.
    EXPECT_EQ(pdt::radky(u("select CISLO, '[' || JK || ']' from S010 where JK is not null order by CISLO")),
              (QStringList{u("A|[AB]"), u("B|[ AB]")}));

    // The receipt's IČO finds its supplier, though the name on it is another firm's now.
    pdt::oznac(k, {u("A"), u("Q")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, "mnuF8_OpravaDod"));
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu naplnit označeným položkám (2)\rposledního dodavatele ?"), u("Aktualizace byla provedena !")}));
    // A gets 31 by the IČO; 32 would mean the name had been used. Q was marked but never received,
    // so it keeps 7. B was not marked and its 0 shows that the command stays within the marks.
    EXPECT_EQ(pdt::radky(u("select CISLO, CISDOD from S010 order by CISLO")), (QStringList{u("A|31"), u("B|0"), u("Q|7")}));
}

TEST(UdrzbaPolozek, TheTyreTradesChecksMarkWhatTheyFind)
{
    UzivatelskyProgram p;
    // Switches the tyre trade on for this test only. The destructor runs even when an ASSERT
    // returns early, so the global option cannot leak into later tests. It is on before the window
    // is opened.
    struct Pneu {
        Pneu() { Volby.ObchodPneu = true; }
        ~Pneu() { Volby.ObchodPneu = false; }
    } pneu;
    pdt::ciselniky();
    // Each item sits at an edge of some check. A and B share a web key; C and D share another, but
    // D is hidden. B and C have barcodes, and only C has its variant row in S112. B alone has an
    // empty BALMJ.
    pdt::uloz({pdt::polozka(u("A")), pdt::polozka(u("B")), pdt::polozka(u("C")), pdt::polozka(u("D")),
               u("update S010 set URL1 = 'KOLO-1', BALMJ = 'ks', CENA = 120, PRUMCENA1 = 100 where CISLO = 'A'"),
               u("update S010 set URL1 = 'KOLO-1', BALMJ = '', CENA = 120.01, PRUMCENA1 = 100, CARKOD = '8594000000011' where CISLO = 'B'"),
               u("update S010 set URL1 = 'KOLO-2', BALMJ = 'ks', CENA = 79, PRUMCENA1 = 100, CARKOD = '8594000000028' where CISLO = 'C'"),
               u("update S010 set URL1 = 'KOLO-2', KOEFMJ = -1, BALMJ = 'ks', CENA = 7, PRUMCENA1 = 0 where CISLO = 'D'"),
               u("insert into S112 (CISLO, POR, CARKOD) values ('C', 1, '8594000000028')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    struct Kontrola {
        const char* prikaz;
        QStringList oznaceno;
        QString zprava;
    };
    // For the price check A at 120 against 100 is exactly 20 % off and passes, B at 120.01 is just
    // over, and C at 79 is 21 % under. D, hidden and with an average of 0, is not reported. The
    // pair C and D does not count as a duplicate key.
    const Kontrola kontroly[] = {
        {"mnuF8DuplicityURL", {u("A"), u("B")}, u("Byly nalezeny položky s duplicitou URL (2) !")},
        {"mnuF8VariantyEAN", {u("B")}, u("Byly nalezeny položky s variant EAN (1) !")},
        {"mnuF8A5", {u("B")}, u("Byly označeny nalezené nezařazené položky (1)")},
        {"mnuF8A7", {u("B"), u("C")}, u("Byly nalezeny položky s rozdílem nákupní a průměrné ceny > 20% (2) !")},
    };
    // The checks run one after another in the same window, so f5key also shows that each replaces
    // the marks before it: A, marked by the first, is gone after the second.
    for (const Kontrola& c : kontroly) {
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, c.prikaz));
        EXPECT_EQ(k->f5key, c.oznaceno) << c.prikaz;
        EXPECT_EQ(p.odpovedi().texts(), QStringList{c.zprava}) << c.prikaz;
        EXPECT_EQ(k->zobrazit(), 1) << c.prikaz;
    }
    // The web change queue of the marked items.
    p.odpovedi().clear();
    // Works on the marks the last check left, B and C, so the price check has to stay last in the
    // table above. It asks nothing, hence no answer is queued.
    ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, "mnuF8A31"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byla provedena aktualizace položek (2) - www !")});
    EXPECT_EQ(pdt::radky(u("select TABULKA, TYPZM, IDKOD2, TEXTZM from HP11 order by IDKOD2")),
              (QStringList{u("S010|U|B|Zboží##"), u("S010|U|C|Zboží##")}));
    // The web keys of every item, the hidden one too, from name and description.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(prikazUdrzby(k, "mnuF8NaplnURL"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést naplnění URL položek ?"), u("Aktualizace byla provedena !")}));
    // The expected keys come from the same function the command is meant to use, so this checks
    // that every item was reached and got its own name and description, not how a key is spelled.
    EXPECT_EQ(pdt::radky(u("select CISLO, URL1 from S010 order by CISLO")),
              (QStringList{u("A|") + stock::NazevPopisURL(u("Zboží"), u("Popis A")), u("B|") + stock::NazevPopisURL(u("Zboží"), u("Popis B")),
                           u("C|") + stock::NazevPopisURL(u("Zboží"), u("Popis C")), u("D|") + stock::NazevPopisURL(u("Zboží"), u("Popis D"))}));
    // Guards the comparison above: if the function returned the old key, A would match even with
    // nothing written.
    EXPECT_NE(stock::NazevPopisURL(u("Zboží"), u("Popis A")), u("KOLO-1"));
}

} // namespace polozky_udrzba_test
