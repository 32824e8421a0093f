#pragma once
// The dialog "Změna účetních odpisů": the period from - to, the total, claimed
// and remaining months and the monthly amount of a card's accounting plan.
// Leaving a changed duration recomputes the remaining months and the amount.
// The dialog only edits the values; the register writes them.
#include <QDialog>
#include "assets/zmenyodpisu.h"

class QLineEdit;
class QPushButton;

class TFormID3 : public QDialog {
    Q_OBJECT
public:
    TFormID3(const zmenyodpisu::StavUOdpisu& stav, QWidget* parent = nullptr);
    // The values as typed (the remaining value as read).
    zmenyodpisu::StavUOdpisu Hodnoty() const;

    QLineEdit *Obdobi1 = nullptr, *Obdobi2 = nullptr, *DobaUOdpC = nullptr, *DobaUOdpU = nullptr, *DobaUOdpZ = nullptr,
              *Odpisy = nullptr;
    QPushButton *btnZapsat = nullptr, *btnKonec = nullptr;

private:
    void prepocti(bool zbyvajici);
    zmenyodpisu::StavUOdpisu stav_;
};
