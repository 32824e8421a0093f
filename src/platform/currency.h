#pragma once
// Money: a 64-bit count of ten-thousandths, exact under + - and comparison.
// Firebird NUMERIC(18,4) maps onto it one to one. Multiplication and division
// produce exact or half-away-from-zero rounded ten-thousandths; any rounding to
// whole crowns or hellers goes through the shared rounding routines.
#include <cstdint>
#include <compare>
#include <optional>
#include <QString>
#include <QMetaType>

// How a scaled result is rounded: to a multiple of `step` ten-thousandths,
// halves away from zero, up (towards plus infinity), down (towards minus
// infinity) or cut (towards zero, the fraction dropped).
struct Rounding {
    enum class Mode : uint8_t { HalfAway, Up, Down, Cut };
    Mode mode;
    int64_t step;
};

namespace rounding {
inline constexpr Rounding HalfAway{Rounding::Mode::HalfAway, 1};          // ten-thousandths
inline constexpr Rounding Hellers{Rounding::Mode::HalfAway, 100};
inline constexpr Rounding Crowns{Rounding::Mode::HalfAway, 10000};
inline constexpr Rounding UpToCrowns{Rounding::Mode::Up, 10000};
inline constexpr Rounding DownToCrowns{Rounding::Mode::Down, 10000};
inline constexpr Rounding CutToCrowns{Rounding::Mode::Cut, 10000};
inline constexpr Rounding Up{Rounding::Mode::Up, 1};
inline constexpr Rounding Down{Rounding::Mode::Down, 1};
inline constexpr Rounding Cut{Rounding::Mode::Cut, 1};
}

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.v_ = raw; return c; }
    static constexpr Currency fromInt(int64_t units) { return fromRaw(units * Scale); }
    // Nearest ten-thousandth of a double (half away from zero). For literals and
    // results of non-monetary arithmetic only.
    static Currency fromDouble(double d);
    // Parses "1234.5", "-0,25", "1 234,5000"; nullopt for anything else or more than 4 decimals.
    static std::optional<Currency> parse(const QString& text);

    constexpr int64_t raw() const { return v_; }
    double toDouble() const { return double(v_) / Scale; }
    // Fixed four decimals with '.' ("12.3400"), or the given number of decimals
    // (rounded half away from zero) and separator.
    QString toString() const;
    QString toString(int decimals, QChar separator = QLatin1Char('.')) const;

    constexpr Currency operator-() const { return fromRaw(-v_); }
    constexpr Currency operator+(Currency o) const { return fromRaw(v_ + o.v_); }
    constexpr Currency operator-(Currency o) const { return fromRaw(v_ - o.v_); }
    Currency& operator+=(Currency o) { v_ += o.v_; return *this; }
    Currency& operator-=(Currency o) { v_ -= o.v_; return *this; }
    // Product and quotient rounded half away from zero to ten-thousandths.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;   // division by zero throws std::domain_error
    Currency operator*(int64_t k) const { return fromRaw(v_ * k); }

    // The one place money is scaled: a × num / den taken exactly (a 128-bit
    // intermediate) and rounded once by `r`. A result beyond the range stays at
    // its edge; den = 0 throws std::domain_error.
    static Currency mulDiv(Currency a, int64_t num, int64_t den, Rounding r = rounding::HalfAway);
    // (a × na + b × nb) / den, the same way: two shares summed before their one rounding.
    static Currency mulAddDiv(Currency a, int64_t na, Currency b, int64_t nb, int64_t den,
                              Rounding r = rounding::HalfAway);
    // The same with nullopt for a result beyond the range (or den = 0).
    static std::optional<Currency> checkedMulDiv(Currency a, int64_t num, int64_t den,
                                                 Rounding r = rounding::HalfAway);
    // The amount itself rounded by `r` (to hellers, to crowns, up, down ...).
    Currency rounded(Rounding r) const { return mulDiv(*this, 1, 1, r); }
    // a × num / den when it is exact to ten-thousandths and in range, else nullopt.
    static std::optional<Currency> exactMulDiv(Currency a, int64_t num, int64_t den);

    // Sums and products that report leaving the range (nullopt) instead of
    // wrapping round to the other sign.
    static std::optional<Currency> checkedAdd(Currency a, Currency b);
    static std::optional<Currency> checkedSub(Currency a, Currency b);
    static std::optional<Currency> checkedMul(Currency a, Currency b, Rounding r = rounding::HalfAway);
    static std::optional<Currency> checkedMul(Currency a, int64_t k);

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;
    constexpr bool isZero() const { return v_ == 0; }

private:
    int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Currency)
