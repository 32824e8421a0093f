#pragma once
// What a computed statistics result is turned into: three text files or one
// workbook, the print rows of the summary and the template that fits its
// grouping, and the bars of its chart. No widgets, no messages.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class MemTable;

namespace stock::statistika {

struct Definice;

// A chosen file name split as the save keeps it: the folder (with its
// separator), the name up to its first dot and the extension; an empty
// extension comes from the filter chosen (0 workbook, 1 CSV, else text).
struct JmenoVysledku {
    QString slozka, jmeno, pripona;
};
JmenoVysledku RozdelJmeno(const QString& cesta, int filtr);

// The rows of `t` as a text file: the field names, then the values, each
// followed by the separator (";" for CSV, "," for text, where every value is
// in double quotes); a value holding the separator, a quote or a line break
// is quoted with its quotes doubled. CR LF, Windows-1250.
QByteArray TextVysledku(const MemTable& t, bool csv);

// Saves the summary, the detail of its current row and the complete detail:
// the files <jmeno>1/2/3.<pripona>, or one workbook of the sheets "Souhrn",
// "Detail" and "Komplet" (a table left out as null stays an empty sheet).
// All files appear together or none does; false with the reason in `chyba`.
bool UlozVysledek(const JmenoVysledku& j, const MemTable& souhrn, const MemTable* detail, const MemTable* komplet,
                  QString* chyba);

// The printable value of a grouping column and its caption.
struct PopisHodnoty {
    QString hodnota, titulek;
};
PopisHodnoty Popis(const QString& sloupec, const QString& hodnota, const std::function<QString(const QString&, const QString&)>& nazev);

// The template the summary prints with: for a "TSKSTA1…" entry the one that
// fits the grouping, with "V" for the weight; other entries unchanged.
QString SablonaSouhrnu(const QString& zvolena, const QStringList& skupiny, bool vaha);

// The print rows of the summary (A1–A3 the printable values of the first three
// grouping columns, NAZEVX and the measures); `titulky` gets the captions.
void NaplnTiskData(const MemTable& souhrn, const QStringList& skupiny, MemTable& tisk, QStringList& titulky,
                   const std::function<QString(const QString&, const QString&)>& nazev);

// The bars of the chart: one series a year (the first year of the
// definition's dates up to the last one when years are compared), a bar per
// summary row in its year's series, coloured by its row.
struct Sloupec {
    int rada = 0;        // the series, 0 for the first year
    QString popis;
    double hodnota = 0;
    QColor barva;
};
struct PlanGrafu {
    QString sloupecX, popisX, titulek, popisY;
    int rok1 = 0, pocetRad = 1;
    std::vector<Sloupec> sloupce;
    bool lzeKreslit = false;
};
// The colour of summary row `i`.
QColor BarvaRadku(int i);
// The column of a choice of "Hodnota pro osu Y".
QString SloupecOsyY(const QString& volba);
PlanGrafu SestavGraf(const Definice& d, const MemTable& souhrn, const QString& volbaY);

}   // namespace stock::statistika
