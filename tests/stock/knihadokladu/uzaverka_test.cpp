// The purchase closing through the runner on a real firm database: the
// cards of each group touched by new receipts meet the group's average unit
// value in one price-difference document whose differences sum to nothing;
// a single card, a difference within the minimum and a group column that is
// no column of the items are handled as the user is told.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "stock/knihadokladu/uzaverkanakupu.h"
#include "support/prostredi.h"

namespace uzaverka_test {

namespace un = stock::uzaverkanakupu;

class Odpovedi : public TDotazyUkonu {
public:
    explicit Odpovedi(bool ano) : ano_(ano) {}
    bool Otazka(const QString& text, bool) override
    {
        otazky << text;
        return ano_;
    }
    void Oznameni(const QString& text) override { otazky << text; }
    QStringList otazky;

private:
    bool ano_;
};

struct UzaverkaNakupu : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('SD', 1, 'Skladové doklady', 2026100001, 2026199999, 2026100001)");
    }
    // An item of group `g` with one card per (warehouse, quantity, value).
    void polozka(const char* cislo, const char* g, std::initializer_list<std::tuple<int, int, int>> karty)
    {
        proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1, PCENA, TYPD) values ('%1', '%1', 'ks', '1', '%2', 20, '2')")
                   .arg(QLatin1String(cislo), QLatin1String(g)));
        for (const auto& [sklad, mnoz, kc] : karty)
            proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (%1, '%2', '%2', 'ks', %3, %4)")
                       .arg(sklad)
                       .arg(QLatin1String(cislo))
                       .arg(mnoz)
                       .arg(kc));
    }
    // A receipt waiting for the closing, of one line of `cislo` (its card already holds it).
    void prijemka(int64_t doklad, const char* cislo, const char* bf = "9")
    {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, BF, BH, KURZ) "
                              "values (%1, '10', 'NA', '2026-03-15', 'Ocel Vítkovice', 'N', '%2', 'N', 1)")
                   .arg(doklad)
                   .arg(QLatin1String(bf)));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH,"
                              " MNOZ, CENA, KC, PORIZNAK) values (%1, 1, '2026-03-15', '10', 'NA', 0, 'A', 'N', 1, '%2', '%2',"
                              " 'ks', '1', 1, 1, 1, 0)")
                   .arg(doklad)
                   .arg(QLatin1String(cislo)));
    }
    static un::NastaveniUzaverky nastaveni(const char* minimum = "0")
    {
        un::NastaveniUzaverky n;
        n.skupina = QStringLiteral("Stat1");
        n.minimum = *Currency::parse(QLatin1String(minimum));
        n.dp = QStringLiteral("10");
        n.kniha = 1;
        n.datum = QDate(2026, 3, 20);
        n.cu = 5;
        n.uzel = 1;
        n.dph1 = Currency::fromInt(12);
        n.dph2 = Currency::fromInt(21);
        return n;
    }
    TVysledekUkonu uzavri(const un::NastaveniUzaverky& n, TDotazyUkonu& d, un::VysledekUzaverky& v)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu provadec(tr);
        return provadec.Proved(un::UkonUzaverkyNakupu(n, d, v), QStringLiteral("S021"), {});
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

// Cards (10 pcs, 1000) and (10 pcs, 1200) of one group come to 110 a unit:
// +100 and -100 in one document of the price-difference type, summing to 0,
// and the cards end at 1100 each; the group of a single card stays; the
// receipts are taken (BF 0, BH A), the one already taken is not touched.
TEST_F(UzaverkaNakupu, TheCardsOfAGroupMeetItsAverage)
{
    polozka("SROUB1", "SRB", {{1, 10, 1000}});
    polozka("SROUB2", "srb", {{2, 10, 1200}});
    polozka("HREBIK", "HRB", {{1, 5, 50}});
    prijemka(240001, "SROUB1");
    prijemka(240002, "HREBIK");
    prijemka(240003, "SROUB2", "0");
    Odpovedi ano(true);
    un::VysledekUzaverky v;
    const TVysledekUkonu r = uzavri(nastaveni(), ano, v);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    EXPECT_EQ(ano.otazky, QStringList{QString::fromUtf8("Opravdu provést přepočet průměrných cen ?")});
    EXPECT_EQ(v.prijemek, 2);
    EXPECT_EQ(v.radku, 2);
    EXPECT_EQ(v.doklad, 2026100001);
    EXPECT_EQ(radky("select DP, TYPDP, NAZEVDO, POL, BF, MENA, TYPCENY from S021 where DOKLAD = 2026100001"),
              QStringList{QString::fromUtf8("10|NA|zaúčtování cenových rozdílů|2|0|CZK|0")});
    EXPECT_EQ(radky("select RADEK, SKLAD, CISLO, DRUHDP, MNOZ, KC, SAZBADPH, PCENAP from S022 where DOKLAD = 2026100001 order by RADEK"),
              (QStringList{"1|1|SROUB1|1|0|100|21|20", "2|2|SROUB2|1|0|-100|21|20"}));
    EXPECT_EQ(radky("select SKLAD, CISLO, ZUST, KZUST from S011 order by CISLO, SKLAD"),
              (QStringList{"1|HREBIK|5|50", "1|SROUB1|10|1100", "2|SROUB2|10|1100"}));
    EXPECT_EQ(radky("select DOKLAD, BF, BH from S021 where DOKLAD < 250000 order by 1"),
              (QStringList{"240001|0|A", "240002|0|A", "240003|0|N"}));
    EXPECT_EQ(un::TextUzaverky(v), QString::fromUtf8("Byla provedena uzávěrka nákupu !\nAktualizovány průměrné ceny položek (2)"));
}

