// The received-invoice book's prints as a user makes them: F6 on a written
// invoice, "Kniha závazků" through the range dialog and "Likvidační list",
// each in the preview, its PDF read back.
#include <QListWidget>
#include "accounting/faktury/formud4.h"
#include "accounting/fakturyp/formudh.h"
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/ui.h"
#include "shared/dialogs/formtd1.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "platform/codepage.h"
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/programtime.h"

namespace tiskfp {

using namespace fakturyptest;

// Previews are collected as PDF files in tisk->pdf, which grows through a test. The tests
// therefore check its size before taking the first or the last one.
class TiskFPTest : public FakturyPTest {
protected:
    // A pointer, so that the collector can be created after the base set-up and destroyed before
    // the base tear-down.
    std::unique_ptr<fakturytest::NahledyPdf> tisk;
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        tisk = std::make_unique<fakturytest::NahledyPdf>(false);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the collector goes while the program it works with is still there.
        tisk.reset();
        FakturyPTest::TearDown();
    }
    // F6, the report of caption `popis` shown in the preview; `dalsi` answers the dialogs after it.
    void tiskni(const QString& popis, std::vector<testsupport::ModalniSkript::Krok> dalsi = {},
                testsupport::ModalniSkript::Krok jinak = {})
    {
        // The dialogs are modal, so F6 does not return until they are closed. The whole script
        // must therefore be ready before the key is pressed: first the choice of the report, then
        // the steps in dalsi, with jinak for dialogs that have no step.
        testsupport::ModalniSkript skript;
        if (jinak) skript.jinak(jinak);
        skript.pak([popis](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            // The whole caption has to match, and only once; a part of it could also choose a
            // report with a longer name.
            const QList<QListWidgetItem*> polozky = d->ListBox1->findItems(popis, Qt::MatchExactly);
            ASSERT_EQ(polozky.size(), 1) << popis.toStdString();
            d->ListBox1->setCurrentItem(polozky.first());
            d->btnPreview->click();
        });
        for (auto& krok : dalsi) skript.pak(std::move(krok));
        // The key goes where the focus is, so the book's window is activated and its grid focused
        // first.
        kniha->window()->activateWindow();
        zpracuj();
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F6);
        zpracuj();
    }
};

TEST_F(TiskFPTest, ThePayablesBookAndTheApprovalSheetOfAWrittenInvoice)
{
    // The PDF is read back by an outside program; a machine without it skips the test instead of
    // failing it.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Kappa"));
    napis("VARSYM", u("1001"));
    napis("ICO", u("25596641"));
    radek(u("310"), u("1000"), u("Služby"));
    zapsat();
    // The invoice just written has the highest number. Over an empty table max gives null, which
    // the next check catches as a write that did not happen.
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    // The book is read again so that it has the new invoice, and Locate makes that the current
    // row, the one the approval sheet is about.
    kniha->OpenDS1();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));

    // The range dialog comes from accounting/faktury, so its label is checked to speak of
    // suppliers here. The offered range is printed as it stands.
    tiskni(u("Kniha závazků"), {[](QWidget* w) {
               auto* d = qobject_cast<TFormUD4*>(w);
               ASSERT_TRUE(d);
               EXPECT_EQ(d->LabelNazevDO->text(), u("Název dodavatele"));
               d->btnTisk->click();
           }});
    ASSERT_EQ(tisk->pdf.size(), 1) << vse();
    const QString kniha1 = testsupport::textPdf(tisk->pdf.first());
    // The total is the base of 1000 with VAT of 210, written as Czech amounts are, with a space
    // and a comma.
    for (const QString& co : {n, u("Dodavatel Kappa"), u("25596641"), u("1 210,00"), u("Kniha závazků ke dni")})
        EXPECT_TRUE(kniha1.contains(co)) << co.toStdString() << " in\n" << kniha1.toStdString();

    // No dialog follows the choice of this report, so no further step is given. Its PDF is added
    // as the second.
    tiskni(u("Likvidační list"));
    ASSERT_EQ(tisk->pdf.size(), 2) << vse();
    const QString list = testsupport::textPdf(tisk->pdf.last());
    for (const QString& co : {u("Likvidační list"), n, u("Dodavatel Kappa"), u("1 210,00")})
        EXPECT_TRUE(list.contains(co)) << co.toStdString() << " in\n" << list.toStdString();
}

} // namespace tiskfp

