#pragma once
// How far the stock covers the open orders received, and the colours the
// book's list draws from it and from the orders' dates and marks; without
// widgets.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <cstdint>

namespace db { class Transaction; }

namespace stock::objednavky {

struct PokrytiObjednavek {
    // Open orders with a line the stock of its warehouse does not cover
    // (items of kind '9' aside), and their customers; read only when asked.
    QSet<int64_t> nelzePokrytObj;
    QSet<QString> nelzePokrytZak;
    // Dated orders, not settled, of which something is delivered already.
    QSet<int64_t> castPokryti;
};
PokrytiObjednavek NactiPokryti(db::Transaction& tr, bool podleSkladu);

// One cell of the list: its column and the order's row as the list holds it.
struct BunkaObjednavky {
    QString pole;            // upper case
    bool vybrana = false;    // the selected cell
    int64_t evidCis = 0;
    QString nazevDO;
    QDate datum, datVyriz, datPotvrz;
    QDateTime datZapis, termin, datRezer;
    int tiskObj = 0;
};
struct BarvaObjednavky {
    QColor text, pozadi;     // invalid: as the grid draws it
    bool tucne = false;
};
// The cell's colours under the stock parameter ObjPPokryti (`pokryti`: 1
// bold where the stock covers the order, 9 the state of the open orders),
// `ted` the program's clock.
BarvaObjednavky BarvaBunkyObjednavky(const BunkaObjednavky& b, const PokrytiObjednavek& p, int pokryti, const QDateTime& ted);

// A cell of an order's line on the detail page: the linked items in the
// item's columns (the main item bold, the linked ones on their type's
// colour), a unit other than the card's in the unit's.
BarvaObjednavky BarvaRadkuObjednavky(const QString& pole, const QString& typAltPol, const QString& mj, const QString& evidMJ);

// Whether a reservation's note holds `text`, as a user searches it: letter
// case ignored, "%" any run of characters and "_" any one.
bool PoznamkaObsahuje(const QString& poznamka, const QString& text);

} // namespace stock::objednavky
