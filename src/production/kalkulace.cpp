// The costing's stages: direct costs, fixed amounts, rounding, the sum of the
// direct costs, overheads, subtotals, additions and the items' names.
#include "production/kalkulace.h"
#include <QHash>
#include <algorithm>
#include <map>
#include <tuple>
#include "shared/text/rounding.h"

namespace {

const Currency Procenta = Currency::fromInt(100);

// The formula of a row: the job's, else by the kind of row; the item's when it has no job.
int vzorecRadku(TDataVyroby& data, const RadekKalkulace& r)
{
    bool ok = false;
    const int64_t zak = r.Zakazka.trimmed().toLongLong(&ok);
    // Direct costs carry an empty job and fixed amounts "0", so both skip this branch and use the
    // item's formula.
    if (ok && zak != 0) {
        if (const int v = data.VzorecZakazky(zak); v != 0) return v;
        switch (r.TypPol) {
        case 1: return data.VzorecPolozky(r.Cislo);
        case 2: return data.VzorecOperace(r.Cislo);
        case 3:
        case 4: return 999;
        // Zero stands for no formula; rezie and prirazky pass over such a row.
        default: return 0;
        }
    }
    return data.VzorecPolozky(r.Cislo);
}

// A positive percentage takes precedence and Kc is used only without one: 12 percent of 250 is 250
// * 12 / 100 = 30.
Currency castkaRadku(const RadekVzorce& l, Currency zaklad)
{
    return l.Proc > Currency() ? zaklad * l.Proc / Procenta : l.Kc;
}

RadekKalkulace novyRadek(const PolozkaKalkulace& ds1, const QString& zakazka, int kp, Currency hodnota)
{
    RadekKalkulace r;
    r.Zakazka = zakazka;
    r.TypPol = 1;
    r.Cislo = ds1.Cislo;
    r.CisloKP = kp;
    r.Hodnota = hodnota;
    return r;
}

void zaokrouhli(std::vector<RadekKalkulace>& v, int zaokr)
{
    for (RadekKalkulace& r : v) r.Hodnota = TKalkulace::ZaokrouhliKalkulaci(r.Hodnota, zaokr);
}

// Direct costs: each costing row adds to its costing item's row.
void primeNaklady(const TRozpisKusovniku& rozpis, const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    for (const RadekRozpisu& r : rozpis.V075) {
        // The type is the number of the costing item, except that type "2" may name its own in
        // CisKP: "5" there moves the cost to item 5, while 0, 2 or text that is no number leaves
        // it in 2.
        int kp = r.Typ_PN.trimmed().toInt();
        if (r.Typ_PN == QLatin1String("2")) {
            bool ok = false;
            const int vlastni = r.CisKP.trimmed().toInt(&ok);
            if (ok && vlastni != 0 && vlastni != 2) kp = vlastni;
        }
        auto it = std::find_if(v.begin(), v.end(), [kp](const RadekKalkulace& k) { return k.CisloKP == kp; });
        if (it == v.end()) {
            v.push_back(novyRadek(ds1, QString(), kp, Currency()));
            // push_back may move the vector's storage, so the iterator has to be taken anew.
            it = v.end() - 1;
        }
        it->Hodnota += r.CenaKal;
    }
}

// Fixed amounts of the formula's "ZV" lines of items 1 to 9.
void pevneCastky(TDataVyroby& data, const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    if (ds1.CisKV < 1) return;
    // These rows stand beside a direct-cost row of the same costing item and are not merged into
    // it; soucetPrimych adds both.
    for (const RadekVzorce& l : data.Vzorec(ds1.CisKV))
        if (l.TypKPZ == QLatin1String("ZV") && l.KPZ >= 1 && l.KPZ <= 9 && l.Kc > Currency())
            v.push_back(novyRadek(ds1, QStringLiteral("0"), l.KPZ, l.Kc));
}

void soucetPrimych(const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    Currency s;
    for (const RadekKalkulace& r : v)
        if (r.CisloKP < 10) s += r.Hodnota;
    // Row 80 is written even when the sum is zero, and it carries the job of ds1, so its formula
    // is looked up by that job first.
    v.push_back(novyRadek(ds1, ds1.Zakazka, 80, s));
}

// Overheads 10 to 79 from the rows, summed per kind, item and produced costing item.
void rezie(TDataVyroby& data, const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    // Holds pointers into v, so v must not grow until the loop is done. The results wait in
    // vysledky, which also means that no overhead serves as the base of another.
    std::vector<const RadekKalkulace*> poradi;
    for (const RadekKalkulace& r : v) poradi.push_back(&r);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const RadekKalkulace* a, const RadekKalkulace* b) { return a->CisloKP < b->CisloKP; });
    std::vector<RadekKalkulace> vysledky;
    // Keeps positions rather than pointers because vysledky is reallocated as it grows.
    std::map<std::tuple<int, QString, int>, size_t> index;
    for (const RadekKalkulace* r : poradi) {
        const int kv = vzorecRadku(data, *r);
        if (kv == 0) continue;
        for (const RadekVzorce& l : data.Vzorec(kv)) {
            if (l.KPZ != r->CisloKP || l.KPO < 10 || l.KPO > 79) continue;
            const auto k = std::make_tuple(r->TypPol, r->Cislo, l.KPO);
            auto it = index.find(k);
            if (it == index.end()) {
                RadekKalkulace n = *r;
                n.Zakazka = ds1.Zakazka;
                n.CisloKP = l.KPO;
                n.Hodnota = Currency();
                vysledky.push_back(n);
                it = index.emplace(k, vysledky.size() - 1).first;
            }
            // Several sources add up in one row: 10 percent of a row of 200 and 5 percent of a row
            // of 100, both going to item 12, give 20 + 5 = 25.
            vysledky[it->second].Hodnota += castkaRadku(l, r->Hodnota);
        }
    }
    v.insert(v.end(), vysledky.begin(), vysledky.end());
}

