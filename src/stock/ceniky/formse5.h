#pragma once
// "Informace o cenách položky": the item's wholesale and retail selling
// prices in the shop and the e-shop, with and without VAT, in crowns, euros
// and zloty, and with the Slovak and Polish VAT. Nothing is written but the
// user's two foreign VAT rates.
#include <QDialog>
#include <optional>
#include "stock/ceniky/infoceny.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormSE5 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE5(QWidget* parent = nullptr);
    ~TFormSE5() override;

    QLabel* PanelHlava = nullptr;
    QTableWidget* GridSDPH = nullptr;     // "Ceny včetně DPH"
    QTableWidget* GridBezDPH = nullptr;   // "Ceny bez DPH"
    QLineEdit *EditSazbaSK = nullptr, *EditSazbaPL = nullptr;
    QPushButton* btnKonec = nullptr;

    // Fills the prices of item `cislo`; false (and told) when there is no such item.
    bool VypocetCen(const QString& cislo);

private:
    void postav();
    void ukaz();
    QString cislo_;
    std::optional<stock::ceniky::TInfoCen> info_;
};

namespace stock::ceniky {
// Puts the price information and the low-price warning into the stock services' dialogs.
void RegistrujInfoCen();
}
