#pragma once
// The stock card transcripts as the books and the card window start them:
// the options dialog (or its presets), the rows, the report in the caller's
// output mode.
#include <QString>
#include <QStringList>

class QWidget;

namespace stock {

// One card: item `cislo` in warehouse `sklad` (0: all warehouses), its name,
// description and unit printed in the head. With `zadani` the options dialog
// is shown, else its presets apply.
void OpisSklKarty(QWidget* rodic, int zpus, bool zadani, int sklad, const QString& cislo, const QString& nazev,
                  const QString& popis, const QString& mj);
// Many cards: the marked keys `seznC` ("sklad++cislo", or item numbers when
// `sklad` is 0), or the cards of the dialog's ranges, or the one card.
void OpisSklKarty1(QWidget* rodic, int zpus, bool zadani, int sklad, const QString& cislo, const QStringList& seznC);

} // namespace stock
