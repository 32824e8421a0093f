/*
 * Works out new prices for the lines of a stock document from one chosen operation, without
 * storing them. ChybaVolby turns the typed text into a number and checks its range; PrecenRadky
 * does not check it again. It hands a spread amount to rozpocitejCastkuPsk, which needs the sum of
 * the lines before it can price one, adds up the goods itself for a total discount, and takes
 * other choices line by line through novaCenaPsk. Each result sits at the index of its input line,
 * and an empty field in it means no change.
 */
#include "documents/sklad/preceneniskladu.h"
#include "shared/text/rounding.h"

namespace doklad {

namespace {

const Currency k100Psk = Currency::fromInt(100);

bool sluzbaPsk(const RadekPreceneni& r) { return r.typ1.trimmed() == QLatin1String("3"); }

// Text that is empty or no number counts as 9, so it fails the "at most 2" tests of zboziPsk and a
// line with an unfilled kind is not taken for goods.
int cislo9Psk(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 9;
}

// Goods and materials: kind and type 1 at most 2.
bool zboziPsk(const RadekPreceneni& r) { return cislo9Psk(r.druh) <= 2 && cislo9Psk(r.typ1) <= 2; }

Currency hodnotaPsk(const RadekPreceneni& r, Currency cena)
{
    const Currency v = r.mnoz * cena;
    return (r.procenta ? Currency::mulDiv(v, 1, 100) : v).rounded(rounding::Hellers);
}

// A class other than these three, an empty one included, gives a zero rate, which the OSS choice
// then writes to the line.
Currency sazbaTridyPsk(const QString& typD, const VolbaPreceneni& v)
{
    const QString t = typD.trimmed();
    return t == QLatin1String("1") ? v.dph1 : t == QLatin1String("2") ? v.dph2 : t == QLatin1String("8") ? v.dph3 : Currency();
}

// A price including VAT follows a changed rate; one without VAT stays.
Currency cenaPriSazbePsk(Currency p, Currency stara, Currency nova, bool sDPH)
{
    // The zero test keeps a rate of -100 % out of the division below. Example: 121 at 21 % moved
    // to 12 % gives 121 × 112 / 121 = 112.
    if (!sDPH || stara == nova || (k100Psk + stara).isZero()) return p;
    return Zaokrouhli(-2, Currency::mulDiv(p, (k100Psk + nova).raw(), (k100Psk + stara).raw()));
}

// The new price of one line for every choice but the spread; none when the
// choice leaves the line's price alone.
std::optional<Currency> novaCenaPsk(const RadekPreceneni& r, const VolbaPreceneni& v, ZmenaRadku& z, size_t i)
{
    using namespace volbaceny;
    const Currency p = r.cena;
    switch (v.vysledek) {
    case Koeficient: return p * v.v;
    case Procenta: return Currency::mulDiv(p, (k100Psk - v.v).raw(), k100Psk.raw());
    case Kurz:
        if (v.doRezimu) z.typDPH = v.typDPHDokladu;
        if (v.v.isZero()) return std::nullopt;
        // A receipt multiplies and a sale divides; prevracene swaps the two. At a rate of 25 a
        // price of 100 becomes 2500 on a receipt and 4 on a sale.
        return (v.nakupni != v.prevracene) ? p * v.v : p / v.v;
    case Sleva:
        z.proc = v.v;
        return Currency::mulDiv(p, (k100Psk - v.v).raw(), k100Psk.raw());
    case BezDPH: return Zaokrouhli(-2, Currency::mulDiv(p, k100Psk.raw(), (k100Psk + r.sazba).raw()));
    case Snizena:
    case DruhaSnizena: {
        const bool snizena = v.vysledek == Snizena;
        const Currency nova = snizena ? v.dph1 : v.dph3;
        z.typD = QLatin1String(snizena ? "1" : "8");
        z.typDPH = QLatin1String(snizena ? "215" : "218");
        z.sazba = nova;
        const Currency c = cenaPriSazbePsk(p, r.sazba, nova, v.cenySDPH);
        // An unchanged price goes back as none, otherwise PrecenRadky would still round it and
        // could alter it.
        return c == p ? std::nullopt : std::optional<Currency>(c);
    }
    case Paragraf92a:
        z.typDPH = r.typD.trimmed() == QLatin1String("1") ? QStringLiteral("425") : QStringLiteral("420");
        return std::nullopt;
    case DodaniEU:
    case Vyvoz:
    case SluzbyEU:
    case OstatniOsvob:
    case MimoDPH: z.typDPH = v.typDPHDokladu; return std::nullopt;
    case OSS: {
        z.typDPH = v.typDPHDokladu;
        const Currency nova = sazbaTridyPsk(r.typD, v);
        z.sazba = nova;
        const Currency c = cenaPriSazbePsk(p, r.sazba, nova, v.cenySDPH);
        return c == p ? std::nullopt : std::optional<Currency>(c);
    }
    case PuvodniCeny: return r.puvodniCena;
    case PrirazkaPrumer:
    case PrirazkaPosledni: {
        if (!zboziPsk(r)) return std::nullopt;
        const Currency zaklad = v.vysledek == PrirazkaPrumer ? r.prumCena : r.nakupniCena;
        Currency c = Zaokrouhli(-2, Currency::mulDiv(zaklad, (k100Psk + v.v).raw(), k100Psk.raw()));
        // VAT comes on top of the marked-up price: 80 with a markup of 25 % gives 100, and 121 at
        // a rate of 21 %.
        if (v.cenySDPH) c = Zaokrouhli(-2, Currency::mulDiv(c, (k100Psk + r.sazba).raw(), k100Psk.raw()));
        return c;
    }
    case JednaPolozka:
        if (int(i) == v.jednaPolozka || r.vybrany) return p + v.v;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// "Přepočíst částkou": each line's price grows by its part of the amount in
// proportion to its value; the last line it is spread over takes the rest.
void rozpocitejCastkuPsk(const std::vector<RadekPreceneni>& radky, const VolbaPreceneni& v, VysledekPreceneni& out)
{
    const size_t n = radky.size();
    Currency soucet;
    std::optional<size_t> posledni;
    for (size_t i = 0; i < n; ++i) {
        const RadekPreceneni& r = radky[i];
        if (!r.vybrany || sluzbaPsk(r)) continue;
        soucet += hodnotaPsk(r, r.cena);
        // The line that takes the rest divides it by its quantity, so a line of no quantity cannot
        // be the one.
        if (!r.mnoz.isZero()) posledni = i;
    }
    if (v.v.isZero()) return;
    Currency zbytek = v.v;
    if (!posledni || soucet.isZero()) {
        // Services alone (or goods worth nothing): the amount on the last line.
        for (size_t i = n; i-- > 0;)
            if (radky[i].vybrany && !radky[i].mnoz.isZero()) {
                out.radky[i].cena = radky[i].cena + zbytek / radky[i].mnoz;
                return;
            }
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const RadekPreceneni& r = radky[i];
        if (!r.vybrany || sluzbaPsk(r)) continue;
        Currency nova;
        if (i == *posledni) {
            nova = r.cena + zbytek / r.mnoz;
        } else {
            const Currency delta = Zaokrouhli(-3, Currency::mulDiv(r.cena, v.v.raw(), soucet.raw()));
            nova = r.cena + delta;
            if (v.zaokrouhli) nova = v.zaokrouhli(nova);
        }
        // Takes off what the line really gained after rounding, so the error moves on to the last
        // line. Example: 10 spread over 1 × 100 and 2 × 100, prices kept to two decimals: the
        // first becomes 103.33, 6.67 remains, the last becomes 100 + 6.67 / 2 = 103.335, and the
        // total rises from 300 to exactly 310.
        zbytek -= r.mnoz * (nova - r.cena);
        out.radky[i].cena = nova;
    }
}

} // namespace

bool MeniRadkyDokladu(int v)
{
    return (v >= 21 && v <= 29) || (v >= 31 && v <= 36) || v == 41 || v == 51 || v == 56 || v == 57 || v == 68
           || v == 93;
}

QString ChybaVolby(int vysledek, const QString& text, Currency& hodnota)
{
    using namespace volbaceny;
    const bool kladne = vysledek == Koeficient || vysledek == Kurz || vysledek == CiziMena || vysledek == Prevracene;
    const bool procento = vysledek == Procenta || vysledek == Sleva || vysledek == CelkovaSleva;
    const bool castka = vysledek == Castka || vysledek == JednaPolozka;
    const bool prirazka = vysledek == PrirazkaPrumer || vysledek == PrirazkaPosledni;
    if (!kladne && !procento && !castka && !prirazka) return QString();
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    const std::optional<Currency> c = Currency::parse(t.replace(QLatin1Char(','), QLatin1Char('.')));
    if (!c) return QString::fromUtf8("Zadaná hodnota \"%1\" není číslo !").arg(text.trimmed());
    // Filled before the range checks, so it holds a refused number too; it stays untouched when
    // the text is no number or the choice takes none.
    hodnota = *c;
    if (kladne && *c <= Currency())
        return QString::fromUtf8(vysledek == Koeficient ? "Koeficient musí být větší než nula !"
                                                        : "Kurz musí být větší než nula !");
    if (procento && (*c < Currency() || *c > k100Psk)) return QString::fromUtf8("Procento slevy musí být od 0 do 100 !");
    if (castka && c->isZero()) return QString::fromUtf8("Částka nesmí být nulová !");
    if (prirazka && *c <= -k100Psk) return QString::fromUtf8("Přirážka musí být větší než -100 % !");
    return QString();
}

VysledekPreceneni PrecenRadky(const std::vector<RadekPreceneni>& radky, const VolbaPreceneni& v)
{
    using namespace volbaceny;
    VysledekPreceneni out;
    out.radky.resize(radky.size());
    if (v.vysledek == Castka) {
        rozpocitejCastkuPsk(radky, v, out);
        return out;
    }
    for (size_t i = 0; i < radky.size(); ++i) {
        const RadekPreceneni& r = radky[i];
        const bool jedna = v.vysledek == JednaPolozka && int(i) == v.jednaPolozka;
        if (!r.vybrany && !jedna) continue;
        if (v.vysledek == CelkovaSleva) {
            if (zboziPsk(r)) out.zbozi += (r.mnoz * r.cena).rounded(rounding::Hellers);
            continue;
        }
        ZmenaRadku& z = out.radky[i];
        std::optional<Currency> c = novaCenaPsk(r, v, z, i);
        // Rounding comes before the comparison below, so a price that rounds back to the old one
        // counts as unchanged. Original prices skip it and return exactly as they were taken in.
        if (c && v.zaokrouhli && v.vysledek != PuvodniCeny) c = v.zaokrouhli(*c);
        if (c && *c != r.cena) z.cena = c;
    }
    return out;
}

} // namespace doklad
