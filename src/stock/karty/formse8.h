#pragma once
// "Synchronizace údajů skladových karet s položkama": which copies of the
// item's data are compared or overwritten, the cards (all or the marked
// ones) and the action ("Ukázat rozdíly" or "Synchronizovat").
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QRadioButton;

class TFormSE8 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE8(bool oznacene, QWidget* parent = nullptr);

    QCheckBox* CheckBox[6] = {};   // name, description, unit, selling prices, last purchase price
    QRadioButton *rbVsechny = nullptr, *rbOznacene = nullptr;        // "Zpracovat"
    QRadioButton *rbUkazat = nullptr, *rbSynchronizovat = nullptr;   // "Akce"
    QPushButton *btnAkce = nullptr, *btnKonec = nullptr;

    // The card columns of the ticked boxes, in the dialog's order.
    QStringList sloupce() const;
    bool vsechny() const;
    bool synchronizovat() const;
};
