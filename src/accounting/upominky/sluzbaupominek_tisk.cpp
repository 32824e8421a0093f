// The reminder book's print data: the overview after its dialog and the
// acknowledgment of debt of one reminder.
#include <functional>
#include <vector>
#include "accounting/upominky/sluzbaupominek.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace knihaupominek {

namespace {

// The header first, then the line's columns; the line's own amounts,
// currency and rate renamed, as the header has columns of those names.
const QString kRadkyUpominek = QStringLiteral(
    "select A.*, B.RADEK, B.FAKTURA, B.DATVYST, B.DATSPLAT, B.KC as KCFAKTURY, B.KCZAPL, B.CM as CMFAKTURY,"
    " B.CMZAPL, B.MENA as MENAFAKTURY, B.KURZ as KURZFAKTURY, B.POZNAMKA2,"
    " (B.Kc - B.KcZapl) as KcNezapl, (B.CM - B.CMZapl) as CMNezapl"
    "  from U132 B left join U131 A on A.Doklad = B.Doklad");

using VazbaUpom = std::function<void(db::Query&)>;

// An invalid date is bound as NULL. In SQL a comparison with NULL is not true, so an overview
// without one of its two main dates comes out empty instead of unbounded.
void datumUpom(db::Param& p, const QDate& d)
{
    if (d.isValid()) p.setDate(d);
    else p.setNull();
}

// "= :X1", or ">= :X1 and <= :X2" when the range has both bounds.
template <typename T, typename Nastav>
void rozsahUpom(QString& sql, std::vector<VazbaUpom>& vazby, const QString& sloupec, const QString& jmeno, const T& od,
            const T& do_, bool maOd, bool maDo, Nastav nastav)
{
    // The first bound decides: with just the second one given, the condition is left out
    // altogether.
    if (!maOd) return;
    // The name "Termin" gives the parameters Termin1 and Termin2, so two ranges in one statement
    // must not share a name.
    const QString p1 = jmeno + QLatin1Char('1'), p2 = jmeno + QLatin1Char('2');
    if (maDo) {
        sql += QStringLiteral("\n   and ") + sloupec + QStringLiteral(" >= :") + p1 + QStringLiteral(" and ") + sloupec +
               QStringLiteral(" <= :") + p2;
        // Parameters exist once the query is built from the finished text, so the binding is put
        // off. The lambda holds its own copies of the names and bounds.
        vazby.push_back([=](db::Query& q) {
            nastav(q.ParamByName(p1), od);
            nastav(q.ParamByName(p2), do_);
        });
    } else {
        sql += QStringLiteral("\n   and ") + sloupec + QStringLiteral(" = :") + p1;
        vazby.push_back([=](db::Query& q) { nastav(q.ParamByName(p1), od); });
    }
}

// Rebuilds the table from the query's own columns, dropping the fields and rows it had. The fields
// and their formats are set while the table is closed, before Open. A query without rows leaves an
// open, empty table.
void nactiDo(db::Query& q, MemTable& t)
{
    q.ExecQuery();
    t.Close();
    t.clearFields();
    KopirujFieldDefs(t, q);
    NastavFormatyPoli(t);
    t.Open();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        KopirujVetu(t, q);
        t.Post();
    }
    q.Close();
    t.First();
}

} // namespace

void NactiPrehled(db::Transaction& tr, const ZadaniPrehledu& z, MemTable& radky)
{
    // The conditions on A also drop lines without a header. As the select starts from the lines, a
    // reminder without any line is not listed.
    QString sql = kRadkyUpominek + QStringLiteral("\n where A.Datum >= :Datum1 and A.Datum <= :Datum2");
    std::vector<VazbaUpom> vazby;
    const auto d = [](db::Param& p, const QDate& x) { datumUpom(p, x); };
    const auto n = [](db::Param& p, qint64 x) { p.setInteger(x); };
    rozsahUpom(sql, vazby, QStringLiteral("A.Termin"), QStringLiteral("Termin"), z.termin1, z.termin2, z.termin1.isValid(),
           z.termin2.isValid(), d);
    if (z.por != 0) {
        sql += QStringLiteral("\n   and A.Por = :Por1");
        vazby.push_back([p = z.por](db::Query& q) { q.ParamByName(QStringLiteral("Por1")).setInteger(p); });
    }
    // Both sides are in upper case, so "nov" finds "Novák". Blank input adds no condition, and
    // Firebird's "starting" takes % and _ as ordinary characters.
    const auto zacatek = [&](const QString& sloupec, const QString& jmeno, const QString& hodnota) {
        if (hodnota.trimmed().isEmpty()) return;
        sql += QStringLiteral("\n   and upper(") + sloupec + QStringLiteral(" collate PXW_CSY) starting :") + jmeno;
        vazby.push_back([=](db::Query& q) { q.ParamByName(jmeno).setString(hodnota.trimmed().toUpper()); });
    };
    zacatek(QStringLiteral("A.Nazev"), QStringLiteral("NazevDO"), z.odberatel);
    zacatek(QStringLiteral("A.ZpusPred"), QStringLiteral("ZpusPred"), z.zpusPred);
    rozsahUpom(sql, vazby, QStringLiteral("B.Faktura"), QStringLiteral("Faktura"), z.faktura1, z.faktura2, z.faktura1 != 0,
           z.faktura2 != 0, n);
    rozsahUpom(sql, vazby, QStringLiteral("B.DatVyst"), QStringLiteral("DatVyst"), z.datVyst1, z.datVyst2, z.datVyst1.isValid(),
           z.datVyst2.isValid(), d);
    rozsahUpom(sql, vazby, QStringLiteral("B.DatSplat"), QStringLiteral("DatSplat"), z.datSplat1, z.datSplat2,
           z.datSplat1.isValid(), z.datSplat2.isValid(), d);
    if (z.jenNevyrizene) sql += QStringLiteral("\n   and (A.DatVyriz is null)");
    // Each order ends with the document and line number, so a reminder's lines stay together even
    // when two reminders share a date and a name.
    switch (z.trideni) {
    case ZadaniPrehledu::Trideni::Termin: sql += QStringLiteral("\n order by A.Termin, A.Nazev, A.Doklad, B.Radek"); break;
    case ZadaniPrehledu::Trideni::Odberatel: sql += QStringLiteral("\n order by A.Nazev, A.Termin, A.Doklad, B.Radek"); break;
    default: sql += QStringLiteral("\n order by A.Datum, A.Nazev, A.Doklad, B.Radek"); break;
    }
    db::Query q(tr, sql);
    datumUpom(q.ParamByName(QStringLiteral("Datum1")), z.datum1);
    datumUpom(q.ParamByName(QStringLiteral("Datum2")), z.datum2);
    // Each stored binding belongs to a condition added above, so no parameter stays unbound and
    // none is looked up that the text lacks.
    for (const VazbaUpom& v : vazby) v(q);
    nactiDo(q, radky);
}

// Selects by the line's document number, not the header's, and so shares the overview's columns
// without its date conditions.
void NactiUznaniDluhu(db::Transaction& tr, qint64 doklad, MemTable& radky)
{
    db::Query q(tr, kRadkyUpominek + QStringLiteral("\n where B.Doklad = :Doklad\n order by B.Radek"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    nactiDo(q, radky);
}

} // namespace knihaupominek
