/*
 * Lists the VAT documents of a period and compares their VAT with the journal. The check works in
 * one memory table keyed by DOKLAD: the documents are loaded first, then the journal's sums are
 * merged onto their rows or added as rows of their own, and finally the rows that agree are
 * deleted. What remains is the list of differences, and the returned result carries the counts.
 * The loading order matters, because the merge finds documents by looking them up in the table.
 * The database is only read, through the caller's transaction.
 */
#include "accounting/dph/kontrolazauctovani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace dph {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

// The rate classes of HC06.S_1 by the column they add to.
#define SLOUPEC2 "HC06.S_1 in ('2','4','8')"
// Both macros are pasted into the listing and the check queries alike, so a class moved here moves
// in all of them. The two sets must stay disjoint, or one line would add to both columns.
#define SLOUPEC1 "HC06.S_1 in ('1','5','6','7')"

// A table name cannot be a query parameter, so it is filled in as text from TabulkaZdroje. The
// date condition also drops invoices with a null DATVYST, since a comparison with null is not
// true.
const char* const kSeznamFaktur = "SELECT * FROM %1 WHERE (OBDOBIDPH = :OBDOBIDPH) AND (DATVYST > '01.01.1900') ORDER BY FAKTURA";

// One row per cash document. The join repeats the H025 row on each H026 line, so its columns are
// taken by MAX: a document of 1210 with three lines shows 1210, where SUM would give 3630. The
// period condition on H025 also removes lines that have no H025 row, in spite of the outer join.
const char* const kSeznamPokladny =
    "select H026.KNIHA, H026.ZNAK, H026.DOKLAD, MAX(H025.DATDPH) AS DATDPH, MAX(H025.OBDOBIDPH) AS OBDOBIDPH,"
    " SUM(CASE WHEN " SLOUPEC2 " THEN KCBD ELSE 0 END) AS KCBD2,"
    " SUM(CASE WHEN " SLOUPEC2 " THEN KCDPH ELSE 0 END) AS KCDPH2,"
    " SUM(CASE WHEN " SLOUPEC1 " THEN KCBD ELSE 0 END) AS KCBD1,"
    " SUM(CASE WHEN " SLOUPEC1 " THEN KCDPH ELSE 0 END) AS KCDPH1,"
    " SUM(CASE WHEN HC06.S_1 = '0' THEN KCBD ELSE 0 END) AS KCBD0,"
    " MAX(H025.CASTKA) AS CASTKA, MAX(H025.DATUM) AS DATUM, MAX(H025.POPIS) AS POPIS, MAX(H025.NAZEVDO) AS NAZEVDO"
    " from (H026 LEFT OUTER JOIN HC06 ON (H026.TYPDPH = HC06.TYPDPH)) LEFT OUTER JOIN H025"
    " on (H026.KNIHA = H025.KNIHA) AND (H026.ZNAK = H025.ZNAK) AND (H026.DOKLAD = H025.DOKLAD)"
    " where (H026.ZNAK = :ZNAK) AND (H025.OBDOBIDPH = :OBDOBIDPH)"
    " group by H026.KNIHA,H026.ZNAK,H026.DOKLAD order by H026.KNIHA,H026.DOKLAD";

// No grouping here: each line is its own row. A line whose VAT type is missing from HC06 still
// appears with its CASTKA, but with zeros in the rate columns.
const char* const kSeznamObecnych =
    "select H027.DOKLAD, H027.DATDPH, H027.OBDOBIDPH, (H027.KCBD+H027.KCDPH) AS CASTKA, H027.TEXT,"
    " (CASE WHEN " SLOUPEC2 " THEN KCBD ELSE 0 END) AS KCBD2,"
    " (CASE WHEN " SLOUPEC2 " THEN KCDPH ELSE 0 END) AS KCDPH2,"
    " (CASE WHEN " SLOUPEC1 " THEN KCBD ELSE 0 END) AS KCBD1,"
    " (CASE WHEN " SLOUPEC1 " THEN KCDPH ELSE 0 END) AS KCDPH1,"
    " (CASE WHEN HC06.S_1 = '0' THEN KCBD ELSE 0 END) AS KCBD0"
    " from H027 LEFT OUTER JOIN HC06 ON (H027.TYPDPH = HC06.TYPDPH)"
    " where (H027.OBDOBIDPH = :OBDOBIDPH) order by H027.DOKLAD,H027.DATDPH";

