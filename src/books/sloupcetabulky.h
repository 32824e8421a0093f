#pragma once
// Grids built in code (a QTableWidget over rows a window computes) laid out by
// the stored column layouts as the book grids are: which fields, in which
// order, under which titles and how wide. Each column keeps the field it
// shows, so that the window fills and reads the cells by the field's name
// whatever the layout of the installation or the workstation is.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTableWidget;

struct SloupecTabulky {
    QString pole;      // the field
    QString titulek;
    int sirka = 0;     // 0: as the grid makes it
};

// Which fields a grid can fill; an empty one takes any.
using ZnamaPole = std::function<bool(const QString& pole)>;

// The columns of the stored layout (tabulka, tabulka2, varianta; HCD1 when x
// is 1, else HCD2; this workstation's, else the shared one): those of its
// fields the grid can fill, each once, in the layout's order, with its titles
// and widths. `vychozi` when the layout shows none of them (there is none, or
// it cannot be read), so that the grid is never left without columns.
std::vector<SloupecTabulky> SloupceRozvrhu(const QString& tabulka, const QString& tabulka2, const QString& varianta,
                                           const ZnamaPole& znama, const std::vector<SloupecTabulky>& vychozi,
                                           int x = 2);

// The grid laid out by the columns (their count, titles, widths; the rows it
// held are dropped); with `q1order` the titles of its fields marked as the
// books mark their sort columns. Gives the fields shown, upper case, by column.
QStringList NastavSloupce(QTableWidget* g, const std::vector<SloupecTabulky>& sloupce, const QString& q1order = QString());

// Both: the grid laid out by the stored layout. The fields shown, by column.
QStringList RozvrhniTabulku(QTableWidget* g, const QString& tabulka, const QString& tabulka2, const QString& varianta,
                            const ZnamaPole& znama, const std::vector<SloupecTabulky>& vychozi, int x = 2,
                            const QString& q1order = QString());

// The fields of a list of columns, for a ZnamaPole of exactly them.
ZnamaPole PoleZeSloupcu(const std::vector<SloupecTabulky>& sloupce, const QStringList& dalsi = {});

// The field a column shows (upper case), empty for none; the column showing a
// field (any case), -1 when the grid does not show it.
QString PoleSloupce(const QTableWidget* g, int sloupec);
int SloupecPole(const QTableWidget* g, const QString& pole);
QStringList PoleSloupcu(const QTableWidget* g);
