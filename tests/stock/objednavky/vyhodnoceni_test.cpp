// The evaluations of the orders received on a fresh firm: what must be
// ordered against the cards' actual stock, the open orders with and without
// the settled ones, the line's own delivery term, the sales evaluation's gain
// and the values typed reaching the database only as bound parameters.
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/firmatest.h"
#include "stock/objednavky/vyhodnoceniobjednavek.h"
#include "support/castky.h"

namespace vyhodnoceni_test {

using namespace stock::objednavky;
using testsupport::kc;

// Two orders carry the cases: 11 is open, with lines that differ by stock, card and delivery, and
// 12 is settled. Each test sets one ZadaniVyhodnoceni and compares the rows it yields as text, so
// a changed quantity, price or date in SetUp shifts the expected rows of several tests at once.
class VyhodnoceniTest : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The last date decides who is a new customer in the sales representative evaluation: for
        // the year 2024 Beta (10.2.2024) falls inside the range and Alfa (1.6.2023) outside.
        proved("insert into H031 (CISLO, NAZEV, NAZEV1, DATUMZAP) values (7, 'Dodavatel Zeta', 'Dodavatel Zeta', '2024-01-05')");
        proved("insert into H031 (CISLO, NAZEV, NAZEV1, DATUMZAP) values (8, 'Alfa', 'Alfa', '2023-06-01')");
        proved("insert into H031 (CISLO, NAZEV, NAZEV1, DATUMZAP) values (9, 'Beta', 'Beta', '2024-02-10')");
        // Only B points to supplier 7, Dodavatel Zeta; A and D carry 0, and C is left out of both
        // S010 and S011. The listing by suppliers therefore has items with a blank supplier name.
        for (const char* c : {"A", "B", "D"})
            proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, CISDOD) values ('%1', 'Pol %1', 'ks', %2)")
                       .arg(QLatin1String(c))
                       .arg(QLatin1String(c) == QLatin1String("B") ? 7 : 0));
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, POLOHA) values (1, 'A', 'Pol A', 'ks', 5, 'R1')");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, POLOHA) values (1, 'B', 'Pol B', 'ks', 4, 'R2')");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'D', 'Pol D', 'ks', 0)");
        proved("insert into SC08 (KOD, NAZEV) values (3, 'Novák')");
        hlava(11, "Alfa", "2024-03-01", nullptr, "2024-04-30");
        hlava(12, "Beta", "2024-03-02", "2024-03-20", "2024-04-30");
        // 11: A 5 of stock 5, B 5 of stock 4, C 2 without a card, D delivered in full
        radek(11, 1, "A", "5", "0", "100", "2024-03-10");
        radek(11, 2, "B", "5", "0", "50");
        radek(11, 3, "C", "2", "0", "10");
        radek(11, 4, "D", "3", "3", "10");
        // 12 settled: A 1 open
        radek(12, 1, "A", "1", "0", "100");
    }
    // A null vyriz leaves the order open. The date is quoted before it is inserted, because the
    // word null must reach the statement without quotes. The number also forms the order number,
    // so 11 gives 'PO-11', the value the sales evaluation later pairs documents by.
    void hlava(int cislo, const char* nazev, const char* datum, const char* vyriz, const char* termin)
    {
        proved(QStringLiteral("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, KODOZ, DATVYRIZ, TERMIN, CISLOOBJ) "
                              "values (%1, 1, '%2', '%3', '%3', 3, %4, '%5', 'PO-%1')")
                   .arg(cislo)
                   .arg(QLatin1String(datum), QLatin1String(nazev),
                        vyriz ? QStringLiteral("'%1'").arg(QLatin1String(vyriz)) : QStringLiteral("null"), QLatin1String(termin)));
    }
    // The one price goes into both PCENA and PCENAD, so these rows cannot show which of the two an
    // evaluation takes. Without terminB the line's own term is null and the head's term applies.
    void radek(int obj, int r, const char* cislo, const char* mnoz, const char* dod, const char* cena, const char* terminB = nullptr)
    {
        proved(QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TERMINB) "
                              "values (%1, %2, 1, '%3', 'Pol %3', 'ks', %4, %5, %6, %6, %7)")
                   .arg(obj)
                   .arg(r)
                   .arg(QLatin1String(cislo), QLatin1String(mnoz), QLatin1String(dod), QLatin1String(cena),
                        terminB ? QStringLiteral("'%1'").arg(QLatin1String(terminB)) : QStringLiteral("null")));
    }
    // The rows as "column|column…" of the columns asked.
    QStringList radky(Vyhodnoceni v, const ZadaniVyhodnoceni& z, const QStringList& sloupce)
    {
        MemTable t(QStringLiteral("T"));
        // The rows are loaded into the memory table inside the read and walked only after it ends.
        // An exception from the load passes through to the caller.
        VCteniFirmy([&](db::Transaction& tr) { return NactiVyhodnoceni(tr, v, z, t); });
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList b;
            // A null comes out as an empty string, so a missing value shows as two adjoining bars,
            // as in "C|2||Novák". Trimming keeps trailing blanks of a column from deciding a
            // comparison.
            for (const QString& s : sloupce) b << t.FieldByName(s).AsString().trimmed();
            r << b.join(QLatin1Char('|'));
        }
        return r;
    }
};

