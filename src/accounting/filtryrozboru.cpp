/*
 * Checks a typed period against the accounting year and answers with the messages to show and the
 * value to keep.
 */
#include "accounting/filtryrozboru.h"

namespace filtryrozboru {

KontrolaObdobi ZkontrolujObdobi(const QString& text, bool prvni, int rok, int obdobi)
{
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    const int v = ok ? typed : 0;
    KontrolaObdobi k{{}, v};
    // Text that is no number counts as 0, so for 2024 it fails here and at the month test, which
    // sets 202401.
    if (v / 100 != rok) {
        k.zpravy << QStringLiteral("Chybně zadané období - rok musí být %1 !").arg(rok);
        k.hodnota = prvni ? obdobi : rok * 100 + 1;
    }
    if (v % 100 < 1) {
        k.zpravy << QStringLiteral("Chybně zadané období - měsíc musí min. 1 !");
        k.hodnota = rok * 100 + 1;
    }
    if (v % 100 > 90) {
        k.zpravy << QStringLiteral("Chybně zadané období - měsíc musí max. 90 !");
        k.hodnota = rok * 100 + 90;
    }
    return k;
}

}  // namespace filtryrozboru
