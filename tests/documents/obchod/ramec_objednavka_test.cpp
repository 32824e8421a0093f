// The order frame in the host window: its head and pages, where the cursor
// goes after a customer or a delivery address, the keyword search of
// alternative items and the item state of supplier orders.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "documents/obchod/framesf5.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using namespace obchodtest;
using testsupport::kc;

namespace {

// Adds typed access to the order frame and a way to leave a head edit as a user does. The frame
// belongs to the host window and not to the fixture, so after a new otevriObjednavku the pointers
// taken from the earlier window must not be used.
struct ObjednavkaTest : RamecTest {
    TFrameSF5* sf5 = nullptr;
    OknoDokladu& otevriObjednavku(const QString& tab)
    {
        // A tall window with the order frame instead of the plain one.
        OknoDokladu& o = otevri(tab, 1000, true);
        sf5 = qobject_cast<TFrameSF5*>(o.frame);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // With another kind of frame sf5 would be null.
        EXPECT_TRUE(sf5);
        return o;
    }
    // Types into a head edit and leaves it with Tab; gives what has the focus then.
    QWidget* zadejAOdejdi(QLineEdit* e, const QString& text)
    {
        // The edit is entered by a click and its text selected, so the typing replaces what the
        // head already holds. Tab then sets off what happens on leaving, and the waiting events
        // run before the focus is read. The result can be null when nothing has the focus.
        testsupport::UzivatelskyProgram::klikni(e);
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
        return QApplication::focusWidget();
    }
};

} // namespace

TEST_F(ObjednavkaTest, OrderHeadPagesAndCommands)
{
    OknoDokladu& o = otevriObjednavku(QStringLiteral("S042"));
    // The property "pole" names the head column an edit is bound to, so a swapped binding shows
    // here without any data.
    EXPECT_EQ(sf5->DBEditA02->property("pole").toString(), QStringLiteral("NAZEVDO"));
    EXPECT_EQ(sf5->DBEditA11->property("pole").toString(), QStringLiteral("CISLOOBJ"));
    EXPECT_TRUE(sf5->DBEditA12B->isReadOnly());
    EXPECT_EQ(sf5->PageControlA1->tabText(2), QStringLiteral("Poznámky"));
    EXPECT_EQ(sf5->btnB10->text(), QStringLiteral("Stav položky (AF8)"));
    EXPECT_TRUE(sf5->btnB10->isVisible());
    EXPECT_EQ(sf5->StatusPanel(4)->text(), QStringLiteral("Celkem Kč"));
    EXPECT_EQ(sf5->ComboBoxA19->itemText(3), QStringLiteral("3 - JK"));
    EXPECT_FALSE(sf5->PanelA211A->isVisible());   // the item state is for supplier orders
    // pages take the focus to their text; Esc in the first note is swallowed
    sf5->PageControlA1->setCurrentIndex(1);
    // Changing the page in code must move the focus as well, just as the page with the lines gives
    // it to the grid further down.
    EXPECT_TRUE(sf5->DBMemoA1->hasFocus());
    testsupport::pis(sf5->DBMemoA1, QStringLiteral("Dodat do 5 dnů"));
    // Text is typed before Esc, so the checks show both that the focus stays in the note and that
    // the key doesn't take the text back.
    QTest::keyClick(sf5->DBMemoA1, Qt::Key_Escape);
    EXPECT_TRUE(sf5->DBMemoA1->hasFocus());
    EXPECT_EQ(sf5->DBMemoA1->toPlainText(), QStringLiteral("Dodat do 5 dnů"));
    sf5->PageControlA1->setCurrentIndex(2);
    EXPECT_TRUE(sf5->DBMemoA2->hasFocus());
    sf5->PageControlA1->setCurrentIndex(0);
    EXPECT_TRUE(sf5->DBGridA2->hasFocus());
    // lines drawing style
    sf5->RadioGroupDBGridA2Style->button(1)->click();
    EXPECT_TRUE(sf5->DBGridA2->alternatingRowColors());
    sf5->RadioGroupDBGridA2Style->button(0)->click();
    EXPECT_FALSE(sf5->DBGridA2->alternatingRowColors());
    (void)o;
}

