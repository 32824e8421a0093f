// The lines grid of the issued-invoice window in repeated entry: a column
// width the user dragged stays from one invoice to the next while nothing the
// grid's layout comes from has changed; a changed layout in the system
// database or a setting that shows or hides a column lays the grid out again
// for the next invoice, the column shown or hidden as the setting now says; a
// resized window keeps the dragged width too (only the description takes
// what the grid has to spare).
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <functional>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/tu001.h"
#include "support/fakturytest.h"
#include "support/prostredi.h"

using testsupport::hodnota;

namespace mrizkaradkutest {

class MrizkaRadkuTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }

    QTableView* mrizka() const { return ramec()->DBGridA2; }
    // The grid's column of field `pole`, -1 when it shows none.
    int sloupec(const char* pole) const { return ramec()->DataSourceA2->columnOf(QLatin1String(pole)); }
    // A width stored in the layout as the grid shows it on this screen.
    static int naObrazovce(int w) { return (PPIObrazovky > 0 && PPIObrazovky != 96) ? w * PPIObrazovky / 96 : w; }
    // The entry left with "Zrušit", its question answered yes.
    void zrusZadani(TFormU13* k)
    {
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
        EXPECT_FALSE(k->bF2);
    }
};

TEST_F(MrizkaRadkuTest, ADraggedWidthStaysUntilWhatTheLayoutComesFromChanges)
{
    ASSERT_TRUE(zacniNovou());
    TFormU13* k = kniha();
    const int mnoz = sloupec("MNOZ");
    ASSERT_GE(mnoz, 0);
    ASSERT_GE(sloupec("PROC"), 0);
    int rozvrh = naObrazovce(70);   // the shared layout's quantity width
    ASSERT_EQ(mrizka()->columnWidth(mnoz), rozvrh);
    const bool slevy = TU001.FVZapisSlevy == 1;
    EXPECT_EQ(mrizka()->isColumnHidden(sloupec("PROC")), !slevy);

    struct Pripad {
        const char* co;
        std::function<void()> zmena;
        bool znovu;   // the grid laid out again for the next invoice
    };
    QWidget* okno = k->window();
    const Pripad pripady[] = {
        {"nothing changed", [] {}, false},
        {"the discount setting switched", [] { TU001.FVZapisSlevy = TU001.FVZapisSlevy == 1 ? 0 : 1; }, true},
        {"the layout changed in the system database",
         [&] {
             // As another workstation's save of the shared layout commits it.
             testsupport::proved(DataModule1->pFIBDBSys,
                                 QStringLiteral("update HCD2 set WIDTH = 111 where CISLOPC = 0 and TABULKA = 'H023'"
                                                " and TABULKA2 = 'H024' and VARIANTA = 'B' and FIELDNAME = 'MNOZ'"));
             rozvrh = naObrazovce(111);
         },
         true},
        {"nothing changed again", [] {}, false},
        {"the window made wider", [&] { okno->resize(okno->width() + 160, okno->height()); }, false},
    };
    int tazeno = 123;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // The quantity column dragged wider, as its header's edge is.
        mrizka()->horizontalHeader()->resizeSection(mnoz, ++tazeno);
        zpracuj();
        ASSERT_EQ(mrizka()->columnWidth(mnoz), tazeno);
        const int sirkaMrizky = mrizka()->width();
        p.zmena();
        zpracuj();
        const bool sirsi = mrizka()->width() > sirkaMrizky;
        if (QString::fromLatin1(p.co).contains(QLatin1String("wider"))) ASSERT_TRUE(sirsi) << "the grid did not follow the window";
        const QString pred = hodnota(data(), "select count(*) from H023");
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Alfa s.r.o."));
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("210"));
        zapsat();
        ASSERT_TRUE(k->bF2) << "repeated entry goes on: " << zpravy().join('\n').toStdString();
        ASSERT_EQ(hodnota(data(), "select count(*) from H023").toInt(), pred.toInt() + 1);
        EXPECT_EQ(mrizka()->columnWidth(mnoz), p.znovu ? rozvrh : tazeno);
        EXPECT_EQ(mrizka()->isColumnHidden(sloupec("PROC")), TU001.FVZapisSlevy != 1);
        // The next invoice's grid is empty and takes its lines.
        EXPECT_EQ(ramec()->DataSourceA2->rowCount(), 0);
    }
    zrusZadani(k);
}

