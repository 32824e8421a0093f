// "Import faktur" of the issued-invoice book as its user meets it on a
// fresh first start: "Účetnictví → Faktury vystavené", the button, the file
// read, the format guessed, the invoices prepared and written, the book on
// the lowest of them; a write the database refuses leaves the dialog open
// with one message and nothing written.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "accounting/importfa/formuda.h"
#include "importtest.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace importfauzivatel {

using namespace importtest;
using testsupport::UzivatelskyProgram;
using cesta::klikni;
using cesta::zpracuj;

// A check box or radio button clicked on its mark, as a user clicks it.
void zaskrtni(QWidget* w)
{
    // The click lands 6 pixels from the left edge at half height, where the mark is drawn; the
    // middle of a widget wider than its label could miss it. Events are then processed, so that
    // the effects of the click are in place before the caller checks them.
    UzivatelskyProgram::klikni(w, QPoint(6, w->height() / 2));
    zpracuj();
}

// The grid's column titles, the first `n` of them (all when `n` is 0).
QStringList titulky(QTableView* g, int n = 0)
{
    QStringList t;
    for (int c = 0; c < g->model()->columnCount() && (n == 0 || c < n); ++c) t << g->model()->headerData(c, Qt::Horizontal).toString();
    return t;
}

// Reads the database and not the dialog's tables, so a comparison shows what reached the book. A
// row comes as its fields joined by bars.
QStringList radky(const char* sql) { return testsupport::radky(DataModule1->pFIBDBData, u(sql)); }

// The invoice book opened from its menu and its "Import faktur" pressed; the dialog worked by `krok`.
TFormU13* importZKnihy(UzivatelskyProgram& p, const std::function<void(TFormUDA*)>& krok)
{
    // Plain EXPECTs are used because the function returns a pointer, which a gtest ASSERT does not
    // allow. A window that did not open gives null, so a caller that goes on to use the book has
    // to assert the result.
    EXPECT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* k = p.okno<TFormU13>();
    EXPECT_TRUE(k);
    if (!k) return nullptr;
    EXPECT_TRUE(k->btnImport->isEnabled());
    // The script must be waiting before the button is pressed: the dialog is modal, and the click
    // returns when it has closed. By then krok has run, which is why capturing it by reference is
    // enough.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        // An ASSERT inside a lambda leaves the lambda alone, so with some other window krok is
        // skipped and the failure is recorded.
        auto* d = qobject_cast<TFormUDA*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        krok(d);
    });
    klikni(k->btnImport);
    return k;
}

// Writes the pair and returns the path of the heads alone; the line file lies beside it, and the
// dialog has to find it by itself. The invoices stand in the order 7, 5, 6, so that sorting can be
// told from the order of the file. Invoice 260900006 has two lines, which makes four lines for
// three heads.
QString tri(const QTemporaryDir& dir)
{
    Soubor(dir.filePath(u("faktury2.csv")), RadkyVlastni(),
           {{{"Faktura", "260900007"}, {"Radek", "1"}, {"Text", "Montáž"}, {"CenaJednZ", "1000"}, {"KcBD", "1000"}},
            {{"Faktura", "260900005"}, {"Radek", "1"}, {"Text", "Káva"}, {"TypDPH", "215"}, {"SazbaDPH", "12"}, {"CenaJednZ", "50"},
             {"Mnoz", "2"}, {"KcBD", "100"}},
            {{"Faktura", "260900006"}, {"Radek", "1"}, {"Text", "Servis"}, {"CenaJednZ", "200"}, {"KcBD", "200"}},
            {{"Faktura", "260900006"}, {"Radek", "2"}, {"Text", "Doprava"}, {"TypDPH", "009"}, {"SazbaDPH", "0"},
             {"CenaJednZ", "50"}, {"KcBD", "50"}}});
    // The heads carry their own totals, in step with the lines: for the last one 50 + 200 + 42 =
    // 292, where 50 is its line outside VAT.
    return Soubor(dir.filePath(u("faktury1.csv")), HlavyVlastni(),
                  {{{"Faktura", "260900007"}, {"KcBD2", "1000"}, {"KcDPH2", "210"}, {"KcCelC", "1210"}, {"FaktCelk", "1210"}},
                   {{"Faktura", "260900005"}, {"KcBD1", "100"}, {"KcDPH1", "12"}, {"KcCelC", "112"}, {"FaktCelk", "112"}},
                   {{"Faktura", "260900006"}, {"KcND", "50"}, {"KcBD2", "200"}, {"KcDPH2", "42"}, {"KcCelC", "292"},
                    {"FaktCelk", "292"}}});
}

