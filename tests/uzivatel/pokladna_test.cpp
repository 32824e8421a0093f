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
