// "Úhrady faktur" of the invoice books: a payment typed into the grid of the
// dialog becomes a payment row whose CZK and currency amounts the invoice's
// paid totals follow; the payments of an invoice are corrected from the book's
// payments view; values no user could mean are refused with nothing written;
// "Načíst příkaz" takes the order lines due on the payment date.
#include "uhradytest.h"
#include <QTabBar>
#include "accounting/faktury/formu13.h"
#include <QHeaderView>
#include <tuple>
#include "accounting/uhradyfaktur/formud3.h"
#include "platform/db/database.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/skripty.h"
#include "support/fixtures.h"
#include "platform/programtime.h"

namespace uhradyfaktur {

using namespace uhradytest;

class UhradyFakturTest : public UhradyTest {
protected:
    // The dialog from the book's button (or the correction), worked by `krok`.
    void uhrady(QWidget* kniha, const std::function<void(TFormUD3*)>& krok, const std::function<void()>& otevri = {})
    {
        bool bylo = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD3*>(w);
            ASSERT_TRUE(d);
            bylo = true;
            krok(d);
            if (d->isVisible()) klikni(d->btnZrusit);
        });
        if (otevri) {
            otevri();
        } else {
            QPushButton* b = tlacitkoV(kniha, u("Úhrady faktur"));
            ASSERT_TRUE(b && b->isEnabled());
            klikni(b);
        }
        zpracuj();
        EXPECT_TRUE(bylo);
    }
    static int sloupec(TFormUD3* d, const char* pole) { return d->Sloupce().indexOf(QLatin1String(pole)); }
    // The grid's column titles as the user reads them.
    static QStringList titulky(TFormUD3* d)
    {
        QStringList t;
        for (int c = 0; c < d->DBGrid1->columnCount(); ++c)
            t << (d->DBGrid1->horizontalHeaderItem(c) ? d->DBGrid1->horizontalHeaderItem(c)->text() : QString());
        return t;
    }
};

