#pragma once
// Amounts and texts as the deduction tests write them.
#include <QString>
#include "support/castky.h"

namespace srazkytest {

inline Currency Kc(const char* text) { return testsupport::kc(text); }
inline Currency Kc(int64_t kc) { return Currency::fromInt(kc); }
inline QString T(const char* t) { return QString::fromUtf8(t); }

} // namespace srazkytest
