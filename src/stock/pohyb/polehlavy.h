#pragma once
// The head's fields as the rules of the stock-movement window and their
// services read and write them.
#include <QList>
#include <QPair>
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

// A value into a field the row has, as it stands; a field the table lacks is
// left out.
inline void ZapisPokud(MemTable& t, const QString& pole, const QVariant& v)
{
    if (t.hasField(pole)) t.FieldByName(pole).setValue(v);
}

// Columns read for an item, each into the field of its name the row has.
inline void ZapisSloupce(MemTable& t, const QList<QPair<QString, QVariant>>& sloupce)
{
    for (const auto& [pole, hodnota] : sloupce) ZapisPokud(t, pole, hodnota);
}

// A field's amount; zero for a null field or one the table lacks.
inline Currency CastkaPokud(const MemTable& t, const QString& pole)
{
    return t.hasField(pole) && !t.FieldByName(pole).isNull() ? t.FieldByName(pole).AsCurrency() : Currency();
}

} // namespace stock::pohyb