// A difference equal to the minimum is not booked, a cent more is; the
// receipts are taken either way. An issue-kind price-difference type books
// the differences with the opposite sign.
TEST_F(UzaverkaNakupu, TheMinimumAndTheKindOfTheDocument)
{
    const struct {
        const char* minimum;
        const char* dp;
        QStringList kc;
    } pripady[] = {
        {"100", "10", {}},
        {"99.99", "10", {"100", "-100"}},
        {"0", "52", {"-100", "100"}},
        // a type whose kind is a part of a receipt kind's name is no receipt kind
        {"0", "98", {"-100", "100"}},
    };
    proved("insert into SC02 (DP, NAZEV, TYP) values ('98', 'Zkouska', 'P')");
    int64_t doklad = 240001;
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.minimum) + " " + c.dp);
        proved("delete from S022");
        proved("delete from S021");
        proved("delete from S011");
        proved("delete from S010");
        polozka("SROUB1", "SRB", {{1, 10, 1000}});
        polozka("SROUB2", "SRB", {{1, 10, 1200}});
        prijemka(doklad, "SROUB1");
        Odpovedi ano(true);
        un::VysledekUzaverky v;
        un::NastaveniUzaverky n = nastaveni(c.minimum);
        n.dp = QLatin1String(c.dp);
        ASSERT_TRUE(uzavri(n, ano, v).hotovo());
        EXPECT_EQ(radky(QStringLiteral("select KC from S022 where DOKLAD <> %1 order by RADEK").arg(doklad)), c.kc);
        EXPECT_EQ(radky(QStringLiteral("select BF, BH from S021 where DOKLAD = %1").arg(doklad)), QStringList{"0|A"});
        if (c.kc.isEmpty()) {
            EXPECT_EQ(un::TextUzaverky(v), QString::fromUtf8("Byla provedena uzávěrka nákupu !\nNebyly nalezeny žádné nové nákupy !"));
        }
        ++doklad;
    }
}

// A group column from the settings that is no column of the items (or an
// attempt at a statement), no new receipt, or a "no" to the question: the
// user's message, nothing written, the receipts still wait.
TEST_F(UzaverkaNakupu, NothingIsWrittenWithoutAColumnAReceiptOrTheUsersYes)
{
    polozka("SROUB1", "SRB", {{1, 10, 1000}});
    polozka("SROUB2", "SRB", {{1, 10, 1200}});
    const struct {
        const char* skupina;
        bool prijemka, ano;
        QString zprava;
    } pripady[] = {
        {"CISLO; DROP", true, true, QString::fromUtf8("Skupinový údaj CISLO; DROP není sloupcem tabulky položek !")},
        {"NEEXISTUJE", true, true, QString::fromUtf8("Skupinový údaj NEEXISTUJE není sloupcem tabulky položek !")},
        {"", true, true, QString::fromUtf8("Není zadán název skupinového údaje !")},
        {"STAT1", false, true, QString::fromUtf8("Nebyl nalezen žádný doklad pro přepočet průměrných cen !")},
        {"STAT1", true, false, QString()},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.skupina);
        proved("delete from S022");
        proved("delete from S021");
        if (c.prijemka) prijemka(240001, "SROUB1");
        Odpovedi odpoved(c.ano);
        un::VysledekUzaverky v;
        un::NastaveniUzaverky n = nastaveni();
        n.skupina = QString::fromUtf8(c.skupina);
        const TVysledekUkonu r = uzavri(n, odpoved, v);
        EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(r.zprava, c.zprava);
        EXPECT_EQ(radky("select count(*) from S021 where TYPDP = 'NA' and BF = '9'"), QStringList{c.prijemka ? "1" : "0"});
        EXPECT_EQ(radky("select count(*) from S021 where DOKLAD > 2026000000"), QStringList{"0"});
        EXPECT_EQ(radky("select sum(KZUST) from S011"), QStringList{"2200"});
    }
}

