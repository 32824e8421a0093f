#pragma once
// "Tvorba objednávky": the choices of the order proposal from customer demand
// and stock limits (warehouses, item number, name, description, statistical
// groups chosen and left out, the warehouse all demand is gathered into;
// limits summed over the warehouses, only the order's supplier's items,
// filling up to the maximum; what to look at and the lines' order). The
// entries are kept as those of every print-input dialog. "Výběr položek"
// confirms; the computation is the service's (pozadavky.h).
#include "shared/dialogs/formhd0.h"
#include "stock/objednavkyv/pozadavky.h"

class QCheckBox;
class QLineEdit;
class TFormS32;

class TFormSDO : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSDO(QWidget* parent = nullptr);

    QLineEdit *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr, *EditCislo2 = nullptr,
              *EditNazev = nullptr, *EditPopis = nullptr, *EditSklad3 = nullptr;
    QLineEdit* EditStat[3] = {};
    QLineEdit* EditStatV[3] = {};
    QCheckBox *CheckBoxSoucet = nullptr, *CheckBoxDodavatel = nullptr, *CheckBoxMaximum = nullptr;

    // The choices as the user left them, texts upper-cased.
    stock::objednavkyv::ZadaniPozadavku zadani() const;

    // "Naplnit" of an order being entered in the book: the dialog, then the
    // proposed lines appended to the order's lines and the closing message.
    static void NaplnObjednavku(TFormS32& kniha);

protected:
    void showEvent(QShowEvent* e) override;
};
