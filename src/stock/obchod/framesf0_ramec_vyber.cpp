// The picker's cursor and its grid move together, and a supplier order shows
// the state of the item under the picker's cursor.
#include <QItemSelectionModel>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/obchod/framesf0.h"

// Call it once, after the grid has its model: the selection model connected below is replaced when
// the grid gets another model, and a second call would add both connections again.
void TFrameSF0::pripojKurzorVyberu()
{
    if (!DatPol || !DataSourceA3) return;
    DatPol->AfterScroll = [this](MemTable&) { DatPolAfterScroll(); };
    connect(DataSourceA3, &MemTableModel::currentRowChanged, this, [this](int radek) {
        if (radek < 0 || DBGridA3->model() != DataSourceA3) return;
        const QModelIndex i = DBGridA3->currentIndex();
        // Moves only when the rows differ; the handler below tests the same way, which stops the
        // two from answering each other endlessly. The column is kept, or 0 taken when the grid
        // has no current cell (column -1).
        if (i.row() != radek) DBGridA3->setCurrentIndex(DataSourceA3->index(radek, std::max(0, i.column())));
    });
    connect(DBGridA3->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid() || DBGridA3->model() != DataSourceA3 || !DatPol->isActive()) return;
        if (DatPol->shownCurrentRow() != i.row()) DatPol->moveToShownRow(i.row());
    });
}

void TFrameSF0::DatPolAfterScroll()
{
    UkazPocetPol();
    // The count above is refreshed for every document; the rest needs tabA2 to be S044, an open
    // DSA3 and a row in the picker.
    if (tabA2 != QLatin1String("S044") || !DSA3 || !DSA3->isActive() || !DatPol || DatPol->IsEmpty()) return;
    // Gives zero unless the picker has both ZUSTSKUT and the asked column, so MIN_1 is zero too
    // when only ZUSTSKUT is absent.
    auto pole = [this](const char* jmeno) {
        return DatPol->hasField(QLatin1String("ZUSTSKUT")) && DatPol->hasField(QLatin1String(jmeno))
                   ? DatPol->FieldByName(QLatin1String(jmeno)).AsCurrency()
                   : Currency();
    };
    // DSA3 is used as a single row: added the first time, then overwritten on each move. A row
    // already being edited or inserted is written to as it is.
    if (DSA3->IsEmpty()) DSA3->Append();
    else if (DSA3->state() == MemTable::State::Browse) DSA3->Edit();
    DSA3->FieldByName(QStringLiteral("Cislo")).setAsString(DatPol->FieldByName(QStringLiteral("CISLO")).AsString());
    DSA3->FieldByName(QStringLiteral("Zust")).setAsCurrency(pole("ZUSTSKUT"));
    DSA3->FieldByName(QStringLiteral("Min1")).setAsCurrency(pole("MIN_1"));
    DSA3->FieldByName(QStringLiteral("Max1")).setAsCurrency(pole("MAX_1"));
    // Called before Post, while the row is still open for writing.
    UkazStavVObj(*DSA3);
    DSA3->Post();
}
