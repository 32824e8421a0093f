#pragma once
// "Výběr množství alternativní položky": a companion item's computed quantity
// has a fraction and the user decides how it is taken. The caller shows the
// item's name and description and the quantity with its unit, runs the
// dialog and reads its result.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormSG8 : public QDialog {
public:
    // The results: keep the fraction, down / up to the whole number, left with Esc.
    enum Vysledek { Ponechat = 1, Konec = 2, Nahoru = 6, Dolu = 7 };

    explicit TFormSG8(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;   // the item's name and description
    QLineEdit* Edit2 = nullptr;   // the quantity and its unit
    QPushButton* btnPonechat = nullptr;
    QPushButton* btnDolu = nullptr;
    QPushButton* btnNahoru = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};
