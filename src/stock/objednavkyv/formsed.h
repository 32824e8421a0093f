#pragma once
// "Přehled objednávek": the entry of the overviews of the orders issued on
// the print-input dialog (dates, books, order numbers, supplier, warehouses,
// items, term; which overview, its order and what it leaves out). The book
// sets the defaults, shows it and reads what was entered.
#include "shared/dialogs/formhd0.h"
#include "stock/objednavkyv/prehledyobjednavekv.h"

class QCheckBox;
class QLineEdit;

class TFormSED : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormSED(QWidget* parent = nullptr);

    QLineEdit *Kniha1 = nullptr, *Kniha2 = nullptr, *Doklad1 = nullptr, *Doklad2 = nullptr, *NazevDO = nullptr,
              *Sklad1 = nullptr, *Sklad2 = nullptr, *Cislo1 = nullptr, *Cislo2 = nullptr, *Nazev = nullptr,
              *Popis = nullptr, *Termin1 = nullptr, *Termin2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Pouze nevyřízené"
    QCheckBox* CheckBox2 = nullptr;   // "Označené objednávky"
    QCheckBox* CheckBox3 = nullptr;   // "Pouze vyřízené"
    QCheckBox* CheckBox4 = nullptr;   // "Jen součty"
    QCheckBox* CheckBox5 = nullptr;   // "Tisknout ceny a součty"

    // A value of the entry record set from outside (the book's defaults).
    void NastavPole(const QString& pole, const QVariant& hodnota);

    // What was entered; the marked orders only when "Označené objednávky" is ticked.
    stock::objednavkyv::ZadaniPrehleduV Zadani(const QList<int64_t>& oznacene) const;

    void RadioGroup1Click();
    void CheckBox1Click();
    void CheckBox3Click();

    void done(int r) override;

    // The overviews as the book prints them: the dialog with the book's
    // defaults (`oznacene`: the orders marked in the book), the rows read, the
    // report printed in output mode `zpus`, or the word that nothing was
    // found. False when the user ended the dialog.
    static bool PrehledObjednavek(QWidget* rodic, const QList<int64_t>& oznacene, int zpus, int kopie);
};
