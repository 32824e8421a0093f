#pragma once
// The text of a cell of a book window's grid built in code, and its setting:
// a cell not made yet reads as empty and is made when it is set.
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>

inline QString TextBunky(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

inline void NastavTextBunky(QTableWidget* g, int r, int c, const QString& t)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    g->item(r, c)->setText(t);
}
