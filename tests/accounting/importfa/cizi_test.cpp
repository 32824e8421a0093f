// The invoice lists of Money, Altus Vario and a Polish program prepared as
// the dialog prepares them on a fresh installation: their numbers, symbols,
// currencies, bands, advances and payment words, and the numbers that are no
// invoice's (not above zero, or twice in a file) keeping their invoices out.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/sluzbauda.h"
#include "books/provadecukonu.h"
#include "support/prostredi.h"
#include "importtest.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/uzivatel.h"

namespace importfacizi {

using namespace importfa;
using namespace importtest;
using testsupport::UzivatelskyProgram;

class CiziSeznamyTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program;
    TH002Rec th002;
    QTemporaryDir dir;
    MemTable a1{QStringLiteral("DatA1")}, a2{QStringLiteral("DatA2")}, a4{QStringLiteral("DatA4")};

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        th002 = TH002;
        DefinujTabulky(data(), a2, a4);
    }
    void TearDown() override
    {
        program.reset();
        TH002 = th002;
    }
    static db::Database& data() { return DataModule1->pFIBDBData; }

    VysledekPripravy priprav(const QStringList& sloupce, std::initializer_list<Pole> radky, int format, int hadany,
                             ParametryPripravy p = {})
    {
        const QString s = Soubor(dir.filePath(u("seznam.csv")), Pohoda(sloupce), radky);
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        VolbyCteni v;
        v.utf8 = true;
        VysledekCteni r = NactiSoubor(f.readAll(), v, a1);
        EXPECT_TRUE(r.precteno) << r.zprava.toStdString();
        EXPECT_EQ(HadejFormat(a1, false), hadany);
        ZadaniPripravy z;
        z.format = format;
        z.soubor = s;
        z.p = p;
        z.p.cu = TH002.CU;
        z.p.dph1 = Currency::fromInt(12);
        z.p.dph2 = Currency::fromInt(21);
        z.p.dph3 = Currency::fromInt(12);
        QString ucet;
        return Priprav(data(), z, a1, r.vady, a2, a4, ucet);
    }
    QStringList hlavy(std::initializer_list<const char*> pole)
    {
        QStringList h;
        for (a2.First(); !a2.Eof(); a2.Next()) {
            QStringList r;
            for (const char* f : pole) r << a2.FieldByName(QLatin1String(f)).AsString();
            h << r.join(QLatin1Char('|'));
        }
        return h;
    }
};

