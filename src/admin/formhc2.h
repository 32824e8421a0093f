#pragma once
// The in-house code lists, "Číselníky - vnitropodnik": cost centres and their
// analytics, performances and those allowed per centre, responsible persons
// or places, and job orders, whose note has a page of its own.
//
// Opened from the main menu ("Číselníky → Vnitropodnikové číselníky").
#include "admin/seznamyciselniku.h"

class PoznamkaCiselniku;

class TFormHC2 : public OknoSeznamuCiselniku {
    Q_OBJECT
public:
    explicit TFormHC2(QWidget* parent);

    // The page "Poznámka" for the job orders only.
    void NastavDetail(const QString& tab) override;
    PoznamkaCiselniku* TabPoznamka = nullptr;

protected:
    void PoOtevreniSeznamu() override;
};
