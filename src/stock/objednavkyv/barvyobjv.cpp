/*
 * Decides how a cell in the list of issued orders is drawn, using only values handed in and one
 * query. The caller loads the set of partly delivered orders, sets castecne in each cell from it,
 * and asks for the colours. Whatever no rule touches stays an invalid colour, which leaves the
 * grid's own drawing.
 */
#include "stock/objednavkyv/barvyobjv.h"
#include "platform/db/query.h"

namespace stock::objednavkyv {

QDate RozhodnyDenV(const QDate& dnes)
{
    QDate d = dnes;
    // Only Monday to Friday count; public holidays are not known here. An invalid date also ends
    // the loop, because its dayOfWeek is 0 and so counts.
    for (int pracovnich = 0; pracovnich < 3;) {
        d = d.addDays(-1);
        if (d.dayOfWeek() <= 5) ++pracovnich;
    }
    return d;
}

QSet<int64_t> CastecneDodaneV(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select distinct B.EvidCis from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"
                                   " where (A.DATUM is not null) and (A.DATVYRIZ is null) and (B.MnozDod > 0)"));
    QSet<int64_t> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r.insert(q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64());
    return r;
}

BarvaObjednavkyV BarvaBunkyObjednavkyV(const BunkaObjednavkyV& b, const QDate& dnes)
{
    BarvaObjednavkyV c;
    const bool otevrena = !b.datVyriz.isValid();
    // a selected cell keeps the highlight's text colour
    const QColor cervena = b.vybrana ? QColor() : QColor(Qt::red);
    if (b.pole == QLatin1String("TERMIN")) {
        // Kind R is tested before the dates, so such an order is white on red even when closed or
        // selected.
        if (b.druhObj == QLatin1String("R")) {
            c.text = Qt::white;
            c.pozadi = Qt::red;
        } else if (b.termin.isValid() && b.termin < RozhodnyDenV(dnes) && otevrena) {
            c.text = cervena;
            // Bold marks a late term that nobody has confirmed yet; a confirmed one is only red.
            c.tucne = !b.datPotvrz.isValid() && !b.vybrana;
        }
    } else if (b.pole == QLatin1String("DATPOTVRZ")) {
        if (b.datPotvrz.isValid() && b.datPotvrz < dnes && otevrena) {
            c.text = cervena;
            c.tucne = !b.vybrana;
        }
    } else if (b.pole == QLatin1String("DATVYRIZ")) {
        // An open order has no date to show in this column, so a partial delivery is signalled by
        // the background alone.
        if (otevrena && b.castecne) c.pozadi = Qt::red;
        else if (!otevrena) {
            c.text = b.vybrana ? QColor() : QColor(Qt::blue);
            c.tucne = !b.vybrana;
        }
    } else if (b.pole == QLatin1String("NAZEVDO")) {
        if (b.cisloObj.trimmed() == QLatin1String("999")) {
            c.text = Qt::white;
            c.pozadi = Qt::green;
        }
    } else if (b.pole == QLatin1String("DATAVIZA") && b.kniha == 9) {
        c.text = Qt::white;
        c.pozadi = b.datAviza.isValid() ? QColor(Qt::blue) : QColor(Qt::red);
    }
    return c;
}

} // namespace stock::objednavkyv
