// The item picker's search on a fresh firm with a few items and stock cards:
// what each search lists, the source and search mode it ends on, the widening
// attempts and their messages, and typed texts that must not break the statement.
#include <QDate>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/vyberpohybu.h"
#include "stock/sluzbyobchodu.h"

// Every name of this file lives in its namespace: the folder's files are compiled as one unit.
namespace vyber_test {

using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }

// One search and its expected outcome. The table fills the fields by position, so a field inserted
// in the middle shifts the values of the rows. The search starts on zdroj and f3 and should end on
// zdrojPo and f3Po, which differ after a widening: KLADIVO starts on source 0 and ends on 1.
struct Pripad {
    const char* nazev;
    int zdroj;
    int f3;
    const char* cislo = "";
    const char* jmeno = "";
    const char* popis = "";
    const char* cena = "";
    const char* carKod = "";
    // Runs after the settings are put back to their defaults, so a case states only what it
    // changes.
    std::function<void()> nastav = {};
    QStringList radky = {};       // "CISLO@SKLAD" of cards, "CISLO" of items, in their order
    int zdrojPo = 0;
    int f3Po = 0;
    QStringList zpravy = {};
    bool nalezenaFP = false;
};

// The expected rows of the cases rest on the items and cards inserted here. An item added to them
// can turn up in existing searches, above all in those that fall back to the first letter of a
// name.
class VyberPohybuTest : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the statements below need its database. TS001, TS002
        // and Volby are globals that outlive a test, so they are reset before the settings common
        // to the cases are made.
        FirmaTest::SetUp();
        RegistrujSluzbyObchodu();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        TS001.MistniSklady = QStringLiteral("1,2");
        TS001.TridSklad = 1;
        // Works whether or not warehouse 1 already exists: a row with the same SKLAD is updated
        // instead of a second one being added.
        proved(u("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)"));
        proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Prodejna', 1)"));
        polozka("ABC", "Abeceda", "1", 10, 12.1);
        // ABC has a card in warehouse 2 only, while the searches are made for warehouse 1.
        karta(2, "ABC", 5);
        // 125 is the price of SR6 without VAT and of SR8 with VAT, so "ŠROUB-125" finds one or the
        // other depending on TS001.BeznaPCena.
        polozka("SR6", "ŠROUB M6", "1", 125, 151.25);
        polozka("SR8", "ŠROUB M8", "1", 130, 125);
        karta(1, "SR6", 10);
        karta(1, "SR8", 10);
        // 12.5 is the price with VAT here and the price without VAT of POD below, so a search for
        // 12,50 has to compare both columns to list the two.
        polozka("MAT", "MATICE", "1", 10.33, 12.5, "8590001");
        polozka("POD", "PODLOŽKA", "1", 12.5, 15.13);
        karta(1, "MAT", 3);
        karta(1, "POD", 3);
        polozka("ON1", "O'NEIL", "1", 1, 1.21);
        karta(1, "ON1", 1);
        // KLA gets no card, so a search of the cards finds it only by widening to the stock items.
        polozka("KLA", "KLADIVO", "1", 200, 242);
        polozka("SLUZBA", "Montáž", "9", 500, 605);
        // By number T1 comes first, by description T2 does ("Doprava" before "Záruka"), which
        // makes the sorting by description visible in the result.
        polozka("T1", "Text jedna", "7", 0, 0, "", "Záruka 2 roky");
        polozka("T2", "Text dva", "7", 0, 0, "", "Doprava zdarma");
        // Production numbers of job 123: VP1 on stock, VP2 without stock, VP3 of another job.
        proved(u("insert into V046 (CISLOVP, ZAKAZKA) values ('VP1', 123)"));
        proved(u("insert into V046 (CISLOVP, ZAKAZKA) values ('VP2', 123)"));
        proved(u("insert into V046 (CISLOVP, ZAKAZKA) values ('VP3', 124)"));
        for (const char* c : {"VP1", "VP2", "VP3"}) polozka(c, "Výrobek", "1", 1, 1.21);
        karta(1, "VP1", 1);
        karta(1, "VP2", 0);
        karta(1, "VP3", 1);
    }
    void TearDown() override
    {
        // Keeps an option switched on by a case, such as HledaniBezCeny, from reaching later
        // tests.
        Volby = InstallOptions{};
        FirmaTest::TearDown();
    }

    void polozka(const char* cislo, const char* nazev, const char* druh, double pcena, double pcenad,
                 const char* carKod = "", const char* popis = "")
    {
        // The values go in as parameters, so the apostrophe of O'NEIL needs no escaping.
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD, CARKOD)"
                 " values (:C, :N, :P, 'ks', :D, '30', '2', :PC, :PCD, :K)"),
               [&](db::Query& q) {
                   q.ParamByName("C").setString(u(cislo));
                   q.ParamByName("N").setString(u(nazev));
                   q.ParamByName("P").setString(u(popis));
                   q.ParamByName("D").setString(u(druh));
                   q.ParamByName("PC").setCurrency(Currency::fromDouble(pcena));
                   q.ParamByName("PCD").setCurrency(Currency::fromDouble(pcenad));
                   q.ParamByName("K").setString(u(carKod));
               });
    }
    void karta(int sklad, const char* cislo, int mnoz)
    {
        proved(u("insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA) values (:S, :C, :M, 0, 5)"), [&](db::Query& q) {
            q.ParamByName("S").setInteger(sklad);
            q.ParamByName("C").setString(u(cislo));
            q.ParamByName("M").setCurrency(Currency::fromInt(mnoz));
        });
    }

    // Line and document head share warehouse 1, so a card in warehouse 2 counts as lying elsewhere
    // and brings up the message about another warehouse.
    static ZadaniVyberuPohybu zadani(const Pripad& c)
    {
        ZadaniVyberuPohybu z;
        z.zdroj = c.zdroj;
        z.f3 = c.f3;
        z.cislo = u(c.cislo);
        z.nazev = u(c.jmeno);
        z.popis = u(c.popis);
        z.cena = u(c.cena);
        z.carKod = u(c.carKod);
        z.skladRadku = 1;
        z.skladHlavy = 1;
        z.typ = QStringLiteral("PR");
        z.dph1 = 12;
        z.dph2 = 21;
        z.dph3 = 10;
        return z;
    }

    // Reads the rows in table order, so a comparison checks the sorting too. A table that was not
    // opened gives an empty list, just like a search without rows. The "@" part appears only where
    // the result has a SKLAD field, which tells cards from items.
    static QStringList radky(MemTable& t)
    {
        QStringList r;
        if (!t.isActive()) return r;
        for (t.First(); !t.Eof(); t.Next()) {
            QString s = t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
            if (t.hasField(QStringLiteral("SKLAD"))) s += QLatin1Char('@') + t.FieldByName(QStringLiteral("SKLAD")).AsString();
            r << s;
        }
        return r;
    }
};

