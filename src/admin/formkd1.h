#pragma once
// "Tisk knihy jízd": what the log book's print takes — the dates, vehicles,
// drivers and documents from - to, the destination and purpose contained,
// the kind of journey, the order, and whether the private journeys are
// counted apart.
#include "admin/sluzbak23.h"
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLineEdit;

class TFormKD1 : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormKD1(QWidget* parent = nullptr);
    QLineEdit *EditVozidlo1 = nullptr, *EditVozidlo2 = nullptr, *EditRidic1 = nullptr, *EditRidic2 = nullptr;
    QLineEdit *EditDoklad1 = nullptr, *EditDoklad2 = nullptr, *EditKam = nullptr, *EditUcel = nullptr, *EditDruh = nullptr;
    QCheckBox* CheckSoukrome = nullptr;   // "Výpočet soukromých jízd"
    // The entries as accepted (numbers that are none count as 0).
    ZadaniTiskuKJ Zadani() const;
    bool Soukrome() const;
};
