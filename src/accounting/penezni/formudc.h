#pragma once
// The selection of the cash journal's listing of income and expenses: the
// periods and dates, the document type and sign, the code, the document and
// invoice ranges, the partner, the text, the centres, analytics, outputs and
// job orders, and the order ("Doklad, Řádek" or "Datum, Doklad"). The entries
// of the last print come back with "Načti zadání".
#include "shared/dialogs/formhd0.h"

class QLineEdit;

class TFormUDC : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUDC(QWidget* parent = nullptr);
    QLineEdit *DBEditObdobi1 = nullptr, *DBEditObdobi2 = nullptr, *EditZdroj = nullptr, *EditZnak = nullptr,
              *DBEditKniha1 = nullptr, *DBEditKniha2 = nullptr, *DBEditDoklad1 = nullptr, *DBEditDoklad2 = nullptr,
              *DBEditFaktura1 = nullptr, *DBEditFaktura2 = nullptr, *DBEditNazevDO = nullptr, *DBEditPopis = nullptr,
              *DBEditStred1 = nullptr, *DBEditStred2 = nullptr, *DBEditAnal1 = nullptr, *DBEditAnal2 = nullptr,
              *DBEditVykon1 = nullptr, *DBEditVykon2 = nullptr, *DBEditZakazka1 = nullptr, *DBEditZakazka2 = nullptr;
    // RadioGroup1: the order.
    bool podleData() const;
};
