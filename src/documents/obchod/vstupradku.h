#pragma once
// What a user types into a cell of a document line, checked before it goes
// into the line: numbers (quantity, prices, amounts) as plain decimals of a
// sensible size, dates that exist, texts no longer than their column. A value
// refused here is told to the user at the cell and never reaches the line.
#include <QString>
#include <QVariant>
#include <optional>
#include "platform/memtable/memtable.h"

namespace obchod {

// The largest whole part of a number typed into a line (nine digits): a
// quantity times a price then still fits an amount.
inline constexpr double MaxCisloRadku = 1e9;

struct VstupBunky {
    QVariant hodnota;   // the value to store (in the field's type), valid when `chyba` is empty
    QString chyba;      // the message for the user, empty when the text is accepted
};

// Checks `text` typed into the field `def` (its caption `nazev` in messages).
// Numbers take digits, one decimal separator ("," or "."), a leading minus and
// spaces between thousands; dates are completed as typed dates are.
VstupBunky ZkontrolujVstup(const MemFieldDef& def, const QString& nazev, const QString& text);

// An amount typed into the amount column `sloupec` of a line, checked as
// ZkontrolujVstup checks it; nothing, with `chyba` set, when it is refused.
std::optional<Currency> ZkontrolujCastku(const QString& sloupec, const QString& nazev, const QString& text, QString& chyba);

} // namespace obchod
