// The first items of a new firm, typed as a user does right after the
// program's first start: nothing is put into the code lists beforehand, so
// the default stock group, the units and the rule of the item name are those
// the firm template ships.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"

using testsupport::UzivatelskyProgram;

namespace {

struct NovaPolozka {
    const char* cislo;
    const char* nazev;
    const char* mj;
    const char* typD;      // rate class of the item: 2 basic, 1 reduced
    const char* typDPH;    // VAT type of invoice lines made from it
    const char* pcena;
};

// Clicks into the edit of the column, replaces its text and leaves it with Tab.
void napis(TFrameSF1* f, const char* sloupec, const char* text)
{
    QLineEdit* e = f->pole(QLatin1String(sloupec));
    if (!e) e = f->poleCen(QLatin1String(sloupec));
    ASSERT_TRUE(e) << sloupec;
    e->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QString::fromUtf8(text));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(PrvniPolozky, TwoItemsOfANewFirmAreWrittenWithTheTemplatesCodeLists)
{
    UzivatelskyProgram p;
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    const NovaPolozka polozky[] = {
        {"P21", "Šroub", "ks", "2", "210", "10"},
        {"P12", "Matice", "kg", "1", "215", "5"},
    };
    for (const NovaPolozka& n : polozky) {
        SCOPED_TRACE(n.cislo);
        k->DBGrid1->setFocus();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            napis(d->FrameSF1, "CISLO", n.cislo);
            napis(d->FrameSF1, "NAZEV", n.nazev);
            napis(d->FrameSF1, "MJ", n.mj);
            napis(d->FrameSF1, "TYPD", n.typD);
            napis(d->FrameSF1, "TYPDPH", n.typDPH);
            napis(d->FrameSF1, "PCENA", n.pcena);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The typed names stand, the new items are in the default group 30, and
    // nothing asked for a list the new firm does not have.
    EXPECT_EQ(pdt::radky(QStringLiteral("select CISLO, NAZEV, MJ, SK, TYPD, TYPDPH, PCENA from S010 order by CISLO")),
              QStringList({QStringLiteral("P12|Matice|kg|30|1|215|5"), QStringLiteral("P21|Šroub|ks|30|2|210|10")}));
    EXPECT_TRUE(pdt::zpravy(p).isEmpty()) << pdt::zpravy(p).toStdString();
}
