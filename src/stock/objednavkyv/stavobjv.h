#pragma once
// What the user notes on an order issued after it went to the supplier,
// without widgets: the supplier's confirmation date of the whole order and
// the order's free state text (one of the installation's state texts, or a
// typed one). Each is written with its history row in one piece of work;
// questions and notices go to the answerer, texts are asked through `zadej`.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TDotazyUkonu;

namespace stock::objednavkyv {

// "Potvrzení objednávky": the confirmation date of order `evidCis`. `zadej`
// gets the proposal and gives the text typed (the proposal when cancelled).
// False when nothing was written.
bool NastavDatPotvrz(int64_t evidCis, bool pravo, const std::function<QString(const QString&)>& zadej,
                     TDotazyUkonu& dotazy);

// The state texts offered, in their order; "*" stands for a text the user
// types. An installation that has none offers the typed text alone.
QStringList TextyStavuObjV();

// "Zadat poznámku": the state text of order `evidCis`; for "*" the text is
// asked through `zadej` (an empty answer or a cancel ends). False when
// nothing was written.
bool NastavStavObjV(int64_t evidCis, const QString& text, const std::function<QString()>& zadej, TDotazyUkonu& dotazy);

// "Zadat interní poznámku": the order's internal note as it stands, and the
// note written in its place (a text longer than the column is refused).
QString InterniPoznamkaV(int64_t evidCis);
bool ZapisInterniPoznamkuV(int64_t evidCis, const QString& text, TDotazyUkonu& dotazy);

} // namespace stock::objednavkyv
