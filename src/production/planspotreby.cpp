/*
 * Computes in memory what production will need of each stock item and sets it against the store,
 * using read queries in the caller's transaction. VypoctiPlan runs the steps one after another on
 * a shared Plan keyed by item number, so an item met by several sources ends up in one row. Open
 * order lines, exploded products and past consumption create the rows; the stock step then
 * completes them. The orders per day are counted apart from that map. The other functions count a
 * horizon, read a typed number, match product families and list the orders behind one item.
 */
#include "production/planspotreby.h"
#include <QHash>
#include <algorithm>
#include <map>
#include "platform/db/query.h"
#include "production/kusovnik.h"
#include "production/sluzbaprikazu.h"

namespace planspotreby {

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

// Qt numbers the days from Monday as 1 to Sunday as 7. Public holidays are not known here and
// count as working days when they fall on Monday to Friday.
bool pracovni(const QDate& d) { return d.dayOfWeek() <= 5; }

// The plan's rows by item number: a row found or made, and how many were asked for.
class Plan {
public:
    // The reference points into a std::map node, so it stays valid while further rows are added. A
    // caller that must know whether the row is new has to ask ma() first.
    RadekPlanu& radek(const QString& cislo)
    {
        auto it = rows_.find(cislo);
        if (it == rows_.end()) {
            it = rows_.emplace(cislo, RadekPlanu{}).first;
            it->second.cislo = cislo;
        }
        return it->second;
    }
    bool ma(const QString& cislo) const { return rows_.count(cislo) > 0; }
    std::vector<RadekPlanu> vse() const
    {
        std::vector<RadekPlanu> v;
        v.reserve(rows_.size());
        for (const auto& [k, r] : rows_) v.push_back(r);
        return v;
    }
    std::map<QString, RadekPlanu>& mapa() { return rows_; }

private:
    std::map<QString, RadekPlanu> rows_;
};

// Every 40 rows read a step of the progress.
struct Citac {
    const PrubehPlanu& p;
    int n = 0;
    void operator()()
    {
        // The count runs on across the steps sharing the counter: 25 order rows and 15 products
        // make one step. An empty krok is tested because calling an empty std::function throws.
        if (++n % 40 == 0 && p.krok) p.krok();
    }
};

void stav(const PrubehPlanu& p, const char* t)
{
    if (p.stav) p.stav(txt(t));
}

// The trimmed item number is the key of Plan; padding blanks would split one item into two rows.
QString t(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
Currency c(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsCurrency(); }

// The open material lines of the orders not completed a month ago, due within the horizon.
void planZPrikazu(db::Transaction& tr, const ZadaniPlanu& z, Plan& plan, Citac& citac, QStringList& chyby)
{
    // A line issued beyond its quantity gives a negative difference and lowers the item's sum: 10
    // with 4 issued and 5 with 7 issued give 6 - 2 = 4.
    db::Query q(tr, QStringLiteral(
        "select V047.CISLO, max(V047.NAZEV) as NAZEV, max(V047.POPIS) as POPIS, max(V047.MJ) as MJ, max(SKUP) as SKUP,"
        " sum(V047.MNOZ - V047.MNOZVYD) as PLANV from V047 join V046 on V046.CISLOVP = V047.CISLOVP"
        " where ('%1' containing V047.SKUP) and (V047.MNOZVYD <> V047.MNOZ)"
        " and ((V046.DATUMUKON is null) or (V046.DATUMUKON > :UKONCENO)) and (V046.TERMIN < :DO) group by 1")
                        .arg(prikazy::SkupinyMaterialu));
    q.ParamByName(QStringLiteral("UKONCENO")).setDate(z.dnes.addDays(-30));
    // The bound is exclusive, which fits Horizont: it returns the distance to the day after the
    // last working day counted.
    q.ParamByName(QStringLiteral("DO")).setDate(z.dnes.addDays(z.horizont));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        citac();
        const QString cislo = t(q, "CISLO");
        if (cislo.isEmpty()) {
            chyby << txt("Řádek výrobního příkazu bez čísla položky (%1)").arg(t(q, "NAZEV"));
            continue;
        }
        RadekPlanu& r = plan.radek(cislo);
        r.nazev = t(q, "NAZEV");
        r.popis = t(q, "POPIS");
        r.mj = t(q, "MJ");
        r.skup = t(q, "SKUP");
        // Assigned, not added: this step relies on running first, on an empty plan, and on the
        // query's grouping by item.
        r.planV = c(q, "PLANV");
    }
}

// The products the production preparation announced within the horizon, exploded into their stock items.
void planZPripravy(db::Transaction& tr, const ZadaniPlanu& z, Plan& plan, Citac& citac, QStringList& chyby)
{
    // The products are read to the end first, so this query is gone before the explosions start
    // reading through the same transaction.
    std::vector<std::pair<QString, Currency>> vyrobky;
    {
        db::Query q(tr, QStringLiteral("select CISLOPOL, sum(MNOZSTVI) as MNOZSTVI from V804 where (DATVYROBY < :DO) group by 1"));
        q.ParamByName(QStringLiteral("DO")).setDate(z.dnes.addDays(z.horizont));
        for (q.ExecQuery(); !q.Eof(); q.Next()) vyrobky.emplace_back(t(q, "CISLOPOL"), c(q, "MNOZSTVI"));
    }
    TDataVyroby data(tr);
    for (const auto& [vyrobek, mnoz] : vyrobky) {
        citac();
        TRozpisKusovniku rozpis;
        const VysledekRozpisu v = rozpis.NaplnKusovnik(data, vyrobek, mnoz, 10, 1);
        // A product whose bill cannot be exploded is reported and left out whole; the remaining
        // products still count.
        if (!v.hotovo()) {
            // Both values go into one arg call, so a percent sign in the product number is not
            // taken for a place marker.
            chyby << txt("Kusovník výrobku %1: %2").arg(vyrobek, v.zprava);
            continue;
        }
        for (const RadekRozpisu& x : rozpis.V072) {
            if (x.Typ_PN.trimmed() != u"1") continue;
            const QString cislo = x.Cislo.trimmed();
            // Asked before radek(), which would create the row and so hide that it was new.
            const bool novy = !plan.ma(cislo);
            RadekPlanu& r = plan.radek(cislo);
            // A row made by the orders keeps its own texts; one created here takes them from the
            // bill, cut to 15, 40 and 3 characters.
            if (novy) {
                r.nazev = x.Nazev.trimmed().left(15);
                r.popis = x.Popis.trimmed().left(40);
                r.mj = x.MJ.trimmed().left(3);
                r.skup = x.Skup.trimmed();
            }
            r.planTPV += x.Mnoz;
        }
    }
}

// The period of the k latest days with a consumption document up to today.
void obdobiSpotreby(db::Transaction& tr, const ZadaniPlanu& z, VysledekPlanu& v)
{
    // With no days asked for, both dates stay invalid and spotreba() then does nothing.
    if (z.dnySpotreby <= 0) return;
    db::Query q(tr, QStringLiteral("select first %1 distinct DATUM from S021 where (DATUM <= :DNES) and (TYPDP = 'SP')"
                                   " order by DATUM desc").arg(z.dnySpotreby));
    q.ParamByName(QStringLiteral("DNES")).setDate(z.dnes);
    // The days come newest first, so the first one read ends the period and each later one moves
    // its start back. Friday, Thursday and Monday give the period Monday to Friday.
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QDate d = q.field(0).AsDate();
        if (!v.spotrebaDo.isValid()) v.spotrebaDo = d;
        v.spotrebaOd = d;
    }
}

