#pragma once
// The failure report of the stock service form's routines.
#include <QString>
#include <exception>
#include "books/provadecukonu.h"

namespace db { class Database; class Transaction; }

namespace stock {

// Keeps the error and the message in the stock service form's errText and
// msgText (when the form is there), then writes the change-log row (table,
// keys, "TFormS01.<routine>", message, error) and the application log line.
// Shows nothing: it hands the message back for the caller to show where a
// window is (or to pass on to its own caller).
[[nodiscard]] QString HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const QString& chyba);
// The same with the error text of an exception (a database error's own text).
[[nodiscard]] QString HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const std::exception& e);

// The outcome of a service routine that failed: the failure recorded as
// HlasChybuSluzby records it, its message in the outcome for the caller.
TVysledekUkonu SelhaniSluzby(const QString& tabulka, const QString& klice, const QString& rutina,
                             const QString& zprava, const std::exception& e);

// Runs one piece of work of a stock service through the runner: in a
// transaction of its own on `data` and, when the work mirrors
// (ukon.dalsiRok), in the data module's next-year transaction, both years as
// one. A failure is recorded by the runner (change-log error row, log line)
// and kept in the stock service form's errText and msgText; nothing is shown:
// the outcome's message is the caller's to show.
TVysledekUkonu ProvedUkonSluzby(db::Database& data, const TUkonKnihy& ukon, const QString& tabulka,
                                const QString& klice = {});
// The same in the given transaction of this year (a service's own, kept for its reads).
TVysledekUkonu ProvedUkonSluzby(db::Transaction& rok, const TUkonKnihy& ukon, const QString& tabulka,
                                const QString& klice = {});

} // namespace stock
