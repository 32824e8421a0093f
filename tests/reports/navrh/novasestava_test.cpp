// The new-template wizard: the lines it writes for the column and row
// layouts of a report and of a detail report, the lists it moves items
// between (in list order), and the designer opening it for a report without
// a template, Storno then opening no designer.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/novasestava.h"
#include "reports/navrh/tdlgnovasestava.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrhar.h"
#include "reports/tsestava.h"
#include "support/modalni.h"

namespace novasestava_test {

// A report (or a detail) whose items have the widths and alignments of the case.
template <class Zaklad>
struct Polozky : Zaklad {
    // Widths in characters, matched by index to the item names. An index past the end of the list
    // gives 0.
    QList<int> sirky;
    QList<TAlignment> zarovnani;
    int DisplayWidthPolozky(int i) override { return sirky.value(i); }
    // An index without an entry counts as left aligned, so a test may leave zarovnani empty or
    // clear it.
    TAlignment AlignmentPolozky(int i) override { return zarovnani.value(i, taLeftJustify); }
};

using SestavaPolozek = Polozky<TSestava>;

// The tests hand k to VytvorSestavu themselves, so they don't depend on the shared Konfigurace().
// An item's width on paper comes out as its characters times 7 plus 20: 10 gives 90, 30 gives 230
// and 60 gives 440.
struct NovaSestava : ::testing::Test {
    SestavaPolozek s;
    TKonfigurace k;
    void SetUp() override
    {
        k.ImplFH = 10;   // V: the width of a character is 7
        k.ImplH = 20;    // R
        s.NastavNazvyPolozek({"CISLO", "NAZEV", "POPIS"});
        s.setPopisyPolozek({"Číslo", "Název", "Popis"});
        s.sirky = {10, 30, 60};
        s.zarovnani = {taRightJustify, taLeftJustify, taLeftJustify};
    }
};

TEST_F(NovaSestava, ColumnsWrapAtThePaperWidthAndSizeTheSections)
{
    QStringList r;
    VytvorSestavu(r, s, 700, 1000, {.polozky = {"CISLO", "NAZEV", "POPIS"}}, k);
    // Seven settings lines come first and the elements follow, so mid(0, 7) and mid(7) split the
    // list. The heights follow from R = 20: two lines of values end at 40, the separator stands
    // there, and 8 more make the body 48. In the page head the separator stands at 48, which makes
    // it 56.
    EXPECT_EQ(r.mid(0, 7), (QStringList{"I,5,0", "I,6,0,8,8", "I,3,0,1,96", "I,3,1,1,56", "I,3,2,1,48", "I,3,3,0,16",
                                        "I,3,4,1,32"}));
    // The comparison is exact, so a changed order of the lines fails as well. The first two
    // columns take 90 + 230 = 320 of the 700; the third would end at 760, so it starts a second
    // line at 0, 20. The date field ends at the right edge, 628 + 72 = 700, and its label ends
    // where the field begins, 572 + 56 = 628.
    EXPECT_EQ(r.mid(7), (QStringList{
                            "Z,1,0,0,40,700,40,Arial,24,0,1,2,0,1,\"Nadpis sestavy\"",
                            "Z,5,0,628,0,72,20,Arial,10,0,2,0,0,1",
                            "Z,1,0,572,0,56,20,Arial,10,0,2,0,0,1,\"Datum:\"",
                            "H,3,0,0,0,90,20,Arial,10,0,0,1,0,1",
                            "T,2,0,0,0,90,20,Arial,10,0,0,1,0,1",
                            "H,3,1,90,0,230,20,Arial,10,0,0,0,0,1",
                            "T,2,1,90,0,230,20,Arial,10,0,0,0,0,1",
                            "H,3,2,0,20,440,20,Arial,10,0,0,0,0,1",
                            "T,2,2,0,20,440,20,Arial,10,0,0,0,0,1",
                            "T,7,0,0,40,700,3,,1,0,0,8,15,0",
                            "H,7,0,0,48,700,3,,1,0,0,8,15,0",
                            "P,1,0,556,8,96,20,Arial,10,0,2,1,0,1,\"Stránka číslo:\"",
                            "P,5,3,652,8,32,20,Arial,10,0,2,1,0,1",
                        }))
        << r.join('\n').toStdString();

    // one line of values: no body separator, the body R high and the page head R + 8; names, texts
    VytvorSestavu(r, s, 700, 1000, {.polozky = {"NAZEV", "ZMIZELA", "CISLO"}, .popisyTextem = true, .podleNazvu = true}, k);
    // Index 3 and 4 hold the page head and the body only because VytvorSestavu starts the list
    // afresh; r still held the lines of the call before.
    EXPECT_EQ(r.mid(3, 2), (QStringList{"I,3,1,1,28", "I,3,2,1,20"}));
    EXPECT_TRUE(r.contains("H,1,0,0,0,230,20,Arial,10,0,0,0,0,1,\"Název\"")) << r.join('\n').toStdString();
    // CISLO starts at 230, right after the 230 wide NAZEV, so the skipped item leaves no gap
    // between them.
    EXPECT_TRUE(r.contains("T,2,CISLO,230,0,90,20,Arial,10,0,0,1,0,1")) << "an item no longer known is skipped";
    EXPECT_TRUE(r.filter(QStringLiteral("T,7")).isEmpty());
    EXPECT_TRUE(r.contains("H,7,0,0,20,700,3,,1,0,0,8,15,0"));
}

TEST_F(NovaSestava, RowsStopAtThePageAndADetailHasNoTitleNorPages)
{
    QStringList r;
    // H 264 leaves 120 below the page's 144: the sixth line ends at 120, and no line follows it
    s.NastavNazvyPolozek({"A", "B", "C", "D", "E", "F", "G", "H"});
    s.sirky = {5, 5, 5, 5, 5, 5, 5, 5};
    // Without alignments the values are left aligned, while the labels stay right aligned whatever
    // the item says.
    s.zarovnani.clear();
    VytvorSestavu(r, s, 700, 264, {.polozky = {"A", "B", "C", "D", "E", "F", "G", "H"}, .sloupce = false}, k);
    // The tops run 0, 20, 40, 60, 80 and 100. The expression is tied to the start of the line, so
    // other element types and sections don't count.
    EXPECT_EQ(r.filter(QRegularExpression("^T,2,")).size(), 6) << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains("T,3,0,0,0,84,20,Arial,10,0,0,1,0,1")) << "the label right-aligned in 12 characters";
    // The value starts 8 units after its label, 84 + 8 = 92, and its width is 5 * 7 + 20 = 55.
    EXPECT_TRUE(r.contains("T,2,0,92,0,55,20,Arial,10,0,0,0,0,1"));
    EXPECT_TRUE(r.contains("H,7,0,0,5,700,3,,1,0,0,8,15,0"));
    EXPECT_TRUE(r.contains("T,7,0,0,128,700,3,,1,0,0,8,15,0"));
    // The report start, the page head and the page foot, 96 + 16 + 32, add up to the page's 144.
    // The body is the six lines, 120, then 8 to the separator at 128 and 8 below it.
    EXPECT_EQ(r.mid(2, 5), (QStringList{"I,3,0,1,96", "I,3,1,1,16", "I,3,2,1,136", "I,3,3,0,16", "I,3,4,1,32"}));

