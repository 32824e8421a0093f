#pragma once
// The print input of the payroll month prints: month and year, the employee
// range, all or only the marked employees, and the order.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormMD2 : public QDialog {
    Q_OBJECT
public:
    // oznacenych: how many employees the book has marked (0 = the box disabled).
    TFormMD2(const QString& titulek, int obdobi, int cPracov, int oznacenych, bool podleJmena, QWidget* parent = nullptr);
    QLineEdit *Mes1 = nullptr, *Rok = nullptr, *CPracov1 = nullptr, *CPracov2 = nullptr;
    QCheckBox *CheckBoxOzn = nullptr, *CheckBox1 = nullptr;   // "Jen označené pracovníky", "Všechny pracovníky"
    // "Rozeslat e-mailem": shown by the prints that can mail (the payslips), hidden otherwise
    QCheckBox* CheckBoxMail = nullptr;
    // Further choices of a print, hidden unless the print shows them with its own caption.
    QCheckBox *CheckBoxBezDohod = nullptr, *CheckBoxStred = nullptr;
    QRadioButton *rbCisla = nullptr, *rbJmena = nullptr;
    int obdobi() const;
};