// Follows the dialog from the reading to the write and checks its state on the way. The steps
// build on each other: the preparation needs the rows read, and the write needs the preparation.
TEST(UzivatelImportFaktur, ThreeInvoicesOfTheOwnPairFromTheFirstStart)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    const QString soubor = tri(dir);
    // Filled inside the dialog, because the log of messages is cleared there before the write.
    QStringList zpravyDialogu;
    TFormU13* k = importZKnihy(p, [&](TFormUDA* d) {
        EXPECT_EQ(d->windowTitle(), u("Import faktur"));
        EXPECT_EQ(d->PageControl1->currentIndex(), 0);
        // Queued before the click, since the click opens the file choice and needs its answer.
        p.odpovedi().answerFile(soubor);
        klikni(d->btnImport);
        EXPECT_EQ(d->Edit1->text(), soubor);
        // Asserted, with the program's messages as the reason: without rows the later steps would
        // fail one after another and hide the cause.
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 3) << p.odpovedi().texts().join('\n').toStdString();
        EXPECT_EQ(d->CRDBGrid1->model()->headerData(1, Qt::Horizontal).toString(), u("Faktura"));
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        // The format is already chosen here, by the reading and not by the user.
        EXPECT_EQ(d->ComboBox21->currentIndex(), 0);
        EXPECT_EQ(d->ComboBox21->currentText(), u("MERVAL - soubor CSV"));
        EXPECT_TRUE(d->RadioCislovani[0]->isChecked());
        EXPECT_EQ(d->DBEdit21->text(), u("1"));
        klikni(d->btnPriprav);
        // The book is empty after a first start, so all three numbers are new and none is a
        // correction.
        EXPECT_EQ(d->RadioZobrazit[0]->text(), u("Všechny (3)"));
        EXPECT_EQ(d->RadioZobrazit[1]->text(), u("Nové    (3)"));
        EXPECT_EQ(d->RadioZobrazit[2]->text(), u("Opravy  (0)"));
        EXPECT_EQ(d->CRDBGrid2->model()->rowCount(), 3);
        // the heads in the book's stored layout, then the import's own columns
        EXPECT_EQ(titulky(d->CRDBGrid2, 4), (QStringList{u("Číslo faktury"), u("Odběratel"), u("Datum vystavení"), u("Splatnost")}));
        EXPECT_EQ(d->CRDBGrid2->columnWidth(1), 180);
        EXPECT_TRUE(titulky(d->CRDBGrid2).contains(u("Var. symbol")));
        EXPECT_EQ(titulky(d->CRDBGrid2).mid(titulky(d->CRDBGrid2).size() - 2), (QStringList{u("Nová 1 / oprava 2"), u("Chyba")}));
        // Ticked, the box shows all visible fields of DatA2. The second click returns to the
        // layout that the later checks expect.
        zaskrtni(d->CheckBox21);
        EXPECT_EQ(d->CRDBGrid2->model()->columnCount(), d->DatA2.visibleFieldCount());
        zaskrtni(d->CheckBox21);
        // the lines on their own, each with its invoice, then the heads again
        zaskrtni(d->CheckBoxPol);
        // Two of the invoices have one line and 260900006 has two, hence four rows.
        EXPECT_EQ(d->CRDBGrid2->model()->rowCount(), 4);
        EXPECT_EQ(titulky(d->CRDBGrid2, 4), (QStringList{u("Číslo faktury"), u("Řádek"), u("Číslo"), u("Název")}));
        EXPECT_EQ(titulky(d->CRDBGrid2).last(), u("Chyba"));
        zaskrtni(d->CheckBoxPol);
        EXPECT_EQ(d->CRDBGrid2->model()->rowCount(), 3);
        // The filter on corrections empties the grid and is left on for the write. It must affect
        // the view alone: the question still speaks of three invoices, and all three are written.
        zaskrtni(d->RadioZobrazit[2]);
        EXPECT_EQ(d->CRDBGrid2->model()->rowCount(), 0);
        zpravyDialogu = p.odpovedi().texts();
        // Cleared after the copy above, so the texts compared once the dialog has closed are those
        // of the write alone: the question and the success message.
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
    });
    // Asserted because klic1v is called on the book at the end.
    ASSERT_TRUE(k);
    zpracuj();
    EXPECT_TRUE(zpravyDialogu.contains(u("Faktury jsou připraveny pro zápis !"))) << zpravyDialogu.join('\n').toStdString();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu zapsat načtené faktury (3) ?"), u("Byly zapsány načtené faktury !")}));
    // The query sorts by number, since rows of a table have no order of their own. The bands
    // arrive as the file gave them, for instance 100 with 12 of VAT and a total of 112.
    EXPECT_EQ(radky("select FAKTURA, KCND, KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK from H023 order by FAKTURA"),
              (QStringList{u("260900005|0|100|12|0|0|112"), u("260900006|50|0|0|200|42|292"), u("260900007|0|0|0|1000|210|1210")}));
    EXPECT_EQ(radky("select FAKTURA, RADEK, POPIS, KCBD from H024 order by FAKTURA, RADEK"),
              (QStringList{u("260900005|1|Káva|100"), u("260900006|1|Servis|200"), u("260900006|2|Doprava|50"),
                           u("260900007|1|Montáž|1000")}));
    // the book stands on the lowest invoice written
    EXPECT_EQ(k->klic1v(), u("260900005"));
}

