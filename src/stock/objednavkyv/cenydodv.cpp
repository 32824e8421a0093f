/*
 * Prices the lines of an order from supplier data and lists the suppliers that can deliver one
 * item. Pricing loads the currency rates once, then walks the edit table and looks up each line's
 * main supplier and that supplier's price. The list for a single item is built separately into a
 * table with a fixed set of fields, filled by matching column names. Database errors pass to the
 * caller; only a refused post of a priced line is handled here.
 */
#include "stock/objednavkyv/cenydodv.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::objednavkyv {

namespace {

QString LC(const char* s) { return QString::fromUtf8(s); }

// A missing field reads as 0, so the flags VYBERCENROZ and JESTAV count as not set in a table that
// lacks them.
int celeCD(const MemTable& t, const char* pole)
{
    return t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsInteger() : 0;
}

// Does nothing when the table has no such field, so callers need not check. The row must already
// be in edit state.
void textCD(MemTable& t, const char* pole, const QString& v)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setValue(v);
}

} // namespace

QMap<QString, double> KurzyMenV(db::Transaction& tr)
{
    db::Query q(tr, LC("select Kod, Kurz, Mnozstvi from HS03"));
    QMap<QString, double> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // A null rate becomes 0 and is dropped below, so the map holds positive rates only and can
        // be divided by.
        const double k = q.FieldByName(LC("KURZ")).isNull() ? 0 : q.FieldByName(LC("KURZ")).AsCurrency().toDouble();
        const int m = q.FieldByName(LC("MNOZSTVI")).isNull() ? 1 : q.FieldByName(LC("MNOZSTVI")).AsInteger();
        // Rates may be quoted for several units: 25 for 100 units is stored as 0.25. A quantity of
        // 0 or null counts as 1.
        if (k > 0) r.insert(q.FieldByName(LC("KOD")).AsString().trimmed().toUpper(), k / qMax(1, m));
    }
    return r;
}

// Each line takes its item's supplier from S010, then that supplier's CENA3 from S013. The name
// and the price are handled separately: a line can get a name and no price, and a line marked by
// VYBERCENROZ keeps its own name but is still priced.
int CenyDodavateluV(db::Transaction& tr, MemTable& radky, const QString& dodavatel)
{
    const QMap<QString, double> kurzy = KurzyMenV(tr);
    db::Query hlavni(tr, LC("select B.CisDod, A.Nazev, A.Mena from S010 B left join H031 A on A.Cislo = B.CisDod"
                            " where (B.Cislo = :Cislo)"));
    db::Query data(tr, LC("select A.Cena3, F.Mena from S013 A left join H031 F on F.Cislo = A.CisDod"
                          " where (A.Cislo = :Cislo) and (A.CisDod = :CisDod)"));
    // A row still being edited is posted before the walk moves the cursor. This post is outside
    // the try below, so a refusal reaches the caller.
    if (radky.state() != MemTable::State::Browse) radky.Post();
    int pocet = 0;
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const bool vlastni = celeCD(radky, "VYBERCENROZ") == 0;
        radky.Edit();
        // The order's supplier is only the starting value; the item's own supplier replaces it
        // below when one is found.
        if (vlastni) textCD(radky, "POZNAMKA3", dodavatel.trimmed());
        // The query is prepared once and reused, so it is closed before the next item number is
        // set.
        hlavni.Close();
        hlavni.ParamByName(LC("Cislo")).setString(radky.FieldByName(LC("CISLO")).AsString().trimmed());
        hlavni.ExecQuery();
        if (!hlavni.Eof() && !hlavni.FieldByName(LC("CISDOD")).isNull()) {
            if (vlastni) textCD(radky, "POZNAMKA3", hlavni.FieldByName(LC("NAZEV")).AsString().trimmed());
            data.Close();
            data.ParamByName(LC("Cislo")).setString(radky.FieldByName(LC("CISLO")).AsString().trimmed());
            data.ParamByName(LC("CisDod")).setInteger(hlavni.FieldByName(LC("CISDOD")).AsInteger());
            data.ExecQuery();
            const Currency cena3 = data.Eof() || data.FieldByName(LC("CENA3")).isNull() ? Currency()
                                                                                        : data.FieldByName(LC("CENA3")).AsCurrency();
            // A missing row or a null price has become zero above, so it fails here together with
            // the placeholder price 1, and CENACM keeps its old value.
            if (cena3 > Currency() && cena3 != Currency::fromInt(1) && radky.hasField(LC("CENACM"))) {
                const QString mena = data.FieldByName(LC("MENA")).AsString().trimmed().toUpper();
                Currency cm = cena3;
                // a supplier of another currency at that currency's own rate
                if (!mena.isEmpty() && mena != LC("CZK")) {
                    // CENA3 is divided by the rate per unit: 500 at a rate of 0.25 gives 2000
                    // before rounding. A currency without a stored rate uses 1.0, which leaves the
                    // amount as it is.
                    const double kurz = kurzy.value(mena, 1.0);
                    cm = Zaokrouhli(-2, Currency::fromDouble(cena3.toDouble() / kurz));
                }
                radky.FieldByName(LC("CENACM")).setAsCurrency(cm);
                ++pocet;
            }
        }
        // Runs after the naming above and for marked lines too, so a line without stock loses its
        // supplier name whatever set it. Its price stays.
        if (celeCD(radky, "JESTAV") == 0) textCD(radky, "POZNAMKA3", QString());
        try {
            radky.Post();
        } catch (const std::exception&) {
            // a line the table refuses keeps what it had
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    // The walk leaves the cursor at the end, so the window gets the table back on its first row.
    radky.First();
    return pocet;
}

} // namespace stock::objednavkyv

