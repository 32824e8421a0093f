#pragma once
// The real-estate parameter window "QX Reality - nastavení parametrů": the
// module's period and the flat-handover texts, the rent rates and optional
// services, the items of the rent invoices, the statements' texts and the SIPO
// collection. Every edit is made from the service's field table
// (admin/sluzbar01.h) and filled from the row the real-estate service form holds.
#include "shared/dialogs/dialognastaveni.h"

class TNastaveniReality : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniReality(QWidget* parent = nullptr);

    // The edits filled from the row as loaded, the buttons in their clean state.
    void Nacti();

    // "Uložit změny": false when nothing was written (no right, a bad value, a failure).
    bool Uloz() override;
    // "Zrušit změny": every edit as loaded.
    void Zrus() override;

private:
    QWidget* vytvorZalozku(const char* zalozka) override;
    void zmenaZalozky(int index) override;
    bool barevnyVstup(const PoleNastaveni& p) const override;
};

// "Evidence nájmů → Nastavení parametrů": the row read again, the window shown
// modally and centred on the main window.
void EditR001();
// "Evidence nájmů → Uzávěrka": after the user's yes the SIPO batch closes and
// the period moves one month on.
void UzavriObdobiSipo();
// The menu commands of the real-estate parameters and the SIPO closing.
void RegistrujOknoParametruRealit();
