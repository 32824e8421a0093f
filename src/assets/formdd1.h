#pragma once
// The print dialog of the small-asset overview "Tisk přehledu majetku": the
// ranges, the marks, the state as of a day, the kind of overview and its
// order, only the marked cards, retired ones too, the inventory list and its
// committee. It only edits the choices; an entry that is no value of its kind
// is told and the dialog stays open.
#include <QDialog>
#include "assets/tiskdm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormDD1 : public QDialog {
    Q_OBJECT
public:
    // `oznaceno` whether cards are marked in the book; `dnes` the entry date.
    TFormDD1(bool oznaceno, const QDate& dnes, QWidget* parent = nullptr);
    VolbySeznamuDM Volby() const;
    void accept() override;

    QLineEdit *Seznam1 = nullptr, *Seznam2 = nullptr, *InvCis1 = nullptr, *InvCis2 = nullptr, *Odp1 = nullptr, *Odp2 = nullptr,
              *DP1 = nullptr, *DP2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr, *Anal1 = nullptr, *Anal2 = nullptr,
              *Stat3 = nullptr, *DatSplat1 = nullptr, *Datum1 = nullptr, *Datum2 = nullptr;
    QRadioButton* rbPrehled[5] = {};
    QRadioButton* rbTrideni[5] = {};
    QCheckBox *CheckOznacene = nullptr, *CheckVyrazene = nullptr, *CheckInventarni = nullptr, *CheckKomise = nullptr;
};
