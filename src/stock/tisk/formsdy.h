#pragma once
// The entries of the items' price list: the range, the groups, the price code
// (its currency shown), the kind of list (its template), the order (the
// user's own of item columns, by the search tree with PORADIUZLU), the
// condition made of chosen columns, operators and typed values, and what is
// left out. The user's order and the condition are kept per kind for the
// whole installation.
#include <QDialog>
#include "stock/tisk/cenikpolozek.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFormSDY : public QDialog {
    Q_OBJECT
public:
    explicit TFormSDY(QWidget* parent = nullptr);
    QLineEdit *EditCislo1 = nullptr, *EditCislo2 = nullptr, *EditNazev = nullptr, *EditStat1 = nullptr;
    QLineEdit *EditStat2 = nullptr, *EditStat3 = nullptr;
    QLineEdit *EditKodCen = nullptr, *EditMena = nullptr, *EditTrideni = nullptr;
    QListWidget* ListBoxDruh = nullptr;   // the kinds of price list, one a template
    // The condition: its terms, and the column, operator and value of a new one.
    QListWidget* ListBoxPodminka = nullptr;
    QComboBox *ComboPole = nullptr, *ComboOperace = nullptr;
    QLineEdit* EditHodnota = nullptr;
    QPushButton *btnPridat = nullptr, *btnOdebrat = nullptr;
    QRadioButton *RadioCisel = nullptr, *RadioNazvu = nullptr, *RadioPopisu = nullptr, *RadioUzivatel = nullptr;
    QCheckBox *CheckBoxOznacene = nullptr, *CheckBoxBezSD = nullptr, *CheckBoxObrazky = nullptr;
    QPushButton *btnTisk = nullptr, *btnKonec = nullptr;

    // The kinds (template name, description) in name order, the first chosen
    // with its stored values; "Jen označené položky" ticked and enabled exactly
    // when items are marked.
    void NastavDruhy(const QList<QPair<QString, QString>>& druhy, bool oznacene);
    // The entries as typed; empty, or why they cannot be taken.
    QString Zadani(stock::ZadaniCeniku& z) const;
    // The template of the chosen kind ("TPOLCENB" without excise tax).
    QString Sablona() const;
    // The terms of the condition as they stand.
    const QList<stock::PodminkaCeniku>& Podminka() const { return podminka_; }

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QStringList sablony_;
    QList<stock::PodminkaCeniku> podminka_;
    int druh_ = -1;          // the kind whose stored values are shown
    QString kodPred_;        // the price code as it was on entering the field
    void nactiUlozene(int druh);
    void ulozUlozene(int druh);
    void pridejPodminku();
    void ukazPodminku();
    void kontrolaKoduCeniku();
};
