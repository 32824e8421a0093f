#include "addresses/prikazy.h"
#include "addresses/formh32.h"

void RegistrujPrikazyAdresare(const std::function<void(const QString&, std::function<void()>)>& nastavPrikaz)
{
    nastavPrikaz(QStringLiteral("mnuAdresar"), [] { OtevriAdresar(); });
}
