#pragma once
// The print input of the health-insurance overviews: the month (and the end
// month of the clearing by months), one insurer or all, the choices, the sum
// over all insurers and the corrective overview; and the choice of the
// insurer whose payment overview is filled into his PDF form.
#include <QDialog>
#include <vector>
#include "payroll/formmd2.h"
#include "payroll/tiskzdravotni.h"

class QButtonGroup;
class QLabel;
class QTableWidget;

class TFormMD2Zdravotni : public TFormMD2 {
    Q_OBJECT
public:
    // sKlientem: the filing client is set up, so the insurers' file goes to
    // it; without it the file is saved where the user chooses.
    TFormMD2Zdravotni(int obdobi, bool podleJmena, bool sKlientem, QWidget* parent = nullptr);
    QLineEdit *Mes2 = nullptr, *Sklad1 = nullptr;
    QLabel *Label4 = nullptr, *TextSklad1 = nullptr;
    QCheckBox *CheckBoxPDF = nullptr;        // "Tisk součtu za všechny pojišťovny"
    QCheckBox *CheckBoxOpravny = nullptr;    // "Opravný přehled o platbě pojistného"
    QButtonGroup* Volby = nullptr;           // ids are TiskZdravotni::Volba
    int volbaZdr() const;
    void vyber(int volba);
    // The dialog's input; the insurer's code as three digits, empty for all.
    TiskZdravotni::Zadani zadani() const;

private:
    void ukazPodleVolby();
};

// The insurer chosen for the payment overview's form (Prehled) or for the
// employer's collective notice (Oznameni): then also what to make of it, the
// insurer's form data or the notice file, of the insurer or of all of them.
class TFormMD9 : public QDialog {
    Q_OBJECT
public:
    enum Ucel { Prehled, Oznameni };
    enum Tisk { DoPdf = 0, Soubor = 1 };
    TFormMD9(const std::vector<TiskZdravotni::PojistovnaMesice>& pojistovny, QWidget* parent = nullptr, Ucel ucel = Prehled);
    QTableWidget* DBGrid1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;     // "Opravný přehled", or "Všechny pojišťovny" of the notice file
    QButtonGroup* RadioGroup1 = nullptr;   // "Tisknout" of the notice: ids are Tisk
    // The code of the current row; empty without rows.
    QString pojistovna() const;
    int tisk() const;
    void RadioGroup1Click();

private:
    std::vector<TiskZdravotni::PojistovnaMesice> pojistovny_;
};
