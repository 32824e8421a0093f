/*
 * Works out how much of each item was sold in a period relative to its stock, and fills a memory
 * table with the items inside a chosen band. The cards are read first and summed into one row per
 * item, with a hash from item number to row index. A second statement reads the movements and adds
 * them through that hash; then the rate is computed and filtered. Both statements take their
 * warehouse and item range from one helper, so they cover the same scope. The choices are to be
 * checked beforehand, as the filling converts texts without messages.
 */
#include "stock/karty/obratkovost.h"
#include <QHash>
#include <QVariantMap>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/karty/sluzbas12.h"

namespace stock {

namespace {

QString O(const char* t) { return QString::fromUtf8(t); }

// Equals the varchar(100) to which the statements below cast the typed texts.
constexpr int MaxTextuObratu = 100;

// The layout NaplnObratkovost gives the result table; the names it writes to have to appear here.
const MemFieldSpec PoleObratkovosti[] = {
    {"SKLAD", MemFieldType::SmallInt, 0},    {"CISLO", MemFieldType::String, 15},     {"NAZEV", MemFieldType::String, 15},
    {"POPIS", MemFieldType::String, 40},     {"MJ", MemFieldType::String, 3},         {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},    {"PCENAD", MemFieldType::Currency, 0},   {"ZUST", MemFieldType::Currency, 0},
    {"KZUST", MemFieldType::Currency, 0},    {"PRIJEM", MemFieldType::Currency, 0},   {"KPRIJEM", MemFieldType::Currency, 0},
    {"VYDEJ", MemFieldType::Currency, 0},    {"KVYDEJ", MemFieldType::Currency, 0},   {"NAKUP", MemFieldType::Currency, 0},
    {"PRODEJ", MemFieldType::Currency, 0},   {"OBRATPROC", MemFieldType::Currency, 0}, {"POCETDNU", MemFieldType::SmallInt, 0},
    {"AKCE", MemFieldType::String, 1},       {"PRUMSTAV", MemFieldType::Currency, 0}, {"OBRATZASOB", MemFieldType::Currency, 0},
    {"DOBAOBRATU", MemFieldType::Currency, 0},
};

// The codes of a comma list, trimmed, empty ones left out.
QStringList kodyObratu(const QString& seznamObratu, bool velka)
{
    QStringList r;
    // SkipEmptyParts drops an empty part but keeps one of blanks, hence the second test: "a, ,b"
    // gives two codes. With `velka` they come out as A and B.
    for (const QString& k : seznamObratu.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty()) r << (velka ? k.trimmed().toUpper() : k.trimmed());
    return r;
}

// ":N_0,:N_1…" with the values bound, each cast so that an overlong one only matches nothing.
QString seznamObratu(const QStringList& hodnoty, const QString& jmeno, QVariantMap& p)
{
    // `jmeno` has to differ between the lists of one statement, or a later list would overwrite
    // the values of an earlier one in `p`. An empty list gives an empty text, which is no valid
    // content for "in ()", so callers skip it or put in a default.
    QStringList j;
    for (int i = 0; i < hodnoty.size(); ++i) {
        const QString n = jmeno + QLatin1Char('_') + QString::number(i);
        j << O("cast(:") + n + O(" as varchar(100))");
        p.insert(n, hodnoty[i]);
    }
    return j.join(QLatin1Char(','));
}

// The warehouse and item conditions on the rows of `B`, cards or document lines alike.
QString rozsahyObratu(const VolbyObratkovosti& v, QVariantMap& p)
{
    QString sql;
    // An empty text converts to 0, and a first warehouse below 1 adds no condition, even when a
    // second one is given.
    const int s1 = v.sklad1.trimmed().toInt(), s2 = v.sklad2.trimmed().toInt();
    if (s1 >= 1) {
        if (s2 >= 1) {
            sql += O("   and (B.SKLAD >= :SKLAD1) and (B.SKLAD <= :SKLAD2)\n");
            p.insert(O("SKLAD2"), s2);
        } else sql += O("   and (B.SKLAD = :SKLAD1)\n");
        p.insert(O("SKLAD1"), s1);
    }
    // The second number likewise counts only beside a first one. Each condition starts with "and",
    // so the caller's statement must already have its where clause.
    const QString c1 = v.cislo1.trimmed().toUpper(), c2 = v.cislo2.trimmed().toUpper();
    if (!c1.isEmpty()) {
        if (!c2.isEmpty()) {
            sql += O("   and (B.CISLO >= cast(:CISLO1 as varchar(100))) and (B.CISLO <= cast(:CISLO2 as varchar(100)))\n");
            p.insert(O("CISLO2"), c2);
        } else sql += O("   and (upper(B.CISLO collate PXW_CSY) = cast(:CISLO1 as varchar(100)))\n");
        p.insert(O("CISLO1"), c1);
    }
    return sql;
}

// Binds what was collected while the statement was built; the dates of the movements are not in
// the map and are set separately.
void svazObratu(db::Query& q, const QVariantMap& p)
{
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.ParamByName(it.key()).setValue(it.value());
}

// The totals of one item while the two statements are read. The amounts start at zero, so an item
// without movements in the period remains, with sales and rate of 0.
struct RadekObratu {
    int sklad = 0;
    QString cislo, nazev, popis, mj, akce;
    Currency cena, pcena, pcenad, zust, kzust, prijem, kprijem, vydej, kvydej, nakup, prodej, obratProc;
};

// a as a percentage of b, rounded once to hundredths, halves away from zero.
Currency procentoObratu(Currency a, Currency b)
{
    // b.raw() carries the factor Scale, which the Scale in the multiplier cancels: 15 of 60 is 15
    // × 100 / 60 = 25.00. `b` must not be zero; the caller tests it.
    return Currency::mulDiv(a, 100 * Currency::Scale, b.raw(), rounding::Hellers);
}

} // namespace

int DnyObratkovosti(const VolbyObratkovosti& v)
{
    if (!v.datum1.isValid() || !v.datum2.isValid()) return 0;
    // The difference of the two dates: 1 to 31 January gives 30, and the same day twice gives 0.
    return int(qAbs(v.datum1.daysTo(v.datum2)));
}

QString KontrolaObratkovosti(const VolbyObratkovosti& v)
{
    if (!v.datum1.isValid() || !v.datum2.isValid()) return O("Musí být zadáno platné období vyhodnocení !");
    for (const QString* t : {&v.sklad1, &v.sklad2}) {
        if (t->trimmed().isEmpty()) continue;
        bool ok = false;
        const int s = t->trimmed().toInt(&ok);
        if (!ok || s < 0 || s > 999) return O("Sklad musí být číslo od 0 do 999 (zadáno \"") + t->trimmed() + O("\") !");
    }
    // The order matters only when both are at least 1, the one case in which rozsahyObratu builds
    // a range.
    if (v.sklad1.trimmed().toInt() >= 1 && v.sklad2.trimmed().toInt() >= 1 && v.sklad2.trimmed().toInt() < v.sklad1.trimmed().toInt())
        return O("Rozsah skladů ") + v.sklad1.trimmed() + O(" - ") + v.sklad2.trimmed() + O(" končí dřív, než začíná !");
    if ((v.obratPmin && *v.obratPmin < Currency()) || (v.obratPmax && *v.obratPmax < Currency()))
        return O("Minimální a maximální obrat % nesmí být záporný !");
    // A maximum of 0 stands for no upper bound and passes with any minimum. Equal bounds are
    // refused because both ends of the band are exclusive, so 10 to 10 could hold nothing.
    if (v.obratPmin && v.obratPmax && !v.obratPmax->isZero() && *v.obratPmax <= *v.obratPmin)
        return O("Maximální obrat % musí být větší než minimální !");
    for (const QString* t : {&v.cislo1, &v.cislo2, &v.nazev, &v.stat1, &v.stat2, &v.stat3, &v.typDP1, &v.typDP2})
        if (t->trimmed().size() > MaxTextuObratu)
            return O("Zadaný text \"") + t->trimmed().left(20) + O("…\" je delší než ") + QString::number(MaxTextuObratu) + O(" znaků !");
    return {};
}

namespace {

// The movements of the period, added to the rows of their items: the
// receipts and issues, the purchases and sales of the movement types chosen.
void pohybyObratkovosti(db::Transaction& tr, const VolbyObratkovosti& v, const QHash<QString, size_t>& podleCisla,
                        std::vector<RadekObratu>& radky)
{
    QVariantMap pp;
    // The default comes in two steps: here for an empty text, and in the statement for one such as
    // " , " that yields no codes. Either way "in (...)" gets at least one value. The types are
    // compared as typed, without upper-casing.
    const QStringList nakup = kodyObratu(v.typDP1.isEmpty() ? O("NA") : v.typDP1, false);
    const QStringList prodej = kodyObratu(v.typDP2.isEmpty() ? O("PR") : v.typDP2, false);
    // Receipts and issues are told apart by DruhDp, purchases and sales by TypDp, independently of
    // each other, so one movement can count in both Vydej and Prodej. The coalesce keeps a null in
    // one of the two amounts from voiding the other.
    QString pohyby = O("select B.Cislo,\n"
                       "       sum(case when DruhDp = 1 then Mnoz else 0 end) as Prijem,\n"
                       "       sum(case when DruhDp = 1 then coalesce(Kc,0) + coalesce(PorizNak,0) else 0 end) as KPrijem,\n"
                       "       sum(case when DruhDp > 1 then Mnoz else 0 end) as Vydej,\n"
                       "       sum(case when DruhDp > 1 then coalesce(Kc,0) + coalesce(PorizNak,0) else 0 end) as KVydej,\n"
                       "       sum(case when TypDp in (")
                     + seznamObratu(nakup.isEmpty() ? QStringList{O("NA")} : nakup, O("TYP1"), pp)
                     + O(") then Mnoz else 0 end) as Nakup,\n       sum(case when TypDp in (")
                     + seznamObratu(prodej.isEmpty() ? QStringList{O("PR")} : prodej, O("TYP2"), pp)
                     + O(") then Mnoz else 0 end) as Prodej\n"
                         "  from S022 B join S010 C on C.Cislo = B.Cislo\n"
                         " where B.Datum >= :Datum1 and B.Datum <= :Datum2\n")
                     + rozsahyObratu(v, pp) + O(" group by B.Cislo");
    {
        db::Query q(tr, pohyby);
        svazObratu(q, pp);
        q.ParamByName(O("Datum1")).setDate(v.datum1);
        q.ParamByName(O("Datum2")).setDate(v.datum2);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // This statement knows nothing of the balance, name, group and mark conditions on the
            // cards, so it also returns items that have no row; those are passed over.
            const auto it = podleCisla.constFind(q.FieldByName(O("Cislo")).AsString());
            if (it == podleCisla.cend()) continue;
            // The reference and the stored index hold because no row is added to `radky` or
            // removed from it here.
            RadekObratu& r = radky[*it];
            r.prijem += q.FieldByName(O("Prijem")).AsCurrency();
            r.kprijem += q.FieldByName(O("KPrijem")).AsCurrency();
            r.vydej += q.FieldByName(O("Vydej")).AsCurrency();
            r.kvydej += q.FieldByName(O("KVydej")).AsCurrency();
            r.nakup += q.FieldByName(O("Nakup")).AsCurrency();
            r.prodej += q.FieldByName(O("Prodej")).AsCurrency();
        }
    }
}

} // namespace

