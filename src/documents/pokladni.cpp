/*
 * Holds a cash desk document and computes its lines, VAT and totals. The free functions work on a
 * single line or a list of lines, while TPokladniDoklad owns the head and the lines. Its changing
 * methods alter the data, let prepocti derive the head's totals from the lines, and only then emit
 * zmenen, so listeners read matching figures. New code that touches the lines has to keep that
 * order.
 */
#include "documents/pokladni.h"
#include <QUuid>
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace doklad {

namespace {

int jakoCislo(const QString& s, int jinak)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : jinak;
}

} // namespace

bool HlavaPokladny::czk() const { return UpravMenu(mena) == QLatin1String("CZK"); }

// ---- rates

int TridaSazby(const QString& s1) { return jakoCislo(s1, 9); }

Currency SazbaTridy(int trida, const Sazby& s)
{
    switch (trida) {
    case 1: return s.dph1;
    case 2: return s.dph2;
    case 3: return s.dph3;
    // From here on the rates are fixed in code; only classes 1 to 3 follow the rates passed in.
    case 4: return Currency::fromInt(19);
    case 5: return Currency::fromInt(9);
    case 6: return Currency::fromInt(10);
    case 7: return Currency::fromInt(14);
    case 8: return Currency::fromInt(20);
    // Class 9, which TridaSazby gives for a blank or unreadable text, ends here with a zero rate.
    default: return {};
    }
}

Currency SazbaTypu(const QString& typDPH, const QString& s1, const Sazby& s)
{
    // The export types keep the rates of their regime whatever class the
    // firm's list gives them.
    const QString t = typDPH.trimmed();
    if (t == QLatin1String("710") || t == QLatin1String("720")) return Currency::fromInt(20);
    if (t == QLatin1String("715") || t == QLatin1String("725")) return Currency::fromInt(10);
    return SazbaTridy(TridaSazby(s1), s);
}

bool JeVyvozniTyp(const QString& typDPH)
{
    const QString t = typDPH.trimmed();
    return t == QLatin1String("710") || t == QLatin1String("715") || t == QLatin1String("720")
        || t == QLatin1String("725");
}

bool JePrenesenaDPH(const QString& typDPH)
{
    // A type that is not a number becomes 0 and so falls outside the ranges tested below.
    const int t = jakoCislo(typDPH, 0);
    return (t >= 360 && t <= 369) || t == 420 || t == 425;
}

// ---- one line

Currency OrizniNaHalere(Currency castka)
{
    // Whatever is typed below half a heller over a heller is dropped, so a
    // stray fraction never rounds an amount up.
    return Zaokrouhli(-2, castka - Currency::fromRaw(49));
}

Currency DPHRadkuPokladny(Currency kcbd, Currency sazba) { return DPHZakladu(kcbd, sazba); }

Currency KcZValut(Currency valuty, Currency kurz)
{
    // No rate yet gives no CZK amount; an amount beyond the range cannot be
    // typed into the currency column.
    if (kurz.isZero()) return {};
    return CastkaVKc(valuty, kurz, Currency::fromInt(1)).value_or(Currency());
}

CastkaSDani RozdelCastkuPokladny(Currency castka, Currency sazba) { return RozdelCastkuSDani(castka, sazba); }

void PrevezmiPolozku(RadekPokladny& r, const PolozkaPokladny& p, const NastaveniPokladny& n)
{
    r.cislo = p.cislo;
    r.popis = p.popis;
    r.kcbd = p.pcena;
    r.typDPH = p.typDPH;
    // Single-entry books take the item's posting kind, the others its account; the field not used
    // keeps its earlier content.
    if (n.jednoduche)
        r.dp = p.dp;
    else
        r.ucet = p.ucet;
    r.stred = p.stred;
    r.anal = p.anal;
    r.vykon = p.vykon;
    // The rate has to be set before the VAT below, which depends on it. An item priced 100 without
    // and 121 with VAT gives 21 directly from its two prices; the rate computes the VAT only when
    // the item has no price with VAT.
    r.sazbaDPH = SazbaTypu(p.typDPH, p.s1, n.sazby);
    if (!r.kcbd.isZero() && r.sazbaDPH > Currency())
        r.kcdph = !p.pcenad.isZero() ? p.pcenad - p.pcena : DPHRadkuPokladny(r.kcbd, r.sazbaDPH);
}

namespace {

// The VAT a single-entry book carries into its cash journal follows the
// line's VAT, except on lines outside VAT.
void dphJednoduchehoUcetnictvi(RadekPokladny& r, const NastaveniPokladny& n)
{
    if (n.jednoduche && r.typDPH.trimmed() != QLatin1String("009")) r.kcdphpd = r.kcdph;
}

} // namespace

