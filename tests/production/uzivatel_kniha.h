#pragma once
// What the user tests of the job book "Výroba → Kniha zakázek" share: the
// firm database and its rows, an edit of the book by its name, and the
// production parameters set to prices with VAT.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include "platform/db/database.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace knihazakazek {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

inline db::Database& firmaZak() { return DataModule1->pFIBDBData; }
inline QString radkyZak(const QString& sql) { return testsupport::radky(firmaZak(), sql).join(QLatin1Char('/')); }

inline QLineEdit* editZak(TFormV11* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    EXPECT_TRUE(e) << nazev;
    return e;
}

// "Zadání prodejních cen" set to prices with VAT in the production parameters.
inline void cenySDph(UzivatelskyProgram& p)
{
    ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniVyroby*>(w);
        ASSERT_TRUE(d);
        testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_PCENY")), QStringLiteral("1"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
    ASSERT_EQ(TV001.Zak_PCeny, 1);
}

} // namespace knihazakazek