TEST(UzivatelImportFaktur, ARefusedWriteLeavesTheDialogOpenWithOneMessage)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    // the line file names one line twice: the book refuses the second
    Soubor(dir.filePath(u("chyba2.csv")), RadkyVlastni(),
           {{{"Faktura", "260900031"}, {"KcBD", "100"}}, {{"Faktura", "260900031"}, {"KcBD", "100"}}});
    // The line file above leaves Radek at its default of 1 in both rows, which makes them one key
    // given twice. The head is in order by itself, its 200 matching two lines of 100, so the
    // refusal comes from the lines.
    const QString soubor = Soubor(dir.filePath(u("chyba1.csv")), HlavyVlastni(), {{{"Faktura", "260900031"}, {"KcBD2", "200"}}});
    importZKnihy(p, [&](TFormUDA* d) {
        p.odpovedi().answerFile(soubor);
        klikni(d->btnImport);
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        klikni(d->btnPriprav);
        // Drops the messages of the preparation, so the comparison below covers the write alone:
        // one question and one error.
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(p.odpovedi().texts(),
                  (QStringList{u("Opravdu zapsat načtené faktury (1) ?"), u("Během zápisu načtených faktur došlo k chybě !")}));
        EXPECT_TRUE(d->isVisible());
        // The prepared invoice must survive the failed write, so that the dialog still has
        // something to work with.
        EXPECT_EQ(d->DatA2.RecordCount(), 1);
        // The test has to close the dialog here. The failed write leaves it open, and the click
        // that opened it would otherwise not return.
        klikni(d->btnKonec);
    });
    // Nothing of the import may remain, neither the head, which was in order, nor the first of the
    // two lines.
    EXPECT_EQ(radky("select count(*) from H023"), QStringList{u("0")});
    EXPECT_EQ(radky("select count(*) from H024"), QStringList{u("0")});
}

TEST(UzivatelImportFaktur, AnInvoiceThatDoesNotReadIsListedAndNothingIsWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    Soubor(dir.filePath(u("vadne2.csv")), RadkyVlastni(), {{{"Faktura", "260900041"}, {"KcBD", "100"}}});
    // The second number has twenty digits, more than a 64-bit integer holds, and its issue date is
    // the 31st of February. The first invoice is sound, so the test also shows that one bad row
    // holds back the whole file.
    const QString soubor = Soubor(dir.filePath(u("vadne1.csv")), HlavyVlastni(),
                                  {{{"Faktura", "260900041"}, {"KcBD2", "100"}},
                                   {{"Faktura", "99999999999999999999"}, {"KcBD2", "100"}, {"DatVyst", "31.02.2024"}}});
    importZKnihy(p, [&](TFormUDA* d) {
        p.odpovedi().answerFile(soubor);
        klikni(d->btnImport);
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        p.odpovedi().clear();
        klikni(d->btnPriprav);
        // An unreadable number counts as 0, which is why the message speaks of invoice 0 and ends
        // by saying that it has no number. The reasons are collected, so the bad date is reported
        // along with the bad number.
        const QString vada = u("Faktury s chybou (1) nelze zapsat, opravte soubor:\rFaktura 0: číslo FAKTURA „99999999999999999999“ "
                               "nelze přečíst; datum DATVYST „31.02.2024“ nelze přečíst; faktura nemá číslo");
        EXPECT_EQ(p.odpovedi().texts(), QStringList{vada});
        // the reason stands beside the invoice in the list
        const int sloupec = qobject_cast<MemTableModel*>(d->CRDBGrid2->model())->columnOf(u("VADA"));
        // The column is looked up by its field name, as its place depends on the layout of the
        // grid. A negative result would make the index below point nowhere.
        ASSERT_GE(sloupec, 0);
        EXPECT_EQ(d->CRDBGrid2->model()->headerData(sloupec, Qt::Horizontal).toString(), u("Chyba"));
        // Rows count from 0, so row 1 is the second invoice of the file.
        EXPECT_FALSE(d->CRDBGrid2->model()->index(1, sloupec).data().toString().isEmpty());
        p.odpovedi().clear();
        klikni(d->btnZapis);
        // Pressing the write brings the same message again in place of the question, so no answer
        // has to be queued for it.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{vada});
        klikni(d->btnKonec);
    });
    EXPECT_EQ(radky("select count(*) from H023"), QStringList{u("0")});
}

