// The issued-invoice window as a user works it, where it used to trip him:
// keys that threw out of the window, lines that vanished without a word, a
// cancelled invoice missing from the list, a cell that kept its "0,00" under
// the typed digit, an invoice thrown away without a question.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shell/formh01.h"
#include "books/formc01.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using testsupport::hodnota;

namespace {
const QString kBezPopisu = QStringLiteral("Řádek bez popisu nebyl zapsán !");
}

namespace oknopastitest {

class PastiOknaTest : public fakturytest::FakturyTest {
protected:
    TFormU13* k = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }

    QTableView* grid() const { return ramec()->DBGridA2; }
    int sloupec(const char* pole) const { return ramec()->DataSourceA2->columnOf(QLatin1String(pole)); }
    QRect bunka(const char* pole) const
    {
        MemTable& t = k->U224;
        return grid()->visualRect(ramec()->DataSourceA2->index(std::max(0, t.shownCurrentRow()), sloupec(pole)));
    }
    QString vypis() const { return zpravy().join(QStringLiteral(" | ")).replace('\r', ' '); }
    // The question before a typed document is thrown away was asked.
    bool zeptano() const
    {
        for (const QString& t : zpravy())
            if (t.contains(QStringLiteral("Zrušit rozpracovaný doklad ?"))) return true;
        return false;
    }
    int radku() const { return k->U224.RecordCount(); }
    // The customer typed into the head as the user does.
    void odberatel() { napisDoHlavy(QStringLiteral("NAZEV1"), QStringLiteral("Odběratel s.r.o.")); }
};

// Keys pressed on a line the window refuses (a line without a description)
// never throw out of the window: the invoice stays open with the line in
// sight, and the user is told why the line is not taken.
TEST_F(PastiOknaTest, KeysOnARefusedLineKeepTheInvoiceAndSayWhy)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    pridejRadek(QStringLiteral("Práce"), "2", "100", "210");
    ASSERT_EQ(radku(), 1) << vypis().toStdString();
    program->odpovedi().clear();

    grid()->setFocus();
    zpracuj();
    k->U224.Append();
    zpracuj();
    napisDoBunky(QStringLiteral("MNOZ"), QStringLiteral("3"));
    // Insert copies the line above: the line without text is not taken first.
    QWidget* kam = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
    QTest::keyClick(kam, Qt::Key_Insert);
    zpracuj();
    EXPECT_TRUE(k->bF2) << "the entry ended";
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(program->odpovedi().saw(kBezPopisu)) << vypis().toStdString();
    // The stored line is still there, the totals with it.
    EXPECT_GE(radku(), 1);
    EXPECT_EQ(k->U223.FieldByName("KCBD2").AsCurrency(), Currency::fromInt(200));
}

// A line that has a quantity but no description, left by Enter on its last
// column or by moving off it, is not dropped without a word.
TEST_F(PastiOknaTest, ALineWithoutDescriptionIsNotDroppedSilently)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    program->odpovedi().clear();
    pridejRadek(QString(), "3", "10", "210");
    EXPECT_TRUE(program->odpovedi().saw(kBezPopisu)) << vypis().toStdString();

    // An item's name stands for a description the item does not have: the line stays.
    program->odpovedi().clear();
    grid()->setFocus();
    zpracuj();
    if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
    k->U224.FieldByName("NAZEV").setAsString(QStringLiteral("Šroubek M6"));
    k->U224.FieldByName("CISLO").setAsString(QStringLiteral("SR6"));
    napisDoBunky(QStringLiteral("MNOZ"), QStringLiteral("4"));
    napisDoBunky(QStringLiteral("PCENA"), QStringLiteral("5"));
    // Enter through to the last column and past it: the line is stored and a new one begun.
    const int pred = radku();
    for (int i = 0; i < 12 && radku() == pred; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid(), Qt::Key_Return);
        zpracuj();
    }
    MemTable& t = k->U224;
    bool nalezen = false;
    for (int r = 0; r < t.RecordCount(); ++r)
        nalezen = nalezen || t.valueAt(r, t.fieldIndex(QStringLiteral("POPIS"))).toString() == QStringLiteral("Šroubek M6");
    EXPECT_TRUE(nalezen) << vypis().toStdString();
}