// The document side of the check: the received invoices' VAT as stored.
const char* const kKontrolaFP =
    "select FAKTURA as DOKLAD, DATDPH, NAZEV as TEXT, KCDPH2, KCDPH1 from H021 where OBDOBIDPH = :OBDOBIDPH";

// The issued invoices' VAT in CZK: the currency amounts times the rate per
// its unit (a zero unit counts as one), each cast to hellers.
#define KC_FV(x) "cast(" x " * KURZ / (case when KOEFKURZU<>0 then KOEFKURZU else 1 end) as NUMERIC(18,2))"
// KURZ and the KCCEL totals have no field in the check table; nactiDoklady reads them from the
// query to work out the VAT of converted invoices.
const char* const kKontrolaFV =
    "select FAKTURA as DOKLAD, DATDPH, NAZEV as TEXT, KURZ,"
    " " KC_FV("KCBD2") " as KCBD2, " KC_FV("KCBD1") " as KCBD1, " KC_FV("KCDPH2") " as KCDPH2, " KC_FV("KCDPH1") " as KCDPH1,"
    " " KC_FV("(KCBD2 + KCDPH2)") " as KCCEL2, " KC_FV("(KCBD1 + KCDPH1)") " as KCCEL1"
    " from H023 where OBDOBIDPH = :OBDOBIDPH";

// Book and number are packed into one key to match the journal's DOKLAD: book 3, document 125
// becomes 3000125. The keys stay distinct only while document numbers are below 1000000.
const char* const kKontrolaPokladny =
    "select cast(H026.KNIHA*1000000+H026.DOKLAD as BIGINT) as DOKLAD, max(H025.POPIS) as TEXT, max(H025.DATDPH) as DATDPH,"
    " sum(CASE WHEN " SLOUPEC2 " THEN H026.KCDPH ELSE 0 END) AS KCDPH2,"
    " sum(CASE WHEN " SLOUPEC1 " THEN H026.KCDPH ELSE 0 END) AS KCDPH1"
    " from ((H026 LEFT OUTER JOIN HC06 ON (H026.TYPDPH = HC06.TYPDPH)) LEFT OUTER JOIN H025"
    " on (H026.KNIHA = H025.KNIHA) AND (H026.ZNAK = H025.ZNAK) AND (H026.DOKLAD = H025.DOKLAD))"
    " where (H026.ZNAK = :ZNAK) and (H025.OBDOBIDPH = :OBDOBIDPH) group by H026.KNIHA, H026.DOKLAD";

// The journal side: the 343 postings of the source in the periods, by the
// rate's analytic in characters 5 and 6 of the account on the VAT's side.
QString dotazDeniku(const QString& strana)
{
    // The argument is a column name put into the text, so pass only fixed names. For account
    // 343021 the first three characters select the row and characters 5 and 6 give "21". A 343
    // posting under another analytic adds to neither sum, yet its document still comes back, with
    // zeros.
    return QStringLiteral("select DOKLAD,"
                          " sum(case when substring(%1 from 5 for 2) = :AU2 then KC else 0 end) as KCDPH2UC,"
                          " sum(case when substring(%1 from 5 for 2) = :AU1 then KC else 0 end) as KCDPH1UC"
                          " from H052 where (ZDROJ = :ZDROJ) and (substring(%1 from 1 for 3) = '343')"
                          " and (OBDOBI >= :OBDOBI1) and (OBDOBI <= :OBDOBI2) group by DOKLAD")
        .arg(strana);
}

