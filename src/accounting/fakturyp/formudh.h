#pragma once
// "Zadání přehledu dodavatelů": the VAT-date range and the list of VAT types
// of the overview of invoices of foreign suppliers, and its order (by
// invoices or by suppliers). The caller proposes the previous calendar month.
#include "shared/dialogs/formhd0.h"

class TFormUDH : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUDH(QWidget* parent = nullptr);
    // DBEdit1, DBEdit2 (Datum1, Datum2) are the base's: the VAT dates.
    QLineEdit* EditTypyDPH = nullptr;   // "Typ DPH (seznam)"
    // RadioGroup1 "Třídit podle": "Faktur", "Dodavatelů".
    // The previous calendar month of `dnes` into the date range.
    void NavrhniMinulyMesic(const QDate& dnes);
};
