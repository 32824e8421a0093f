#pragma once
// The card frame's inner parts shared by its units: the header's fields and
// captions by name, the grids' models and the state of the movement filter.
#include <QHash>
#include <QString>
#include <functional>
#include "platform/memtable/memtable.h"
#include "stock/karty/framesf2.h"

class MemTableModel;
class QGridLayout;

struct TFrameSF2::Private {
    QHash<QString, QLineEdit*> pole;      // header fields by upper-case name
    QHash<QString, QLabel*> popisky;      // their captions
    QLineEdit* mnoz[10] = {};             // order quantities of the supplier panel, one an offer row
    QLabel* dodRadky[10][6] = {};         // supplier panel: date, name, price, price in CZK, stock, first row's extra
    MemTableModel *mPohyby = nullptr, *mArchiv = nullptr, *mDodCeny = nullptr, *mObjP = nullptr, *mObjV = nullptr;
    MemTable soucetObjP{QStringLiteral("SoucetS42A")};   // one row: the sums of the customer orders
    MemTableModel* mSoucet = nullptr;
    bool otevreno[5] = {};                // the tab's dataset was read for the open card
    // the movement filter (movement class or partner name), applied in code
    QString filtrTypDp, filtrFirma;
    bool filtrFirmy = false;
    bool pripraveno = false;              // DatInit ran
    QString dodavatel;                    // the last supplier's name
};

namespace kartasf2 {
// The table the tab shows (its rows are read when the tab is shown).
MemTable& tabulkaZalozky(TFrameSF2& f, int zalozka);
}
