// The issue that takes over a withdrawal from the vending machines marks it,
// so that no other issue takes it again.
#include <stdexcept>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "stock/doklady/ciziradky.h"
#include "platform/programtime.h"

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

void ZapisVydejeAutomatu(db::Transaction& tr, int64_t doklad, int radek, const QDateTime& datZapis, int64_t cisOsoby,
                         const MemTable& r)
{
    const auto text = [&r](const char* pole, int delka) {
        const int i = r.fieldIndex(QLatin1String(pole));
        return i < 0 ? QString() : r.field(i).AsString().trimmed().left(delka);
    };
    const int m = r.fieldIndex(QStringLiteral("MNOZ"));
    db::Query q(tr, QStringLiteral("insert into V806 (DATVYDEJE,VYDEJKA,RADEK,CISOSOBY,CISLO,NAZEV,POPIS,MNOZSTVI,MJ,DATZPRAC)"
                                   " values (:DatVydeje,:Doklad,:Radek,:CisOsoby,:CISLO,:NAZEV,:POPIS,:MNOZ,:MJ,null)"));
    q.ParamByName(QStringLiteral("DatVydeje")).setDateTime(datZapis.isValid() ? datZapis : programtime::now());
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("Radek")).setInteger(radek);
    q.ParamByName(QStringLiteral("CisOsoby")).setInt64(cisOsoby);
    q.ParamByName(QStringLiteral("CISLO")).setString(text("CISLO", 15));
    q.ParamByName(QStringLiteral("NAZEV")).setString(text("NAZEV", 15));
    q.ParamByName(QStringLiteral("POPIS")).setString(text("POPIS", 40));
    q.ParamByName(QStringLiteral("MNOZ")).setCurrency(m < 0 || r.field(m).isNull() ? Currency() : r.field(m).AsCurrency());
    q.ParamByName(QStringLiteral("MJ")).setString(text("MJ", 3));
    q.ExecQuery();
}

} // namespace stock::doklady