// An installation that takes Shoptet's transfers as paid in advance: the card
// box is ticked by the preparation itself, the transfer is deducted and the
// written invoice carries the dealer code 99.
// An installation that takes Shoptet's payments as paid in advance: the card
// box is ticked by the preparation itself (the user left it off) and the
// written invoice carries the dealer code 99.
TEST(UzivatelImportFaktur, UnderTheAdvanceOptionTheCardBoxIsTickedAndTheInvoiceCarriesDealer99)
{
    UzivatelskyProgram p;
    // the installation's option, as its configuration sets it at the start
    struct Volba {
        // The constructor sets the option before the dialog exists, and the destructor clears it
        // on the way out, also when an ASSERT ends the test early. Volby is global, and a value
        // left behind would reach the tests that follow, among them the one where the user ticks
        // the card box.
        Volba() { Volby.ShoptetPlacenoPredem = true; }
        ~Volba() { Volby.ShoptetPlacenoPredem = false; }
    } volba;
    p.odpovedi().clear();
    QTemporaryDir dir;
    // The second row is the payment, with itemTypeId 5 and a name that speaks of a card. It
    // carries no price, so the amount to deduct has to come from the rest of the invoice.
    const QString s = Soubor(dir.filePath(u("shoptet.csv")), Pohoda(SloupceShoptetu()),
                             {{{"invoiceCode", "2612000002"}, {"billFullName", "Eva Malá"}, {"billCity", "Brno"},
                               {"taxDate", "10.12.2026"}, {"date", "10.12.2026"}, {"dueDate", "24.12.2026"}, {"itemCode", "A1"},
                               {"itemName", "Hrnek"}, {"itemTypeId", "1"}, {"itemVatRate", "21"}, {"itemAmount", "1"},
                               {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "100"}, {"itemUnitPriceWithVat", "121"},
                               {"itemTotalPriceWithoutVat", "100"}, {"itemVatAmount", "21"}},
                              {{"invoiceCode", "2612000002"}, {"itemName", "Online kartou"}, {"itemTypeId", "5"},
                               {"itemVatRate", "0"}, {"itemAmount", "1"}, {"itemPriceRatio", "1"}}});
    importZKnihy(p, [&](TFormUDA* d) {
        p.odpovedi().answerFile(s);
        klikni(d->btnImport);
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 2) << p.odpovedi().texts().join('\n').toStdString();
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        EXPECT_EQ(d->ComboBox21->currentText(), u("Shoptet - CSV"));
        // Looked at before and after the preparation, because the tick must come from there and
        // not from the reading of the file.
        EXPECT_FALSE(d->CheckBoxKarta->isChecked());
        klikni(d->btnPriprav);
        EXPECT_TRUE(d->CheckBoxKarta->isChecked());
        EXPECT_EQ(d->RadioZobrazit[1]->text(), u("Nové    (1)")) << p.odpovedi().texts().join('\n').toStdString();
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
    });
    zpracuj();
    // The goods make 100 + 21 = 121. The deduction puts -121 into KCND, so the total is 0 while
    // the band keeps its full base and VAT.
    EXPECT_EQ(radky("select FAKTURA, FORMAUHR, KCND, KCBD2, KCDPH2, FAKTCELK, KODOZ from H023"),
              QStringList{u("2612000002|K|-121|100|21|0|99")});
    // The deduction is a line of its own after the goods; its quantity of -1 turns the 121 into
    // -121.
    EXPECT_EQ(radky("select RADEK, CISLO, POPIS, MNOZ, KCBD from H024 order by RADEK"),
              (QStringList{u("1|A1|Hrnek|1|100"), u("2|P0060|KARTOU|-1|-121")}));
}

} // namespace importfauzivatel

