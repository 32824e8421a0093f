// The overviews of the stock cash journal: the statements' sales totals
// (TSKPOKD5), the journal's days with their balances (TSKPOKD6) and the
// takings by kind of sale (TSKPOKD71 to 73), on the stock service form's frame.
#include <QStringList>
#include <iterator>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/tiskpokl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// An invalid date becomes an empty text, so an unset bound still takes its place in the list of
// print parameters and the entries after it do not shift.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Zero and negative numbers mean "not given", the same reading that rozsah uses for its bounds, so
// the printed range agrees with the condition in the query.
QString cislo(int64_t c) { return c > 0 ? QString::number(c) : QString(); }

// A range "from … to …" of one column: from alone is that one value.
void rozsah(QString& sql, const QString& sloupec, const char* p1, const char* p2, int64_t od, int64_t do_)
{
    // With od 5 and do_ 0 the text gets "= :VYPIS1", with 5 and 9 it gets ">= :VYPIS1" and "<=
    // :VYPIS2", with 0 and 9 only the upper bound, and with 0 and 0 nothing. Only names go into
    // the text; the caller binds the values afterwards.
    if (od > 0) sql += QStringLiteral(" and (") + sloupec + (do_ > 0 ? QStringLiteral(" >= :") : QStringLiteral(" = :")) +
                       QLatin1String(p1) + QLatin1Char(')');
    if (do_ > 0) sql += QStringLiteral(" and (") + sloupec + QStringLiteral(" <= :") + QLatin1String(p2) + QLatin1Char(')');
}

// Binds only when the finished text contains the parameter. The callers add their conditions
// selectively, and this lets them bind the full list of names afterwards without repeating each
// test.
void navaz(db::Query& q, const char* jmeno, int64_t v)
{
    if (q.hasParam(QLatin1String(jmeno))) q.ParamByName(QLatin1String(jmeno)).setInt64(v);
}

// The date counterpart of navaz: a query built without the date condition, such as the one for
// marked statements, is passed over silently.
void navazDatum(db::Query& q, const char* jmeno, const QDate& d)
{
    if (q.hasParam(QLatin1String(jmeno))) q.ParamByName(QLatin1String(jmeno)).setDate(d);
}

// The list's origin filter and the user's condition, on the statements of table (or alias) `tab`.
void puvod(QString& sql, const QString& tab, const ZadaniPrehleduVypisu& z)
{
    // The test is for presence, not for value, so a node or book that is set to 0 still filters.
    // navazPuvod must keep the same tests, because it dereferences the same two members.
    if (z.uzel) sql += QStringLiteral(" and (") + tab + QStringLiteral(".UZEL = :UZELP)");
    if (z.kniha) sql += QStringLiteral(" and (") + tab + QStringLiteral(".KNIHA = :KNIHAP)");
    // The user's condition is rewritten for `tab` first, because the same condition serves queries
    // where the statements have the alias A, C or their full name. The parentheses keep an "or"
    // inside it from widening the conditions before it.
    const QString u = PodminkaDenikuPro(z.podminkaUzivatele, tab);
    if (!u.isEmpty()) sql += QStringLiteral(" and (") + u + QLatin1Char(')');
}

// Goes with puvod: call it on the query made from the text that puvod extended.
void navazPuvod(db::Query& q, const ZadaniPrehleduVypisu& z)
{
    if (z.uzel) navaz(q, "UZELP", *z.uzel);
    if (z.kniha) navaz(q, "KNIHAP", *z.kniha);
}