TEST_F(VyhodnoceniTest, WhatMustBeOrderedListsWhatTheOpenLinesAskBeyondTheActualStock)
{
    // The summary also depends on order 12 being left out: with its 1 piece, A would be asked for
    // 6 against a stock of 5 and would appear in the list.
    ZadaniVyhodnoceni z;
    // Summary: A 5 of 5 no, B 5 of 4 yes, C without a card counts 0, D delivered.
    EXPECT_EQ(radky(Vyhodnoceni::CoObjednat, z, {"CISLO", "MNOZ", "ZUSTSKUT"}),
              (QStringList{"B|5|4", "C|2|0"}));
    EXPECT_EQ(SestavaVyhodnoceni(Vyhodnoceni::CoObjednat, z), "TPROBJ31");
    // By suppliers every open item of an unsettled order, the supplier's name first.
    z.volba = 2;
    // Stock plays no part in this choice: A is listed although its 5 pieces cover the 5 ordered. D
    // stays out because 3 of 3 are delivered.
    EXPECT_EQ(radky(Vyhodnoceni::CoObjednat, z, {"NAZEVDOD", "CISLO"}),
              (QStringList{"|A", "|C", "Dodavatel Zeta|B"}));
    EXPECT_EQ(SestavaVyhodnoceni(Vyhodnoceni::CoObjednat, z), "TPROBJ33");
    // The supplier filter finds "zeta" within "Dodavatel Zeta", so it matches a part of the name
    // and ignores case.
    z.nazevDod = QStringLiteral("zeta");
    EXPECT_EQ(radky(Vyhodnoceni::CoObjednat, z, {"CISLO"}), QStringList{"B"});
    // Detailed: per order.
    z = {};
    z.volba = 1;
    z.sklad1 = QStringLiteral("1");
    EXPECT_EQ(radky(Vyhodnoceni::CoObjednat, z, {"EVIDCIS", "CISLO"}), (QStringList{"11|B", "11|C"}));
    // All lines lie in warehouse 1, so a limit of 2 must leave nothing.
    z.sklad1 = QStringLiteral("2");
    EXPECT_TRUE(radky(Vyhodnoceni::CoObjednat, z, {"CISLO"}).isEmpty());
}

TEST_F(VyhodnoceniTest, OpenOrdersLeaveTheSettledOutUnlessAskedAndTheLinesTermDecides)
{
    ZadaniVyhodnoceni z;
    z.volba = 3;   // per customers' orders
    // STAV is the stock on the card, 4 for B, and stays empty for C, which has no card. A is
    // listed here although its stock suffices, since this evaluation asks only what is still
    // undelivered.
    EXPECT_EQ(radky(Vyhodnoceni::Nevyrizene, z, {"NAZEVDO", "EVIDCIS", "CISLO", "MNOZPOZ", "STAV", "NAZEVOZ"}),
              (QStringList{"Alfa|11|A|5|5|Novák", "Alfa|11|B|5|4|Novák", "Alfa|11|C|2||Novák"}));
    EXPECT_EQ(SestavaVyhodnoceni(Vyhodnoceni::Nevyrizene, z), "TPROBJ41G");
    z.vcetneVyrizenych = true;
    EXPECT_EQ(radky(Vyhodnoceni::Nevyrizene, z, {"EVIDCIS", "CISLO"}), (QStringList{"11|A", "11|B", "11|C", "12|A"}));
    // The line's term 10.3. is outside 1.-30.4. though its head's term is inside.
    z.termin1 = QDate(2024, 4, 1);
    z.termin2 = QDate(2024, 4, 30);
    // B and C have no term of their own, so the head's 30.4. counts for them; it equals the upper
    // limit, which shows that the range includes its last day.
    EXPECT_EQ(radky(Vyhodnoceni::Nevyrizene, z, {"EVIDCIS", "CISLO"}), (QStringList{"11|B", "11|C", "12|A"}));
    // Only the marked order; by location the report's own layout.
    z = {};
    z.trideni = 2;
    z.oznacene = {12};
    // The reset above also cleared this flag. It is set again because the marked order 12 is
    // settled.
    z.vcetneVyrizenych = true;
    EXPECT_EQ(radky(Vyhodnoceni::Nevyrizene, z, {"NAZEVDO", "CISLO", "POLOHA"}), QStringList{"Beta|A|R1"});
    EXPECT_EQ(SestavaVyhodnoceni(Vyhodnoceni::Nevyrizene, z), "TPROBJ41P");
}