namespace stock::objednavkyv {

void DefinujCenyDodavateluRadku(MemTable& cil)
{
    using T = MemFieldType;
    if (cil.isActive()) cil.Close();
    // Fields are added only to a table that has none, so a second call reuses the definition and
    // just empties the rows.
    if (cil.fieldCount() == 0) {
        const std::initializer_list<std::pair<const char*, T>> pole = {
            {"TRID", T::Integer},     {"CENATRID", T::Currency}, {"NAZEVDO", T::String},  {"CISDOD", T::Integer},
            {"CISLO", T::String},     {"KATALOG", T::String},    {"TYPOZN", T::String},   {"CENA1", T::Currency},
            {"CENA2", T::Currency},   {"CENA3", T::Currency},    {"POZNAMKA", T::String}, {"STAV", T::Currency},
            {"DATSTAV", T::DateTime}, {"CENASTAV", T::Currency}, {"CENANAB", T::Currency}};
        for (const auto& [n, typ] : pole) cil.addField(QLatin1String(n), typ, typ == T::String ? 100 : 0);
    }
    // Open comes before EmptyTable, which leaves the table open and empty for the caller to append
    // to.
    cil.Open();
    cil.EmptyTable();
}

void NactiCenyDodavateluRadku(db::Transaction& tr, const QString& cislo, MemTable& cil)
{
    DefinujCenyDodavateluRadku(cil);
    // The table is already defined and empty here, so a blank item number gives a valid empty
    // list.
    if (cislo.trimmed().isEmpty()) return;
    // Class 1 a supplier whose contract names the item's group (its number's
    // first two characters), class 2 a supplier known only by its offer with
    // stock, class 3 any other; within a class the cheapest first.
    db::Query q(tr, LC("select A.Trid, case when A.CenaNab > 0 then A.CenaNab else A.CenaStav end as CenaTrid,"
                       " F.Nazev as NazevDO, A.*"
                       " from (select B.CisDod, B.Cislo, B.Katalog, B.TypOzn, B.Cena1, B.Cena2, B.Cena3, B.Poznamka,"
                       " C.Stav, C.DatStav, C.Cena as CenaStav, cast(0 as numeric(18,4)) as CenaNab,"
                       " case when E.Smlouva containing substring(B.Cislo from 1 for 2) then 1 else 3 end Trid"
                       " from S013 B left join S123 C on C.CisDod = B.CisDod and C.Cislo = B.Cislo"
                       " left join H031 E on E.Cislo = B.CisDod"
                       " where B.Cislo = :Cislo"
                       " union"
                       " select D.CisDod, D.Cislo, null, null, null, null, null, D.Poznamka,"
                       " D.Stav, D.DatStav, D.Cena, coalesce(D.CenaNab, 0),"
                       " case when D.Stav > 0 then 2 else 3 end"
                       " from S123 D"
                       " where D.Cislo = :Cislo"
                       " and (select count(*) from S013 where CisDod = D.CisDod and Cislo = D.Cislo) = 0"
                       " ) A left join H031 F on F.Cislo = A.CisDod"
                       " order by 1, 2"));
    // The second half of the union skips suppliers that have a row in S013, so no supplier is
    // listed by both halves. Sorting is by class, then by CENATRID: an offer of 75 beside a stock
    // report of 80 sorts at 75, and an offer of 0 sorts at 80. A missing contract text falls into
    // class 3.
    q.ParamByName(LC("Cislo")).setString(cislo.trimmed());
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        cil.Append();
        // Driven by the target's fields, so a query column without a field of that name is
        // ignored, and a null value leaves the field unset.
        for (const QString& n : cil.fieldNames()) {
            if (q.fieldIndex(n) < 0) continue;
            const db::Field f = q.FieldByName(n);
            if (!f.isNull()) cil.FieldByName(n).setValue(f.AsVariant());
        }
        cil.Post();
    }
    cil.First();
}

void DodavateleV(db::Transaction& tr, QStringList& cisla, QStringList& nazvy)
{
    db::Query q(tr, LC("select CISLO, NAZEV from H031 where (UPPER(STAV) = 'DOD') order by NAZEV"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // Both lists grow together, so the same index gives the number and the name of one firm,
        // provided they had equal length on entry.
        cisla << q.FieldByName(LC("CISLO")).AsString().trimmed();
        nazvy << q.FieldByName(LC("NAZEV")).AsString().trimmed();
    }
}

} // namespace stock::objednavkyv
