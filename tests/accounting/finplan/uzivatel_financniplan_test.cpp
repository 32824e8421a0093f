// The financial plan as its user works it on a fresh first start:
// "Účetnictví → Finanční plán", F2, the plan's name, the payments plan and
// the sales plan filled, "Zapsat"; a correction dropped by "Zrušit zápis";
// the daily plan of a period computed from the bank accounts, the open
// invoices and the plan, the day's open items listed and the plan printed;
// and what a user mistypes on the way.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include "accounting/finplan/formu54.h"
#include "books/sloupcetabulky.h"
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Turns a UTF-8 literal into a QString, so that Czech letters in menu paths, messages and expected
// rows compare letter for letter. Purely ASCII texts are compared without it.
QString uF(const char* s) { return QString::fromUtf8(s); }

class FinancniPlanTest : public ::testing::Test {
protected:
    // The running program belongs to the fixture; okno is only borrowed from it. Each test gets a
    // new program, and otevri() has to run before a helper that reaches through okno.
    std::unique_ptr<UzivatelskyProgram> program;
    TFormU54* okno = nullptr;

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        // Drops the texts and answers gathered while the program started, so that zpravy() holds
        // only what the test itself provokes.
        program->odpovedi().clear();
    }
    void TearDown() override
    {
        // The borrowed pointer is cleared before its program is destroyed, so it never points at a
        // window that is gone.
        okno = nullptr;
        program.reset();
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    // Each row comes back as one string with its columns joined by "|", for example "1|Plán roku";
    // the expected lists below are written in that form.
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    int pocet(const QString& sql) { return testsupport::pocet(data(), sql); }
    QStringList zpravy() const { return program->odpovedi().texts(); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    static void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

    // Opens the window through the menu, as the user does. The checks are EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value; callers therefore wrap the call in
    // ASSERT_TRUE and stop there on null.
    TFormU54* otevri()
    {
        EXPECT_TRUE(program->menu({uF("Účetnictví"), uF("Finanční plán")}));
        zpracuj();
        okno = program->okno<TFormU54>();
        EXPECT_TRUE(okno) << "the window did not open";
        return okno;
    }
    // Replaces the content of the edit registered under the given field name and confirms it with
    // Enter. An unknown name fails the test, but the ASSERT leaves only this helper, so the caller
    // carries on.
    void napis(const char* pole, const QString& text)
    {
        QLineEdit* e = okno->pole.value(QLatin1String(pole));
        ASSERT_TRUE(e) << pole;
        e->setFocus();
        zpracuj();
        e->selectAll();
        // Typing replaces the selected text, but typing nothing would leave the old value
        // standing, so an empty text is entered with Delete.
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
    }
    void klikni(QPushButton* b, bool ano = false)
    {
        // The Yes has to be queued before the click: the question is asked and answered while the
        // click is still being handled.
        if (ano) program->odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(b);
        zpracuj();
    }
    // Starts a new plan with F2 and names it; the plan stays in entry until btnZapsat or btnZrusit
    // is clicked. The key is sent to no particular widget, so the window is activated and the plan
    // grid focused first.
    void novyPlan(const char* nazev)
    {
        okno->window()->activateWindow();
        okno->GridU121->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(okno->bF2);
        napis("NAZEVPLANU", uF(nazev));
    }
    // A cell of a plan grid typed as a user types it: the first key opens the
    // editor, Enter takes it.
    void napisBunku(QTableWidget* g, int r, const char* pole, const QString& text)
    {
        g->setFocus();
        g->setCurrentCell(r, SloupecPole(g, QLatin1String(pole)));
        zpracuj();
        // Empties the cell so that only the new text remains, as when "25x0" is later replaced by
        // "2500". A cell never filled may have no item, hence the check.
        if (QTableWidgetItem* i = g->item(r, g->currentColumn())) i->setText(QString());
        for (QChar ch : text) {
            // The focus widget is asked for anew at each character: the first one goes to the grid
            // and opens the editor, the following ones must go to that editor.
            testsupport::pis(QApplication::focusWidget(), QString(ch));
            zpracuj();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        zpracuj();
    }
    // Gives an empty text for an unknown column or a cell without an item, so a wrong name or row
    // shows up as a failed comparison and not as a crash.
    QString bunka(QTableWidget* g, int r, const char* pole)
    {
        const int c = SloupecPole(g, QLatin1String(pole));
        return c < 0 || !g->item(r, c) ? QString() : g->item(r, c)->text();
    }
};

// Follows one plan from entry through a dropped and a written correction. The payment rows go from
// 29 filled to 30 with the typed one, stay 30 after the dropped correction and end at 29 when the
// typed one is deleted.
TEST_F(FinancniPlanTest, ThePaymentsAndSalesPlansAreFilledOnceAndWrittenWithThePlan)
{
    ASSERT_TRUE(otevri());
    EXPECT_EQ(okno->windowTitle(), uF("Finanční plán"));
    EXPECT_FALSE(okno->btnZapsat->isEnabled());
    EXPECT_FALSE(okno->btnPlanPlateb->isEnabled());
    novyPlan("Plán roku");
    EXPECT_EQ(okno->pole.value("CISLOPLANU")->text(), "1");
    EXPECT_FALSE(okno->btnNovy->isEnabled());
    // Wages and levies have a day and an amount but no months, so each gives twelve payments. The
    // advances below name their months: "3,6,9,12" gives four payments and "2" gives one.
    napis("VMZDYDEN", "15");
    napis("VMZDYKC", "50000");
    napis("VODVODYDEN", "20");
    napis("VODVODYKC", "17000");
    napis("VZALOHYDPDEN", "15");
    napis("VZALOHYDPMES", "3,6,9,12");
    napis("VZALOHYDPKC", "10000");
    napis("VZALOHYPLDEN", "31");
    napis("VZALOHYPLMES", "2");
    napis("VZALOHYPLKC", "1500");
    klikni(okno->btnPlanPlateb, true);
    klikni(okno->btnPlanPlateb, true);   // a second fill replaces the first
    // Twelve wages, twelve levies, four income tax advances and one gas advance make 29; a fill
    // that added to the first one would show 58.
    EXPECT_EQ(okno->GridU122->rowCount(), 12 + 12 + 4 + 1) << vse();
    // The number in the field name is the day of the week, Monday being 1. 14 December 2026 is a
    // Monday, so TRZBY1 falls on the 14th and TRZBY3 on the 16th.
    napis("TRZBY1", "1000");
    napis("TRZBY3", "800,50");
    napis("DATUMT1", "14.12.2026");
    napis("DATUMT2", "20.12.2026");
    klikni(okno->btnPlanTrzeb, true);
    // The period from the 14th to the 20th gives a row for each of its seven days, also for the
    // five without sales.
    EXPECT_EQ(okno->GridU123->rowCount(), 7) << vse();
    // a one-off payment typed under the filled ones: Insert, its cells, Enter
    okno->GridU122->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    zpracuj();
    // The inserted row is the thirtieth, so its index in the grid is 29, while the message about
    // it below counts from one and says 30.
    ASSERT_EQ(okno->GridU122->rowCount(), 30);
    napisBunku(okno->GridU122, 29, "DATPLATBY", "21.12.2026");
    napisBunku(okno->GridU122, 29, "TYP", "9");
    napisBunku(okno->GridU122, 29, "POPISPLATBY", uF("Splátka úvěru"));
    napisBunku(okno->GridU122, 29, "CASTKA", "25x0");
    // nothing is in the database before the plan is written, and a row that
    // is no payment keeps the entry open
    EXPECT_EQ(pocet("select count(*) from U122"), 0);
    program->odpovedi().clear();
    klikni(okno->btnZapsat);
    EXPECT_TRUE(okno->bF2);
    EXPECT_TRUE(zpravy().contains(uF("Chybně zadaný řádek 30 plánu plateb !"))) << vse();
    EXPECT_EQ(pocet("select count(*) from U121"), 0);
    // The refused entry is still open, so only the wrong cell is retyped and the same plan is
    // written.
    napisBunku(okno->GridU122, 29, "CASTKA", "2500");
    klikni(okno->btnZapsat);
    EXPECT_FALSE(okno->bF2) << vse();
    // Neither DATSPLAT nor MENA was typed into the row: the due date is written equal to the
    // payment date and the currency as CZK.
    EXPECT_EQ(radky(uF("select DATSPLAT, DATPLATBY, TYP, POPISPLATBY, CASTKA, MENA from U122 where TYP = 9")),
              QStringList({uF("21.12.2026|21.12.2026|9|Splátka úvěru|2500|CZK")}));
    // The filled payments fall in the program's accounting year, so their expected dates are built
    // from it; the sales and the one-off payment keep the 2026 dates typed above.
    const int rok = TS001.Datum0101.year();
    EXPECT_EQ(radky("select CISLOPLANU, NAZEVPLANU from U121"), QStringList({uF("1|Plán roku")}));
    EXPECT_EQ(pocet("select count(*) from U122 where TYP = 1 and CASTKA = 50000 and extract(day from DATPLATBY) = 15"
                    " and DATSPLAT = DATPLATBY and POPISPLATBY = 'Mzdy' and MENA = 'CZK'"), 12);
    EXPECT_EQ(pocet("select count(*) from U122 where TYP = 2"), 12);
    EXPECT_EQ(radky("select DATPLATBY, CASTKA from U122 where TYP = 3 order by DATPLATBY"),
              QStringList({QStringLiteral("15.03.%1|10000").arg(rok), QStringLiteral("15.06.%1|10000").arg(rok),
                           QStringLiteral("15.09.%1|10000").arg(rok), QStringLiteral("15.12.%1|10000").arg(rok)}));
    // the 31st of a February is its last day
    EXPECT_EQ(radky("select DATPLATBY, POPISPLATBY from U122 where TYP = 5"),
              QStringList({QDate(rok, 2, 1).addMonths(1).addDays(-1).toString("dd.MM.yyyy") + uF("|Zálohy plyn")}));
    // The days with no sales are stored with a zero amount and filtered out here; the count of
    // seven below includes them. The amount typed as "800,50" comes back as 800.5.
    EXPECT_EQ(radky("select DATUM, POPISTRZBY, CASTKA, MENA from U123 where CASTKA <> 0 order by DATUM"),
              QStringList({uF("14.12.2026|Tržby|1000|CZK"), uF("16.12.2026|Tržby|800.5|CZK")}));
    EXPECT_EQ(pocet("select count(*) from U123"), 7);
    EXPECT_TRUE(okno->LabelPlan->text().contains(uF("1 Plán roku")));

    // a correction whose fills are dropped leaves the plan as it was
    okno->GridU121->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(okno->bF9);
    // Had this fill reached the database, the twelve wages would be 1 instead of 50000 and the
    // typed payment could be lost; both counts after btnZrusit would show it.
    napis("VMZDYKC", "1");
    klikni(okno->btnPlanPlateb, true);
    klikni(okno->btnZrusit);
    EXPECT_EQ(pocet("select count(*) from U122 where TYP = 1 and CASTKA = 50000"), 12);
    EXPECT_EQ(pocet("select count(*) from U122"), 30);

    // a correction that takes the one-off payment away (Ctrl+Delete) and is written
    okno->GridU121->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(okno->bF9);
    // The one-off payment is found by its type, since its position after the plan is loaded again
    // is not taken for granted. The ASSERT below stops the test if the loop ran past the last row.
    int r = 0;
    while (r < okno->GridU122->rowCount() && bunka(okno->GridU122, r, "TYP") != "9") ++r;
    ASSERT_LT(r, okno->GridU122->rowCount());
    okno->GridU122->setFocus();
    // Ctrl+Delete works on the current row, so the row found has to be made current first.
    okno->GridU122->setCurrentCell(r, 0);
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    klikni(okno->btnZapsat);
    EXPECT_EQ(pocet("select count(*) from U122"), 29) << vse();
    EXPECT_EQ(pocet("select count(*) from U123"), 7);

    // a second plan takes the next number
    novyPlan("Druhý");
    EXPECT_EQ(okno->pole.value("CISLOPLANU")->text(), "2");
    // A plan with a name and no payments or sales can be written too.
    klikni(okno->btnZapsat);
    EXPECT_EQ(pocet("select count(*) from U121"), 2) << vse();
}

// Every case spoils one field of an otherwise valid advance, so the message expected can come only
// from that field, and the payments grid must stay empty.
TEST_F(FinancniPlanTest, WhatTheUserMistypesIsRefusedAndNothingIsFilled)
{
    ASSERT_TRUE(otevri());
    novyPlan("Chyby");
    struct Pripad {
        const char* pole;
        const char* text;
        const char* zprava;
    };
    // One bad month refuses the whole list: in "3,13" the 3 is valid, yet nothing is filled for
    // it. Days are tried as letters and just past the limit of 31. The messages quote the text as
    // it was typed.
    const Pripad pripady[] = {
        {"VZALOHYDPMES", "0", "Chybně zadané měsíce platby - Záloha daň z příjmu: 0 (1 - 12) !"},
        {"VZALOHYDPMES", "3,13", "Chybně zadané měsíce platby - Záloha daň z příjmu: 3,13 (1 - 12) !"},
        {"VZALOHYDPKC", "10000000000000", "Chybně zadaná částka - Záloha daň z příjmu: 10000000000000 !"},
        {"VZALOHYDPDEN", "ab", "Chybně zadaný den platby - Záloha daň z příjmu: ab (1 - 31) !"},
        {"VZALOHYDPDEN", "32", "Chybně zadaný den platby - Záloha daň z příjmu: 32 (1 - 31) !"},
    };
    for (const Pripad& p : pripady) {
        // Puts back the three valid values, because the previous case left its wrong text in one
        // of them.
        napis("VZALOHYDPDEN", "15");
        napis("VZALOHYDPMES", "3");
        napis("VZALOHYDPKC", "100");
        napis(p.pole, QString::fromUtf8(p.text));
        // Cleared after the typing, so that the message looked for comes from the fill and not
        // from leaving a field.
        program->odpovedi().clear();
        klikni(okno->btnPlanPlateb, true);
        EXPECT_TRUE(zpravy().contains(uF(p.zprava))) << p.text << "\n" << vse();
        EXPECT_EQ(okno->GridU122->rowCount(), 0) << p.text;
    }
    // a sales period that ends before it starts
    napis("TRZBY1", "100");
    napis("DATUMT1", "20.12.2026");
    napis("DATUMT2", "19.12.2026");
    program->odpovedi().clear();
    // No Yes is queued here: the reversed period, one day back, is refused without it.
    klikni(okno->btnPlanTrzeb);
    EXPECT_TRUE(zpravy().contains(uF("Chybně zadané období pro výpočet !"))) << vse();
    EXPECT_EQ(okno->GridU123->rowCount(), 0);
    // The refused fills must have left no rows behind that writing the plan would carry into the
    // database.
    klikni(okno->btnZapsat);
    EXPECT_EQ(pocet("select count(*) from U122"), 0);
    EXPECT_EQ(pocet("select count(*) from U123"), 0);
    // a computation period that ends before it starts
    napis("DATUM1", "16.12.2026");
    napis("DATUM2", "15.12.2026");
    program->odpovedi().clear();
    klikni(okno->btnVypocet);
    EXPECT_TRUE(zpravy().contains(uF("Chybně nastavené období pro výpočet plánu !"))) << vse();
    EXPECT_FALSE(okno->vypocteno());
}

// Computes a single day from amounts small enough to add up by hand. H023 supplies the incoming
// invoices and H021 the outgoing ones; the seeded rows also include ones that must not count.
TEST_F(FinancniPlanTest, TheDailyPlanOfOneDayStartsFromTheBalancesAndTheOverdueItemsAndIsPrinted)
{
    db::Database& d = data();
    testsupport::vloz(d, "HS03", {{"KOD", "EUR"}, {"NAZEVMENY", "Euro"}, {"KURZ", "25.125"}, {"MNOZSTVI", 1}});
    // The balance is the opening state plus CR less DB: 100000 + 20000 - 5000 = 115000.
    testsupport::vloz(d, "HC03", {{"KOD", 11}, {"NAZEVUCTU", "Hlavní"}, {"MENA", "CZK"}, {"POCSTAV", 100000}, {"CR", 20000}, {"DB", 5000}});
    // The euro account counts by its 1000 EUR at the rate above, which is 25125, and not by the
    // 20000 in POCSTAV.
    testsupport::vloz(d, "HC03", {{"KOD", 12}, {"NAZEVUCTU", "Eurový"}, {"MENA", "EUR"}, {"POCSTAV", 20000}, {"POCSTAV_CM", 1000}});
    testsupport::vloz(d, "HC03", {{"KOD", 13}, {"NAZEVUCTU", uF("Přečerpaný")}, {"MENA", "CZK"}, {"DB", 3000}});
    testsupport::vloz(d, "HC03", {{"KOD", 120}, {"NAZEVUCTU", uF("Pokladna")}, {"MENA", "CZK"}, {"POCSTAV", 999999}});
    // Inserts an invoice with its total, the part paid, its currency and the total in that
    // currency. The amounts are passed as text.
    auto faktura = [&](const char* tabulka, qint64 cislo, QDate splat, const char* kc, const char* zapl, const char* mena,
                       const char* cm) {
        testsupport::vloz(d, tabulka, {{"FAKTURA", cislo}, {"NAZEV", QStringLiteral("FIRMA%1").arg(cislo)},
                                       {"DATVYST", QDate(2026, 11, 1)}, {"DATSPLAT", splat}, {"KCCELC", kc}, {"KCZAPL", zapl},
                                       {"MENA", mena}, {"FAKTCELK", cm}});
    };
    // Only the unpaid part counts: 5000 - 1000 = 4000, in the opening row because the due date
    // precedes the computed day.
    faktura("H023", 2026001, QDate(2026, 12, 15), "5000", "1000", "CZK", "5000");   // overdue on the day
    // Its crown total says 5000, but the plan takes 200 EUR at 25.125, which is 5025; the two
    // differ on purpose so that the test can tell which was used.
    faktura("H023", 2026002, QDate(2026, 12, 16), "5000", "0", "EUR", "200");       // 200 EUR due on the day
    faktura("H023", 2026003, QDate(2026, 12, 16), "700", "700", "CZK", "700");      // paid
    faktura("H023", 2026004, QDate(2026, 12, 17), "900", "0", "CZK", "900");        // after the period
    faktura("H021", 2026501, QDate(2026, 12, 1), "3000", "0", "CZK", "3000");
    faktura("H021", 2026502, QDate(2026, 12, 16), "1200", "0", "CZK", "1200");

    ASSERT_TRUE(otevri());
    novyPlan("Prosinec");
    napis("VMZDYDEN", "16");
    napis("VMZDYKC", "1000");
    napis("VODVODYDEN", "16");
    napis("VODVODYKC", "700");
    klikni(okno->btnPlanPlateb, true);
    napis("TRZBY3", "800");
    napis("DATUMT1", "14.12.2026");
    napis("DATUMT2", "20.12.2026");
    klikni(okno->btnPlanTrzeb, true);
    klikni(okno->btnZapsat);
    ASSERT_EQ(pocet("select count(*) from U121"), 1) << vse();

    // the print waits for a computation
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // The script is set before the click, because the click does not return until the modal
        // print dialog has been dealt with.
        s.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(dlg);
            dlg->btnPreview->click();
        });
        klikni(okno->btnTisk);
    }
    EXPECT_TRUE(zpravy().contains(uF("Plán dosud nebyl vypočten !"))) << vse();

    okno->PageControl1->setCurrentIndex(1);
    // A period of one day still gives two rows: an opening row dated the day before and the day
    // itself.
    napis("DATUM1", "16.12.2026");
    napis("DATUM2", "16.12.2026");
    klikni(okno->btnVypocet);
    ASSERT_TRUE(okno->vypocteno()) << okno->MemoProtokol->toPlainText().toStdString();
    EXPECT_TRUE(okno->MemoProtokol->toPlainText().endsWith(uF("Výpočet plánu proveden !")));
    const auto& p = okno->plan();
    // Checked with ASSERT because the references below would reach past the end of a shorter plan.
    ASSERT_EQ(p.size(), 2u);
    const finplan::DenPlanu &o = p[0], &den = p[1];
    EXPECT_EQ(o.datum, QDate(2026, 12, 15));
    // 115 000 + 1 000 EUR at 25,125; the overdrawn account and the cash desk do not count
    EXPECT_EQ(o.finance, Currency::fromInt(140125));
    EXPECT_EQ(o.pFaktury, Currency::fromInt(4000));
    EXPECT_EQ(o.vFaktury, Currency::fromInt(3000));
    // 140125 + 4000 - 3000 = 141125, which the following day takes over as its starting finance.
    EXPECT_EQ(o.zustatek, Currency::fromInt(141125));
    EXPECT_EQ(den.nazDne, uF("St"));
    // The ISO week number of 16 December 2026.
    EXPECT_EQ(den.tyden, 51);
    EXPECT_EQ(den.finance, Currency::fromInt(141125));
    EXPECT_EQ(den.pFaktury, Currency::fromInt(5025));
    EXPECT_EQ(den.pTrzby, Currency::fromInt(800));
    EXPECT_EQ(den.vFaktury, Currency::fromInt(1200));
    EXPECT_EQ(den.vMzdy, Currency::fromInt(1000));
    EXPECT_EQ(den.vDane, Currency::fromInt(700));
    // Income 5025 + 800 less expenses 1200 + 1000 + 700 gives 2925; added to 141125 it makes the
    // closing balance 144050.
    EXPECT_EQ(den.saldo, Currency::fromInt(2925));
    EXPECT_EQ(den.zustatek, Currency::fromInt(144050));
    EXPECT_EQ(okno->GridPlan->rowCount(), 2);
    EXPECT_EQ(bunka(okno->GridPlan, 1, "ZUSTATEK"), uF("144 050,00"));
    // the opening row lists what is overdue, the day what falls due on it
    EXPECT_EQ(okno->GridH023->rowCount(), 1);
    // The opening row is the current one right after the computation, so its items are listed
    // without a click.
    EXPECT_EQ(bunka(okno->GridH023, 0, "FAKTURA"), "2026001");
    // Moving to the day's row has to reload both invoice grids. The paid 2026003 and the later
    // 2026004 appear in neither row.
    okno->GridPlan->setCurrentCell(1, 0);
    zpracuj();
    EXPECT_EQ(okno->GridH023->rowCount(), 1);
    EXPECT_EQ(bunka(okno->GridH023, 0, "FAKTURA"), "2026002");
    EXPECT_EQ(bunka(okno->GridH021, 0, "FAKTURA"), "2026502");

    // Has to exist before the print starts, since it collects the PDF that the preview produces.
    fakturytest::NahledyPdf nahledy(false);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(dlg);
            const QList<QListWidgetItem*> r = dlg->ListBox1->findItems(uF("Finanční plán - denní"), Qt::MatchExactly);
            // The report must be offered exactly once; the exact match keeps longer names
            // containing the same words out.
            ASSERT_EQ(r.size(), 1);
            dlg->ListBox1->setCurrentItem(r.first());
            dlg->btnPreview->click();
        });
        klikni(okno->btnTisk);
    }
    ASSERT_EQ(nahledy.pdf.size(), 1) << vse();
    // The thousands are separated by non-breaking spaces in the PDF; they become plain ones so
    // that the texts below match.
    const QString text = testsupport::textPdf(nahledy.pdf.first()).replace(QChar(0xA0), QLatin1Char(' '));
    // "5 825,00" is the day's total income, 5025 + 800, and "2 900,00" its total expenses, 1200 +
    // 1000 + 700; neither sum is checked on the plan above.
    for (const char* c : {"Finanční plán - denní", "Prosinec", "16.12.2026", "141 125,00", "144 050,00", "5 825,00", "2 900,00"})
        EXPECT_TRUE(text.contains(uF(c))) << c << " in\n" << text.toStdString();
}

} // namespace
