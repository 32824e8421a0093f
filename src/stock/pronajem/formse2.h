#pragma once
// "Ukončení nájmu": the end of a rental typed over the contract — its end,
// days, hours and pieces, the rent, the discount and the deposit given back,
// and the total; "Provést ukončení nájmu" accepts, "Konec" leaves. Leaving
// the end counts the days and hours and the rent again; leaving the rent,
// the discount or the deposit counts the total. It computes through the
// rentals service and writes nothing.
#include <QDialog>
#include "stock/pronajem/najem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSE2 : public QDialog {
    Q_OBJECT
public:
    TFormSE2(const stock::najem::Smlouva& s, bool uhradaPriPredani, QWidget* parent = nullptr);

    QLineEdit *EditDoklad = nullptr, *EditJmeno = nullptr, *EditDatum = nullptr, *EditDatUkon = nullptr, *EditDny = nullptr,
              *EditHod = nullptr, *EditKs = nullptr, *EditNajem = nullptr, *EditSleva = nullptr, *EditKauce = nullptr,
              *EditCelkem = nullptr;
    QLabel* LabelCelkem = nullptr;
    QComboBox* ComboTisk = nullptr;   // "Tisk dokladu": "Netisknout", "Prodejka", "Paragon"
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;

    // The contract as typed here.
    const stock::najem::Smlouva& smlouva() const { return s_; }
    int tisk() const;

    void accept() override;

private:
    void ukaz();
    void datumOpusten();
    bool castkaOpustena(QLineEdit* e, Currency& cil);
    bool poctyOpusteny();
    stock::najem::Smlouva s_;
    bool uhrada_ = false;
};
