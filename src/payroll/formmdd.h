#pragma once
// "Výpočet srážky za odebrané stravenky a stravenkového paušálu": the vouchers
// of the days worked of the wage record being entered, the deduction for them
// and the meal allowance. The clerk may change the vouchers and the rates; the
// deduction and the allowance follow when an edit is left. "Převzít do
// srážky" closes with VysledekSrazka, "Převzít paušál" with VysledekPausal,
// "Konec (Esc)" rejects; the caller puts the figures into the record.
#include "payroll/dialogsrazky.h"
#include "payroll/vypocet/stravenky.h"

class QLineEdit;
class QPushButton;

class TFormMDD : public TDialogSrazky {
    Q_OBJECT
public:
    explicit TFormMDD(QWidget* parent = nullptr);

    static constexpr int VysledekSrazka = QDialog::Accepted;
    static constexpr int VysledekPausal = 2;

    void Priprav(int cPracov, const QString& jmenPrac, const mzdy::Stravenky& s);

    // The figures as the last edit left them.
    mzdy::Stravenky stravenky;

    QLineEdit *DBEditCPracov = nullptr, *DBEditJmenPrac = nullptr, *DBEditOdpracDny = nullptr,
              *DBEditPocStrav = nullptr, *DBEditSazStrav = nullptr, *DBEditCelkStrav = nullptr,
              *DBEditSazStravPausal = nullptr, *DBEditCelkStravPausal = nullptr;
    QPushButton *btnPrevzit = nullptr, *btnPausal = nullptr, *btnKonec = nullptr;

    // Reads the edits and computes the deduction and the allowance.
    void Prepocet();

protected:
    void showEvent(QShowEvent* e) override;
    void PoOpusteniPole() override { Prepocet(); }

private:
    void zobraz();
};
