#pragma once
// The prints of the book of orders issued, as the book runs them: the
// overviews (the entry dialog with the book's defaults, the rows read, the
// report printed in the output mode chosen, or the word that there is
// nothing) and the order document (the current order or the marked ones,
// the prices and the variant asked as the installation wants).
#include <QList>
#include <QString>
#include <cstdint>

class QWidget;

namespace stock::objednavkyv {

// `oznacene`: the orders marked in the book (the dialog offers them when
// there are some). False when the user ended the dialog.
bool PrehledObjednavekV(QWidget* rodic, const QList<int64_t>& oznacene, int zpus, int kopie);

// The print parameters of an order of supplier `nazevDO`: the prices (asked
// under the setting that asks), the template "TVYOBJ01" or the variant the
// user chose from the installation's list. False when the choice was cancelled.
bool NastavParamTiskuV(const QString& nazevDO, int& tiskCen, QString& rname);

// The order document from the print list: order `cislo`, or after a yes the
// marked orders in one run. False when nothing was printed.
bool TiskObjednavkyKnihyV(int64_t cislo, const QString& nazevDO, const QList<int64_t>& oznacene, int zpus, int kopie);

// The preview of an order just written.
void NahledZapsaneObjednavkyV(int64_t cislo, const QString& nazevDO);

} // namespace stock::objednavkyv
