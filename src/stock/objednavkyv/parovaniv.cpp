// The open order lines a receipt line can be paired with.
#include "stock/objednavkyv/parovaniv.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/records/fields.h"

namespace stock::objednavkyv {

namespace {

using T = MemFieldType;

// This one list both defines the table and drives the copy in NaplnP044, so each name here must
// also be a column of that select. A field added here needs adding there too.
constexpr MemFieldSpec kPoleP044[] = {
    {"ID", T::LargeInt, 0},     {"EVIDCIS", T::LargeInt, 0}, {"RADEK", T::Integer, 0},
    {"NAZEVDO", T::String, 40}, {"DATUM", T::DateTime, 0},   {"SKLAD", T::Integer, 0},
    {"CISLO", T::String, 15},   {"MNOZOBJ", T::Currency, 0}, {"MNOZDOD", T::Currency, 0},
};

// Widens one supplier name to all names in H031 that share its short code, so orders entered under
// a sister name are found as well. If the name is unknown or its code is blank, the result is just
// the name passed in.
QStringList dodavatele(db::Transaction& tr, const QString& nazevDO)
{
    QString zkratka;
    {
        db::Query q(tr, QStringLiteral("select Zkratka from H031 where Nazev = :Nazev"));
        q.ParamByName(QStringLiteral("Nazev")).setString(nazevDO);
        q.ExecQuery();
        if (!q.Eof()) zkratka = q.FieldByName(QStringLiteral("ZKRATKA")).AsString().trimmed();
    }
    // A blank code must stop here: searching by it would tie together unrelated suppliers that
    // merely have no code.
    if (zkratka.isEmpty()) return {nazevDO};
    QStringList jmena;
    db::Query q(tr, QStringLiteral("select Nazev from H031 where Zkratka = :Zkratka"));
    q.ParamByName(QStringLiteral("Zkratka")).setString(zkratka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString n = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        // Names are kept as stored, untrimmed, and each one once, since every entry becomes a
        // query parameter in NaplnP044.
        if (!jmena.contains(n)) jmena << n;
    }
    // The short code found the supplier itself, so the list is never empty;
    // a name stored with other trailing blanks still counts.
    if (jmena.isEmpty()) jmena << nazevDO;
    return jmena;
}

} // namespace

// Rebuilds the field list from scratch.
void DefinujP044(MemTable& p044)
{
    p044.Close();
    p044.clearFields();
    p044.addFields(kPoleP044);
}

// For example, A1, Disk, 15, ks gives "  A1 - Disk  15  [ks]".
QString TextHlavickyParovani(const QString& cislo, const QString& nazev, const QString& popis, const QString& mj)
{
    return QStringLiteral("  ") + cislo + QStringLiteral(" - ") + nazev + QStringLiteral("  ") + popis + QStringLiteral("  [")
           + mj + QStringLiteral("]");
}

QStringList DodavateleParovani(const QString& nazevDO)
{
    return VCteniFirmy([&](db::Transaction& tr) { return dodavatele(tr, nazevDO); });
}

// Replaces whatever the table held with the open lines of one item, for the supplier and the names
// sharing its short code.
void NaplnP044(MemTable& p044, const QString& nazevDO, const QString& cislo)
{
    // Fields are defined only when there are none, so a table already set up keeps its definition.
    if (p044.fieldCount() == 0) DefinujP044(p044);
    if (!p044.isActive()) p044.Open();
    // A record still being edited or inserted is dropped before the table is emptied.
    if (p044.state() != MemTable::State::Browse) p044.Cancel();
    p044.EmptyTable();
    VCteniFirmy([&](db::Transaction& tr) {
        const QStringList jmena = dodavatele(tr, nazevDO);
        // A line is open while less was delivered than ordered: 10 ordered and 4 delivered stays,
        // 10 and 10 drops out. A null delivered quantity counts as 0, while a null ordered
        // quantity makes the comparison fail and leaves the line out.
        QString sql = QStringLiteral("select B.ID, B.EvidCis, B.Radek, A.NazevDO, A.Datum, B.Sklad, B.Cislo, B.MnozObj, B.MnozDod"
                                     "  from S044 B join S043 A"
                                     "    on A.EVIDCIS = B.EVIDCIS"
                                     " where (B.CISLO = :CISLO)"
                                     "   and (A.DATUM is not null) and (A.DATVYRIZ is null)"
                                     "   and (coalesce(A.DruhObj,'') <> 'R')"
                                     "   and (coalesce(B.MnozDod,0) < B.MnozObj)"
                                     "   and (A.NAZEVDO in (");
        // Two names give ":N0,:N1", bound below by the same index. The list holds at least one
        // name, so the brackets are never empty.
        for (int i = 0; i < jmena.size(); ++i)
            sql += (i ? QStringLiteral(",:N") : QStringLiteral(":N")) + QString::number(i);
        sql += QStringLiteral("))"
                              " order by A.Datum, B.EvidCis, B.Radek");
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        for (int i = 0; i < jmena.size(); ++i) q.ParamByName(QStringLiteral("N") + QString::number(i)).setString(jmena.at(i));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            try {
                p044.Append();
                for (const MemFieldSpec& f : kPoleP044) {
                    const QString pole = QLatin1String(f.name);
                    const db::Field v = q.FieldByName(pole);
                    // A null column is skipped, so the new record's field isn't overwritten with 0
                    // or an empty text.
                    if (v.isNull()) continue;
                    const MemField m = p044.FieldByName(pole);
                    switch (f.type) {
                    case T::LargeInt: m.setAsInteger(v.AsInt64()); break;
                    case T::Integer: m.setAsInteger(v.AsInteger()); break;
                    case T::Currency: m.setAsCurrency(v.AsCurrency()); break;
                    case T::DateTime: m.setAsDateTime(v.AsDateTime()); break;
                    default: m.setAsString(v.AsString().trimmed()); break;
                    }
                }
                p044.Post();
            } catch (const MemTableError&) {
                // A row the table refuses is left out; the others still show.
                if (p044.state() != MemTable::State::Browse) p044.Cancel();
            }
        }
    });
    // Appending leaves the cursor at the last row added; this returns it to the oldest order.
    p044.First();
}

QString PoznamkaParovani(int64_t evidCis, int radek)
{
    return QString::number(evidCis) + QLatin1Char('/') + QString::number(radek);
}

} // namespace stock::objednavkyv
