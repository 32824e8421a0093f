/*
 * Builds a table of components against production orders for a range of stages, writes it to a
 * workbook, and lists material and receipts for judging prices. Spocti sends each order through
 * one Rozpis, which explodes the first-level items and keeps the steps in the range. The results
 * per order are merged into a common component list, and that list then fixes the column order of
 * each row. UlozSesit relies on this shared order and on the total being the last row. The price
 * queries stand apart from the plan and only read.
 */
#include "production/planvydeje.h"
#include <algorithm>
#include "platform/sesitzapis.h"
#include <map>
#include "platform/db/query.h"
#include "production/kusovnik.h"

namespace planvydeje {

namespace {

// Gives ":P0,:P1" for two orders, to be filled by vaz() with the same numbering. An empty list
// gives "null", because "in ()" is not valid SQL while "in (null)" is and matches no row.
QString seznam(const QStringList& prikazy)
{
    QStringList p;
    for (int i = 0; i < prikazy.size(); ++i) p << QStringLiteral(":P%1").arg(i);
    return p.isEmpty() ? QStringLiteral("null") : p.join(QLatin1Char(','));
}

void vaz(db::Query& q, const QStringList& prikazy)
{
    for (int i = 0; i < prikazy.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setString(prikazy[i]);
}

QString textPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); }
Currency kcPole(const db::Query& q, const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); }

// What the steps of the range use of each item, from the first level of one order's product.
class Rozpis {
public:
    // One instance serves all orders of a plan, so the query and the production data are set up
    // once and only the parameter changes.
    Rozpis(db::Transaction& tr, int od, int po) : data_(tr), q_(tr, dotaz()), od_(od), po_(po) {}
    // Adds the order's use into `pouziti`; a message when an explosion fails.
    QString pridej(const QString& cisloVP, std::map<QString, Slozka>& pouziti)
    {
        struct Prvni { QString cislo, nazev, popis, postup; Currency mnoz; int poradi; };
        // The first level is read to the end and the query closed before any explosion starts.
        std::vector<Prvni> prvni;
        q_.Close();
        q_.ParamByName(QStringLiteral("POLVYS")).setString(cisloVP);
        for (q_.ExecQuery(); !q_.Eof(); q_.Next())
            prvni.push_back({textPole(q_, "POLNIZ"), textPole(q_, "NAZEV"), textPole(q_, "POPIS"), textPole(q_, "VYRPOSTUP"),
                             kcPole(q_, "MNOZ"), q_.FieldByName(QStringLiteral("PORADI")).AsInteger()});
        q_.Close();
        for (const Prvni& r : prvni) {
            TRozpisKusovniku rozpis;
            const VysledekRozpisu v =
                rozpis.NaplnKusovnikPor(data_, r.cislo, r.nazev, r.popis, r.postup, r.mnoz, r.poradi, 5, !r.postup.isEmpty());
            // The items exploded so far have already been added to `pouziti`, so after a message
            // the caller must discard it, as Spocti does.
            if (!v.hotovo()) return v.zprava;
            for (const RadekRozpisu& x : rozpis.V072) {
                // Both ends of the range belong to it: 3 to 5 keeps steps 3, 4 and 5, and 4 to 4
                // keeps one step. A range with od above po keeps nothing.
                if (x.Poradi < od_ || x.Poradi > po_) continue;
                const QString c = x.Cislo.trimmed();
                auto it = pouziti.find(c);
                if (it == pouziti.end()) it = pouziti.emplace(c, Slozka{c, x.Nazev.trimmed(), x.Popis.trimmed(), x.MJ.trimmed(), {}}).first;
                it->second.mnoz += x.Mnoz;
            }
        }
        return {};
    }

private:
    static QString dotaz()
    {
        // Grouping by item and step keeps an item used in two steps as two rows, each exploded
        // with its own PORADI; repeated lines within one step are summed.
        return QStringLiteral("select POLNIZ, PORADI, sum(MNOZ) as MNOZ, max(VYRPOSTUP) as VYRPOSTUP,"
                              " (select NAZEV from S010 where S010.CISLO = V023.POLNIZ) as NAZEV,"
                              " (select POPIS from S010 where S010.CISLO = V023.POLNIZ) as POPIS"
                              " from V023 where (POLVYS = :POLVYS) group by 1, 2");
    }
    TDataVyroby data_;
    db::Query q_;
    int od_, po_;
};

} // namespace