namespace tiskfp {

TEST_F(TiskFPTest, EveryReportOfThePrintListPrintsTheInvoice)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Sigma"));
    napis("VARSYM", u("1001"));
    // A supplier from another member state and an invoice in euros, so that the reports on foreign
    // currency and on VAT have something to show too.
    napis("DIC", u("DE123456789"));
    napis("MENA", u("EUR"));
    napis("KURZ", u("25"));
    radek(u("310"), u("100"), u("Služby"));
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    // An exchange difference put straight into the table: 121 EUR unpaid, revalued from 25 to 26,
    // makes 121 × 1 = 121 CZK.
    testsupport::proved(data(), u("insert into H077 (ROK, FAKTURA, MENA, FAKTCELK, CMNEZAPL, KURZ1, KURZ2, KCROZDIL) "
                                  "values (:P1, :P2, 'EUR', 121, 121, 25, 26, 121)"),
                        {TU001.Rok, n});
    kniha->OpenDS1();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
    // The captions come from the table behind the print list, so a report added there is tested
    // with no change here.
    const QStringList nabidka = testsupport::radky(DataModule1->pFIBDBSys, u("select POPIS from HCF6 where TABULKA = 'H021' order by PORADI"));
    // Without a lower bound an empty list would let the loop below pass with nothing printed.
    ASSERT_GE(nabidka.size(), 13);
    const QDate dnes = programtime::today();
    for (const QString& popis : nabidka) {
        SCOPED_TRACE(popis.toStdString());
        // The PDFs add up over the reports, so each one is judged by the growth from this count.
        const int pred = tisk->pdf.size();
        // Answers and messages of the report before must not carry over to this one.
        program->odpovedi().clear();
        // Which dialog a report opens is not known beforehand, so one handler tells them apart by
        // class. The plain QDialog branch has to stay last: placed sooner, it would cancel any of
        // the named forms that derive from QDialog.
        tiskni(popis, {}, [&](QWidget* w) {
            if (auto* d = qobject_cast<TFormUD4*>(w)) d->btnTisk->click();
            else if (auto* h = qobject_cast<TFormUDH*>(w)) {
                // this month's VAT dates, where the invoice is
                h->HD01->Edit();
                h->HD01->FieldByName(u("Datum1")).setAsDate(QDate(dnes.year(), dnes.month(), 1));
                // The last day is found as the first of the next month less one day, which is
                // right for a month of any length.
                h->HD01->FieldByName(u("Datum2")).setAsDate(QDate(dnes.year(), dnes.month(), 1).addMonths(1).addDays(-1));
                h->HD01->Post();
                // The dates were set in the data and not typed, so the edit fields are refreshed
                // before printing.
                h->ObnovEdity();
                h->btnTisk->click();
            } else if (auto* r = qobject_cast<TFormHD0*>(w)) r->btnTisk->click();
            else if (auto* x = qobject_cast<QDialog*>(w)) x->reject();
        });
        // the postings go to a CSV file, not to a print
        if (popis.startsWith(u("Export zaúčtování"))) {
            EXPECT_EQ(tisk->pdf.size(), pred);
            continue;
        }
        ASSERT_EQ(tisk->pdf.size(), pred + 1) << vse();
        const QString text = testsupport::textPdf(tisk->pdf.last());
        // the continuity of the book's numbers: the run of the one invoice
        if (popis == u("Kontrola číselné řady"))
            EXPECT_TRUE(text.contains(u("Přijaté faktury")) && text.count(n) == 2) << text.toStdString();
        // every list names the supplier, or its invoice's number, or the period of its month
        EXPECT_TRUE(text.contains(u("Sigma")) || text.contains(n) || text.contains(programtime::today().toString(u("yyyyMM"))))
            << text.toStdString();
    }
}

