#pragma once
// "Zadání množství v jiné MJ": the quantity of a document line entered in the
// item's alternative unit, in packages, pallets, by weight or by volume, with
// a price per the entered unit. The opener fills it (ZadaniJineMJ), runs it
// and on result 1 takes the quantity and the price in the item's unit back.
#include <QDialog>
#include "stock/sluzby/radky.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormSEG : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { OK = 1, Storno = 2 };

    explicit TFormSEG(QWidget* parent = nullptr);

    QLabel* Popisek = nullptr;
    QLineEdit *Zust = nullptr, *MJ = nullptr, *AltMJ = nullptr, *BalMJ = nullptr;   // read only
    QLineEdit *KoefAltMJ = nullptr, *KoefMJ = nullptr, *KoefMJ2 = nullptr, *Vaha = nullptr, *Objem = nullptr;
    QLineEdit *MnozAlt = nullptr, *MnozBal = nullptr, *MnozPalet = nullptr, *MNOZVAHA = nullptr, *MNOZOBJEM = nullptr;
    QLineEdit* CenaAlt = nullptr;
    QLineEdit *Mnoz = nullptr, *Cena = nullptr;   // the results in the item's unit
    QPushButton *btnOK = nullptr, *btnStorno = nullptr;

    void Nastav(const stock::ZadaniJineMJ& z);
    void Vezmi(stock::ZadaniJineMJ& z) const;
    // The way the quantity was last entered.
    stock::CestaJineMJ Cesta() const { return cesta_; }

    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Leaving an entry: the quantity in the item's unit; true when the entry
    // is not 0 (its way is remembered).
    bool Opust(QLineEdit* e);
    // Leaving the price: the price per the item's unit, then OK.
    void OpustCenu();
    void NactiKoeficienty();
    stock::ZadaniJineMJ z_;
    stock::CestaJineMJ cesta_ = stock::CestaJineMJ::Zadna;
};

namespace stock {
// Registers both quantity dialogs for the line entry of the stock and trade
// documents (DialogBaleni, DialogJineMJ).
void RegistrujDialogyMnozstvi();
} // namespace stock
