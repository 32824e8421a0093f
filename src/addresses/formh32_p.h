#pragma once
// Private to the address book window's units.
#include <QString>

namespace adresar {
// A text of the window's own, written in UTF-8.
inline QString S(const char* t) { return QString::fromUtf8(t); }
} // namespace adresar
using adresar::S;
