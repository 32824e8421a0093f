/*
 * Turns a warehouse document's lines into VAT bands, a rounded total and a CZK total, and keeps a
 * document whose figures follow each accepted change. A line first gets its net and gross amounts
 * from CastkyRadku and its band from KodPasmaRadku; SpoctiDokladSkladu sums these, computes the
 * VAT by band and hands the bands to celekDokladuSkladu. TDokladSkladu funnels its changes through
 * prijmi, which computes before it assigns, so refused figures leave head and lines as they were.
 * Callers of prijmi emit zmenen themselves, after the new state is in place.
 */
#include "documents/dokladskladu.h"
#include <algorithm>
#include "documents/doklad.h"
#include "documents/obchod/vstupradku.h"
#include "shared/text/texts.h"

namespace doklad {

namespace {

bool jeVSeznamuDS(const QString& hodnota, std::initializer_list<const char*> seznam)
{
    // The comparison is exact, so callers trim the value first.
    for (const char* s : seznam)
        if (hodnota == QLatin1String(s)) return true;
    return false;
}

int cisloZTextuDS(const QString& t, int jinak)
{
    bool ok = false;
    // Text that is no number gives `jinak`, but "0" and "000" are read as a real 0; KodPasmaRadku
    // relies on 0 meaning that a line has no code of its own.
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

Currency absDS(Currency x) { return x.raw() < 0 ? -x : x; }

// The VAT class of a rounding line's band (the class its VAT type stands for).
QString tridaTypuDS(const QString& typDPH)
{
    const QString t = typDPH.trimmed();
    // The reverse of what KodPasmaRadku does under regime "000": 210 and "2", 215 and "1", 218 and
    // "8" belong together, and other codes fall to "9". Change both together.
    return t == QLatin1String("210")   ? QStringLiteral("2")
           : t == QLatin1String("215") ? QStringLiteral("1")
           : t == QLatin1String("218") ? QStringLiteral("8")
                                       : QStringLiteral("9");
}

} // namespace

// These kinds are valued by their selling price and have a gross amount. "PP" is among them, yet
// SpoctiDokladSkladu computes VAT for "PR" and "PV" only.
bool PodminkyPohybu::prodejni() const { return jeVSeznamuDS(typ.trimmed(), {"PR", "PV", "PP"}); }
bool PodminkyPohybu::nakup() const { return jeVSeznamuDS(typ.trimmed(), {"NA", "VY"}); }

bool HlavaSkladu::cizi() const
{
    // Either condition is enough: a CZK head with a rate other than 1 counts as foreign, and so
    // does a head whose rate is zero.
    return kurz != Currency::fromInt(1) || UpravMenu(mena) != QLatin1String("CZK");
}

// Picks the band by falling back in steps: the line's own code, then its class in typD together
// with the document's regime, then the regime's number itself. With no own code, class "1" gives
// 215 under regime "000" and 715 under "710", while under "410" the line goes to 410 whatever its
// class, except "9". A regime that is no number ends in 9, the band without VAT.
int KodPasmaRadku(const RadekSkladu& r, const PodminkyPohybu& p)
{
    const int kod = cisloZTextuDS(r.typDPH, 0);
    if (kod != 0) return kod;
    const QString typD = r.typD.trimmed();
    const QString rezim = p.typDPH.trimmed();
    if (rezim == QLatin1String("000") || typD == QLatin1String("9"))
        return typD == QLatin1String("1") ? 215 : typD == QLatin1String("2") ? 210 : typD == QLatin1String("8") ? 218 : 9;
    if (rezim == QLatin1String("710")) return typD == QLatin1String("1") ? 715 : typD == QLatin1String("2") ? 710 : 9;
    return cisloZTextuDS(rezim, 9);
}

// The pair is always price without VAT first, price with VAT second; `cenySDPH` says which of them
// `pcena` already is, and the other is derived. Where no price with VAT can be computed, it is
// zero.
CenyRadkuSkladu CenyRadku(Currency pcena, Currency sazba, bool cenySDPH)
{
    if (cenySDPH) return {CenaProdejeBezDane(pcena, sazba), pcena};
    return {pcena, CenaProdejeSDani(pcena, sazba).value_or(Currency())};
}

// Returns nothing when quantity times price has no valid amount; callers supply the message.
// Outside sales the value comes from `cena` and the gross amount stays zero.
std::optional<CastkyRadkuSkladu> CastkyRadku(const RadekSkladu& r, const PodminkyPohybu& p)
{
    CastkyRadkuSkladu c;
    if (p.prodejni()) {
        // The unit prices to thousandths, then each amount rounded once.
        const CenyRadkuSkladu ceny = CenyRadku(r.pcena, r.sazbaDPH, p.cenySDPH);
        const auto n = ZakladRadku(r.mnoz, ceny.bezDane, r.mj);
        const auto b = ZakladRadku(r.mnoz, ceny.sDani, r.mj);
        if (!n || !b) return std::nullopt;
        c.netto = *n;
        c.brutto = *b;
    } else {
        const auto n = ZakladRadku(r.mnoz, r.cena, r.mj);
        if (!n) return std::nullopt;
        c.netto = *n;
    }
    // Added after the product is rounded, as an amount for the whole line and not per unit.
    if (p.nakup()) c.netto += r.porizNak;
    return c;
}

// The document's total from its bands, rounded as its head says, and in CZK
// at its rate; false (and the message) where the CZK total overflows.
static bool celekDokladuSkladu(const HlavaSkladu& hl, const ZaokrouhleniCelku& zCelku, SouctySkladu& s, QString& zprava)
{
    SouctyHlavy& h = s.hlava;
    // The sum is taken from the finished bands, so whatever is deducted from or corrected in a
    // band reaches the total without a separate step.
    const Currency vse = h.kcbd1 + h.kcbd2 + h.kcbd3 + h.kcbd10 + h.kcbd11 + h.kcbd12 + h.kcbd13 + h.kcbd14 + h.kcnd
                         + h.kcdph1 + h.kcdph2 + h.kcdph3;
    h.faktCelk = ZaokrouhliCelekDokladu(vse, zCelku);
    // The order matters: a fixed total replaces the rounded one, the small-total rule then applies
    // to either, and the CZK total is computed from what remains. A foreign total of 0.60 thus
    // becomes 0 when malyCelekNaNulu is set, even if it was fixed.
    if (hl.pevnyCelek) h.faktCelk = *hl.pevnyCelek;
    if (hl.malyCelekNaNulu && UpravMenu(hl.mena) != QLatin1String("CZK") && absDS(h.faktCelk) < Currency::fromInt(1)) h.faktCelk = Currency();
    if (hl.kurz == Currency::fromInt(1)) {
        s.kcCelC = h.faktCelk;
    } else if (hl.kurz.isZero()) {
        s.kcCelC = Currency();   // a head without a rate has no CZK total
    } else {
        const std::optional<Currency> kc = CastkaVKc(h.faktCelk, hl.kurz, Currency::fromInt(1));
        if (!kc) {
            zprava = textVelkySoucetSkladu;
            return false;
        }
        s.kcCelC = *kc;
    }
    return true;
}

std::optional<SouctySkladu> SpoctiDokladSkladu(const HlavaSkladu& hl, const std::vector<RadekSkladu>& radky,
                                               const PodminkyPohybu& p, const NastaveniSkladu& n, QString& zprava)
{
    SouctySkladu s;
    SouctyHlavy& h = s.hlava;
    // Net and gross sums by band; 710 and 715 kept apart, as they carry no
    // gross; the historic codes (19, 20, 10 and 14 %) by code.
    Currency net[4], hrube[4], net710, net715;
    // These indexes must keep the order of `historicka`: H213 is 19 %, H211 20 %, H219 10 % and
    // H216 14 %. The net, gross, base and VAT arrays of the historic codes use the same order.
    enum { H213, H211, H219, H216 };
    static constexpr int historicka[4] = {19, 20, 10, 14};
    Currency netH[4], hrubeH[4];
    Currency absSoucet;
    // A quarter of the limit leaves room for the addition below: the running sum and the two
    // amounts added to it are each under a quarter, so even the sum that gets refused stays under
    // three quarters.
    const Currency mez = Currency::fromRaw(MezCastky / 4);
    for (const RadekSkladu& r : radky) {
        const std::optional<CastkyRadkuSkladu> c = CastkyRadku(r, p);
        if (!c || absDS(c->netto) >= mez || absDS(c->brutto) >= mez) {
            zprava = textVelkySoucetSkladu;
            return std::nullopt;
        }
        // Absolute values are summed so that lines of opposite sign cannot hide large amounts.
        // While this sum is under the bound, every partial band sum is too, in whatever order the
        // lines come.
        absSoucet += absDS(c->netto) + absDS(c->brutto);
        if (absSoucet >= mez) {
            zprava = textVelkySoucetSkladu;
            return std::nullopt;
        }
        if (p.prodejni()) s.hrubySoucet += c->brutto;
        const Currency netto = c->netto, brutto = c->brutto;
        // A new code needs its own case here: a line whose code is not listed adds to no band, and
        // so not to the document's total either.
        switch (KodPasmaRadku(r, p)) {
        case 9: case 499: h.kcnd += netto; break;
        case 215: case 915: net[1] += netto; hrube[1] += brutto; break;
        case 715: net715 += netto; break;
        case 210: case 910: net[2] += netto; hrube[2] += brutto; break;
        case 710: net710 += netto; break;
        case 218: case 918: net[3] += netto; hrube[3] += brutto; break;
        case 530: h.kcbd10 += netto; break;
        case 410: h.kcbd11 += netto; break;
        case 415: case 420: case 425: case 440: case 490: case 495: case 498: h.kcbd12 += netto; break;
        case 430: h.kcbd13 += netto; break;
        case 213: netH[H213] += netto; hrubeH[H213] += brutto; break;
        case 211: netH[H211] += netto; hrubeH[H211] += brutto; break;
        case 219: netH[H219] += netto; hrubeH[H219] += brutto; break;
        case 216: netH[H216] += netto; hrubeH[H216] += brutto; break;
        default: break;
        }
    }

    const ZaokrouhleniDPH zDPH = ZaokrouhleniDPHFirmy(n.zaokDPH);
    // Slot 0 is unused, so that the index equals the number of the band and of its rate in the
    // head.
    const Currency rk[4] = {Currency(), p.sazby.dph1, p.sazby.dph2, p.sazby.dph3};
    Currency B[4], V[4];
    B[1] = net[1] + net715;
    B[2] = net[2] + net710;
    B[3] = net[3];
    Currency zakladH[4], dphH[4];
    // The historic bases start as the net sums and stay so unless the split of gross amounts below
    // replaces them; documents without computed VAT still need them in the bands.
    for (int i = 0; i < 4; ++i) zakladH[i] = netH[i];
    ZaokrouhleniCelku zCelku;   // hundredths where no VAT is computed
    // The cash desk sells at the prices with VAT the customer pays, whatever
    // price type its lines are kept in: its VAT is the VAT part of those
    // amounts, as with prices including VAT, so that a receipt of whole
    // crowns stays whole.
    const bool zCenSDani = p.cenySDPH || n.pokladniProdej;
    const QString typ = p.typ.trimmed();
    if (jeVSeznamuDS(typ, {"PR", "PV"}) && !n.vydejna) {
        if (!zCenSDani) {
            // VAT is computed once from each band's whole base, not added up from the lines, so
            // rounding happens once per band.
            for (int k = 1; k <= 3; ++k) V[k] = DPHPasma(B[k], rk[k], zDPH);
            for (int i = 0; i < 4; ++i) dphH[i] = DPHZakladu(netH[i], Currency::fromInt(historicka[i]));
        } else {
            for (int k = 1; k <= 3; ++k) {
                // The gross sum is the starting point here, so the base taken from the net sums is
                // replaced by what the split leaves.
                const CastkaSDani d = RozdelHrubouCastkuPasma(hrube[k], rk[k], zDPH);
                B[k] = d.zaklad;
                V[k] = d.dph;
            }
            // A historic code's gross sum split at its rate: base and VAT add up to it.
            for (int i = 0; i < 4; ++i) {
                const CastkaSDani d = RozdelCastkuSDani(hrubeH[i], Currency::fromInt(historicka[i]));
                zakladH[i] = d.zaklad;
                dphH[i] = d.dph;
            }
        }
        zCelku = ZaokrouhleniCelkuHlavy(n.rezimy, hl.cizi(), p.danDokl.trimmed() == QLatin1String("2"),
                                        ZaplacenoKartou(hl.kodOZ, hl.formaUhr),
                                        hl.formaUhr, typ == QLatin1String("PR"));
    }

    // Taken off KCND after the lines are summed and before the total is made, so it lowers the
    // total through the bands.
    if (!hl.zalohaDL.isZero()) h.kcnd -= hl.zalohaDL;

    // A sale in prices with VAT whose bands do not add up to the gross sum
    // by a few hellers: the difference goes into the larger band.
    if (typ == QLatin1String("PR") && zCenSDani) {
        Currency soucet = B[1] + B[2] + B[3] + h.kcbd10 + h.kcbd11 + h.kcbd12 + h.kcbd13 + h.kcnd + V[1] + V[2] + V[3];
        for (int i = 0; i < 4; ++i) soucet += zakladH[i] + dphH[i];
        const Currency rozdil = s.hrubySoucet - soucet;
        // Only a difference below raw 1000 is treated as rounding; a larger one is left alone. It
        // goes into the base and the VAT stays as computed: for a gross sum of 121.00 and bands
        // giving 120.99, 0.01 is added to the base. Band 1 takes it when the two bases are equal
        // in size. A tiskProdHo ending in 1 turns this off, except for a cash desk sale.
        if (!rozdil.isZero() && absDS(rozdil) < Currency::fromRaw(1000) && (n.pokladniProdej || n.tiskProdHo % 10 != 1)) {
            if (absDS(B[2]) > absDS(B[1])) B[2] += rozdil;
            else B[1] += rozdil;
        }
    }

    h.kcbd14 = Currency();
    // The historic codes have no columns of their own: 10 % and 14 % join band 1, 19 % and 20 %
    // join band 2, both in the bases here and in the VAT below.
    h.kcbd1 = B[1] + zakladH[H219] + zakladH[H216];
    h.kcbd2 = B[2] + zakladH[H213] + zakladH[H211];
    h.kcbd3 = B[3];
    h.kcdph1 = V[1] + dphH[H219] + dphH[H216];
    h.kcdph2 = V[2] + dphH[H213] + dphH[H211];
    h.kcdph3 = V[3];

    if (!celekDokladuSkladu(hl, zCelku, s, zprava)) return std::nullopt;
    // The derived totals come last, when the bands and the total are final.
    SectiHlavicku(h);
    return s;
}

QString TridaPasmaZaokrouhleni(const QString& typDPH) { return tridaTypuDS(typDPH); }

RadekSkladu RadekZaokrouhleniSkladu(const SouctyHlavy& h, Currency castka, const PodminkyPohybu& p,
                                    const Sazby& sazbyFirmy, int radek)
{
    const PasmoZaokrouhleni pasmo = PasmoZaokrouhleniHlavy(h, sazbyFirmy);
    RadekSkladu r;
    r.radek = radek;
    r.cislo = QStringLiteral("ZAOK");
    r.popis = QStringLiteral("aut.zaokrouhlení");
    r.mj = QStringLiteral("ks");
    r.druh = QStringLiteral("9");
    r.typDPH = pasmo.typDPH;
    r.sazbaDPH = pasmo.sazba;
    // With a quantity of one the line's amount is its unit price, so `castka` can be carried by
    // the price fields alone.
    r.mnoz = Currency::fromInt(1);
    if (p.cenySDPH) {
        r.pcena = castka;
    } else {
        // The pair is the split of the rounding itself: completing it again
        // from the base would write 0.399 for a rounding of 0.40.
        const CastkaSDani d = RozdelCastkuSDani(castka, pasmo.sazba);
        r.pcena = d.zaklad;
        r.pcenad = castka;
        r.typD = tridaTypuDS(pasmo.typDPH);
    }
    return r;
}

std::optional<Currency> CisloPoleSkladu(PoleRadkuSkladu pole, const QString& text, QString& zprava)
{
    // The quantity is the default, so its case below has nothing to set. The shown name goes
    // through fromUtf8 because it has accented letters; the column names are plain ASCII.
    const char* jmeno = "MNOZ";
    const char* nazev = "Množství";
    switch (pole) {
    case PoleRadkuSkladu::MNOZ: break;
    case PoleRadkuSkladu::CENA: jmeno = "CENA", nazev = "Cena"; break;
    case PoleRadkuSkladu::PCENA: jmeno = "PCENA", nazev = "Prodejní cena"; break;
    case PoleRadkuSkladu::PCENAD: jmeno = "PCENAD", nazev = "Cena s DPH"; break;
    }
    return obchod::ZkontrolujCastku(QLatin1String(jmeno), QString::fromUtf8(nazev), text, zprava);
}

TDokladSkladu::TDokladSkladu(const PodminkyPohybu& p, const NastaveniSkladu& n, QObject* parent)
    : QObject(parent), podminky_(p), nastaveni_(n)
{
}

// Computes the totals for `h` over `radky`, or over the document's own lines when null, and
// assigns only on success. Band and total values that come in with `h` are overwritten by the
// computed ones. On success the vector passed in is moved from, so callers hand over a copy; on
// refusal it is left intact.
bool TDokladSkladu::prijmi(const HlavaSkladu& h, std::vector<RadekSkladu>* radky, QString& zprava)
{
    const std::optional<SouctySkladu> s = SpoctiDokladSkladu(h, radky ? *radky : radky_, podminky_, nastaveni_, zprava);
    if (!s) return false;
    hlava_ = h;
    hlava_.soucty = s->hlava;
    hlava_.kcCelC = s->kcCelC;
    if (radky) radky_ = std::move(*radky);
    return true;
}

bool TDokladSkladu::NastavPodminky(const PodminkyPohybu& p, const NastaveniSkladu& n, QString& zprava)
{
    const PodminkyPohybu staraP = podminky_;
    const NastaveniSkladu staraN = nastaveni_;
    // The new terms must be in the members before prijmi runs, because it computes from them;
    // hence the saved copies to put back on a refusal.
    podminky_ = p;
    nastaveni_ = n;
    if (!prijmi(hlava_, nullptr, zprava)) {
        podminky_ = staraP;
        nastaveni_ = staraN;
        return false;
    }
    emit zmenen();
    return true;
}

bool TDokladSkladu::Nacti(const HlavaSkladu& h, const std::vector<RadekSkladu>& radky, QString& zprava)
{
    std::vector<RadekSkladu> nove = radky;
    if (!prijmi(h, &nove, zprava)) return false;
    emit zmenen();
    return true;
}

bool TDokladSkladu::NastavHlavu(const HlavaSkladu& h, QString& zprava)
{
    if (!prijmi(h, nullptr, zprava)) return false;
    emit zmenen();
    return true;
}

bool TDokladSkladu::UlozRadek(int i, const RadekSkladu& r, QString& zprava)
{
    // With three lines, 0 to 2 replace a line and 3 appends one. An index outside this range
    // returns false without setting a message.
    if (i < 0 || i > pocetRadku()) return false;
    // The figures are computed on a copy, so a refusal leaves everything as it was.
    std::vector<RadekSkladu> radky = radky_;
    if (i == pocetRadku()) radky.push_back(r);
    else radky[size_t(i)] = r;
    if (!prijmi(hlava_, &radky, zprava)) return false;
    emit zmenen();
    return true;
}

bool TDokladSkladu::ZadejCislo(int i, PoleRadkuSkladu pole, const QString& text, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    const std::optional<Currency> c = CisloPoleSkladu(pole, text, zprava);
    if (!c) return false;
    // Works on a copy of the line, or on a blank one with the next number when appending. Only the
    // typed field changes; the other price of the pair is not recomputed here.
    RadekSkladu r = i == pocetRadku() ? RadekSkladu{} : radky_[size_t(i)];
    if (i == pocetRadku()) r.radek = dalsiCisloRadku();
    switch (pole) {
    case PoleRadkuSkladu::MNOZ: r.mnoz = *c; break;
    case PoleRadkuSkladu::CENA: r.cena = *c; break;
    case PoleRadkuSkladu::PCENA: r.pcena = *c; break;
    case PoleRadkuSkladu::PCENAD: r.pcenad = *c; break;
    }
    // The line's own amounts first: a product too large is the line's fault.
    if (!CastkyRadku(r, podminky_)) {
        zprava = textVelkyZakladRadku;
        return false;
    }
    return UlozRadek(i, r, zprava);
}

int TDokladSkladu::dalsiCisloRadku() const
{
    int posledni = 0;
    for (const RadekSkladu& x : radky_) posledni = std::max(posledni, x.radek);
    return posledni + 1;
}

void TDokladSkladu::SmazRadek(int i)
{
    // An index outside the lines is ignored, with no signal. The lines that remain keep their
    // numbers, so gaps are normal.
    if (i < 0 || i >= pocetRadku()) return;
    std::vector<RadekSkladu> radky = radky_;
    radky.erase(radky.begin() + i);
    QString zprava;
    // Fewer lines always fit where more did.
    prijmi(hlava_, &radky, zprava);
    emit zmenen();
}

// The band is chosen from the head's current totals, before the new line is among them. The line
// is then stored like any other, so the totals are recomputed with it and a refusal leaves the
// document unchanged. Each call appends another line; an earlier rounding line is not looked for.
bool TDokladSkladu::PridejZaokrouhleni(Currency castka, QString& zprava)
{
    return UlozRadek(pocetRadku(),
                     RadekZaokrouhleniSkladu(hlava_.soucty, castka, podminky_, nastaveni_.sazbyFirmy, dalsiCisloRadku()),
                     zprava);
}

} // namespace doklad
