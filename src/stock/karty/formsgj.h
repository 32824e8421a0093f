#pragma once
// "Skladové karty - aktualizace údajů": which of location, limits and
// abbreviation are written, their values (an edit left with a text ticks its
// box, left empty unticks it) and whether the marked cards or all of them.
#include <QDialog>
#include <vector>
#include "stock/karty/hromadne.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSGJ : public QDialog {
    Q_OBJECT
public:
    explicit TFormSGJ(bool oznacene, QWidget* parent = nullptr);

    QCheckBox *CheckBoxMax_1 = nullptr, *CheckBoxPoloha = nullptr, *CheckBoxMin_1 = nullptr, *CheckBoxZkr = nullptr;
    QLineEdit *DBEditMax_1 = nullptr, *DBEditPoloha = nullptr, *DBEditMin_1 = nullptr, *DBEditZkr = nullptr;
    QRadioButton *rbOznacene = nullptr, *rbVsechny = nullptr;   // "Aktualizovat"
    QPushButton *btnAktualizovat = nullptr, *btnKonec = nullptr;

    // The ticked values, in the statement's order.
    std::vector<stock::HodnotaKarty> hodnoty() const;
    bool vsechny() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
