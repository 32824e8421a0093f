#include "documents/sklad/rozpocetnakladu.h"

namespace doklad {

namespace {

bool jeZbozi(const RadekRozpoctu& r) { return r.druh.trimmed() < QLatin1String("3"); }
bool jeSluzba(const RadekRozpoctu& r) { return r.typ1.trimmed() == QLatin1String("3"); }

} // namespace

Currency HodnotaRadkuNakladu(const RadekRozpoctu& r)
{
    const Currency v = r.cena * r.mnoz;
    return (r.procenta ? Currency::mulDiv(v, 1, 100) : v).rounded(rounding::Hellers);
}

RozpocetNakladu RozpocitejNaklady(const std::vector<RadekRozpoctu>& radky, Currency nakladyRadku)
{
    RozpocetNakladu v;
    const size_t n = radky.size();
    v.kc.resize(n);
    v.zbozi.resize(n);
    v.podil.resize(n);
    bool vseSluzby = true;
    for (const RadekRozpoctu& r : radky)
        if (!jeSluzba(r)) vseSluzby = false;
    Currency hodnotaZbozi;
    v.naklady = nakladyRadku;
    for (size_t i = 0; i < n; ++i) {
        const RadekRozpoctu& r = radky[i];
        v.kc[i] = HodnotaRadkuNakladu(r);
        v.zbozi[i] = jeZbozi(r);
        if (v.zbozi[i] && (vseSluzby || !jeSluzba(r))) hodnotaZbozi += v.kc[i];
        if (r.druh.trimmed() == QLatin1String("8")) v.naklady += v.kc[i];
    }
    // Each share is the line's exact part of the costs, rounded once to hellers.
    Currency rozdeleno;
    for (size_t i = 0; i < n; ++i) {
        if (!v.zbozi[i] || (!vseSluzby && jeSluzba(radky[i])) || hodnotaZbozi.isZero()) continue;
        v.podil[i] = Currency::mulDiv(v.kc[i], v.naklady.raw(), hodnotaZbozi.raw(), rounding::Hellers);
        rozdeleno += v.podil[i];
    }
    const Currency zbytek = v.naklady - rozdeleno;
    if (zbytek.isZero()) return v;
    v.bezHodnoty = hodnotaZbozi.isZero();
    // What the rounding left goes to the first goods line that is no service;
    // a document of services alone gives it to its last goods line, so that
    // no heller of the costs is lost.
    for (size_t i = 0; i < n; ++i)
        if (v.zbozi[i] && !jeSluzba(radky[i])) {
            v.podil[i] += zbytek;
            return v;
        }
    for (size_t i = n; i-- > 0;)
        if (v.zbozi[i]) {
            v.podil[i] += zbytek;
            return v;
        }
    return v;
}

} // namespace doklad
