#pragma once
// Inner rules of the printed line table: excise, print codes and the text
// rows of the receipt printer. Only the table's own files include this.
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace stock::xpol {

inline const QString kPrazdnyKod = QStringLiteral("0000000000");

// Excise of one line by the item's excise group (Stat2): quantity and amount.
struct SpotrebniDan {
    Currency mnSD, kcSD;
    bool skupina = false;   // one of the seven excise groups
};
SpotrebniDan spotrebniDan(const QString& stat2, Currency mnoz, Currency objem, Currency vaha, Currency koefSD,
                          Currency koefMJ);

// The character at a position counted from 1; a blank when the code is shorter.
inline QChar znakKodu(const QString& kod, int pozice)
{
    return pozice >= 1 && pozice <= kod.size() ? kod.at(pozice - 1) : QLatin1Char(' ');
}

// "%-n.ns": the text cut or filled with blanks to n characters.
QString vlevo(const QString& text, int n);
// "%w.df": the number rounded to d decimals, right-aligned in w characters (never cut).
QString cislem(Currency c, int sirka, int desetin);
// A quantity as the goods list writes it: without trailing zeros, decimal comma.
QString strucne(Currency c);

// What a receipt text of one line needs.
struct RadekParagonu {
    QString cislo, nazev, popis, mj, oznaceni, poznamka1, poznamka2;
    QString nazevStat[3];
    Currency mnoz, pcenaD, pcenaPD, sazba, proc, recPri, autPri, vaha;
    bool pneuRecyklace = false;   // a tyre of the recycling-fee groups
    QString tridy[4];             // tyre label: fuel, grip, noise class, noise dB (empty: no label)
};
// The text rows of one line in the layout of the stock parameters, then its
// extra rows (label, fee, discount, contributions, product code).
QStringList textyParagonu(const RadekParagonu& r);

} // namespace stock::xpol