namespace importfauzivatel {

// An iDoklad list through the dialog twice from the first start: the
// format told by its header, one line a band, and the second reading
// correcting the invoices it wrote instead of doubling them.
TEST(UzivatelImportFaktur, AnIDokladListIsWrittenAndReadAgainAsCorrections)
{
    // The program is created once, outside the loop, so the second round meets the book as the
    // first one left it.
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    // There is no ICO, DIC or currency column in this list, so the format must be recognised
    // without them.
    const Rozvrh r = Pohoda({u("Číslo dokladu"), u("Popis"), u("Název/Jméno"), u("Vystaveno"), u("DUZP"), u("Splatnost"),
                             u("Celkem bez DPH"), u("Celkem s DPH")});
    // Dates are month first: 12/10/2026 is the tenth of December, and a time of 00:00 after it
    // does no harm. By the totals, 1210 / 1000 is 21 % and 112 / 100 is 12 %.
    const QString soubor = Soubor(dir.filePath(u("idoklad.csv")), r,
                                  {{{"Číslo dokladu", "26100501"}, {"Popis", "Montáž"}, {"Název/Jméno", "Odběratel s.r.o."},
                                    {"Vystaveno", "12/10/2026 00:00"}, {"DUZP", "12/10/2026"}, {"Splatnost", "12/24/2026"},
                                    {"Celkem bez DPH", "1000,00"}, {"Celkem s DPH", "1210,00"}},
                                   {{"Číslo dokladu", "26100502"}, {"Popis", "Káva"}, {"Název/Jméno", "Eva Malá"},
                                    {"Vystaveno", "12/11/2026"}, {"DUZP", "12/11/2026"}, {"Splatnost", "12/25/2026"},
                                    {"Celkem bez DPH", "100"}, {"Celkem s DPH", "112"}}});
    for (int kolo = 0; kolo < 2; ++kolo) {
        importZKnihy(p, [&](TFormUDA* d) {
            p.odpovedi().answerFile(soubor);
            klikni(d->btnImport);
            // The count is asserted inside the dialog's lambda, so a failed reading ends the steps
            // of this round and not the whole test.
            ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 2) << p.odpovedi().texts().join('\n').toStdString();
            testsupport::zalozka(d->PageControl1, u("Import faktur"));
            EXPECT_EQ(d->ComboBox21->currentText(), u("iDoklad - CSV"));
            EXPECT_TRUE(d->btnPriprav->isEnabled());
            EXPECT_TRUE(d->CheckBox415->isEnabled());
            p.odpovedi().clear();
            klikni(d->btnPriprav);
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Faktury jsou připraveny pro zápis !")});
            // The labels tell the rounds apart: two new invoices at first, then the same two as
            // corrections, because their numbers are already in the book.
            EXPECT_EQ(d->RadioZobrazit[1]->text(), kolo == 0 ? u("Nové    (2)") : u("Nové    (0)"));
            EXPECT_EQ(d->RadioZobrazit[2]->text(), kolo == 0 ? u("Opravy  (0)") : u("Opravy  (2)"));
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapis);
            EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
        });
        // Lets the events left by the closed dialog run before the next round opens the menu
        // again.
        zpracuj();
    }
    // Two rows after two rounds show that the second write changed the invoices and did not add
    // them again. The description from the list is in TEXT1 of the head.
    EXPECT_EQ(radky("select FAKTURA, NAZEV, DATVYST, DATDPH, DATSPLAT, FORMAUHR, KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, TEXT1 "
                    "from H023 order by FAKTURA"),
              (QStringList{u("26100501|Odběratel s.r.o.|10.12.2026|10.12.2026|24.12.2026|F|0|0|1000|210|1210|Montáž"),
                           u("26100502|Eva Malá|11.12.2026|11.12.2026|25.12.2026|F|100|12|0|0|112|Káva")}));
    // The list has no items, so an invoice gets one line for the band it uses, named after the
    // band and not after the description. The lines have not doubled either.
    EXPECT_EQ(radky("select FAKTURA, RADEK, POPIS, SAZBADPH, KCBD from H024 order by FAKTURA, RADEK"),
              (QStringList{u("26100501|1|UZP základní sazba DPH|21|1000"), u("26100502|1|UZP snížená sazba DPH|12|100")}));
}

} // namespace importfauzivatel

