// The designer's remaining tools as the user works them: every palette tool
// places its kind of element where the click was, "Tisk sestavy" prints the
// design as it stands on the workstation's printer, the data buttons walk the
// rows of a real query so that the sheet shows each row's values, the unit box
// turns the size fields and the mouse position into another unit, and
// "Přesměrovat odkazy podle názvu" turns references by number into names.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>
#include "platform/codepage.h"
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsestava.h"
#include "reports/tsestavad.h"
#include "reports/tsireportelement.h"
#include "reports/vyraz.h"
#include "reports/vystupy.h"
#include "reports/vystupy_instalace.h"
#include "reports/navrh/pravitko.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/soubory.h"
#include "../zdrojdb.h"

namespace nastroje_test {

// The base template the tests build on. Lines I,3 give section, visibility and height; lines I,4
// add two groups with heads 30 and feet 20 high; the Z line is a text in section 0. The order
// matters: tests replace entry 3, which is section 3, and take the first and the last entry by
// position.
const QStringList kZaklad = {
    R"~(I,3,0,1,100,0)~", R"~(I,3,1,1,80,0)~", R"~(I,3,2,1,40,0)~", R"~(I,3,3,1,60,0)~", R"~(I,3,4,1,40,0)~",
    R"~(I,4,0,"#CISLO",1,30,1,20,0)~",       R"~(I,4,1,"#CENA",1,30,1,20,0)~",
    R"~(Z,1,0,10,10,300,30,Arial,14,0,1,0,0,238,"Kontrolní opis",0,0,0,"",0,"")~",
};

struct NastrojeNavrhu : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    ui::Responder odpovedi;
    void SetUp() override
    {
        NastaveniStrany = TNastaveniStrany{};
        Konfigurace() = TKonfigurace{};
        // Two items, one parameter and the two groups of the template are what switch on the
        // palette tools that need a source. A test for disabled tools has to use another report.
        s.NastavNazvyPolozek({"CISLO", "CENA"});
        s.setParametry({"Období 12/2026"});
        s.setPredloha(kZaklad);
        // Accepts the save without asking for a file, so the tests can trigger the save command
        // and read the result from Predloha.
        s.OnUlozPredlohu = [](TSestava&) { return true; };
    }
    void TearDown() override
    {
        NastaveniStrany = puvodni;
        Konfigurace() = TKonfigurace{};
    }
    // Splits the element's template line into fields: 1 is the kind, 2 the index, 3 to 6 left,
    // top, width and height, 7 to 10 the font. A text with a comma in it would give extra fields,
    // so only fields ahead of the text are used.
    static QStringList pole(TSesPrvek* p) { return p->Ps()->GetPTS(QStringLiteral("X")).split(QLatin1Char(',')); }
};

// ---------------------------------------------------------------- palette

TEST_F(NastrojeNavrhu, EveryPaletteToolPlacesItsKindWhereTheClickWas)
{
    TSestDetail polozky;
    polozky.setPopis(QStringLiteral("Položky dokladu"));
    // Attaching a detail to the report is what enables ActionDetail. It must be done before the
    // form is built, and the test detaches the detail at the end, before either object is
    // destroyed.
    polozky.setMasterSestava(&s);
    struct Pripad {
        const char* nastroj;
        const char* chooser;   // the chooser set before the click, and its entry
        int entry;
        int druh, index;
        const char* hint;
        const char* konec;     // fields 9 to 14 of the new line
    };
    const TKonfigurace& k = Konfigurace();
    const QString pismo = QStringLiteral("%1,%2,%3").arg(k.ImplFH).arg(k.ImplFBa).arg(k.ImplFS);
    const Pripad pripady[] = {
        {"ActionPar", "CBVyberPrvku", 0, 4, 0, "Parametr 1: Období 12/2026", nullptr},
        {"ActionRadSk", "CbVyberSkup", 1, 5, 7, "Číslo řádku ve skupině 2", nullptr},
        {"ActionSkCis", "CbVyberSkup", 0, 5, 6, "Číslo skupiny 1", nullptr},
        {"ActionObr", nullptr, 0, 11, 0, "Obrázek", "0,0"},
        {"ActionBarc", nullptr, 0, 12, 0, "Čárový kód", nullptr},
        {"ActionPaintB", nullptr, 0, 13, 0, "Kreslicí plocha", nullptr},
        {"ActionDetail", "CbVyberDetail", 0, 15, 0, "Detail 1: Položky dokladu", nullptr},
    };
    TFormSestE o(s);
    o.show();
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nastroj);
        QAction* a = o.Akce(QString::fromLatin1(c.nastroj));
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        // The tool is armed first and its chooser is looked at only then; the entry chosen there
        // decides which index the new element gets.
        a->trigger();
        if (c.chooser) {
            auto* cb = o.findChild<QComboBox*>(QString::fromLatin1(c.chooser));
            ASSERT_TRUE(cb);
            ASSERT_GT(cb->count(), c.entry);
            cb->setCurrentIndex(c.entry);
        }
        const int pred = o.Papir()->PocetPrvku();
        // The click goes straight to the section widget, so the elements placed at the same spot
        // in earlier rounds do not take it. The count before and after shows that exactly one
        // element was added.
        QTest::mouseClick(o.Papir()->GetOddil(2), Qt::LeftButton, {}, {120, 10});
        ASSERT_EQ(o.Papir()->PocetPrvku(), pred + 1);
        TSesPrvek* p = o.AktivniPrvek();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Typ(), c.druh);
        EXPECT_EQ(p->Ps()->Index, c.index);
        EXPECT_EQ(p->toolTip(), QString::fromUtf8(c.hint));
        const QStringList f = pole(p);
        // A detail has a shorter line than the other kinds, so it needs only the six fields up to
        // its width.
        ASSERT_GE(f.size(), c.druh == 15 ? 6 : 14);
        if (c.druh == 15) {
            EXPECT_EQ(f[3], QStringLiteral("0")) << "a detail spans the paper";
            EXPECT_EQ(f[5].toInt(), o.Papir()->OWidth);
        } else {
            EXPECT_GT(f[3].toInt(), 0);
        }
        // Barcode, drawing area and detail carry no default font; the others must take over size,
        // colour and style from the settings.
        if (c.druh != 12 && c.druh != 13 && c.druh != 15) {
            EXPECT_EQ(f.mid(8, 3).join(','), pismo);
        }
        if (c.konec) {
            EXPECT_EQ(f.mid(11, 2).join(','), QString::fromLatin1(c.konec));
        }
    }
    o.AkceUlozit()->trigger();
    const QStringList ulozeno = s.Predloha();
    // Elements of section 2 are saved with the letter T, so the pattern finds the seven lines
    // placed by the loop and nothing from section 0.
    EXPECT_EQ(ulozeno.filter(QRegularExpression(QStringLiteral("^T,(4|5|11|12|13|15),"))).size(), 7)
        << ulozeno.join('\n').toStdString();
    polozky.setMasterSestava(nullptr);
}

