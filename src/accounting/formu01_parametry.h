#pragma once
// The accounting parameter window "Účetnictví - nastavení parametrů": the
// firm's accounting parameters (U001) and this workstation's settings (U002)
// on their tabs, every edit made from the service's field table
// (accounting/sluzbaparametru.h) and filled from the rows the accounting
// service form holds. The window only shows and edits; reading the typed
// values, the checks and the write are the service's. A value that does not
// fit its column stops the save with a message and nothing is written.
#include <QString>
#include <array>
#include "accounting/sluzbaparametru.h"
#include "shared/dialogs/dialognastaveni.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TNastaveniUcetnictvi : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniUcetnictvi(QWidget* parent = nullptr);

    // The edits filled from the rows as loaded, the buttons in their clean state.
    void Nacti();

    // EET: the settings of the main workstation taken over; the standard
    // settings and the test of the settings wait for the EET client and are
    // shown disabled; the three certificate files; the password shown.
    QPushButton* btnNactiCU1 = nullptr;
    QPushButton* btnBezneNastaveniEET = nullptr;
    QPushButton* btnTestEET = nullptr;
    std::array<QPushButton*, 3> btnCertifikat{};
    QCheckBox* CheckBoxHeslo = nullptr;   // "Ukázat heslo"
    QButtonGroup* RadioGroupWeb = nullptr;   // "Web prohlížeč"

    // The read-only "Aktuální číslo" box of KNIHAU1..KNIHAU3 (1..3).
    QLineEdit* aktualniCislo(int i) const { return i >= 1 && i <= 3 ? cisla_[size_t(i - 1)] : nullptr; }

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz() override;
    // "Zrušit změny": the firm's edits as loaded; a pending change of this workstation stays.
    void Zrus() override;

private:
    std::array<QLineEdit*, 3> cisla_{};
    int webNacteno_ = -1;

    QWidget* vytvorZalozku(const char* zalozka) override;
    void pridejOvladaniEET(class QVBoxLayout* sloupec, QWidget* obsah);
    void naplnEdity(bool jenPracoviste = false);
    void zmenaZalozky(int index) override;
    bool barevnyVstup(const parametryu::PoleParametru& p) const override;
    void odchod(QLineEdit* edit, const parametryu::PoleParametru& p) override;
    void obnovCislo(int i);
    void nactiZPC1();
    void vyberCertifikat(int i);
};

// "Účetnictví → Nastavení parametrů": both rows read again, the window shown
// modally; afterwards the open cash-book and stock-movement windows are told
// to apply the settings again.
void EditU001();
// The menu command of the window.
void RegistrujOknoParametruUcetnictvi();
// The received ("FP") or issued ("FV") invoice book opened through its menu
// command and moved to the invoice; a book whose document is being typed or
// corrected says so and keeps it. A book not in the program opens nothing.
void UkazFakturu(const QString& typFa, int64_t faktura);
