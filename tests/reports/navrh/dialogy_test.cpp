// The element properties dialog and the report settings dialog, worked
// through their widgets.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/navrh/tfunkcedlg.h"
#include "reports/navrh/tsestfneditvyraz.h"
#include "reports/navrh/tsestdlg.h"
#include "reports/tsestava.h"
#include "reports/tlistformatu.h"
#include "reports/zdrojdb.h"
#include "support/modalni.h"

namespace {

// A click where a user clicks a check box or a radio button: on its box.
void zaskrtni(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Picks an entry the way a user would. setCurrentIndex alone does not emit activated, which Qt
// keeps for user choices, so the helper emits it by hand after the index is set. The failed
// assertion leaves this helper only, and the calling test goes on.
void vyberPolozku(QComboBox* c, const QString& text)
{
    // findText compares the whole text with case by default and gives -1 when nothing matches. The
    // check comes before the index is used, because setCurrentIndex(-1) would quietly clear the
    // box.
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setFocus();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The designer window as the report settings dialog sees it: its report, its
// groups with their bands on a paper, the grid refreshed on request.
struct NavrharDialogu : TNavrharSestavy {
    // The report and the group list are declared before the paper, so they already exist when the
    // paper is built with a reference to this object.
    TSestava sestava;
    TListSkupinE skupiny;
    TPapir papir{*this};
    // Null until the fixture has built the dialog and sets it. PridejSkupinu and VynechSkupinu use
    // it without a check, so no group may be added or removed earlier.
    TSestDlg* dlg = nullptr;
    int rastry = 0;
    NavrharDialogu()
    {
        // Indexes 0 to 4 are the fixed sections. A group adds two bands of its own, so a paper
        // with one group has 5 + 2 = 7 sections.
        for (int i = 0; i < 5; ++i) papir.PridejOddilIndex(i);
    }
    int SestEEventPrv(int, TSesPrvek*) override { return 0; }
    int SestEEventSou(int, int, int) override { return 0; }
    TSestavaTyp* Sestava() override { return &sestava; }
    TListSkupinE& Skupiny() override { return skupiny; }
    void PridejSkupinu(std::unique_ptr<TPolSkupE> g) override
    {
        // The name and the bands are taken from the group while g still owns it. After std::move
        // below, g is null, so this order must stay. IdSku counts from zero, hence a group with
        // IdSku 1 becomes "Skupina 2".
        const QString nazev = QStringLiteral("Skupina %1").arg(g->IdSku + 1);
        papir.PridejOddilySkupiny(*g);
        skupiny.Add(nazev, std::move(g));
        dlg->LBSkupPol->addItem(nazev);
    }
    void VynechSkupinu(int i) override
    {
        // The raw pointer is good only until Delete at the end, so the bands that belong to the
        // group are taken off the paper first. The list row and the group share the index i, and
        // both go in the same call to stay in step.
        TPolSkupE* g = skupiny.GetPolSkupE(i);
        papir.VynechOddilySkupiny(*g);
        // takeItem only detaches the row and hands it to the caller, so it has to be deleted here.
        delete dlg->LBSkupPol->takeItem(i);
        skupiny.Delete(i);
    }
    void NastavRastry() override { ++rastry; }
};

struct NastaveniSestavy : ::testing::Test {
    // Members are destroyed in reverse order: the dialog goes before the designer it was built on,
    // and the temporary directory with the ini file goes last.
    QTemporaryDir dir;
    // Copies the process-wide page settings while the fixture is being constructed, before SetUp
    // overwrites them. TearDown puts this copy back so that later tests see the settings they
    // started with.
    TNastaveniStrany puvodni = NastaveniStrany;
    NavrharDialogu n;
    std::unique_ptr<TSestDlg> d;
    ui::Responder odpovedi;
    void SetUp() override
    {
        NastaveniStrany = TNastaveniStrany{};
        // The path must be set before the formats are read from it. The directory is new, so no
        // ini file exists yet, and the list then holds 17 formats, the number the tests count
        // from.
        n.sestava.setIniFileName(dir.filePath(QStringLiteral("SestDLL.ini")));
        n.sestava.Formaty.NactiFormaty(n.sestava.IniFileName());
        d = std::make_unique<TSestDlg>(n);
        // Closes the circle between the designer and the dialog. It has to happen before a click
        // on the group buttons, since the designer writes new rows straight into the dialog's
        // list.
        n.dlg = d.get();
        d->NaplnFormaty();
        // Half an inch on each side in hundredths of an inch. The expected widths rest on it: 826
        // - 2 * 50 = 726. The fields are set before NaplnPapir, which is called once the margins
        // and the band height are in place.
        d->LFiktOkrajLevy = d->LFiktOkrajPravy = d->LFiktOkrajHorni = d->LFiktOkrajDolni = 50;
        d->EditH[2]->setText(QStringLiteral("120"));
        d->NaplnPapir();
        d->show();
    }
    void TearDown() override { NastaveniStrany = puvodni; }
    // Types over the old value key by key, so the spin box checks each key as it would for a user.
    // Calling setValue instead would skip that check, which the test of the absurd column count
    // relies on.
    static void napis(QAbstractSpinBox* s, const QString& text)
    {
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, text);
    }
};

} // namespace

TEST_F(NastaveniSestavy, UnitsColumnsAndLabelSize)
{
    EXPECT_EQ(d->windowTitle(), "Nastavení parametrů sestavy");
    EXPECT_EQ(d->InfoRozmerUnit->text(), "(0,01 inch)");
    vyberPolozku(d->ComboBoxUnits, QStringLiteral("0,1 mm"));
    // 50 hundredths of an inch are 12.7 mm, so 127 tenths. The band height of 120 is 30.48 mm and
    // is shown rounded as 305.
    EXPECT_EQ(d->SEOkrajLevy->value(), 127);
    EXPECT_EQ(d->EditH[2]->text(), "305");
    EXPECT_EQ(d->InfoRozmerUnit->text(), "(0,1 mm)");
    // Only the display changes with the unit; the margin is still held in hundredths of an inch.
    // That is why switching back gives exactly 50 and 120 again.
    EXPECT_EQ(d->LFiktOkrajLevy, 50);
    vyberPolozku(d->ComboBoxUnits, QStringLiteral("0,01 inch"));
    EXPECT_EQ(d->SEOkrajLevy->value(), 50);
    EXPECT_EQ(d->EditH[2]->text(), "120");

    napis(d->SEPocSloup, QStringLiteral("3"));
    napis(d->SEMeziSloup, QStringLiteral("20"));
    EXPECT_EQ(d->LFiktPocetSloup, 3);
    EXPECT_EQ(d->LFiktMeziSloupci, 20);
    // Three columns leave two gaps: (726 - 2 * 20) / 3 = 228.67, cut down to 228. The height is
    // the 120 given to EditH[2] in SetUp.
    EXPECT_EQ(d->InfoRozmerS->text(), "228 x 120");
    // the preview: three columns of labels hatched in aqua inside the paper, blue outlines between them
    d->PaintBoxPapiru->resize(150, 150);
    // The preview is drawn into an image and one row of pixels across its middle is counted by
    // colour. Each comparison adds 0 or 1. Three columns with a left and a right edge account for
    // the six blue pixels, and the lower bounds leave room for how the lines are drawn.
    const QImage nahled = d->PaintBoxPapiru->grab().toImage();
    int modrych = 0, akva = 0;
    for (int x = 0; x < nahled.width(); ++x) {
        const QColor c = nahled.pixelColor(x, nahled.height() / 2);
        modrych += c == QColor(Qt::blue);
        akva += c == QColor(Qt::cyan);
    }
    EXPECT_GE(modrych, 6);
    EXPECT_GT(akva, 10);
    // A4 in hundredths of an inch with the fraction cut. The second size is the same paper less
    // both margins: 826 - 100 and 1169 - 100.
    EXPECT_EQ(d->InfoRozmer->text(), "826 x 1169");
    EXPECT_EQ(d->InfoRozmerT->text(), "726 x 1069");
    zaskrtni(d->RbOrientationL);
    EXPECT_EQ(d->LFiktOrientace, 1);
    EXPECT_EQ(d->InfoRozmer->text(), "1169 x 826");
    // an absurd count cannot be typed past the spin box's bounds
    napis(d->SEPocSloup, QStringLiteral("100000"));
    EXPECT_LE(d->LFiktPocetSloup, 99);
}

TEST_F(NastaveniSestavy, FormatsPagesAndDependentControls)
{
    // Index 16 is the last of the 17 formats that come with the list. Such a format can be looked
    // at but not deleted, while one added by the user gets "Oprav" and an enabled delete button.
    vyberPolozku(d->CBFormaty, n.sestava.Formaty.Strings(16));
    EXPECT_EQ(d->ButtonEditFormat->text(), "Ukaž");
    EXPECT_FALSE(d->ButtonDeleteFormat->isEnabled());
    EXPECT_EQ(d->LFiktSirkaPapiru, n.sestava.Formaty.GetFormat(16)->Sirka);
    n.sestava.Formaty.Add(QStringLiteral("Štítky"), 400, 300);
    // The format was added to the report's list without the dialog knowing, so the combo box has
    // to be filled again before the new name can be found in it.
    d->NaplnFormaty();
    vyberPolozku(d->CBFormaty, QStringLiteral("Štítky"));
    EXPECT_EQ(d->ButtonEditFormat->text(), "Oprav");
    EXPECT_TRUE(d->ButtonDeleteFormat->isEnabled());
    EXPECT_EQ(d->InfoRozmer->text(), "400 x 300");
    // The answer is prepared before the click because the question is asked and answered inside
    // it. After "Yes" the count falls from 18 back to 17 and the choice returns to the first
    // format.
    odpovedi.answer(ui::Yes);
    QTest::mouseClick(d->ButtonDeleteFormat, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Zrušit vybraný uživatelský formát?")));
    EXPECT_EQ(n.sestava.Formaty.Count(), 17);
    EXPECT_EQ(d->CBFormaty->currentIndex(), 0);

    // A page number shows that single tab and -1 brings the five back.
    d->UkazStranky(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d->Stranky->isTabVisible(i), i == 3) << i;
    d->UkazStranky(-1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(d->Stranky->isTabVisible(i));

    // CbNePosledniHlava depends on CbNsKon: it can be ticked while the other is on, and when the
    // other goes off it is both cleared and disabled, so no hidden tick is left behind.
    zaskrtni(d->CbNsKon);
    zaskrtni(d->CbNePosledniHlava);
    EXPECT_TRUE(d->CbNePosledniHlava->isChecked());
    zaskrtni(d->CbNsKon);
    EXPECT_FALSE(d->CbNePosledniHlava->isChecked());
    EXPECT_FALSE(d->CbNePosledniHlava->isEnabled());

    d->ObnovZavislosti();
    // isVisible is false for a widget on a tab that is not current, so this page must be in front
    // before the group boxes below are asked.
    d->Stranky->setCurrentIndex(2);
    EXPECT_FALSE(d->CBBackgroundFile->isEnabled());
    zaskrtni(d->CheckBoxPozadi);
    EXPECT_TRUE(d->CBBackgroundFile->isEnabled());
    EXPECT_FALSE(d->SpinEditUmL->isEnabled());
    zaskrtni(d->CheckBoxCelyPapir);
    EXPECT_TRUE(d->SpinEditUmL->isEnabled());
    zaskrtni(d->RbZnakovy);
    EXPECT_TRUE(d->GBRoztecZn->isVisible());
    EXPECT_FALSE(d->GBVelikostRastru->isVisible());

    // In a detail the margins and the bands 1 and 4 cannot be set, while band 2 and the groups
    // still can.
    d->NastavDetail(true);
    EXPECT_FALSE(d->GBOkraje->isEnabled());
    EXPECT_FALSE(d->CBOdd[1]->isEnabled());
    EXPECT_FALSE(d->CBOdd[4]->isEnabled());
    EXPECT_TRUE(d->CBOdd[2]->isEnabled());
    EXPECT_TRUE(d->LBSkupPol->isEnabled());

    // a character grid (a text printer) closes without the margin check
    QTest::mouseClick(d->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The one message is the question about deleting the format, so closing with OK added none.
    EXPECT_TRUE(odpovedi.messages().size() == 1);
}

TEST_F(NastaveniSestavy, AUserFormatIsAddedThroughThePaperFormatDialog)
{
    // The format chosen here supplies the starting size. The test changes only the width, so the
    // new format must come out with the height of format 7.
    vyberPolozku(d->CBFormaty, n.sestava.Formaty.Strings(7));
    // the paper-format dialog runs modally: answered once it shows
    auto odpovez = [](const QString& nazev, bool ok) {
        QTimer::singleShot(0, [nazev, ok] {
            auto* f = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            auto* jmeno = f->findChild<QLineEdit*>("EditNazev");
            EXPECT_EQ(jmeno->text(), "uživ. formát");
            jmeno->setText(nazev);
            f->findChild<QLineEdit*>("EditSirka")->setText(QStringLiteral("500"));
            ok ? f->accept() : f->reject();
        });
    };
    odpovez(QStringLiteral("Obálka C6"), false);
    QTest::mouseClick(d->ButtonInsertFormat, Qt::LeftButton);
    EXPECT_EQ(n.sestava.Formaty.Count(), 17);
    // A single-shot timer fires once, so the second opening needs its own answer. The rejected
    // first try left the count at 17.
    odpovez(QStringLiteral("Obálka C6"), true);
    QTest::mouseClick(d->ButtonInsertFormat, Qt::LeftButton);
    ASSERT_EQ(n.sestava.Formaty.Count(), 18);
    EXPECT_EQ(d->CBFormaty->currentText(), "Obálka C6");
    EXPECT_EQ(d->LFiktSirkaPapiru, 500);
    EXPECT_EQ(d->LFiktVyskaPapiru, n.sestava.Formaty.GetFormat(7)->Vyska);
    // A second list read from the same ini file shows that the format was written to disk and not
    // just kept in memory. It stands at index 17, right after the 17 supplied ones.
    TListFormatu znovu;
    znovu.NactiFormaty(n.sestava.IniFileName());
    ASSERT_EQ(znovu.Count(), 18);
    EXPECT_EQ(znovu.Strings(17), "Obálka C6");
    EXPECT_EQ(znovu.GetFormat(17)->Sirka, 500);
}

TEST_F(NastaveniSestavy, GroupsAreEditedLive)
{
    QTest::mouseClick(d->SBInsSk, Qt::LeftButton);
    QTest::mouseClick(d->SBInsSk, Qt::LeftButton);
    ASSERT_EQ(n.skupiny.Count(), 2);
    // One refresh of the grid for each group added.
    EXPECT_EQ(n.rastry, 2);
    EXPECT_EQ(d->LBSkupPol->count(), 2);
    EXPECT_EQ(d->LBSkupPol->item(1)->text(), "Skupina 2");
    // The group just added becomes the current one, so the fields edit it without a further click.
    EXPECT_EQ(d->FSk, n.skupiny.GetPolSkupE(1));
    EXPECT_TRUE(d->SBDelSk->isEnabled());
    EXPECT_EQ(d->EditHS->text(), "24");

    // Item views take mouse events on their viewport, so the click goes there, at the middle of
    // the row's rectangle. Choosing the first of two groups turns the delete button off; it was on
    // for the second.
    QTest::mouseClick(d->LBSkupPol->viewport(), Qt::LeftButton, {},
                      d->LBSkupPol->visualItemRect(d->LBSkupPol->item(0)).center());
    EXPECT_FALSE(d->SBDelSk->isEnabled());
    d->EditFnVyr->setFocus();
    QTest::keyClicks(d->EditFnVyr, "#CENA");
    zaskrtni(d->CBOddS);
    d->EditHS->selectAll();
    QTest::keyClicks(d->EditHS, "40");
    d->EditHU->selectAll();
    QTest::keyClicks(d->EditHU, "abc");
    // The edits are read from the group itself before the dialog is closed, which shows that they
    // arrive while typing. The text "abc" is no height, so VyskaU keeps its 24. The pointer stays
    // good because group 0 is never deleted here.
    const TPolSkupE* g = n.skupiny.GetPolSkupE(0);
    EXPECT_EQ(g->IdPolT, "#CENA");
    EXPECT_TRUE(g->JeS);
    EXPECT_EQ(g->VyskaS, 40);
    EXPECT_EQ(g->VyskaU, 24);

    // in another unit the group's heights are shown, and read, in that unit
    vyberPolozku(d->ComboBoxUnits, QStringLiteral("0,1 mm"));
    // 40 hundredths of an inch are 10.16 mm, shown as 102 tenths. The other way round, 127 typed
    // in tenths of a millimetre is stored as 50.
    EXPECT_EQ(d->EditHS->text(), "102");
    d->EditHU->selectAll();
    QTest::keyClicks(d->EditHU, "127");
    EXPECT_EQ(g->VyskaU, 50);
    EXPECT_EQ(g->VyskaS, 40);
    vyberPolozku(d->ComboBoxUnits, QStringLiteral("0,01 inch"));

    // Storno does not take the group changes back
    QTest::mouseClick(d->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    EXPECT_EQ(n.skupiny.GetPolSkupE(0)->IdPolT, "#CENA");

    // Storno hid the dialog, so it is shown again before its list can be clicked.
    d->show();
    QTest::mouseClick(d->LBSkupPol->viewport(), Qt::LeftButton, {},
                      d->LBSkupPol->visualItemRect(d->LBSkupPol->item(1)).center());
    // "No" leaves both groups; the same click answered with "Yes" removes the second one and its
    // two bands, which leaves 5 + 2 sections.
    odpovedi.answer(ui::No);
    QTest::mouseClick(d->SBDelSk, Qt::LeftButton);
    EXPECT_EQ(n.skupiny.Count(), 2);
    odpovedi.answer(ui::Yes);
    QTest::mouseClick(d->SBDelSk, Qt::LeftButton);
    EXPECT_EQ(n.skupiny.Count(), 1);
    EXPECT_EQ(n.papir.PocetOddilu(), 7);
    EXPECT_FALSE(d->SBDelSk->isEnabled());
}

TEST(PrvekDlg, FontPageBuildsThePrintedFont)
{
    // The settings are one object for the whole process, so they are put back to their defaults
    // first and the test does not depend on what ran before it.
    Konfigurace() = TKonfigurace{};
    TSestava s;
    TDlgKonfPrvku d;
    d.FSestava = &s;
    d.SetViewPrvek();
    d.show();
    EXPECT_EQ(d.windowTitle(), "Nastavení vlastností prvku");
    EXPECT_FALSE(d.StrankaVidet(TDlgKonfPrvku::StrKod));
    ReportFont f;
    // A family and a colour that are not in the lists, to see that index -1 in a box means "not
    // shown here" and does not overwrite the value in VFont.
    f.font = QFont(QStringLiteral("Neznámé písmo"));
    f.font.setPointSize(14);
    f.color = 0x123456;
    f.charset = 238;
    d.SetFont(f);
    EXPECT_EQ(d.CBPisma->currentIndex(), -1);
    EXPECT_EQ(d.CBBarva->currentIndex(), -1);
    EXPECT_EQ(d.CbSkript->currentText(), "středoevropský");
    // what the lists cannot show stays the element's
    EXPECT_EQ(d.VFont.font.family(), "Neznámé písmo");
    EXPECT_EQ(d.VFont.color, 0x123456u);
    EXPECT_EQ(d.VFont.font.pointSize(), 14);

    d.Stranky->setCurrentIndex(TDlgKonfPrvku::StrPismo);
    EXPECT_FALSE(d.LabelUnits->isVisible());
    // These printer fonts bring a fixed point size, so the size box shows it and is locked, and
    // the sample is drawn in Courier New. Choosing the first font of the list afterwards unlocks
    // the size again.
    struct {
        const char* pismo;
        int velikost;
    } roman[] = {{"Roman 12cpi", 10}, {"Roman 17cpi", 8}, {"Roman 10cpi", 11}};
    for (const auto& r : roman) {
        vyberPolozku(d.CBPisma, QString::fromLatin1(r.pismo));
        EXPECT_EQ(d.VFont.font.pointSize(), r.velikost) << r.pismo;
        EXPECT_EQ(d.CBVyska->currentText(), QString::number(r.velikost)) << r.pismo;
        EXPECT_FALSE(d.CBVyska->isEnabled()) << r.pismo;
        EXPECT_EQ(d.LabelUkazkaF->font().family(), "Courier New") << r.pismo;
    }
    vyberPolozku(d.CBPisma, d.CBPisma->itemText(0));
    EXPECT_TRUE(d.CBVyska->isEnabled());
    // Text that is no number, a negative size and one far too large each end at 12 points,
    // whatever was read while the keys were being typed.
    for (const char* velikost : {"abc", "-32768", "1000000"}) {
        d.CBVyska->lineEdit()->selectAll();
        QTest::keyClicks(d.CBVyska->lineEdit(), velikost);
        EXPECT_EQ(d.VFont.font.pointSize(), 12) << velikost;
    }
    zaskrtni(d.CBBold);
    EXPECT_TRUE(d.VFont.font.bold());
    vyberPolozku(d.CBBarva, QStringLiteral("červená"));
    EXPECT_EQ(d.VFont.color, VratBarvu(9));

    TDlgKonfPrvku jenPismo;
    jenPismo.SetViewFont();
    // Of the four pages a dialog set to font view keeps just the font page.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(jenPismo.StrankaVidet(i), i == TDlgKonfPrvku::StrPismo) << i;
}

TEST(PrvekDlg, FunctionAndConditionOpenTheirDialogs)
{
    Konfigurace() = TKonfigurace{};
    TSestava s;
    s.NastavNazvyPolozek({QStringLiteral("CENA")});
    s.setPredloha({QStringLiteral("F,0,SUMA,\"Součet\",0,\"0\",0,\"#1\",2,15,2,2")});
    TDlgKonfPrvku d;
    // The dialog works on the report's own function list through a pointer, so what is changed in
    // the function dialog shows up in the report at once. The item box is filled by the caller,
    // here by the test.
    d.FSestava = &s;
    d.FFunkce = &s.Funkce;
    d.FPSk = 1;
    d.CbIndex->addItem(s.Funkce.Funkce(0)->Nazev());
    d.SetPage(4);
    d.show();
    testsupport::ModalniSkript skript;
    // The step is queued before the click, because the click blocks until the dialog is closed.
    // The step runs with the open window, checks its type and presses its OK.
    skript.pak([](QWidget* w) {
        auto* f = dynamic_cast<TFunkceDlg*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->EditFnNaz->text(), "SUMA");
        EXPECT_EQ(f->CBFnPhn->count(), 3);
        f->EditFnPop->selectAll();
        QTest::keyClicks(f->EditFnPop, "Celkem");
        QTest::mouseClick(f->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    QTest::mouseClick(d.ButtonFunkce, Qt::LeftButton);
    EXPECT_EQ(s.Funkce.NazevPopis(0), "Funkce SUMA - Celkem");

    d.Stranky->setCurrentIndex(TDlgKonfPrvku::StrPodminka);
    d.EditFnVyr->setText(QStringLiteral("#1>"));
    skript.pak([](QWidget* w) {
        auto* b = dynamic_cast<TSest_FnEditVyraz*>(w);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Vyraz(), "#1>");
        b->EditVyraz->setFocus();
        // Puts the cursor at the end without selecting, so the typed 100 is appended to "#1>" and
        // does not replace it.
        b->EditVyraz->end(false);
        QTest::keyClicks(b->EditVyraz, "100");
        QTest::mouseClick(b->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    QTest::mouseClick(d.ButtonVyraz, Qt::LeftButton);
    EXPECT_EQ(d.EditFnVyr->text(), "#1>100");
}

TEST(PrvekDlg, OptionPanelFollowsTheItemAndProgramControlTheReport)
{
    reporttest::ZdrojDb db;
    // One text blob and one short text column, the two kinds of item that should bring up
    // different option panels.
    db.exec(QStringLiteral("CREATE TABLE RPRV (ID INTEGER NOT NULL PRIMARY KEY, POZN BLOB SUB_TYPE TEXT CHARACTER SET "
                           "WIN1250, NAZEV VARCHAR(20) CHARACTER SET WIN1250)"));
    db.exec(QStringLiteral("insert into RPRV values (1, 'dlouhý text', 'Název')"));
    db.otevriRadky(QStringLiteral("select * from RPRV"));
    TSestava s;
    s.setDataSource(&db.source);
    // The source has to be open before NastavSestavu, after which the report can name its items
    // for the box below.
    s.Bridge().Open();
    ASSERT_TRUE(s.NastavSestavu());
    TDlgKonfPrvku d;
    d.FSestava = &s;
    for (const QString& n : s.NazvyPolozek()) d.CbIndex->addItem(n);
    d.SetPage(1);
    d.show();
    // The panel follows the type of the chosen column: the blob gives panel 2 with the RTF option,
    // the VARCHAR gives panel 1 with the multi-line option.
    vyberPolozku(d.CbIndex, QStringLiteral("POZN"));
    EXPECT_EQ(d.Panel(), 2);
    EXPECT_TRUE(d.CBMemoRTF->isVisible());
    vyberPolozku(d.CbIndex, QStringLiteral("NAZEV"));
    EXPECT_EQ(d.Panel(), 1);
    EXPECT_TRUE(d.CBTextViceradek->isVisible());
    d.SetPage(4);
    vyberPolozku(d.CbIndex, QStringLiteral("POZN"));
    EXPECT_EQ(d.Panel(), 4);   // a function keeps its panel
    EXPECT_FALSE(d.CBFnBlok->isVisible());
    d.Stranky->setCurrentIndex(TDlgKonfPrvku::StrPodminka);
    EXPECT_TRUE(d.GBProgram->isVisible());
    // The flag belongs to the report and the dialog is not told of the change, so SetPage is
    // called again for each kind before the group box is checked.
    s.FAllowPrgCond = false;
    for (int p : {1, 2, 3, 4, 5}) {
        d.SetPage(p);
        EXPECT_FALSE(d.GBProgram->isVisible()) << p;
    }
    d.EditFnVyr->setText(QStringLiteral("#1>0"));
    QTest::mouseClick(d.ButtonZrusPodminku, Qt::LeftButton);
    EXPECT_TRUE(d.EditFnVyr->text().isEmpty());
}