TEST_F(VyhodnoceniTest, TypedValuesAreBoundAndAWrongNumberIsRefused)
{
    ZadaniVyhodnoceni z;
    // An apostrophe is a value, not a statement's end.
    z.nazevDO = QStringLiteral("Al'fa') or (1=1");
    // Bound as a value, the whole text is just a customer name that no order has, hence no rows.
    EXPECT_TRUE(radky(Vyhodnoceni::Nevyrizene, z, {"CISLO"}).isEmpty());
    z.nazevDO = QStringLiteral("alf");
    z.nazev = QStringLiteral("pol b");
    // Both filters must hold together: "alf" alone would leave A, B and C of order 11, and "pol b"
    // narrows them to B. Neither depends on case.
    EXPECT_EQ(radky(Vyhodnoceni::Nevyrizene, z, {"CISLO"}), QStringList{"B"});
    z = {};
    z.kodOZ1 = QStringLiteral("3 or 1=1");
    MemTable t(QStringLiteral("T"));
    EXPECT_THROW(VCteniFirmy([&](db::Transaction& tr) { return NactiVyhodnoceni(tr, Vyhodnoceni::Nevyrizene, z, t); }),
                 std::invalid_argument);
    // Called directly with the same wrong number, the builder does not throw; it returns an empty
    // radky. The exception is seen only when the evaluation is loaded.
    const DotazVyhodnoceni d = DotazVyhodnoceni_(Vyhodnoceni::Nevyrizene, z);
    EXPECT_TRUE(d.radky.isEmpty());
}

TEST_F(VyhodnoceniTest, BySalesRepresentativeANewCustomerIsOneEnteredWithinTheRange)
{
    // The orders hold no customer number, only the name, which equals the one in H031. The
    // delivered line D still adds its 3×10 to KCBD, so the value is of what was ordered, not of
    // what remains open.
    ZadaniVyhodnoceni z;
    z.datum1 = QDate(2024, 1, 1);
    z.datum2 = QDate(2024, 12, 31);
    // 11: 5×100 + 5×50 + 2×10 + 3×10; the settled 12 counts too
    EXPECT_EQ(radky(Vyhodnoceni::PodleOZ, z, {"KODOZ", "NAZEVDO", "EVIDCIS", "KCBD", "POCETN"}),
              (QStringList{"3|Alfa|11|800|0", "3|Beta|12|100|1"}));
    // Without a date range no customer counts as new, so Beta's POCETN falls from 1 to 0 while
    // both orders stay listed.
    z.datum1 = {};
    z.datum2 = {};
    EXPECT_EQ(radky(Vyhodnoceni::PodleOZ, z, {"EVIDCIS", "POCETN"}), (QStringList{"11|0", "12|0"}));
}

