// "Zadání rozsahu tisku" keeps its inputs consistent as the user ticks and
// types: the ageing sets the day and the sort, the overdue box needs the
// unpaid one, the saldo export excludes the other outputs, the posting check
// fills the year, the partner name goes to the picker with its search prefix,
// and number fields take no letters.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include "accounting/faktury/formud4.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

struct FormUD4Test : ::testing::Test {
    TU001Rec tu001 = TU001;
    TH002Rec th002 = TH002;
    void TearDown() override
    {
        TU001 = tu001;
        TH002 = th002;
    }
    static void klik(QCheckBox* cb) { QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(4, cb->height() / 2)); }
    static QString text(TFormUD4& d, const char* pole) { return d.editPole(QLatin1String(pole))->text(); }
};

} // namespace

TEST_F(FormUD4Test, TheAgeingCountsToTodayUnlessADayIsGiven)
{
    for (const bool den : {false, true}) {
        SCOPED_TRACE(den);
        TFormUD4 d;
        d.show();
        if (den) d.editPole(QStringLiteral("DatUhrad"))->setText(QStringLiteral("15.05.2024"));
        d.CheckBox0->setChecked(true);
        d.CheckBox6->setChecked(true);
        klik(d.CheckBox7);
        EXPECT_TRUE(d.CheckBox7->isChecked());
        EXPECT_EQ(text(d, "DatUhrad"), den ? QStringLiteral("15.05.2024") : programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(d.RadioGroup1->itemIndex(), 3);
        EXPECT_TRUE(d.CheckBox5->isChecked());
        EXPECT_FALSE(d.CheckBox0->isChecked());
        EXPECT_FALSE(d.CheckBox6->isChecked());
        // Neither the saldo nor the invoice text goes with an ageing.
        EXPECT_TRUE(d.CheckBox21->isHidden());
        EXPECT_TRUE(d.CheckBoxTextFa->isHidden());
        const pohledavky::Zadani z = d.zadani();
        EXPECT_TRUE(z.rozbor);
        EXPECT_EQ(z.trideni, 3);
        EXPECT_FALSE(z.datUhrad.isEmpty());
    }
}

TEST_F(FormUD4Test, TheBoxesFollowEachOther)
{
    TFormUD4 d;
    d.show();
    // Overdue needs unpaid; unpaid taken back takes overdue with it.
    klik(d.CheckBox1);
    EXPECT_TRUE(d.CheckBox5->isChecked());
    EXPECT_TRUE(d.CheckBox26->isEnabled());
    klik(d.CheckBox5);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox26->isEnabled());
    // Partly paid and overpaid exclude each other and the payment orders.
    klik(d.CheckBox2);
    EXPECT_FALSE(d.CheckBox0->isChecked());
    klik(d.CheckBox3);
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox25->isEnabled());
    klik(d.CheckBox3);
    EXPECT_FALSE(d.CheckBox25->isEnabled());
    // The saldo export disables five boxes and enables them again.
    d.CheckBox11->setChecked(true);
    klik(d.CheckBox21);
    for (QCheckBox* cb : {d.CheckBox6, d.CheckBox7, d.CheckBox11, d.CheckBox12, d.CheckBox22}) {
        EXPECT_FALSE(cb->isEnabled()) << cb->text().toStdString();
        EXPECT_FALSE(cb->isChecked()) << cb->text().toStdString();
    }
    klik(d.CheckBox21);
    for (QCheckBox* cb : {d.CheckBox6, d.CheckBox7, d.CheckBox11, d.CheckBox12, d.CheckBox22})
        EXPECT_TRUE(cb->isEnabled()) << cb->text().toStdString();
    // A box whose work comes later stays disabled whatever enables the others.
    d.Pozdeji(d.CheckBox22);
    klik(d.CheckBox21);
    klik(d.CheckBox21);
    EXPECT_FALSE(d.CheckBox22->isEnabled());
    EXPECT_TRUE(d.CheckBox6->isEnabled());
}

TEST_F(FormUD4Test, ThePostingCheckFillsTheYearOnlyWhenNoDateIsGiven)
{
    TU001.Rok = 2023;
    for (const bool dano : {false, true}) {
        TFormUD4 d;
        d.show();
        if (dano) d.editPole(QStringLiteral("DatVyst1"))->setText(QStringLiteral("01.03.2023"));
        klik(d.CheckBox11);
        EXPECT_EQ(text(d, "DatVyst1"), dano ? QStringLiteral("01.03.2023") : QStringLiteral("01.01.2023"));
        EXPECT_EQ(text(d, "DatVyst2"), dano ? QString() : QStringLiteral("31.12.2023"));
        EXPECT_TRUE(d.CheckBoxTextFa->isHidden());
    }
}

TEST_F(FormUD4Test, ThePartnerNameGoesToThePickerWithItsSearchPrefix)
{
    const struct {
        const char* napsano;
        const char* dotaz;
    } pripady[] = {{"ab", "$AB"}, {"abc", "#ABC"}, {"+xy", "+XY"}, {"o'brien", "#O'BRIEN"}};
    for (const auto& p : pripady) {
        TFormUD4 d;
        QString dotaz, seznam;
        d.vyberCis = [&](MemTable&, const QString&, const QString&, const QString& s, const QString& q, uint8_t& stav) {
            seznam = s;
            dotaz = q;
            stav = 2;
        };
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* e = d.editPole(QStringLiteral("NazevDO"));
        e->setFocus();
        QTest::keyClicks(e, QString::fromUtf8(p.napsano));
        d.editPole(QStringLiteral("KodOZ1"))->setFocus();
        EXPECT_EQ(dotaz, QString::fromUtf8(p.dotaz));
        EXPECT_EQ(seznam, QStringLiteral("H031"));
        EXPECT_EQ(d.UD41.FieldByName(QStringLiteral("NazevDO")).AsString(), QString::fromUtf8(p.napsano).toUpper());
    }
}

TEST_F(FormUD4Test, NumberFieldsTakeNoLettersAndTheAccountsFollowTheBookkeeping)
{
    for (const bool ju : {false, true}) {
        TH002.JU = ju;
        TFormUD4 d;
        d.show();
        QLineEdit* e = d.editPole(QStringLiteral("Kniha1"));
        e->setFocus();
        // Letters stay as typed: the number is refused whole when the field is left.
        QTest::keyClicks(e, QStringLiteral("1a2b"));
        EXPECT_EQ(e->text(), QStringLiteral("1a2b"));
        EXPECT_EQ(d.editPole(QStringLiteral("Ucet1"))->isEnabled(), !ju);
        // A date typed in part is completed by Enter.
        QLineEdit* s = d.editPole(QStringLiteral("DatSplat1"));
        s->setFocus();
        QTest::keyClicks(s, QStringLiteral("5.3."));
        QTest::keyClick(s, Qt::Key_Return);
        EXPECT_EQ(s->text(), QStringLiteral("05.03.") + QString::number(programtime::today().year()));
    }
}
