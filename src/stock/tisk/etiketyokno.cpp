/*
 * Asks whether to use the label printer and for the count, then prints the item's labels and shows
 * the reason if that fails. Apart from the No to the first question, every way out returns true,
 * even a wrong count or a failed print, so the caller does not go on to the sheets.
 */
#include "stock/tisk/etiketyokno.h"
#include <QInputDialog>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "stock/tisk/etikety.h"

namespace stock {

bool EtiketyNaTiskarnuEtiket() { return Volby.EtiketyZebra; }

bool TiskEtiketPolozky(QWidget* rodic, const QString& cislo)
{
    if (cislo.trimmed().isEmpty()) return true;
    TDotazyOknem dotazy;
    // "No" leads to the label dialog of the marked items.
    if (!dotazy.Otazka(QStringLiteral("Tisknout štítky Zebra ?"), true)) return false;
    QInputDialog d(rodic);
    d.setObjectName(QStringLiteral("ZadaniPoctuEtiket"));
    d.setWindowTitle(QStringLiteral("Zadání počtu vytištěných etiket"));
    d.setLabelText(QStringLiteral("Zadej počet: "));
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(QStringLiteral("1"));
    // A cancelled count keeps its default.
    const QString text = SpustDialog(d) == QDialog::Accepted ? d.textValue() : QStringLiteral("1");
    const int pocet = PocetEtiket(text);
    if (pocet < 0) {
        dotazy.Oznameni(QStringLiteral("Chybně zadaný počet etiket \"") + text.trimmed()
                        + QStringLiteral("\" ! Zadejte celé číslo, nejvýše ") + QString::number(MaxEtiket)
                        + QStringLiteral(" etiket."));
        return true;
    }
    // A blank ZebraPrN1 chooses EPL, a filled one ZPL.
    const QString chyba = TH002.ZebraPrN1.str().trimmed().isEmpty() ? TiskEtiket1(cislo.trimmed(), pocet)
                                                                     : TiskEtiket2(cislo.trimmed(), pocet);
    if (!chyba.isEmpty()) dotazy.Oznameni(chyba);
    return true;
}

} // namespace stock
