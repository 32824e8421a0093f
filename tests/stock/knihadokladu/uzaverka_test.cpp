// The purchase closing through the runner on a real firm database: the
// cards of each group touched by new receipts meet the group's average unit
// value in one price-difference document whose differences sum to nothing;
// a single card, a difference within the minimum and a group column that is
// no column of the items are handled as the user is told.
#include <gtest/gtest.h>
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
    };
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

} // namespace uzaverka_test
