/*
 * Picks the reminder text of a level and the signature lines of a mail, the own text first and a
 * substitute after it.
 */
#include "accounting/faktury/textyupominek.h"
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include "accounting/sluzbaparametru.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

QString TextUrovneUpominky(int poradi)
{
    // Out-of-range levels are clamped: 0 reads as 1, 7 as 3.
    const int p = std::clamp(poradi, 1, 3);
    const QString vlastni = p == 2 ? TU001.Upominka2 : p == 3 ? TU001.Upominka3 : TU001.Upominka1;
    if (!vlastni.trimmed().isEmpty()) return vlastni;
    // Without the main form the program's directory is unknown, so the text stays empty.
    if (!FormH02) return {};
    return parametryu::TextKorespondence(QDir(FormH02->programDir).filePath(QStringLiteral("updatedb")),
                                         QStringLiteral("upominka%1.txt").arg(p))
        .value_or(QString());
}

QStringList PodpisMailuUzivatele()
{
    const QString p = FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, 4) : QString();
    // "\r\n" stands first so that it counts as one break, not two.
    if (!p.trimmed().isEmpty()) return p.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return {TH002.Uzivatel.str().trimmed(), TH002.Nazev.str().trimmed(), TH002.Telefon1.str().trimmed(),
            TH002.AdresaEmail.str().trimmed()};
}