bool ZadanaCastkaRadku(RadekPokladny& r, Currency predtim, const NastaveniPokladny& n)
{
    // Cutting comes before the comparison, so a typed fraction that disappears does not count as a
    // change. An unchanged amount returns early and thus keeps a VAT the user has corrected by
    // hand.
    r.kcbd = OrizniNaHalere(r.kcbd);
    if (r.kcbd == predtim) return false;
    r.kcdph = DPHRadkuPokladny(r.kcbd, r.sazbaDPH);
    dphJednoduchehoUcetnictvi(r, n);
    return true;
}

void ZadanaDPHRadku(RadekPokladny& r, const NastaveniPokladny& n)
{
    // The typed VAT stands as entered: the base is not recalculated from it, and only the cash
    // journal's VAT follows.
    r.kcdph = OrizniNaHalere(r.kcdph);
    dphJednoduchehoUcetnictvi(r, n);
}

void ZadaneValutyRadku(RadekPokladny& r, Currency kurz, const NastaveniPokladny& n)
{
    // The currency amount overrides any CZK base and VAT already on the line; while the rate is
    // zero, the base becomes zero too.
    r.kcbd = KcZValut(r.valuty, kurz);
    r.kcdph = DPHRadkuPokladny(r.kcbd, r.sazbaDPH);
    dphJednoduchehoUcetnictvi(r, n);
}

void ZadanyTypDPH(RadekPokladny& r, const QString& s1, const NastaveniPokladny& n)
{
    // Only the rate changes here; the line's VAT amount stays until one of the amount functions
    // computes it again.
    r.sazbaDPH = SazbaTypu(r.typDPH, s1, n.sazby);
}

RadekPokladny NovyRadekPokladny(const HlavaPokladny& h, const NastaveniPokladny& n, int radek)
{
    RadekPokladny r;
    r.radek = radek;
    r.popis = h.popis;
    r.valuty = {};
    r.kcdphpd = {};
    r.zap = QStringLiteral("N");
    if (!n.platceDPH) {
        r.typDPH = QStringLiteral("009");
        r.kcdph = {};
    } else if (!n.typBezDPH.trimmed().isEmpty()) {
        // Only proposed: the user types another type over it.
        r.typDPH = n.typBezDPH.trimmed();
        r.sazbaDPH = {};
    }
    r.novyRadek = true;
    return r;
}

bool CastkaHlavyJeRadkem(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky, const NastaveniPokladny& n)
{
    // The head's amount can stand for the lines only in CZK and with at most one line; a document
    // without lines qualifies because that line can still be made.
    if (!h.czk() || radky.size() > 1) return false;
    if (radky.empty()) return true;
    const RadekPokladny& r = radky.front();
    // A VAT payer with no type set for lines outside VAT gets an empty text here, and the test
    // below then refuses the existing line.
    const QString bezDPH = n.platceDPH ? n.typBezDPH.trimmed() : QStringLiteral("009");
    // The line must hold nothing that overwriting its amount would lose or contradict: no VAT, no
    // foreign currency and no link to an invoice.
    return !bezDPH.isEmpty() && r.typDPH.trimmed() == bezDPH && r.kcdph.isZero() && r.valuty.isZero()
           && r.typFakt.trimmed().isEmpty() && (!r.faktura || *r.faktura == 0);
}

void CastkaHlavyDoRadku(RadekPokladny& r, Currency castka)
{
    r.kcbd = OrizniNaHalere(castka);
    r.kcdph = {};
    r.kcdphpd = {};
    r.valuty = {};
}

// The base alone decides: a line with VAT but a zero base is not valid, and UlozRadek refuses it.
bool PlatnyRadek(const RadekPokladny& r) { return !r.kcbd.isZero(); }

