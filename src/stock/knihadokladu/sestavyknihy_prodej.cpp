/*
 * Turns a sales selection into SQL over document heads and lines and loads the result into a
 * memory table, with matching helpers for the print template name and its parameter texts. One set
 * of conditions with bound values is built first and shared by every statement, so the table
 * aliases H, R, A and SC02 must exist in each of them. Evaluations below 5 are read by a single
 * statement that can unite current and archived documents. From 5 on, sums are first written to
 * S395 and then read back grouped, so both steps must run in that order and in one transaction.
 */
#include "stock/knihadokladu/sestavyknihy.h"
#include <functional>
#include <QLocale>
#include <QMap>
#include <QVariant>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "stock/knihadokladu/sestavyknihy_p.h"

namespace stock::sestavyknihy {

using namespace detail;

// ---- sales

QString SablonaProdeje(const VyberProdeje& v)
{
    const QString z = P("TSKPPRO");
    switch (v.vyhodnoceni) {
    // The line listing takes precedence over the totals option: with both polozky and volba set
    // the name ends in 22, not 21.
    case 1: return v.polozky ? z + P("22") : v.volba ? z + P("21") : z + P("2");
    case 2: return v.volba ? z + P("31") : z + P("3");
    case 3: return v.volba ? z + P("9") : z + P("4");
    case 4: return z + P("5");
    // Sorting 3 has its own template and is tested before volba, so evaluation 5 with trideni 3
    // gives TSKPPRO6E whether or not volba is set.
    case 5: return z + P("6") + (v.trideni == 3 ? P("E") : v.volba ? P("A") : QString());
    // The sorting is clamped to 0..2 and shifted by one, giving 71, 72 or 73. The SQL for this
    // evaluation clamps the same way, so template and grouping column stay in step.
    case 6: return z + P("7") + QString::number(qBound(0, v.trideni, 2) + 1);
    case 7: return z + P("8");
    default: return z + P("1");
    }
}

namespace {

// The tables of one selection: the current documents or the archive.
struct TabulkyProdeje {
    const char* hlavy;
    const char* radky;
};
// Heads and lines must come from the same set, because they are joined by DOKLAD. The same column
// names are used on both pairs, so a column added to a statement here has to exist in the archive
// tables too.
constexpr TabulkyProdeje kBezne{"S021", "S022"};
constexpr TabulkyProdeje kArchiv{"SA21", "SA22"};

// The value expressions of the lines; the head is H, the line R, the item A.
struct VyrazyProdeje {
    // Divisor for lines measured in percent, whose quantity is a percentage of the price; other
    // lines are divided by 1.
    QString d = P("(case when R.MJ = '%' then 100 else 1 end)");
    // True when the fourth character of TISKPARAM is A. A null is replaced by '0000', so the test
    // gives a plain false there and the negations built on it do not turn into unknown.
    QString zaloha = P("(substring(coalesce(R.TISKPARAM, '0000') from 4 for 1) = 'A')");
    // The choice depends on the head: PCENAD counts only when the three bases KCBD11 to KCBD13 add
    // up to zero, otherwise the line's PCENA is used here as well.
    QString cenaD = P("(case when coalesce(H.KCBD11, 0) + coalesce(H.KCBD12, 0) + coalesce(H.KCBD13, 0) = 0"
                      " then R.PCENAD else R.PCENA end)");
    QString hodnota(const QString& cena) const
    {
        // Rounds twice: the unit price in crowns to four decimals, then the line value to two. For
        // a percent line with MNOZ 10, PCENA 200 and KURZ 1 the price becomes 200 * 1 / 100 =
        // 2.0000 and the value 20.00. Changing the order of the casts can shift totals by small
        // amounts.
        return P("cast(R.MNOZ * cast(") + cena + P(" * H.KURZ / ") + d + P(" as numeric(18,4)) as numeric(18,2))");
    }
    // Complement of odecet: a line flagged by zaloha counts as 0 here and with its full value
    // there, so the two columns together give the value of each line exactly once.
    QString pkc() const { return P("(case when ") + zaloha + P(" then 0 else ") + hodnota(P("R.PCENA")) + P(" end)"); }
    QString pkcd() const { return P("(case when ") + zaloha + P(" then 0 else ") + hodnota(cenaD) + P(" end)"); }
    QString odecet(const QString& cena) const
    {
        return P("(case when ") + zaloha + P(" then ") + hodnota(cena) + P(" else 0 end)");
    }
    QString poriz(bool bezCenyFN) const
    {
        // CENAFN is a price per unit, so it is multiplied by the quantity before it is added:
        // PORIZNAK 10, CENAFN 0.50 and MNOZ 4 give 12.00. The coalesce matters for lines without a
        // matching item, where a null would wipe out PORIZNAK as well.
        return bezCenyFN ? P("R.PORIZNAK") : P("(R.PORIZNAK + cast(coalesce(A.CENAFN, 0) * R.MNOZ as numeric(18,2)))");
    }
};

QString spojeniProdeje(const TabulkyProdeje& t)
{
    // The head is an inner join, as the conditions always test it. The item and SC02 are left
    // joins, so a line lacking them survives unless a condition on those tables rejects it.
    return P(" from ") + P(t.radky) + P(" R join ") + P(t.hlavy) + P(" H on H.DOKLAD = R.DOKLAD"
                                                                  " left join S010 A on A.CISLO = R.CISLO"
                                                                  " left join SC02 on SC02.DP = R.DP");
}

// A comma list of codes as bound values.
QString seznamKodu(Podminky& p, const QStringList& kody, const QString& jmeno)
{
    // Adds the values to p while returning only the placeholders, so the text must end up in the
    // same condition set. The names are numbered from the prefix: STAT1 with two codes yields
    // :STAT1_0, :STAT1_1. Prefixes must be unique within a statement, and an empty list would
    // leave nothing between the brackets, so callers check for that first.
    QStringList mista;
    for (int i = 0; i < kody.size(); ++i) {
        const QString n = jmeno + P("_%1").arg(i);
        mista << P(":") + n;
        p.hodnoty.append({n, velka(kody[i])});
    }
    return mista.join(P(", "));
}

Podminky podminkyProdeje(const VyberProdeje& v, const VyrazyProdeje& x)
{
    Podminky p;
    // Both date limits are inclusive and always bound, unlike the VAT dates further down, which
    // are added only when valid.
    p.sql = P(" where (H.DATUM >= :DATUM1) and (H.DATUM <= :DATUM2) and (R.BS = 'N')");
    p.hodnota("DATUM1", v.datum1);
    p.hodnota("DATUM2", v.datum2);
    // Outside evaluation 2, negative lines of kind 9 are dropped when they have a zero VAT rate or
    // are flagged by zaloha. A line with MNOZ -1, PCENA 500 and SAZBADPH 0 is left out; the same
    // line in percent stays.
    if (v.vyhodnoceni != 2)
        p.pridej(P("not ((R.DRUH = '9') and (R.MNOZ * R.PCENA < 0) and (R.MJ <> '%')"
                   " and ((R.SAZBADPH = 0) or ")
                 + x.zaloha + P("))"));
    // Kinds above 3 are dropped, but percent lines are kept whatever their kind, since they change
    // the value of the sale.
    if (v.bezFakturacnich) p.pridej(P("not ((R.DRUH > '3') and (R.MJ <> '%'))"));
    // The coalesce keeps lines that have no item record; comparing a null with '3' would silently
    // drop them.
    if (v.bezObalu) p.pridej(P("(coalesce(A.TYP1, '') <> '3')"));
    // The marks in H007 belong to a database connection, so the statement has to run on the same
    // connection that set them.
    if (v.oznaceneDoklady)
        p.pridej(P("exists (select 1 from H007 Z where Z.SPOJENI = current_connection and Z.DOKLAD = H.DOKLAD)"));
    if (v.vyhodnoceni == 5 && v.volba) p.pridej(P("(coalesce(A.KOEFMJ, 0) >= 0)"));
    // The lines of the accounting groups that are payments are no sales.
    p.pridej(P("not exists (select 1 from SC01 SKP where SKP.SK = R.SK and SKP.PLATBY = 1)"));
    // Purchases count only for the assortment and the orders without a movement type.
    if ((v.vyhodnoceni == 5 || v.vyhodnoceni == 7) && v.dp1.trimmed().isEmpty()) p.pridej(P("(H.TYPDP in ('NA', 'PR'))"));
    else p.pridej(P("(H.TYPDP = 'PR')"));
    // Sales on invoice are paid otherwise than in cash; cash sales are the
    // cash documents and the invoices paid in cash.
    if (v.druhProdeje == 0) p.pridej(P("(SC02.DANDOKL = '1') and (coalesce(H.FORMAUHR, '') <> 'H')"));
    else if (v.druhProdeje == 1) p.pridej(P("((SC02.DANDOKL = '2') or ((SC02.DANDOKL = '1') and (H.FORMAUHR = 'H')))"));
    const QString partner = velka(v.nazevDO);
    // A star selects the kind of match: *NOV finds names containing NOV, NOV* names starting with
    // it, and NOV alone only the exact name. The length test keeps a lone star from becoming an
    // empty search text; it is compared literally.
    if (!partner.isEmpty()) {
        if (partner.size() > 1 && partner.startsWith(QLatin1Char('*'))) {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) containing :NAZEVDO"));
            p.hodnota("NAZEVDO", partner.mid(1));
        } else if (partner.size() > 1 && partner.endsWith(QLatin1Char('*'))) {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) starting with :NAZEVDO"));
            p.hodnota("NAZEVDO", partner.left(partner.size() - 1));
        } else {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) = :NAZEVDO"));
            p.hodnota("NAZEVDO", partner);
        }
    }
    if (v.datDph1.isValid()) {
        p.pridej(P("H.DATDPH >= :DATDPH1"));
        p.hodnota("DATDPH1", v.datDph1);
    }
    if (v.datDph2.isValid()) {
        p.pridej(P("H.DATDPH <= :DATDPH2"));
        p.hodnota("DATDPH2", v.datDph2);
    }
    // The upper limit is passed on only together with a lower one. An empty dp1 also has a second
    // effect above: in evaluations 5 and 7 it lets purchase documents in.
    rozsah(p, P("H.DP"), v.dp1, v.dp1.trimmed().isEmpty() ? QString() : v.dp2, "DP1", "DP2");
    rozsah(p, P("R.STRED"), v.stred1, v.stred2, "STRED1", "STRED2");
    if (!v.zeme.trimmed().isEmpty()) {
        p.pridej(P("upper(H.ZEME collate PXW_CSY) = :ZEME"));
        p.hodnota("ZEME", velka(v.zeme));
    }
    rozsahCisel(p, P("H.KODOZ"), v.kodOZ1, v.kodOZ2, "KODOZ1", "KODOZ2");
    rozsahCisel(p, P("R.SKLAD"), v.sklad1, v.sklad2, "SKLAD1", "SKLAD2");
    rozsah(p, P("R.CISLO"), v.cislo1, v.cislo1.trimmed().isEmpty() ? QString() : v.cislo2, "CISLO1", "CISLO2");
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(R.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    for (int s = 0; s < 3; ++s) {
        if (v.stat[s].isEmpty()) continue;
        const QString c = P("A.STAT%1").arg(s + 1);
        // For the first list with two codes this gives A.STAT1 in (:STAT1_0, :STAT1_1). The added
        // test for a non-empty code keeps items without a code out even if the list itself
        // contains an empty entry.
        p.pridej(P("(") + c + P(" in (") + seznamKodu(p, v.stat[s], P("STAT%1").arg(s + 1)) + P(")) and (coalesce(") + c
                 + P(", '') <> '')"));
    }
    rozsah(p, P("R.SK"), v.sk1, v.sk1.trimmed().isEmpty() ? QString() : v.sk2, "SK1", "SK2");
    if (!v.zkratka.trimmed().isEmpty()) {
        p.pridej(P("exists (select 1 from H031 F where F.NAZEV = H.NAZEVDO and upper(F.ZKRATKA collate PXW_CSY) = :ZKRATKA)"));
        p.hodnota("ZKRATKA", velka(v.zkratka));
    }
    if (!v.nazevDod.trimmed().isEmpty()) {
        // Without a date the supplier is the one recorded on the item, taken by number when known
        // and otherwise looked up by name. With a date the item must instead have been bought from
        // that supplier on or after it, which is searched in the current purchase lines, also when
        // archived sales are being read.
        if (!v.datSplat1.isValid()) {
            if (v.cisloDod > 0) {
                p.pridej(P("(A.CISDOD = :CISLODOD)"));
                p.hodnota("CISLODOD", v.cisloDod);
            } else {
                p.pridej(P("(A.CISDOD = (select first 1 F.CISLO from H031 F where F.NAZEV = :NAZEVDOD))"));
                p.hodnota("NAZEVDOD", v.nazevDod.trimmed());
            }
        } else {
            p.pridej(P("exists (select 1 from S022 N join S021 NH on NH.DOKLAD = N.DOKLAD where N.CISLO = R.CISLO"
                       " and N.TYPDP = 'NA' and N.BS = 'N' and NH.NAZEVDO = :NAZEVDOD and NH.DATUM >= :DATSPLAT1)"));
            p.hodnota("NAZEVDOD", v.nazevDod.trimmed());
            p.hodnota("DATSPLAT1", v.datSplat1);
        }
    }
    // The administrator's condition of the book, after the selections.
    if (!v.podminkaKnihy.isEmpty()) p.pridej(P("(") + v.podminkaKnihy + P(")"));
    if (v.jenOznaceneFirmy) {
        // Bound names, a few hundred to a list, so that no list grows past what the server takes.
        QStringList seznamy;
        // The block number is part of the prefix, so names stay unique across blocks: 1200
        // companies give FIRMA0_0 to FIRMA0_499, FIRMA1_0 to FIRMA1_499 and FIRMA2_0 to
        // FIRMA2_199.
        for (qsizetype i = 0; i < v.oznaceneFirmy.size(); i += 500)
            seznamy << P("(upper(H.NAZEVDO collate PXW_CSY) in (")
                           + seznamKodu(p, v.oznaceneFirmy.mid(i, 500), P("FIRMA%1").arg(i / 500)) + P("))");
        // With no company marked the condition is made false, so the result is empty; leaving the
        // condition out would return every company.
        p.pridej(seznamy.isEmpty() ? P("(1 = 0)") : P("(") + seznamy.join(P(" or ")) + P(")"));
    }
    return p;
}

