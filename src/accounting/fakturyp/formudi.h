#pragma once
// "Zadání rozsahu přehledu": the range of an overview of received invoices
// (series, numbers, dates, one supplier, sales representatives, payable
// accounts), how it is evaluated (by months or by years), how it is grouped
// (by firms or by periods), and whether only the marked invoices or only the
// suppliers of the marked invoices count; at most one of the two is ticked.
// The entries of the last overview come back with "Načti zadání".
#include "shared/dialogs/formhd0.h"

class QCheckBox;

class TFormUDI : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUDI(QWidget* parent = nullptr);
    // DBEdit1, DBEdit2 (Datum1, Datum2) are the base's: the issue dates.
    QLineEdit *EditKniha1 = nullptr, *EditKniha2 = nullptr, *EditFaktura1 = nullptr, *EditFaktura2 = nullptr,
              *EditDatDPH1 = nullptr, *EditDatDPH2 = nullptr, *EditDatSplat1 = nullptr, *EditDatSplat2 = nullptr,
              *EditNazevDO = nullptr, *EditKodOZ1 = nullptr, *EditKodOZ2 = nullptr, *EditUcet1 = nullptr,
              *EditUcet2 = nullptr;
    // RadioGroup1 "Způsob vyhodnocení", RadioGroup2 the grouping.
    QCheckBox *CheckBoxOznFa = nullptr, *CheckBoxOznFirmy = nullptr;   // "Jen označené faktury", "Jen označené firmy"
    void CheckBoxOznFaClick();
    void CheckBoxOznFirmyClick();
};
