// The cash book follows the posting setting of the accounting parameter
// window: switched off, a new document is written without a question;
// switched on, it asks "Zaúčtovat pokladní doklad ?", and yes opens the
// journal with the document.
#include "accounting/pokladny/formu14_okno.h"
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include "accounting/formu01_parametry.h"
#include "accounting/formu11.h"
#include "support/modalni.h"

namespace parametry_pokladna_test {

using formu14_test::u;

class PokladnaPodleParametru : public formu14_test::OknoPokladny {
protected:
    // "Účetnictví → Nastavení parametrů", the cash book's posting typed on its tab and saved.
    void nastavUctovani(const QString& hodnota)
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
            ASSERT_TRUE(d);
            QTabBar* bar = d->PageControl1->tabBar();
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == u("Pokladny")) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("PKUCTPOZAP")));
            ASSERT_TRUE(e);
            testsupport::UzivatelskyProgram::klikni(e);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, hodnota);
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Nastavení parametrů")}));
        zpracuj();
        ASSERT_EQ(radky(u("select PKZAPISPOL || '|' || PKUCTPOZAP from U001")), QStringList{u("0|") + hodnota});
    }

    void napisDoklad()
    {
        nova();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        bunka(QStringLiteral("KCBD"), QStringLiteral("100"));
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
};

TEST_F(PokladnaPodleParametru, TheCashBookAsksToPostOnlyWhenTheSettingSaysSo)
{
    nastavUctovani(QStringLiteral("0"));
    p.odpovedi().clear();
    napisDoklad();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("1")});
    EXPECT_FALSE(p.okno<TFormU11>());

    nastavUctovani(QStringLiteral("1"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    napisDoklad();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zaúčtovat pokladní doklad ?")});
    EXPECT_FALSE(p.okno<TFormU11>());
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("2")});

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    napisDoklad();
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?")));
    // the journal opens with the document for the user to check and write
    EXPECT_TRUE(p.okno<TFormU11>());
}

} // namespace parametry_pokladna_test