QStringList Etapy(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select PORADI, POPIS from VC10 order by PORADI"));
    QStringList v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v << QStringLiteral("%1 %2").arg(q.field(0).AsString().trimmed().left(2), 2).arg(q.field(1).AsString().trimmed());
    return v;
}

// " 5 abc" gives 5 and "12 abc" gives 12. Text that is not a number, zero and a negative number
// all give 0.
int EtapaZTextu(const QString& polozka)
{
    bool ok = false;
    const int e = polozka.left(2).trimmed().toInt(&ok);
    return ok && e > 0 ? e : 0;
}

// "12345678901" becomes "P12378901". Characters 4 to 6 are lost, so different items can get the
// same name; Spocti tells them apart. A short number simply gives a shorter name.
QString NazevSloupce(const QString& cislo) { return QLatin1Char('P') + cislo.mid(0, 3) + cislo.mid(6, 5); }

// One failed explosion ends the whole computation: the result then carries the message and the
// order list, but no components or rows, and spocten stays false. An order listed twice gets two
// rows and counts twice in the total. An empty list gives just the total row.
PlanVydeje Spocti(db::Transaction& tr, const QStringList& prikazy, int od, int po)
{
    PlanVydeje p;
    p.seznamVP = prikazy.join(QLatin1Char(','));
    Rozpis rozpis(tr, od, po);
    std::map<QString, Slozka> celkem;
    std::vector<std::map<QString, Slozka>> poPrikazech;
    for (const QString& vp : prikazy) {
        std::map<QString, Slozka> pouziti;
        p.zprava = rozpis.pridej(vp, pouziti);
        if (!p.zprava.isEmpty()) return p;
        for (const auto& [c, s] : pouziti) {
            auto it = celkem.find(c);
            if (it == celkem.end()) it = celkem.emplace(c, Slozka{s.cislo, s.nazev, s.popis, s.mj, {}}).first;
            it->second.mnoz += s.mnoz;
        }
        poPrikazech.push_back(std::move(pouziti));
    }
    std::map<QString, int> jmena;
    for (const auto& [c, s] : celkem) {
        p.slozky.push_back(s);
        const QString n = NazevSloupce(c);
        // Counts the uses of a name: items 12345678901 and 12399978901 both give P12378901, and
        // the second becomes P12378901_2. The map's order decides which one keeps the plain name.
        const int k = ++jmena[n];
        p.sloupce << (k == 1 ? n : n + QStringLiteral("_%1").arg(k));
    }
    // Every row has one quantity per component, starting at zero, so a component the order does
    // not use stays 0 and the columns line up.
    RadekPlanu soucet{QStringLiteral("CELKEM"), std::vector<Currency>(p.slozky.size())};
    for (size_t i = 0; i < poPrikazech.size(); ++i) {
        RadekPlanu r{prikazy[int(i)], std::vector<Currency>(p.slozky.size())};
        for (size_t j = 0; j < p.slozky.size(); ++j) {
            const auto it = poPrikazech[i].find(p.slozky[j].cislo);
            if (it != poPrikazech[i].end()) r.mnoz[j] = it->second.mnoz;
            soucet.mnoz[j] += r.mnoz[j];
        }
        p.radky.push_back(std::move(r));
    }
    p.radky.push_back(std::move(soucet));
    p.spocten = true;
    return p;
}

std::vector<PolozkaCen> PolozkyCen(db::Transaction& tr, const QStringList& prikazy)
{
    // The left join keeps material without an item record. The highest price is taken because the
    // query groups by item, though the price belongs to the item and not to the order line.
    db::Query q(tr, QStringLiteral("select V047.CISLO, max(V047.NAZEV) as NAZEV, max(V047.POPIS) as POPIS, max(V047.MJ) as MJ,"
                                   " max(S010.CENA) as CENA, sum(MNOZ) as MNOZ"
                                   " from V047 left join S010 on S010.CISLO = V047.CISLO"
                                   " where (V047.CISLOVP in (%1)) and ('13ABCDEFGHIK' containing SKUP)"
                                   " group by V047.CISLO order by V047.CISLO").arg(seznam(prikazy)));
    vaz(q, prikazy);
    std::vector<PolozkaCen> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({textPole(q, "CISLO"), textPole(q, "NAZEV"), textPole(q, "POPIS"), textPole(q, "MJ"), kcPole(q, "CENA"),
                     kcPole(q, "MNOZ")});
    return v;
}

