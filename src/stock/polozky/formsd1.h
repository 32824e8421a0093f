#pragma once
// The dialog "Tvorba skladový karet": the warehouse in which the items book
// makes stock cards, and for which items (the current one, the marked ones,
// all listed ones). Its results: 21 the item, 22 the marked items, 23 all
// items; anything up to 20 cancels.
#include <QDialog>
#include <QList>
#include "platform/memtable/memtable.h"

class QTableView;
class QPushButton;

class TFormSD1 : public QDialog {
    Q_OBJECT
public:
    // `sklady`: the warehouses the current item's group allows (empty: all).
    TFormSD1(const QString& cisloPolozky, bool jsouOznacene, const QList<int>& sklady, QWidget* parent = nullptr);

    // The warehouse of the grid's current row (0 when none).
    int Sklad() const;

    QTableView* DBGrid1 = nullptr;
    QPushButton *btnPolozku = nullptr, *btnOznacene = nullptr, *btnVsechny = nullptr, *btnZrusit = nullptr;

private:
    MemTable sc04_{QStringLiteral("SC04")};
};