bool pokladna(ZdrojDokladu z) { return z == ZdrojDokladu::PP || z == ZdrojDokladu::PV; }

// Meaningful only for the two cash sources: everything except PP gives "V", so callers ask
// pokladna first.
QString znak(ZdrojDokladu z) { return z == ZdrojDokladu::PP ? QStringLiteral("P") : QStringLiteral("V"); }

// A row of the check table stored; false (the row given up) when the table refuses it.
bool uloz(MemTable& t)
{
    // A refusal may come as false or as an exception, and both end the same way. Cancel then takes
    // the table out of insert or edit, so that the caller's next Append or Edit does not meet the
    // rejected row. Callers count each false in nezapsano.
    try {
        if (t.Post()) return true;
    } catch (const MemTableError&) {
    }
    if (t.state() != MemTable::State::Browse) t.Cancel();
    return false;
}

// The documents of the period into the check table.
void nactiDoklady(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, MemTable& u075, VysledekKontroly& v)
{
    // Whatever is not an invoice falls through to the cash query, so OD must not reach this point;
    // ZkontrolujZauctovani returns before it does.
    const char* sql = z == ZdrojDokladu::FP ? kKontrolaFP : z == ZdrojDokladu::FV ? kKontrolaFV : kKontrolaPokladny;
    db::Query q(tr, QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(obdobiDPH);
    // Only the cash queries contain this parameter.
    if (pokladna(z)) q.ParamByName(QStringLiteral("ZNAK")).setString(znak(z));
    for (q.Open(); !q.Eof(); q.Next()) {
        u075.Append();
        KopirujZDotazu(u075, q);
        // a converted invoice's VAT is its converted total less its converted base,
        // so that base and VAT make the converted total exactly
        if (z == ZdrojDokladu::FV && q.FieldByName(QStringLiteral("KURZ")).AsCurrency() != Currency::fromInt(1)) {
            // Rounding base and VAT separately can miss the rounded total by a heller. Base 100.02
            // and VAT 21.00 at rate 25.123 give 2512.80 and 527.58, together 3040.38, while the
            // total 121.02 converts to 3040.39. The VAT is therefore set to 3040.39 - 2512.80 =
            // 527.59.
            u075.FieldByName(QStringLiteral("KCDPH2"))
                .setAsCurrency(q.FieldByName(QStringLiteral("KCCEL2")).AsCurrency() - q.FieldByName(QStringLiteral("KCBD2")).AsCurrency());
            u075.FieldByName(QStringLiteral("KCDPH1"))
                .setAsCurrency(q.FieldByName(QStringLiteral("KCCEL1")).AsCurrency() - q.FieldByName(QStringLiteral("KCBD1")).AsCurrency());
        }
        if (!uloz(u075)) ++v.nezapsano;
    }
}

// The journal's VAT of the source into the check table: onto the document's
// row, or a row of its own for a posting without a document in the period.
void nactiDenik(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, QChar platce, const QString& au1, const QString& au2,
                MemTable& u075, VysledekKontroly& v)
{
    // Received invoices and cash expenses carry deductible VAT, looked for on the UCETM side;
    // issued invoices and cash receipts are looked for on UCETD. The wrong side would make every
    // posted document appear as a difference.
    const bool naMD = z == ZdrojDokladu::FP || z == ZdrojDokladu::PV;
    const ObdobiDeniku o = ObdobiDenikuDPH(obdobiDPH, platce);
    db::Query q(tr, dotazDeniku(naMD ? QStringLiteral("UCETM") : QStringLiteral("UCETD")));
    // The query compares the analytics with exactly two characters cut from the account, so
    // surrounding spaces are removed first.
    q.ParamByName(QStringLiteral("AU1")).setString(au1.trimmed());
    q.ParamByName(QStringLiteral("AU2")).setString(au2.trimmed());
    q.ParamByName(QStringLiteral("ZDROJ")).setString(KodZdroje(z));
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(o.od);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(o.do_);
    for (q.Open(); !q.Eof(); q.Next()) {
        const int64_t doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        // The query groups by DOKLAD, so a document comes at most once and its sums can be
        // assigned below instead of added up.
        if (u075.Locate(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(doklad))) {
            u075.Edit();
        } else {
            // The document's VAT is set to zero, so a posting with an amount differs and stays in
            // the result. If both journal sums are zero as well, the row agrees and is removed
            // later. DATDPH and TEXT are not filled, as the journal query does not supply them.
            u075.Append();
            u075.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
            u075.FieldByName(QStringLiteral("KCDPH2")).setAsCurrency({});
            u075.FieldByName(QStringLiteral("KCDPH1")).setAsCurrency({});
        }
        u075.FieldByName(QStringLiteral("KCDPH2UC")).setAsCurrency(q.FieldByName(QStringLiteral("KCDPH2UC")).AsCurrency());
        u075.FieldByName(QStringLiteral("KCDPH1UC")).setAsCurrency(q.FieldByName(QStringLiteral("KCDPH1UC")).AsCurrency());
        if (!uloz(u075)) ++v.nezapsano;
    }
}

} // namespace

