#pragma once
// "Tisk přehledu změn prodejních cen": which prices changed (selling,
// purchase, purchase in a foreign currency), the order, the dates, the
// warehouse and item ranges and the beginning of the name.
#include "shared/dialogs/formhd0.h"
#include "stock/karty/tiskstavu.h"

class QLineEdit;

class TFormSDT : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSDT(QWidget* parent = nullptr);

    QLineEdit *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr,
              *EditNazev = nullptr;

    // The dates preset: from the first day of the stock period to today.
    void Predvolby(const QDate& od, const QDate& dnes);
    void volby(stock::VolbyZmenCen& v) const;

protected:
    void showEvent(QShowEvent* e) override;
};
