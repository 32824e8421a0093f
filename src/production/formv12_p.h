#pragma once
// What the files of the bill-of-materials book share (formv12.cpp the window,
// its pages and the showing of the lines, _radky the editing of the lines,
// _zapis the entry, the write, the clipboard of lines and the cancelling,
// _polozky the commands on the current item, _tisk the prints): the columns
// of the line grid, its cells and the amount text.
#include <QLocale>
#include <QString>
#include <QTableWidget>
#include "platform/currency.h"

namespace kusovnikokno {

inline QString txtK(const char* t) { return QString::fromUtf8(t); }

// The columns of the line grid.
enum SloupecKus { kTyp, kCislo, kNazev, kPopis, kMJ, kMnoz, kKoef, kZtraty, kPoradi, kSkup, kSklad, PocetSloupcuKus };

inline QString bunkaK(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

inline void nastavBunkuK(QTableWidget* g, int r, int c, const QString& t, bool upravitelna = true)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    QTableWidgetItem* i = g->item(r, c);
    i->setText(t);
    i->setFlags(upravitelna ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
}

// An amount as the grid and the print show it: "1 100,00".
inline QString textKcK(Currency c) { return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(c.toDouble(), 'f', 2); }

} // namespace kusovnikokno
