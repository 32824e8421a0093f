// The GfK file of a real firm database: the period proposed, the summary
// per item byte for byte (its stock at the period's end, bought, sold, the
// average price with VAT, Windows-1250, CR LF, quoted texts) and the sale
// lines in detail at their prices in crowns.
#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "stock/knihadokladu/gfk.h"

namespace gfk_test {

namespace gf = stock::gfk;

TEST(GfKObdobi, OnTheFifteenthOfMarchThePeriodIsFebruary)
{
    const gf::VyberGfK v = gf::VychoziVyber(QDate(2026, 3, 15));
    EXPECT_EQ(v.datum1, QDate(2026, 2, 1));
    EXPECT_EQ(v.datum2, QDate(2026, 2, 28));
    EXPECT_EQ(v.sklad1, 1);
    EXPECT_EQ(v.sklad2, 999);
    EXPECT_EQ(gf::NazevSouboru(v.datum2), QStringLiteral("gfk_202602.csv"));
    EXPECT_EQ(gf::VychoziVyber(QDate(2026, 1, 3)).datum1, QDate(2025, 12, 1));
}

struct VystupGfK : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        proved(QString::fromUtf8("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CARKOD, PCENAD, INFO2) "
                                 "values ('SROUB', 'Šroub \"M6\"', 'pozink', 'ks', '1', '8590001', 12.1, 'Acme')"));
        proved(QString::fromUtf8("insert into S010 (CISLO, NAZEV, MJ, DRUH, PCENAD) values ('HREBIK', 'Hřebík', 'ks', '1', 2.42)"));
        proved(QString::fromUtf8("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('NULA', 'Nula', 'ks', '1')"));
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'SROUB', 'SROUB', 'ks', 100)");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'HREBIK', 'HREBIK', 'ks', 7)");
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'NULA', 'NULA', 'ks', 0)");
        // A receipt of 10 and sales of 4 in crowns and 1 in euros in February, 3 more sold in March.
        radek(1, "2026-02-10", "NA", 1, "10", "0", "0", "1");
        radek(2, "2026-02-20", "PR", 2, "4", "10", "12.1", "1");
        radek(3, "2026-02-25", "PR", 2, "1", "0.8264", "1", "25");
        radek(4, "2026-03-05", "PR", 2, "3", "10", "12.1", "1");
    }
    void radek(int64_t doklad, const char* datum, const char* typ, int druhDp, const char* mnoz, const char* pcena,
               const char* pcenad, const char* kurz)
    {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, KURZ) values (%1, '52', '%2', '%3', 'X', 'N', %4)")
                   .arg(doklad)
                   .arg(QLatin1String(typ), QLatin1String(datum), QLatin1String(kurz)));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, POPIS, MJ,"
                              " DRUH, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD) select %1, 1, '%2', '52', '%3', %4, 'A', 'N', 1,"
                              " CISLO, NAZEV, POPIS, MJ, '1', %5, 5, 5 * %5, 0, %6, %7 from S010 where CISLO = 'SROUB'")
                   .arg(doklad)
                   .arg(QLatin1String(datum), QLatin1String(typ))
                   .arg(druhDp)
                   .arg(QLatin1String(mnoz), QLatin1String(pcena), QLatin1String(pcenad)));
    }
    gf::VystupGfK sestav(const gf::VyberGfK& v)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        gf::VystupGfK out = gf::SestavGfK(tr, v);
        tr.rollbackQuietly();
        return out;
    }
};

// Sold 5 for 73,40 with VAT (48,40 and 25,00 in euros at 25): 14,68 a
// unit; 105 at the end of February (102 now, 3 sold since); the nails with
// stock and no movement at their own price; the item of no stock and no
// movement is counted but not written.
TEST_F(VystupGfK, TheSummaryPerItem)
{
    gf::VyberGfK v = gf::VychoziVyber(QDate(2026, 3, 15));
    const gf::VystupGfK out = sestav(v);
    QFile f(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/knihadokladu/soubory/gfk_souhrn.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.data, f.readAll()) << codepage::decode(out.data, codepage::CP1250).toStdString();
    EXPECT_EQ(out.vet, 2);
}

TEST_F(VystupGfK, TheSaleLinesInDetail)
{
    gf::VyberGfK v = gf::VychoziVyber(QDate(2026, 3, 15));
    v.detail = true;
    v.misto = QString::fromUtf8("Brno");
    const gf::VystupGfK out = sestav(v);
    const QLocale cz(QLocale::Czech);
    const QString cekane = QString::fromUtf8("Vyrobce;Cislo;Nazev;Popis;EAN;MJ;ProdejMJ;ProdCenaBD;Misto;Datum\r\n"
                                             "\"Acme\";\"SROUB\";\"Šroub M6\";\"pozink\";\"8590001\";\"ks\";4,00;10,00;\"Brno\";\"")
                           + cz.toString(QDate(2026, 2, 20), QLocale::ShortFormat)
                           + QString::fromUtf8("\";\r\n\"Acme\";\"SROUB\";\"Šroub M6\";\"pozink\";\"8590001\";\"ks\";1,00;20,66;\"Brno\";\"")
                           + cz.toString(QDate(2026, 2, 25), QLocale::ShortFormat) + QStringLiteral("\";\r\n");
    EXPECT_EQ(codepage::decode(out.data, codepage::CP1250), cekane);
    EXPECT_EQ(out.vet, 2);
}

} // namespace gfk_test
