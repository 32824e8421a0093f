#pragma once
// The failure report of the stock service form's routines.
#include <QString>
#include <exception>

namespace stock {

// Keeps the error and the message in the stock service form's errText and
// msgText (when the form is there), then writes the change-log row (table,
// keys, "TFormS01.<routine>", message, error), the application log line and
// shows the message.
void HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const QString& chyba);
// The same with the error text of an exception (a database error's own text).
void HlasChybuSluzby(const QString& tabulka, const QString& klice, const QString& rutina, const QString& zprava,
                     const std::exception& e);

} // namespace stock