// The closing by the items' average prices.
struct UzaverkaPrumCen : UzaverkaNakupu {
    // An item with its costing formula (null: none), group, weight and one card (quantity, value).
    void polozkaKV(const char* cislo, const char* cisKV, const char* stat1, const char* vaha, int mnoz, int kc)
    {
        proved(QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, STAT1, VAHA, CISKV) values ('%1', '%1', 'popis %1',"
                              " 'ks', '1', '%2', %3, %4)")
                   .arg(QLatin1String(cislo), QLatin1String(stat1), QLatin1String(vaha), QLatin1String(cisKV)));
        proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (1, '%1', '%1', 'ks', %2, %3)")
                   .arg(QLatin1String(cislo))
                   .arg(mnoz)
                   .arg(kc));
    }
    // A receipt from `dodavatel` waiting for the closing, one line per (item, quantity, price).
    void prijemkaOd(int64_t doklad, const char* dodavatel, std::initializer_list<std::tuple<const char*, int, int>> radky)
    {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, BF, BH, KURZ, FAKTURA) "
                              "values (%1, '10', 'NA', '2026-03-15', '%2', 'N', '9', 'N', 1, 7001)")
                   .arg(doklad)
                   .arg(QString::fromUtf8(dodavatel)));
        int r = 0;
        for (const auto& [cislo, mnoz, cena] : radky)
            proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH,"
                                  " MNOZ, CENA, KC, PORIZNAK) values (%1, %2, '2026-03-15', '10', 'NA', 0, 'A', 'N', 1, '%3', '%3',"
                                  " 'ks', '1', %4, %5, %6, 0)")
                       .arg(doklad)
                       .arg(++r)
                       .arg(QLatin1String(cislo))
                       .arg(mnoz)
                       .arg(cena)
                       .arg(mnoz * cena));
    }
    TVysledekUkonu uzavriPrumCeny(TDotazyUkonu& d, un::VysledekPrumCen& v, int zpusRecPri = 0)
    {
        un::NastaveniPrumCen n;
        n.zpusRecPri = zpusRecPri;
        n.sazbaRPneuKg = *Currency::parse(QStringLiteral("2.5"));
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu provadec(tr);
        return provadec.Proved(un::UkonUzaverkyPrumCen(n, d, v), QStringLiteral("S021"), {});
    }
};