    Polozky<TSestDetail> d;
    d.NastavNazvyPolozek({"A", "B"});
    d.sirky = {5, 5};
    VytvorSestavu(r, d, 700, 1000, {.polozky = {"A", "B"}}, k);
    // A detail keeps just its report start and its body switched on. The start is one line of
    // labels plus 8, and the body is one line high.
    EXPECT_EQ(r.mid(2, 5), (QStringList{"I,3,0,1,28", "I,3,1,0,16", "I,3,2,1,20", "I,3,3,0,16", "I,3,4,0,16"}));
    EXPECT_TRUE(r.filter(QStringLiteral("Nadpis")).isEmpty());
    EXPECT_TRUE(r.filter(QRegularExpression("^P,")).isEmpty());
    EXPECT_TRUE(r.contains("Z,3,0,0,0,55,20,Arial,10,0,0,0,0,1")) << "the labels in the report start";
}

TEST(NovaSestavaOkno, ItemsChosenTogetherKeepTheirOrderAndNothingChosenStays)
{
    ui::Responder odpovedi;
    TDlgNovaSestava d;
    d.NaplnPolozky({"CISLO", "NAZEV", "POPIS", "CENA"});
    EXPECT_FALSE(d.ExcludeBtn->isEnabled());
    // With nothing chosen OK must neither close the dialog nor set a result; it only shows the
    // message that the responder records.
    d.OKBtn->click();
    EXPECT_EQ(odpovedi.texts(), QStringList{QStringLiteral("Nebyly vybrány žádné položky. Návrh nemůže být proveden!")});
    EXPECT_EQ(d.result(), 0);
    d.SrcList->item(1)->setSelected(true);
    d.SrcList->item(3)->setSelected(true);
    QTest::mouseClick(d.IncludeBtn, Qt::LeftButton);
    // the list offers the item at the place of the first one moved; another is chosen instead
    EXPECT_EQ(d.SrcList->currentRow(), 1);
    // The offered row is selected too, so without this the next click would move POPIS along with
    // CISLO.
    d.SrcList->clearSelection();
    d.SrcList->item(0)->setSelected(true);
    QTest::mouseClick(d.IncludeBtn, Qt::LeftButton);
    // Items moved together keep the order of the source list, and a later move is appended: NAZEV
    // and CENA first, then CISLO.
    EXPECT_EQ(d.Volby().polozky, (QStringList{"NAZEV", "CENA", "CISLO"}));
    EXPECT_EQ(d.SrcList->count(), 1);
    EXPECT_TRUE(d.ExcludeBtn->isEnabled());
    QTest::mouseClick(d.ExAllBtn, Qt::LeftButton);
    EXPECT_TRUE(d.Volby().polozky.isEmpty());
    EXPECT_EQ(d.SrcList->count(), 4);
    d.SBRadek->click();
    EXPECT_FALSE(d.Volby().sloupce);
    // Unlike OK, this button closes the dialog with an empty choice; the button before it has just
    // returned all four items.
    QTest::mouseClick(d.RucneBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), TDlgNovaSestava::Rucne);
}