// The nastav functions change the global settings only when the test runs them, not when the table
// is built. Widening by name, traced: no name matches MXYZ, so its first letter finds MATICE.
// ŠROUB-125 is split at the minus into a name and a price, unless HledaniBezCeny keeps it whole;
// then nothing matches and Š finds both screws.
std::vector<Pripad> pripady()
{
    const QString jinySklad = u("Položka \"ABC\" na skladě 1 neexistuje,\rale byla nalezena na jiném skladě !");
    return {
        {"a number on another warehouse only: that card and the message", 0, 0, "ABC", "", "", "", "", {},
         {u("ABC@2")}, 0, 0, {jinySklad}},
        {"a number on the document's warehouse: no message", 0, 0, "sr", "", "", "", "", {},
         {u("SR6@1"), u("SR8@1")}, 0, 0, {}},
        {"a number contained, by its leading star", 0, 0, "*R8", "", "", "", "", {}, {u("SR8@1")}, 0, 0, {}},
        {"a name found only among the stock items", 0, 1, "", "kladivo", "", "", "", {}, {u("KLA")}, 1, 1,
         {u("Skladová karta \"KLADIVO\" na skladě 1 neexistuje,\rzobrazeny existující položky !")}},
        {"a name found by its first letter: no message", 0, 1, "", "MXYZ", "", "", "", {}, {u("MAT@1")}, 0, 1, {}},
        {"a name with a price after the minus: the sale price", 0, 1, "", "ŠROUB-125", "", "", "", {},
         {u("SR6@1")}, 0, 1, {}},
        {"a name with a price, sale prices with VAT the usual ones", 0, 1, "", "šroub-125", "", "", "",
         [] { TS001.BeznaPCena = 1; }, {u("SR8@1")}, 0, 1, {}},
        // No name holds the minus: its first letter finds both.
        {"a name with a minus kept whole when the installation searches without prices", 0, 1, "", "ŠROUB-125", "",
         "", "", [] { Volby.HledaniBezCeny = true; }, {u("SR6@1"), u("SR8@1")}, 0, 1, {}},
        {"a name without diacritics finds its accented form", 0, 1, "", "PODLOZKA", "", "", "", {}, {u("POD@1")},
         0, 1, {}},
        {"a name with an apostrophe", 0, 1, "", "O'NEIL", "", "", "", {}, {u("ON1@1")}, 0, 1, {}},
        {"a price with a decimal comma: with or without VAT", 0, 3, "", "", "", "12,50", "", {},
         {u("MAT@1"), u("POD@1")}, 0, 3, {}},
        {"a barcode", 0, 8, "", "", "", "", "8590001", {}, {u("MAT@1")}, 0, 8, {}},
        {"the exact number of an invoicing item on the stock cards", 0, 0, "SLUZBA", "", "", "", "", {},
         {u("SLUZBA")}, 2, 9, {}, true},
        {"a job's production numbers, the cards with stock only", 0, 0, "+123", "", "", "", "", {}, {u("VP1@1")}, 0,
         12, {}},
        {"a job without production numbers lists nothing", 0, 0, "+999", "", "", "", "", {}, {}, 0, 0, {}},
        {"every text item, in the order of invoicing items by description", 3, 2, "", "", "*", "", "",
         [] { TS001.TridFPolPop = 2; }, {u("T2"), u("T1")}, 3, 2, {}},
        // The user's warehouse list holding no warehouse: no card, so the stock items.
        {"the user's warehouse list holding no warehouse", 0, 0, "SR", "", "", "", "",
         [] {
             // The list "x" names no warehouse, so no card can match although SR6 and SR8 have
             // cards in warehouse 1. The search then moves on to the items and ends on source 1.
             TS001.VzdalSklad = 1;
             TS001.S011_Mistni = 2;
             TS002.SeznamSkladu2 = QStringLiteral("x");
         },
         {u("SR6"), u("SR8")}, 1, 0, {u("Skladová karta \"SR\" na skladě 1 neexistuje,\rzobrazeny existující položky !")}},
        {"the user's warehouse list limits the cards", 0, 0, "ABC", "", "", "", "",
         [] {
             // The card of ABC lies in warehouse 2, outside the list "1". The first case finds
             // that card because it sets no list.
             TS001.VzdalSklad = 1;
             TS001.S011_Mistni = 2;
             TS002.SeznamSkladu2 = QStringLiteral("1");
         },
         {u("ABC")}, 1, 0, {u("Skladová karta \"ABC\" na skladě 1 neexistuje,\rzobrazeny existující položky !")}},
        // Bad input: nothing but an empty picker, never an error of the statement.
        {"twenty digits as a price", 0, 3, "", "", "", "12345678901234567890", "", {}, {}, 0, 3, {}},
        {"letters as a price", 0, 3, "", "", "", "abc", "", {}, {}, 0, 3, {}},
        {"a name of 300 characters", 0, 1, "", "x", "", "", "", {}, {}, 0, 1, {}},
        {"apostrophes and a comment in a number", 0, 0, "' or 1=1 --", "", "", "", "", {}, {}, 0, 0, {}},
    };
}

