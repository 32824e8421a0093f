#pragma once
// The print list (F6) as a user answers it: the report chosen by its name and
// its preview asked for.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"

namespace testsupport {

// The row of report `nazev` (whatever its case) in the print list, -1 when it is not offered.
inline int radekSestavy(TFormTD1* d, const QString& nazev)
{
    for (int i = 0; i < d->ListBox1->count(); ++i)
        if (d->f6param[size_t(i)].NAZEV.str().trimmed().compare(nazev, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

inline ModalniSkript::Krok nahledSestavy(const QString& nazev)
{
    return [nazev](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        const int i = radekSestavy(d, nazev);
        ASSERT_GE(i, 0) << "no " << nazev.toStdString() << " in the print list";
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    };
}

}   // namespace testsupport
