#pragma once
// Cancelling and settling orders issued, without widgets: each a piece of
// work of the one runner on the current or the marked orders of the book;
// what the user must be told or asked goes to the answerer.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

class TDotazyUkonu;

namespace stock::objednavkyv {

// Cancels order `evidCis` in place: no date, the supplier's name after
// "*STORNO* " cut to 40 characters, the history row "STORNO objednávky";
// the lines keep their quantities and the number stays taken. An order
// cancelled already (also by another workstation meanwhile) is only told.
// True when the order was cancelled now.
bool StornoObjednavkyV(int64_t evidCis, TDotazyUkonu& dotazy);

// Marks orders `cisla` settled on `datum` with a history row each, after the
// user's yes; orders settled already get the new date too. One order settled
// already and nothing marked (`oznacene` false) is only told. True when the
// orders were marked now.
bool VyrizeniObjednavekV(const QList<int64_t>& cisla, bool oznacene, const QDate& datum, TDotazyUkonu& dotazy);

// The history texts.
inline const QString textStornoObjednavkyV = QStringLiteral("STORNO objednávky");
QString TextVyrizeniObjednavkyV(const QDate& datum);

} // namespace stock::objednavkyv