TEST_F(VyberPohybuTest, EachSearchListsItsRowsWidensAndTellsAsItShould)
{
    // The settings changed by some nastav are put back before each case, or they would leak into
    // the next one. A new case that changes another field of TS001 or TS002 needs that field reset
    // here as well.
    for (Pripad c : pripady()) {
        SCOPED_TRACE(c.nazev);
        TS001.BeznaPCena = 0;
        TS001.VzdalSklad = 0;
        TS001.S011_Mistni = 1;
        TS001.TridFPolPop = 0;
        TS002.SeznamSkladu2.clear();
        Volby = InstallOptions{};
        if (c.nastav) c.nastav();
        ZadaniVyberuPohybu z = zadani(c);
        // This case is recognised by its name, so renaming it in the table alone would quietly
        // search for its placeholder "x" instead.
        if (QLatin1String(c.nazev) == QLatin1String("a name of 300 characters")) z.nazev = QString(300, QLatin1Char('X'));
        // The table and the messages are new for each case, because a search can leave earlier
        // rows standing, as the next test shows.
        MemTable cil{QStringLiteral("VYBER")};
        TDotazyBezObsluhy dotazy;
        VysledekVyberuPohybu v;
        // Bad input has to end in an empty picker, so an exception fails the test. Being an
        // ASSERT, it also stops the cases that follow.
        ASSERT_NO_THROW(v = HledejPolozky(dm.pFIBDBData, z, cil, dotazy));
        EXPECT_EQ(radky(cil), c.radky);
        EXPECT_EQ(v.radku, c.radky.size());
        EXPECT_EQ(v.zdroj, c.zdrojPo);
        EXPECT_EQ(v.f3, c.f3Po);
        EXPECT_EQ(dotazy.texty, c.zpravy);
        EXPECT_EQ(v.nalezenaFP, c.nalezenaFP);
    }
}

