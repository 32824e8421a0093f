// The trade document frame in its host window: components and captions, the
// layout by document table, entering the grids and the key map.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtablemodel.h"

using namespace obchodtest;

// Opens the host window once for each of seven line tables and checks that captions, hidden
// buttons, the default radio choice and the wiring of the line grid come out the same. It then
// opens H024 once more and follows one search edit's background colour as clicks move the focus in
// and out.
TEST_F(RamecTest, FrameShowsItsCommandsAndPickerForEveryLineTable)
{
    for (const char* tab : {"S042", "S044", "S046", "S048", "H022", "H024", "H026"}) {
        // The checks below do not stop the test, so a failure needs the table's name to tell which
        // of the seven rounds it came from.
        SCOPED_TRACE(tab);
        OknoDokladu& o = otevri(QString::fromLatin1(tab));
        EXPECT_EQ(o.frame->LabelA01->text(), QStringLiteral("Kniha / číslo"));
        EXPECT_TRUE(o.frame->DBEditA01B->isReadOnly());
        EXPECT_EQ(o.frame->PageControlA1->tabText(0), QStringLiteral("Položky"));
        EXPECT_EQ(o.frame->PageControlA1->tabText(1), QStringLiteral("Text"));
        EXPECT_EQ(o.frame->LabelF4->text(), QStringLiteral("Podle čísla"));
        EXPECT_EQ(o.frame->btnB4->text(), QStringLiteral("Přepočet cen"));
        EXPECT_EQ(o.frame->btnB7->text(), QStringLiteral("Firma - INFO      (F7)"));
        EXPECT_FALSE(o.frame->btnB5->isVisible());
        EXPECT_FALSE(o.frame->btnB5->isEnabled());
        EXPECT_FALSE(o.frame->btnB10->isVisible());
        EXPECT_TRUE(o.frame->RadioGroupA->button(0)->isChecked());
        EXPECT_EQ(o.frame->StatusPanel(4)->text(), QStringLiteral("Celkem Kč:"));
        EXPECT_GE(o.frame->DBGridA3->height(), 100);
        // Both pointers are brought to the base model type, so this compares identity: the grid
        // must show this very data source, not one with equal content.
        EXPECT_EQ(o.frame->DBGridA2->model(), static_cast<QAbstractItemModel*>(o.frame->DataSourceA2));
    }
    // the price search edit is money green, sky blue while the user types into it
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    const QColor zelena = o.frame->EditCena->palette().color(QPalette::Base);
    EXPECT_EQ(zelena, QColor(192, 220, 192));
    testsupport::UzivatelskyProgram::klikni(o.frame->EditCena);
    EXPECT_EQ(o.frame->EditCena->palette().color(QPalette::Base), QColor(166, 202, 240));
    // Clicking another edit takes the focus away, which must bring back the green read before the
    // first click.
    testsupport::UzivatelskyProgram::klikni(o.frame->EditCislo);
    EXPECT_EQ(o.frame->EditCena->palette().color(QPalette::Base), zelena);
    EXPECT_EQ(o.frame->DBEditA01B->palette().color(QPalette::Base), QColor(255, 255, 225));
}