std::vector<Nakup> Nakupy(db::Transaction& tr, const QString& cislo)
{
    // The foreign price is worked out only for a rate other than 0 and 1: a price of 50 at a rate
    // of 25 gives 2. A receipt without an invoice still appears, with CENACM 0, because the
    // comparisons with a null rate fail. The document number orders receipts of the same day.
    db::Query q(tr, QStringLiteral(
        "select S022.DOKLAD, S022.DATUM, S022.DP, S021.NAZEVDO, S021.FAKTURA, S022.CENA, S022.MNOZ,"
        " (case when H021.KURZ <> 0 and H021.KURZ <> 1 then cast(S022.CENA / H021.KURZ as numeric(15,4)) else 0 end) as CENACM,"
        " H021.KURZ, H021.MENA"
        " from (S022 left join S021 on S021.DOKLAD = S022.DOKLAD) left join H021 on H021.FAKTURA = S021.FAKTURA"
        " where (S022.CISLO = :CISLO) and (S022.TYPDP in ('NA', 'VY')) and (S022.BS = 'N')"
        " order by S022.DATUM desc, S022.DOKLAD desc"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    std::vector<Nakup> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Nakup n;
        n.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        n.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        n.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        n.dp = textPole(q, "DP");
        n.nazevDO = textPole(q, "NAZEVDO");
        n.mena = textPole(q, "MENA");
        n.cena = kcPole(q, "CENA");
        n.mnoz = kcPole(q, "MNOZ");
        n.cenaCM = kcPole(q, "CENACM");
        n.kurz = kcPole(q, "KURZ");
        v.push_back(std::move(n));
    }
    return v;
}

// Does not look at spocten, so the caller must: a failed plan has no components or rows and would
// give a sheet with the A1 heading alone.
bool UlozSesit(const PlanVydeje& p, const QString& soubor, QString* chyba)
{
    using sesit::Pismo;
    sesit::ZapisSesitu s(soubor);
    const int sloupcu = int(p.slozky.size()) + 1;
    // the heading's font reaches the 43rd column, as far as the sheet's first users looked
    const int hlavaDo = std::min(sloupcu, 43);
    // With 50 components there are 51 columns: 1 to 43 get the black heading font and 44 to 51 the
    // blue one.
    auto hlava = [&](int c) { return c <= hlavaDo ? Pismo{c == 1, true, sesit::Cerna} : Pismo{c == 1, false, sesit::Modra}; };
    s.sirkaSloupce(1, 10);
    s.text(1, 1, QStringLiteral("Výr.číslo"), hlava(1));
    for (int j = 0; j < int(p.slozky.size()); ++j) {
        // Columns count from 1 and the first holds the order number, so component 0 goes to column
        // 2.
        const int c = j + 2;
        s.sirkaSloupce(c, 10);
        s.text(1, c, p.sloupce.value(j), hlava(c));
        s.text(2, c, p.slozky[size_t(j)].nazev, hlava(c));
        s.text(3, c, p.slozky[size_t(j)].popis, hlava(c));
    }
    for (int r = 1; r <= 3; ++r) s.vyskaRadku(r, 17);
    int r = 4;
    for (size_t i = 0; i < p.radky.size(); ++i, ++r) {
        // The total is recognised by its position, not by its text, so Spocti must keep adding it
        // last.
        const bool posledni = i + 1 == p.radky.size();
        const Pismo prvni = posledni ? Pismo{true, false, sesit::Cervena} : Pismo{true, false, sesit::Modra};
        const Pismo dalsi = posledni ? Pismo{true, false, sesit::Cervena} : Pismo{false, false, sesit::Modra};
        s.text(r, 1, p.radky[i].cisloVP, prvni);
        for (size_t j = 0; j < p.radky[i].mnoz.size(); ++j) s.cislo(r, int(j) + 2, p.radky[i].mnoz[j].toDouble(), dalsi);
        if (posledni) s.vyskaRadku(r, 16);
    }
    return s.uloz(chyba);
}

} // namespace planvydeje
