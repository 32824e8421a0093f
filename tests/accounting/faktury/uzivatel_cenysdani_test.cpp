// An issued invoice whose line's price includes VAT, typed as a user types it
// in the window opened from "Účetnictví → Faktury vystavené": F5 splits the
// line, the totals on screen are what the customer pays, the written head
// and line hold the same figures, and a correction of the written invoice
// keeps them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::radky;

namespace cenysdani {

class CenySDaniTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        // Totals to the hundredth, so no rounding line hides a heller.
        TU001.FVZaokr = 2;
        TS001.ZaokAut = 0;
    }
    QString edit(const char* pole) const
    {
        QLineEdit* e = ramec()->EditPole(QLatin1String(pole));
        return e ? e->text().remove(QLatin1Char(' ')).trimmed() : QStringLiteral("<no edit %1>").arg(QLatin1String(pole));
    }
};

// 7 × 12,34 at 12 % with the price including VAT: the VAT 86,38 × 12 / 112 =
// 9,255 rounded once is 9,26, the base 77,12, the total 86,38 (computing the
// band's VAT from the base, 77,12 × 12 % = 9,2544, gave 9,25 and 86,37).
TEST_F(CenySDaniTest, APriceWithVatSplitByF5TotalsWhatTheCustomerPays)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Kavárna u Zvonu"));
    // The reduced rate of 12 % on the document and in the frame's rates.
    k->S003.DPH1 = 12;
    k->U223.Edit();
    k->U223.FieldByName("DPH1").setAsCurrency(Currency::fromInt(12));
    k->U223.Post();
    pridejRadek(QStringLiteral("Káva"), QStringLiteral("7"), QStringLiteral("12,34"), QStringLiteral("215"));
    ASSERT_EQ(k->U224.RecordCount(), 1) << zpravy().join(" | ").toStdString();
    ASSERT_EQ(k->U224.FieldByName("SAZBADPH").AsCurrency(), Currency::fromInt(12));

    // The user clicks the line's price and presses F5.
    QTableView* grid = ramec()->DBGridA2;
    const QModelIndex cena = ramec()->DataSourceA2->index(0, ramec()->DataSourceA2->columnOf(QStringLiteral("PCENA")));
    grid->scrollTo(cena);
    klikni(grid->viewport(), grid->visualRect(cena).center());
    zpracuj();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_F5);
    zpracuj();
    k->U224.First();
    EXPECT_EQ(k->U224.FieldByName("KCBD").AsCurrency(), *Currency::parse(QStringLiteral("77.12")));
    EXPECT_EQ(k->U224.FieldByName("KCDPH").AsCurrency(), *Currency::parse(QStringLiteral("9.26")));
    EXPECT_EQ(edit("KCBD1"), QStringLiteral("77,12"));
    EXPECT_EQ(edit("KCDPH1"), QStringLiteral("9,26"));
    EXPECT_EQ(edit("FAKTCELK"), QStringLiteral("86,38"));
    EXPECT_EQ(ramec()->StatusPanel(4)->text().remove(QLatin1Char(' ')).remove(QChar(0xa0)), QStringLiteral("CELKEM86,38"));

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    zapsat();
    const QString f = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(f.isEmpty()) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(radky(data(),
                    "select cast(KCBD1 as numeric(18,2)), cast(KCDPH1 as numeric(18,2)), cast(FAKTCELK as numeric(18,2)), "
                    "cast(KCCELC as numeric(18,2)) from H023 where FAKTURA = :P1",
                    {f}),
              QStringList{"77.12|9.26|86.38|86.38"});
    EXPECT_EQ(radky(data(),
                    "select POPIS, cast(MNOZ as numeric(18,2)), cast(PCENA as numeric(18,2)), cast(PCENAD as numeric(18,2)), "
                    "cast(KCBD as numeric(18,2)) from H024 where FAKTURA = :P1 order by RADEK",
                    {f}),
              QStringList{QString::fromUtf8("Káva|7|11.02|12.34|77.12")});

    // Corrected with F9: the stored line (its price with VAT beside it)
    // recomputed after its text changed keeps its base, the bands their figures.
    // The next entry the write opened is left, back to the list.
    if (k->bF2) {
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(naFakturu(f.toLongLong()));
    k->DBGrid1->setFocus();
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy().join(" | ").toStdString();
    ASSERT_EQ(k->U224.RecordCount(), 1);
    k->U224.First();
    napisDoBunky(QStringLiteral("POPIS"), QStringLiteral("Espresso"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    zpracuj();
    if (k->U224.state() != MemTable::State::Browse) k->U224.Post();
    zpracuj();
    EXPECT_EQ(k->U224.FieldByName("KCBD").AsCurrency(), *Currency::parse(QStringLiteral("77.12")));
    EXPECT_EQ(edit("KCDPH1"), QStringLiteral("9,26"));
    EXPECT_EQ(edit("FAKTCELK"), QStringLiteral("86,38"));
    program->odpovedi().answer(ui::Yes);
    zapsat();
    EXPECT_EQ(radky(data(),
                    "select cast(KCBD1 as numeric(18,2)), cast(KCDPH1 as numeric(18,2)), cast(FAKTCELK as numeric(18,2)) "
                    "from H023 where FAKTURA = :P1",
                    {f}),
              QStringList{"77.12|9.26|86.38"});
    EXPECT_EQ(radky(data(), "select POPIS, cast(KCBD as numeric(18,2)) from H024 where FAKTURA = :P1", {f}),
              QStringList{"Espresso|77.12"});
}


// A line priced with VAT keeps the amount with VAT it was given while further
// lines are added below it, whatever the payer's period and the line's rate:
// its base is never recomputed from the unit price its split gave (11,02 × 7
// would be 77,14 against 77,12; 27,55 × 3 is 82,65 against 82,64).
TEST_F(CenySDaniTest, ALinePricedWithVatKeepsItsAmountAsLinesAreAdded)
{
    struct Pripad {
        const char* platce;
        const char* typ;
        int sazba;
        const char *mnoz, *cenaSDani, *zaklad, *dan;
        bool mnozstviPozdeji;   // the quantity typed after the price with VAT
    };
    const Pripad pripady[] = {
        {"M", "215", 12, "7", "12,34", "77.12", "9.26", false},
        {"Q", "215", 12, "7", "12,34", "77.12", "9.26", false},
        {"M", "210", 21, "3", "33,33", "82.64", "17.35", false},
        {"Q", "210", 21, "3", "33,33", "82.64", "17.35", false},
        {"M", "215", 12, "7", "12,34", "77.12", "9.26", true},
        {"Q", "215", 12, "7", "12,34", "77.12", "9.26", true},
        {"Q", "210", 21, "3", "33,33", "82.64", "17.35", true},
    };
    const QString platce = TH002.PlatceDPH.str();
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.platce) + " " + c.typ + (c.mnozstviPozdeji ? " quantity last" : ""));
        TH002.PlatceDPH = QString::fromLatin1(c.platce);
        TFormU13* k = zacniNovou();
        ASSERT_TRUE(k);
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Kavárna u Zvonu"));
        k->S003.DPH1 = 12;
        k->U223.Edit();
        k->U223.FieldByName("DPH1").setAsCurrency(Currency::fromInt(12));
        k->U223.Post();
        // the line priced with VAT, typed into its cells
        QTableView* grid = ramec()->DBGridA2;
        grid->setFocus();
        zpracuj();
        if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
        if (c.mnozstviPozdeji) {
            for (const auto& [pole, text] : {std::pair{"POPIS", "Káva"}, std::pair{"TYPDPH", c.typ},
                                             std::pair{"PCENAD", c.cenaSDani}, std::pair{"MNOZ", c.mnoz}})
                napisDoBunky(QLatin1String(pole), QString::fromUtf8(text));
        } else {
            for (const auto& [pole, text] : {std::pair{"POPIS", "Káva"}, std::pair{"MNOZ", c.mnoz}, std::pair{"TYPDPH", c.typ},
                                             std::pair{"PCENAD", c.cenaSDani}})
                napisDoBunky(QLatin1String(pole), QString::fromUtf8(text));
        }
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        zpracuj();
        if (k->U224.state() != MemTable::State::Browse) k->U224.Post();
        zpracuj();
        ASSERT_EQ(k->U224.RecordCount(), 1) << zpravy().join(" | ").toStdString();
        // two lines more, of both rates
        pridejRadek(QStringLiteral("Čaj"), QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("210"));
        pridejRadek(QStringLiteral("Sušenky"), QStringLiteral("3"), QStringLiteral("13,33"), QStringLiteral("215"));
        ASSERT_EQ(k->U224.RecordCount(), 3) << zpravy().join(" | ").toStdString();
        k->U224.First();
        EXPECT_EQ(k->U224.FieldByName("KCBD").AsCurrency().toString(2).toStdString(), c.zaklad);
        EXPECT_EQ(k->U224.FieldByName("KCDPH").AsCurrency().toString(2).toStdString(), c.dan);
        EXPECT_EQ(k->U224.FieldByName("PCENAD").AsCurrency(), *Currency::parse(QString::fromLatin1(c.cenaSDani).replace(',', '.')));
        // written with its total rounded to whole crowns, as a fresh firm rounds it
        TU001.FVZaokr = 0;
        TS001.ZaokAut = 1;
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        zapsat();
        TU001.FVZaokr = 2;
        TS001.ZaokAut = 0;
        const QString f = hodnota(data(), "select max(FAKTURA) from H023");
        ASSERT_FALSE(f.isEmpty()) << zpravy().join(" | ").toStdString();
        EXPECT_EQ(radky(data(), "select cast(KCBD as numeric(18,2)) from H024 where FAKTURA = :P1 and RADEK = 1", {f}),
                  QStringList{QString::fromLatin1(c.zaklad)});
        if (k->bF2) {
            program->odpovedi().answer(ui::Yes);
            klikni(k->btnZrusit);
            zpracuj();
        }
        ASSERT_FALSE(k->bF2) << zpravy().join(" | ").toStdString();
        k->PageControl1->setCurrentIndex(0);
        zpracuj();
    }
    TH002.PlatceDPH = platce;
}