TEST_F(VyberPohybuTest, NothingTypedAsksNothingAndLeavesTheRowsAlone)
{
    MemTable cil{QStringLiteral("VYBER")};
    TDotazyBezObsluhy dotazy;
    Pripad c{"", 0, 0};
    c.cislo = "SR";
    // Fills the table with SR6 and SR8, the rows that the empty search must then leave in place.
    HledejPolozky(dm.pFIBDBData, zadani(c), cil, dotazy);
    ASSERT_EQ(cil.RecordCount(), 2);
    c.cislo = "";
    const VysledekVyberuPohybu v = HledejPolozky(dm.pFIBDBData, zadani(c), cil, dotazy);
    // The count belongs to this search and not to the table, so it is 0 while two rows remain.
    EXPECT_EQ(v.radku, 0);
    EXPECT_EQ(cil.RecordCount(), 2);
    EXPECT_TRUE(dotazy.texty.isEmpty());
}

TEST(VyberPohybuSloupce, TheColumnsShownFollowTheClassSourceAndMode)
{
    // This test has no fixture to reset the global settings, so it clears what an earlier test may
    // have left in them.
    TS001 = TS001Rec{};
    const QStringList pole = {u("SKLAD"), u("CISLO"), u("ZUST"), u("ZUSTSKUT"), u("CENA"), u("PCENA"), u("PCENAD"),
                              u("MNOZREZ"), u("SK"), u("STAT1"), u("POZNAMKA1"), u("SAZBADPH"), u("POZNAMKA")};
    // Keeps the visible columns in the order SloupceVyberu returns them, so the comparisons below
    // fix the order as well as the choice.
    const auto vid = [&](const char* typ, int zdroj, int f3, bool vomo) {
        QStringList v;
        for (const SloupecVyberu& s : SloupceVyberu(pole, u(typ), zdroj, f3, vomo))
            if (s.viditelny) v << s.pole;
        return v;
    };
    // A sale: no purchase price, its VAT rate; "POZNAMKA" is no "POZNAMKA1".
    EXPECT_EQ(vid("PR", 0, 0, false), (QStringList{u("SKLAD"), u("CISLO"), u("ZUSTSKUT"), u("PCENA"), u("PCENAD"),
                                                   u("MNOZREZ"), u("SK"), u("POZNAMKA1"), u("SAZBADPH")}));
    // A receipt from invoicing items: neither sale prices, nor the note, nor the codes.
    EXPECT_EQ(vid("NA", 2, 0, false), (QStringList{u("SKLAD"), u("CISLO"), u("ZUSTSKUT"), u("CENA"), u("SAZBADPH")}));
    // The consignment list: no warehouse; wholesale prices show the statistics column.
    EXPECT_EQ(vid("PV", 0, 21, true), (QStringList{u("CISLO"), u("ZUSTSKUT"), u("PCENAD"), u("POZNAMKA1")}));
    // PCENA is hidden here as in the consignment list above, also called with vomo true, while
    // PCENAD stays. STAT1 and SK are shown here but not in that list.
    EXPECT_EQ(vid("IN", 0, 0, true), (QStringList{u("SKLAD"), u("CISLO"), u("ZUSTSKUT"), u("PCENAD"), u("SK"),
                                                  u("STAT1"), u("POZNAMKA1")}));
    // The same call hid CENA in the first check of this test; this setting alone brings it back
    // for a sale.
    TS001.ZobrCenPor = 1;
    EXPECT_TRUE(vid("PR", 0, 0, false).contains(u("CENA")));
}

} // namespace vyber_test
