/*
 * Builds a month-by-month series for one card in two steps. The database first sums receipts and
 * issues for the months that have lines, and these go into a map keyed by a running month number.
 * A loop over the whole span then adds the quiet months and carries the balance forward from the
 * card's opening quantity.
 */
#include "stock/karty/grafkarty.h"
#include <QDate>
#include <map>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock {

std::vector<MesicKarty> PohybyKartyPoMesicich(db::Transaction& tr, int sklad, const QString& cislo)
{
    // Pending lines move the goods as well: they count in the quantities, their values come later.
    db::Query q(tr, QStringLiteral("select extract(year from Datum) as Rok, extract(month from Datum) as Mesic,\n"
                                   "       sum(case when DruhDp = 1 then Mnoz else 0 end) as Prijem,\n"
                                   "       sum(case when DruhDp in (2,3) then Mnoz else 0 end) as Vydej\n"
                                   "  from S022\n"
                                   " where Sklad = :Sklad and Cislo = :Cislo and DruhDp in (1,2,3) and Datum is not null\n"
                                   " group by 1, 2\n"
                                   " order by 1, 2"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    std::map<int, MesicKarty> mesice;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        MesicKarty m;
        m.rok = q.FieldByName(QStringLiteral("ROK")).AsInteger();
        m.mesic = q.FieldByName(QStringLiteral("MESIC")).AsInteger();
        m.prijem = q.FieldByName(QStringLiteral("PRIJEM")).AsCurrency();
        m.vydej = q.FieldByName(QStringLiteral("VYDEJ")).AsCurrency();
        // Months become consecutive integers: March 2024 is 2024 * 12 + 3 - 1 = 24290, and January
        // 2025 directly follows December 2024.
        mesice[m.rok * 12 + m.mesic - 1] = m;
    }
    q.Close();
    std::vector<MesicKarty> v;
    if (mesice.empty()) return v;
    db::Query k(tr, QStringLiteral("select Mnoz from S011 where Sklad = :Sklad and Cislo = :Cislo"));
    k.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    k.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    k.ExecQuery();
    // A missing card row makes the balance start at zero.
    Currency stav = k.Eof() ? Currency() : k.field(0).AsCurrency();
    k.Close();
    for (int i = mesice.begin()->first; i <= mesice.rbegin()->first; ++i) {
        MesicKarty m;
        if (const auto it = mesice.find(i); it != mesice.end()) m = it->second;
        // Set from the key because a month without lines is a fresh record with zeros: 24290 / 12
        // gives 2024, and the remainder 2 plus 1 gives March.
        m.rok = i / 12;
        m.mesic = i % 12 + 1;
        stav += m.prijem - m.vydej;
        m.zustatek = stav;
        v.push_back(m);
    }
    return v;
}

}   // namespace stock