TEST_F(CiziSeznamyTest, MoneyKeepsItsSplitAndCurrencyAndWritesTheConstantSymbolWithFourDigits)
{
    QStringList s;
    for (const char* c :
         {"CisloFaktury", "Odberatel(fakt.adresa)-nazevfirmy", "Odberatel(fakt.adresa)-jmeno", "Odberatel(fakt.adresa)-ulice",
          "Odberatel(fakt.adresa)-mesto", "Odberatel(fakt.adresa)-PSC", "Odberatel(fakt.adresa)-stat", "Odberatel-ICO",
          "Odberatel-DIC", "Odberatel(obchodniJmeno)-nazevFirmy", "Odberatel(obchodniJmeno)-ulice",
          "Odberatel(obchodniJmeno)-mesto", "Odberatel(obchodniJmeno)-PSC", "Odberatel(obchodniJmeno)-stat",
          "KonecnyPrijemce-nazevFirmy", "KonecnyPrijemce-jmeno", "KonecnyPrijemce-ulice", "KonecnyPrijemce-mesto",
          "KonecnyPrijemce-PSC", "KonecnyPrijemce-stat", "Doprava/vyskladneni", "Odberatel-telefonniPredvolba",
          "Odberatel-telefonniCislo", "KonstantniSymbol", "CleneniDPH(zkratka)", "CisloObjednavky", "Stredisko(zkratka)",
          "DatumPlneniDPH", "Datumzdan.plneni", "DatumVystaveni", "DatumSplatnosti", "ZpusobPlatby", "ZakladvSazbeDPH0",
          "ZakladveSnizeneSazbeDPH", "ZakladvZakladniSazbeDPH", "DPHveSnizeneSazbe", "DPHvZakladniSazbe",
          "CenakuhradesDPHcelkem", "Valuty-kUhradesDPH", "Valuty-Mena", "Valuty-Kurz", "Valuty-Mnozstvi", "SnizenaSazbaDPH",
          "ZakladniSazbaDPH"})
        s << u(c);
    const VysledekPripravy v = priprav(
        s,
        {{{"CisloFaktury", "26000101"}, {"Odberatel(fakt.adresa)-nazevfirmy", "Alfa s.r.o."}, {"Odberatel(fakt.adresa)-PSC", "602 00"},
          {"Odberatel-telefonniPredvolba", "+420"}, {"Odberatel-telefonniCislo", "777111222"}, {"KonstantniSymbol", "308"},
          {"DatumPlneniDPH", "9.12.2026"}, {"Datumzdan.plneni", "10.12.2026"}, {"DatumVystaveni", "11.12.2026"},
          {"DatumSplatnosti", "25.12.2026"}, {"ZpusobPlatby", "převodem"}, {"ZakladvSazbeDPH0", "50"},
          {"ZakladveSnizeneSazbeDPH", "100"}, {"ZakladvZakladniSazbeDPH", "200"}, {"DPHveSnizeneSazbe", "12"},
          {"DPHvZakladniSazbe", "42"}, {"CenakuhradesDPHcelkem", "404"}, {"Valuty-kUhradesDPH", "404"}, {"Valuty-Mena", "Kč"},
          {"Valuty-Kurz", "0"}, {"SnizenaSazbaDPH", "12"}, {"ZakladniSazbaDPH", "21"}},
         {{"CisloFaktury", "26000102"}, {"KonstantniSymbol", ""}, {"DatumVystaveni", "11.12.2026"}, {"DatumSplatnosti", "25.12.2026"},
          {"ZakladvZakladniSazbeDPH", "100"}, {"DPHvZakladniSazbe", "21"}, {"CenakuhradesDPHcelkem", "3025"},
          {"Valuty-kUhradesDPH", "121"}, {"Valuty-Mena", "EUR"}, {"Valuty-Kurz", "25"}, {"Valuty-Mnozstvi", "1"}},
         {{"CisloFaktury", "26000103"}, {"KonstantniSymbol", "12345"}, {"DatumVystaveni", "11.12.2026"},
          {"DatumSplatnosti", "25.12.2026"}, {"Valuty-Mnozstvi", "100"}}},
        FormatMoneyCSV, 0);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // a symbol of five digits does not fit the book's four: the invoice is listed, not written
    EXPECT_EQ(v.vadne, QStringList{u("Faktura 26000103: text KSYM je delší než 4 znaků")});
    EXPECT_EQ(hlavy({"FAKTURA", "VARSYM", "NAZEV", "PSC", "TEL1", "KSYM", "DATDPH", "DATVYST", "FORMAUHR", "KCBD11", "KCBD1",
                     "KCDPH1", "KCBD2", "KCDPH2", "KCCELC", "FAKTCELK", "MENA", "KURZ", "KOEFKURZU"}),
              (QStringList{u("26000101||Alfa s.r.o.|60200|+420777111222|0308|10.12.2026|11.12.2026|P|50|100|12|200|42|404|404|CZK|1|1"),
                           u("26000102|||||0008|11.12.2026|11.12.2026||0|0|0|100|21|3025|121|EUR|25|1"),
                           u("26000103|||||1234|11.12.2026|11.12.2026||0|0|0|0|0|0|0|CZK|1|100")}));
}

