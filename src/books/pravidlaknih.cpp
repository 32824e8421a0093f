/*
 * Keeps book rules in one process-wide map whose table codes must match exactly, case included.
 */
#include "books/pravidlaknih.h"
#include <map>

namespace {

std::map<QString, TPravidlaKnihy>& registrPravidel()
{
    static std::map<QString, TPravidlaKnihy> r;
    return r;
}

}   // namespace

void RegistrujKnihu(const QString& tabulka, TPravidlaKnihy pravidla)
{
    registrPravidel()[tabulka] = std::move(pravidla);
}

void ZrusKnihu(const QString& tabulka)
{
    registrPravidel().erase(tabulka);
}

const TPravidlaKnihy* PravidlaKnihy(const QString& tabulka)
{
    const auto& r = registrPravidel();
    // Unlike operator[], find adds no empty entry for an unknown table.
    const auto it = r.find(tabulka);
    return it == r.end() ? nullptr : &it->second;
}
