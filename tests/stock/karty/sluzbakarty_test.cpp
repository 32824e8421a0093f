// The card frame's reads without the frame: which movements a tab shows by
// the warehouse, the left-out book of price differences and the price
// setting, and the tyre trade's summary of an item over its warehouses.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "stock/karty/sluzbakarty.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

struct SluzbaKarty : ::testing::Test {
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = data.connect();

    void SetUp() override
    {
        proved("insert into S001 (DATUM0101, DATUM3112, PROCPRIR) values ('2024-01-01', '2024-12-31', 25)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA, PCENAD) values ('A1', 'Hřebík', 'ks', '1', 7, 10, 12.1)");
        for (int sklad : {1, 2})
            proved(QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (%1, 'A1', 'Hřebík', 'ks', 50, 350, 7)")
                       .arg(sklad));
    }
    void proved(const QString& sql) { testsupport::proved(*d, sql); }
    // One line of the item: document, warehouse, book, kind, date, quantity, counted ('N') or not.
    void radek(int doklad, int sklad, const char* dp, const char* typdp, const char* datum, int mnoz, const char* bs = "N")
    {
        const int druhdp = QByteArray(typdp) == "NA" ? 1 : 2;
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA,"
                              " KC, PORIZNAK) values (%1, 1, '%2', '%3', '%4', %5, 'A', '%6', %7, 'A1', '1', %8, 7, %8 * 7, 0)")
                   .arg(doklad)
                   .arg(QLatin1String(datum), QLatin1String(dp), QLatin1String(typdp))
                   .arg(druhdp)
                   .arg(QLatin1String(bs))
                   .arg(sklad)
                   .arg(mnoz));
    }
};

}   // namespace

TEST_F(SluzbaKarty, TheMovementsTabShowsTheWarehouseAndLeavesOutThePriceDifferenceBook)
{
    radek(1, 1, "01", "NA", "2024-03-01", 10);
    radek(2, 2, "01", "PR", "2024-03-02", 1);
    radek(3, 1, "07", "PR", "2024-03-03", 2);
    radek(4, 1, "01", "IN", "2024-03-04", 3);
    radek(5, 1, "01", "PR", "2024-03-05", 4, "A");
    struct Pripad {
        const char* nazev;
        stock::VolbyZalozky v;
        QList<qint64> doklady;   // newest first
        bool cena;
    };
    const Pripad pripady[] = {
        {"every warehouse", {false, true, {}}, {3, 2, 1}, true},
        {"this warehouse", {true, true, {}}, {3, 1}, true},
        {"without the price-difference book", {false, true, QStringLiteral("07")}, {2, 1}, true},
        {"prices hidden", {true, false, QStringLiteral("07")}, {1}, false},
    };
    for (const Pripad& c : pripady) {
        db::Transaction tr(*d, db::Transaction::ReadOnly);
        tr.start();
        MemTable t(QStringLiteral("S22A"));
        ASSERT_TRUE(stock::NactiZalozkuKarty(tr, stock::ZalozkaKarty::Pohyby, 1, QStringLiteral("A1"), c.v, t)) << c.nazev;
        QList<qint64> doklady;
        for (t.First(); !t.Eof(); t.Next()) doklady << t.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        EXPECT_EQ(doklady, c.doklady) << c.nazev;
        EXPECT_EQ(t.hasField(QStringLiteral("CENA")), c.cena) << c.nazev;
    }
}

TEST_F(SluzbaKarty, TheSummaryCountsEveryWarehouseAndTheSalesOfItsPeriods)
{
    proved("update S011 set MNOZREZ = -5 where SKLAD = 1");
    proved("update S011 set MNOZREZ = 2 where SKLAD = 2");
    radek(1, 1, "01", "PR", "2024-06-20", 3);
    radek(2, 2, "01", "PR", "2024-03-01", 4);
    radek(3, 1, "01", "PR", "2024-07-05", 5);   // after the day asked about
    radek(4, 1, "01", "NA", "2024-06-21", 6);   // a receipt is no sale
    db::Transaction tr(*d, db::Transaction::ReadOnly);
    tr.start();
    const stock::SouhrnPolozky s = stock::NactiSouhrnPolozky(tr, QStringLiteral("A1"), QDate(2024, 6, 30));
    EXPECT_EQ(s.rez, Currency());   // reservations summing below zero are none
    EXPECT_EQ(s.prodej30, Currency::fromInt(3));
    EXPECT_EQ(s.prodej365, Currency::fromInt(7));
    const QString zust = testsupport::hodnota(*d, QStringLiteral("select sum(ZUSTSKUT) from S011 where CISLO = 'A1'"));
    EXPECT_EQ(s.zust, *Currency::parse(zust));
}

TEST(SluzbaKartyHlavicka, TheHeaderFiguresDerivedFromTheItem)
{
    auto c = [](const char* s) { return *Currency::parse(QString::fromLatin1(s)); };
    // the alternative unit's price, to hundredths, only for a coefficient above zero
    EXPECT_EQ(stock::CenaAltJednotky(c("12.345"), c("2.5")), std::optional<Currency>(c("30.86")));
    EXPECT_EQ(stock::CenaAltJednotky(c("10"), c("0")), std::nullopt);
    EXPECT_EQ(stock::CenaAltJednotky(c("10"), c("-1")), std::nullopt);
    // the EU label: three classes and the noise
    const std::pair<const char*, const char*> stitky[] = {
        {"CBB72dB", "C B B 72dB"}, {"CB", "C B"}, {"", ""}, {"ABC123456789", "A B C 1234"}};
    for (const auto& [info8, stitek] : stitky)
        EXPECT_EQ(stock::StitekEU(QString::fromLatin1(info8)), QString::fromLatin1(stitek)) << info8;
    // the summary: whole units, five characters each
    stock::SouhrnPolozky s{c("12.6"), c("0"), c("3"), c("-1.4"), c("123456")};
    EXPECT_EQ(stock::TextSouhrnu(s), QStringLiteral("   13    0    3   -1123456"));
    // the recycling fee of tyre groups only
    const std::pair<const char*, const char*> poplatky[] = {{"OL", "11.36"}, {" 4S ", "11.36"}, {"O", "0"}, {"", "0"}, {"XOL", "0"}};
    for (const auto& [stat1, fee] : poplatky)
        EXPECT_EQ(stock::RecyklacniPoplatek(QString::fromLatin1(stat1), c("8.115"), c("1.4")), c(fee)) << stat1;
}
