// Linked into the payroll's test programs. Their figures are those of the
// statutory values of 2026 (the minimum wage, the insurance caps, the tax
// credits and brackets): the clock of every such program stands in December
// 2026 whatever day the suite runs on, or is told to run on.
#include <gtest/gtest.h>
#include "support/hodiny.h"

namespace {

struct RokMezd : ::testing::Environment {
    void SetUp() override { testsupport::nastavHodinyTestu(QDateTime(QDate(2026, 12, 15), QTime(10, 0))); }
};

[[maybe_unused]] ::testing::Environment* const registrace = ::testing::AddGlobalTestEnvironment(new RokMezd);

} // namespace
