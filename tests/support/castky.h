#pragma once
// Amounts as the tests write them.
#include <QString>
#include "platform/currency.h"

namespace testsupport {

// An amount written with a decimal point ("10000.5").
inline Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

} // namespace testsupport