// The document's total and VAT recap in crowns; a VAT payer's total is its taxed part.
QString soucetDokladu(bool platceDph, const char* agregace)
{
    // Head values repeat on every joined line, so grouped callers pass max to take them once: a
    // document of three lines totalling 1000 gives 1000, where sum would give 3000. An empty text
    // leaves plain brackets for statements without grouping.
    const QString a = P(agregace);
    // KCCELC is used without the exchange rate, while the other amounts are multiplied by it. With
    // KCCELC 2500, KCND 20 and KURZ 25 a VAT payer's total is 2500 - 500 = 2000.
    const QString celkem = platceDph ? P("H.KCCELC - cast(coalesce(H.KCND, 0) * H.KURZ as numeric(18,2))") : P("H.KCCELC");
    auto krat = [&](const char* c) { return a + P("(coalesce(H.") + P(c) + P(", 0) * H.KURZ) as ") + P(c); };
    return a + P("(") + celkem + P(") as KCCELC, ") + krat("KCND") + P(", ") + a
         + P("((coalesce(H.KCBD10, 0) + coalesce(H.KCBD11, 0) + coalesce(H.KCBD12, 0) + coalesce(H.KCBD13, 0)"
             " + coalesce(H.KCBD14, 0)) * H.KURZ) as KCBD0, ")
         + krat("KCBD1") + P(", ") + krat("KCBD2") + P(", ") + krat("KCBD3") + P(", ") + krat("KCDPH1") + P(", ")
         + krat("KCDPH2") + P(", ") + krat("KCDPH3");
}

