#pragma once
// The production code lists "Číselníky - výroba": the code-list base window
// with one button per list, the first one the energy tariffs.
//
// Opened from the main menu ("Číselníky → Výroba").
#include "books/formhc0.h"

class TFormVC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormVC1(QWidget* parent);

    // The first list: the energy tariffs.
    void btn11Click() override;
};
