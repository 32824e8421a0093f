#pragma once
// Small helpers of the head exits: columns of a looked-up row as text, head
// fields written only where the head has them, one row read by a key.
#include <QString>
#include <QVariant>
#include "platform/db/query.h"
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

// The rows of a select with one bound value into `cil`; false when there are none.
inline bool nacti(MemTable& cil, const QString& sql, const QString& param, const QVariant& hodnota)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    if (!param.isEmpty()) q.ParamByName(param).setValue(hodnota);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    tr.commit();
    return !cil.IsEmpty();
}

// Whether a table of the firm database exists and holds a row.
inline bool maRadky(const QString& tabulka)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    if (!PlatnyNazevTabulky(tabulka) || !db::tableExists(tr, tabulka)) return false;
    db::Query q(tr, QStringLiteral("select first 1 1 from ") + tabulka);
    q.ExecQuery();
    const bool ma = !q.Eof();
    q.Close();
    tr.commit();
    return ma;
}

} // namespace obchod::hlava
