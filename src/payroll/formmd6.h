#pragma once
// "Tisk seznamu pracovníků": the kind of employee list, its grouping and
// order, and the employees it takes (numbers, centres, analytics, employment
// kinds, dates, classification, country, agreements, leavers, fixed or open
// term, the marked ones). The entries become a SeznamPracovniku::Zadani.
#include "payroll/seznampracovniku.h"
#include "shared/dialogs/formhd0.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TFormMD6 : public TFormHD0 {
    Q_OBJECT
public:
    // oznacenych: the rows the book has marked; trideniJmen: the workstation lists by name.
    TFormMD6(int oznacenych, bool trideniJmen, const SeznamPracovniku::Kontext& kontext, QWidget* parent = nullptr);

    QLineEdit *CPracov1 = nullptr, *CPracov2 = nullptr, *Stred1 = nullptr, *Stred2 = nullptr;
    QLineEdit *Anal1 = nullptr, *Anal2 = nullptr, *DruhPP1 = nullptr, *DruhPP2 = nullptr;
    QLineEdit *DatSplat1 = nullptr, *DatSplat2 = nullptr, *Stat = nullptr, *TridaISP = nullptr;
    QLabel* LabelDatSplat = nullptr;
    TRadioGroup *RadioGroup3 = nullptr;   // "Rozlišení seznamu"
    TRadioGroup *RadioGroup4 = nullptr;   // "Dohody"
    QCheckBox *CheckBoxBezVystupu = nullptr, *CheckBoxUrcita = nullptr, *CheckBoxNeurcita = nullptr;
    QCheckBox *CheckBoxOznaceni = nullptr, *CheckBoxEmail = nullptr;

    // The dialog adapted to the chosen kind of list.
    void RadioGroup1Click();
    // "Tisknout email adresu" only for the plain list without or by centres.
    void RadioGroup3Click();
    // The entries as accepted (the marked employees are the caller's).
    SeznamPracovniku::Zadani zadani() const;
    // The message for a date field whose text is no date, empty when all are dates or empty.
    QString chybneDatum() const;

private:
    SeznamPracovniku::Kontext kontext_;
    bool stavZDatumuZapisu_ = false;   // the reference date is the working date the name list proposed
    void napojSkupinu(TRadioGroup* g, void (TFormMD6::*klik)());
};
