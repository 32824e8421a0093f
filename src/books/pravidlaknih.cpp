#include "books/pravidlaknih.h"
#include <map>

namespace {

std::map<QString, TPravidlaKnihy>& registr()
{
    static std::map<QString, TPravidlaKnihy> r;
    return r;
}

}   // namespace

void RegistrujKnihu(const QString& tabulka, TPravidlaKnihy pravidla)
{
    registr()[tabulka] = std::move(pravidla);
}

void ZrusKnihu(const QString& tabulka)
{
    registr().erase(tabulka);
}

const TPravidlaKnihy* PravidlaKnihy(const QString& tabulka)
{
    const auto& r = registr();
    const auto it = r.find(tabulka);
    return it == r.end() ? nullptr : &it->second;
}
