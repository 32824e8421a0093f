#include "books/pravidlatabulek.h"
#include <map>

namespace {

std::map<QString, TPravidlaTabulky>& registrTabulek()
{
    static std::map<QString, TPravidlaTabulky> r;
    return r;
}

std::map<QString, THledaniKodem>& registrKodu()
{
    static std::map<QString, THledaniKodem> r;
    return r;
}

}   // namespace

void RegistrujTabulku(const QString& tabulka, TPravidlaTabulky pravidla)
{
    registrTabulek()[tabulka.toUpper()] = std::move(pravidla);
}

void ZrusTabulku(const QString& tabulka)
{
    registrTabulek().erase(tabulka.toUpper());
}

const TPravidlaTabulky& PravidlaTabulky(const QString& tabulka)
{
    static const TPravidlaTabulky zadna;
    const auto& r = registrTabulek();
    const auto it = r.find(tabulka.trimmed().toUpper());
    return it == r.end() ? zadna : it->second;
}

QString TabulkaDat(const QString& tabulka)
{
    const QString t = PravidlaTabulky(tabulka).tabulkaDat;
    return t.isEmpty() ? tabulka : t;
}

QString TabulkaKoduDokumentu()
{
    for (const auto& [tab, p] : registrTabulek())
        if (p.odkazDokumentu.kodDokumentu) return p.odkazDokumentu.tDok;
    return {};
}

void RegistrujHledaniKodem(const QString& slovo, THledaniKodem hledani)
{
    registrKodu()[slovo.toUpper()] = std::move(hledani);
}

const THledaniKodem* HledaniKodem(const QString& slovo)
{
    const auto& r = registrKodu();
    const auto it = r.find(slovo.toUpper());
    return it == r.end() ? nullptr : &it->second;
}