TEST_F(UhradyFakturTest, AForeignPaymentIsEnteredAndThenCorrected)
{
    vlozFakturu({260201, {{"MENA", "EUR"}, {"KURZ", 25.5}, {"FAKTCELK", 1000}, {"KCCELC", 25500}, {"KCBD2", 21074.38},
                          {"KCDPH2", 4425.62}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260201));
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(kniha(), [&](TFormUD3* d) {
        ASSERT_GE(d->DBGrid1->rowCount(), 1);
        EXPECT_FALSE(d->btnPrikaz->isVisible());
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "FAKTURA")), u("260201"));
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "NEZAPL")), u("1 000,00"));
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "CASTKA")), u("1 000,00"));
        doBunky(d->DBGrid1, 0, sloupec(d, "CASTKA"), u("400"));
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "CASTKA")), u("400,00"));
        klikni(d->btnZapsat);
        EXPECT_FALSE(d->isVisible()) << vse();
    });
    EXPECT_EQ(radky(u("select ZDROJ || '|' || DOKLAD || '|' || RADEK || '|' || cast(KC as numeric(18,2)) || '|'"
                      " || cast(CM as numeric(18,2)) || '|' || MENA || '|' || TEXT from H073 where FAKTURA = 260201")),
              QStringList{u("RZ|260201|1|10200.00|400.00|EUR|Ruční zápis úhrad")});
    EXPECT_EQ(hodnota(u("select cast(KCZAPL as numeric(18,2)) || '|' || cast(CMZAPL as numeric(18,2)) from H023 where FAKTURA = 260201")),
              u("10200.00|400.00"));
    EXPECT_EQ(hodnota(u("select count(*) from H074 where FAKTURA = 260201 and TEXT starting with 'Ruční zápis úhrad - 400 EUR'")), u("1"))
        << radky(u("select TEXT from H074")).join('\n').toStdString();

    // The administrator corrects the payment on the payments view to 500 EUR.
    TH002.Kod = 0;
    ASSERT_TRUE(kniha()->TabControlH1);
    int uhr = -1;
    for (int i = 0; i < kniha()->TabControlH1->count(); ++i)
        if (kniha()->TabControlH1->tabText(i).toUpper() == u("ÚHRADY")) uhr = i;
    ASSERT_GT(uhr, 0);
    kniha()->TabControlH1->setCurrentIndex(uhr);
    zpracuj();
    ASSERT_TRUE(naFakturu(260201));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravit úhrady faktury ?"
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(
        kniha(),
        [&](TFormUD3* d) {
            EXPECT_EQ(d->windowTitle(), u("Oprava úhrad faktury"));
            // The correction's columns: the recorded payment's values, by the stored layout.
            EXPECT_EQ(titulky(d), (QStringList{u("Datum"), u("Zdroj"), u("Doklad"), u("Řádek"), u("Kč"), u("V měně"), u("Měna"),
                                               u("Kurz"), u("Koef."), u("Text")}));
            ASSERT_EQ(d->DBGrid1->rowCount(), 1);
            EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "KC")), u("10 200,00"));
            doBunky(d->DBGrid1, 0, sloupec(d, "CM"), u("500"));
            doBunky(d->DBGrid1, 0, sloupec(d, "KC"), u("12750"));
            klikni(d->btnZapsat);
            EXPECT_FALSE(d->isVisible()) << vse();
        },
        [&] {
            kniha()->DBGrid1->setFocus();
            klavesa(Qt::Key_F9);
        });
    EXPECT_EQ(radky(u("select ZDROJ || '|' || cast(KC as numeric(18,2)) || '|' || cast(CM as numeric(18,2)) from H073"
                      " where FAKTURA = 260201")),
              QStringList{u("RZ|12750.00|500.00")});
    EXPECT_EQ(hodnota(u("select cast(KCZAPL as numeric(18,2)) || '|' || cast(CMZAPL as numeric(18,2)) from H023 where FAKTURA = 260201")),
              u("12750.00|500.00"));
    EXPECT_EQ(radky(u("select TEXT from H074 where TEXT starting with 'Oprava úhrad'")),
              QStringList{u("Oprava úhrad - Kč: 10200 -> 12750, CM: 400 -> 500, Počet: 1 -> 1")});
    EXPECT_FALSE(kniha()->bF9);
    // The payment removed by Ctrl+Delete: the invoice is unpaid again.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravit úhrady faktury ?"
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    ASSERT_TRUE(naFakturu(260201));
    uhrady(
        kniha(),
        [&](TFormUD3* d) {
            ASSERT_EQ(d->DBGrid1->rowCount(), 1);
            d->DBGrid1->setFocus();
            d->DBGrid1->setCurrentCell(0, 0);
            QTest::keyClick(d->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            zpracuj();
            EXPECT_EQ(d->DBGrid1->rowCount(), 0);
            klikni(d->btnZapsat);
        },
        [&] {
            kniha()->DBGrid1->setFocus();
            klavesa(Qt::Key_F9);
        });
    EXPECT_EQ(hodnota(u("select count(*) from H073 where FAKTURA = 260201")), u("0"));
    EXPECT_EQ(hodnota(u("select '' || cast(KCZAPL as numeric(18,2)) || '|' || cast(CMZAPL as numeric(18,2)) from H023 where FAKTURA = 260201")),
              u("0.00|0.00"));
    EXPECT_EQ(hodnota(u("select count(*) from H074 where TEXT = 'Oprava úhrad - Kč: 12750 -> 0, CM: 500 -> 0, Počet: 1 -> 0'")), u("1"))
        << radky(u("select TEXT from H074")).join('\n').toStdString();
}

