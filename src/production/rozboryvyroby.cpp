/*
 * Reads the figures for the production reports: receipts of products valued against material and
 * wages, issues from a store, products in stock, and wages by assembly. Each function runs selects
 * in the caller's transaction and returns plain rows; nothing is written. Optional parts of a
 * selection appear in the SQL only when they are filled in, so the code that binds parameters
 * repeats the conditions of the code that builds the text. VyhodnoceniVyroby expects a range that
 * ChybaRozsahu has accepted. OceneniPrikazu values each order once and keeps the result for its
 * other receipt lines.
 */
#include "production/rozboryvyroby.h"
#include "documents/penezni.h"
#include <map>
#include "platform/db/query.h"

namespace rozboryvyroby {

namespace {

// An empty text is no number either, so ChybaRozsahu tests for emptiness first. A number too large
// for 64 bits fails as well.
bool jeCislo(const QString& t)
{
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}

// A text that is no number gives 0 without any sign of it, which is why jeCislo has to be asked
// beforehand.
int64_t cislo(const QString& t) { return t.trimmed().toLongLong(); }

QString textPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); }
Currency kcPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); }

// Builds the text only. VyhodnoceniVyroby has to bind exactly the parameters that the conditions
// here bring in.
QString dotazPrijmu(const RozsahVyhodnoceni& r)
{
    // The date range tests the line's date in S022, while the date returned is that of the
    // document in S021. The left join keeps receipts of items that have no order in V046.
    QString s = QStringLiteral(
        "select A.DOKLAD, A.DP, A.DATUM, A.NAZEVDO, A.FAKTURA, A.DODLIST, A.MENA, A.KURZ, A.OBDOBI,"
        " B.CISLO, B.NAZEV, V.POPIS, B.MJ, B.MNOZ, B.KC, B.PORIZNAK, B.PCENA, B.STRED, B.ZAKAZKA"
        " from S022 B join S021 A on A.DOKLAD = B.DOKLAD left join V046 V on V.CISLOVP = B.CISLO"
        " where (B.DATUM >= :DATUM1) and (B.DATUM <= :DATUM2)");
    if (!r.zakazka1.trimmed().isEmpty()) s += QStringLiteral(" and (B.ZAKAZKA >= :ZAKAZKA1) and (B.ZAKAZKA <= :ZAKAZKA2)");
    const bool od = !r.cislo1.trimmed().isEmpty(), po = !r.cislo2.trimmed().isEmpty();
    // With both ends this is a range. With only the first it is a beginning of the number, so
    // "P12" also finds "P120" and "P1234".
    if (od && po) s += QStringLiteral(" and (B.CISLO >= :CISLOVP1) and (B.CISLO <= :CISLOVP2)");
    else if (od) s += QStringLiteral(" and (B.CISLO starting :CISLOVP1)");
    s += QStringLiteral(" and (B.TYPDP = 'PR') and (B.BS = 'N') and (B.SKLAD = :SKLAD)");
    // By month, the period comes first, so a product received in two periods appears in two
    // separate places.
    s += r.poMesicich ? QStringLiteral(" order by A.OBDOBI, B.CISLO, B.DOKLAD") : QStringLiteral(" order by B.CISLO, B.DOKLAD");
    return s;
}

// The material and wage values of an order, asked once for all its receipt lines.
struct HodnotyPrikazu {
    // Material already issued, material still to be issued at the present stock price, and wages.
    Currency vydano, zbyva, mzdy;
};

