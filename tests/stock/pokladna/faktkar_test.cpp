// The invoice of a statement's card sales: its head, one line per VAT band of
// the sums or per sale and band, the history row; the amount without VAT and
// the VAT rates of the day of the closing in its head.
#include "pokladna_fixture.h"
#include "platform/db/database.h"
#include "stock/pokladna/uzaverkauc.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace {

using pokladnatest::kc;

const QDateTime kFkZavreni(QDate(2024, 3, 10), QTime(18, 0));

struct FakturaKaret : pokladnatest::PokladnaTest {
    void SetUp() override
    {
        PokladnaTest::SetUp();
        TS002.PPKnihaFa = 1;
        TS002.PPForUhrKa = "K";
        TS002.ForUhrF = "P";
        TH002.DPH1 = 12;
        TH002.DPH2 = 21;
        TH002.DPH3 = 12;
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('FV', 1, 'Vydané faktury', '311000', 2410001, 2419999, 2410001)");
        proved("update or insert into HC07 (FORMAUHR, NAZEV, KOD) values ('P', 'Převodem', 2) matching (FORMAUHR)");
        proved("update or insert into HC07 (FORMAUHR, NAZEV, KOD) values ('K', 'Kartou', 0) matching (FORMAUHR)");
    }
    // A card sale with its own amounts by band.
    void prodejKartou(int64_t doklad, int64_t faktura, const char* bd1, const char* dph1, const char* bd2, const char* dph2,
                      const char* nd = "0")
    {
        const Currency celkem = kc(bd1) + kc(dph1) + kc(bd2) + kc(dph2) + kc(nd);
        proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA, VYPIS, KODOZ, KCBD1, KCDPH1, KCBD2, KCDPH2, KCND, KCCELC,"
               " FAKTCELK, BS) values (:D, '51', 'PR', '2024-03-10', :F, 5, 901, :B1, :V1, :B2, :V2, :N, :C, :C, 'N')",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("F").setInt64(faktura);
                   q.ParamByName("B1").setCurrency(kc(bd1));
                   q.ParamByName("V1").setCurrency(kc(dph1));
                   q.ParamByName("B2").setCurrency(kc(bd2));
                   q.ParamByName("V2").setCurrency(kc(dph2));
                   q.ParamByName("N").setCurrency(kc(nd));
                   q.ParamByName("C").setCurrency(celkem);
               });
    }
    void zapis(const QDateTime& datUz = kFkZavreni)
    {
        db::Transaction tr(dm.pFIBDBData);
        db::TransactionGuard g(tr);
        stock::ZapisFaktKar(tr, 5, datUz);
        g.commit();
    }
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

} // namespace

// One line per band of the sums: card sales at the basic rate give one
// "Vyúčtování" line of base plus VAT, the head carries the card takings; a
// cash sale of the statement stays out.
TEST_F(FakturaKaret, TheSumsOfTheCardSalesGiveOneLinePerBand)
{
    TS001.UzavPoklKar = 1;
    prodej(1, 24001, 5, kFkZavreni, kc("500"), true);
    prodej(2, 24002, 5, kFkZavreni, kc("300"), true);
    prodej(3, 24003, 5, kFkZavreni, kc("1000"));

    zapis();

    EXPECT_EQ(r("select FAKTURA, KNIHA, DRUH, PUVOD, NAZEV, NAZEV1, ADRNAZEV1, KU1, KSYM, CISLOOBJ, ZNAK, ZAKAZKA, DATDPH, DATVYST,"
                " DATSPLAT, FORMAUHR, MENA, KURZ, KCND, KCBD1, KCBD2, KCDPH2, FAKTCELK, KCCELC, KCZAPL, coalesce(DATZAPL, 'x'),"
                " DPH1, DPH2, DPH3, PP, ZAUCT, BP, OBDOBI, OBDOBIDPH, UCETUC, CU, coalesce(ULICE, 'x') from H023"),
              QStringList{"2410001|1|B|K|PRODEJ NA KARTU|PRODEJ NA KARTU|PRODEJ NA KARTU|2|0008|POKL.UZAV 5|KAR|5|10.03.2024|"
                          "10.03.2024|10.03.2024|K|CZK|1|0|0|800|168|968|968|0|x|12|21|12|N|N|N|202403|202403|311000|1|x"});
    EXPECT_EQ(r("select FAKTURA, RADEK, DRUH, coalesce(CISLO, ''), NAZEV, POPIS, MJ, MNOZ, TYPDPH, SAZBADPH, PCENA, PCENAD,"
                " PCENAP, PCENAPD, KCBD, ZAKAZKA, UCET, TISKPARAM from H024"),
              QStringList{"2410001|1|9||Vyúčtování|pokl.uzávěrky výpis č. 5|Kč|1|210|21|800|968|800|968|800|5|000000|0000000000"});
    EXPECT_EQ(r("select FAKTURA, TEXT, CU from H074"),
              QStringList{"2410001|zápis faktury - prodej na karty - výpis č.5 ze dne 10.03.2024|1"});
    EXPECT_EQ(r("select TYP, KOD, CISDOK from H016 where TYP = 'FV'"), QStringList{"FV|1|2410001"}) << "the number is taken";
}

