// The designer's editing as the user works it on the sheet: the selection by
// clicks, copy and paste through the system clipboard (its text as other
// designers read it), cut, delete with its questions, keys, aligning to the
// grid, turning the template, and undo and redo through the history; a
// clipboard that claims to hold designer data and does not is refused.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include "support/modalni.h"
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrh/tfunkcedlg.h"
#include "reports/tlistfunkci.h"
#include "reports/tsestava.h"
#include "reports/tsireportelement.h"

namespace upravy_test {

// Fields after the leading letter and two numbers: left 10, top 10, width 300, height 30, then the
// font and its size. The two numbers before 238 are alignment (0) and the frame mask (3). The
// tests below trace these values through moving, turning and the properties dialog.
const QString kNadpis = QStringLiteral(R"~(Z,1,0,10,10,300,30,Arial,14,0,1,0,3,238,"Kontrolní opis",0,0,0,"",0,"")~");
const QString kDruhy = QStringLiteral(R"~(Z,1,0,10,50,100,20,Arial,10,0,0,0,0,238,"Druhý",0,0,0,"",0,"")~");
const QString kPole = QStringLiteral(R"~(T,2,CISLO,10,0,100,20,Arial,10,0,1,16,0,238,"",0,0,0,"",0,"")~");

const QStringList kPredloha = {
    R"~(I,3,0,1,100,1)~", R"~(I,3,1,1,80,3)~", R"~(I,3,2,1,25,0)~", R"~(I,3,3,1,60,3)~", R"~(I,3,4,1,40,2)~",
    kNadpis, kDruhy, kPole,
};

// Each test gets a fresh editor over the same small template. The page setup and the configuration
// are globals shared by the whole test program, so they are set to defaults before the editor is
// built. The responder collects the messages the editor shows and supplies queued answers to its
// questions.
struct Upravy : ::testing::Test {
    // Taken while the fixture is constructed, before SetUp overwrites the global, so TearDown can
    // put the earlier page setup back.
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    ui::Responder odpovedi;
    // The editor works on a reference to s, so it has to go first; being declared last, and reset
    // in TearDown, it does.
    std::unique_ptr<TFormSestE> o;
    void SetUp() override
    {
        NastaveniStrany = TNastaveniStrany{};
        Konfigurace() = TKonfigurace{};
        s.NastavNazvyPolozek({"CISLO", "CENA"});
        s.setPredloha(kPredloha);
        s.OnUlozPredlohu = [](TSestava&) { return true; };
        // The system clipboard outlives a test; text left by an earlier one could make paste
        // available here.
        QGuiApplication::clipboard()->clear();
        o = std::make_unique<TFormSestE>(s);
        o->show();
    }
    void TearDown() override
    {
        // The window closes while the settings it was built with still hold; only then are the
        // globals put back. The configuration returns to its defaults, not to a saved value.
        o.reset();
        NastaveniStrany = puvodni;
        Konfigurace() = TKonfigurace{};
    }
    // Finds an element by the start of its X line and gives the first match or nullptr. The prefix
    // must reach far enough to tell elements apart: "X,1,0,10,10" is the heading and "X,1,0,10,50"
    // the second text.
    TSesPrvek* prvek(const QString& zacatek) const
    {
        for (int i = 0; i < o->Papir()->PocetPrvku(); ++i)
            if (radek(o->Papir()->GetPrvek(i)).startsWith(zacatek)) return o->Papir()->GetPrvek(i);
        return nullptr;
    }
    // Writes the element with X in place of its section letter. That is also the form the
    // clipboard carries, so the same string serves for finding, comparing and checking a copy.
    static QString radek(TSesPrvek* p) { return p->Ps()->GetPTS(QStringLiteral("X")); }
    // Keeps everything from the first comma on: "Z,1,0,10,..." becomes ",1,0,10,...". Callers put
    // X or another letter in front.
    static QString bezPismene(const QString& l) { return l.mid(l.indexOf(QLatin1Char(','))); }
    // Sorted, so two states of the sheet compare equal whatever order the elements are held in,
    // for example after an undo. Duplicates stay in the list and still count.
    QStringList radkyPrvku() const
    {
        QStringList r;
        for (int i = 0; i < o->Papir()->PocetPrvku(); ++i) r << radek(o->Papir()->GetPrvek(i));
        r.sort();
        return r;
    }
    // The point is in the coordinates of the clicked widget. On a section it is therefore the
    // place where a paste or a new element lands.
    void klik(QWidget* w, Qt::KeyboardModifiers m = {}, QPoint kde = {5, 5}) { QTest::mouseClick(w, Qt::LeftButton, m, kde); }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(o->Papir(), k, m); }
    QAction* akce(const char* jmeno) const { return o->Akce(QString::fromLatin1(jmeno)); }
};