// The one head row of an overview: its dates.
void hlavaPrehledu(RamecTisku& r, const QDate& od, const QDate& do_)
{
    // RDB$DATABASE holds exactly one row in Firebird, so the select yields one head row made
    // purely of parameters. The casts are needed to give the bare parameters a type.
    db::Query q(r.pFIBTransaction(), QStringLiteral("select cast(:DATUM1 as date) as DATUM1, cast(:DATUM2 as date) as DATUM2,"
                                                   " cast(1 as integer) as MASTER from RDB$DATABASE"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(od);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(do_);
    q.ExecQuery();
    r.pFIBDataSet1.Close();
    NaplnZDotazu(r.pFIBDataSet1, q);
}

// The order is tied to the array `hodnoty` in naplnPoDnech, which is matched to these names by
// index. A column added or moved here must be added or moved there too. KONSTAV is the one that
// does not come from the query but from KonecneStavyDnu.
const char* const polozkyDne[] = {"POCSTAV", "TRZBY", "TRZBYK", "OSTPRIJMY", "OSTVYDAJE", "ODVODTRZEB", "KOMISNAKUP", "KONSTAV"};

// Reads one entry per statement and day in the caller's transaction and then chains the balances.
// Of `f` only the node, the book and the user's condition are used; the dates and the statement
// range come from the other arguments.
std::vector<DenPokladny> dny(db::Transaction& tr, const QDate& od, const QDate& do_, int64_t vypis1, int64_t vypis2,
                             const ZadaniPrehleduVypisu& f)
{
    // DATUM is cast to a date for the grouping, so rows of one day with different times fall into
    // one entry. The range is half-open for the same reason: a row at 18:30 on the last day is
    // still below the midnight that follows.
    QString sql = QStringLiteral(
        "select A.VYPIS, cast(A.DATUM as DATE) as DATUM, sum(PocStav) as PocStav, sum(Trzby) as Trzby, sum(TrzbyK) as TrzbyK,"
        " sum(OstPrijmy) as OstPrijmy, sum(OstVydaje) as OstVydaje, sum(OdvodTrzeb) as OdvodTrzeb,"
        " sum(KomisNakup) as KomisNakup"
        " from S017 A where (A.DATUM >= :DATUM1) and (A.DATUM < :DATUM2)");
    rozsah(sql, QStringLiteral("A.VYPIS"), "VYPIS1", "VYPIS2", vypis1, vypis2);
    puvod(sql, QStringLiteral("A"), f);
    // Date first, then statement: KonecneStavyDnu carries each closing balance to the next entry,
    // so another order would change the balances and not just the layout.
    sql += QStringLiteral(" group by 1, 2 order by 2, 1");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("DATUM1")).setDateTime(QDateTime(od, QTime(0, 0)));
    // the whole last day
    q.ParamByName(QStringLiteral("DATUM2")).setDateTime(QDateTime(do_.addDays(1), QTime(0, 0)));
    navaz(q, "VYPIS1", vypis1);
    navaz(q, "VYPIS2", vypis2);
    navazPuvod(q, f);
    std::vector<DenPokladny> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        DenPokladny d;
        // Inside the lambda `f` is the column name and hides the filter of the same name. The
        // names are in capitals because Firebird folds unquoted aliases to upper case.
        const auto c = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsCurrency(); };
        d.vypis = q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
        d.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        d.pocStav = c("POCSTAV");
        d.trzby = c("TRZBY");
        d.trzbyK = c("TRZBYK");
        d.ostPrijmy = c("OSTPRIJMY");
        d.ostVydaje = c("OSTVYDAJE");
        d.odvodTrzeb = c("ODVODTRZEB");
        d.komisNakup = c("KOMISNAKUP");
        v.push_back(d);
    }
    // Runs once, after the last row is loaded, since every balance depends on the entry before it.
    KonecneStavyDnu(v);
    return v;
}