// A firm that keeps job revenue by the invoice lines' jobs: half a payment
// gives each job half of its base and half of its total.
TEST_F(UhradyFakturTest, APaymentSharesItsRevenueAmongTheJobsOfTheLines)
{
    TU001.FVZak = "2";
    vlozFakturu({260204, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}},
                {{{"POPIS", "Montáž"}, {"TYPDPH", "210"}, {"SAZBADPH", 21}, {"KCBD", 600}, {"ZAKAZKA", 11}},
                 {{"POPIS", "Revize"}, {"TYPDPH", "210"}, {"SAZBADPH", 21}, {"KCBD", 400}, {"ZAKAZKA", 12}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260204));
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(kniha(), [&](TFormUD3* d) {
        doBunky(d->DBGrid1, 0, sloupec(d, "CASTKA"), u("605"));
        klikni(d->btnZapsat);
        EXPECT_FALSE(d->isVisible()) << vse();
    });
    EXPECT_EQ(radky(u("select ZAKAZKA || '|' || TYPPOL || '|' || ZDROJ || '|' || DOKLAD || '|' || cast(PCENA as numeric(18,2)) || '|'"
                      " || cast(PCENAD as numeric(18,2)) || '|' || MJ from V022 order by ZAKAZKA")),
              (QStringList{u("11|6|RZ|260204|300.00|363.00|Kč"), u("12|6|RZ|260204|200.00|242.00|Kč")}));
}

// Values no user could mean: each gets its message, the grid keeps what it
// had, and nothing is written.
TEST_F(UhradyFakturTest, ImpossibleValuesAreRefusedWithAMessage)
{
    vlozFakturu({260202, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260202));
    struct Pripad {
        const char* pole;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"CASTKA", "abc", "Chybně zadaná částka !"},
        {"CASTKA", "10000000000000", "Částka úhrady je příliš velká !"},
        {"DATUM", "31.02.2026", "Chybně zadané datum !"},
        {"KURZUHR", "0", "Chybně zadaný kurz !"},
        {"FAKTURA", "999999", "Faktura 999999 nenalezena !"},
    };
    uhrady(kniha(), [&](TFormUD3* d) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(p.text);
            const int s = sloupec(d, p.pole);
            const QString pred = bunka(d->DBGrid1, 0, s);
            program->odpovedi().clear();
            doBunky(d->DBGrid1, 0, s, u(p.text));
            EXPECT_TRUE(program->odpovedi().saw(u(p.zprava))) << vse();
            if (QLatin1String(p.pole) != QLatin1String("FAKTURA")) EXPECT_EQ(bunka(d->DBGrid1, 0, s), pred);
        }
        klikni(d->btnZrusit);
    });
    EXPECT_EQ(hodnota(u("select count(*) from H073")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H074")), u("0"));
}

// Enter walks the grid's columns and on to the next row; the row being typed
// is not left from its date column while it has no payment date.
TEST_F(UhradyFakturTest, EnterWalksTheGridAndARowWithoutItsDateStops)
{
    vlozFakturu({260203, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260203));
    uhrady(kniha(), [&](TFormUD3* d) {
        const int faktura = sloupec(d, "FAKTURA"), datum = sloupec(d, "DATUM");
        ASSERT_GE(faktura, 0);
        ASSERT_GE(datum, 0);
        d->DBGrid1->setFocus();
        d->DBGrid1->setCurrentCell(0, faktura);
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        zpracuj();
        EXPECT_EQ(d->DBGrid1->currentColumn(), faktura + 1);
        d->DBGrid1->setCurrentCell(0, d->DBGrid1->columnCount() - 1);
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        zpracuj();
        EXPECT_EQ(d->DBGrid1->currentRow(), 1);
        EXPECT_EQ(d->DBGrid1->currentColumn(), 0);
        // The payment date emptied: the new row takes none and cannot be left.
        d->DBEdit12->setFocus();
        d->DBEdit12->clear();
        d->DBGrid1->setFocus();
        zpracuj();
        const int posledni = d->DBGrid1->rowCount() - 1;
        d->DBGrid1->setCurrentCell(posledni, datum);
        program->odpovedi().clear();
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        zpracuj();
        EXPECT_TRUE(program->odpovedi().saw(u("Datum úhrady musíte zadat !"))) << vse();
        EXPECT_EQ(d->DBGrid1->currentColumn(), datum);
        klikni(d->btnZrusit);
    });
    EXPECT_EQ(hodnota(u("select count(*) from H073")), u("0"));
}

// The received book's payments corrected on its payments view by the
// administrator: the payment rows replaced, the totals follow, the history says so.
TEST_F(UhradyFakturTest, TheReceivedBooksPaymentsAreCorrectedOnItsPaymentsView)
{
    vlozPrijatou(6101, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"KCCELC", 1210}, {"FAKTCELK", 1210}});
    testsupport::vloz(data(), "H071", {{"FAKTURA", 6101}, {"ZDROJ", "RZ"}, {"DOKLAD", 6101}, {"RADEK", 1},
                                       {"DATUM", programtime::today()}, {"KC", 1210}, {"KURZ", 1}, {"KOEFKURZU", 1}});
    TH002.Kod = 0;
    TFormU12* k = otevriPrijate();
    ASSERT_TRUE(k && k->TabControlH1);
    int uhr = -1;
    for (int i = 0; i < k->TabControlH1->count(); ++i)
        if (k->TabControlH1->tabText(i).toUpper() == u("ÚHRADY")) uhr = i;
    ASSERT_GT(uhr, 0);
    k->TabControlH1->setCurrentIndex(uhr);
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("FAKTURA"), {u("6101")}));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravit úhrady faktury ?"
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(
        k,
        [&](TFormUD3* d) {
            ASSERT_EQ(d->DBGrid1->rowCount(), 1);
            EXPECT_FALSE(d->btnPrikaz->isVisible());
            doBunky(d->DBGrid1, 0, sloupec(d, "KC"), u("1000"));
            klikni(d->btnZapsat);
            EXPECT_FALSE(d->isVisible()) << vse();
        },
        [&] {
            k->DBGrid1->setFocus();
            klavesa(Qt::Key_F9);
        });
    EXPECT_TRUE(program->odpovedi().saw(u("Opravit úhrady faktury ?"))) << vse();
    EXPECT_EQ(hodnota(u("select '' || cast(KCZAPL as numeric(18,2)) from H021 where FAKTURA = 6101")), u("1000.00"));
    EXPECT_EQ(radky(u("select TEXT from H072 where TEXT starting with 'Oprava úhrad'")),
              QStringList{u("Oprava úhrad - Kč: 1210 -> 1000, CM: 0 -> 0, Počet: 1 -> 1")});
    EXPECT_FALSE(k->bF9);
}

