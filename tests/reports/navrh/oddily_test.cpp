// The designer's sections and groups as the user meets them: two groups
// stacked in page order with their elements, a group foot's height dragged
// and saved into its group's line, the zoom box, and the report settings
// dialog taking sections, title and grid back (Storno taking nothing).
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrh/tsestdlg.h"
#include "reports/tsestava.h"
#include "reports/tsireportelement.h"
#include "support/modalni.h"

namespace oddily_test {

// In an I,3 line the numbers are the section, whether it is on, and its height. In an I,4 line the
// last but one is the height of the group's foot. S0 and U0 put an element on the head and foot of
// group 0, S1 and U1 on those of group 1.
const QStringList kPredloha = {
    R"~(I,0,"Přehled zásob")~",
    R"~(I,1,15,62,0)~",
    R"~(I,3,0,1,40,0)~",
    R"~(I,3,1,1,30,0)~",
    R"~(I,3,2,1,20,0)~",
    R"~(I,3,3,1,24,0)~",
    R"~(I,3,4,1,16,0)~",
    R"~(I,4,0,"#SKLAD",1,30,1,20,0)~",
    R"~(I,4,1,"#SKUPINA",1,26,1,18,1)~",
    R"~(I,6,0,8,8,0,1,1,1)~",
    R"~(T,2,CISLO,10,0,100,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
    R"~(S0,2,SKLAD,0,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~",
    R"~(S1,2,SKUPINA,20,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~",
    R"~(U1,1,0,20,0,100,16,Arial,9,0,0,0,0,238,"Součet skupiny",0,0,0,"",0,"")~",
    R"~(U0,1,0,0,0,100,16,Arial,9,0,0,0,0,238,"Součet skladu",0,0,0,"",0,"")~",
};

struct Oddily : ::testing::Test {
    // Copied when the fixture is constructed, before SetUp overwrites the shared settings.
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    QStringList ulozeno;
    ui::Responder odpovedi;
    // The designer works on s, so it must go first; TearDown resets it while the report and the
    // store callback still exist.
    std::unique_ptr<TFormSestE> o;
    QStringList psano;   // the lines as the engine writes the template
    void SetUp() override
    {
        NastaveniStrany = TNastaveniStrany{};
        Konfigurace() = TKonfigurace{};
        s.NastavNazvyPolozek({"CISLO", "SKLAD", "SKUPINA"});
        s.setPredloha(kPredloha);
        // Taken before the designer opens, so it shows what the engine alone makes of kPredloha.
        // The save is compared with this and not with the raw lines.
        psano = s.writeTemplate();
        // Stands in for the template store: it keeps the lines and reports success, which lets the
        // designer treat the design as saved.
        s.OnUlozPredlohu = [this](TSestava& r) {
            ulozeno = r.Predloha();
            return true;
        };
        o = std::make_unique<TFormSestE>(s);
        o->show();
    }
    void TearDown() override
    {
        o.reset();
        NastaveniStrany = puvodni;
        Konfigurace() = TKonfigurace{};
        // The scale is shared by all designers, so a test that fails while zoomed must not pass
        // its 200 % on to the next one.
        NastavMeritkoNavrhu(1.0f);
    }
    // Finds a band by its section number, not by its place in the sheet's list. Numbers 0 to 4 are
    // the fixed sections; the group with index g has its head at 5 + 2g and its foot at 6 + 2g, so
    // 8 is the foot of the second group. Returns null when there is no such band.
    TOddil* oddil(int index) const
    {
        for (int i = 0; i < o->Papir()->PocetOddilu(); ++i)
            if (o->Papir()->GetOddil(i)->IndexOdd() == index) return o->Papir()->GetOddil(i);
        return nullptr;
    }
};

TEST_F(Oddily, TwoGroupsStandInPageOrderAndSaveUnchanged)
{
    ASSERT_EQ(o->Skupiny().Count(), 2);
    EXPECT_EQ(o->Skupiny().Strings(1), QStringLiteral("Skupina 2"));
    // report start, page head, the heads in group order, body, the feet in reverse, report end, page foot
    const int poradi[] = {0, 1, 5, 7, 2, 8, 6, 3, 4};
    // Starts below zero because the comparison is strict and a band at 0 must still pass.
    int y = -1;
    for (int index : poradi) {
        TOddil* odd = oddil(index);
        ASSERT_TRUE(odd) << index;
        EXPECT_GT(odd->y(), y) << index;
        y = odd->y();
    }
    EXPECT_EQ(oddil(8)->PocetPrvku(), 1) << "the second group's foot holds its sum";
    EXPECT_EQ(oddil(8)->OHeight, 18);
    EXPECT_EQ(o->SestDlg()->LBSkupPol->count(), 2) << "the settings dialog lists the groups";

    o->AkceUlozit()->trigger();
    EXPECT_EQ(ulozeno, psano) << ulozeno.join('\n').toStdString();
    // The first seven lines are the name, the version and the five sections. From the group lines
    // on, the text has to come back exactly as it was written above.
    for (const QString& r : kPredloha.mid(7)) EXPECT_TRUE(ulozeno.contains(r)) << r.toStdString();
}

TEST_F(Oddily, ADraggedGroupFootHeightIsSavedInItsGroupAndUndone)
{
    TOddil* pata = oddil(8);
    ASSERT_TRUE(pata);
    // the bar under the band's content is the height's handle
    const int y0 = pata->height() - 8;
    QTest::mousePress(pata, Qt::LeftButton, {}, {100, y0});
    QTest::mouseMove(pata, {100, y0 + 22});
    QTest::mouseRelease(pata, Qt::LeftButton, {}, {100, y0 + 22});
    // 18 + 22 = 40, which is also a multiple of the grid step 8.
    EXPECT_EQ(pata->OHeight, 40);
    // The height lives in two places, the band and the group's record. The record must follow each
    // drag, undo and redo, as the group's line is saved with it.
    EXPECT_EQ(o->Skupiny().GetPolSkupE(1)->VyskaU, 40);
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit změna výšky oddílu"));
    o->Akce(QStringLiteral("ActionUndo"))->trigger();
    // The band is looked up anew instead of going through pata, so the test doesn't rely on the
    // same object surviving an undo.
    EXPECT_EQ(oddil(8)->OHeight, 18);
    EXPECT_EQ(o->Skupiny().GetPolSkupE(1)->VyskaU, 18);
    // Undoing the height must not lose the element that stands on the band.
    EXPECT_EQ(oddil(8)->PocetPrvku(), 1);
    o->Akce(QStringLiteral("ActionRedo"))->trigger();
    EXPECT_EQ(oddil(8)->OHeight, 40);
    o->AkceUlozit()->trigger();
    // Only the foot's height differs from the template, 40 for 18; the line of the other group
    // stays as it was.
    EXPECT_TRUE(ulozeno.contains(R"~(I,4,1,"#SKUPINA",1,26,1,40,1)~")) << ulozeno.join('\n').toStdString();
    EXPECT_TRUE(ulozeno.contains(R"~(I,4,0,"#SKLAD",1,30,1,20,0)~"));
}

TEST_F(Oddily, TheZoomBoxScalesPaperAndElementsAndIsShared)
{
    // Measured at 100 %, as the base for the doubled width below.
    const int sirka = o->Papir()->width();
    TSesPrvek* p = oddil(2)->GetPrvek(0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->width(), 100);
    EXPECT_EQ(o->ZoomBox()->currentText(), QStringLiteral("100 %"));
    o->ZoomBox()->setCurrentIndex(9);
    EXPECT_EQ(o->ZoomBox()->currentText(), QStringLiteral("200 %"));
    EXPECT_FLOAT_EQ(MeritkoNavrhu(), 2.0f);
    // The paper may differ by 2 pixels from the exact double, while the element must hit 200
    // exactly.
    EXPECT_NEAR(o->Papir()->width(), 2 * sirka, 2);
    EXPECT_EQ(p->width(), 200);
    EXPECT_EQ(oddil(2)->height(), 2 * 20 + 16) << "the band's height scales, its bar stays";
    // the step in effect without "always": nothing to do
    p->resize(10, 10);
    // The wrong width set by hand shows whether the scale was applied again: it stays 10 when the
    // call returns early and goes back to 200 when it is forced.
    o->NastavMeritko(9, false);
    EXPECT_EQ(p->width(), 10);
    o->NastavMeritko(9, true);
    EXPECT_EQ(p->width(), 200);
    // a new designer starts at 100 %
    TFormSestE druhy(s);
    EXPECT_EQ(druhy.ZoomBox()->currentText(), QStringLiteral("100 %"));
    // The scale is one shared value, so opening the second designer sets it back from 2 to 1.
    EXPECT_FLOAT_EQ(MeritkoNavrhu(), 1.0f);
}

TEST_F(Oddily, ReportSettingsTakeSectionsTitleAndGridBackAndStornoTakesNothing)
{
    // The whole design as text, so that a cancelled dialog can be checked for any change at all.
    const QStringList pred = o->NavrhDoRadku();
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TSestDlg*>(w);
            ASSERT_TRUE(d);
            // CBOdd and EditH are indexed by section number: 3 is the report end and 0 the report
            // start.
            d->CBOdd[3]->setChecked(false);
            d->EditH[0]->setText(QStringLiteral("150"));
            d->ENazev->setText(QStringLiteral("Zásoby"));
            d->reject();
        });
        // The action opens the dialog modally and returns only after the scripted step has closed
        // it.
        o->Akce(QStringLiteral("ActionKonfSest"))->trigger();
    }
    EXPECT_EQ(o->NavrhDoRadku(), pred);
    EXPECT_FALSE(o->Zmena());

    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TSestDlg*>(w);
            ASSERT_TRUE(d);
            d->CBOdd[3]->setChecked(false);
            d->EditH[0]->setText(QStringLiteral("150"));
            d->ENazev->setText(QStringLiteral("Zásoby"));
            d->EditRastrX->setText(QStringLiteral("10"));
            d->accept();
        });
        o->Akce(QStringLiteral("ActionKonfSest"))->trigger();
    }
    // isHidden tells the band's own state, whether or not the windows around it are shown.
    EXPECT_TRUE(oddil(3)->isHidden());
    EXPECT_EQ(oddil(0)->OHeight, 150);
    // The grid typed into the dialog reaches the bands at once, not just the saved line.
    EXPECT_EQ(oddil(0)->FRastrX, 10.0f);
    EXPECT_TRUE(o->windowTitle().contains(QStringLiteral("Zásoby")));
    // All the changes made in the dialog form one undo step under one name.
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit nastavení oddílů a skupin"));
    o->AkceUlozit()->trigger();
    // The switched-off report end keeps its height of 24 in its line; only its flag goes to 0. In
    // the grid line only the horizontal step changes, from 8 to 10.
    for (const char* r : {R"~(I,0,"Zásoby")~", "I,3,0,1,150,0", "I,3,3,0,24,0", "I,6,0,10,8,0,1,1,1"})
        EXPECT_TRUE(ulozeno.contains(QString::fromUtf8(r))) << r << '\n' << ulozeno.join('\n').toStdString();

    // a double click on a group's band opens the groups page at that group
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TSestDlg*>(w);
            ASSERT_TRUE(d);
            // In this mode the other pages are hidden, so exactly the tab named Skupiny may be
            // visible.
            for (int i = 0; i < d->Stranky->count(); ++i)
                EXPECT_EQ(d->Stranky->isTabVisible(i), d->Stranky->tabText(i) == QStringLiteral("Skupiny")) << i;
            EXPECT_EQ(d->LBSkupPol->currentRow(), 1);
            d->reject();
        });
        // The group's sum covers 20 to 120 across, so at 300 the click lands on the band itself.
        // Band 8 belongs to the second group, hence row 1.
        QTest::mouseDClick(oddil(8), Qt::LeftButton, {}, {300, 5});
    }
}

} // namespace oddily_test

