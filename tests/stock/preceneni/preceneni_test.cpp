// The repricing service on a fresh firm: the automatic numbers, a repricing
// written and processed into the item's price and its pair with VAT, refused
// a second time, led back by its end document; a renumbering onto a number
// that has a card already merges the cards and follows the item into the
// stock tables; a line the database refuses leaves the whole document
// unprocessed and the card triggers working.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/preceneni/preceneni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace preceneni_test {

using namespace stock::preceneni;
using testsupport::UzivatelskyProgram;
using cesta::radky;
using cesta::u;

// Runs one act in a transaction of its own, so successive calls in a test meet only what earlier
// calls left in the database. The transaction is handed over unstarted, and the outcome is read
// from the returned result, where zprava holds the message of a refusal.
TVysledekUkonu proved(const TUkonKnihy& u)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu p(rok);
    return p.Proved(u, QStringLiteral("S131"));
}

// Settings shared by the processing calls. Items made by polozka with their default typD of 2 are
// priced with dph2, so 100 without VAT pairs with 121. The sync field stays at its default here;
// the card test sets it for each case.
NastaveniZpracovani nastaveni()
{
    NastaveniZpracovani n;
    n.dph1 = Currency::fromInt(12);
    n.dph2 = Currency::fromInt(21);
    n.zaokPC0 = Currency::fromInt(500);
    n.zaokPC1 = Currency::fromInt(100);
    n.zaokPC2 = Currency::fromInt(10);
    n.cu = 1;
    return n;
}

// Creates an item whose two prices already agree at 21 per cent: 80 * 1.21 = 96.8. The arguments
// are pasted into the SQL literals, so a number or name must not contain an apostrophe.
void polozka(const char* cislo, const char* nazev, int typD = 2)
{
    cesta::proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) values ('%1', '%2', '%2 popis', 'ks', '01', '1', '%3', 80, 96.8)")
                      .arg(u(cislo), u(nazev))
                      .arg(typD));
}

// Writes a document and returns its number. A non-zero ukoncovany names the document that this one
// ends.
int64_t zapis(const QString& typ, std::vector<RadekPreceneni> radky, int64_t ukoncovany = 0, const QString& stav = u("1"))
{
    // The act shares this object, so the number assigned during the write can be read from it
    // afterwards.
    auto z = std::make_shared<ZapisPreceneni>();
    z->doklad.hlava.datum = QDate(2026, 12, 15);
    z->doklad.hlava.typ = typ;
    z->doklad.hlava.text = u("Zkouška");
    z->doklad.hlava.stav = stav;
    z->doklad.radky = std::move(radky);
    z->ukoncovany = ukoncovany;
    z->cu = 1;
    const TVysledekUkonu v = proved(UkonZapisu(z));
    // ASSERT cannot be used in a function that returns a value, so a failed write is reported but
    // the helper still returns. A caller that depends on the number has to check it itself.
    EXPECT_TRUE(v.hotovo()) << v.zprava.toStdString();
    return z->doklad.hlava.doklad;
}

// The arguments after the prefix are digits, start, step and count: 5, 10, 5, 3 gives 10, 15, 20
// padded to five places. The prefix is put into upper case, so x yields X0001.
TEST(CislovaniPreceneni, PrefixDigitsStartAndStep)
{
    QString chyba;
    EXPECT_EQ(Ocisluj(u("AB"), 5, 10, 5, 3, chyba), (QStringList{u("AB00010"), u("AB00015"), u("AB00020")}));
    // twelve digits count as four
    EXPECT_EQ(Ocisluj(u("x"), 12, 1, 1, 2, chyba), (QStringList{u("X0001"), u("X0002")}));
    // a prefix the digits leave no room for
    EXPECT_FALSE(Ocisluj(u("ABCDEFGHIJK"), 5, 1, 1, 1, chyba));
    // Eleven letters and five digits would make 16 characters, one over the limit named in the
    // message.
    EXPECT_TRUE(chyba.contains(u("delší než 15 znaků"))) << chyba.toStdString();
}

