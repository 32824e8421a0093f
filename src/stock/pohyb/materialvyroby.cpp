/*
 * Reads one day's production rows that still lack a receipt and prepares them as receipt lines. It
 * works in two passes: the first collects the rows with their remaining quantities, the second
 * totals these by job and spreads the job's issued material over them as a unit value. The second
 * pass needs the complete list, because the value depends on the sum of the job's rows.
 */
#include "stock/pohyb/materialvyroby.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include <map>
#include "documents/oceneniskladu.h"
#include "documents/sklad/zapisradku.h"

namespace stock::pohyb {

// With 10 made and 4 taken over, 6 remain; with -10 and -4, -6 remain. A row taken over beyond its
// quantity, such as 10 with 12, gives zero and not -2.
Currency ZbyvaVyroby(Currency mnoz, Currency mnozPrev)
{
    // A negative row (production taken back) lacks what is still to go back.
    if (mnoz > Currency() && mnozPrev < mnoz) return mnoz - mnozPrev;
    if (mnoz < Currency() && mnozPrev > mnoz) return mnoz - mnozPrev;
    return Currency();
}

std::vector<RadekVyroby> NactiVyrobuDne(db::Transaction& tr, const QDate& den, int sklad, bool poradiRadku)
{
    // The quantity condition states the same rule as ZbyvaVyroby, so a change to one needs the
    // same change in the other.
    db::Query q(tr, QStringLiteral("select V038.SKLAD, V038.CISLO, V038.MNOZ, V038.MNOZPREV, V038.PRUMCS, V038.DOKLADVYR,"
                                   " V038.ZAKAZKA, V038.EvCislo,"
                                   " S010.NAZEV, S010.POPIS, S010.MJ, S010.CENA, S010.PCENA, S010.PCENAD,"
                                   " S010.SK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.KATSLEV, S010.STAT1, S010.STAT3,"
                                   " S010.VAHA, S010.OBJEM, S010.KOEFMJ"
                                   " from V038 left join S010 on S010.CISLO = V038.CISLO"
                                   " where (V038.DATUM = :DATUM) and (V038.DOKLAD is null)"
                                   " and (((V038.MNOZ > 0) and (V038.MNOZPREV < V038.MNOZ))"
                                   " or ((V038.MNOZ < 0) and (V038.MNOZPREV > V038.MNOZ)))"
                                   " and ((V038.Sklad is null) or (V038.Sklad = :Sklad))")
                        + (poradiRadku ? QStringLiteral(" order by V038.Radek, V038.ID") : QStringLiteral(" order by V038.ID")));
    q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ExecQuery();
    std::vector<RadekVyroby> v;
    const auto kc = [&q](const char* pole) {
        const db::Field f = q.FieldByName(QLatin1String(pole));
        return f.isNull() ? Currency() : f.AsCurrency();
    };
    while (!q.Eof()) {
        RadekVyroby r;
        // Null columns are left out of the list. The MNOZ stored here is the row's full quantity,
        // while `r.mnoz` below is the remainder: for 10 made and 4 taken over the list says 10 and
        // the member 6.
        for (int i = 0; i < q.fieldCount(); ++i) {
            const db::Field f = q.field(i);
            if (!f.isNull()) r.sloupce.append({q.fieldName(i).toUpper(), f.AsVariant()});
        }
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        r.mnoz = ZbyvaVyroby(kc("MNOZ"), kc("MNOZPREV"));
        r.prumCS = kc("PRUMCS");
        const db::Field z = q.FieldByName(QStringLiteral("ZAKAZKA"));
        // Without a job the variant stays invalid, and the job totals below test for that.
        if (!z.isNull()) r.zakazka = qlonglong(z.AsInt64());
        r.evCislo = q.FieldByName(QStringLiteral("EVCISLO")).AsString().trimmed();
        r.typ2 = q.FieldByName(QStringLiteral("TYP2")).AsString().trimmed();
        if (!r.mnoz.isZero()) v.push_back(std::move(r));
        q.Next();
    }
    q.Close();
    // A production receipt comes in at the material issued for its job (the
    // stock-line writer's rule): its rows show the value per unit it will take.
    std::map<qlonglong, Currency> celkem;
    // Remainders are added with their signs, so production taken back lowers its job's total. Rows
    // without a positive job number take no part.
    for (const RadekVyroby& r : v)
        if (r.zakazka.isValid() && r.zakazka.toLongLong() > 0) celkem[r.zakazka.toLongLong()] += r.mnoz;
    for (auto& [zakazka, mnoz] : celkem) {
        const Currency material = doklad::MaterialZakazky(tr, zakazka);
        // A total of zero or less cannot be a divisor for a unit value. The rows then keep an
        // empty `cenaMaterialu`, which differs from a price of zero.
        if (material.isZero() || mnoz <= Currency()) continue;
        // Material worth 600 for rows of 4 and 2 is shared over 6 units, so both rows show 100 per
        // unit.
        const Currency cena = doklad::PodilHodnoty(material, Currency::fromInt(1), mnoz);
        for (RadekVyroby& r : v)
            if (r.zakazka.isValid() && r.zakazka.toLongLong() == zakazka) r.cenaMaterialu = cena;
    }
    return v;
}

} // namespace stock::pohyb
