#pragma once
// "Opis skladové karty": the options of a stock card transcript (one card,
// or many cards with their ranges and the print kind). The user's last
// entries come back the next time; the end date starts at today and the
// partner empty.
#include <QDialog>
#include "stock/tisk/opiskarty.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSD8 : public QDialog {
    Q_OBJECT
public:
    // `mnoho`: the many-card form (warehouse and item ranges, print kind,
    // "Označené položky"); else the one-card form.
    explicit TFormSD8(bool mnoho, QWidget* parent = nullptr);

    QLineEdit *EditDat1 = nullptr, *EditDat2 = nullptr, *EditDP1 = nullptr, *EditDP2 = nullptr, *EditNazevDO = nullptr,
              *EditZakazka1 = nullptr, *EditZakazka2 = nullptr, *EditStred1 = nullptr, *EditStred2 = nullptr,
              *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr;
    QCheckBox *CheckBoxArchiv = nullptr, *CheckBoxZustatky = nullptr, *CheckBoxOznacene = nullptr;
    QRadioButton* RadioDruh[3] = {nullptr, nullptr, nullptr};
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;

    // The entries; an empty text and the options when they can be used.
    QString volby(stock::opis::VolbyOpisu& v) const;
    // Keeps the entries for the user's next transcript.
    void uloz() const;

private:
    QString klic(const char* co) const;
    bool mnoho_;
};
