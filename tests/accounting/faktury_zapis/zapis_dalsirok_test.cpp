// An invoice written in an archive year while the next year's database is
// connected: the invoice goes into both databases or into neither.
#include <QPushButton>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/zapisfv.h"
#include "books/sluzbaknihy.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zapisdalsirok {

// Fixture with two databases: data() is the year being written and d2() stands for the next one,
// connected through DataModule1->DBDalsiRok as the program would have it. Each test writes an
// invoice, through the window or directly through fv::ZapisFakturu, and then compares the rows in
// both.
class ZapisDalsiRokTest : public fakturytest::FakturyTest {
protected:
    // Owns the database file behind d2(), so it has to outlive that connection.
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    TFormU13* k = nullptr;
    db::Database& d2() { return DataModule1->DBDalsiRok; }

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        // The year being written is the one before the firm's current year.
        const int aktualni = hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                     {TH002.CisloFirmy}).trimmed().toInt();
        ASSERT_GT(aktualni, 0);
        // With ROK 2024 in H003 the write runs as 2023, which makes the connected database the
        // following year. An empty ROK would convert to 0, hence the assertion before it.
        TU001.Rok = int16_t(aktualni - 1);
        // The next year's database refuses at commit a transaction that wrote the customer "ODMITNOUT".
        testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        // The trigger fires inside the committing transaction and sees its rows, so every insert
        // succeeds and only the commit fails. That is the latest point at which the second
        // database can still refuse.
        testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM H023 WHERE NAZEV = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    }
    void TearDown() override
    {
        // Disconnects first, because the file is removed only after the base teardown; the check
        // covers a setup that failed before DataModule1 existed.
        if (DataModule1) d2().disconnect();
        FakturyTest::TearDown();
        dalsi.reset();
    }

    void napisFakturu(const QString& nazev)
    {
        k = zacniNovou();
        ASSERT_TRUE(k);
        napisDoHlavy(QStringLiteral("NAZEV"), nazev);
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("210"));
        zapsat();
    }
    // Flattens head, lines and H074 into one text: fields split by "|", rows by ";", tables by " /
    // ". The selects have no order, so texts compare reliably only with one row per table.
    static QString popis(db::Database& d)
    {
        return radky(d, "select FAKTURA, NAZEV, VARSYM from H023").join(';') + " / " +
               radky(d, "select FAKTURA, RADEK, POPIS, KCBD from H024").join(';') + " / " +
               radky(d, "select FAKTURA, TEXT from H074").join(';');
    }
};

TEST_F(ZapisDalsiRokTest, TheInvoiceGoesIntoBothYearsOrIntoNeither)
{
    napisFakturu(QStringLiteral("Gama s.r.o."));
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    // 500 at 21 % gives 605, already whole crowns, so no rounding line joins the single row of
    // H024.
    EXPECT_EQ(popis(data()), n + "|Gama s.r.o.|" + n + " / " + n + "|1|Práce|500 / " + n + "|Zápis faktury");
    EXPECT_EQ(popis(d2()), popis(data()));
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());

    // The next year refuses: neither year keeps the invoice, the entry stays open.
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    // Drops what the first write left, so the message looked for below belongs to the refused one.
    program->odpovedi().clear();
    napisFakturu(QStringLiteral("ODMITNOUT"));
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Fakturu se nepodařilo zapsat !"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hodnota(data(), "select count(*) from H023 where NAZEV = 'ODMITNOUT'"), "0");
    EXPECT_EQ(hodnota(d2(), "select count(*) from H023 where NAZEV = 'ODMITNOUT'"), "0");
    // The one line left in each year is that of the first invoice.
    EXPECT_EQ(hodnota(data(), "select count(*) from H024"), "1");
    EXPECT_EQ(hodnota(d2(), "select count(*) from H024"), "1");
    EXPECT_EQ(hodnota(data(), "select count(*) from H016"), "1");
    // This record remains in data() although the invoice's rows do not, so it must not be rolled
    // back together with them.
    EXPECT_EQ(radky(data(), "select ZMENA, POPISZMENY from H005 where ZMENA = 'TFormU13.ZapisData'"),
              QStringList{"TFormU13.ZapisData|Fakturu se nepodařilo zapsat !"});
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->U223.TextPole("NAZEV"), "ODMITNOUT");
    EXPECT_EQ(k->U224.RecordCount(), 1);
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
}

// A correction in the archive year rewrites the invoice in the next year too,
// where the paid sums follow the payments recorded there.
TEST_F(ZapisDalsiRokTest, ACorrectionKeepsThePaidSumsOfTheNextYear)
{
    vlozFakturu({77, {{"VARSYM", 77}, {"KCCELC", 1000}, {"FAKTCELK", 1000}}},
                {{{"POPIS", "Práce"}, {"MNOZ", 1}, {"PCENA", 1000}, {"KCBD", 1000}, {"TYPDPH", "009"}}});
    testsupport::vloz(d2(), "H023", {{"FAKTURA", 77}, {"NAZEV", "ALFA"}, {"KCCELC", 1000}});
    // The payment exists in the next year only, which is what lets the two paid sums differ.
    testsupport::proved(d2(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (77, 'BV', 1, 1, current_date, 300)");
    k = otevriKnihu();
    ASSERT_TRUE(k);
    k->PripravDetail();
    ASSERT_TRUE(fv::NactiFakturu(data(), 77, fv::Nacteni::Faktura, k->U223, k->U224).nalezena);
    fv::StavZapisu stav;
    // Marks the write as a correction, which H074 then records as "Oprava faktury" instead of
    // "Zápis faktury".
    stav.nova = false;
    fv::ParametryZapisu par;
    par.cu = TH002.CU;
    {
        db::Transaction t(data());
        t.start();
        DataModule1->TransDalsiRok.start();
        // Without the window the test itself starts and commits both transactions; the service
        // receives them as a pair.
        TTransakceKnihy tt{t, &DataModule1->TransDalsiRok};
        fv::ZapisFakturu(tt, k->U223, k->U224, stav, par, {});
        t.commit();
        DataModule1->TransDalsiRok.commit();
    }
    EXPECT_EQ(radky(data(), "select NAZEV, KCZAPL from H023"), QStringList{"ALFA|0"});
    // The 300 comes from H073 of this database; a plain copy of the archive year's head would have
    // put 0 here.
    EXPECT_EQ(radky(d2(), "select NAZEV, KCZAPL from H023"), QStringList{"ALFA|300"});
    EXPECT_EQ(radky(d2(), "select RADEK, POPIS from H024"), QStringList{"1|Práce"});
    EXPECT_EQ(radky(d2(), "select TEXT from H074"), QStringList{"Oprava faktury"});
}

} // namespace zapisdalsirok
