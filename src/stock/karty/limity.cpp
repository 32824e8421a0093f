/*
 * Turns the settings of the stock limits into sales reads and computed quantities, and builds the
 * rows of the limits printout. Settings come either from stored texts, where an unreadable one
 * falls back to a default, or from typed fields, where one gives a message; whether they compute
 * anything is a separate check. The turnover read for a period feeds the minimum and the maximum,
 * which share one exact calculation and differ in rounding. The printout grows one statement
 * together with its bound values, then loads the table and thins it to the marked cards.
 */
#include "stock/karty/limity.h"
#include <QVariantMap>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/karty/sluzbas12.h"

namespace stock {

namespace {

QString L(const char* t) { return QString::fromUtf8(t); }

// The longest text of a choice of the printout (a list of groups).
constexpr int MaxTextuLimitu = 100;

// Days beyond a few years of sales are no setting anyone means.
constexpr int MaxDnuLimitu = 9999;

// Checks readability, not range: "abc" gives `vychozi`, but a stored "-5" comes back as -5.
int cisloLimitu(const QString& t, int vychozi)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : vychozi;
}

// The codes of a comma list, upper-cased, empty ones left out.
QStringList kodyLimitu(const QString& seznam)
{
    QStringList r;
    for (const QString& k : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty()) r << k.trimmed().toUpper();
    return r;
}

// The largest limit a card keeps (its columns hold 14 digits before the point).
constexpr int64_t MaxLimitKarty = 99999999999999LL;

// The turnover of `dny` days spread over `zasobaDny` days, in whole units rounded
// up (nahoru) or down, exactly, for dny above 0; none beyond what a card keeps.
std::optional<Currency> podilLimitu(Currency obrat, int zasobaDny, int dny, bool nahoru)
{
    // Multiplies first and divides once, so no rounded daily average creeps in: 10 issued in 30
    // days, to last 20 days, is 200 / 30 = 6.67, which gives 7 upwards and 6 downwards.
    const std::optional<Currency> q = Currency::checkedMulDiv(obrat, zasobaDny, dny,
                                                              nahoru ? rounding::UpToCrowns : rounding::DownToCrowns);
    const Currency mez = Currency::fromInt(MaxLimitKarty);
    // A quotient that could not be computed and one too large for the card's column end the same
    // way, with no value rather than a clipped one.
    if (!q || *q > mez || *q < -mez) return std::nullopt;
    return q;
}

} // namespace

// ============================================================================ the computation

NastaveniLimitu NastaveniZTextu(const QStringList& texty)
{
    NastaveniLimitu n;
    // value() gives an empty string past the end of the list, so a short list leaves the remaining
    // numbers at the defaults of the fresh struct.
    n.pocetDnu = cisloLimitu(texty.value(0), n.pocetDnu);
    n.minZasDny = cisloLimitu(texty.value(1), n.minZasDny);
    n.maxZasDny = cisloLimitu(texty.value(2), n.maxZasDny);
    n.sklad = cisloLimitu(texty.value(3), n.sklad);
    n.prevodky = texty.value(4).trimmed() == QLatin1String("A");
    return n;
}

QStringList TextyNastaveni(const NastaveniLimitu& n)
{
    // The positions are those NastaveniZTextu reads; a new setting has to take the same place
    // here, there and in the list of keys.
    return {QString::number(n.pocetDnu), QString::number(n.minZasDny), QString::number(n.maxZasDny),
            QString::number(n.sklad), n.prevodky ? QStringLiteral("A") : QStringLiteral("N")};
}

QString CtiNastaveniLimitu(const QString& dny, const QString& minDny, const QString& maxDny, const QString& sklad,
                           NastaveniLimitu& n)
{
    // The position in this table is also the position in `v`, so its order has to match the four
    // assignments at the end.
    const struct {
        const QString& text;
        const char* popis;
        int max;
    } pole[] = {{dny, "Vyhodnocení obratu [dny]", MaxDnuLimitu},
                {minDny, "Minimální zásoba [dny]", MaxDnuLimitu},
                {maxDny, "Maximální zásoba [dny]", MaxDnuLimitu},
                {sklad, "Sklad pro vyhodnocení", 999}};
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString t = pole[i].text.trimmed();
        if (t.isEmpty()) continue;
        bool ok = false;
        v[i] = t.toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > pole[i].max)
            return L("\"") + L(pole[i].popis) + L("\" musí být celé číslo od 0 do ") + QString::number(pole[i].max)
                   + L(" (zadáno \"") + t + L("\") !");
    }
    // Assigned after all four fields have passed, so a refusal of the last one leaves the earlier
    // ones unchanged too. `prevodky` has no typed text and stays as the caller set it.
    n.pocetDnu = v[0];
    n.minZasDny = v[1];
    n.maxZasDny = v[2];
    n.sklad = v[3];
    return {};
}

