#include "shared/dialogs/velikostokna.h"
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <exception>
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"

void NastavVelikostOkna(QWidget* okno, const QString& kod, QSize nejmensi)
{
    int vyska = nejmensi.height(), sirka = nejmensi.width();
    try {
        bool ok = false;
        const int v = VratParam(TH002.LanCisloPC, kod + QStringLiteral("HEIGHT")).trimmed().toInt(&ok);
        if (ok) vyska = v;
        const int s = VratParam(TH002.LanCisloPC, kod + QStringLiteral("WIDTH")).trimmed().toInt(&ok);
        if (ok) sirka = s;
    } catch (const std::exception&) {
        // without the stored size the dialog opens at its least size
    }
    vyska = std::max(vyska, nejmensi.height());
    sirka = std::max(sirka, nejmensi.width());
    if (const QScreen* obrazovka = okno->screen() ? okno->screen() : QApplication::primaryScreen()) {
        const QRect plocha = obrazovka->availableGeometry();
        vyska = std::min(vyska, plocha.height());
        sirka = std::min(sirka, plocha.width());
    }
    okno->resize(sirka, vyska);
}

void UlozVelikostOkna(const QWidget* okno, const QString& kod)
{
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected()) return;
    ZapisParam(TH002.LanCisloPC, kod + QStringLiteral("HEIGHT"), QString::number(okno->height()));
    ZapisParam(TH002.LanCisloPC, kod + QStringLiteral("WIDTH"), QString::number(okno->width()));
}
