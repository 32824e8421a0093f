// The stock-status listing without its window: the template of the choices,
// the cards selected by the ranges and groups with every value bound, the
// marked cards through the connection's mark table, the excise duty at a
// fractional rate, and the supplier totals per supplier number in work rows
// no other connection sees.
#include <gtest/gtest.h>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/tiskstavu.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace tiskstavu_test {

// Literals are decoded as UTF-8, so Czech text reaches the database and the comparisons with its
// accents whole.
QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// Puts one item into S010 and its stock into S011. The item row is matched by CISLO and replaced,
// the stock row is a plain insert. The quantity is pasted without quotes, so it must read as an
// SQL number, and stat2 comes before stat1 in the parameters.
void karta(int sklad, const char* cislo, const char* nazev, int dodavatel, const char* mnoz, const char* stat2 = "",
           const char* stat1 = "")
{
    // The placeholders are filled from the lowest number up, so the chained arg calls must keep
    // this order: number and name, supplier, then STAT1 and STAT2.
    proved(u("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CISDOD, KOEFSD, STAT1, STAT2)"
             " values ('%1', '%2', 'Popis', 'ks', '1', '01', '2', %3, 0.4, '%4', '%5') matching (CISLO)")
               .arg(u(cislo), u(nazev))
               .arg(dodavatel)
               .arg(u(stat1), u(stat2)));
    // Here %4 stands twice and both places take the quantity: "3" gives MNOZ 3 and KMNOZ 30. The
    // fixed prices 10 and 24.2 are what the supplier totals below are reckoned from.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (%1, '%2', '%3', 'ks', %4, %4 * 10, 10, 20, 24.2)")
               .arg(sklad)
               .arg(u(cislo), u(nazev), u(mnoz)));
}

// Four cards in four warehouses, each there for some test: a group and a spirits mark on A1, no
// stock on B1, and a two-digit warehouse. The expected lists depend on these values, so changing a
// card changes several tests.
void data()
{
    // two suppliers of one registered name
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (901, 'STEJNY A', 'STEJNY NAZEV')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (902, 'STEJNY B', 'STEJNY NAZEV')"));
    // The one card with STAT1 and STAT2 filled. Its 3 pieces and the KOEFSD of 0.4 are the base of
    // the excise test.
    karta(1, "A1", "ALFA", 901, "3", "LIH", "X");
    karta(2, "A2", "BETA", 902, "5", "", "");
    karta(3, "B1", "GAMA", 901, "0");
    karta(12, "SKLADNP", "DELTA", 902, "1");
}

// "warehouse item" of the rows in their print order.
QStringList nacti(const stock::VolbyTiskuStavu& v, const QStringList& oznacene = {}, MemTable* cil = nullptr,
                  QString* chyba = nullptr)
{
    // The listing is loaded in a read-only transaction that ends with this function, while the
    // rows gathered in the memory table outlive it.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable vlastni(u("DatA11"));
    // A caller that wants to read more fields afterwards passes its own table; otherwise a local
    // one serves and is gone on return.
    MemTable& t = cil ? *cil : vlastni;
    const QString c = stock::NactiTiskStavu(tr, v, oznacene, t);
    if (chyba) *chyba = c;
    QStringList r;
    // The rows are read in the order the table holds them, without sorting here, so comparing the
    // lists also checks the print order.
    for (t.First(); !t.Eof(); t.Next())
        r << t.FieldByName(u("SKLAD")).AsString().trimmed() + u(" ") + t.FieldByName(u("CISLO")).AsString().trimmed();
    return r;
}