QString KodZdroje(ZdrojDokladu z)
{
    // These codes are also bound to ZDROJ in the journal query, so changing one changes which
    // postings are found. The switch has no default, which lets the compiler warn when a new
    // source is not handled.
    switch (z) {
    case ZdrojDokladu::FP: return QStringLiteral("FP");
    case ZdrojDokladu::FV: return QStringLiteral("FV");
    case ZdrojDokladu::PP: return QStringLiteral("PP");
    case ZdrojDokladu::PV: return QStringLiteral("PV");
    case ZdrojDokladu::OD: break;
    }
    return QStringLiteral("OD");
}

QString NazevKontroly(ZdrojDokladu z)
{
    switch (z) {
    case ZdrojDokladu::FP: return txt("Faktury přijaté");
    case ZdrojDokladu::FV: return txt("Faktury vystavené");
    case ZdrojDokladu::PP: return txt("Pokladna - příjmové doklady");
    case ZdrojDokladu::PV: return txt("Pokladna - výdajové doklady");
    case ZdrojDokladu::OD: break;
    }
    return txt("Obecné doklady DPH");
}

QString TabulkaZdroje(ZdrojDokladu z)
{
    // Besides naming the layout, this supplies the table for the invoice list. Receipts and
    // expenses share H025 and are told apart by ZNAK.
    switch (z) {
    case ZdrojDokladu::FP: return QStringLiteral("H021");
    case ZdrojDokladu::FV: return QStringLiteral("H023");
    case ZdrojDokladu::PP:
    case ZdrojDokladu::PV: return QStringLiteral("H025");
    case ZdrojDokladu::OD: break;
    }
    return QStringLiteral("H027");
}

void NactiDokladyDPH(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, MemTable& t)
{
    QString sql;
    // Only the invoice query has a placeholder for the table; the other two name their tables
    // themselves.
    if (z == ZdrojDokladu::FP || z == ZdrojDokladu::FV) sql = QString::fromLatin1(kSeznamFaktur).arg(TabulkaZdroje(z));
    else if (pokladna(z)) sql = QString::fromUtf8(kSeznamPokladny);
    else sql = QString::fromUtf8(kSeznamObecnych);
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(obdobiDPH);
    if (pokladna(z)) q.ParamByName(QStringLiteral("ZNAK")).setString(znak(z));
    q.Open();
    NaplnZDotazu(t, q);
}

