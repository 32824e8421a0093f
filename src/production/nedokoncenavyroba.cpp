/*
 * Values the production orders under way on a given day, in two ways that share the same order
 * filter, row header, wage query and final date check. Standardni takes the value of material
 * really issued to each order, collected first in P022, and can add wages and overheads by ratios
 * from the journal. Upravene instead works out how far each order's schedule has got by the day
 * and prices the material lines due up to there. Both return rows with the name of a template,
 * whose suffix tells which optional columns were filled.
 */
#include "production/nedokoncenavyroba.h"
#include <QRegularExpression>
#include <map>
#include "platform/db/query.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace nedokoncena {

namespace {

// Under way on the day: not completed by then, with a deadline, put into production before a month after it or not yet.
const char* const kRozpracovane =
    "((V046.DATUMUKON is null) or (V046.DATUMUKON > :DATUM)) and (V046.TERMIN is not null)"
    " and ((V046.DATZARDOV < :DATUM30) or (V046.DATZARDOV is null))";
// Firebird's CONTAINING looks for the line's group inside this list. Group 9, from which the wages
// are read, is not in it, so wage lines never count as material.
const char* const kMaterial = "('1ABCDEFGHIK' containing upper(V047.SKUP))";

// Puts the shared conditions in place of <R> and <M>. A statement with <R> then has the parameters
// DATUM and DATUM30, so vazDen must be called before it runs.
QString sql(const char* text) { return QString::fromUtf8(text).replace(QLatin1String("<R>"), QLatin1String(kRozpracovane))
                                    .replace(QLatin1String("<M>"), QLatin1String(kMaterial)); }

void vazDen(db::Query& q, const QDate& den)
{
    q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    q.ParamByName(QStringLiteral("DATUM30")).setDate(den.addDays(30));
}

// True from Monday to Thursday, the days the schedule counts; Qt numbers Monday as 1.
bool ctvrtekNejvys(const QDate& d) { return d.dayOfWeek() <= 4; }

// Both valuations select these columns under the same names. The value and datum1 are left to the
// caller, as each valuation finds them differently.
RadekOceneni hlavaRadku(const db::Query& q)
{
    RadekOceneni r;
    r.cisloVP = q.FieldByName(QStringLiteral("CISLOVP")).AsString().trimmed();
    r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
    r.datZarDov = q.FieldByName(QStringLiteral("DATZARDOV")).AsDate();
    r.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDate();
    r.datumUkon = q.FieldByName(QStringLiteral("DATUMUKON")).AsDate();
    return r;
}

// The wages of the order's wage lines whose work falls on a production day up to `den`; nothing when there are none.
class MzdyPrikazu {
public:
    explicit MzdyPrikazu(db::Transaction& tr)
        : q_(tr, QStringLiteral("select sum(cast(B.MNOZ * C.CENA as numeric(15,2))) as KCMZDY from V047 B"
                                " join VC05 C on C.CISLO = B.CISLO where (B.CISLOVP = :CISLOVP) and (B.SKUP = '9')"
                                " and (C.PORADI <= :POR)"))
    {
    }
    // `den` is the number of a production day, not a date. A sum over no rows still returns one
    // row holding null, so the null test is what tells an order without wage lines from one whose
    // wages are zero.
    std::optional<Currency> operator()(const QString& cisloVP, int den)
    {
        q_.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
        q_.ParamByName(QStringLiteral("POR")).setInteger(den);
        q_.ExecQuery();
        std::optional<Currency> v;
        if (!q_.Eof() && !q_.field(0).isNull()) v = q_.field(0).AsCurrency();
        q_.Close();
        return v;
    }

private:
    db::Query q_;
};

// The journal's period sums of the material, wage and overhead accounts on the production's cost centres.
struct SoucetDeniku {
    Currency mat, mzd, rez;
};

SoucetDeniku soucetDeniku(db::Transaction& tr, int32_t obdobi, const UctyOceneni& u)
{
    // One counter runs through all four lists so that no parameter name repeats: two material
    // codes and one wage code become K0, K1 and K2.
    int n = 0;
    auto seznam = [&](const QStringList& kody, QStringList& jmena) {
        QStringList p;
        for (int i = 0; i < kody.size(); ++i) {
            jmena << QStringLiteral("K%1").arg(n);
            p << QLatin1Char(':') + jmena.back();
            ++n;
        }
        // An empty "in ()" would be a syntax error, while "in (null)" matches no row, so an empty
        // list of accounts sums to zero.
        return p.isEmpty() ? QStringLiteral("null") : p.join(QLatin1Char(','));
    };
    QStringList jm[4];
    const QString m = seznam(u.material, jm[0]), z = seznam(u.mzdy, jm[1]), r = seznam(u.rezie, jm[2]),
                  s = seznam(u.strediska, jm[3]);
    db::Query q(tr, QStringLiteral("select sum(case when UCETM in (%1) then KC else 0 end) as KCMAT,"
                                   " sum(case when UCETM in (%2) then KC else 0 end) as KCMZD,"
                                   " sum(case when UCETM in (%3) then KC else 0 end) as KCREZ"
                                   " from H052 where (OBDOBI = :OBDOBI) and (STREDM in (%4))")
                        .arg(m, z, r, s));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    // Must keep the order in which jm was filled, or codes would be bound to the wrong list.
    const QStringList* kody[4] = {&u.material, &u.mzdy, &u.rezie, &u.strediska};
    for (int l = 0; l < 4; ++l)
        for (int i = 0; i < jm[l].size(); ++i) q.ParamByName(jm[l][i]).setString((*kody[l])[i]);
    q.ExecQuery();
    return {q.field(0).AsCurrency(), q.field(1).AsCurrency(), q.field(2).AsCurrency()};
}

// Rows without a valid datum1 are kept.
void bezPozdejsich(std::vector<RadekOceneni>& v, const QDate& den)
{
    std::erase_if(v, [&](const RadekOceneni& r) { return r.datum1.isValid() && r.datum1 > den; });
}

} // namespace