// A leading asterisk switches the search from STARTING to CONTAINING and is removed from the bound
// text, which is also put into upper case. An asterisk alone leaves nothing to search for and
// gives no query, as does a column outside the permitted ones, including one with SQL appended.
TEST(VyberPolozkyPreceneni, TheTextIsBoundAndOnlyTheItemColumnsPick)
{
    const struct {
        const char *sloupec, *text;
        bool vybira, obsahuje;
        const char* hledany;
    } pripady[] = {{"CISLO", "ab", true, false, "AB"},   {"nazev", "*drát", true, true, "DRÁT"},
                   {"POPIS", "o'neil", true, true, "O'NEIL"}, {"MJ", "ks", false, false, ""},
                   {"NAZEV) or (1=1", "x", false, false, ""}, {"CISLO", "*", false, false, ""}};
    for (const auto& c : pripady) {
        const auto d = DotazPolozky(u(c.sloupec), u(c.text));
        // Has to stop the test on a mismatch, because the lines below dereference the optional.
        ASSERT_EQ(d.has_value(), c.vybira) << c.sloupec << " " << c.text;
        if (!d) continue;
        EXPECT_EQ(d->hledany, u(c.hledany));
        // The text may appear only as the parameter's value; finding it in the statement would
        // mean it had been pasted in.
        EXPECT_FALSE(d->dotaz.contains(d->hledany)) << d->dotaz.toStdString();
        EXPECT_TRUE(d->dotaz.contains(c.obsahuje ? u("CONTAINING :HLEDANY") : u("STARTING :HLEDANY"))) << d->dotaz.toStdString();
    }
}

TEST(ZpracovaniPreceneni, ARepricingSetsThePriceAndItsPairOnceAndItsEndLeadsItBack)
{
    UzivatelskyProgram p;
    polozka("DRAT", "Drát");
    VyberRadku v;
    v.kod = QLatin1Char('0');
    // Both ends of the range are the same number, so one item is expected. It is given in lower
    // case although the item is stored as DRAT.
    v.cislo1 = v.cislo2 = u("drat");
    // The selection only reads, and its transaction is finished before the acts below open their
    // own.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    std::vector<RadekPreceneni> r = VyberRadky(tr, v);
    tr.commit();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].cenaP, Currency::fromInt(80));
    r[0].cenaN = Currency::fromInt(100);
    const int64_t d = zapis(u("C0"), r);
    ASSERT_GT(d, 0);
    ASSERT_TRUE(proved(UkonZpracovani(d, nastaveni())).hotovo());
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'DRAT'")), QStringList{u("100|121")});
    // State 2 marks the repricing as processed and active, which is what makes the second attempt
    // below fail.
    EXPECT_EQ(radky(u("select STAV from S131 where DOKLAD = %1").arg(d)), QStringList{u("2")});
    const TVysledekUkonu znovu = proved(UkonZpracovani(d, nastaveni()));
    EXPECT_FALSE(znovu.hotovo());
    EXPECT_EQ(znovu.zprava, u("Doklad %1 již je zpracován a je aktivní !\rNení možné pokračovat ve zpracování !").arg(d));

    // the end document: the prices swapped, the ended document processed at once
    std::swap(r[0].cenaP, r[0].cenaN);
    // After the swap the line leads from 100 back to 80. Writing this document already moves the
    // ended one from state 2 to 0, while the new one waits in state 3 and the item's price is
    // still unchanged.
    const int64_t konec = zapis(u("C0"), r, d, u("3"));
    EXPECT_EQ(radky(u("select DOKLAD, STAV from S131 order by DOKLAD")), (QStringList{u("%1|0").arg(d), u("%1|3").arg(konec)}));
    ASSERT_TRUE(proved(UkonZpracovani(konec, nastaveni())).hotovo());
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'DRAT'")), QStringList{u("80|96.8")});
    EXPECT_EQ(radky(u("select STAV from S131 where DOKLAD = %1").arg(konec)), QStringList{u("0")});

    // bad input writes nothing
    for (const Currency c : {Currency::fromInt(-5), Currency::fromInt(int64_t(10000000000000))}) {
        // Date and type are valid, so the new price, negative or too large, is the only reason for
        // refusal.
        auto z = std::make_shared<ZapisPreceneni>();
        z->doklad.hlava.typ = u("C0");
        z->doklad.hlava.datum = QDate(2026, 12, 15);
        z->doklad.radky = r;
        z->doklad.radky[0].cenaN = c;
        EXPECT_EQ(proved(UkonZapisu(z)).zprava, u("Chybně zadaná nová cena ! (řádek 1, položka DRAT)"));
    }
    // Only the repricing and its end document remain; neither refused write left a header behind.
    EXPECT_EQ(radky(u("select count(*) from S131")), QStringList{u("2")});
}

