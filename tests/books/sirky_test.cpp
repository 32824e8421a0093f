// Column widths the user drags in a book's list are stored for the
// workstation once the dragging is over, or when the book closes; widths the
// book sets itself are not stored.
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include "kniha.h"
#include "shared/records/parametry.h"
#include "shared/context/zpravy.h"

namespace {

struct SirkyTest : KnihaTest {
    // The stored widths of this workstation (2) by column, "" when it has no layout of its own.
    QString ulozene()
    {
        db::Transaction t(inst.dm().pFIBDBSys);
        db::Query q(t, "select FIELDNAME, WIDTH from HCD1 where TABULKA = 'KT01' and CISLOPC = 2 order by PORADI");
        q.ExecQuery();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.field(0).AsString() + "=" + QString::number(q.field(1).AsInteger());
        return r.join(' ');
    }
    static QTimer* casovac(TFormKT01* k) { return k->findChild<QTimer*>("casovacSirek"); }
    static void pretahni(TFormKT01* k, int sloupec, int sirka) { k->DBGrid1->horizontalHeader()->resizeSection(sloupec, sirka); }
};

TEST_F(SirkyTest, DraggedWidthsAreStoredWhenTheDraggingIsOverOrTheBookCloses)
{
    // The book's own widths: opening, a refresh and a new font size store nothing.
    ZapisParam(2, "KT01FSIZE1", "12");
    TFormKT01* k = otevri();
    ASSERT_NE(casovac(k), nullptr);
    EXPECT_EQ(k->DBGrid1->columnWidth(1), 72);
    k->btnObnovitClick();
    EXPECT_EQ(k->DBGrid1->columnWidth(1), 72);
    ZpravaOkna z(2025, 0);
    QCoreApplication::sendEvent(k, &z);
    EXPECT_FALSE(casovac(k)->isActive());

    // Dragging waits until it is over; the shown widths (font 12) are stored in the layouts' font size 10.
    ui::Responder r;
    pretahni(k, 1, 100);
    pretahni(k, 1, 120);
    EXPECT_TRUE(casovac(k)->isActive());
    EXPECT_EQ(ulozene(), "");
    QMetaObject::invokeMethod(casovac(k), "timeout");
    EXPECT_EQ(ulozene(), "RADA=60 CISLO=100 NAZEV=60 CASTKA=60");
    // The dragged width survives a refresh of the list.
    k->btnObnovitClick();
    EXPECT_EQ(k->DBGrid1->columnWidth(1), 120);

    // A drag not yet stored is stored when the book closes.
    pretahni(k, 2, 36);
    delete k;
    EXPECT_EQ(ulozene(), "RADA=60 CISLO=100 NAZEV=30 CASTKA=60");
    EXPECT_TRUE(r.texts().isEmpty());

    k = otevri();
    EXPECT_EQ(k->DBGrid1->columnWidth(1), 120);
    EXPECT_EQ(k->DBGrid1->columnWidth(2), 36);
}

}   // namespace