// A write the database refuses: the message, nothing written, and the dialog
// stays open with the rows as typed for another try.
TEST_F(UhradyFakturTest, AFailedWriteKeepsTheDialogOpenWithItsRows)
{
    vlozFakturu({260203, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}});
    testsupport::proved(data(), u("create exception E_TEST_UHRADY 'platby zamčeny'"));
    testsupport::proved(data(), u("create trigger T_TEST_UHRADY for H073 before insert as begin exception E_TEST_UHRADY; end"));
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260203));
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(kniha(), [&](TFormUD3* d) {
        doBunky(d->DBGrid1, 0, sloupec(d, "CASTKA"), u("400"));
        klikni(d->btnZapsat);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(program->odpovedi().saw(u("Úhrady faktur se nepodařilo zapsat !"))) << vse();
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "CASTKA")), u("400,00"));
        klikni(d->btnZrusit);
    });
    EXPECT_EQ(hodnota(u("select count(*) from H073")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H074")), u("0"));
}

// The received book's payments from the payment order due on the payment
// date: one row per line; an invoice paid meanwhile is listed with its note
// and written only when the user says so; a cancelled order pays nothing and
// is named.
TEST_F(UhradyFakturTest, PaymentsAreLoadedFromTheOrderDueOnThePaymentDate)
{
    const QDate den = programtime::today().addDays(-1);
    vlozPrijatou(6001, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"KCCELC", 1210}, {"FAKTCELK", 1210}});
    vlozPrijatou(6002, {{"KCBD2", 100}, {"KCDPH2", 21}, {"KCCELC", 121}, {"FAKTCELK", 121}});
    vlozPrijatou(6003, {{"KCBD2", 100}, {"KCDPH2", 21}, {"KCCELC", 121}, {"FAKTCELK", 121}});
    testsupport::vloz(data(), "H071", {{"FAKTURA", 6002}, {"ZDROJ", "BV"}, {"DOKLAD", 1}, {"RADEK", 1}, {"DATUM", den}, {"KC", 121}});
    testsupport::vloz(data(), "H055", {{"KOD", 1}, {"CISLO", 7}, {"DATVYST", den}, {"DATSPLAT", den}, {"MENA", "CZK"}, {"CELKEM", 1331}});
    testsupport::vloz(data(), "H055", {{"KOD", 1}, {"CISLO", 8}, {"DATVYST", den}, {"DATSPLAT", den.addDays(5)}, {"MENA", "CZK"}, {"CELKEM", 121}});
    // a cancelled order of the same day: its total 0, its line kept
    testsupport::vloz(data(), "H055", {{"KOD", 1}, {"CISLO", 9}, {"DATVYST", den}, {"DATSPLAT", den}, {"MENA", "CZK"}, {"CELKEM", 0}});
    testsupport::vloz(data(), "H056", {{"KOD", 1}, {"CISLO", 9}, {"RADEK", 1}, {"FAKTURA", 6003}, {"KNIHA", "Z"}, {"CASTKA", 121}});
    testsupport::vloz(data(), "H056", {{"KOD", 1}, {"CISLO", 7}, {"RADEK", 1}, {"FAKTURA", 6001}, {"KNIHA", "Z"}, {"CASTKA", 1210}});
    testsupport::vloz(data(), "H056", {{"KOD", 1}, {"CISLO", 7}, {"RADEK", 2}, {"FAKTURA", 6002}, {"KNIHA", "Z"}, {"CASTKA", 121}});
    testsupport::vloz(data(), "H056", {{"KOD", 1}, {"CISLO", 8}, {"RADEK", 1}, {"FAKTURA", 6003}, {"KNIHA", "Z"}, {"CASTKA", 121}});
    TFormU12* k = otevriPrijate();
    ASSERT_TRUE(k);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    program->odpovedi().answer(ui::No);    // "Faktura 6002 je již uhrazena ! Zapsat přesto úhradu ?"
    uhrady(k, [&](TFormUD3* d) {
        EXPECT_TRUE(d->btnPrikaz->isVisible());
        napis(d->DBEdit12, den.toString(u("dd.MM.yyyy")));
        klikni(d->btnPrikaz);
        EXPECT_TRUE(program->odpovedi().saw(u("Při zpracování příkazu byly nalezeny již uhrazené faktury !"))) << vse();
        EXPECT_TRUE(program->odpovedi().saw(u("Vystornovaný příkaz č.1-9 nic neplatí, jeho úhrady nebyly načteny !"))) << vse();
        // The book's current invoice the dialog opened with, then the order's lines.
        QStringList faktury;
        for (int r = 0; r < d->DBGrid1->rowCount(); ++r)
            if (!bunka(d->DBGrid1, r, sloupec(d, "FAKTURA")).isEmpty()) faktury << bunka(d->DBGrid1, r, sloupec(d, "FAKTURA"));
        EXPECT_EQ(faktury, (QStringList{u("6003"), u("6001"), u("6002")}));
        EXPECT_EQ(bunka(d->DBGrid1, 2, sloupec(d, "NEZAPL")), u("*** Faktura je již uhrazena ! ***"));
        EXPECT_EQ(bunka(d->DBGrid1, 1, sloupec(d, "TEXT")), u("Úhrada dle příkazu č.1-7"));
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "TEXT")), u("Ruční zápis úhrad"));
        klikni(d->btnZapsat);
        EXPECT_FALSE(d->isVisible()) << vse();
    });
    EXPECT_TRUE(program->odpovedi().saw(u("Faktura 6002 je již uhrazena !\rZapsat přesto úhradu ?"))) << vse();
    EXPECT_EQ(radky(u("select FAKTURA || '|' || ZDROJ || '|' || cast(KC as numeric(18,2)) || '|' || DATUM from H071"
                      " where ZDROJ = 'RZ' and FAKTURA <> 6003 order by FAKTURA")),
              QStringList{u("6001|RZ|1210.00|") + den.toString(Qt::ISODate)});
    EXPECT_EQ(hodnota(u("select '' || cast(KCZAPL as numeric(18,2)) from H021 where FAKTURA = 6001")), u("1210.00"));
    EXPECT_EQ(hodnota(u("select count(*) from H071 where FAKTURA = 6002")), u("1"));
}

