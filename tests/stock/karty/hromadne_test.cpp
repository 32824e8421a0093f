// The commands on many cards without their window: the values written into
// the marked cards or all of them, hiding that keeps the limits, the cards
// each check marks, a supplier's cards with a bound warehouse list, and the
// comparison and synchronisation of the cards with their items.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/hromadne.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace hromadne_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// The item is written with update or insert, so the same number can be given to several warehouses
// while S010 keeps one row of it. Name, description, unit and price are the same in both tables; a
// fresh card therefore does not differ from its item until a test changes one side. Every item
// starts with supplier 7.
void karta(int sklad, const char* cislo, const char* mnoz = "0", const char* max = "0")
{
    proved(u("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, CISDOD) values ('%1', 'N%1', 'P%1', 'ks', '01', '1', '2', 10, 7)"
             " matching (CISLO)").arg(u(cislo)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, PCENA, MNOZ, MAX_1, DATPOH) values (%1, '%2', 'N%2', 'P%2', 'ks', 10, %3, %4, CURRENT_DATE)")
               .arg(sklad)
               .arg(u(cislo), u(mnoz), u(max)));
}

// Runs f in a transaction of its own and commits before handing back the result, so a following
// radky() sees what f wrote. When f throws, the commit is not reached.
template <class F>
auto vTransakci(F f)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    auto v = f(tr);
    tr.commit();
    return v;
}

TEST(HromadneKarty, TheValuesGoIntoTheMarkedCardsOrIntoAll)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(1, "B");
    karta(2, "A");
    // The quote in POLOHA must end up in the column as plain text, which shows that the value is
    // not read as part of the statement. The empty MAX_1 is written as null, told below by -9 from
    // coalesce.
    std::vector<stock::HodnotaKarty> h{{u("POLOHA"), u("R1-'; drop S011")}, {u("MAX_1"), u("")}};
    // A marked card is named by warehouse, two plus signs and number. Card 1++B is not marked and
    // keeps its null POLOHA and its limit 0.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::AktualizujKarty(t, h, {u("1++A"), u("2++A")}, false); }), 2);
    EXPECT_EQ(radky(u("select SKLAD, CISLO, coalesce(POLOHA,'-'), coalesce(MAX_1, -9) from S011 order by SKLAD, CISLO")),
              (QStringList{u("1|A|R1-'; drop S011|-9"), u("1|B|-|0"), u("2|A|R1-'; drop S011|-9")}));
    h = {{u("ZKR"), u("Z")}};
    // With the last argument true the marked list may be empty: all three cards are written.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::AktualizujKarty(t, h, {}, true); }), 3);
    EXPECT_EQ(radky(u("select distinct ZKR from S011")), QStringList{u("Z")});
    // No value ticked writes nothing; bad values are refused before anything is written.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::AktualizujKarty(t, {}, {}, true); }), 0);
    // In turn: text that is no number, a negative limit, 21 characters for POLOHA, 11 for ZKR, and
    // CENA, which is refused although 1 is a good number, because the column is not among those
    // that may be written.
    for (const stock::HodnotaKarty& s : {stock::HodnotaKarty{u("MIN_1"), u("abc")}, {u("MAX_1"), u("-1")},
                                         {u("POLOHA"), QString(21, QLatin1Char('x'))}, {u("ZKR"), u("12345678901")},
                                         {u("CENA"), u("1")}})
        EXPECT_FALSE(stock::KontrolaAktualizaceKaret({s}).isEmpty()) << s.sloupec.toStdString();
    // A decimal comma is accepted.
    EXPECT_TRUE(stock::KontrolaAktualizaceKaret({{u("MIN_1"), u("2,5")}}).isEmpty());
}

TEST(HromadneKarty, HidingKeepsTheLimitsAndShowingGivesTheCardsBack)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A", "5", "12");
    karta(1, "B", "0", "8");
    karta(1, "C", "2", "4");
    const QStringList vse{u("1++A"), u("1++B"), u("1++C")};
    // B has a balance of 0 and is left out; its limit of 8 plays no part.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::KartySeZustatkem(t, vse); }), (QStringList{u("1++A"), u("1++C")}));
    // SkryjKarty does not hold back cards with a balance: A with 5 and C with 2 are hidden too. A
    // caller that wants to ask first has KartySeZustatkem for it.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::SkryjKarty(t, vse, true); }), 3);
    EXPECT_EQ(radky(u("select CISLO, SKRYTA, MAX_1 from S011 order by CISLO")),
              (QStringList{u("A|A|12"), u("B|A|8"), u("C|A|4")}));
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::SkryjKarty(t, {u("1++B")}, false); }), 1);
    EXPECT_EQ(radky(u("select CISLO, SKRYTA, MAX_1 from S011 where CISLO = 'B'")), QStringList{u("B|N|8")});
}