UctyOceneni VychoziUcty()
{
    return {SeznamKodu(QStringLiteral("501000,501001,501004,501006,501008,501900,501910,501920")),
            SeznamKodu(QStringLiteral("521000,521100,524000,518210")),
            SeznamKodu(QStringLiteral("501010,502100,502200,502400,511000,518001,518007,518008,518014,518016")),
            SeznamKodu(QStringLiteral("20,22,23,24,25,26,27,29,30,32,33,34,37,40"))};
}

// Separators may be mixed and repeated: "20, 22;;23" gives three codes, an empty text an empty
// list.
QStringList SeznamKodu(const QString& text)
{
    static const QRegularExpression oddelovac(QStringLiteral("[,;\\s]+"));
    return text.split(oddelovac, Qt::SkipEmptyParts);
}

// Counts Monday to Friday with both ends included: from a Monday to the Tuesday of the next week
// it is 7. A start that is missing, after the day or 100 or more days back gives 1. A start and a
// day within one weekend give 0.
int DnyMezd(const QDate& start, const QDate& den)
{
    if (!start.isValid() || start > den || start.daysTo(den) >= 100) return 1;
    int n = 0;
    for (QDate d = start; d <= den; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) ++n;
    return n;
}

// Starts from 8 and takes one off for each Monday to Thursday between the day and the deadline,
// both included. With the deadline on Wednesday and the day on Monday of that week it is 8 - 3 =
// 5. A deadline already past, or an invalid one, gives 8; a distant one stops at 0.
int DenRozvrhu(const QDate& termin, const QDate& den)
{
    int p = 8;
    for (QDate d = termin; p > 0 && d.isValid() && d >= den; d = d.addDays(-1))
        if (ctvrtekNejvys(d)) --p;
    return p;
}

