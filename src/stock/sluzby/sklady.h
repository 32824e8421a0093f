#pragma once
// Lists of warehouse numbers as the settings and the users write them.
#include <QList>
#include <QString>
#include <optional>

namespace stock {

// Numbers and ranges ("1-3", "5..7") separated by commas, semicolons or
// blanks, each warehouse once; an empty text gives an empty list (no limit).
// Anything else (a letter, a number beyond a warehouse number, a range of
// more than a thousand) makes the whole text no list: nullopt, never a
// shorter list, so that nothing typed can reach a statement.
std::optional<QList<int>> SeznamSkladu(const QString& text);

} // namespace stock
