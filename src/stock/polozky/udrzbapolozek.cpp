/*
 * Bulk upkeep and checks of the items in S010: hiding and showing them, filling web addresses,
 * codes and suppliers, and listing items that need attention. The functions share no state and
 * work directly in the transaction they are given, without ending it. Those that write return a
 * count, those that check return item numbers. The value -1 that SkryjPolozky puts into KoefMJ is
 * what the checks of addresses and bar codes later read as "leave this item out".
 */
#include "stock/polozky/udrzbapolozek.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/polozky.h"

namespace stock::polozky {

namespace {

QString LU(const char* s) { return QString::fromUtf8(s); }

// One statement run once per item number.
int proKazdouUP(db::Transaction& tr, const QString& sql, const QStringList& cisla)
{
    // The statement must have a parameter CISLO. An item adds at most 1 to the result however many
    // rows it changed, so three cards of one item count once; an item without a matching row adds
    // nothing.
    db::Query q(tr, sql);
    int n = 0;
    for (const QString& c : cisla) {
        q.Close();
        q.ParamByName(LU("CISLO")).setString(c.trimmed());
        q.ExecQuery();
        n += q.RowsAffected() > 0 ? 1 : 0;
    }
    return n;
}

// Runs the query itself, so parameters must be bound beforehand, and takes the first column, so
// the item number must come first in the select.
QStringList cislaUP(db::Query& q)
{
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << q.field(0).AsString().trimmed();
    q.Close();
    return v;
}

} // namespace

QStringList PolozkySeZustatkem(db::Transaction& tr, const QStringList& cisla)
{
    // Counts cards and does not add them up, so balances of +5 and -5 in two warehouses still
    // report the item. A null balance does not count. The numbers are given back as they came in,
    // in the same order.
    db::Query q(tr, LU("select count(*) as Pocet from S011 where (Cislo = :CISLO) and (ZustSkut <> 0)"));
    QStringList v;
    for (const QString& c : cisla) {
        q.Close();
        q.ParamByName(LU("CISLO")).setString(c.trimmed());
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0) v << c;
    }
    return v;
}

// Marks both the cards and the item, but the result counts items in S010 only, so an item without
// cards is counted too.
int SkryjPolozky(db::Transaction& tr, const QStringList& cisla)
{
    proKazdouUP(tr, LU("update S011 set Poloha = '!' where Cislo = :CISLO"), cisla);
    return proKazdouUP(tr, LU("update S010 set KoefMJ = -1 where Cislo = :CISLO"), cisla);
}

// Writes fixed values, '' and 0, whatever the columns held before the item was hidden.
int OdkryjPolozky(db::Transaction& tr, const QStringList& cisla)
{
    proKazdouUP(tr, LU("update S011 set Poloha = '' where Cislo = :CISLO"), cisla);
    return proKazdouUP(tr, LU("update S010 set KoefMJ = 0 where Cislo = :CISLO"), cisla);
}

// The row is built from the item itself, so a number that S010 lacks inserts nothing and is not
// counted. Without coalesce a null in either column would make the whole text null; a name "Bolt"
// with no Stat1 gives "Bolt##". Calling it again adds further rows.
int FrontaZmenWww(db::Transaction& tr, const QStringList& cisla)
{
    return proKazdouUP(tr,
                       LU("insert into HP11 (Tabulka, TypZM, IDkod2, TextZM)"
                          " select 'S010', 'U', Cislo, substring(coalesce(Nazev, '') || '##' || coalesce(Stat1, '') from 1 for 250)"
                          "   from S010 where Cislo = :CISLO"),
                       cisla);
}

// Overwrites the address of all items, filled or not, and counts the items read rather than those
// that changed. The item number is not passed to the address function, so items may end up with
// the same address; DuplicityURL lists those.
int NaplnURL(db::Transaction& tr)
{
    db::Query c(tr, LU("select Cislo, Nazev, Popis from S010 order by Cislo"));
    db::Query u(tr, LU("update S010 set URL1 = :URL1 where Cislo = :CISLO"));
    int n = 0;
    for (c.ExecQuery(); !c.Eof(); c.Next()) {
        u.Close();
        u.ParamByName(LU("URL1")).setString(NazevPopisURL(c.field(1).AsString().trimmed(), c.field(2).AsString().trimmed()));
        u.ParamByName(LU("CISLO")).setString(c.field(0).AsString());
        u.ExecQuery();
        ++n;
    }
    return n;
}