TEST_F(NastrojeNavrhu, ToolsWithoutWhatTheyPlaceStayOff)
{
    TSestava prazdna;
    // One section and one text, without items, parameters, groups or details. The tools that would
    // offer those have nothing to place, while a barcode needs no source and stays on.
    prazdna.setPredloha({kZaklad.first(), kZaklad.last()});
    TFormSestE o(prazdna);
    for (const char* j : {"ActionPar", "ActionRadSk", "ActionSkCis", "ActionDetail", "ActionDb"})
        EXPECT_FALSE(o.Akce(QString::fromLatin1(j))->isEnabled()) << j;
    EXPECT_TRUE(o.Akce(QStringLiteral("ActionBarc"))->isEnabled());
}

TEST_F(NastrojeNavrhu, AnotherPalettePageArmsTheSelectionToolAndHidesTheChooser)
{
    TFormSestE o(s);
    o.show();
    auto* stranky = o.findChild<QTabWidget*>(QStringLiteral("PageControlPrv"));
    ASSERT_TRUE(stranky);
    QStringList nazvy;
    for (int i = 0; i < stranky->count(); ++i) nazvy << stranky->tabText(i);
    EXPECT_EQ(nazvy, (QStringList{"Datové prvky", "Proměnné", "Funkce", "Grafické prvky", "Detaily"}));
    EXPECT_FALSE(stranky->isTabVisible(4)) << "a report without details";
    // each page has the selection tool and its own tools
    auto naStrance = [&](int st, const char* akce) {
        for (QToolButton* b : stranky->widget(st)->findChildren<QToolButton*>())
            if (b->defaultAction() == o.Akce(QString::fromLatin1(akce))) return true;
        return false;
    };
    for (int st = 0; st < 5; ++st) EXPECT_TRUE(naStrance(st, "ActionNoSelect")) << st;
    EXPECT_TRUE(naStrance(0, "ActionPar"));
    EXPECT_TRUE(naStrance(1, "ActionSkCis"));
    EXPECT_TRUE(naStrance(2, "ActionFnInsert"));
    EXPECT_TRUE(naStrance(3, "ActionBarc"));
    EXPECT_FALSE(naStrance(3, "ActionDb"));
    o.Akce(QStringLiteral("ActionDb"))->trigger();
    auto* vyber = o.findChild<QComboBox*>(QStringLiteral("CBVyberPrvku"));
    EXPECT_TRUE(vyber->isVisible());
    EXPECT_EQ(o.DrawingTool(), 2000);
    // The armed tool would no longer be visible on the new page, so the page change goes back to
    // tool 0, checks the selection tool and hides the chooser of the old one.
    stranky->setCurrentIndex(3);
    EXPECT_EQ(o.DrawingTool(), 0);
    EXPECT_TRUE(o.Akce(QStringLiteral("ActionNoSelect"))->isChecked());
    EXPECT_FALSE(vyber->isVisible());
}

TEST_F(NastrojeNavrhu, CtrlClickPlacesTheChosenItemAndStepsTheChooserOn)
{
    TFormSestE o(s);
    o.show();
    o.Akce(QStringLiteral("ActionDb"))->trigger();
    auto* vyber = o.findChild<QComboBox*>(QStringLiteral("CBVyberPrvku"));
    ASSERT_EQ(vyber->currentIndex(), 0);
    TOddil* telo = o.Papir()->GetOddil(2);
    // With Ctrl the tool stays armed and the chooser moves on, so repeated clicks lay out the
    // items one after another. With two items the choice runs 0, 1 and back to 0.
    QTest::mouseClick(telo, Qt::LeftButton, Qt::ControlModifier, {20, 10});
    EXPECT_EQ(vyber->currentIndex(), 1) << "the next item for the next click";
    EXPECT_EQ(o.DrawingTool(), 2000) << "Ctrl keeps the tool";
    QTest::mouseClick(telo, Qt::LeftButton, Qt::ControlModifier, {300, 10});
    EXPECT_EQ(vyber->currentIndex(), 0) << "after the last item the first";
    ASSERT_EQ(telo->PocetPrvku(), 2);
    // The element takes the item that was chosen at the time of the click; the chooser moves on
    // afterwards.
    EXPECT_EQ(telo->GetPrvek(0)->Ps()->Index, 0);
    EXPECT_EQ(telo->GetPrvek(1)->Ps()->Index, 1);
    // without Ctrl the selection tool comes back
    QTest::mouseClick(telo, Qt::LeftButton, {}, {500, 10});
    EXPECT_EQ(o.DrawingTool(), 0);
}