// Runs the statement of both the current and, when asked, the archived
// documents: `vnitrni` builds it over one set of tables.
template <typename F>
void vObouTabulkach(db::Transaction& tr, const VyberProdeje& v, const Podminky& p, F vnitrni)
{
    for (const TabulkyProdeje* t : {&kBezne, &kArchiv}) {
        // The current tables are always processed; the archive follows only on request.
        if (t != &kBezne && !v.archiv) break;
        db::Query q(tr, vnitrni(*t));
        // Each pass prepares its own query, so all values are bound again. No rows are fetched
        // here, which suits statements that only write.
        for (const auto& [n, h] : p.hodnoty) q.ParamByName(n).setValue(h);
        q.ExecQuery();
    }
}

// The assortment, the item groups and the orders (from evaluation 5 on).
void sectiDoPracovnichRadku(db::Transaction& tr, const VyberProdeje& v, const VyrazyProdeje& x, const Podminky& p)
{
    const QString poriz = x.poriz(false);
    const QString tiskCP = v.cenyPorizeni ? P("'A'") : P("'N'");
    // Summed in the work rows of this transaction, then read back grouped.
    db::Query(tr, P("delete from S395")).ExecQuery();
    QString sloupce;
    QString vyber;
    QString skupiny;
    if (v.vyhodnoceni == 7) {
        const QString obj = v.trideni == 2 ? P("H.CISLOOBJ") : P("H.OBJEDNAVKA");
        sloupce = P("OBJEDNAVKA, NAZEVDO, KC, PORIZNAK, PKC");
        // Purchases and sales of one order are summed side by side: purchased goods go to KC,
        // purchases of kind 9 to PORIZNAK and sales to PKC. Only sales supply the customer name;
        // the blank given by purchase lines sorts below any real name, so max picks the name.
        vyber = P("select ") + obj + P(", max(case when R.TYPDP = 'PR' then H.NAZEVDO else ' ' end),"
                                       " sum(case when R.TYPDP = 'NA' and R.DRUH <> '9' then R.KC + ")
              + poriz + P(" else 0 end), sum(case when R.TYPDP = 'NA' and R.DRUH = '9' then cast(R.CENA * R.MNOZ as numeric(18,2)) else 0 end),"
                          " sum(case when R.TYPDP = 'PR' then (case when H.KURZ = 1 then cast(R.MNOZ * R.PCENA / ")
              + x.d + P(" as numeric(18,2)) else ") + x.pkc() + P(" end) else 0 end)");
        skupiny = P(" group by 1");
    } else {
        // The insert matches columns by position. These eight sums must keep the order MNOZ, KC,
        // PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD used in both column lists below.
        const QString soucty = P("sum(R.MNOZ), sum(R.KC), sum(") + poriz + P("), sum(R.KC + ") + poriz
                             + P("), max(R.PCENA), sum(") + x.pkc() + P("), max(R.PCENAD), sum(") + x.pkcd() + P(")");
        if (v.vyhodnoceni == 6) {
            const QString klic = P("A.STAT%1").arg(qBound(0, v.trideni, 2) + 1);
            // The DEALER column carries the A or N flag for printing purchase prices, and the
            // reader returns it under the name TISKCP.
            sloupce = P("STAT%1, MNOZ, KC, PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD, DEALER, ANAL").arg(qBound(0, v.trideni, 2) + 1);
            vyber = P("select ") + klic + P(", ") + soucty + P(", ") + tiskCP + P(", max(A.ANAL)");
            skupiny = P(" group by 1");
        } else {
            sloupce = P("TYPDP, CISLO, NAZEV, POPIS, MJ, STAT1, MNOZ, KC, PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD,"
                        " PCENAP, PCENAPD, DEALER, ANAL");
            vyber = P("select R.TYPDP, R.CISLO, max(R.NAZEV), max(R.POPIS), max(R.MJ), max(A.STAT1), ") + soucty
                  + P(", avg(R.PCENA), avg(R.PCENAD), ") + tiskCP + P(", max(A.ANAL)");
            // Grouping by document type as well keeps purchases and sales of an item in separate
            // rows, so the reader can pick out the sales alone.
            skupiny = P(" group by 1, 2");
        }
    }
    vObouTabulkach(tr, v, p, [&](const TabulkyProdeje& t) {
        return P("insert into S395 (") + sloupce + P(") ") + vyber + spojeniProdeje(t) + p.sql + skupiny;
    });
}