// Covers the whole round: select, copy, arm the paste, place it by a click, then undo and redo it
// as one step.
TEST_F(Upravy, CopiedElementsGoToTheClipboardAndPasteWithTheActiveOneAtTheClick)
{
    TSesPrvek* nadpis = prvek("X,1,0,10,10,300,30");
    TSesPrvek* druhy = prvek("X,1,0,10,50,100,20");
    TSesPrvek* pole = prvek("X,2,CISLO");
    ASSERT_TRUE(nadpis && druhy && pole);
    EXPECT_FALSE(akce("ActionCopy")->isEnabled()) << "nothing selected";
    // The plain click makes this element active, and the Ctrl clicks that follow add to the
    // selection without taking that role away. The position written to the clipboard depends on
    // it.
    klik(druhy);
    klik(nadpis, Qt::ControlModifier);
    // an element of another section does not go with the copy
    klik(pole, Qt::ControlModifier);
    // All three are selected, yet the copy holds two: the data item lies in another section than
    // the active element.
    EXPECT_EQ(o->PocetVybr(), 3);
    ASSERT_EQ(o->AktivniPrvek(), druhy);
    klavesa(Qt::Key_C, Qt::ControlModifier);
    // The header is the signature, the active element's left and top (10, 50) and its zero-based
    // place among the copied lines (1). The lines follow the section's order, so the heading comes
    // first although it was clicked second.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringList({"VelorEditor", "10", "50", "1", "X" + bezPismene(kNadpis), "X" + bezPismene(kDruhy)}).join("\r\n"))
        << "the section's elements in their order, the active one second";
    EXPECT_TRUE(akce("ActionPaste")->isEnabled());

    // armed, then a click into the report start pastes both: the active one where the click was
    const int pred = o->Papir()->PocetPrvku();
    const int kroky = o->Varianty().Count();
    klavesa(Qt::Key_V, Qt::ControlModifier);
    // The paste command only arms the editor; nothing is inserted until the next click on a
    // section gives the place.
    EXPECT_TRUE(o->DelamPaste());
    klik(o->Papir()->GetOddil(0), {}, {400, 40});
    EXPECT_FALSE(o->DelamPaste());
    ASSERT_EQ(o->Papir()->PocetPrvku(), pred + 2);
    EXPECT_EQ(o->PocetVybr(), 2);
    ASSERT_TRUE(o->AktivniPrvek());
    EXPECT_EQ(o->AktivniPrvek()->OLeft(), 400);
    EXPECT_EQ(o->AktivniPrvek()->OTop(), 40);
    EXPECT_TRUE(o->AktivniPrvek()->FViceVybr) << "several pasted: all of them selected";
    // The heading was 40 above the active element (10 against 50) with the same left edge. With
    // the active one at (400, 40) it lands at left 400 and top 40 - 40 = 0.
    EXPECT_TRUE(prvek("X,1,0,400,0,300,30")) << "the other one keeps its place to the active one";
    // Two elements came in, but the history grows by one step, so a single undo takes both away.
    EXPECT_EQ(o->Varianty().Count(), kroky + 1);
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit vložení z úschovy"));
    EXPECT_TRUE(o->Zmena());

    // undone: the sheet as before the paste, and the report's lines with it
    akce("ActionUndo")->trigger();
    EXPECT_EQ(o->Papir()->PocetPrvku(), pred);
    // The report lines are checked as well as the sheet, since an undo that restored only the
    // widgets would still save the pasted copy.
    EXPECT_EQ(o->NavrhDoRadku().filter(QStringLiteral("Kontrolní opis")).size(), 1);
    akce("ActionRedo")->trigger();
    EXPECT_EQ(o->Papir()->PocetPrvku(), pred + 2);
    EXPECT_EQ(o->NavrhDoRadku().filter(QStringLiteral("Kontrolní opis")).size(), 2);
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join('|').toStdString();
}

