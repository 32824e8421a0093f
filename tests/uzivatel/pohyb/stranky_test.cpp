// The pages of a receipt in "Sklady → Pohyb zásob" of a program started for
// the first time: the freight typed on "Pořizovací náklady" and a cost
// item's line go onto the goods lines by their value when "Prodejní ceny"
// is entered, that page shows only the lines that carry a sale price and
// the lines page all of them again; title clicks in quick succession sort
// the lines by several keys, Alt with a click puts them back in the order
// they were entered; the written receipt keeps each line's share.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace pohyb_stranky_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace skladcesta;

QStringList radkyOkna(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (int i = 0; i < r.RecordCount(); ++i)
        s << r.valueAt(i, r.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() + u("|")
                 + QString::number(r.valueAt(i, r.fieldIndex(QStringLiteral("PORIZNAK"))).value<Currency>().toDouble());
    return s;
}

void klikniTitulek(TFormS21* o, const char* pole, Qt::KeyboardModifiers m = {})
{
    const int c = o->ModelS092->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    QHeaderView* h = o->DBGrid1->horizontalHeader();
    if (o->DBGrid1->isColumnHidden(c)) o->DBGrid1->setColumnHidden(c, false);
    o->DBGrid1->scrollTo(o->ModelS092->index(0, c));
    zpracuj();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, m, QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 5));
    zpracuj();
}

TEST(UzivatelPohybStranky, CostsGoOntoTheGoodsBySalePricesPageAndTitleClicksSortByTwoKeys)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "KOLIK", "Kolík");
    novaPolozka(p, o, "DOPRAVA", "Doprava", {{"POPIS", "Doprava zboží"}, {"DRUH", "8"}, {"TYP1", "3"}});
    napisDoklad(p, o, "10", {{"lista", "3", "100"}, {"kolik", "1", "100"}});
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(naklady(o, "DOPRAVA", "40"));

    // 40,00 of freight over 300,00 and 100,00 of goods.
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGridCeny);
    EXPECT_FALSE(o->CheckBoxFaktPol->isChecked());
    EXPECT_TRUE(o->pamet.S092.filtered());
    EXPECT_EQ(radkyOkna(o), (QStringList{u("LISTA|30"), u("KOLIK|10")}));
    // The picker keeps a strip of the window below the sale prices; the
    // lines page gives it its room.
    EXPECT_EQ(o->Panel6->maximumHeight(), 50);
    testsupport::zalozka(o->PageControl1, u("Položky"));
    zpracuj();
    EXPECT_GT(o->Panel6->maximumHeight(), 50);
    EXPECT_FALSE(o->pamet.S092.filtered());

    // Sorting allowed from the lines' menu; name, then quantity within the pause.
    o->tridPol = true;
    ASSERT_NO_FATAL_FAILURE(klikniTitulek(o, "NAZEV"));
    ASSERT_NO_FATAL_FAILURE(klikniTitulek(o, "MNOZ"));
    EXPECT_EQ(o->pamet.S092.indexFieldNames(), u("NAZEV;MNOZ"));
    EXPECT_EQ(radkyOkna(o), (QStringList{u("KOLIK|10"), u("LISTA|30")}));
    ASSERT_NO_FATAL_FAILURE(klikniTitulek(o, "NAZEV", Qt::AltModifier));
    EXPECT_EQ(o->pamet.S092.indexFieldNames(), QString());
    EXPECT_EQ(radkyOkna(o), (QStringList{u("LISTA|30"), u("KOLIK|10")}));

    // Written, the goods lines keep their shares.
    const int64_t d = zapisDoklad(p, o);
    ASSERT_GT(d, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, KC, PORIZNAK from S022 where DOKLAD = %1 and CISLO <> 'DOPRAVA' order by RADEK").arg(d)),
              (QStringList{u("LISTA|300|30"), u("KOLIK|100|10")}));
}

} // namespace pohyb_stranky_uzivatel_test
