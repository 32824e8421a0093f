#pragma once
// "Tisk přehledu událostí": the entries of the overview of events (dates of the
// event and of the due date, the types, the responsible persons, one firm), the
// marked events only, the open ones only, and the order of the overview.
#include "shared/dialogs/formhd0.h"
#include "addresses/tiskyadresare.h"

class QCheckBox;

class TFormHDN : public TFormHD0 {
    Q_OBJECT
public:
    // `oznaceno`: events are marked (the choice "Vybrat označené" is offered and ticked).
    explicit TFormHDN(bool oznaceno, QWidget* parent = nullptr);
    QLineEdit *Termin1 = nullptr, *Termin2 = nullptr, *TypU = nullptr, *OdpMisto1 = nullptr, *OdpMisto2 = nullptr,
              *NazevDO = nullptr;
    QCheckBox *CheckOznacene = nullptr, *CheckNesplnene = nullptr;
    // RadioGroup1 "Třídit podle".
    tiskyadresare::ZadaniUdalosti Zadani() const;
};