TEST_F(CiziSeznamyTest, AltusTakesTheTrailingNumberAndRefusesNumbersNotAboveZeroOrTwice)
{
    const QStringList s{u("CisloDokladu"), u("Firma"), u("Referent_Firmy"), u("DatumZdanitelnehoPlneni"), u("Datum"),
                        u("DatumSplatnosti"), u("CelkembezDPH"), u("CelkemsDPH"), u("UhrazenaZaloha")};
    const std::initializer_list<Pole> radky{
        {{"CisloDokladu", "FV1234"}, {"Firma", "Beta"}, {"DatumZdanitelnehoPlneni", "10.12.2026 10:00"}, {"Datum", "10.12.2026"},
         {"DatumSplatnosti", "24.12.2026"}, {"CelkembezDPH", "1000"}, {"CelkemsDPH", "1210"}, {"UhrazenaZaloha", "0"}},
        {{"CisloDokladu", "2026/0042"}, {"DatumZdanitelnehoPlneni", "2026-12-11"}, {"Datum", "2026-12-11"},
         {"DatumSplatnosti", "2026-12-25"}, {"CelkembezDPH", "1000"}, {"CelkemsDPH", "1210"}, {"UhrazenaZaloha", "1210"}}};
    ASSERT_TRUE(priprav(s, radky, FormatAltusCSV, FormatAltusCSV).hotovo);
    const auto pole = {"FAKTURA", "NAZEV", "DATDPH", "DATSPLAT", "KCND", "KCBD2", "KCDPH2", "FAKTCELK", "KCCELC", "KCZAL", "DATZAPL"};
    EXPECT_EQ(hlavy(pole), (QStringList{u("1234|Beta|10.12.2026|24.12.2026|0|1000|210|1210|1210|0|"),
                                        u("42||11.12.2026|25.12.2026|-1210|1000|210|0|0|1210|11.12.2026")}));
    // a firm that is no VAT payer charges none: the whole total is outside VAT
    ParametryPripravy p;
    p.platceDPH = false;
    ASSERT_TRUE(priprav(s, radky, FormatAltusCSV, FormatAltusCSV, p).hotovo);
    EXPECT_EQ(hlavy(pole), (QStringList{u("1234|Beta|10.12.2026|24.12.2026|1210|0|0|1210|1210|0|"),
                                        u("42||11.12.2026|25.12.2026|0|0|0|0|0|1210|11.12.2026")}));

    const VysledekPripravy v = priprav(
        s,
        {{{"CisloDokladu", "FV-2026-0042"}, {"Datum", "10.12.2026"}, {"DatumSplatnosti", "24.12.2026"}, {"CelkemsDPH", "1"}},
         {{"CisloDokladu", "FV1234"}, {"Datum", "10.12.2026"}, {"DatumSplatnosti", "24.12.2026"}, {"CelkemsDPH", "1"}},
         {{"CisloDokladu", "ZL1234"}, {"Datum", "10.12.2026"}, {"DatumSplatnosti", "24.12.2026"}, {"CelkemsDPH", "1"}},
         {{"CisloDokladu", "FV77"}, {"Datum", "2026-13-45"}, {"DatumSplatnosti", "24.12.2026"}, {"CelkemsDPH", "1"}}},
        FormatAltusCSV, FormatAltusCSV);
    ASSERT_TRUE(v.hotovo);
    EXPECT_EQ(v.vadne, (QStringList{u("Faktura 0: z čísla dokladu „FV-2026-0042“ nelze vzít kladné číslo faktury; faktura nemá číslo"),
                                    u("Faktura 1234: číslo faktury je v souboru dvakrát"),
                                    u("Faktura 77: datum DATVYST „2026-13-45“ nelze přečíst")}));
}