TEST_F(ObjednavkaTest, CustomerMovesTheCursorToTheDeliveryAddressOrTheOrderNumber)
{
    struct Pripad {
        const char* tab;
        int vnitro;
        int mistoDod;
        const char* kam;
    };
    // S046 and S048 go straight to the order number. S042 stops at the delivery address DBEditA06
    // when both settings are zero; ObjPVnitro of 9 or ObjVMistoDod of 1 is enough to skip it.
    const Pripad pripady[] = {
        {"S046", 0, 0, "DBEditA11"}, {"S048", 0, 0, "DBEditA11"}, {"S042", 0, 0, "DBEditA06"},
        {"S042", 9, 0, "DBEditA11"}, {"S042", 0, 1, "DBEditA11"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.tab) + " " + std::to_string(p.vnitro) + " " + std::to_string(p.mistoDod));
        // TS001 is shared by the program and outlives the window, so both settings are written for
        // each case, before its window opens. Otherwise the value of the case before would decide.
        TS001.ObjPVnitro = int16_t(p.vnitro);
        TS001.ObjVMistoDod = int16_t(p.mistoDod);
        OknoDokladu& o = otevriObjednavku(QLatin1String(p.tab));
        testsupport::ModalniSkript skript;
        // Accepts a dialog that opens while the edit is being left; the Tab press would not return
        // while it stayed open.
        skript.jinak([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        QWidget* fokus = zadejAOdejdi(sf5->DBEditA02, QStringLiteral("ALFA"));
        EXPECT_EQ(o.hlava.FieldByName(QStringLiteral("NAZEVDO")).AsString(), QStringLiteral("ALFA"));
        ASSERT_TRUE(fokus);
        EXPECT_EQ(fokus->objectName(), QLatin1String(p.kam));
    }
    // a delivery address taken moves on to the order number
    TS001.ObjPVnitro = 0;
    TS001.ObjVMistoDod = 0;
    {
        OknoDokladu& o = otevriObjednavku(QStringLiteral("S042"));
        testsupport::ModalniSkript skript;
        skript.jinak([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        // ASSERT, because the next step types into DBEditA06 and makes sense only if the customer
        // has led there.
        ASSERT_EQ(zadejAOdejdi(sf5->DBEditA02, QStringLiteral("ALFA")), sf5->DBEditA06);
        QWidget* fokus = zadejAOdejdi(sf5->DBEditA06, QStringLiteral("BETA"));
        EXPECT_EQ(o.hlava.FieldByName(QStringLiteral("DODNAZEV1")).AsString().isEmpty(), false);
        ASSERT_TRUE(fokus);
        EXPECT_EQ(fokus->objectName(), QStringLiteral("DBEditA11"));
    }
    // nothing taken: Tab goes on as usual
    TS001.ObjPVnitro = 0;
    TS001.ObjVMistoDod = 0;
    // S046 is the table where a customer taken leads to DBEditA11. Ending elsewhere after a plain
    // address text shows that the jump comes from taking a firm and not from Tab.
    otevriObjednavku(QStringLiteral("S046"));
    QWidget* fokus = zadejAOdejdi(sf5->DBEditA04, QStringLiteral("Polní 3"));
    ASSERT_TRUE(fokus);
    EXPECT_NE(fokus->objectName(), QStringLiteral("DBEditA11"));
}

TEST_F(ObjednavkaTest, AltF3ListsItemsSharingKeywordsAndKeepsTheLinePrice)
{
    // The keyword has to be in SC05 for a note to match. It is also the name of item C3, the one
    // item the search is expected to find.
    testsupport::proved(data(), QStringLiteral("insert into SC05 (NAZEV) values ('ZAŘÍZENÍ')"));
    OknoDokladu& o = otevriObjednavku(QStringLiteral("S042"));
    struct Pripad {
        const char* poznamka;
        int radku;   // -1: no query was run
    };
    // An empty note and a note without a known keyword run no query. "skladové zařízení" matches
    // the keyword in capitals, so letter case doesn't matter.
    for (const Pripad p : {Pripad{"", -1}, Pripad{"MODRÁ BARVA", -1}, Pripad{"skladové zařízení", 1}}) {
        SCOPED_TRACE(p.poznamka);
        o.radky.EmptyTable();
        // X9 is not among the basic items, so finding C3 can come from the note and not from the
        // number of the line.
        o.pridejRadek({{"SKLAD", 1}, {"CISLO", "X9"}, {"POZNAMKA2", QString::fromUtf8(p.poznamka)},
                       {"PCENA", QVariant::fromValue(kc("999"))}});
        // Closes the result of an earlier search; left open, it would pass for a query of this
        // case.
        if (sf5->DatPol) sf5->DatPol->Close();
        sf5->blokPCena = false;
        QTest::keyClick(sf5->DBGridA2, Qt::Key_F3, Qt::AltModifier);
        // DatPol can still be null when no search has run, so it is tested before it is used.
        const bool dotaz = sf5->DatPol && sf5->DatPol->isActive() && !sf5->DatPol->IsEmpty();
        if (p.radku < 0) {
            EXPECT_FALSE(dotaz);
            EXPECT_FALSE(sf5->blokPCena);
            continue;
        }
        ASSERT_TRUE(dotaz);
        EXPECT_EQ(sf5->DatPol->RecordCount(), p.radku);
        EXPECT_EQ(sf5->DatPol->FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("C3"));
        EXPECT_EQ(sf5->EditPopis->text(), QStringLiteral("skladové zařízení"));
        EXPECT_EQ(sf5->EditSklad->text(), QStringLiteral("1"));
        // The flag goes up together with a search that found something; in the two cases without a
        // query it stays down.
        EXPECT_TRUE(sf5->blokPCena);
        EXPECT_TRUE(sf5->DBGridA3->hasFocus());
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(ObjednavkaTest, SupplierOrderShowsTheItemStateAndNeverOrdersBelowZero)
{
    // Set before the window opens, as the visibility of the state panel is checked right after
    // that.
    TS001.ObjVStavPol = 1;
    OknoDokladu& o = otevriObjednavku(QStringLiteral("S044"));
    EXPECT_TRUE(sf5->PanelA211A->isVisible());
    struct Pripad {
        const char *zust, *min, *objx;
    };
    // The suggested order is the minimum less the stock, but not below zero: 10 - 100 = -90 gives
    // 0,00 and 150 - 100 gives 50,00.
    for (const Pripad p : {Pripad{"100", "10", "0,00"}, Pripad{"100", "150", "50,00"}}) {
        o.stav.Edit();
        o.stav.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("A1"));
        o.stav.FieldByName(QStringLiteral("ZUST")).setAsCurrency(kc(p.zust));
        o.stav.FieldByName(QStringLiteral("MIN1")).setAsCurrency(kc(p.min));
        // Called while the record is still being edited, so the computed OBJX goes into the same
        // edit and is kept by the Post that follows.
        sf5->UkazStavVObj(o.stav);
        o.stav.Post();
        EXPECT_EQ(o.stav.FieldByName(QStringLiteral("OBJX")).AsCurrency().toString(2, QLatin1Char(',')),
                  QLatin1String(p.objx));
        EXPECT_EQ(sf5->DBEditObjX->text(), QLatin1String(p.objx));
        EXPECT_EQ(sf5->DBEditZust->text(), QString::fromLatin1(p.zust) + QStringLiteral(",00"));
    }
}
