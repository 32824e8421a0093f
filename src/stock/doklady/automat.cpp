// The issue that takes over a withdrawal from the vending machines marks it,
// so that no other issue takes it again.
#include <stdexcept>
#include "platform/db/query.h"
#include "stock/doklady/ciziradky.h"

namespace stock::doklady {

void ZapisOdberuAutomatu(db::Transaction& tr, int64_t doklad, int64_t id)
{
    // Two desks may fill their issues from the same withdrawals: only the one
    // that writes first takes them, the other is refused whole.
    db::Query q(tr, QStringLiteral("update V805 set Vydejka = :Doklad, DatZprac = current_timestamp"
                                   " where ID = :ID and DatZprac is null"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    if (q.RowsAffected() == 0)
        throw std::runtime_error(QStringLiteral("Odběr z automatu č. %1 už vydal jiný doklad !\rNačtěte výdej z automatu znovu !")
                                     .arg(id)
                                     .toStdString());
}

} // namespace stock::doklady
