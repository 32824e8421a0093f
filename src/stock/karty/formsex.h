#pragma once
// "Tisk limitů": the choices of the limits printout (warehouse and item
// ranges, name, description, statistical groups; below-limit states,
// above-limit states or the set limits; the order; cards without movement
// left out). The entries are kept as those of every print-input dialog.
#include "shared/dialogs/formhd0.h"
#include "stock/karty/limity.h"

class QCheckBox;
class QLineEdit;

class TFormSEX : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSEX(QWidget* parent = nullptr);

    QLineEdit *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr,
              *EditNazev = nullptr, *EditPopis = nullptr, *EditStat1 = nullptr, *EditStat2 = nullptr, *EditStat3 = nullptr;
    QCheckBox* CheckBoxBezPohybu = nullptr;   // "Vynechat položky bez pohybu"

    // The choices as the user left them (the page's settings are the caller's).
    void volby(stock::VolbyTiskuLimitu& v) const;

protected:
    void showEvent(QShowEvent* e) override;
};