// The actual consumption of the period booked to the production's jobs.
void spotreba(db::Transaction& tr, const ZadaniPlanu& z, VysledekPlanu& v, Plan& plan, Citac& citac)
{
    if (!v.spotrebaOd.isValid()) return;
    db::Query q(tr, QStringLiteral(
        "select CISLO, max(NAZEV) as NAZEV, max(POPIS) as POPIS, max(MJ) as MJ, sum(MNOZ) as SPOTREBA from S022"
        " where (DATUM >= :DATUM1) and (DATUM <= :DATUM2) and (TYPDP = 'SP') and (BS = 'N') and (ZAKAZKA >= :ZAKAZKA)"
        " group by 1"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(v.spotrebaOd);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(v.spotrebaDo);
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(z.zakazkaSpotreby);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        citac();
        const QString cislo = t(q, "CISLO");
        if (cislo.isEmpty()) continue;
        const bool novy = !plan.ma(cislo);
        RadekPlanu& r = plan.radek(cislo);
        // An item consumed but not planned gets a row too; its group stays empty, since the query
        // does not read one.
        if (novy) {
            r.nazev = t(q, "NAZEV");
            r.popis = t(q, "POPIS");
            r.mj = t(q, "MJ");
        }
        r.spotreba += c(q, "SPOTREBA");
    }
}

// Each row's card of the store and what the open supplier orders still bring; the difference.
void stavSkladu(db::Transaction& tr, const ZadaniPlanu& z, Plan& plan)
{
    db::Query karta(tr, QStringLiteral("select NAZEV, POPIS, MJ, CENA, ZUSTSKUT from S011 where (CISLO = :CISLO) and (SKLAD = :SKLAD)"));
    // Despite the left join, the condition on S043.DATUM discards lines whose order header is not
    // found. Lines delivered beyond their quantity are left out, so they cannot lower the sum.
    db::Query obj(tr, QStringLiteral(
        "select sum(MNOZOBJ - MNOZDOD) from S044 left join S043 on S043.EVIDCIS = S044.EVIDCIS where (S044.CISLO = :CISLO)"
        " and (S043.DATUM is not null) and (S043.DATVYRIZ is null) and (MNOZOBJ > MNOZDOD)"));
    for (auto& [cislo, r] : plan.mapa()) {
        karta.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        karta.ParamByName(QStringLiteral("SKLAD")).setInteger(z.sklad);
        karta.ExecQuery();
        // The card's texts replace those the earlier steps stored. Without a card the texts stay,
        // and price and stock keep their initial values.
        if (!karta.Eof()) {
            r.nazev = t(karta, "NAZEV");
            r.popis = t(karta, "POPIS");
            r.mj = t(karta, "MJ");
            r.cena = c(karta, "CENA");
            r.stavSkladu = c(karta, "ZUSTSKUT");
        }
        karta.Close();
        obj.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        obj.ExecQuery();
        r.objednano = obj.Eof() ? Currency() : obj.field(0).AsCurrency();
        obj.Close();
        // A positive result is need that stock and open supplier orders do not cover: 10 + 5 - 8 -
        // 4 = 3. Past consumption does not enter it.
        r.rozdil = r.planV + r.planTPV - r.stavSkladu - r.objednano;
    }
}

// The orders per day (the day put into production, else a week before the deadline) and family.
std::vector<DenVyroby> planVyroby(db::Transaction& tr, const ZadaniPlanu& z)
{
    // The window applies to TERMIN while the rows are grouped by the derived day, so days before
    // the window can appear. A completed order counts only when completed within the last 30 days
    // and with a material line whose issued quantity still differs from the wanted one.
    db::Query q(tr, QStringLiteral(
        "select case when DATZARDOV is null then (TERMIN - 7) else DATZARDOV end as DATUM, NAZEV, count(*) as POCET from V046"
        " where (TERMIN >= :OD) and (TERMIN <= :DO) and ((DATUMUKON is null) or (((select count(*) from V047"
        " where (V047.CISLOVP = V046.CISLOVP) and ('%1' containing V047.SKUP) and (V047.MNOZVYD <> V047.MNOZ)) > 0)"
        " and DATUMUKON > :UKONCENO)) group by 1, 2").arg(prikazy::SkupinyMaterialu));
    q.ParamByName(QStringLiteral("OD")).setDate(z.dnes.addDays(-60));
    q.ParamByName(QStringLiteral("DO")).setDate(z.dnes.addDays(10));
    q.ParamByName(QStringLiteral("UKONCENO")).setDate(z.dnes.addDays(-30));
    std::map<QDate, DenVyroby> dny;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QDate d = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        DenVyroby& den = dny[d];
        den.datum = d;
        den.rodiny.resize(size_t(z.rodiny.size()));
        const int pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
        // Each count goes either to one family or to osta, and also to celk. Three orders of
        // family 1 and two of none give rodiny[1] = 3, osta = 2 and celk = 5.
        const int rodina = RodinaVyrobku(q.FieldByName(QStringLiteral("NAZEV")).AsString(), z.rodiny);
        (rodina >= 0 ? den.rodiny[size_t(rodina)] : den.osta) += pocet;
        den.celk += pocet;
    }
    std::vector<DenVyroby> v;
    for (auto& [d, den] : dny) v.push_back(std::move(den));
    return v;
}

} // namespace

