#pragma once
// The office's entry grids (the vehicle log's journeys, a trip's legs) take
// their cells as typed text: one reading of a typed date, time, amount or
// whole number for both, and one way of showing a row whose counted columns
// cannot be typed into.
#include <initializer_list>
#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include "platform/currency.h"

class QTableWidget;

namespace kancelar {

// An empty cell is a null value; std::nullopt is a text that is no value.
std::optional<Currency> CastkaBunky(const QString& text);
std::optional<qint64> CeleBunky(const QString& text);
std::optional<QDate> DatumBunky(const QString& text);
std::optional<QTime> CasBunky(const QString& text);

// Row r of the grid shows the texts; the columns named in pocitane are
// counted by the program and stay read-only.
void VyplnRadek(QTableWidget& grid, int r, const QStringList& hodnoty, const QStringList& sloupce,
                std::initializer_list<QStringView> pocitane);

} // namespace kancelar
