#pragma once
// "Zadání ceny pořízení u vratky na sklad": the card's and the item's figures
// of a returned line and the purchase price at which the goods come back,
// proposed by the caller; the "->" buttons take the average price, the
// card's or the item's price into it.
#include <QDialog>
#include <optional>
#include "platform/currency.h"
#include "stock/pohyb/vratky.h"

class QLineEdit;
class QPushButton;

class TFormSDX : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDX(QWidget* parent = nullptr);

    // The figures shown (SDX1) and the proposed price.
    void Nastav(const stock::pohyb::CenyVratky& c, Currency cena);
    // The price typed; nothing when it is no amount (the user was told).
    std::optional<Currency> Cena() const;

    QLineEdit* EditCena = nullptr;           // "Cena pořízení", the only editable field
    QPushButton* btnPrevzit = nullptr;       // "Převzít cenu pořízení"
    QPushButton* btnPrumCena = nullptr;      // "->" tag 1: the average price
    QPushButton* btnCenaS011 = nullptr;      // "->" tag 2: the card's price
    QPushButton* btnCenaS010 = nullptr;      // "->" tag 3: the item's price

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* pole(const char* jmeno);
    stock::pohyb::CenyVratky ceny_;
    class QFormLayout* form_ = nullptr;
};