// The commands stand in a row of their own; the palette shows pictures and
// keeps to the height of its buttons, so that the sheet gets the window's height.
TEST_F(NastrojeNavrhu, TheCommandRowAndAPaletteOfPicturesLeaveTheSheetTheHeight)
{
    TFormSestE o(s);
    o.show();
    auto* prikazy = o.findChild<QToolBar*>(QStringLiteral("ToolBarPrikazu"));
    ASSERT_TRUE(prikazy);
    QStringList jmena;
    // Separators have no name of their own to compare, so they are left out and just the order of
    // the commands is checked.
    for (QAction* a : prikazy->actions())
        if (!a->isSeparator()) jmena << a->objectName();
    EXPECT_EQ(jmena, (QStringList{"ActionNew", "ActionSave", "ActionUndo", "ActionRedo", "ActionCut", "ActionCopy", "ActionPaste",
                                  "ActionDel", "ActionKonfPrv", "ActionPreview", "ActionPrint", "ActionKonfSest", "ActionKonfig",
                                  "ActionClose"}));
    auto* paleta = o.findChild<QTabWidget*>(QStringLiteral("PageControlPrv"));
    // Only actions that carry data are tools with a picture, so other buttons found inside the
    // palette are passed over.
    for (QToolButton* b : paleta->findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction()->data().isValid())
            EXPECT_FALSE(b->icon().isNull()) << b->defaultAction()->objectName().toStdString();
    EXPECT_LT(paleta->height(), 100);
    // The height is taken from the parent of the tree, the part of the window the tree sits in,
    // and must be more than half of the form.
    EXPECT_GT(o.Strom()->parentWidget()->height(), o.height() / 2) << "the sheet's part of the window";
    // the element's properties from the command: off without an element
    QAction* vlastnosti = o.Akce(QStringLiteral("ActionKonfPrv"));
    EXPECT_FALSE(vlastnosti->isEnabled());
    QTest::mouseClick(o.Papir()->GetOddil(0)->GetPrvek(0), Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(vlastnosti->isEnabled());
    // Declared ahead of the script that writes to it through a reference. The step closes the
    // dialog with reject, otherwise trigger below would never return.
    bool otevreno = false;
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        otevreno = dynamic_cast<TDlgKonfPrvku*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    vlastnosti->trigger();
    EXPECT_TRUE(otevreno);
}

TEST_F(NastrojeNavrhu, TheRightButtonOffersTheTemplatesCommands)
{
    TFormSestE o(s);
    auto* m = o.findChild<QMenu*>(QStringLiteral("PopupMenuFunkci"));
    ASSERT_TRUE(m);
    QStringList texty;
    // Separators are written as a dash, so the comparison covers the grouping as well as the
    // texts.
    for (QAction* a : m->actions()) texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texty, (QStringList{"Nová předloha...", "Uložit předlohu", "Uložit předlohu jako...", "-", "Úpravy", "-",
                                  "Náhled sestavy", "Tisk sestavy", "-", "Nastavení předlohy...", "Nastavení prostředí...", "-",
                                  "Konec oprav"}));
    QStringList upravy;
    // Position 4 counts the separator too: new, save, save as, the line, then "Úpravy" with its
    // submenu.
    for (QAction* a : m->actions().at(4)->menu()->actions()) upravy << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(upravy, (QStringList{"Vyrovnat vše do rastru", "Vyrovnat vybrané do rastru", "-", "Otočit předlohu o 90° vlevo",
                                   "Přesměrovat odkazy podle názvu"}));
    EXPECT_EQ(o.contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(NastrojeNavrhu, TheTreeShowsHiddenSectionsInItalicsAndTheSelectionInRed)
{
    // Set before the form is built, so that the tree is already there when the form is shown.
    Konfigurace().ShowTree = true;
    QStringList predloha = kZaklad;
    // A 0 in the fourth field hides section 3, the report end. The K line then puts a text into
    // that hidden section.
    predloha[3] = QStringLiteral("I,3,3,0,60,0");
    predloha << R"~(K,1,0,10,10,100,20,Arial,10,0,0,0,0,238,"Konec",0,0,0,"",0,"")~";
    s.setPredloha(predloha);
    TFormSestE o(s);
    o.show();
    QTreeWidget* strom = o.Strom();
    ASSERT_TRUE(strom && strom->isVisible());
    QTreeWidgetItem* koren = strom->topLevelItem(0);
    ASSERT_TRUE(koren);
    // Five fixed sections and a head and a foot for each of the two groups: 5 + 2 * 2 = 9.
    ASSERT_EQ(koren->childCount(), 9) << "every section, the hidden one too";
    QTreeWidgetItem* konec = nullptr;
    // The node is looked up by the section index it carries in its data, because its place in the
    // tree follows the page order and not that index.
    for (int i = 0; i < koren->childCount(); ++i)
        if (koren->child(i)->data(0, Qt::UserRole + 1).toInt() == 3)
            konec = koren->child(i);
    ASSERT_TRUE(konec);
    EXPECT_TRUE(konec->font(0).italic());
    EXPECT_TRUE(konec->font(0).bold());
    ASSERT_EQ(konec->childCount(), 1);
    EXPECT_TRUE(konec->child(0)->font(0).italic());
    QTreeWidgetItem* nadpis = koren->child(0)->child(0);
    EXPECT_NE(nadpis->foreground(0).color(), QColor(Qt::red));
    // pictures by kind: the text and the end's text alike, a section another
    auto obrazek = [](QTreeWidgetItem* i) { return i->icon(0).pixmap(16, 16).toImage(); };
    EXPECT_FALSE(nadpis->icon(0).isNull());
    EXPECT_EQ(obrazek(nadpis), obrazek(konec->child(0)));
    EXPECT_NE(obrazek(nadpis), obrazek(konec));
    EXPECT_FALSE(koren->icon(0).isNull());
    // The click is made on the paper, and the tree has to follow it: the node that was not red
    // before turns red.
    QTest::mouseClick(o.Papir()->GetOddil(0)->GetPrvek(0), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(nadpis->foreground(0).color(), QColor(Qt::red));
    {
        bool vlastnosti = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            vlastnosti = dynamic_cast<TDlgKonfPrvku*>(w) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        // Sends the signal a double click on the node would send. The call comes back after the
        // properties dialog has been closed by the queued step.
        emit strom->itemDoubleClicked(nadpis, 0);
        EXPECT_TRUE(vlastnosti) << "the element's node opens its properties";
    }
}

// ---------------------------------------------------------------- print

TEST_F(NastrojeNavrhu, PrintSendsTheDesignAsItStandsAndTheReportKeepsItsTemplate)
{
    testsupport::CupsServer cups;
    // The helper returns an empty text on success and the reason otherwise, so a machine that
    // cannot run the print server skips the test instead of failing it.
    if (const QString proc = cups.spust(); !proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    ASSERT_TRUE(cups.pridejFrontu(QStringLiteral("Navrh_laser")).isEmpty());
    // the print system's client keeps the server it first spoke to for the whole process
    if (!QPrinterInfo::availablePrinterNames().contains(QStringLiteral("Navrh_laser")))
        GTEST_SKIP() << "this process looked for printers before the test's print server ran";
    InstalujVystupySestavy();
    // Takes the report outputs out again on whichever way the test ends, also when an assertion
    // leaves it early. The form is created later, so it is destroyed before this runs.
    struct Odinstaluj {
        ~Odinstaluj() { VystupySestavy() = TVystupySestavy{}; }
    } odinstaluj;
    const QStringList pred = s.Predloha();
    TFormSestE o(s);
    o.show();
    o.Akce(QStringLiteral("ActionGrText"))->trigger();
    QTest::mouseClick(o.Papir()->GetOddil(0), Qt::LeftButton, {}, {40, 60});
    ASSERT_TRUE(o.AktivniPrvek());
    // Changed in the design and not saved. Finding this text in the print job shows that the open
    // design was printed and not the report's stored template.
    o.AktivniPrvek()->Ps()->setFormat(QStringLiteral("Přidaný řádek"));
    QAction* tisk = o.Akce(QStringLiteral("ActionPrint"));
    ASSERT_TRUE(tisk->isEnabled());
    tisk->trigger();
    const QList<QByteArray> ulohy = cups.ulohy(QStringLiteral("Navrh_laser"));
    ASSERT_EQ(ulohy.size(), 1) << odpovedi.texts().join('|').toStdString();
    // a queue without a driver is a text printer: it gets the page's character grid
    const QString text = codepage::decode(ulohy.first(), "CP1250");
    for (const char* co : {"Kontrolní opis", "Přidaný řádek"}) EXPECT_TRUE(text.contains(QString::fromUtf8(co))) << co << text.toStdString();
    EXPECT_EQ(s.Predloha(), pred) << "the report goes on with its own template";
    EXPECT_TRUE(tisk->isEnabled());
    // Printing is not saving: the design still counts as changed.
    EXPECT_TRUE(o.Zmena());
}

TEST_F(NastrojeNavrhu, AReportThatMayNotPrintKeepsPrintOff)
{
    s.FPrintDisabled = true;
    TFormSestE o(s);
    QAction* tisk = o.Akce(QStringLiteral("ActionPrint"));
    EXPECT_FALSE(tisk->isEnabled());
    // Triggering a disabled action does nothing, so no message may appear either.
    tisk->trigger();
    EXPECT_TRUE(odpovedi.texts().isEmpty());
}

// ---------------------------------------------------------------- data rows

struct DataNavrhu : NastrojeNavrhu, reporttest::ZdrojDb {};

TEST_F(DataNavrhu, TheDataButtonsWalkTheRowsAndTheSheetShowsEachRow)
{
    // RDB$DATABASE holds a single row, so each select yields one row and the union gives three
    // with known names.
    otevriRadky(QStringLiteral("select 1 as CISLO, 'Alfa' as NAZEV from RDB$DATABASE union all "
                               "select 2, 'Beta' from RDB$DATABASE union all select 3, 'Gama' from RDB$DATABASE"));
    TSestava r;
    r.setDataSource(&source);
    // Source, open and NastavSestavu must run in this order before the template is set, because
    // the template refers to the column NAZEV by its name.
    r.Bridge().Open();
    ASSERT_TRUE(r.NastavSestavu());
    r.setPredloha({kZaklad[0], kZaklad[1], kZaklad[2], kZaklad[3], kZaklad[4],
                   R"~(T,2,NAZEV,10,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~"});
    // The provider in force before the designer takes its place. The form lives in the block
    // below, so the check after the block sees what its destructor has put back.
    ReportDataProvider* predtim = dataProvider();
    {
        TFormSestE o(r);
        o.show();
        ASSERT_EQ(o.Papir()->GetOddil(2)->PocetPrvku(), 1);
        TSiReportElement* nazev = o.Papir()->GetOddil(2)->GetPrvek(0)->Ps();
        auto tlacitko = [&](const char* j) { return o.findChild<QToolButton*>(QString::fromLatin1(j)); };
        struct Krok {
            const char* tlacitko;
            const char* hodnota;
            bool zpet, dal;   // first/prior and next/last enabled afterwards
        };
        // The first step presses no button and checks the state on opening. The rest go next,
        // last, prior and first, so both ends and the middle row are reached and each button is
        // used once. At Alfa the way back is off, at Gama the way on.
        const Krok kroky[] = {
            {nullptr, "Alfa", false, true}, {"BtnN1", "Beta", true, true}, {"BtnL1", "Gama", true, false},
            {"BtnP1", "Beta", true, true},  {"BtnF1", "Alfa", false, true},
        };
        for (const Krok& k : kroky) {
            SCOPED_TRACE(k.hodnota);
            if (k.tlacitko) QTest::mouseClick(tlacitko(k.tlacitko), Qt::LeftButton);
            EXPECT_EQ(nazev->Text(), QString::fromLatin1(k.hodnota));
            // expressions computed meanwhile read the same row through the designer
            EXPECT_EQ(dataProvider(), &o);
            // An expression computed outside the sheet has to see the same row as the sheet, which
            // works only while the form is the data provider.
            EXPECT_EQ(VyrazJakoText(QStringLiteral("#NAZEV")), QString::fromLatin1(k.hodnota));
            EXPECT_EQ(tlacitko("BtnF1")->isEnabled(), k.zpet);
            EXPECT_EQ(tlacitko("BtnP1")->isEnabled(), k.zpet);
            EXPECT_EQ(tlacitko("BtnN1")->isEnabled(), k.dal);
            EXPECT_EQ(tlacitko("BtnL1")->isEnabled(), k.dal);
        }
        EXPECT_FALSE(o.Zmena()) << "walking the data changes no design";
    }
    EXPECT_EQ(dataProvider(), predtim) << "the report's own values after the designer";
}

// ---------------------------------------------------------------- units

TEST_F(NastrojeNavrhu, TheUnitBoxTurnsTheSizeFieldsAndThePositionIntoTheUnit)
{
    TFormSestE o(s);
    o.show();
    TSesPrvek* nadpis = o.Papir()->GetOddil(0)->GetPrvek(0);
    QTest::mouseClick(nadpis, Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(o.AktivniPrvek(), nadpis);
    auto* x = o.findChild<QLineEdit*>(QStringLiteral("EditX"));
    auto* w = o.findChild<QLineEdit*>(QStringLiteral("EditW"));
    QComboBox* jednotky = nullptr;
    // The form has further boxes of this name in dialogs that belong to it, so the one whose
    // window is the form itself is taken.
    for (QComboBox* cb : o.findChildren<QComboBox*>(QStringLiteral("ComboBoxUnits")))
        if (cb->window() == &o) jednotky = cb;
    ASSERT_TRUE(x && w && jednotky);
    EXPECT_EQ(x->text(), QStringLiteral("10"));
    EXPECT_EQ(w->text(), QStringLiteral("300"));
    const int kroky = o.Varianty().Count();
    jednotky->setCurrentIndex(1);
    // Changing the index by code does not emit activated, so the signal a user's choice would send
    // is added by hand.
    emit jednotky->activated(1);
    EXPECT_EQ(o.Jednotky(), 1);
    // 10 and 300 hundredths of an inch are 25.4 and 762 tenths of a millimetre; the first is shown
    // as 25.
    EXPECT_EQ(x->text(), QStringLiteral("25"));
    EXPECT_EQ(w->text(), QStringLiteral("762"));
    EXPECT_EQ(o.Varianty().Count(), kroky + 1) << "a unit change is a step of the history";
    // 508 tenths of a millimetre are two inches
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("508"));
    // The field takes effect on Return. 508 / 2.54 gives 200, so the element stores hundredths of
    // an inch whatever unit is shown.
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(nadpis->OLeft(), 200);
    // the mouse over the report start in centimetres
    QTest::mouseMove(o.Papir()->GetOddil(0), {60, 20});
    auto* xy = o.findChild<QLabel*>(QStringLiteral("PanelSouradnicXY"));
    ASSERT_TRUE(xy);
    EXPECT_TRUE(xy->text().endsWith(QStringLiteral("] cm"))) << xy->text().toStdString();
    o.AkceUlozit()->trigger();
    // The chosen unit is saved as a line of the template. The element's line keeps hundredths of
    // an inch, with the top of 10 and the width of 300 untouched by having been shown in another
    // unit.
    EXPECT_TRUE(s.Predloha().contains(QStringLiteral("I,5,1"))) << s.Predloha().join('\n').toStdString();
    EXPECT_TRUE(s.Predloha().filter(QStringLiteral("Kontrolní opis")).value(0).startsWith(QStringLiteral("Z,1,0,200,10,300,30")));
}

TEST(NavrhSouradnice, ThePositionPanelWritesEachUnitAsItsOwn)
{
    // This test has no fixture, so it saves the shared page settings itself and puts them back at
    // its end.
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    s.setPredloha(kZaklad);
    struct Pripad {
        int jednotky;
        // The panel text for 2.54 by 1.27 inches: times 2.54 is 6.45 and 3.23 cm, times 6 is 15.2
        // and 7.6 pica, times 72 is 183 and 91 points. In twips 3657.6 and 1828.8 are given to the
        // nearest ten. The padding blanks are part of the text.
        const char* text;
    };
    // 254 and 127 hundredths of an inch
    const Pripad pripady[] = {{0, "[ 2.54; 1.27] inch"}, {1, "[ 6.45; 3.23] cm"}, {2, "[ 15.2;  7.6] pica"},
                              {3, "[  183;   91] point"}, {4, "[ 3660; 1830] twip"}};
    TFormSestE o(s);
    auto* xy = o.findChild<QLabel*>(QStringLiteral("PanelSouradnicXY"));
    for (const Pripad& c : pripady) {
        o.NastavJednotky(c.jednotky);
        o.SestEEventSou(udalostnavrhu::PolohaKurzoru, 254, 127);
        EXPECT_EQ(xy->text(), QString::fromLatin1(c.text)) << c.jednotky;
    }
    // A position of -1, -1 means the mouse is over no section and empties the panel.
    o.SestEEventSou(udalostnavrhu::PolohaKurzoru, -1, -1);
    EXPECT_TRUE(xy->text().isEmpty());
    NastaveniStrany = puvodni;
}

// ---------------------------------------------------------------- references

TEST_F(NastrojeNavrhu, RedirectingTurnsNumbersIntoNamesUnlessFunctionNamesRepeat)
{
    // The second round adds a function SOUCET next to Soucet. The two differ only in case and
    // count as the same name, so a reference by name could not tell them apart.
    for (bool dvojice : {false, true}) {
        SCOPED_TRACE(dvojice);
        QStringList predloha = kZaklad;
        predloha << R"~(F,0,Soucet,"Součet",0,"",0,"#CENA",0,10,2,2)~";
        if (dvojice) predloha << R"~(F,1,SOUCET,"Druhý součet",0,"",0,"#CENA",0,10,2,2)~";
        // The first line refers to item 1 by number and becomes CENA, since the items are CISLO
        // and CENA. The second refers to function 0 and becomes Soucet when that name is unique.
        predloha << R"~(T,2,1,10,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~"
                 << R"~(T,6,0,200,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~";
        s.setPredloha(predloha);
        odpovedi.clear();
        TFormSestE o(s);
        o.Akce(QStringLiteral("ActionReferText"))->trigger();
        EXPECT_EQ(odpovedi.texts(), dvojice ? QStringList{"Pojmenování funkcí není jednoznačné."} : QStringList{});
        o.AkceUlozit()->trigger();
        const QStringList telo = s.Predloha().filter(QRegularExpression(QStringLiteral("^T,")));
        // Item names are not affected by the clash, so this reference is turned into a name in
        // both rounds. The function reference stays a number in the second one.
        EXPECT_TRUE(telo.filter(QRegularExpression(QStringLiteral("^T,2,CENA,10,"))).size() == 1) << telo.join('\n').toStdString();
        EXPECT_EQ(telo.filter(QRegularExpression(QStringLiteral("^T,6,Soucet,200,"))).size(), dvojice ? 0 : 1)
            << telo.join('\n').toStdString();
    }
}

// ---------------------------------------------------------------- font and barcode

TEST_F(NastrojeNavrhu, TheFontButtonGivesEveryTextOfTheSelectionTheFont)
{
    s.setPredloha(kZaklad + QStringList{R"~(Z,1,0,10,50,100,20,Arial,10,0,0,0,0,238,"Druhý",0,0,0,"",0,"")~",
                                        R"~(Z,7,0,10,80,200,3,Arial,1,0,0,0,15,0)~"});
    TFormSestE o(s);
    o.show();
    TOddil* zacatek = o.Papir()->GetOddil(0);
    ASSERT_EQ(zacatek->PocetPrvku(), 3);
    TSesPrvek *nadpis = zacatek->GetPrvek(0), *druhy = zacatek->GetPrvek(1), *cara = zacatek->GetPrvek(2);
    QTest::mouseClick(nadpis, Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(druhy, Qt::LeftButton, Qt::ControlModifier, {5, 5});
    // The line is only 3 high, so the click has to land at y = 1 to hit it.
    QTest::mouseClick(cara, Qt::LeftButton, Qt::ControlModifier, {5, 1});
    ASSERT_EQ(o.PocetVybr(), 3);
    // The line's fields before the change. It is selected together with the texts, so it would
    // show if the font were applied to a kind that has none.
    const QString caraPred = pole(cara).join(',');
    auto* pismo = o.findChild<QToolButton*>(QStringLiteral("SBPismo"));
    ASSERT_TRUE(pismo);
    {
        testsupport::ModalniSkript skript;
        // The step runs inside the click on the font button further down. The same dialog as for
        // the properties is used, reduced to the font page.
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->StrankaVidet(TDlgKonfPrvku::StrPismo));
            EXPECT_FALSE(d->StrankaVidet(TDlgKonfPrvku::StrZakladni));
            d->CBBold->setChecked(true);
            d->CBVyska->setCurrentText(QStringLiteral("12"));
            d->accept();
        });
        QTest::mouseClick(pismo, Qt::LeftButton);
    }
    for (TSesPrvek* t : {nadpis, druhy}) {
        EXPECT_TRUE(t->Ps()->OFnt.font.bold());
        EXPECT_EQ(t->Ps()->OFnt.font.pointSize(), 12);
    }
    EXPECT_EQ(pole(cara).join(','), caraPred) << "a line has no font";
    // The whole selection is changed in one named step, which a single undo can take back.
    EXPECT_EQ(o.Varianty().HintUndo(), QStringLiteral("Zrušit změna písma"));
}

TEST_F(NastrojeNavrhu, TheBarcodeDialogShowsAndKeepsKindWidthAndText)
{
    // kind 30 is beyond the list, module width 32 is 4,00
    s.setPredloha(kZaklad + QStringList{R"~(T,12,0,10,0,300,40,,32,0,30,0,15,0,"#CISLO",0,0,0,"",0,"")~"});
    TFormSestE o(s);
    o.show();
    TSesPrvek* kod = o.Papir()->GetOddil(2)->GetPrvek(0);
    ASSERT_EQ(kod->Typ(), 12);
    // Remembered before the dialog opens. The dialog is accepted without touching the width, so
    // the value must come back unchanged although 32 is out of the ordinary.
    const int sirka = kod->Ps()->SirkaCary();
    QTest::mouseClick(kod, Qt::LeftButton, {}, {5, 5});
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = dynamic_cast<TDlgKonfPrvku*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->StrankaVidet(TDlgKonfPrvku::StrKod));
            // A kind the list does not have is shown as EAN 13. Accepting the dialog stores what
            // was shown, so the 30 of the template becomes 14.
            EXPECT_EQ(d->CBBcTypBarCode->currentText(), QStringLiteral("EAN 13"));
            EXPECT_EQ(d->EditBcBarText->text(), QStringLiteral("#CISLO"));
            EXPECT_EQ(d->EdBcS->text(), QStringLiteral("300"));
            d->EdBcL->setText(QStringLiteral("40"));
            d->EditBcBarText->setText(QStringLiteral("#CENA"));
            d->accept();
        });
        // The double click opens the properties and returns after the queued step has accepted
        // them.
        QTest::mouseDClick(kod, Qt::LeftButton, {}, {20, 10});
    }
    EXPECT_EQ(kod->OLeft(), 40);
    EXPECT_EQ(kod->Ps()->Format(), QStringLiteral("#CENA"));
    EXPECT_EQ(kod->Ps()->StylCary(), int(14)) << "EAN 13 taken";
    EXPECT_EQ(kod->Ps()->SirkaCary(), sirka) << "the module width kept";
    EXPECT_EQ(o.Varianty().HintUndo(), QStringLiteral("Zrušit nastavení prvku"));
}

