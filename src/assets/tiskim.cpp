// The data of the register's asset lists.
#include "assets/tiskim.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace {

QString txtTi(const char* t) { return QString::fromUtf8(t); }

} // namespace

int PlatneObdobiSeznamu(int obdobi, const StavRegistruIM& r, QString& zprava)
{
    zprava.clear();
    if (obdobi == r.obdobi()) return obdobi;
    if (obdobi > r.obdobi()) {
        zprava = txtTi("Chybně zadané období archivu IM");
        return r.obdobi();
    }
    if (obdobi / 100 != r.rok || obdobi % 100 < 1) {
        zprava = txtTi("Chybně zadané období archivu IM - mimo aktuální rok");
        return r.obdobi();
    }
    return obdobi;
}

void NactiSeznamIM(db::Transaction& t, const VolbySeznamuIM& v, const StavRegistruIM& r, MemTable& radky)
{
    static const char* const poradi[] = {"A.InvCis", "A.Druh", "A.OdpSkup", "A.Stred", "A.OdpMisto", "A.Nazev"};
    const bool archiv = v.obdobi != r.obdobi();
    QString sql = QStringLiteral("select %1 as Sum1, A.InvCis, A.Nazev, A.DatZaraz, A.EvCislo, A.Druh, A.Stred, A.Anal, A.Vykon, A.OdpMisto, A.OdpSkup,\n"
                                 "  A.PorizCena,\n"
                                 "  (coalesce(A.OpravkyUPS,0) + coalesce(A.OpravkyUKor,0) + coalesce(A.RUOdpis,0)) as OpravkyU,\n"
                                 "  A.PorizCena - iif(A.ZpusUOdp in ('1','2'), coalesce(A.OpravkyUPS,0) + coalesce(A.OpravkyUKor,0) + coalesce(A.RUOdpis,0), 0) as ZustCenaU,\n"
                                 "  A.RUOdpis,\n"
                                 "  iif(A.DatVyr is null, A.RocUOdpis, A.RUOdpis) as OdpisURok,\n"
                                 "  A.ZpusUOdp, A.PorizCenaD,\n"
                                 "  (coalesce(A.OpravkyDPS,0) + coalesce(A.OpravkyDKor,0) + coalesce(A.RDOdpis,0)) as OpravkyD,\n"
                                 "  A.PorizCenaD - (coalesce(A.OpravkyDPS,0) + coalesce(A.OpravkyDKor,0) + coalesce(A.RDOdpis,0)) as ZustCenaD,\n"
                                 "  A.RDOdpis, A.ZpusDOdp, A.DatVyr, A.ZpusVyr, A.Dodavatel, A.Poznamka, B.Nazev as NazevStred\n"
                                 "  from %2 A\n  left join HC51 B on B.Stred = A.Stred")
                      .arg(QLatin1String(poradi[qBound(0, v.trideni, 5)]), archiv ? QStringLiteral("IA20") : QStringLiteral("I020"));
    QStringList podminky;
    if (archiv) podminky << QStringLiteral("(A.ObdobiA = :OBDOBIA) and (A.ZnakA = 1)");
    if (!v.oznacene.empty()) {
        QStringList par;
        for (size_t i = 0; i < v.oznacene.size(); ++i) par << QStringLiteral(":K%1").arg(i);
        podminky << QStringLiteral("(A.InvCis in (%1))").arg(par.join(QLatin1Char(',')));
    }
    if (v.pohled == VolbySeznamuIM::Inventarni) podminky << QStringLiteral("(A.DatVyr is null)");
    for (int i = 0; i < podminky.size(); ++i) sql += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n   and ")) + podminky[i];
    sql += QStringLiteral("\n order by 1,2");
    db::Query q(t, sql);
    if (archiv) {
        // the state at the end of a month is the snapshot taken as the next one began
        const int dalsi = v.obdobi + 1;
        q.ParamByName(QStringLiteral("OBDOBIA")).setInteger(dalsi);
    }
    for (size_t i = 0; i < v.oznacene.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(v.oznacene[i]);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

QString SablonaSeznamuIM(const VolbySeznamuIM& v, const QString& zvolena)
{
    QString s = zvolena;
    const bool skupiny = v.trideni >= VolbySeznamuIM::PodleDruhu && v.trideni <= VolbySeznamuIM::PodleOdpMist;
    if (v.jenSoucty && skupiny) s = QStringLiteral("TIMSEZ13");
    else if (skupiny) s = QStringLiteral("TIMSEZ12");
    if (v.pohled == VolbySeznamuIM::Inventarni) s = v.komise ? QStringLiteral("TIMINV21") : QStringLiteral("TIMINV11");
    else if (v.pohled == VolbySeznamuIM::SPoznamkou) s = QStringLiteral("TIMPREH1");
    return s;
}

QStringList ParametrySeznamuIM(const VolbySeznamuIM& v, const StavRegistruIM& r, const QStringList& komise)
{
    QStringList p;
    const int mes = v.obdobi % 100;
    if (v.pohled == VolbySeznamuIM::Inventarni) {
        const QDate prvni(v.obdobi / 100, qBound(1, mes, 12), 1);
        p << prvni.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    } else {
        p << QStringLiteral("%1 / %2").arg(r.rok).arg(mes);
    }
    // the month the depreciation columns stand at
    int mm = mes;
    if (v.obdobi == r.obdobi() && !r.uplatneno && r.mes > 1) mm = r.mes - 1;
    const QString m = QStringLiteral("%1").arg(mm, 2, 10, QLatin1Char('0'));
    p << txtTi("Odpis k ") + m << txtTi("Oprávky k ") + m << txtTi("Zůst.cena k ") + m;
    for (int i = 0; i < 16; ++i) p << QString();   // the ranges: none offered by the dialog
    switch (v.trideni) {
    case VolbySeznamuIM::PodleDruhu: p << txtTi("Účetní") << txtTi("druh") << txtTi("účetní druh"); break;
    case VolbySeznamuIM::PodleSkupin: p << txtTi("Odpisová") << txtTi("skupina") << txtTi("odpisovou skupinu"); break;
    case VolbySeznamuIM::PodleStredisek: p << QString() << txtTi("Středisko") << txtTi("středisko"); break;
    case VolbySeznamuIM::PodleOdpMist: p << txtTi("Odpovědn.") << txtTi("místo") << txtTi("odpovědn.místo"); break;
    default: p << QString() << QString() << QString();
    }
    for (int i = 0; i < 3; ++i) p << (v.komise ? komise.value(i) : QString());
    return p;
}
