// The repricing of the stock document's lines.
#include "stock/pohyb/preceneni.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

namespace {

using namespace doklad::volbaceny;

// Filter off, controls off, the cursor back on the line it was on however
// the pass ends.
class PruchodPreceneni {
public:
    explicit PruchodPreceneni(MemTable& t) : t_(t), filtr_(t.filtered()), radek_(t.RecNo())
    {
        t_.DisableControls();
        if (filtr_) t_.setFiltered(false);
    }
    ~PruchodPreceneni()
    {
        try {
            if (filtr_) t_.setFiltered(true);
            if (radek_ > 0 && radek_ <= t_.RecordCount()) t_.setRecNo(radek_);
        } catch (const std::exception&) {
        }
        t_.EnableControls();
    }
    PruchodPreceneni(const PruchodPreceneni&) = delete;
    PruchodPreceneni& operator=(const PruchodPreceneni&) = delete;

private:
    MemTable& t_;
    bool filtr_;
    int radek_;
};

Currency kc(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }
QString txt(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    if (t.hasField(QLatin1String(pole))) t.NastavPole(QLatin1String(pole), v);
}

bool domaci(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    return m.isEmpty() || m == QLatin1String("CZK") || m == QLatin1String("KČ");
}


} // namespace

bool NakupniTrida(const QString& typ)
{
    const QString t = typ.trimmed();
    return t == QLatin1String("PS") || t == QLatin1String("NA") || t == QLatin1String("VY");
}

