// The repricing of the stock document's lines.
#include "stock/pohyb/preceneni.h"
#include "platform/memtable/memtable.h"
#include "documents/pravidladph.h"
#include "shared/text/rounding.h"

namespace stock::pohyb {

namespace {

using namespace doklad::volbaceny;

// Filter off, controls off, the cursor back on the line it was on however
// the pass ends.
class PruchodPreceneni {
public:
    // The filter state and the record number are read before the body switches the filter off, so
    // they describe the table as the caller had it.
    explicit PruchodPreceneni(MemTable& t) : t_(t), filtr_(t.filtered()), radek_(t.RecNo())
    {
        t_.DisableControls();
        if (filtr_) t_.setFiltered(false);
    }
    ~PruchodPreceneni()
    {
        try {
            // The filter returns before the cursor, because the record number was read with the
            // filter in that state. The range check covers a table with fewer records than before.
            // Exceptions stop here since a destructor must not throw, and EnableControls stands
            // outside the try so that it always pairs with DisableControls.
            if (filtr_) t_.setFiltered(true);
            if (radek_ > 0 && radek_ <= t_.RecordCount()) t_.setRecNo(radek_);
        } catch (const std::exception&) {
        }
        t_.EnableControls();
    }
    // A copy would restore the cursor and enable the controls a second time.
    PruchodPreceneni(const PruchodPreceneni&) = delete;
    PruchodPreceneni& operator=(const PruchodPreceneni&) = delete;

private:
    MemTable& t_;
    bool filtr_;
    int radek_;
};

Currency kcPrc(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }
QString txtPrc(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

void nastavPrc(MemTable& t, const char* pole, const QVariant& v)
{
    // A column the table does not have is skipped silently, so the callers can write the whole set
    // of price fields without testing for each one.
    if (t.hasField(QLatin1String(pole))) t.NastavPole(QLatin1String(pole), v);
}

bool domaciPrc(const QString& mena)
{
    // A document without a currency counts as domestic, and " czk " matches as well as "CZK".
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
    // An edit in progress is posted first so that the values just typed take part in the
    // repricing. If the post is refused, the edit is cancelled, because the passes below need the
    // table in the browse state.
    if (S092.state() != MemTable::State::Browse) {
        try {
            S092.Post();
        } catch (const std::exception&) {
        }
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
    const int aktualni = S092.RecNo();
    // The guard must live until the return: its destructor brings back filter, cursor and
    // controls, also when PrecenRadky throws.
    PruchodPreceneni pruchod(S092);
    const bool nakupni = NakupniTrida(n.typ);
    const bool cizi = !domaciPrc(n.menaPuvodni);
    // The same column supplies the price to be changed and receives the new one: CENACM for
    // purchases in a foreign currency, CENA for domestic purchases, PCENA for sales.
    const char* sloupec = nakupni ? (cizi ? "CENACM" : "CENA") : "PCENA";

    std::vector<doklad::RadekPreceneni> radky;
    radky.reserve(size_t(S092.RecordCount()));
    // Index of the current line in `radky`, counted from 0, so the third line gives 2; it stays -1
    // when no record number matches.
    int jedna = -1;
    for (S092.First(); !S092.Eof(); S092.Next()) {
        doklad::RadekPreceneni r;
        r.mnoz = kcPrc(S092, "MNOZ");
        r.cena = kcPrc(S092, sloupec);
        r.procenta = txtPrc(S092, "MJ") == QLatin1String("%");
        r.typ1 = txtPrc(S092, "TYP1");
        r.druh = txtPrc(S092, "DRUH");
        const bool oznaceny = S092.hasField(QStringLiteral("ZNACKA")) && S092.FieldByName(QStringLiteral("ZNACKA")).AsInteger() == 1;
        // With JednaPolozka the mark decides whatever `jenOznacene` says; otherwise every line is
        // chosen unless only marked ones are wanted.
        r.vybrany = n.vysledek == JednaPolozka ? oznaceny : (!n.jenOznacene || oznaceny);
        r.typD = txtPrc(S092, "TYPD");
        r.sazba = kcPrc(S092, "SAZBADPH");
        r.prumCena = kcPrc(S092, "MPRUMCENA");
        r.nakupniCena = kcPrc(S092, "CENA");
        r.puvodniCena = kcPrc(S092, "PUVPCENA");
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
    v.doRezimu = n.doRezimu;
    const bool kurzNeni1 = n.kurzHlavy != Currency::fromInt(1);
    if (nakupni) {
        // Purchase prices keep the decimals the price column shows.
        const int8_t d = int8_t(-std::clamp(n.pocDmCena, 0, 4));
        v.zaokrouhli = [d](Currency c) { return Zaokrouhli(d, c); };
    } else if (kurzNeni1) {
        const int8_t d = int8_t(-std::clamp(n.pocDmPCena, 0, 4));
        v.zaokrouhli = [d](Currency c) { return Zaokrouhli(d, c); };
    } else {
        // The price steps apply only to sales at a head rate of 1; at another rate the branch
        // above rounds to the fixed decimals of sale prices.
        v.zaokrouhli = [](Currency c) { return ZaokrouhliCenu(c); };
    }
    const doklad::VysledekPreceneni r = doklad::PrecenRadky(radky, v);
    out.zbozi = r.zbozi;

    size_t i = 0;
    // Lines and results are paired by position alone, so this pass must visit the lines in the
    // order of the reading pass; nothing between the two may add, remove or reorder them.
    for (S092.First(); !S092.Eof() && i < radky.size(); S092.Next(), ++i) {
        const doklad::ZmenaRadku& z = r.radky[i];
        const bool zmena = z.cena || z.typD || z.typDPH || z.sazba || z.proc;
        if (zmena) {
            try {
                S092.Edit();
                if (z.typD) nastavPrc(S092, "TYPD", *z.typD);
                if (z.typDPH) nastavPrc(S092, "TYPDPH", *z.typDPH);
                // The rate is written before the price because the MPCENA and MPCENAD calculation
                // below reads SAZBADPH back from the line and must see the new one.
                if (z.sazba) nastavPrc(S092, "SAZBADPH", QVariant::fromValue(*z.sazba));
                if (z.proc) nastavPrc(S092, "PROC", QVariant::fromValue(*z.proc));
                if (z.cena) {
                    const Currency p = *z.cena;
                    if (!nakupni) {
                        nastavPrc(S092, "PCENA", QVariant::fromValue(p));
                        if (n.vysledek == Koeficient && n.v > Currency::fromInt(1) && n.ukazCenaJedn) {
                            nastavPrc(S092, "DCENA", QVariant::fromValue(p));
                            const Currency sazba = kcPrc(S092, "SAZBADPH");
                            // `p` is in the document's price type and the other basis is derived
                            // from it. At a rate of 21, 121 with VAT gives 100 without, and 100
                            // without gives 121 with, before any rounding. If no conversion is
                            // possible, both fields hold `p`.
                            if (n.cenySDPH) {
                                nastavPrc(S092, "MPCENAD", QVariant::fromValue(p));
                                nastavPrc(S092, "MPCENA", QVariant::fromValue(doklad::CenaBezDane(p, sazba).value_or(p)));
                            } else {
                                nastavPrc(S092, "MPCENA", QVariant::fromValue(p));
                                nastavPrc(S092, "MPCENAD", QVariant::fromValue(doklad::CenaSDani(p, sazba).value_or(p)));
                            }
                        }
                        // DCENA is divided by the typed rate: 250 at 25 becomes 10, kept to three
                        // decimals. The zero test prevents a division by zero.
                        if (n.vysledek == Kurz && !n.v.isZero())
                            nastavPrc(S092, "DCENA", QVariant::fromValue(Zaokrouhli(-3, kcPrc(S092, "DCENA") / n.v)));
                    } else if (cizi) {
                        // When the choice is the rate itself, the typed number is the new rate;
                        // other choices use the head's. A CENACM of 10 at 25 stores a CENA of 250.
                        const Currency kurz = n.vysledek == Kurz ? n.v : n.kurzHlavy;
                        nastavPrc(S092, "CENACM", QVariant::fromValue(p));
                        nastavPrc(S092, "CENA", QVariant::fromValue(Zaokrouhli(int8_t(-std::clamp(n.pocDmCena, 0, 4)), p * kurz)));
                    } else {
                        // CENACM takes the CENA from before the change, so this copy must precede
                        // the next write.
                        nastavPrc(S092, "CENACM", QVariant::fromValue(kcPrc(S092, "CENA")));
                        nastavPrc(S092, "CENA", QVariant::fromValue(p));
                    }
                }
                S092.Post();
                // Counted only after Post went through, so refused lines are left out.
                ++out.zmeneno;
            } catch (const std::exception&) {
                // A line its rules refuse keeps its values; the others go on.
                if (S092.state() != MemTable::State::Browse) S092.Cancel();
            }
        }
        // Unchanged and refused lines count too, with the values they now hold. Each product is
        // rounded before it is added, so the sum equals that of the rounded line values.
        out.nakup += (kcPrc(S092, "CENA") * kcPrc(S092, "MNOZ")).rounded(rounding::Hellers);
    }
    return out;
}

void PrecenRadekKurzem(MemTable& S092, Currency kurz1, Currency kurz)
{
    // A zero rate would be a divisor below, and equal rates leave nothing to convert.
    if (kurz.isZero() || kurz1 == kurz) return;
    try {
        S092.Edit();
        // The new price is the old one times `kurz1` over `kurz`: 100 moved from 25 to 20 becomes
        // 125. Both raw values carry the same scale, which cancels out in mulDiv.
        for (const char* pole : {"DCENA", "PCENA"})
            nastavPrc(S092, pole, QVariant::fromValue(Zaokrouhli(-2, Currency::mulDiv(kcPrc(S092, pole), kurz1.raw(), kurz.raw()))));
        S092.Post();
    } catch (const std::exception&) {
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
}

void PrecenRadekPartnerovi(MemTable& S092, const CenaPartnera& c, const TerminyPartnera& t)
{
    const Currency zaklad = kcPrc(S092, t.cenySDPH ? "MPCENAD" : "MPCENA");
    const Currency k100 = Currency::fromInt(100);
    try {
        S092.Edit();
        Currency dCena = c.dCena;
        // The payment form's discount stands in only when the partner has none and the form sets
        // no minimum. It goes into PROC alone; the price reduction below works with `c.proc`.
        const bool slevaFormy = t.fUhrSleva > Currency() && t.fUhrMinKc.isZero() && c.proc.isZero();
        nastavPrc(S092, "PROC", QVariant::fromValue(slevaFormy ? t.fUhrSleva : c.proc));
        Currency pCena;
        bool vlastni = false;
        // For -1 both prices end as 0: `pCena` keeps its initial zero and the list price is not
        // consulted.
        if (dCena == Currency::fromInt(-1)) {
            dCena = Currency();
        } else if (dCena > Currency()) {
            pCena = dCena;
        } else if (!zaklad.isZero()) {
            pCena = zaklad;
        } else {
            // A line with neither a partner's nor a list price (typed by
            // hand) keeps the price it has rather than dropping to nothing.
            pCena = kcPrc(S092, "PCENA");
            vlastni = true;
        }
        // The discount lowers the sale price, not `dCena`: 200 less 10 % is 180 before the price
        // steps. It comes before the currency conversion, so the steps work on the amount in the
        // price list's currency.
        if (!c.proc.isZero() && !vlastni) pCena = ZaokrouhliCenu(Currency::mulDiv(pCena, (k100 - c.proc).raw(), k100.raw()));
        if (t.kurz > Currency() && t.kurz != Currency::fromInt(1) && t.jinaMena && !vlastni) {
            // The rate is the price of one foreign unit, so 250 at 25 becomes 10. A price kept
            // from the line skips this, as it did the discount.
            dCena = Zaokrouhli(-2, dCena / t.kurz);
            pCena = Zaokrouhli(-2, pCena / t.kurz);
        }
        nastavPrc(S092, "DCENA", QVariant::fromValue(dCena));
        nastavPrc(S092, "PCENA", QVariant::fromValue(pCena));
        S092.Post();
    } catch (const std::exception&) {
        // Cancel drops all three fields together, so a refused line never keeps a new discount
        // with an old price.
        if (S092.state() != MemTable::State::Browse) S092.Cancel();
    }
}

} // namespace stock::pohyb
