// The invoices a bank line is paired with, searched as a bookkeeper does on
// the journal's bank tab: the partner's name typed into "Firma:" (two
// letters start the name, three are found anywhere, Shift asks for the name
// exactly), an open amount into "Částka:", a contract number with "+" into
// "VarSym:", Enter on the found invoice for a new line, F7 for the invoice
// itself; what is no number is refused.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/formu11.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace uzivatel_hledani_faktur_test {

using testsupport::UzivatelskyProgram;

// Drives the journal's bank tab with synthetic keys and clicks and compares the invoice numbers
// left in DBGrid42 with the invoices the tests insert. Both tests insert their rows first, open
// the journal from the menu, start a bank document with F2 and load a one-line statement through
// the header field RADEK. Banka keeps just a pointer to the form, so it can be used as long as the
// form lives. Within a test the steps build on each other: an invoice accepted with Return changes
// the line the following keys act on.
struct Banka {
    TFormU11* k = nullptr;
    QTableView* g() const { return k->DBGridU052[3]; }
    MemTableModel* m() const { return static_cast<MemTableModel*>(g()->model()); }
    int sloupec(const char* pole) const { return m()->columnOf(QLatin1String(pole)); }
    void jdi(int radek, const char* pole) const
    {
        g()->setFocus();
        g()->setCurrentIndex(m()->index(radek, sloupec(pole)));
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Return ends the entry and the current index then moves to column dale of the same row, so
    // the cell is left as a user leaves it: napis(0, "DP", "02", "POZNAMKA") ends on POZNAMKA of
    // row 0.
    void napis(int radek, const char* pole, const QString& text, const char* dale) const
    {
        jdi(radek, pole);
        QTest::keyClick(g(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        g()->setCurrentIndex(m()->index(radek, sloupec(dale)));
        UzivatelskyProgram::zpracujUdalosti();
    }
    // A search field typed into and left by Tab, Shift held for every key when asked.
    void hledej(QLineEdit* e, const QString& text, bool shift = false) const
    {
        UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        // toLatin1 gives 0 for a character outside Latin-1, so a text such as "Běžný" cannot be
        // typed this way. Shift goes with the characters but not with the Tab below, where it
        // would turn the move back to the previous field.
        for (const QChar c : text) QTest::keyClick(e, c.toLatin1(), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QTest::keyClick(e, Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The invoice numbers the list shows.
    QStringList faktury() const
    {
        QStringList v;
        // The copy is sorted as text, so the order on the screen is not compared, and an expected
        // list must be in text order, where "1000" would come before "901".
        for (int r = 0; r < k->DBGrid42->rowCount(); ++r) v << k->DBGrid42->item(r, 1)->text();
        v.sort();
        return v;
    }
};

}   // namespace uzivatel_hledani_faktur_test

using namespace uzivatel_hledani_faktur_test;

TEST(UzivatelHledaniFaktur, TheSearchFieldsFindInvoicesByNameAmountAndContract)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    // The rows tell the search rules apart: 901, 903 and 904 begin with AB, 902 has it in the
    // middle, 903 is nothing but AB. 905 has 2000 - 765.5 = 1234.5 open, while 907 has the same
    // 1234.5 as its total but is fully paid.
    const struct {
        int faktura;
        const char* nazev;
        const char* celkem;
        const char* zaplaceno;
    } faktury[] = {{901, "ABC Trade s.r.o.", "1000", "0"},    {902, "XABCX spol.", "300", "0"},   {903, "AB", "200", "0"},
                   {904, "Abeceda a.s.", "150", "0"},         {905, "Delta", "2000", "765.5"},    {906, "Smluvní firma", "480", "0"},
                   {907, "Delta", "1234.5", "1234.5"},        {908, "O'Brien; drop", "90", "0"}};
    for (const auto& f : faktury)
        testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL, DATVYST, UCETUC) "
                               "values (:P1, 1, :P2, :P3, :P3, :P4, :P5, '311000')",
                            {f.faktura, QString::fromUtf8(f.nazev), QLatin1String(f.celkem), QLatin1String(f.zaplaceno), dnes});
    // The contract leads to an invoice through the partner's name, so NAZEV must be spelled here
    // as on invoice 906.
    testsupport::proved(d, "insert into H031 (NAZEV, SMLOUVA) values ('Smluvní firma', '1234')");
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 500)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, 500, 'CZK', 999, 'Partner')",
                        {dnes});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    Banka b{program.okno<TFormU11>()};
    ASSERT_TRUE(b.k);
    {
        // The dialog F2 opens is modal and holds up the code that sent the key, so the click on
        // btnBV has to be scripted beforehand. The block ends the script's life once the dialog is
        // done.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        b.k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    testsupport::prepis(b.k->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(b.m()->rowCount(), 1);
    // With kind 02 a bank line pays an issued invoice, and the searches below have to find the
    // issued invoices in H023.
    b.napis(0, "DP", QStringLiteral("02"), "POZNAMKA");
    ASSERT_TRUE(b.k->EditFirma && b.k->EditCastka && b.k->EditVarSym && b.k->EditFaktura);

    b.hledej(b.k->EditFirma, QStringLiteral("ab"));
    EXPECT_TRUE(b.k->CheckBox41->isEnabled());
    EXPECT_EQ(b.faktury(), (QStringList{"901", "903", "904"}));
    // The third letter both widens and narrows the result: XABCX now counts, as the match may lie
    // inside the name, while AB and Abeceda do not contain "abc".
    b.hledej(b.k->EditFirma, QStringLiteral("abc"));
    EXPECT_EQ(b.faktury(), (QStringList{"901", "902"}));
    b.hledej(b.k->EditFirma, QStringLiteral("AB"), true);
    EXPECT_EQ(b.faktury(), QStringList{"903"});
    // A name with a quote and a semicolon is a value searched, nothing else.
    b.hledej(b.k->EditFirma, QStringLiteral("O'Brien; drop"), true);
    EXPECT_EQ(b.faktury(), QStringList{"908"});
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H023"), 8);
    b.k->EditFirma->clear();

    // The amount is compared with what is still open and may be typed with a decimal comma. 905
    // has 1234.50 left and is found; 907 stays out because nothing of its 1234.5 is left to pay.
    b.hledej(b.k->EditCastka, QStringLiteral("1234,50"));
    EXPECT_EQ(b.faktury(), QStringList{"905"});
    // "Neuhrazené" off shows the paid one of the same amount too.
    QTest::mouseClick(b.k->CheckBox41, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(b.k->CheckBox41->isChecked());
    EXPECT_TRUE(b.k->DBGrid42->hasFocus());
    b.k->CheckBox41->setChecked(true);
    b.k->EditCastka->clear();

    // The plus makes 1234 a contract number. It is turned into the partner's name, written in
    // capitals into EditFirma, and that name finds 906, so both fields have to be emptied
    // afterwards.
    b.hledej(b.k->EditVarSym, QStringLiteral("+1234"));
    EXPECT_EQ(b.k->EditFirma->text(), QStringLiteral("SMLUVNÍ FIRMA"));
    EXPECT_EQ(b.faktury(), QStringList{"906"});
    b.k->EditFirma->clear();
    b.k->EditVarSym->clear();

    // What is no number is refused with a message, the list as it was.
    for (const auto& [pole, text] : {std::pair{b.k->EditFaktura, QStringLiteral("12a")}, std::pair{b.k->EditCastka, QStringLiteral("10000000000000")}}) {
        SCOPED_TRACE(text.toStdString());
        // The list before the attempt is kept for comparison and earlier messages are dropped, so
        // the count of 1 belongs to this field alone. The second value, 10 to the power of 13, is
        // all digits and is refused all the same.
        const QStringList pred = b.faktury();
        program.odpovedi().clear();
        b.hledej(pole, text);
        EXPECT_EQ(program.odpovedi().texts().size(), 1);
        EXPECT_TRUE(program.odpovedi().texts().value(0).startsWith(QStringLiteral("Chybně zadan"))) << program.odpovedi().texts().join(" / ").toStdString();
        EXPECT_EQ(b.faktury(), pred);
        pole->clear();
    }

    // A new line takes the invoice's open amount.
    b.jdi(0, "KC");
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(b.m()->rowCount(), 2);
    ASSERT_EQ(b.k->U052.state(), MemTable::State::Insert);
    // The kind is put straight into the record, so the new line is already an issued invoice's
    // payment when 905 is looked up.
    b.k->U052.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("02"));
    b.hledej(b.k->EditFaktura, QStringLiteral("905"));
    ASSERT_TRUE(b.k->DBGrid42->hasFocus());
    // Return takes the current row of the list, so that row is first checked to be 905.
    ASSERT_EQ(b.k->DBGrid42->item(b.k->DBGrid42->currentRow(), 1)->text(), QStringLiteral("905"));
    QTest::keyClick(b.k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("FAKTURAM")).AsInt64(), 905);
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2), QStringLiteral("1234.50"));
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency().toString(2), QStringLiteral("1234.50"));

    // F7 on the line opens the issued invoice it pays.
    ASSERT_TRUE(b.g()->hasFocus());
    UzivatelskyProgram::klavesa(Qt::Key_F7);
    UzivatelskyProgram::zpracujUdalosti();
    auto* fv = program.okno<TFormU13>();
    ASSERT_TRUE(fv);
    EXPECT_EQ(fv->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed(), QStringLiteral("905"));
}

