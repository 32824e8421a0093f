// The issue plan of a production stage and the purchase prices of the orders'
// material over the firm database of a fresh installation.
#include "production/planvydeje.h"
#include <tuple>
#include "shared/firmatest.h"

namespace {

struct PlanVydejeTest : firmatest::FirmaTest {
    // The number serves as the name too, and the description is derived from it. The tests give
    // type "2" to the items that have a bill of their own. The price must be readable as a number,
    // since the parsed result is dereferenced unchecked.
    void polozka(const char* cislo, const char* typ1 = "1", const char* cena = "0")
    {
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1, CENA) values (:C, :C, :P, 'ks', :T, :CE)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("P").setString(QStringLiteral("popis ") + QString::fromLatin1(cislo));
            q.ParamByName("T").setString(QString::fromLatin1(typ1));
            q.ParamByName("CE").setCurrency(*Currency::parse(QString::fromLatin1(cena)));
        });
    }
    // `poradi` is the production step at which the component is used; a 0 leaves the component at
    // the step of the item it goes into.
    void radekKusovniku(const char* vys, const char* niz, const char* mnoz, int poradi)
    {
        proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, PORADI) values (:V, '1', :N, 'ks', :M, 1, :P)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(QString::fromLatin1(vys));
                   q.ParamByName("N").setString(QString::fromLatin1(niz));
                   // Quantities may be written with a decimal comma: the "0,5" of lacquer is read
                   // as 0.5.
                   q.ParamByName("M").setCurrency(*Currency::parse(QString::fromLatin1(mnoz)));
                   q.ParamByName("P").setInteger(poradi);
               });
    }
    // The table: boards and legs at step 31 (the legs' screws stay at the legs' step), lacquer at 32; the bench: boards.
    void kusovniky()
    {
        for (const char* c : {"PRKNO", "LAK", "SROUB"}) polozka(c);
        polozka("NOHA", "2");
        polozka("STUL", "2");
        polozka("LAVICE", "2");
        radekKusovniku("STUL", "PRKNO", "3", 31);
        radekKusovniku("STUL", "NOHA", "4", 31);
        radekKusovniku("STUL", "LAK", "0,5", 32);
        // With step 0 the screws are counted where the legs are used, at 31: 4 legs of 4 screws
        // make 16 for a table.
        radekKusovniku("NOHA", "SROUB", "4", 0);
        radekKusovniku("LAVICE", "PRKNO", "2", 31);
    }
    // Flattens a plan for comparison: first the column names joined by commas, then each row as
    // its order and its quantities to one decimal, in the order of the columns.
    static QStringList text(const planvydeje::PlanVydeje& p)
    {
        QStringList t{p.sloupce.join(',')};
        for (const auto& r : p.radky) {
            QStringList m{r.cisloVP};
            for (Currency c : r.mnoz) m << c.toString(1);
            t << m.join('|');
        }
        return t;
    }
};

} // namespace

TEST(PlanVydeje, TheStageOfAnEntryAndTheColumnOfAComponent)
{
    // The stage is the number that opens the entry, leading blanks allowed; no number, a zero or a
    // negative one all give 0.
    struct { const char* polozka; int etapa; } etapy[] = {{"31 Lakovna", 31}, {" 5 Pila", 5}, {"", 0}, {"ab", 0}, {" 0 Nic", 0}, {"-3", 0}};
    for (const auto& e : etapy) EXPECT_EQ(planvydeje::EtapaZTextu(QString::fromUtf8(e.polozka)), e.etapa) << e.polozka;
    // The name is a "P", the first three characters and then the seventh to eleventh: ABC and
    // DEFGH remain, while 123 and IJ drop out. A shorter number such as PRKNO keeps just its first
    // three.
    EXPECT_EQ(planvydeje::NazevSloupce("ABC123DEFGHIJ"), "PABCDEFGH");
    EXPECT_EQ(planvydeje::NazevSloupce("PRKNO"), "PPRK");
}

// Two orders at stage 31: a column per component in item order, a row per order, the last row the sums;
// the semi-product's screws counted at its step; another stage and a stage of no work.
TEST_F(PlanVydejeTest, TheStageIsSummedPerOrderAndComponent)
{
    // The rows go in before the transaction below is started, as that one is read-only and could
    // not write them.
    kusovniky();
    proved("insert into VC10 (PORADI, POPIS) values (31, 'Montáž')");
    proved("insert into VC10 (PORADI, POPIS) values (5, 'Pila')");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The stages come sorted by number, not in the order of insertion, with one-digit numbers
    // padded by a blank; EtapaZTextu reads this form back.
    EXPECT_EQ(planvydeje::Etapy(tr), (QStringList{" 5 Pila", "31 Montáž"}));
    const planvydeje::PlanVydeje p = planvydeje::Spocti(tr, {"STUL", "LAVICE"}, 31, 31);
    ASSERT_TRUE(p.zprava.isEmpty()) << p.zprava.toStdString();
    // The legs get no column of their own, as they are replaced by their screws. The bench has
    // none, so its row holds 0.0 to stay in line with the columns.
    EXPECT_EQ(text(p), (QStringList{"PPRK,PSRO", "STUL|3.0|16.0", "LAVICE|2.0|0.0", "CELKEM|5.0|16.0"}));
    ASSERT_EQ(p.slozky.size(), 2u);
    EXPECT_EQ(p.slozky[1].cislo, "SROUB");
    EXPECT_EQ(p.slozky[1].popis, "popis SROUB");
    // A component carries its total over all the orders, the same 16 as in the last row.
    EXPECT_EQ(p.slozky[1].mnoz, Currency::fromInt(16));
    EXPECT_EQ(p.seznamVP, "STUL,LAVICE");
    EXPECT_EQ(text(planvydeje::Spocti(tr, {"STUL", "LAVICE"}, 32, 32)), (QStringList{"PLAK", "STUL|0.5", "LAVICE|0.0", "CELKEM|0.5"}));
    // A stage without work gives no columns, hence the empty first entry, but the order and the
    // row of sums are still there.
    EXPECT_EQ(text(planvydeje::Spocti(tr, {"STUL"}, 40, 40)), (QStringList{"", "STUL", "CELKEM"}));
}