// ---------------------------------------------------------------- tool panels

struct PanelyNavrhu : NastrojeNavrhu {
    // Empty until otevri is called, and the helpers below use it without a check, so a test has to
    // call otevri first.
    std::unique_ptr<TFormSestE> o;
    void otevri(const QStringList& prvky)
    {
        s.setPredloha(kZaklad + prvky);
        o = std::make_unique<TFormSestE>(s);
        o->show();
    }
    // The form goes first, while the settings it works with are still those of the test. The base
    // then restores them.
    void TearDown() override
    {
        o.reset();
        NastrojeNavrhu::TearDown();
    }
    // Element 0 is the text of the base template, so the elements a test passes to otevri start at
    // 1.
    TSesPrvek* prvekZ(int i) const { return o->Papir()->GetOddil(0)->GetPrvek(i); }
    template <class T>
    T* ovladac(const char* jmeno) const
    {
        return o->findChild<T*>(QString::fromLatin1(jmeno));
    }
    // Asks about real visibility, so a panel on a hidden parent counts as not shown. The panel
    // must exist, as a name that is not found gives null.
    bool videt(const char* panel) const { return ovladac<QWidget>(panel)->isVisible(); }
    // Selects as a user would: the index is set first and activated is emitted by hand, because Qt
    // does not send it for a change made by code.
    void vyber(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(PanelyNavrhu, EachGraphicKindShowsItsOwnPanelAndShowingChangesNothing)
{
    otevri({R"~(Z,7,0,10,50,200,3,,1,0,0,2,15,0,"",0,0,0,"",0,"")~",
            R"~(Z,8,0,10,60,100,40,,1,0,0,15,12,0,"",0,0,0,"",0,"")~",
            R"~(Z,11,0,120,60,100,40,,1,0,0,0,15,0,"logo.bmp",0,0,0,"",0,"")~",
            R"~(Z,12,0,240,60,100,40,,8,0,14,0,15,0,"#CISLO",0,0,0,"",0,"")~",
            R"~(Z,13,2,360,60,100,40,,1,0,0,0,15,3,"",0,0,0,"",0,"")~"});
    // In the same order as the element lines above, so element i + 1 belongs to panel i.
    const char* const panely[] = {"PanelCary", "PanelObdelniky", "PanelObraz", "PanelBarCode", "PanelPaintBox"};
    // Steps and design before the clicks. Filling a panel sets its widgets, and this must not be
    // taken for an edit by the user.
    const int kroky = o->Varianty().Count();
    const QStringList pred = o->NavrhDoRadku();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(panely[i]);
        QTest::mouseClick(prvekZ(i + 1), Qt::LeftButton, {}, {5, 1});
        ASSERT_EQ(o->AktivniPrvek(), prvekZ(i + 1));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(videt(panely[j]), i == j) << panely[j];
        EXPECT_FALSE(videt("PanelTexty"));
    }
    // The drawing area was clicked last. Its index 2 and zoom 3 come from its template line, and
    // the picture's file name is still in its box although that panel is hidden by now.
    EXPECT_EQ(ovladac<QLineEdit>("EPaintBoxIndex")->text(), QStringLiteral("2"));
    EXPECT_EQ(ovladac<QLineEdit>("EPaintBoxZoom")->text(), QStringLiteral("3"));
    EXPECT_EQ(ovladac<QComboBox>("CBObrazFile")->currentText(), QStringLiteral("logo.bmp"));
    EXPECT_EQ(o->Varianty().Count(), kroky);
    EXPECT_EQ(o->NavrhDoRadku(), pred);
    // A click on the empty part of section 3 drops the selection, and with it the panels.
    QTest::mouseClick(o->Papir()->GetOddil(3), Qt::LeftButton, {}, {300, 5});
    for (const char* p : panely) EXPECT_FALSE(videt(p)) << p;
}

TEST_F(PanelyNavrhu, TheLinePanelSetsLinesColourWidthAndAWideLineIsSolid)
{
    otevri({R"~(Z,7,0,10,50,200,3,,1,0,2,2,15,0,"",0,0,0,"",0,"")~"});
    TSesPrvek* cara = prvekZ(1);
    QTest::mouseClick(cara, Qt::LeftButton, {}, {5, 1});
    EXPECT_EQ(ovladac<QComboBox>("CBStylCary")->currentText(), QStringLiteral("tečkovaná"));
    QTest::mouseClick(ovladac<QToolButton>("SBCar4"), Qt::LeftButton);
    vyber(ovladac<QComboBox>("CBBarvaCary"), QStringLiteral("červená"));
    ovladac<QSpinBox>("SBSirkaCary")->setValue(3);
    const TSiReportElement& e = *cara->Ps();
    // The edge buttons add bits: the template gave 2 and the fourth button adds 8, so both are
    // set.
    EXPECT_EQ(e.FOkraj, 2 | 8);
    EXPECT_EQ(e.FBarvaCary, VratBarvu(9));
    EXPECT_EQ(e.SirkaCary(), 3);
    // The line began dotted, with style 2. Setting a width of 3 makes it solid, and the style box
    // has to follow without being touched.
    EXPECT_EQ(e.StylCary(), 0);
    EXPECT_EQ(ovladac<QComboBox>("CBStylCary")->currentText(), QStringLiteral("plná"));
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit nastavení prvku"));
}

TEST_F(PanelyNavrhu, TheShapePanelChangesEveryShapeOfTheSelectionAndKeepsAnOwnColour)
{
    // The first shape has the fill 1193046, which is hexadecimal 123456 and not a colour of the
    // list, so the box shows "jiná barva...". The last element is a text, put into the selection
    // to show that it is passed over.
    otevri({R"~(Z,8,0,10,60,100,40,,1,0,0,15,1193046,0,"",0,0,0,"",0,"")~",
            R"~(Z,9,0,120,60,100,40,,1,0,0,15,15,0,"",0,0,0,"",0,"")~",
            R"~(Z,10,0,240,60,100,40,,1,0,0,15,15,0,"",0,0,0,"",0,"")~",
            R"~(Z,1,0,360,60,100,20,Arial,10,0,0,0,0,238,"Text",0,0,0,"",0,"")~"});
    QTest::mouseClick(prvekZ(1), Qt::LeftButton, {}, {5, 5});
    auto* vypln = ovladac<QComboBox>("CBRamBarvaVypl");
    EXPECT_EQ(vypln->currentText(), QStringLiteral("jiná barva..."));
    for (int i = 2; i <= 4; ++i) QTest::mouseClick(prvekZ(i), Qt::LeftButton, Qt::ControlModifier, {5, 5});
    ASSERT_EQ(o->PocetVybr(), 4);
    vyber(ovladac<QComboBox>("CBRamStyl"), QStringLiteral("svislé"));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(prvekZ(i)->Ps()->FStylVypl, 3) << i;
    vyber(vypln, QStringLiteral("žlutá"));
    EXPECT_EQ(prvekZ(2)->Ps()->FBarvaVypl, VratBarvu(11));
    // The own colour was remembered when the first shape was shown. Choosing the entry again after
    // yellow brings that colour back and gives it to the three shapes, not only to the one it came
    // from.
    vyber(vypln, QStringLiteral("jiná barva..."));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(prvekZ(i)->Ps()->FBarvaVypl, 1193046u) << i;
    EXPECT_EQ(prvekZ(4)->Ps()->FStylVypl, 0) << "a text is no shape";
}

TEST_F(PanelyNavrhu, PictureBarcodeAndDrawingAreaOptionsChangeTheActiveElement)
{
    otevri({R"~(Z,11,0,120,60,100,40,,1,0,0,0,15,0,"logo.bmp",0,0,0,"",0,"")~",
            R"~(Z,12,0,240,60,100,40,,8,0,14,0,15,0,"#CISLO",0,0,0,"",0,"")~",
            R"~(Z,13,2,360,60,100,40,,1,0,0,0,15,3,"",0,0,0,"",0,"")~"});
    QTest::mouseClick(prvekZ(1), Qt::LeftButton, {}, {5, 5});
    auto* pomer = ovladac<QCheckBox>("CBObrPomer");
    // The aspect ratio has no meaning without stretching, so its box stays hidden until the other
    // is ticked.
    EXPECT_FALSE(pomer->isVisible());
    QTest::mouseClick(ovladac<QCheckBox>("CBObrStretch"), Qt::LeftButton, {}, {4, 4});
    EXPECT_TRUE(prvekZ(1)->Ps()->Stretch());
    EXPECT_TRUE(pomer->isVisible()) << "the aspect ratio goes with stretching";

    QTest::mouseClick(prvekZ(2), Qt::LeftButton, {}, {5, 5});
    // The position in the list is the barcode kind that gets stored, so entry 13 must give
    // StylCary 13.
    vyber(ovladac<QComboBox>("CBTypBarCode"), ovladac<QComboBox>("CBTypBarCode")->itemText(13));
    EXPECT_EQ(prvekZ(2)->Ps()->StylCary(), 13);
    auto* text = ovladac<QLineEdit>("EditBarText");
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("#CENA"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(prvekZ(2)->Ps()->Format(), QStringLiteral("#CENA"));
    EXPECT_EQ(o->Varianty().HintUndo(), QStringLiteral("Zrušit změna textu"));

    QTest::mouseClick(prvekZ(3), Qt::LeftButton, {}, {5, 5});
    auto* index = ovladac<QLineEdit>("EPaintBoxIndex");
    auto* zoom = ovladac<QLineEdit>("EPaintBoxZoom");
    index->setText(QStringLiteral("4"));
    zoom->setText(QStringLiteral("x"));
    // setText does not report an end of editing, so the signal is sent by hand once both fields
    // are filled. One signal is enough: the index 4 is taken together with the zoom.
    emit zoom->editingFinished();
    const TSiReportElement& e = *prvekZ(3)->Ps();
    EXPECT_EQ(e.Index, 4);
    EXPECT_EQ(e.FStylVypl, 1) << "a zoom that is no number is 1";
    EXPECT_TRUE(e.LsPh());
    o->AkceUlozit()->trigger();
    // The saved template still has the picture, the barcode and the drawing area after the edits.
    EXPECT_EQ(s.Predloha().filter(QRegularExpression(QStringLiteral("^Z,(11|12|13),"))).size(), 3);
}

// ---------------------------------------------------------------- rulers and background

TEST_F(NastrojeNavrhu, RulersListTheVisibleSectionsInPageOrderAndTheBackgroundLiesAsPrinted)
{
    // The rulers are switched on before the form is built; later changes need NastavRastry, as the
    // end of this test shows.
    Konfigurace().ShowRulLR = true;
    Konfigurace().ShowRulTB = true;
    // the report end hidden; two groups with their heads 30 and feet 20 high
    QStringList predloha = kZaklad;
    predloha[3] = QStringLiteral("I,3,3,0,60,0");
    s.setPredloha(predloha);
    TFormSestE o(s);
    o.show();
    const auto& r = o.Pravitka();
    for (TPravitko* p : r) EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
    std::vector<int> poradi;
    for (const TPravitkoOdd& x : r[0]->Oddily()) poradi.push_back(x.OddIndex);
    // Group heads are numbered 5 and 7 and feet 6 and 8. The order is start, page head, heads,
    // body, feet from the inner group outwards, and the page foot; section 3 is missing because it
    // is hidden.
    EXPECT_EQ(poradi, (std::vector<int>{0, 1, 5, 7, 2, 8, 6, 4})) << "heads in group order, feet in reverse";
    EXPECT_EQ(r[1]->Oddily().size(), poradi.size());
    EXPECT_TRUE(r[3]->isVisible());

    // the page's origin seen from each band: margins 50 and 70, the foot aligned to the paper's bottom
    const std::vector<std::pair<int, int>> pocatky = {{0, -70}, {1, -170}, {5, -250}, {7, -280}, {2, -310},
                                                      {8, -350}, {6, -370}, {4, 40 + 70 - 1169}};
    // Each band sees the paper shifted up by the top margin and the bands above it: section 1 lies
    // under 70 + 100, section 5 under 80 more, which gives -250. The page foot is measured from
    // below instead: 40 high and 70 above the edge, so 110 - 1169 = -1059.
    for (const auto& [oddil, y] : pocatky) {
        const TOddil* odd = nullptr;
        // Sections are looked up by their index, since their position on the paper is a different
        // number. The pointer is cleared for each pair, so a missing section fails the test.
        for (int i = 0; i < o.Papir()->PocetOddilu(); ++i)
            if (o.Papir()->GetOddil(i)->IndexOdd() == oddil) odd = o.Papir()->GetOddil(i);
        ASSERT_TRUE(odd) << oddil;
        EXPECT_EQ(odd->PocatekPozadi(), QPoint(-50, y)) << oddil;
        EXPECT_EQ(odd->ObdelnikPozadi(), QRect(0, 0, 826, 1169)) << "the whole paper";
    }

    // the settings off hide them
    Konfigurace().ShowRulLR = false;
    Konfigurace().ShowRulTB = false;
    // Changing the settings does nothing by itself; this call applies them. The rulers are then
    // hidden and their section lists emptied.
    o.NastavRastry();
    for (TPravitko* p : r) EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(r[0]->Oddily().empty());
}

TEST_F(PanelyNavrhu, ARichTextItemHasItsOwnPanelInsteadOfTheTextPanel)
{
    otevri({R"~(Z,2,CISLO,10,50,200,40,Arial,10,0,0,8,0,238,"",0,0,0,"",0,"")~",
            R"~(Z,2,CENA,10,100,200,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~"});
    QTest::mouseClick(prvekZ(1), Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(videt("PanelRtf"));
    EXPECT_FALSE(videt("PanelTexty"));
    QTest::mouseClick(ovladac<QToolButton>("SBCarR2"), Qt::LeftButton);
    QTest::mouseClick(ovladac<QCheckBox>("CbPromVys"), Qt::LeftButton, {}, {4, 4});
    const TSiReportElement& e = *prvekZ(1)->Ps();
    // The low four bits are the edges; the mask leaves out the other flags kept in the same field.
    // The second edge button sets the bit 2.
    EXPECT_EQ(e.FOkraj & 15, 2);
    EXPECT_TRUE(e.VariableHeight());
    // Editing edges and variable height must leave the item a rich text, or it would lose this
    // panel.
    EXPECT_TRUE(e.IsRTF());
    QTest::mouseClick(prvekZ(2), Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(videt("PanelRtf"));
    EXPECT_TRUE(videt("PanelTexty")) << "a plain item keeps the text panel";
}

} // namespace nastroje_test
