#pragma once
// How the list of orders issued shows what is overdue, without widgets: the
// reference day of a late term, the orders delivered in part, and the
// colours of one cell by its column and its order's dates.
#include <QColor>
#include <QDate>
#include <QSet>
#include <QString>
#include <cstdint>

namespace db { class Transaction; }

namespace stock::objednavkyv {

// Going back from `dnes` one day at a time, the third Monday-to-Friday day
// reached: a term before it is late (on a Monday, the Wednesday before).
QDate RozhodnyDenV(const QDate& dnes);

// The open, not cancelled orders with a line delivered in part or in full.
QSet<int64_t> CastecneDodaneV(db::Transaction& tr);

struct BunkaObjednavkyV {
    QString pole;             // upper case
    bool vybrana = false;     // the selected cell
    bool castecne = false;    // the order is in the partly delivered set
    int kniha = 0;
    QString druhObj, cisloObj;
    QDate termin, datPotvrz, datVyriz, datAviza;
};
struct BarvaObjednavkyV {
    QColor text, pozadi;      // invalid: as the grid draws it
    bool tucne = false;
};
BarvaObjednavkyV BarvaBunkyObjednavkyV(const BunkaObjednavkyV& b, const QDate& dnes);

} // namespace stock::objednavkyv
