#pragma once
// One row of the stock window's item picker, as a search would leave it: the
// picker's columns, with the values given and the rest empty; and a head field
// of the window written and left as the user leaves it.
#include <QVariant>
#include <utility>
#include <vector>
#include "platform/memtable/memtable.h"
#include "stock/pohyb/forms21.h"

namespace pohybtest {

inline void RadekVyberu(MemTable& v, const std::vector<std::pair<const char*, QVariant>>& hodnoty)
{
    v.Close();
    v.clearFields();
    for (const char* f : {"DRUH", "SKLADY", "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "SK", "TYP1", "TYP2", "TYPD", "TYPDPH"})
        v.addField(QLatin1String(f), MemFieldType::String, 50);
    for (const char* f : {"CENA", "PCENA", "PCENAD", "ZUST", "KZUST", "PNZUST", "POSLPRUMC", "MNOZREZ", "KOEFMJ"})
        v.addField(QLatin1String(f), MemFieldType::Currency);
    v.Open();
    v.Append();
    for (const auto& [n, h] : hodnoty) v.FieldByName(QLatin1String(n)).setValue(h);
    v.Post();
}

inline void OpustHlavu(TFormS21* o, const char* pole, const QVariant& hodnota, const char* edit = "")
{
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QLatin1String(pole)).setValue(hodnota);
    o->value1.clear();
    o->DBEditExit(QLatin1String(pole), QLatin1String(edit));
}

} // namespace pohybtest