// Each item of the new receipts gets the average of its stock over the
// warehouses once, from its first line: 2 600 for 20 pcs is 130, and the
// price 160 of that line is off by more than a fifth (+23,08 %), the later
// line at 50 is not looked at; 105 for 10 nails is 10,5 and 11 is near it. A
// tyre from a consignment supplier carries its recycling fee (8 kg x 2,50 for
// each of 4 pcs). An item of costing formula 2 or of none stays out, one
// without stock gets no price; the receipts are taken.
TEST_F(UzaverkaPrumCen, EachItemGetsTheAverageOfItsStockOnce)
{
    polozkaKV("NB", "0", "", "0", 10, 1000);
    proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ) values (2, 'NB', 'NB', 'ks', 10, 1600)"));
    polozkaKV("HR", "0", "", "0", 10, 105);
    polozkaKV("PNEU", "0", "ol ", "8", 4, 4000);
    polozkaKV("KV2", "2", "", "0", 10, 100);
    polozkaKV("BEZKV", "null", "", "0", 10, 100);
    polozkaKV("NIC", "0", "", "0", 0, 0);
    proved(QStringLiteral("insert into H031 (CISLO, NAZEV, KSKLAD) values (31, 'Pneu Sklad', 999)"));
    prijemkaOd(240001, "Ocel Vítkovice", {{"NB", 10, 160}, {"HR", 10, 11}, {"KV2", 1, 5}, {"BEZKV", 1, 5}, {"NIC", 1, 5}});
    prijemkaOd(240002, "Ocel Vítkovice", {{"NB", 1, 50}});
    prijemkaOd(240003, "Pneu Sklad", {{"PNEU", 4, 1000}});
    Odpovedi ano(true);
    un::VysledekPrumCen v;
    const TVysledekUkonu r = uzavriPrumCeny(ano, v, 21);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    EXPECT_EQ(ano.otazky, QStringList{QString::fromUtf8("Opravdu provést přepočet průměrných cen ?")});
    EXPECT_EQ(radky("select CISLO, PRUMCENA1 from S010 order by CISLO"),
              (QStringList{"BEZKV|0", "HR|10.5", "KV2|0", "NB|130", "NIC|0", "PNEU|1020"}));
    EXPECT_EQ(v.polozky, (QStringList{"HR", "NB", "PNEU"}));
    EXPECT_EQ(v.radku, 5);   // HR, NB twice, NIC, PNEU
    EXPECT_EQ(v.prvniPrijemka, 240001);
    ASSERT_TRUE(v.rozdily);
    ASSERT_EQ(v.rozdily->RecordCount(), 1);
    v.rozdily->First();
    QStringList rozdil;
    // The line's own fields (its description empty), the item's average.
    for (const char* c : {"Sklad", "Cislo", "Popis", "Cena", "PrumCena", "Proc", "Doklad", "DP", "Faktura"})
        rozdil << v.rozdily->FieldByName(QLatin1String(c)).AsString();
    EXPECT_EQ(rozdil, (QStringList{"1", "NB", "", "160", "130", "23.08", "240001", "10", "7001"}));
    EXPECT_EQ(radky("select DOKLAD, BF, BH from S021 order by 1"), (QStringList{"240001|0|A", "240002|0|A", "240003|0|A"}));
    // The steps in their order, each stamped.
    QStringList kroky;
    for (const QString& l : v.protokol) kroky << l.section(QStringLiteral(" - "), 1);
    EXPECT_EQ(kroky, (QStringList{QString::fromUtf8("start zpracování"), QString::fromUtf8("načteny doklady ke zpracování"),
                                  QString::fromUtf8("HRzjištěn stav položky "), QString::fromUtf8("HR zapsána průměrná cena"),
                                  QString::fromUtf8("NBzjištěn stav položky "), QString::fromUtf8("NB zapsána průměrná cena"),
                                  QString::fromUtf8("NB zapsán protokol změny > 20%"), QString::fromUtf8("NICzjištěn stav položky "),
                                  QString::fromUtf8("PNEUzjištěn stav položky "), QString::fromUtf8("PNEU zapsána průměrná cena"),
                                  QString::fromUtf8("nastaven příznak zpracovaných příjemek")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} - "))
                    .match(v.protokol.value(0))
                    .hasMatch())
        << v.protokol.value(0).toStdString();
    EXPECT_EQ(un::TextUzaverkyPrumCen(v), QString::fromUtf8("Byla provedena uzávěrka nákupu !\nByly aktualizovány průměrné ceny položek (3)"));
    EXPECT_EQ(un::SouborProtokolu(QStringLiteral("/x/prace"), v.prvniPrijemka), QStringLiteral("/x/prace/uzav_nakupu_240001.txt"));

    // Without the tyre rule the tyre's price is its stock's alone.
    proved(QStringLiteral("update S021 set BF = '9'"));
    un::VysledekPrumCen bez;
    ASSERT_TRUE(uzavriPrumCeny(ano, bez, 0).hotovo());
    EXPECT_EQ(radky("select PRUMCENA1 from S010 where CISLO = 'PNEU'"), QStringList{"1000"});
}

// No price written: the user is told and nothing stays, the receipts keep
// waiting; without the user's yes nothing is read at all.
TEST_F(UzaverkaPrumCen, WithoutAPriceTheReceiptsKeepWaiting)
{
    polozkaKV("NIC", "0", "", "0", 0, 0);
    prijemkaOd(240001, "Ocel Vítkovice", {{"NIC", 1, 5}});
    Odpovedi ne(false);
    un::VysledekPrumCen v;
    EXPECT_FALSE(uzavriPrumCeny(ne, v).hotovo());
    EXPECT_TRUE(v.protokol.isEmpty());
    Odpovedi ano(true);
    const TVysledekUkonu r = uzavriPrumCeny(ano, v);
    EXPECT_FALSE(r.hotovo());
    EXPECT_EQ(r.zprava, QString::fromUtf8("Byla provedena uzávěrka nákupu !\nNebyly nalezeny žádné nové nákupy !"));
    EXPECT_EQ(v.radku, 1);
    EXPECT_FALSE(v.protokol.isEmpty());
    EXPECT_EQ(radky("select BF, BH from S021"), QStringList{"9|N"});
}

} // namespace uzaverka_test