// The lines and the item picker below them start each invoice of repeated
// entry at the sizes the entry gives them, whatever the user dragged the
// handle to or the window was resized to just before "Zapsat".
TEST_F(MrizkaRadkuTest, TheNextInvoiceSetsTheSplitterBelowTheLinesAgainAfterADragOrAResize)
{
    ASSERT_TRUE(zacniNovou());
    TFormU13* k = kniha();
    QSplitter* delic = ramec()->SplitterA1;
    ASSERT_TRUE(delic);
    // What the entry's sizes give the splitter as it stands now.
    const auto jakoZacatek = [&] {
        const QList<int> ted = delic->sizes();
        delic->setSizes({320, std::max(0, ramec()->PanelA2->height() - 320)});
        const QList<int> zacatek = delic->sizes();
        delic->setSizes(ted);
        return zacatek;
    };
    ASSERT_EQ(delic->sizes(), jakoZacatek());
    QWidget* okno = k->window();
    struct Pripad {
        const char* co;
        std::function<void()> zmena;
    };
    const Pripad pripady[] = {
        {"nothing changed", [] {}},
        {"the handle dragged up",
         [&] {
             QSplitterHandle* h = delic->handle(1);
             const QPoint stred = h->rect().center();
             QTest::mousePress(h, Qt::LeftButton, {}, stred);
             QTest::mouseMove(h, stred - QPoint(0, 60));
             QTest::mouseRelease(h, Qt::LeftButton, {}, stred - QPoint(0, 60));
         }},
        {"nothing changed after the drag", [] {}},
        {"the window made taller", [&] { okno->resize(okno->width(), okno->height() + 120); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Alfa s.r.o."));
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("210"));
        // Just before "Zapsat", as the user leaves the invoice.
        const QList<int> pred = delic->sizes();
        p.zmena();
        zpracuj();
        if (QByteArray(p.co).startsWith("the ")) ASSERT_NE(delic->sizes(), pred) << "the change did not move the splitter";
        zapsat();
        ASSERT_TRUE(k->bF2) << "repeated entry goes on: " << zpravy().join('\n').toStdString();
        const QList<int> ted = delic->sizes();
        EXPECT_EQ(ted, jakoZacatek());
    }
    zrusZadani(k);
}

// Each head edit entered sets the splitter below the lines as the frame's
// rule gives it: entering the next one after the handle was dragged puts it
// back, and a window made taller has it follow.
TEST_F(MrizkaRadkuTest, AHeadEditEnteredPutsTheSplitterBackAfterADragOrAResize)
{
    ASSERT_TRUE(zacniNovou());
    TFormU13* k = kniha();
    QSplitter* delic = ramec()->SplitterA1;
    ASSERT_TRUE(delic);
    const QStringList edity{QStringLiteral("NAZEV"), QStringLiteral("DATVYST")};
    for (const QString& p : edity) ASSERT_TRUE(ramec()->EditPole(p)) << p.toStdString();
    const auto vstup = [&](int i) {
        ramec()->EditPole(edity[i % 2])->setFocus(Qt::TabFocusReason);
        zpracuj();
        ASSERT_TRUE(ramec()->EditPole(edity[i % 2])->hasFocus());
    };
    ASSERT_NO_FATAL_FAILURE(vstup(0));
    QList<int> pravidlo = delic->sizes();
    ASSERT_GT(pravidlo.value(1), 0);
    QWidget* okno = k->window();
    struct Pripad {
        const char* co;
        std::function<void()> zmena;
        bool jinak;   // the rule gives other sizes than before
    };
    const Pripad pripady[] = {
        {"nothing changed", [] {}, false},
        {"the handle dragged up",
         [&] {
             QSplitterHandle* h = delic->handle(1);
             const QPoint stred = h->rect().center();
             QTest::mousePress(h, Qt::LeftButton, {}, stred);
             QTest::mouseMove(h, stred - QPoint(0, 60));
             QTest::mouseRelease(h, Qt::LeftButton, {}, stred - QPoint(0, 60));
         },
         false},
        {"nothing changed after the drag", [] {}, false},
        {"the window made taller", [&] { okno->resize(okno->width(), okno->height() + 120); }, true},
        {"the handle dragged down",
         [&] {
             QSplitterHandle* h = delic->handle(1);
             const QPoint stred = h->rect().center();
             QTest::mousePress(h, Qt::LeftButton, {}, stred);
             QTest::mouseMove(h, stred + QPoint(0, 40));
             QTest::mouseRelease(h, Qt::LeftButton, {}, stred + QPoint(0, 40));
         },
         false},
    };
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const QList<int> pred = delic->sizes();
        p.zmena();
        zpracuj();
        if (QByteArray(p.co).startsWith("the handle")) ASSERT_NE(delic->sizes(), pred) << "the drag did not move the splitter";
        ASSERT_NO_FATAL_FAILURE(vstup(++i));
        if (p.jinak) {
            EXPECT_NE(delic->sizes(), pravidlo);
            EXPECT_EQ(delic->sizes().value(1), std::max(ramec()->PanelA2->height() - 320,
                                                        ramec()->PanelA22->minimumSizeHint().height()));
            pravidlo = delic->sizes();
        } else {
            EXPECT_EQ(delic->sizes(), pravidlo);
        }
    }
    zrusZadani(k);
}

}   // namespace mrizkaradkutest