// Two components agreeing in the characters of the column name keep two columns.
TEST_F(PlanVydejeTest, TwoComponentsOfOneColumnNameKeepTheirOwnColumns)
{
    // The two numbers differ only in characters four to six, which the column name leaves out, so
    // both come to PABCXYZ.
    polozka("ABC001XYZ");
    polozka("ABC002XYZ");
    polozka("V", "2");
    radekKusovniku("V", "ABC001XYZ", "1", 31);
    radekKusovniku("V", "ABC002XYZ", "2", 31);
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The second column is told apart by a suffix, and the quantities 1 and 2 are not added
    // together.
    EXPECT_EQ(text(planvydeje::Spocti(tr, {"V"}, 31, 31)), (QStringList{"PABCXYZ,PABCXYZ_2", "V|1.0|2.0", "CELKEM|1.0|2.0"}));
}

// The orders' material with group 3 but no wages; an item's purchase receipts newest first, the price in the
// received invoice's currency, a sale and a cancelled receipt left out.
TEST_F(PlanVydejeTest, ThePurchasePricesOfTheOrdersMaterial)
{
    polozka("M", "1", "12");
    // Naming std::tuple in the first entry fixes the element type, which lets the others be plain
    // braces.
    for (const auto& [skup, cislo, mnoz] : {std::tuple{"A", "M", "2"}, {"3", "X", "1"}, {"9", "W", "5"}})
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values ('P1', :S, :C, :C, 'ks', :M)", [&](db::Query& q) {
            q.ParamByName("S").setString(QString::fromLatin1(skup));
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("M").setCurrency(*Currency::parse(QString::fromLatin1(mnoz)));
        });
    proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ) values ('P2', 'B', 'M', 'M', 'ks', 3)");
    proved("insert into H021 (FAKTURA, MENA, KURZ) values (77, 'EUR', 25)");
    proved("insert into S021 (DOKLAD, FAKTURA, NAZEVDO) values (1, 77, 'Dodavatel EU')");
    proved("insert into S021 (DOKLAD, NAZEVDO) values (2, 'Domácí')");
    // Line numbers run on across both documents, so no two movements share one.
    int radek = 0;
    const auto pohyb = [&](int doklad, const char* datum, const char* typ, const char* bs, const char* cena) {
        // The second arg() call fills the remaining markers by their number, not by their place in
        // the text: the line number is passed last and goes to %6, although that stands second.
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, SKLAD, CISLO, MNOZ, CENA) values (%1, %6, '%2',"
                              " '10', '%3', '%4', 1, 'M', 1, %5)").arg(doklad).arg(QLatin1String(datum), QLatin1String(typ),
                                                                     QLatin1String(bs), QLatin1String(cena), QString::number(++radek)));
    };
    pohyb(1, "2026-11-02", "NA", "N", "250");
    pohyb(2, "2026-12-01", "VY", "N", "11");
    // This movement and the next are later than the two expected ones, so if either were let
    // through it would head the list.
    pohyb(2, "2026-12-05", "PR", "N", "99");
    pohyb(2, "2026-12-06", "NA", "S", "98");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    QStringList t;
    for (const auto& x : planvydeje::PolozkyCen(tr, {"P1", "P2"})) t << x.cislo + '|' + x.cena.toString(0) + '|' + x.mnoz.toString(0);
    // M is summed over both orders, 2 and 3 making 5, at the price of its item record; X has no
    // such record and shows 0.
    EXPECT_EQ(t, (QStringList{"M|12|5", "X|0|1"}));
    t.clear();
    for (const auto& n : planvydeje::Nakupy(tr, "M"))
        t << QStringList{QString::number(n.doklad), n.cena.toString(0), n.cenaCM.toString(2), n.mena, n.nazevDO}.join('|');
    // The price in foreign currency is the receipt's price divided by the invoice's rate, 250 / 25
    // = 10.00; document 2 has no invoice, so it shows 0.00 and no currency.
    EXPECT_EQ(t, (QStringList{"2|11|0.00||Domácí", "1|250|10.00|EUR|Dodavatel EU"}));
}
