#pragma once
// The options of the evaluations of the orders received, on the print-input
// dialog: order dates (sale dates for the sales evaluation), delivery terms,
// customer, sales representatives, items, warehouses and supplier; the way
// of the evaluation and the order of its items; the marked orders only and
// the settled ones too. The book sets it up for one evaluation, shows it and
// reads what was entered.
#include "shared/dialogs/formhd0.h"
#include "stock/objednavky/vyhodnoceniobjednavek.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TFormSEI : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSEI(QWidget* parent = nullptr);

    QLineEdit *DatSplat1 = nullptr, *DatSplat2 = nullptr, *NazevDO = nullptr, *KodOZ1 = nullptr, *KodOZ2 = nullptr,
              *Cislo1 = nullptr, *Cislo2 = nullptr, *Nazev = nullptr, *Popis = nullptr, *Sklad1 = nullptr,
              *Sklad2 = nullptr, *NazevDod = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Označené objednávky"
    QCheckBox* CheckBox2 = nullptr;   // "Tisknout i vyřízené"

    // The caption, the ways, the dates and the boxes of evaluation `v`;
    // `oznaceno` whether rows are marked in the book (the marked orders box
    // is offered, and ticked, only then). `rok1`, `rok2` the stock year.
    void Nastav(stock::objednavky::Vyhodnoceni v, bool oznaceno, const QDate& rok1, const QDate& rok2);
    // A value of the entry record set from outside.
    void NastavPole(const QString& pole, const QVariant& hodnota);
    // What was entered; the marked orders only when their box is ticked.
    stock::objednavky::ZadaniVyhodnoceni Zadani(const QList<int64_t>& oznacene) const;

    void done(int r) override;

private:
    QLabel* popisSkladu_ = nullptr;
    QLabel* popisDodavatele_ = nullptr;
};
