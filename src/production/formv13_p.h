#pragma once
// What the files of the production order book share (formv13.cpp the window,
// its detail page and the showing of an order, _upravy the rules of the
// header and the lines in an edit, _zasobnik the clipboard of lines,
// _zapis the entry and the write, _vyroba the issue, the completion and the
// material order): the columns of the grids, their cells, dates and
// quantities as text.
#include <QDate>
#include <QString>
#include <QTableWidget>
#include "platform/currency.h"
#include "shared/text/dates.h"

namespace prikazyokno {

inline QString txtP13(const char* t) { return QString::fromUtf8(t); }

// The columns of the lines and of the clipboard.
enum SloupecPrikazu { pSkup, pCislo, pNazev, pPopis, pMJ, pMnoz, pMnozVyd, pMnozObj, PocetSloupcuPrikazu };

inline QString bunkaP(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

inline void bunkaNastav(QTableWidget* g, int r, int c, const QString& t, bool upravitelna)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    QTableWidgetItem* i = g->item(r, c);
    i->setText(t);
    i->setFlags(upravitelna ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
}

inline QDate datumP(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

inline QString textMn(Currency c) { return c.toString(4, QLatin1Char(',')); }

// A number as a Czech reader writes it: thousands apart, a decimal comma.
inline QString textCesky(Currency c, int desetin)
{
    QString t = c.toString(desetin, QLatin1Char(','));
    const int carka = int(t.indexOf(QLatin1Char(',')));
    const int zacatek = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int i = (carka < 0 ? int(t.size()) : carka) - 3; i > zacatek; i -= 3) t.insert(i, QLatin1Char(' '));
    return t;
}

} // namespace prikazyokno
