// The progress window, the info window with its list print and the text editor.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/formhdi.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "support/modalni.h"
#include "support/zaznamtisku.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

struct Okna : ::testing::Test {
    Instalace ins;
    void TearDown() override
    {
        ZrusFormTD1();
        TH002 = TH002Rec{};
    }
};

} // namespace

TEST_F(Okna, ProgressBarWrapsAfterItsLastPositionAndStopIsOneShot)
{
    TFormHDI w;
    ASSERT_TRUE(hlavniOkno());
    QWidget* hlavni = hlavniOkno()->okno();
    w.UkazInfo1(true, "Přepočet skladu");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(hlavni->isEnabled()) << "the main window waits while the work runs";
    EXPECT_EQ(w.Label1->text(), "Přepočet skladu");
    w.UkazatelInit(1, 10, 1);
    for (int i = 1; i <= 9; ++i) w.UkazatelStep();
    EXPECT_EQ(w.pozice(), 9);
    EXPECT_EQ(w.ProgressBar1->value(), 9);
    w.UkazatelStep();
    EXPECT_EQ(w.pozice(), 0);

    // The work stops at its first test after "Přerušit", which then is disabled.
    int hotovo = 0;
    QTimer::singleShot(0, w.btnPrerus, [&] { w.btnPrerus->click(); });
    for (int i = 0; i < 1000 && !w.bPrerus; ++i) {
        ++hotovo;
        w.UkazatelStep();
    }
    EXPECT_TRUE(w.bPrerus);
    EXPECT_LT(hotovo, 1000);
    EXPECT_FALSE(w.btnPrerus->isEnabled());

    w.UkazatelInit(2, 0, 0);
    EXPECT_TRUE(w.bezi());
    EXPECT_EQ(w.maximum(), 100);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 100);
    w.UkazatelInit(0, 0, 0);
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    EXPECT_FALSE(w.Timer1->isActive());
    w.hide();
    EXPECT_TRUE(hlavni->isEnabled());
}

TEST_F(Okna, InfoWindowPrintsItsListOnlyForItsKnownReports)
{
    MemTable radky("S010");
    radky.addField("CISLO", MemFieldType::String, 15);
    radky.addField("NAZEV", MemFieldType::String, 40);
    radky.Open();
    for (auto [c, n] : {std::pair{"1", "Šroub"}, std::pair{"2", "Matice"}}) {
        radky.Append();
        radky.FieldByName("CISLO").setAsString(c);
        radky.FieldByName("NAZEV").setAsString(n);
        radky.Post();
    }
    TFormHD4 jine;
    jine.TiskInit("TFAKTURA", "Info");
    EXPECT_TRUE(jine.btnTisk->isHidden());

    testsupport::ZaznamTisku z;
    NastavSpoustecSestav(&z);
    TH002.Nazev = "Firma";
    TFormHD4 w;
    w.NastavPolozky(&radky);
    w.TiskInit("TPROBJ31", "Chybějící položky");
    EXPECT_FALSE(w.btnTisk->isHidden());
    testsupport::ModalniSkript s;
    s.pak([](QWidget* d) {
        auto* td1 = static_cast<TFormTD1*>(d);
        EXPECT_EQ(td1->windowTitle(), "Chybějící položky");
        ASSERT_EQ(td1->ListBox1->count(), 1);
        EXPECT_EQ(td1->ListBox1->item(0)->text(), "Seznam položek, které nejsou skladem");
        td1->btnPreview->click();
    });
    w.btnTisk->click();
    NastavSpoustecSestav(nullptr);
    ASSERT_EQ(z.behy.size(), 1u);
    EXPECT_EQ(z.behy[0].first, TiskNahled);
    EXPECT_EQ(z.behy[0].second.parametry, QStringList({"TPROBJ31", "Firma"}));
    EXPECT_EQ(z.behy[0].second.radky, &radky);
    EXPECT_FALSE(z.behy[0].second.jedenZaznam);

    // Enter goes down the rows, from the last row to the next column.
    w.PageControl1->setCurrentIndex(1);
    w.show();
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(0, 0));
    QTest::keyClick(w.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(w.DBGrid1->currentIndex().row(), 1);
    QTest::keyClick(w.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(w.DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(w.DBGrid1->currentIndex().column(), 1);
    QTest::keyClick(w.DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Okna, TextEditorOffersSavingOnlyAfterAChange)
{
    TFormHDP d;
    d.Memo1->setPlainText("Poznámka");
    testsupport::ModalniSkript s;
    s.pak([&](QWidget*) {
        EXPECT_FALSE(d.btnUlozit->isEnabled());
        d.btnKonec->click();
    });
    s.pak([&](QWidget*) {
        EXPECT_FALSE(d.btnUlozit->isEnabled());
        testsupport::pis(d.Memo1, " navíc");
        EXPECT_TRUE(d.btnUlozit->isEnabled());
        d.btnUlozit->click();
    });
    EXPECT_EQ(SpustDialog(d), QDialog::Rejected);
    EXPECT_EQ(SpustDialog(d), QDialog::Accepted);
    EXPECT_TRUE(d.Memo1->toPlainText().contains("navíc"));
}