TEST(NovaSestavaOkno, AReportWithoutATemplateStartsInTheWizardAndItsStornoOpensNoDesigner)
{
    ui::Responder odpovedi;
    // There is no fixture here, so the shared page settings and the designer hook are put back by
    // hand at the end.
    const TNastaveniStrany papir = NastaveniStrany;
    InstalujNavrhar();
    TSestava s;
    s.NastavNazvyPolozek({"CISLO", "NAZEV"});
    // The empty template is what makes SpustNavrhar begin with the wizard.
    s.setPredloha({});
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgNovaSestava*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Návrh nové předlohy"));
            EXPECT_TRUE(d->CBPopisyPolozek->isChecked());
            EXPECT_EQ(d->SrcList->count(), 2);
            QTest::mouseClick(d->HelpBtn, Qt::LeftButton);
        });
        // The script has one step, for the wizard. The click on HelpBtn ends it, and the call
        // answers Cancel.
        EXPECT_EQ(SpustNavrhar(s, true, false), int(ui::Cancel));
    }
    // chosen and designed: the designer opens on the lines, changed
    {
        // The second run gets the wizard again because the first one left the report without a
        // template.
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgNovaSestava*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->IncAllBtn, Qt::LeftButton);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        // The wizard and the designer are two modal windows in a row, so each has its own step, in
        // the order they open.
        skript.pak([&odpovedi](QWidget* w) {
            auto* o = dynamic_cast<TFormSestE*>(w);
            ASSERT_TRUE(o);
            // The lines from the wizard count as a change, since nothing has stored them yet.
            EXPECT_TRUE(o->Zmena());
            EXPECT_EQ(o->Papir()->GetOddil(2)->PocetPrvku(), 2);
            // The single line of labels gives the page head 20 + 8 = 28. The designer writes one
            // more value at the end of the line than the wizard does.
            EXPECT_TRUE(o->NavrhDoRadku().contains(QStringLiteral("I,3,1,1,28,0")));
            // The answer has to be queued before the trigger, because the question comes up while
            // the action runs.
            odpovedi.answer(ui::No);
            o->AkceKonec()->trigger();
        });
        SpustNavrhar(s, true, false);
    }
    setDesignerHook({});
    NastaveniStrany = papir;
}

} // namespace novasestava_test