TEST(TiskStavu, TheTemplateIsTheFirstVariantCheckedThePricesAndTheTotals)
{
    struct Pripad { bool sd, pr, hm, pz, dod, soucty, in; int ceny; const char* sablona; };
    // The letters come from the first choice that is set, the digit is ceny + 1, and a closing S
    // needs both podleDodavatelu and jenSouctyDodavatelu. Excise, weight, suppliers and totals
    // with ceny 0 therefore give TSKARSD1S: SD wins over the others, yet the S stays.
    const Pripad pripady[] = {
        {false, false, false, false, false, false, false, 0, "TSKARST1"},
        {false, false, false, false, true, true, false, 2, "TSKARDO3S"},
        {false, false, false, false, true, false, false, 1, "TSKARDO2"},
        {false, false, false, false, false, true, false, 0, "TSKARST1"},   // totals alone need the suppliers
        {false, false, false, false, false, false, true, 1, "TSKARIN2"},
        {true, false, true, false, true, true, true, 0, "TSKARSD1S"},
        {false, true, true, true, false, false, false, 2, "TSKARPR3"},
        {false, false, true, true, true, false, false, 0, "TSKARHM1"},
        {false, false, false, true, true, false, true, 0, "TSKARPZ1"},
    };
    for (const Pripad& p : pripady) {
        stock::VolbyTiskuStavu v;
        v.spotrebniDan = p.sd;
        v.prirazka = p.pr;
        v.hmotnost = p.hm;
        v.poznamka = p.pz;
        v.podleDodavatelu = p.dod;
        v.jenSouctyDodavatelu = p.soucty;
        v.inventura = p.in;
        v.ceny = p.ceny;
        EXPECT_EQ(stock::SablonaStavu(v), u(p.sablona));
    }
}

TEST(TiskStavu, TheRangesSelectTheCardsWithTheirValuesBound)
{
    testsupport::UzivatelskyProgram p;
    data();
    stock::VolbyTiskuStavu v;
    // Warehouse 12 comes after 3, so the warehouses are ordered as numbers; as text, 12 would
    // stand before 2.
    EXPECT_EQ(nacti(v), (QStringList{u("1 A1"), u("2 A2"), u("3 B1"), u("12 SKLADNP")}));
    v.z.sklad2 = 2;   // a "to" alone is the top
    EXPECT_EQ(nacti(v), (QStringList{u("1 A1"), u("2 A2")}));
    // Each case starts from fresh choices. Without this the top of 2 would stay and meet the
    // bottom of 3 set next.
    v = {};
    v.z.sklad1 = 3;   // a "from" alone is the one warehouse
    EXPECT_EQ(nacti(v), QStringList{u("3 B1")});
    v = {};
    v.z.cislo1 = u("A");   // an item "from" alone is a beginning
    EXPECT_EQ(nacti(v), (QStringList{u("1 A1"), u("2 A2")}));
    v = {};
    v.z.stat1 = u("#");   // the items without the group
    // A1 falls out because it alone has a STAT1; the other cards were stored with an empty one.
    EXPECT_EQ(nacti(v), (QStringList{u("2 A2"), u("3 B1"), u("12 SKLADNP")}));
    v = {};
    v.z.nazev = u("' or 1=1 --");   // a text is a value, never a statement
    // Pasted into the statement, the text would close the quotes and let every card through. Bound
    // as a value it is a name no card has, so the list is empty.
    EXPECT_EQ(nacti(v), QStringList{});
    v = {};
    v.z.jenNenulove = true;
    // B1 was stored with quantity 0 and is the one card missing.
    EXPECT_EQ(nacti(v), (QStringList{u("1 A1"), u("2 A2"), u("12 SKLADNP")}));
    v = {};
    v.trideni = 1;   // warehouse, name
    v.podleDodavatelu = true;
    // Grouping by supplier must neither lose nor double a card, though both suppliers share one
    // NAZEV1. The order is not checked here, just the count.
    EXPECT_EQ(nacti(v).size(), 4);
}