// Reads the days before it touches the frame's tables, so an empty period returns false and leaves
// the tables as they were.
bool naplnPoDnech(RamecTisku& r, const ZadaniPrehleduVypisu& z)
{
    const std::vector<DenPokladny> v = dny(r.pFIBTransaction(), z.datum1, z.datum2, z.vypis1, z.vypis2, z);
    if (v.empty()) return false;
    hlavaPrehledu(r, z.datum1, z.datum2);
    MemTable& t = r.pFIBDataSet2;
    // The rows come from a vector and not straight from a query, so the columns have to be defined
    // by hand: old ones cleared, new ones added, and only then the table opened.
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("VYPIS"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    for (const char* f : polozkyDne) t.addField(QLatin1String(f), MemFieldType::Currency);
    t.Open();
    for (const DenPokladny& d : v) {
        t.Append();
        t.FieldByName(QStringLiteral("VYPIS")).setAsInteger(d.vypis);
        t.FieldByName(QStringLiteral("DATUM")).setAsDate(d.datum);
        // Same order as polozkyDne; the loop below pairs the two by index.
        const Currency hodnoty[] = {d.pocStav, d.trzby, d.trzbyK, d.ostPrijmy,
                                    d.ostVydaje, d.odvodTrzeb, d.komisNakup, d.konStav};
        for (size_t i = 0; i < std::size(polozkyDne); ++i) t.FieldByName(QLatin1String(polozkyDne[i])).setAsCurrency(hodnoty[i]);
        t.Post();
    }
    // After the appends the cursor stands on the last row, so it goes back to the start for the
    // print.
    t.First();
    // There is a single head row and these rows carry no MASTER column, so no link to the head is
    // kept.
    r.vazbaDetailu1.clear();
    return true;
}

// Fills the detail table first and the head only when there are rows. The result has one row per
// closing date or per statement, and on request a second table by stock group and VAT rate.
bool naplnPoVypisech(RamecTisku& r, const ZadaniPrehleduVypisu& z)
{
    // With tisk 1 a row stands for a whole closing date, so the statement number is null.
    // Otherwise a row stands for one statement, and max() merely picks its closing date, because
    // the grouping is by VYPIS alone.
    const bool poDatu = z.tisk == 1;
    QString sql = poDatu ? QStringLiteral("select (1) as Master, cast(null as integer) as VYPIS, S017.DATUMUZ, sum(S021.FAKTCELK) as FAKTCELK,")
                         : QStringLiteral("select (1) as Master, S017.VYPIS, max(S017.DATUMUZ) as DATUMUZ, sum(S021.FAKTCELK) as FAKTCELK,");
    // A sale whose KodOZ is null fails the comparison and takes the else branch: 100 adds 100 to
    // HotoveCelk and 0 to KartouCelk. The two columns therefore split FAKTCELK completely. The
    // condition on S021.BS also drops statements without a sale, as BS is null for them in the
    // left join.
    sql += QStringLiteral(
        " sum(case when KodOZ = '901' then 0 else FaktCelk end) as HotoveCelk,"
        " sum(case when KodOZ = '901' then FaktCelk else 0 end) as KartouCelk,"
        " sum(S021.KCBD2) as KCBD2, sum(S021.KCDPH2) as KCDPH2, sum(S021.KCBD1) as KCBD1, sum(S021.KCDPH1) as KCDPH1,"
        " sum(S021.KCBD3) as KCBD3, sum(S021.KCDPH3) as KCDPH3,"
        " sum(S021.KCBD10 + S021.KCBD11 + S021.KCBD12 + S021.KCBD13 + S021.KCBD14) as KCBD0, sum(S021.KCND) as KCND"
        " from S017 left join S021 on S021.VYPIS = S017.VYPIS"
        " where (S021.BS = 'N') and (S017.DatumUz is not null)");
    puvod(sql, QStringLiteral("S017"), z);
    // The coalesce keeps the sales without a KodOZ. A plain "<> 901" is unknown for null and would
    // drop them along with the card sales.
    if (TS001.TiskPoklKa == 2) sql += QStringLiteral(" and (coalesce(KodOZ, 0) <> 901)");
    // The marked statements replace the closing dates, periods and statement range; the origin
    // filter and the user's condition added above still apply.
    if (z.jenOznacene) {
        // the marked statements, each bound
        QStringList p;
        // Two marked statements give "in (:OZN0,:OZN1)"; the binding loop further down builds the
        // names from the same index.
        for (size_t i = 0; i < z.oznacene.size(); ++i) p << QStringLiteral(":OZN%1").arg(i);
        // "in ()" is not valid SQL, so an empty selection ends here and counts as no data.
        if (p.isEmpty()) return false;
        sql += QStringLiteral(" and (S017.VYPIS in (") + p.join(QLatin1Char(',')) + QStringLiteral("))");
    } else {
        // The upper bound is exclusive and is bound to the day after datum2, so a closing time
        // during the last day still belongs to the range.
        sql += QStringLiteral(" and (S017.DATUMUZ >= :DATUM1) and (S017.DATUMUZ < :DATUM2)");
        // The period is a column of the sales, not of the statements: a statement with sales in
        // several periods is listed with sums of the chosen ones only.
        rozsah(sql, QStringLiteral("S021.OBDOBI"), "OBDOBI1", "OBDOBI2", z.obdobi1, z.obdobi2);
        rozsah(sql, QStringLiteral("S017.VYPIS"), "VYPIS1", "VYPIS2", z.vypis1, z.vypis2);
    }
    // The numbers are positions in the select list: 1 is the constant Master, 2 the statement and
    // 3 the closing date. A column inserted before them changes both the grouping and the order.
    sql += poDatu ? QStringLiteral(" group by 1, 3 order by 3") : z.trideni == 1 ? QStringLiteral(" group by 1, 2 order by 3, 2")
                                                                                : QStringLiteral(" group by 1, 2 order by 2");
    db::Query q(r.pFIBTransaction(), sql);
    navazDatum(q, "DATUM1", z.datum1);
    // One day is added here to match the exclusive bound; with datum2 31.01. the parameter is
    // 01.02.
    if (q.hasParam(QStringLiteral("DATUM2"))) q.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2.addDays(1));
    navaz(q, "OBDOBI1", z.obdobi1);
    navaz(q, "OBDOBI2", z.obdobi2);
    navaz(q, "VYPIS1", z.vypis1);
    navaz(q, "VYPIS2", z.vypis2);
    navazPuvod(q, z);
    for (size_t i = 0; i < z.oznacene.size(); ++i)
        q.ParamByName(QStringLiteral("OZN%1").arg(i)).setInt64(z.oznacene[i]);
    q.ExecQuery();
    r.pFIBDataSet2.Close();
    NaplnZDotazu(r.pFIBDataSet2, q);
    if (r.pFIBDataSet2.IsEmpty()) return false;
    hlavaPrehledu(r, z.datum1, z.datum2);
    r.vazbaDetailu1.clear();
    // Closed even when no breakdown is wanted, so that rows of an earlier printout do not stay in
    // the shared frame.
    r.pFIBDataSet3.Close();
    // For the unit '%' the product is divided by 100: price 200 and quantity 15 give 30. Each line
    // is rounded to two decimals before the sum, so the total equals the sum of rounded lines.
    // KomisNakup takes the price only for TypDPH '490' to '499', compared as text, and 0 for the
    // others.
    if (z.rozuctovani) {
        // the sales of the closed statements by stock group and VAT rate (consignment goods at their purchase)
        QString s = QStringLiteral(
            "select B.Sk, B.SazbaDPH, sum(cast(B.PCena * B.Mnoz / case when B.MJ = '%' then 100 else 1 end as numeric(15,2))) as PKc,"
            " sum(cast(case when B.TypDPH >= '490' and B.TypDPH <= '499' then B.Cena else 0 end * B.Mnoz"
            " / case when B.MJ = '%' then 100 else 1 end as numeric(15,2))) as KomisNakup, max(D.Nazev) as NazevSk"
            " from S022 B left join S021 A on A.Doklad = B.Doklad left join S017 C on C.Vypis = A.Vypis"
            " left join SC01 D on D.Sk = B.Sk"
            " where (B.Datum >= :DATUM1) and (B.Datum <= :DATUM2) and (C.DatumUz >= :DATUM1) and (C.DatumUz < :DATUMUZ2)");
        rozsah(s, QStringLiteral("A.Vypis"), "VYPIS1", "VYPIS2", z.vypis1, z.vypis2);
        puvod(s, QStringLiteral("C"), z);
        s += QStringLiteral(" group by 1, 2 order by 1, 2");
        db::Query b(r.pFIBTransaction(), s);
        b.ParamByName(QStringLiteral("DATUM1")).setDate(z.datum1);
        b.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2);
        // DATUM2 is an inclusive bound for the sale date, while the closing date needs its own
        // exclusive bound a day later; hence two parameters for one end of the range.
        b.ParamByName(QStringLiteral("DATUMUZ2")).setDate(z.datum2.addDays(1));
        navaz(b, "VYPIS1", z.vypis1);
        navaz(b, "VYPIS2", z.vypis2);
        navazPuvod(b, z);
        b.ExecQuery();
        NaplnZDotazu(r.pFIBDataSet3, b);
        r.vazbaDetailu2.clear();
    }
    return true;
}

