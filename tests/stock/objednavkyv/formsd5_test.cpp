// The replenishment proposal dialog as the user types into it: the item
// group, the sales period, the warehouses 1 and 1, the percent 0, the
// season buttons, the user's remembered percent and categories per mode,
// and Esc that hands nothing over.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/formsd5.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_formsd5_test {

using namespace cesta;

// The edit's text typed over, then Enter.
void prepis(QLineEdit* e, const QString& text)
{
    // Ctrl+A selects the old content, so the typed text replaces it instead of being added to it.
    // The Enter matters as much as the text: the tests below check what the dialog fills in after
    // it.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    testsupport::napisAOdesli(e, text);
}

// The dialog shown as its caller shows it, worked by `krok`; its result.
int ukaz(TFormSD5& d, const std::function<void(TFormSD5&)>& krok)
{
    // The step is queued before the dialog starts, because SpustDialog returns only when the
    // dialog has ended. For the same reason `krok` must close the dialog itself; the steps in
    // these tests end with Esc, a button or reject(). The captured references stay valid, as both
    // objects outlive the call.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget*) { krok(d); });
    return SpustDialog(d);
}

// Each case gets a fresh dialog, so a range or check box set by one case cannot help the next to
// pass.
TEST(DialogNavrhuZasob, EnterInTheEditsCompletesTheRanges)
{
    UzivatelskyProgram p;
    stock::objednavkyv::PametObjednavkyV m;
    stock::objednavkyv::PripravPametV(m);
    // `pis` types into the dialog and `vysledek` reads the outcome as text, which lets edits,
    // check boxes and the focus share one comparison.
    struct Pripad {
        const char* jmeno;
        std::function<void(TFormSD5&)> pis;
        std::function<QString(TFormSD5&)> vysledek;
        const char* ocekavano;
    };
    // "AB" is filled up to ten characters, with zeros in the lower bound and Z in the upper one.
    // "ABC" keeps the lower bound as typed and leaves the upper one all Z. A period is written as
    // year and month: 202402 ends on 29.02.2024.
    const Pripad pripady[] = {
        {"two characters: the whole group", [](TFormSD5& d) { prepis(d.EditCislo1, u("AB")); },
         [](TFormSD5& d) { return d.EditCislo1->text() + "-" + d.EditCislo2->text(); }, "AB00000000-ABZZZZZZZZ"},
        {"three characters stay", [](TFormSD5& d) { prepis(d.EditCislo1, u("ABC")); },
         [](TFormSD5& d) { return d.EditCislo1->text() + "-" + d.EditCislo2->text(); }, "ABC-ZZZZZZZZZZZZZZZ"},
        {"the period's first day", [](TFormSD5& d) { prepis(d.EditObdobi1, u("202403")); },
         [](TFormSD5& d) { return d.EditDatum1->text(); }, "01.03.2024"},
        {"the period's last day, in a leap year", [](TFormSD5& d) { prepis(d.EditObdobi2, u("202402")); },
         [](TFormSD5& d) { return d.EditDatum2->text(); }, "29.02.2024"},
        {"warehouses 1 and 1 top warehouse 1 up",
         [](TFormSD5& d) {
             // Both edits are entered before the check box is read, since the outcome depends on
             // the pair: 1 and 1 tick it, 1 and 2 do not.
             prepis(d.EditSklad1, u("1"));
             prepis(d.EditSklad2, u("1"));
         },
         [](TFormSD5& d) { return QString::number(d.CheckBoxDopln1->isChecked()); }, "1"},
        {"warehouses 1 and 2 do not",
         [](TFormSD5& d) {
             prepis(d.EditSklad1, u("1"));
             prepis(d.EditSklad2, u("2"));
         },
         [](TFormSD5& d) { return QString::number(d.CheckBoxDopln1->isChecked()); }, "0"},
        {"percent 0 offers and ticks 'Jen bez pohybu'", [](TFormSD5& d) { prepis(d.EditPROC, u("0")); },
         [](TFormSD5& d) {
             // Two digits in one text, the first for enabled and the second for checked, so "11"
             // means both.
             return QString::number(d.CheckBoxBezPohybu->isEnabled()) + QString::number(d.CheckBoxBezPohybu->isChecked());
         },
         "11"},
        {"another percent takes it away", [](TFormSD5& d) { prepis(d.EditPROC, u("50")); },
         [](TFormSD5& d) { return QString::number(d.CheckBoxBezPohybu->isEnabled()); }, "0"},
        {"Enter goes on to the next edit", [](TFormSD5& d) { prepis(d.EditCislo1, u("X")); },
         [](TFormSD5& d) { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); },
         "EditCislo2"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        m.S244.Open();
        TFormSD5 d;
        // The mode and the table for the proposed lines are handed over before the dialog is
        // shown. Mode 1 is used for the order; the transfer further down uses 2.
        d.rezim = 1;
        d.radky = &m.S244;
        QString vysledek;
        // Esc ends the dialog without a line.
        const int v = ukaz(d, [&](TFormSD5& x) {
            c.pis(x);
            // Read while the dialog is still open, before Esc ends it.
            vysledek = c.vysledek(x);
            QTest::keyClick(x.EditCislo1, Qt::Key_Escape);
        });
        EXPECT_EQ(vysledek.toStdString(), std::string(c.ocekavano));
        // Leaving with Esc must not look like a handed over proposal, and the caller's table must
        // have gained no line.
        EXPECT_NE(v, int(TFormSD5::Vybrano));
        EXPECT_EQ(m.S244.RecordCount(), 0);
    }
}

