// "Zápis úhrad" on a fresh firm: the payments and histories a statement's
// lines and advice lines make, the statement's own mark that lets it pay
// once, the mends of received-invoice and balancing advice lines, a failure
// that leaves nothing, and an archive year that repeats the payments in the
// next year in the same commit.
#include <gtest/gtest.h>
#include <QDate>
#include <memory>
#include "accounting/banky/zapisuhrad.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;

namespace zapisuhrad_test {

const QDate kDatum(2024, 3, 15);

class ZapisUhradTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;

    void SetUp() override
    {
        program = std::make_unique<testsupport::UzivatelskyProgram>();
    }
    void TearDown() override { program.reset(); }
    static db::Database& data() { return DataModule1->pFIBDBData; }

    static void vypis(db::Database& d, int kniha, int64_t cislo)
    {
        testsupport::vloz(d, "H043", {{"KNIHA", kniha}, {"VYPIS", qlonglong(cislo)}, {"DATUM", kDatum},
                                      {"DOKLADUC", qlonglong(kniha * 10000 + cislo)}, {"BP", "N"}});
    }
    // A statement line; `kurz`/`mena`/`obratCM` for a currency line.
    static void radek(db::Database& d, int radek, const char* obrat, QVariant faktura, QVariant varsym = {},
                      const char* mena = "CZK", const char* kurz = "0", const char* obratCM = "0")
    {
        testsupport::vloz(d, "H044", {{"KNIHA", 1}, {"VYPIS", 5}, {"RADEK", radek}, {"DATUM", kDatum},
                                      {"OBRAT", obrat}, {"OBRATCM", obratCM}, {"KURZ", kurz}, {"MENA", mena},
                                      {"NAZEVPUCTU", "Alfa s.r.o."}, {"FAKTURA", faktura}, {"VARSYM", varsym}});
    }
    static void avizo(db::Database& d, int radek, int por, const char* typ, qlonglong faktura, const char* uhrada,
                      const char* obratCM = "0", QVariant datum = {})
    {
        testsupport::vloz(d, "H045", {{"KNIHA", 1}, {"VYPIS", 5}, {"RADEK", radek}, {"POR", por}, {"TYPFAKT", typ},
                                      {"FAKTURA", faktura}, {"UHRADA", uhrada}, {"OBRATCM", obratCM},
                                      {"DATUMPLATBY", datum}});
    }
    static void faktura(db::Database& d, const char* tabulka, qlonglong cislo, const char* kcCelc,
                        const char* kcZapl = "0", qlonglong varsym = 0, QDate splatnost = QDate(2024, 3, 31))
    {
        testsupport::vloz(d, tabulka, {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."},
                                       {"KCCELC", kcCelc}, {"FAKTCELK", kcCelc}, {"KCZAPL", kcZapl},
                                       {"VARSYM", varsym ? varsym : cislo}, {"DATSPLAT", splatnost}});
    }
    static TVysledekUkonu zapis(db::Transaction* dalsiRok = nullptr, uhrady::SouhrnUhrad* s = nullptr)
    {
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok, dalsiRok);
        uhrady::ParametryUhrad p;
        p.cu = TH002.CU;
        p.ico = QStringLiteral("12345678");
        return uhrady::ZapisUhradyZVypisu(provadec, 1, 5, p, dalsiRok != nullptr, s);
    }
    static QStringList platby(db::Database& d, const char* tabulka)
    {
        return orezaneRadky(d, QStringLiteral("select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, "
                                              "KOEFKURZU, TEXT, CU from %1 order by ID").arg(tabulka));
    }
    static QStringList historie(db::Database& d, const char* tabulka)
    {
        return orezaneRadky(d, QStringLiteral("select FAKTURA, TEXT from %1 order by ID").arg(tabulka));
    }
};

