#pragma once
// The head's fields as the rules of the stock-movement window and their
// services read and write them.
#include <QVariant>
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

// A field's text, trimmed; empty for a null field or one the table lacks.
inline QString TextHlavy(const MemTable& t, const QString& pole)
{
    return t.TextPole(pole).trimmed();
}

// The current row into edit, unless it is being edited or inserted already.
inline void Upravuj(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

// A value into a field of the current row (put into edit first): a null or an
// empty text clears it; a field the table lacks is left out.
inline void ZapisHlavy(MemTable& t, const QString& pole, const QVariant& v)
{
    if (!t.hasField(pole)) return;
    Upravuj(t);
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) t.FieldByName(pole).Clear();
    else t.FieldByName(pole).setValue(v);
}

} // namespace stock::pohyb