namespace importfauzivatel {

// MRP's data export read with "MRP CSV data (bez záhlaví)" ticked: the
// invoice with its own lines in the book.
TEST(UzivatelImportFaktur, MRPDataWithoutAHeaderIsWrittenWithItsLines)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    // Positions count from 0 here: r[50] is the text of the line, and r[52] to r[54] are its
    // quantity, price and rate. The head fields are the same on both rows, which stand together in
    // the file, so they make one invoice.
    const auto radek = [](const char* text, const char* mnoz, const char* cena) {
        QStringList r;
        for (int i = 0; i < 55; ++i) r << QString();
        r[0] = u("26100701");
        r[3] = u("1000");
        r[4] = u("210");
        r[5] = u("1210");
        r[8] = u("10.12.2026");
        r[9] = u("24.12.2026");
        r[10] = u("10.12.2026");
        r[11] = u("Odběratel s.r.o.");
        r[50] = u(text);
        r[52] = u(mnoz);
        r[53] = u(cena);
        r[54] = u("21");
        return r.join(QLatin1Char(';'));
    };
    QFile f(dir.filePath(u("mrp.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lines give 2 × 300 + 1 × 400 = 1000, equal to the base in the head, and 210 of VAT makes
    // the 1210.
    f.write((radek("Montáž", "2", "300") + u("\r\n") + radek("Doprava", "1", "400") + u("\r\n")).toUtf8());
    f.close();
    importZKnihy(p, [&](TFormUDA* d) {
        // Ticked before the file is read, since the reading decides whether the first row is a
        // title or data. Without it the count below would be 1 and not 2.
        zaskrtni(d->CheckBox1);
        p.odpovedi().answerFile(f.fileName());
        klikni(d->btnImport);
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 2) << p.odpovedi().texts().join('\n').toStdString();
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        // The format is set here too, although the file has no titles to tell it by.
        EXPECT_EQ(d->ComboBox21->currentText(), u("MRP - soubor CSV data"));
        p.odpovedi().clear();
        klikni(d->btnPriprav);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Faktury jsou připraveny pro zápis !")});
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
    });
    zpracuj();
    // One head comes out of two rows. The account 311000 is not in the file; the preparation
    // supplies it.
    EXPECT_EQ(radky("select FAKTURA, NAZEV, KCBD2, KCDPH2, FAKTCELK, KCCELC, UCETUC from H023"),
              QStringList{u("26100701|Odběratel s.r.o.|1000|210|1210|1210|311000")});
    // KCBD is worked out per line from quantity and price, 2 × 300 = 600. RADEK numbers the lines
    // in the order of the rows.
    EXPECT_EQ(radky("select FAKTURA, RADEK, POPIS, TYPDPH, MNOZ, PCENA, KCBD from H024 order by RADEK"),
              (QStringList{u("26100701|1|Montáž|210|2|300|600"), u("26100701|2|Doprava|210|1|400|400")}));
}

} // namespace importfauzivatel

namespace importfauzivatel {

// A dBASE invoice table chosen in the dialog: its address table beside it
// read too, the format set by the reading, the invoice in the book.
TEST(UzivatelImportFaktur, ADBaseTableIsReadWithItsAddressesAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    QFile poh(dir.filePath(u("POH12.DBF")));
    ASSERT_TRUE(poh.open(QIODevice::WriteOnly));
    // ICO stands last in this table and is not filled, and Plat has a width of 4, so the reader
    // must go by the names and widths in the table's own header. The amounts check as 500 + 1000 +
    // 210 = 1710.
    poh.write(TabulkaDBFTestu({{"Doklad", 10}, {"Firma", 6}, {"DatumDPH", 8}, {"DatumVyst", 8}, {"DatumSpl", 8}, {"Plat", 4},
                               {"Zaloha", 10}, {"BezDane0", 10}, {"BezDaneS", 10}, {"BezDaneZ", 10}, {"DPHS", 10}, {"DPHZ", 10},
                               {"Celkem", 10}, {"Text", 20}, {"Vykon", 4}, {"ICO", 10}},
                              {{u(" "), u("26100801"), u("7"), u("20261210"), u("20261210"), u("20261224"), u("b"), u("500"),
                                u("0"), u("0"), u("1000"), u("0"), u("210"), u("1710"), u("Dodávka")}}));
    poh.close();
    QFile adr(dir.filePath(u("ADR12.DBF")));
    ASSERT_TRUE(adr.open(QIODevice::WriteOnly));
    // This address table has six columns, without a tax number or a contact, and must be accepted
    // like a fuller one. Its key 7 ties it to the Firma field of the invoice.
    adr.write(TabulkaDBFTestu({{"CISLO", 6}, {"Firma", 30}, {"Oddeleni", 20}, {"Ulice", 20}, {"Misto", 20}, {"PSC", 6}},
                              {{u(" "), u("7"), u("Odběratel s.r.o."), u(""), u("Dlouhá 12"), u("Brno"), u("60200")}}));
    adr.close();
    importZKnihy(p, [&](TFormUDA* d) {
        // The user picks the invoice table alone. The address table has to be found beside it,
        // with the same number in its name.
        p.odpovedi().answerFile(poh.fileName());
        klikni(d->btnImport);
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 1) << p.odpovedi().texts().join('\n').toStdString();
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        EXPECT_EQ(d->ComboBox21->currentText(), u("Tarvona - soubor DBF"));
        p.odpovedi().clear();
        klikni(d->btnPriprav);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Faktury jsou připraveny pro zápis !")});
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
    });
    zpracuj();
    // The name and address show that the two tables were joined, as the invoice table holds just
    // the key. The deposit of 500 stands in KCND as an amount outside VAT and again in KCZAL, and
    // "b" in Plat becomes P.
    EXPECT_EQ(radky("select FAKTURA, NAZEV, ULICE, MISTO, PSC, FORMAUHR, KCND, KCZAL, KCBD2, KCDPH2, FAKTCELK from H023"),
              QStringList{u("26100801|Odběratel s.r.o.|Dlouhá 12|Brno|60200|P|500|500|1000|210|1710")});
}

} // namespace importfauzivatel

