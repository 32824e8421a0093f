#pragma once
// "Výpočet rabatů položky": the item's cost and sale prices on a warehouse
// and a ladder of prices by discount or by mark-up. Nothing is written; the
// five ladder settings are kept per user.
#include <QDialog>
#include <QHash>
#include <vector>
#include "stock/ceniky/rabaty.h"
#include "stock/sluzby/ceny.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormSE1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE1(const stock::VstupRabatu& v, QWidget* parent = nullptr);
    ~TFormSE1() override;

    // The header's fields by their names (CISLO, PRUMCENA, RABAT ...) and the five settings.
    QHash<QString, QLineEdit*> pole;
    QLineEdit *EditMinR = nullptr, *EditMaxR = nullptr, *EditKrok = nullptr, *EditZaok = nullptr, *EditKurz = nullptr;
    QPushButton *btnSlevy = nullptr, *btnRabaty = nullptr, *btnKonec = nullptr;
    QTableWidget* DBGrid1 = nullptr;   // the ladder

    const stock::ceniky::THlavaRabatu& hlava() const { return hlava_; }
    void VypocetR1();
    void VypocetR2();   // the mark-up ladder
    void VypocetR3();   // the discount ladder

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void ukazZebricek(const std::vector<stock::ceniky::TRadekRabatu>& radky);
    stock::ceniky::TNastaveniRabatu nastaveni() const;
    stock::VstupRabatu vstup_;
    stock::ceniky::THlavaRabatu hlava_;
    bool ukazano_ = false;
};

namespace stock::ceniky {
// Puts the price calculator into the stock services' dialogs.
void RegistrujDialogyCen();
}
