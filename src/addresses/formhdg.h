#pragma once
// "Aktualizace údajů označených položek": the columns of firms to be set at
// once, each with its tick box and its value, for the marked or all firms.
#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormHDG : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDG(bool oznaceno, QWidget* parent = nullptr);
    QRadioButton *rbOznacene = nullptr, *rbVsechny = nullptr;   // "Aktualizovat"
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
    // The tick box and edit of a column (CheckBoxSplatnost / EditSplatnost for SPLATNOST).
    QCheckBox* zaskrtnuti(const QString& sloupec) const;
    QLineEdit* edit(const QString& sloupec) const;
    // The ticked columns with their values, in the order the update lists them.
    QList<QPair<QString, QString>> Hodnoty() const;
};