// F8 lists the unpaid invoices of the line's partner with the line's own
// invoice; Shift+F8 turns an other-receipt line into an issued invoice's
// payment and lists every unpaid issued invoice.
TEST(UzivatelHledaniFaktur, F8ListsThePartnersInvoicesAndShiftF8EveryUnpaidOne)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    // Gama has two unpaid invoices, 911 and 913, and one with 100 of 100 paid, 912; 914 is unpaid
    // but belongs to Beta. The partner's list is therefore 911 and 913, and the list of all unpaid
    // ones adds 914.
    for (const auto& [f, n, z] : {std::tuple{911, "Gama", "0"}, std::tuple{912, "Gama", "100"}, std::tuple{913, "Gama", "0"}, std::tuple{914, "Beta", "0"}})
        testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL, DATVYST, UCETUC) "
                               "values (:P1, 1, :P2, 100, 100, :P3, :P4, '311000')",
                            {f, QLatin1String(n), QLatin1String(z), dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 100)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, 1, :P1, 100, 'CZK', 'Gama')", {dnes});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    Banka b{program.okno<TFormU11>()};
    ASSERT_TRUE(b.k);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        b.k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    testsupport::prepis(b.k->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(b.m()->rowCount(), 1);
    // The loaded line starts as 04, so the 02 found after Shift+F8 was set by that key.
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("DP")).AsString(), QStringLiteral("04"));
    b.jdi(0, "KC");
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("DP")).AsString(), QStringLiteral("02"));
    EXPECT_EQ(b.faktury(), (QStringList{"911", "913", "914"}));
    QTest::keyClick(b.k->DBGrid42, Qt::Key_End);
    // The first row is made current before Return. faktury() sorts its own copy, so it is the
    // FAKTURAM check that shows row 0 to be 911.
    b.k->DBGrid42->setCurrentCell(0, 0);
    QTest::keyClick(b.k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(b.k->U052.FieldByName(QStringLiteral("FAKTURAM")).AsInt64(), 911);
    // F8: Gama's unpaid invoices and the line's own.
    b.jdi(0, "KC");
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    // 914 is gone, being Beta's. 911, by now the line's own invoice, is also one of Gama's and is
    // listed just once.
    EXPECT_EQ(b.faktury(), (QStringList{"911", "913"}));
    // The button does the same.
    QTest::mouseClick(b.k->btnUkazFaktury, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(b.faktury(), (QStringList{"911", "913"}));
    // F3 in the list starts a new search.
    QTest::keyClick(b.k->DBGrid42, Qt::Key_F3);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(b.k->EditFaktura->hasFocus());
    EXPECT_TRUE(b.k->CheckBox41->isEnabled() && b.k->CheckBox41->isChecked());
}