void DefinujU075(MemTable& t)
{
    // The fields are replaced while the table is closed, and it is left closed for the caller to
    // open. The names must match the column aliases of the check queries and the names used in
    // nactiDenik.
    t.Close();
    t.clearFields();
    const MemFieldSpec pole[] = {
        {"DOKLAD", MemFieldType::LargeInt, 0},   {"KCDPH2", MemFieldType::Currency, 0},
        {"KCDPH1", MemFieldType::Currency, 0},   {"KCDPH2UC", MemFieldType::Currency, 0},
        {"KCDPH1UC", MemFieldType::Currency, 0}, {"DATDPH", MemFieldType::Date, 0},
        {"TEXT", MemFieldType::String, 40},
    };
    t.addFields(pole);
}

QString VysledekKontroly::text() const
{
    // This counts only differences. Rows the table refused are reported by textNezapsanych, so a
    // caller has to show both for a complete answer.
    if (chyb > 0) return txt("Byly nalezeny chyby ( ") + QString::number(chyb) + txt(" )  !!!");
    return txt("Nebyla nalezena žádná chyba !");
}

QString VysledekKontroly::textNezapsanych() const
{
    if (nezapsano == 0) return {};
    return txt("POZOR ! Kontrola není úplná - nepodařilo se porovnat dokladů: %1 !").arg(nezapsano);
}

ObdobiDeniku ObdobiDenikuDPH(int obdobiDPH, QChar platce)
{
    // The last two digits are a month or, for 'Q', a quarter. 202402 for 'Q' gives month (2 - 1) *
    // 3 + 1 = 4, so the range starts at the accounting period of 1 April 2024 and ends two periods
    // later. For any other payer it is February alone. Values out of range are clamped, so the
    // month passed to QDate is always 1 to 12.
    int rok = obdobiDPH / 100, mesic = obdobiDPH % 100;
    const bool ctvrtleti = platce == QLatin1Char('Q');
    if (ctvrtleti) mesic = (qBound(1, mesic, 4) - 1) * 3 + 1;
    const QDate prvni(rok, qBound(1, mesic, 12), 1);
    ObdobiDeniku o;
    o.od = VratObdobiUc(prvni);
    o.do_ = ctvrtleti ? o.od + 2 : o.od;
    return o;
}

VysledekKontroly ZkontrolujZauctovani(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, QChar platce,
                                      const QString& au1, const QString& au2, MemTable& u075)
{
    VysledekKontroly v;
    v.titulek = NazevKontroly(z);
    DefinujU075(u075);
    u075.Open();
    u075.setIndexFieldNames(QStringLiteral("DOKLAD"));
    // General documents have no check: the caller gets the title, zero counts and an open, empty
    // table.
    if (z == ZdrojDokladu::OD) return v;
    nactiDoklady(tr, z, obdobiDPH, u075, v);
    // Must follow nactiDoklady: on an empty table each posting would become a row of its own.
    nactiDenik(tr, z, obdobiDPH, platce, au1, au2, u075, v);
    // the rows whose VAT agrees to the heller go; what differs stays
    // (from the last row back, so that a deletion moves no row still to be seen)
    v.zkontrolovano = u075.RecordCount();
    for (int i = v.zkontrolovano; i >= 1; --i) {
        u075.setRecNo(i);
        // Each rate has to agree separately. A document with 210 in KCDPH2 that was posted under
        // the other rate's analytic has the right total but stays in the table as a difference.
        const bool shoda = u075.CastkaPole(QStringLiteral("KCDPH2")) == u075.CastkaPole(QStringLiteral("KCDPH2UC"))
                           && u075.CastkaPole(QStringLiteral("KCDPH1")) == u075.CastkaPole(QStringLiteral("KCDPH1UC"));
        if (shoda) u075.Delete();
    }
    // Counted after the deletions, whereas zkontrolovano was taken before them: 50 rows compared
    // with 47 agreeing leaves chyb at 3.
    v.chyb = u075.RecordCount();
    u075.First();
    return v;
}

} // namespace dph