QString KontrolaNastaveniLimitu(const NastaveniLimitu& n)
{
    if (n.pocetDnu <= 0) return L("Musí být zadán platný počet dnů pro vyhodnocení obratu !");
    // One of the two is enough: a minimum of 0 days with a maximum of 20 passes, and MinimumLimitu
    // then gives no value for the 0.
    if (n.minZasDny <= 0 && n.maxZasDny <= 0) return L("Musí být zadán počet dnů minimální nebo maximální zásoby !");
    return {};
}

std::vector<ProdejKarty> ProdejeKaret(db::Transaction& tr, const NastaveniLimitu& n)
{
    // The start of the period is exclusive: 30 days on 31 January compare with 1 January, so rows
    // from 2 January count. There is no upper bound, so rows dated after today count as well.
    QString sql = L("select SKLAD,CISLO,sum(MNOZ) as OBRAT from S022\n"
                    " where (TYPDP in ('PR','SP'") + (n.prevodky ? L(",'PV'") : QString())
                  + L(")) and (DATUM > (CURRENT_DATE - cast(:DNY as integer))) and (BS='N')\n");
    if (n.sklad > 0) sql += L("   and (Sklad = :Sklad)\n");
    sql += L(" group by SKLAD,CISLO");
    db::Query q(tr, sql);
    q.ParamByName(L("DNY")).setInteger(n.pocetDnu);
    // The parameter exists in the statement only under the same test as above, so the two
    // conditions have to change together.
    if (n.sklad > 0) q.ParamByName(L("Sklad")).setInteger(n.sklad);
    std::vector<ProdejKarty> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.FieldByName(L("SKLAD")).AsInteger(), q.FieldByName(L("CISLO")).AsString(),
                     q.FieldByName(L("OBRAT")).AsCurrency()});
    return v;
}

std::optional<Currency> MinimumLimitu(Currency obrat, int dny, int zasobaDny)
{
    // A positive `dny` is what podilLimitu needs of its divisor. A turnover of zero or below, such
    // as when returns outweigh issues, gives no limit.
    if (dny <= 0 || zasobaDny <= 0 || obrat <= Currency()) return std::nullopt;
    return podilLimitu(obrat, zasobaDny, dny, true);
}

std::optional<Currency> MaximumLimitu(Currency obrat, int dny, int zasobaDny)
{
    // Rounding down can end at 0: 1 issued in 30 days, to last 20 days, is 0.67, so the maximum is
    // 0 where the minimum for the same days is 1.
    if (dny <= 0 || zasobaDny <= 0 || obrat <= Currency()) return std::nullopt;
    return podilLimitu(obrat, zasobaDny, dny, false);
}