// Cards repriced: only the card of the line's warehouse; with the card
// synchronisation on the item's column too, where the item has it.
TEST(ZpracovaniPreceneni, CardsRepricedInTheirWarehouseAndTheirItemWhereItHasTheColumn)
{
    UzivatelskyProgram p;
    polozka("KABEL", "Kabel");
    cesta::proved(u("insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý')"));
    for (const char* k : {"(1, 'KABEL', 50, 60.5, 40)", "(2, 'KABEL', 50, 60.5, 40)"})
        cesta::proved(u("insert into S011 (SKLAD, CISLO, PCENA, PCENAD, POSLPRUMC) values %1").arg(u(k)));
    // The cases run in order on the same rows, so each expectation includes the effects of those
    // before it. C9 enters 121 with VAT and yields 100 without; C7 changes only POSLPRUMC, from 40
    // to 45, and leaves the item alone; CA enters 70 without VAT and yields 84.7, with sync 1
    // keeping the item at 100 and 121.
    const struct {
        const char* typ;
        int sync;
        Currency cena;
        QStringList karty, polozka;
    } pripady[] = {
        {"C9", 3, Currency::fromInt(121), {u("1|100|121|40"), u("2|50|60.5|40")}, {u("100|121")}},
        {"C7", 3, Currency::fromInt(45), {u("1|100|121|45"), u("2|50|60.5|40")}, {u("100|121")}},
        {"CA", 1, Currency::fromInt(70), {u("1|70|84.7|45"), u("2|50|60.5|40")}, {u("100|121")}},
    };
    for (const auto& c : pripady) {
        RadekPreceneni r;
        // Warehouse 2 holds a card of the same item, which must keep its values through all three
        // cases.
        r.sklad = 1;
        r.cislo = u("KABEL");
        r.cenaN = c.cena;
        auto z = std::make_shared<ZapisPreceneni>();
        z->doklad.hlava.datum = QDate(2026, 12, 15);
        z->doklad.hlava.typ = u(c.typ);
        z->doklad.hlava.zdroj = kKarty;
        z->doklad.radky = {r};
        ASSERT_TRUE(proved(UkonZapisu(z)).hotovo());
        NastaveniZpracovani n = nastaveni();
        n.sync = c.sync;
        const TVysledekUkonu v = proved(UkonZpracovani(z->doklad.hlava.doklad, n));
        ASSERT_TRUE(v.hotovo()) << c.typ << " " << v.zprava.toStdString();
        EXPECT_EQ(radky(u("select SKLAD, PCENA, PCENAD, POSLPRUMC from S011 where CISLO = 'KABEL' order by SKLAD")), c.karty) << c.typ;
        EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'KABEL'")), c.polozka) << c.typ;
    }
}

