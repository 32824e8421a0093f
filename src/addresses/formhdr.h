#pragma once
// "Výběr firem podle nastavení GDPR": marks the firms by their records of
// processing of personal data.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TFormHDR : public QDialog {
    Q_OBJECT
public:
    TFormHDR(const QStringList& typy, QWidget* parent = nullptr);
    QComboBox* ComboTyp = nullptr;        // "Typ zpracování"
    QLineEdit* EditDuvod = nullptr;       // "Důvod zpracování"
    TRadioGroup* RadioGroup1 = nullptr;   // "Vybrat"
    QCheckBox* CheckPrepsat = nullptr;    // "Přepsat značky"
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
};
