#pragma once
// "Záměny položek kusovníku": the old component (from the current line of the
// bill) and a new one looked up among the items by number, name or
// description; "Vymazat původní" (21), "Vložit novou" (22), "Zaměnit položky"
// (23) or "Ponechat původní" (cancel). The substitution itself is the book's
// service (kusovniky::ProvedZamenu).
#include <QDialog>
#include "production/sluzbakusovniku.h"

class QLineEdit;
class QPushButton;

class TFormVD4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormVD4(QWidget* parent = nullptr);

    QLineEdit *Cislo1 = nullptr, *Nazev1 = nullptr, *Popis1 = nullptr, *MJ1 = nullptr, *Mnoz1 = nullptr, *Poradi1 = nullptr,
              *Skup1 = nullptr;
    QLineEdit *Cislo2 = nullptr, *Nazev2 = nullptr, *Popis2 = nullptr, *MJ2 = nullptr, *Mnoz2 = nullptr, *Poradi2 = nullptr,
              *Skup2 = nullptr;
    QPushButton *btnVymazat = nullptr, *btnVlozitNovou = nullptr, *btnZamenit = nullptr, *btnPonechat = nullptr;

    // The old component from a line of the bill.
    void NastavPuvodni(const RadekKus& r);
    // The dialog's row as the substitution takes it.
    kusovniky::Zamena Zamena() const;

private:
    // An item looked up from the number, name or description edit of a side (1 or 2).
    void vyhledej(int strana, QLineEdit* e);
    void ukonci(int vysledek);
    QString naVstupu_;
};
