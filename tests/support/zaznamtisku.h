#pragma once
// A print runner that records each run (its way and its job) instead of
// starting the report; set with NastavSpoustecSestav.
#include <utility>
#include <vector>
#include "shared/printing/tisk.h"

namespace testsupport {

struct ZaznamTisku : SpoustecSestav {
    std::vector<std::pair<int, TiskovaUloha>> behy;
    void TiskSestavy(TiskovaUloha& u, int zpus) override { behy.emplace_back(zpus, u); }
};

} // namespace testsupport
