#pragma once
// The checks of the stock cards against their document lines, and the
// repairs: the eight comparisons of a card's turnovers with the sums of its
// lines in the stock year, the turnovers of chosen cards rewritten from the
// lines, and the reserved quantities rebuilt from the open customer orders.
// No widgets; the caller gives the transactions and tells the user.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock {

// The item kinds whose lines count on a card (the database's triggers count
// the same): the checks and the repair compare and rewrite by this one bound.
inline constexpr const char* kDruhyNaKarte = "4";

// One comparison of a card column with the sum of a line column.
struct KontrolaKaret {
    const char* tlacitko;   // the button's caption
    const char* titulek;    // the title shown while it runs
    const char* karta;      // the card's column
    const char* radek;      // the line's column summed
    const char* podminka;   // the movements compared
    bool mnozstvi;          // a quantity: the sum of no line counts as 0
};
// The eight checks in the order "Zkontroluj vše" runs them.
inline constexpr int kPocetKontrol = 8;
extern const KontrolaKaret KontrolyKaret[kPocetKontrol];

// The range of warehouses the checks look at.
struct RozsahSkladu {
    int od = 1;
    int po = 999;
    bool vse() const { return od == 1 && po == 999; }
};
// Reads the typed range: empty gives 1 or 999; letters, a number outside
// 0-999 or a range that ends before it starts give the user's message and
// leave `r` as it was.
QString CtiRozsahSkladu(const QString& od, const QString& po, RozsahSkladu& r);

// The statement of check `kontrola` (0-7); the warehouse condition only when
// the range is not all of 1 to 999. With `zKaret` (the quantity checks held
// with Shift) the comparison starts from the cards: a card whose turnover
// has no line at all is listed too, which the lines' side cannot see.
QString DotazKontroly(int kontrola, const RozsahSkladu& r, bool zKaret = false);
// The checks that have the cards' side (the quantities received and issued).
bool MaKontrolaZKaret(int kontrola);

// A card whose figure differs from its lines.
struct RozdilKarty {
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency karty, doklady, rozdil;
};
// The cards that differ in check `kontrola`, lines dated from `datum1` to `datum2`.
std::vector<RozdilKarty> ProvedKontrolu(db::Transaction& tr, int kontrola, const RozsahSkladu& r, const QDate& datum1,
                                        const QDate& datum2, bool zKaret = false);

// Rewrites the turnovers of each card (keys warehouse "++" item) from its
// lines dated from `datum0101` on, in one statement per card. The number of
// cards rewritten. `prubeh` is told "Karta: " + warehouse + " - " + item
// before each card, for the caller's info panel.
int OpravObratyKaret(db::Transaction& tr, const QStringList& klice, const QDate& datum0101,
                     const std::function<void(const QString&)>& prubeh = {});

// Sets the reserved quantity of every card that differs from its open
// reservations (the lines of open, unsettled customer orders with a
// reservation date, and the counter sale's order); the cards already right
// are not touched. The number of cards changed.
int AktualizujRezervace(db::Transaction& tr);

// The posting date of price differences: the last day of the stock month
// `obdobi` (year * 100 + month), or `dnes` when that day is still ahead.
QDate DatumCenovychRozdilu(int obdobi, const QDate& dnes);

}   // namespace stock
