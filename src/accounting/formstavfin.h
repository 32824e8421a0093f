#pragma once
// "Zadání pro tisk" of the state of the firm's money: the mode, the date and
// the bank account code.
#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class TRadioGroup;

class TFormStavFin : public QDialog {
    Q_OBJECT
public:
    explicit TFormStavFin(QWidget* parent = nullptr);
    TRadioGroup* RadioGroup1 = nullptr;
    QLineEdit *DBEditDatum1 = nullptr, *DBEditSklad1 = nullptr;
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
    int rezim() const;
    QDate datum() const;
    QString kodUctu() const;
};
