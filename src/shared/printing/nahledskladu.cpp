/*
 * Keeps one callback in a function-local static and calls it for ids above zero once it is set.
 */
#include "shared/printing/nahledskladu.h"

namespace {

NahledSkladDokladuFn& nahledSkladu()
{
    static NahledSkladDokladuFn f;
    return f;
}

} // namespace

void NastavNahledSkladDokladu(NahledSkladDokladuFn nahled) { nahledSkladu() = std::move(nahled); }

void UkazNahledSkladDokladu(int64_t doklad)
{
    if (doklad > 0 && nahledSkladu()) nahledSkladu()(doklad);
}