// Builds an SQL case that turns a sale into one of seven labels. The callers pass different label
// sets through the same conditions, so the code, the short text and the long text of a row always
// describe the same kind. A label is put between apostrophes as it is, so it must not contain one.
QString druhy(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f, const char* jinak)
{
    // The order of the branches decides. KodOZ 901 comes first, so a card sale with DanDokl '2'
    // gets the first label and not the second; the plain DanDokl '1' must stay behind its 'H' and
    // 'D' cases, or it would take them over.
    return QStringLiteral("case when (A.KodOZ = 901) then '%1' when (C.DanDokl = '2') then '%2'"
                          " when (C.DanDokl = '1') and (A.FormaUhr = 'H') then '%3'"
                          " when (C.DanDokl = '1') and (A.FormaUhr = 'D') then '%4' when (C.DanDokl = '1') then '%5'"
                          " when (C.DanDokl = '0') or (C.DanDokl = '3') then '%6' else '%7' end")
        .arg(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d), QString::fromUtf8(e),
             QString::fromUtf8(f), QString::fromUtf8(jinak));
}

// Lists the sales one by one, or for varianta 2 sums them by kind. The head is filled only after
// the detail proves not to be empty.
bool naplnTrzby(RamecTisku& r, const ZadaniPrehleduTrzeb& z)
{
    // These codes are also the sort key: cash '1' comes before card '2', then the three kinds of
    // invoice, the delivery notes, and 'X' for a sale that fits no branch.
    QString sql = QStringLiteral("select ") + druhy("2", "1", "3", "4", "5", "6", "X") +
                  QStringLiteral(" as DruhTrzeb, A.Doklad, A.Faktura, A.DodList, A.Datum, A.Dp, A.TypDP, A.FormaUhr, A.Vypis,"
                                 " A.NazevDO, A.KodOZ, A.KcND, (A.KcBD10 + A.KcBD11 + A.KcBD12 + A.KcBD13 + A.KcBD14) as KcBD0,"
                                 " A.KcBD1, A.KcDPH1, A.KcBD2, A.KcDPH2, A.FaktCelk, A.KcCelC, A.Mena, A.Kurz, ") +
                  druhy("KAR", "HOT", "FAH", "FAD", "FAP", "DOD", "XXX") + QStringLiteral(" as DruhTrzeb1, ") +
                  druhy("na kartu", "za hotové", "na fakturu za hotové", "na fakturu na dobírku", "na fakturu převodem",
                        "na dodací list", "neznámý typ") +
                  QStringLiteral(" as DruhTrzeb2"
                                 " from S021 A join SC02 C on C.Dp = A.Dp"
                                 " where (A.Datum >= :DATUM1) and (A.Datum <= :DATUM2) and (A.TypDP = 'PR') and (A.BS = 'N')");
    if (z.datDPH1.isValid()) sql += QStringLiteral(" and (A.DatDPH >= :DATDPH1)");
    if (z.datDPH2.isValid()) sql += QStringLiteral(" and (A.DatDPH <= :DATDPH2)");
    // Unlike in rozsah, a lower bound alone stays open upwards: doklad1 100 without doklad2 means
    // 100 and higher, not just 100.
    if (z.doklad1 > 0) sql += QStringLiteral(" and (A.Doklad >= :DOKLAD1)");
    if (z.doklad2 > 0) sql += QStringLiteral(" and (A.Doklad <= :DOKLAD2)");
    if (z.faktura1 > 0) sql += QStringLiteral(" and (A.Faktura >= :FAKTURA1)");
    if (z.faktura2 > 0) sql += QStringLiteral(" and (A.Faktura <= :FAKTURA2)");
    if (z.vypis1 > 0) sql += QStringLiteral(" and (A.Vypis >= :VYPIS1)");
    if (z.vypis2 > 0) sql += QStringLiteral(" and (A.Vypis <= :VYPIS2)");
    if (!z.hotove) sql += QStringLiteral(" and (not (C.DanDokl = '2'))");
    // Without the coalesce a null KodOZ would make the whole condition unknown, and leaving out
    // the cards would also leave out the sales that have no code.
    if (!z.karta) sql += QStringLiteral(" and (not (coalesce(A.KodOZ, 0) = 901))");
    if (!z.faktura) sql += QStringLiteral(" and (not (C.DanDokl = '1'))");
    if (!z.dodList) sql += QStringLiteral(" and (not ((C.DanDokl = '0') or (C.DanDokl = '3')))");
    if (z.jenUzel) sql += QStringLiteral(" and (A.Uzel = :UZEL)");
    // The list query becomes the inner select, so every filter above applies to the totals too.
    // Both texts are constant within a kind, and max() only satisfies the grouping.
    if (z.varianta == 2) {
        // the VAT totals: one row per kind of sale
        sql = QStringLiteral("select DRUHTRZEB, max(DRUHTRZEB1) as DRUHTRZEB1, max(DRUHTRZEB2) as DRUHTRZEB2,"
                             " count(*) as POCET, sum(KCND) as KCND, sum(KCBD0) as KCBD0, sum(KCBD1) as KCBD1,"
                             " sum(KCDPH1) as KCDPH1, sum(KCBD2) as KCBD2, sum(KCDPH2) as KCDPH2, sum(FAKTCELK) as FAKTCELK,"
                             " sum(KCCELC) as KCCELC from (") +
              sql + QStringLiteral(") group by 1 order by 1");
    } else {
        // Positions in the select list: 1 kind, 2 Doklad, 3 Faktura, 5 Datum. The kind comes first
        // in each variant, so that the rows of one kind stay together.
        sql += z.trideni == 0 ? QStringLiteral(" order by 1, 3") : z.trideni == 1 ? QStringLiteral(" order by 1, 2")
                                                                                  : QStringLiteral(" order by 1, 5, 3");
    }
    db::Query q(r.pFIBTransaction(), sql);
    navazDatum(q, "DATUM1", z.datum1);
    navazDatum(q, "DATUM2", z.datum2);
    navazDatum(q, "DATDPH1", z.datDPH1);
    navazDatum(q, "DATDPH2", z.datDPH2);
    navaz(q, "DOKLAD1", z.doklad1);
    navaz(q, "DOKLAD2", z.doklad2);
    navaz(q, "FAKTURA1", z.faktura1);
    navaz(q, "FAKTURA2", z.faktura2);
    navaz(q, "VYPIS1", z.vypis1);
    navaz(q, "VYPIS2", z.vypis2);
    // The node is bound only if jenUzel put :UZEL into the text; otherwise navaz skips it.
    navaz(q, "UZEL", TH002.Uzel);
    q.ExecQuery();
    r.pFIBDataSet2.Close();
    NaplnZDotazu(r.pFIBDataSet2, q);
    if (r.pFIBDataSet2.IsEmpty()) return false;
    hlavaPrehledu(r, z.datum1, z.datum2);
    r.vazbaDetailu1.clear();
    return true;
}

} // namespace

