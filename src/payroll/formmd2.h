#pragma once
// The print input of the payroll month prints: month and year, the employee
// range, all or only the marked employees, and the order.
#include <QDialog>
#include <vector>
#include "payroll/tiskmezd.h"

class QButtonGroup;
class QCheckBox;
class QFormLayout;
class QGroupBox;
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
    // "Do měsíce": the last month of a range, hidden until a print asks for a range.
    QLineEdit* Mes2 = nullptr;
    void UkazMes2();
    // The employees the choices take: all, the marked ones (each key checked
    // as an employee number, an exception otherwise) or the range.
    TiskMezd::VyberPracovniku vyberPracovniku(const QStringList& oznaceni) const;
    // The centre range ("Středisko"), hidden until a print offers it.
    QLineEdit *Stred1 = nullptr, *Stred2 = nullptr;
    void UkazStrediska();
    // The analytic range ("Analytika") and the range of the employees'
    // classification ("Druh zař. (2-THP)"), hidden until a print offers them.
    QLineEdit *Anal1 = nullptr, *Anal2 = nullptr, *Druh1 = nullptr, *Druh2 = nullptr;
    void UkazAnalytiky(bool sDruhem = true);
    // "Jen součty za pracovníky", hidden until a print offers it.
    QCheckBox* CheckBoxSoucty = nullptr;
    // An amount the print asks for (a limit), hidden until the print gives its caption and value.
    QLineEdit* Castka = nullptr;
    void UkazCastku(const QString& popis, const QString& hodnota);
    // A print of every employee: the employee range and the marking boxes hidden.
    void SkryjVyberPracovniku();
    // The print's variants in the choice group (hidden until given), the first chosen.
    QGroupBox* RadioGroup1 = nullptr;
    void NastavVolby(const QStringList& volby);
    int volba() const;   // the chosen variant, -1 = none
signals:
    // Another variant chosen: the print shows the boxes that variant has.
    void volbaZmenena(int volba);


private:
    QButtonGroup* volby_ = nullptr;
    QWidget* strediska_ = nullptr;
    QWidget* analytiky_ = nullptr;
    std::vector<QWidget*> druh_;   // the classification range's row
    QFormLayout* obdobi_ = nullptr;
};