// Counts calendar days until enough working days have passed. From a Friday with 2 working days,
// Friday is the first, Saturday and Sunday only raise h, and Monday is the second, giving 4. A
// negative number gives 0, as the loop does not start.
int Horizont(const QDate& dnes, int pracovnich)
{
    int napocteno = 0, h = 0;
    for (QDate d = dnes; napocteno < pracovnich; d = d.addDays(1)) {
        ++h;
        if (pracovni(d)) ++napocteno;
    }
    return h;
}

std::optional<int> CtiDny(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.size() > 3) return std::nullopt;
    // Comparing with the ASCII digits refuses signs, inner blanks and digits of other scripts.
    // With at most three characters the conversion cannot overflow.
    for (QChar ch : s)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
    const int n = s.toInt();
    if (n > NejvicDnu) return std::nullopt;
    return n;
}

// Blanks are removed from the name but only trimmed from the ends of a code: "AB 12" matches the
// code "AB12", while a code with a blank inside matches no name. Empty codes are skipped, as a
// blank name would match them. The first equal code wins, and case matters.
int RodinaVyrobku(const QString& nazev, const QStringList& rodiny)
{
    QString bez = nazev;
    bez.remove(QLatin1Char(' '));
    for (int i = 0; i < rodiny.size(); ++i)
        if (!rodiny[i].trimmed().isEmpty() && bez == rodiny[i].trimmed()) return i;
    return -1;
}

