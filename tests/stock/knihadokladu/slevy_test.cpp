// The discounts given on sale lines and the serial numbers of stock document
// lines, as the book of stock documents evaluates them from documents that
// the composer wrote: the percentage and amount of a discount, which lines
// are selected and dropped, a wrong range refused with a message, and serial
// numbers with quotes found as they are typed.
#include <gtest/gtest.h>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/slevy.h"
#include "support/prostredi.h"

using namespace stock::knihadokladu;
using namespace stock::doklady;

namespace slevy_test {

using knihadokladutest::K;

struct SlevyTest : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        TS002.KnihaSDok = 3;
        proved("delete from SC02");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('21', 'Příjem', 'NA', '0')");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '2')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('B200', 'Matice', 'ks', '1', '10')");
    }

    struct Radek {
        const char* cislo;
        const char* mnoz;
        const char* pcena;    // sold at, without VAT
        const char* pcenap;   // list price, without VAT
        const char* kodSlevy = "";
        const char* evCislo = nullptr;
    };
    // A document written by the composer as the stock-movement window writes it.
    void doklad(int64_t cislo, const char* dp, const QDate& datum, std::initializer_list<Radek> radky)
    {
        TS003Rec s003;
        s003.Typ = QString::fromLatin1(dp) == QLatin1String("21") ? "NA" : "PR";
        s003.DanDokl = "0";
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(cislo);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(datum);
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Železářství Novák"));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        p.S091.Post();
        int ev = 0;
        for (const Radek& r : radky) {
            p.S092.Append();
            p.S092.FieldByName("SKLAD").setAsInteger(1);
            p.S092.FieldByName("CISLO").setAsString(r.cislo);
            p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub"));
            p.S092.FieldByName("POPIS").setAsString(QStringLiteral("Šroub M8 pozink"));
            p.S092.FieldByName("MJ").setAsString("ks");
            p.S092.FieldByName("DRUH").setAsString("1");
            p.S092.FieldByName("MNOZ").setAsCurrency(K(r.mnoz));
            p.S092.FieldByName("CENA").setAsCurrency(K("50"));
            p.S092.FieldByName("PCENA").setAsCurrency(K(r.pcena));
            p.S092.FieldByName("PCENAP").setAsCurrency(K(r.pcenap));
            p.S092.FieldByName("PCENAD").setAsCurrency(K(r.pcena) * K("1.21"));
            p.S092.FieldByName("PCENAPD").setAsCurrency(K(r.pcenap) * K("1.21"));
            p.S092.FieldByName("KODSLEVY").setAsString(r.kodSlevy);
            p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
            p.S092.FieldByName("RADEVCIS").setAsInteger(r.evCislo ? ++ev : 0);
            p.S092.FieldByName("TYP2").setAsString(r.evCislo ? "2" : "1");
            p.S092.Post();
            if (r.evCislo) {
                p.S096.Append();
                p.S096.FieldByName("RADEVCIS").setAsInteger(ev);
                p.S096.FieldByName("EVCISLO").setAsString(QString::fromUtf8(r.evCislo));
                p.S096.FieldByName("MNOZ").setAsCurrency(K(r.mnoz));
                p.S096.Post();
            }
        }
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }

    RozsahSlev rok()
    {
        VyberSlev v;
        v.datum1 = QDate(2024, 1, 1);
        v.datum2 = QDate(2024, 12, 31);
        return ZkontrolujVyber(v);
    }
    // CISLO|MNOZ|SLEVAPROC|SLEVAKC of every row.
    static QStringList obsah(MemTable& t)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName("CISLO").AsString() + "|" + t.FieldByName("MNOZ").AsCurrency().toString(0) + "|" +
                     t.FieldByName("SLEVAPROC").AsCurrency().toString(2) + "|" + t.FieldByName("SLEVAKC").AsCurrency().toString(2);
        return r;
    }
};