TEST_F(Upravy, OnePastedElementIsTheOnlySelectionAndAnotherDesignersTextIsRead)
{
    // written by another designer window: one element, active, copied from (10, 0)
    QGuiApplication::clipboard()->setText(QStringList({"VelorEditor", "10", "0", "0", "X" + bezPismene(kPole)}).join("\r\n"));
    // The paper looks at the clipboard when the pointer enters it. The event is sent by hand
    // because the test moves no real pointer there.
    QEvent vstup(QEvent::Enter);
    QApplication::sendEvent(o->Papir(), &vstup);
    ASSERT_TRUE(akce("ActionPaste")->isEnabled()) << "entering the paper offers the clipboard";
    akce("ActionPaste")->trigger();
    klik(o->Papir()->GetOddil(2), {}, {200, 0});
    TSesPrvek* p = o->AktivniPrvek();
    ASSERT_TRUE(p);
    // Only the left edge differs from the copied line: the active element came from (10, 0) and
    // the click was at (200, 0). Item name, font, alignment and the rest must come through
    // unchanged.
    EXPECT_EQ(radek(p), "X,2,CISLO,200,0,100,20,Arial,10,0,1,16,0,238,\"\",0,0,0,\"\",0,\"\"");
    // The flag marks membership of a multiple selection, so a single pasted element must not carry
    // it, unlike the pair in the test above.
    EXPECT_FALSE(p->FViceVybr);
    EXPECT_EQ(o->PocetVybr(), 1);
    // the body's lines carry it
    EXPECT_TRUE(o->NavrhDoRadku().contains("T,2,CISLO,200,0,100,20,Arial,10,0,1,16,0,238,\"\",0,0,0,\"\",0,\"\""));
}

// Two levels of refusal. Text without the exact signature, or too short to hold an element, never
// enables paste. Text that passes this first look but has bad contents is turned down with one
// message when a paste is tried.
TEST_F(Upravy, ForeignOrBrokenClipboardTextIsNeitherOfferedNorPasted)
{
    // no designer data: never offered
    for (const QString& cizi : {QStringLiteral("Hello"), QStringLiteral("VelorEditor\r\n1\r\n2"),
                                QStringLiteral("velorEditor\r\n1\r\n2\r\n0\r\n") + "X" + bezPismene(kPole)}) {
        QGuiApplication::clipboard()->setText(cizi);
        QEvent vstup(QEvent::Enter);
        QApplication::sendEvent(o->Papir(), &vstup);
        EXPECT_FALSE(akce("ActionPaste")->isEnabled()) << cizi.toStdString();
        EXPECT_FALSE(TFormSestE::JeVUschove());
    }

    // claims to be designer data: refused with a message, the design unchanged
    QStringList mnoho{"VelorEditor", "0", "0", "0"};
    // Every line here is valid by itself; only their number is out of bounds.
    for (int i = 0; i < 1000000; ++i) mnoho << "X" + bezPismene(kPole);
    const QString dlouhy = "X,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"" + QString(100000, QLatin1Char('a')) + "\",0,0,0,\"\",0,\"\"";
    // In order: too many elements, a text of 100000 characters, an unknown element kind 99, a left
    // edge that is no number, an active index of 5 with a single element, and a line with the
    // section letter T where the clipboard form needs X.
    const QStringList pripady = {
        mnoho.join("\r\n"),
        QStringList({"VelorEditor", "0", "0", "0", dlouhy}).join("\r\n"),
        QStringList({"VelorEditor", "0", "0", "0", "X,99,0,0,0,10,10"}).join("\r\n"),
        QStringList({"VelorEditor", "abc", "0", "0", "X" + bezPismene(kPole)}).join("\r\n"),
        QStringList({"VelorEditor", "0", "0", "5", "X" + bezPismene(kPole)}).join("\r\n"),
        QStringList({"VelorEditor", "0", "0", "0", "T" + bezPismene(kPole)}).join("\r\n"),
    };
    const QStringList pred = radkyPrvku();
    const int kroky = o->Varianty().Count();
    for (int i = 0; i < pripady.size(); ++i) {
        QGuiApplication::clipboard()->setText(pripady[i]);
        // The quick look accepts all of these, which proves that the refusal below comes from
        // reading the contents.
        ASSERT_TRUE(TFormSestE::JeVUschove());
        odpovedi.clear();
        QEvent vstup(QEvent::Enter);
        QApplication::sendEvent(o->Papir(), &vstup);
        akce("ActionPaste")->trigger();
        // The click follows even if the command has already refused, so the checks hold whether
        // the refusal comes on arming or on placing. Either way there must be exactly one message
        // and no paste left armed.
        klik(o->Papir()->GetOddil(2), {}, {200, 0});
        EXPECT_EQ(odpovedi.texts().size(), 1) << i;
        EXPECT_EQ(radkyPrvku(), pred) << i;
        EXPECT_EQ(o->Varianty().Count(), kroky) << i;
        EXPECT_FALSE(o->DelamPaste()) << i;
    }
    // A refused paste must not mark the design as changed either, or closing it would look like
    // unsaved work.
    EXPECT_FALSE(o->Zmena());
}