TEST_F(CiziSeznamyTest, APolishListNumbersByYearAndTellsThePaymentByItsWord)
{
    QStringList s;
    for (const char* c : {"FAKT_ID", "FAKT_NR", "Rok", "PLATNIK", "PLATNIK_Nazwa", "PLATNIK_Nazwa2", "PLATNIK_ULICA",
                          "PLATNIK_MIEJSCOW", "PLATNIK_KOD_POCZT", "PLATNIK_REGON", "PLATNIK_NIP_KRAJ", "PLATNIK_NIP", "KLIENT",
                          "KLIENT_NAZWA", "KLIENT_NAZWA1", "KLIENT_ULICA", "KLIENT_MIEJSCOW", "KLIENT_KOD_POCZT", "KLIENT_TELEFON",
                          "FAKT_KON", "UMOWA_TYP", "DATA_SPRZED", "FAKT_DATA_WYST", "DATA_ZAP", "KOD_ZAP", "pobral_miejsce",
                          "OG_NETTO", "OG_VAT", "OG_BRUTTO"})
        s << u(c);
    const VysledekPripravy v = priprav(s,
        {
        {{"FAKT_NR", "15"}, {"Rok", "2026"}, {"PLATNIK", "1022"}, {"PLATNIK_Nazwa", "Alfa Sp. z o.o."}, {"PLATNIK_KOD_POCZT", "00-950"},
         {"PLATNIK_NIP_KRAJ", "PL"}, {"PLATNIK_NIP", "5260250274"}, {"KLIENT", "K7"}, {"KLIENT_NAZWA", ""},
         {"DATA_SPRZED", "2026-12-10"}, {"FAKT_DATA_WYST", "2026-12-10"}, {"DATA_ZAP", "2026-12-24"}, {"KOD_ZAP", "gotówka"},
         {"pobral_miejsce", "PLN"}, {"OG_NETTO", "100.004"}, {"OG_VAT", "23.005"}, {"OG_BRUTTO", "123.01"}},
        {{"FAKT_NR", "16"}, {"Rok", "2026"}, {"PLATNIK", "Beta"}, {"PLATNIK_Nazwa", "Beta"}, {"PLATNIK_KOD_POCZT", "00-950"},
         {"PLATNIK_NIP_KRAJ", "PL"}, {"PLATNIK_NIP", "5260250274"}, {"KLIENT", "K8"}, {"KLIENT_NAZWA", "Sklep"},
         {"DATA_SPRZED", "2026-12-10"}, {"FAKT_DATA_WYST", "2026-12-10"}, {"DATA_ZAP", "2026-12-24"}, {"KOD_ZAP", "Karta płatnicza"},
         {"pobral_miejsce", "PLN"}, {"OG_NETTO", "100.004"}, {"OG_VAT", "23.005"}, {"OG_BRUTTO", "123.01"}},
        {{"FAKT_NR", "17"}, {"Rok", "2026"}, {"PLATNIK", "1022"}, {"PLATNIK_Nazwa", "1022"}, {"PLATNIK_KOD_POCZT", "00-950"},
         {"PLATNIK_NIP_KRAJ", "PL"}, {"PLATNIK_NIP", "5260250274"}, {"KLIENT", ""}, {"KLIENT_NAZWA", ""},
         {"DATA_SPRZED", "2026-12-10"}, {"FAKT_DATA_WYST", "2026-12-10"}, {"DATA_ZAP", "2026-12-24"}, {"KOD_ZAP", "PRZELEW 14 dni"},
         {"pobral_miejsce", "PLN"}, {"OG_NETTO", "100.004"}, {"OG_VAT", "23.005"}, {"OG_BRUTTO", "123.01"}}},
        FormatPLCSV, FormatPLCSV);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    EXPECT_EQ(hlavy({"FAKTURA", "VARSYM", "NAZEV", "PSC", "DIC", "DODNAZEV1", "DODNAZEV2", "JMENO1", "FORMAUHR", "MENA", "KCBD2",
                     "KCDPH2", "FAKTCELK", "DATDPH"}),
              (QStringList{u("20260015|20260015|Alfa Sp. z o.o.|00-950|PL5260250274|K7|||H|PLN|100|23.01|123.01|10.12.2026"),
                           u("20260016|20260016|Beta|00-950|PL5260250274|Sklep|K8|K8|K|PLN|100|23.01|123.01|10.12.2026"),
                           u("20260017|20260017||00-950|PL5260250274||||F|PLN|100|23.01|123.01|10.12.2026")}));
}

