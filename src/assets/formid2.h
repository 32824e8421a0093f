#pragma once
// The dialog "Tisk změn v evidenci IM": the record dates, periods, movement
// codes, accounting kinds and centres, the print kind (changes without
// depreciation, or the depreciation overview) and the overview's order.
#include <QDialog>
#include "assets/tiskim.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class TFormID2 : public QDialog {
    Q_OBJECT
public:
    TFormID2(const VolbyZmenIM& vychozi, QWidget* parent = nullptr);
    VolbyZmenIM Volby() const;

    QLineEdit *Datum1 = nullptr, *Datum2 = nullptr, *Obdobi1 = nullptr, *Obdobi2 = nullptr, *DP1 = nullptr, *DP2 = nullptr,
              *Druh1 = nullptr, *Druh2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr;
    QRadioButton *rbZmeny = nullptr, *rbOdpisy = nullptr;
    QComboBox* ComboTrideni = nullptr;

private:
    void RadioGroup1Click();
};
