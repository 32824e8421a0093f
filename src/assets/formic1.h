#pragma once
// The asset code lists "Číselníky IM": the code-list base window with one
// button per asset list, the first one the accounting kinds; the SKP list shows
// its description on a page of its own.
//
// Opened from the main menu ("Číselníky → Majetek").
#include "books/formhc0.h"

class TFormIC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormIC1(QWidget* parent);

    // The first list: the accounting kinds of fixed assets.
    void btn11Click() override;
};