// The percentage and the amount of a discount, halves away from zero, and a
// list price of zero that has no percentage.
TEST(SpoctiSlevu, FollowsItsCases)
{
    struct Pripad {
        const char *prodej, *cenik, *mnoz, *proc, *kc;
    };
    for (const Pripad& p : {Pripad{"90", "100", "3", "10", "30"}, Pripad{"99.95", "100", "1", "0.05", "0.05"},
                            Pripad{"99.9", "100", "2", "0.1", "0.2"}, Pripad{"2", "3", "1", "33.33", "1"},
                            Pripad{"1", "3", "1", "66.67", "2"}, Pripad{"110", "100", "1", "-10", "-10"},
                            Pripad{"5", "0", "2", "0", "-10"}, Pripad{"0.005", "0.01", "1", "50", "0.01"}}) {
        const Sleva s = SpoctiSlevu(K(p.prodej), K(p.cenik), K(p.mnoz));
        EXPECT_EQ(s.proc, K(p.proc)) << p.prodej << " / " << p.cenik;
        EXPECT_EQ(s.kc, K(p.kc)) << p.prodej << " / " << p.cenik;
    }
}

// Lines sold below the list price are listed with their discount; a list
// price of zero and a discount under 0.1 % are left out, a sale at list price
// and a receipt are not sale discounts; with the VAT prices the same lines
// give the same percentage.
TEST_F(SlevyTest, TheLinesSoldBelowTheirListPriceAreListedWithTheirDiscount)
{
    doklad(240001, "51", QDate(2024, 3, 15),
           {{"A100", "3", "90", "100"}, {"B200", "1", "5", "0"}, {"A100", "1", "99.95", "100"},
            {"B200", "2", "99.9", "100"}, {"A100", "4", "100", "100"}});
    doklad(240002, "21", QDate(2024, 3, 16), {{"A100", "5", "50", "100"}});
    MemTable t;
    const int n = VypocetSlev(dm.pFIBDBData, rok(), 0, false, t);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(obsah(t), (QStringList{"A100|3|10.00|30.00", "B200|2|0.10|0.20"}));
    t.First();
    EXPECT_EQ(t.FieldByName("UZIVATEL").AsString(), QString()) << "the writer's name comes from H011 when there is one";
    EXPECT_EQ(t.FieldByName("CENAJEDN").AsCurrency(), K("100"));
    EXPECT_EQ(t.FieldByName("PRODCENA").AsCurrency(), K("90"));

    VypocetSlev(dm.pFIBDBData, rok(), 1, false, t);
    t.First();
    EXPECT_EQ(t.FieldByName("CENAJEDN").AsCurrency(), K("121"));
    EXPECT_EQ(t.FieldByName("SLEVAPROC").AsCurrency(), K("10"));
    EXPECT_EQ(t.FieldByName("SLEVAKC").AsCurrency(), K("36.3")) << "3 × (121 − 108.90)";

    // Outside the range nothing is listed.
    VyberSlev v;
    v.datum1 = QDate(2024, 4, 1);
    v.datum2 = QDate(2024, 12, 31);
    EXPECT_EQ(VypocetSlev(dm.pFIBDBData, ZkontrolujVyber(v), 0, false, t), 0);
    EXPECT_TRUE(t.IsEmpty());

    // The descriptions cut before their first space for the report.
    VypocetSlev(dm.pFIBDBData, rok(), 0, false, t);
    ZkratPopisy(t);
    t.First();
    EXPECT_EQ(t.FieldByName("POPIS").AsString(), QStringLiteral("Šroub"));
}

// "Vybrat nízké ceny" lists the lines of the code "NC" whatever their
// discount; a line written without a list price has its selling price as one.
TEST_F(SlevyTest, LowPricesAreTheLinesOfTheirCodeEvenWithoutAListPrice)
{
    doklad(240011, "51", QDate(2024, 5, 2),
           {{"A100", "3", "90", "100"}, {"B200", "1", "5", "0", "NC"}, {"A100", "2", "99.99", "100", "NC"}});
    MemTable t;
    EXPECT_EQ(VypocetSlev(dm.pFIBDBData, rok(), 0, true, t), 2);
    EXPECT_EQ(obsah(t), (QStringList{"B200|1|0.00|0.00", "A100|2|0.01|0.02"}));
}

