#pragma once
// The entries of the items' price list: the range, the price code, the kind
// of list (its template), the order and what is left out.
#include <QDialog>
#include "stock/tisk/cenikpolozek.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFormSDY : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDY(QWidget* parent = nullptr);
    QLineEdit *EditCislo1 = nullptr, *EditCislo2 = nullptr, *EditNazev = nullptr, *EditStat1 = nullptr;
    QLineEdit *EditKodCen = nullptr, *EditMena = nullptr, *EditTrideni = nullptr, *EditPodminka = nullptr;
    QListWidget* ListBoxDruh = nullptr;   // the kinds of price list, one a template
    QRadioButton *RadioCisel = nullptr, *RadioNazvu = nullptr, *RadioPopisu = nullptr, *RadioUzivatel = nullptr;
    QCheckBox *CheckBoxOznacene = nullptr, *CheckBoxBezSD = nullptr, *CheckBoxObrazky = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;

    // The kinds (template name, description) in name order, the first chosen;
    // "Jen označené položky" ticked and enabled exactly when items are marked.
    void NastavDruhy(const QList<QPair<QString, QString>>& druhy, bool oznacene);
    // The entries as typed; empty, or why they cannot be taken.
    QString Zadani(stock::ZadaniCeniku& z) const;
    // The template of the chosen kind ("TPOLCENB" without excise tax).
    QString Sablona() const;

private:
    QStringList sablony_;
};
