// The list condition of the book of orders issued.
#include "stock/objednavkyv/filtrobjednavkyv.h"
#include <QStringList>

namespace stock::objednavkyv {

QString PodminkaSeznamuV(int kniha, StavFiltruV stav, DruhFiltruV druh)
{
    QStringList casti;
    // The book number is the workstation's setting, a number, never typed text.
    if (kniha > 0) casti << QStringLiteral("(Kniha = ") + QString::number(kniha) + QLatin1Char(')');
    switch (stav) {
    case StavFiltruV::Nevyrizene: casti << QStringLiteral("(DATVYRIZ is null)"); break;
    case StavFiltruV::CastVyrizene:
        casti << QStringLiteral("(EvidCis in (select distinct B.EvidCis from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS"
                                " where (A.DATUM is not null) and (A.DATVYRIZ is null) and (B.MnozDod > 0)))");
        break;
    case StavFiltruV::Vsechny: break;
    }
    switch (druh) {
    case DruhFiltruV::Ramcove: casti << QStringLiteral("(DruhObj = 'R')"); break;
    case DruhFiltruV::Dilci: casti << QStringLiteral("(DruhObj = 'D')"); break;
    case DruhFiltruV::Vsechny: break;
    }
    return casti.join(QStringLiteral(" and "));
}

} // namespace stock::objednavkyv
