#pragma once
// What the files of the book's further prints share: the statement's bound
// conditions with their values and the filling of the result tables.
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <utility>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::sestavyknihy::detail {

inline QString P(const char* s) { return QString::fromUtf8(s); }

// A text upper-cased by the rules of the firm's language, so that "č" meets "Č".
inline QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// The rows of an executed statement with the stock display formats: amounts
// and quantities that have none of their own show two decimals and thousands.
inline void formaty(MemTable& cil)
{
    NastavFormatyPoli(cil);
    for (int i = 0; i < cil.fieldCount(); ++i) {
        MemFieldDef& d = cil.fieldDef(i);
        if (d.type == MemFieldType::Currency && d.displayFormat.isEmpty()) d.displayFormat = P("#,##0.00");
    }
}

inline void napln(MemTable& cil, db::Query& q)
{
    NaplnZDotazu(cil, q);
    formaty(cil);
}

// The conditions every overview shares, in their order, with their values.
struct Podminky {
    QString sql;
    QList<std::pair<QString, QVariant>> hodnoty;
    void pridej(const QString& s) { sql += P(" and ") + s; }
    void hodnota(const char* n, const QVariant& v) { hodnoty.append({P(n), v}); }
};

inline void otevri(db::Query& q, const Podminky& p)
{
    for (const auto& [n, h] : p.hodnoty) q.ParamByName(n).setValue(h);
    q.ExecQuery();
}

// A text range: `od` alone selects that value, with `do_` from and to.
inline void rozsah(Podminky& p, const QString& sloupec, const QString& od, const QString& do_, const char* n1, const char* n2)
{
    if (!od.trimmed().isEmpty()) {
        p.pridej(sloupec + (do_.trimmed().isEmpty() ? P(" = :") : P(" >= :")) + P(n1));
        p.hodnota(n1, od.trimmed());
    }
    if (!do_.trimmed().isEmpty()) {
        p.pridej(sloupec + P(" <= :") + P(n2));
        p.hodnota(n2, do_.trimmed());
    }
}

inline void rozsahCisel(Podminky& p, const QString& sloupec, qint64 od, qint64 do_, const char* n1, const char* n2)
{
    if (od >= 1) {
        p.pridej(sloupec + (do_ != 0 ? P(" >= :") : P(" = :")) + P(n1));
        p.hodnota(n1, od);
    }
    if (do_ >= 1) {
        p.pridej(sloupec + P(" <= :") + P(n2));
        p.hodnota(n2, do_);
    }
}

} // namespace stock::sestavyknihy::detail
