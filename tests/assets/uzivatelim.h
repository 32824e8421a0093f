#pragma once
// The steps the register's user tests share: the register opened from its
// menu command, and a field of the card typed over as a user types it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include "assets/formi11.h"
#include "support/uzivatel.h"

namespace testim {

// The register "Majetek → Investiční majetek" opened from its menu command;
// null where it did not open.
inline TFormI11* otevri(testsupport::UzivatelskyProgram& p)
{
    p.odpovedi().clear();   // what the first start said
    EXPECT_TRUE(p.menu({QStringLiteral("Majetek"), QString::fromUtf8("Investiční majetek")}));
    return p.okno<TFormI11>();
}

// A field of the register by its name.
inline QLineEdit* edit(TFormI11* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    EXPECT_TRUE(e) << nazev;
    return e;
}

// A click into the field, its text typed over, Enter to the next field.
inline void napis(TFormI11* k, const char* nazev, const QString& text)
{
    using testsupport::UzivatelskyProgram;
    QLineEdit* e = edit(k, nazev);
    ASSERT_TRUE(e);
    ASSERT_FALSE(e->isReadOnly()) << nazev;
    QTest::mouseClick(e, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), e) << nazev;
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
}

} // namespace testim
