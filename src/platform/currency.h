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

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;
    constexpr bool isZero() const { return v_ == 0; }

private:
    int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Currency)
