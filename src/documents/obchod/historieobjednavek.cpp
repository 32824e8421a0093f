// The orders issued for one item.
#include "documents/obchod/historieobjednavek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace obchod {

void NactiHistoriiObjednavek(db::Transaction& tr, const QString& cislo, MemTable& cil)
{
    // Rows that share a DATUM come in no fixed order, as nothing else sorts them.
    db::Query q(tr, QStringLiteral("SELECT * FROM S44A WHERE (CISLO = :CISLO) ORDER BY DATUM DESC"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // Closed only after the query has run, so an exception from it leaves cil as it was.
    cil.Close();
    NaplnZDotazu(cil, q);
}

} // namespace obchod
