#pragma once
// "Tisk přílohy pro OSSZ": the entries of a sickness paper for the
// social-security office. The absence's first and last day only inform;
// the decisive period (yyyymm from - to) and the employee are what the
// paper is written of. Leaving the employee's number shows his name.
#include <functional>
#include "payroll/podani/nemocenska.h"
#include "shared/dialogs/formhd0.h"

class QLabel;
class QLineEdit;

class TFormMDC : public TFormHD0 {
    Q_OBJECT
public:
    // `jmeno` names the employee of a number, empty when there is none.
    TFormMDC(const nemocenska::Navrh& navrh, std::function<QString(int)> jmeno, QWidget* parent = nullptr);

    QLineEdit *Obdobi1 = nullptr, *Obdobi2 = nullptr, *CPracov1 = nullptr, *JmenPrac = nullptr;
    QLabel* LabelPoznamka = nullptr;

    // The employee's name after his number was left.
    void DBEdit5Exit();
    // The entries as accepted: periods that are no months are 0.
    int obdobi1() const;
    int obdobi2() const;
    int cpracov() const;

private:
    std::function<QString(int)> jmeno_;
};
