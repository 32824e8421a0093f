#pragma once
// The print input of the deduction prints: the payroll print dialog with the
// end month (for the overviews by type and by employee), the range of
// deduction types, the nine choices, "Tisk včetně bankovních účtů" and, for
// the pension company's contribution file, the company.
#include "payroll/formmd2.h"

class QButtonGroup;
class QLabel;

class TFormMD2Srazky : public TFormMD2 {
    Q_OBJECT
public:
    TFormMD2Srazky(int obdobi, int cPracov, int oznacenych, bool podleJmena, QWidget* parent = nullptr);
    QLineEdit *Mes2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr, *PrispPoj = nullptr;
    QLabel *Label4 = nullptr, *LabelPoj = nullptr;
    QCheckBox* CheckBoxPDF = nullptr;        // "Tisk včetně bankovních účtů"
    QButtonGroup* RadioGroup1 = nullptr;     // the choices, ids 0 … 8
    int polozka() const;
    void vyber(int polozka);
    // yyyymm of the end month (the first month when none is typed)
    int obdobi2() const;

private:
    void ukazPodlePolozky();
};