// Goes back from the day over dosazeno - 1 days of Monday to Thursday. From a Tuesday with 3
// reached it passes Monday and the weekend and ends on Thursday; with 1 or less it is the day
// itself.
QDate ZacatekRozvrhu(const QDate& den, int dosazeno)
{
    QDate s = den;
    for (int zbyva = dosazeno - 1; zbyva > 0;) {
        s = s.addDays(-1);
        if (ctvrtekNejvys(s)) --zbyva;
    }
    return s;
}

Oceneni Standardni(db::Transaction& tr, const QDate& den, bool mzdy, bool koeficienty, const UctyOceneni& ucty)
{
    Oceneni o;
    o.sablona = QStringLiteral("TVPRIK61");
    {
        // the issue values of the year up to the day, per order, in the connection's own temporary table
        db::Query smaz(tr, QStringLiteral("delete from P022"));
        // Rows left by an earlier valuation on this connection would otherwise be joined below.
        smaz.ExecQuery();
        db::Query q(tr, sql("insert into P022 (CISLO, KC, DOKLAD, DATUM) select VARSYMOBJ, sum(KC + PORIZNAK), max(DOKLAD),"
                            " min(DATUM) from S022 where VARSYMOBJ in (select CISLOVP from V046 where <R>)"
                            " and (DATUM > :OD) and (DATUM <= :DATUM) and (TYPDP = 'SP') and (BS = 'N') group by 1"));
        vazDen(q, den);
        // The lower bound is exclusive, so the range is 366 days ending with the day itself.
        q.ParamByName(QStringLiteral("OD")).setDate(den.addDays(-366));
        q.ExecQuery();
    }
    db::Query q(tr, sql("select V047.CISLOVP, max(V046.ZAKAZKA) as ZAKAZKA, max(V046.DATZARDOV) as DATZARDOV,"
                        " max(V046.TERMIN) as TERMIN, max(V046.DATUMUKON) as DATUMUKON, max(V046.NAZEV) as NAZEV,"
                        " max(V047.DATUM) as DATUM, max(P022.KC) as KC, max(P022.DATUM) as DATUM1"
                        " from V047 join V046 on V046.CISLOVP = V047.CISLOVP left join P022 on P022.CISLO = V047.CISLOVP"
                        " where <R> and (V047.MNOZVYD <> 0) and (V047.DATUM <= :DATUM) and <M> group by V047.CISLOVP"));
    vazDen(q, den);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency kc = q.FieldByName(QStringLiteral("KC")).AsCurrency();
        if (kc == Currency()) continue;
        RadekOceneni r = hlavaRadku(q);
        r.kc = kc;
        r.datum1 = q.FieldByName(QStringLiteral("DATUM1")).AsDate();
        // Without a date of issue, the latest date among the order's material lines stands in.
        if (!r.datum1.isValid()) r.datum1 = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        o.radky.push_back(r);
    }
    bezPozdejsich(o.radky, den);
    if (mzdy) {
        MzdyPrikazu m(tr);
        // The wage day is counted from the date the order was put into production, or from datum1
        // when that is missing.
        for (RadekOceneni& r : o.radky) r.kcMzdy = m(r.cisloVP, DnyMezd(r.datZarDov.isValid() ? r.datZarDov : r.datum1, den));
        o.sablona += QLatin1Char('M');
    }
    if (koeficienty) {
        const SoucetDeniku s = soucetDeniku(tr, VratObdobiUc(den), ucty);
        // Guards the division. Without material in the period the ratios, their columns and the
        // suffix are all left out.
        if (s.mat > Currency()) {
            o.koefMzdy = s.mzd / s.mat;
            o.koefRezie = s.rez / s.mat;
            // With material of 200 and wages of 50 in the journal the ratio is 0.25, so an order
            // valued at 1000 gets wages of 250.
            for (RadekOceneni& r : o.radky) {
                r.kcMzd1 = Zaokrouhli(-2, r.kc * o.koefMzdy);
                r.kcRez1 = Zaokrouhli(-2, r.kc * o.koefRezie);
            }
            // Appended after the wage suffix, so the name ends in MMR with wages and in MR without
            // them.
            o.sablona += QStringLiteral("MR");
        }
    }
    return o;
}

