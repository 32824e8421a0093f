#pragma once
// "Výběr podle součtu stavu": the entries of the selection of items whose free
// stock (balance less reservations) summed over a range of warehouses reaches
// a minimum. Each use starts from the presets; nothing is kept.
#include <QDialog>
#include "stock/karty/stavyzasob.h"

class QLineEdit;
class QPushButton;

class TFormSDA : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDA(QWidget* parent = nullptr);

    QLineEdit *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditNazev = nullptr, *EditStat1a = nullptr,
              *EditStat1b = nullptr, *EditSIndex = nullptr, *EditMinZust = nullptr;
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;

    // The entries; false and the message when one of them is no number.
    bool zadani(stock::ZadaniVyberuSouctu& z, QString& chyba) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
