#pragma once
// "Tisk přehledu upomínek": what the reminder book's overview selects — the
// reminders' dates and terms, the customer and the way of delivery by their
// beginnings, the invoices by number, issue and due date, the level — and
// whether it prints the overview or the detailed listing, in which order.
#include "shared/dialogs/formhd0.h"

class TFormUDG : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUDG(QWidget* parent = nullptr);

    // DBEdit1, DBEdit2 (Datum1, Datum2): the reminders' dates.
    QLineEdit *EditTermin1 = nullptr, *EditTermin2 = nullptr;
    QLineEdit* EditNazevDO = nullptr;                        // "Název odběratele"
    QLineEdit* EditNazev = nullptr;                          // "Způsob předání"
    QLineEdit *EditFaktura1 = nullptr, *EditFaktura2 = nullptr;
    QLineEdit *EditDatDPH1 = nullptr, *EditDatDPH2 = nullptr;      // the invoices' issue dates
    QLineEdit *EditDatSplat1 = nullptr, *EditDatSplat2 = nullptr;
    QLineEdit* EditKniha1 = nullptr;                         // "Pořadí upomínky"
    // RadioGroup1 "Tisknout": "Přehled", "Podrobný opis";
    // RadioGroup2 "Třídit podle": "Datumu upomínek", "Termínu upomínek", "Názvu odběratele".
};
