#pragma once
// The report catalogue (table HS07 of the system database) as the store of
// templates: the load and save hooks that the program's forms connect to a
// report's OnNactiPredlohu and OnUlozPredlohu. The report's name is its
// first parameter line: a name, or a name, "#" and a variant ("TFAKT#EN").
#include <QString>

class TSestava;

namespace hs07 {

// Loads the catalogue's row of the report into it (template, copies,
// description, name): true. Without a row, a file of the report's name with
// the extension ".pts" in the folder "tisksest" of the program is loaded and
// stored in the catalogue at once, else the template is made empty: false.
bool NactiPredlohu(TSestava& Sestava);
// Stores the report's template in its row (updated, or inserted when there
// is none). Reports its own failures; false when it was not stored.
bool UlozPredlohu(TSestava& Sestava);
// Connects both hooks to a report.
void pripojKatalog(TSestava& Sestava);

// The name and variant of the report's first parameter line.
void nazevAVarianta(const TSestava& Sestava, QString& nazev, QString& varianta);

} // namespace hs07