namespace importfauzivatel {

// An XML invoice list chosen in the dialog twice: written, then corrected.
TEST(UzivatelImportFaktur, AnXMLListIsWrittenAndReadAgainAsCorrections)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    QFile f(dir.filePath(u("faktury.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file gives the bands but no total and no due date. The total has to come out as 10 + 100
    // + 12 + 200 + 42 = 364.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><list><invoice><numberRequested>26100901</numberRequested>"
            "<name>Odběratel s.r.o.</name><street>Dlouhá 12</street><city>Brno</city><zip>602 00</zip><symVar>26100901</symVar>"
            "<dateTax>2026-12-10</dateTax><date>2026-12-10</date><priceNone>10.00</priceNone><priceLow>100.00</priceLow>"
            "<priceLowVAT>12.00</priceLowVAT><priceHigh>200.00</priceHigh><priceHighVAT>42.00</priceHighVAT>"
            "<priceRound>0.00</priceRound></invoice></list>");
    f.close();
    // Both rounds read the same file; the book alone has changed in between.
    for (int kolo = 0; kolo < 2; ++kolo) {
        importZKnihy(p, [&](TFormUDA* d) {
            p.odpovedi().answerFile(f.fileName());
            klikni(d->btnImport);
            ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 1) << p.odpovedi().texts().join('\n').toStdString();
            testsupport::zalozka(d->PageControl1, u("Import faktur"));
            EXPECT_EQ(d->ComboBox21->currentText(), u("XML faktury 1 - XML"));
            klikni(d->btnPriprav);
            // A correction is told by its number being in the book already, so the count goes from
            // 0 to 1.
            EXPECT_EQ(d->RadioZobrazit[2]->text(), kolo == 0 ? u("Opravy  (0)") : u("Opravy  (1)"));
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapis);
            EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
        });
        zpracuj();
    }
    // The query needs no sorting, as one row is all that may be there after two rounds. DATSPLAT
    // falls back to the issue date, and the symbol fills both VARSYM and CISLOOBJ.
    EXPECT_EQ(radky("select FAKTURA, NAZEV, VARSYM, CISLOOBJ, DATSPLAT, KCND, KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK from H023"),
              QStringList{u("26100901|Odběratel s.r.o.|26100901|26100901|10.12.2026|10|100|12|200|42|364")});
    // One line for each of the three amounts, outside VAT, reduced and basic, and none for a
    // rounding of 0.00. Six would mean that the correction had added its lines to the old ones.
    EXPECT_EQ(radky("select count(*) from H024"), QStringList{u("3")});
}

} // namespace importfauzivatel

