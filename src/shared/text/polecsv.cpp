#include "shared/text/polecsv.h"

QString PoleCsv(const QString& hodnota, QChar oddelovac, bool vzdy)
{
    const bool uvozovky = vzdy || hodnota.contains(oddelovac) || hodnota.contains(QLatin1Char('"'))
                          || hodnota.contains(QLatin1Char('\n')) || hodnota.contains(QLatin1Char('\r'));
    if (!uvozovky) return hodnota;
    QString v = hodnota;
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