// Works in place and expects the entries in time order. With an opening 1000, takings 500 and
// other expenses 200 the first entry closes at 1300; a second one with an opening of 0 then starts
// at 1300. A second call on the same vector would add the carried balances again. TrzbyK and
// KomisNakup do not enter the balance.
void KonecneStavyDnu(std::vector<DenPokladny>& dny)
{
    Currency predchozi;
    for (DenPokladny& d : dny) {
        d.pocStav += predchozi;
        d.konStav = d.pocStav + d.trzby + d.ostPrijmy - d.ostVydaje - d.odvodTrzeb;
        predchozi = d.konStav;
    }
}

// Gives the same days and balances as the printout, but in a read-only transaction of its own and
// with a default filter in place of the list's.
std::vector<DenPokladny> DnyPokladny(const QDate& od, const QDate& do_, int64_t vypis1, int64_t vypis2)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    return dny(tr, od, do_, vypis1, vypis2, ZadaniPrehleduVypisu{});
}

QString PodminkaDenikuPro(const QString& podminka, const QString& tabulka)
{
    const QString t = podminka.trimmed();
    // An empty condition, or one that starts with '#', gives an empty text, and puvod then adds
    // nothing.
    if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) return {};
    QString r;
    const auto slovni = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // a text or a quoted name stays as it is, to its closing quote (doubled quotes inside)
            qsizetype j = i + 1;
            // In 'a''b' the pair in the middle is skipped as one step and the last apostrophe ends
            // the text. If the closing quote is missing, j stops at the end, mid() takes the rest
            // and the outer loop finishes.
            while (j < t.size()) {
                if (t[j] == c && j + 1 < t.size() && t[j + 1] == c) j += 2;
                else if (t[j] == c) break;
                else ++j;
            }
            r += t.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (slovni(c)) {
            qsizetype j = i;
            while (j < t.size() && slovni(t[j])) ++j;
            QString slovo = t.mid(i, j - i);
            // "A.Kniha" or "S017.Uzel" of the list: the column of this statement's table
            if (j < t.size() && t[j] == QLatin1Char('.') && j + 1 < t.size() && slovni(t[j + 1])) {
                qsizetype k = j + 1;
                while (k < t.size() && slovni(t[k])) ++k;
                const QString sloupec = t.mid(j + 1, k - j - 1);
                const bool nas = sloupec.compare(QLatin1String("KNIHA"), Qt::CaseInsensitive) == 0 ||
                                 sloupec.compare(QLatin1String("UZEL"), Qt::CaseInsensitive) == 0;
                const bool alias = slovo.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 ||
                                   slovo.compare(QLatin1String("S017"), Qt::CaseInsensitive) == 0;
                // A qualified name is consumed whole. "B.Kniha" is copied as it stands, and its
                // column part never reaches the test for bare names below.
                r += nas && alias ? tabulka + QLatin1Char('.') + sloupec : t.mid(i, k - i);
                i = k;
                continue;
            }
            // Catches a column after a quoted qualifier: in "A".Kniha the quoted part and the dot
            // were copied separately, and a prefix here would give the column two qualifiers.
            const bool kvalifikovane = i > 0 && t[i - 1] == QLatin1Char('.');
            if (!kvalifikovane && (slovo.compare(QLatin1String("KNIHA"), Qt::CaseInsensitive) == 0 ||
                                   slovo.compare(QLatin1String("UZEL"), Qt::CaseInsensitive) == 0))
                slovo = tabulka + QLatin1Char('.') + slovo;
            r += slovo;
            i = j;
            continue;
        }
        // Blanks, operators, parentheses and lone dots pass through one character at a time.
        r += c;
        ++i;
    }
    return r;
}

