#pragma once
// "Obrátkovost zásob": the choices of the turnover-rate evaluation (the
// period or its days, warehouse and item ranges, name, statistical groups,
// the movement types counted as purchases and as sales, the band of the rate
// and the least balance; the order; marking the chosen items; the marked cards only).
#include "shared/dialogs/formhd0.h"
#include "stock/karty/obratkovost.h"

class QCheckBox;
class QLineEdit;

class TFormSEN : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSEN(bool znacky, QWidget* parent = nullptr);

    QLineEdit *EditPocetDnu = nullptr, *EditSklad1 = nullptr, *EditSklad2 = nullptr, *EditCislo1 = nullptr,
              *EditCislo2 = nullptr, *EditNazev = nullptr, *EditStat1 = nullptr, *EditStat2 = nullptr, *EditStat3 = nullptr,
              *EditTypDP1 = nullptr, *EditTypDP2 = nullptr, *EditObratPmin = nullptr, *EditObratPmax = nullptr,
              *EditZustMin = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Označit vybrané položky"
    QCheckBox* CheckBox2 = nullptr;   // "Vybrat jen označené karty"

    // The presets: the last 30 days up to today, "NA" purchases, "PR" sales.
    void Predvolby(const QDate& dnes);
    // The choices as the user left them; the message when an amount is none.
    QString volby(stock::VolbyObratkovosti& v) const;
    // Leaving the days gives the period's start; leaving its start gives the days.
    void DnyZmeneny();
    void ZacatekZmenen();

protected:
    void showEvent(QShowEvent* e) override;
};