// Subtotals 81 to 87 of the decades, 88 their sum, 89 with the direct costs.
void mezisouctu(const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    Currency dekady[7], r80;
    for (const RadekKalkulace& r : v) {
        // Item 25 has index 25 / 10 - 1 = 1 and so ends in subtotal 82.
        if (r.CisloKP >= 10 && r.CisloKP <= 79) dekady[r.CisloKP / 10 - 1] += r.Hodnota;
        if (r.CisloKP == 80) r80 += r.Hodnota;
    }
    Currency r88;
    std::vector<RadekKalkulace> nove;
    for (int i = 0; i < 7; ++i) {
        r88 += dekady[i];
        if (dekady[i] > Currency()) nove.push_back(novyRadek(ds1, ds1.Zakazka, 81 + i, dekady[i]));
    }
    if (r88 > Currency()) nove.push_back(novyRadek(ds1, ds1.Zakazka, 88, r88));
    // With 1000 in row 80 and decades of 150 (items 10 to 19) and 50 (items 30 to 39) the rows are
    // 81 = 150, 83 = 50, 88 = 200 and 89 = 1200. Sums that are not positive get no row.
    if (r88 + r80 > Currency()) nove.push_back(novyRadek(ds1, ds1.Zakazka, 89, r88 + r80));
    v.insert(v.end(), nove.begin(), nove.end());
}

