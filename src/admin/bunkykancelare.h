#pragma once
// The office's entry grids (the vehicle log's journeys, a trip's legs) take
// their cells as typed text: one reading of a typed date, time, amount or
// whole number for both, and one way of showing a row whose counted columns
// cannot be typed into.
#include <initializer_list>
#include <optional>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include "platform/currency.h"

class QGridLayout;
class QLineEdit;
class QObject;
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

// A head field: its label and a read-only edit at (radek, sl) of the grid,
// named by its column, watched by filtr and kept in pole under its name.
QLineEdit* PridejPole(QGridLayout& l, int radek, int sl, const char* nazevPole, const QString& popis, QObject* filtr,
                      QHash<QString, QLineEdit*>& pole);

} // namespace kancelar