TEST(TiskStavu, MarkedCardsAloneWhateverTheRangesAndTheExciseAtAFractionalRate)
{
    testsupport::UzivatelskyProgram p;
    data();
    stock::VolbyTiskuStavu v;
    v.oznacene = true;
    // No card lies in warehouses 5 to 9 and none is called NIC, so any card in the result can come
    // from the marks alone.
    v.z.sklad1 = 5;
    v.z.sklad2 = 9;
    v.z.nazev = u("NIC");
    v.z.sazbaSDL = 287.5;
    MemTable t(u("DatA11"));
    // A mark is the warehouse and the item joined by "++". The table is passed in because the
    // excise fields are read from it afterwards.
    EXPECT_EQ(nacti(v, {u("1++A1"), u("12++SKLADNP")}, &t), (QStringList{u("1 A1"), u("12 SKLADNP")}));
    // 3 x 0.4 x 287.50 of spirits
    t.First();
    // The first row is A1. A rate cut to whole crowns would give 3 x 0.4 x 287 = 344.40, so the
    // sum shows that the half crown is kept.
    EXPECT_EQ(t.FieldByName(u("KCSD")).AsCurrency().toString(2), u("345.00"));
    EXPECT_EQ(t.FieldByName(u("SAZBASDL")).AsCurrency().toString(2), u("287.50"));
    // as of today the same two cards
    v.z.keDni = programtime::today();
    // The date is set both as a value and as the text of the entry, so the two agree.
    v.datumText = v.z.keDni.toString(u("dd.MM.yyyy"));
    EXPECT_EQ(nacti(v, {u("1++A1"), u("12++SKLADNP")}), (QStringList{u("1 A1"), u("12 SKLADNP")}));
}

TEST(TiskStavu, SupplierTotalsPerSupplierNumberInRowsOfTheOwnConnection)
{
    testsupport::UzivatelskyProgram p;
    data();
    stock::VolbyTiskuStavu v;
    v.podleDodavatelu = true;
    v.jenSouctyDodavatelu = true;
    // A second connection to the same database file, used to look at S395 from outside while the
    // first one still has its work rows there.
    db::Database druha;
    druha.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        // The inner block bounds the life of this transaction. It must have ended before the last
        // count of S395, which expects no rows left.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        MemTable t(u("DatA11"));
        // An empty text means success. The test stops here on a message, as the rows below would
        // mean nothing.
        ASSERT_EQ(stock::NactiTiskStavu(tr, v, {}, t), QString());
        QStringList r;
        // KC is pieces times 10 and PKCD pieces times 24.2. Supplier 901 has 3 pieces, so 30.00
        // and 72.60; supplier 902 has 6, so 60.00 and 145.20.
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName(u("CISDOD")).AsString() + u(" ") + t.FieldByName(u("NAZEVDO")).AsString().trimmed() + u(" ")
                     + t.FieldByName(u("KC")).AsCurrency().toString(2) + u(" ") + t.FieldByName(u("PKCD")).AsCurrency().toString(2);
        // 901: 3 + 0 pieces, 902: 5 + 1; one name, two suppliers
        EXPECT_EQ(r, (QStringList{u("901 STEJNY NAZEV 30.00 72.60"), u("902 STEJNY NAZEV 60.00 145.20")}));
        // The count runs in the same transaction that loaded the listing, so it sees the work
        // rows: one for each of the four cards, although the printed result has two rows.
        db::Query q(tr, u("select count(*) from S395"));
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsInteger(), 4);
        // Asked while the transaction above is still open, so the zero shows that the rows are
        // hidden from the other connection and not merely cleared already.
        EXPECT_EQ(testsupport::orezaneRadky(druha, u("select count(*) from S395")), QStringList{u("0")});
    }
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select count(*) from S395")), QStringList{u("0")});
    druha.disconnect();
}

TEST(TiskStavu, EntriesThatCannotBeTakenAreSaid)
{
    struct Pripad { const char *sklad1, *sklad2, *datum; int dny; const char* zprava; };
    // Each row breaks one rule, and the last is a good entry, for which the message is empty. The
    // reversed range 999 to 1 and the number 100000 are refused for their values, "x" and the 32nd
    // of January for their text.
    const Pripad pripady[] = {
        {"999", "1", "", 0, "Chybně zadaný rozsah skladů !"},
        {"x", "", "", 0, "Chybně zadané číslo skladu !"},
        {"100000", "", "", 0, "Chybně zadané číslo skladu !"},
        {"", "", "32.1.2020", 0, "Chybně zadané datum stavu zásob !"},
        {"", "", "", -5, "Chybně zadaná doba obratu !"},
        {"1", "2", "", 30, ""},
    };
    for (const Pripad& p : pripady) {
        stock::VolbyTiskuStavu v;
        v.sklad1Text = u(p.sklad1);
        v.sklad2Text = u(p.sklad2);
        // toInt gives 0 for an empty text and for "x" alike, so the number cannot tell a missing
        // warehouse from a wrong one. That is why the check is given the texts too.
        v.z.sklad1 = v.sklad1Text.toInt();
        v.z.sklad2 = v.sklad2Text.toInt();
        v.datumText = u(p.datum);
        v.z.dnyObratu = p.dny;
        EXPECT_EQ(stock::KontrolaTiskuStavu(v), u(p.zprava)) << p.sklad1 << " " << p.datum;
    }
}

}   // namespace tiskstavu_test