// The grid of the payments takes its columns from the stored layouts: on a
// fresh first start the shared one with its Czech titles; a layout this
// workstation keeps of its own (other columns, other order, its titles) is
// shown instead, and a payment typed into it is written as ever.
TEST_F(UhradyFakturTest, TheGridShowsTheStoredLayoutOfTheWorkstation)
{
    vlozFakturu({260205, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}});
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260205));
    uhrady(kniha(), [&](TFormUD3* d) {
        EXPECT_EQ(d->Sloupce(), (QStringList{u("FAKTURA"), u("NAZEV"), u("DATSPLAT"), u("MENA"), u("FAKTCELK"), u("NEZAPL"),
                                             u("CASTKA"), u("MENAUHR"), u("KURZUHR"), u("DATUM"), u("TEXT")}));
        EXPECT_EQ(titulky(d), (QStringList{u("Faktura"), u("Název firmy"), u("Splatnost"), u("Měna"), u("Celkem"), u("Nezaplaceno"),
                                           u("Částka"), u("Měna úhr."), u("Kurz úhr."), u("Datum"), u("Text")}));
    });

    // This workstation's own layout, with a column the dialog does not know.
    for (const auto& [poradi, pole, titulek] : std::vector<std::tuple<int, const char*, const char*>>{
             {10, "CASTKA", "Placeno"}, {20, "FAKTURA", "Číslo faktury"}, {30, "NECO", "Nic"}, {40, "DATUM", "Den úhrady"}})
        testsupport::proved(DataModule1->pFIBDBSys,
                            "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                            " values (:P1, 'P073', 'P073', 'A', :P2, :P3, :P4, 77)",
                            {TH002.LanCisloPC, poradi, u(pole), u(titulek)});
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(kniha(), [&](TFormUD3* d) {
        EXPECT_EQ(d->Sloupce(), (QStringList{u("CASTKA"), u("FAKTURA"), u("DATUM")}));
        EXPECT_EQ(titulky(d), (QStringList{u("Placeno"), u("Číslo faktury"), u("Den úhrady")}));
        ASSERT_GE(d->DBGrid1->rowCount(), 1);
        EXPECT_EQ(bunka(d->DBGrid1, 0, 1), u("260205"));
        EXPECT_EQ(bunka(d->DBGrid1, 0, 0), u("1 210,00"));
        doBunky(d->DBGrid1, 0, 0, u("605"));
        klikni(d->btnZapsat);
        EXPECT_FALSE(d->isVisible()) << vse();
    });
    EXPECT_EQ(radky(u("select ZDROJ || '|' || cast(KC as numeric(18,2)) from H073 where FAKTURA = 260205")),
              QStringList{u("RZ|605.00")});
}