// A credit line paired with one issued invoice but split 600/400 between two
// others pays the two, each with its own identity and an advice history; the
// statement is marked paid, not posted; a second run is refused and pays
// nothing more.
TEST_F(ZapisUhradTest, ASplitCreditLinePaysItsAdviceInvoicesOnce)
{
    vypis(data(), 1, 5);
    faktura(data(), "H023", 2024010, "1000");
    faktura(data(), "H023", 2024011, "600");
    faktura(data(), "H023", 2024012, "700");
    radek(data(), 1, "1000", 2024010, 2024010);
    avizo(data(), 1, 1, "FV", 2024011, "600");
    avizo(data(), 1, 2, "FV", 2024012, "400");

    uhrady::SouhrnUhrad s;
    const TVysledekUkonu r = zapis(nullptr, &s);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << " " << r.chyba.toStdString();
    EXPECT_EQ(s.h073, 2);
    EXPECT_EQ(s.h071, 0);
    const QString cu = QString::number(TH002.CU);
    EXPECT_EQ(platby(data(), "H073"),
              QStringList({"2024011|BV|10005|1|15.03.2024|600|0|CZK|1|1|Alfa s.r.o.|" + cu,
                           "2024012|BV|10005|1|15.03.2024|400|0|CZK|1|1|Alfa s.r.o.|" + cu}));
    EXPECT_EQ(pocet(data(), "select count(distinct GUID) from H073 where char_length(GUID) = 38"), 2);
    EXPECT_EQ(historie(data(), "H074"),
              QStringList({"2024011|Zápis úhrady z knihy BV 10005/1 - 600 Kč (avízo)",
                           "2024012|Zápis úhrady z knihy BV 10005/1 - 400 Kč (avízo)"}));
    // The database's triggers keep the invoices' paid amounts.
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, KCZAPL from H023 order by FAKTURA"),
              QStringList({"2024010|0", "2024011|600", "2024012|400"}));
    EXPECT_EQ(hodnota(data(), "select DATUMUHR from H043 where KNIHA = 1 and VYPIS = 5"),
              hodnota(data(), "select current_date from RDB$DATABASE"));
    EXPECT_EQ(hodnota(data(), "select DATUMUC from H043 where KNIHA = 1 and VYPIS = 5"), "");

    {
        db::Transaction t(data());
        t.start();
        EXPECT_TRUE(uhrady::UhradyZapsany(t, 1, 5));
    }
    const TVysledekUkonu znovu = zapis();
    EXPECT_EQ(znovu.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(znovu.zprava, QStringLiteral("Z aktuálního výpisu již byl zápis úhrad proveden !"));
    EXPECT_EQ(pocet(data(), "select count(*) from H073"), 2);
    EXPECT_EQ(pocet(data(), "select count(*) from H074"), 2);
}

// A statement the ledger has posted paid its invoices through the journal:
// "Zápis úhrad" refuses it and pays nothing.
TEST_F(ZapisUhradTest, APostedStatementIsNotPaidAgain)
{
    vypis(data(), 1, 5);
    faktura(data(), "H023", 2024010, "1000");
    radek(data(), 1, "1000", 2024010, 2024010);
    testsupport::proved(data(), "update H043 set DATUMUC = '2024-03-20' where KNIHA = 1 and VYPIS = 5");
    {
        db::Transaction t(data());
        t.start();
        EXPECT_TRUE(uhrady::UhradyZapsany(t, 1, 5));
    }
    const TVysledekUkonu r = zapis();
    EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(r.zprava, QStringLiteral("Z aktuálního výpisu již byl zápis úhrad proveden !"));
    EXPECT_EQ(pocet(data(), "select count(*) from H073"), 0);
    EXPECT_EQ(hodnota(data(), "select DATUMUHR from H043 where KNIHA = 1 and VYPIS = 5"), "");
}

