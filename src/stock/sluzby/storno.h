#pragma once
// Cancellation ("storno") of a written stock document: the document stays in
// the tables, its lines become cancelled movements, its serial numbers go, the
// cash payment of its invoice is reversed and the invoice emptied, and, for a
// transfer issue, its receipt is cancelled with it.
#include <QString>
#include <stdexcept>
#include "books/provadecukonu.h"

namespace db { class Database; class Query; }

namespace stock {

// A cancellation that must not be made: the document is cancelled already (a
// second cancel would reverse the invoice's payment twice), or a number series
// of the stock cash desk gave no number. Carries the text for the user.
class StornoOdmitnuto : public std::runtime_error {
public:
    explicit StornoOdmitnuto(const QString& zprava);
    QString zprava;
};

// Cancels document `doklad` in the caller's open transaction (the one of
// `QryZrus`; every statement runs through that query). With `dalsiRok` the
// changes marked for it are repeated in the next year's database through the
// data module's next-year query, in its transaction, which the caller commits
// together with its own (the two-phase commit). Nothing is committed, rolled
// back or shown here; failures raise. A number that has no document changes
// nothing.
void StornoDokl1(db::Query& QryZrus, const QString& doklad, bool dalsiRok);

// The whole cancellation as a window asks for it, run by the piece-of-work
// runner: in a transaction of its own on the firm database `data`; with
// `dalsiRok` also in the next year's database together with the carry-over of
// the changed cards, both years committed as one (a failure in either leaves
// both as they were). A refusal or failure is recorded once (change-log row,
// application log) and nothing is shown: the outcome carries the message for
// the window to show.
TVysledekUkonu StornoDokladu(db::Database& data, const QString& doklad, bool dalsiRok);

} // namespace stock