// "Saldokonto do CSV souboru" of the payables list: the invoices not paid
// to the crown go to the CSV file "SALDOZAV" with what is left to pay; one
// paid whole is left out, one overpaid goes with its negative remainder.
TEST_F(TiskFPTest, TheOpenPayablesGoToACsvFileWithWhatIsLeftToPay)
{
    QTemporaryDir dir;
    const char* dodavatele[] = {"Dodavatel Zaplaceno", "Dodavatel Preplaceno", "Dodavatel Otevreno"};
    QStringList cisla;
    // The place in cisla decides what follows: 0 is paid whole, 1 overpaid, 2 left open. Type 009
    // carries no VAT, so each invoice is for exactly 1 000.
    for (const char* d : dodavatele) {
        ASSERT_TRUE(zacni()) << vse();
        napis("NAZEV", u(d));
        napis("VARSYM", u("7007"));
        radek(u("009"), u("1000"), u("Služby"));
        zapsat();
        cisla << hodnota(u("select max(FAKTURA) from H021"));
    }
    // paid from a bank statement: 1 000 of 1 000, 1 200 of 1 000
    for (int i = 0; i < 2; ++i)
        testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (:P1, 'BV', 10001, :P2, current_date, :P3)"),
                            {cisla[i], i + 1, i == 0 ? 1000 : 1200});
    // Nothing here writes KCZAPL: it must follow from the payment row. The check makes sure of
    // that before the export relies on it.
    ASSERT_EQ(hodnota(u("select KCZAPL from H021 where FAKTURA = :P1"), {cisla[1]}).toDouble(), 1200.0);
    kniha->OpenDS1();
    zpracuj();
    const QString soubor = dir.filePath(u("saldo.csv"));
    // The file name is laid ready beforehand, because the question comes while F6 is still
    // running.
    program->odpovedi().answerFile(soubor);
    tiskni(u("Kniha závazků"),
           {[](QWidget* w) {
                auto* d = qobject_cast<TFormUD4*>(w);
                ASSERT_TRUE(d);
                ASSERT_TRUE(d->CheckBox21->isEnabled());
                // what is paid, not what is in payment orders
                if (d->CheckBox0->isChecked()) d->CheckBox0->click();
                d->CheckBox21->click();
                d->btnTisk->click();
            },
            [](QWidget* d) {
                // This dialog is recognised only by the caption of its button.
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == u("Pokračovat v exportu")) b->click();
            }});
    // The file takes the place of the print, so there must be no preview.
    EXPECT_TRUE(tisk->pdf.isEmpty());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << vse();
    // The file ends with a line break, and the empty piece after it is skipped: three lines are
    // the heading, the overpaid invoice and the open one.
    const QStringList r = codepage::decode(f.readAll(), "CP1250").split(u("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(r.size(), 3) << r.join('\n').toStdString();
    EXPECT_TRUE(r[0].contains(u("\"KcNezapl\""))) << r[0].toStdString();
    EXPECT_FALSE(r.join('\n').contains(u("Dodavatel Zaplaceno"))) << r.join('\n').toStdString();
    // The order of the two invoices in the file is not presumed. The overpaid one has 1 000 - 1
    // 200 = -200 left.
    const QString preplaceno = r[1].contains(u("Preplaceno")) ? r[1] : r[2];
    EXPECT_TRUE(preplaceno.contains(u("-200"))) << preplaceno.toStdString();
}

// "Uložit do Excelu" of the payables book: a received invoice of 10 000,00 +
// 2 100,00 VAT with 5 000,00 paid saved as a workbook instead of printed,
// read back as another program reads it: the total, the paid, what is left,
// the base and the VAT, what is left as a formula.
TEST_F(TiskFPTest, ThePayablesBookSavedToAWorkbookHasWhatIsLeftToPay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Sigma"));
    napis("VARSYM", u("4242"));
    radek(u("310"), u("10000"), u("Služby"));
    // written without the control statement's document number and the supplier's VAT number
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::Yes);
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    // 10 000 with 2 100 VAT. The amounts read from the workbook rest on this total, so the test
    // stops here if it is wrong.
    ASSERT_EQ(hodnota(u("select KCCELC from H021 where FAKTURA = :P1"), {n}).toDouble(), 12100.0) << vse();
    testsupport::proved(data(), u("insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (:P1, 'BV', 10001, 1, current_date, 5000)"),
                        {n});
    kniha->OpenDS1();
    zpracuj();
    const QString soubor = dir.filePath(u("zavazky.xlsx"));
    // Two steps after the choice of the report: the range dialog, where the workbook is chosen and
    // paid amounts are taken without payment orders, then the dialog for the file's name.
    tiskni(u("Kniha závazků"), {[](QWidget* w) {
                                    auto* d = qobject_cast<TFormUD4*>(w);
                                    ASSERT_TRUE(d);
                                    ASSERT_TRUE(d->CheckBox22->isEnabled());
                                    if (d->CheckBox0->isChecked()) d->CheckBox0->click();
                                    d->CheckBox22->click();
                                    d->btnTisk->click();
                                },
                                testsupport::vyberSoubor(soubor)});
    EXPECT_TRUE(tisk->pdf.isEmpty());
    ASSERT_TRUE(QFile::exists(soubor)) << vse();
    QProcess py;
    // The workbook is opened twice: with data_only the cells give their stored results, without it
    // their formulas. The digit before each cell says which: "1H2=7100" is the value, and in
    // "0H2==F2-G2" the second equals sign belongs to the formula. openpyxl calculates nothing, so
    // the results must have been saved in the file. Whole floats are printed as integers, 7100.0
    // as 7100.
    py.start(u("/usr/bin/python3"), {u("-c"), u("import openpyxl, sys\n"
                                                "for data in (True, False):\n"
                                                "    ws = openpyxl.load_workbook(sys.argv[1], data_only=data).worksheets[0]\n"
                                                "    for c in ws[2] + ws[1]:\n"
                                                "        v = c.value\n"
                                                "        if isinstance(v, float) and v == int(v): v = int(v)\n"
                                                "        if v is not None: print(f'{int(data)}{c.coordinate}={v}')\n"),
                                     soubor});
    // A script that fails, say on a workbook it cannot open, ends with a non-zero code, and its
    // error text goes into the message.
    ASSERT_TRUE(py.waitForFinished(30000) && py.exitCode() == 0) << py.readAllStandardError().toStdString();
    const QStringList h = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // What is left is 12100 - 5000 = 7100, and the base is also a formula, 12100 - 2100 = 10000.
    for (const QString& c : {u("1B1=Název dodavatele"), u("1A2=") + n, u("1B2=Dodavatel Sigma"), u("1F2=12100"), u("1G2=5000"),
                             u("1H2=7100"), u("1I2=10000"), u("1J2=2100"), u("1K2=4242"), u("0H2==F2-G2"), u("0I2==F2-J2")})
        EXPECT_TRUE(h.contains(c)) << c.toStdString() << "\n" << h.join('\n').toStdString();
}

} // namespace tiskfp