TEST(DialogNavrhuZasob, TheSeasonButtonsTurnTheirCategories)
{
    UzivatelskyProgram p;
    TFormSD5 d;
    d.rezim = 1;
    // Writes the eleven check boxes as a row of 0 and 1 in a fixed order, three for each of the
    // groups L, Z and U, then 4S and MOTO. Changing the order here changes the expected texts
    // below.
    const auto stav = [&d] {
        QString s;
        for (QCheckBox* b : {d.CheckBoxOL, d.CheckBoxCL, d.CheckBox4L, d.CheckBoxOZ, d.CheckBoxCZ, d.CheckBox4Z, d.CheckBoxOU,
                             d.CheckBoxCU, d.CheckBox4U, d.CheckBox4S, d.CheckBoxMT})
            s += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s.toStdString();
    };
    QStringList kroky;
    ukaz(d, [&](TFormSD5& x) {
        // F9 gives 00100100110: 4L, 4Z, 4U and 4S are ticked. The first F5 adds OL and CL, the
        // second clears the whole L group, 4L included, and leaves the other groups alone.
        QTest::keyClick(x.EditCislo1, Qt::Key_F9);
        kroky << QString::fromStdString(stav());
        QTest::keyClick(x.EditCislo1, Qt::Key_F5);
        kroky << QString::fromStdString(stav());
        QTest::keyClick(x.EditCislo1, Qt::Key_F5);
        kroky << QString::fromStdString(stav());
        // MOTO has been off in each state so far; it is ticked by hand so that btnVse is seen to
        // clear it too. Four boxes are on before that click and none after it.
        x.CheckBoxMT->setChecked(true);
        QTest::mouseClick(x.btnVse, Qt::LeftButton);
        kroky << QString::fromStdString(stav());
        x.Button1->click();
    });
    // OL CL 4L | OZ CZ 4Z | OU CU 4U | 4S MOTO
    EXPECT_EQ(kroky.join(' ').toStdString(),
              std::string("00100100110 11100100110 00000100110 00000000000"));
}