// Uses no issue documents: an order's value is the quantity issued on its lines times a price from
// S011, for the items whose InfoA day has been reached. The maps are keyed by order number, which
// also fixes the order of the result.
Oceneni Upravene(db::Transaction& tr, const QDate& den, bool mzdy)
{
    Oceneni o;
    o.sablona = QStringLiteral("TVPRIK61");
    db::Query q(tr, sql("select V047.CISLOVP, max(V046.ZAKAZKA) as ZAKAZKA, max(V046.DATZARDOV) as DATZARDOV,"
                        " max(V046.TERMIN) as TERMIN, max(V046.DATUMUKON) as DATUMUKON, max(V046.NAZEV) as NAZEV,"
                        " V047.CISLO, sum(V047.MNOZVYD) as MNOZVYD, V047.VYDEJKA, max(S010.INFOA) as INFOA"
                        " from V047 join V046 on V046.CISLOVP = V047.CISLOVP left join S010 on S010.CISLO = V047.CISLO"
                        " where <R> and <M> group by V047.CISLOVP, V047.CISLO, V047.VYDEJKA order by 1"));
    vazDen(q, den);
    db::Query cena(tr, QStringLiteral("select max(CENA) as CENA, max(POSLPRUMC) as POSLPRUMC from S011 where CISLO = :CISLO"));
    std::map<QString, RadekOceneni> radky;
    std::map<QString, int> dosazeno;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString vp = q.FieldByName(QStringLiteral("CISLOVP")).AsString().trimmed();
        auto [d, prvni] = dosazeno.try_emplace(vp, 0);
        // Worked out once per order, at its first line, and kept for the wages below.
        if (prvni) d->second = DenRozvrhu(q.FieldByName(QStringLiteral("TERMIN")).AsDate(), den);
        const int p = d->second;
        bool ok = false;
        const int n = q.FieldByName(QStringLiteral("INFOA")).AsString().trimmed().toInt(&ok);
        // InfoA must be a whole number from 1 up to the day reached: at 5, items numbered 1 to 5
        // count, while 6, 0 or a text do not.
        if (!ok || n <= 0 || n > p) continue;
        cena.ParamByName(QStringLiteral("CISLO")).setString(q.FieldByName(QStringLiteral("CISLO")).AsString());
        cena.ExecQuery();
        Currency c = cena.Eof() ? Currency() : cena.field(0).AsCurrency();
        // A zero CENA falls back to POSLPRUMC.
        if (c == Currency() && !cena.Eof()) c = cena.field(1).AsCurrency();
        cena.Close();
        const Currency kc = q.FieldByName(QStringLiteral("MNOZVYD")).AsCurrency() * c;
        if (kc == Currency()) continue;
        // The row is created by the first line that has a value, so an order with none does not
        // appear at all.
        auto [r, novy] = radky.try_emplace(vp);
        if (novy) {
            r->second = hlavaRadku(q);
            r->second.datum1 = ZacatekRozvrhu(den, p);
        }
        r->second.kc += kc;
    }
    if (mzdy) {
        MzdyPrikazu m(tr);
        // Each order in `radky` already has its day in `dosazeno`, so the lookup adds no entry.
        // Wages of zero are left unset here, like missing ones.
        for (auto& [vp, r] : radky)
            if (const std::optional<Currency> k = m(vp, dosazeno[vp]); k && *k != Currency()) r.kcMzdy = k;
        o.sablona += QLatin1Char('M');
    }
    for (auto& [vp, r] : radky) o.radky.push_back(r);
    bezPozdejsich(o.radky, den);
    return o;
}

} // namespace nedokoncena
