#pragma once
// The failure report of the valuation routines, as the stock service form
// reports its services' failures.
#include <QString>
#include <exception>

namespace stock {

// Keeps the error and the message in the stock service form's errText and
// msgText (when the form is there), then writes the change-log row (routine,
// message, error), the application log line and shows the message.
void HlasChybuOceneni(const QString& rutina, const QString& zprava, const std::exception& e);

} // namespace stock