TEST_F(CiziSeznamyTest, APOH04ListSkipsItsTrailerKeepsSmallBasesOutAndMakesOneFirmPerNewCustomer)
{
    const QStringList s{u("cislofa"), u("dat.vystaveni"), u("jmeno"), u("ulice"), u("obec"), u("psc"), u("ico"), u("dic"),
                        u("textoznaceni"), u("idklienta"), u("datumzdan.plneni"), u("dat.splatnost"), u("zakladnulovasazba"),
                        u("zakladsnizenasazba"), u("zaklad"), u("dphsnizenasazba"), u("dph"), u("celkem")};
    const VysledekPripravy v = priprav(
        s,
        {{{"cislofa", "2612001"}, {"dat.vystaveni", "10.12.2026"}, {"jmeno", "Alfa s.r.o."}, {"obec", "Brno"}, {"psc", "602 00"},
          {"idklienta", "4711"}, {"dat.splatnost", "24.12.2026"}, {"zakladnulovasazba", "0.40"}, {"zaklad", "100"}, {"dph", "21"},
          {"celkem", "121.40"}},
         {{"cislofa", "2612002"}, {"dat.vystaveni", "10.12.2026"}, {"jmeno", "Alfa s.r.o."}, {"idklienta", "4711"},
          {"dat.splatnost", "24.12.2026"}, {"zakladnulovasazba", "500"}, {"celkem", "500"}},
         {{"cislofa", "2612003"}, {"dat.vystaveni", "10.12.2026"}, {"jmeno", "4712"}, {"idklienta", "4712"},
          {"dat.splatnost", "24.12.2026"}, {"zakladnulovasazba", "-1.00"}, {"zaklad", "100"}, {"dph", "21"}, {"celkem", "120"}},
         {{"celkem", "741.40"}}},
        FormatPOH04, 9);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    EXPECT_EQ(v.nove, 3);
    EXPECT_EQ(hlavy({"FAKTURA", "VARSYM", "NAZEV", "PSC", "CISLOOBJ", "KCND", "KCBD11", "KCBD2", "KCDPH2", "FAKTCELK"}),
              (QStringList{u("2612001|2612001|Alfa s.r.o.|602 00|4711|0|0|100|21|121.4"),
                           u("2612002|2612002|Alfa s.r.o.||4711|0|500|0|0|500"),
                           u("2612003|2612003|||4712|-1|0|100|21|120")}));
    ParametryZapisu z;
    z.format = FormatPOH04;
    z.cu = TH002.CU;
    VysledekZapisu w;
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok, nullptr);
    ASSERT_TRUE(provadec.Proved(UkonZapisuImportu(a2, a4, z, w), QStringLiteral("H023")).hotovo());
    // one firm for each customer number new to the address book, once; one without a name makes none
    EXPECT_EQ(testsupport::radky(data(), u("select KARTAFIRMY, NAZEV, NAZEVASCII, MISTO, TYP, ZEME from H031 where KARTAFIRMY in ('4711', '4712')"
                                           " order by KARTAFIRMY")),
              QStringList{u("4711|Alfa s.r.o.|ALFA S.R.O.|Brno|1|Česká Republika")});
    EXPECT_EQ(testsupport::radky(data(), u("select count(*) from H023 where FAKTURA between 2612001 and 2612003")), QStringList{u("3")});
}

