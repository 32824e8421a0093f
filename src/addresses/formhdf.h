#pragma once
// "Výběr firem podle pohybu zásob": the firms whose stock documents or invoices
// in a period hold the items asked for, added to the book's marks, put in
// their place, or taken off them.
#include "shared/dialogs/formhd0.h"
#include "addresses/prikazyadresare.h"

class QLabel;

class TFormHDF : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormHDF(QWidget* parent = nullptr);
    QLineEdit *DP1 = nullptr, *DP2 = nullptr, *Sklad1 = nullptr, *Sklad2 = nullptr, *Cislo1 = nullptr, *Cislo2 = nullptr,
              *Nazev = nullptr, *DatSplat1 = nullptr, *DatSplat2 = nullptr;
    // RadioGroup1 "Značky" (0 add, 1 overwrite, 2 remove), RadioGroup2 "Vybrat podle".
    int Znacky() const;
    prikazyadresare::ZadaniPohybu Zadani() const;
    // The movement type and the warehouse apply to the stock documents only.
    void RadioGroup2Click();
};