// A system database from before the layouts gets them from the upgrade
// script; run again it adds nothing, and a workstation's own layout stays.
TEST_F(UhradyFakturTest, TheUpgradeAddsTheLayoutsToAnOlderSystemDatabase)
{
    db::Database& sys = DataModule1->pFIBDBSys;
    testsupport::proved(sys, "delete from HCD2 where TABULKA = 'P073' or (TABULKA = 'H023' and TABULKA2 = 'H078')");
    testsupport::proved(sys, "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                             " values (1, 'P073', 'P073', 'A', 10, 'CASTKA', 'Placeno', 90)");
    const QString pocty = u("select CISLOPC || '|' || TABULKA2 || '|' || VARIANTA || '|' || count(*) from HCD2"
                            " where TABULKA = 'P073' or (TABULKA = 'H023' and TABULKA2 = 'H078')"
                            " group by CISLOPC, TABULKA2, VARIANTA order by 1");
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        ASSERT_TRUE(ProvedSkriptIsql(testsupport::templatePath(u("updatedb/s613.isq")), false));
        EXPECT_EQ(testsupport::radky(sys, pocty),
                  (QStringList{u("0|H078|B|10"), u("0|P073|A|11"), u("0|P073|B|10"), u("1|P073|A|1")}));
    }
    EXPECT_EQ(testsupport::radky(sys, "select TITLECAPTION from HCD2 where TABULKA = 'P073' and VARIANTA = 'B' and CISLOPC = 0"
                                      " order by PORADI"),
              (QStringList{u("Datum"), u("Zdroj"), u("Doklad"), u("Řádek"), u("Kč"), u("V měně"), u("Měna"), u("Kurz"), u("Koef."),
                           u("Text")}));
}

