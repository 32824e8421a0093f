// A received invoice written in an archive year while the next year's
// database is connected goes into both databases or into neither; its
// storno is mirrored the same way.
#include "accounting/fakturyp/kontrolafp.h"
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "support/fixtures.h"

namespace dalsirokfp {

using namespace fakturyptest;

class DalsiRokFPTest : public FakturyPTest {
protected:
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    db::Database& d2() { return DataModule1->DBDalsiRok; }

    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        const int aktualni = testsupport::hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                                  {TH002.CisloFirmy}).trimmed().toInt();
        ASSERT_GT(aktualni, 0);
        TU001.Rok = int16_t(aktualni - 1);
        // The next year's database refuses at commit a transaction that wrote the supplier "ODMITNOUT".
        testsupport::proved(d2(), u("CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'"));
        testsupport::proved(d2(), u("CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                    "IF (EXISTS (SELECT 1 FROM H021 WHERE NAZEV = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END"));
    }
    void TearDown() override
    {
        if (DataModule1) d2().disconnect();
        FakturyPTest::TearDown();
        dalsi.reset();
    }
    QString popis(db::Database& d)
    {
        return testsupport::radky(d, "select FAKTURA, NAZEV, KCBD2, BP from H021").join(';') + " / "
               + testsupport::radky(d, "select FAKTURA, RADEK, KCBD from H022").join(';') + " / "
               + testsupport::radky(d, "select FAKTURA, TEXT from H072 order by ID").join(';');
    }
};

TEST_F(DalsiRokFPTest, TheInvoiceAndItsStornoGoIntoBothYearsOrIntoNeither)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Gama s.r.o."));
    napis("VARSYM", u("1001"));
    radek(u("310"), u("500"), u("Práce"));
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(popis(data()), n + u("|Gama s.r.o.|500|N / ") + n + u("|1|500 / ") + n + u("|Zápis faktury "));
    EXPECT_EQ(popis(d2()), popis(data()));
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());

    // the next year refuses: neither year keeps the invoice, the entry stays open
    program->odpovedi().clear();
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("ODMITNOUT"));
    napis("VARSYM", u("1001"));
    radek(u("310"), u("100"), u("Práce"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Fakturu se nepodařilo zapsat !"))) << vse();
    for (db::Database* d : {&data(), &d2()}) {
        EXPECT_EQ(testsupport::hodnota(*d, "select count(*) from H021 where NAZEV = 'ODMITNOUT'"), u("0"));
        EXPECT_EQ(testsupport::hodnota(*d, "select count(*) from H022"), u("1"));
    }
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(kniha->U221.TextPole(u("NAZEV")), u("ODMITNOUT"));
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    if (kniha->bF2) {
        program->odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(kniha->btnZrusit);
        zpracuj();
    }

    // the storno of the first invoice, mirrored
    kniha->OpenDS1();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(testsupport::hodnota(data(), "select NAZEV || '|' || BP from H021"), u("*STORNO* Gama s.r.o.|A")) << vse();
    EXPECT_EQ(popis(d2()), popis(data()));
}

// A supplier typed by hand and taken into the address book at the write is
// written into the next year's address book too, under the number the
// invoice carries in both years: the next year's address book gives it,
// since a firm of that year alone runs its numbers ahead.
TEST_F(DalsiRokFPTest, ASupplierTypedByHandJoinsBothYearsAddressBooksUnderOneNumber)
{
    testsupport::proved(d2(), u("insert into H031 (NAZEV, NAZEVASCII) values ('Jen v dalším roce', 'JEN V DALSIM ROCE')"));
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Omega Dodávky s.r.o."));
    napis("VARSYM", u("2002"));
    radek(u("310"), u("800"), u("Materiál"));
    program->odpovedi().answer(ui::Yes);
    zapsat();
    EXPECT_TRUE(program->odpovedi().saw(fp::textDodavatelNenalezen)) << vse();
    const QString cislo = testsupport::hodnota(d2(), u("select CISLO from H031 where NAZEV = 'Omega Dodávky s.r.o.'"));
    ASSERT_FALSE(cislo.isEmpty()) << vse();
    EXPECT_EQ(testsupport::hodnota(d2(), u("select NAZEVASCII || '|' || DAN from H031 where CISLO = :P1"), {cislo}),
              u("OMEGA DODAVKY S.R.O.|N"));
    EXPECT_EQ(hodnota(u("select NAZEV from H031 where CISLO = :P1"), {cislo}), u("Omega Dodávky s.r.o."));
    EXPECT_EQ(hodnota(u("select CISLO from H021")), cislo);
    EXPECT_EQ(testsupport::hodnota(d2(), u("select CISLO from H021")), cislo);

    // This year's numbers followed: the next firm of this year takes none of them again.
    testsupport::proved(data(), u("insert into H031 (NAZEV, NAZEVASCII) values ('Další firma', 'DALSI FIRMA')"));
    EXPECT_GT(hodnota(u("select CISLO from H031 where NAZEV = 'Další firma'")).toInt(), cislo.toInt());
}

// The payment data corrected in an archive year: both years take the
// correction and its history row, or, when the next year refuses, neither.
TEST_F(DalsiRokFPTest, APaymentDataCorrectionGoesIntoBothYearsOrIntoNeither)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Delta s.r.o."));
    napis("VARSYM", u("4004"));
    radek(u("310"), u("800"), u("Práce"));
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    auto oprava = [&](const QString& castka) {
        kniha->PageControl1->setCurrentIndex(1);
        zpracuj();
        UzivatelskyProgram::klikni(ramec()->btnOpravPP);
        zpracuj();
        ASSERT_TRUE(kniha->opravaPP);
        napis("KCPP", castka);
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
    };
    auto stav = [&](db::Database& d) {
        return testsupport::hodnota(d, "select KCPP from H021") + u(" / ")
               + testsupport::radky(d, "select TEXT from H072 where TEXT starting with 'Oprava -' order by ID").join(';');
    };
    ASSERT_NO_FATAL_FAILURE(oprava(u("700")));
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_EQ(stav(data()).toStdString(), u("700 / Oprava - datum příkazu:  -> , částka: 0,00 -> 700,00").toStdString());
    EXPECT_EQ(stav(d2()), stav(data()));

    // The next year refuses a payment order of 999 at its commit.
    testsupport::proved(d2(), u("CREATE TRIGGER T_COMMIT_PP ON TRANSACTION COMMIT AS BEGIN "
                                "IF (EXISTS (SELECT 1 FROM H021 WHERE KCPP = 999)) THEN EXCEPTION E_ODMITNUTO; END"));
    ASSERT_NO_FATAL_FAILURE(oprava(u("999")));
    EXPECT_TRUE(zpravy().contains(u("Opravu údajů o úhradách se nepodařilo zapsat !"))) << vse();
    EXPECT_EQ(stav(data()).toStdString(), u("700 / Oprava - datum příkazu:  -> , částka: 0,00 -> 700,00").toStdString());
    EXPECT_EQ(stav(d2()), stav(data()));
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
}

} // namespace dalsirokfp