namespace importfauzivatel {

// MRP's XML export goes straight to the review: no preparation to press; the
// same invoices read again from a ZIP archive are corrections.
TEST(UzivatelImportFaktur, AnMRPXMLFileAndThenAZipOfItAreWrittenAsNewAndThenAsCorrections)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    QByteArray faktury;
    // The higher number comes first in the file, so finding 26120901 in the first row of the grid
    // shows that the heads were sorted.
    for (const char* c : {"26120902", "26120901"})
        faktury += QByteArray("<Invoice><DocumentNumber>") + c + "</DocumentNumber><IssueDate>2026-12-10</IssueDate>"
                   "<TaxPointDate>2026-12-10</TaxPointDate><PaymentDueDate>2026-12-24</PaymentDueDate><Company>"
                   "<Name>Odběratel s.r.o.</Name><City>Brno</City></Company><Items><Item><Description>Servis</Description>"
                   "<Quantity>2</Quantity><UnitPrice>100</UnitPrice><TaxPercent>21</TaxPercent></Item></Items></Invoice>";
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MRPKSData AppName=\"MRP-K/S\">" + faktury + "</MRPKSData>";
    QFile f(dir.filePath(u("mrp.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    const QString zip = dir.filePath(u("mrp.zip"));
    {
        // A block of its own, so that the archiver is gone before the dialog opens the archive.
        // The archive holds the very file read in the first round, so the two rounds differ in the
        // packing alone.
        TDataModule2 zm;
        ASSERT_TRUE(zm.Pridej(zip, {f.fileName()})) << zm.chyba.toStdString();
    }
    for (int kolo = 0; kolo < 2; ++kolo) {
        importZKnihy(p, [&](TFormUDA* d) {
            p.odpovedi().answerFile(kolo == 0 ? f.fileName() : zip);
            klikni(d->btnImport);
            // The reading itself has moved the dialog to the second page and filled the heads;
            // btnPriprav is not pressed in this test.
            EXPECT_EQ(d->PageControl1->currentIndex(), 1);
            EXPECT_EQ(d->ComboBox21->currentText(), u("XML faktury 2 - XML"));
            EXPECT_EQ(d->RadioZobrazit[2]->text(), kolo == 0 ? u("Opravy  (0)") : u("Opravy  (2)"))
                << p.odpovedi().texts().join('\n').toStdString();
            // Asserted, since the next check reads a cell of the first row.
            ASSERT_EQ(d->CRDBGrid2->model()->rowCount(), 2);
            // the heads in the order of their numbers
            auto* m = qobject_cast<MemTableModel*>(d->CRDBGrid2->model());
            ASSERT_TRUE(m);
            EXPECT_EQ(m->index(0, m->columnOf(u("FAKTURA"))).data().toString(), u("26120901"));
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            p.odpovedi().answer(ui::Yes);
            klikni(d->btnZapis);
            EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
        });
        zpracuj();
    }
    // The file gives items and no sums: 2 × 100 = 200, 21 % of it is 42, and the total is 242.
    // There is no currency either, so KURZ is 1 and KCCELC equals FAKTCELK. After the corrections
    // there are still two invoices.
    EXPECT_EQ(radky("select FAKTURA, KNIHA, NAZEV, MISTO, KCBD2, KCDPH2, FAKTCELK, KCCELC, KURZ from H023 order by FAKTURA"),
              (QStringList{u("26120901|1|Odběratel s.r.o.|Brno|200|42|242|242|1"), u("26120902|1|Odběratel s.r.o.|Brno|200|42|242|242|1")}));
    // The item names no unit, and MJ is filled with Kč. TYPDPH 210 follows from the 21 %.
    EXPECT_EQ(radky("select FAKTURA, RADEK, POPIS, MJ, TYPDPH, MNOZ, PCENA, KCBD from H024 order by FAKTURA"),
              (QStringList{u("26120901|1|Servis|Kč|210|2|100|200"), u("26120902|1|Servis|Kč|210|2|100|200")}));
}

} // namespace importfauzivatel

namespace importfauzivatel {

// A Shoptet export of two items, the second the card payment: with "Úrhrady
// kartou - odečíst zálohu" ticked the invoice arrives paid by its advance line.
TEST(UzivatelImportFaktur, AShoptetExportIsWrittenWithItsItemsAndTheCardAdvance)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir dir;
    // The goods make 2 × 100 = 200 with 42 of VAT. The payment row has no price of its own, just
    // its type, name and a quantity of 1.
    const QString s = Soubor(dir.filePath(u("shoptet.csv")), Pohoda(SloupceShoptetu()),
                             {{{"invoiceCode", "2612000001"}, {"billFullName", "Jan Novák"}, {"billCity", "Brno"},
                               {"taxDate", "10.12.2026"}, {"date", "10.12.2026"}, {"dueDate", "24.12.2026"}, {"itemCode", "A1"},
                               {"itemName", "Hrnek"}, {"itemTypeId", "1"}, {"itemVatRate", "21"}, {"itemAmount", "2"},
                               {"itemPriceRatio", "1"}, {"itemUnitPriceWithoutVat", "100"}, {"itemUnitPriceWithVat", "121"},
                               {"itemTotalPriceWithoutVat", "200"}, {"itemVatAmount", "42"}},
                              {{"invoiceCode", "2612000001"}, {"itemName", "Online kartou"}, {"itemTypeId", "5"},
                               {"itemVatRate", "0"}, {"itemAmount", "1"}, {"itemPriceRatio", "1"}}});
    importZKnihy(p, [&](TFormUDA* d) {
        p.odpovedi().answerFile(s);
        klikni(d->btnImport);
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 2) << p.odpovedi().texts().join('\n').toStdString();
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        EXPECT_EQ(d->ComboBox21->currentText(), u("Shoptet - CSV"));
        // Asserted, because a click on a disabled box would do nothing and the later sums would
        // fail without telling why.
        ASSERT_TRUE(d->CheckBoxKarta->isEnabled());
        // Ticked before the preparation, as the advance line is made there. Under the advance
        // option the preparation ticks this box itself; here it is the user's choice.
        zaskrtni(d->CheckBoxKarta);
        EXPECT_TRUE(d->CheckBoxKarta->isChecked());
        klikni(d->btnPriprav);
        EXPECT_EQ(d->RadioZobrazit[1]->text(), u("Nové    (1)")) << p.odpovedi().texts().join('\n').toStdString();
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << p.odpovedi().texts().join('\n').toStdString();
    });
    zpracuj();
    // The whole 200 + 42 = 242 is deducted, so KCND is -242 and nothing is left to pay. The band
    // still shows the full base and VAT of the goods.
    EXPECT_EQ(radky("select FAKTURA, NAZEV, FORMAUHR, KCND, KCBD2, KCDPH2, FAKTCELK from H023"),
              QStringList{u("2612000001|Jan Novák|K|-242|200|42|0")});
    // The payment row of the file is replaced by the advance line, numbered after the goods: a
    // quantity of -1 gives -242.
    EXPECT_EQ(radky("select RADEK, CISLO, POPIS, MNOZ, KCBD from H024 order by RADEK"),
              (QStringList{u("1|A1|Hrnek|2|200"), u("2|P0060|KARTOU|-1|-242")}));
}

} // namespace importfauzivatel
