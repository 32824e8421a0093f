#pragma once
// The delivery date a supplier confirmed for an order issued, without
// widgets: the order's state refuses a cancelled, settled or framework order,
// the date typed ("15,3,2024" as well as "15.3.2024") is checked, a past date
// and a weekend are asked about, and the date is written into the order (or
// into its partial delivery of that date) with its history row, and into the
// order it is linked to, in one piece of work. Questions and notices go to
// the answerer; the text is asked through `zadej`.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include "platform/programtime.h"

class TDotazyUkonu;

namespace stock::objednavkyv {

// The date of a typed text: every "," read as "."; an empty text gives a null
// date and `platny` true, a text that is no date a null date and `platny` false.
QDate CtiDatumDodani(const QString& text, bool* platny);

// A delivery time as typed: free text ("dopoledne") or a clock time; a text
// written as a clock time ("14:30", "8.15") must be one that exists.
bool PlatnyCasDodani(const QString& text);

// 1 when the date was entered late: none, today or earlier, or tomorrow
// after 14:30 of `ted`; else 0.
int ZadaniDodani(const QDate& datum, const QDateTime& ted);

// The whole command on order `evidCis`: false when nothing was written.
// `zadej` gets the proposal and gives the text typed (the proposal when
// cancelled); `pravo` whether the user may write orders.
bool NastavDatDodani(int64_t evidCis, bool pravo, const std::function<QString(const QString&)>& zadej,
                     TDotazyUkonu& dotazy, const QDateTime& ted = programtime::now());

// The other delivery data a supplier confirmed, one command each: the time
// (CASDODANI), the transport (ZPUSDOPR), the date the advice was sent
// (DATAVIZA) and the delivery note (POZNAMKAD). The time and the transport
// follow a partial delivery of the order's delivery date and, like the note,
// the order it is linked to. `zadej` gets the box's title, prompt and proposal
// and gives the text typed (the proposal when cancelled).
enum class UdajDodani { Cas, Doprava, Avizo, Poznamka };
using ZadaniTextu = std::function<QString(const QString& titulek, const QString& vyzva, const QString& navrh)>;
bool NastavUdajDodani(UdajDodani udaj, int64_t evidCis, bool pravo, const ZadaniTextu& zadej, TDotazyUkonu& dotazy,
                      const QDate& dnes = programtime::today());

} // namespace stock::objednavkyv
