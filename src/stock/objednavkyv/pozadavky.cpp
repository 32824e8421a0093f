/*
 * Turns open customer demand and stock shortfalls into proposed lines of a supplier order.
 * NaplnZPozadavku drives the work inside one transaction: the selections add their rows to a map
 * keyed by warehouse and item, vyhodnotPZ weighs each entry against stock and open supplier orders
 * and inserts the positive quantities into S240, and radkyPZ reads S240 back, joined with the
 * cards, into the caller's table. The steps depend on that order, since each reads what the one
 * before left behind. SQL fragments and bound values are built by separate functions and meet only
 * by parameter name, so a renamed parameter must change in both places.
 */
#include "stock/objednavkyv/pozadavky.h"
#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"

namespace stock::objednavkyv {

// Demand comes first: with demand 10, stock 3, 2 on order and minimum 4, the result is 10 - 5 + 4
// = 9. The result can be negative when orders already cover the shortfall, so the caller has to
// drop everything not above 0.
Currency MnozstviPozadavku(const VstupPozadavku& v)
{
    const Currency kryto = v.zustatek + v.objednano;
    Currency q;
    if (v.poptavka > kryto) q = v.poptavka - kryto + (v.doMaxima ? v.maximum : v.minimum);
    // A zero quantity here means demand was covered, so the shortfall decides. Stock 3, minimum 8
    // and 2 on order give 5 - 2 = 3; filling up to a maximum of 20 gives 20 - 5 = 15. Stock is not
    // subtracted from the shortfall, because the shortfall already has it taken off.
    if (q.isZero() && v.podLimit > Currency())
        q = v.doMaxima && v.maximum > Currency() ? v.maximum - kryto : v.podLimit - v.objednano;
    return q;
}

QString TextPozadavku(const VstupPozadavku& v)
{
    using format::formatN;
    // The widths 9, 9, 8, 7 and 7 add up to exactly 40, so the cut takes effect only when a
    // formatted number is longer than its width.
    return (formatN(v.poptavka, 9, 2) + formatN(v.zustatek, 9, 2) + formatN(v.objednano, 8, 2)
            + formatN(v.minimum, 7, 1) + formatN(v.maximum, 7, 1))
        .left(40);
}

bool SkupinaVynechana(const QString& skupina, const QString& vynechat)
{
    const QString s = skupina.trimmed().toUpper();
    // An empty string is contained in every string, so without the first test all items with no
    // group would be left out. The second is a plain substring search: group "B" is found in "A,B"
    // and also in "ABC".
    return !s.isEmpty() && vynechat.toUpper().contains(s);
}

QString ZpravaPozadavku(int pocetRadkuObjednavky)
{
    if (pocetRadkuObjednavky > 0)
        return QStringLiteral("Do objednávky byly zapsány položky (") + QString::number(pocetRadkuObjednavky)
               + QStringLiteral(") !");
    return QStringLiteral("Dle zadání nebyla nalezena žádná položka k objednání !");
}

namespace {

QString LP(const char* s) { return QString::fromUtf8(s); }

// The selection conditions of the dialog on the rows of alias B (a received
// order's line or a stock card), every typed value bound.
QString podminkyPZ(const ZadaniPozadavku& z, QVariantMap& p)
{
    // Each condition starts with " and", so the statement it is added to must already have a where
    // clause, and must use alias B for the rows and C for the S010 card.
    QString w;
    if (z.sklad1 > 0) {
        // A second warehouse of 0 means a single warehouse, not an open range: 5 and 0 select
        // warehouse 5, 5 and 8 select 5 to 8.
        w += z.sklad2 != 0 ? LP(" and (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)") : LP(" and (B.SKLAD = :SKLAD1)");
        p.insert(LP("SKLAD1"), z.sklad1);
        if (z.sklad2 != 0) p.insert(LP("SKLAD2"), z.sklad2);
    }
    if (!z.cislo1.isEmpty()) {
        if (!z.cislo2.isEmpty()) {
            // The range compares the column as stored, while the prefix search below upper-cases
            // it first and therefore needs the typed text in upper case.
            w += LP(" and (B.CISLO >= cast(:CISLO1 as varchar(100))) and (B.CISLO <= cast(:CISLO2 as varchar(100)))");
            p.insert(LP("CISLO2"), z.cislo2);
        } else w += LP(" and (upper(B.CISLO collate PXW_CSY) starting cast(:CISLO1 as varchar(100)))");
        p.insert(LP("CISLO1"), z.cislo1);
    }
    if (!z.nazev.isEmpty()) {
        w += LP(" and (upper(B.NAZEV collate PXW_CSY) starting cast(:NAZEV as varchar(100)))");
        p.insert(LP("NAZEV"), z.nazev);
    }
    if (!z.popis.isEmpty()) {
        w += LP(" and (upper(B.POPIS collate PXW_CSY) containing cast(:POPIS as varchar(100)))");
        p.insert(LP("POPIS"), z.popis);
    }
    // Each group text becomes its own set of parameters: "a, b" in the first one gives ST1_0 = "A"
    // and ST1_1 = "B". Blank entries are skipped, and a text of nothing but commas and blanks sets
    // no condition.
    for (int i = 0; i < 3; ++i) {
        QStringList kody;
        for (const QString& k : z.stat[i].split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!k.trimmed().isEmpty()) kody << k.trimmed().toUpper();
        if (kody.isEmpty()) continue;
        QStringList jmena;
        for (int j = 0; j < kody.size(); ++j) {
            const QString n = QStringLiteral("ST%1_%2").arg(i + 1).arg(j);
            jmena << LP("cast(:") + n + LP(" as varchar(100))");
            p.insert(n, kody[j]);
        }
        // The form follows the comma in the typed text. Without a comma there is exactly one code,
        // so the first name is enough for the equality.
        w += LP(" and (upper(C.Stat") + QString::number(i + 1) + LP(" collate PXW_CSY)")
             + (z.stat[i].contains(QLatin1Char(',')) ? LP(" in (") + jmena.join(QLatin1Char(',')) + LP("))")
                                                      : LP(" = ") + jmena.first() + LP(")"));
    }
    return w;
}

void navazPZ(db::Query& q, const QVariantMap& p)
{
    // Values the statement has no parameter for are passed over. The stored type picks the setter,
    // so warehouse numbers must go into the map as int and everything else is bound as text.
    for (auto it = p.cbegin(); it != p.cend(); ++it) {
        if (!q.hasParam(it.key())) continue;
        if (it.value().userType() == QMetaType::Int) q.ParamByName(it.key()).setInteger(it.value().toInt());
        else q.ParamByName(it.key()).setString(it.value().toString());
    }
}

// One entry of the work table, where demand and shortfall add up over all selected rows with the
// same key. An empty cislo marks an entry just created by the map.
struct RadekPZ {
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency poptavka, podLimit;
};
using PraceTabulkaPZ = QMap<QPair<int, QString>, RadekPZ>;

Currency castkaPZ(const db::Query& q, const char* pole)
{
    // A sum over no rows is null in SQL, so an item without a stock card or without open orders
    // counts as 0 here.
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

// Steps 3 and 4: each row of the selection added to the work table under its key.
void vyberPZ(db::Transaction& tr, const ZadaniPozadavku& z, const QString& sql, int krok, PraceTabulkaPZ& prace,
             const PrubehPozadavku& prubeh, const QString& text)
{
    QVariantMap p;
    db::Query q(tr, sql + podminkyPZ(z, p));
    navazPZ(q, p);
    q.ExecQuery();
    int pozice = 0;
    for (; !q.Eof(); q.Next()) {
        // The number of rows is not known in advance, so the progress wraps round after krok rows:
        // with krok 1000, row 250 reports 25 and row 1000 starts again at 0.
        pozice = (pozice + 1) % krok;
        if (prubeh) prubeh(text, pozice * 100 / krok);
        const QString cislo = q.FieldByName(LP("CISLO")).AsString().trimmed();
        // A gathering warehouse replaces the row's own one in the key, so the same item from
        // warehouses 1 and 2 falls into one entry.
        const int sklad = z.sklad3 >= 1 ? z.sklad3 : q.FieldByName(LP("SKLAD")).AsInteger();
        RadekPZ& r = prace[{sklad, cislo}];
        // Name, description and unit come from the first row met for the key; later rows add only
        // their quantities.
        if (r.cislo.isEmpty()) {
            r.sklad = sklad;
            r.cislo = cislo;
            r.nazev = q.FieldByName(LP("NAZEV")).AsString();
            r.popis = q.FieldByName(LP("POPIS")).AsString();
            r.mj = q.FieldByName(LP("MJ")).AsString();
        }
        // Both amounts are added for either selection, since each statement supplies a constant 0
        // for the one it does not measure. That lets the two selections share one map.
        r.poptavka += castkaPZ(q, "MNOZPOZ");
        r.podLimit += castkaPZ(q, "MNOZLIM");
    }
}

// The warehouse scope of the evaluation of one row on the table's SKLAD.
QString rozsahPZ(const ZadaniPozadavku& z, const char* tabulka)
{
    // The condition uses either the entry's warehouse or the range from the dialog; when sums per
    // item are wanted and no warehouse is given, it is empty and all warehouses count.
    // nastavRozsahPZ binds whichever of these names the statement contains.
    const QString s = QString::fromLatin1(tabulka) + LP(".SKLAD");
    if (!z.sumaZaPolozku) return LP(" and (") + s + LP(" = :SKLAD)");
    if (z.sklad1 <= 0) return {};
    if (z.sklad2 != 0) return LP(" and (") + s + LP(" >= :SKLAD1) and (") + s + LP(" <= :SKLAD2)");
    return LP(" and (") + s + LP(" = :SKLAD1)");
}

void nastavRozsahPZ(db::Query& q, const ZadaniPozadavku& z, const RadekPZ& r)
{
    // The same two statements run again for every entry, so the previous result has to be closed
    // before new values are bound. The caller reads the row without an end test, because an
    // aggregate without grouping returns exactly one.
    q.Close();
    q.ParamByName(LP("CISLO")).setString(r.cislo);
    if (q.hasParam(LP("SKLAD"))) q.ParamByName(LP("SKLAD")).setInteger(r.sklad);
    if (q.hasParam(LP("SKLAD1"))) q.ParamByName(LP("SKLAD1")).setInteger(z.sklad1);
    if (q.hasParam(LP("SKLAD2"))) q.ParamByName(LP("SKLAD2")).setInteger(z.sklad2);
    q.ExecQuery();
}

// Step 6: the work table evaluated into S240.
void vyhodnotPZ(db::Transaction& tr, const ZadaniPozadavku& z, const PraceTabulkaPZ& prace,
                const PrubehPozadavku& prubeh)
{
    // Stock is summed over the warehouses in scope, but the limits take the highest value:
    // minimums of 4 and 6 give 6, not 10.
    db::Query stav(tr, LP("select sum(ZUSTSKUT) as ZUSTSKUT, sum(MNOZREZ) as MNOZREZ, max(coalesce(MIN_1,0)) as MIN_1,"
                         " max(coalesce(MAX_1,0)) as MAX_1 from S011 where (CISLO = :CISLO)")
                           + rozsahPZ(z, "S011"));
    // Only orders that have a date and are not settled count, each line with the part still
    // undelivered.
    db::Query obj(tr, LP("select sum(S044.MNOZOBJ - S044.MNOZDOD) as MNOZOBJ from S044 join S043 on S043.EVIDCIS = S044.EVIDCIS"
                        " where (S044.CISLO = :CISLO) and (S043.DATUM is not null) and (S043.DATVYRIZ is null)")
                          + rozsahPZ(z, "S044"));
    db::Query vloz(tr, LP("INSERT INTO S240 (SKLAD,CISLO,NAZEV,POPIS,MNOZ) VALUES (:SKLAD,:CISLO,:NAZEV,:POPIS,:MNOZ)"));
    int i = 0;
    for (const RadekPZ& r : prace) {
        if (prubeh) prubeh(QStringLiteral("Zjišťování stavu požadovaných položek"), int(++i * 100 / qMax(1, int(prace.size()))));
        nastavRozsahPZ(stav, z, r);
        nastavRozsahPZ(obj, z, r);
        VstupPozadavku v;
        v.poptavka = r.poptavka;
        v.podLimit = r.podLimit;
        v.zustatek = castkaPZ(stav, "ZUSTSKUT");
        v.minimum = castkaPZ(stav, "MIN_1");
        v.maximum = castkaPZ(stav, "MAX_1");
        v.objednano = castkaPZ(obj, "MNOZOBJ");
        v.doMaxima = z.doMaxima;
        const Currency mnoz = MnozstviPozadavku(v);
        // Covered items, including those with a negative result, never reach S240.
        if (mnoz <= Currency()) continue;
        vloz.ParamByName(LP("SKLAD")).setInteger(r.sklad);
        vloz.ParamByName(LP("CISLO")).setString(r.cislo);
        vloz.ParamByName(LP("NAZEV")).setString(r.nazev.left(30));
        // The figures behind the quantity travel in the POPIS column of S240; radkyPZ reads them
        // back as POZNAMKA4 and takes the item's real description from the cards.
        vloz.ParamByName(LP("POPIS")).setString(TextPozadavku(v));
        vloz.ParamByName(LP("MNOZ")).setCurrency(mnoz);
        vloz.ExecQuery();
    }
}

int cisloDodavatelePZ(db::Transaction& tr, const QString& nazev)
{
    // The result is 0 for a blank name, for a firm not found and for a firm without a number.
    if (nazev.trimmed().isEmpty()) return 0;
    db::Query q(tr, LP("select first 1 CISLO from H031 where NAZEV = :NAZEV"));
    q.ParamByName(LP("NAZEV")).setString(nazev.trimmed());
    q.ExecQuery();
    return q.Eof() || q.FieldByName(LP("CISLO")).isNull() ? 0 : q.FieldByName(LP("CISLO")).AsInteger();
}

void polePZ(MemTable& t, const char* pole, const QVariant& v)
{
    // Order tables may differ in their fields, so a missing one is skipped. Currency is a custom
    // type inside the variant and has to be unpacked for its own setter.
    if (!t.hasField(QLatin1String(pole))) return;
    const MemField f = t.FieldByName(QLatin1String(pole));
    if (v.userType() == qMetaTypeId<Currency>()) f.setAsCurrency(v.value<Currency>());
    else f.setValue(v);
}

// Step 7: the rows of S240 as lines of the order, those of other suppliers
// and of the groups left out dropped.
int radkyPZ(db::Transaction& tr, const ZadaniPozadavku& z, MemTable& radky)
{
    const int cisDod = z.podleDodavatele ? cisloDodavatelePZ(tr, z.dodavatel) : 0;
    // The card of the warehouse is preferred and S010 fills in description and unit when that card
    // is missing, in which case the prices become 0. The sort uses column positions, so moving
    // SKLAD, CISLO, NAZEV or POPIS in the select changes the order of the lines.
    db::Query q(tr, LP("select S240.SKLAD, S240.CISLO, S240.NAZEV, coalesce(S011.POPIS, S010.POPIS) as POPIS,"
                      " S240.POPIS as POZNAMKA4, S240.MNOZ, coalesce(S011.MJ, S010.MJ) as MJ, S011.CENA, S011.PCENA,"
                      " S011.PCENAD, S010.POZNAMKA1, S010.STAT1, S010.STAT2, S010.STAT3, S010.CISDOD"
                      " from S240 left join S011 on (S011.SKLAD = S240.SKLAD) and (S011.CISLO = S240.CISLO)"
                      " left join S010 on S010.CISLO = S240.CISLO")
                        + (z.trideni == 1 ? LP(" order by 3,4") : LP(" order by 1,2")));
    q.ExecQuery();
    int pocet = 0;
    for (; !q.Eof(); q.Next()) {
        const auto text = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString(); };
        const int dod = q.FieldByName(LP("CISDOD")).isNull() ? 0 : q.FieldByName(LP("CISDOD")).AsInteger();
        if (z.podleDodavatele && dod != cisDod) continue;
        if (SkupinaVynechana(text("STAT1"), z.statV[0]) || SkupinaVynechana(text("STAT2"), z.statV[1])
            || SkupinaVynechana(text("STAT3"), z.statV[2]))
            continue;
        // The count goes up only after Post succeeds, so neither a dropped nor a refused line is
        // included. Cancel is needed after a failure, otherwise the next Append would meet a
        // half-filled row.
        try {
            radky.Append();
            polePZ(radky, "SKLAD", q.FieldByName(LP("SKLAD")).AsInteger());
            polePZ(radky, "CISLO", text("CISLO").trimmed());
            polePZ(radky, "NAZEV", text("NAZEV"));
            polePZ(radky, "POPIS", text("POPIS"));
            polePZ(radky, "MJ", text("MJ"));
            polePZ(radky, "CENA", QVariant::fromValue(castkaPZ(q, "CENA")));
            polePZ(radky, "PCENA", QVariant::fromValue(castkaPZ(q, "PCENA")));
            polePZ(radky, "PCENAD", QVariant::fromValue(castkaPZ(q, "PCENAD")));
            polePZ(radky, "MNOZ", QVariant::fromValue(castkaPZ(q, "MNOZ")));
            polePZ(radky, "TEXT", text("POZNAMKA4"));
            polePZ(radky, "POZNAMKA1", text("POZNAMKA1").left(50));
            if (radky.state() == MemTable::State::Browse) continue;   // its own handler dropped it
            radky.Post();
            ++pocet;
        } catch (const std::exception&) {
            // A line the table refuses is left out; the others go on.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    return pocet;
}

} // namespace

int NaplnZPozadavku(const ZadaniPozadavku& z, MemTable& radky, const PrubehPozadavku& prubeh)
{
    if (!radky.isActive()) radky.Open();
    // A line still being edited is stored first, so that the appending starts from a settled
    // table.
    if (radky.state() != MemTable::State::Browse) radky.Post();
    // The scratch rows live only in this transaction: it is rolled back whatever happens.
    return VCteniFirmy([&](db::Transaction& tr) {
        PraceTabulkaPZ prace;
        // Value 2 runs both selections into the same map, so an item with demand and a shortfall
        // is evaluated once with both amounts.
        if (z.vyber == 0 || z.vyber == 2)
            vyberPZ(tr, z,
                    LP("select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, (B.MNOZOBJ - B.MNOZDOD) as MNOZPOZ, (0) as MNOZLIM"
                      " from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS left join S010 C on C.Cislo = B.Cislo"
                      " where (A.DATVYRIZ is null) and (A.DATUM is not null) and (B.MNOZOBJ > B.MNOZDOD)"
                      " and (C.Druh in ('1','2','3'))"),
                    100, prace, prubeh, QStringLiteral("Výběr požadavků odběratelů"));
        if (z.vyber == 1 || z.vyber == 2)
            vyberPZ(tr, z,
                    LP("select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, (0) as MNOZPOZ, (B.MIN_1 - B.ZUSTSKUT) as MNOZLIM"
                      " from S011 B left join S010 C on C.Cislo = B.Cislo"
                      " where (B.MIN_1 > B.ZUSTSKUT) and (B.MIN_1 > 0) and (C.Druh in ('1','2','3'))"),
                    1000, prace, prubeh, QStringLiteral("Výběr podlimitních položek"));
        vyhodnotPZ(tr, z, prace, prubeh);
        if (prubeh) prubeh(QStringLiteral("Zápis vybraných položek do objednávky"), 0);
        radky.DisableControls();
        // The destructor switches the controls back on when the lambda ends, also when reading
        // S240 throws.
        struct Zpet {
            MemTable& t;
            ~Zpet() { t.EnableControls(); }
        } zpet{radky};
        return radkyPZ(tr, z, radky);
    });
}

} // namespace stock::objednavkyv
