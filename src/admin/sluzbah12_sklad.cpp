/*
 * Totals the stock by warehouse, the undelivered order lines and the year's sales by period, all
 * by grouping in SQL. SpoctiZasoby runs one query over the stock cards and then the same helper
 * for the supplier and the customer orders, while SpoctiProdej builds its grouping from the chosen
 * period. Both read in a read-only transaction and roll it back. TextObjednavek only puts an
 * already computed side into words.
 */
#include "admin/sluzbah12.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace stavfirmy {

namespace {

// The open lines of one side: heads not settled, dated after 1900, with
// something still to deliver; the line's price, else the item's.
Objednavky otevreneObjednavky(db::Transaction& tr, const QString& hlavy, const QString& radky, const QString& cena)
{
    // The line's price counts only above zero; a zero or null one gives way to the item's. With 10
    // ordered, 4 delivered, a line price of 0 and an item price of 12.50 the line adds 6 * 12.50 =
    // 75.00. A line whose item is missing from S010 drops out of the counts as well, because the
    // join is an inner one.
    const QString sql = QStringLiteral("select count(*), count(distinct R.EVIDCIS), coalesce(sum(round("
                                       "(case when R.%3 > 0 then R.%3 else P.%3 end) * (R.MNOZOBJ - R.MNOZDOD), 2)), 0) "
                                       "from %2 R join %1 H on H.EVIDCIS = R.EVIDCIS join S010 P on P.CISLO = R.CISLO "
                                       "where H.DATVYRIZ is null and H.DATUM > :D and R.MNOZDOD < R.MNOZOBJ")
                            .arg(hlavy, radky, cena);
    db::Query q(tr, sql);
    // The comparison is strict, so a head dated 1 January 1900 itself is left out, as is one
    // without a date.
    q.ParamByName(QStringLiteral("D")).setDate(QDate(1900, 1, 1));
    q.ExecQuery();
    return {q.field(0).AsInt64(), q.field(1).AsInt64(), q.field(2).AsCurrency()};
}

} // namespace

Zasoby SpoctiZasoby(db::Database& data)
{
    Zasoby z;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    // The left join keeps cards whose warehouse is not in SC04, with an empty name; max() is there
    // because only SKLAD is grouped. Rounding comes before the sum: two cards worth 1.004 each
    // give 2.00, not 2.01.
    db::Query q(tr, QStringLiteral("select K.SKLAD, max(S.NAZEV), coalesce(sum(K.KZUST), 0), coalesce(sum(K.PNZUST), 0), "
                                   "coalesce(sum(K.KZUST + K.PNZUST), 0), coalesce(sum(round(K.ZUSTSKUT * K.PCENA, 2)), 0), "
                                   "coalesce(sum(round(K.ZUSTSKUT * K.PCENAD, 2)), 0) "
                                   "from S011 K left join SC04 S on S.SKLAD = K.SKLAD group by K.SKLAD"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        z.sklady.append({q.field(0).AsInteger(), q.field(1).AsString(), q.field(2).AsCurrency(), q.field(3).AsCurrency(),
                         q.field(4).AsCurrency(), q.field(5).AsCurrency(), q.field(6).AsCurrency()});
    // The price column is read from the order line and from S010 under the same name, so a column
    // named here must exist in both.
    z.uDodavatelu = otevreneObjednavky(tr, QStringLiteral("S043"), QStringLiteral("S044"), QStringLiteral("CENA"));
    z.odZakazniku = otevreneObjednavky(tr, QStringLiteral("S041"), QStringLiteral("S042"), QStringLiteral("PCENA"));
    tr.rollback();
    return z;
}

// `dodavatele` only picks the opening words; the caller must pass true with uDodavatelu and false
// with odZakazniku.
QString TextObjednavek(const Objednavky& o, bool dodavatele)
{
    const QString uvod = dodavatele ? QString::fromUtf8(" U dodavatelů objednáno zboží (materiál) v ceně pořízení ")
                                    : QString::fromUtf8(" Nevyřízené objednávky zákazníků v prodejní ceně bez DPH ");
    return uvod + format::formatN(o.castka, 15) + QString::fromUtf8("  počet položek = ") + QString::number(o.polozek) +
           QString::fromUtf8(",  počet objednávek = ") + QString::number(o.objednavek) + QLatin1Char('.');
}

QList<RadekProdeje> SpoctiProdej(db::Database& data, int rok, Obdobi po)
{
    QString obdobi;
    QString poradi = QStringLiteral("1");
    switch (po) {
    // The month is the document's own OBDOBI, not taken from DATUM, although the year filter below
    // goes by DATUM.
    case Obdobi::Mesic:
        obdobi = QStringLiteral("D.OBDOBI");
        break;
    // Gives the same weeks as TydenRoku, with the day of the year counted from 0 here. For 2023
    // the added number is 7: 1 January gives (0 + 7 - 1) / 7 + 1 = 1, 2 January gives 2.
    case Obdobi::Tyden:
        // Whole division: the weekday of 1 January shifts the first week's end to the first Sunday.
        // (A number of ours, written in: a parameter would not group.)
        obdobi = QStringLiteral("cast((extract(yearday from D.DATUM) + %1 - 1) / 7 as integer) + 1")
                     .arg(QDate(rok, 1, 1).dayOfWeek());
        break;
    case Obdobi::Den:
        obdobi = QStringLiteral("D.DATUM");
        poradi = QStringLiteral("1 desc");
        break;
    }
    QList<RadekProdeje> v;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    // "is distinct from" is also true for null, so a document whose DP has no row in SC02 counts
    // as a sale on invoice and the last two sums together make the first.
    db::Query q(tr, QStringLiteral("select %1, coalesce(sum(D.KCCELC), 0), "
                                   "coalesce(sum(case when K.DANDOKL = '2' then D.KCCELC end), 0), "
                                   "coalesce(sum(case when K.DANDOKL is distinct from '2' then D.KCCELC end), 0) "
                                   "from S021 D left join SC02 K on K.DP = D.DP "
                                   "where extract(year from D.DATUM) = :ROK and D.TYPDP = 'PR' and D.BS = 'N' "
                                   "group by 1 order by %2")
                        .arg(obdobi, poradi));
    q.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QString o = q.field(0).AsString();
        // Adding 100 and cutting the first digit pads the week: 7 becomes 107 and then "07". The
        // rows are already ordered by number on the server.
        if (po == Obdobi::Tyden) o = QString::number(q.field(0).AsInteger() + 100).mid(1);
        if (po == Obdobi::Den) o = q.field(0).AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        v.append({o, q.field(1).AsCurrency(), q.field(2).AsCurrency(), q.field(3).AsCurrency()});
    }
    tr.rollback();
    return v;
}

} // namespace stavfirmy