void NaplnObratkovost(db::Transaction& tr, const VolbyObratkovosti& v, const QSet<QString>& oznacene, MemTable& cil)
{
    // The columns are set up anew on every call, so the table may arrive with another layout. It
    // is closed while they change.
    cil.Close();
    cil.clearFields();
    cil.addFields(PoleObratkovosti);
    cil.Open();
    AfterOpenKc(cil);
    const int dny = DnyObratkovosti(v);

    // The cards of each item, their balance condition applied to each card before the sum.
    QVariantMap p;
    // The grouping by item runs across warehouses: balances are added, while the other columns
    // take their maximum. An item with 5 in warehouse 1 and 7 in warehouse 3 becomes one row with
    // stock 12 and SKLAD 3.
    QString sql = O("select B.Cislo, max(B.Sklad) as Sklad, max(C.Nazev) as Nazev, max(C.Popis) as Popis, max(C.MJ) as MJ,\n"
                    "       max(C.Cena) as Cena, max(C.PCENA) as PCena, max(C.PCENAD) as PCenaD,\n"
                    "       sum(B.Zust) as Zust, sum(B.KZust + B.PNZust) as KZust, max(B.PoslPrumC) as PoslPrumC,\n"
                    "       max(substring(C.Anal from 1 for 1)) as Akce\n"
                    "  from S011 B join S010 C on C.Cislo = B.Cislo\n"
                    " where coalesce(C.KoefMJ,0) >= 0\n");
    // A given minimum replaces the condition on positive stock instead of adding to it, so a
    // minimum of 0 also lets in cards with a zero balance.
    if (v.zustMin) {
        sql += O("   and B.Zust >= :ZustMin\n");
        p.insert(O("ZustMin"), QVariant::fromValue(*v.zustMin));
    } else sql += O("   and B.Zust > 0\n");
    // Adds its values to the same map as the other conditions; the movements build their own copy
    // of these conditions with their own map.
    const QString podm = rozsahyObratu(v, p);
    sql += podm;
    if (!v.nazev.trimmed().isEmpty()) {
        sql += O("   and (upper(B.Nazev collate PXW_CSY) starting cast(:NAZEV as varchar(100)))\n");
        p.insert(O("NAZEV"), v.nazev.trimmed().toUpper());
    }
    const QString* st[3] = {&v.stat1, &v.stat2, &v.stat3};
    for (int i = 0; i < 3; ++i) {
        // Several codes in one group are alternatives, while the three groups must all be met. A
        // group without codes adds no condition.
        const QStringList k = kodyObratu(*st[i], true);
        if (k.isEmpty()) continue;
        const QString sloupec = O("C.Stat") + QString::number(i + 1);
        sql += O("   and (") + sloupec + O(" in (") + seznamObratu(k, O("STAT") + QString::number(i + 1), p) + O(")) and (") + sloupec
               + O(" <> '')\n");
    }
    // The numbers are positions in the select list: 1 is the item number, 2 the warehouse and 3
    // the name. Moving a column there changes the grouping or the order.
    sql += O(" group by 1") + (v.trideni == 1 ? O(" order by 2, 3") : O(" order by 1"));
    std::vector<RadekObratu> radky;
    QHash<QString, size_t> podleCisla;
    {
        db::Query q(tr, sql);
        svazObratu(q, p);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekObratu r;
            r.cislo = q.FieldByName(O("Cislo")).AsString();
            r.sklad = q.FieldByName(O("Sklad")).AsInteger();
            // Needs the warehouse and the item number, hence its place after both are read. With
            // `jenOznacene` set and nothing marked, no row passes.
            if (v.jenOznacene && !oznacene.contains(KlicKarty(r.sklad, r.cislo))) continue;
            r.nazev = q.FieldByName(O("Nazev")).AsString();
            r.popis = q.FieldByName(O("Popis")).AsString();
            r.mj = q.FieldByName(O("MJ")).AsString();
            r.akce = q.FieldByName(O("Akce")).AsString();
            r.cena = q.FieldByName(O("Cena")).AsCurrency();
            r.pcena = q.FieldByName(O("PCena")).AsCurrency();
            r.pcenad = q.FieldByName(O("PCenaD")).AsCurrency();
            r.zust = q.FieldByName(O("Zust")).AsCurrency();
            r.kzust = q.FieldByName(O("KZust")).AsCurrency();
            // The size before push_back is the index the row is about to get. Indexes are kept
            // rather than pointers because the vector moves its rows as it grows.
            podleCisla.insert(r.cislo, radky.size());
            radky.push_back(r);
        }
    }

    // The movements of the period, added to the rows of their items.
    pohybyObratkovosti(tr, v, podleCisla, radky);

    // The rate, and the rows outside the band left out.
    for (RadekObratu& r : radky) {
        // A total stock of zero cannot be divided by; the rate stays 0, and such an item drops out
        // as soon as a minimum rate is set.
        if (!r.zust.isZero()) r.obratProc = procentoObratu(r.prodej, r.zust);
        const Currency mn = v.obratPmin.value_or(Currency()), mx = v.obratPmax.value_or(Currency());
        // An unset bound and a bound of 0 both mean no limit. The ends themselves are outside: a
        // band of 10 to 50 keeps 10.01 and 49.99 but drops 10 and 50.
        if (!mn.isZero() && (mn < Currency() || r.obratProc <= mn)) continue;
        if (!mx.isZero() && (mx < Currency() || r.obratProc >= mx)) continue;
        cil.Append();
        const auto pole = [&](const char* n) { return cil.FieldByName(QLatin1String(n)); };
        pole("SKLAD").setAsInteger(r.sklad);
        pole("CISLO").setAsString(r.cislo);
        pole("NAZEV").setAsString(r.nazev);
        pole("POPIS").setAsString(r.popis);
        pole("MJ").setAsString(r.mj);
        pole("AKCE").setAsString(r.akce);
        pole("CENA").setAsCurrency(r.cena);
        pole("PCENA").setAsCurrency(r.pcena);
        pole("PCENAD").setAsCurrency(r.pcenad);
        pole("ZUST").setAsCurrency(r.zust);
        pole("KZUST").setAsCurrency(r.kzust);
        pole("PRIJEM").setAsCurrency(r.prijem);
        pole("KPRIJEM").setAsCurrency(r.kprijem);
        pole("VYDEJ").setAsCurrency(r.vydej);
        pole("KVYDEJ").setAsCurrency(r.kvydej);
        pole("NAKUP").setAsCurrency(r.nakup);
        pole("PRODEJ").setAsCurrency(r.prodej);
        pole("OBRATPROC").setAsCurrency(r.obratProc);
        // The length of the period is the same in every row, computed once before the reading.
        pole("POCETDNU").setAsInteger(dny);
        cil.Post();
    }
    cil.First();
}

QStringList PolozkyObratkovosti(MemTable& t)
{
    QStringList r;
    // Walks the whole table and leaves its first row current, so the caller's position is lost.
    // The numbers come in the order of the rows.
    for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(O("CISLO")).AsString().trimmed();
    t.First();
    return r;
}

QStringList ParametryObratkovosti(const VolbyObratkovosti& v)
{
    // An unset amount or an invalid date becomes an empty text, so the fourteen values keep their
    // places. A set amount has two decimals and a comma: 12.5 is given as "12,50".
    const auto c = [](const std::optional<Currency>& x) { return x ? x->toString(2, QLatin1Char(',')) : QString(); };
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    return {d(v.datum1), d(v.datum2), QString::number(DnyObratkovosti(v)), c(v.obratPmin), c(v.obratPmax), c(v.zustMin),
            v.sklad1.trimmed(), v.sklad2.trimmed(), v.cislo1.trimmed(), v.cislo2.trimmed(), v.nazev.trimmed(),
            v.stat1.trimmed(), v.stat2.trimmed(), v.stat3.trimmed()};
}

}   // namespace stock
