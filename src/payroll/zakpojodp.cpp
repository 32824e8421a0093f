/*
 * Prepares a quarterly summary of wages: it proposes the months, checks the ones entered, sums the
 * wages per employee into a memory table and lists the parameter texts. The functions are
 * independent, so Nacti relies on its caller for a sensible range of periods.
 */
#include "payroll/zakpojodp.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace ZakPojOdp {

// A quarter's last month already selects that quarter: 3 gives 1 to 3, while 2 of 2025 gives 10 to
// 12 of 2024.
Mesice VychoziMesice(int mes, int rok)
{
    if (mes <= 2) return {10, 12, rok - 1};
    if (mes == 12) return {10, 12, rok};
    const int prvni = ((mes - 3) / 3) * 3 + 1;   // 3-5 → 1, 6-8 → 4, 9-11 → 7
    return {prvni, prvni + 2, rok};
}

QString Ctvrtleti(int mes1)
{
    switch (mes1) {
    case 1: return QStringLiteral("1");
    case 4: return QStringLiteral("2");
    case 7: return QStringLiteral("3");
    case 10: return QStringLiteral("4");
    default: return QStringLiteral(" ");
    }
}

QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok)
{
    bool ok1 = false, ok2 = false, okr = false;
    const int m1 = mes1.trimmed().toInt(&ok1), m2 = mes2.trimmed().toInt(&ok2), r = rok.trimmed().toInt(&okr);
    if (!okr || r < 1990 || r > 2999) return QString::fromUtf8("Chybně zadaný rok !");
    // Both months belong to the one year, so a range such as 11 to 2 is refused.
    if (!ok1 || !ok2 || m1 < 1 || m1 > 12 || m2 < 1 || m2 > 12 || m2 < m1) return QString::fromUtf8("Chybně zadaný měsíc !");
    return {};
}

void Nacti(db::Transaction& tr, int obdobi1, int obdobi2, bool podleJmena, MemTable& radky)
{
    // A missing DrPracPom counts as 100. Below 600 the base is HrMzda with OstP1 and OstP2; from
    // 600 to 899 it is ZPS, and a month with zero ZPS drops out of every sum, HrMzda included.
    // Grouping is by CPracov alone, hence max() on the names. The order clauses use column
    // positions, so moving a column changes the sorting.
    db::Query q(tr, QStringLiteral(
        "select A.CPracov, max(B.Prijmeni) as Prijmeni, max(B.Jmeno) as Jmeno, max(B.Titul) as Titul,\n"
        "  sum(A.HrMzda) as HrMzda, sum(A.CiMzda) as CiMzda, sum(A.HrMzda) as Zaklad1,\n"
        "  sum(case when coalesce(A.DrPracPom, 100) < 600 then coalesce(A.HrMzda, 0) + coalesce(A.OstP1, 0) + coalesce(A.OstP2, 0) else coalesce(A.ZPS, 0) end) as Zaklad\n"
        "from M030 A left join M020 B on B.CPracov = A.CPracov\n"
        "where A.Obdobi >= :Obdobi1 and A.Obdobi <= :Obdobi2\n"
        "  and not (coalesce(A.DrPracPom, 100) > 599 and coalesce(A.ZPS, 0) = 0)\n"
        "  and coalesce(A.DrPracPom, 100) < 900\n"
        "group by 1\n") + (podleJmena ? QStringLiteral("order by 2, 3") : QStringLiteral("order by 1")));
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi2);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

QStringList Radky(const Mesice& m, const Parametry& p)
{
    // The texts are told apart by position only, and the quarter follows from the first month
    // alone.
    return {QString::number(m.mes1), QString::number(m.mes2), QString::number(m.rok), p.promile, p.okec, p.ekCinnost,
            p.organizace, p.ucet, p.smer, p.vs, p.ks, Ctvrtleti(m.mes1)};
}

}   // namespace ZakPojOdp
