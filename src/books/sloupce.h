#pragma once
// Grid column layouts of the system database (HCD1 per table, HCD2 per table,
// second grid and variant; shared rows under workstation 0) and the set-up of
// a dataset over a whole table.
#include <QString>
#include <memory>
#include <vector>
#include "books/seznamknihy.h"

using TSloupce = std::vector<TSeznamKnihyModel::Sloupec>;

// A colour value as stored (0x00BBGGRR) to a Qt colour, and back.
QColor BarvaZHodnoty(int v);
int HodnotaBarvy(const QColor& c);

// Rebuilds the columns from the layout of this workstation, or the shared one.
void ColumnsInit(TSloupce& columns, const QString& tabulka, const QString& tabulka2, const QString& varianta,
                 int x, const QString& q1order);
// Stores the current widths for this workstation (copying the shared layout first
// when it has none); size1 the font size of the stored layout, size2 the one shown.
// Says "Nastavení tabulky bylo uloženo !" unless `ohlasit` is false (a failure is
// always reported).
void ColumnsSave1(const TSloupce& columns, const QString& tabulka, const QString& tabulka2,
                  const QString& varianta, int x, int size1, int size2, bool ohlasit = true);
// Replaces this workstation's layout by the columns as they are.
void ColumnsSave2(const TSloupce& columns, const QString& tabulka, const QString& tabulka2,
                  const QString& varianta, int x);
// Rescales every width from font size size1 to size2.
void SirkaPodlePisma(TSloupce& columns, int size1, int size2);
// The title colour of a column by the sort order: highlighted when its field
// name occurs in the order text.
void ObarviPodlePoradi(TSloupce& columns, const QString& q1order);
// Makes the dataset show the whole table ordered by its keys ("A;B"); the key
// is "ID" for the tables keyed so. The table code must be a plain identifier.
void DataSetInit(TSeznamKnihy& dataSet, const QString& tabulka, const QString& klicUdaje);
// Whether a list numbered by a generator, whose sort keys may repeat, is read
// and written by its ID: the small lists of the address book (HC04), the
// office's routes (KC07) and a module's list whose rules say so.
bool CteSePodleId(const QString& tabulka);

// True for a plain SQL identifier (letters, digits, underscore, not starting with a digit).
bool JeIdentifikator(const QString& s);

class RadkyDefinice;
// The rows of the layout RozvrhniMrizku applies now (this workstation's, else
// the shared one); null when they cannot be read. While no definition changes
// they are the same rows, so that a window that laid a grid out by them can
// tell that laying it out again would change nothing.
std::shared_ptr<const RadkyDefinice> RadkyRozvrhu(const QString& tabulka, const QString& tabulka2, const QString& varianta,
                                                  int x = 2);

class MemTable;
class MemTableModel;
class QTableView;
// Shows an in-memory table in a grid by the layout of the system database
// (tabulka, tabulka2, varianta, workstation x): the layout's fields the table
// has, in its order, with its titles and widths; with `q1order` the titles
// coloured as the book colours its sort columns. Returns the fields shown;
// empty (and the grid as it was) when there is no such layout or it cannot be
// read, so that the caller keeps its own columns.
QStringList RozvrhniMrizku(QTableView* grid, MemTableModel* model, MemTable& t, const QString& tabulka,
                           const QString& tabulka2, const QString& varianta, int x = 2,
                           const QString& q1order = QString());