// In an archive year the payments go into this year's and the next year's
// database together: a next year that refuses its commit leaves both without
// them, with the message and the dialog open with its row; then both get them.
struct UhradyDalsiRokTest : UhradyFakturTest {
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    db::Database& d2() { return DataModule1->DBDalsiRok; }
    void SetUp() override
    {
        UhradyFakturTest::SetUp();
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        const int aktualni = testsupport::hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                                  {TH002.CisloFirmy}).trimmed().toInt();
        ASSERT_GT(aktualni, 0);
        TU001.Rok = int16_t(aktualni - 1);
    }
    void TearDown() override
    {
        if (DataModule1) d2().disconnect();
        UhradyFakturTest::TearDown();
        dalsi.reset();
    }
    // The invoice's payments, its paid total and its payment history lines in a database.
    QStringList stav(db::Database& d)
    {
        return testsupport::radky(d, "select 'U', cast(ZDROJ || '|' || cast(KC as numeric(18,2)) as varchar(40)) from H073"
                                     " where FAKTURA = 260301"
                                     " union all select 'F', cast(cast(coalesce(KCZAPL, 0) as numeric(18,2)) as varchar(40))"
                                     " from H023 where FAKTURA = 260301"
                                     " union all select 'H', cast(count(*) as varchar(40)) from H074 where FAKTURA = 260301"
                                     " and TEXT starting with 'Ruční zápis úhrad' order by 1");
    }
};

TEST_F(UhradyDalsiRokTest, BothYearsOrNeither)
{
    vlozFakturu({260301, {{"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCBD2", 1000}, {"KCDPH2", 210}}});
    // The invoice carried into the next year.
    testsupport::proved(d2(), "insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, MENA, KURZ, KOEFKURZU, FAKTCELK, KCCELC,"
                              " KCBD2, KCDPH2) values (260301, 'Odběratel s.r.o.', :P1, :P1, 'CZK', 1, 1, 1210, 1210, 1000, 210)",
                        {programtime::today()});
    testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
    testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                              "IF (EXISTS (SELECT 1 FROM H073)) THEN EXCEPTION E_ODMITNUTO; END");
    const QStringList nic{u("F|0.00"), u("H|0")};
    ASSERT_EQ(stav(data()), nic);
    ASSERT_EQ(stav(d2()), nic);
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(260301));
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;   // "Opravdu chcete zapsat úhrady faktur ?"
    uhrady(kniha(), [&](TFormUD3* d) {
        ASSERT_GE(d->DBGrid1->rowCount(), 1);
        doBunky(d->DBGrid1, 0, sloupec(d, "CASTKA"), u("500"));
        klikni(d->btnZapsat);
        EXPECT_TRUE(program->odpovedi().saw(u("Úhrady faktur se nepodařilo zapsat !"))) << vse();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(stav(data()), nic);
        EXPECT_EQ(stav(d2()), nic);
        EXPECT_EQ(bunka(d->DBGrid1, 0, sloupec(d, "CASTKA")), u("500,00"));
        // The next year takes it now: the same row written into both.
        testsupport::proved(d2(), "DROP TRIGGER T_COMMIT");
        program->odpovedi().clear();
        klikni(d->btnZapsat);
        EXPECT_FALSE(d->isVisible()) << vse();
    });
    program->odpovedi().fallback = ui::No;
    const QStringList zapsano{u("F|500.00"), u("H|1"), u("U|RZ|500.00")};
    EXPECT_EQ(stav(data()), zapsano);
    EXPECT_EQ(stav(d2()), zapsano);
}

} // namespace uhradyfaktur