void TiskPrehleduVypisu(const ZadaniPrehleduVypisu& z, int zpus)
{
    RamecTisku& r = pokladna::Ramec();
    PrubehTisku p;
    p.popis = QStringLiteral("Přehled pokladních výpisů");
    // The layout is chosen by the same flag as the filling method in naplnData; the two must
    // change together, because the day and statement variants supply different columns.
    p.nazevSestavy = z.souctyPoDnech ? QStringLiteral("TSKPOKD6") : QStringLiteral("TSKPOKD5");
    p.vlastniHlavicka = true;
    // The list is positional, so values that are not given stay in it as empty texts. The last
    // entry says whether the marked statements were printed.
    p.parametry = QStringList{TH002.Nazev.str(), den(z.datum1), den(z.datum2), cislo(z.obdobi1), cislo(z.obdobi2),
                              cislo(z.vypis1), cislo(z.vypis2), z.jenOznacene ? QStringLiteral("A") : QStringLiteral("N")};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Za zadané období nejsou žádné pokladní výpisy !");
    p.predmet = p.popis;
    p.zpus = zpus;
    p.pocet = 0;
    // The lambda refers to the caller's z and does not copy it, so it must not be called after
    // that object is gone.
    p.naplnData = [&] { return z.souctyPoDnech ? naplnPoDnech(r, z) : naplnPoVypisech(r, z); };
    r.Tiskni(p);
}

