#pragma once
// The production parameter window "Výroba - nastavení parametrů": the row of
// V001 on the pages "Zakázky", "Kusovník" and "Výrobní příkazy". Every edit is
// made from the service's field table (production/sluzbaparametru.h) and filled
// from the row the production service form holds; the window only shows and edits.
#include "shared/dialogs/dialognastaveni.h"

class TNastaveniVyroby : public TDialogNastaveni {
    Q_OBJECT
public:
    explicit TNastaveniVyroby(QWidget* parent = nullptr);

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
    bool klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k) override;
};

// "Výroba → Nastavení parametrů": the row read again, the window shown modally
// and centred on the main window.
void EditV001();
// The menu commands of the production parameters and of the production code lists.
void RegistrujOknaParametruVyroby();