QString JKBezMezer(const QString& jk)
{
    const QString t = jk.trimmed();
    // Without an inner space the text comes back untouched, outer blanks included, so OpravJK sees
    // no change and skips it. " A B " becomes "AB".
    if (!t.contains(QLatin1Char(' '))) return jk;
    QString v = t;
    v.remove(QLatin1Char(' '));
    return v;
}

int OpravJK(db::Transaction& tr)
{
    db::Query c(tr, LU("select Cislo, JK from S010 where JK like '% %'"));
    db::Query u(tr, LU("update S010 set JK = :JK where Cislo = :CISLO"));
    int n = 0;
    for (c.ExecQuery(); !c.Eof(); c.Next()) {
        const QString jk = c.field(1).AsString();
        const QString novy = JKBezMezer(jk);
        // The LIKE above also finds codes with blanks at the ends only; these come back unchanged
        // and need no update.
        if (novy == jk) continue;
        u.Close();
        u.ParamByName(LU("JK")).setString(novy);
        u.ParamByName(LU("CISLO")).setString(c.field(0).AsString());
        u.ExecQuery();
        ++n;
    }
    return n;
}

int NaplnPoslednihoDodavatele(db::Transaction& tr, const QStringList& cisla)
{
    QStringList polozky = cisla;
    // An empty list means all items that have no supplier yet, not "nothing to do". Items named by
    // the caller are processed even when they already have one, and it may be replaced.
    if (polozky.isEmpty()) {
        db::Query q(tr, LU("select Cislo from S010 where coalesce(CisDod, 0) = 0 order by Cislo"));
        polozky = cislaUP(q);
    }
    db::Query posledni(tr, LU("select first 1 A.ICO, A.NazevDO from S022 B join S021 A on A.Doklad = B.Doklad"
                              " where (B.Cislo = :CISLO) and (B.TypDp = 'NA') order by B.Datum desc, B.Doklad desc"));
    db::Query podleIco(tr, LU("select min(Cislo), count(*) from H031 where ICO = :ICO"));
    db::Query podleNazvu(tr, LU("select min(Cislo), count(*) from H031 where Nazev = :NAZEV"));
    db::Query zapis(tr, LU("update S010 set CisDod = :CISDOD where Cislo = :CISLO and coalesce(CisDod, 0) <> :CISDOD"));
    // Accepts a match only if exactly one row was found; min() then is the number of that row.
    // None or several give 0, so an ICO found twice is treated as unknown and the name is tried
    // next.
    const auto jediny = [](db::Query& q) { return !q.Eof() && q.field(1).AsInteger() == 1 ? q.field(0).AsInteger() : 0; };
    int n = 0;
    for (const QString& c : polozky) {
        // Closed at the start of the pass because the `continue` statements below leave it open.
        posledni.Close();
        posledni.ParamByName(LU("CISLO")).setString(c.trimmed());
        posledni.ExecQuery();
        if (posledni.Eof()) continue;
        const QString ico = posledni.field(0).AsString().trimmed();
        const QString nazev = posledni.field(1).AsString().trimmed();
        int dodavatel = 0;
        if (!ico.isEmpty()) {
            podleIco.Close();
            podleIco.ParamByName(LU("ICO")).setString(ico);
            podleIco.ExecQuery();
            dodavatel = jediny(podleIco);
        }
        if (dodavatel == 0 && !nazev.isEmpty()) {
            podleNazvu.Close();
            podleNazvu.ParamByName(LU("NAZEV")).setString(nazev);
            podleNazvu.ExecQuery();
            dodavatel = jediny(podleNazvu);
        }
        if (dodavatel == 0) continue;
        zapis.Close();
        zapis.ParamByName(LU("CISDOD")).setInteger(dodavatel);
        zapis.ParamByName(LU("CISLO")).setString(c.trimmed());
        zapis.ExecQuery();
        // The update leaves out items that already have this supplier, so they are not counted.
        n += zapis.RowsAffected() > 0 ? 1 : 0;
    }
    return n;
}

QStringList DuplicityURL(db::Transaction& tr)
{
    // Hidden items are left out twice: inside, so that a visible item sharing its address only
    // with a hidden one is not reported, and outside, so that the hidden one is not listed beside
    // two visible ones.
    db::Query q(tr, LU("select Cislo from S010 where (coalesce(KoefMJ, 0) >= 0) and (coalesce(URL1, '') <> '')"
                       "   and URL1 in (select URL1 from S010 where coalesce(KoefMJ, 0) >= 0 and coalesce(URL1, '') <> ''"
                       "                 group by URL1 having count(1) > 1)"
                       " order by Cislo"));
    return cislaUP(q);
}