// In warehouse 1 both numbers have a card, so the quantities are added: 5 + 2 = 7. In warehouse 2
// only X has one, and it simply takes the new number with its 3 pieces. One item row remains, Y,
// with the texts from the line.
TEST(ZpracovaniPreceneni, ARenumberingMergesTheCardsAndFollowsTheItem)
{
    UzivatelskyProgram p;
    polozka("X", "Staré");
    polozka("Y", "Nové");
    cesta::proved(u("insert into SC04 (SKLAD, NAZEV) values (2, 'Druhý')"));
    for (const char* k : {"(1, 'X', 5)", "(2, 'X', 3)", "(1, 'Y', 2)"})
        cesta::proved(u("insert into S011 (SKLAD, CISLO, MNOZ) values %1").arg(u(k)));
    cesta::proved(u("insert into S026 (DOKLAD, RADEK, CISLO, POPIS) values (1, 1, 'X', 'Reklamace X')"));
    cesta::proved(u("insert into S012 (CISLO, POLOZKA) values ('Y', 'X')"));
    RadekPreceneni r;
    r.cislo = u("X");
    r.cisloN = u("Y");
    r.nazevN = u("Přejmenované");
    r.popisN = u("Nový popis");
    const int64_t d = zapis(u("CP"), {r});
    ASSERT_TRUE(proved(UkonZpracovani(d, nastaveni())).hotovo());
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ from S011 order by SKLAD, CISLO")), (QStringList{u("1|Y|7"), u("2|Y|3")}));
    EXPECT_EQ(radky(u("select CISLO, NAZEV, POPIS from S010")), QStringList{u("Y|Přejmenované|Nový popis")});
    EXPECT_EQ(radky(u("select CISLO, POPIS from S026")), QStringList{u("Y|Nový popis")});
    // The reference to X inside Y's own row is renumbered too, even though the row then points at
    // its own item.
    EXPECT_EQ(radky(u("select CISLO, POLOZKA from S012")), QStringList{u("Y|Y")});
    // A processed renumbering ends in state 0, unlike the C0 repricing, which stays active in
    // state 2.
    EXPECT_EQ(radky(u("select STAV from S131")), QStringList{u("0")});

    // the same number: only the texts
    r.cislo = r.cisloN = u("Y");
    r.nazevN = u("Jen text");
    const int64_t t = zapis(u("CP"), {r});
    ASSERT_TRUE(proved(UkonZpracovani(t, nastaveni())).hotovo());
    // With equal numbers the card must not be merged with itself; the quantity stays 7.
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ from S011 order by SKLAD")), (QStringList{u("1|Y|7"), u("2|Y|3")}));
    EXPECT_EQ(radky(u("select CISLO, NAZEV from S010")), QStringList{u("Y|Jen text")});
}

// Ten lines rename A1 to A10 into B1 to B10, and the database rejects one in the middle, so
// changes for other lines must not survive the failure.
TEST(ZpracovaniPreceneni, ALineTheDatabaseRefusesLeavesTheWholeDocumentAndTheCardTriggersWork)
{
    UzivatelskyProgram p;
    std::vector<RadekPreceneni> radkyDokladu;
    for (int i = 1; i <= 10; ++i) {
        polozka(qPrintable(u("A%1").arg(i)), "Věc");
        cesta::proved(u("insert into S011 (SKLAD, CISLO, MNOZ) values (1, 'A%1', 1)").arg(i));
        RadekPreceneni r;
        r.cislo = u("A%1").arg(i);
        r.cisloN = u("B%1").arg(i);
        r.nazevN = u("Věc");
        radkyDokladu.push_back(r);
    }
    // The constraint concerns the item table only, so writing the document below still succeeds
    // and the refusal comes during processing.
    cesta::proved(u("alter table S010 add constraint S010_TEST check (CISLO <> 'B5')"));
    const int64_t d = zapis(u("CP"), radkyDokladu);
    EXPECT_FALSE(proved(UkonZpracovani(d, nastaveni())).hotovo());
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO starting 'A'")), QStringList{u("10")});
    EXPECT_EQ(radky(u("select count(*) from S011 where CISLO starting 'B'")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select STAV from S131")), QStringList{u("1")});
    // the bypass was this transaction's alone: a receipt line moves its card again
    cesta::proved(u("insert into S022 (DOKLAD, RADEK, SKLAD, CISLO, MNOZ, CENA, DATUM, DRUHDP, BS, BZ, DRUH, DP, TYPDP)"
                    " values (900, 1, 1, 'A1', 4, 10, '2026-12-15', 1, 'N', 'A', '1', 'PR', 'PR')"));
    // The card began with 1 piece and the receipt adds 4, so 5 shows that the trigger ran.
    EXPECT_EQ(radky(u("select ZUST from S011 where CISLO = 'A1'")), QStringList{u("5")});
}

} // namespace preceneni_test