namespace tiskstavu_test {

// The numbers on stock follow their card directly, whatever the order of the
// cards; an item not tracked by numbers gets none, even with S014 rows.
TEST(TiskStavu, TheSerialNumbersFollowTheirCardWhateverTheSort)
{
    testsupport::UzivatelskyProgram p;
    data();
    // TYP2 decides the wording of the number rows: '2' on A2 gives "výr.číslo", '4' on A1 gives
    // "výr.šarže". B1 is left without it, so its S014 row must not show.
    proved(u("update S010 set TYP2 = '2' where CISLO = 'A2'"));
    proved(u("update S010 set TYP2 = '4' where CISLO = 'A1'"));
    // Each text is a ready list of SQL values with its own quotes. The numbers of A2 go in as
    // SN-3, SN-1, SN-2, so sorting them by number would change the expected list.
    for (const char* r : {"2, 'A2', 'SN-3', 1, '2024-03-01'", "2, 'A2', 'SN-1', 2, '2024-02-01'", "2, 'A2', 'SN-2', 0, '2024-01-05'",
                          "1, 'A1', 'S-77', 3, '2024-04-04'", "3, 'B1', 'NIC', 1, '2024-01-01'"})
        proved(u("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ, DATPRIJ) values (%1)").arg(u(r)));
    // Every call loads the listing anew for one sort order and turns its rows into texts that can
    // be compared.
    const auto nactiCisla = [](int trideni) {
        stock::VolbyTiskuStavu v;
        v.trideni = trideni;
        v.evidCisla = true;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        MemTable t(u("DatA11"));
        // An ASSERT needs a function returning void, and this lambda returns a list, so a failure
        // is recorded here and the run goes on.
        EXPECT_EQ(stock::NactiTiskStavu(tr, v, QStringList(), t), QString());
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QString s = t.FieldByName(u("SKLAD")).AsString().trimmed() + u(" ") + t.FieldByName(u("CISLO")).AsString().trimmed();
            // A row with TYP2 "V" is a number row, which repeats the warehouse and item of its
            // card. Its text is spread over NAZEV and POPIS, and ZUSTSKUT holds the quantity of
            // that number.
            if (t.FieldByName(u("TYP2")).AsString() == u("V"))
                s += u(" ") + t.FieldByName(u("NAZEV")).AsString() + t.FieldByName(u("POPIS")).AsString() + u("=")
                     + t.FieldByName(u("ZUSTSKUT")).AsCurrency().toString(0);
            r << s;
        }
        return r;
    };
    // The card comes first, then its three numbers, including SN-2 with nothing left.
    const QStringList a2{u("2 A2"), u("2 A2 ** výr.číslo:SN-3=1"), u("2 A2 ** výr.číslo:SN-1=2"), u("2 A2 ** výr.číslo:SN-2=0")};
    const QStringList a1{u("1 A1"), u("1 A1 ** výr.šarže:S-77=3")};
    // by number, and by name with BETA before GAMA: the numbers stay under A2 in the database's order
    EXPECT_EQ(nactiCisla(0), a1 + a2 + (QStringList{u("3 B1"), u("12 SKLADNP")}));
    const QStringList podleNazvu = nactiCisla(1);
    // Four cards, three numbers of A2 and one of A1. A number row for B1 would make it nine.
    ASSERT_EQ(podleNazvu.size(), 8);
    // The whole text must match, so this finds the card's own row and not one of its number rows,
    // which begin the same way.
    const qsizetype i = podleNazvu.indexOf(u("2 A2"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(podleNazvu.mid(i, 4), a2);
    EXPECT_FALSE(podleNazvu.contains(u("3 B1 NIC=1")));
}

} // namespace tiskstavu_test
