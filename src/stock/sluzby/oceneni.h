#pragma once
// Valuation of the stock document lines written without a value (issues below
// zero, transfer receipts whose value was not known yet) and the document of
// price differences that aligns the value of stock cards with their quantity.
// Each routine works in a transaction of its own on the firm database and ends
// in a commit, or in a rollback with the one failure report of the stock
// service form (change-log row, log line, message).
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>
#include "platform/currency.h"
#include "books/provadecukonu.h"

class QProgressBar;
class QPlainTextEdit;
namespace db { class Transaction; }

namespace stock {

// One card of the price-difference run: its opening state, then its balance
// as of the valuation date, with the prices and item data its line needs.
struct RadekCenRoz {
    int Sklad = 0;
    QString Cislo, Nazev, Popis, MJ;
    Currency Zust, KZust, PNZust, Cena, PoslPrumC, PCena, PCenaD, S010Cena;
    QString SK, Druh, TypD, KatSlev;
};

// The length of the item number of the stock cards and lines: a longer one
// names no card.
constexpr int kDelkaCislaPolozky = 15;

// The print preview of a written stock document; the stock printouts set it.
// Unset, the run shows the document in the preview of its printout.
using NahledDokladuFn = std::function<void(int64_t doklad)>;
void NastavNahledDokladu(NahledDokladuFn nahled);

class OceneniSkladu {
public:
    // Values the pending issue lines of this node's cards (or of warehouse
    // `aSklad`) whose balance is positive again, a line only while the card's
    // balance covers its quantity; lines of the current stock month and
    // earlier go before later ones. The queue rows of the lines valued are
    // stamped processed; the rest of the queue waits.
    TVysledekUkonu DouctNVydej(int aSklad);
    // Values, at the receiving card's price, the issuing lines behind the
    // pending transfer receipts of the cards with a pending receipt quantity
    // (`aSklad` 0 = every warehouse, `aCislo` empty = every item).
    TVysledekUkonu ZauctujDokPM(int aSklad, const QString& aCislo);
    // Values every pending issue line of the cards with a pending issue
    // quantity at the card's price and clears that quantity (logged).
    // Each of the three runs in one transaction; a failure is recorded and
    // its message comes back in the outcome, nothing is shown.
    TVysledekUkonu ZauctujDokVM(int aSklad, const QString& aCislo);
    // Computes each card's balance as of `aDatum` (today when later) and writes
    // one price-difference document for the cards whose value has no quantity
    // or the wrong sign, then shows it. `ukazVysl`: say when nothing was found.
    // `pBar` and `log1` may be null. Shows nothing itself: what the user is
    // told (the result, a failure) goes to `dotazy` in order.
    void ZauctujCenRoz(const QDate& aDatum, int aSklad, const QString& aCislo, bool ukazVysl, QProgressBar* pBar,
                       QPlainTextEdit* log1, TDotazyUkonu& dotazy);

    // The cards of the last price-difference run with their balances.
    std::vector<RadekCenRoz> DatP1;

    // The price a card's pending lines are valued at: the average of its
    // balance, else its own price, the item's, its last average price, and at
    // last the selling price less the stock's markup.
    static Currency CenaOceneni(Currency zust, Currency kzust, Currency cena, Currency s010Cena, Currency poslPrumC,
                                Currency pcena, Currency procPrir);
    // The last day of the stock month `mes` of `rok` (a month over 12 lies in
    // the following year).
    static QDate KonecSkladovehoMesice(int rok, int mes);

private:
    // The run as one piece of work in `TransN1` (and `dalsiRok`, the next
    // year's transaction, when the year is an archive year), neither committed
    // here: the number of the document written. When there is nothing to
    // write it raises a refusal that is not recorded, with the message to show.
    int64_t zauctujCenRozPrace(db::Transaction& TransN1, db::Transaction* dalsiRok, const QDate& aDatum,
                               const QDate& datum, int aSklad, const QString& aCislo, bool ukazVysl,
                               QProgressBar* pBar, QPlainTextEdit* log1);
};

} // namespace stock
