#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The invoice numbers of a print: one number or several separated by commas
// ("123,124"), blanks allowed. nullopt when an item is no whole positive
// number (so no caller text ever reaches the SQL).
std::optional<QList<int64_t>> CislaDokladu(const QString& cis);
