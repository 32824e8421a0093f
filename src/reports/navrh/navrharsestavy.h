#pragma once
// What the designer's dialogs reach of the designer window that owns them:
// its report, its groups and the grid of its sections. The designer window
// fills this; the dialogs edit its groups while they are open.
#include <memory>
#include "reports/navrh/vlastniknavrhu.h"

class TSestavaTyp;
class TListSkupinE;
struct TPolSkupE;

class TNavrharSestavy : public TVlastnikNavrhu {
public:
    virtual TSestavaTyp* Sestava() = 0;
    virtual TListSkupinE& Skupiny() = 0;
    // Adds a group: its bands on the paper and its line "Skupina n" in the
    // report settings' list of groups.
    virtual void PridejSkupinu(std::unique_ptr<TPolSkupE> Sku) = 0;
    // Removes the group at a position with its bands and their elements.
    virtual void VynechSkupinu(int IdxSku) = 0;
    // Grid, background and rulers of all sections.
    virtual void NastavRastry() = 0;
};
