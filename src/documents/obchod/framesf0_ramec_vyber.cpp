// A supplier order shows the state of the item under the picker's cursor.
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "documents/obchod/framesf0.h"

void TFrameSF0::pripojStavVyberu()
{
    if (DatPol) DatPol->AfterScroll = [this](MemTable&) { DatPolAfterScroll(); };
}

void TFrameSF0::DatPolAfterScroll()
{
    UkazPocetPol();
    if (tabA2 != QLatin1String("S044") || !DSA3 || !DSA3->isActive() || !DatPol || DatPol->IsEmpty()) return;
    auto pole = [this](const char* jmeno) {
        return DatPol->hasField(QLatin1String("ZUSTSKUT")) && DatPol->hasField(QLatin1String(jmeno))
                   ? DatPol->FieldByName(QLatin1String(jmeno)).AsCurrency()
                   : Currency();
    };
    if (DSA3->IsEmpty()) DSA3->Append();
    else if (DSA3->state() == MemTable::State::Browse) DSA3->Edit();
    DSA3->FieldByName(QStringLiteral("Cislo")).setAsString(DatPol->FieldByName(QStringLiteral("CISLO")).AsString());
    DSA3->FieldByName(QStringLiteral("Zust")).setAsCurrency(pole("ZUSTSKUT"));
    DSA3->FieldByName(QStringLiteral("Min1")).setAsCurrency(pole("MIN_1"));
    DSA3->FieldByName(QStringLiteral("Max1")).setAsCurrency(pole("MAX_1"));
    UkazStavVObj(*DSA3);
    DSA3->Post();
}
