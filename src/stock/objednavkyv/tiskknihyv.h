#pragma once
// The order document of the book of orders issued, as the book prints it:
// the current order or the marked ones, the prices and the template variant
// asked as the installation wants, and the preview of an order just written.
// Questions go to the caller's answerer.
#include <QList>
#include <QString>
#include <cstdint>

class TDotazyUkonu;

namespace stock::objednavkyv {

// The print parameters of an order of supplier `nazevDO`: the prices (asked
// under the setting that asks), the template "TVYOBJ01" or the variant the
// user chose from the installation's list. False when the choice was cancelled.
bool NastavParamTiskuV(const QString& nazevDO, int& tiskCen, QString& rname, TDotazyUkonu& dotazy);

// The order document from the print list: order `cislo`, or after a yes to
// "Tisknout označené objednávky" the marked orders in one run. False when
// nothing was printed.
bool TiskObjednavkyKnihyV(int64_t cislo, const QString& nazevDO, const QList<int64_t>& oznacene, int zpus, int kopie,
                          TDotazyUkonu& dotazy);

// The preview of an order just written.
void NahledZapsaneObjednavkyV(int64_t cislo, const QString& nazevDO, TDotazyUkonu& dotazy);

} // namespace stock::objednavkyv
