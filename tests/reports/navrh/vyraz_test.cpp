// The expression builder and the function parameters dialog, worked through
// their widgets.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "platform/ui.h"
#include "reports/navrh/tfunkcedlg.h"
#include "reports/navrh/tsestfneditvyraz.h"
#include "reports/tsestava.h"
#include "reports/vyraz.h"
#include "support/modalni.h"

namespace {

// Drives the expression builder and the function dialog through simulated clicks and keys, then
// checks the resulting text, caret position, messages and stored parameters. The fixture fills a
// report with 120 items, two parameters and a template holding one function, and hands the report
// and its function list to the builder. Tests pick a row in a numbered list and press the insert
// button, which puts the reference or pattern at the caret. Messages raised by the builder are
// collected in the responder, so it must exist before a check is run. Members are destroyed in
// reverse order, so the report outlives the dialog that was given its address.
struct Vyraz : ::testing::Test {
    TSestava s;
    ui::Responder odpovedi;
    TSest_FnEditVyraz d;
    void SetUp() override
    {
        QStringList nazvy;
        for (int i = 1; i <= 120; ++i) nazvy << QStringLiteral("POL%1").arg(i);
        s.NastavNazvyPolozek(nazvy);
        s.setParametry({QStringLiteral("Sestava#1"), QStringLiteral("10")});
        s.setPredloha({QStringLiteral("I,4,0,\"#1\",1,30,1,20,0"), QStringLiteral("I,4,1,\"#2\",1,30,1,20,0"),
                       QStringLiteral("F,0,SUMA,\"Součet\",0,\"0\",0,\"#2\",2,15,2,2")});
        // Comes after the items, parameters and template are set, because the lists the tests read
        // are made from them.
        d.Nastav(&s, &s.Funkce, false, false);
        d.show();
    }
    // Selects a row the way a user would, so the dialog's own reaction to the click, such as
    // enabling the insert button, is exercised too.
    void klikniRadek(int seznam, int radek)
    {
        QListWidget* l = d.Seznam(seznam);
        // Without scrolling, the rectangle of a far row such as 119 lies outside the visible area
        // and the click would miss it.
        l->scrollToItem(l->item(radek));
        // Item views take mouse events on their viewport, and visualItemRect is in viewport
        // coordinates as well.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(radek)).center());
    }
    void vloz() { QTest::mouseClick(d.ButtonVlozit, Qt::LeftButton); }
    static QStringList texty(QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
};

} // namespace

TEST_F(Vyraz, ListsOfReferencesAndFunctions)
{
    EXPECT_EQ(d.windowTitle(), "Tvorba výrazu pro výpočet funkce");
    ASSERT_EQ(d.Seznam(1)->count(), 120);
    // The reference is padded to four characters: "#1" gets two spaces, while "#120" fills the
    // width and the name follows at once.
    EXPECT_EQ(d.Seznam(1)->item(0)->text(), "#1  POL1");
    EXPECT_EQ(d.Seznam(1)->item(119)->text(), "#120POL120");
    EXPECT_EQ(texty(d.Seznam(2)), (QStringList{"&1  Parametr 1", "&2  Parametr 2"}));
    // The numbering has a gap: %5 is not offered, so a row's index does not give its number.
    EXPECT_EQ(texty(d.Seznam(3)),
              (QStringList{"%1  Datum tisku", "%2  Čas tisku", "%3  Číslo řádku", "%4  Číslo stránky",
                           "%6  Číslo ř. ve sk.1", "%7  Číslo skupiny 1", "%8  Číslo ř. ve sk.2", "%9  Číslo skupiny 2"}));
    EXPECT_EQ(texty(d.Seznam(4)), QStringList{"@1  SUMA"});
    EXPECT_EQ(d.Seznam(5)->count(), 17);
    EXPECT_EQ(d.Seznam(6)->item(2)->text(), "SUBSTR(,,)");
    EXPECT_EQ(texty(d.Seznam(8)), (QStringList{"IIF(,,)", "ISNULL()"}));
    EXPECT_FALSE(d.ButtonVlozit->isEnabled());

    TSestDetail detail;
    TSest_FnEditVyraz dd;
    // With a detail and both flags true, references go by name from the start, the function list
    // is disabled and just the first three system values remain.
    dd.Nastav(&detail, &detail.Funkce, true, true);
    EXPECT_EQ(texty(dd.Seznam(3)), (QStringList{"%1  Datum tisku", "%2  Čas tisku", "%3  Číslo řádku"}));
    EXPECT_TRUE(dd.CBPodle->isChecked());
    EXPECT_FALSE(dd.Seznam(4)->isEnabled());
}

TEST_F(Vyraz, InsertingPatternsReferencesAndOperators)
{
    d.setVyraz(QStringLiteral("abc"));
    d.EditVyraz->setFocus();
    d.EditVyraz->setCursorPosition(2);
    klikniRadek(6, 2);
    EXPECT_TRUE(d.ButtonVlozit->isEnabled());
    vloz();
    EXPECT_EQ(d.Vyraz(), "abSUBSTR(,,)c");
    // The caret was at 2 and "SUBSTR(" has seven characters, so it lands on 9; the label counts
    // from one and shows 10.
    EXPECT_EQ(d.EditVyraz->cursorPosition(), 9);   // just behind the opening bracket
    EXPECT_EQ(d.LabelPosition->text(), "10");
    EXPECT_FALSE(d.ButtonVlozit->isEnabled());
    vloz();   // nothing chosen: nothing inserted
    EXPECT_EQ(d.Vyraz(), "abSUBSTR(,,)c");

    // the last of 120 items, by number and by name; a selection is replaced
    d.setVyraz(QStringLiteral("X+Y"));
    // Selects the "Y". The four characters of "#120" replace it from position 2, which leaves the
    // caret at 6.
    d.EditVyraz->setSelection(2, 1);
    klikniRadek(1, 119);
    vloz();
    EXPECT_EQ(d.Vyraz(), "X+#120");
    EXPECT_EQ(d.EditVyraz->cursorPosition(), 6);
    // Switches references to names. Items and functions follow it, but the parameter inserted
    // below still goes in by number, as "&2".
    QTest::mouseClick(d.CBPodle, Qt::LeftButton);
    d.setVyraz(QString());
    klikniRadek(1, 119);
    vloz();
    klikniRadek(4, 0);
    vloz();
    klikniRadek(2, 1);
    vloz();
    EXPECT_EQ(d.Vyraz(), "#POL120@SUMA&2");

    d.setVyraz(QStringLiteral("#1"));
    d.EditVyraz->setCursorPosition(2);
    QTest::mouseClick(d.findChild<QPushButton*>("SBOperator10"), Qt::LeftButton);   // "<>"
    QTest::mouseClick(d.findChild<QPushButton*>("SBOperator16"), Qt::LeftButton);   // " IN "
    EXPECT_EQ(d.Vyraz(), "#1<> IN[]");
    // Here the caret ends behind both brackets, at the end of the nine characters, not inside them
    // as with SUBSTR.
    EXPECT_EQ(d.EditVyraz->cursorPosition(), 9);
}

TEST(VyrazDlouhy, ItemsFromAThousandOnAreReferredToByName)
{
    TSestava s;
    QStringList nazvy;
    for (int i = 1; i <= 1005; ++i) nazvy << QStringLiteral("POL%1").arg(i);
    s.NastavNazvyPolozek(nazvy);
    ui::Responder odpovedi;
    TSest_FnEditVyraz d;
    d.Nastav(&s, &s.Funkce, false, false);
    d.show();
    QListWidget* l = d.Seznam(1);
    EXPECT_EQ(l->item(1004)->text(), "#1005POL1005");
    // not "#100" and then a stray digit: the number as long as it is, or the name where the language reads no more
    d.setVyraz(QString());
    // Row 998 is item 999, the last with a three-digit number; row 1004 is item 1005, which goes
    // in by name although the name option was not clicked.
    l->scrollToItem(l->item(998));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(998)).center());
    QTest::mouseClick(d.ButtonVlozit, Qt::LeftButton);
    QTest::keyClick(d.EditVyraz, '+');
    l->scrollToItem(l->item(1004));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1004)).center());
    QTest::mouseClick(d.ButtonVlozit, Qt::LeftButton);
    EXPECT_EQ(d.Vyraz(), "#999+#POL1005");
    QTest::mouseClick(d.ButtonKontrola, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Výraz je v pořádku.")));
}

