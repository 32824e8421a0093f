#pragma once
// "Průměry": the employees' average hourly earnings of a range of months
// computed, printed and taken over into the employee records, or the overtime
// rate of the monthly-paid employees recomputed from the payroll month's
// calendar. Opened from the personnel book and the wage calculation book.
#include <QDialog>
#include <vector>
#include "payroll/prumery.h"
#include "platform/memtable/memtable.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class MemTableModel;

class TFormMD5 : public QDialog {
    Q_OBJECT
public:
    explicit TFormMD5(QWidget* parent = nullptr);
    QLineEdit *Mes1 = nullptr, *Mes2 = nullptr, *Rok = nullptr;
    QRadioButton *rbPrumer = nullptr, *rbPrescas = nullptr;   // "Způsob výpočtu"
    QPushButton *btnVypocet = nullptr, *btnZapis = nullptr, *btnTisk = nullptr, *btnKonec = nullptr;
    QTableView* Grid = nullptr;
    MemTable M076{QStringLiteral("M076")};   // the averages as the grid and the print show them

    void btnVypocetClick();
    void btnZapisClick();
    void btnTiskClick();

private:
    void VypocetPrumPrescas(int obdobi1);
    void povolVysledky();
    std::vector<Prumery::RadekPrumeru> radky_;
    int obdobi1_ = 0, obdobi2_ = 0;
    MemTableModel* model_ = nullptr;
};
