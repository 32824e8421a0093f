// The list conditions of the orders book.
#include "stock/objednavky/filtrobjednavek.h"
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::objednavky {

namespace {

// A state outside 1 to 3 gives an empty text, which the caller leaves out, so the list is not
// narrowed by state.
QString stavPodminka(const FiltrSeznamu& f)
{
    switch (f.stav) {
    case 1: return QStringLiteral("(DATVYRIZ is null)");
    case 2: {
        // What counts as prepared depends on the setting: with `objPPokryti` other than 1 it is an
        // open order that is confirmed, with 1 an open order not listed in `nelzePokryt`.
        if (f.objPPokryti != 1) return QStringLiteral("((DATVYRIZ is null) and (not (DATPOTVRZ is null)))");
        // An empty "in ()" is not valid SQL; with no uncoverable order every open one qualifies.
        if (f.nelzePokryt.isEmpty()) return QStringLiteral("(DATVYRIZ is null)");
        // Orders 12 and 15 give "not(EvidCis in (12,15))". The values are integers, so they need
        // no quoting.
        QStringList c;
        for (int64_t n : f.nelzePokryt) c << QString::number(n);
        return QStringLiteral("((DATVYRIZ is null) and (not(EvidCis in (") + c.join(QLatin1Char(',')) + QStringLiteral("))))");
    }
    case 3: return QStringLiteral("((DATVYRIZ is null) and (DATPOTVRZ is null))");
    default: return {};
    }
}

QString wmsPodminka(int wms)
{
    switch (wms) {
    case 1: return QStringLiteral("(WMSZnak = 'N')");
    case 2: return QStringLiteral("((WMSZnak = 'W') and (WMSZprac = 0))");
    case 3: return QStringLiteral("((WMSZnak = 'W') and (WMSZprac = 1))");
    default: return {};
    }
}

// A text as an SQL literal: its apostrophes doubled, so it stays a value.
QString literal(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

} // namespace

// Each part brings its own brackets, so joining with " and " cannot change the meaning of a part.
QString PodminkaSeznamuObjednavek(const FiltrSeznamu& f)
{
    QStringList casti;
    const QString stav = stavPodminka(f);
    if (!stav.isEmpty()) casti << stav;
    if (f.jenMistni)
        casti << (f.objPMistni == 2 ? QStringLiteral("(Kniha = %1)").arg(f.kniha) : QStringLiteral("(Uzel = %1)").arg(f.uzel));
    const QString wms = wmsPodminka(f.wms);
    if (!wms.isEmpty()) casti << wms;
    // The order passes when at least one of its lines has an item of this storekeeper. The
    // subquery refers to S041.EvidCis, so the list statement must offer S041 under that name.
    if (!f.skladnik.trimmed().isEmpty())
        casti << QStringLiteral("((select count(*) from S042 X left join S010 Y on Y.Cislo = X.Cislo where X.EvidCis = S041.EvidCis"
                                " and Y.Info8 = ") +
                     literal(f.skladnik.trimmed()) + QStringLiteral(") > 0)");
    return casti.join(QStringLiteral(" and "));
}

QString PodminkaRadkuObjednavek(const FiltrSeznamu& f)
{
    // With 10 ordered and 4 delivered, 6 remain and the line shows; with 10 delivered it drops
    // out.
    return f.stav == 1 ? QStringLiteral(" and ((MnozObj - MnozDod) > 0)") : QString();
}

QStringList SkladniciObjednavek(db::Transaction& tr)
{
    // Trimming happens before `distinct`, so a code with and without trailing spaces comes out
    // once; null and blank codes are left out.
    db::Query q(tr, QStringLiteral("select distinct trim(Info8) as Kod from S010 where trim(coalesce(Info8, '')) <> '' order by 1"));
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("KOD")).AsString().trimmed();
    return r;
}

} // namespace stock::objednavky