VysledekPreceneniDokladu PrecenDoklad(MemTable& S092, const NastaveniPreceneni& n)
{
    VysledekPreceneniDokladu out;
    if (!S092.isActive()) return out;
    if (S092.state() != MemTable::State::Browse) {
        try {
            S092.Post();
        } catch (const std::exception&) {
        }
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
    const int aktualni = S092.RecNo();
    PruchodPreceneni pruchod(S092);
    const bool nakupni = NakupniTrida(n.typ);
    const bool cizi = !domaci(n.menaPuvodni);
    const char* sloupec = nakupni ? (cizi ? "CENACM" : "CENA") : "PCENA";

    std::vector<doklad::RadekPreceneni> radky;
    radky.reserve(size_t(S092.RecordCount()));
    int jedna = -1;
    for (S092.First(); !S092.Eof(); S092.Next()) {
        doklad::RadekPreceneni r;
        r.mnoz = kc(S092, "MNOZ");
        r.cena = kc(S092, sloupec);
        r.procenta = txt(S092, "MJ") == QLatin1String("%");
        r.typ1 = txt(S092, "TYP1");
        r.druh = txt(S092, "DRUH");
        const bool oznaceny = S092.hasField(QStringLiteral("ZNACKA")) && S092.FieldByName(QStringLiteral("ZNACKA")).AsInteger() == 1;
        r.vybrany = n.vysledek == JednaPolozka ? oznaceny : (!n.jenOznacene || oznaceny);
        r.typD = txt(S092, "TYPD");
        r.sazba = kc(S092, "SAZBADPH");
        r.prumCena = kc(S092, "MPRUMCENA");
        r.nakupniCena = kc(S092, "CENA");
        r.puvodniCena = kc(S092, "PUVPCENA");
        if (S092.RecNo() == aktualni) jedna = int(radky.size());
        radky.push_back(r);
    }
    doklad::VolbaPreceneni v;
    v.vysledek = n.vysledek;
    v.v = n.v;
    v.cenySDPH = n.cenySDPH;
    v.nakupni = nakupni;
    v.prevracene = n.prevracene;
    v.jednaPolozka = jedna;
    v.dph1 = n.dph1;
    v.dph2 = n.dph2;
    v.dph3 = n.dph3;
    v.typDPHDokladu = n.typDPHDokladu;
    const bool kurzNeni1 = n.kurzHlavy != Currency::fromInt(1);
    if (nakupni) {
        // Purchase prices keep the decimals the price column shows.
        const int8_t d = int8_t(-std::clamp(n.pocDmCena, 0, 4));
        v.zaokrouhli = [d](Currency c) { return Zaokrouhli(d, c); };
    } else if (kurzNeni1) {
        const int8_t d = int8_t(-std::clamp(n.pocDmPCena, 0, 4));
        v.zaokrouhli = [d](Currency c) { return Zaokrouhli(d, c); };
    } else {
        v.zaokrouhli = [](Currency c) { return ZaokrouhliCenu(c); };
    }
    const doklad::VysledekPreceneni r = doklad::PrecenRadky(radky, v);
    out.zbozi = r.zbozi;

    size_t i = 0;
    for (S092.First(); !S092.Eof() && i < radky.size(); S092.Next(), ++i) {
        const doklad::ZmenaRadku& z = r.radky[i];
        const bool zmena = z.cena || z.typD || z.typDPH || z.sazba || z.proc;
        if (zmena) {
            try {
                S092.Edit();
                if (z.typD) nastav(S092, "TYPD", *z.typD);
                if (z.typDPH) nastav(S092, "TYPDPH", *z.typDPH);
                if (z.sazba) nastav(S092, "SAZBADPH", QVariant::fromValue(*z.sazba));
                if (z.proc) nastav(S092, "PROC", QVariant::fromValue(*z.proc));
                if (z.cena) {
                    const Currency p = *z.cena;
                    if (!nakupni) {
                        nastav(S092, "PCENA", QVariant::fromValue(p));
                        if (n.vysledek == Koeficient && n.v > Currency::fromInt(1) && n.ukazCenaJedn) {
                            nastav(S092, "DCENA", QVariant::fromValue(p));
                            const Currency sazba = kc(S092, "SAZBADPH");
                            const Currency k100 = Currency::fromInt(100);
                            if (n.cenySDPH) {
                                nastav(S092, "MPCENAD", QVariant::fromValue(p));
                                nastav(S092, "MPCENA", QVariant::fromValue(Zaokrouhli(-2, Currency::mulDiv(p, k100.raw(), (k100 + sazba).raw()))));
                            } else {
                                nastav(S092, "MPCENA", QVariant::fromValue(p));
                                nastav(S092, "MPCENAD", QVariant::fromValue(Zaokrouhli(-2, Currency::mulDiv(p, (k100 + sazba).raw(), k100.raw()))));
                            }
                        }
                        if (n.vysledek == Kurz && !n.v.isZero())
                            nastav(S092, "DCENA", QVariant::fromValue(Zaokrouhli(-3, kc(S092, "DCENA") / n.v)));
                    } else if (cizi) {
                        const Currency kurz = n.vysledek == Kurz ? n.v : n.kurzHlavy;
                        nastav(S092, "CENACM", QVariant::fromValue(p));
                        nastav(S092, "CENA", QVariant::fromValue(Zaokrouhli(int8_t(-std::clamp(n.pocDmCena, 0, 4)), p * kurz)));
                    } else {
                        nastav(S092, "CENACM", QVariant::fromValue(kc(S092, "CENA")));
                        nastav(S092, "CENA", QVariant::fromValue(p));
                    }
                }
                S092.Post();
                ++out.zmeneno;
            } catch (const std::exception&) {
                // A line its rules refuse keeps its values; the others go on.
                if (S092.state() != MemTable::State::Browse) S092.Cancel();
            }
        }
        out.nakup += (kc(S092, "CENA") * kc(S092, "MNOZ")).rounded(rounding::Hellers);
    }
    return out;
}

void PrecenRadekKurzem(MemTable& S092, Currency kurz1, Currency kurz)
{
    if (kurz.isZero() || kurz1 == kurz) return;
    try {
        S092.Edit();
        for (const char* pole : {"DCENA", "PCENA"})
            nastav(S092, pole, QVariant::fromValue(Zaokrouhli(-2, Currency::mulDiv(kc(S092, pole), kurz1.raw(), kurz.raw()))));
        S092.Post();
    } catch (const std::exception&) {
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
}

void PrecenRadekPartnerovi(MemTable& S092, const CenaPartnera& c, const TerminyPartnera& t)
{
    const Currency zaklad = kc(S092, t.cenySDPH ? "MPCENAD" : "MPCENA");
    const Currency k100 = Currency::fromInt(100);
    try {
        S092.Edit();
        Currency dCena = c.dCena;
        const bool slevaFormy = t.fUhrSleva > Currency() && t.fUhrMinKc.isZero() && c.proc.isZero();
        nastav(S092, "PROC", QVariant::fromValue(slevaFormy ? t.fUhrSleva : c.proc));
        Currency pCena;
        if (dCena == Currency::fromInt(-1)) {
            dCena = Currency();
        } else {
            pCena = dCena > Currency() ? dCena : zaklad;
        }
        if (!c.proc.isZero()) pCena = ZaokrouhliCenu(Currency::mulDiv(pCena, (k100 - c.proc).raw(), k100.raw()));
        if (t.kurz > Currency() && t.kurz != Currency::fromInt(1) && t.jinaMena) {
            dCena = Zaokrouhli(-2, dCena / t.kurz);
            pCena = Zaokrouhli(-2, pCena / t.kurz);
        }
        nastav(S092, "DCENA", QVariant::fromValue(dCena));
        nastav(S092, "PCENA", QVariant::fromValue(pCena));
        S092.Post();
    } catch (const std::exception&) {
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
}

} // namespace stock::pohyb
