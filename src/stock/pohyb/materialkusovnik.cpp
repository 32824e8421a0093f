/*
 * Turns products into the material they consume. The two loaders run different selects through one
 * shared reader, so a day's plan and a job's items arrive as the same kind of record. The
 * explosion then takes these records one by one and sums their material lines in a map whose key
 * follows the caller's summing mode. The database is only read here, in the caller's transaction.
 * The card balance is a separate lookup that the summing does not call, so that field of its
 * results is left for the caller to fill.
 */
#include "stock/pohyb/materialkusovnik.h"

#include <map>
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "production/kusovnik.h"

namespace stock::pohyb {

// Only text that reads as the number 1 gives ten levels: "1", " 1 " and "01" do, while "2", "1a"
// or an empty setting gives one.
int HloubkaRozpisu(const QString& odpisMat)
{
    bool cislem = false;
    return odpisMat.trimmed().toInt(&cislem) == 1 && cislem ? 10 : 1;
}

namespace {

// A null column counts as zero, so the callers can add and compare without a test of their own.
Currency kc(db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

// Runs the query itself, so the parameters must be set before the call. A select passed in has to
// name its columns as they are read here; only ID may be missing.
std::vector<VyrobekKusovniku> nactiVyrobky(db::Query& q)
{
    std::vector<VyrobekKusovniku> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        VyrobekKusovniku r;
        r.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
        r.popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        r.vyrPostup = q.FieldByName(QStringLiteral("VYRPOSTUP")).AsString().trimmed();
        r.mnoz = kc(q, "MNOZ");
        const db::Field z = q.FieldByName(QStringLiteral("ZAKAZKA"));
        r.zakazka = z.isNull() ? 0 : z.AsInt64();
        // The job select returns no ID, so the column is looked up by index first; without it, or
        // with a null, the record keeps id 0.
        const int i = q.fieldIndex(QStringLiteral("ID"));
        if (i >= 0 && !q.field(i).isNull()) r.id = q.field(i).AsInt64();
        v.push_back(std::move(r));
    }
    return v;
}

} // namespace

// The order by ID matters beyond display: the first product that needs a material gives the summed
// entry its product, routing and note.
std::vector<VyrobekKusovniku> NactiPlanDne(db::Transaction& tr, const QDate& den)
{
    db::Query q(tr, QStringLiteral("select A.ID, A.SKLAD, A.CISLO, A.MNOZ, A.VyrPostup, A.MNOZPREV, A.PRUMCS, A.DOKLADVYR, A.ZAKAZKA,"
                                   " B.Nazev, B.Popis"
                                   " from V038 A left join S010 B on B.Cislo = A.Cislo"
                                   " where (A.DATUM = :DATUM) and (A.MNOZ <> 0) and (A.DokladMat is null)"
                                   " and (A.ZpusobSM = 1) order by A.ID"));
    q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    return nactiVyrobky(q);
}

std::vector<VyrobekKusovniku> NactiPolozkyZakazky(db::Transaction& tr, qlonglong zakazka)
{
    // The cast column stands in for the routing, so that the shared reader finds VyrPostup in this
    // select too.
    db::Query q(tr, QStringLiteral("select A.SKLAD, A.CISLO, A.MNOZ, cast('' as char(3)) as VyrPostup, A.ZAKAZKA,"
                                   " B.Nazev, B.Popis"
                                   " from V022 A left join S010 B on B.Cislo = A.Cislo"
                                   " where (A.Zakazka = :Zakazka) and (A.MNOZ <> 0) order by A.ID"));
    q.ParamByName(QStringLiteral("Zakazka")).setInt64(zakazka);
    return nactiVyrobky(q);
}

// One failed explosion discards what the earlier products gave: the result is empty and `chyba`
// holds the message. On success `chyba` is not touched, so clear it before the call to tell a
// failure from products without material.
std::vector<MaterialKusovniku> RozpisMaterialu(db::Transaction& tr, const std::vector<VyrobekKusovniku>& vyrobky,
                                               const PodminkyRozpisu& p, QString& chyba)
{
    // The key of an entry; the parts it does not sum by stay empty.
    using Klic = std::tuple<int, QString, qlonglong>;
    std::map<Klic, MaterialKusovniku> seznam;
    TDataVyroby data(tr);
    for (const VyrobekKusovniku& v : vyrobky) {
        // A new explosion object for each product keeps its V072 rows apart from those of the
        // product before; the data object is shared by the whole run.
        TRozpisKusovniku rozpis;
        const VysledekRozpisu vysledek =
            rozpis.NaplnKusovnikPor(data, v.cislo, v.nazev, v.popis, v.vyrPostup, v.mnoz, 1, p.hloubka, !v.vyrPostup.isEmpty());
        if (!vysledek.hotovo()) {
            chyba = vysledek.zprava;
            return {};
        }
        for (const RadekRozpisu& x : rozpis.V072) {
            if (x.Typ_PN.trimmed() != QLatin1String("1") || x.Skup.trimmed() == QLatin1String("9")) continue;
            // The entry takes the warehouse it is looked up by, so that the
            // rows of one item and warehouse always sum.
            const int sklad = p.skladKusovniku && x.Sklad > 0 ? x.Sklad : p.skladHlavy;
            const QString cislo = x.Cislo.trimmed();
            // Take item A from warehouse 5, 2 pieces for job 10 and 3 for job 11. By warehouse and
            // item they share the key (5, A, 0) and sum to 5; with the job in the key they stay
            // two entries.
            const Klic k = p.soucet == SoucetMaterialu::PolozkaSama ? Klic{0, cislo, 0}
                           : p.soucet == SoucetMaterialu::SkladPolozka ? Klic{sklad, cislo, 0}
                                                                       : Klic{sklad, cislo, v.zakazka};
            auto it = seznam.find(k);
            if (it != seznam.end()) {
                // Only the quantity grows. Where the key leaves out the warehouse or the job, the
                // entry still carries those of its first row, so they do not describe the whole
                // sum.
                it->second.mnoz = it->second.mnoz + x.Mnoz;
                continue;
            }
            MaterialKusovniku m;
            m.sklad = sklad;
            m.cislo = cislo;
            m.nazev = x.Nazev;
            m.popis = x.Popis;
            m.mj = x.MJ;
            m.mnoz = x.Mnoz;
            m.zakazka = v.zakazka;
            m.vyrobek = v.cislo;
            // A routing that is empty or not a number becomes 0.
            m.radEvCis = v.vyrPostup.toInt();
            m.poznamka = v.popis;
            seznam.emplace(k, std::move(m));
        }
    }
    std::vector<MaterialKusovniku> vysledek;
    vysledek.reserve(seznam.size());
    // The map is walked in ascending key order, which gives the result its order.
    for (auto& [k, m] : seznam) vysledek.push_back(std::move(m));
    return vysledek;
}

// Zero can mean a missing card, a null balance or a true zero; the result does not tell them
// apart.
Currency ZustatekKarty(db::Transaction& tr, const QString& cislo, int sklad)
{
    db::Query q(tr, QStringLiteral("select ZUSTSKUT from S011 where (CISLO = :CISLO) and (SKLAD = :SKLAD)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    return q.Eof() ? Currency() : kc(q, "ZUSTSKUT");
}

} // namespace stock::pohyb
