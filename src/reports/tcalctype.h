#pragma once
// The report generator's value: a type, a number and a text at once, and a
// null flag. Where a value is an amount known to the ten-thousandth (a
// currency column, a literal of at most four decimals, sums and differences
// of those) it also carries that amount exactly in `C`; `N` then always
// equals `C` as a double. Arithmetic that cannot stay exact drops `C`.
#include <optional>
#include <QString>
#include "platform/currency.h"

enum TValType { vtNeurc = 0, vtCislo = 1, vtRetez = 2, vtDatum = 3, vtLogic = 4, vtMnozina = 5 };

struct TCalcType {
    TValType T = vtNeurc;
    double N = 0;
    QString S;
    bool U = false;
    std::optional<Currency> C;

    // The cleared value: undetermined, 0, empty text, not null.
    void clear() { *this = TCalcType(); }
    void setNumber(double n)
    {
        N = n;
        C.reset();
    }
    void setAmount(Currency c)
    {
        C = c;
        N = c.toDouble();
    }
    // The amount: exact when known, else the number rounded to ten-thousandths
    // (0 for a number beyond the range of amounts).
    Currency amount() const
    {
        if (C) return *C;
        return N > -9.2e14 && N < 9.2e14 ? Currency::fromDouble(N) : Currency();
    }
};