// Whole lines without advice: a payment received pays its paired invoice; a
// payment sent pays the received invoice of its symbol with exactly the
// amount open, else the one due first, but none when the symbol is the
// firm's own company ID; a line without an invoice pays nothing.
TEST_F(ZapisUhradTest, WholeLinesPayTheirInvoices)
{
    vypis(data(), 1, 5);
    faktura(data(), "H023", 2024020, "1210");
    // Two open received invoices of one symbol: the later one is open for exactly 1000.
    faktura(data(), "H021", 500001, "1500", "0", 7001, QDate(2024, 3, 1));
    faktura(data(), "H021", 500002, "1000", "0", 7001, QDate(2024, 3, 20));
    // Of another symbol none is open for 800: the one due first is paid.
    faktura(data(), "H021", 500003, "300", "0", 7002, QDate(2024, 3, 25));
    faktura(data(), "H021", 500004, "900", "0", 7002, QDate(2024, 3, 5));
    // The symbol of the firm's own company ID finds no exact amount: nothing.
    faktura(data(), "H021", 500005, "900", "0", 12345678);
    radek(data(), 1, "1210", 2024020, 2024020);
    radek(data(), 2, "-1000", 500001, 7001);
    radek(data(), 3, "-800", 500003, 7002);
    radek(data(), 4, "-500", 500005, 12345678);
    radek(data(), 5, "-300", QVariant(), 7002);
    radek(data(), 6, "0", 2024020, 2024020);

    const TVysledekUkonu r = zapis();
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, KC from H073 order by ID"), QStringList({"2024020|1|1210"}));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, KC from H071 order by ID"),
              QStringList({"500002|2|1000", "500004|3|800"}));
    EXPECT_EQ(historie(data(), "H072"),
              QStringList({"500002|Zápis úhrady z knihy BV 10005/2 - 1000 Kč", "500004|Zápis úhrady z knihy BV 10005/3 - 800 Kč"}));
    EXPECT_EQ(historie(data(), "H074"), QStringList({"2024020|Zápis úhrady z knihy BV 10005/1 - 1210 Kč"}));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, KCZAPL from H021 where KCZAPL <> 0 order by FAKTURA"),
              QStringList({"500002|1000", "500004|800"}));
}

// Advice lines by kind and sign: a received invoice's positive amount is paid
// in H071 (positive on a payment sent, negative on money received back), never
// as an issued invoice; balancing lines and zero amounts pay nothing yet keep
// the line from paying its own invoice; the negative open amount of an
// issued credit note is paid back among the issued invoice's payments; a
// currency line carries its currency amount, its rate (1 for 0) and the
// advice's own payment date.
TEST_F(ZapisUhradTest, AdviceLinesPayByTheirKind)
{
    vypis(data(), 1, 5);
    for (qlonglong f : {500011LL, 500012LL, 500013LL}) faktura(data(), "H021", f, "5000");
    faktura(data(), "H023", 2024031, "5000");
    faktura(data(), "H023", 2024032, "50000");
    faktura(data(), "H023", 2024033, "-50");
    // A payment sent split between two received invoices and a balancing line.
    radek(data(), 1, "-900", 2024031);
    avizo(data(), 1, 1, "FP", 500011, "700");
    avizo(data(), 1, 2, "AA", 2024031, "200");
    // Money received back from a supplier, less a credit note the firm issued.
    radek(data(), 2, "50", 2024031);
    avizo(data(), 2, 1, "FP", 500012, "100");
    avizo(data(), 2, 2, "FV", 2024033, "-50");
    // Only a zero amount: the line's own invoice is not paid.
    radek(data(), 3, "400", 2024031);
    avizo(data(), 3, 1, "FV", 2024031, "0");
    // A EUR line at 25 with its advice dated; one without a date, rate 0.
    radek(data(), 4, "25000", 2024032, {}, "EUR", "25", "1000");
    avizo(data(), 4, 1, "FV", 2024032, "14400", "600", QDate(2024, 3, 10));
    radek(data(), 5, "2500", 2024032, {}, "EUR", "0", "100");
    avizo(data(), 5, 1, "FV", 2024032, "2400", "100");

    uhrady::SouhrnUhrad s;
    const TVysledekUkonu r = zapis(nullptr, &s);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(s.h071, 2);
    EXPECT_EQ(s.h073, 3);
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, KC, CM, MENA from H071 order by ID"),
              QStringList({"500011|1|700|0|CZK", "500012|2|-100|0|CZK"}));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, DATUM, KC, CM, MENA, KURZ from H073 order by ID"),
              QStringList({"2024033|2|15.03.2024|-50|0|CZK|1", "2024032|4|10.03.2024|14400|600|EUR|25",
                           "2024032|5|15.03.2024|2400|100|EUR|1"}));
    EXPECT_EQ(historie(data(), "H072"),
              QStringList({"500011|Zápis úhrady z knihy BV 10005/1 - 700 Kč (avízo)",
                           "500012|Zápis úhrady z knihy BV 10005/2 - -100 Kč (avízo)"}));
    EXPECT_EQ(historie(data(), "H074"), QStringList({"2024033|Zápis úhrady z knihy BV 10005/2 - -50 Kč (avízo)",
                                                     "2024032|Zápis úhrady z knihy BV 10005/4 - 14400 Kč (avízo)",
                                                     "2024032|Zápis úhrady z knihy BV 10005/5 - 2400 Kč (avízo)"}));
    // The credit note is settled; no received invoice carries its number.
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, KCZAPL, CMZAPL from H023 order by FAKTURA"),
              QStringList({"2024031|0|0", "2024032|16800|700", "2024033|-50|0"}));
    EXPECT_EQ(pocet(data(), "select count(*) from H071 where FAKTURA = 2024033"), 0);
    EXPECT_EQ(hodnota(data(), "select KCZAPL from H021 where FAKTURA = 500011"), "700");
}

