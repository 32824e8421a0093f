/*
 * Keeps the lines of a job and lets an edit in only when its figures fit an amount. A typed number
 * is checked, put into a copy of its line and handed to UlozRadek, which completes the price pair,
 * values the line and sums all lines before it replaces the list and signals the change. Nacti
 * skips these checks, so KontrolaZapisu runs them over the lines held. The checks and the sums
 * shown share one summing helper.
 */
#include "documents/dokladzakazky.h"
#include "documents/obchod/vstupradku.h"
#include "documents/pravidladph.h"

namespace doklad {

namespace {

// The sums of `radky` that `vyber` takes; nothing when a value or a sum does not fit.
std::optional<SouctyZakazky> secti(const std::vector<RadekZakazky>& radky, const std::function<bool(const RadekZakazky&)>& vyber)
{
    // An empty `vyber` takes all lines. One value that does not fit makes the whole result
    // nothing, not a partial sum.
    SouctyZakazky s;
    for (const RadekZakazky& r : radky) {
        if (vyber && !vyber(r)) continue;
        const std::optional<HodnotaRadkuZakazky> h = HodnotaRadku(r);
        if (!h || !PrictiKSouctu(s.bezDane, h->bezDane) || !PrictiKSouctu(s.sDani, h->sDani)) return std::nullopt;
    }
    // Taken as a difference, so that the sum without VAT plus the VAT gives exactly the sum with
    // VAT.
    s.dph = s.sDani - s.bezDane;
    return s;
}

} // namespace

Currency SazbaTypuZakazky(const QString& typD, Currency sazba1, Currency sazba2)
{
    const QString t = typD.trimmed();
    if (t == QLatin1String("1")) return sazba1;
    if (t == QLatin1String("2")) return sazba2;
    return Currency();
}

// Overwrites the price that is not the entered one: with `cenySDph` and rate 21, a PCenaD of 121
// gives a PCena of 100.
bool DoplnCenyZakazky(RadekZakazky& r, bool cenySDph, Currency sazba)
{
    if (cenySDph) {
        const std::optional<Currency> c = CenaBezDane(r.PCenaD, sazba);
        if (!c) return false;
        r.PCena = *c;
    } else {
        const std::optional<Currency> c = CenaSDani(r.PCena, sazba);
        if (!c) return false;
        r.PCenaD = *c;
    }
    return true;
}

std::optional<HodnotaRadkuZakazky> HodnotaRadku(const RadekZakazky& r)
{
    const std::optional<Currency> bez = HodnotaMnozstvi(r.Mnoz, r.PCena);
    const std::optional<Currency> s = HodnotaMnozstvi(r.Mnoz, r.PCenaD);
    if (!bez || !s) return std::nullopt;
    return HodnotaRadkuZakazky{*bez, *s};
}

bool KontrolaRadkuZakazky(const std::vector<RadekZakazky>& radky, const NastaveniZakazky& n, QString& zprava)
{
    for (size_t i = 0; i < radky.size(); ++i) {
        // A copy, because completing the prices writes into the line. The line's value is tested
        // with the fresh pair, the sum below with the pairs as stored.
        RadekZakazky r = radky[i];
        const QString kde = QStringLiteral("Řádek %1: ").arg(i + 1);
        if (!DoplnCenyZakazky(r, n.cenySDph, SazbaTypuZakazky(r.TypD, n.sazba1, n.sazba2))) {
            zprava = kde + textCenaMimoRozsah;
            return false;
        }
        if (!HodnotaRadku(r)) {
            zprava = kde + textVelkaHodnotaZakazky;
            return false;
        }
    }
    if (!secti(radky, {})) {
        zprava = textVelkySoucetZakazky;
        return false;
    }
    return true;
}

TDokladZakazky::TDokladZakazky(const NastaveniZakazky& n, QObject* parent) : QObject(parent), nastaveni_(n) {}

void TDokladZakazky::Nacti(const std::vector<RadekZakazky>& radky)
{
    radky_ = radky;
    emit zmenen();
}

bool TDokladZakazky::UlozRadek(int i, RadekZakazky r, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    if (!DoplnCenyZakazky(r, nastaveni_.cenySDph, SazbaTypuZakazky(r.TypD, nastaveni_.sazba1, nastaveni_.sazba2))) {
        zprava = textCenaMimoRozsah;
        return false;
    }
    if (!HodnotaRadku(r)) {
        zprava = textVelkaHodnotaZakazky;
        return false;
    }
    // The sum is tried on a copy, so a refusal leaves `radky_` as it was. The signal follows the
    // replacement because views read the lines back from the document.
    std::vector<RadekZakazky> nove = radky_;
    if (i == pocetRadku()) nove.push_back(r);
    else nove[size_t(i)] = r;
    if (!secti(nove, {})) {
        zprava = textVelkySoucetZakazky;
        return false;
    }
    radky_ = std::move(nove);
    emit zmenen();
    return true;
}

bool TDokladZakazky::ZadejCislo(int i, PoleZakazky pole, const QString& text, QString& zprava)
{
    if (i < 0 || i > pocetRadku()) return false;
    const bool mnoz = pole == PoleZakazky::MNOZ;
    const std::optional<Currency> c = obchod::ZkontrolujCastku(
        mnoz ? QStringLiteral("MNOZ") : nastaveni_.cenySDph ? QStringLiteral("PCENAD") : QStringLiteral("PCENA"),
        mnoz ? QStringLiteral("Množství") : nastaveni_.cenySDph ? QStringLiteral("Cena s DPH") : QStringLiteral("Cena bez DPH"),
        text, zprava);
    if (!c) return false;
    // An index of pocetRadku() starts from a default line. The price goes into the field of the
    // firm's kind, from which UlozRadek computes the other.
    RadekZakazky r = i == pocetRadku() ? RadekZakazky{} : radky_[size_t(i)];
    if (mnoz) r.Mnoz = *c;
    else (nastaveni_.cenySDph ? r.PCenaD : r.PCena) = *c;
    return UlozRadek(i, r, zprava);
}

void TDokladZakazky::SmazRadek(int i)
{
    if (i < 0 || i >= pocetRadku()) return;
    radky_.erase(radky_.begin() + i);
    emit zmenen();
}

SouctyZakazky TDokladZakazky::Soucty(const std::function<bool(const RadekZakazky&)>& vyber) const
{
    return secti(radky_, vyber).value_or(SouctyZakazky{});
}

bool TDokladZakazky::KontrolaZapisu(QString& zprava) const { return KontrolaRadkuZakazky(radky_, nastaveni_, zprava); }

} // namespace doklad