TEST(HromadneKarty, TheChecksMarkTheirCards)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(1, "B", "-2");
    karta(1, "C");
    karta(1, "D");
    // One card is spoiled for each check: A gets a pending receipt, B was made with a balance of
    // -2, C gets a PNMNOZ of 0.01. D stays as made, so no check may return it.
    proved(u("update S011 set NPRIJEM = 1 where CISLO = 'A'"));
    proved(u("update S011 set PNMNOZ = 0.01 where CISLO = 'C'"));
    EXPECT_EQ(vTransakci([](db::Transaction& t) { return stock::KartyKontroly(t, 1); }), QStringList{u("1++A")});
    EXPECT_EQ(vTransakci([](db::Transaction& t) { return stock::KartyKontroly(t, 2); }), QStringList{u("1++B")});
    EXPECT_EQ(vTransakci([](db::Transaction& t) { return stock::KartyKontroly(t, 3); }), QStringList{u("1++C")});
    // Serial numbers: D tracked with 1 of 0, C tracked with no rows at all (not told), A of type 4.
    proved(u("update S010 set TYP2 = '2' where CISLO in ('C','D')"));
    proved(u("update S010 set TYP2 = '4' where CISLO = 'A'"));
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'D', 'X1', 1)"));
    // A has a serial number against a balance of 0 just as D has, yet its type 4 keeps it out of
    // the result.
    proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'A', 'X2', 1)"));
    EXPECT_EQ(vTransakci([](db::Transaction& t) { return stock::KartyRozdiluEvidencnichCisel(t); }), QStringList{u("1++D")});
}

TEST(HromadneKarty, ASuppliersCardsByABoundWarehouseList)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(3, "A");
    karta(5, "B");
    proved(u("update S010 set CISDOD = 8 where CISLO = 'B'"));
    std::vector<int> s;
    // The space after the comma is allowed.
    ASSERT_TRUE(stock::CtiSeznamSkladu(u("1, 3"), s));
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::KartyDodavatele(t, 7, s, {}, {}); }),
              (QStringList{u("1++A"), u("3++A")}));
    // The same vector is used again, so the reading has to replace its content: a leftover 1 would
    // bring 1++A back into the next result.
    ASSERT_TRUE(stock::CtiSeznamSkladu(u("3"), s));
    // The cards carry today's date in DATPOH, and a lower bound of today still includes them.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::KartyDodavatele(t, 7, s, programtime::today(), {}); }),
              QStringList{u("3++A")});
    // From tomorrow on no card qualifies, whatever the warehouse.
    EXPECT_TRUE(vTransakci([&](db::Transaction& t) { return stock::KartyDodavatele(t, 7, {}, programtime::today().addDays(1), {}); }).isEmpty());
    // The whole text is refused when it holds anything but warehouse numbers, and 1000 is already
    // too high for one.
    for (const char* spatne : {"1) or (1=1", "a", "1000"}) EXPECT_FALSE(stock::CtiSeznamSkladu(u(spatne), s)) << spatne;
}

TEST(HromadneKarty, TheCardsAreComparedWithTheirItemsAndSynchronised)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A");
    karta(1, "B");
    karta(1, "C");
    // A differs in its name, B in its price, 11 against the item's 10, and C has a PCENAD of 5
    // where its item has null.
    proved(u("update S011 set NAZEV = 'JINY' where CISLO = 'A'"));
    proved(u("update S011 set PCENA = 11 where CISLO = 'B'"));
    proved(u("update S010 set PCENAD = null where CISLO = 'C'"));
    proved(u("update S011 set PCENAD = 5 where CISLO = 'C'"));
    const QStringList vse{u("NAZEV"), u("POPIS"), u("MJ"), u("PCENA"), u("PCENAD")};
    const auto rozdily = [](const QStringList& s, const QStringList& k, bool v) {
        return vTransakci([&](db::Transaction& t) { return stock::RozdilyKaretAPolozek(t, s, k, v); });
    };
    EXPECT_EQ(rozdily({u("NAZEV")}, {}, true), QStringList{u("1++A")});
    // Marked once although several columns are ticked; a null price of the item is no difference.
    EXPECT_EQ(rozdily(vse, {}, true), (QStringList{u("1++A"), u("1++B")}));
    // A differs as well but is not marked, and the marked C has no difference that counts.
    EXPECT_EQ(rozdily(vse, {u("1++B"), u("1++C")}, false), QStringList{u("1++B")});
    // All: only the cards that differ are written.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::SynchronizujKarty(t, vse, {}, true); }), 2);
    // C keeps its 5, since the item's null is no difference and the card is not written when all
    // are synchronised.
    EXPECT_EQ(radky(u("select CISLO, NAZEV, PCENA, coalesce(PCENAD, -1) from S011 order by CISLO")),
              (QStringList{u("A|NA|10|0"), u("B|NB|10|0"), u("C|NC|10|5")}));
    // Marked: every ticked column of every marked card, the item's null included.
    EXPECT_EQ(vTransakci([&](db::Transaction& t) { return stock::SynchronizujKarty(t, {u("PCENAD")}, {u("1++C")}, false); }), 1);
    // Here -1 stands for null: for a marked card the item's null has replaced the 5.
    EXPECT_EQ(radky(u("select coalesce(PCENAD, -1) from S011 where CISLO = 'C'")), QStringList{u("-1")});
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    // Without a column the call throws, unlike AktualizujKarty, which returns 0 when it gets no
    // values.
    EXPECT_ANY_THROW(stock::SynchronizujKarty(tr, {}, {}, true));
    // Column names cannot be bound as parameters, so a text that is not a known column has to be
    // refused before it gets into the statement.
    EXPECT_ANY_THROW(stock::SynchronizujKarty(tr, {u("CISLO = 'X', NAZEV")}, {}, true));
}

}   // namespace hromadne_test
