#pragma once
// The payroll code lists "Číselníky - mzdy": the code-list base window with
// one button per payroll list, the first one the payroll calendar. After an
// edit the base reloads the payroll form's cached copy of the list.
//
// Opened from the main menu ("Číselníky → Mzdy"):
//     OtevriOkno<TFormMC1>("Číselníky - mzdy")
#include "books/formhc0.h"

class TFormMC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormMC1(QWidget* parent);

    // The first list: the payroll calendar.
    void btn11Click() override;

private:
    void prepni(const QString& tab, const QString& nazev, const QString& trid);
};