// Runs the removal through the keyboard and checks each step against the full list of element
// lines taken at the start.
TEST_F(Upravy, CutAndDeleteRemoveTheSelectionAndUndoBringsItBack)
{
    TSesPrvek* nadpis = prvek("X,1,0,10,10,300,30");
    ASSERT_TRUE(nadpis);
    const QStringList vse = radkyPrvku();
    klik(nadpis);
    klavesa(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(radkyPrvku().size(), vse.size() - 1);
    EXPECT_FALSE(prvek("X,1,0,10,10,300,30"));
    EXPECT_FALSE(o->AktivniPrvek());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("X" + bezPismene(kNadpis)));
    EXPECT_EQ(akce("ActionUndo")->toolTip(), QStringLiteral("Zrušit vystřižení do úschovy"));
    klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(radkyPrvku(), vse);
    EXPECT_EQ(akce("ActionRedo")->toolTip(), QStringLiteral("Znovu vystřižení do úschovy"));
    // Ctrl+Shift+Z is redo, and Alt+Backspace below is a second key for undo.
    klavesa(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(radkyPrvku().size(), vse.size() - 1);
    klavesa(Qt::Key_Backspace, Qt::AltModifier);
    ASSERT_EQ(radkyPrvku(), vse);

    // one element goes without a question; several ask first, and No keeps them
    klik(prvek("X,1,0,10,50"));
    klavesa(Qt::Key_Delete);
    EXPECT_TRUE(odpovedi.texts().isEmpty());
    EXPECT_EQ(radkyPrvku().size(), vse.size() - 1);
    klik(prvek("X,1,0,10,10"));
    klik(prvek("X,2,CISLO"), Qt::ControlModifier);
    const int kroky = o->Varianty().Count();
    // Answers are queued before the key, because the question comes up and is answered while the
    // key press is being handled.
    odpovedi.answer(ui::No);
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(odpovedi.texts(), QStringList{QStringLiteral("Smazat všechny vybrané prvky?")});
    EXPECT_EQ(radkyPrvku().size(), vse.size() - 1);
    // The step is recorded before the question is settled, so a No leaves the elements alone but
    // still adds one entry to the history.
    EXPECT_EQ(o->Varianty().Count(), kroky + 1) << "recorded also when answered No";
    klik(prvek("X,1,0,10,10"));
    klik(prvek("X,2,CISLO"), Qt::ControlModifier);
    odpovedi.answer(ui::Yes);
    klavesa(Qt::Key_Delete);
    EXPECT_TRUE(radkyPrvku().isEmpty());
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit zrušení prvku"));
}

// Ctrl with an arrow moves by 1, Ctrl+Shift moves by 8, and Shift alone changes the size by 1.
TEST_F(Upravy, KeysMoveAndResizeTheSelectionAndAligningSnapsToTheGrid)
{
    TSesPrvek* nadpis = prvek("X,1,0,10,10,300,30");
    TSesPrvek* druhy = prvek("X,1,0,10,50,100,20");
    ASSERT_TRUE(nadpis && druhy);
    klik(nadpis);
    klik(druhy, Qt::ControlModifier);
    struct Pripad {
        Qt::Key k;
        Qt::KeyboardModifiers m;
        int l, t, w, h;   // the first element afterwards
    };
    // The rows build on each other, so their order matters. The left edge goes 10 + 1 = 11 and at
    // the end 11 - 8 = 3; the top 10 + 8 = 18; the width 300 + 1 = 301; the height 30 - 1 = 29.
    const Pripad pripady[] = {
        {Qt::Key_Right, Qt::ControlModifier, 11, 10, 300, 30},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, 11, 18, 300, 30},
        {Qt::Key_Right, Qt::ShiftModifier, 11, 18, 301, 30},
        {Qt::Key_Up, Qt::ShiftModifier, 11, 18, 301, 29},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 3, 18, 301, 29},
    };
    for (const Pripad& p : pripady) {
        const int kroky = o->Varianty().Count();
        klavesa(p.k, p.m);
        EXPECT_EQ(QList<int>({nadpis->OLeft(), nadpis->OTop(), nadpis->OWidth(), nadpis->OHeight()}),
                  QList<int>({p.l, p.t, p.w, p.h}))
            << int(p.k);
        // The history is limited to PocUndo entries. Once it is full, a further step no longer
        // raises the count, hence the smaller of the two.
        EXPECT_EQ(o->Varianty().Count(), std::min(kroky + 1, Konfigurace().PocUndo));
        EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit posun prvku"));
    }
    EXPECT_EQ(druhy->OLeft(), 3) << "the whole selection moves";
    EXPECT_EQ(druhy->OTop(), 58);

    // 3, 18, 301, 29 on a grid of 8: 0, 16, 304, 32; a box too small to stay keeps 3
    klik(nadpis);
    akce("ActionAlignSel")->trigger();
    EXPECT_EQ(QList<int>({nadpis->OLeft(), nadpis->OTop(), nadpis->OWidth(), nadpis->OHeight()}), QList<int>({0, 16, 304, 32}));
    // Set directly on the element to get a box no key press gives here. On the grid 9 goes to 8,
    // while a size of 2 would round to 0 and is held at 3.
    druhy->setOLeft(9);
    druhy->setOTop(9);
    druhy->setOWidth(2);
    druhy->setOHeight(2);
    // Takes in the whole sheet, so the second element is aligned though only the heading was
    // clicked.
    akce("ActionAlignAll")->trigger();
    EXPECT_EQ(QList<int>({druhy->OLeft(), druhy->OTop(), druhy->OWidth(), druhy->OHeight()}), QList<int>({8, 8, 3, 3}));
}

