#pragma once
// "Tisk přehledu pokladních výpisů": the entry of the overview of the cash
// statements of the stock cash journal (closing dates, document periods,
// statement numbers; totals by statement or by date and their options).
// The cash journal book sets the dates, shows it and reads the entry.
#include <QDate>
#include <cstdint>
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLineEdit;

class TFormSDM : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSDM(QWidget* parent = nullptr);

    QLineEdit *Obdobi1 = nullptr, *Obdobi2 = nullptr, *Zakazka1 = nullptr, *Zakazka2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Jen označené výpisy"
    QCheckBox* CheckBox2 = nullptr;   // "Součty po dnech"
    QCheckBox* CheckBox3 = nullptr;   // "Rozúčtování tržeb podle účetních skupin"

    // What the book reads after OK.
    struct Zadani {
        int tisk = 0;      // 0 totals by statement, 1 totals by date
        int trideni = 0;   // 0 by statement, 1 by date
        QDate datum1, datum2;
        int obdobi1 = 0, obdobi2 = 0;
        int64_t vypis1 = 0, vypis2 = 0;
        bool jenOznacene = false, souctyPoDnech = false, rozuctovani = false;
    };
    // The book's defaults: 1 January of `dnes`'s year to `dnes`.
    void NastavDatumy(const QDate& dnes);
    Zadani zadani() const;

    void RadioGroup1Click();
    void done(int r) override;
};