TEST_F(Vyraz, CheckTellsTheCompilersAnswer)
{
    // The failing cases are a missing operand, an unknown item name and an unclosed bracket.
    struct {
        const char* vyraz;
        bool ok;
    } pripady[] = {{"SUBSTR('abc',1,2)", true}, {"#120+#POL3*@SUMA", true}, {"1+", false},
                   {"#XYZ+1", false},            {"LEFT('a',1", false}};
    for (const auto& p : pripady) {
        // Drops the previous case's message, so that exactly one is expected each time.
        odpovedi.clear();
        d.setVyraz(QString::fromUtf8(p.vyraz));
        QTest::mouseClick(d.ButtonKontrola, Qt::LeftButton);
        ASSERT_EQ(odpovedi.messages().size(), 1u) << p.vyraz;
        const ui::Record& r = odpovedi.messages().front();
        if (p.ok) {
            EXPECT_EQ(r.text, "Výraz je v pořádku.") << p.vyraz;
            continue;
        }
        TCalcType v;
        int pozice = 0;
        // Compiles the same text directly, with the report registered as data provider, to obtain
        // the error position the dialog should report.
        s.registerProvider();
        ASSERT_NE(PrelozVyraz(QString::fromUtf8(p.vyraz), v, pozice), 0);
        releaseDataProvider(&s);
        EXPECT_EQ(r.caption, "Chyba") << p.vyraz;
        EXPECT_TRUE(r.text.startsWith("Chyba : \"")) << r.text.toStdString();
        // The compiler's position counts from zero and the message from one, whereas the caret is
        // set to the zero-based value.
        EXPECT_TRUE(r.text.endsWith(QStringLiteral("\" na pozici %1").arg(pozice + 1))) << r.text.toStdString();
        EXPECT_EQ(d.EditVyraz->cursorPosition(), pozice) << p.vyraz;
        EXPECT_FALSE(d.EditVyraz->hasSelectedText());
    }
    EXPECT_EQ(dataProvider(), nullptr);   // the check leaves the evaluator as it found it
}

