#include "reports/tposuvy.h"
#include <algorithm>
#include "reports/tsireportelement.h"

void TPosuvy::PridejPosuv(TSiReportElement* APr, int AHU, int ADU)
{
    if (FItems.empty() || AHU >= FItems.back().DU) {
        FItems.push_back({{APr}, AHU, ADU});
        return;
    }
    for (size_t i = 0; i < FItems.size(); ++i) {
        TPosuv& p = FItems[i];
        if (p.HU == AHU) {
            p.Prvky.push_back(APr);
            p.DU = std::max(p.DU, ADU);
            return;
        }
        if (p.HU > AHU) {
            FItems.insert(FItems.begin() + std::ptrdiff_t(i), TPosuv{{APr}, AHU, ADU});
            return;
        }
    }
    // the shift lies inside the last one: nothing to add
}

bool TPosuvy::JeVeSkupine(const TSiReportElement* APr, int AIndex) const
{
    const int n = Count();
    if (n == 0) return AIndex == 0;
    if (AIndex == n) return APr->OTop >= FItems.back().DU;
    for (int i = 0; i < n; ++i)
        if (FItems[size_t(i)].DU > APr->OTop) {
            if (i != AIndex) return false;
            const auto& own = FItems[size_t(i)].Prvky;
            return std::find(own.begin(), own.end(), APr) == own.end();
        }
    return false;
}

int TPosuvy::VyskaSkupiny(int AIndex) const
{
    const int n = Count();
    if (n == 0) return HOdd;
    if (AIndex <= 0) return FItems.front().DU;
    if (AIndex >= n) return HOdd - FItems.back().DU;
    return FItems[size_t(AIndex)].DU - FItems[size_t(AIndex - 1)].DU;
}

int TPosuvy::HoSkupiny(int AIndex) const
{
    if (AIndex < 1 || FItems.empty()) return 0;
    const int i = std::min(AIndex, Count()) - 1;
    return FItems[size_t(i)].DU;
}

bool TPosuvy::JePata(int AIndex) const { return std::find(Paty.begin(), Paty.end(), AIndex) != Paty.end(); }