// The percent and the categories are the user's, per mode; a percent of 0 is
// not remembered.
TEST(DialogNavrhuZasob, TheUsersPercentAndCategoriesAreRememberedPerMode)
{
    UzivatelskyProgram p;
    stock::objednavkyv::PametObjednavkyV m;
    stock::objednavkyv::PripravPametV(m);
    m.S244.Open();
    TFormSD5 d;
    d.rezim = 1;
    d.radky = &m.S244;
    QString procento;
    const int v = ukaz(d, [&](TFormSD5& x) {
        // Read before anything is typed, so this is the percent offered to a user with nothing
        // remembered: 100.
        procento = x.EditPROC->text();
        prepis(x.EditPROC, u("40"));
        x.CheckBoxOZ->setChecked(true);
        QTest::mouseClick(x.Button5, Qt::LeftButton);
    });
    EXPECT_EQ(procento, u("100"));
    // a proposal that found nothing still hands over
    EXPECT_EQ(v, int(TFormSD5::Vybrano));
    // Categories are kept one per row, under VOBJVYN_ and the category, as A or N. OL was never
    // touched and still gets its row with N.
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select KOD, TEXT from H006 where KOD in ('VOBJPROC', 'VOBJVYN_OZ', 'VOBJVYN_OL')"
                                          " order by KOD")),
              (QStringList{u("VOBJPROC|40"), u("VOBJVYN_OL|N"), u("VOBJVYN_OZ|A")}));

    QString procento2;
    bool oz = false;
    ukaz(d, [&](TFormSD5& x) {
        // Again read before typing: the second showing has to start from the 40 and the ticked OZ
        // of the first. The 0 typed afterwards must leave the stored 40 as it is.
        procento2 = x.EditPROC->text();
        oz = x.CheckBoxOZ->isChecked();
        prepis(x.EditPROC, u("0"));
        QTest::mouseClick(x.Button5, Qt::LeftButton);
    });
    EXPECT_EQ(procento2, u("40"));
    EXPECT_TRUE(oz);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, u("select TEXT from H006 where KOD = 'VOBJPROC'")),
              QStringList{u("40")});

    // The transfer has its own: a quarter of the sales until the user says otherwise.
    TFormSD5 t;
    t.rezim = 2;
    t.radky = &m.S244;
    QString titulek, procentoPrevodu;
    // Starts as true, the opposite of what is expected, so the check below cannot pass unless the
    // step really read the box.
    bool ozPrevodu = true;
    ukaz(t, [&](TFormSD5& x) {
        titulek = x.windowTitle();
        procentoPrevodu = x.EditPROC->text();
        ozPrevodu = x.CheckBoxOZ->isChecked();
        x.Button1->click();
    });
    EXPECT_EQ(titulek, u("Naplní převodku zboží na pobočku"));
    EXPECT_EQ(procentoPrevodu, u("25"));
    EXPECT_FALSE(ozPrevodu);
}

// "Upravit nabídku" proposes the order's own items again, one piece each at
// the price they had, and the window remembers that it did.
TEST(DialogNavrhuZasob, TheOffersOwnItemsAreProposedAgain)
{
    UzivatelskyProgram p;
    // The item's own price is 900 while the line below carries 850, so the result shows which of
    // the two was used.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, STAT1, CENA) values ('AB001', 'PNEU 1', 'ks', 'OL', 900)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'AB001', 'PNEU 1', 'ks', 2)"));
    stock::objednavkyv::PametObjednavkyV m;
    stock::objednavkyv::PripravPametV(m);
    m.S244.Open();
    m.S244.Append();
    m.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("AB001"));
    // Any quantity but 1 would do: the 8 has to come back as 1, which shows the line was proposed
    // anew and not just kept.
    m.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(8));
    m.S244.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(850));
    m.S244.Post();
    TFormSD5 d;
    d.rezim = 1;
    d.radky = &m.S244;
    EXPECT_FALSE(d.editNabidky);
    const int v = ukaz(d, [](TFormSD5& x) { QTest::mouseClick(x.btnNactiNabidku, Qt::LeftButton); });
    EXPECT_EQ(v, int(TFormSD5::Vybrano));
    EXPECT_TRUE(d.editNabidky);
    // One line and not two: the proposal takes the place of the old line instead of being added to
    // it.
    ASSERT_EQ(m.S244.RecordCount(), 1);
    m.S244.First();
    EXPECT_EQ(m.S244.TextPole(QStringLiteral("CISLO")).trimmed(), u("AB001"));
    EXPECT_EQ(m.S244.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(1));
    EXPECT_EQ(m.S244.CastkaPole(QStringLiteral("CENA")), Currency::fromInt(850));
    // shown again, the window starts without the offer edit of the last showing
    ukaz(d, [](TFormSD5& x) {
        EXPECT_FALSE(x.editNabidky);
        x.reject();
    });
    // The rejected showing leaves the flag cleared, so a caller reading it afterwards does not see
    // the earlier offer edit.
    EXPECT_FALSE(d.editNabidky);
}

} // namespace objednavkyv_formsd5_test