TEST_F(Upravy, TurningTheTemplateFourTimesGivesItsElementsAndPaperBack)
{
    const QStringList vse = radkyPrvku();
    const TNastaveniStrany papir = NastaveniStrany;
    // Read before the first turn, because the printable width follows the page setup, which the
    // turn changes.
    const int W = VratSirkuTisku();
    akce("ActionRotateLeft")->trigger();
    // A turn to the left makes the old top the new left (10) and puts the old right edge on top: W
    // - 10 - 300. Width and height change places.
    TSesPrvek* nadpis = prvek("X,1,0,10," + QString::number(W - 10 - 300) + ",30,300");
    ASSERT_TRUE(nadpis) << radkyPrvku().join('\n').toStdString();
    // In the mask left is 1, top 2, right 4 and bottom 8. Left turns into bottom and top into
    // left, so 3 becomes 8 + 1 = 9.
    EXPECT_EQ(nadpis->Ps()->FOkraj, 9) << "left and top lines become bottom and left";
    EXPECT_EQ(nadpis->Ps()->FAngleT, 90);
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, papir.VyskaPapiru);
    EXPECT_EQ(NastaveniStrany.OkrajLevy, papir.OkrajHorni);
    EXPECT_EQ(NastaveniStrany.OkrajHorni, papir.OkrajPravy);
    // The old print width becomes the height of the section, which leaves room for everything that
    // lay across the page.
    EXPECT_EQ(o->Papir()->GetOddil(0)->OHeight, W);
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit otočení předlohy"));
    for (int i = 0; i < 3; ++i) akce("ActionRotateLeft")->trigger();
    EXPECT_EQ(radkyPrvku(), vse);
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, papir.SirkaPapiru);
    EXPECT_EQ(NastaveniStrany.OkrajLevy, papir.OkrajLevy);
    EXPECT_EQ(NastaveniStrany.OkrajDolni, papir.OkrajDolni);
    // and the undo of the last turn is the template turned three times
    akce("ActionUndo")->trigger();
    // Three turns leave the paper on its side, so its width is again the original height. The undo
    // has to bring back the page setup together with the elements.
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, papir.VyskaPapiru);
    EXPECT_NE(radkyPrvku(), vse);
}

} // namespace upravy_test

