#pragma once
// "Nastavení zpracování údajů GDPR": one processing record for every marked
// firm, or the restriction of processing set or cleared for them.
#include <QDialog>
#include "addresses/prikazyadresare.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormHDQ : public QDialog {
    Q_OBJECT
public:
    // `typy`: the processing types in their order; `duvody` gives a type's reasons.
    TFormHDQ(int oznaceno, const QStringList& typy, std::function<QStringList(const QString&)> duvody,
             QWidget* parent = nullptr);
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* DBComboBox1 = nullptr;   // "Typ zpracování údajů"
    QLineEdit *EditNazev = nullptr, *EditDatPlat = nullptr, *EditDatUkon = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;   // set / clear the restriction
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
    prikazyadresare::ZaznamGDPR Zaznam() const;
    void NastavPristupnost();
    // The type chosen (`vybrat`: by the user, who then picks among several reasons).
    void TypZmenen(bool vybrat);

private:
    std::function<QStringList(const QString&)> duvody_;
};
