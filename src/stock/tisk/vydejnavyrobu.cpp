/*
 * Turns one set of entries into the list of material issued for products sold, and into the texts
 * of the report's parameters. The entries start from the defaults, can be checked by a function
 * that returns a message or an empty text, and are then read by the query builder. The builder
 * adds a condition only for an entry that is given and binds its values by name afterwards, so
 * both halves test the same entries. Nothing is kept between the calls, and the rows go to the
 * table handed in.
 */
#include "stock/tisk/vydejnavyrobu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock {

ZadaniVydejeNaVyrobu VychoziVydejNaVyrobu(const QDate& den0101, const QDate& den3112)
{
    ZadaniVydejeNaVyrobu z;
    z.datDPH1 = den0101;
    z.datDPH2 = den3112;
    // Material may leave the store before the product is sold: 1 January less 30 days is 2
    // December of the year before.
    z.datum1 = den0101.addDays(-30);
    z.datum2 = den3112;
    return z;
}

QString KontrolaVydejeNaVyrobu(const ZadaniVydejeNaVyrobu& z)
{
    // Validity is tested before the order of the dates, so the comparisons below see only real
    // dates.
    if (!z.datDPH1.isValid() || !z.datDPH2.isValid() || !z.datum1.isValid() || !z.datum2.isValid())
        return QStringLiteral("Zadejte platná data od a do !");
    if (z.datDPH1 > z.datDPH2 || z.datum1 > z.datum2) return QStringLiteral("Datum od je pozdější než datum do !");
    if (z.sklad1 < 0 || z.sklad2 < 0 || z.sklad1 > 999 || z.sklad2 > 999) return QStringLiteral("Chybně zadaný sklad !");
    return {};
}

void NactiVydejNaVyrobu(db::Transaction& tr, const ZadaniVydejeNaVyrobu& z, MemTable& radky)
{
    // the products sold in the range as a derived table: no work table shared by the users
    QString s = QStringLiteral(
        "select B.VARSYMOBJ, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, B.CENA, B.KC, C.FAKTURA, C.DATUM"
        "  from S022 B left join S021 A on A.DOKLAD = B.DOKLAD"
        "  join (select P.CISLO, H.FAKTURA, H.DATUM from S022 P left join S021 H on H.DOKLAD = P.DOKLAD"
        "         where (P.DATUM >= :DATDPH1) and (P.DATUM <= :DATDPH2) and (P.TYPDP = 'PR') and (P.SK = '20')) C"
        "    on C.CISLO = B.VARSYMOBJ"
        " where (B.DATUM >= :DATUM1) and (B.DATUM <= :DATUM2)");
    QStringList znacky;
    if (z.oznacene) {
        QStringList p;
        for (int i = 0; i < z.znacky.size(); ++i) p << QStringLiteral(":Z%1").arg(i);
        // An empty list gives a condition that is never true, because "in ()" is no valid SQL and
        // leaving the condition out would select all items. Two marks give "in (:Z0,:Z1)".
        s += p.isEmpty() ? QStringLiteral(" and 1 = 0") : QStringLiteral(" and (B.CISLO in (") + p.join(QLatin1Char(',')) + QStringLiteral("))");
    }
    if (z.sklad1 > 0) s += z.sklad2 > 0 ? QStringLiteral(" and (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)") : QStringLiteral(" and (B.SKLAD = :SKLAD1)");
    if (!z.cislo1.isEmpty())
        s += !z.cislo2.isEmpty() ? QStringLiteral(" and (B.CISLO >= :CISLO1) and (B.CISLO <= :CISLO2)") : QStringLiteral(" and (B.CISLO = :CISLO1)");
    if (!z.nazev.isEmpty()) s += QStringLiteral(" and (upper(B.NAZEV collate PXW_CSY) starting :NAZEV)");
    // The numbers are positions in the select list, 1 VARSYMOBJ and 2 CISLO, so moving those
    // columns changes the sorting.
    s += z.podleMaterialu ? QStringLiteral(" order by 2, 1") : QStringLiteral(" order by 1, 2");
    db::Query q(tr, s);
    q.ParamByName(QStringLiteral("DATDPH1")).setDate(z.datDPH1);
    q.ParamByName(QStringLiteral("DATDPH2")).setDate(z.datDPH2);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(z.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2);
    // From here each test repeats the one that added the condition above, since a parameter exists
    // only when its name is in the text.
    if (z.oznacene)
        for (int i = 0; i < z.znacky.size(); ++i) q.ParamByName(QStringLiteral("Z%1").arg(i)).setString(z.znacky.at(i));
    if (z.sklad1 > 0) {
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(z.sklad1);
        if (z.sklad2 > 0) q.ParamByName(QStringLiteral("SKLAD2")).setInteger(z.sklad2);
    }
    if (!z.cislo1.isEmpty()) {
        q.ParamByName(QStringLiteral("CISLO1")).setString(z.cislo1);
        if (!z.cislo2.isEmpty()) q.ParamByName(QStringLiteral("CISLO2")).setString(z.cislo2);
    }
    if (!z.nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(z.nazev.toUpper());
    q.ExecQuery();
    radky.Close();
    radky.clearFields();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

QStringList ParametryVydejeNaVyrobu(const ZadaniVydejeNaVyrobu& z)
{
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const auto n = [](int x) { return x > 0 ? QString::number(x) : QString(); };
    // The report takes these by position: issue dates, stores, items and name first, product dates
    // last. An entry not given stays as an empty text to hold its place.
    return {d(z.datum1), d(z.datum2), n(z.sklad1), n(z.sklad2), z.cislo1, z.cislo2, z.nazev, d(z.datDPH1), d(z.datDPH2)};
}

} // namespace stock
