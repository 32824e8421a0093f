// The document that takes over a production package marks its rows, so that
// no other document issues the package again.
#include <stdexcept>
#include "platform/db/query.h"
#include "stock/doklady/ciziradky.h"

namespace stock::doklady {

void ZapisBalickuVyroby(db::Transaction& tr, int64_t doklad, int vyrCislo)
{
    // Two workstations may fill their documents from one package: only the
    // one that writes first takes it, the other is refused whole. A
    // corrected document keeps the package it took.
    db::Query q(tr, QStringLiteral("update V804 set Vydejka = :Doklad, DatZprac = coalesce(DatZprac, current_timestamp)"
                                   " where VyrCislo = :VyrCislo and (DatZprac is null or Vydejka = :Doklad)"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("VyrCislo")).setInteger(vyrCislo);
    q.ExecQuery();
    if (q.RowsAffected() == 0)
        throw std::runtime_error(QStringLiteral("Balíček pro výrobní číslo %1 už vydal jiný doklad !\rNačtěte balíček znovu !")
                                     .arg(vyrCislo)
                                     .toStdString());
}

} // namespace stock::doklady