// Additions 90 to 98 of the formula lines, then the price 99.
void prirazky(TDataVyroby& data, const PolozkaKalkulace& ds1, std::vector<RadekKalkulace>& v)
{
    // As in rezie, v stays unchanged while these pointers are in use, so an addition is never
    // based on another addition.
    std::vector<const RadekKalkulace*> poradi;
    for (const RadekKalkulace& r : v) poradi.push_back(&r);
    std::stable_sort(poradi.begin(), poradi.end(), [](const RadekKalkulace* a, const RadekKalkulace* b) {
        return std::tie(a->TypPol, a->Cislo, a->CisloKP) < std::tie(b->TypPol, b->Cislo, b->CisloKP);
    });
    std::vector<RadekKalkulace> nove;
    for (const RadekKalkulace* r : poradi) {
        const int kv = vzorecRadku(data, *r);
        if (kv == 0) continue;
        std::vector<RadekVzorce> linky;
        for (const RadekVzorce& l : data.Vzorec(kv))
            if (l.KPZ == r->CisloKP && l.KPO >= 90 && l.KPO < 99) linky.push_back(l);
        std::stable_sort(linky.begin(), linky.end(), [](const RadekVzorce& a, const RadekVzorce& b) { return a.KPO < b.KPO; });
        // Each formula line makes its own row; unlike overheads, additions to the same item are
        // not summed together.
        for (const RadekVzorce& l : linky) {
            RadekKalkulace n = *r;
            n.Zakazka = ds1.Zakazka;
            n.CisloKP = l.KPO;
            n.Hodnota = castkaRadku(l, r->Hodnota);
            nove.push_back(n);
        }
    }
    v.insert(v.end(), nove.begin(), nove.end());
    // Row 89 already holds direct costs and overheads, so starting there counts nothing twice: 89
    // = 1200 and 90 = 120 give the price 1320.
    Currency s;
    for (const RadekKalkulace& r : v)
        if (r.CisloKP >= 89 && r.CisloKP <= 98) s += r.Hodnota;
    if (s > Currency()) v.push_back(novyRadek(ds1, ds1.Zakazka, 99, s));
}

void nazvy(TDataVyroby& data, std::vector<RadekKalkulace>& v)
{
    // Jobs compare as text, so the direct costs with an empty job come first and the fixed amounts
    // with "0" after them.
    std::stable_sort(v.begin(), v.end(), [](const RadekKalkulace& a, const RadekKalkulace& b) {
        return std::tie(a.Zakazka, a.Cislo, a.CisloKP) < std::tie(b.Zakazka, b.Cislo, b.CisloKP);
    });
    for (RadekKalkulace& r : v) {
        // A costing item that data does not know keeps its empty type and name; the row itself
        // stays.
        if (const std::optional<KalkulacniPolozka> p = data.Polozka(r.CisloKP)) {
            r.TypKP = p->TypKP;
            r.NazevKP = p->Nazev;
        }
        r.Tisk1 = r.CisloKP < 80 ? 1 : r.CisloKP < 99 ? 2 : 3;
    }
}

} // namespace

Currency TKalkulace::ZaokrouhliKalkulaci(Currency v, int zaokr)
{
    const int8_t n = zaokr == 1 ? -1 : zaokr == 2 ? -2 : 0;
    const Currency jednotka = n == -1 ? Currency::fromRaw(1000) : n == -2 ? Currency::fromRaw(100) : Currency::fromInt(1);
    // Adds 0.49 of the unit before rounding. In whole crowns 12.00 becomes 12.49 and stays 12,
    // while 12.01 becomes 12.50 and goes to 13. A value already on a unit does not change, so the
    // repeated passes over all rows do no harm.
    return Zaokrouhli(n, v + jednotka * Currency::fromRaw(4900));
}

// The order of the stages is part of the result: each reads the rows left by those before it, and
// rounding comes before the sums so that row 80 and the subtotals add rounded amounts. The
// additions and the price are rounded in the last pass.
VysledekRozpisu TKalkulace::KalkulacePolozky1(TDataVyroby& data, const PolozkaKalkulace& ds1, int zaokr)
{
    if (data.PocetRadku(ds1.Cislo) == 0)
        return {QStringLiteral("Položka nemá zadán rozpis kusovníku !\nNení možné provést výpočet kalkulace !"), {}};
    TRozpisKusovniku r;
    // The explosion runs in a local object and the rows gather in a local vector, so an early
    // return leaves V078 and rozpis as they were; both are replaced only at the end.
    if (VysledekRozpisu v = r.NaplnKusovnik(data, ds1.Cislo, ds1.Mnoz, 10, 2); !v.hotovo()) return v;
    std::vector<RadekKalkulace> v;
    primeNaklady(r, ds1, v);
    pevneCastky(data, ds1, v);
    zaokrouhli(v, zaokr);
    soucetPrimych(ds1, v);
    rezie(data, ds1, v);
    zaokrouhli(v, zaokr);
    mezisouctu(ds1, v);
    prirazky(data, ds1, v);
    zaokrouhli(v, zaokr);
    nazvy(data, v);
    V078 = std::move(v);
    rozpis = std::move(r);
    return {};
}