// Letters or nonsense in a range give a message and read nothing.
TEST_F(SlevyTest, AWrongRangeIsRefusedWithAMessage)
{
    struct Pripad {
        const char *s1, *s2, *d1, *d2;
        bool chyba;
    };
    for (const Pripad& p : {Pripad{"0", "999", "00", "99", false}, Pripad{"1a", "999", "00", "99", true},
                            Pripad{"0", "99999", "00", "99", true}, Pripad{"0", "' or 1=1 --", "00", "99", true},
                            Pripad{"0", "9", "5", "7", false}, Pripad{"0", "9", "A1", "99", true},
                            Pripad{"0", "9", "00", "'", true}, Pripad{" 3 ", "9", "00", "99", false}}) {
        VyberSlev v;
        v.datum1 = QDate(2024, 1, 1);
        v.datum2 = QDate(2024, 12, 31);
        v.sklad1 = p.s1;
        v.sklad2 = p.s2;
        v.dp1 = p.d1;
        v.dp2 = p.d2;
        const RozsahSlev r = ZkontrolujVyber(v);
        EXPECT_EQ(!r.chyba.isEmpty(), p.chyba) << p.s1 << " " << p.s2 << " " << p.d1 << " " << p.d2;
    }
    VyberSlev v;
    v.datum1 = QDate(2024, 1, 1);
    v.datum2 = QDate(2024, 12, 31);
    v.dp1 = "5";
    EXPECT_EQ(ZkontrolujVyber(v).dp1, QStringLiteral("05"));
    v.datum1 = QDate();
    EXPECT_FALSE(ZkontrolujVyber(v).chyba.isEmpty());
}

// Serial numbers by direction and as typed: quotes are characters of the
// number, an item narrows the list, both empty show everything.
TEST_F(SlevyTest, SerialNumbersAreFoundAsTypedQuotesIncluded)
{
    doklad(240021, "21", QDate(2024, 2, 1), {{"A100", "1", "50", "50", "", "SN'1\""}, {"B200", "1", "50", "50", "", "SN-2"}});
    doklad(240022, "51", QDate(2024, 2, 3), {{"A100", "1", "90", "100", "", "SN'1\""}});
    MemTable t;
    NactiEvidCisla(dm.pFIBDBData, SmerEvidCisel::Prijem, t);
    EXPECT_EQ(t.RecordCount(), 2);
    NactiEvidCisla(dm.pFIBDBData, SmerEvidCisel::Vydej, t);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("DOKLAD").AsInt64(), 240022);
    NactiEvidCisla(dm.pFIBDBData, SmerEvidCisel::Vse, t);
    EXPECT_EQ(t.RecordCount(), 3);

    EXPECT_TRUE(NastavFiltrEvidCisel(t, QStringLiteral("SN'1\""), {}));
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_TRUE(NastavFiltrEvidCisel(t, QStringLiteral("sn'1\""), QStringLiteral("A100")));
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_TRUE(NastavFiltrEvidCisel(t, QStringLiteral("SN'1\""), QStringLiteral("B200")));
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(NastavFiltrEvidCisel(t, QStringLiteral("' or '1'='1"), {}));
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_FALSE(NastavFiltrEvidCisel(t, {}, {}));
    EXPECT_EQ(t.RecordCount(), 3);

    // A sale's document prints as its tax document; at the cash desk on the
    // receipt printer of a till type above 10; a document no longer in the
    // year's table from the archive.
    TiskEvidCisla z = ZpusobTiskuDokladu(dm.pFIBDBData, 240022, QStringLiteral("51"), 11);
    EXPECT_TRUE(z.vydej);
    EXPECT_TRUE(z.paragon);
    EXPECT_FALSE(z.archiv);
    z = ZpusobTiskuDokladu(dm.pFIBDBData, 240021, QStringLiteral("21"), 11);
    EXPECT_FALSE(z.vydej);
    EXPECT_FALSE(z.paragon);
    z = ZpusobTiskuDokladu(dm.pFIBDBData, 230999, QStringLiteral("51"), 1);
    EXPECT_TRUE(z.archiv);
    EXPECT_FALSE(z.paragon);
}

} // namespace slevy_test