namespace upravy_test {

// "Uložit předlohu jako..." stores the design as it stands: a text typed and
// not yet confirmed by Enter is taken first; a refused name is an error and
// the design stays changed.
TEST_F(Upravy, SavingUnderAnotherNameTakesTheUnconfirmedTextFirst)
{
    QStringList ulozeno;
    bool jde = true;
    // The handler reads the template from the report itself, so the editor must have written the
    // design there before calling it. The flag jde is captured by reference, which lets the second
    // half of the test make the same handler refuse.
    s.OnUlozPredlohuJako = [&](TSestava& r, QString& soubor) {
        ulozeno = r.Predloha();
        soubor = QStringLiteral("CENIK2.pts");
        return jde;
    };
    klik(prvek("X,1,0,10,10,300,30"));
    auto* pole = o->findChild<QLineEdit*>(QStringLiteral("EditText"));
    ASSERT_TRUE(pole);
    EXPECT_EQ(pole->text(), QStringLiteral("Kontrolní opis"));
    pole->setFocus();
    pole->selectAll();
    // The typed text replaces the selected one and no Enter follows, so at this moment only the
    // edit field knows it.
    QTest::keyClicks(pole, QStringLiteral("Opis kontrolni"));
    akce("ActionSaveAs")->trigger();
    EXPECT_FALSE(ulozeno.filter(QStringLiteral("\"Opis kontrolni\"")).isEmpty()) << ulozeno.join('\n').toStdString();
    EXPECT_FALSE(o->Zmena());
    EXPECT_TRUE(odpovedi.texts().isEmpty());

    jde = false;
    klik(prvek("X,1,0,10,50"));
    // The successful save cleared the changed mark; this deletion sets it again, so the last check
    // can show that a refused save keeps it.
    klavesa(Qt::Key_Delete);
    akce("ActionSaveAs")->trigger();
    EXPECT_EQ(odpovedi.texts(), QStringList{QStringLiteral("Předlohu se nepodařilo uložit.")});
    EXPECT_TRUE(o->Zmena());
}

} // namespace upravy_test