// Entering a numeric cell by a click or by the keys selects its text, so the
// digit typed replaces "0,00" instead of being appended to it.
TEST_F(PastiOknaTest, TypingIntoANumericCellReplacesItsText)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    pridejRadek(QStringLiteral("Práce"), "2", "100", "210");
    ASSERT_EQ(radku(), 1) << vypis().toStdString();
    // The stored line, and a new one being typed.
    for (const bool nova : {false, true}) {
        grid()->setFocus();
        zpracuj();
        if (nova && k->U224.state() == MemTable::State::Browse) k->U224.Append();
        if (!nova) k->U224.First();
        zpracuj();
        for (const char* pole : {"MNOZ", "PCENA"}) {
            const int c = sloupec(pole);
            ASSERT_GE(c, 0);
            grid()->scrollTo(ramec()->DataSourceA2->index(std::max(0, k->U224.shownCurrentRow()), c));
            // From the description cell, a click into the numeric one.
            klikni(grid()->viewport(), bunka("POPIS").center());
            const QRect r = bunka(pole);
            klikni(grid()->viewport(), r.center());
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(e && e->parentWidget() == grid()->viewport())
                << pole << ": no cell editor after the click; focus "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
            // A click into the open editor, after its text, as the user clicks into the cell.
            klikni(e, QPoint(e->width() - 3, e->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), e);
            // The whole text is selected: what is typed replaces it.
            EXPECT_EQ(e->selectedText(), e->text()) << pole << (nova ? " new" : " stored") << ": cursor at " << e->cursorPosition();
            QTest::keyClick(e, '3');
            QTest::keyClick(e, Qt::Key_Return);
            zpracuj();
            EXPECT_EQ(k->U224.FieldByName(QLatin1String(pole)).AsCurrency(), Currency::fromInt(3))
                << pole << (nova ? " new" : " stored");
        }
        if (k->U224.state() != MemTable::State::Browse) {
            if (nova) k->U224.FieldByName("POPIS").setAsString(QStringLiteral("Materiál"));
            k->U224.Post();
        }
    }
}

// A cancelled invoice stays in the list, under its "*STORNO* " name, also
// when it was not paid and the list shows only open and recent invoices.
TEST_F(PastiOknaTest, ACancelledInvoiceStaysListed)
{
    constexpr qint64 kFaktura = 2026000031;
    vlozFakturu({kFaktura, {{"NAZEV", "Gama"}, {"KCBD2", 100}, {"KCDPH2", 21}, {"FAKTCELK", 121}, {"KCCELC", 121}}},
                {{{"POPIS", "Práce"}, {"MNOZ", 1}, {"KCBD", 100}, {"TYPDPH", "210"}}});
    k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(kFaktura));
    program->odpovedi().answer(ui::Yes);
    QPushButton* b = tlacitko(QStringLiteral("STORNO"));
    ASSERT_TRUE(b);
    klikni(b);
    zpracuj();
    ASSERT_EQ(hodnota(data(), "select NAZEV from H023 where FAKTURA = :P1", {kFaktura}), QStringLiteral("*STORNO* Gama"))
        << vypis().toStdString();
    EXPECT_TRUE(cislaSeznamu().contains(kFaktura));
    k->btnObnovitClick();
    zpracuj();
    EXPECT_TRUE(cislaSeznamu().contains(kFaktura));
    ASSERT_TRUE(naFakturu(kFaktura));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(), QStringLiteral("*STORNO* Gama"));
}

