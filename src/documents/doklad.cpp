#include "documents/doklad.h"
#include <algorithm>
#include "documents/bufferdokladu.h"
#include "documents/obchod/vstupradku.h"
#include "documents/pravidlafp.h"

namespace doklad {

SloupceDokladu::SloupceDokladu(std::shared_ptr<const Jmena> jmena, std::vector<QVariant> hodnoty)
    : jmena_(std::move(jmena)), hodnoty_(std::make_shared<std::vector<QVariant>>(std::move(hodnoty)))
{
    if (!jmena_) {
        hodnoty_.reset();
        return;
    }
    // Every name reads a value, a null where the row has none.
    int nejvyssi = -1;
    for (const auto& [jmeno, i] : *jmena_) nejvyssi = std::max(nejvyssi, i);
    if (int(hodnoty_->size()) <= nejvyssi) hodnoty_->resize(size_t(nejvyssi) + 1);
}

int SloupceDokladu::poradi(const QString& jmeno) const
{
    const auto it = std::lower_bound(jmena_->cbegin(), jmena_->cend(), jmeno,
                                     [](const std::pair<QString, int>& a, const QString& b) { return a.first < b; });
    return it != jmena_->cend() && it->first == jmeno ? int(it - jmena_->cbegin()) : -1;
}

SloupceDokladu::const_iterator SloupceDokladu::constFind(const QString& jmeno) const
{
    if (!jmena_) return {this, 0, mapa_.constFind(jmeno)};
    const int i = poradi(jmeno);
    if (i >= 0) return {this, size_t(i), mapa_.lowerBound(jmeno)};
    const auto m = mapa_.constFind(jmeno);
    if (m == mapa_.cend()) return cend();
    // The row's names before it come first.
    const auto dalsi = std::lower_bound(jmena_->cbegin(), jmena_->cend(), jmeno,
                                        [](const std::pair<QString, int>& a, const QString& b) { return a.first < b; });
    return {this, size_t(dalsi - jmena_->cbegin()), m};
}

QVariant SloupceDokladu::value(const QString& jmeno, const QVariant& jinak) const
{
    if (jmena_) {
        const int i = poradi(jmeno);
        if (i >= 0) return (*hodnoty_)[size_t((*jmena_)[size_t(i)].second)];
    }
    return mapa_.value(jmeno, jinak);
}

void SloupceDokladu::naMapu()
{
    if (!jmena_) return;
    mapa_ = toMap();
    jmena_.reset();
    hodnoty_.reset();
}

void SloupceDokladu::insert(const QString& jmeno, const QVariant& hodnota)
{
    if (jmena_) {
        const int i = poradi(jmeno);
        if (i >= 0) {
            // The copies sharing the values keep theirs.
            if (hodnoty_.use_count() > 1) hodnoty_ = std::make_shared<std::vector<QVariant>>(*hodnoty_);
            (*hodnoty_)[size_t((*jmena_)[size_t(i)].second)] = hodnota;
            return;
        }
    }
    mapa_.insert(jmeno, hodnota);
}

int SloupceDokladu::remove(const QString& jmeno)
{
    if (jmena_ && poradi(jmeno) >= 0) naMapu();
    return int(mapa_.remove(jmeno));
}

QStringList SloupceDokladu::keys() const
{
    if (!jmena_) return mapa_.keys();
    QStringList k;
    k.reserve(size());
    for (auto it = cbegin(); it != cend(); ++it) k.append(it.key());
    return k;
}

QVariantMap SloupceDokladu::toMap() const
{
    if (!jmena_) return mapa_;
    QVariantMap m;
    for (auto it = cbegin(); it != cend(); ++it) m.insert(m.cend(), it.key(), it.value());
    return m;
}

bool SloupceDokladu::operator==(const SloupceDokladu& o) const
{
    if (jmena_ && jmena_ == o.jmena_) {
        if (mapa_ != o.mapa_) return false;
        if (hodnoty_ == o.hodnoty_) return true;
        for (const auto& p : *jmena_)
            if ((*hodnoty_)[size_t(p.second)] != (*o.hodnoty_)[size_t(p.second)]) return false;
        return true;
    }
    if (!jmena_ && !o.jmena_) return mapa_ == o.mapa_;
    if (size() != o.size()) return false;
    for (auto a = cbegin(), b = o.cbegin(); a != cend(); ++a, ++b)
        if (a.key() != b.key() || *a != *b) return false;
    return true;
}

namespace {

Currency& poleRadku(RadekDokladu& r, PoleRadku p)
{
    switch (p) {
    case PoleRadku::MNOZ: return r.mnoz;
    case PoleRadku::PCENA: return r.pcena;
    case PoleRadku::PCENAD: return r.pcenad;
    case PoleRadku::KCBD: return r.kcbd;
    case PoleRadku::KCDPH: return r.kcdph;
    case PoleRadku::SAZBADPH: break;
    }
    return r.sazbaDPH;
}

// The column name and the caption a message names the field by.
std::pair<const char*, const char*> jmenoPole(PoleRadku p)
{
    switch (p) {
    case PoleRadku::MNOZ: return {"MNOZ", "Množství"};
    case PoleRadku::PCENA: return {"PCENA", "Cena"};
    case PoleRadku::PCENAD: return {"PCENAD", "Cena s DPH"};
    case PoleRadku::KCBD: return {"KCBD", "Základ"};
    case PoleRadku::KCDPH: return {"KCDPH", "DPH"};
    case PoleRadku::SAZBADPH: break;
    }
    return {"SAZBADPH", "Sazba DPH"};
}

bool prilisVelka(Currency c) { return (c.raw() < 0 ? -c.raw() : c.raw()) >= MezCastky; }

// The VAT of a line at its rate: what the split of its amount with VAT
// leaves over the base (so base and VAT add up to what the customer pays),
// else the VAT of the base.
Currency dphRadku(const RadekDokladu& r)
{
    if (const std::optional<Currency> brutto = CastkaSDaniRadku(r)) return *brutto - r.kcbd;
    return DPHZakladu(r.kcbd, r.sazbaDPH);
}

std::vector<RadekPasma> radkyPasem(const std::vector<RadekDokladu>& radky)
{
    std::vector<RadekPasma> vstup;
    vstup.reserve(radky.size());
    for (const RadekDokladu& r : radky) vstup.push_back({r.typDPH, r.kcbd, r.cislo, r.poznamka2, CastkaSDaniRadku(r)});
    return vstup;
}

// What a change of field `pole` makes of a line's pricing: its price with VAT
// typed, or a quantity or rate changed on a line priced with VAT, splits the
// amount with VAT again; a price without VAT typed over a line priced with VAT
// (not the unit price its split gave) prices it without VAT; anything else
// leaves the pricing as it is.
enum class RadekSDani { Beze, Rozdelit, BezDane };

RadekSDani RadekPoZmene(const RadekDokladu& pred, const RadekDokladu& po, PoleRadku pole, bool bylaSDani)
{
    if (pole == PoleRadku::PCENAD) return po.pcenad.isZero() ? RadekSDani::Beze : RadekSDani::Rozdelit;
    if (!bylaSDani) return RadekSDani::Beze;
    if (pole == PoleRadku::MNOZ || pole == PoleRadku::SAZBADPH) return RadekSDani::Rozdelit;
    if (pole == PoleRadku::PCENA) {
        // Leaving the price cell of such a line without a change keeps it as it is.
        const std::optional<RozdelenyRadek> s = RozdelDPHRadku(pred.mnoz, pred.pcenad, pred.mj, pred.sazbaDPH);
        return s && s->pcena == po.pcena ? RadekSDani::Rozdelit : RadekSDani::BezDane;
    }
    return RadekSDani::Beze;
}

// The line's quantity × price with VAT split into base and VAT, the unit
// price from the base (RozdelDPHRadku); without quantity the unit price is
// the price with VAT less its VAT and the line has no amount. False when the
// amount would leave an amount's range.
bool RozdelRadekSDani(RadekDokladu& r, int desetinnychCena)
{
    if (r.mnoz.isZero()) {
        r.pcena = CenaBezDane(r.pcenad, r.sazbaDPH, NaDesetinna(std::clamp(desetinnychCena, 0, 4))).value_or(r.pcena);
        r.kcbd = Currency();
        if (r.vypKoef == 0) r.kcdph = Currency();
        return true;
    }
    const std::optional<RozdelenyRadek> s = RozdelDPHRadku(r.mnoz, r.pcenad, r.mj, r.sazbaDPH);
    if (!s) return false;
    r.kcbd = s->kcbd;
    r.pcena = s->pcena;
    if (r.vypKoef == 0) r.kcdph = s->kcdph;
    return true;
}

} // namespace

std::optional<Currency> CastkaSDaniRadku(const RadekDokladu& r)
{
    if (r.pcenad.isZero() || r.sazbaDPH <= Currency()) return std::nullopt;
    const std::optional<Currency> brutto = ZakladRadku(r.mnoz, r.pcenad, r.mj);
    if (!brutto) return std::nullopt;
    const CastkaSDani s = RozdelCastkuSDani(*brutto, r.sazbaDPH);
    if (s.zaklad != r.kcbd) return std::nullopt;
    // A line whose base is also quantity × price without VAT, with the VAT of
    // that base, reads the same either way: it stays a line priced without
    // VAT, so a band of such lines keeps the VAT of its bases' sum.
    const std::optional<Currency> netto = ZakladRadku(r.mnoz, r.pcena, r.mj);
    if (netto && *netto == r.kcbd && DPHZakladu(r.kcbd, r.sazbaDPH) == s.dph) return std::nullopt;
    return brutto;
}

Dokonceni DoplnRadek(RadekDokladu& r, const NastaveniDokladu& n, QString& zprava)
{
    if (r.popis.trimmed().isEmpty()) return Dokonceni::Zahodit;
    Currency kcbd = r.kcbd;
    if (!n.zapisCelk) {
        const std::optional<Currency> z = ZakladRadku(r.mnoz, r.pcena, r.mj);
        if (!z) {
            zprava = textVelkyZaklad;
            return Dokonceni::Odmitnout;
        }
        // A line split from its amount with VAT keeps the base the split gave.
        if (!CastkaSDaniRadku(r)) kcbd = *z;
    } else if (prilisVelka(kcbd)) {
        zprava = textVelkyZaklad;
        return Dokonceni::Odmitnout;
    }
    // PUVPCENA keeps the first price the line had; an empty account is the default one.
    const QVariant puv = r.ostatni.value(QStringLiteral("PUVPCENA"));
    if (!puv.isValid() || puv.isNull() || puv.value<Currency>().isZero())
        r.ostatni.insert(QStringLiteral("PUVPCENA"), QVariant::fromValue(r.pcena));
    if (r.ostatni.value(QStringLiteral("UCET")).toString().trimmed().isEmpty())
        r.ostatni.insert(QStringLiteral("UCET"), QStringLiteral("000000"));
    r.kcbd = kcbd;
    if (r.kcdph.isZero() && r.sazbaDPH > Currency() && r.vypKoef == 0) r.kcdph = dphRadku(r);
    return Dokonceni::Hotovo;
}

bool PrepoctiHlavu(HlavaDokladu& h, const std::vector<RadekDokladu>& radky, const NastaveniDokladu& n,
                   bool& fakturaceDL, QString& zprava)
{
    const std::optional<Pasma> p = SpoctiPasma(radkyPasem(radky), h.sazby);
    if (!p) {
        zprava = textVelkySoucet;
        return false;
    }
    const bool cizi = h.cizi();
    const Currency faktCelk = ZaokrouhliCelek(p->soucet, cizi ? n.zaokrouhleniCM : n.zaokrouhleni, cizi);
    const std::optional<Currency> kcCelc = CelkemKc(faktCelk, h.kurz, h.koefKurzu);
    if (!kcCelc) {
        zprava = textVelkySoucet;
        return false;
    }
    SouctyHlavy& s = h.soucty;
    s.kcnd = p->zaklad(Sloupec::KCND);
    s.kcbd10 = p->zaklad(Sloupec::KCBD10);
    s.kcbd11 = p->zaklad(Sloupec::KCBD11);
    s.kcbd12 = p->zaklad(Sloupec::KCBD12);
    s.kcbd13 = p->zaklad(Sloupec::KCBD13);
    s.kcbd14 = p->zaklad(Sloupec::KCBD14);
    s.kcbd1 = p->zaklad(Sloupec::KCBD1);
    s.kcbd2 = p->zaklad(Sloupec::KCBD2);
    s.kcbd3 = p->zaklad(Sloupec::KCBD3);
    s.kcdph1 = p->kcdph1;
    s.kcdph2 = p->kcdph2;
    s.kcdph3 = p->kcdph3;
    s.faktCelk = faktCelk;
    SectiHlavicku(s);
    h.vyvozTyp = p->vyvozTyp;
    h.kcCelc = *kcCelc;
    fakturaceDL = p->fakturaceDL;
    return true;
}

bool PrepoctiHlavuFP(HlavaDokladu& h, const std::vector<RadekDokladu>& radky,
                     const std::function<int(const RadekDokladu&)>& trida, bool& par92, QString& zprava)
{
    std::vector<RadekFP> vstup;
    vstup.reserve(radky.size());
    for (const RadekDokladu& r : radky) vstup.push_back({trida ? trida(r) : 0, r.typDPH, r.kcbd, r.kcdph});
    const std::optional<SouctyFP> s = SpoctiFakturuPrijatou(vstup, h.kurz, h.koefKurzu);
    if (!s) {
        zprava = textVelkySoucet;
        return false;
    }
    SouctyHlavy& c = h.soucty;
    c = {};
    c.kcnd = s->kcnd;
    c.kcbd1 = s->kcbd1;
    c.kcbd2 = s->kcbd2;
    c.kcbd3 = s->kcbd3;
    c.kcdph1 = s->kcdph1;
    c.kcdph2 = s->kcdph2;
    c.kcdph3 = s->kcdph3;
    c.faktCelk = s->faktCelk;
    c.kccel1 = s->kccel1;
    c.kccel2 = s->kccel2;
    c.kccel3 = s->kccel3;
    c.kcbd = s->kcbd;
    c.kcdph = s->kcdph;
    c.kcdcel = s->kcdcel;
    c.kcbdcel = s->kcbdcel;
    c.kccel = s->kccel;
    c.kczaok = s->kczaok;
    h.kcCelc = s->kcCelc;
    h.ostatni.insert(QStringLiteral("KCBD0"), QVariant::fromValue(s->kcbd0));
    par92 = s->par92;
    return true;
}

bool HlavaJeSouctemRadku(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, QString& zprava)
{
    if (radky.empty()) return true;
    const std::optional<Pasma> p = SpoctiPasma(radkyPasem(radky), h.sazby);
    const SouctyHlavy& s = h.soucty;
    const auto shoda = [&] {
        if (!p) return false;
        const std::pair<Currency, Sloupec> zaklady[] = {
            {s.kcbd10, Sloupec::KCBD10}, {s.kcbd11, Sloupec::KCBD11}, {s.kcbd12, Sloupec::KCBD12},
            {s.kcbd13, Sloupec::KCBD13}, {s.kcbd14, Sloupec::KCBD14}, {s.kcbd1, Sloupec::KCBD1},
            {s.kcbd2, Sloupec::KCBD2},   {s.kcbd3, Sloupec::KCBD3}};
        for (const auto& [hlava, sloupec] : zaklady)
            if (hlava != p->zaklad(sloupec)) return false;
        const Currency zbytek = s.kcnd - p->zaklad(Sloupec::KCND);
        if (zbytek.isZero()) return true;
        // What rounding is left goes into KCND when no band has VAT.
        const bool bezDane = s.kcdph1.isZero() && s.kcdph2.isZero() && s.kcdph3.isZero();
        return bezDane && (zbytek.raw() < 0 ? -zbytek.raw() : zbytek.raw()) < Currency::fromInt(1).raw();
    };
    if (shoda()) return true;
    zprava = textHlavaNeniSouctemRadku;
    return false;
}

RadekDokladu RadekZaokrouhleni(const HlavaDokladu& h, Currency a, const NastaveniDokladu& n, int radek)
{
    const PasmoZaokrouhleni pasmo = PasmoZaokrouhleniHlavy(h.soucty, n.sazbyFirmy);
    const CastkaSDani s = RozdelCastkuSDani(a, pasmo.sazba);
    RadekDokladu r;
    r.radek = radek;
    r.druh = QStringLiteral("9");
    r.cislo = QStringLiteral("ZAOK");
    r.popis = QStringLiteral("zaokrouhlení");
    r.mj = QStringLiteral("ks");
    r.typDPH = pasmo.typDPH;
    r.sazbaDPH = pasmo.sazba;
    r.mnoz = Currency::fromInt(1);
    r.pcena = s.zaklad;
    r.pcenad = a;
    r.kcbd = s.zaklad;
    r.kcdph = s.dph;
    r.ostatni = {
        {QStringLiteral("NAZEV"), QString()},
        {QStringLiteral("STRED"), n.stredZaok},
        {QStringLiteral("ANAL"), n.analZaok},
        {QStringLiteral("VYKON"), n.vykonZaok},
        {QStringLiteral("ZAKAZKA"), qlonglong(n.zakZaok)},
        {QStringLiteral("UCET"), n.ucetZaok},
        {QStringLiteral("DP"), QStringLiteral("60")},
        {QStringLiteral("TISKPARAM"), QStringLiteral("0000000000")},
    };
    return r;
}

TDoklad::TDoklad(const NastaveniDokladu& n, QObject* parent) : QObject(parent), nastaveni_(n) {}

void TDoklad::Nacti(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, bool prepocitat, bool odvodit)
{
    hlava_ = h;
    radky_ = radky;
    rad2_ = 0;
    for (const RadekDokladu& r : radky_) rad2_ = std::max(rad2_, r.radek);
    if (prepocitat) {
        QString zprava;
        prepocitej(hlava_, radky_, fakturaceDL_, par92_, zprava);
    } else if (odvodit && nastaveni_.prijataFaktura) {
        SouctyFP s;
        const SouctyHlavy& c = hlava_.soucty;
        s.kcnd = c.kcnd;
        s.kcbd0 = CastkaZBufferu(hlava_.ostatni.value(QStringLiteral("KCBD0")));
        s.kcbd1 = c.kcbd1, s.kcbd2 = c.kcbd2, s.kcbd3 = c.kcbd3;
        s.kcdph1 = c.kcdph1, s.kcdph2 = c.kcdph2, s.kcdph3 = c.kcdph3;
        s.kcCelc = hlava_.kcCelc;
        SectiFakturuPrijatou(s);
        SouctyHlavy& d = hlava_.soucty;
        d.kccel1 = s.kccel1, d.kccel2 = s.kccel2, d.kccel3 = s.kccel3;
        d.kcbd = s.kcbd, d.kcdph = s.kcdph, d.kcdcel = s.kcdcel, d.kcbdcel = s.kcbdcel, d.kccel = s.kccel, d.kczaok = s.kczaok;
    } else if (odvodit) {
        SectiHlavicku(hlava_.soucty);
    }
    emit zmenen();
}

void TDoklad::PrevezmiHlavu(const HlavaDokladu& h)
{
    hlava_.mena = h.mena;
    hlava_.kurz = h.kurz;
    hlava_.koefKurzu = h.koefKurzu;
    hlava_.sazby = h.sazby;
    hlava_.ostatni = h.ostatni;
}

void TDoklad::PrevezmiKurzASazby(const HlavaDokladu& h)
{
    hlava_.mena = h.mena;
    hlava_.kurz = h.kurz;
    hlava_.koefKurzu = h.koefKurzu;
    hlava_.sazby = h.sazby;
}

bool TDoklad::prijmi(HlavaDokladu h, std::vector<RadekDokladu>* radky, QString& zprava)
{
    bool dl = false, p92 = false;
    if (!prepocitej(h, radky ? *radky : radky_, dl, p92, zprava)) return false;
    hlava_ = std::move(h);
    if (radky) radky_ = std::move(*radky);
    fakturaceDL_ = dl;
    par92_ = p92;
    return true;
}

bool TDoklad::prepocitej(HlavaDokladu& h, const std::vector<RadekDokladu>& radky, bool& dl, bool& par92, QString& zprava) const
{
    if (nastaveni_.prijataFaktura) return PrepoctiHlavuFP(h, radky, tridaRadku, par92, zprava);
    return PrepoctiHlavu(h, radky, nastaveni_, dl, zprava);
}

bool TDoklad::KontrolaZapisu(QString& zprava) const
{
    if (!nastaveni_.prijataFaktura) return HlavaJeSouctemRadku(hlava_, radky_, zprava);
    // The head's amounts of a received invoice are what its lines sum to.
    HlavaDokladu h = hlava_;
    bool p92 = false;
    if (!PrepoctiHlavuFP(h, radky_, tridaRadku, p92, zprava)) return false;
    const SouctyHlavy &a = hlava_.soucty, &b = h.soucty;
    const bool shoda = a.kcnd == b.kcnd && a.kcbd1 == b.kcbd1 && a.kcbd2 == b.kcbd2 && a.kcbd3 == b.kcbd3
                       && a.kcdph1 == b.kcdph1 && a.kcdph2 == b.kcdph2 && a.kcdph3 == b.kcdph3
                       && CastkaZBufferu(hlava_.ostatni.value(QStringLiteral("KCBD0")))
                              == CastkaZBufferu(h.ostatni.value(QStringLiteral("KCBD0")));
    if (shoda) return true;
    zprava = textHlavaNeniSouctemRadku;
    return false;
}

bool TDoklad::NactiRadky(const HlavaDokladu& h, const std::vector<RadekDokladu>& radky, QString& zprava)
{
    std::vector<RadekDokladu> nove = radky;
    if (!prijmi(h, &nove, zprava)) return false;
    rad2_ = 0;
    for (const RadekDokladu& r : radky_) rad2_ = std::max(rad2_, r.radek);
    emit zmenen();
    return true;
}

void TDoklad::NastavPasma(const SouctyHlavy& s)
{
    hlava_.soucty = s;
    SectiHlavicku(hlava_.soucty);
    emit zmenen();
}

bool TDoklad::NastavHlavu(const HlavaDokladu& h, QString& zprava)
{
    if (!prijmi(h, nullptr, zprava)) return false;
    emit zmenen();
    return true;
}

bool TDoklad::DoplnRadek(RadekDokladu& r, PoleRadku pole, QString& zprava) const
{
    if (pole == PoleRadku::KCDPH) return true;
    RadekDokladu n = r;
    if (nastaveni_.prijataFaktura) {
        // A recapitulation line: a new quantity or price gives the base,
        // and the line's VAT is the VAT of its base at its rate.
        if (sazbaRadku) n.sazbaDPH = sazbaRadku(n);
        if (pole == PoleRadku::MNOZ || pole == PoleRadku::PCENA) {
            const std::optional<Currency> z = ZakladRadku(n.mnoz, n.pcena, n.mj);
            if (!z) {
                zprava = textVelkyZakladRadku;
                return false;
            }
            n.kcbd = *z;
        }
        if (n.vypKoef == 0) n.kcdph = DPHZakladu(n.kcbd, n.sazbaDPH);
        r = std::move(n);
        return true;
    }
    // Whether the line was priced with VAT before this change: as it stands,
    // at the rate it had, or (its quantity changed) as the document holds it.
    bool bylaSDani = CastkaSDaniRadku(r).has_value();
    for (const RadekDokladu& u : radky_)
        if (!bylaSDani && u.radek == r.radek) bylaSDani = u.pcenad == r.pcenad && CastkaSDaniRadku(u).has_value();
    if (sazbaRadku) n.sazbaDPH = sazbaRadku(n);
    // A price with VAT typed before the quantity: the line has no amount yet
    // and its unit price is the one that price gave, so the quantity splits
    // quantity × price with VAT, whatever the rate (a unit price rounded to
    // hellers times the quantity would move the base by a heller or more).
    if (!bylaSDani && pole == PoleRadku::MNOZ && r.kcbd.isZero() && !r.pcenad.isZero() && n.sazbaDPH > Currency()) {
        const std::optional<Currency> c =
            CenaBezDane(r.pcenad, n.sazbaDPH, NaDesetinna(std::clamp(nastaveni_.desetinnychCena, 0, 4)));
        bylaSDani = c && *c == r.pcena;
    }
    const RadekSDani sDani = RadekPoZmene(r, n, pole, bylaSDani);
    if (sDani == RadekSDani::Rozdelit) {
        // The amount with VAT (quantity × price with VAT) is what the line
        // keeps: split once into VAT and base, the unit price from the base.
        if (!RozdelRadekSDani(n, nastaveni_.desetinnychCena)) {
            zprava = textVelkyZakladRadku;
            return false;
        }
    } else if (pole == PoleRadku::MNOZ || pole == PoleRadku::PCENA || pole == PoleRadku::PCENAD) {
        // Also where bases are typed: a new quantity or price proposes the base.
        const std::optional<Currency> z = ZakladRadku(n.mnoz, n.pcena, n.mj);
        if (!z) {
            zprava = textVelkyZakladRadku;
            return false;
        }
        n.kcbd = *z;
        // A price without VAT typed over a line priced with VAT: the line is
        // priced without VAT from now on.
        if (sDani == RadekSDani::BezDane) n.pcenad = Currency();
    } else if (pole == PoleRadku::KCBD && nastaveni_.zapisCelk) {
        n.pcena = CenaZeZakladu(n.kcbd, n.mnoz, nastaveni_.desetinnychCena);
    }
    // The rule the stored line's VAT follows, applied to the base just shown.
    if (n.vypKoef == 0) n.kcdph = n.sazbaDPH > Currency() ? dphRadku(n) : Currency();
    r = std::move(n);
    return true;
}

bool TDoklad::DokonciRadekFP(RadekDokladu& r, bool mnozstvi, Currency sazbaPred) const
{
    if (mnozstvi && !r.mnoz.isZero()) {
        const std::optional<Currency> zCeny = ZakladRadku(r.mnoz, r.pcena, r.mj);
        if (!zCeny || *zCeny != r.kcbd) r.pcena = CenaZeZakladu(r.kcbd, r.mnoz, 2);
    }
    if (sazbaRadku) r.sazbaDPH = sazbaRadku(r);
    if (r.sazbaDPH != sazbaPred || (r.kcdph.isZero() && !r.kcbd.isZero() && !r.sazbaDPH.isZero())) {
        r.kcdph = DPHZakladu(r.kcbd, r.sazbaDPH);
        return true;
    }
    return false;
}

RadekDokladu TDoklad::NovyRadek() const
{
    RadekDokladu r;
    r.radek = rad2_ + 1;
    if (!nastaveni_.platceDPH) r.typDPH = QStringLiteral("009");
    r.ostatni = {
        {QStringLiteral("SKLAD"), 0},
        {QStringLiteral("BS"), QStringLiteral("N")},
        {QStringLiteral("BU"), QStringLiteral("N")},
        {QStringLiteral("VYB"), QStringLiteral("N")},
        {QStringLiteral("TISKPARAM"), QStringLiteral("0000000000")},
        {QStringLiteral("PROC"), QVariant::fromValue(Currency())},
        {QStringLiteral("CENA"), QVariant::fromValue(Currency())},
        {QStringLiteral("PCENAP"), QVariant::fromValue(Currency())},
        {QStringLiteral("PCENAPD"), QVariant::fromValue(Currency())},
    };
    return r;
}

bool TDoklad::UlozRadek(int i, const RadekDokladu& vstup, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    return UlozRadek(i, RadekDokladu(vstup), zprava);
}

bool TDoklad::UlozRadek(int i, RadekDokladu&& vstup, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    RadekDokladu r = std::move(vstup);
    if (sazbaRadku) r.sazbaDPH = sazbaRadku(r);
    if (nastaveni_.prijataFaktura) {
        // A recapitulation line keeps its base; a VAT not typed is its base's.
        if (r.kcdph.isZero() && r.vypKoef == 0) r.kcdph = DPHZakladu(r.kcbd, r.sazbaDPH);
    } else {
        switch (doklad::DoplnRadek(r, nastaveni_, zprava)) {
        case Dokonceni::Zahodit: return true;
        case Dokonceni::Odmitnout: return false;
        case Dokonceni::Hotovo: break;
        }
    }
    // The bands are computed on a copy, so a refusal leaves everything as it was.
    std::vector<RadekDokladu> radky = radky_;
    if (i == pocetRadku()) radky.push_back(r);
    else radky[size_t(i)] = r;
    if (!prijmi(hlava_, &radky, zprava)) return false;
    rad2_ = std::max(rad2_, r.radek);
    emit zmenen();
    return true;
}

bool TDoklad::ZadejCislo(int i, PoleRadku pole, const QString& text, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    const auto [jmeno, nazev] = jmenoPole(pole);
    const std::optional<Currency> c = obchod::ZkontrolujCastku(QLatin1String(jmeno), QString::fromUtf8(nazev), text, zprava);
    if (!c) return false;
    RadekDokladu r = i == pocetRadku() ? NovyRadek() : radky_[size_t(i)];
    poleRadku(r, pole) = *c;
    // A changed quantity or price computes the line's VAT afresh.
    if (pole != PoleRadku::KCDPH && pole != PoleRadku::SAZBADPH) r.kcdph = Currency();
    if (r.popis.trimmed().isEmpty()) {
        // A line without text is not stored yet; its value is still checked.
        if (!nastaveni_.zapisCelk && !ZakladRadku(r.mnoz, r.pcena, r.mj)) {
            zprava = textVelkyZaklad;
            return false;
        }
        return true;
    }
    return UlozRadek(i, r, zprava);
}

void TDoklad::SmazRadek(int i)
{
    if (i < 0 || i >= pocetRadku()) return;
    radky_.erase(radky_.begin() + i);
    QString zprava;
    prepocitej(hlava_, radky_, fakturaceDL_, par92_, zprava);
    emit zmenen();
}

bool TDoklad::PrepoctiDPH(int i, QString& zprava)
{
    if (i < 0 || i >= pocetRadku()) return false;
    RadekDokladu r = radky_[size_t(i)];
    if (r.mnoz.isZero()) {
        zprava = textNuloveMnozstvi;
        return false;
    }
    // A line priced with VAT already is split from its own price with VAT
    // again: its amount stays, its unit price is not taken for another price with VAT.
    const Currency cenaSDani = CastkaSDaniRadku(r) ? r.pcenad : r.pcena;
    const std::optional<RozdelenyRadek> s = RozdelDPHRadku(r.mnoz, cenaSDani, r.mj, r.sazbaDPH);
    if (!s) {
        zprava = textVelkyZaklad;
        return false;
    }
    // The price typed was the price with VAT: the line keeps it, so its
    // amount is known to include VAT wherever the line is summed again.
    r.pcenad = cenaSDani;
    r.kcbd = s->kcbd;
    r.pcena = s->pcena;
    r.kcdph = s->kcdph;
    r.vypKoef = 0;
    std::vector<RadekDokladu> radky = radky_;
    radky[size_t(i)] = r;
    if (!prijmi(hlava_, &radky, zprava)) return false;
    emit zmenen();
    return true;
}

bool TDoklad::Prepocti(QString& zprava)
{
    if (!prijmi(hlava_, nullptr, zprava)) return false;
    emit zmenen();
    return true;
}

bool JeRadekZaokrouhleni(const RadekDokladu& r)
{
    return r.cislo.trimmed() == QLatin1String("ZAOK") && r.druh.trimmed() == QLatin1String("9");
}

void TDoklad::PridejZaokrouhleni(Currency a)
{
    // A document has one rounding line. One it has already (a correction of a
    // written invoice) gives way: the total is rounded again from the other
    // lines, unless the total was typed by hand, which the new line keeps.
    Currency stara;
    bool mela = false;
    for (const RadekDokladu& r : radky_)
        if (JeRadekZaokrouhleni(r)) stara += r.pcenad, mela = true;
    if (mela) {
        QString zprava;
        HlavaDokladu spocitana = hlava_;
        bool dl = false, p92 = false;
        const bool rucne = prepocitej(spocitana, radky_, dl, p92, zprava) &&
                           spocitana.soucty.faktCelk != hlava_.soucty.faktCelk;
        radky_.erase(std::remove_if(radky_.begin(), radky_.end(), JeRadekZaokrouhleni), radky_.end());
        prepocitej(hlava_, radky_, fakturaceDL_, par92_, zprava);
        a = rucne ? a + stara : hlava_.soucty.kczaok;
    }
    if (a.isZero()) {
        QString zprava;
        prepocitej(hlava_, radky_, fakturaceDL_, par92_, zprava);
        RozpustZbytekZaokrouhleni(hlava_.soucty);
        emit zmenen();
        return;
    }
    // A new line with its defaults, filled as the rounding line and completed
    // as any stored line is.
    RadekDokladu r = NovyRadek();
    RadekDokladu z = RadekZaokrouhleni(hlava_, a, nastaveni_, r.radek);
    for (auto it = r.ostatni.cbegin(); it != r.ostatni.cend(); ++it)
        if (!z.ostatni.contains(it.key())) z.ostatni.insert(it.key(), it.value());
    if (sazbaRadku) z.sazbaDPH = sazbaRadku(z);
    QString zprava;
    if (doklad::DoplnRadek(z, nastaveni_, zprava) != Dokonceni::Hotovo) return;
    radky_.push_back(z);
    rad2_ = z.radek;
    prepocitej(hlava_, radky_, fakturaceDL_, par92_, zprava);
    RozpustZbytekZaokrouhleni(hlava_.soucty);
    emit zmenen();
}

} // namespace doklad
