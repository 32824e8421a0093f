/*
 * Reads one order line per card key from the database and appends such lines to a memory table. A
 * line travels as a map from upper-case column name to value, so the reading needs to know nothing
 * of the table, and the appending takes the columns the table has.
 */
#include "stock/karty/objednavkazkaret.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/sluzbas11.h"

namespace stock {

std::vector<QVariantMap> RadkyObjednavkyZKaret(db::Transaction& tr, const QStringList& klice)
{
    db::Query q(tr, QStringLiteral(
        "select S011.Sklad, S011.Cislo, S011.Nazev, S011.Popis, S011.MJ, S011.ZustSkut, S011.PCena, S011.PCenaD,\n"
        "       S010.Sk, S010.Cena, S010.Vaha, S010.Objem, S010.Druh, S010.Typ1, S010.Typ2, S010.TypD, S010.KatSlev,\n"
        "       S013.Katalog, S013.TypOzn as Poznamka3\n"
        "  from S011 left join (S010 left join S013 on S013.Cislo = S010.Cislo and S013.CisDod = S010.CisDod)\n"
        "    on S010.Cislo = S011.Cislo\n"
        " where (S011.Sklad = :Sklad) and (S011.Cislo = :Cislo)"));
    std::vector<QVariantMap> v;
    for (const QString& k : klice) {
        const int i = int(k.indexOf(QStringLiteral("++")));
        if (i < 0) continue;
        bool ok = false;
        // The first "++" splits the key: "3++A12" is item "A12" in warehouse 3, and "x++A12" the
        // same item in warehouse 1.
        int sklad = k.left(i).trimmed().toInt(&ok);
        if (!ok) sklad = 1;
        q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
        q.ParamByName(QStringLiteral("Cislo")).setString(k.mid(i + 2));
        q.ExecQuery();
        if (q.Eof()) continue;
        QVariantMap r;
        for (int c = 0; c < q.fieldCount(); ++c) {
            const db::Field f = q.field(c);
            r.insert(f.name().toUpper(), f.AsVariant());
        }
        r.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromDouble(SazbaTypuD(r.value(QStringLiteral("TYPD")).toString()))));
        r.insert(QStringLiteral("MNOZ"), QVariant::fromValue(Currency()));
        v.push_back(r);
    }
    return v;
}

int PridejRadkyObjednavky(MemTable& s244, const std::vector<QVariantMap>& radky)
{
    if (!s244.isActive()) s244.Open();
    // A row still being edited is posted, or dropped when the table refuses it, so that appending
    // starts from the browse state.
    if (s244.state() != MemTable::State::Browse) {
        try {
            s244.Post();
        } catch (const MemTableError&) {
            s244.Cancel();
        }
    }
    int pridano = 0;
    for (const QVariantMap& r : radky) {
        try {
            s244.Last();
            s244.Append();
            // Nulls are passed over, so the new row keeps what it already holds in those columns.
            for (auto it = r.cbegin(); it != r.cend(); ++it)
                if (s244.hasField(it.key()) && !it.value().isNull()) s244.FieldByName(it.key()).setValue(it.value());
            s244.Post();
            ++pridano;
        } catch (const MemTableError&) {
            // The state is tested because the exception may come before a row was opened, when
            // there is nothing to cancel.
            if (s244.state() != MemTable::State::Browse) s244.Cancel();
        }
    }
    if (!s244.IsEmpty()) s244.First();
    return pridano;
}

}   // namespace stock
