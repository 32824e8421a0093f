// The calculator as a user meets it from a fresh first start: Ctrl+F5 in a
// field of a window of the main window opens it; 100 + 21 gives the tape's
// result line, the reduced rate of 12 % is added, removed and taken out, a
// division by zero is told and leaves the result, and "Převzít (F4)" puts the
// result into the field.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "documents/formhd9.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace kalkulacka_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

QString posledni(const TFormHD9* c) { return c->Memo1->toPlainText().split(u'\n').last(); }


TEST(UzivatelKalkulacka, CtrlF5CountsAddsVatAndTellsADivisionByZero)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    QLineEdit* pole = o->pole.value(QStringLiteral("NAZEVDO"));
    ASSERT_TRUE(pole);
    pole->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    QStringList kroky;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c = qobject_cast<TFormHD9*>(w);
            ASSERT_TRUE(c) << w->metaObject()->className();
            ASSERT_EQ(c->ComboBox1->count(), 2);
            EXPECT_EQ(c->ComboBox1->itemText(0), u("21,00"));
            EXPECT_EQ(c->ComboBox1->currentText(), u("12,00")) << "the reduced rate chosen";
            QTest::keyClicks(c->Edit1, u("100+21"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            kroky << posledni(c) << c->DBEdit1->text();
            QTest::keyClicks(c->Edit1, u("100"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            QTest::mouseClick(c->btnPricti, Qt::LeftButton);
            kroky << c->DBEdit1->text();
            QTest::mouseClick(c->btnOdecti, Qt::LeftButton);
            kroky << c->DBEdit1->text();
            QTest::keyClicks(c->Edit1, u("112"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            QTest::mouseClick(c->btnZToho, Qt::LeftButton);
            kroky << c->DBEdit1->text() << posledni(c);
            QTest::keyClicks(c->Edit1, u("5/0"));
            QTest::keyClick(c->Edit1, Qt::Key_Return);
            kroky << c->DBEdit1->text() << posledni(c);
            QTest::keyClick(c->Edit1, Qt::Key_F4);
        });
        QTest::keyClick(pole, Qt::Key_F5, Qt::ControlModifier);
    }
    EXPECT_EQ(kroky, (QStringList{u("        121,00 #"), u("121,00"), u("112,00"), u("100,00"), u("12,00"),
                                  u("= DPH         12,00 ="), u("5,00"), u("#CHYBA# - dělení nulou:           0,00")}));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nelze dělit nulou - výsledek zůstává !")});
    EXPECT_EQ(pole->text(), u("5"));
}

} // namespace kalkulacka_test
