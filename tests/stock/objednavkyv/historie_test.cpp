// The supplier-order history of an item in the trade frame's picker: the
// orders issued for the current line's item, newest first; the picker's next
// query brings its own rows back.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/objednavkyv/forms32.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_historie_test {

using namespace cesta;

TEST(HistorieObjednavekV, TheItemsOrdersIssuedShowInThePicker)
{
    UzivatelskyProgram p;
    // The later order also has the later date, so the expected order of rows shows the newest
    // first.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600001, 1, '2026-03-02', 'Alfa a.s.')"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600002, 1, '2026-03-05', 'Beta s.r.o.')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600001, 1, 1, 'SROUB', 'Šroub', 10, 4)"));
    // A line of another item in the same order; it must not turn up in the history of SROUB.
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600002, 1, 1, 'MATICE', 'Matice', 5, 0)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600002, 2, 1, 'SROUB', 'Šroub', 3, 0)"));
    EXPECT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("202600002")});
    // The order's lines are expected in pamet.S244 once the second tab is shown and the detail has
    // the focus; the count of 2 confirms it before the rows are walked.
    k->PageControl1->setCurrentIndex(1);
    k->DetailSetFocus();
    zpracuj();
    TFrameSF5* f = k->FrameSF5;
    MemTable& radky = k->pamet.S244;
    ASSERT_EQ(radky.RecordCount(), 2);
    radky.First();
    // The history is made for the current line, so the table is moved to the second one, SROUB.
    // Left on the first, the picker would be asked about MATICE.
    radky.Next();
    ASSERT_EQ(radky.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("SROUB"));

    f->btnB5Click();
    QAbstractItemModel* m = f->DBGridA3->model();
    ASSERT_TRUE(m);
    // The history is shown by giving the grid another model, while DataSourceA3 keeps the picker's
    // own rows.
    ASSERT_NE(m, f->DataSourceA3);
    // The cast gives access to columnOf, so the cells are found by field name and not by a column
    // position.
    auto* mm = qobject_cast<MemTableModel*>(m);
    ASSERT_TRUE(mm);
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, mm->columnOf(QStringLiteral("EVIDCIS"))).data().toString() + "|"
                 + m->index(i, mm->columnOf(QStringLiteral("NAZEVDO"))).data().toString() + "|"
                 + m->index(i, mm->columnOf(QStringLiteral("MNOZPOZ"))).data().toString();
    // MNOZPOZ is what is still to come, ordered less delivered: 3 - 0 gives 3,00 and 10 - 4 gives
    // 6,00.
    EXPECT_EQ(r, (QStringList{u("202600002|Beta s.r.o.|3,00"), u("202600001|Alfa a.s.|6,00")}));
    EXPECT_EQ(m->headerData(mm->columnOf(QStringLiteral("MNOZOBJ")), Qt::Horizontal).toString(), u("Objednáno"));

    // the picker's next query shows its own rows again
    f->OpenPol();
    // OpenPol has to put the picker's own model back, otherwise its new rows would stay hidden
    // behind the history.
    EXPECT_EQ(f->DBGridA3->model(), f->DataSourceA3);
}

} // namespace objednavkyv_historie_test