class OceneniPrikazu {
public:
    // The three queries are made once and executed again for each order. Issues count from one
    // month before the start of the report, that day excluded: for a report from 15 March they are
    // those after 15 February. Material still to issue is the rest of the quantity times the
    // price: 10 planned, 4 issued at 2.50 gives 15.00. An order with 12 issued gives -5.00, as the
    // condition asks only for a difference. Group '9' marks the wage lines and is left out of the
    // material.
    OceneniPrikazu(db::Transaction& tr, const QDate& od)
        : vydano_(tr, QStringLiteral("select sum(KC + coalesce(PORIZNAK, 0)) from S022 where VARSYMOBJ = :CISLOVP"
                                     " and (TYPDP = 'SP') and (BS = 'N') and DATUM > :DATUM1")),
          zbyva_(tr, QStringLiteral("select sum(cast((A.MNOZ - coalesce(A.MNOZVYD, 0)) * C.CENA as numeric(15,2)))"
                                    " from V047 A join S010 C on C.CISLO = A.CISLO where A.CISLOVP = :CISLOVP"
                                    " and (A.SKUP > '0') and (A.SKUP <> '9')"
                                    " and (A.MNOZ <> 0) and (coalesce(A.MNOZVYD, 0) <> A.MNOZ)")),
          mzdy_(tr, QStringLiteral("select sum(cast(B.MNOZ * C.CENA as numeric(15,2))) from V047 B"
                                   " join VC05 C on C.CISLO = B.CISLO where B.CISLOVP = :CISLOVP and (B.SKUP = '9')")),
          od_(od.addMonths(-1))
    {
    }
    // The reference stays valid while this object lives, because a std::map does not move its
    // entries when others are added.
    const HodnotyPrikazu& operator()(const QString& cisloVP)
    {
        auto it = hotove_.find(cisloVP);
        if (it != hotove_.end()) return it->second;
        HodnotyPrikazu h;
        h.vydano = soucet(vydano_, cisloVP, true);
        h.zbyva = soucet(zbyva_, cisloVP, false);
        h.mzdy = soucet(mzdy_, cisloVP, false);
        return hotove_.emplace(cisloVP, h).first->second;
    }

private:
    Currency soucet(db::Query& q, const QString& cisloVP, bool sDatem)
    {
        // The query may still be open from the order before, so it is closed before it gets new
        // values.
        q.Close();
        q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
        // Only the query for issued material has a DATUM1 parameter.
        if (sDatem) q.ParamByName(QStringLiteral("DATUM1")).setDate(od_);
        q.ExecQuery();
        // A sum over no rows is one row holding NULL, which counts as zero here.
        return q.Eof() || q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
    }
    db::Query vydano_, zbyva_, mzdy_;
    QDate od_;
    std::map<QString, HodnotyPrikazu> hotove_;
};

} // namespace

// Returns the first problem found, or no value when the range can be used. The number test has to
// precede the comparison of the jobs, since cislo would turn a bad text into 0 and let it pass as
// a small number.
std::optional<QString> ChybaRozsahu(const RozsahVyhodnoceni& r)
{
    if (!r.datum1.isValid() || !r.datum2.isValid()) return QStringLiteral("Chybné datum !");
    if (r.datum1 > r.datum2) return QString::fromUtf8("Datum od je větší než datum do !");
    for (const QString& z : {r.zakazka1, r.zakazka2})
        if (!z.trimmed().isEmpty() && !jeCislo(z)) return QString::fromUtf8("Chybné číslo zakázky !");
    // Jobs are compared as numbers, so 9 comes before 10.
    if (!r.zakazka2.trimmed().isEmpty() && cislo(r.zakazka1) > cislo(r.zakazka2))
        return QString::fromUtf8("Rozsah zakázek je obrácený !");
    // Products are compared as text, so "P10" comes before "P9" and a range from "P9" to "P10" is
    // refused.
    if (!r.cislo2.trimmed().isEmpty() && r.cislo1.trimmed() > r.cislo2.trimmed())
        return QString::fromUtf8("Rozsah výrobků je obrácený !");
    return std::nullopt;
}