// The work rows read back grouped: the orders as they are, the items and
// groups with the fields of the current stock.
void nactiPracovniRadky(db::Transaction& tr, const VyberProdeje& v, MemTable& cil)
{
    QString sql;
    // Grouping again is needed because the archive pass adds its own rows: an order found in both
    // sets of tables has two rows in S395.
    if (v.vyhodnoceni == 7) {
        sql = P("select OBJEDNAVKA, max(NAZEVDO) as NAZEVDO, sum(KC) as NAKUPZBOZI, sum(PORIZNAK) as NAKUPSLUZEB,"
                " sum(PKC) as PKC from S395 group by OBJEDNAVKA")
            + (v.trideni == 1 ? P(" order by 2, 1") : P(" order by 1"));
    } else {
        const QString souctyS = P("sum(S.MNOZ) as MNOZ, sum(S.KC) as KC, sum(S.PORIZNAK) as PORIZNAK, sum(S.KCCELC) as KCCELK,"
                                  " max(S.PCENA) as PCENA, sum(S.PKC) as PKC, max(S.PCENAD) as PCENAD, sum(S.PKCD) as PKCD,"
                                  " max(S.DEALER) as TISKCP, max(S.ANAL) as ANAL");
        if (v.vyhodnoceni == 6) {
            // The same clamped number selects the code column, the kind in SC09 and the name
            // field: trideni 1 reads STAT2, joins DRUH '2' and returns NAZEVSTAT2.
            const QString k = P("S.STAT%1").arg(qBound(0, v.trideni, 2) + 1);
            sql = P("select ") + k + P(" as STAT, ") + souctyS
                + P(", max(G.NAZEV) as NAZEVSTAT%1 from S395 S left join SC09 G on G.DRUH = '%1' and G.KOD = ")
                      .arg(qBound(0, v.trideni, 2) + 1)
                + k + P(" group by 1 order by 1");
        } else {
            // Positions refer to the select list below: 1 is the item number, 2 and 3 name and
            // description, 6 the summed quantity and 19 the barcode. Inserting a column before any
            // of these changes the sorting without an error.
            const char* poradi[] = {" order by 1", " order by 2, 3", " order by 6 desc, 2, 3", " order by 19, 1"};
            sql = P("select S.CISLO, max(S.NAZEV) as NAZEV, max(S.POPIS) as POPIS, max(S.MJ) as MJ, max(S.STAT1) as STAT1, ")
                + souctyS
                + P(", avg(S.PCENAP) as PCENAP, avg(S.PCENAPD) as PCENAPD, max(G.NAZEV) as NAZEVSTAT1, max(I.CARKOD) as CARKOD"
                    " from S395 S left join SC09 G on G.DRUH = '1' and G.KOD = S.STAT1"
                    " left join S010 I on I.CISLO = S.CISLO"
                    " where S.TYPDP = 'PR' group by S.CISLO")
                + P(poradi[qBound(0, v.trideni, 3)]);
        }
    }
    db::Query q(tr, sql);
    q.ExecQuery();
    if (v.vyhodnoceni == 7) {
        napln(cil, q);
        return;
    }
    // The item and group rows with the fields of the current stock; the
    // print takes the first rows only when it is by sold quantity.
    cil.Close();
    KopirujFieldDefs(cil, q);
    // The fields must be defined between Close and Open. They have no source in the query; the
    // amounts are set to zero for each row below, and JK is not filled here.
    for (const char* c : {"CENA", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK"}) cil.addField(P(c), MemFieldType::Currency);
    cil.addField(P("JK"), MemFieldType::String, 30);
    cil.addField(P("AKCE"), MemFieldType::String, 1);
    cil.Open();
    // The limit applies only to the assortment sorted by quantity, and only if a count is given.
    // It counts rows read, so a row the table rejects still uses up one place.
    const int limit = v.vyhodnoceni == 5 && v.trideni == 2 && v.pocet > 0 ? v.pocet : 999999;
    for (int n = 0; !q.Eof() && n < limit; q.Next(), ++n) {
        try {
            cil.Append();
            KopirujVetu(cil, q);
            for (const char* c : {"CENA", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK"}) cil.FieldByName(P(c)).setAsCurrency(Currency());
            cil.FieldByName(P("AKCE")).setAsString(q.FieldByName(P("ANAL")).AsString().left(1));
            cil.Post();
        } catch (const MemTableError&) {
            // A row the table cannot take is left out; the others go on.
            cil.Cancel();
        }
    }
    formaty(cil);
    cil.First();
}

// The documents, the customers and the sales reps: one statement over the
// current documents and, when asked, the archive, regrouped around both.
void nactiDokladyProdeje(db::Transaction& tr, const VyberProdeje& v, const VyrazyProdeje& x, const Podminky& p, MemTable& cil)
{
    const QString poriz = x.poriz(false);
    QString sql;
    QString vnejsi;   // the regrouping of both sets of tables
    QString skupiny;
    QString poradi;
    const bool jenSoucty3 = v.vyhodnoceni == 3 && v.volba;
    if (v.vyhodnoceni == 4) {
        // With volba the customer's turnover is split by sales rep; without it each set of tables
        // contributes its highest KODOZ. CELKBD and CELKSD leave out the exchange rate and stay in
        // the document's currency, which is why MENA is part of the grouping, while the CELKKC
        // columns are in crowns.
        const QString oz = v.volba ? P("H.KODOZ") : P("max(H.KODOZ)");
        sql = P("select H.NAZEVDO, H.MENA, ") + oz + P(" as KODOZ, max(H.MISTO) as MISTO, sum(cast(R.PCENA * R.MNOZ / ") + x.d
            + P(" as numeric(18,2))) as CELKBD, sum(cast(") + x.cenaD + P(" * R.MNOZ / ") + x.d
            + P(" as numeric(18,2))) as CELKSD, sum(") + x.pkc() + P(") as CELKKCBD, sum(") + x.pkcd() + P(") as CELKKCSD");
        skupiny = v.volba ? P(" group by 1, 2, 3") : P(" group by 1, 2");
        vnejsi = P("select X.NAZEVDO, X.MENA, X.KODOZ, max(SC08.NAZEV) as NAZEVOZ, max(X.MISTO) as MISTO,"
                   " sum(X.CELKBD) as CELKBD, sum(X.CELKSD) as CELKSD, sum(X.CELKKCBD) as CELKKCBD, sum(X.CELKKCSD) as CELKKCSD"
                   " from (%1) X left join SC08 on SC08.KOD = X.KODOZ group by 1, 2, 3");
        // Column 8 is CELKKCBD, so sorting 5 puts the largest turnover in crowns first; 3 and 1
        // are the sales rep and the customer.
        poradi = v.trideni == 5 ? P(" order by 8 desc") : v.trideni == 6 ? P(" order by 3, 1") : P(" order by 1, 2");
    } else if (jenSoucty3) {
        // The heads only, one row each, summed per sales rep and customer.
        sql = P("select H.DOKLAD, max(H.KODOZ) as KODOZ, max(H.NAZEVDO) as NAZEVDO, max(H.MISTO) as MISTO, ")
            + soucetDokladu(v.platceDph, "max");
        skupiny = P(" group by 1");
        vnejsi = P("select X.KODOZ, X.NAZEVDO, max(SC08.NAZEV) as NAZEVOZ, max(X.MISTO) as MISTO, sum(X.KCCELC) as KCCELC,"
                   " sum(X.KCND) as KCND, sum(X.KCBD0) as KCBD0, sum(X.KCBD1) as KCBD1, sum(X.KCBD2) as KCBD2,"
                   " sum(X.KCBD3) as KCBD3, sum(X.KCDPH1) as KCDPH1, sum(X.KCDPH2) as KCDPH2, sum(X.KCDPH3) as KCDPH3"
                   " from (%1) X left join SC08 on SC08.KOD = X.KODOZ group by 1, 2");
        poradi = P(" order by 1, 2");
    } else if (v.vyhodnoceni == 1 && v.polozky) {
        // No grouping here: each line is a row and the head amounts repeat on every line of a
        // document, so they must not be added up over rows. Position 29 in the ordering is the
        // item number.
        sql = P("select H.DOKLAD, H.KODOZ, H.NAZEVDO, H.MISTO, ") + soucetDokladu(v.platceDph, "")
            + P(", R.KC, ") + poriz + P(" as PORIZNAK, ") + x.pkc() + P(" as PKC, ") + x.pkcd() + P(" as PKCD, ")
            + x.odecet(P("R.PCENA")) + P(" as ODECETZAL, ") + x.odecet(x.cenaD)
            + P(" as ODECETZALD, R.DP, R.TYPDP, H.DATUM, H.DATDPH, H.FAKTURA, H.DODLIST, R.STRED,"
                " cast(R.MNOZ * R.VAHA as numeric(18,2)) as VAHACELK, R.SKLAD, R.CISLO, R.NAZEV, R.POPIS, R.MJ, R.MNOZ, R.CENA,"
                " cast(R.PCENA * H.KURZ as numeric(18,4)) as PCENA, cast(R.PCENAD * H.KURZ as numeric(18,4)) as PCENAD");
        vnejsi = P("select * from (%1) X");
        poradi = P(" order by 1, 29");
    } else {
        // One row per document: amounts of the head and descriptive fields are taken by max,
        // amounts of the lines by sum. Grouping before the outer select lets the customer totals
        // add each document's head amounts just once.
        sql = P("select H.DOKLAD, max(H.KODOZ) as KODOZ, max(H.NAZEVDO) as NAZEVDO, max(H.MISTO) as MISTO, ")
            + soucetDokladu(v.platceDph, "max") + P(", sum(R.KC) as KC, sum(") + poriz + P(") as PORIZNAK, sum(") + x.pkc()
            + P(") as PKC, sum(") + x.pkcd() + P(") as PKCD, sum(") + x.odecet(P("R.PCENA")) + P(") as ODECETZAL, sum(")
            + x.odecet(x.cenaD)
            + P(") as ODECETZALD, max(H.DP) as DP, max(H.TYPDP) as TYPDP, max(H.DATUM) as DATUM, max(H.DATDPH) as DATDPH,"
                " max(H.FAKTURA) as FAKTURA, max(H.DODLIST) as DODLIST, max(R.STRED) as STRED,"
                " sum(cast(R.MNOZ * R.VAHA as numeric(18,2))) as VAHACELK");
        skupiny = P(" group by 1");
        if (v.vyhodnoceni == 1 && v.volba) {
            // Totals only: one row per customer.
            vnejsi = P("select X.NAZEVDO, sum(X.KCCELC) as KCCELC, sum(X.KCND) as KCND, sum(X.KCBD0) as KCBD0,"
                       " sum(X.KCBD1) as KCBD1, sum(X.KCBD2) as KCBD2, sum(X.KCBD3) as KCBD3, sum(X.KCDPH1) as KCDPH1,"
                       " sum(X.KCDPH2) as KCDPH2, sum(X.KCDPH3) as KCDPH3, sum(X.KC) as KC, sum(X.PORIZNAK) as PORIZNAK,"
                       " sum(X.PKC) as PKC, sum(X.PKCD) as PKCD, sum(X.ODECETZAL) as ODECETZAL, sum(X.ODECETZALD) as ODECETZALD,"
                       " sum(X.VAHACELK) as VAHACELK from (%1) X group by 1");
            poradi = P(" order by 1");
        } else {
            vnejsi = P("select X.DOKLAD, X.KODOZ, SC08.NAZEV as NAZEVOZ, X.NAZEVDO, X.MISTO, X.KCCELC, X.KCND, X.KCBD0, X.KCBD1,"
                       " X.KCBD2, X.KCBD3, X.KCDPH1, X.KCDPH2, X.KCDPH3, X.KC, X.PORIZNAK, X.PKC, X.PKCD, X.ODECETZAL,"
                       " X.ODECETZALD, X.DP, D.NAZEV as NAZEVDP, D.DANDOKL, X.TYPDP, X.DATUM, X.DATDPH, X.FAKTURA, X.DODLIST,"
                       " X.STRED, X.VAHACELK from (%1) X left join SC08 on SC08.KOD = X.KODOZ left join SC02 D on D.DP = X.DP");
            // By invoice, document, date, VAT date, customer, total with VAT (largest first), sales rep.
            const char* razeni[] = {"27", "1", "25, 27", "26, 27", "4, 27", "18 desc", "2, 27"};
            const QString r = P(razeni[qBound(0, v.trideni, 6)]);
            // Evaluation 3 always sorts by sales rep first, then by the chosen key: trideni 2
            // gives order by 2, 25, 27. Evaluation 2 is left without an order.
            poradi = v.vyhodnoceni == 2 ? QString() : v.vyhodnoceni == 3 ? P(" order by 2, ") + r : P(" order by ") + r;
        }
    }
    const auto vnitrni = [&](const TabulkyProdeje& t) {
        // The lines and items are joined even though only head amounts are wanted, because the
        // shared conditions test R and A. A document therefore counts when at least one of its
        // lines passes. SC02 is joined here through the head's DP, not the line's.
        if (jenSoucty3)
            return sql + P(" from ") + P(t.hlavy) + P(" H join ") + P(t.radky) + P(" R on R.DOKLAD = H.DOKLAD"
                                                                                    " left join S010 A on A.CISLO = R.CISLO"
                                                                                    " left join SC02 on SC02.DP = H.DP")
                 + p.sql + skupiny;
        return sql + spojeniProdeje(t) + p.sql + skupiny;
    };
    QString cely = vnitrni(kBezne);
    // Plain union would merge identical rows, such as two equal lines of one document, and lose
    // their amounts. Both halves use the same parameter names.
    if (v.archiv) cely += P(" union all ") + vnitrni(kArchiv);
    // The inner text is inserted by a single substitution and the ordering is appended afterwards.
    // The percent signs within the inner SQL are therefore never read as placeholders, which a
    // further arg call on the result could do.
    db::Query q(tr, vnejsi.arg(cely) + poradi);
    otevri(q, p);
    napln(cil, q);
}

} // namespace

void NactiPrehledProdeje(db::Transaction& tr, const VyberProdeje& v, MemTable& cil)
{
    const VyrazyProdeje x;
    const Podminky p = podminkyProdeje(v, x);
    // Conditions are complete before this point and stay constant, so both routes filter alike.
    // The work rows must be filled before they are read.
    if (v.vyhodnoceni >= 5) {
        sectiDoPracovnichRadku(tr, v, x, p);
        nactiPracovniRadky(tr, v, cil);
        return;
    }
    nactiDokladyProdeje(tr, v, x, p, cil);
}

QStringList ParametryProdeje(const VyberProdeje& v, int zpusPrir)
{
    // Unset values print as empty text: an invalid date here, and a zero number in the helper
    // below.
    auto den = [](const QDate& d) { return d.isValid() ? d.toString(P("dd.MM.yyyy")) : QString(); };
    auto cislo = [](int c) { return c ? QString::number(c) : QString(); };
    const char* druhy[] = {"na fakturu", "za hotové", "celkem"};
    // The order of this list is its contract: 21 texts addressed by position, with limits in from
    // and to pairs. Any druhProdeje above 1 prints as celkem, in line with the conditions, which
    // then do not restrict the payment form.
    return {P(druhy[qBound(0, v.druhProdeje, 2)]), den(v.datum1), den(v.datum2), den(v.datDph1), den(v.datDph2), v.dp1, v.dp2,
            v.stred1, v.stred2, cislo(v.kodOZ1), cislo(v.kodOZ2), cislo(v.sklad1), cislo(v.sklad2), v.cislo1, v.cislo2, v.nazev,
            v.nazevDO, v.stat[0].join(QLatin1Char(',')), v.stat[1].join(QLatin1Char(',')), v.stat[2].join(QLatin1Char(',')),
            QString::number(zpusPrir)};
}

} // namespace stock::sestavyknihy