TEST_F(Vyraz, AHundredThousandCharacterExpressionStaysWhole)
{
    // Grows by two characters from one, so it stops at 100,001.
    QString dlouhy = QStringLiteral("1");
    while (dlouhy.size() < 100'000) dlouhy += QStringLiteral("+1");
    d.setVyraz(dlouhy);
    EXPECT_EQ(d.Vyraz(), dlouhy);
    QTest::mouseClick(d.ButtonKontrola, Qt::LeftButton);
    // Just the number of messages is checked; whether so long an expression compiles is left open.
    EXPECT_EQ(odpovedi.messages().size(), 1u);
    EXPECT_EQ(d.Vyraz(), dlouhy);
}

TEST(FunkceDlg, ParametersBackIntoTheFunction)
{
    TSestava s;
    TRadekFunkce f(1);
    f.SetParametry(QStringLiteral("SUMA"), QStringLiteral("Součet"), QStringLiteral("#1"), 0, QStringLiteral("0"), 0, 2, 15,
                   2, 2);
    testsupport::ModalniSkript skript;
    // Queued before EditujFunkci is called, since that call returns only after the dialog is
    // closed.
    skript.pak([](QWidget* w) {
        auto* d = dynamic_cast<TFunkceDlg*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Nastavení parametrů funkce");
        EXPECT_EQ(d->CBFnPhn->count(), 4);
        EXPECT_EQ(d->CBFnPhn->itemText(3), "Skupiny 2");
        EXPECT_TRUE(d->PanelNumeric->isVisible());
        EXPECT_EQ(d->EditFnSir->text(), "15");
        testsupport::pis(d->EditFnNaz, QStringLiteral("X"));
        d->EditFnSir->selectAll();
        QTest::keyClicks(d->EditFnSir, "abc");
        d->EditFnDes->selectAll();
        QTest::keyClicks(d->EditFnDes, "3");
        d->CBFnTyp->setFocus();
        QTest::keyClick(d->CBFnTyp, Qt::Key_Down);
        EXPECT_FALSE(d->PanelNumeric->isVisible());
        // End picks the last of the four entries, index 3, which comes back as phn 3.
        QTest::keyClick(d->CBFnPhn, Qt::Key_End);
        QTest::mouseClick(d->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    EXPECT_EQ(EditujFunkci(nullptr, &s, &s.Funkce, false, 2, f), 1);
    QString naz, pop, vyr, poh;
    int typ, phn, dzp, sir, des, frm;
    f.GetParametry(naz, pop, vyr, typ, poh, phn, dzp, sir, des, frm);
    EXPECT_EQ(naz, "SUMAX");
    EXPECT_EQ(typ, 1);
    EXPECT_EQ(sir, 15);   // "abc" keeps the width
    EXPECT_EQ(des, 3);
    EXPECT_EQ(dzp, 2);    // hidden with the numeric options, still written back
    EXPECT_EQ(phn, 3);

    skript.pak([](QWidget* w) {
        auto* d = dynamic_cast<TFunkceDlg*>(w);
        testsupport::pis(d->EditFnNaz, QStringLiteral("Y"));
        QTest::mouseClick(d->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    });
    // Cancel gives 2 where OK gave 1, and the typed "Y" does not reach the function.
    EXPECT_EQ(EditujFunkci(nullptr, &s, &s.Funkce, false, 2, f), 2);
    f.GetParametry(naz, pop, vyr, typ, poh, phn, dzp, sir, des, frm);
    EXPECT_EQ(naz, "SUMAX");
}

TEST(FunkceDlg, TheExpressionButtonOpensTheBuilder)
{
    TSestava s;
    s.NastavNazvyPolozek({QStringLiteral("CENA"), QStringLiteral("MNOZSTVI")});
    TRadekFunkce f(1);
    testsupport::ModalniSkript skript;
    // The click on the expression button lasts until the builder closes, so the second step runs
    // inside this one and the next line already sees its result.
    skript.pak([](QWidget* w) {
        auto* d = dynamic_cast<TFunkceDlg*>(w);
        testsupport::pis(d->EditFnVyr, QStringLiteral("2*"));
        QTest::mouseClick(d->findChild<QPushButton*>("SBFnVyr"), Qt::LeftButton);
        EXPECT_EQ(d->EditFnVyr->text(), "2*#2");
        QTest::mouseClick(d->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    skript.pak([](QWidget* w) {
        auto* b = dynamic_cast<TSest_FnEditVyraz*>(w);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Vyraz(), "2*");
        b->EditVyraz->setCursorPosition(2);
        QListWidget* l = b->Seznam(1);
        // Row 1 is the second item, hence "#2" behind the "2*" already typed.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        QTest::mouseClick(b->ButtonVlozit, Qt::LeftButton);
        QTest::mouseClick(b->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    EXPECT_EQ(EditujFunkci(nullptr, &s, &s.Funkce, false, 0, f), 1);
    EXPECT_EQ(f.Vyraz(), "2*#2");
}