std::vector<RadekVyhodnoceni> VyhodnoceniVyroby(db::Transaction& tr, const RozsahVyhodnoceni& r)
{
    db::Query q(tr, dotazPrijmu(r));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(r.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(r.datum2);
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
    // The same tests as in dotazPrijmu; a change of a condition there needs the same change here.
    if (!r.zakazka1.trimmed().isEmpty()) {
        q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(cislo(r.zakazka1));
        q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(cislo(r.zakazka2));
    }
    if (!r.cislo1.trimmed().isEmpty()) q.ParamByName(QStringLiteral("CISLOVP1")).setString(r.cislo1.trimmed());
    if (!r.cislo1.trimmed().isEmpty() && !r.cislo2.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("CISLOVP2")).setString(r.cislo2.trimmed());
    OceneniPrikazu oceneni(tr, r.datum1);
    std::vector<RadekVyhodnoceni> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekVyhodnoceni x;
        x.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        x.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        x.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        x.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        x.dp = textPole(q, "DP");
        x.nazevDO = textPole(q, "NAZEVDO");
        x.dodList = textPole(q, "DODLIST");
        x.mena = textPole(q, "MENA");
        x.obdobi = textPole(q, "OBDOBI");
        x.cislo = textPole(q, "CISLO");
        x.nazev = textPole(q, "NAZEV");
        x.popis = textPole(q, "POPIS");
        x.mj = textPole(q, "MJ");
        x.stred = textPole(q, "STRED");
        x.kurz = kcPole(q, "KURZ");
        x.mnoz = kcPole(q, "MNOZ");
        x.kc = kcPole(q, "KC");
        x.porizNak = kcPole(q, "PORIZNAK");
        x.pCena = kcPole(q, "PCENA");
        x.pKc = penez::CastkaZMeny(x.pCena, x.kurz);
        // The amounts belong to the whole order and not to the line, so two receipts of one order
        // show the same material and wages.
        const HodnotyPrikazu& h = oceneni(x.cislo);
        // kcMat2 is the part of the material not issued yet and is already contained in kcMat;
        // adding the two would count it twice.
        x.kcMat2 = h.zbyva;
        x.kcMat = h.vydano + h.zbyva;
        x.kcMzdy = h.mzdy;
        // With 1000 for the product, 300 issued, 100 to issue and 200 in wages, kcMat is 400 and
        // the difference 400. It is negative when the costs exceed the price.
        x.kcRoz = x.pKc - x.kcMat - x.kcMzdy;
        v.push_back(std::move(x));
    }
    return v;
}

// The last day of a month-long period: from 1 March it is 31 March, from 15 March it is 14 April.
// A start on 31 January gives a day before the end of February, because addMonths first stops at
// the last day of that month.
QDate KonecRozboru(const QDate& od) { return od.addMonths(1).addDays(-1); }