TEST(PrirazkaProdeje, GainAndPercentagesWithAZeroDivisorGiveZero)
{
    // The inputs are sale, cost and additional cost. prirZ is sale less cost, prirC also subtracts
    // the additional cost. With zProdejni the percentages are taken from the sale, otherwise from
    // the cost: 200, 150 and 10 give 50/200 = 25 and 40/200 = 20, or 50/150 = 33.33 and 40/160 =
    // 25.
    struct Pripad {
        const char *prodej, *nakup, *nakupD;
        bool zProdejni;
        const char *prirZ, *prirC, *procZ, *procC;
    };
    for (const Pripad& p : {Pripad{"200", "150", "10", true, "50", "40", "25", "20"},
                            Pripad{"200", "150", "10", false, "50", "40", "33.33", "25"},
                            Pripad{"200", "0", "0", false, "200", "200", "0", "0"},
                            Pripad{"0", "0", "0", true, "0", "0", "0", "0"},
                            Pripad{"0", "30", "0", true, "-30", "-30", "0", "0"},
                            Pripad{"100", "0", "40", false, "100", "60", "0", "150"},
                            Pripad{"3", "2", "0", false, "1", "1", "50", "50"},
                            Pripad{"300", "200", "0.5", true, "100", "99.5", "33.33", "33.17"}}) {
        const PrirazkaProdeje r = SpoctiPrirazku(kc(p.prodej), kc(p.nakup), kc(p.nakupD), p.zProdejni);
        EXPECT_EQ(r.prirZ, kc(p.prirZ)) << p.prodej << " " << p.nakup;
        EXPECT_EQ(r.prirC, kc(p.prirC)) << p.prodej << " " << p.nakup;
        // The flag is printed here because it changes only the percentages; the first two cases
        // have the same gains. Each percentage has its own divisor: cost 0 with additional cost 40
        // gives procZ 0 but procC 60/40 = 150.
        EXPECT_EQ(r.procZ, kc(p.procZ)) << p.prodej << " " << p.nakup << " " << p.zProdejni;
        EXPECT_EQ(r.procC, kc(p.procC)) << p.prodej << " " << p.nakup << " " << p.zProdejni;
    }
}

TEST_F(VyhodnoceniTest, TheSalesEvaluationTakesTheReceiptsOfTheSameOrderNumberAsTheCost)
{
    // Every document gets the same OBJEDNAVKA '11', and only CISLOOBJ differs. Sale 502 ends up
    // without a cost, so the pairing goes by CISLOOBJ.
    auto doklad = [&](int64_t cislo, const char* typ, const char* obj) {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, CISLOOBJ, OBJEDNAVKA) "
                              "values (%1, '01', '%2', '2024-03-05', 'Alfa', '%3', '11')")
                   .arg(cislo)
                   .arg(QLatin1String(typ), QLatin1String(obj)));
    };
    auto radekD = [&](int64_t cislo, int r, const char* typ, const char* druh, const char* mnoz, const char* cena, const char* pcena) {
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, PCENA) "
                              "values (%1, %2, '2024-03-05', '%3', 'N', 1, 'A', 'Pol A', 'ks', '%4', %5, %6, %7)")
                   .arg(cislo)
                   .arg(r)
                   .arg(QLatin1String(typ), QLatin1String(druh), QLatin1String(mnoz), QLatin1String(cena), QLatin1String(pcena)));
    };
    doklad(501, "PR", "PO-11");
    radekD(501, 1, "PR", "1", "2", "60", "100");
    doklad(601, "NA", "PO-11");
    radekD(601, 1, "NA", "1", "2", "60", "0");
    // The line of DRUH 9 is counted apart as additional cost: KCNAKUP is 2×60 = 120 and KCNAKUPD
    // is 1×15 = 15.
    radekD(601, 2, "NA", "9", "1", "15", "0");
    // A sale without any receipt of its order number.
    doklad(502, "PR", "PO-99");
    // The CENA of 10 on the sale line does not enter the cost: KCNAKUP for PO-99 is 0, since cost
    // comes from receipts only.
    radekD(502, 1, "PR", "1", "1", "10", "80");
    ZadaniVyhodnoceni z;
    z.marzeZProdejni = false;
    // For PO-11 the sale is 2×100 = 200, the gains 80 and 65, and the percentages 80/120 = 66.67
    // and 65/135 = 48.15. Receipt 601 stands in both document columns because it has lines of both
    // kinds.
    EXPECT_EQ(radky(Vyhodnoceni::Prodej, z, {"CISLOOBJ", "KCPRODEJ", "KCNAKUP", "KCNAKUPD", "KCPRIRZ", "KCPRIRC", "PROCPRIRZ",
                                             "PROCPRIRC", "DOKNAKUP", "DOKNAKUPD"}),
              (QStringList{"PO-11|200|120|15|80|65|66.67|48.15|601|601", "PO-99|80|0|0|80|80|0|0||"}));
    EXPECT_EQ(SestavaVyhodnoceni(Vyhodnoceni::Prodej, z), "TPROBJ61");
}

} // namespace vyhodnoceni_test
