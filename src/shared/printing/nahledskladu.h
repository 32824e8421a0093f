#pragma once
// The print preview of a written stock document as the stock module shows it
// (its printout, one copy), for the modules that write stock documents
// without knowing the stock module's prints. The stock module sets it; unset,
// nothing is shown.
#include <cstdint>
#include <functional>

using NahledSkladDokladuFn = std::function<void(int64_t doklad)>;
void NastavNahledSkladDokladu(NahledSkladDokladuFn nahled);
void UkazNahledSkladDokladu(int64_t doklad);
