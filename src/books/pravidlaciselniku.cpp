/*
 * Holds two process-wide registries for code lists: rules keyed by upper-case table code, and
 * Enter checks in a plain vector.
 */
#include "books/pravidlaciselniku.h"
#include <map>

namespace {

std::map<QString, TPravidlaCiselniku>& registrCiselniku()
{
    static std::map<QString, TPravidlaCiselniku> r;
    return r;
}

std::vector<TKontrolaCiselniku>& registrKontrol()
{
    static std::vector<TKontrolaCiselniku> r;
    return r;
}

}   // namespace

void RegistrujCiselnik(const QString& tabulka, TPravidlaCiselniku pravidla)
{
    registrCiselniku()[tabulka.toUpper()] = std::move(pravidla);
}

void ZrusCiselnik(const QString& tabulka)
{
    registrCiselniku().erase(tabulka.toUpper());
}

const TPravidlaCiselniku& PravidlaCiselniku(const QString& tabulka)
{
    // One shared empty object keeps the returned reference valid for an unknown list.
    static const TPravidlaCiselniku zadna;
    const auto& r = registrCiselniku();
    // Trimmed too: " uc " finds the rules registered as "uc".
    const auto it = r.find(tabulka.trimmed().toUpper());
    return it == r.end() ? zadna : it->second;
}

void RegistrujKontroluCiselniku(TKontrolaCiselniku kontrola)
{
    // A second check that differs only in `klic`, `vynutit` or `kdy` counts as the same and is
    // dropped.
    auto& r = registrKontrol();
    // Registering twice (a second start-up in one process) keeps one copy.
    for (const auto& k : r)
        if (k.seznam == kontrola.seznam && k.sloupec == kontrola.sloupec && k.ciselnik == kontrola.ciselnik) return;
    r.push_back(std::move(kontrola));
}

const std::vector<TKontrolaCiselniku>& KontrolyCiselniku()
{
    return registrKontrol();
}