namespace upravy_test {

TEST_F(Upravy, F1ShowsTheDesignersHelpPage)
{
    QString text;
    {
        testsupport::ModalniSkript skript;
        // The step is set up before the key because the help opens as a modal dialog. It must also
        // close that dialog, or the key press would not return. The text is copied out while the
        // dialog still exists.
        skript.pak([&text](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Nápověda - návrh předlohy"));
            if (auto* t = w->findChild<QTextBrowser*>()) text = t->toPlainText();
            qobject_cast<QDialog*>(w)->accept();
        });
        klavesa(Qt::Key_F1);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+Z"))) << text.toStdString();
}

} // namespace upravy_test

namespace upravy_test {

// "Zobrazit strom prvků předlohy": the report, its sections in page order and
// their elements; a click on an element selects it, a change rebuilds the tree.
TEST_F(Upravy, TheElementTreeListsTheSectionsAndSelects)
{
    // Set before the window is built, so this test opens an editor of its own instead of using the
    // fixture's, which was created without the tree.
    Konfigurace().ShowTree = true;
    TFormSestE okno(s);
    okno.show();
    QTreeWidget* t = okno.Strom();
    ASSERT_TRUE(t && t->isVisible());
    ASSERT_EQ(t->topLevelItemCount(), 1);
    QTreeWidgetItem* koren = t->topLevelItem(0);
    ASSERT_EQ(koren->childCount(), 5);
    QTreeWidgetItem* zacatek = koren->child(0);
    EXPECT_EQ(zacatek->text(0), QStringLiteral("Oddil: Začátek sestavy"));
    ASSERT_EQ(zacatek->childCount(), 2);
    EXPECT_EQ(zacatek->child(0)->text(0), QStringLiteral("Grafický text: Kontrolní opis"));
    EXPECT_EQ(koren->child(2)->child(0)->text(0), QStringLiteral("Položka CISLO"));
    // a click on the element selects it on the sheet
    const QRect r = t->visualItemRect(zacatek->child(1));
    // Item rectangles are given in viewport coordinates, so the click goes to the viewport and not
    // to the tree widget.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(okno.AktivniPrvek());
    EXPECT_EQ(okno.AktivniPrvek()->OTop(), 50);
    // deleted: gone from the tree too
    QTest::keyClick(okno.Papir(), Qt::Key_Delete);
    // Fetched again from the top: a change rebuilds the tree, and item pointers taken earlier must
    // not be used after it.
    EXPECT_EQ(t->topLevelItem(0)->child(0)->childCount(), 1);
}

// In the tree the editing keys copy and delete the elements, not the node's
// text, and the arrows walk the nodes without moving anything.
TEST_F(Upravy, TheEditingKeysWorkInTheTreeAndTheArrowsWalkIt)
{
    Konfigurace().ShowTree = true;
    TFormSestE okno(s);
    okno.show();
    QTreeWidget* t = okno.Strom();
    QTreeWidgetItem* nadpis = t->topLevelItem(0)->child(0)->child(0);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(nadpis).center());
    ASSERT_TRUE(okno.AktivniPrvek());
    const int levy = okno.AktivniPrvek()->OLeft(), horni = okno.AktivniPrvek()->OTop();
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList schranka = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // Four header lines and at least one element, which guards the access to index 4 below.
    ASSERT_GE(schranka.size(), 5);
    EXPECT_EQ(schranka.at(0), QStringLiteral("VelorEditor"));
    EXPECT_EQ(schranka.at(4), QStringLiteral("X") + bezPismene(kNadpis));
    // On the paper this key would move the element down by 1. Sent to the tree, it must leave the
    // position alone.
    QTest::keyClick(t, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(okno.AktivniPrvek()->OLeft(), levy);
    EXPECT_EQ(okno.AktivniPrvek()->OTop(), horni) << "the arrows belong to the tree there";
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(t->topLevelItem(0)->child(0)->childCount(), 1);
    EXPECT_FALSE(okno.AktivniPrvek());
}

} // namespace upravy_test

namespace upravy_test {

// A double click opens the element's properties: a graphic text takes its
// place, text, alignment and frame; a data item another item by number.
TEST_F(Upravy, TheElementsPropertiesTakePlaceTextAlignmentFrameAndItem)
{
    TSesPrvek* nadpis = prvek("X,1,0,10,10,300,30");
    ASSERT_TRUE(nadpis);
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EdL->text(), QStringLiteral("10"));
            EXPECT_EQ(d->EditText->text(), QStringLiteral("Kontrolní opis"));
            EXPECT_TRUE(d->SBCarT[0]->isChecked());
            // The list of data items is of no use to a graphic text, so it is disabled here; for
            // the data item below it is filled.
            EXPECT_FALSE(d->CbIndex->isEnabled());
            d->EdL->setText(QStringLiteral("40"));
            d->EditText->setText(QStringLiteral("Nový text"));
            d->CBZarovnani->setCurrentIndex(2);
            d->SBCarT[2]->setChecked(true);
            d->accept();
        });
        QTest::mouseDClick(nadpis, Qt::LeftButton, {}, {20, 10});
    }
    // Four fields changed and the others stayed: left 10 to 40, alignment 0 to 2, the frame 3 + 4
    // = 7 with the right line added, and the text.
    EXPECT_EQ(radek(nadpis), R"~(X,1,0,40,10,300,30,Arial,14,0,1,2,7,238,"Nový text",0,0,0,"",0,"")~");
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit nastavení prvku"));

    TSesPrvek* pole = prvek("X,2,CISLO");
    ASSERT_TRUE(pole);
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
            ASSERT_TRUE(d);
            // The two entries are the item names given to the report in SetUp, CISLO and CENA, in
            // that order.
            ASSERT_EQ(d->CbIndex->count(), 2);
            EXPECT_EQ(d->CbIndex->currentIndex(), 0);
            EXPECT_TRUE(d->RBPodleNazvu->isChecked());
            d->CbIndex->setCurrentIndex(1);
            d->RBPodleCisla->setChecked(true);
            d->accept();
        });
        QTest::mouseDClick(pole, Qt::LeftButton, {}, {20, 10});
    }
    // Chosen by number, the item is written as its zero-based index: CENA becomes 1 where the line
    // had the name CISLO.
    EXPECT_TRUE(radek(pole).startsWith(QStringLiteral("X,2,1,10,0,100,20,"))) << radek(pole).toStdString();
    // Storno changes nothing
    const QString pred = radek(pole);
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
            ASSERT_TRUE(d);
            d->EdL->setText(QStringLiteral("300"));
            d->reject();
        });
        QTest::mouseDClick(pole, Qt::LeftButton, {}, {20, 10});
    }
    EXPECT_EQ(radek(pole), pred);
}

} // namespace upravy_test

