#pragma once
// The first template of a report made from the data items the user chose:
// a table of one row of values per record (column layout) or one label and
// value per line (row layout), with a title, the print date, page numbers,
// item labels and separator lines, for a report or for a detail report. The
// lines follow the designer's settings (font, sizes, unit, grid).
#include <QStringList>

class TSestavaTyp;
struct TKonfigurace;

struct VolbyNoveSestavy {
    QStringList polozky;       // the chosen items' names in print order
    bool sloupce = true;       // column layout, else row layout
    bool popisy = true;        // a label for every item ("Popisy položek")
    bool popisyTextem = false; // labels as fixed texts ("Popisy textem")
    bool podleNazvu = false;   // elements refer to their item by name ("Pol. podle názvu")
};

// Writes the template into `Vari` (emptied first) for the report and the
// printable width W and height H (1/100 inch). Items the report no longer
// knows are skipped; in the row layout the items beyond the page are left out.
void VytvorSestavu(QStringList& Vari, TSestavaTyp& ASestava, int W, int H, const VolbyNoveSestavy& volby,
                   const TKonfigurace& konf);
