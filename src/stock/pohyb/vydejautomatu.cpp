/*
 * Reads the V805 rows whose DatZprac is null, joined with the item data of S010, and turns each
 * into one VydejAutomatu. All rows are gathered first; the employee names follow in a second pass,
 * one query per withdrawal in the same transaction. Nothing is written here, so a withdrawal comes
 * back on each call until its DatZprac is filled.
 */
#include "stock/pohyb/vydejautomatu.h"

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::pohyb {

// Example: 3 with a coefficient of 0.5 gives 1.5; with 0, which the loader also passes for a null
// KOEFSD, it stays 3.
Currency MnozstviAutomatu(Currency mnozstvi, Currency koefSD)
{
    return koefSD == Currency() ? mnozstvi : mnozstvi * koefSD;
}

namespace {

QString osobaAutomatu(db::Transaction& tr, int cisOsoby)
{
    // An employee who left and came back has several rows: the last start wins.
    db::Query q(tr, QStringLiteral("select Prijmeni, Jmeno, Stred from M020 where CisOsoby = :CisOsoby"
                                   " order by DatNast desc"));
    q.ParamByName(QStringLiteral("CisOsoby")).setInteger(cisOsoby);
    q.ExecQuery();
    if (q.Eof()) return {};
    return (q.field(0).AsString().trimmed() + QLatin1Char(' ') + q.field(1).AsString().trimmed()).left(50);
}

} // namespace

std::vector<VydejAutomatu> NactiVydejeAutomatu(db::Transaction& tr)
{
    std::vector<VydejAutomatu> vysledek;
    // The left join keeps a withdrawal whose item has no S010 row. A.ID settles the order of
    // withdrawals with an equal DatVydeje.
    db::Query q(tr, QStringLiteral("select A.*, C.Cena, C.Druh, C.Sk, C.Typ1, C.Typ2, C.TypD, C.KatSlev, C.Stat1,"
                                   " C.Vaha, C.Objem, C.KoefSD"
                                   " from V805 A left join S010 C on C.Cislo = A.Cislo"
                                   " where A.DatZprac is null order by A.DatVydeje, A.ID"));
    q.ExecQuery();
    while (!q.Eof()) {
        VydejAutomatu v;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const db::Field f = q.field(i);
            // Null columns are left out, so a name absent from the list means there was no value.
            if (!f.isNull()) v.sloupce.append({q.fieldName(i).toUpper(), f.AsVariant()});
        }
        const Currency mnozstvi = q.FieldByName(QStringLiteral("MNOZSTVI")).AsCurrency();
        const db::Field koef = q.FieldByName(QStringLiteral("KOEFSD"));
        v.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        v.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        v.mnozRez = mnozstvi;
        v.mnoz = MnozstviAutomatu(mnozstvi, koef.isNull() ? Currency() : koef.AsCurrency());
        v.datum = q.FieldByName(QStringLiteral("DATVYDEJE")).AsDate();
        v.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        v.karta = q.FieldByName(QStringLiteral("KARTA2")).AsString().trimmed();
        vysledek.push_back(std::move(v));
        q.Next();
    }
    for (VydejAutomatu& v : vysledek) v.osoba = osobaAutomatu(tr, v.cisOsoby);
    return vysledek;
}

} // namespace stock::pohyb
