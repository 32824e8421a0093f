#include "stock/tisk/tiskpolozek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock {

QStringList PolozkySAlternativami(db::Transaction& tr)
{
    QStringList r;
    db::Query q(tr, QStringLiteral("select distinct CISLO from S012 order by CISLO"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString();
    return r;
}

void NactiSdileneCarKody(db::Transaction& tr, MemTable& radky)
{
    db::Query q(tr, QStringLiteral("select CARKOD, CISLO, NAZEV, POPIS, MJ, PCENA, PCENAD from S010 A"
                                   " where (CARKOD <> '') and (CARKOD is not null) and (substring(CARKOD from 1 for 5) <> '00000')"
                                   " and (select count(1) from S010 B where B.CARKOD = A.CARKOD) > 1"
                                   " order by CARKOD, CISLO"));
    q.ExecQuery();
    radky.Close();
    radky.clearFields();
    NaplnZDotazu(radky, q);
    radky.First();
}

} // namespace stock
