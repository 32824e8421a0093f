#pragma once
// Units and rounding shared by the two halves of the text layout.
#include <algorithm>
#include <cmath>

namespace rtflayout_detail {

inline constexpr int kUnit = 72;   // layout units per generator unit

// Twips to layout units (integer division of the product), in 64 bits so that
// absurd indents of a damaged text cannot overflow.
inline int tw(long long twips)
{
    const long long v = twips * kUnit / 15;
    return int(std::clamp<long long>(v, -1'000'000'000LL, 1'000'000'000LL));
}

inline int roundHalfEven(double v) { return int(std::nearbyint(v)); }

} // namespace rtflayout_detail