TEST_F(CiziSeznamyTest, ShoptetItemsMakeTheirInvoicesAndShippingPaymentAndACardAdvanceTellTheirHeads)
{
    ParametryPripravy p;
    p.kartouZaloha = true;
    const VysledekPripravy v = priprav(
        SloupceShoptetu(),
        {{{"invoiceCode", "2026000001"}, {"billFullName", "Jan Novák"}, {"billStreet", "Dlouhá"}, {"billHouseNumber", "12"},
          {"billCity", "Brno"}, {"billZIP", "602 00"}, {"taxDate", "10.12.2026"}, {"date", "10.12.2026"}, {"dueDate", "24.12.2026"},
          {"itemCode", "A1"}, {"itemName", "Hrnek"}, {"itemTypeId", "1"}, {"itemVatRate", "21"}, {"itemAmount", "2"},
          {"itemPriceRatio", "0,9"}, {"itemUnitPriceWithoutVat", "100"}, {"itemUnitPriceWithVat", "121"},
          {"itemTotalPriceWithoutVat", "180"}, {"itemVatAmount", "37.80"}},
         {{"invoiceCode", "2026000001"}, {"itemName", "Talíř"}, {"itemUnit", "ks"}, {"itemTypeId", "1"}, {"itemVatRate", "21"},
          {"itemAmount", "1"}, {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "50"}, {"itemUnitPriceWithVat", "60.50"},
          {"itemTotalPriceWithoutVat", "50"}, {"itemVatAmount", "10.50"}},
         {{"invoiceCode", "2026000001"}, {"itemName", "PPL"}, {"itemTypeId", "4"}, {"itemVatRate", "21"}, {"itemAmount", "1"},
          {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "100"}, {"itemUnitPriceWithVat", "121"},
          {"itemTotalPriceWithoutVat", "100"}, {"itemVatAmount", "21"}},
         {{"invoiceCode", "2026000002"}, {"billCompany", "Beta s.r.o."}, {"billFullName", "Eva Malá"}, {"date", "10.12.2026"},
          {"dueDate", "24.12.2026"}, {"itemName", "Sada"}, {"itemTypeId", "1"}, {"itemVatRate", "21"}, {"itemAmount", "1"},
          {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "1020.30"}, {"itemUnitPriceWithVat", "1234.56"},
          {"itemTotalPriceWithoutVat", "1020.30"}, {"itemVatAmount", "214.26"}},
         {{"invoiceCode", "2026000002"}, {"itemName", "Dobírka"}, {"itemTypeId", "5"}, {"itemVatRate", "21"}, {"itemAmount", "1"},
          {"itemPriceRatio", "1"}},
         {{"invoiceCode", "2026000003"}, {"date", "10.12.2026"}, {"dueDate", "24.12.2026"}, {"itemName", "Kniha"}, {"itemTypeId", "1"},
          {"itemVatRate", "12"}, {"itemAmount", "1"}, {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "100"},
          {"itemUnitPriceWithVat", "112"}, {"itemTotalPriceWithoutVat", "100"}, {"itemVatAmount", "12"}},
         {{"invoiceCode", "2026000003"}, {"itemName", "Online kartou"}, {"itemTypeId", "5"}, {"itemVatRate", "0"}, {"itemAmount", "1"},
          {"itemPriceRatio", "1"}}},
        FormatShoptetCSV, FormatShoptetCSV, p);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    EXPECT_EQ(hlavy({"FAKTURA", "NAZEV", "NAZEV2", "ULICE", "PSC", "ZPUSDOPR", "FORMAUHR", "KCND", "KCBD1", "KCDPH1", "KCBD2",
                     "KCDPH2", "FAKTCELK", "KCCELC", "MENA"}),
              (QStringList{u("2026000001|Jan Novák||Dlouhá 12|602 00|PPL|F|0|0|0|330|69.3|399.3|399.3|CZK"),
                           u("2026000002|Beta s.r.o.|Eva Malá||||D|0|0|0|1020.3|214.26|1235|1235|CZK"),
                           u("2026000003||||||K|-112|100|12|0|0|0|0|CZK")}));
    QStringList r;
    for (a4.First(); !a4.Eof(); a4.Next()) {
        QStringList z;
        for (const char* f : {"FAKTURA", "RADEK", "CISLO", "NAZEV", "POPIS", "MJ", "TYPDPH", "MNOZ", "PCENA", "PCENAD", "PCENAP", "KCBD"})
            z << a4.FieldByName(QLatin1String(f)).AsString();
        r << z.join(QLatin1Char('|'));
    }
    EXPECT_EQ(r, (QStringList{u("2026000001|1|A1||Hrnek|Kč|210|2|90|108.9|100|180"),
                              u("2026000001|2|||Talíř|ks|210|1|50|60.5|50|50"),
                              u("2026000001|3|P0801||PPL|Kč|210|1|100|121|100|100"),
                              u("2026000002|1|||Sada|Kč|210|1|1020.3|1234.56|1020.3|1020.3"),
                              u("2026000002|2|P0802||Dobírka|Kč|210|1|0|0|0|0"),
                              u("2026000003|1|||Kniha|Kč|215|1|100|112|100|100"),
                              u("2026000003|2|P0060|uhrazena záloha|KARTOU|Kč|009|-1|112|112|112|-112")}));
}