namespace oddily_test {

// Every kind of settings line, two functions, the elements of every fixed
// section and of a group, and a detail's lines: saved as the engine writes
// them, the version always 15, 62, 0.
TEST(OddilyPredloha, EveryKindOfLineSavesUnchangedButTheVersion)
{
    const TNastaveniStrany puvodni = NastaveniStrany;
    Konfigurace() = TKonfigurace{};
    // The version line is deliberately different from 15, 62, 0, so the save has something to
    // rewrite. The doubled quotes in the heading stand for quotes inside a quoted text, and the D0
    // lines belong to the first detail.
    const QStringList predloha = {
        R"~(I,0,"Ceník")~",
        R"~(I,1,14,1,2)~",
        R"~(I,2,2,826,1169,60,40,70,50,2,10)~",
        R"~(I,3,0,1,40,1)~",
        R"~(I,3,1,1,30,3)~",
        R"~(I,3,2,1,20,1)~",
        R"~(I,3,3,1,24,3)~",
        R"~(I,3,4,1,16,2)~",
        R"~(I,4,0,"#SKUPINA",1,30,1,20,1)~",
        R"~(I,5,1)~",
        R"~(I,6,0,20,20,0,1,1,0)~",
        R"~(I,7,1,0,1,10,20,300,400,logo.png)~",
        R"~(F,0,Soucet,"Součet cen",0,"0",0,"#CENA",2,12,2,2)~",
        R"~(F,1,Pocet,"Počet",0,"0",1,"1",1,8,0,1)~",
        R"~(Z,1,0,0,0,300,30,Arial,14,0,1,2,0,238,"Ceník ""zboží""",0,0,0,"",0,"")~",
        R"~(H,3,CISLO,0,0,100,20,Arial,9,0,1,0,8,238,"",0,0,0,"",0,"")~",
        R"~(T,2,CISLO,0,0,100,20,Arial,9,0,0,0,0,238,"",0,0,0,"",0,"")~",
        R"~(T,6,Soucet,200,0,100,20,Arial,9,0,0,1,0,238,"",0,0,0,"",0,"")~",
        R"~(K,6,Pocet,200,4,100,20,Arial,9,0,1,1,0,238,"",0,0,0,"",0,"")~",
        R"~(P,5,3,600,4,40,16,Arial,8,0,0,1,0,238,"",0,0,0,"",0,"")~",
        R"~(S0,2,SKUPINA,0,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~",
        R"~(U0,1,0,0,0,100,16,Arial,9,0,0,0,0,238,"Konec skupiny",0,0,0,"",0,"")~",
        R"~(D0,I,0,"Položky")~",
        R"~(D0,T,2,0,0,0,100,20,Arial,9,0,0,0,0,238,"",0,0,0,"",0,"")~",
    };
    TSestava s;
    TSestDetail polozky;
    // The detail has to be attached before the template is set, so that the D0 lines find the
    // report they describe.
    polozky.setMasterSestava(&s);
    s.NastavNazvyPolozek({"CISLO", "CENA", "SKUPINA"});
    s.setPredloha(predloha);
    QStringList psano = s.writeTemplate();
    // Guards the comparison below: if the engine dropped the detail's lines, both lists would lack
    // them and still be equal.
    ASSERT_GE(psano.filter(QRegularExpression("^D0,")).size(), 2) << psano.join('\n').toStdString();
    QStringList ulozeno;
    s.OnUlozPredlohu = [&](TSestava& r) {
        ulozeno = r.Predloha();
        return true;
    };
    {
        TFormSestE o(s);
        // Of the nine element lines eight belong to the master: Z, H, two T, K, P, S0 and U0.
        EXPECT_EQ(o.Papir()->PocetPrvku(), 8) << "the detail's element is the engine's, not on the sheet";
        o.AkceUlozit()->trigger();
    }
    // The engine's own text already carries the new version, so both lists agree on the version
    // line too.
    EXPECT_EQ(ulozeno, psano) << ulozeno.join('\n').toStdString();
    EXPECT_EQ(ulozeno.value(1), QStringLiteral("I,1,15,62,0"));
    for (const QString& r : predloha)
        if (!r.startsWith(QStringLiteral("I,1,"))) EXPECT_TRUE(ulozeno.contains(r)) << r.toStdString();
    // Detached while both objects still exist; the designer was closed at the end of the block
    // above.
    polozky.setMasterSestava(nullptr);
    NastaveniStrany = puvodni;
}

} // namespace oddily_test
