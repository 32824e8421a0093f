/*
 * Builds steps that work the picker's grid by keys alone, the row to choose being looked up first
 * in the dataset behind the grid.
 */
#include "support/vyber.h"
#include <QTest>
#include <gtest/gtest.h>
#include "books/formc01.h"

namespace testsupport {

ModalniSkript::Krok zvolVeVyberu(const char* sloupec, const QString& hodnota, QStringList* nabidka)
{
    // The step keeps copies of the two pointers, so the column name and the list must live until
    // it has run.
    return [=](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        MemTable& s = c01->pFIBDataSetC;
        const int sl = s.fieldIndex(QLatin1String(sloupec));
        ASSERT_GE(sl, 0) << sloupec;
        int radek = -1;
        for (int r = 0; r < s.RecordCount(); ++r) {
            const QString v = s.valueAt(r, sl).toString().trimmed();
            if (nabidka) *nabidka << v;
            // The first match wins, but the loop goes on so that `nabidka` gets the rows after it
            // too.
            if (v == hodnota && radek < 0) radek = r;
        }
        ASSERT_GE(radek, 0) << hodnota.toStdString();
        // Ctrl+Home gives a known start: for row 2 two Downs follow, whichever row was current
        // before.
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < radek; ++i) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

ModalniSkript::Krok zrusVyber()
{
    return [](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
    };
}

} // namespace testsupport