// The order of the steps matters: the period before the consumption, the orders' lines before the
// other sources, and the stock after all three that create rows, because it completes only the
// rows that exist by then.
VysledekPlanu VypoctiPlan(db::Transaction& tr, const ZadaniPlanu& z, const PrubehPlanu& prubeh)
{
    VysledekPlanu v;
    Plan plan;
    Citac citac{prubeh};
    stav(prubeh, "Příprava výpočtu");
    obdobiSpotreby(tr, z, v);
    stav(prubeh, "Výpočet plánu výdeje z knihy VP");
    planZPrikazu(tr, z, plan, citac, v.nezarazene);
    stav(prubeh, "Výpočet plánu výdeje podle TPV");
    planZPripravy(tr, z, plan, citac, v.nezarazene);
    stav(prubeh, "Výpočet skutečné spotřeby");
    spotreba(tr, z, v, plan, citac);
    stav(prubeh, "Výpočet stavu skladu");
    stavSkladu(tr, z, plan);
    stav(prubeh, "Výpočet plánu výroby");
    v.vyroba = planVyroby(tr, z);
    v.plan = plan.vse();
    return v;
}

std::vector<PrikazPolozky> PrikazyPolozky(db::Transaction& tr, const QString& cislo, const QDate& dnes, int horizont)
{
    // The conditions differ from those of planZPrikazu, so the quantities listed here need not add
    // up to the item's planV. A line whose order is not in V046 drops out, since its TERMIN is
    // null and the comparison fails.
    db::Query q(tr, QStringLiteral(
        "select V047.CISLOVP, V046.ZAKAZKA, V046.NAZEV, V046.POPIS, V046.TERMIN, V046.DATZARDOV, V046.DATUMUKON, V046.STAV,"
        " (V047.MNOZ - V047.MNOZVYD) as POZADAVEK from V047 left join V046 on V046.CISLOVP = V047.CISLOVP"
        " where (V047.CISLO = :CISLO) and (V047.SKUP <> '9') and (V047.MNOZVYD <> V047.MNOZ)"
        " and ((V047.SKUP <> '3') or (V046.DATUMUKON is null)) and (V046.TERMIN < :DO) order by 1"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("DO")).setDate(dnes.addDays(horizont));
    std::vector<PrikazPolozky> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        PrikazPolozky p;
        p.cisloVP = t(q, "CISLOVP");
        p.zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64();
        p.nazev = t(q, "NAZEV");
        p.popis = t(q, "POPIS");
        p.stav = t(q, "STAV");
        p.termin = q.FieldByName(QStringLiteral("TERMIN")).AsDate();
        p.datZarDov = q.FieldByName(QStringLiteral("DATZARDOV")).AsDate();
        p.datumUkon = q.FieldByName(QStringLiteral("DATUMUKON")).AsDate();
        p.pozadavek = c(q, "POZADAVEK");
        v.push_back(p);
    }
    return v;
}

} // namespace planspotreby