// A price without VAT typed before its quantity stays a price without VAT:
// 7 × 11,02 is the base 77,14, its VAT 9,26.
TEST_F(CenySDaniTest, APriceWithoutVatTypedBeforeItsQuantityStaysOne)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Kavárna u Zvonu"));
    k->S003.DPH1 = 12;
    k->U223.Edit();
    k->U223.FieldByName("DPH1").setAsCurrency(Currency::fromInt(12));
    k->U223.Post();
    QTableView* grid = ramec()->DBGridA2;
    grid->setFocus();
    zpracuj();
    if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
    for (const auto& [pole, text] : {std::pair{"POPIS", "Káva"}, std::pair{"TYPDPH", "215"}, std::pair{"PCENA", "11,02"},
                                     std::pair{"MNOZ", "7"}})
        napisDoBunky(QLatin1String(pole), QString::fromUtf8(text));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    zpracuj();
    if (k->U224.state() != MemTable::State::Browse) k->U224.Post();
    zpracuj();
    k->U224.First();
    EXPECT_EQ(k->U224.FieldByName("KCBD").AsCurrency().toString(2).toStdString(), "77.14");
    EXPECT_EQ(k->U224.FieldByName("KCDPH").AsCurrency().toString(2).toStdString(), "9.26");
}

} // namespace cenysdani
