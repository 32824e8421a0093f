#pragma once
// The dialog of the asset lists: the state at the end of a period, the view
// (overview, inventory list, list with notes), the order, only the marked
// cards, sums only and the inventory committee. It only edits the choices.
#include <QDialog>
#include "assets/tiskim.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TFormID1 : public QDialog {
    Q_OBJECT
public:
    // `obdobi` the register's period; `oznaceno` whether cards are marked.
    TFormID1(int obdobi, bool oznaceno, QWidget* parent = nullptr);
    VolbySeznamuIM Volby() const;

    QLineEdit* Obdobi1 = nullptr;
    QLineEdit *InvCis1 = nullptr, *InvCis2 = nullptr, *Druh1 = nullptr, *Druh2 = nullptr, *OdpSkup1 = nullptr, *OdpSkup2 = nullptr,
              *Datum1 = nullptr, *Datum2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr, *Anal1 = nullptr, *Anal2 = nullptr,
              *Vykon1 = nullptr, *Vykon2 = nullptr, *OdpMisto1 = nullptr, *OdpMisto2 = nullptr, *DatSplat1 = nullptr,
              *DatSplat2 = nullptr;
    QLabel* LabelObdobi = nullptr;
    QRadioButton *rbPrehled = nullptr, *rbInventarni = nullptr, *rbPoznamka = nullptr;
    QComboBox* ComboTrideni = nullptr;
    QCheckBox *CheckOznacene = nullptr, *CheckSoucty = nullptr, *CheckKomise = nullptr;

private:
    void RadioGroup2Click();
};