// Fills only blank fields, so a line saved again keeps the guid it got the first time.
void DoplnPriUlozeni(RadekPokladny& r)
{
    if (r.ucet.trimmed().isEmpty()) r.ucet = QStringLiteral("000000");
    if (r.zap.trimmed().isEmpty()) r.zap = QStringLiteral("N");
    if (r.guid.trimmed().isEmpty()) r.guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// ---- the head

SouctyPokladny SpoctiSoucty(const std::vector<RadekPokladny>& radky)
{
    SouctyPokladny s;
    for (const RadekPokladny& r : radky) {
        // The head's amount includes VAT, whereas `kcbd` below sums the bases alone.
        s.castka += r.kcbd + r.kcdph;
        s.castkaDPH += r.kcdph;
        s.valutyC += r.valuty;
        s.kcbd += r.kcbd;
    }
    return s;
}

std::optional<RadekPokladny> RadekZaokrouhleniPokladny(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky,
                                                       bool zaokrouhlit, const NastaveniPokladny& n)
{
    if (!zaokrouhlit || !h.czk()) return std::nullopt;
    const Currency castka = SpoctiSoucty(radky).castka;
    // A total of 123.40 needs a line of -0.40 and one of 123.60 a line of 0.40; a whole total
    // needs none.
    const Currency rozdil = Zaokrouhli(0, castka) - castka;
    if (rozdil.isZero()) return std::nullopt;
    RadekPokladny r = NovyRadekPokladny(h, n, int(radky.size()) + 1);
    r.cislo = QStringLiteral("ZAOK");
    r.popis = QStringLiteral("aut.zaokruhlení");
    // Replaces the type NovyRadekPokladny may have proposed. With no rate and no VAT, the rounding
    // line moves the total but not the document's VAT.
    r.typDPH = QStringLiteral("009");
    r.sazbaDPH = {};
    r.kcbd = rozdil;
    r.kcdph = {};
    r.stred = n.stredZaok;
    r.anal = n.analZaok;
    r.vykon = n.vykonZaok;
    if (n.zakZaok != 0) r.zakazka = n.zakZaok;
    r.ucet = n.ucetZaok;
    // PridejZaokrouhleni appends this line without going through UlozRadek, so the blank fields
    // have to be filled here.
    DoplnPriUlozeni(r);
    return r;
}

// ---- the document

TPokladniDoklad::TPokladniDoklad(const NastaveniPokladny& n, QObject* parent) : QObject(parent), nastaveni_(n) {}

void TPokladniDoklad::Nacti(const HlavaPokladny& h, const std::vector<RadekPokladny>& radky)
{
    hlava_ = h;
    radky_ = radky;
    prepocti();
    emit zmenen();
}

void TPokladniDoklad::NastavHlavu(const HlavaPokladny& h)
{
    hlava_ = h;
    // Totals that come in with the new head are replaced by the sums of the lines already held.
    prepocti();
    emit zmenen();
}

bool TPokladniDoklad::UlozRadek(int i, const RadekPokladny& r)
{
    // An index equal to the number of lines is allowed and means append; anything beyond it is
    // refused, as is a line with a zero base.
    if (i < 0 || i > pocetRadku() || !PlatnyRadek(r)) return false;
    // The defaults go into a copy, so the caller's line does not receive the generated guid.
    RadekPokladny ulozeny = r;
    DoplnPriUlozeni(ulozeny);
    if (i == pocetRadku()) {
        if (ulozeny.radek <= 0) ulozeny.radek = pocetRadku() + 1;
        radky_.push_back(ulozeny);
    } else {
        radky_[size_t(i)] = ulozeny;
    }
    // One export line is enough to mark the whole document; saving a line of another type leaves
    // the mark alone.
    if (JeVyvozniTyp(ulozeny.typDPH)) hlava_.vyvozTyp = QStringLiteral("71");
    prepocti();
    emit zmenen();
    return true;
}

void TPokladniDoklad::SmazRadek(int i)
{
    if (i < 0 || i >= pocetRadku()) return;
    radky_.erase(radky_.begin() + i);
    prepocti();
    emit zmenen();
}

void TPokladniDoklad::PrepoctiDPH(int i)
{
    if (i < 0 || i >= pocetRadku()) return;
    RadekPokladny& r = radky_[size_t(i)];
    // Takes the line's base as an amount that still includes VAT and replaces it with the base
    // part. A second call would split the already reduced amount again, so it must run once per
    // entered amount.
    const CastkaSDani d = RozdelCastkuPokladny(r.kcbd, r.sazbaDPH);
    r.kcbd = d.zaklad;
    r.kcdph = d.dph;
    if (nastaveni_.jednoduche) r.kcdphpd = d.dph;
    prepocti();
    emit zmenen();
}

bool TPokladniDoklad::PridejZaokrouhleni(bool zaokrouhlit)
{
    // The line added here makes the total whole, so calling again straight away finds no
    // difference and returns false.
    std::optional<RadekPokladny> r = RadekZaokrouhleniPokladny(hlava_, radky_, zaokrouhlit, nastaveni_);
    if (!r) return false;
    r->radek = pocetRadku() + 1;
    radky_.push_back(*r);
    prepocti();
    emit zmenen();
    return true;
}

void TPokladniDoklad::prepocti()
{
    const SouctyPokladny s = SpoctiSoucty(radky_);
    hlava_.castka = s.castka;
    hlava_.castkaDPH = s.castkaDPH;
    hlava_.valutyC = s.valutyC;
    // A head without a description is described by its first line.
    if (hlava_.popis.trimmed().isEmpty() && !radky_.empty()) hlava_.popis = radky_.front().popis;
}

} // namespace doklad
