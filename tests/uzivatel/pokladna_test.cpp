// The first cash receipt of a new firm, typed as a user types it: the cash
// books opened from the main menu of a program started for the first time,
// a receipt entered by keys into the head and the lines grid, written with
// "Zapsat", then the list row and the rows of the document, its rounding
// line and its history in the firm database. The test writes nothing into
// the databases itself: what the road needs, the first start makes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "accounting/pokladny/formu14.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pokladna_uzivatel_test {

using testsupport::UzivatelskyProgram;

using namespace cesta;

// The cell of column `pole` of the current line, typed into and left with Enter.
void bunka(TFormU14* k, const QString& pole, const QString& text)
{
    QTableView* g = k->DBGrid21;
    const int c = k->ModelU026->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    ASSERT_FALSE(g->isColumnHidden(c)) << pole.toStdString();
    g->setFocus();
    zpracuj();
    g->setCurrentIndex(k->ModelU026->index(std::max(0, k->U026.shownCurrentRow()), c));
    zpracuj();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

TEST(UzivatelPokladna, TheFirstReceiptIsTypedWrittenRoundedToCrownsAndListed)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();   // what the first start said

    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    auto* k = p.okno<TFormU14>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    // The firm's first cash book is proposed with its first receipt number.
    EXPECT_EQ(k->pole.value(QStringLiteral("KNIHA"))->text(), QStringLiteral("1"));
    EXPECT_EQ(k->pole.value(QStringLiteral("DOKLAD"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(k->CheckBoxZaok->isChecked());

    napis(k->pole.value(QStringLiteral("POPIS")), u("Tržba za služby"));
    napis(k->pole.value(QStringLiteral("NAZEVDO")), u("Jan Novák"));
    // One line outside VAT of 100,40 Kč.
    bunka(k, QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(k, QStringLiteral("KCBD"), QStringLiteral("100,40"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(k->pole.value(QStringLiteral("CASTKA"))->text(), QStringLiteral("100,40"));

    UzivatelskyProgram::klikni(k->btnZapsat);
    zpracuj();
    // The fresh firm posts cash documents through the journal and asks first; No leaves it unposted.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zaúčtovat pokladní doklad ?")}) << zpravy(p).toStdString();

    // The receipt with its rounding line, and the book's counter moved on.
    EXPECT_EQ(radky(u("select KNIHA, ZNAK, DOKLAD, CASTKA, POPIS from H025")),
              QStringList{u("1|P|1|100|Tržba za služby")});
    EXPECT_EQ(radky(u("select RADEK, CISLO, TYPDPH, KCBD from H026 order by RADEK")),
              QStringList({u("1||009|100.4"), u("2|ZAOK|009|-0.4")}));
    EXPECT_EQ(radky(u("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select KNIHA, ZNAK, DOKLAD from H080")), QStringList{u("1|P|1")});

    // The next receipt waits; the list shows the written one.
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->pole.value(QStringLiteral("DOKLAD"))->text(), QStringLiteral("2"));
    ASSERT_TRUE(k->pFIBDataSet1->Active());
    ASSERT_GE(k->pFIBDataSet1->current(), 0);
    bool nalezen = false;
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r)
        for (int c = 0; c < k->DBGrid1->model()->columnCount(); ++c)
            nalezen = nalezen || k->DBGrid1->model()->index(r, c).data().toString().contains(u("Tržba za služby"));
    EXPECT_TRUE(nalezen);
}

} // namespace pokladna_uzivatel_test

namespace pokladna_uzivatel_test {

// A new receipt of a fresh firm up to its first line: "Pokladny", F2 on the
// list, the description typed.
TFormU14* novyDoklad(UzivatelskyProgram& p)
{
    p.odpovedi().clear();   // what the first start said
    EXPECT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    auto* k = p.okno<TFormU14>();
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    napis(k->pole.value(QStringLiteral("POPIS")), u("Drobný prodej"));
    return k;
}

// "Zapsat" clicked; what was said (the posting question answered No).
QStringList zapis(UzivatelskyProgram& p, TFormU14* k)
{
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(k->btnZapsat);
    zpracuj();
    return p.odpovedi().texts();
}

// A fresh firm pays VAT, and its first receipt is typed without picking a VAT
// type: the new line proposes the firm's type without VAT, which the receipt
// is written with.
TEST(UzivatelPokladna, ALineWithoutAPickedTypeTakesTheFirmsTypeWithoutVat)
{
    UzivatelskyProgram p;
    TFormU14* k = novyDoklad(p);
    ASSERT_TRUE(k);
    bunka(k, QStringLiteral("KCBD"), QStringLiteral("250"));
    EXPECT_EQ(k->ModelU026->index(0, k->ModelU026->columnOf(QStringLiteral("TYPDPH"))).data().toString().trimmed(),
              QStringLiteral("009"));
    EXPECT_EQ(zapis(p, k), QStringList{u("Zaúčtovat pokladní doklad ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ZNAK, DOKLAD, CASTKA, CASTKADPH from H025")), QStringList{u("P|1|250|0")});
    EXPECT_EQ(radky(u("select RADEK, TYPDPH, SAZBADPH, KCBD, KCDPH from H026 order by RADEK")),
              QStringList{u("1|009|0|250|0")});
}

// The total of a receipt of one amount without VAT typed in the head, as the
// paper receipt shows it: it becomes the document's line and is written; typed
// again it changes that line; a document with a VAT line keeps its total the
// sum of its lines; a total no amount can be is refused.
TEST(UzivatelPokladna, TheTotalTypedInTheHeadIsKeptAndWritten)
{
    UzivatelskyProgram p;
    TFormU14* k = novyDoklad(p);
    ASSERT_TRUE(k);
    QLineEdit* castka = k->pole.value(QStringLiteral("CASTKA"));
    ASSERT_TRUE(castka);
    EXPECT_FALSE(castka->isReadOnly());
    napis(castka, QStringLiteral("120"));
    EXPECT_EQ(castka->text(), QStringLiteral("120,00"));
    napis(castka, QStringLiteral("350,5"));
    EXPECT_EQ(castka->text(), QStringLiteral("350,50"));
    EXPECT_EQ(k->U026.RecordCount(), 1);
    // 10^15 crowns are no amount: refused as the key is typed, never written
    p.odpovedi().clear();
    napis(castka, QStringLiteral("1000000000000000"));
    EXPECT_TRUE(zpravy(p).contains(u("není platné číslo"))) << zpravy(p).toStdString();
    napis(castka, QStringLiteral("350,5"));
    EXPECT_TRUE(k->CheckBoxZaok->isChecked());
    EXPECT_EQ(zapis(p, k), QStringList{u("Zaúčtovat pokladní doklad ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ZNAK, DOKLAD, CASTKA, POPIS from H025")), QStringList{u("P|1|351|Drobný prodej")});
    EXPECT_EQ(radky(u("select RADEK, TYPDPH, KCBD, KCDPH from H026 order by RADEK")),
              QStringList({u("1|009|350.5|0"), u("2|009|0.5|0")}));

    // The next receipt has a line at the basic rate: its total is the lines' sum.
    ASSERT_TRUE(k->bF2);
    EXPECT_FALSE(castka->isReadOnly());
    bunka(k, QStringLiteral("TYPDPH"), QStringLiteral("210"));
    bunka(k, QStringLiteral("KCBD"), QStringLiteral("100"));
    EXPECT_EQ(castka->text(), QStringLiteral("121,00"));
    EXPECT_TRUE(castka->isReadOnly());
}

} // namespace pokladna_uzivatel_test