// Where the installation takes Shoptet's transfers as paid before the invoice,
// a transfer payment deducts the whole as a paid advance and the heads carry
// the dealer code 99; elsewhere the same file leaves the transfer to be paid.
TEST_F(CiziSeznamyTest, UnderTheAdvanceOptionATransferPaymentIsDeductedAndTheHeadsCarryDealer99)
{
    for (const bool predem : {false, true}) {
        SCOPED_TRACE(predem ? "option on" : "option off");
        ParametryPripravy p;
        p.placenoPredem = predem;
        p.formaUhrFV = QStringLiteral("P");
        const VysledekPripravy v = priprav(
            SloupceShoptetu(),
            {{{"invoiceCode", "2026000011"}, {"billFullName", "Jan Novák"}, {"date", "10.12.2026"}, {"dueDate", "24.12.2026"},
              {"itemName", "Hrnek"}, {"itemTypeId", "1"}, {"itemVatRate", "21"}, {"itemAmount", "1"}, {"itemPriceRatio", "1"},
              {"itemUnitPriceWithoutVat", "100"}, {"itemUnitPriceWithVat", "121"}, {"itemTotalPriceWithoutVat", "100"},
              {"itemVatAmount", "21"}},
             {{"invoiceCode", "2026000011"}, {"itemName", "Převodem"}, {"itemTypeId", "5"}, {"itemVatRate", "0"},
              {"itemAmount", "1"}, {"itemPriceRatio", "1"}}},
            FormatShoptetCSV, FormatShoptetCSV, p);
        ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
        EXPECT_EQ(hlavy({"FAKTURA", "FORMAUHR", "KCND", "KCBD2", "KCDPH2", "FAKTCELK", "KODOZ"}),
                  QStringList{predem ? u("2026000011|P|-121|100|21|0|99") : u("2026000011|P|0|100|21|121|0")});
        a4.Last();
        EXPECT_EQ(a4.FieldByName(QStringLiteral("CISLO")).AsString() + u'|' + a4.FieldByName(QStringLiteral("POPIS")).AsString()
                      + u'|' + a4.FieldByName(QStringLiteral("KCBD")).AsString(),
                  predem ? u("P0060|převodním příkazem|-121") : u("P0802|Převodem|0"));
    }
}

TEST_F(CiziSeznamyTest, APOH04LineWithAQuoteLeftOpenRefusesTheFileNamingTheLine)
{
    const QByteArray poh04 = " ,'dat.vyst','splatnost','cislofa','jmeno'\r\n"
                             " ,'10.12.2026','24.12.2026',2612001,'Alfa s.r.o.'\r\n"
                             " ,'10.12.2026','24.12.2026',2612002,'Beta, s.r.o.\r\n"
                             " ,'10.12.2026','24.12.2026',2612003,'Gama'\r\n";
    VolbyCteni v;
    v.utf8 = true;
    VysledekCteni r = NactiSoubor(poh04, v, a1);
    EXPECT_FALSE(r.precteno);
    EXPECT_EQ(r.zprava, u("Řádek 3 souboru POH04 má neuzavřený text v apostrofech, soubor nelze načíst !"));
    // the same file with the quote closed reads its three invoices
    QByteArray dobry = poh04;
    dobry.replace("'Beta, s.r.o.\r\n", "'Beta, s.r.o.'\r\n");
    r = NactiSoubor(dobry, v, a1);
    ASSERT_TRUE(r.precteno) << r.zprava.toStdString();
    EXPECT_EQ(a1.RecordCount(), 3);
    a1.Last();
    EXPECT_EQ(a1.FieldByName(u("jmeno")).AsString(), u("Gama"));
}

} // namespace importfacizi
