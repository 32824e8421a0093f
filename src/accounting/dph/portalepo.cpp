/*
 * Looks up portal hosts in the installation's parameters, trimmed, and falls back to the caller's
 * default when the value is blank.
 */
#include "accounting/dph/portalepo.h"
#include "shared/context/globaly.h"
#include "shared/records/parametry.h"

QString HostitelPortalu(const QString& klic, const QString& vychozi)
{
    const QString h = VratParam(VlastnikInstalace, klic).trimmed();
    return h.isEmpty() ? vychozi : h;
}

QString HostitelEPO() { return HostitelPortalu(QStringLiteral("PORTAL_EPO"), QStringLiteral("adisepo.financnisprava.cz")); }
