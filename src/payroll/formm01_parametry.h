#pragma once
// The payroll parameter window "MZDY m/rrrr - nastavení parametrů": the
// firm's payroll parameters (M001) and this workstation's payroll settings
// (M002) on their pages, every edit made from the service's field table
// (payroll/sluzbaparametrum.h) and filled from the rows the payroll service
// form holds; the insurance totals beside the rates. The window only shows
// and edits; reading the typed values, the checks and the writes are the
// service's. A value that does not fit its column stops the save with a
// message and nothing is written.
#include <QString>
#include <array>
#include "shared/dialogs/dialognastaveni.h"

class QLabel;

class TNastaveniMezd : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniMezd(QWidget* parent = nullptr);

    // The edits filled from the rows as loaded, the buttons in their clean
    // state, the caption with the processing period.
    void Nacti();

    // The totals of the rates ("C E L K E M"): employee, employee in pension
    // saving, firm, all, all in pension saving, the pension rate in saving.
    std::array<QLabel*, 6> lblCelkem{};
    // The bank account of the prints beside "Účet pro tisk - pořadí".
    QLabel* lblUcetTisk = nullptr;
    // The office's name beside "Okres", from the list of districts.
    QLabel* lblOkres = nullptr;

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz() override;
    // "Zrušit změny": every edit as loaded.
    void Zrus() override;

private:
    QWidget* vytvorZalozku(const char* zalozka) override;
    void naplnEdity();
    void zmenaZalozky(int index) override;
    bool barevnyVstup(const PoleNastaveni& p) const override;
    bool klavesa(class QLineEdit* edit, const PoleNastaveni& p, class QKeyEvent* k) override;
    void odchod(QLineEdit* edit, const PoleNastaveni& p) override;
    void zmena(const PoleNastaveni* p) override;
    void obnovCelkem();
    void obnovUcetTisku();
    void obnovOkres();
};

// "Mzdy → Nastavení parametrů": M001 read again, the window shown modally
// and centred on the main window; after a save the payroll service form
// tells the open wage windows.
void EditM001();
// The menu commands of the payroll parameters and of the payroll code lists.
void RegistrujOknaParametruMezd();