std::vector<RadekRozboruVydeje> RozborVydeje(db::Transaction& tr, int sklad, const QDate& od, const QDate& do_)
{
    // The sums are computed in an inner select so that the outer condition can test them by name.
    // The coalesce matters for that test: a NULL sum would compare as unknown. Both end days
    // belong to the period, while ZUST is the balance held in S011 and does not depend on the
    // dates. An item drops out only when both sums and the balance are zero.
    db::Query q(tr, QStringLiteral(
        "select * from (select CISLO, NAZEV, POPIS, MJ, ZUST, CENA,"
        " (select coalesce(sum(B.MNOZ), 0) from S022 B where B.SKLAD = S011.SKLAD and B.CISLO = S011.CISLO"
        "  and B.TYPDP = 'PP' and B.DATUM between :DATUM1 and :DATUM2) as PREVOD,"
        " (select coalesce(sum(B.MNOZ), 0) from S022 B where B.SKLAD = S011.SKLAD and B.CISLO = S011.CISLO"
        "  and B.TYPDP = 'SP' and B.DATUM between :DATUM1 and :DATUM2) as SPOTREBA"
        " from S011 where (SKLAD = :SKLAD))"
        " where (PREVOD <> 0) or (SPOTREBA <> 0) or (ZUST <> 0) order by CISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(od);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(do_);
    std::vector<RadekRozboruVydeje> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({textPole(q, "CISLO"), textPole(q, "NAZEV"), textPole(q, "POPIS"), textPole(q, "MJ"),
                     kcPole(q, "ZUST"), kcPole(q, "CENA"), kcPole(q, "PREVOD"), kcPole(q, "SPOTREBA")});
    return v;
}

// Products without an order are kept by the left join. The condition is "not zero", so negative
// balances are listed too.
std::vector<RadekStavu> StavVyrobku(db::Transaction& tr, int sklad)
{
    db::Query q(tr, QStringLiteral(
        "select S011.SKLAD, S011.CISLO, S011.NAZEV, S011.POPIS, S011.MJ, S011.ZUSTSKUT,"
        " V046.ZAKAZKA, V046.TERMIN, V046.DATUMUKON, V046.CENA, V046.MENA"
        " from S011 left join V046 on V046.CISLOVP = S011.CISLO"
        " where (S011.SKLAD = :SKLAD) and (S011.ZUSTSKUT <> 0) order by V046.ZAKAZKA, S011.CISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    std::vector<RadekStavu> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekStavu r;
        r.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        r.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        r.cislo = textPole(q, "CISLO");
        r.nazev = textPole(q, "NAZEV");
        r.popis = textPole(q, "POPIS");
        r.mj = textPole(q, "MJ");
        r.mena = textPole(q, "MENA");
        r.zustSkut = kcPole(q, "ZUSTSKUT");
        r.cena = kcPole(q, "CENA");
        r.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDate();
        r.datumUkon = q.FieldByName(QStringLiteral("DATUMUKON")).AsDate();
        v.push_back(std::move(r));
    }
    return v;
}

// Spaces are removed everywhere, not just around the commas, and empty parts are dropped: "12,
// 15,,20" gives 12, 15 and 20. An empty text gives an empty list, which MzdySestav has to skip.
QStringList PolozkySestavy(const QString& seznam)
{
    QString t = seznam;
    t.remove(QLatin1Char(' '));
    return t.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

namespace {

struct PrikazMezd {
    QString cisloVP, nazevVP;
    int64_t zakazka = 0;
};

// The selection has a fixed priority: marked orders, then a range of numbers, then a single
// number, then the current order. A lower choice is ignored once a higher one is filled in.
std::vector<PrikazMezd> prikazyMezd(db::Transaction& tr, const VyberMezd& v)
{
    QString s = QStringLiteral("select A.CISLOVP, A.NAZEV, A.POPIS, A.ZAKAZKA from V046 A");
    QStringList vazane;
    if (!v.oznacene.isEmpty()) {
        QStringList p;
        // One parameter for each marked order, :P0, :P1 and so on, so the numbers themselves never
        // become part of the SQL text.
        for (int i = 0; i < v.oznacene.size(); ++i) p << QStringLiteral(":P%1").arg(i);
        s += QStringLiteral(" where (A.CISLOVP in (%1))").arg(p.join(QLatin1Char(',')));
    } else if (!v.cislo1.trimmed().isEmpty() && !v.cislo2.trimmed().isEmpty())
        s += QStringLiteral(" where (A.CISLOVP >= :CISLOVP1) and (A.CISLOVP <= :CISLOVP2)");
    else if (!v.cislo1.trimmed().isEmpty()) s += QStringLiteral(" where (A.CISLOVP = :CISLOVP1)");
    else s += QStringLiteral(" where (A.CISLOVP = :CISLOVP)");
    const bool zakazky = !v.zakazka1.trimmed().isEmpty();
    // Can start with "and" because each branch above has added a where. The job range narrows
    // whichever choice was made, marked orders included.
    if (zakazky) s += QStringLiteral(" and (A.ZAKAZKA >= :ZAKAZKA1) and (A.ZAKAZKA <= :ZAKAZKA2)");
    s += QStringLiteral(" order by A.CISLOVP");
    db::Query q(tr, s);
    // Follows the branches that built the text, in the same order, so each parameter is bound only
    // where it exists.
    if (!v.oznacene.isEmpty())
        for (int i = 0; i < v.oznacene.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setString(v.oznacene[i]);
    else if (!v.cislo1.trimmed().isEmpty()) {
        q.ParamByName(QStringLiteral("CISLOVP1")).setString(v.cislo1.trimmed());
        if (!v.cislo2.trimmed().isEmpty()) q.ParamByName(QStringLiteral("CISLOVP2")).setString(v.cislo2.trimmed());
    } else q.ParamByName(QStringLiteral("CISLOVP")).setString(v.aktualni);
    if (zakazky) {
        q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(cislo(v.zakazka1));
        q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(cislo(v.zakazka2));
    }
    std::vector<PrikazMezd> p;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        p.push_back({textPole(q, "CISLOVP"), textPole(q, "NAZEV") + QLatin1Char(' ') + textPole(q, "POPIS"),
                     q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64()});
    return p;
}

} // namespace

// Goes through the orders and, within each, through the assemblies, running one query per pair. An
// assembly without wage lines in the order adds no row, and an item listed in two assemblies
// appears under both.
std::vector<RadekMezd> MzdySestav(db::Transaction& tr, const VyberMezd& v)
{
    struct Sestava { int cislo; QString popis; QStringList polozky; };
    std::vector<Sestava> sestavy;
    {
        // The assemblies are read once, before the loop over the orders.
        db::Query q(tr, QStringLiteral("select SESTAVA, POPIS, SEZNAM from VC09 order by SESTAVA"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            sestavy.push_back({q.field(0).AsInteger(), q.field(1).AsString().trimmed(), PolozkySestavy(q.field(2).AsString())});
    }
    std::vector<RadekMezd> radky;
    for (const PrikazMezd& p : prikazyMezd(tr, v)) {
        int radekS = 0;
        for (const Sestava& s : sestavy) {
            // Counted before the skip below, so it is the assembly's position in VC09: the same in
            // each order, with gaps where an assembly brings no rows.
            ++radekS;
            // An empty list would produce "in ()", which is not valid SQL.
            if (s.polozky.isEmpty()) continue;
            QStringList par;
            for (int i = 0; i < s.polozky.size(); ++i) par << QStringLiteral(":C%1").arg(i);
            // Made anew for each pair, because the number of parameters follows the length of the
            // list. The wage is rounded to two decimals on each line, so a total adds rounded
            // amounts.
            db::Query q(tr, QStringLiteral("select B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, C.CENA,"
                                           " cast(B.MNOZ * C.CENA as numeric(15,2)) as KCMZDY"
                                           " from V047 B join VC05 C on C.CISLO = B.CISLO where B.CISLOVP = :CISLOVP"
                                           " and (B.SKUP = '9') and (B.CISLO in (%1)) order by B.CISLO").arg(par.join(QLatin1Char(','))));
            q.ParamByName(QStringLiteral("CISLOVP")).setString(p.cisloVP);
            for (int i = 0; i < s.polozky.size(); ++i) q.ParamByName(QStringLiteral("C%1").arg(i)).setString(s.polozky[i]);
            // Starts again at 1 for each assembly of each order.
            int radekP = 0;
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                RadekMezd r;
                r.cisloVP = p.cisloVP;
                r.nazevVP = p.nazevVP;
                r.zakazka = p.zakazka;
                r.radekS = radekS;
                r.sestava = s.cislo;
                r.popisSestavy = s.popis;
                r.radekP = ++radekP;
                r.cislo = textPole(q, "CISLO");
                r.nazev = textPole(q, "NAZEV");
                r.popis = textPole(q, "POPIS");
                r.mj = textPole(q, "MJ");
                r.mnoz = kcPole(q, "MNOZ");
                r.cena = kcPole(q, "CENA");
                r.kcMzdy = kcPole(q, "KCMZDY");
                radky.push_back(std::move(r));
            }
        }
    }
    return radky;
}

} // namespace rozboryvyroby