namespace upravy_test {

// A report function added through its dialog, placed from the palette and
// removed again, each a step of the history.
TEST_F(Upravy, AFunctionIsAddedPlacedAndRemoved)
{
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TFunkceDlg*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->EditFnNaz->setText(QStringLiteral("Soucet"));
            d->EditFnPop->setText(QStringLiteral("Součet cen"));
            d->EditFnVyr->setText(QStringLiteral("#CENA"));
            d->accept();
        });
        akce("ActionFnInsert")->trigger();
    }
    // The collected messages are printed on failure, since a definition the editor refuses would
    // show up there.
    ASSERT_EQ(s.Funkce.Count(), 1) << odpovedi.texts().join('|').toStdString();
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit přidání funkce"));
    EXPECT_FALSE(o->NavrhDoRadku().filter(QRegularExpression(QStringLiteral("^F,0,Soucet,\"Součet cen\","))).isEmpty());
    EXPECT_TRUE(akce("ActionFnDelete")->isEnabled());
    ASSERT_TRUE(akce("ActionFn")->isEnabled());

    akce("ActionFn")->trigger();
    // Both coordinates are multiples of the grid step of 8, so the expected place is the same with
    // or without snapping.
    klik(o->Papir()->GetOddil(3), {}, {304, 8});
    ASSERT_TRUE(o->AktivniPrvek());
    EXPECT_TRUE(radek(o->AktivniPrvek()).startsWith(QStringLiteral("X,6,0,304,8,"))) << radek(o->AktivniPrvek()).toStdString();
    EXPECT_EQ(o->DrawingTool(), 0) << "back to the selection tool";

    odpovedi.answer(ui::Yes);
    akce("ActionFnDelete")->trigger();
    EXPECT_EQ(odpovedi.texts().value(0), QStringLiteral("Smazat vybranou funkci?"));
    EXPECT_EQ(s.Funkce.Count(), 0);
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit zrušení funkce"));
    akce("ActionUndo")->trigger();
    // The functions belong to the report and not to the sheet, so a history step has to hold them
    // too.
    EXPECT_EQ(s.Funkce.Count(), 1) << "undone with the template";
}

} // namespace upravy_test

namespace upravy_test {

// The text panel follows the active element and changes every text-like
// element selected: frame lines and alignment.
TEST_F(Upravy, TheTextPanelSetsFramesAndAlignmentOfTheSelection)
{
    TSesPrvek* nadpis = prvek("X,1,0,10,10,300,30");
    TSesPrvek* druhy = prvek("X,1,0,10,50,100,20");
    auto* panel = o->findChild<QWidget*>(QStringLiteral("PanelTexty"));
    ASSERT_TRUE(nadpis && druhy && panel);
    EXPECT_FALSE(panel->isVisible());
    klik(nadpis);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(o->findChild<QToolButton*>(QStringLiteral("SBCarT1"))->isChecked()) << "frame 3: left and top";
    EXPECT_TRUE(o->findChild<QToolButton*>(QStringLiteral("SBCarT2"))->isChecked());
    klik(druhy, Qt::ControlModifier);
    QTest::mouseClick(o->findChild<QToolButton*>(QStringLiteral("SbAlignR")), Qt::LeftButton);
    EXPECT_EQ(nadpis->Ps()->FAlignment, 1);
    EXPECT_EQ(druhy->Ps()->FAlignment, 1);
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit změna zarovnávání"));
    QTest::mouseClick(o->findChild<QToolButton*>(QStringLiteral("SBCarT4")), Qt::LeftButton);
    // The heading was clicked first and is the active one, with frame 3; adding the bottom line
    // gives 3 + 8 = 11. The second element had no frame and still gets 11, not 8, because the
    // active element's whole set is applied. The mask 15 keeps just the four line bits.
    EXPECT_EQ(druhy->Ps()->FOkraj & 15, 11) << "the active element's lines and the bottom one, on both";
    EXPECT_EQ(nadpis->Ps()->FOkraj & 15, 11);
    // A spot no element covers: the click selects nothing, and the text panel has nothing left to
    // show.
    klik(o->Papir()->GetOddil(0), {}, {600, 80});
    EXPECT_FALSE(panel->isVisible());
}

} // namespace upravy_test