// Per sale: three card sales of two bands each give six lines, numbered in
// the order of their invoice numbers.
TEST_F(FakturaKaret, PerSaleEachSaleGivesALinePerBandInTheOrderOfItsInvoice)
{
    TS001.UzavPoklKar = 2;
    prodejKartou(1, 24003, "100", "12", "200", "42");
    prodejKartou(2, 24001, "10", "1.2", "20", "4.2");
    prodejKartou(3, 24002, "50", "6", "1000", "210");

    zapis();

    EXPECT_EQ(r("select RADEK, NAZEV, POPIS, TYPDPH, SAZBADPH, PCENA, PCENAD from H024 order by RADEK"),
              (QStringList{"1|Paragon|č. 24001, částka 35,4 Kč|210|21|20|24.2", "2|Paragon|č. 24001, částka 35,4 Kč|215|12|10|11.2",
                           "3|Paragon|č. 24002, částka 1266 Kč|210|21|1000|1210", "4|Paragon|č. 24002, částka 1266 Kč|215|12|50|56",
                           "5|Paragon|č. 24003, částka 354 Kč|210|21|200|242", "6|Paragon|č. 24003, částka 354 Kč|215|12|100|112"}));
    EXPECT_EQ(r("select KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK from H023"), QStringList{"160|19.2|1220|256.2|1655.4"});
}

// Goods without VAT sold by card: the head carries their amount as its lines
// do, and the rates are those of the day of the closing, not of the login.
TEST_F(FakturaKaret, TheHeadCarriesTheAmountWithoutVatAndTheRatesOfTheClosingDay)
{
    TS001.UzavPoklKar = 1;
    prodejKartou(1, 24001, "0", "0", "100", "21", "250");

    zapis(QDateTime(QDate(2023, 12, 10), QTime(18, 0)));

    EXPECT_EQ(r("select KCND, KCBD2, KCDPH2, FAKTCELK, DPH1, DPH2, DPH3, OBDOBI from H023"),
              QStringList{"250|100|21|371|15|21|10|202312"});
    EXPECT_EQ(r("select RADEK, TYPDPH, SAZBADPH, PCENA, PCENAD from H024 order by RADEK"),
              (QStringList{"1|210|21|100|121", "2|009|0|250|250"}));
    EXPECT_EQ(r("select TEXT from H074"), QStringList{"zápis faktury - prodej na karty - výpis č.5 ze dne 10.12.2023"});
}

// Nothing sold by card: no invoice and no number taken.
TEST_F(FakturaKaret, NoCardSaleWritesNoInvoice)
{
    TS001.UzavPoklKar = 1;
    prodej(1, 24001, 5, kFkZavreni, kc("500"));
    zapis();
    EXPECT_EQ(text("select count(*) from H023"), "0");
    EXPECT_EQ(text("select count(*) from H016 where TYP = 'FV'"), "0");
}
