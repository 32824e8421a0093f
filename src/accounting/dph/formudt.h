#pragma once
// "Přehled DPH po střediskách": the centre range and the kind of the
// per-centre print of the VAT window (the overview of the centres, their
// documents, or the summary by centre). The entries of the last print come
// back with "Načti zadání".
#include "shared/dialogs/formhd0.h"

class QLineEdit;

class TFormUDT : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUDT(QWidget* parent = nullptr);
    QLineEdit *Stred1 = nullptr, *Stred2 = nullptr;
    // RadioGroup1: "Přehled DPH za střediska", "Přehled dokladů", "Sumář po střediskách".
    int volba() const;
};
