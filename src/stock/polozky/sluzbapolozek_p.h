#pragma once
// A column of an item row read by the item writes: empty (or zero) when the
// row has no such column or holds null there.
#include <QString>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

namespace stock::polozka {

inline QString text(const MemTable& t, const QString& pole)
{
    if (!t.hasField(pole)) return {};
    const MemField f = t.FieldByName(pole);
    return f.isNull() ? QString() : f.AsString();
}

inline Currency castka(const MemTable& t, const QString& pole)
{
    if (!t.hasField(pole)) return {};
    const MemField f = t.FieldByName(pole);
    return f.isNull() ? Currency{} : f.AsCurrency();
}

}   // namespace stock::polozka
