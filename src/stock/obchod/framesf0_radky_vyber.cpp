// What line entry asks of the item picker: a search from what was typed into
// the line, whether it found rows, the row found and its columns.
#include <QButtonGroup>
#include <QLineEdit>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/obchod/framesf0.h"

namespace {

// Gives null for a missing grid, a grid without a model and a model of another class, so callers
// test the result before using it.
MemTable* tabulkaVyberu(QTableView* grid)
{
    auto* m = grid ? qobject_cast<MemTableModel*>(grid->model()) : nullptr;
    return m ? m->table() : nullptr;
}

} // namespace

void TFrameSF0::hledejProRadek(int druh, int trideni)
{
    (void)trideni;
    // The search edits carry what the picker searches by.
    const bool cislem = druh == 0 || druh == 9;
    // Kinds 0, 8 and 9 keep both edits, kind 1 keeps only the name, and others, such as 2, clear
    // both. The clearing comes before OpenPol, so that no leftover text is in the edits when it
    // runs.
    if (!cislem && druh != 8) EditCislo->clear();
    if (druh != 1 && druh != 8 && !cislem) EditNazev->clear();
    OpenPol();
}

bool TFrameSF0::vyberMaRadky() const
{
    const MemTable* t = tabulkaVyberu(DBGridA3);
    // A memory table answers for itself and must be open; only a model of another kind is judged
    // by its row count.
    if (t) return t->isActive() && !t->IsEmpty();
    return DBGridA3 && DBGridA3->model() && DBGridA3->model()->rowCount() > 0;
}

int TFrameSF0::druhVyberu() const
{
    // A missing group and a group with nothing checked (checkedId is -1) both count as kind 0.
    return RadioGroupA && RadioGroupA->checkedId() >= 0 ? RadioGroupA->checkedId() : 0;
}

void TFrameSF0::vratDruhVyberu()
{
    // Uses click() instead of setChecked(), so that whatever is connected to the click runs too.
    // Nothing is clicked when kind 0 already holds.
    if (RadioGroupA && RadioGroupA->button(0) && druhVyberu() != 0) RadioGroupA->button(0)->click();
}

bool TFrameSF0::najdiVeVyberu(const QString& cislo)
{
    MemTable* t = tabulkaVyberu(DBGridA3);
    if (!t || !t->isActive() || t->IsEmpty()) return false;
    bool nalezeno = false;
    // The first search asks for the item in the SKLAD of the current line, so an item kept under
    // several SKLAD values is found in the right one. It needs kind 0 and the field in both
    // tables, filled in the line. If it fails, the number alone decides and the row may belong to
    // another SKLAD.
    if (druhVyberu() == 0 && t->hasField(QStringLiteral("SKLAD")) && DSA2 && DSA2->hasField(QStringLiteral("SKLAD")) &&
        !DSA2->FieldByName(QStringLiteral("SKLAD")).isNull())
        nalezeno = t->Locate(QStringLiteral("SKLAD;CISLO"),
                             QVariantList{DSA2->FieldByName(QStringLiteral("SKLAD")).AsInteger(), cislo},
                             MemTable::CaseInsensitive);
    if (!nalezeno) nalezeno = t->Locate(QStringLiteral("CISLO"), cislo, MemTable::CaseInsensitive);
    // RecNo counts from 1 and model rows from 0, so record 5 is row 4.
    if (nalezeno && DBGridA3->model())
        DBGridA3->setCurrentIndex(DBGridA3->model()->index(t->RecNo() - 1, 0));
    return nalezeno;
}

QVariant TFrameSF0::poleVyberu(const QString& pole) const
{
    const MemTable* t = tabulkaVyberu(DBGridA3);
    // An invalid QVariant stands for no table, a closed or empty one and an unknown field alike.
    if (!t || !t->isActive() || t->IsEmpty() || !t->hasField(pole)) return {};
    return t->FieldByName(pole).AsVariant();
}
