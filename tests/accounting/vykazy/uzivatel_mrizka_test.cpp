// The balance-sheet grid of the statements page as a bookkeeper narrows it:
// the filter line above it takes a part of a text or a comparison of an
// amount per column, the summary line below it counts the rows shown and sums
// their amounts, in crowns or in thousands as the grid shows them.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazy/doklady.h"
#include "platform/currency.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace mrizkarozvahy {

using testsupport::UzivatelskyProgram;


QStringList cislaRadku(QTableWidget* g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) r << g->item(i, 0)->text();
    return r;
}

// The thousands are grouped by a no-break space, as the program shows money.
QString souhrn(TStrankaVykazu* s, int sloupec)
{
    return s->CRDBGridA91Soucet->item(0, sloupec)->text().replace(QChar(0x00A0), QLatin1Char(' '));
}

// The filter typed into a column's edit as the user does: click, select all, type.
void filtruj(TStrankaVykazu* s, int sloupec, const QString& text)
{
    QLineEdit* e = s->filtrSloupce(sloupec);
    UzivatelskyProgram::klikni(e);
    e->selectAll();
    if (text.isEmpty()) UzivatelskyProgram::klavesa(Qt::Key_Delete);
    else UzivatelskyProgram::pis(text);
    UzivatelskyProgram::zpracujUdalosti();
}

}  // namespace mrizkarozvahy

TEST(UzivatelMrizkaRozvahy, TheFilterLineNarrowsTheRowsAndTheSummaryLineSumsWhatIsShown)
{
    using namespace mrizkarozvahy;
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    ASSERT_NO_FATAL_FAILURE(vykazytest::zapisDokladDvouRadku(okno));
    TStrankaVykazu* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(s);
    okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    const int rok = programtime::today().year();
    vykazytest::napisObdobiRoku(s, rok);
    if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);   // the whole statement
    QTest::mouseClick(s->btnVypocetVyk, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    QTableWidget* g = s->CRDBGridA91;
    const int vsech = g->rowCount();
    const int vysledovky = s->CRDBGridA92->rowCount();
    ASSERT_GT(vsech, 2);
    EXPECT_EQ(souhrn(s, 0), QString::number(vsech));

    // The rows whose gross column is above zero: the bank and the rows it adds
    // into, the year's result and its totals; the sum is theirs.
    filtruj(s, 3, QStringLiteral(">0"));
    ASSERT_GT(g->rowCount(), 0);
    EXPECT_LT(g->rowCount(), vsech);
    Currency soucet;
    for (int i = 0; i < g->rowCount(); ++i) {
        const Currency c = *Currency::parse(g->item(i, 3)->text());
        EXPECT_GT(c, Currency()) << g->item(i, 0)->text().toStdString();
        soucet += c;
    }
    EXPECT_TRUE(cislaRadku(g).contains(QStringLiteral("73")));
    EXPECT_EQ(souhrn(s, 0), QString::number(g->rowCount()));
    EXPECT_EQ(*Currency::parse(souhrn(s, 3)), soucet);

    // With a part of the text in another column both filters hold: the two totals.
    filtruj(s, 2, QStringLiteral("celkem"));
    EXPECT_EQ(cislaRadku(g), (QStringList{"1", "78"}));
    EXPECT_EQ(souhrn(s, 0), QStringLiteral("2"));
    EXPECT_EQ(souhrn(s, 3), QStringLiteral("2 400,80"));
    EXPECT_EQ(souhrn(s, 5), QStringLiteral("1 200,40"));
    EXPECT_EQ(souhrn(s, 1), QString());
    // The profit and loss grid is not narrowed by them.
    EXPECT_EQ(s->CRDBGridA92->rowCount(), vysledovky);

    // The thousands: the summary follows what the grid shows.
    QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);
    EXPECT_EQ(cislaRadku(g), (QStringList{"1", "78"}));
    EXPECT_EQ(souhrn(s, 3), QStringLiteral("2,00"));
    QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);

    // An exact amount, with the decimal comma as it is typed.
    filtruj(s, 3, QStringLiteral("1200,40"));
    EXPECT_EQ(cislaRadku(g), (QStringList{"1", "78"}));
    filtruj(s, 3, QStringLiteral("<>1200,40"));
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_EQ(souhrn(s, 0), QStringLiteral("0"));
    EXPECT_EQ(souhrn(s, 3), QStringLiteral("0,00"));

    // A row number that is no number does not filter and is shown in red.
    filtruj(s, 3, QString());
    filtruj(s, 0, QStringLiteral("x7"));
    EXPECT_EQ(cislaRadku(g), (QStringList{"1", "78"}));
    EXPECT_EQ(s->filtrSloupce(0)->palette().color(QPalette::Text), QColor(Qt::red));
    filtruj(s, 0, QStringLiteral("78"));
    EXPECT_EQ(cislaRadku(g), QStringList{"78"});
    EXPECT_NE(s->filtrSloupce(0)->palette().color(QPalette::Text), QColor(Qt::red));

    // Emptied filters give the whole statement back.
    filtruj(s, 0, QString());
    filtruj(s, 2, QString());
    EXPECT_EQ(g->rowCount(), vsech);
    EXPECT_EQ(souhrn(s, 0), QString::number(vsech));
}