void TiskPrehleduTrzeb(const ZadaniPrehleduTrzeb& z, int zpus)
{
    RamecTisku& r = pokladna::Ramec();
    PrubehTisku p;
    p.popis = QStringLiteral("Přehled tržeb");
    // The variants 0, 1 and 2 give TSKPOKD71, 72 and 73; a value outside is moved to the nearer
    // end, so -1 gives TSKPOKD71.
    p.nazevSestavy = QStringLiteral("TSKPOKD7") + QString::number(qBound(0, z.varianta, 2) + 1);
    p.vlastniHlavicka = true;
    p.parametry = QStringList{TH002.Nazev.str(), den(z.datum1),     den(z.datum2),     den(z.datDPH1),
                              den(z.datDPH2),    cislo(z.doklad1),  cislo(z.doklad2),  cislo(z.faktura1),
                              cislo(z.faktura2), cislo(z.vypis1),   cislo(z.vypis2)};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Za zadané období nejsou žádné tržby !");
    p.predmet = p.popis;
    p.zpus = zpus;
    p.pocet = 0;
    p.naplnData = [&] { return naplnTrzby(r, z); };
    r.Tiskni(p);
}

void RozsahDatVypisu(int64_t vypis, QDate& od, QDate& do_)
{
    // Both results are cleared first, so dates the caller had in them before never survive the
    // call.
    od = do_ = QDate();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select min(Datum) as Dat1, max(Datum) as Dat2 from S017 where (Vypis = :Vypis) and (Typ = 'PR')"));
    q.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
    q.ExecQuery();
    // An aggregate without group by returns one row even when the statement has no 'PR' row; min
    // and max are then null.
    if (!q.Eof()) {
        od = q.FieldByName(QStringLiteral("DAT1")).AsDate();
        do_ = q.FieldByName(QStringLiteral("DAT2")).AsDate();
    }
}

} // namespace stock
