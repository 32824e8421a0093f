// The head of "Sklady → Pohyb zásob" typed into as a user does: a rate that is
// no number and an impossible date are refused whole with a message, whether
// the field is left by Enter or by Tab, and the field keeps its value.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace ciselnyvstup_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

struct Pripad {
    const char* edit;
    const char* pole;
    const char* text;
    Qt::Key klavesa;
    const char* zprava;   // empty: "'<text>' není platné číslo !"
};

TEST(CiselnyVstup, ARateOrDateThatIsNoneIsRefusedWithAMessage)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    const std::vector<Pripad> pripady = {
        {"DBEdit17", "KURZ", "1e308", Qt::Key_Return, ""},
        {"DBEdit17", "KURZ", "1e308", Qt::Key_Tab, ""},
        {"DBEdit17", "KURZ", "1000000000000000", Qt::Key_Return, ""},
        {"DBEdit17", "KURZ", "abc", Qt::Key_Tab, ""},
        {"DBEdit3", "DATUM", "31.02.2025", Qt::Key_Tab, "Chybné zadání datumu !"},
        {"DBEdit3", "DATUM", "31.02.2025", Qt::Key_Return, "Chybné zadání datumu !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.edit << " " << c.text << " key " << int(c.klavesa));
        QLineEdit* e = o->findChild<QLineEdit*>(QLatin1String(c.edit));
        ASSERT_TRUE(e);
        ASSERT_TRUE(e->isVisible() && e->isEnabled() && !e->isReadOnly());
        const QString puvodni = o->pamet.S091.FieldByName(QLatin1String(c.pole)).AsString();
        e->setFocus(Qt::MouseFocusReason);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_EQ(QApplication::focusWidget(), e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        p.odpovedi().clear();
        UzivatelskyProgram::pis(QLatin1String(c.text));
        EXPECT_EQ(e->text(), QLatin1String(c.text));
        UzivatelskyProgram::klavesa(c.klavesa);
        UzivatelskyProgram::zpracujUdalosti();
        const QString zprava = *c.zprava ? u(c.zprava) : u("'") + QLatin1String(c.text) + u("' není platné číslo !");
        EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
        EXPECT_EQ(o->pamet.S091.FieldByName(QLatin1String(c.pole)).AsString(), puvodni);
    }
}

} // namespace ciselnyvstup_test
