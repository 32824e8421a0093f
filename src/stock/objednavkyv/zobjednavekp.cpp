/*
 * Fills the lines and head of a supplier order from customer orders, either several marked ones
 * summed by warehouse and item, or a single one line by line. The marked numbers are first reduced
 * to a list for the SQL text, then the rows read are copied into the line table by column name.
 * The first item number met on the way picks the supplier, whose address goes into the head last.
 * Both tables belong to the caller and must already have their fields defined.
 */
#include "stock/objednavkyv/zobjednavekp.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::objednavkyv {

namespace {

QString LZP(const char* s) { return QString::fromUtf8(s); }

// The marked orders as a list of numbers for the statement: only whole numbers pass.
QString seznamCiselZP(const QStringList& oznacene)
{
    // The list goes into the statement as text, so each entry is parsed and written out again as a
    // number: " 12 ", "x" and "7" give "12,7".
    QStringList c;
    for (const QString& k : oznacene) {
        bool ok = false;
        const qint64 n = k.trimmed().toLongLong(&ok);
        if (ok) c << QString::number(n);
    }
    return c.join(QLatin1Char(','));
}

void kopirujZP(db::Query& q, MemTable& cil)
{
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString n = q.fieldName(i).toUpper();
        // Columns the target lacks are passed over, and a null leaves the target's field as it is.
        if (!cil.hasField(n) || q.field(i).isNull()) continue;
        cil.FieldByName(n).setValue(q.field(i).AsVariant());
    }
}

} // namespace

int NaplnZObjednavekPrijatychV(db::Transaction& tr, const QStringList& oznacene, int64_t evidCis, MemTable& radky,
                               MemTable& hlava)
{
    const QString cisla = seznamCiselZP(oznacene);
    const bool souhrn = !oznacene.isEmpty();
    // Marks were given but none is a number. Leaving here avoids an empty "in ()" and keeps both
    // tables untouched.
    if (souhrn && cisla.isEmpty()) return 0;
    // The summed form takes only undelivered lines of open orders: 5 ordered with 2 delivered plus
    // 4 with 0 give one line of 7. The single form has no such filter, so a fully delivered line
    // arrives with quantity 0.
    db::Query q(tr, souhrn
                        ? LZP("select B.Sklad, B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ,"
                             " sum(B.MnozObj - B.MnozDod) as Mnoz, max(B.PCena) as PCena, max(B.PCenaD) as PCenaD,"
                             " max(B.SazbaDPH) as SazbaDPH, max(C.Sk) as Sk, max(C.Cena) as Cena, max(C.Vaha) as Vaha,"
                             " max(C.Objem) as Objem, max(C.Druh) as Druh, max(C.Typ1) as Typ1, max(C.Typ2) as Typ2,"
                             " max(C.TypD) as TypD, max(C.KatSlev) as KatSlev, max(D.Katalog) as Katalog,"
                             " max(D.TypOzn) as Poznamka3, max(A.CisloObj) as CisloObj"
                             " from S042 B left join S041 A on A.EvidCis = B.EvidCis"
                             " left join S010 C on C.Cislo = B.Cislo"
                             " left join S013 D on D.Cislo = B.Cislo and D.CisDod = C.CisDod"
                             " where B.EvidCis in (") + cisla
                              + LZP(") and B.MnozObj > B.MnozDod and A.DatVyriz is null group by 1, 2")
                        : LZP("select S042.Sklad, S042.Cislo, S042.Nazev, S042.Popis, S042.MJ, (S042.MnozObj - S042.MnozDod) as Mnoz,"
                             " S042.PCena, S042.PCenaD, S042.SazbaDPH, S010.Sk, S010.Cena, S010.Vaha, S010.Objem, S010.Druh,"
                             " S010.Typ1, S010.Typ2, S010.TypD, S010.KatSlev, S013.Katalog, S013.TypOzn as Poznamka3, S041.CisloObj"
                             " from S042 left join S041 on S041.EvidCis = S042.EvidCis"
                             " left join S010 on S010.Cislo = S042.Cislo"
                             " left join S013 on S013.Cislo = S010.Cislo and S013.CisDod = S010.CisDod"
                             " where S042.EvidCis = :EVIDCIS order by S042.Radek"));
    // Only the single-order statement has this parameter.
    if (!souhrn) q.ParamByName(LZP("EVIDCIS")).setInt64(evidCis);
    int pocet = 0;
    QString cisloObj, prvni;
    bool cteno = false;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        cteno = true;
        // Overwritten on every row, so the head gets the number from the last row read, whereas
        // `prvni` keeps the first non-empty item.
        cisloObj = q.FieldByName(LZP("CISLOOBJ")).AsString().trimmed();
        if (prvni.isEmpty()) prvni = q.FieldByName(LZP("CISLO")).AsString().trimmed();
        try {
            radky.Append();
            kopirujZP(q, radky);
            // A refused or failing line is cancelled and not counted; the rest still go in.
            if (radky.Post()) ++pocet;
            else radky.Cancel();
        } catch (const std::exception&) {
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    radky.First();
    // The head may already be in entry, in which case that edit is continued.
    if (hlava.state() == MemTable::State::Browse) hlava.Edit();
    if (cteno && hlava.hasField(LZP("CISLOOBJ"))) hlava.FieldByName(LZP("CISLOOBJ")).setAsString(cisloObj);
    // The main supplier of the first line's item is the order's supplier.
    db::Query d(tr, LZP("select H031.Nazev as NazevDO, H031.Nazev1, H031.Nazev2, H031.Ulice, H031.Misto, H031.PSC, H031.Zeme,"
                       " H031.ICO, H031.DIC, H031.Telefon1 as Telefon"
                       " from S010 join H031 on H031.Cislo = S010.CisDod where S010.Cislo = :CISLO"));
    d.ParamByName(LZP("CISLO")).setString(prvni);
    d.ExecQuery();
    if (!d.Eof()) kopirujZP(d, hlava);
    // Order number and supplier are posted together, so a refusal drops both, while the lines and
    // their count remain.
    if (hlava.state() != MemTable::State::Browse && !hlava.Post()) hlava.Cancel();
    return pocet;
}

} // namespace stock::objednavkyv
