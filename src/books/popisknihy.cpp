/*
 * Keeps the book descriptors in one process-wide list, searched from the front by window class or
 * menu command. Registration passes the opener and the table rules on to their own registries
 * first and stores the descriptor last. A menu command then runs the descriptor's own function or
 * opens the book through its class.
 */
#include "books/popisknihy.h"
#include <QStringList>
#include <memory>

namespace {

// In the order of registration; a class registered again keeps its place.
std::vector<std::unique_ptr<TPopisKnihy>>& popisy()
{
    static std::vector<std::unique_ptr<TPopisKnihy>> p;
    return p;
}

} // namespace

void RegistrujPopisKnihy(TPopisKnihy popis)
{
    RegistrujOtevreniKnihy(popis.trida, popis.otevri);
    for (const auto& [tabulka, pravidla] : popis.pravidla) RegistrujKnihu(tabulka, pravidla);
    // Runs before the list is walked, so descriptors registered from here cannot upset the loop
    // below.
    if (popis.dalsiPravidla) popis.dalsiPravidla();
    for (auto& p : popisy())
        if (p->trida == popis.trida) {
            *p = std::move(popis);
            return;
        }
    popisy().push_back(std::make_unique<TPopisKnihy>(std::move(popis)));
}

void OdeberPopisKnihy(const QString& trida)
{
    auto& p = popisy();
    for (auto it = p.begin(); it != p.end(); ++it)
        if ((*it)->trida == trida) {
            p.erase(it);
            RegistrujOtevreniKnihy(trida, {});
            return;
        }
}

const TPopisKnihy* PopisKnihy(const QString& trida)
{
    for (const auto& p : popisy())
        if (p->trida == trida) return p.get();
    return nullptr;
}

const TPopisKnihy* PopisKnihyPrikazu(const QString& prikaz)
{
    // Descriptors outside the menu have an empty command; an empty search would match the first of
    // them.
    if (prikaz.isEmpty()) return nullptr;
    for (const auto& p : popisy())
        if (p->prikaz == prikaz) return p.get();
    return nullptr;
}

QStringList PrikazyKnih()
{
    QStringList r;
    // A command named by two descriptors is listed once; PopisKnihyPrikazu gives the earlier one.
    for (const auto& p : popisy())
        if (!p->prikaz.isEmpty() && !r.contains(p->prikaz)) r << p->prikaz;
    return r;
}

bool SpustPrikazKnihy(const QString& prikaz)
{
    const TPopisKnihy* p = PopisKnihyPrikazu(prikaz);
    if (!p) return false;
    // Copies: the book may register descriptors while it opens.
    if (const std::function<void()> zMenu = p->zMenu) {
        zMenu();
        return true;
    }
    const QString trida = p->trida, titulek = p->titulek;
    OtevriKnihuTridy(trida, titulek);
    return true;
}

void RegistrujOknoBezKlicu(const QString& trida, const QString& prikaz, const QString& titulek,
                           std::function<void()> otevri)
{
    // With zMenu set, SpustPrikazKnihy calls `otevri` directly and does not use the caption.
    RegistrujPopisKnihy({
        .trida = trida,
        .tabulka = QString(),
        .prikaz = prikaz,
        .titulek = titulek,
        .otevri = [otevri](const QString&, const QString&, const QString&, const QString&) { otevri(); },
        .zMenu = otevri,
    });
}
