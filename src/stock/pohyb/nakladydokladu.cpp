// The acquisition-cost lines of a stock document.
#include "stock/pohyb/nakladydokladu.h"
#include "platform/memtable/memtable.h"

namespace stock::pohyb {

QString DotazPolozekNakladu()
{
    return QStringLiteral("SELECT CISLO,POPIS,CENA,TYPDPH FROM S010 WHERE DRUH='8' ORDER BY CISLO");
}

void NaplnRadekNakladu(MemTable& naklady, const MemTable& vybrany)
{
    for (const char* f : {"CISLO", "POPIS", "CENA", "TYPDPH"}) {
        const QString pole = QLatin1String(f);
        if (!naklady.hasField(pole) || !vybrany.hasField(pole)) continue;
        const MemField z = vybrany.FieldByName(pole);
        if (z.isNull()) naklady.FieldByName(pole).Clear();
        else if (pole == QLatin1String("CENA")) naklady.FieldByName(pole).setAsCurrency(z.AsCurrency());
        else naklady.FieldByName(pole).setAsString(z.AsString().trimmed());
    }
}

} // namespace stock::pohyb
