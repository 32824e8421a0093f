// A customer's payment of an invoice less the credit note the firm issued
// him, split by keys in the advice mode (F8) and paid by "Zápis úhrad": the
// credit note is settled among the issued invoices' payments. And a
// statement read through "Načíst výpis" whose lines pair as the payment
// writer counts an invoice open: with its rounding, and through a "079"
// text that names the invoice. And "Zápis úhrad" in an archive year, which
// repeats in the next year only the payments of invoices the next year holds.
#include "accounting/banky/formu15_okno.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"

namespace formu15_dobropis_test {

using namespace formu15_test;

namespace {

const QDate kDenDb(2026, 3, 16);
const QString kUcetDb = QStringLiteral("2000145399");

class DobropisVypisu : public OknoVypisu {
protected:
    void f8()
    {
        k->CRDBGrid21->setFocus();
        zpracuj();
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        ASSERT_TRUE(k->opravaAviza);
    }
    // An invoice number typed into the advice grid's current line, then Enter.
    void faktura(const QString& cislo)
    {
        QTableView* g = k->CRDBGrid22;
        const int c = k->ModelH045->columnOf(QStringLiteral("FAKTURA"));
        ASSERT_GE(c, 0);
        g->setFocus();
        zpracuj();
        g->setCurrentIndex(k->ModelH045->index(std::max(0, k->H045.shownCurrentRow()), c));
        zpracuj();
        testsupport::UzivatelskyProgram::pis(cislo);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    void zapisUhrad()
    {
        const int16_t byl = TU001.BaZapisUhrad;
        TU001.BaZapisUhrad = 1;
        k->StartProhlizeni();
        ASSERT_TRUE(k->btnZapisUhrad->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        QTest::mouseClick(k->btnZapisUhrad, Qt::LeftButton);
        zpracuj();
        TU001.BaZapisUhrad = byl;
    }
};

} // namespace

TEST_F(DobropisVypisu, ACreditNoteTakenIntoTheAdviceIsPaidAsAnIssuedInvoice)
{
    ucet(1, kUcetDb, QStringLiteral("CZK"));
    vydana(2024020, 2024020, u("Delta s.r.o."), QStringLiteral("CZK"), "1", "1000", "1000");
    vydana(2024021, 2024021, u("Delta s.r.o."), QStringLiteral("CZK"), "1", "-200", "-200");
    // The customer sends 800.00: the invoice less the credit note.
    ASSERT_EQ(importuj(1, {souborVypisu(slozka, QStringLiteral("v.gpc"),
                                        {zaznam074(kUcetDb, 0, 80000, 5, kDenDb),
                                         zaznam075(kUcetDb, QStringLiteral("1234567"), 80000, 2024020, u("Delta s.r.o."),
                                                   kDenDb)})})
                  .pocetVypisu,
              1);
    otevri();
    detail();
    ASSERT_EQ(k->CRDBGrid21->model()->rowCount(), 1);
    f8();
    faktura(QStringLiteral("2024020"));
    faktura(QStringLiteral("2024021"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    EXPECT_FALSE(k->bF9) << zpravy().toStdString();
    ASSERT_EQ(radky(u("select POR, TYPFAKT, FAKTURA, UHRADA from H045 order by POR")),
              QStringList({u("1|FV|2024020|1000"), u("2|FV|2024021|-200")}))
        << zpravy().toStdString();

    zapisUhrad();
    EXPECT_EQ(zpravy(), u("Opravdu zapsat úhrady faktur ? / Byl proveden zápis úhrad !"));
    // Both among the issued invoices' payments; no received invoice paid under the credit note's number.
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, KC from H073 where ZDROJ = 'BV' order by FAKTURA")),
              QStringList({u("2024020|1|1000"), u("2024021|1|-200")}));
    EXPECT_EQ(radky(u("select count(*) from H071")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H072")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select FAKTURA, TEXT from H074 where FAKTURA = 2024021")),
              QStringList{u("2024021|Zápis úhrady z knihy BV 10005/1 - -200 Kč (avízo)")});
    // The invoice and the credit note are settled.
    EXPECT_EQ(radky(u("select FAKTURA, KCCELC - KCZAPL from H023 order by FAKTURA")),
              QStringList({u("2024020|0"), u("2024021|0")}));
}

// "Načíst výpis": a payment of a received invoice open only by its rounding
// pairs with it, a receipt of an invoice paid to its rounded total does not
// pair as open, and a line whose symbol comes in a "079" text pairs and
// shows as paired.
TEST_F(DobropisVypisu, LinesPairAsThePaymentWriterCountsAnInvoiceOpen)
{
    ucet(1, kUcetDb, QStringLiteral("CZK"));
    proved(u("insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KRCM, KCZAPL, FAKTCELK, CMZAPL) "
             "values (500030, 'Dodavatel Haléř', 558, 999.6, 0.4, 999.6, 0, 0)"));
    proved(u("insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KRCM, KCZAPL, FAKTCELK, CMZAPL) "
             "values (500031, 'Dodavatel Zaplacený', 559, 1000.4, -0.4, 1000, 0, 0)"));
    vydana(2024040, 2024040, u("Odběratel s.r.o."), QStringLiteral("CZK"), "1", "80", "80");
    const QString f = souborVypisu(slozka, QStringLiteral("p.gpc"),
                                   {zaznam074(kUcetDb, 100000, 100000 - 40 - 100000 + 8000, 5, kDenDb),
                                    zaznam075(kUcetDb, QStringLiteral("7654321"), -40, 558, u("Platba"), kDenDb),
                                    zaznam075(kUcetDb, QStringLiteral("7654321"), -100000, 559, u("Platba"), kDenDb),
                                    zaznam075(kUcetDb, QStringLiteral("1234567"), 8000, 0, u("Odběratel"), kDenDb),
                                    u("079PLATBA FAKTURY 2024040")});
    nacti(f);
    ASSERT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Účet CZK č.5"))) << zpravy().toStdString();
    detail();
    QTableView* g = k->CRDBGrid21;
    ASSERT_EQ(g->model()->rowCount(), 3);
    struct Pripad {
        int radek;
        const char* faktura;
        const char* typ;
    } pripady[] = {{0, "500030", "1"}, {1, "", "0"}, {2, "2024040", "2"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.radek);
        EXPECT_EQ(bunka(g, c.radek, "FAKTURA"), QLatin1String(c.faktura));
        EXPECT_EQ(bunka(g, c.radek, "TYP"), QLatin1String(c.typ));
    }
    EXPECT_EQ(radky(u("select RADEK, VARSYM, FAKTURA, TYP from H044 order by RADEK")),
              QStringList({u("1|558|500030|1"), u("2|559||0"), u("3|2024040|2024040|2")}));
}

// An archive year with the next year connected: of two receipts paying two
// invoices, only the invoice carried into the next year gets its payment and
// history there; the one settled in its year stays there alone, and the
// write reports success.
TEST_F(DobropisVypisu, InAnArchiveYearTheNextYearGetsThePaymentsOfTheInvoicesItHolds)
{
    ucet(1, kUcetDb, QStringLiteral("CZK"));
    vydana(2024050, 2024050, u("Delta s.r.o."), QStringLiteral("CZK"), "1", "500", "500");
    vydana(2024051, 2024051, u("Delta s.r.o."), QStringLiteral("CZK"), "1", "300", "300");
    ASSERT_EQ(importuj(1, {souborVypisu(slozka, QStringLiteral("v.gpc"),
                                        {zaznam074(kUcetDb, 0, 80000, 5, kDenDb),
                                         zaznam075(kUcetDb, QStringLiteral("1234567"), 50000, 2024050, u("Delta s.r.o."), kDenDb),
                                         zaznam075(kUcetDb, QStringLiteral("1234567"), 30000, 2024051, u("Delta s.r.o."), kDenDb)})})
                  .pocetVypisu,
              1);
    ASSERT_EQ(radky(u("select FAKTURA, TYP from H044 order by RADEK")), QStringList({u("2024050|2"), u("2024051|2")}));
    // The next year holds only 2024050.
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi_bv.fdb");
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    testsupport::proved(d2, "insert into H023 (FAKTURA, VARSYM, NAZEV, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL) "
                            "values (2024050, 2024050, 'Delta s.r.o.', 'CZK', 1, 500, 500, 0, 0, 0)");
    const int aktualni = testsupport::hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                              {TH002.CisloFirmy})
                             .trimmed()
                             .toInt();
    ASSERT_GT(aktualni, 0);
    const int16_t rok = TU001.Rok;
    TU001.Rok = int16_t(aktualni - 1);
    otevri();
    zapisUhrad();
    TU001.Rok = rok;
    EXPECT_EQ(zpravy(), u("Opravdu zapsat úhrady faktur ? / Byl proveden zápis úhrad !"));
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, KC from H073 order by RADEK")),
              QStringList({u("2024050|1|500"), u("2024051|2|300")}));
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, RADEK, KC from H073 order by RADEK"), QStringList{u("2024050|1|500")});
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, TEXT from H074"),
              QStringList{u("2024050|Zápis úhrady z knihy BV 10005/1 - 500 Kč")});
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, KCZAPL from H023"), QStringList{u("2024050|500")});
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select count(*) from H023 where FAKTURA = 2024051"), QStringList{u("0")});
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    d2.disconnect();
}

} // namespace formu15_dobropis_test
