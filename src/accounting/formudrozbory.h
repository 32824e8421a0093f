#pragma once
// The input dialogs of the journal's analysis prints: "Přehled plateb z účtu"
// (TFormUDS), the budget drawdown (TFormUDW) and "Saldokonto - inventura
// účtů" (TFormUDB). Each keeps its inputs while the program runs.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TRadioGroup;

// Shared by the three: a grid of labelled edits and the buttons "Tisk podle zadání" and "Konec".
class TFormRozborTisk : public QDialog {
    Q_OBJECT
public:
    explicit TFormRozborTisk(const QString& titulek, QWidget* parent = nullptr);
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;
    // A row of one or two edits under a label; the edits are named by `jmeno` + "1" / "2".
    QLineEdit* pole(const QString& jmeno) const;
    // The inputs of the last run of this dialog while the program runs
    // (nactiZadani, before it shows), kept for the next (ulozZadani).
    void nactiZadani();
    void ulozZadani() const;

protected:
    void radek(const QString& popis, const QString& jmeno, bool dve);
    class QGridLayout* mrizka_ = nullptr;
    class QVBoxLayout* hlavni_ = nullptr;
    int radku_ = 0;
};

class TFormUDS : public TFormRozborTisk {
    Q_OBJECT
public:
    explicit TFormUDS(QWidget* parent = nullptr);
    TRadioGroup* RadioGroupTisk = nullptr;   // "Přehled podle účtů", "Přehled podle období"
    QCheckBox* CheckBox261 = nullptr;        // "Vynechat peníze na cestě (261xxx)"
};

class TFormUDW : public TFormRozborTisk {
    Q_OBJECT
public:
    explicit TFormUDW(QWidget* parent = nullptr);
    QComboBox* ComboBoxCisR = nullptr;
    TRadioGroup* RadioGroupTisk = nullptr;   // "Opis rozpočtu", "Přehled za podnik", "Přehled za střediska"
    // The chosen budget's ranges into the edits.
    void ComboBoxCisRChange();
};

class TFormUDB : public TFormRozborTisk {
    Q_OBJECT
public:
    explicit TFormUDB(QWidget* parent = nullptr);
    TRadioGroup* RadioGroupDruh = nullptr;    // "Podle faktur", "Podle firem", "Jedna firma"
    TRadioGroup* RadioGroupTisk = nullptr;    // "Inventura účtu", "Dopis"
    void RadioGroup1Click();
};
