#pragma once
// Changes of a card's depreciation by hand and the deletion of a card, without
// widgets: the accounting plan's monthly amount replaced from a period on, the
// tax depreciation of the register's year interrupted for chosen cards, and a
// card deleted with its plans. Each works in the caller's transaction and
// throws on failure; TChybaKnihy carries the message the user is to see.
#include <QString>
#include <optional>
#include <vector>
#include "assets/odpisy.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace zmenyodpisu {

// What the dialog "Změna účetních odpisů" starts from for a card in the
// register's period `obdobi`.
struct StavUOdpisu {
    qint64 invCis = 0;
    QString nazev;
    int obdobi1 = 0, obdobi2 = 0;   // from - to (0: to the end of the value)
    int dobaC = 0;                  // total months
    int dobaU = 0;                  // months claimed (plan rows before the period)
    Currency odpisy;                // monthly amount (the period's plan amount)
    Currency zustCena;              // price less everything claimed before the period
    int dobaZ() const { return dobaC - dobaU; }
};
StavUOdpisu NactiStav(db::Transaction& t, qint64 invCis, int obdobi);

// The monthly amount of the remaining value over the remaining months, rounded
// up to whole crowns (less than 0.01 above a whole crown stays there); none
// when no month remains.
std::optional<Currency> NavrhOdpisu(Currency zustCena, int mesicu);

// Rewrites the card's accounting plan from `obdobi1` to `obdobi2` (to the end
// of the remaining value when `obdobi2` is before `obdobi1`) with the monthly
// amount rounded to whole crowns, the last month the remainder; months before
// the register's period `obdobiReg` count as claimed. The card takes the total
// duration. A zero amount is refused. The rows written.
int ZapisZmenuUOdpisu(db::Transaction& t, const StavUOdpisu& s, int obdobiReg, const ObdobiData& obdobiUc);

// Interrupts the tax depreciation of year `rok` for the cards that depreciate
// in it (a planned amount, not disposed): the year stays unclaimed, the
// following year gets its copy and every later year moves one year on. The
// number of cards interrupted.
int PrerusDOdpisy(db::Transaction& t, const std::vector<qint64>& karty, int rok);

// Deletes the card with its plans and price changes; its movements stay. A
// card whose movements are posted in the journal is refused.
void VymazKartu(db::Transaction& t, qint64 invCis);

// After the tax plan was corrected by hand: the rows with claimed depreciation
// numbered 1, 2, 3 … in their depreciation year, each row's residual value
// (the entry price less the claimed amounts, plus improvements, less partial
// disposals), the accumulated depreciation before `rok` and the year's
// planned and claimed amounts; the card takes them with its derived values.
void PrepoctiStavDOdpisu(DanovyPlan& plan, Currency vstupCenaD, int rok, Currency& opravkyDPS, Currency& rocDOdpis,
                         Currency& rDOdpis);

// The tax plan (in memory, while a card is corrected) interrupted in year
// `rok`: that year and every later one move on by one (a year moved past the
// register's year `rokRegistru` loses its claim), and the interrupted year
// stays with its price changes, nothing claimed and its residual value before
// the year's depreciation. False when the plan has no row of the year.
bool PrerusOdpisyRoku(DanovyPlan& plan, int rok, int rokRegistru);

} // namespace zmenyodpisu
