#pragma once
// Small helpers of the head exits: columns of a looked-up row as text, head
// fields written only where the head has them, one row read by a key
// through the frame's service.
#include <QString>
#include <QVariant>
#include "documents/obchod/sluzbaramce.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace obchod::hlava {

inline QString sloupec(const MemTable& t, const char* pole)
{
    const QString p = QLatin1String(pole);
    return t.isActive() && !t.IsEmpty() && t.hasField(p) && !t.FieldByName(p).isNull() ? t.FieldByName(p).AsString().trimmed()
                                                                                          : QString();
}

inline void doHlavy(MemTable& h, const char* pole, const QString& hodnota)
{
    const QString p = QLatin1String(pole);
    if (!h.hasField(p)) return;
    if (hodnota.isEmpty()) h.FieldByName(p).Clear();
    else h.FieldByName(p).setAsString(hodnota);
}

inline int cislo(const QString& t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The rows of `co` with key `klic` into `cil`; false when there are none.
inline bool nacti(MemTable& cil, ramec::Zaznam co, const QVariant& klic)
{
    return ramec::NactiZaznam(DataModule1->pFIBDBData, co, klic, cil);
}

// Whether a table of the firm database exists and holds a row.
inline bool maRadky(const QString& tabulka)
{
    return ramec::MaRadky(DataModule1->pFIBDBData, tabulka);
}

} // namespace obchod::hlava