// "Zrušit zápis" and closing the program ask before a typed invoice is
// thrown away; No keeps it open with what was typed.
TEST_F(PastiOknaTest, ATypedInvoiceIsNotDiscardedUnasked)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    pridejRadek(QStringLiteral("Práce"), "2", "100", "210");
    ASSERT_EQ(radku(), 1);

    // "Zrušit zápis", No: the invoice stays being typed.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    QPushButton* zrusit = k->btnZrusit;
    ASSERT_TRUE(zrusit);
    klikni(zrusit);
    EXPECT_TRUE(zeptano()) << vypis().toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radku(), 1);

    // Closing the program, No: nothing closes, the invoice stays.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    EXPECT_FALSE(program->h01().close());
    EXPECT_TRUE(zeptano()) << vypis().toStdString();
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Opravdu ukončit program ?"))) << vypis().toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radku(), 1);

    // "Zrušit zápis", Yes: back to the list, nothing written.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(zrusit);
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(hodnota(data(), "select count(*) from H023"), QStringLiteral("0"));
}

// An unknown VAT type typed into a line opens the picker over the output
// types only (DRUH 'S0' or starting 'P'); Esc there leaves the line with the
// type it had, not without VAT.
TEST_F(PastiOknaTest, EscInTheVatTypePickerKeepsTheLinesType)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    grid()->setFocus();
    zpracuj();
    if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
    napisDoBunky(QStringLiteral("POPIS"), QStringLiteral("Práce"));
    napisDoBunky(QStringLiteral("MNOZ"), QStringLiteral("2"));
    napisDoBunky(QStringLiteral("PCENA"), QStringLiteral("100"));
    napisDoBunky(QStringLiteral("TYPDPH"), QStringLiteral("215"));
    ASSERT_EQ(k->U224.FieldByName("TYPDPH").AsString().trimmed(), QStringLiteral("215")) << vypis().toStdString();
    QStringList nabidnuto;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&nabidnuto](QWidget* d) {
            MemTable& seznam = FormC01().pFIBDataSetC;
            for (seznam.First(); !seznam.Eof(); seznam.Next()) nabidnuto << seznam.FieldByName("TYPDPH").AsString().trimmed();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        napisDoBunky(QStringLiteral("TYPDPH"), QStringLiteral("999"));
    }
    ASSERT_FALSE(nabidnuto.isEmpty()) << "no picker";
    for (const QString& typ : nabidnuto) {
        const QString druh = hodnota(data(), "select DRUH from HC06 where TYPDPH = :P1", {typ}).trimmed();
        EXPECT_TRUE(druh == QLatin1String("S0") || druh.startsWith(QLatin1Char('P'))) << typ.toStdString() << " " << druh.toStdString();
    }
    EXPECT_EQ(k->U224.FieldByName("TYPDPH").AsString().trimmed(), QStringLiteral("215"));
}

// Every stored line carries the rate of its own VAT type, the rounding line
// that the write adds too: 3 × 10,00 at the basic rate and 2,5 × 5,00 at the
// reduced one, rounded to whole crowns.
TEST_F(PastiOknaTest, EveryLineIsStoredWithTheRateOfItsOwnType)
{
    k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Odběratel s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("210"));
    pridejRadek(QStringLiteral("Materiál"), QStringLiteral("2,5"), QStringLiteral("5"), QStringLiteral("215"));
    ASSERT_EQ(radku(), 2) << vypis().toStdString();
    zapsat();
    const QString cislo = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(cislo.isEmpty()) << vypis().toStdString();
    const QStringList r = testsupport::radky(
        data(), "select TYPDPH, cast(SAZBADPH as integer), CISLO from H024 where FAKTURA = :P1 order by RADEK", {cislo});
    ASSERT_GE(r.size(), 2) << vypis().toStdString();
    const QString dph1 = QString::number(qRound(TH002.DPH1)), dph2 = QString::number(qRound(TH002.DPH2));
    EXPECT_EQ(r.value(0), QStringLiteral("210|") + dph2 + QStringLiteral("|"));
    EXPECT_EQ(r.value(1), QStringLiteral("215|") + dph1 + QStringLiteral("|"));
    // The rounding line (when the total was rounded) at the basic type and rate.
    if (r.size() == 3) EXPECT_EQ(r.value(2), QStringLiteral("210|") + dph2 + QStringLiteral("|ZAOK"));
    EXPECT_LE(r.size(), 3);
}

} // namespace oknopastitest