// A failure in the middle (the second history refused by the database) rolls
// back every payment and the mark, reports with the statement's key; once the
// cause is gone the write pays once.
TEST_F(ZapisUhradTest, AFailureLeavesNothingAndTheRerunPaysOnce)
{
    vypis(data(), 1, 5);
    faktura(data(), "H023", 2024011, "600");
    faktura(data(), "H023", 2024012, "400");
    radek(data(), 1, "1000", 2024011);
    avizo(data(), 1, 1, "FV", 2024011, "600");
    avizo(data(), 1, 2, "FV", 2024012, "400");
    testsupport::proved(data(), "CREATE EXCEPTION E_ZAPIS_UHRAD 'odmítnuto'");
    testsupport::proved(data(), "CREATE TRIGGER T_ZAPIS_UHRAD FOR H074 BEFORE INSERT AS BEGIN "
                                "IF (NEW.FAKTURA = 2024012) THEN EXCEPTION E_ZAPIS_UHRAD; END");
    const TVysledekUkonu r = zapis();
    EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(r.zprava, QStringLiteral("Během zápisu úhrad došlo k chybě !"));
    EXPECT_EQ(pocet(data(), "select count(*) from H073"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from H074"), 0);
    EXPECT_EQ(hodnota(data(), "select DATUMUHR from H043"), "");
    EXPECT_EQ(hodnota(data(), "select sum(KCZAPL) from H023"), "0");
    EXPECT_EQ(pocet(data(), "select count(*) from H005 where ZMENA = 'TFormU15.btnZapisUhradClick' "
                            "and TABULKA = 'H043' and KLICE = '10005'"),
              1);

    testsupport::proved(data(), "DROP TRIGGER T_ZAPIS_UHRAD");
    ASSERT_TRUE(zapis().hotovo());
    EXPECT_EQ(zapis().stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, KC from H073 order by ID"),
              QStringList({"2024011|600", "2024012|400"}));
    EXPECT_EQ(hodnota(data(), "select sum(KCZAPL) from H023"), "1000");
}

// An archive year with the next year connected: the payments and their
// histories are repeated there with the same identities in one commit; the
// mark stays with the statement; a refusal of the next year keeps both as
// they were.
TEST_F(ZapisUhradTest, AnArchiveYearRepeatsThePaymentsInTheNextYear)
{
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi.fdb");
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    vypis(data(), 1, 5);
    for (db::Database* d : {&data(), &d2}) {
        faktura(*d, "H023", 2024011, "600");
        faktura(*d, "H021", 500011, "300");
    }
    radek(data(), 1, "600", 2024011);
    radek(data(), 2, "-300", 500011, 500011);
    testsupport::proved(d2, "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
    testsupport::proved(d2, "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                            "IF (EXISTS (SELECT 1 FROM H071 WHERE TEXT = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");

    // Refused by the next year at its commit: nothing in either year.
    testsupport::proved(data(), "update H044 set NAZEVPUCTU = 'ODMITNOUT' where RADEK = 2");
    EXPECT_EQ(zapis(&DataModule1->TransDalsiRok).stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    for (db::Database* d : {&data(), &d2}) {
        EXPECT_EQ(pocet(*d, "select count(*) from H071"), 0);
        EXPECT_EQ(pocet(*d, "select count(*) from H073"), 0);
    }
    EXPECT_EQ(hodnota(data(), "select DATUMUHR from H043"), "");

    testsupport::proved(data(), "update H044 set NAZEVPUCTU = 'Alfa s.r.o.' where RADEK = 2");
    const TVysledekUkonu r = zapis(&DataModule1->TransDalsiRok);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    const char* const sloupce = "select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, TEXT, GUID, CU from ";
    for (const char* t : {"H071", "H073"}) {
        EXPECT_EQ(orezaneRadky(d2, QString::fromLatin1(sloupce) + t), orezaneRadky(data(), QString::fromLatin1(sloupce) + t)) << t;
        EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from ") + t), 1) << t;
    }
    EXPECT_EQ(historie(d2, "H072"), historie(data(), "H072"));
    EXPECT_EQ(historie(d2, "H074"), QStringList({"2024011|Zápis úhrady z knihy BV 10005/1 - 600 Kč"}));
    EXPECT_EQ(hodnota(d2, "select KCZAPL from H023"), "600");
    EXPECT_NE(hodnota(data(), "select DATUMUHR from H043"), "");
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    d2.disconnect();
}

// An archive year whose next year holds only some of the paid invoices: the
// payments and histories of those are repeated there, the others stay in the
// statement's year alone, and the write goes through.
TEST_F(ZapisUhradTest, AnArchiveYearRepeatsOnlyThePaymentsOfInvoicesTheNextYearHolds)
{
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi2.fdb");
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    vypis(data(), 1, 5);
    // Both years hold the open invoices 2024011 and 500011; 2024012 and 500012
    // were settled in their year and never came over.
    for (db::Database* d : {&data(), &d2}) {
        faktura(*d, "H023", 2024011, "600");
        faktura(*d, "H021", 500011, "300");
    }
    faktura(data(), "H023", 2024012, "400");
    faktura(data(), "H021", 500012, "200");
    radek(data(), 1, "600", 2024011);
    radek(data(), 2, "-300", 500011, 500011);
    radek(data(), 3, "400", 2024012);
    radek(data(), 4, "-200", 500012, 500012);
    radek(data(), 5, "150", 2024011);
    avizo(data(), 5, 1, "FV", 2024012, "100");
    avizo(data(), 5, 2, "FV", 2024011, "50");

    uhrady::SouhrnUhrad s;
    const TVysledekUkonu r = zapis(&DataModule1->TransDalsiRok, &s);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(s.h071, 2);
    EXPECT_EQ(s.h073, 4);
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, KC from H073 order by ID"),
              QStringList({"2024011|1|600", "2024012|3|400", "2024012|5|100", "2024011|5|50"}));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA, RADEK, KC from H071 order by ID"),
              QStringList({"500011|2|300", "500012|4|200"}));
    // The next year: only the invoices it holds, with the same identities.
    EXPECT_EQ(orezaneRadky(d2, "select FAKTURA, RADEK, KC from H073 order by ID"),
              QStringList({"2024011|1|600", "2024011|5|50"}));
    EXPECT_EQ(orezaneRadky(d2, "select FAKTURA, RADEK, KC from H071 order by ID"), QStringList({"500011|2|300"}));
    EXPECT_EQ(orezaneRadky(d2, "select GUID from H073 order by ID"),
              orezaneRadky(data(), "select GUID from H073 where FAKTURA = 2024011 order by ID"));
    EXPECT_EQ(historie(d2, "H074"), QStringList({"2024011|Zápis úhrady z knihy BV 10005/1 - 600 Kč",
                                                 "2024011|Zápis úhrady z knihy BV 10005/5 - 50 Kč (avízo)"}));
    EXPECT_EQ(historie(d2, "H072"), QStringList({"500011|Zápis úhrady z knihy BV 10005/2 - 300 Kč"}));
    EXPECT_EQ(orezaneRadky(d2, "select FAKTURA, KCZAPL from H023 order by FAKTURA"), QStringList({"2024011|650"}));
    EXPECT_EQ(orezaneRadky(d2, "select FAKTURA from H021 order by FAKTURA"), QStringList({"500011"}));
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    d2.disconnect();
}

} // namespace zapisuhrad_test
