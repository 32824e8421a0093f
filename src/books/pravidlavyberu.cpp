#include "books/pravidlavyberu.h"
#include <map>

namespace {

std::map<QString, TSeznamVyberu>& registrSeznamu()
{
    static std::map<QString, TSeznamVyberu> r;
    return r;
}

std::map<QString, QString>& registrPoli()
{
    static std::map<QString, QString> r;
    return r;
}

}   // namespace

void RegistrujSeznamVyberu(const QString& kod, TSeznamVyberu seznam)
{
    registrSeznamu()[kod] = std::move(seznam);
}

const TSeznamVyberu* SeznamVyberu(const QString& kod)
{
    const auto& r = registrSeznamu();
    const QString& k = kod;
    if (const auto it = r.find(k); it != r.end()) return &it->second;
    for (const auto& [vlastni, s] : r)
        if (s.predpona && k.startsWith(vlastni)) return &s;
    return nullptr;
}

void RegistrujSeznamPole(const QString& pole, const QString& seznam)
{
    registrPoli()[pole.toUpper()] = seznam;
}

QString SeznamPole(const QString& pole)
{
    const auto& r = registrPoli();
    const auto it = r.find(pole.toUpper());
    return it == r.end() ? QString() : it->second;
}
