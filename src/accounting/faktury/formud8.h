#pragma once
// "Tisk upomínek": the inputs of a reminder run of the issued-invoice book —
// which overdue invoices to select, the level to issue, the payment term and
// the own bank account printed, and whether the reminders go into the
// reminder book or out by mail. The book shows it twice: for the selection
// ("Výběr faktur pro tisk upomínek") and for the letters ("Tisk upomínek"),
// each with its own captions and controls.
#include "accounting/faktury/upominky.h"
#include "shared/dialogs/formhd0.h"

class QCheckBox;

class TFormUD8 : public TFormHD0 {
    Q_OBJECT
public:
    explicit TFormUD8(QWidget* parent = nullptr);

    // DBEdit1, DBEdit2 (Datum1, Datum2): the issue dates.
    QLineEdit* EditDatSplat = nullptr;              // DatSplat1 "Do data splatnosti"
    QLineEdit *EditKniha1 = nullptr, *EditKniha2 = nullptr;
    QLineEdit* EditSklad1 = nullptr;                // "Bankovní účet"
    QLineEdit* EditPopis = nullptr;                 // the account's name, read only
    QLineEdit* EditTermin = nullptr;                // "Termín upomínky"
    QLineEdit *EditVztah1 = nullptr, *EditVztah2 = nullptr;
    // RadioGroup1 "Pořadí upomínky", RadioGroup2 "Zaslána upomínka".
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBoxFirma = nullptr;

    // The chosen account, read when its code is left.
    upominky::UcetBanky ucet;

    // The two uses: the selection of invoices, and the letters of the level
    // and account chosen last.
    void NastavVyber();
    void NastavTisk(int poradi, int ku);

    // What the user chose.
    upominky::Vyber Vyber() const;
    int Poradi() const;
    int KodUctu() const;
    QDate Termin() const;

    void NactiUcet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zaslanaPovolena();
    void setSelectionEnabled(bool zapnout);
};