QStringList BezVariantEAN(db::Transaction& tr)
{
    db::Query q(tr, LU("select Cislo from S010 where (coalesce(KoefMJ, 0) >= 0) and (coalesce(CarKod, '') <> '')"
                       "   and (select count(*) from S112 where Cislo = S010.Cislo) = 0"
                       " order by Cislo"));
    return cislaUP(q);
}

QStringList NezarazeneIntrastat(db::Transaction& tr, const FiltrIntrastatu& f)
{
    // Without a valid period the items themselves are searched and the other filters are ignored.
    // The end must lie after the start, so a period of a single day also takes this way.
    if (!(f.od.isValid() && f.po.isValid() && f.po > f.od)) {
        db::Query q(tr, LU("select Cislo from S010 where (Druh < '4') and ((BalMJ is null) or (BalMJ = '')) order by Cislo"));
        return cislaUP(q);
    }
    QString sql = LU("select distinct B.Cislo from S022 B join S021 A on A.Doklad = B.Doklad join S010 C on C.Cislo = B.Cislo"
                     " where (B.Druh < '4') and (A.Datum >= :Datum1) and (A.Datum <= :Datum2)"
                     "   and (B.Datum >= :Datum1) and (B.Datum <= :Datum2) and ((C.BalMJ is null) or (C.BalMJ = ''))");
    if (!f.dp1.isEmpty()) sql += LU(" and (A.Dp >= :Dp1) and (A.Dp <= :Dp2) and (B.Dp >= :Dp1) and (B.Dp <= :Dp2)");
    if (!f.typDp.isEmpty()) sql += LU(" and (B.TypDp = :TypDp)");
    if (!f.nazevDO.isEmpty()) sql += LU(" and (A.NazevDO = :NazevDO)");
    // A range applies only with an upper bound above 0: 0 to 5 filters, 0 to 0 does not. The same
    // flags guard the text and the binding, so the parameters set match those in the statement.
    const bool oz = f.kodOZ1 >= 0 && f.kodOZ2 > 0;
    const bool dok = f.dok1 >= 0 && f.dok2 > 0;
    if (oz) sql += LU(" and (A.KodOZ >= :KodOZ1) and (A.KodOZ <= :KodOZ2)");
    if (dok) sql += LU(" and (A.Doklad >= :Doklad1) and (B.Doklad >= :Doklad1) and (A.Doklad <= :Doklad2) and (B.Doklad <= :Doklad2)");
    db::Query q(tr, sql);
    q.ParamByName(LU("Datum1")).setDate(f.od);
    q.ParamByName(LU("Datum2")).setDate(f.po);
    if (!f.dp1.isEmpty()) {
        q.ParamByName(LU("Dp1")).setString(f.dp1);
        q.ParamByName(LU("Dp2")).setString(f.dp2);
    }
    if (!f.typDp.isEmpty()) q.ParamByName(LU("TypDp")).setString(f.typDp);
    if (!f.nazevDO.isEmpty()) q.ParamByName(LU("NazevDO")).setString(f.nazevDO);
    if (oz) {
        q.ParamByName(LU("KodOZ1")).setInteger(f.kodOZ1);
        q.ParamByName(LU("KodOZ2")).setInteger(f.kodOZ2);
    }
    if (dok) {
        q.ParamByName(LU("Doklad1")).setInt64(f.dok1);
        q.ParamByName(LU("Doklad2")).setInt64(f.dok2);
    }
    QStringList v = cislaUP(q);
    // The select has no order of its own, so the numbers are sorted here.
    v.sort();
    return v;
}

QStringList RozdilyNakupniPrumerne(db::Transaction& tr)
{
    // The conditions on both prices also keep the division below from a zero or null average.
    db::Query q(tr, LU("select Cislo, Cena, PrumCena1 from S010"
                       " where (Druh < '4') and (coalesce(CisKV, 0) <> 1) and (Cena > 0) and (PrumCena1 > 0)"
                       " order by Cislo"));
    const Currency dolni = Currency::fromDouble(0.8), horni = Currency::fromDouble(1.2);
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency cena = q.field(1).AsCurrency(), prumer = q.field(2).AsCurrency();
        const Currency pomer = Zaokrouhli(-4, Currency::fromDouble(cena.toDouble() / prumer.toDouble()));
        // The bounds themselves pass: 120 against an average of 100 gives 1.2 and is not listed,
        // while 121 gives 1.21 and is.
        if (pomer < dolni || pomer > horni) v << q.field(0).AsString().trimmed();
    }
    return v;
}

} // namespace stock::polozky
