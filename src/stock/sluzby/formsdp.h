#pragma once
// "Zadání množství položky": the quantity of a document line entered as
// whole packages plus loose units. The opener fills it from the line and the
// item (ZadaniBaleni), runs it and on result 1 takes the entered values back.
#include <QDialog>
#include "stock/sluzby/radky.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormSDP : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { OK = 1, Storno = 2 };

    explicit TFormSDP(QWidget* parent = nullptr);

    QLabel* Popisek = nullptr;     // the item's name and description
    QLabel* Rozbal = nullptr;      // "ZAKÁZÁNO !" / "POVOLENO !"
    QLineEdit *Zust = nullptr, *MJ = nullptr, *KOEFMJ = nullptr;   // read only, skipped by Tab
    QLineEdit *MnozBal = nullptr, *MnozMJ = nullptr, *Mnoz = nullptr;
    QPushButton *btnOK = nullptr, *btnStorno = nullptr;

    void Nastav(const stock::ZadaniBaleni& z);
    // The entered packages, loose units and total into `z`.
    void Vezmi(stock::ZadaniBaleni& z) const;

    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The total again from packages and loose units, as leaving either sets it.
    void Prepocitej();
    stock::ZadaniBaleni z_;
};
