#include "documents/pravidlafp.h"
#include "documents/pravidladph.h"

namespace doklad {

bool DanPriznavaPrijemce(int typ) { return typ >= 320 && typ <= 379; }

TridaFP TridaRadkuFP(int trida, int typ)
{
    // Where the recipient self-assesses the VAT — an acquisition or a service
    // from another member state, an import whose VAT the payer declares, a new
    // vehicle, domestic reverse charge and the other supplies of 370s — the
    // supplier is owed the base only, whatever the type's rate class.
    if (DanPriznavaPrijemce(typ)) return TridaFP::Zaklad0;
    switch (trida) {
    case 1: case 5: case 6: case 7: return TridaFP::Snizena;
    case 2: case 4: case 8: return TridaFP::Zakladni;
    case 3: return TridaFP::Druha;
    default: return TridaFP::Mimo;
    }
}

namespace {

bool vRozsahu(Currency c) { return c.raw() < MezCastky && c.raw() > -MezCastky; }

} // namespace

std::optional<SouctyFP> SpoctiFakturuPrijatou(const std::vector<RadekFP>& radky, Currency kurz, Currency koefKurzu)
{
    Currency nd, bd0, bd[3], dph[3], celkem;
    bool par92 = false;
    for (const RadekFP& r : radky) {
        const int typ = TypJakoCislo(r.typDPH);
        if (typ >= 360 && typ <= 369) par92 = true;
        if (!vRozsahu(r.kcbd) || !vRozsahu(r.kcdph)) return std::nullopt;
        switch (TridaRadkuFP(r.trida, typ)) {
        case TridaFP::Snizena: bd[0] += r.kcbd; dph[0] += r.kcdph; break;
        case TridaFP::Zakladni: bd[1] += r.kcbd; dph[1] += r.kcdph; break;
        case TridaFP::Druha: bd[2] += r.kcbd; dph[2] += r.kcdph; break;
        // Classes without VAT count their base only.
        case TridaFP::Zaklad0: bd0 += r.kcbd; break;
        case TridaFP::Mimo: nd += r.kcbd; break;
        }
        if (!vRozsahu(nd) || !vRozsahu(bd0) || !vRozsahu(bd[0]) || !vRozsahu(bd[1]) || !vRozsahu(bd[2]))
            return std::nullopt;
    }
    SouctyFP s;
    s.par92 = par92;
    celkem = nd + bd0;
    for (int i = 0; i < 3; ++i) celkem += bd[i] + dph[i];
    if (!vRozsahu(celkem)) return std::nullopt;
    s.faktCelk = celkem;
    const auto kc = [&](Currency c, Currency& cil) {
        const std::optional<Currency> v = CastkaVKc(c, kurz, koefKurzu);
        if (!v) return false;
        cil = *v;
        return true;
    };
    if (!kc(nd, s.kcnd) || !kc(bd0, s.kcbd0) || !kc(bd[0], s.kcbd1) || !kc(bd[1], s.kcbd2) || !kc(bd[2], s.kcbd3)
        || !kc(dph[0], s.kcdph1) || !kc(dph[1], s.kcdph2) || !kc(dph[2], s.kcdph3))
        return std::nullopt;
    s.kcCelc = s.kcnd + s.kcbd0 + s.kcbd1 + s.kcdph1 + s.kcbd2 + s.kcdph2 + s.kcbd3 + s.kcdph3;
    if (!vRozsahu(s.kcCelc)) return std::nullopt;
    SectiFakturuPrijatou(s);
    return s;
}

void SectiFakturuPrijatou(SouctyFP& s)
{
    s.kccel1 = s.kcbd1 + s.kcdph1;
    s.kccel2 = s.kcbd2 + s.kcdph2;
    s.kccel3 = s.kcbd3 + s.kcdph3;
    s.kcbd = s.kcbd1 + s.kcbd2 + s.kcbd3;
    s.kcdph = s.kcdph1 + s.kcdph2 + s.kcdph3;
    s.kcdcel = s.kcbd + s.kcdph;
    s.kcbdcel = s.kcnd + s.kcbd0;
    s.kccel = s.kcbdcel + s.kcdcel;
    s.kczaok = s.kcCelc - s.kccel;
}

} // namespace doklad
