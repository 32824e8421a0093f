// The lines grid of the issued-invoice window in repeated entry: a column
// width the user dragged stays from one invoice to the next while nothing the
// grid's layout comes from has changed; a changed layout in the system
// database or a setting that shows or hides a column lays the grid out again
// for the next invoice, the column shown or hidden as the setting now says; a
// resized window keeps the dragged width too (only the description takes
// what the grid has to spare).
#include <QHeaderView>
#include <QTableView>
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
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_FALSE(k->bF2);
}

}   // namespace mrizkaradkutest
