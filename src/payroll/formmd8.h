#pragma once
// "Výpočet exekuce": the seizable part of the net wage of the wage record
// being entered, by the kind of claim, the dependants and the amounts of the
// period. The clerk may change the net wage, the dependants and the slot; the
// figures follow every change. "Převzít do srážky" (accepted) hands the total
// and the slot to the caller, who puts them into the record; the dialog writes
// nothing.
#include "payroll/dialogsrazky.h"
#include "payroll/vypocet/exekuce.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TFormMD8 : public TDialogSrazky {
    Q_OBJECT
public:
    explicit TFormMD8(QWidget* parent = nullptr);

    // What the dialog starts from; it computes at once.
    struct Vstup {
        int CPracov = 0;
        QString JmenPrac;
        Currency CiMzda;
        int PorSrazky = 0;   // 0: no slot chosen
        int PocetOsob = 0;
        bool Manzel = false;
        int Obdobi = 0;
        mzdy::HodnotyExekuce hodnoty;
    };
    void Priprav(const Vstup& v);

    // ---- the record as the last computation left it
    int CPracov = 0;
    QString JmenPrac;
    int Obdobi = 0;
    int PorSrazky = 0;
    mzdy::HodnotyExekuce hodnoty;
    mzdy::ZadaniExekuce zadani;
    mzdy::VysledekExekuce vysledek;
    QString Manzel, DruhPohledavky, Nezapocitat;   // "Ano"/"Ne" and the kind's name, for the print

    QLineEdit *DBEditCPracov = nullptr, *DBEditJmenPrac = nullptr, *DBEditCiMzda = nullptr,
              *DBEditPorSrazky = nullptr, *DBEditPocetOsob = nullptr, *DBEditNezabCastka = nullptr,
              *DBEditPrednPohl = nullptr, *DBEditNeprednPohl = nullptr, *DBEditBezOmezeni = nullptr,
              *DBEditCelkem = nullptr;
    QCheckBox* CheckBoxManzel = nullptr;        // "Nezabavitelná částka na manžela / manželku"
    QComboBox* ComboBoxDruh = nullptr;          // "Druh pohledávky:"
    QCheckBox* CheckBoxNezapocitat = nullptr;   // "(pokud je započítána jinde)"
    QCheckBox* CheckBoxBydleni = nullptr;       // " (podle rozhodnutí místně příslušného soudu)"
    QPushButton *btnPrevzit = nullptr, *btnKonec = nullptr;
    // The printed distraint statement waits for the payroll prints: the button
    // is there and disabled.
    QPushButton* btnTisk = nullptr;

    // Reads the edits and the boxes, computes and shows the figures.
    void VypocetEx();

protected:
    void showEvent(QShowEvent* e) override;
    void PoOpusteniPole() override { VypocetEx(); }

private:
    void precti();
    void zobraz();
    void povolPrevzeti();
};
