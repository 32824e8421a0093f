#pragma once
// The vertical shifts of one section during layout: elements of variable
// height and detail areas split a section into horizontal bands; each entry
// is one shift with its upper and lower edge and the elements that start it.
#include <vector>

class TSiReportElement;

struct TPosuv {
    std::vector<TSiReportElement*> Prvky;   // not owned
    int HU = 0;                             // upper edge
    int DU = 0;                             // lower edge
};

class TPosuvy {
public:
    explicit TPosuvy(int HOdd = 0) : HOdd(HOdd) {}

    int Count() const { return int(FItems.size()); }
    const TPosuv& Posuv(int i) const { return FItems[size_t(i)]; }

    // Adds a shift, keeping the entries ordered by their upper edge and one
    // entry for each upper edge (a shift inside the last one adds nothing).
    void PridejPosuv(TSiReportElement* APr, int AHU, int ADU);
    // Whether an element lies in band AIndex (0..Count()).
    bool JeVeSkupine(const TSiReportElement* APr, int AIndex) const;
    int VyskaSkupiny(int AIndex) const;
    int HoSkupiny(int AIndex) const;
    void PridejPatu(int AIndex) { Paty.push_back(AIndex); }
    bool JePata(int AIndex) const;

    int HOdd;
    std::vector<int> Paty;

private:
    std::vector<TPosuv> FItems;
};