bool SkladVCiselniku(db::Transaction& tr, int sklad)
{
    db::Query q(tr, L("select count(*) as N from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(L("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    // count(*) without grouping gives one row even when nothing matches, so no test for the end is
    // needed.
    return q.FieldByName(L("N")).AsInteger() > 0;
}

// ============================================================================ the printout

QString KontrolaTiskuLimitu(const VolbyTiskuLimitu& v)
{
    int s[2] = {};
    const QString* t[2] = {&v.sklad1, &v.sklad2};
    for (int i = 0; i < 2; ++i) {
        if (t[i]->trimmed().isEmpty()) continue;
        bool ok = false;
        s[i] = t[i]->trimmed().toInt(&ok);
        if (!ok || s[i] < 0 || s[i] > 999)
            return L("Sklad musí být číslo od 0 do 999 (zadáno \"") + t[i]->trimmed() + L("\") !");
    }
    // Compared only when a second warehouse is typed: an empty one leaves s[1] at 0 and would look
    // like a range running backwards.
    if (!v.sklad2.trimmed().isEmpty() && s[1] < s[0])
        return L("Rozsah skladů ") + QString::number(s[0]) + L(" - ") + QString::number(s[1])
               + L(" končí dřív, než začíná !");
    // The limit equals the varchar(100) to which the printout's statement casts these texts.
    for (const QString* t : {&v.cislo1, &v.cislo2, &v.nazev, &v.popis, &v.stat1, &v.stat2, &v.stat3})
        if (t->trimmed().size() > MaxTextuLimitu)
            return L("Zadaný text \"") + t->trimmed().left(20) + L("…\" je delší než ") + QString::number(MaxTextuLimitu)
                   + L(" znaků !");
    // The numbers are compared as text, character by character, so "9" to "10" is refused because
    // "1" sorts before "9".
    if (!v.cislo1.trimmed().isEmpty() && !v.cislo2.trimmed().isEmpty() && v.cislo2.trimmed() < v.cislo1.trimmed())
        return L("Rozsah čísel položek končí dřív, než začíná !");
    return {};
}

QString SablonaLimitu(const VolbyTiskuLimitu& v)
{
    // The choice is held within 0 to 2 before 1 is added: 0 gives TSKLIM01, and a 5 would give
    // TSKLIM03.
    return L("TSKLIM0") + QString::number(qBound(0, v.tisk, 2) + 1);
}

// Expects choices that KontrolaTiskuLimitu has accepted, since the warehouse texts are converted
// here without a message and letters would become 0.
void NactiTiskLimitu(db::Transaction& tr, const VolbyTiskuLimitu& v, const QSet<QString>& oznacene, MemTable& cil)
{
    // Serves as the Obrat column and, with `bezPohybu`, again as a condition, so the printed
    // turnover and the filter share one period.
    static const char* const obrat =
        "(select sum(Mnoz) from S022 where Sklad = B.Sklad and Cislo = B.Cislo and DruhDp in (2,3) and Datum > :Datum1)";
    QString sql = L("select B.Sklad, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.CENA, B.PCENA, B.PCENAD,\n"
                    "       B.MIN_1, B.MAX_1, B.ZUST, B.KZUST, B.PNZUST, B.ZustSkut,\n"
                    "       A.Stat1, A.Stat2, A.Stat3,\n       ") + L(obrat) + L(" as Obrat,\n"
                    "       (select sum(X.MnozObj - X.MnozDod)\n"
                    "          from S044 X left join S043 Y on Y.EvidCis = X.EvidCis\n"
                    "         where X.Cislo = B.Cislo\n"
                    "           and Y.Datum is not null\n"
                    "           and Y.DatVyriz is null\n"
                    "           and X.MnozObj > X.MnozDod\n"
                    "        ) as MnozObjV,\n"
                    "       C.Nazev as NazevSklad\n"
                    "  from S011 B left join S010 A on A.Cislo = B.Cislo\n"
                    "              left join SC04 C on C.Sklad = B.Sklad\n");
    // Each branch opens the where clause, because the conditions added later all start with "and".
    // A card whose limit is null drops out of the first two lists, as a comparison with null is
    // not true.
    if (v.tisk == 0) sql += L(" where (B.ZUST < B.MIN_1)\n");
    else if (v.tisk == 1) {
        sql += L(" where (B.ZUST > B.MAX_1)\n");
        // Cards without a maximum and hidden cards only when asked for.
        if (!v.max0) sql += L("   and (B.MAX_1 > 0) and (coalesce(B.SKRYTA,'N') <> 'A')\n");
    } else sql += L(" where ((coalesce(B.MIN_1,0) > 0) or (coalesce(B.MAX_1,0) > 0))\n");
    // Collects a value whenever a condition with its parameter is added, so the binding loop after
    // the statement is complete meets no name the text lacks.
    QVariantMap p;
    const QString s1 = v.sklad1.trimmed(), s2 = v.sklad2.trimmed(), c1 = v.cislo1.trimmed(), c2 = v.cislo2.trimmed();
    // The second warehouse counts only beside a first one; typed alone it adds no condition. The
    // item numbers below follow the same rule.
    if (!s1.isEmpty()) {
        if (s2.isEmpty()) sql += L("   and (B.Sklad = :Sklad1)\n");
        else {
            sql += L("   and (B.Sklad >= :Sklad1) and (B.Sklad <= :Sklad2)\n");
            p.insert(L("Sklad2"), s2.toInt());
        }
        p.insert(L("Sklad1"), s1.toInt());
    }
    if (!c1.isEmpty()) {
        if (!c2.isEmpty()) {
            sql += L("   and (B.Cislo >= cast(:Cislo1 as varchar(100))) and (B.Cislo <= cast(:Cislo2 as varchar(100)))\n");
            p.insert(L("Cislo2"), c2);
        } else sql += L("   and (B.Cislo = cast(:Cislo1 as varchar(100)))\n");
        p.insert(L("Cislo1"), c1);
    }
    if (!v.nazev.trimmed().isEmpty()) {
        // "starting" and "containing" know no wildcards, so a typed % or _ is matched as that
        // character.
        sql += L("   and (upper(B.Nazev collate PXW_CSY) starting cast(:NAZEV as varchar(100)))\n");
        p.insert(L("NAZEV"), v.nazev.trimmed().toUpper());
    }
    if (!v.popis.trimmed().isEmpty()) {
        sql += L("   and (upper(B.Popis collate PXW_CSY) containing cast(:POPIS as varchar(100)))\n");
        p.insert(L("POPIS"), v.popis.trimmed().toUpper());
    }
    const QString* st[3] = {&v.stat1, &v.stat2, &v.stat3};
    for (int i = 0; i < 3; ++i) {
        // A condition on a group also drops cards without an item in S010: the left join leaves
        // their A.Stat columns null.
        const QStringList k = kodyLimitu(*st[i]);
        if (k.isEmpty()) continue;
        const QString sloupec = L("upper(A.Stat") + QString::number(i + 1) + L(" collate PXW_CSY)");
        QStringList jmena;
        for (int j = 0; j < k.size(); ++j) {
            // The group's number keeps the three lists apart: the second code of the first group
            // is bound as ST1_1, that of the third as ST3_1.
            const QString n = QStringLiteral("ST%1_%2").arg(i + 1).arg(j);
            // cast: an overlong code is a value that matches nothing, not a failed statement
            jmena << QStringLiteral("cast(:") + n + QStringLiteral(" as varchar(100))");
            p.insert(n, k[j]);
        }
        sql += L("   and (") + sloupec + (k.size() == 1 && !st[i]->contains(QLatin1Char(',')) ? L(" = ") + jmena.first()
                                                                                         : L(" in (") + jmena.join(L(",")) + L(")"))
               + L(")\n");
    }
    // Compares the sum, so a card whose movements cancel out to 0 is left out as well as one with
    // none.
    if (v.bezPohybu) sql += L("   and (coalesce(") + L(obrat) + L(",0) <> 0)\n");
    sql += v.trideni == 1   ? L(" order by B.Sklad, B.Nazev, B.Popis")
           : v.trideni == 2 ? L(" order by B.Sklad, B.Popis")
                            : L(" order by B.Sklad, B.Cislo");
    db::Query q(tr, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.ParamByName(it.key()).setValue(it.value());
    // The period counts back from the caller's `dnes`, not from the database's CURRENT_DATE as in
    // ProdejeKaret.
    q.ParamByName(L("Datum1")).setDate(v.dnes.addDays(-v.pocetDnu));
    q.ExecQuery();
    NaplnZDotazu(cil, q);
    AfterOpenKc(cil);
    // An empty set means no restriction, not an empty printout.
    if (oznacene.isEmpty()) return;
    // Only the marked cards: the others go.
    for (cil.First(); !cil.Eof();) {
        const QString k = KlicKarty(cil.FieldByName(L("SKLAD")).AsInteger(), cil.FieldByName(L("CISLO")).AsString());
        // Next is called for a kept row alone; the loop relies on Delete leaving the following row
        // current.
        if (oznacene.contains(k)) cil.Next();
        else cil.Delete();
    }
    cil.First();
}

QStringList ParametryTiskuLimitu(const QString& firma, const VolbyTiskuLimitu& v)
{
    // Eleven texts in a fixed order; an empty choice keeps its place, so those after it do not
    // shift.
    return {firma, v.sklad1.trimmed(), v.sklad2.trimmed(), v.cislo1.trimmed(), v.cislo2.trimmed(), v.nazev.trimmed(),
            v.popis.trimmed(), QString::number(v.pocetDnu), v.stat1.trimmed(), v.stat2.trimmed(), v.stat3.trimmed()};
}

}   // namespace stock
