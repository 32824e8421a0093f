#include "stock/objednavky/schrankaradku.h"
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/journal/log.h"

namespace stock::objednavky {

void VlozSchrankuDoRadku(QTableView& g, MemTable& t, int& sloupecNabidky, const QString& rutina)
{
    auto* m = qobject_cast<MemTableModel*>(g.model());
    if (!t.isActive() || !m) return;
    const int sloupec = sloupecNabidky >= 0 ? sloupecNabidky : g.currentIndex().isValid() ? g.currentIndex().column() : 0;
    sloupecNabidky = -1;
    const QString pole = m->fieldName(sloupec);
    if (pole.isEmpty() || !t.hasField(pole) || t.fieldDef(t.fieldIndex(pole)).readOnly) return;
    const QString text = QApplication::clipboard()->text().trimmed();
    // An empty grid takes the text into a new line, which the user goes on
    // typing; a line shown takes it as its value at once.
    const bool novy = t.state() == MemTable::State::Browse && t.IsEmpty();
    try {
        if (novy) t.Append();
        else if (t.state() == MemTable::State::Browse) t.Edit();
        t.FieldByName(pole).setValue(text);
        if (!novy && t.state() == MemTable::State::Edit && !t.Post()) t.Cancel();
    } catch (const std::exception& e) {
        // A text that is no value of the field leaves the line as it was.
        ZapisLog(rutina + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        if (!novy && t.state() == MemTable::State::Edit) t.Cancel();
    }
    if (!t.IsEmpty() || t.state() == MemTable::State::Insert)
        g.setCurrentIndex(m->index(std::max(0, t.shownCurrentRow()), sloupec));
    g.setFocus();
}

} // namespace stock::objednavky
