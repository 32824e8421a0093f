#pragma once
// The "Tisk etiket" command of the items book and the stock-card book on an
// installation with a label printer: the Zebra question, the count, then the
// labels of the current item in the printer's language.
#include <QString>

class QWidget;

namespace stock {

// True when the installation prints shelf labels on a label printer.
bool EtiketyNaTiskarnuEtiket();
// Asks and prints the labels of item `cislo`; says why nothing was printed.
// False when the user answered No to the label printer: the labels go on sheets.
bool TiskEtiketPolozky(QWidget* rodic, const QString& cislo);

} // namespace stock
