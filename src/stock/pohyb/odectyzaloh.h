#pragma once
// The item a deduction of an advance is charged to: its columns the
// deduction line takes (the non-null ones, by upper-case name). No widgets.
#include <QString>
#include <QVariantMap>

namespace stock::pohyb {

// Empty when the item master has no such item (or the number is empty).
QVariantMap PolozkaOdectu(const QString& cislo);

// The text told when the configured advance item is missing: no line is made.
QString TextChybiPolozkaOdectu(const QString& cislo);

} // namespace stock::pohyb
