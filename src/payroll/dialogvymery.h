#pragma once
// "Přehled mzdových výměrů": the periods, employees and centres of the wage
// assessments' overview, its kind (the assessment's copy, by employee, by
// period) and the order.
#include "payroll/vymery.h"
#include "shared/dialogs/formhd0.h"

class TDialogVymery : public TFormHD0 {
    Q_OBJECT
public:
    // obdobi: the payroll month; cPrac: the book's current employee.
    TDialogVymery(int obdobi, int cPrac, bool podleJmena, QWidget* parent = nullptr);
    QLineEdit *Obdobi1 = nullptr, *Obdobi2 = nullptr, *CPracov1 = nullptr, *CPracov2 = nullptr, *Stred1 = nullptr,
              *Stred2 = nullptr;
    // The overview by period takes every employee unless a range is typed; the others the current one.
    void RadioGroup1Click();
    // The entries as typed (checked by Vymery::KontrolaPrehledu).
    Vymery::ZadaniPrehledu zadani() const;

private:
    int cPrac_ = 0;
};
