#pragma once
// "Upozornění - nízká prodejní cena !": the sale price typed on a line lies
// below one of the item's cost prices; the user confirms it or, closing the
// window, keeps the line's old price.
#include <QDialog>
#include <QHash>
#include "stock/sluzby/ceny.h"

class QLineEdit;
class QPushButton;

class TFormSGE : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGE(const stock::VstupNizkeCeny& v, QWidget* parent = nullptr);

    // PN, C1, C2, C3, PC.
    QHash<QString, QLineEdit*> pole;
    QPushButton* btnPotvrdit = nullptr;   // "Potvrzuji nízkou prodejní cenu"

protected:
    void showEvent(QShowEvent* e) override;
};
