/*
 * Lets a new row be typed into a grid cell by cell while its record stays pending in the table.
 * setData writes the cells of the pending row straight into the record; for another row it first
 * has opustRadek post or drop the pending one and then leaves the write to the base model. The
 * delegate marks an editor with the type of its field and later screens the typed keys by that
 * mark.
 */
#include "addresses/mrizkadetailu.h"
#include <QKeyEvent>
#include <QLineEdit>
#include "shared/text/filtryklaves.h"

ModelDetailu::ModelDetailu(MemTable* table, QObject* parent) : MemTableModel(table, parent) {}

int ModelDetailu::radekNovehoZaznamu() const
{
    // Rows are only ever appended here, so the new one follows the stored ones.
    const MemTable* t = table();
    // With 5 stored rows, numbered 0 to 4, the pending one is row 5.
    return t->isActive() && t->state() == MemTable::State::Insert ? t->RecordCount() : -1;
}

void ModelDetailu::obnov()
{
    beginResetModel();
    endResetModel();
}

bool ModelDetailu::opustRadek(int radek)
{
    const int novy = radekNovehoZaznamu();
    // Having nothing pending is a success; staying on the pending row is not, since its record
    // remains unposted.
    if (novy < 0 || radek == novy) return novy < 0;
    MemTable& t = *table();
    try {
        // A row that Post refuses, by false or by an exception, is dropped, so the append is over
        // either way.
        if (!t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        t.Cancel();
    }
    obnov();
    return true;
}

bool ModelDetailu::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString pole = fieldName(index.column());
    if (role != Qt::EditRole || pole.isEmpty() || isReadOnly() || table()->FieldByName(pole).def().readOnly) return false;
    if (index.row() != radekNovehoZaznamu()) {
        // Another row is typed into: the pending one is posted (or refused) first.
        if (radekNovehoZaznamu() >= 0 && !opustRadek(index.row())) return false;
        if (!MemTableModel::setData(index, value, role)) return false;
        if (poZmene) poZmene(pole);
        return true;
    }
    const MemField f = table()->FieldByName(pole);
    try {
        const QString text = value.toString();
        // An emptied cell clears the field instead of storing an empty text.
        if (text.isEmpty()) f.Clear();
        else f.setAsString(text);
    } catch (const MemTableError&) {
        return false;   // not a value of the field's type: the cell keeps its value
    }
    emit dataChanged(index, index);
    if (poZmene) poZmene(pole);
    // The whole row is repainted because poZmene may have changed other fields of the record.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}


QWidget* DelegatDetailu::createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    auto* m = qobject_cast<const MemTableModel*>(i.model());
    const QString pole = m ? m->fieldName(i.column()) : QString();
    if (w && !pole.isEmpty() && m->table()->hasField(pole))
        w->setProperty("typPole", int(m->table()->FieldByName(pole).type()));
    return w;
}

bool DelegatDetailu::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    // An editor without the mark from createEditor keeps its ordinary keys.
    if (edit && e->type() == QEvent::KeyPress && edit->property("typPole").isValid()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter, shortcuts and keys that give no single character bypass the filter and go to the
        // base delegate.
        if (!enter && k->text().size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QChar puvodni = k->text().at(0);
            QChar c = puvodni;
            FiltrujPodleTypu(edit, MemFieldType(edit->property("typPole").toInt()), c);
            if (VlozFiltrovanyZnak(edit, puvodni, c)) return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}
