#include "stock/forms01.h"
#include "platform/ui.h"

// Placeholder until the item entry dialog is built.
quint8 TFormS01::ZapisSklPol(quint8 zpusob, const QString& cislo, const QString&, int sklad, int cisDod,
                             const QString& pop, const QString& ean)
{
    SklPolZpusob = zpusob;
    SklPolCislo = cislo.toUpper();
    if (!pop.isEmpty()) SklPolPopis = pop;
    SklPolEAN = ean;
    SklPolSklad = sklad;
    SklPolCisDod = cisDod;
    ui::ShowMessage(QStringLiteral("Zápis položky zatím není k dispozici."));
    SklPolZpusob = 0;
    return 2;
}
