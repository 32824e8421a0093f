/*
 * Reads an item's distinct routing names with one query and cleans them once more in memory.
 */
#include "production/postupy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace vyroba {

QStringList VyrobniPostupy(db::Transaction& tr, const QString& polozka)
{
    db::Query q(tr, QStringLiteral("select distinct VYRPOSTUP from V023 where POLVYS = :POLVYS"
                                   " and VYRPOSTUP is not null and trim(VYRPOSTUP) <> '' order by VYRPOSTUP"));
    q.ParamByName(QStringLiteral("POLVYS")).setString(polozka.trimmed());
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString p = q.FieldByName(QStringLiteral("VYRPOSTUP")).AsString().trimmed();
        // SQL distinct works on the stored text, so names that differ only in outer blanks come as
        // two rows and are merged here.
        if (!p.isEmpty() && !v.contains(p)) v << p;
    }
    return v;
}

} // namespace vyroba
